// Checks of a command's files, made before anything is written: a typo in a name, or files
// given in the wrong order, must not cost the user a file. Every command that writes OUT calls
// CheckOutputFile with all the files it reads.
#pragma once

#include <string>
#include <vector>

// Raises an error when `path` is missing or is not a file (a folder, for instance). A word
// list that cannot be read is an error for a command that writes from it: it would write an
// unfilled grid.
void RequireWordListFile(const std::string& path);

// Raises an error when `out` is the same file as the word list `words` (also through a link).
void RefuseWritingOverWordList(const std::string& out, const std::string& words);

// Raises an error when `out` names one of `inputs` (the same file, also through a link or
// another spelling of its path), or is an existing file the user may not write (a read-only
// file is not replaced, even where the folder would allow it).
void CheckOutputFile(const std::string& out, const std::vector<std::string>& inputs);

// Raises an error unless the extension of `out` is one of `extensions` (".plo", ...), named
// in the message as "OUT must end in .plo or .pzl".
void RequireOutputExtension(const std::string& out, const std::vector<std::string>& extensions);
