// SPDX-License-Identifier: MIT
// orbimeter-render as a user runs it: the built program in a child process,
// without a display, judged by its exit status, what it prints and the
// pixels of the file it writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drawing/DynamicGDIPlusAPI.h"
#include "gauge/orbimeter_published.h"
#include "tool_run.h"
#include "toolkit/core/colors.h"
#include "toolkit/core/component.h"
#include "toolkit/forms/form_stream.h"
#include "toolkit/graphics/bitmap.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/dc.h"

namespace orbimeter {

namespace {

// A gauge of 60 x 60 on a panel on a form. With the default bevel the inner
// rectangle is (1, 1, 59, 59), W = H = 58, AW = AH = 40; the 270-degree
// layout gives Radius min(round(20 sin -45°) + 40, 20) = 20 and CenterY
// round(20 sin 225° + 78) / 2 = 32, CenterX 29: the knob is centred at
// (30, 33) of the gauge, (80, 43) of the form.
constexpr const char* kProbeForm = R"(object Probe: TForm
  ClientHeight = 80
  ClientWidth = 120
  Color = clWhite
  object Panel1: TPanel
    Left = 40
    Top = 0
    Width = 80
    Height = 80
    BevelOuter = bvNone
    Caption = ''
    Color = clYellow
    ParentBackground = False
    object Gauge1: TOrbimeter
      Left = 10
      Top = 10
      Width = 60
      Height = 60
      BevelHighLightColor = clRed
      BevelShadowColor = clBlue
      Needles = <
        item
          Center.Color = clFuchsia
        end>
    end
  end
  object Shape1: TShape
    Left = 0
    Top = 60
    Width = 20
    Height = 20
  end
  object Timer1: TTimer
  end
end
)";

class RenderTool : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureGaugeClassesRegistered(); }

  TToolResult Run(const std::vector<std::string>& args, const std::vector<std::string>& environment = {}) {
    return RunTool(ORBIMETER_RENDER_PATH, args, scratch_, environment);
  }

  // The PNG the tool wrote, as a bitmap to probe.
  std::unique_ptr<TBitmap> Picture(const std::string& name) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromBytes(ReadBytes(scratch_.File(name)));
    return bitmap;
  }

  static std::uint32_t Pixel(TBitmap& bitmap, int x, int y) { return GetPixel(bitmap.Canvas()->Handle(), x, y); }

  TScratchDir scratch_;
};

struct TProbe {
  int X, Y;
  TColor Color;
  const char* What;
};

TEST_F(RenderTool, PaintsTheFormsClientAreaWithEveryChild) {
  scratch_.Write("probe.form", kProbeForm);
  const TToolResult r = Run({scratch_.File("probe.form"), scratch_.File("out.png")});
  ASSERT_EQ(r.ExitStatus, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(scratch_.List(), (std::vector<std::string>{"out.png", "probe.form"}));

  auto picture = Picture("out.png");
  ASSERT_EQ(picture->Width(), 120);
  ASSERT_EQ(picture->Height(), 80);
  const TProbe probes[] = {
      {5, 5, clWhite, "form"},
      {45, 5, clYellow, "panel"},
      {50, 10, clRed, "gauge's top-left bevel corner"},
      {109, 69, clBlue, "gauge's bottom-right bevel corner"},
      {80, 43, clFuchsia, "needle knob at the dial's centre"},
  };
  for (const TProbe& p : probes) EXPECT_EQ(Pixel(*picture, p.X, p.Y), ColorToRGB(p.Color)) << p.What;
}

// Whatever platform the environment names and whatever it lacks, the tool
// draws off-screen, and stderr carries its own words only: nothing on
// success, one line on failure.
TEST_F(RenderTool, NeedsNoDisplayAndKeepsThePlatformsRemarksOffStderr) {
  scratch_.Write("probe.form", kProbeForm);
  scratch_.Write("broken.form", "object Probe: TForm\n  Color = clNope\nend\n");
  const std::vector<std::string> environments[] = {
      {"QT_QPA_PLATFORM=xcb"},
      {"QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR"},
      {"XDG_RUNTIME_DIR"},
  };
  for (const auto& environment : environments) {
    SCOPED_TRACE(environment.size() == 1 ? environment[0] : environment[0] + " " + environment[1]);
    const TToolResult good = Run({scratch_.File("probe.form"), scratch_.File("out.png")}, environment);
    EXPECT_EQ(good.ExitStatus, 0);
    EXPECT_EQ(good.Err, "");
    const TToolResult bad = Run({scratch_.File("broken.form"), scratch_.File("bad.png")}, environment);
    EXPECT_EQ(bad.ExitStatus, 1);
    EXPECT_EQ(bad.Err, "orbimeter-render: " + scratch_.File("broken.form") +
                           ": Line 2: Invalid value 'clNope' for property Color (a colour name or a number)\n");
  }
}

TEST_F(RenderTool, ComponentRendersThatControlWithItsChildren) {
  scratch_.Write("probe.form", kProbeForm);
  const TToolResult r = Run({"--component", "Panel1", scratch_.File("probe.form"), scratch_.File("panel.png")});
  ASSERT_EQ(r.ExitStatus, 0) << r.Err;

  auto picture = Picture("panel.png");
  ASSERT_EQ(picture->Width(), 80);
  ASSERT_EQ(picture->Height(), 80);
  EXPECT_EQ(Pixel(*picture, 5, 5), ColorToRGB(clYellow));
  EXPECT_EQ(Pixel(*picture, 10, 10), ColorToRGB(clRed));
  EXPECT_EQ(Pixel(*picture, 40, 43), ColorToRGB(clFuchsia));
}

// Anti-aliased where the service is present; otherwise one line says so and
// the canvas draws. Either way the picture is the gauge.
TEST_F(RenderTool, GdiPlusDrawsEveryGaugeOrSaysWhyNot) {
  scratch_.Write("probe.form", kProbeForm);
  const TToolResult r = Run({"--gdiplus", scratch_.File("probe.form"), scratch_.File("out.png")});
  ASSERT_EQ(r.ExitStatus, 0) << r.Err;
  const bool available = LoadGDIPlus();
  ReleaseGDIPlus();
  if (available) {
    EXPECT_EQ(r.Err, "");
  } else {
    EXPECT_NE(r.Err.find("not available; drawing through the canvas"), std::string::npos) << r.Err;
  }

  auto picture = Picture("out.png");
  EXPECT_EQ(Pixel(*picture, 50, 10), ColorToRGB(clRed));
  EXPECT_EQ(Pixel(*picture, 80, 43), ColorToRGB(clFuchsia));
}

// At a device pixel ratio the picture has that many pixels for each of the
// form's: the gauge drawn at that resolution (its bevel as wide as the
// ratio, its knob where the larger layout puts it), the rest enlarged.
TEST_F(RenderTool, ScaleDrawsAtThatPixelRatio) {
  scratch_.Write("probe.form", kProbeForm);
  const TToolResult r = Run({"--scale", "2", scratch_.File("probe.form"), scratch_.File("out.png")});
  ASSERT_EQ(r.ExitStatus, 0) << r.Err;
  auto picture = Picture("out.png");
  ASSERT_EQ(picture->Width(), 240);
  ASSERT_EQ(picture->Height(), 160);
  const TProbe probes[] = {
      {90, 10, clYellow, "the panel"},          {101, 21, clRed, "the bevel's second pixel"},
      {160, 86, clFuchsia, "the knob"},         {103, 40, clBtnFace, "inside the bevel"},
      {2, 150, clWhite, "the shape, enlarged"},
  };
  for (const TProbe& p : probes) EXPECT_EQ(Pixel(*picture, p.X, p.Y), ColorToRGB(p.Color)) << p.What;
}

// What loading made of the file shows: an angle beyond the full circle
// comes back as 360, and the text reads back into the same form.
TEST_F(RenderTool, WritePrintsTheFormAsLoaded) {
  scratch_.Write("w.form", R"(object F: TForm
  ClientHeight = 50
  ClientWidth = 50
  object G: TOrbimeter
    Width = 50
    Height = 50
    Scale.Angle = 400
  end
end
)");
  const TToolResult r = Run({"--write", scratch_.File("w.form")});
  ASSERT_EQ(r.ExitStatus, 0) << r.Err;
  EXPECT_EQ(r.Out.rfind("object F: TForm\n", 0), 0u) << r.Out;
  EXPECT_NE(r.Out.find("    Scale.Angle = 360\n"), std::string::npos) << r.Out;
  EXPECT_EQ(r.Out.find("400"), std::string::npos) << r.Out;
  const std::unique_ptr<TComponent> again = ReadComponentFromText(r.Out);
  EXPECT_EQ(WriteComponentToText(again.get()), r.Out);
  // Nothing to render into: no file appears.
  EXPECT_EQ(scratch_.List(), std::vector<std::string>{"w.form"});
}

TEST_F(RenderTool, LayoutPrintsEveryGaugeInCreationOrder) {
  // The second gauge sits on a panel, is still the form's, and comes in the
  // order it was read. Its frames are two bevels of 2: inner rectangle
  // 241 x 137, and the 135-degree arc is cut to AH = 119. Loading leaves the
  // zones unevaluated: a needle moved while the scale had no zones yet is in
  // none, one never moved still counts as in zone 0.
  scratch_.Write("l.form", R"(object F: TForm
  ClientHeight = 400
  ClientWidth = 500
  object Plain: TOrbimeter
    Width = 200
    Height = 200
  end
  object Panel1: TPanel
    Left = 200
    Width = 300
    Height = 200
    object Framed: TOrbimeter
      Width = 249
      Height = 145
      BevelInner = bvLowered
      BevelWidth = 2
      Needles = <
        item
          Position = 50.0
        end
        item
        end>
      Scale.Angle = 135
      Scale.Zones = <
        item
          Position = 100.0
        end>
    end
  end
end
)");
  const TToolResult r = Run({"--layout", scratch_.File("l.form")});
  ASSERT_EQ(r.ExitStatus, 0) << r.Err;
  EXPECT_EQ(r.Out,
            "Plain rect=1,1,199,199 center=99,112 radius=90 start=-45 zones=\n"
            "Framed rect=4,4,245,141 center=120,128 radius=119 start=22.5 zones=-1,0\n");
}

TEST_F(RenderTool, TheExampleRenders) {
  const TToolResult r = Run({"--layout", ORBIMETER_EXAMPLES_DIR "/two_gauges.form", scratch_.File("example.png")});
  ASSERT_EQ(r.ExitStatus, 0) << r.Err;
  EXPECT_EQ(r.Out,
            "Speed rect=1,1,199,199 center=99,112 radius=90 start=-45 zones=-1\n"
            "Clock rect=1,1,199,199 center=99,99 radius=90 start=90 zones=-1,-1,-1\n");
  EXPECT_EQ(Picture("example.png")->Width(), 400);
}

// What --write prints of the example reads back as the same form and the
// same picture: the speed needle at 137 of a scale to 200 included.
TEST_F(RenderTool, TheExampleReadsBackAsWritten) {
  const TToolResult first = Run({"--write", ORBIMETER_EXAMPLES_DIR "/two_gauges.form", scratch_.File("example.png")});
  ASSERT_EQ(first.ExitStatus, 0) << first.Err;
  EXPECT_NE(first.Out.find("    Position = 137.0\n    Scale.AngleOffset"), std::string::npos) << first.Out;
  scratch_.Write("written.form", first.Out);
  const TToolResult second = Run({"--write", scratch_.File("written.form"), scratch_.File("written.png")});
  ASSERT_EQ(second.ExitStatus, 0) << second.Err;
  EXPECT_EQ(second.Out, first.Out);
  EXPECT_EQ(ReadBytes(scratch_.File("written.png")), ReadBytes(scratch_.File("example.png")));
}

// The standard controls, each drawn by the Qt widget its window holds.
constexpr const char* kStandardControlsForm = R"(object F: TForm
  ClientHeight = 200
  ClientWidth = 360
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Caption = 'Position'
  end
  object Button1: TButton
    Left = 8
    Top = 28
    Width = 75
    Height = 25
    Caption = 'Exit'
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 60
    Width = 120
    Height = 17
    Caption = 'Zones as percentage'
  end
  object RadioGroup1: TRadioGroup
    Left = 140
    Top = 8
    Width = 141
    Height = 53
    Caption = 'Needle shape'
    ItemIndex = 0
    Items = (
      'Arrow'
      'Straight')
  end
  object Edit1: TEdit
    Left = 8
    Top = 84
    Width = 121
    Height = 21
    Text = 'Caption'
  end
  object TrackBar1: TTrackBar
    Left = 8
    Top = 112
    Width = 150
    Height = 29
    Max = 10
    Position = 3
  end
  object PageControl1: TPageControl
    Left = 170
    Top = 70
    Width = 180
    Height = 120
    object TabSheet1: TTabSheet
      Caption = 'First'
    end
    object TabSheet2: TTabSheet
      Caption = 'Second'
    end
  end
end
)";

// Each control shows its text, marks and frame as on the screen: dark
// pixels in its bounds, where an empty box has none.
TEST_F(RenderTool, StandardControlsShowAsOnTheScreen) {
  scratch_.Write("std.form", kStandardControlsForm);
  const TToolResult r = Run({scratch_.File("std.form"), scratch_.File("std.png")});
  ASSERT_EQ(r.ExitStatus, 0) << r.Err;
  auto picture = Picture("std.png");
  struct TControlBox {
    const char* Name;
    int Left, Top, Width, Height;
  };
  const TControlBox boxes[] = {
      {"Label1", 8, 8, 60, 13},
      {"Button1", 8, 28, 75, 25},
      {"CheckBox1", 8, 60, 120, 17},
      {"RadioGroup1", 140, 8, 141, 53},
      {"Edit1", 8, 84, 121, 21},
      {"TrackBar1", 8, 112, 150, 29},
      {"PageControl1", 170, 70, 180, 120},
  };
  for (const TControlBox& b : boxes) {
    int dark = 0;
    for (int y = b.Top; y < b.Top + b.Height; ++y)
      for (int x = b.Left; x < b.Left + b.Width; ++x) {
        const std::uint32_t rgb = Pixel(*picture, x, y);
        if (GetRValue(rgb) + GetGValue(rgb) + GetBValue(rgb) < 3 * 128) ++dark;
      }
    EXPECT_GE(dark, 30) << b.Name;
  }
}

struct TFailure {
  const char* Name;
  std::vector<std::string> Args;  // $ stands for the scratch directory
  const char* Reason;             // part of the one line on stderr
  int ExitStatus;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const TFailure& c, std::ostream* os) { *os << c.Name; }

// What goes to standard output must arrive: a full device is a failure.
TEST_F(RenderTool, AFailedPrintIsAFailure) {
  scratch_.Write("probe.form", kProbeForm);
  for (const char* option : {"--write", "--layout"}) {
    const TToolResult r =
        RunTool(ORBIMETER_RENDER_PATH, {option, scratch_.File("probe.form")}, scratch_, {}, "/dev/full");
    EXPECT_EQ(r.ExitStatus, 1) << option;
    EXPECT_EQ(r.Err, "orbimeter-render: standard output: No space left on device\n") << option;
  }
}

// A form whose gauge shows the given picture bytes, stored as a TBitmap.
std::string FormWithPicture(const std::vector<std::uint8_t>& bytes) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string hex = "07544269746D6170";  // "TBitmap"
  for (std::uint8_t b : bytes) hex += {kHex[b >> 4], kHex[b & 15]};
  return "object F: TForm\n  ClientWidth = 40\n  ClientHeight = 40\n  object G: TOrbimeter\n"
         "    Width = 40\n    Height = 40\n    Scale.Picture.Data = {" +
         hex + "}\n  end\nend\n";
}

// What the image readers have to say about a broken picture becomes part of
// the tool's one line, not lines of their own before it.
TEST_F(RenderTool, ABrokenPictureIsOneLineOfTheToolsOwn) {
  TBitmap bitmap;
  bitmap.SetSize(8, 8);
  const std::vector<std::uint8_t> png = bitmap.SaveToPngBytes();
  std::vector<std::uint8_t> badChecksum = png;
  badChecksum[40] ^= 0xFF;
  const std::vector<std::vector<std::uint8_t>> pictures{std::vector<std::uint8_t>(png.begin(), png.begin() + 60),
                                                        badChecksum};
  for (const auto& picture : pictures) {
    scratch_.Write("picture.form", FormWithPicture(picture));
    const TToolResult r = Run({scratch_.File("picture.form"), scratch_.File("out.png")});
    EXPECT_EQ(r.ExitStatus, 1);
    EXPECT_EQ(r.Err.rfind("orbimeter-render: ", 0), 0u) << r.Err;
    EXPECT_NE(r.Err.find("picture.form: Line 7: Bitmap image is not valid"), std::string::npos) << r.Err;
    EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << r.Err;
  }
}

class RenderToolFailure : public RenderTool, public ::testing::WithParamInterface<TFailure> {};

// Each failure prints exactly one line, exits non-zero and leaves the output
// file as it was: an earlier picture survives, no temporary file remains.
TEST_P(RenderToolFailure, SaysWhyInOneLineAndWritesNothing) {
  scratch_.Write("probe.form", kProbeForm);
  scratch_.Write("broken.form", "object F: TForm\n  ClientWidth = 'wide'\nend\n");
  scratch_.Write("panel.form", "object P: TPanel\nend\n");
  scratch_.Write("out.png", "earlier picture");
  std::filesystem::create_directory(scratch_.File("dir.png"));
  const std::vector<std::string> before = scratch_.List();

  std::vector<std::string> args;
  for (std::string a : GetParam().Args) {
    if (!a.empty() && a.front() == '$') a = scratch_.Path() + a.substr(1);
    args.push_back(a);
  }
  const TToolResult r = Run(args);
  EXPECT_EQ(r.ExitStatus, GetParam().ExitStatus) << r.Err;
  EXPECT_EQ(r.Err.rfind("orbimeter-render: ", 0), 0u) << r.Err;
  EXPECT_NE(r.Err.find(GetParam().Reason), std::string::npos) << r.Err;
  EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << r.Err;
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(scratch_.List(), before);
  EXPECT_EQ(ReadBytes(scratch_.File("out.png")).size(), std::string("earlier picture").size());
  EXPECT_EQ(ReadBytes(scratch_.File("probe.form")).size(), std::string(kProbeForm).size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderToolFailure,
    ::testing::Values(
        TFailure{"MissingFile", {"$/none.form", "$/out.png"}, "none.form: No such file or directory", 1},
        TFailure{"DirectoryAsForm", {"$", "$/out.png"}, "is a directory", 1},
        TFailure{"MalformedForm", {"$/broken.form", "$/out.png"}, "broken.form: Line 2: ", 1},
        TFailure{"RootIsNoForm", {"$/panel.form", "$/out.png"}, "the root component is not a form", 1},
        TFailure{
            "UnknownComponent", {"--component", "Nope", "$/probe.form", "$/out.png"}, "no component named 'Nope'", 1},
        TFailure{"ComponentWithoutWindow",
                 {"--component", "Shape1", "$/probe.form", "$/out.png"},
                 "'Shape1' is not a windowed control",
                 1},
        TFailure{"ComponentNotAControl",
                 {"--component", "Timer1", "$/probe.form", "$/out.png"},
                 "'Timer1' is not a windowed control",
                 1},
        TFailure{"OutputIsADirectory", {"$/probe.form", "$/dir.png"}, "dir.png: Is a directory", 1},
        TFailure{"OutputDirectoryMissing", {"$/probe.form", "$/no/out.png"}, "no/out.png: No such file", 1},
        TFailure{"NoArguments", {}, "no form file given", 2},
        TFailure{"NoOutput", {"$/probe.form"}, "no output file given", 2},
        TFailure{"UnknownOption", {"--nope", "$/probe.form", "$/out.png"}, "unknown option --nope", 2},
        TFailure{"ComponentWithoutName",
                 {"$/probe.form", "$/out.png", "--component"},
                 "--component needs a component name",
                 2},
        TFailure{"ScaleWithoutRatio", {"$/probe.form", "$/out.png", "--scale"}, "--scale needs a ratio", 2},
        TFailure{"ScaleOutOfRange",
                 {"--scale", "0", "$/probe.form", "$/out.png"},
                 "--scale needs a ratio from 0.25 to 8, not 0",
                 2},
        TFailure{"OutputIsTheForm", {"$/probe.form", "$/probe.form"}, "is the form file itself", 2},
        TFailure{"OutputIsTheFormByAnotherPath",
                 {"--write", "$/probe.form", "$/dir.png/../probe.form"},
                 "is the form file itself",
                 2}),
    [](const ::testing::TestParamInfo<TFailure>& info) { return std::string(info.param.Name); });

}  // namespace

}  // namespace orbimeter
