// The design mistakes of the grid as the window shows them: the cells concerned tinted in the
// grid and a line in the status bar, both kept up to date while the grid is designed or filled
// by hand, and a question before a grid with mistakes is saved as a puzzle or printed. The
// mistakes themselves are the model's (nelvo_design_check.h). Beside them the status bar counts
// the answers that still need a clue written ("3 clues to write").
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "nelvo_design_check.h"

class QLabel;
class QStatusBar;
class QWidget;
class TFieldWidget;
class TNelvoDialogs;
class TPuzzle;

class TDesignChecks : public QObject {
  Q_OBJECT

 public:
  // Adds its line to `statusBar` (hidden while there is nothing to say).
  TDesignChecks(const TPuzzle& puzzle, TFieldWidget& field, QStatusBar& statusBar);

  // Looks at the grid again; `designing` is false while the grid is solved, which shows none.
  void Update(bool designing);
  // Whether `command` ("Save the puzzle", "Print") may go on: true for a grid without mistakes
  // or when the user answers Yes to going on with them.
  bool MayGoOn(QWidget* owner, TNelvoDialogs& dialogs, const QString& command,
               const QString& title) const;

  // "Design: 2 letter cells in no entry, 1 clue cell without an entry"; empty without mistakes.
  static QString Summary(const std::vector<TDesignProblem>& problems);
  // "2 letter cells in no entry, 1 clue cell without an entry".
  static QString ProblemList(const std::vector<TDesignProblem>& problems);

 private:
  const TPuzzle& FPuzzle;
  TFieldWidget& FField;
  QLabel* lDesign = nullptr;
  QLabel* lClues = nullptr;
};
