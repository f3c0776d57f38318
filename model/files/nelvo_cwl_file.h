// The word-list file (.cwl): one "description,solution" per line, a line beginning with a comma
// continuing the previous description. These turn its bytes into lines and back.
#pragma once

#include <string>

#include "vek_utils.h"

// The lines of a word-list file. A byte-order mark selects UTF-8, UTF-16LE or UTF-16BE; without
// one, valid UTF-8 is read as UTF-8 and anything else as Windows-1252. Lines end with CR LF, LF
// or CR.
TStringList DecodeCwlLines(const std::string& bytes);
// The bytes of a word-list file: Windows-1252 when every character fits and those bytes read
// back as the same text, otherwise UTF-8 with a byte-order mark, so no character is lost; every
// line ends with CR LF.
std::string EncodeCwlLines(const TStringList& lines);
