#include "text_in_rect.h"

TStringList SplitText(TCanvas& cv, const std::u16string& txt, TRect r) {
  TStringList words = SplitString(txt, u" ");
  size_t i = 0;
  while (i + 1 < words.size()) {
    std::u16string candidate = words[i] + u" " + words[i + 1];
    if (cv.TextWidth(candidate) < (r.Right - r.Left) - 1) {
      words[i] = std::move(candidate);
      words.erase(words.begin() + static_cast<long>(i) + 1);
    } else {
      ++i;
    }
  }
  return words;
}

void DrawTextInRect(TCanvas& cv, const std::u16string& txt, TRect r) {
  if (txt.empty()) {
    return;
  }
  const TStringList lines = SplitText(cv, txt, r);
  if (lines.empty()) {
    return;
  }
  const int h = cv.TextHeight(lines[0]);
  int top = r.Top + ((r.Bottom - r.Top) - h * static_cast<int>(lines.size())) / 2;
  for (const std::u16string& line : lines) {
    const int left = r.Left + ((r.Right - r.Left) - cv.TextWidth(line)) / 2;
    cv.TextOut(left, top, line);
    top += h;
  }
}
