// Member paths: "Rect.Left", "Crosswords[0]", "Field[2,3]" (the same as "Field[2][3]").
#pragma once

#include <string>

#include "vek_json_types.h"

// Splits one path element into its trimmed name and its indices. The index list ends quietly at
// the first index that is not a plain integer followed by "]" or ","; a bracket without a
// number raises the reader's "Missing integer part in number at position %s" (positions count
// within `element`).
void SplitIndexedName(const std::u16string& element, std::u16string& name, TLongintList& indices);
