// Checks of a command's files, made before anything is written: a typo in a name, or files
// given in the wrong order, must not cost the user a file. Every command that writes OUT calls
// CheckOutputFile with all the files it reads.
#pragma once

#include <string>
#include <vector>

class TPuzzle;

// Raises an error when `path` is missing or is not a file (a folder, for instance). A word
// list that cannot be read is an error for a command that writes from it: it would write an
// unfilled grid.
void RequireWordListFile(const std::string& path);

// Raises an error when `out` is the same file as the word list `words` (also through a link).
void RefuseWritingOverWordList(const std::string& out, const std::string& words);

// Raises an error when `out` names one of `inputs` (the same file, also through a link or
// another spelling of its path), leads to anything but a regular file (a folder, FIFO or
// device: see WhyNotWritable), is the file the command's own output goes to, or is an
// existing file the user may not write (a read-only file is not replaced, even where the
// folder would allow it).
void CheckOutputFile(const std::string& out, const std::vector<std::string>& inputs);

// Raises an error unless the extension of `out` is one of `extensions` (".plo", ...), named
// in the message as "OUT must end in .plo or .pzl".
void RequireOutputExtension(const std::string& out, const std::vector<std::string>& extensions);

// The grid files a command writes by OUT's extension: a layout (.plo), a puzzle to play (.pzl,
// letters emptied) or an arrow-word ipuz file (.ipuz). RequireGridOutput raises an error for
// any other name; WriteGridFile writes the file.
void RequireGridOutput(const std::string& out);
void WriteGridFile(TPuzzle& puzzle, const std::string& out);

// Reads the layout or puzzle file `path` into `puzzle` as TPuzzle::LoadFromFile does, with
// messages that say what is wrong: an empty file is called empty, and a member that holds no
// whole number is named.
void LoadCliLayout(TPuzzle& puzzle, const std::string& path);
