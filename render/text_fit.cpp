#include "text_fit.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "hyphenated_lines.h"

namespace {

bool IsDrawable(const std::u16string& txt, size_t i) {
  const char16_t c = txt[i];
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF) {
    return false;
  }
  if (c >= 0xD800 && c <= 0xDBFF) {
    return i + 1 < txt.size() && txt[i + 1] >= 0xDC00 && txt[i + 1] <= 0xDFFF;
  }
  if (c >= 0xDC00 && c <= 0xDFFF) {
    return i > 0 && txt[i - 1] >= 0xD800 && txt[i - 1] <= 0xDBFF;
  }
  return true;
}

int Width(TRect r) {
  return r.Right - r.Left;
}

int Height(TRect r) {
  return r.Bottom - r.Top;
}

// Clue lines are set close, as printed arrow-words set them: a line is 1.05 times the font's
// letter height apart from the next, or the canvas's own line height when that is less.
int LineStep(TCanvas& cv, const std::u16string& line) {
  const int close = (std::abs(cv.Font().Height) * 21 + 19) / 20;
  return std::max(1, std::min(cv.TextHeight(line), close));
}

// The lines of `txt` in `cv`'s current font, only as many as can matter for `r`: one more than
// its height holds tells that the block is too tall. A text of any length costs no more than
// its band shows.
TFittedText BreakForRect(TCanvas& cv, const std::u16string& txt, TRect r,
                         const THyphenator& hyphenator) {
  const int lineHeight = LineStep(cv, txt.substr(0, txt.find(u' ')));
  const size_t linesThatFit = static_cast<size_t>(std::max(0, Height(r)) / lineHeight);
  bool complete = false;
  TFittedText broken;
  broken.FontSize = cv.FontSize();
  broken.Lines = BreakLinesHyphenated(cv, txt, Width(r), hyphenator, linesThatFit + 1, complete);
  if (!complete || broken.Lines.empty()) {
    return broken;
  }
  const int blockHeight = LineStep(cv, broken.Lines[0]) * static_cast<int>(broken.Lines.size());
  broken.Fits = blockHeight <= Height(r);
  for (const std::u16string& line : broken.Lines) {
    broken.Fits = broken.Fits && cv.TextWidth(line) <= Width(r);
  }
  return broken;
}

// The fitting with `cv`'s font changed to the size found; the caller puts the font back.
TFittedText FitInFont(TCanvas& cv, const std::u16string& text, TRect r,
                      const THyphenator& hyphenator) {
  const int start = std::max(cv.FontSize(), kSmallestFittedFontSize);
  TFittedText fitted;
  for (int size = start; size >= kSmallestFittedFontSize && !fitted.Fits; --size) {
    if (size != cv.FontSize()) {
      cv.SetFontSize(size);
    }
    fitted = BreakForRect(cv, text, r, hyphenator);
  }
  return fitted;
}

// Lines that overflow `r` even in the smallest font: the start of the text is what a reader
// needs, so the block starts at r's top when it is taller and a wide line at r's left.
void DrawLinesClipped(TCanvas& cv, const TStringList& lines, TRect r) {
  if (lines.empty()) {
    return;
  }
  const int h = LineStep(cv, lines[0]);
  const int block = h * static_cast<int>(lines.size());
  int top = block > Height(r) ? r.Top : r.Top + (Height(r) - block) / 2;
  for (const std::u16string& line : lines) {
    if (top >= r.Bottom) {
      break;
    }
    const int w = cv.TextWidth(line);
    const int left = w > Width(r) ? r.Left : r.Left + (Width(r) - w) / 2;
    cv.TextRect(r, left, top, line);
    top += h;
  }
}

// The lines centred in `r`, as DrawLinesInRect centres them but a LineStep apart.
void DrawLinesCentred(TCanvas& cv, const TStringList& lines, TRect r) {
  if (lines.empty()) {
    return;
  }
  const int h = LineStep(cv, lines[0]);
  int top = r.Top + (Height(r) - h * static_cast<int>(lines.size())) / 2;
  for (const std::u16string& line : lines) {
    cv.TextOut(r.Left + (Width(r) - cv.TextWidth(line)) / 2, top, line);
    top += h;
  }
}

}  // namespace

std::u16string DrawableText(const std::u16string& txt) {
  std::u16string out;
  out.reserve(txt.size());
  for (size_t i = 0; i < txt.size(); ++i) {
    if (IsDrawable(txt, i)) {
      out.push_back(txt[i]);
    }
  }
  return out;
}

TFittedText FitText(TCanvas& cv, const std::u16string& txt, TRect r,
                    const THyphenator& hyphenator) {
  const std::u16string text = DrawableText(txt);
  if (text.empty()) {
    return {{}, cv.FontSize(), true};
  }
  TFontRecall font(cv);
  return FitInFont(cv, text, r, hyphenator);
}

bool DrawTextFitted(TCanvas& cv, const std::u16string& txt, TRect r,
                    const THyphenator& hyphenator) {
  const std::u16string text = DrawableText(txt);
  if (text.empty()) {
    return true;
  }
  // A text that fits as it is draws with no change of font at all.
  if (cv.FontSize() >= kSmallestFittedFontSize) {
    const TFittedText asItIs = BreakForRect(cv, text, r, hyphenator);
    if (asItIs.Fits) {
      DrawLinesCentred(cv, asItIs.Lines, r);
      return true;
    }
  }
  TFontRecall font(cv);
  const TFittedText fitted = FitInFont(cv, text, r, hyphenator);
  if (fitted.Fits) {
    DrawLinesCentred(cv, fitted.Lines, r);
  } else {
    DrawLinesClipped(cv, fitted.Lines, r);
  }
  return fitted.Fits;
}
