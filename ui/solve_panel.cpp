/*
 * Supplies the solve state's side panel with its clock and texts. TSolveClock keeps the seconds of
 * earlier stretches plus a running timer and emits Ticked once a second, which the panel shows in
 * lTimer. ShowClues fills the clue list from AnswersInOrder and keeps that vector so a row maps
 * back to its answer, and FollowSelection marks the row of the current answer.
 */
#include "solve_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"

namespace {

constexpr int kPanelWidth = 280;

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);  // the keys stay with the grid
  return button;
}

// The way the answer runs, as an arrow.
QString Arrow(TDirectionType direction) {
  // Only right and down-right give the rightward arrow; every other direction shows the downward
  // one.
  return direction == dt_right || direction == dt_downright ? QStringLiteral("\u2192")
                                                            : QStringLiteral("\u2193");
}

}  // namespace

// ---- the clock ----

TSolveClock::TSolveClock(QObject* parent) : QObject(parent), FTicks(new QTimer(this)) {
  FTicks->setInterval(1000);
  connect(FTicks, &QTimer::timeout, this, &TSolveClock::Ticked);
}

void TSolveClock::Restart(long long seconds) {
  // `seconds` becomes the base, and the timer counts the new stretch on top of it.
  FBefore = seconds;
  FRunning.start();
  FTicks->start();
  emit Ticked();
}

void TSolveClock::Stop() {
  // The running stretch is folded into the base before the timer is invalidated; in the other
  // order its seconds would be lost.
  FBefore = Seconds();
  FRunning.invalidate();
  FTicks->stop();
  emit Ticked();
}

long long TSolveClock::Seconds() const {
  // The running part is truncated to whole seconds: 1999 ms adds 1.
  return FBefore + (FRunning.isValid() ? FRunning.elapsed() / 1000 : 0);
}

QString TSolveClock::Text(long long seconds) {
  // 3725 s gives h 1, m 2, s 5 and "1:02:05"; 65 s gives "1:05", minutes unpadded when there are
  // no hours.
  const long long h = seconds / 3600;
  const long long m = seconds / 60 % 60;
  const long long s = seconds % 60;
  const QString mmss = QString("%1:%2").arg(m).arg(s, 2, 10, QChar('0'));
  return h > 0 ? QString("%1:%2").arg(h).arg(m, 2, 10, QChar('0')) +
                     QString(":%1").arg(s, 2, 10, QChar('0'))
               : mmss;
}

QString SolvedNotice(long long seconds, int revealed) {
  const QString time = TSolveClock::Text(seconds);
  // With nothing revealed the plain notice is used; otherwise the count, singular for 1, goes into
  // the heading.
  if (revealed == 0) {
    return QObject::tr("Solved!\r\n\r\nEvery letter is right (%1).").arg(time);
  }
  const QString letters = revealed == 1 ? QObject::tr("1 letter revealed")
                                        : QObject::tr("%1 letters revealed").arg(revealed);
  return QObject::tr("Solved, %1.\r\n\r\nEvery letter is right (%2).").arg(letters, time);
}

QString SolutionWordVerdict(const TWordCheck& check) {
  switch (check.Verdict) {
    // NoWord gives an empty string, so no line need be shown.
    case TWordVerdict::NoWord:
      return {};
    case TWordVerdict::Unfinished:
      return QObject::tr("Solution word: %1 of %2 letters filled in")
          .arg(check.Filled)
          .arg(check.Letters);
    case TWordVerdict::Right:
      return QObject::tr("Solution word: right");
    case TWordVerdict::Wrong:
      return QObject::tr("Solution word: not right yet");
  }
  return {};
}

// ---- the panel ----

TSolvePanel::TSolvePanel(const TPuzzle& puzzle, QWidget* parent)
    : QFrame(parent), FPuzzle(puzzle), FClock(new TSolveClock(this)) {
  setObjectName("pSolve");
  setFixedWidth(kPanelWidth);
  setFrameShape(QFrame::StyledPanel);
  lTimer = new QLabel(this);
  lTimer->setObjectName("lTimer");
  QFont big = lTimer->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  lTimer->setFont(big);
  lSolved = new QLabel(tr("Solved"), this);
  lSolved->setObjectName("lSolved");
  lSolved->setFont(big);
  lSolved->setStyleSheet("color: #1a7f37;");
  lSolved->hide();
  bRevealLetter = MakeButton("bRevealLetter", tr("Reveal letter"), this);
  bRevealAnswer = MakeButton("bRevealAnswer", tr("Reveal answer"), this);
  bRevealPuzzle = MakeButton("bRevealPuzzle", tr("Reveal puzzle"), this);
  bSaveProgress = MakeButton("bSaveProgress", tr("Save progress"), this);
  eClues = new QListWidget(this);
  eClues->setObjectName("eClues");
  eClues->setWordWrap(true);
  eClues->setFocusPolicy(Qt::NoFocus);

  auto* grid = new QGridLayout(this);
  grid->addWidget(lTimer, 0, 0);
  grid->addWidget(lSolved, 0, 1, Qt::AlignRight);
  grid->addWidget(bRevealLetter, 1, 0);
  grid->addWidget(bRevealAnswer, 1, 1);
  grid->addWidget(bRevealPuzzle, 2, 0);
  grid->addWidget(bSaveProgress, 2, 1);
  grid->addWidget(new QLabel(tr("Clues"), this), 3, 0, 1, 2);
  grid->addWidget(eClues, 4, 0, 1, 2);
  grid->setRowStretch(4, 1);

  // Each tick, and each Restart or Stop, redraws the time.
  connect(FClock, &TSolveClock::Ticked, this, &TSolvePanel::ShowTime);
  connect(eClues, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // A clicked row is looked up in FAnswers, which ShowClues fills together with the list.
    const TAnswerRef answer = AnswerAt(eClues->row(item));
    if (answer.Valid()) {
      emit ClueChosen(answer);
    }
  });
  ShowTime();
}

void TSolvePanel::ShowTime() {
  lTimer->setText(TSolveClock::Text(FClock->Seconds()));
}

void TSolvePanel::ShowClues() {
  // FAnswers and the lines are built in one order, so row i stands for FAnswers[i].
  FAnswers = AnswersInOrder(FPuzzle);
  QStringList lines;
  for (const TAnswerRef& answer : FAnswers) {
    const TCrossWord* cw = FPuzzle.Cells(answer.Clue.X, answer.Clue.Y)->Crossword(answer.Ix);
    lines << QString("%1 %2 (%3)")
                 .arg(Arrow(cw->Direction), U16ToQt(cw->Description))
                 .arg(cw->NumCells);
  }
  // Signals are blocked while the list is refilled and its row set, so these changes emit no list
  // signals.
  const QSignalBlocker quiet(eClues);
  eClues->clear();
  eClues->addItems(lines);
  FollowSelection();
}

void TSolvePanel::FollowSelection() {
  const auto at = std::find(FAnswers.begin(), FAnswers.end(), CurrentAnswer(FPuzzle));
  const QSignalBlocker quiet(eClues);
  // When the current answer is not listed, no row stays current or selected.
  if (at == FAnswers.end()) {
    eClues->setCurrentRow(-1);
    eClues->clearSelection();
    return;
  }
  eClues->setCurrentRow(static_cast<int>(at - FAnswers.begin()));
  eClues->scrollToItem(eClues->currentItem());
}

TAnswerRef TSolvePanel::AnswerAt(int row) const {
  // A row outside FAnswers, such as -1, gives an empty TAnswerRef.
  return row >= 0 && row < static_cast<int>(FAnswers.size()) ? FAnswers[row] : TAnswerRef{};
}

void TSolvePanel::ShowSolved(bool solved) {
  lSolved->setVisible(solved);
}
