// The word-list editor on a large list: opening it on 100,000 words must take well under a
// second, and each key typed into the description field must not stall the window.
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <random>
#include <string>

#include "nelvo_crosswordlist.h"
#include "nelvo_dialogs.h"
#include "nelvo_editcwl.h"
#include "nelvo_letters.h"
#include "vek_utils.h"

namespace {

constexpr int kWords = 100000;

// The editor is never left with changes here: no question is ever put.
class TNoDialogs : public TNelvoDialogs {
 public:
  QString OpenFileName(QWidget*, const TFileDialogRequest&) override { return {}; }
  QString SaveFileName(QWidget*, const TFileDialogRequest&) override { return {}; }
  void ShowError(QWidget*, const QString&, const QString&) override {}
  void ShowInfo(QWidget*, const QString&, const QString&) override {}
  int Confirm(QWidget*, const QString&, const QString&, int) override { return 0; }
  bool SetupPrinter(QWidget*, QPrinter&) override { return false; }
  int ExecModal(QDialog&) override { return 0; }
};
TNoDialogs NoDialogs;

// A list shaped like a real one: about three answers per description, lengths 2 to 12.
TCrossWordList* MakeList(int words) {
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> length(2, 12);
  std::uniform_int_distribution<int> letter(0, 25);
  auto* list = new TCrossWordList;
  for (int i = 0; i < words; ++i) {
    auto* cw = new TCrossWord;
    cw->Description = u"Clue number " + IntToStr(i / 3) + (i % 2 ? u" of the list" : u"");
    const int n = length(random);
    for (int j = 0; j < n; ++j) {
      cw->Solution += static_cast<char16_t>(u'A' + letter(random));
    }
    cw->NumCells = LetterCount(cw->Solution);
    list->Add(cw);
  }
  list->SortCrossWords();
  return list;
}

TCrossWordList& LargeList() {
  static TCrossWordList* list = MakeList(kWords);
  return *list;
}

void BM_OpenEditorOnLargeList(benchmark::State& state) {
  TCrossWordList& list = LargeList();
  int lines = 0;
  for (auto _ : state) {
    TEditCWL editor(NoDialogs);
    editor.SetCWList(&list);
    editor.show();
    QApplication::processEvents();
    lines = editor.eDescList->model()->rowCount();
  }
  state.counters["words"] = list.Count();
  state.counters["descriptions"] = lines;
}
BENCHMARK(BM_OpenEditorOnLargeList)->Unit(benchmark::kMillisecond);

// Only filling the description list, without making, showing and freeing the window.
void BM_SetCWListOnLargeList(benchmark::State& state) {
  TCrossWordList& list = LargeList();
  TEditCWL editor(NoDialogs);
  for (auto _ : state) {
    editor.SetCWList(&list);
  }
}
BENCHMARK(BM_SetCWListOnLargeList)->Unit(benchmark::kMillisecond);

// One iteration types a whole description, key by key, and erases it again.
void BM_TypeDescriptionOnLargeList(benchmark::State& state) {
  TCrossWordList& list = LargeList();
  TEditCWL editor(NoDialogs);
  editor.SetCWList(&list);
  editor.show();
  QApplication::processEvents();
  const QString typed = QStringLiteral("Clue number 16661 of the list");
  for (auto _ : state) {
    editor.eDesc->clear();
    QTest::keyClicks(editor.eDesc, typed);
    QApplication::processEvents();
  }
  state.counters["keys"] = benchmark::Counter(
      static_cast<double>(typed.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeDescriptionOnLargeList)->Unit(benchmark::kMillisecond);

// "+" adds a solution: the word is appended and the whole list sorted again.
void BM_AddSolutionOnLargeList(benchmark::State& state) {
  TCrossWordList* list = MakeList(kWords);
  TEditCWL editor(NoDialogs);
  editor.SetCWList(list);
  editor.eDesc->setText(QStringLiteral("Benchmark"));
  int i = 0;
  for (auto _ : state) {
    editor.eSolution->setText(QStringLiteral("word") + QString::number(i++));
    QTest::keyClick(editor.eSolution, Qt::Key_Return);
  }
  list->FreeAll();
}
BENCHMARK(BM_AddSolutionOnLargeList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  LargeList().FreeAll();
  return 0;
}
