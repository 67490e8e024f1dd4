// SPDX-License-Identifier: MIT
// Labels, bevels and images: painted on the parent's canvas.
#include "toolkit/controls/graphic_controls.h"

#include <algorithm>
#include <cctype>

#include "toolkit/controls/forms.h"
#include "toolkit/core/rounding.h"
#include "toolkit/graphics/dc.h"
#include "toolkit/graphics/frame3d.h"

namespace orbimeter {

// Breaks captions into lines of text and paints labels, bevels and images that have no window of
// their own. The label runs the same text helpers when it works out its size and when it draws, so
// both agree on the lines. Changes to a control arrive through setters, or for the label also as
// messages; they update the fields and then lead to a new size, a repaint or both. Painting reads
// those fields afresh each time and keeps no layout between calls.
std::string StripAccelChars(const std::string& Caption) {
  std::string out;
  out.reserve(Caption.size());
  for (std::size_t i = 0; i < Caption.size(); ++i) {
    // The mark is skipped and the character after it is copied unexamined, so "a&&b" gives "a&b".
    // An "&" at the very end marks nothing and stays in the text.
    if (Caption[i] == '&' && i + 1 < Caption.size()) ++i;
    out += Caption[i];
  }
  return out;
}

char AccelCharOf(const std::string& Caption) {
  // Comparing i + 1 with the size keeps the look-ahead in range, also for an empty caption, and
  // means that a trailing "&" is no access key.
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    // The first real mark wins: "A&&B&c" passes over the pair and returns 'C'. The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    if (Caption[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(Caption[i + 1])));
    ++i;  // "&&" is a plain ampersand
  }
  return 0;
}

// Fills lines greedily and measures only through TextWidth, so it needs no canvas itself. The
// result holds at least one line: empty text gives one empty line, and "a\n" gives "a" and an
// empty line.
std::vector<std::string> WrapText(const std::string& Text, std::int32_t Width,
                                  const std::function<std::int32_t(const std::string&)>& TextWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(Text.find('\n', start), Text.size());
    std::string paragraph = Text.substr(start, end - start);
    // Text with CR LF line ends would otherwise keep the CR as a character at the end of each
    // line.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::string line;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
      const std::string word = paragraph.substr(pos, space - pos);
      const std::string candidate = line.empty() ? word : line + ' ' + word;
      // The whole candidate is measured, not the word alone. With 10 pixels a character and a
      // Width of 50, "aaa bb c" breaks before "bb" (60 is too wide) and gives "aaa" and "bb c" (40
      // fits). The test for an empty line lets an overlong word stand alone without an empty line
      // before it.
      if (!line.empty() && TextWidth(candidate) > Width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      pos = space + 1;
    }
    lines.push_back(line);
    if (end >= Text.size()) break;
    start = end + 1;
  }
  return lines;
}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  AdjustBounds();
}

TLabel::~TLabel() = default;

std::string TLabel::DisplayText() const { return showAccelChar_ ? StripAccelChars(Caption()) : Caption(); }

void TLabel::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED: AdjustBounds(); break;
    case CM_DIALOGCHAR:
      // The key found in the caption is upper case and is compared as it is, so a lower-case
      // letter in WParam does not match. Result becomes 1 only when the focus was passed on; in
      // either case the message does not go to the base class.
      if (showAccelChar_ && focusControl_ && AccelCharOf(Caption()) == static_cast<char>(Message.WParam) &&
          focusControl_->CanFocus()) {
        focusControl_->SetFocus();
        Message.Result = 1;
      }
      return;
    default: break;
  }
  TGraphicControl::WndProc(Message);
}

// AdjustBounds does nothing while csLoading is set, so the sizing skipped during reading is made
// up for here, after the base class has finished its own part.
void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

// The text's extent in the label's font: all lines, the widest one; with
// WordWrap, the lines that fit the width it has.
void TLabel::AdjustBounds() {
  if (!autoSize_ || ComponentState().Contains(csLoading)) return;
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  const std::string text = DisplayText();
  auto measure = [canvas](const std::string& s) { return canvas->TextWidth(s); };
  // Without WordWrap the limit is INT32_MAX, which no measured width can exceed, so only line
  // feeds break the text.
  const std::vector<std::string> lines = WrapText(text, wordWrap_ ? Width() : INT32_MAX, measure);
  std::int32_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, measure(line));
  // Each line counts with the same height, taken from "Ag", and Paint steps down by the same
  // measure. The product is formed in 64 bits, since many lines could overflow 32, and is cut to
  // the int32 range below.
  const std::int64_t height = std::int64_t{canvas->TextHeight("Ag")} * static_cast<std::int64_t>(lines.size());
  // With WordWrap the width is the input to the wrapping; setting it to the widest line would
  // narrow the label further with later calls.
  SetBounds(Left(), Top(), wordWrap_ ? Width() : widest, SaturateInt32(height));
}

// Drawn on a copy of what lies beneath, which then goes back within the
// label's bounds: a caption longer than the label is cut at its edges, as
// the parent's canvas would not cut it.
void TLabel::Paint() {
  const TRect r = ClientRect();
  if (r.Width() <= 0 || r.Height() <= 0) return;
  HDC target = Canvas()->Handle();
  std::unique_ptr<TDeviceContext> buffer = CreateMemoryDC(r.Width(), r.Height());
  BitBlt(buffer.get(), 0, 0, r.Width(), r.Height(), target, 0, 0, SRCCOPY);
  TCanvas canvas;
  canvas.SetHandle(buffer.get());
  if (!transparent_) {
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(r);
  }
  // This has to follow the fill, which needs a solid brush; from here on the text is drawn without
  // a background behind its letters.
  canvas.Brush()->SetStyle(bsClear);
  canvas.SetFont(Font());
  if (!Enabled()) canvas.Font()->SetColor(clGrayText);
  auto measure = [&canvas](const std::string& s) { return canvas.TextWidth(s); };
  const std::vector<std::string> lines = WrapText(DisplayText(), wordWrap_ ? r.Width() : INT32_MAX, measure);
  const std::int32_t lineHeight = canvas.TextHeight("Ag");
  std::int64_t y = 0;
  for (const std::string& line : lines) {
    if (y >= r.Bottom) break;
    // Text wider than the label gets a negative x. At a width of 65 and a line of 80, right
    // alignment starts at -15 and shows the end of the line, while centring starts at -7 and cuts
    // both sides.
    std::int64_t x = 0;
    if (alignment_ == taRightJustify) x = r.Right - std::int64_t{measure(line)};
    else if (alignment_ == taCenter) x = (std::int64_t{r.Width()} - measure(line)) / 2;
    canvas.TextOut(SaturateInt32(x), SaturateInt32(y), line);
    y += lineHeight;
  }
  canvas.SetHandle(nullptr);
  BitBlt(target, 0, 0, r.Width(), r.Height(), buffer.get(), 0, 0, SRCCOPY);
}

// The label does not own the control. It asks to be told when that control is freed, and withdraws
// the request for the former one before the pointer is replaced.
void TLabel::SetFocusControl(TWinControl* value) {
  if (value == focusControl_) return;
  if (focusControl_) RemoveFreeNotification(focusControl_);
  focusControl_ = value;
  if (value) FreeNotification(value);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  // Without this the pointer would outlive the control, and the next access key would use freed
  // memory.
  if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

void TLabel::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  // This does nothing when AutoSize is off, yet the line breaks still change, hence the separate
  // Invalidate.
  AdjustBounds();
  Invalidate();
}

void TLabel::SetAlignment(TAlignment value) {
  if (value > taCenter) value = taLeftJustify;
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TLabel::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Invalidate();
}

void TLabel::SetShowAccelChar(bool value) {
  if (value == showAccelChar_) return;
  showAccelChar_ = value;
  // The marks count towards the width once they are shown: "E&xit" is measured as five characters
  // instead of four.
  AdjustBounds();
  Invalidate();
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 50, 50); }

TBevel::~TBevel() = default;

void TBevel::SetShape(TBevelShape value) {
  // An out-of-range value is replaced before the comparison, so on a box it counts as no change
  // and causes no repaint.
  if (value > bsSpacer) value = bsBox;
  if (value == shape_) return;
  shape_ = value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (value > bsRaised) value = bsLowered;
  if (value == style_) return;
  style_ = value;
  Invalidate();
}

// A box is one bevel; a frame and the lines are an etched groove or ridge:
// two one-pixel bevels, the inner one in the other order.
void TBevel::Paint() {
  TCanvas* canvas = Canvas();
  TColor light = clBtnHighlight, dark = clBtnShadow;
  // From here light and dark are roles rather than shades: for bsLowered, light holds clBtnShadow
  // and dark holds clBtnHighlight.
  if (style_ == bsLowered) std::swap(light, dark);
  TRect r = ClientRect();
  const std::int32_t w = r.Width(), h = r.Height();
  auto line = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TColor color) {
    canvas->Pen()->SetColor(color);
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
  };
  canvas->Pen()->SetWidth(1);
  switch (shape_) {
    case bsBox: Frame3D(canvas, r, light, dark, 1); break;
    case bsFrame: {
      // Both outlines are one pixel smaller than the control and lie one pixel apart diagonally:
      // at a width of 50 the outer one spans columns 0 to 48, the inner one 1 to 49.
      TRect outer = r, inner = r;
      outer.Right--, outer.Bottom--;
      inner.Left++, inner.Top++;
      Frame3D(canvas, outer, dark, dark, 1);
      Frame3D(canvas, inner, light, light, 1);
      break;
    }
    case bsTopLine:
      line(0, 0, w, 0, dark);
      line(0, 1, w, 1, light);
      break;
    case bsBottomLine:
      line(0, h - 2, w, h - 2, dark);
      line(0, h - 1, w, h - 1, light);
      break;
    case bsLeftLine:
      line(0, 0, 0, h, dark);
      line(1, 0, 1, h, light);
      break;
    case bsRightLine:
      line(w - 2, 0, w - 2, h, dark);
      line(w - 1, 0, w - 1, h, light);
      break;
    // bsSpacer ends here: it takes up room and draws nothing.
    default: break;
  }
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>()) {
  SetBounds(0, 0, 105, 105);
  picture_->OnChange = TNotifyEvent([this](TObject*) {
    // A new graphic takes the image's transparency (its own change comes
    // back here once, and then finds nothing to do).
    if (TGraphic* g = picture_->Graphic(); g && g->Transparent() != transparent_) g->SetTransparent(transparent_);
    Invalidate();
  });
}

// The picture is a member and is destroyed after this body, so its callback is removed first; a
// late change would otherwise call into an image that is already going away.
TImage::~TImage() { picture_->OnChange = nullptr; }

void TImage::SetStretch(bool value) {
  if (value == stretch_) return;
  stretch_ = value;
  Invalidate();
}

void TImage::SetCenter(bool value) {
  if (value == center_) return;
  center_ = value;
  Invalidate();
}

void TImage::SetTransparent(bool value) {
  if (value == transparent_) return;
  // Stored before the graphic is told. The graphic's change comes back through OnChange, which
  // compares it with this field; with the old value still here, the callback would undo the new
  // setting.
  transparent_ = value;
  if (TGraphic* g = picture_->Graphic()) g->SetTransparent(value);
  Invalidate();
}

void TImage::Paint() {
  TGraphic* graphic = picture_->Graphic();
  if (!graphic || graphic->Empty()) return;
  const TRect r = ClientRect();
  // Stretching takes precedence, so Center has no effect while it is on.
  if (stretch_) {
    Canvas()->StretchDraw(r, graphic);
    return;
  }
  std::int32_t x = 0, y = 0;
  if (center_) {
    // A graphic larger than the control gets a negative offset and overhangs on both sides: 200
    // pixels in a width of 105 start at -47, while 32 pixels start at 36.
    x = static_cast<std::int32_t>((std::int64_t{r.Width()} - graphic->Width()) / 2);
    y = static_cast<std::int32_t>((std::int64_t{r.Height()} - graphic->Height()) / 2);
  }
  Canvas()->Draw(x, y, graphic);
}

}  // namespace orbimeter
