// SPDX-License-Identifier: MIT
#pragma once
// The main window of the demonstration program: a large gauge made at run
// time, a panel of controls that change it live, a needle sweep, two clocks,
// a paint-rate display, a zone event log and the zone list. The controls
// come from the stored layout (uMain.form); the handlers live in files of
// their own by subject: the property panel (main_panel.cpp), the animation,
// clocks and log (main_animation.cpp) and the zone list (main_zones.cpp).
#include <cstdint>
#include <ctime>
#include <functional>

#include "gauge/orbimeter.h"
#include "toolkit/controls/comctrls.h"
#include "toolkit/controls/edits.h"
#include "toolkit/controls/extctrls.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/graphic_controls.h"
#include "toolkit/controls/radiogroup.h"
#include "toolkit/controls/std_dialogs.h"
#include "toolkit/controls/stdctrls.h"
#include "toolkit/controls/timer.h"
#include "toolkit/controls/trackbar.h"

namespace orbimeter {

// The time of day the clocks show.
struct TTimeOfDay {
  int Hour = 0;    // 0..23
  int Minute = 0;  // 0..59
  int Second = 0;  // 0..59
};
TTimeOfDay LocalTimeOfDay();

class TfrmMain : public TForm {
 public:
  explicit TfrmMain(TComponent* AOwner);
  ~TfrmMain() override;

  // The controls of the layout, bound by name when it is read.
  TTrackBar* trbAngle = nullptr;
  TLabel* lbl000 = nullptr;
  TLabel* lblAngle = nullptr;
  TLabel* lbl360 = nullptr;
  TLabel* lblPosition = nullptr;
  TTrackBar* trbPosition = nullptr;
  TCheckBox* chkAuto = nullptr;
  TCheckBox* chkShowNeedle = nullptr;
  TCheckBox* chkShowKnob = nullptr;
  TCheckBox* chkShowScale = nullptr;
  TCheckBox* chkShowZones = nullptr;
  TCheckBox* chkShowMajorTicks = nullptr;
  TCheckBox* chkShowMinorTicks = nullptr;
  TCheckBox* chkShowValues = nullptr;
  TCheckBox* chkZonesAsPercentage = nullptr;
  TCheckBox* chkUseGDIPlus = nullptr;
  TRadioGroup* grpNeedleShape = nullptr;
  TRadioGroup* grpOrientation = nullptr;
  TRadioGroup* grpDirection = nullptr;
  TRadioGroup* grpTickShape = nullptr;
  TRadioGroup* grpCaptionLayout = nullptr;
  TButton* btnCaptionFont = nullptr;
  TEdit* edtCaption = nullptr;
  TSpinEdit* spnNeedleWidth = nullptr;
  TSpinEdit* spnNeedleAdjust = nullptr;
  TSpinEdit* spnKnobRadius = nullptr;
  TSpinEdit* spnScaleMax = nullptr;
  TSpinEdit* spnScaleMin = nullptr;
  TSpinEdit* spnScaleWidth = nullptr;
  TSpinEdit* spnMargin = nullptr;
  TSpinEdit* spnDecimals = nullptr;
  TSpinEdit* spnTicksOffset = nullptr;
  TSpinEdit* spnMajorCount = nullptr;
  TSpinEdit* spnMajorLength = nullptr;
  TSpinEdit* spnMajorWidth = nullptr;
  TSpinEdit* spnMinorCount = nullptr;
  TSpinEdit* spnMinorLength = nullptr;
  TSpinEdit* spnMinorWidth = nullptr;
  TLabel* lblNeedleWidth = nullptr;
  TLabel* lblNeedleAdjust = nullptr;
  TLabel* lblKnobRadius = nullptr;
  TLabel* lblScaleMax = nullptr;
  TLabel* lblScaleMin = nullptr;
  TLabel* lblScaleWidth = nullptr;
  TLabel* lblMargin = nullptr;
  TLabel* lblDecimals = nullptr;
  TLabel* lblTicksOffset = nullptr;
  TLabel* lblMajorCount = nullptr;
  TLabel* lblMajorLength = nullptr;
  TLabel* lblMajorWidth = nullptr;
  TLabel* lblMinorCount = nullptr;
  TLabel* lblMinorLength = nullptr;
  TLabel* lblMinorWidth = nullptr;
  TPanel* pnlNeedleColor = nullptr;
  TPanel* pnlCenterColor = nullptr;
  TPanel* pnlMajorColor = nullptr;
  TPanel* pnlMinorColor = nullptr;
  TPanel* pnlOrbimeterColor = nullptr;
  TButton* btnScaleFont = nullptr;
  TPageControl* pgcOptions = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TTabSheet* TabSheet3 = nullptr;
  TTabSheet* TabSheet4 = nullptr;
  TListView* lvwZones = nullptr;
  TButton* btnEdit = nullptr;
  TButton* btnAdd = nullptr;
  TButton* btnRemove = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TMemo* Memo1 = nullptr;
  TOrbimeter* Orbimeter1 = nullptr;
  TOrbimeter* Orbimeter2 = nullptr;
  TOrbimeter* Orbimeter3 = nullptr;
  TOrbimeter* Orbimeter4 = nullptr;
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TShape* Shape1 = nullptr;
  TShape* Shape2 = nullptr;
  TShape* Shape3 = nullptr;
  TShape* Shape4 = nullptr;
  TButton* btnClose = nullptr;
  TTimer* tmrPosition = nullptr;
  TTimer* tmrClock = nullptr;
  TColorDialog* dlgColor = nullptr;
  TFontDialog* dlgFont = nullptr;
  TXPManifest* XPManifest1 = nullptr;

  // The large gauge, made by FormCreate.
  TOrbimeter* OrbimeterMain() const { return orbimeterMain_; }

  // Where the clocks read the time; the local time of day unless replaced.
  std::function<TTimeOfDay()> Clock = LocalTimeOfDay;

  // Handlers, bound by the layout or by FormCreate.
  void FormCreate(TObject* Sender);
  void btnCloseClick(TObject* Sender);
  // The property panel.
  void spnGeneralChange(TObject* Sender);
  void chkGeneralClick(TObject* Sender);
  void chkUseGDIPlusClick(TObject* Sender);
  void grpNeedleShapeClick(TObject* Sender);
  void grpOrientationClick(TObject* Sender);
  void grpDirectionClick(TObject* Sender);
  void grpTickShapeClick(TObject* Sender);
  void grpCaptionLayoutClick(TObject* Sender);
  void pnlGeneralColorClick(TObject* Sender);
  void btnGeneralFontClick(TObject* Sender);
  void edtCaptionChange(TObject* Sender);
  // The animation, clocks, paint rate and event log.
  void chkAutoClick(TObject* Sender);
  void tmrPositionTimer(TObject* Sender);
  void trbPositionChange(TObject* Sender);
  void trbAngleChange(TObject* Sender);
  void tmrClockTimer(TObject* Sender);
  void OrbimeterPaint(TObject* Sender);
  void OrbimeterNeedleZoneEnter(TObject* Sender, std::int32_t N, std::int32_t Z);
  void OrbimeterNeedleZoneExit(TObject* Sender, std::int32_t N, std::int32_t Z);
  // The zone list.
  void FillZoneList();
  void lvwZonesChange(TObject* Sender, TListItem* Item, TItemChange Change);
  void lvwZonesClick(TObject* Sender);
  void lvwZonesCustomDrawSubItem(TObject* Sender, TListItem* Item, std::int32_t SubItem, TCustomDrawState State,
                                 bool& DefaultDraw);
  void btnEditClick(TObject* Sender);
  void btnAddClick(TObject* Sender);
  void btnRemoveClick(TObject* Sender);

 private:
  TOrbimeter* orbimeterMain_ = nullptr;
};

// The step of the automatic sweep: 0 until its first tick, then +1 or -1.
// It lives as long as the program and is never reset.
extern std::int32_t SweepDirection;

// The texts of a boolean in the zone list.
inline constexpr const char* kBoolText[2] = {"False", "True"};

// The stored layout of the main window, compiled into the program.
extern const char kMainFormText[];

}  // namespace orbimeter
