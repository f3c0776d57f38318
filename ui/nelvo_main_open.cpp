// Opening a puzzle named on the command line: the program then starts in the play state.
#include <QDir>
#include <QFileInfo>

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
  if (!FindFile(FArgs.constFirst(), found) || QFileInfo(found).suffix().toLower() != "pzl") {
    return;
  }
  if (!RunAndReport([&] { FPuzzle->LoadFromFile(QtToU16(found)); })) {
    FormResize();
    return;
  }
  FormResize();
  SetState(kPlayState);
  bPlayClick();
}
