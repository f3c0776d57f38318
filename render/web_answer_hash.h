// The answers of a web page are never written into it: each cell carries a hash of its right
// letter, salted with the puzzle's id and the cell's number, so the same letter looks different
// in every cell and every puzzle. The page's script computes the same hash of what the player
// typed (page.js keeps the twin of this function; the two must stay alike).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// FNV-1a over the UTF-16 code units of "<id>/<cell>/<letter>", then MurmurHash3's finaliser, so
// neighbouring inputs spread over all 32 bits.
uint32_t WebAnswerHash(std::u16string_view id, int cell, std::u16string_view letter);

// The hash as the page writes it: eight lower-case hexadecimal digits.
std::string WebAnswerHashText(std::u16string_view id, int cell, std::u16string_view letter);
