// Where the program's word list lives. The list shipped with the program lies next to the
// executable and carries its name; a list the user edits is saved in the user's data folder
// under the same name, where a rebuild or a new installation does not replace it, and from then
// on read from there.
#pragma once

#include <QString>

// The shipped list: next to the executable or where the program is installed (see
// FindDefaultWordList).
QString ShippedWordListFile(const QString& exePath);
// The user's own list, in the user's data folder (it may not exist yet).
QString UserWordListFile(const QString& exePath);
// The list to read at start: the user's own when there is one, else the shipped one.
QString WordListFileToRead(const QString& exePath);
// Where to save the list last read from `current`: a list the program shipped goes to the
// user's data folder; a file the user chose stays where it is.
QString WordListFileToWrite(const QString& current, const QString& exePath);
