// Every clue text of the grid inside its band, on the screen, the printed page and every
// export alike. The text starts at the clue font or at kSmallestFittedFontSize, whichever is
// larger; a word too wide for the band breaks with a hyphen (hyphenated_lines.h), and only when
// the lines are still too tall or too wide does the font shrink, a point at a time, never below
// kSmallestFittedFontSize at the canvas's resolution. A text that does not fit even then is
// clipped to its band, and the caller is told so that it can say which. Lines are set close:
// 1.05 times the letter height apart.
#pragma once

#include <string>

#include "canvas.h"
#include "hyphenation.h"
#include "nelvo_types.h"
#include "vek_utils.h"

// The smallest font a clue text is drawn in, in points.
constexpr int kSmallestFittedFontSize = 6;

// `txt` without the characters that draw nothing or that no picture format can carry: control
// characters (C0, DEL, C1), surrogates without their partner and the non-characters U+FFFE
// and U+FFFF.
std::u16string DrawableText(const std::u16string& txt);

// How a text fits its band: the lines, the font size in points they are drawn in, and whether
// they fit (no line wider than the band, the block no taller).
struct TFittedText {
  TStringList Lines;
  int FontSize = 0;
  bool Fits = false;
};

// The lines of the drawable part of `txt` in `r`, as DrawTextFitted draws them. `cv`'s font is
// left as it was.
TFittedText FitText(TCanvas& cv, const std::u16string& txt, TRect r,
                    const THyphenator& hyphenator);

// Draws FitText's lines centred in `r` (clipped to `r` when they do not fit); the font is put
// back afterwards. False when the text does not fit.
bool DrawTextFitted(TCanvas& cv, const std::u16string& txt, TRect r,
                    const THyphenator& hyphenator = TNoHyphenation());
