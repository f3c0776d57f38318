// Where the program finds the files it ships with: the default word list and the example
// layouts. An installed program keeps them in <prefix>/share/nelvo/ (its executable lies in
// <prefix>/bin/); a program run from its build folder finds the word list next to the
// executable and the examples through the `examples` link the build puts there.
#pragma once

#include <QString>
#include <QStringList>

// The folders that may hold the shipped files, in the order they are searched:
// <prefix>/share/nelvo of the executable `exePath`, the executable's own folder, then the
// `nelvo` folder of each standard data folder (XDG_DATA_HOME, XDG_DATA_DIRS).
QStringList ShippedDataFolders(const QString& exePath);

// The default word list: the first of the shipped folders that holds it (next to the
// executable it carries the executable's name, elsewhere it is nelvo.cwl). When none does, the
// name next to the executable, so that reading it reports the missing file.
QString FindDefaultWordList(const QString& exePath);

// The Dutch answer list (nelvo-nl.cwl) in the first of the shipped folders that holds it;
// empty when none does.
QString FindDutchWordList(const QString& exePath);
// The file name of the Dutch answer list: nelvo-nl.cwl.
QString DutchWordListName();

// The folder of the example layouts, or an empty string when there is none.
QString FindExamplesFolder(const QString& exePath);
