// SPDX-License-Identifier: MIT
#pragma once
// What the item's tests share: a view that shows a piece of QML with an
// Orbimeter whose id is gauge, the frames it renders, and the signals in the
// order they came.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickView>
#include <memory>

#include "orbimeter_item.h"
#include "tests/event_wait.h"

namespace orbimeter {

class QuickTest : public ::testing::Test {
 protected:
  // Shows the QML (its root an Item, the gauge's id gauge) and waits for the
  // first frame.
  OrbimeterItem* Show(const QByteArray& qml) {
    view_ = std::make_unique<QQuickView>();
    view_->setResizeMode(QQuickView::SizeViewToRootObject);
    QQmlComponent component(view_->engine());
    component.setData("import QtQuick\nimport Orbimeter\n" + qml, QUrl("qrc:/test.qml"));
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(root, nullptr) << component.errorString().toStdString();
    if (!root) return nullptr;
    view_->setContent(QUrl(), nullptr, root);
    view_->show();
    EXPECT_TRUE(WaitFor([&] { return view_->isExposed(); }));
    gauge_ = root->findChild<OrbimeterItem*>("gauge");
    if (!gauge_) gauge_ = qobject_cast<OrbimeterItem*>(root);
    Frame();
    return gauge_;
  }

  // The window as the scene graph renders it now.
  QImage Frame() { return view_->grabWindow().convertToFormat(QImage::Format_RGB32); }

  QQuickItem* Root() { return view_->rootObject(); }
  QQmlEngine* Engine() { return view_->engine(); }

  std::unique_ptr<QQuickView> view_;
  OrbimeterItem* gauge_ = nullptr;
};

}  // namespace orbimeter
