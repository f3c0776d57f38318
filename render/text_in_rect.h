// Clue texts and letters broken into lines and centred in a rectangle. Words are never cut:
// a word wider than the rectangle stands alone and overflows both sides equally, and a block
// taller than the rectangle overflows above and below. (The grid draws through
// DrawTextFitted, text_fit.h, which keeps every text inside its band.)
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "canvas.h"
#include "nelvo_types.h"
#include "vek_utils.h"

// The lines of `txt` for the width of `r`, measured in `cv`'s current font: words (cut at
// every space, so two spaces make an empty word) joined while the line stays narrower than
// the width less one pixel.
TStringList SplitText(TCanvas& cv, const std::u16string& txt, TRect r);
// SplitText's first `maxLines` lines at most, in time that grows with the text's length;
// `complete` tells whether they are all of them.
TStringList BreakLines(TCanvas& cv, std::u16string_view txt, int width, size_t maxLines,
                       bool& complete);

// `txt` broken into lines and centred in `r` with `cv`'s current font; every line is as high
// as the first.
void DrawTextInRect(TCanvas& cv, const std::u16string& txt, TRect r);
// Lines already broken, centred in `r` as DrawTextInRect places them.
void DrawLinesInRect(TCanvas& cv, const TStringList& lines, TRect r);
