// SPDX-License-Identifier: MIT
#pragma once
// What the benchmarks of a whole gauge share: the demonstration program's
// large gauge, and the median of a run's samples.
#include <algorithm>
#include <memory>
#include <vector>

#include "demo/uMain.h"
#include "gauge/orbimeter.h"

namespace orbimeter {

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The large gauge as the demonstration program builds it, copied into gauge.
inline void CopyDemoGauge(TOrbimeter& gauge) {
  auto form = std::make_unique<TfrmMain>(nullptr);
  form->AfterConstruction();
  form->tmrClock->SetEnabled(false);
  form->tmrPosition->SetEnabled(false);
  TOrbimeter* demo = form->OrbimeterMain();
  gauge.SetColor(demo->Color());
  gauge.Font()->Assign(demo->Font());
  gauge.SetText(demo->Text());
  gauge.SetBevelOuter(demo->BevelOuter());
  gauge.SetBevelInner(demo->BevelInner());
  gauge.SetBevelWidth(demo->BevelWidth());
  gauge.SetBorderWidth(demo->BorderWidth());
  gauge.SetCaptionLayout(demo->CaptionLayout());
  gauge.SetNeedles(demo->Needles());
  gauge.SetScale(demo->Scale());
}

}  // namespace orbimeter
