#include "text_in_rect.h"

namespace {

// The words of a text one after another, cut at every space: the piece before each space is a
// word even when empty, the piece after the last space only when it is not.
class TWordReader {
 public:
  explicit TWordReader(std::u16string_view text) : FText(text) {}

  bool Next(std::u16string_view& word) {
    if (FPos >= FText.size()) {
      return false;
    }
    const size_t space = FText.find(u' ', FPos);
    const size_t end = space == std::u16string_view::npos ? FText.size() : space;
    word = FText.substr(FPos, end - FPos);
    FPos = space == std::u16string_view::npos ? FText.size() : space + 1;
    return true;
  }

 private:
  std::u16string_view FText;
  size_t FPos = 0;
};

}  // namespace

// A line grows by one word at a time while it stays narrow enough; each word is looked at
// once, so the time grows with the text and not with its square.
TStringList BreakLines(TCanvas& cv, std::u16string_view txt, int width, size_t maxLines,
                       bool& complete) {
  TStringList lines;
  TWordReader words(txt);
  std::u16string_view word;
  complete = true;
  if (maxLines == 0) {
    complete = txt.empty();
    return lines;
  }
  if (!words.Next(word)) {
    return lines;
  }
  std::u16string line(word);
  std::u16string candidate;
  while (words.Next(word)) {
    candidate.assign(line).append(u" ").append(word);
    if (cv.TextWidth(candidate) < width - 1) {
      line.swap(candidate);
      continue;
    }
    lines.push_back(std::move(line));
    if (lines.size() == maxLines) {
      complete = false;
      return lines;
    }
    line.assign(word);
  }
  lines.push_back(std::move(line));
  return lines;
}

TStringList SplitText(TCanvas& cv, const std::u16string& txt, TRect r) {
  bool complete = true;
  return BreakLines(cv, txt, r.Right - r.Left, std::numeric_limits<size_t>::max(), complete);
}

void DrawLinesInRect(TCanvas& cv, const TStringList& lines, TRect r) {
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

void DrawTextInRect(TCanvas& cv, const std::u16string& txt, TRect r) {
  if (txt.empty()) {
    return;
  }
  DrawLinesInRect(cv, SplitText(cv, txt, r), r);
}
