/*
 * Saves and restores a player's solving progress as a JSON document: the typed letters per cell,
 * the seconds spent, the revealed cells and a fingerprint of the puzzle's layout and clues.
 * CaptureProgress or ProgressFromLetters build a TSolvingProgress, ProgressFileBytes turns it into
 * bytes and SaveProgressToFile hands them to WriteFileAtomic. LoadProgressFromFile or
 * ReadProgressFile check the size, then parse and validate through ReadProgress. The reader checks
 * shape and letter form but not the puzzle, so a loaded progress must pass ProgressFits against
 * the open puzzle before ApplyProgress writes it in. Every refusal while reading becomes an
 * EVekError whose message says the file is left aside.
 */
#include "nelvo_progress.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_json.h"
#include "vek_json_exception.h"
#include "vek_numbers.h"
#include "vek_utils.h"

namespace {

// FNV-1a over 16-bit units: stable across runs and machines.
class TFingerprint {
 public:
  void Add(const std::u16string& text) {
    for (char16_t c : text) {
      AddUnit(c);
    }
    AddUnit(0xFFFF);  // ends the text, so "AB"+"C" differs from "A"+"BC"
  }
  // A number is hashed as its decimal text with the same end marker, so 12 followed by 3 differs
  // from 1 followed by 23.
  void Add(long long n) { Add(IntToStr(n)); }
  std::u16string Text() const {
    static const char16_t kHex[] = u"0123456789abcdef";
    std::u16string text;
    // Sixteen hex digits, highest nibble first, so the text always has the same length and
    // compares like the hash itself.
    for (int shift = 60; shift >= 0; shift -= 4) {
      text.push_back(kHex[(FHash >> shift) & 0xF]);
    }
    return text;
  }

 private:
  void AddUnit(char16_t c) {
    FHash ^= c;
    FHash *= 0x100000001B3ULL;
  }
  uint64_t FHash = 0xCBF29CE484222325ULL;
};

TJsonValue* StringValue(const std::u16string& s) {
  int p = 1;
  return new TJsonValue(JsonEncode(s), p);
}

// Checks the row count and then every row's width, so a ragged grid never counts as the puzzle's
// size.
bool SameSize(const TPuzzle& puzzle, const TLetterGrid& letters) {
  if (static_cast<int>(letters.size()) != puzzle.FieldHeight()) {
    return false;
  }
  for (const auto& row : letters) {
    if (static_cast<int>(row.size()) != puzzle.FieldWidth()) {
      return false;
    }
  }
  return true;
}

// The most a cell takes in the file: a letter of two UTF-16 units, each written as "\uXXXX",
// in quotes, with its comma, line end and indentation; and, when its letter was revealed, its
// [x, y] pair in "Revealed", written over several indented lines.
constexpr std::uintmax_t kMostBytesPerCell = 2 * 6 + 2 + 1 + 2 + 3 + 48;
// A progress file of the largest grid the program opens, with room for the members around it;
// anything larger is no progress file (and would take memory for nothing).
constexpr std::uintmax_t kMaxProgressFileBytes =
    static_cast<std::uintmax_t>(kMaxFieldSize) * kMaxFieldSize * kMostBytesPerCell +
    kMaxFieldSize * 16 + 4096;

// Shifting by 20 divides by 1048576 and rounds down, so the message gives whole units.
const std::u16string kTooLarge =
    u"it is larger than " + IntToStr(static_cast<long long>(kMaxProgressFileBytes >> 20)) +
    u" MB, more than the largest grid needs";

struct TRefusal {
  std::u16string Reason;
};

std::u16string LeftAside(const std::u16string& fnm, const std::u16string& reason) {
  return u"Not a solving progress file: '" + QuotedPath(fnm) + u"' (" + reason + u"); it is left aside.";
}

// Anything TryStrToInt cannot read as a 32-bit whole number is refused, with the member's name in
// the reason.
int32_t IntegerMember(const TJsonValue& document, const std::u16string& name) {
  int32_t value = 0;
  if (!TryStrToInt(document.GetValues(name), value)) {
    throw TRefusal{u"\"" + name + u"\" is not a whole number"};
  }
  return value;
}

// One letter (IJ counts as one) or nothing: what a cell of a puzzle can hold.
bool IsCellLetter(const std::u16string& s) {
  // For example "IJ" passes (one letter in two units), "AB" fails on LetterCount, and " " fails
  // because its first unit is not above a space.
  return s.empty() || (LetterCount(s) == 1 && s.size() <= 2 && s[0] > u' ');
}

void ReadRevealed(const TJsonValue& document, TSolvingProgress& progress);

// The checks run in order: a puzzle name, a size within 1 to kMaxFieldSize, a time not below 0,
// then every cell. The first failure throws a TRefusal, and no partial progress is returned.
TSolvingProgress ReadProgress(const TJsonValue& document) {
  TSolvingProgress progress;
  progress.Fingerprint = document.GetValuesDecoded(u"Puzzle");
  if (progress.Fingerprint.empty()) {
    throw TRefusal{u"it names no puzzle"};
  }
  const int width = IntegerMember(document, u"FieldWidth");
  const int height = IntegerMember(document, u"FieldHeight");
  if (width < 1 || height < 1 || width > kMaxFieldSize || height > kMaxFieldSize) {
    throw TRefusal{u"its grid size is out of range"};
  }
  progress.Seconds = IntegerMember(document, u"Seconds");
  if (progress.Seconds < 0) {
    throw TRefusal{u"its time is below 0"};
  }
  // The grid is sized from the stored width and height, not from the array in the document, and
  // each cell is read by its own [y,x] path.
  progress.Letters.assign(static_cast<size_t>(height),
                          std::vector<std::u16string>(static_cast<size_t>(width)));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::u16string& letter = progress.Letters[y][x];
      letter = document.GetValuesDecoded(u"Letters[" + IntToStr(y) + u"," + IntToStr(x) + u"]");
      if (!IsCellLetter(letter)) {
        throw TRefusal{u"a cell holds more than one letter"};
      }
    }
  }
  ReadRevealed(document, progress);
  return progress;
}

// The optional "Revealed": [[x, y], ...] of the cells a reveal gave away.
void ReadRevealed(const TJsonValue& document, TSolvingProgress& progress) {
  const TJSonArray* cells = TJsonValue::JsonArray(document.GetJsonValuesByName(u"Revealed"));
  if (cells == nullptr) {
    return;
  }
  // Letters has at least one row here, because ReadProgress refuses a height below 1 before it
  // calls this.
  const int width = static_cast<int>(progress.Letters[0].size());
  const int height = static_cast<int>(progress.Letters.size());
  // Each pair is read through its [i,0] and [i,1] paths; one pair outside the grid rejects the
  // whole file.
  for (int i = 0; i < cells->Count(); ++i) {
    const std::u16string at = u"Revealed[" + IntToStr(i) + u",";
    const TPoint cell{IntegerMember(document, at + u"0]"), IntegerMember(document, at + u"1]")};
    if (cell.X < 0 || cell.Y < 0 || cell.X >= width || cell.Y >= height) {
      throw TRefusal{u"a revealed cell lies outside the grid"};
    }
    progress.Revealed.push_back(cell);
  }
}

// The letters a player may have put into the puzzle: those typed on the keyboard and those of
// its answers (revealed).
bool IsLetterOf(const std::u16string& letter, const TLetterGrid& answers) {
  // An empty cell, IJ or a single ASCII capital always passes; anything else, such as an accented
  // letter, passes only when some answer cell holds it.
  if (letter.empty() || letter == u"IJ" || (letter.size() == 1 && letter[0] >= u'A' &&
                                            letter[0] <= u'Z')) {
    return true;
  }
  for (const auto& row : answers) {
    if (std::find(row.begin(), row.end(), letter) != row.end()) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::u16string ProgressFileFor(const std::u16string& puzzleFile) {
  return puzzleFile + u".progress";
}

// Only the layout and clues go in, never the typed letters, so the fingerprint stays the same
// while the player fills the grid and changes when the puzzle is edited.
std::u16string PuzzleFingerprint(const TPuzzle& puzzle) {
  TFingerprint f;
  f.Add(puzzle.FieldWidth());
  f.Add(puzzle.FieldHeight());
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.Cells(x, y);
      f.Add(cell->CellType());
      for (int i = 0; i < cell->CrossWords->Count(); ++i) {
        const TCrossWord* cw = cell->GetCrossWord(i);
        f.Add(cw->Description);
        f.Add(cw->Direction);
        f.Add(cw->NumCells);
        f.Add(cw->Solution);
      }
    }
  }
  return f.Text();
}

TSolvingProgress CaptureProgress(const TPuzzle& puzzle, long long seconds) {
  TSolvingProgress progress;
  progress.Fingerprint = PuzzleFingerprint(puzzle);
  progress.Seconds = seconds;
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    progress.Letters.emplace_back();
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.Cells(x, y);
      // Non-letter cells are stored empty so every row keeps the field's width; a revealed flag is
      // kept only for a cell that still holds a letter.
      const bool letterCell = cell->CellType() == ct_text;
      progress.Letters.back().push_back(letterCell ? cell->CellChar() : u"");
      if (letterCell && cell->Revealed() && !cell->CellChar().empty()) {
        progress.Revealed.push_back({x, y});
      }
    }
  }
  return progress;
}

bool ProgressFits(const TPuzzle& puzzle, const TSolvingProgress& progress) {
  // The fingerprint is compared first; the size check still guards Letters, and the letter check
  // keeps characters the puzzle cannot hold out of the grid.
  if (progress.Fingerprint != PuzzleFingerprint(puzzle) || !SameSize(puzzle, progress.Letters)) {
    return false;
  }
  const TLetterGrid answers = SolutionLetters(puzzle);
  for (const auto& row : progress.Letters) {
    for (const std::u16string& letter : row) {
      if (!IsLetterOf(letter, answers)) {
        return false;
      }
    }
  }
  return true;
}

// Expects a progress that passed ProgressFits, since Letters is indexed by the puzzle's own size.
void ApplyProgress(TPuzzle& puzzle, const TSolvingProgress& progress) {
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      if (TCell* cell = puzzle.Cells(x, y); cell->CellType() == ct_text) {
        cell->SetCellChar(progress.Letters[y][x]);
      }
    }
  }
  for (TPoint p : progress.Revealed) {
    // A revealed point is applied only to a letter cell that is present and holds a letter, so an
    // emptied cell does not stay marked.
    if (TCell* cell = puzzle.Cells(p.X, p.Y);
        cell != nullptr && cell->CellType() == ct_text && !cell->CellChar().empty()) {
      cell->SetRevealed(true);
    }
  }
}

TSolvingProgress ProgressFromLetters(const TPuzzle& puzzle, const TLetterGrid& letters,
                                     std::vector<TPoint>* leftOut) {
  // The capture supplies the fingerprint, the field's shape and the puzzle's current revealed
  // cells; only its letters are cleared, and the time starts at 0.
  TSolvingProgress progress = CaptureProgress(puzzle, 0);
  for (auto& row : progress.Letters) {
    std::fill(row.begin(), row.end(), std::u16string());
  }
  const TLetterGrid answers = SolutionLetters(puzzle);
  // Rows or columns beyond the puzzle are ignored, and missing ones leave cells empty. A letter is
  // first upper-cased in ASCII, so "a" becomes "A"; one that is still not allowed is blanked, and
  // its cell is reported in leftOut when that is given.
  for (int y = 0; y < puzzle.FieldHeight() && y < static_cast<int>(letters.size()); ++y) {
    for (int x = 0; x < puzzle.FieldWidth() && x < static_cast<int>(letters[y].size()); ++x) {
      if (puzzle.Cells(x, y)->CellType() != ct_text) {
        continue;
      }
      std::u16string letter = UpperCaseAscii(letters[y][x]);
      if (!IsCellLetter(letter) || !IsLetterOf(letter, answers)) {
        letter.clear();
        if (leftOut != nullptr) {
          leftOut->push_back({x, y});
        }
      }
      progress.Letters[y][x] = letter;
    }
  }
  return progress;
}

bool HasLetters(const TLetterGrid& letters) {
  for (const auto& row : letters) {
    for (const std::u16string& letter : row) {
      if (!letter.empty()) {
        return true;
      }
    }
  }
  return false;
}

std::string ProgressFileBytes(const TSolvingProgress& progress) {
  TJsonValue document(js_object);
  document.SetValuesDecoded(u"Puzzle", progress.Fingerprint);
  // The width is taken from the first row, or 0 for an empty grid.
  document.SetValues(
      u"FieldWidth",
      IntToStr(static_cast<long long>(progress.Letters.empty() ? 0 : progress.Letters[0].size())));
  document.SetValues(u"FieldHeight", IntToStr(static_cast<long long>(progress.Letters.size())));
  document.SetValues(u"Seconds", IntToStr(progress.Seconds));
  auto rows = std::make_unique<TJsonValue>(js_array);
  for (const auto& row : progress.Letters) {
    auto cells = std::make_unique<TJsonValue>(js_array);
    for (const std::u16string& letter : row) {
      cells->JsonArray()->Add(StringValue(letter));
    }
    rows->JsonArray()->Add(cells.release());
  }
  // The array is released only when the document reports that it took it; otherwise the unique_ptr
  // frees it when the function returns.
  if (document.SetJsonValuesByName(u"Letters", rows.get())) {
    rows.release();
  }
  // Revealed is written only when there are revealed cells, which matches ReadRevealed treating it
  // as optional.
  if (!progress.Revealed.empty()) {
    TM2DI cells;
    for (TPoint p : progress.Revealed) {
      cells.push_back({p.X, p.Y});
    }
    auto revealed = std::make_unique<TJsonValue>(cells);
    if (document.SetJsonValuesByName(u"Revealed", revealed.get())) {
      revealed.release();
    }
  }
  return document.FileBytes();
}

void SaveProgressToFile(const TSolvingProgress& progress, const std::u16string& fnm) {
  WriteFileAtomic(fnm, ProgressFileBytes(progress));
}

namespace {

// The progress a document read by `load` holds; `fnm` names the file in the messages.
template <typename Load>
TSolvingProgress ProgressOf(const std::u16string& fnm, Load load) {
  // Parse errors and refusals both become an EVekError that names the file; any other exception
  // passes through unchanged.
  TJsonValue document;
  try {
    load(document);
  } catch (const EJsonException&) {
    throw EVekError(LeftAside(fnm, u"it is not a JSON document"));
  }
  try {
    return ReadProgress(document);
  } catch (const TRefusal& refusal) {
    throw EVekError(LeftAside(fnm, refusal.Reason));
  }
}

}  // namespace

TSolvingProgress LoadProgressFromFile(const std::u16string& fnm) {
  std::error_code error;
  // When the size cannot be read, the check is skipped and LoadFromFile is left to report the
  // problem.
  const auto size = std::filesystem::file_size(PathToNative(fnm), error);
  if (!error && size > kMaxProgressFileBytes) {
    throw EVekError(LeftAside(fnm, kTooLarge));
  }
  return ProgressOf(fnm, [&](TJsonValue& document) { document.LoadFromFile(fnm); });
}

TSolvingProgress ReadProgressFile(const std::string& bytes, const std::u16string& fnm) {
  // The same limit as for files, applied to bytes already in memory before any parsing.
  if (bytes.size() > kMaxProgressFileBytes) {
    throw EVekError(LeftAside(fnm, kTooLarge));
  }
  return ProgressOf(fnm, [&](TJsonValue& document) { document.LoadFromBytes(bytes); });
}

uintmax_t MaxProgressFileBytes() {
  return kMaxProgressFileBytes;
}
