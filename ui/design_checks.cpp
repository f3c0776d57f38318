#include "design_checks.h"

#include <QLabel>
#include <QStatusBar>
#include <QStringList>

#include "field_widget.h"
#include "nelvo_dialogs.h"
#include "vek_confirm.h"

namespace {

// "1 letter cell", "2 letter cells".
QString Counted(int n, const QString& one, const QString& many) {
  return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
}

}  // namespace

TDesignChecks::TDesignChecks(const TPuzzle& puzzle, TFieldWidget& field, QStatusBar& statusBar)
    : QObject(&field), FPuzzle(puzzle), FField(field), lDesign(new QLabel(&statusBar)) {
  lDesign->setObjectName("lDesign");
  lDesign->setStyleSheet("color: #b42318;");
  statusBar.addPermanentWidget(lDesign);
  lDesign->hide();
}

QString TDesignChecks::Summary(const std::vector<TDesignProblem>& problems) {
  QStringList parts;
  if (const int n = CountOf(problems, TDesignFault::LetterCellInNoEntry); n > 0) {
    parts << Counted(n, "letter cell in no entry", "letter cells in no entry");
  }
  if (const int n = CountOf(problems, TDesignFault::ClueCellWithoutEntry); n > 0) {
    parts << Counted(n, "clue cell without an entry", "clue cells without an entry");
  }
  if (const int n = CountOf(problems, TDesignFault::EntriesOverTheSameCells); n > 0) {
    parts << Counted(n, "pair of entries over the same cells", "pairs of entries over the same cells");
  }
  return parts.isEmpty() ? QString() : "Design: " + parts.join(", ");
}

void TDesignChecks::Update(bool designing) {
  const std::vector<TDesignProblem> problems =
      designing ? DesignProblems(FPuzzle) : std::vector<TDesignProblem>();
  FField.SetFaults(ProblemCells(problems));
  lDesign->setText(Summary(problems));
  lDesign->setVisible(!problems.empty());
}

bool TDesignChecks::MayGoOn(QWidget* owner, TNelvoDialogs& dialogs, const QString& command,
                            const QString& title) const {
  const std::vector<TDesignProblem> problems = DesignProblems(FPuzzle);
  if (problems.empty()) {
    return true;
  }
  const QString question = QString("The grid has design mistakes (%1); no fill can mend them."
                                   "\r\n\r\n%2 all the same?")
                               .arg(Summary(problems).mid(QString("Design: ").size()), command);
  return dialogs.Confirm(owner, question, title, cb_yes + cb_no) == mr_yes;
}
