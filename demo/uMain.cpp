// SPDX-License-Identifier: MIT
#include "demo/uMain.h"

#include "toolkit/forms/form_stream.h"
#include "toolkit/forms/published.h"

namespace orbimeter {

// Links the main window's class to its stored layout and gives the window its starting state. The
// registration pairs layout names with handlers and control pointers, the constructor reads the
// layout through those pairs, and FormCreate then builds the large gauge in code. FormCreate needs
// the bound controls, since it writes starting values into them and copies the gauge's colours and
// fonts to the panel. The gauge it stores in orbimeterMain_ is the one that the zone list and the
// zone buttons work on.
std::int32_t SweepDirection = 0;

namespace {

// The quoted names are the link to the layout text, which the compiler cannot check: renaming a
// handler or control means changing the member, its string here and the layout together.
// OrbimeterPaint and the two needle zone handlers are absent because FormCreate attaches them in
// code to a gauge that the layout does not contain.
const TRegistration mainFormClass([] {
  RegisterClass<TfrmMain, TForm>("TfrmMain")
      .Method("FormCreate", &TfrmMain::FormCreate)
      .Method("btnCloseClick", &TfrmMain::btnCloseClick)
      .Method("spnGeneralChange", &TfrmMain::spnGeneralChange)
      .Method("chkGeneralClick", &TfrmMain::chkGeneralClick)
      .Method("chkUseGDIPlusClick", &TfrmMain::chkUseGDIPlusClick)
      .Method("grpNeedleShapeClick", &TfrmMain::grpNeedleShapeClick)
      .Method("grpOrientationClick", &TfrmMain::grpOrientationClick)
      .Method("grpDirectionClick", &TfrmMain::grpDirectionClick)
      .Method("grpTickShapeClick", &TfrmMain::grpTickShapeClick)
      .Method("grpCaptionLayoutClick", &TfrmMain::grpCaptionLayoutClick)
      .Method("pnlGeneralColorClick", &TfrmMain::pnlGeneralColorClick)
      .Method("btnGeneralFontClick", &TfrmMain::btnGeneralFontClick)
      .Method("edtCaptionChange", &TfrmMain::edtCaptionChange)
      .Method("chkAutoClick", &TfrmMain::chkAutoClick)
      .Method("tmrPositionTimer", &TfrmMain::tmrPositionTimer)
      .Method("trbPositionChange", &TfrmMain::trbPositionChange)
      .Method("trbAngleChange", &TfrmMain::trbAngleChange)
      .Method("tmrClockTimer", &TfrmMain::tmrClockTimer)
      .Method("lvwZonesChange", &TfrmMain::lvwZonesChange)
      .Method("lvwZonesClick", &TfrmMain::lvwZonesClick)
      .Method("lvwZonesCustomDrawSubItem", &TfrmMain::lvwZonesCustomDrawSubItem)
      .Method("btnEditClick", &TfrmMain::btnEditClick)
      .Method("btnAddClick", &TfrmMain::btnAddClick)
      .Method("btnRemoveClick", &TfrmMain::btnRemoveClick)
      .Field("trbAngle", &TfrmMain::trbAngle)
      .Field("lbl000", &TfrmMain::lbl000)
      .Field("lblAngle", &TfrmMain::lblAngle)
      .Field("lbl360", &TfrmMain::lbl360)
      .Field("lblPosition", &TfrmMain::lblPosition)
      .Field("trbPosition", &TfrmMain::trbPosition)
      .Field("chkAuto", &TfrmMain::chkAuto)
      .Field("chkShowNeedle", &TfrmMain::chkShowNeedle)
      .Field("chkShowKnob", &TfrmMain::chkShowKnob)
      .Field("chkShowScale", &TfrmMain::chkShowScale)
      .Field("chkShowZones", &TfrmMain::chkShowZones)
      .Field("chkShowMajorTicks", &TfrmMain::chkShowMajorTicks)
      .Field("chkShowMinorTicks", &TfrmMain::chkShowMinorTicks)
      .Field("chkShowValues", &TfrmMain::chkShowValues)
      .Field("chkZonesAsPercentage", &TfrmMain::chkZonesAsPercentage)
      .Field("chkUseGDIPlus", &TfrmMain::chkUseGDIPlus)
      .Field("grpNeedleShape", &TfrmMain::grpNeedleShape)
      .Field("grpOrientation", &TfrmMain::grpOrientation)
      .Field("grpDirection", &TfrmMain::grpDirection)
      .Field("grpTickShape", &TfrmMain::grpTickShape)
      .Field("grpCaptionLayout", &TfrmMain::grpCaptionLayout)
      .Field("btnCaptionFont", &TfrmMain::btnCaptionFont)
      .Field("edtCaption", &TfrmMain::edtCaption)
      .Field("spnNeedleWidth", &TfrmMain::spnNeedleWidth)
      .Field("spnNeedleAdjust", &TfrmMain::spnNeedleAdjust)
      .Field("spnKnobRadius", &TfrmMain::spnKnobRadius)
      .Field("spnScaleMax", &TfrmMain::spnScaleMax)
      .Field("spnScaleMin", &TfrmMain::spnScaleMin)
      .Field("spnScaleWidth", &TfrmMain::spnScaleWidth)
      .Field("spnMargin", &TfrmMain::spnMargin)
      .Field("spnDecimals", &TfrmMain::spnDecimals)
      .Field("spnTicksOffset", &TfrmMain::spnTicksOffset)
      .Field("spnMajorCount", &TfrmMain::spnMajorCount)
      .Field("spnMajorLength", &TfrmMain::spnMajorLength)
      .Field("spnMajorWidth", &TfrmMain::spnMajorWidth)
      .Field("spnMinorCount", &TfrmMain::spnMinorCount)
      .Field("spnMinorLength", &TfrmMain::spnMinorLength)
      .Field("spnMinorWidth", &TfrmMain::spnMinorWidth)
      .Field("lblNeedleWidth", &TfrmMain::lblNeedleWidth)
      .Field("lblNeedleAdjust", &TfrmMain::lblNeedleAdjust)
      .Field("lblKnobRadius", &TfrmMain::lblKnobRadius)
      .Field("lblScaleMax", &TfrmMain::lblScaleMax)
      .Field("lblScaleMin", &TfrmMain::lblScaleMin)
      .Field("lblScaleWidth", &TfrmMain::lblScaleWidth)
      .Field("lblMargin", &TfrmMain::lblMargin)
      .Field("lblDecimals", &TfrmMain::lblDecimals)
      .Field("lblTicksOffset", &TfrmMain::lblTicksOffset)
      .Field("lblMajorCount", &TfrmMain::lblMajorCount)
      .Field("lblMajorLength", &TfrmMain::lblMajorLength)
      .Field("lblMajorWidth", &TfrmMain::lblMajorWidth)
      .Field("lblMinorCount", &TfrmMain::lblMinorCount)
      .Field("lblMinorLength", &TfrmMain::lblMinorLength)
      .Field("lblMinorWidth", &TfrmMain::lblMinorWidth)
      .Field("pnlNeedleColor", &TfrmMain::pnlNeedleColor)
      .Field("pnlCenterColor", &TfrmMain::pnlCenterColor)
      .Field("pnlMajorColor", &TfrmMain::pnlMajorColor)
      .Field("pnlMinorColor", &TfrmMain::pnlMinorColor)
      .Field("pnlOrbimeterColor", &TfrmMain::pnlOrbimeterColor)
      .Field("btnScaleFont", &TfrmMain::btnScaleFont)
      .Field("pgcOptions", &TfrmMain::pgcOptions)
      .Field("TabSheet1", &TfrmMain::TabSheet1)
      .Field("TabSheet2", &TfrmMain::TabSheet2)
      .Field("TabSheet3", &TfrmMain::TabSheet3)
      .Field("TabSheet4", &TfrmMain::TabSheet4)
      .Field("lvwZones", &TfrmMain::lvwZones)
      .Field("btnEdit", &TfrmMain::btnEdit)
      .Field("btnAdd", &TfrmMain::btnAdd)
      .Field("btnRemove", &TfrmMain::btnRemove)
      .Field("Image1", &TfrmMain::Image1)
      .Field("Label1", &TfrmMain::Label1)
      .Field("Memo1", &TfrmMain::Memo1)
      .Field("Orbimeter1", &TfrmMain::Orbimeter1)
      .Field("Orbimeter2", &TfrmMain::Orbimeter2)
      .Field("Orbimeter3", &TfrmMain::Orbimeter3)
      .Field("Orbimeter4", &TfrmMain::Orbimeter4)
      .Field("Panel1", &TfrmMain::Panel1)
      .Field("Panel2", &TfrmMain::Panel2)
      .Field("Shape1", &TfrmMain::Shape1)
      .Field("Shape2", &TfrmMain::Shape2)
      .Field("Shape3", &TfrmMain::Shape3)
      .Field("Shape4", &TfrmMain::Shape4)
      .Field("btnClose", &TfrmMain::btnClose)
      .Field("tmrPosition", &TfrmMain::tmrPosition)
      .Field("tmrClock", &TfrmMain::tmrClock)
      .Field("dlgColor", &TfrmMain::dlgColor)
      .Field("dlgFont", &TfrmMain::dlgFont)
      .Field("XPManifest1", &TfrmMain::XPManifest1);
});

}  // namespace

// The layout is read in the constructor body, after the base class is built and the member
// initialisers have set each control pointer to null. Reading it any earlier would let those
// initialisers wipe out the bound pointers.
TfrmMain::TfrmMain(TComponent* AOwner) : TForm(AOwner) { ReadComponentResource(this, kMainFormText); }

TfrmMain::~TfrmMain() = default;

// Works in two halves: first the gauge, its zones and its scale, then the controls that show or
// change them. The second half reads back what the first has set, so a new gauge setting belongs
// above the lines that copy it to the panel.
void TfrmMain::FormCreate(TObject*) {
  // A gauge made at run time starts without needles; everything below is
  // applied in this order so that the zone log sees the needle's moves.
  orbimeterMain_ = Create<TOrbimeter>();
  orbimeterMain_->SetName("Caption");
  orbimeterMain_->SetParent(this);
  // This needle is the one fetched as Items(0) further down, so the call must stay ahead of that.
  orbimeterMain_->Needles()->Add();
  orbimeterMain_->SetLeft(12);
  orbimeterMain_->SetTop(12);
  orbimeterMain_->SetHeight(250);
  orbimeterMain_->SetWidth(250);
  // Besides being the gauge's own colour, this is what btnAddClick offers as the starting colour
  // of a new zone.
  orbimeterMain_->SetColor(clMoneyGreen);
  orbimeterMain_->Font()->SetName("Arial");
  TScale* scale = orbimeterMain_->Scale();
  // The scale has a font of its own beside the gauge's, so the face is set on both, and each font
  // goes to its own button below.
  scale->Font()->SetName("Arial");
  // Both zone handlers are attached before the first zone exists, so an enter or exit raised while
  // the zones are being added already reaches the log.
  orbimeterMain_->OnNeedleZoneEnter =
      TNeedleZoneEvent(this, &TfrmMain::OrbimeterNeedleZoneEnter, "OrbimeterNeedleZoneEnter");
  orbimeterMain_->OnNeedleZoneExit =
      TNeedleZoneEvent(this, &TfrmMain::OrbimeterNeedleZoneExit, "OrbimeterNeedleZoneExit");
  // Gives five zones at 20, 40, 60, 80 and 100, coloured red, yellow, lime, yellow and red: i = 1
  // and i = 5 take the first branch, i = 3 the second, and 2 and 4 fall through to yellow.
  for (int i = 1; i <= 5; ++i) {
    TZone* zone = scale->Zones()->Add();
    // The zone is reached through the pointer from Add, not by index, so the colour on the next
    // line goes to the same zone even if setting the position reorders the list.
    zone->SetPosition(i * 20);
    zone->SetColor(i == 1 || i == 5 ? clRed : i == 3 ? clLime : clYellow);
  }
  scale->SetWidth(16);
  scale->SetTicksOffset(-8);
  scale->TicksMajor()->SetLength(16);
  scale->TicksMajor()->SetCount(10);
  scale->TicksMinor()->SetLength(8);
  scale->TicksMinor()->SetCount(4);
  // The range of -100 to 100 and the single decimal are entered in the controls, not on the scale,
  // so the panel shows these values from the start. The gauge already exists here, so a change
  // handler that runs in response finds orbimeterMain_ set.
  spnScaleMax->SetValue(100);
  spnScaleMin->SetValue(-100);
  spnDecimals->SetValue(1);
  // While this is checked, the zone editor shows its percent label beside a position.
  chkZonesAsPercentage->SetChecked(true);
  TNeedle* needle = orbimeterMain_->Needles()->Items(0);
  // The swatches take their colours from the gauge instead of repeating constants, so they also
  // match the needle, centre and tick colours, which this method never sets.
  pnlOrbimeterColor->SetColor(orbimeterMain_->Color());
  pnlNeedleColor->SetColor(needle->Color());
  pnlCenterColor->SetColor(needle->Center()->Color());
  pnlMajorColor->SetColor(scale->TicksMajor()->Color());
  pnlMinorColor->SetColor(scale->TicksMinor()->Color());
  // Comes after both faces are set to Arial, so each button receives the finished font.
  btnCaptionFont->SetFont(orbimeterMain_->Font());
  btnScaleFont->SetFont(scale->Font());
  // Attached near the end, so paints raised by the setup above do not reach OrbimeterPaint.
  orbimeterMain_->OnPaint = TNotifyEvent(this, &TfrmMain::OrbimeterPaint, "OrbimeterPaint");
  // Needs the zones from the loop above; it lists them as rows captioned 0 to 4.
  FillZoneList();
}

void TfrmMain::btnCloseClick(TObject*) { Close(); }

}  // namespace orbimeter
