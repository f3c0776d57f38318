#include "text_fit.h"

#include <algorithm>
#include <cstddef>

#include "text_in_rect.h"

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

// The lines of `txt` in `cv`'s current font, only as many as can matter for `r`: one more than
// its height holds tells that the block is too tall. A text of any length costs no more than
// its band shows.
struct TBrokenText {
  TStringList Lines;
  bool Fits = false;
};

TBrokenText BreakForRect(TCanvas& cv, const std::u16string& txt, TRect r) {
  const int lineHeight = std::max(1, cv.TextHeight(txt.substr(0, txt.find(u' '))));
  const size_t linesThatFit = static_cast<size_t>(std::max(0, Height(r)) / lineHeight);
  bool complete = false;
  TBrokenText broken;
  broken.Lines = BreakLines(cv, txt, Width(r), linesThatFit + 1, complete);
  if (!complete || broken.Lines.empty()) {
    return broken;
  }
  const int blockHeight = cv.TextHeight(broken.Lines[0]) * static_cast<int>(broken.Lines.size());
  broken.Fits = blockHeight <= Height(r);
  for (const std::u16string& line : broken.Lines) {
    broken.Fits = broken.Fits && cv.TextWidth(line) <= Width(r);
  }
  return broken;
}

// Lines that overflow `r` even in the smallest font: the start of the text is what a reader
// needs, so the block starts at r's top when it is taller and a wide line at r's left.
void DrawLinesClipped(TCanvas& cv, const TStringList& lines, TRect r) {
  if (lines.empty()) {
    return;
  }
  const int h = cv.TextHeight(lines[0]);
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

void DrawTextFitted(TCanvas& cv, const std::u16string& txt, TRect r) {
  const std::u16string text = DrawableText(txt);
  if (text.empty()) {
    return;
  }
  TBrokenText broken = BreakForRect(cv, text, r);
  if (broken.Fits) {
    DrawLinesInRect(cv, broken.Lines, r);
    return;
  }
  TFontRecall font(cv);
  const int smallest = std::min(cv.FontSize(), kSmallestFittedFontSize);
  for (int size = cv.FontSize() - 1; size >= smallest && !broken.Fits; --size) {
    cv.SetFontSize(size);
    broken = BreakForRect(cv, text, r);
  }
  if (broken.Fits) {
    DrawLinesInRect(cv, broken.Lines, r);
  } else {
    DrawLinesClipped(cv, broken.Lines, r);
  }
}
