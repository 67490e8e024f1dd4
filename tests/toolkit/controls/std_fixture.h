// SPDX-License-Identifier: MIT
#pragma once
// A shown form to put standard controls on, and the Qt widgets a person
// types into and clicks, found by their kind inside the control's window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/stdctrls.h"

namespace orbimeter {

class StdControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    form = std::make_unique<TForm>(nullptr);
    form->SetClientWidth(400);
    form->SetClientHeight(300);
  }

  template <class T>
  T* Add(std::int32_t left, std::int32_t top) {
    T* c = form->Create<T>();
    c->SetParent(form.get());
    c->SetLeft(left);
    c->SetTop(top);
    return c;
  }

  // Shows the form and waits until it is the active window, so that keys
  // reach the focused widget.
  void ShowForm() {
    form->Show();
    QWidget* w = WidgetOf(form.get());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }

  // The widget of kind W inside the control's window.
  template <class W>
  static W* Native(TWinControl* c) {
    QWidget* host = WidgetOf(c);
    return host ? host->findChild<W*>() : nullptr;
  }

  std::unique_ptr<TForm> form;
};

}  // namespace orbimeter
