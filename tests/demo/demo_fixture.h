// SPDX-License-Identifier: MIT
#pragma once
// The main window as the program makes it, shown offscreen, with helpers
// that reach its controls' Qt widgets the way a person's clicks and keys do.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "demo/uMain.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/dialogs.h"

namespace orbimeter {

class DemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    SweepDirection = 0;
    form = std::make_unique<TfrmMain>(nullptr);
    form->AfterConstruction();
    form->Show();
    QApplication::processEvents();
  }

  TOrbimeter* Gauge() const { return form->OrbimeterMain(); }
  TScale* Scale() const { return Gauge()->Scale(); }
  TNeedle* Needle() const { return Gauge()->Needles()->Items(0); }
  std::vector<std::string> Log() const { return form->Memo1->Lines()->Lines(); }

  // The Qt widget of class W inside a control's window.
  template <class W>
  static W* Inside(TWinControl* control) {
    QWidget* host = WidgetOf(control);
    if (!host) return nullptr;
    if (auto* self = qobject_cast<W*>(host)) return self;
    return host->findChild<W*>();
  }

  static void Click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ClickAt(widget, widget->rect().center());
  }
  static void ClickAt(QWidget* widget, QPoint at) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
  }
  // On the mark: a wide check box or radio button takes clicks only on its
  // mark and its text.
  static void ClickMark(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    ClickAt(widget, QPoint(6, widget->height() / 2));
  }
  static void ClickBox(TCheckBox* box) { ClickMark(Inside<QCheckBox>(box)); }
  static void ClickItem(TRadioGroup* group, int index) {
    QWidget* host = WidgetOf(group);
    ASSERT_NE(host, nullptr);
    const auto buttons = host->findChildren<QRadioButton*>();
    ASSERT_LT(index, buttons.size());
    ClickMark(buttons[index]);
  }
  // Selects the whole text and types over it, a key at a time.
  static void TypeOver(TWinControl* control, const char* text) {
    auto* edit = Inside<QLineEdit>(control);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QApplication::processEvents();
  }

  std::unique_ptr<TfrmMain> form;
};

}  // namespace orbimeter
