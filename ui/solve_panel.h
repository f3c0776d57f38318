// The panel beside the grid while playing: the time spent, the reveal commands, saving the
// progress, and the list of clues, which follows the answer the player works on. The main
// window connects the buttons and the clue list to its commands.
#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <vector>

#include "nelvo_solving.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class TPuzzle;

// The time spent solving: runs while the player plays, and can start again from a saved time.
class TSolveClock : public QObject {
  Q_OBJECT

 public:
  explicit TSolveClock(QObject* parent = nullptr);
  void Restart(long long seconds);  // runs from `seconds`
  void Stop();
  bool Running() const { return FRunning.isValid(); }
  long long Seconds() const;
  // "m:ss", or "h:mm:ss" from an hour on.
  static QString Text(long long seconds);

 signals:
  void Ticked();  // about every second while running

 private:
  long long FBefore = 0;  // seconds before the present run
  QElapsedTimer FRunning;
  QTimer* FTicks = nullptr;
};

// The notice of a solved puzzle after `seconds`, counting the letters given away by reveals.
QString SolvedNotice(long long seconds, int revealed);
// What Check says of the solution word; empty for a grid without one.
QString SolutionWordVerdict(const TWordCheck& check);

class TSolvePanel : public QFrame {
  Q_OBJECT

 public:
  explicit TSolvePanel(const TPuzzle& puzzle, QWidget* parent = nullptr);

  // One line per answer in Tab order; call after another puzzle was loaded.
  void ShowClues();
  // Selects the line of the answer the player works on (none when there is none).
  void FollowSelection();
  // The answer of a line of the clue list.
  TAnswerRef AnswerAt(int row) const;
  void ShowSolved(bool solved);

  TSolveClock* Clock() const { return FClock; }

  QLabel* lTimer = nullptr;
  QLabel* lSolved = nullptr;
  QPushButton* bRevealLetter = nullptr;
  QPushButton* bRevealAnswer = nullptr;
  QPushButton* bRevealPuzzle = nullptr;
  QPushButton* bSaveProgress = nullptr;
  QListWidget* eClues = nullptr;

 signals:
  // The user clicked the line of an answer.
  void ClueChosen(TAnswerRef answer);

 private:
  void ShowTime();

  const TPuzzle& FPuzzle;
  std::vector<TAnswerRef> FAnswers;  // one per line of eClues
  TSolveClock* FClock = nullptr;
};
