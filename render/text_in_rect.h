// Clue texts and letters broken into lines and centred in a rectangle. Words are never cut:
// a word wider than the rectangle stands alone and overflows both sides equally, and a block
// taller than the rectangle overflows above and below.
#pragma once

#include <string>

#include "canvas.h"
#include "nelvo_types.h"
#include "vek_utils.h"

// The lines of `txt` for the width of `r`, measured in `cv`'s current font: words (cut at
// every space, so two spaces make an empty word) joined while the line stays narrower than
// the width less one pixel.
TStringList SplitText(TCanvas& cv, const std::u16string& txt, TRect r);
// `txt` broken into lines and centred in `r` with `cv`'s current font; every line is as high
// as the first.
void DrawTextInRect(TCanvas& cv, const std::u16string& txt, TRect r);
