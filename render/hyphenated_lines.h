// Clue texts broken into lines for a band: words are joined as BreakLines joins them, and a
// word wider than the band breaks at a hyphenation point (or after a hyphen it holds), its
// first part ending the line with a hyphen. "IJ" is one letter and never splits.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "hyphenation.h"
#include "vek_utils.h"

// The positions at which `word` (a piece of text between spaces, punctuation included) may
// break: the hyphenator's points within each run of letters and the place after each hyphen.
std::vector<size_t> WordBreakPoints(std::u16string_view word, const THyphenator& hyphenator);

// The first `maxLines` lines at most of `txt` for `width` pixels in `cv`'s current font;
// `complete` tells whether they are all of them. A word that cannot break narrowly enough
// stands alone on its line, wider than the band.
TStringList BreakLinesHyphenated(TCanvas& cv, std::u16string_view txt, int width,
                                 const THyphenator& hyphenator, size_t maxLines, bool& complete);
