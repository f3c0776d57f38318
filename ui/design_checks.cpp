/*
 * Keeps the window's view of design mistakes in step with the puzzle. Update asks the model for
 * the problems, passes their cells to the field widget as faults, and sets two permanent
 * status-bar labels: one sums up the mistakes and one counts missing clues, each hidden when it
 * has nothing to show. MayGoOn runs the check again on demand and asks the user only when mistakes
 * exist. ProblemList and Summary turn the problems into counted phrases, one per kind present.
 */
#include "design_checks.h"

#include <QLabel>
#include <QStatusBar>
#include <QStringList>

#include "field_widget.h"
#include "nelvo_dialogs.h"
#include "nelvo_missing_clues.h"
#include "vek_confirm.h"

namespace {

// "1 letter cell", "2 letter cells".
QString Counted(int n, const QString& one, const QString& many) {
  // The chosen template gets n in place of %1. n == 1 uses `one`, and every other n, 0 included,
  // uses `many`.
  return (n == 1 ? one : many).arg(n);
}

}  // namespace

// Parented to the field widget, so this object is deleted with it; the two labels belong to the
// status bar.
TDesignChecks::TDesignChecks(const TPuzzle& puzzle, TFieldWidget& field, QStatusBar& statusBar)
    : QObject(&field),
      FPuzzle(puzzle),
      FField(field),
      lDesign(new QLabel(&statusBar)),
      lClues(new QLabel(&statusBar)) {
  lDesign->setObjectName("lDesign");
  lDesign->setStyleSheet("color: #b42318;");
  statusBar.addPermanentWidget(lDesign);
  lDesign->hide();
  lClues->setObjectName("lClues");
  statusBar.addPermanentWidget(lClues);
  lClues->hide();
}

QString TDesignChecks::ProblemList(const std::vector<TDesignProblem>& problems) {
  QStringList parts;
  // Kinds with no problems add nothing. The three kinds always appear in this order, joined by
  // commas.
  if (const int n = CountOf(problems, TDesignFault::LetterCellInNoEntry); n > 0) {
    parts << Counted(n, tr("%1 letter cell in no entry"), tr("%1 letter cells in no entry"));
  }
  if (const int n = CountOf(problems, TDesignFault::ClueCellWithoutEntry); n > 0) {
    parts << Counted(n, tr("%1 clue cell without an entry"), tr("%1 clue cells without an entry"));
  }
  if (const int n = CountOf(problems, TDesignFault::EntriesOverTheSameCells); n > 0) {
    parts << Counted(n, tr("%1 pair of entries over the same cells"),
                     tr("%1 pairs of entries over the same cells"));
  }
  return parts.join(", ");
}

QString TDesignChecks::Summary(const std::vector<TDesignProblem>& problems) {
  return problems.empty() ? QString() : tr("Design: %1").arg(ProblemList(problems));
}

void TDesignChecks::Update(bool designing) {
  const std::vector<TDesignProblem> problems =
      designing ? DesignProblems(FPuzzle) : std::vector<TDesignProblem>();
  FField.SetFaults(ProblemCells(problems));
  lDesign->setText(Summary(problems));
  lDesign->setVisible(!problems.empty());
  const int missing = designing ? CountMissingClues(FPuzzle) : 0;
  // With missing at 0 the text reads "0 clues to write", but the next line hides the label.
  lClues->setText(missing == 1 ? tr("1 clue to write") : tr("%1 clues to write").arg(missing));
  lClues->setVisible(missing > 0);
}

bool TDesignChecks::MayGoOn(QWidget* owner, TNelvoDialogs& dialogs, const QString& command,
                            const QString& title) const {
  const std::vector<TDesignProblem> problems = DesignProblems(FPuzzle);
  if (problems.empty()) {
    return true;
  }
  const QString question = tr("The grid has design mistakes (%1); no fill can mend them."
                              "\r\n\r\n%2 all the same?")
                               .arg(ProblemList(problems), command);
  // Only a Yes lets the command go on; any other answer returns false.
  return dialogs.Confirm(owner, question, title, cb_yes + cb_no) == mr_yes;
}
