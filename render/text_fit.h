// Every text of the grid inside its band, on the screen, the printed page and every export
// alike: a text that fits is broken and centred as DrawTextInRect does; one that does not is
// drawn smaller, down to 6 points at the canvas's resolution, and one that does not fit even
// then is clipped to its band.
#pragma once

#include <string>

#include "canvas.h"
#include "nelvo_types.h"

// The smallest font a text is shrunk to, in points.
constexpr int kSmallestFittedFontSize = 6;

// `txt` without the characters that draw nothing or that no picture format can carry: control
// characters (C0, DEL, C1), surrogates without their partner and the non-characters U+FFFE
// and U+FFFF.
std::u16string DrawableText(const std::u16string& txt);

// The drawable part of `txt` in `r` with `cv`'s current font when it fits there: its lines no
// wider than `r` and their block no taller. Otherwise the font shrinks a point at a time, down
// to kSmallestFittedFontSize (not below the current size), until it fits; a text that does not
// fit even then starts at r's top (and a line wider than r at its left) and is clipped to `r`.
// The font is put back afterwards.
void DrawTextFitted(TCanvas& cv, const std::u16string& txt, TRect r);
