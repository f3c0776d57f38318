// Puzzle > Language: English or Dutch. The language is the puzzle's own (its files keep it) and
// decides how clue words break; choosing it is one undo step, and the window offers the word
// list shipped for that language when another one is in use.
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

#include "main_menu.h"
#include "nelvo_data_files.h"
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
  OfferWordListFor(language);
}

void TNelvoMain::OfferWordListFor(TLanguage language) {
  const QString list =
      language == TLanguage::Dutch ? FindDutchWordList(FExePath) : WordListFileToRead(FExePath);
  if (!QFileInfo(list).isFile() || QFileInfo(list) == QFileInfo(FDoc->WordListFile())) {
    return;
  }
  const QString question = language == TLanguage::Dutch
                               ? tr("Fill this puzzle from the Dutch word list (%1)?")
                               : tr("Fill this puzzle from the English word list (%1)?");
  if (FDialogs.Confirm(this, question.arg(QFileInfo(list).fileName()), tr("Language"),
                       cb_yes + cb_no) == mr_yes) {
    OpenWordList(list);
  }
}
