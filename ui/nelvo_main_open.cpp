// Opening a file named on the command line (a file manager or the desktop's menu hands files to
// the program this way): a layout opens to be designed as Load Layout opens it, a puzzle to be
// solved, an ipuz file through the importer. Any other file is ignored.
#include <QDir>
#include <QFileInfo>

#include "nelvo_ipuz.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"

bool TNelvoMain::FindFile(const QString& name, QString& found) const {
  found = name;
  if (QFileInfo(found).isFile()) {
    return true;
  }
  found = QFileInfo(FExePath).absolutePath() + QDir::separator() + QFileInfo(name).fileName();
  return QFileInfo(found).isFile();
}

void TNelvoMain::OpenCommandLineFile() {
  if (FArgs.isEmpty()) {
    return;
  }
  QString found;
  if (!FindFile(FArgs.constFirst(), found)) {
    return;
  }
  const QString suffix = QFileInfo(found).suffix().toLower();
  if (suffix != "plo" && suffix != "pzl" && suffix != "ipuz") {
    return;
  }
  // The open dialogs then start in the folder of that file, as after choosing it in one.
  FOpenDialog.FileName = found;
  if (suffix == "plo") {
    LoadLayout(found);
  } else if (suffix == "pzl") {
    LoadPuzzle(found);
  } else {
    OpenCommandLineIpuz(found);
  }
}

void TNelvoMain::OpenCommandLineIpuz(const QString& name) {
  TLetterGrid saved;
  const bool loaded =
      RunAndReport([&] { saved = LoadIpuzFile(Puzzle(), QtToU16(name)).Saved; });
  if (loaded) {
    GridReplaced(name, false);  // Save writes a layout, never over the ipuz file
    RememberFile(name, Puzzle().Filled());
  }
  FormResize();
  // A finished puzzle is there to be solved; a grid without all its clues is still being made.
  if (loaded && Puzzle().Filled()) {
    StartSolving(saved);
  } else if (loaded) {
    WordListFollowsLanguage();
  }
}
