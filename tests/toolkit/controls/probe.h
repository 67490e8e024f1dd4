// SPDX-License-Identifier: MIT
#pragma once
// A custom control that records the messages it receives and its paints,
// and can put a frame around its client area.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/controls/controls.h"
#include "toolkit/controls/controls_p.h"

namespace orbimeter {

struct TLogEntry {
  const TControl* Control;
  std::uint32_t Msg;  // 0 for a call of Paint
  std::intptr_t WParam;
  std::intptr_t LParam;
  HDC CanvasDC;                // Paint: the canvas's device context
  int CopiesSoFar;             // Paint: copies to the screen before this one
  std::uint32_t PosFlags = 0;  // WM_WINDOWPOSCHANGED: the flags it carried
};

class TProbe : public TCustomControl {
 public:
  TProbe(TComponent* owner, std::vector<TLogEntry>* log) : TCustomControl(owner), log_(log) {}

  std::uint32_t style = 0;    // added to Style by CreateParams
  std::uint32_t exStyle = 0;  // added to ExStyle
  TColor fill = clNone;       // Paint fills the client area with this, unless clNone
  bool answerErase = false;   // WM_ERASEBKGND answered as done, nothing drawn

  void WndProc(TMessage& m) override {
    if (log_) {
      log_->push_back({this, m.Msg, m.WParam, m.LParam, nullptr, 0});
      if (m.Msg == WM_WINDOWPOSCHANGED) log_->back().PosFlags = reinterpret_cast<const TWindowPos*>(m.LParam)->Flags;
    }
    if (answerErase && m.Msg == WM_ERASEBKGND) {
      m.Result = 1;
      return;
    }
    TCustomControl::WndProc(m);
  }

  using TWinControl::CreateHandle;
  using TWinControl::DestroyHandle;

 protected:
  void CreateParams(TCreateParams& p) override {
    TCustomControl::CreateParams(p);
    p.Style |= style;
    p.ExStyle |= exStyle;
  }
  void Paint() override {
    HDC dc = Canvas()->Handle();
    if (log_) {
      THostWidget* w = HandleAllocated() ? Handle() : nullptr;
      log_->push_back({this, 0, 0, 0, dc, w ? w->CopyCount() : -1});
    }
    if (fill != clNone) {
      Canvas()->Brush()->SetColor(fill);
      Canvas()->FillRect(ClientRect());
    }
  }

 private:
  std::vector<TLogEntry>* log_;
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureQtApplication(); }
  static void ProcessEvents() { QCoreApplication::processEvents(); }

  // The messages of one number that reached a control, in order.
  std::vector<TLogEntry> Received(const TControl* c, std::uint32_t msg) const {
    std::vector<TLogEntry> out;
    for (const auto& e : log)
      if (e.Control == c && e.Msg == msg) out.push_back(e);
    return out;
  }

  std::vector<TLogEntry> log;
};

}  // namespace orbimeter
