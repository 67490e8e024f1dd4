// SPDX-License-Identifier: MIT
// The C++ widget's picture of a gauge, for the Python module's tests:
//   orbimeter_widget_picture OUT.png WIDTH HEIGHT [property=value ...]
// Each value is written through the property as text, as a form would
// give it (numbers, #rrggbb, enum keys, true/false); a list's items are
// separated by |.
#include <QApplication>
#include <QMetaProperty>
#include <QPixmap>
#include <QVariant>
#include <cstdio>

#include "orbimeter/OrbimeterWidget.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT [property=value ...]\n", argv[0]);
    return 2;
  }
  OrbimeterWidget widget;
  widget.resize(QString(argv[2]).toInt(), QString(argv[3]).toInt());
  for (int i = 4; i < argc; ++i) {
    const QString assignment = QString::fromUtf8(argv[i]);
    const qsizetype equals = assignment.indexOf('=');
    const QByteArray name = assignment.left(equals).toUtf8();
    const QString text = assignment.mid(equals + 1);
    const int index = widget.metaObject()->indexOfProperty(name.constData());
    const bool isList =
        index >= 0 && widget.metaObject()->property(index).metaType() == QMetaType::fromType<QStringList>();
    const QVariant value = isList ? QVariant(text.split('|')) : QVariant(text);
    if (equals < 0 || !widget.setProperty(name.constData(), value)) {
      std::fprintf(stderr, "cannot set %s\n", argv[i]);
      return 1;
    }
  }
  return widget.grab().save(QString::fromUtf8(argv[1])) ? 0 : 1;
}
