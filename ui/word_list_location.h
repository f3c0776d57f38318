// Where the program's word lists live. The lists shipped with the program (the English one next
// to the executable, carrying its name; the Dutch nelvo-nl.cwl) lie where the program is; a
// shipped list the user edits is saved in the user's data folder under the same name, where a
// rebuild or a new installation does not replace it, and from then on read from there.
#pragma once

#include <QString>

#include "nelvo_language.h"

// The shipped list of a language: next to the executable or where the program is installed (see
// FindDefaultWordList and FindDutchWordList); empty for Dutch when none is installed.
QString ShippedWordListFile(const QString& exePath, TLanguage language = TLanguage::English);
// The user's own copy of the list of a language, in the user's data folder (it may not exist).
QString UserWordListFile(const QString& exePath, TLanguage language = TLanguage::English);
// The list of a language to read: the user's own when there is one, else the shipped one.
QString WordListFileToRead(const QString& exePath, TLanguage language = TLanguage::English);
// Whether `file` is one of the shipped lists as it was shipped (the user's edits of it went to
// a copy of their own).
bool IsShippedWordList(const QString& file, const QString& exePath);
// Where to save the list last read from `current`: a list the program shipped goes to the
// user's data folder; a file the user chose stays where it is.
QString WordListFileToWrite(const QString& current, const QString& exePath);
