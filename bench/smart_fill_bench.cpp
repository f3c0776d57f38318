// The smart fill against a peer, a letter-level filler run as a separate program in its batch
// mode: both get the same slots and the same answers and 20 seconds per layout, and both are
// timed as a user runs them (process start, word list, fill).
//
//   nelvo_smart_fill_bench [--seconds S] [--peer PATH] [--dir DIR] [--only NAME]
//
// For every layout it writes into DIR (default: a folder in the temporary folder) the layout
// NAME.plo, the peer's deck NAME.deck (one slot per line, its cells as rNcM) and, once, the
// answers: answers.txt for the peer and answers.cwl for nelvo-cli. It prints one table row per
// layout and a summary (settled counts, medians) in Markdown.
//
// Layouts: ten as a designer draws them (clue cells on every other cell of the top row and the
// left column, interior clue cells breaking every run longer than 5 to 7 letters) and ten at
// random, 10 x 8 to 17 x 12, all from fixed seeds.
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

TLayout Designed(int index, int attempt, int w, int h) {
  std::mt19937 random(1000 + 100 * index + attempt);
  std::vector<std::string> rows = Blank(w, h);
  for (int x = 0; x < w; x += 2) {
    rows[0][x] = '#';
  }
  for (int y = 0; y < h; y += 2) {
    rows[y][0] = '#';
  }
  const int longest = std::uniform_int_distribution<int>(5, 7)(random);
  while (BreakLongRuns(rows, longest, true, random) | BreakLongRuns(rows, longest, false, random)) {
  }
  char name[32];
  std::snprintf(name, sizeof name, "designed_%02d_%dx%d", index, w, h);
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
int WriteDeck(const TPuzzle& puzzle, const std::filesystem::path& deck) {
  std::ofstream out(deck);
  out << ".UNIQUE 1\n.DICTIONARY 1 answers.txt\n";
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

void WriteAnswers(const std::filesystem::path& dir) {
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
  std::ofstream txt(dir / "answers.txt");
  std::ofstream cwl(dir / "answers.cwl", std::ios::binary);
  int n = 0;
  for (const std::string& a : answers) {
    txt << a << "\n";
    cwl << "w" << n++ << "," << a << "\r\n";
  }
  std::printf("answers: %d (of %d words)\n\n", n, puzzle.CWList()->Count());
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

TRun RunSmart(double limit, const std::string& layout, const std::filesystem::path& dir) {
  char command[512];
  std::snprintf(command, sizeof command,
                "'%s' fill '%s' answers.cwl out.plo --smart --seconds %.0f", NELVO_CLI,
                layout.c_str(), limit);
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

}  // namespace

int main(int argc, char** argv) {
  double limit = 20;
  std::string peer = "/usr/games/qxw";
  std::string only;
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
    }
  }
  std::filesystem::create_directories(dir);
  WriteAnswers(dir);

  std::printf("| layout | clue cells | slots | peer | peer s | smart fill | smart s |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  int peerSettled = 0, smartSettled = 0, missed = 0;
  std::vector<double> peerBoth, smartBoth;
  for (const TLayout& layout : Layouts()) {
    if (!only.empty() && layout.Name.find(only) == std::string::npos) {
      continue;
    }
    auto puzzle = MakePuzzle(layout);
    const std::string plo = layout.Name + ".plo";
    const std::string deck = layout.Name + ".deck";
    puzzle->SaveToFile(Utf8ToUtf16((dir / plo).string()));
    const int slots = WriteDeck(*puzzle, dir / deck);
    int clues = 0;
    for (const std::string& row : layout.Rows) {
      clues += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    }
    const TRun theirs = RunPeer(peer, limit, deck, dir);
    const TRun ours = RunSmart(limit, plo, dir);
    peerSettled += theirs.Settled();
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
