// The smart fill against a peer, a letter-level filler run as a separate program in its batch
// mode: both get the same slots and the same answers and 20 seconds per layout, and both are
// timed as a user runs them (process start, word list, fill).
//
//   nelvo_smart_fill_bench [--set easy|long|reduced|scores] [--seconds S] [--peer PATH]
//                          [--dir DIR] [--only NAME]
//
// For every layout it writes into DIR (default: a folder in the temporary folder) the layout
// NAME.plo, the peer's deck NAME.deck (one slot per line, its cells as rNcM) and, once, the
// answers: answers.txt for the peer and answers.cwl for nelvo-cli (answers6k.* for the reduced
// list). It prints one table row per layout and a summary (settled counts, medians) in Markdown.
//
// Sets of layouts, all from fixed seeds, drawn as a designer does (clue cells on every other cell
// of the top row and the left column, interior clue cells breaking every longer run):
//   easy     ten designed with runs up to 5 to 7 letters and ten at random, 10 x 8 to 17 x 12
//   long     eighteen designed with runs up to 8 to 10 letters, 13 x 10 to 30 x 20
//   reduced  twelve designed, 8 x 6 to 12 x 10, with 6,000 of the answers taken by a fixed seed
//   scores   the ten easy designed ones filled in this process with scores (fixed per answer,
//            from a seed) against the fill that ignores them: mean score and time of each
//
// Answers: the distinct solutions of the default word list made of the letters A to Z only and
// without "IJ" (one letter here, two for the peer), so both fill the same problem.
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "nelvo_clue_entries.h"
#include "nelvo_puzzle.h"
#include "nelvo_smart_fill.h"
#include "vek_utils.h"

namespace {

struct TLayout {
  std::string Name;
  std::vector<std::string> Rows;  // '#' clue cell, '.' letter cell
};

std::vector<std::string> Blank(int w, int h) {
  return std::vector<std::string>(h, std::string(w, '.'));
}

// Breaks every run of letter cells longer than `longest` in rows (dx = 1) or columns (dy = 1)
// by a clue cell somewhere that leaves at least two letters before it.
bool BreakLongRuns(std::vector<std::string>& rows, int longest, bool across, std::mt19937& random) {
  const int w = static_cast<int>(rows[0].size());
  const int h = static_cast<int>(rows.size());
  const int lines = across ? h : w;
  const int length = across ? w : h;
  bool changed = false;
  auto at = [&](int line, int i) -> char& { return across ? rows[line][i] : rows[i][line]; };
  for (int line = 1; line < lines; ++line) {
    int start = 0;
    for (int i = 0; i <= length; ++i) {
      if (i < length && at(line, i) != '#') {
        continue;
      }
      if (i - start > longest) {
        const int cut = start + std::uniform_int_distribution<int>(2, longest)(random);
        at(line, cut) = '#';
        changed = true;
        i = cut;
      }
      start = i + 1;
    }
  }
  return changed;
}

TLayout Designed(int index, int attempt, int w, int h, int shortest = 5, int longest = 7,
                 const char* kind = "designed", int base = 1000) {
  std::mt19937 random(base + 100 * index + attempt);
  std::vector<std::string> rows = Blank(w, h);
  for (int x = 0; x < w; x += 2) {
    rows[0][x] = '#';
  }
  for (int y = 0; y < h; y += 2) {
    rows[y][0] = '#';
  }
  const int most = std::uniform_int_distribution<int>(shortest, longest)(random);
  while (BreakLongRuns(rows, most, true, random) | BreakLongRuns(rows, most, false, random)) {
  }
  char name[32];
  std::snprintf(name, sizeof name, "%s_%02d_%dx%d", kind, index, w, h);
  return {name, rows};
}

TLayout Random(int index, int w, int h) {
  std::mt19937 random(2000 + index);
  const int share = std::uniform_int_distribution<int>(18, 30)(random);
  std::vector<std::string> rows = Blank(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if ((x == 0 && y == 0) || std::uniform_int_distribution<int>(0, 99)(random) < share) {
        rows[y][x] = '#';
      }
    }
  }
  char name[32];
  std::snprintf(name, sizeof name, "random_%02d_%dx%d", index, w, h);
  return {name, rows};
}

std::unique_ptr<TPuzzle> MakePuzzle(const TLayout& layout);

// A designer never draws two clue entries over the same cells nor a letter cell outside every
// entry.
bool Drawable(const TLayout& layout) {
  auto puzzle = MakePuzzle(layout);
  std::set<std::vector<int>> runs;
  std::set<int> covered;
  bool distinct = true;
  ForEachClueEntry(*puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* e) {
    std::vector<int> cells;
    TPoint p = pos;
    const TPoint step = puzzle->MakeDPos(e->Direction, p);
    for (int i = 0; i < e->NumCells; ++i, p = {p.X + step.X, p.Y + step.Y}) {
      cells.push_back(p.Y * puzzle->FieldWidth() + p.X);
      covered.insert(cells.back());
    }
    distinct = runs.insert(cells).second && distinct;
  });
  int letters = 0;
  for (const std::string& row : layout.Rows) {
    letters += static_cast<int>(std::count(row.begin(), row.end(), '.'));
  }
  return distinct && static_cast<int>(covered.size()) == letters;
}

TLayout DrawableDesign(int index, int w, int h, int shortest, int longest, const char* kind,
                       int base) {
  TLayout layout;
  for (int attempt = 0; attempt == 0 || !Drawable(layout); ++attempt) {
    layout = Designed(index, attempt, w, h, shortest, longest, kind, base);
  }
  return layout;
}

std::vector<TLayout> LongLayouts() {
  const std::pair<int, int> sizes[] = {{13, 10}, {14, 10}, {15, 11}, {16, 12}, {17, 12}, {18, 13},
                                       {19, 13}, {20, 14}, {21, 15}, {22, 15}, {23, 16}, {24, 16},
                                       {25, 17}, {26, 18}, {27, 18}, {28, 19}, {29, 20}, {30, 20}};
  std::vector<TLayout> layouts;
  for (int i = 0; i < 18; ++i) {
    layouts.push_back(DrawableDesign(i, sizes[i].first, sizes[i].second, 8, 10, "long", 5000));
  }
  return layouts;
}

std::vector<TLayout> ReducedLayouts() {
  const std::pair<int, int> sizes[] = {{8, 6},  {8, 7},  {9, 7},   {9, 8},   {10, 8},  {10, 8},
                                       {11, 9}, {11, 9}, {12, 9}, {12, 10}, {12, 10}, {12, 10}};
  std::vector<TLayout> layouts;
  for (int i = 0; i < 12; ++i) {
    layouts.push_back(DrawableDesign(i, sizes[i].first, sizes[i].second, 5, 7, "reduced", 7000));
  }
  return layouts;
}

std::vector<TLayout> Layouts() {
  const std::pair<int, int> sizes[] = {{10, 8},  {11, 9},  {12, 10}, {13, 10}, {14, 11},
                                       {15, 12}, {15, 12}, {16, 12}, {17, 12}, {17, 12}};
  std::vector<TLayout> layouts;
  for (int i = 0; i < 10; ++i) {
    TLayout layout;
    for (int attempt = 0; attempt == 0 || !Drawable(layout); ++attempt) {
      layout = Designed(i, attempt, sizes[i].first, sizes[i].second);
    }
    layouts.push_back(layout);
  }
  for (int i = 0; i < 10; ++i) {
    layouts.push_back(Random(i, sizes[i].first, sizes[i].second));
  }
  return layouts;
}

std::unique_ptr<TPuzzle> MakePuzzle(const TLayout& layout) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto puzzle = std::make_unique<TPuzzle>(setup);
  puzzle->SetSize(static_cast<int>(layout.Rows[0].size()), static_cast<int>(layout.Rows.size()));
  for (int y = 0; y < puzzle->FieldHeight(); ++y) {
    for (int x = 0; x < puzzle->FieldWidth(); ++x) {
      puzzle->GetCells(x, y)->SetCellType(layout.Rows[y][x] == '#' ? ct_cross : ct_text);
    }
  }
  puzzle->ConfigureCells();
  return puzzle;
}

// One line per clue entry in scan order: its cells as rNcM.
int WriteDeck(const TPuzzle& puzzle, const std::filesystem::path& deck,
              const std::string& answers) {
  std::ofstream out(deck);
  out << ".UNIQUE 1\n.DICTIONARY 1 " << answers << ".txt\n";
  int slots = 0;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* entry) {
    TPoint p = pos;
    const TPoint step = puzzle.MakeDPos(entry->Direction, p);
    for (int i = 0; i < entry->NumCells; ++i, p = {p.X + step.X, p.Y + step.Y}) {
      out << (i ? " " : "") << "r" << p.Y << "c" << p.X;
    }
    out << "\n";
    ++slots;
  });
  return slots;
}

uint64_t SplitMix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::vector<std::string> Answers() {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  puzzle.LoadCrossWordList(Utf8ToUtf16(NELVO_DEFAULT_WORDS));
  std::set<std::string> answers;
  for (int i = 0; i < puzzle.CWList()->Count(); ++i) {
    const std::string s = Utf16ToUtf8(puzzle.CWList()->GetCrossWord(i)->Solution);
    if (s.size() >= 2 && s.find("IJ") == std::string::npos &&
        s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos) {
      answers.insert(s);
    }
  }
  return {answers.begin(), answers.end()};
}

// `count` of the answers, the same ones every run: those of the lowest hashes of a fixed seed.
std::vector<std::string> Reduced(const std::vector<std::string>& answers, size_t count) {
  std::vector<std::pair<uint64_t, size_t>> keyed;
  for (size_t i = 0; i < answers.size(); ++i) {
    keyed.emplace_back(SplitMix(0x6000 ^ SplitMix(i)), i);
  }
  std::sort(keyed.begin(), keyed.end());
  keyed.resize(std::min(count, keyed.size()));
  std::vector<size_t> kept;
  for (const auto& [key, i] : keyed) {
    kept.push_back(i);
  }
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> reduced;
  for (size_t i : kept) {
    reduced.push_back(answers[i]);
  }
  return reduced;
}

void WriteAnswers(const std::filesystem::path& dir, const std::string& name,
                  const std::vector<std::string>& answers) {
  std::ofstream txt(dir / (name + ".txt"));
  std::ofstream cwl(dir / (name + ".cwl"), std::ios::binary);
  int n = 0;
  for (const std::string& a : answers) {
    txt << a << "\n";
    cwl << "w" << n++ << "," << a << "\r\n";
  }
  std::printf("%s: %d answers\n\n", name.c_str(), n);
}

struct TRun {
  std::string Result;  // "filled", "no fill" or "—" (not settled)
  double Seconds = 0;
  std::string Output;
  bool Settled() const { return Result != "-"; }
};

TRun Time(const std::string& command, const std::filesystem::path& dir) {
  const std::filesystem::path outFile = dir / "run.out";
  const std::string line =
      "cd '" + dir.string() + "' && " + command + " >'" + outFile.string() + "' 2>&1";
  const auto start = std::chrono::steady_clock::now();
  const int raw = std::system(line.c_str());
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  TRun run;
  run.Seconds = seconds.count();
  std::ifstream in(outFile);
  std::ostringstream text;
  text << in.rdbuf();
  run.Output = text.str();
  run.Result = WIFEXITED(raw) ? std::to_string(WEXITSTATUS(raw)) : "signal";
  return run;
}

TRun RunPeer(const std::string& peer, double limit, const std::string& deck,
             const std::filesystem::path& dir) {
  char command[512];
  std::snprintf(command, sizeof command, "timeout -k 1 %.0f '%s' -b -a AZ '%s'", limit,
                peer.c_str(), deck.c_str());
  TRun run = Time(command, dir);
  run.Result = run.Result == "0" ? "filled" : run.Result == "4" ? "no fill" : "-";
  return run;
}

TRun RunSmart(double limit, const std::string& layout, const std::string& answers,
              const std::filesystem::path& dir) {
  char command[512];
  std::snprintf(command, sizeof command,
                "'%s' fill '%s' %s.cwl out.plo --smart --seconds %.0f", NELVO_CLI,
                layout.c_str(), answers.c_str(), limit);
  TRun run = Time(command, dir);
  if (run.Output.find("result: filled") != std::string::npos) {
    run.Result = "filled";
  } else if (run.Output.find("result: no solution") != std::string::npos) {
    size_t blocked = 0;
    for (size_t at = run.Output.find("blocked:"); at != std::string::npos;
         at = run.Output.find("blocked:", at + 1)) {
      ++blocked;
    }
    run.Result = "no fill (" + std::to_string(blocked) + " named)";
  } else {
    run.Result = "-";
  }
  return run;
}

double Median(std::vector<double> v) {
  if (v.empty()) {
    return 0;
  }
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The score of an answer in the scored runs: fixed per answer, spread over 0 to 100.
int ScoreOf(const std::u16string& answer) {
  uint64_t h = 0;
  for (char16_t c : answer) {
    h = SplitMix(h ^ c);
  }
  return static_cast<int>(h % 101);
}

struct TScoredRun {
  TSmartFillScore Score;
  double Seconds = 0;
  bool Filled = false;
};

// One fill in this process of `layout` with the answers, scored or not; its score by ScoreOf.
TScoredRun FillScored(const TLayout& layout, const std::filesystem::path& cwl, bool scored,
                      double limit) {
  auto puzzle = MakePuzzle(layout);
  puzzle->LoadCrossWordList(Utf8ToUtf16(cwl.string()));
  TCrossWordList& list = *puzzle->CWList();
  if (scored) {
    for (int i = 0; i < list.Count(); ++i) {
      list.Scores().Set(list.GetCrossWord(i)->Solution, ScoreOf(list.GetCrossWord(i)->Solution));
    }
  }
  TSmartControl control;
  control.Seconds = limit;
  TScoredRun run;
  const auto start = std::chrono::steady_clock::now();
  run.Filled = SmartFill(*puzzle, true, control).Outcome == TSmartOutcome::Filled;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (run.Filled) {
    long long total = 0;
    int entries = 0;
    run.Score.Min = 100;
    ForEachClueEntry(*puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* e) {
      const int score = ScoreOf(e->Solution);
      total += score;
      run.Score.Min = std::min(run.Score.Min, score);
      ++entries;
    });
    run.Score.Mean = entries > 0 ? static_cast<double>(total) / entries : 0;
  }
  return run;
}

void CompareScores(const std::vector<TLayout>& layouts, const std::filesystem::path& cwl,
                   double limit) {
  std::printf("| layout | unscored mean | min | s | scored mean | min | s |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const TLayout& layout : layouts) {
    const TScoredRun plain = FillScored(layout, cwl, false, limit);
    const TScoredRun best = FillScored(layout, cwl, true, limit);
    auto cell = [](const TScoredRun& run, char* text, size_t size) {
      if (run.Filled) {
        std::snprintf(text, size, "%.1f | %d | %.2f", run.Score.Mean, run.Score.Min, run.Seconds);
      } else {
        std::snprintf(text, size, "- | - | %.2f", run.Seconds);
      }
    };
    char a[64], b[64];
    cell(plain, a, sizeof a);
    cell(best, b, sizeof b);
    std::printf("| `%s` | %s | %s |\n", layout.Name.c_str(), a, b);
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  double limit = 20;
  std::string peer = "/usr/games/qxw";
  std::string only;
  std::string set = "easy";
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "nelvo_smart_fill_bench";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seconds") {
      limit = std::atof(argv[i + 1]);
    } else if (option == "--peer") {
      peer = argv[i + 1];
    } else if (option == "--dir") {
      dir = argv[i + 1];
    } else if (option == "--only") {
      only = argv[i + 1];
    } else if (option == "--set") {
      set = argv[i + 1];
    }
  }
  std::filesystem::create_directories(dir);
  const std::vector<std::string> all = Answers();
  const std::string answers = set == "reduced" ? "answers6k" : "answers";
  WriteAnswers(dir, answers, set == "reduced" ? Reduced(all, 6000) : all);
  if (set == "scores") {
    std::vector<TLayout> designed = Layouts();
    designed.resize(10);
    CompareScores(designed, dir / "answers.cwl", limit);
    return 0;
  }
  const std::vector<TLayout> layouts =
      set == "long" ? LongLayouts() : set == "reduced" ? ReducedLayouts() : Layouts();

  std::printf("| layout | clue cells | slots | peer | peer s | smart fill | smart s |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  int peerSettled = 0, smartSettled = 0, missed = 0;
  std::vector<double> peerBoth, smartBoth;
  for (const TLayout& layout : layouts) {
    if (!only.empty() && layout.Name.find(only) == std::string::npos) {
      continue;
    }
    auto puzzle = MakePuzzle(layout);
    const std::string plo = layout.Name + ".plo";
    const std::string deck = layout.Name + ".deck";
    puzzle->SaveToFile(Utf8ToUtf16((dir / plo).string()));
    const int slots = WriteDeck(*puzzle, dir / deck, answers);
    int clues = 0;
    for (const std::string& row : layout.Rows) {
      clues += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    }
    const TRun theirs = RunPeer(peer, limit, deck, dir);
    const TRun ours = RunSmart(limit, plo, answers, dir);    peerSettled += theirs.Settled();
    smartSettled += ours.Settled();
    missed += theirs.Settled() && !ours.Settled();
    if (theirs.Settled() && ours.Settled()) {
      peerBoth.push_back(theirs.Seconds);
      smartBoth.push_back(ours.Seconds);
    }
    std::printf("| `%s` | %d of %zu | %d | %s | %.2f | %s | %.2f |\n", layout.Name.c_str(), clues,
                layout.Rows.size() * layout.Rows[0].size(), slots, theirs.Result.c_str(),
                theirs.Seconds, ours.Result.c_str(), ours.Seconds);
    std::fflush(stdout);
  }
  std::printf("\nsettled within %.0f s: peer %d, smart fill %d; settled by the peer only: %d\n",
              limit, peerSettled, smartSettled, missed);
  std::printf("median seconds where both settled (%zu layouts): peer %.2f, smart fill %.2f\n",
              peerBoth.size(), Median(peerBoth), Median(smartBoth));
  return 0;
}
