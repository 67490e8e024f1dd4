// SPDX-License-Identifier: MIT
// The colour and font dialogs, and the modal seam through which tests answer
// them, message boxes and modal forms without a person.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "box_answerer.h"
#include "toolkit/controls/controls_p.h"
#include "toolkit/controls/dialogs.h"
#include "toolkit/controls/extctrls.h"
#include "toolkit/controls/forms.h"
#include "toolkit/controls/modal_seam.h"
#include "toolkit/controls/std_dialogs.h"
#include "toolkit/controls/timer.h"

namespace orbimeter {

namespace {

class StdDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { Application->Initialize(); }
};

TColor ColorOf(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// The dialog opens over its form on the colour given (a system colour on
// what it stands for), without an alpha channel; Cancel keeps the colour,
// OK (clicked as a person would) takes the one chosen.
TEST_F(StdDialogsTest, ColorDialogTakesTheChoiceOnOkOnly) {
  TForm form(nullptr);
  form.Show();
  TColorDialog* dialog = form.Create<TColorDialog>();
  dialog->SetOptions({cdSolidColor});
  dialog->SetColor(clBtnFace);
  {
    TModalAnswerer answer([&](TModalWindow& window) {
      ASSERT_EQ(window.Kind(), mkColorDialog);
      EXPECT_EQ(window.Component(), dialog);
      EXPECT_EQ(window.Widget()->parentWidget(), WidgetOf(&form));
      auto* qt = qobject_cast<QColorDialog*>(window.Widget());
      ASSERT_NE(qt, nullptr);
      EXPECT_EQ(ColorOf(qt->currentColor()), static_cast<TColor>(ColorToRGB(clBtnFace)));
      EXPECT_FALSE(qt->testOption(QColorDialog::ShowAlphaChannel));
      window.ChooseColor(clRed);
      window.Close(IDCANCEL);
    });
    EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(answer.Count(), 1);
  }
  EXPECT_EQ(dialog->Color(), clBtnFace);
  {
    TModalAnswerer answer([](TModalWindow& window) {
      window.ChooseColor(RGB(0x80, 0x80, 0xFF));
      auto* buttons = window.Widget()->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(dialog->Execute());
  }
  EXPECT_EQ(dialog->Color(), static_cast<TColor>(0x00FF8080));
}

struct TFontParts {
  std::string name;
  std::int32_t height;
  TFontStyles style;
  TFontCharset charset;
  TColor color;
  friend bool operator==(const TFontParts&, const TFontParts&) = default;
};

TFontParts PartsOf(const TFont& f) { return {f.Name(), f.Height(), f.Style(), f.Charset(), f.Color()}; }

void PrintTo(const TFontParts& p, std::ostream* os) {
  *os << p.name << " " << p.height << " style " << int(p.style.Bits()) << " charset " << int(p.charset) << " color "
      << p.color;
}

// OK without a change gives the font back exactly, with the name that
// fontconfig substitutes; a choice brings its family, size and style, and
// keeps the charset and colour that the dialog does not show; Cancel
// changes nothing.
TEST_F(StdDialogsTest, FontDialogRoundTripsTheFont) {
  TFontDialog dialog(nullptr);
  TFont given;
  given.SetName("MS Sans Serif");
  given.SetHeight(-11);
  given.SetStyle({fsBold});
  given.SetCharset(0);
  given.SetColor(clRed);
  dialog.SetFont(&given);
  const TFontParts original = PartsOf(given);
  {
    TModalAnswerer answer([](TModalWindow& window) {
      EXPECT_EQ(window.Kind(), mkFontDialog);
      window.Close(IDOK);
    });
    EXPECT_TRUE(dialog.Execute());
  }
  EXPECT_EQ(PartsOf(*dialog.Font()), original);

  TFont chosen;
  chosen.SetName("Liberation Serif");
  chosen.SetSize(12);
  chosen.SetStyle({fsItalic, fsUnderline});
  {
    TModalAnswerer answer([&](TModalWindow& window) {
      window.ChooseFont(&chosen);
      window.Close(IDCANCEL);
    });
    EXPECT_FALSE(dialog.Execute());
  }
  EXPECT_EQ(PartsOf(*dialog.Font()), original);
  {
    TModalAnswerer answer([&](TModalWindow& window) {
      window.ChooseFont(&chosen);
      window.Close(IDOK);
    });
    EXPECT_TRUE(dialog.Execute());
  }
  EXPECT_EQ(PartsOf(*dialog.Font()),
            (TFontParts{"Liberation Serif", -16, TFontStyles{fsItalic, fsUnderline}, 0, clRed}));
}

TEST_F(StdDialogsTest, TimersTickWhileADialogIsOpen) {
  TTimer timer(nullptr);
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = TNotifyEvent([&](TObject*) { ++ticks; });
  TColorDialog dialog(nullptr);
  TModalAnswerer answer([&](TModalWindow& window) {
    const int before = ticks;
    EXPECT_TRUE(WaitFor([&] { return ticks >= before + 3; }));
    window.Close(IDOK);
  });
  EXPECT_TRUE(dialog.Execute());
}

// One handler answers message boxes and modal forms too, also a dialog that
// opens from inside a modal form it is answering; whatever it leaves open
// is cancelled.
TEST_F(StdDialogsTest, TheSeamAnswersBoxesAndFormsAndCancelsWhatItLeavesOpen) {
  TForm editor(nullptr);
  editor.SetCaption("Zone editor");
  TPanel* swatch = editor.Create<TPanel>();
  swatch->SetParent(&editor);
  swatch->SetBounds(10, 10, 26, 21);
  TColorDialog* colors = editor.Create<TColorDialog>();
  swatch->OnClick = TNotifyEvent([&](TObject*) {
    if (colors->Execute()) swatch->SetColor(colors->Color());
  });
  std::vector<std::string> seen;
  TModalAnswerer answer([&](TModalWindow& window) {
    seen.push_back(window.Caption() + "|" + window.Text());
    switch (window.Kind()) {
      case mkMessageBox:
        if (window.Flags() & MB_YESNO) window.Close(IDNO);
        break;
      case mkForm:
        if (window.Component() != &editor) break;
        QTest::mouseClick(WidgetOf(swatch), Qt::LeftButton);
        window.Close(mrOk);
        break;
      case mkColorDialog:
        window.ChooseColor(clLime);
        window.Close(IDOK);
        break;
      default: break;
    }
  });

  EXPECT_EQ(MessageBox("Sure?", "Question", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MessageBox("Left open", "Information", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(editor.ShowModal(), mrOk);
  EXPECT_EQ(swatch->Color(), static_cast<TColor>(ColorToRGB(clLime)));
  TForm other(nullptr);
  other.SetCaption("Other");
  EXPECT_EQ(other.ShowModal(), mrCancel);
  EXPECT_EQ(answer.Count(), 5);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], "Question|Sure?");
  EXPECT_EQ(seen[2], "Zone editor|");
}

}  // namespace

}  // namespace orbimeter
