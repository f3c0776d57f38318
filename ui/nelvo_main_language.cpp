// Puzzle > Language: English or Dutch. The language is the puzzle's own (its files keep it) and
// decides how clue words break; choosing it is one undo step. The word list follows the
// language, when the language is chosen and when a grid to design is opened: a maker who opens
// a Dutch layout with the stock English list loaded wants the Dutch list, while a list of their
// own is not put aside without asking.
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>

#include "main_menu.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "vek_confirm.h"
#include "word_list_location.h"

void TNelvoMain::AddLanguageCommands() {
  auto* menu = new QMenu(tr("Lang&uage"), this);
  menu->menuAction()->setObjectName("mLanguage");
  auto* group = new QActionGroup(menu);
  const struct {
    const char* Name;
    QString Text;
    TLanguage Language;
  } languages[] = {{"aLanguageEnglish", tr("&English"), TLanguage::English},
                   {"aLanguageDutch", tr("&Dutch"), TLanguage::Dutch}};
  for (const auto& language : languages) {
    QAction* action = menu->addAction(language.Text);
    action->setObjectName(language.Name);
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, l = language.Language] { SetLanguageCommand(l); });
  }
  // The checks follow the puzzle, whatever changed its language (a file, undo).
  connect(menu, &QMenu::aboutToShow, this, [this, group] {
    const QList<QAction*> actions = group->actions();
    actions[Puzzle().Language() == TLanguage::Dutch ? 1 : 0]->setChecked(true);
  });
  FMenu->Add(TMainMenu::mp_puzzle_mode, menu->menuAction());
}

void TNelvoMain::SetLanguageCommand(TLanguage language) {
  if (Filling() || State() == kPlayState || language == Puzzle().Language()) {
    return;
  }
  History().Record(tr("Set Language"), [&] { Puzzle().SetLanguage(language); });
  Repaint();
  WordListFollowsLanguage();
}

void TNelvoMain::WordListFollowsLanguage() {
  const TLanguage language = Puzzle().Language();
  const QString list = WordListFileToRead(FExePath, language);
  if (!QFileInfo(list).isFile() || QFileInfo(list) == QFileInfo(FDoc->WordListFile())) {
    return;
  }
  const QString name = QFileInfo(list).fileName();
  if (!IsShippedWordList(FDoc->WordListFile(), FExePath)) {
    const QString question = language == TLanguage::Dutch
                                 ? tr("Fill this puzzle from the Dutch word list (%1)?")
                                 : tr("Fill this puzzle from the English word list (%1)?");
    if (FDialogs.Confirm(this, question.arg(name), tr("Language"), cb_yes + cb_no) != mr_yes) {
      return;
    }
  }
  OpenWordList(list);
  if (QFileInfo(FDoc->WordListFile()) == QFileInfo(list)) {
    statusBar()->showMessage(language == TLanguage::Dutch
                                 ? tr("Filling from the Dutch word list %1").arg(name)
                                 : tr("Filling from the English word list %1").arg(name));
  }
}
