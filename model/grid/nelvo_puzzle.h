// The grid of an arrow-word crossword: a rectangle of cells, its word list, the current cell and
// the layout of the last drawing. The clue entries of the clue cells are derived from the shape
// every time the shape changes (ConfigureCells). Drawing and hit-testing live in the render
// layer, which reads and writes the layout fields below.
//
// The operations are spread over several files by topic: grid (nelvo_puzzle.cpp), word-list file
// (nelvo_cwl_file.cpp), documents (nelvo_puzzle_files.cpp), slots (nelvo_placement.cpp), filler
// (nelvo_filler.cpp) and play (nelvo_play.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nelvo_cell.h"
#include "nelvo_crossword.h"
#include "nelvo_crosswordlist.h"
#include "nelvo_language.h"
#include "nelvo_puzzle_info.h"
#include "nelvo_scores_file.h"
#include "nelvo_types.h"
#include "vek_obj.h"

class TJsonValue;
class TPuzzle;
class TWordIndex;

// The cells, indexed [row][column]: Field[y][x]. Every slot holds its own cell.
using TField = std::vector<std::vector<TCell*>>;

// Raised by the filler after each failed attempt; setting `docontinue` to false stops it.
using TFailureEvent = std::function<void(TPuzzle* sender, bool& docontinue)>;
// A message for the user (the model shows no window): text and caption.
using TMessageEvent =
    std::function<void(const std::u16string& text, const std::u16string& caption)>;

// How a puzzle starts. The program passes the default word-list file (see
// DefaultWordListFileFor) and the callback that shows messages.
struct TPuzzleSetup {
  std::u16string DefaultWordListFile;
  TMessageEvent OnMessage;
  bool ReadDefaultList = true;
};

// The default word-list file of an executable: its folder, its base name and ".cwl".
std::u16string DefaultWordListFileFor(const std::u16string& exePath);

// The grid never has fewer than 1 or more than this many columns or rows.
constexpr int kMaxFieldSize = 1000;

class TPuzzle : public TVekObj {
 public:
  // An 8 x 7 grid of letter cells; reads the default word list when the setup asks for it.
  explicit TPuzzle(const TPuzzleSetup& setup = {});
  ~TPuzzle() override;
  TVekClassRef ClassType() const override;
  TPuzzle(const TPuzzle&) = delete;
  TPuzzle& operator=(const TPuzzle&) = delete;

  // Raises EVekError unless 1 <= w, h <= kMaxFieldSize.
  static void CheckFieldSize(int w, int h);

  // ---- grid ----
  // A new grid of w columns and h rows of letter cells (nothing changes at the present size).
  void SetSize(int w, int h);
  TCell* GetCells(int x, int y) const;  // null outside the grid
  TCell* Cells(int x, int y) const { return GetCells(x, y); }
  bool LegalPosition(TPoint cpos) const;
  // Outside the grid or a clue cell: where an answer run stops.
  bool IsStopPosition(int x, int y) const;
  int CountLetterCells(int x, int y, int dx, int dy) const;
  // Every place gets a new letter cell; the cell it held is freed.
  void CreateCells();
  // Frees every cell and leaves the grid empty (no rows, no columns): no place keeps a freed cell.
  void FreeCells();
  // Toggles the cell type at `cp` (if in the grid) and re-derives all clue entries.
  void ChangeState(TPoint cp);
  void ConfigureCells();
  void ConfigureCell(int x, int y);  // (x, y) must lie in the grid
  void ClearContent();
  void ClearField();
  void ClearSelection();
  TPoint NextCell(TPoint p) const;
  // Every clue entry has a description, and there is at least one.
  bool Filled() const;

  TPoint CurCell() const { return FCurCell; }
  void SetCurCell(TPoint p);
  const TField& Field() const { return FField; }
  TField& Field() { return FField; }
  // The grid takes over the cells of `f` and frees those of its own that `f` does not hold.
  // Raises EVekError, changing nothing, unless `f` is empty or a rectangle of distinct cells
  // within the size limits.
  void SetField(const TField& f);
  int FieldWidth() const;
  int FieldHeight() const;
  // Resize the grid: the cells inside both bounds stay, those cut off are freed, new places get
  // new letter cells. An empty grid counts as one row (or column) for the other setter.
  void SetFieldWidth(int w);
  void SetFieldHeight(int h);
  TCrossWordList* CWList() const { return FCWList; }

  // ---- layout of the last drawing (written by the render layer) ----
  double CellSize() const { return FCellSize; }
  void SetCellSize(double s) { FCellSize = s; }
  TRect FieldRect() const { return FRect; }
  void SetFieldRect(TRect r) { FRect = r; }
  int CrossTextFontSize() const { return FCrossFntSz; }
  void SetCrossTextFontSize(int s) { FCrossFntSz = s; }
  int TextCellFontSize() const { return FTextFntSz; }
  void SetTextCellFontSize(int s) { FTextFntSz = s; }
  TColor LineColor() const { return FLineColor; }
  void SetLineColor(TColor c) { FLineColor = c; }

  // ---- solution word (nelvo_solution_word.h) ----
  // The cells whose letters, in this order, spell the solution word; stored in the files only
  // when there are any.
  const std::vector<TPoint>& SolutionCells() const { return FSolutionCells; }
  void SetSolutionCells(std::vector<TPoint> cells) { FSolutionCells = std::move(cells); }

  // ---- title, author, copyright and notes (nelvo_puzzle_info.h) ----
  const TPuzzleInfo& Info() const { return FInfo; }
  void SetInfo(TPuzzleInfo info) { FInfo = std::move(info); }

  // ---- the language of its clues and answers (nelvo_language.h) ----
  TLanguage Language() const { return FLanguage; }
  void SetLanguage(TLanguage language) { FLanguage = language; }

  // ---- word list ----
  // Appends `cw` (the list takes it over) and re-sorts the list.
  void AddCrossWord(TCrossWord* cw);
  // Replaces the word list by the words of `fnm` (empty: the default word-list file).
  void LoadCrossWordList(const std::u16string& fnm);
  // As LoadCrossWordList with the same messages, but a file that gives no word at all (or is
  // missing) leaves the list as it is; whether the list was replaced.
  bool ReplaceCrossWordList(const std::u16string& fnm);
  // Writes the word list to `fnm` and its scores beside it (see ScoresFileFor).
  void SaveCrossWordList(const std::u16string& fnm);
  // Gives the answers of the list the scores of the scores file `fnm`; malformed lines are one
  // message. Raises EVekError when the file cannot be read.
  TScoresApplied LoadScores(const std::u16string& fnm);

  // ---- layout and puzzle documents ----
  void LoadFromFile(const std::u16string& fnm) override;
  void SaveToFile(const std::u16string& fnm) override;
  // Loads a layout to edit: the clue entries are derived anew from the shape; where a clue
  // cell's stored entries agree with the derived ones (count, and per entry direction and
  // length, in order) they keep their clue texts, answers and use counts.
  void LoadLayoutFromFile(const std::u16string& fnm);
  // Derives every clue entry anew; where a clue cell's entries agree with the derived ones
  // (count, and per entry direction and length, in order) they keep their clue texts, answers
  // and use counts.
  void ConfigureCellsKeepingClues();
  // ChangeState for the window: toggles the cell at `cp` (if in the grid), then derives the
  // entries anew; each derived entry keeps the clue text, answer and use count of the entry of
  // its clue cell that ran the same way and was as long (its cells are the same).
  void ToggleCellKeepingClues(TPoint cp);
  // Empties every letter, then saves.
  void SavePuzzleToFile(const std::u16string& fnm);
  TJsonValue* AsJson() const;  // the caller owns the result
  void SetAsJson(const TJsonValue* v);

  // ---- slots: masks and placement ----
  // Moves `cpos` from a clue cell to the first cell of a slot of direction `dt`; the run's step.
  TPoint MakeDPos(TDirectionType dt, TPoint& cpos) const;
  // Sets `wm` to the mask of the slot of entry `cw` of the clue cell at `cpos`; always false.
  bool MakeWordMask(TPoint cpos, const TCrossWord* cw, TLongStringArray& wm) const;
  int FreeSpaces(const TLongStringArray& wm) const;
  // The word MatchWord finds (its use count raised); the word list is re-sorted after it.
  TCrossWord* FittingWord(const TLongStringArray& wordmask);
  void FillSolution(TPoint cpos, TCrossWord* cw, TCrossWord* cwsrc);
  void ClearSolution(TPoint cpos, TCrossWord* cw, const TLongStringArray& wm);
  bool HasSolution(TPoint cp, int ix) const;

  // ---- automatic filler (the run is TFiller's, see nelvo_filler.h) ----
  // Fill's first step: empties the grid when `doclear`; the word list's index, in line with
  // the list, for whatever fills the grid next.
  TWordIndex& PrepareFill(bool doclear);
  bool Fill(bool doclear);
  bool FillPuzzle(const std::u16string& indent);
  bool FindLeastFreeCell(int& x, int& y, int& ix);
  // The candidate view of entry `ix` of the cell at `cp`, or null; the caller deletes it.
  TCrossWordList* FillCell(TPoint cp, int ix) const;
  bool HasBlockedCells();
  bool DoContinue() const { return FDoContinue; }
  bool StopOnFail() const { return FStopOnFail; }
  void SetStopOnFail(bool b) { FStopOnFail = b; }

  // ---- play and check ----
  void PlayCell(TPoint cp, int ix);
  void SetCurCellContent(const std::u16string& s);
  void NextSelectedCell();
  bool PrevSelectedCell();
  void SelectCrossWord(TPoint cpos, int ix);
  bool FindNextCrossWord(int& x, int& y) const;
  bool FindPrevCrossWord(int& x, int& y) const;
  void ClearCellContent(TPoint cp);
  void Check();

  TFailureEvent OnFailure;
  TMessageEvent OnMessage;

 private:
  void ShowMessage(const std::u16string& text, const std::u16string& caption) const;
  void ResizeField(int w, int h);
  // Adds the words of the word-list file `file` (which exists) to `list`, reporting lines
  // without a solution, and their scores from the scores file beside it, when there is one.
  void ReadCrossWordList(const std::u16string& file, TCrossWordList& list) const;
  TScoresApplied ReadScores(const std::u16string& file, TCrossWordList& list) const;
  // The word list's index, brought in line with the list first.
  TWordIndex& WordIndex() const;
  // Whether a word of the list that is not in use fits the slot of `cw` at `cp` as it is now.
  bool HasFittingWord(TWordIndex& index, TPoint cp, const TCrossWord* cw) const;

  double FCellSize = 0;
  TPoint FCurCell{-1, -1};
  TCrossWordList* FCWList = nullptr;
  int FCrossFntSz = 0;
  bool FDoContinue = false;
  TField FField;
  TColor FLineColor = 0;
  TRect FRect;
  std::vector<TPoint> FSolutionCells;
  TPuzzleInfo FInfo;
  TLanguage FLanguage = TLanguage::English;
  bool FStopOnFail = false;
  int FTextFntSz = 0;
  std::u16string FDefaultWordListFile;
  // Built on first use and checked against the list before every use (see TWordIndex).
  mutable std::unique_ptr<TWordIndex> FWordIndex;
};

// The pending I of typing (one for the whole program): empties it. Defined with play.
void ClearPendingI();
