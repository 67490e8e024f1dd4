// SPDX-License-Identifier: MIT
// The demonstration program. The drawing service loads and starts before
// any form exists and shuts down after the last one is gone; the gauge's
// counter frequency is read while the program starts.
#include "demo/uMain.h"
#include "drawing/DynamicGDIPlusOBJ.h"

namespace orbimeter {

namespace {

TfrmMain* frmMain = nullptr;

}  // namespace

}  // namespace orbimeter

using namespace orbimeter;

int main() {
  const TGdiPlusSession drawing;
  Application->Initialize();
  Application->SetTitle("OrbimeterDemo");
  Application->CreateForm(frmMain);
  Application->Run();
  return 0;
}
