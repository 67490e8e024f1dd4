// SPDX-License-Identifier: MIT
// The Qt property reference, docs/qt-properties.md, is made from the
// meta-objects: name, type, a new gauge's value, the range its setters
// clamp to (found by writing the extremes), and the description each class
// keeps as class info. The test fails while the page differs; run the
// program with --write to write the page anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QStringList>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "gauge/orbimeter.h"
#include "orbimeter/OrbimeterWidget.h"

namespace orbimeter {

namespace {

// Points into the source tree, so --write renews the very page that the test reads.
const char* const kReferencePath = ORBIMETER_SOURCE_DIR "/docs/qt-properties.md";

// The fewest digits that still read back as the same double, so 0.1 is shown as 0.1 and not with a
// tail of rounding digits.
QString Number(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// Gives a value as the page's default column shows it, before Cell escapes it. Enums come first,
// by key and without their scope; booleans and integers fall through to QVariant's own text.
QString Shown(const QMetaProperty& p, const QVariant& v) {
  if (p.isEnumType()) return QString::fromLatin1(p.enumerator().valueToKey(v.toInt()));
  switch (v.metaType().id()) {
    case QMetaType::Double: return Number(v.toDouble());
    case QMetaType::QColor: return v.value<QColor>().name();
    case QMetaType::QFont: {
      const QFont f = v.value<QFont>();
      return QStringLiteral("%1, %2 pt%3").arg(f.family()).arg(f.pointSize()).arg(f.bold() ? ", bold" : "");
    }
    // The quotes make a leading space visible, and the word keeps an empty string from looking
    // like a cell left blank.
    case QMetaType::QString: return v.toString().isEmpty() ? QStringLiteral("empty") : '"' + v.toString() + '"';
    case QMetaType::QStringList:
      return v.toStringList().isEmpty() ? QStringLiteral("empty") : v.toStringList().join("; ");
    default: return v.toString();
  }
}

// A new widget, and the object of it that a section describes.
struct Subject {
  // Owns the widget on the heap, so Object stays valid when a Subject is returned or moved, and
  // must not be used after it is gone.
  std::unique_ptr<OrbimeterWidget> Host = std::make_unique<OrbimeterWidget>();
  QObject* Object = nullptr;
};
using MakeSubject = std::function<Subject()>;

// What the setter makes of the extremes, each written into a new subject.
QString Range(const QMetaProperty& p, const MakeSubject& make) {
  if (!p.isWritable()) return QStringLiteral("read-only");
  if (p.isEnumType()) {
    const QMetaEnum e = p.enumerator();
    QStringList keys;
    // The keys are the whole range of an enum, so nothing is probed.
    for (int i = 0; i < e.keyCount(); ++i) keys << QString::fromLatin1(e.key(i));
    return keys.join(", ");
  }
  // Each write goes to a subject of its own, so the low extreme cannot influence what the high one
  // becomes. The value is read back before that subject is destroyed.
  const auto probe = [&](const QVariant& written) {
    const Subject s = make();
    s.Object->setProperty(p.name(), written);
    return s.Object->property(p.name());
  };
  switch (p.metaType().id()) {
    case QMetaType::Int: {
      // The checks below must compare with the same extremes as are written here. A setter that
      // turns them into 0 and 100 gives "0 to 100", one that only lifts the low end to 0 gives "at
      // least 0", and one that keeps both gives "any".
      const int lo = probe(INT_MIN + 1).toInt(), hi = probe(INT_MAX).toInt();
      if (lo == INT_MIN + 1 && hi == INT_MAX) return QStringLiteral("any");
      if (hi == INT_MAX) return QStringLiteral("at least %1").arg(lo);
      return QStringLiteral("%1 to %2").arg(lo).arg(hi);
    }
    case QMetaType::Double: {
      // The extremes are large but finite, which is why an unclamped property is described as any
      // finite value and not simply as any.
      const double lo = probe(-1e300).toDouble(), hi = probe(1e300).toDouble();
      if (lo == -1e300 && hi == 1e300) return QStringLiteral("any finite");
      if (hi == 1e300) return QStringLiteral("at least %1").arg(Number(lo));
      return QStringLiteral("%1 to %2").arg(Number(lo), Number(hi));
    }
    case QMetaType::QColor: return QStringLiteral("any colour, drawn opaque");
    default: return QStringLiteral("—");
  }
}

// A bare bar would end the table cell, so it gets a backslash after the HTML escaping: a<b|c
// becomes a&lt;b\|c.
QString Cell(QString text) { return text.toHtmlEscaped().replace('|', QLatin1String("\\|")); }

// Describes what meta adds to base, which must be one of its ancestors: inherited properties come
// first in the index, so with 3 in base and 5 in meta the rows are 3 and 4.
QString Section(const QString& title, const QMetaObject& meta, const QMetaObject& base, const MakeSubject& make) {
  QString text =
      QStringLiteral("## %1\n\n| property | type | default | range | what it does |\n|---|---|---|---|---|\n")
          .arg(title);
  // Serves the default column for all rows and is never written to; Range makes its own subjects.
  const Subject fresh = make();
  for (int i = base.propertyCount(); i < meta.propertyCount(); ++i) {
    const QMetaProperty p = meta.property(i);
    // The class info is keyed by the property's name. Without an entry the index is -1 and the
    // description stays empty.
    const int info = meta.indexOfClassInfo(p.name());
    const QString doc = info >= 0 ? QString::fromUtf8(meta.classInfo(info).value()) : QString();
    // One arg call with all five texts replaces the places at once, so a %1 inside a default or a
    // description is left as it is.
    text += QStringLiteral("| `%1` | `%2` | %3 | %4 | %5 |\n")
                .arg(QString::fromLatin1(p.name()), QString::fromLatin1(p.typeName()),
                     Cell(Shown(p, fresh.Object->property(p.name()))), Cell(Range(p, make)), Cell(doc));
  }
  return text + '\n';
}

// Both the test and --write use this text, so a change to its wording or layout also calls for the
// page to be written anew.
QString Reference() {
  QString text = QStringLiteral(
      "# Orbimeter's Qt properties\n\n"
      "Made from the meta-objects by `tests/qt_reference` (run `qt_reference_tests --write` to renew it;\n"
      "the test fails while this page differs). Every property has a NOTIFY signal `<name>Changed`. The\n"
      "default is a new widget's; the range is what the setter makes of the extremes written into a new\n"
      "widget (some depend on others: `scaleAngle` on `scaleAlignment`, `value` on the scale's range).\n"
      "The text forms of `zones` and `extraNeedles` are described in the README.\n\n");
  text += Section(QStringLiteral("OrbimeterWidget"), OrbimeterWidget::staticMetaObject, QWidget::staticMetaObject, [] {
    Subject s;
    s.Object = s.Host.get();
    return s;
  });
  text += Section(QStringLiteral("OrbimeterNeedle: `needle(index)`, `addNeedle()`"), OrbimeterNeedle::staticMetaObject,
                  QObject::staticMetaObject, [] {
                    Subject s;
                    // A needle is added rather than taken from the host, so the defaults are those
                    // of a new one.
                    s.Object = s.Host->addNeedle();
                    return s;
                  });
  text += Section(QStringLiteral("OrbimeterZone: `zone(index)`, `addZone(from, to, color)`"),
                  OrbimeterZone::staticMetaObject, QObject::staticMetaObject, [] {
                    Subject s;
                    // Added through the inner gauge because addZone takes its limits and colour,
                    // which would then show as the defaults. It is zone 0 as long as a new widget
                    // has no zones.
                    s.Host->gauge()->Scale()->Zones()->Add();  // as a new zone starts
                    s.Object = s.Host->zone(0);
                    return s;
                  });
  return text;
}

TEST(PropertyReferenceTest, ThePageIsCurrent) {
  QFile file(QString::fromLatin1(kReferencePath));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kReferencePath << " is missing: run qt_reference_tests --write";
  // Compared as std::string, for which GoogleTest prints a line by line difference.
  EXPECT_EQ(QString::fromUtf8(file.readAll()).toStdString(), Reference().toStdString())
      << "run qt_reference_tests --write and commit docs/qt-properties.md";
}

// The README's cookbook shows the recipes of examples/cookbook.cpp, which
// the build compiles: each marked block appears there as it is.
TEST(CookbookTest, TheReadmeShowsTheRecipesThatBuild) {
  QFile readme(QStringLiteral(ORBIMETER_SOURCE_DIR "/README.md"));
  QFile source(QStringLiteral(ORBIMETER_SOURCE_DIR "/examples/cookbook.cpp"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(readme.readAll());
  // The text "a]\ncode\n" follows an opening marker and "a]\n" its closing one, so the recipes are
  // the odd parts; part 0 is whatever precedes the first marker. No other comment in the source
  // may begin with the same characters.
  const QStringList parts = QString::fromUtf8(source.readAll()).split(QStringLiteral("// ["));
  int recipes = 0;
  // Between "// [name]\n" and the closing "// [name]" marker.
  for (qsizetype i = 1; i + 1 < parts.size(); i += 2) {
    // Drops the rest of the marker's line and keeps the last newline, so the closing fence stands
    // on a line of its own.
    const QString recipe = parts[i].section('\n', 1);
    EXPECT_TRUE(text.contains("```cpp\n" + recipe + "```")) << parts[i].section(']', 0, 0).toStdString();
    ++recipes;
  }
  // Without the count, a source that had lost its markers would pass with nothing checked. A
  // recipe added or removed changes this number.
  EXPECT_EQ(recipes, 4);
}

}  // namespace

}  // namespace orbimeter

using namespace orbimeter;

int main(int argc, char** argv) {
  // Must come before the QApplication, which picks its platform as it is made; a platform already
  // set in the environment is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  // Taken only as the first argument, and after the QApplication exists, since Reference makes
  // widgets. No test runs in this mode.
  if (argc > 1 && std::strcmp(argv[1], "--write") == 0) {
    QFile file(QString::fromLatin1(kReferencePath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    file.write(Reference().toUtf8());
    return 0;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
