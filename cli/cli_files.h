// Checks of a command's files, made before anything is written: a typo in a name, or files
// given in the wrong order, must not cost the user a file.
#pragma once

#include <string>

// Raises an error when `path` is missing or is not a file (a folder, for instance). A word
// list that cannot be read is an error for a command that writes from it: it would write an
// unfilled grid.
void RequireWordListFile(const std::string& path);

// Raises an error when `out` is the same file as the word list `words` (also through a link).
void RefuseWritingOverWordList(const std::string& out, const std::string& words);
