// "Load Scores": scores from a file of the user's own (ANSWER;SCORE lines) for the word list in
// use. The list is saved with them, so they stay with it.
#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "scores_load_report.h"

void TNelvoMain::LoadScoresCommand() {
  const QString name = AskOpenFile(tr("Scores|*.scores|Text files|*.txt|All files|*.*"));
  if (name.isEmpty()) {
    return;
  }
  // The warnings of the reading are shown with the outcome, in one box.
  std::vector<std::u16string> messages;
  const TMessageEvent shown = Puzzle().OnMessage;
  Puzzle().OnMessage = [&messages](const std::u16string& text, const std::u16string&) {
    messages.push_back(text);
  };
  TScoresApplied applied;
  const bool read = RunAndReport([&] { applied = Puzzle().LoadScores(QtToU16(name)); });
  Puzzle().OnMessage = shown;
  if (!read) {
    return;
  }
  if (applied.Scored > 0) {
    SaveWordList();
  }
  FDialogs.ShowInfo(this, ScoresLoadReport(name, applied, messages), tr("Load Scores"));
}
