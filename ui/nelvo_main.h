// The main window: the field area on the left, where the grid is drawn and clicked, and the
// control column on the right. It shows one document (nelvo_document.h: the puzzle, its files,
// its mode, its undo history) and keeps none of that itself.
//
// Every command is a QAction made in one place (nelvo_main_actions.cpp), shown in the menus,
// on the tool bar and, through QToolButton::setDefaultAction, as the buttons of the control
// column; UpdateActions is the one function that decides which commands are enabled, from the
// document's mode, whether a fill runs, and what there is to work on. The modes (design, hand
// fill, solve) are an exclusive group of actions.
//
// The commands are spread over several files by topic: construction and layout
// (nelvo_main.cpp), the actions, modes and enabled states (nelvo_main_actions.cpp), the files
// (nelvo_main_commands.cpp), not losing work (nelvo_main_save.cpp), both fills
// (nelvo_main_fill.cpp), mouse and keys (nelvo_main_input.cpp), zoom and scrolling
// (nelvo_main_view.cpp), what is kept between runs (nelvo_main_settings.cpp), printing
// (nelvo_main_print.cpp), exporting (nelvo_main_export.cpp), the command-line open
// (nelvo_main_open.cpp), solving (nelvo_main_solve.cpp) and generating (nelvo_main_generate.cpp).
//
// Every dialog goes through TNelvoDialogs, so the tests answer them.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "generate_dialog.h"
#include "grid_history.h"
#include "nelvo_dialogs.h"
#include "nelvo_document.h"
#include "nelvo_filler.h"
#include "nelvo_language.h"
#include "nelvo_solving.h"
#include "nelvo_types.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;
class TBackgroundJob;
class TCrossWord;
class TDesignChecks;
class TFieldView;
class TFieldWidget;
class TFillRun;
class TGenerateRun;
class TJobRunner;
class TMainMenu;
class TPuzzle;
class TSmartFillOptionsPanel;
class TSolvePanel;
class TWordList;
struct TRecentFile;

class TNelvoMain : public QMainWindow {
  Q_OBJECT

 public:
  // `exePath` is the program's executable: the default word list and the examples are found
  // from it (nelvo_data_files.h), and a file named by `args` (the arguments after the program
  // name) is also looked for in its folder.
  TNelvoMain(TNelvoDialogs& dialogs, const QString& exePath, const QStringList& args,
             QWidget* parent = nullptr);
  ~TNelvoMain() override;

  // The document's mode by the numbers of old: edit (design) 0, play (solve) 1, manual (hand
  // fill) 2. SetState changes the mode and runs no command.
  static constexpr int kEditState = 0;
  static constexpr int kPlayState = 1;
  static constexpr int kManualState = 2;
  int State() const;
  void SetState(int v);

  TNelvoDocument& Document() const { return *FDoc; }
  TPuzzle& Puzzle() const { return FDoc->Puzzle(); }
  const QString& CWLFileName() const { return FDoc->WordListFile(); }
  TWordList* WordPicker() const { return FWordList; }
  TFieldWidget* FieldArea() const { return pField; }
  // What a box of the solution word's row shows for an empty cell in the present mode.
  std::u16string WordEmptyMark() const;
  // The scroll area around the field widget, with the zoom.
  TFieldView* FieldView() const { return pFieldView; }
  // The menu bar and tool bar; every command is one of its actions.
  TMainMenu& Menu() const { return *FMenu; }
  TGridHistory& History() const { return FDoc->History(); }
  bool Modified() const { return FDoc->Modified(); }
  // The solving progress changed (a letter typed, revealed…).
  void MarkProgressChanged();
  // Whether a fill (or another long job) runs.
  bool Filling() const { return FDoc->Busy(); }
  // How often a running Fill reports its progress, and so how soon it takes a Stop between
  // two failures.
  std::chrono::steady_clock::duration FillProgressInterval = TFiller::kProgressInterval;
  // Made instead of the fill a command asks for, when set: tests give a job that is slow on
  // purpose.
  std::function<std::unique_ptr<TFillRun>(const TPuzzle&, bool smart, bool doclear)> MakeFillRun;

  // Lays the grid out for the field area and repaints.
  void FormResize();
  // The key table of the solve and hand-fill modes; `key` is a virtual-key code, set to 0
  // when the key is consumed.
  void PlayKeyDown(int& key);
  // Whether `name` names a file, as given or in the program's folder; `found` is the name to use.
  bool FindFile(const QString& name, QString& found) const;
  // Saves the letters typed so far and the time spent in the progress file next to the puzzle
  // file (asking for a puzzle file first when the grid has none); false when cancelled or failed.
  bool SaveSolvingProgress();
  TSolvePanel* SolvePanel() const { return pSolve; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // ---- construction and layout (nelvo_main.cpp) ----
  void FormCreate();
  void CreateControls();
  QWidget* CreateConfColumn();
  QFrame* CreateEditPanel();
  QFrame* CreatePlayPanel();
  void ConnectDocument();
  void ShowHistogram();
  void Repaint();
  void UpdateTitle();
  // Runs after an undo or redo has put a grid back.
  void GridRestored();

  // ---- the size fields (nelvo_main.cpp) ----
  void ShowSizeFields();
  // Both fields were edited and left (Return, or the focus went elsewhere): one new size.
  void ApplySizeFields();

  // ---- the commands, the modes and their enabled states (nelvo_main_actions.cpp) ----
  void CreateActions();
  QAction* Command(int place, const char* name, const QString& text, const QKeySequence& keys,
                   const std::function<void()>& run);
  void AddModeActions();
  // The one place that decides which commands are enabled.
  void UpdateActions();
  // A mode chosen by the user: leaves the mode it is in (which may be refused) and enters it.
  void ChooseMode(TNelvoDocument::TMode mode);
  // The mode buttons and menu items show the document's mode.
  void ShowMode();
  // Enters the solve mode on the grid as it is (letters erased), or offers Load puzzle.
  void StartPlay();
  // Leaves the solve mode: asks about unsaved progress; false when the user cancels.
  bool LeaveSolving();

  // ---- not losing work (nelvo_main_save.cpp) ----
  // Save: the solving progress while solving, else the layout. True when saved.
  bool SaveCommand();
  bool SaveLayoutTo(const QString& name);
  // Asks whether to save the changes before a command throws them away: true when the
  // command may go on (saved or discarded), false when the user cancelled.
  bool MayDiscardChanges();
  // A file replaced the grid: the document forgets its history, the view shows the new grid.
  void GridReplaced(const QString& name, bool isLayout);
  // The status bar's and the smart fill's report of the last fill speak of a grid that is no
  // longer shown.
  void ForgetFillOutcome();

  // ---- files and the word list (nelvo_main_commands.cpp) ----
  bool SaveLayoutAs();
  void LoadLayoutCommand();
  // Reads the layout file `name` to design it, with the clue texts that still fit its shape;
  // false on an error, which has been shown.
  bool LoadLayout(const QString& name);
  void SavePuzzleCommand();
  // False when a file was chosen and could not be read (the error has been shown).
  bool LoadPuzzleCommand();
  // Reads the puzzle (or ipuz) file `name` and solves it when it is ready to be solved; false
  // on an error, which has been shown.
  bool LoadPuzzle(const QString& name);
  void LoadCWLCommand();
  // Reads the word-list file `name` in place of the list in use, reporting what went wrong.
  void OpenWordList(const QString& name);
  void EditCWLCommand();
  // Applies a scores file the user picks to the word list and saves the list (see
  // nelvo_main_scores.cpp).
  void LoadScoresCommand();
  void SaveWordList();
  void ClearUsedCommand();
  void ClearPuzzleCommand();
  void CheckCommand();
  // Runs a command that may raise a library error and shows the error's message; the command
  // ends at that point and the program goes on.
  bool RunAndReport(const std::function<void()>& command);
  void ReleasePicker();
  // The shared open and save dialogs: options and a default extension once set stay set, and
  // each keeps the last name chosen. An empty `defaultExt` leaves the dialog's as it is.
  QString AskOpenFile(const QString& filter, const QString& defaultExt = {});
  QString AskSaveFile(const QString& filter, const QString& defaultExt);

  // ---- the fills (nelvo_main_fill.cpp) ----
  void FillCommand(bool smart);
  // A long job starts on a worker: the commands that could disturb it are held back until it
  // ends; `finished` runs on this thread when it has returned.
  void StartJob(std::unique_ptr<TBackgroundJob> job, const std::function<void()>& progress,
                const std::function<void()>& finished);
  void EndJob();
  void StopFill();
  bool AskAfterFailure();
  void ShowFillProgress();
  void FillFinished();
  void ReportFillEnd();

  // ---- generating a whole arrow-word (nelvo_main_generate.cpp) ----
  void GenerateCommand();
  void ShowGenerateProgress();
  void GenerateFinished();

  // ---- mouse and keys (nelvo_main_input.cpp) ----
  // The virtual-key code of a Qt key (letters, space, editing and arrow keys); -1 for a key
  // outside the key table.
  static int VirtualKeyOf(int qtKey);
  void FormKeyDown(int& key);
  // Arrows move the design cursor, Space toggles its cell; whether the key was used.
  bool DesignKeyDown(int key);
  void ToggleCell(TPoint cell);
  void pFieldMouseDown(Qt::MouseButton button, int x, int y);
  void PlayMouseDown(int x, int y);
  void ManualMouseDown(Qt::MouseButton button, int x, int y);
  // A double click: in the hand-fill mode, on a clue cell with a placed answer, opens its clues.
  void pFieldDoubleClick(int x, int y);
  // Opens the clue texts of the clue cell at `cell` to be written (one undo step).
  void WriteCluesCommand(TPoint cell);
  void WordListSelectCrossWord();
  void WordListAddCrossWord(std::unique_ptr<TCrossWord> cw);

  // ---- zoom and scrolling (nelvo_main_view.cpp) ----
  void AddZoomCommands();
  void ZoomChanged();
  // Scrolls the selected cell into view when the selection has moved since the last call.
  void ShowCurrentCell();

  // ---- kept between runs (nelvo_main_settings.cpp) ----
  void AddRecentMenu();
  void UpdateRecentMenu();
  // `name` was opened or saved as a layout or a puzzle: it heads File > Open Recent.
  void RememberFile(const QString& name, bool puzzle);
  // Opens a layout to design, a puzzle to solve; a file that is gone leaves the list.
  void OpenRecent(const TRecentFile& file);
  // The open and save dialogs start in the folder of the file last chosen in one, in this
  // run or an earlier one (until then, the open dialog in the examples' folder).
  void StartDialogsInLastFolder();
  void KeepFolderOf(const QString& chosen);
  // The size, place and tool bar of the last run; maximized on the first.
  void RestoreWindowGeometry();
  void SaveWindowGeometry();

  // ---- printing and exporting (nelvo_main_print.cpp, nelvo_main_export.cpp) ----
  void PrintCommand();
  void ExportCommand();

  // ---- the puzzle's language (nelvo_main_language.cpp) ----
  void AddLanguageCommands();
  void SetLanguageCommand(TLanguage language);
  // Fills the puzzle from the word list of its language (called while it is designed): a list in use as it was
  // shipped gives way to it at once, a list of the user's own (edited or chosen) only when the
  // user says so.
  void WordListFollowsLanguage();

  // ---- the command-line open (nelvo_main_open.cpp) ----
  void OpenCommandLineFile();
  void OpenCommandLineIpuz(const QString& name);

  // ---- solving (nelvo_main_solve.cpp) ----
  QWidget* CreateSolvePanel();
  void AddSolveCommands();
  // The solve mode on the grid as it is now: the panel shows its clues, the clock starts
  // (from a saved progress when the user resumes). The solver starts from the letters `saved`
  // (an ipuz file's progress) when there are any, and the progress file may replace them.
  void StartSolving(const TLetterGrid& saved = {});
  void StopSolving();
  void OfferResume(long long& seconds);
  // Tab and Shift+Tab while solving; whether the key was used.
  bool SolveKeyDown(int qtKey);
  void RevealAndRepaint(void (*reveal)(TPuzzle&));
  void ShowIfSolved();
  // The Save puzzle dialog, offering the layout's name with ".pzl"; refuses a ".plo" name.
  // Empty when cancelled or refused.
  QString AskPuzzleFileName();

  TNelvoDialogs& FDialogs;
  QString FExePath;
  QStringList FArgs;
  TNelvoDocument* FDoc = nullptr;
  TWordList* FWordList = nullptr;  // a child window of this one

  // The shared open and save dialogs; until a name is chosen the open dialog starts in the
  // folder of the example layouts. Export has a dialog of its own.
  TFileDialogRequest FOpenDialog;
  TFileDialogRequest FSaveDialog;
  QString FExportFileName;
  bool FJoinNextPlacement = false;  // the picker's placement after making a word

  // The long job running on a worker, and what the fill that runs there needs at its end.
  std::unique_ptr<TJobRunner> FJob;
  std::function<void()> FJobFinished;
  std::function<void()> FJobProgress;
  TFillRun* FFillRun = nullptr;  // the job, while it is a fill
  bool FSmartFill = false;
  TGridSnapshot FBeforeFill;  // for the fill's undo step
  TGenerateRun* FGenerateRun = nullptr;  // the job, while it is a generation
  TGenerateDialog::TChoice FGenerateChoice;  // the last one, offered again
  bool FGenerateAsked = false;
  bool FCloseRequested = false;

  TMainMenu* FMenu = nullptr;
  QActionGroup* FModes = nullptr;
  QMenu* mRecent = nullptr;  // File > Open Recent
  TFieldView* pFieldView = nullptr;
  TFieldWidget* pField = nullptr;  // inside pFieldView
  TPoint FShownCell{-1, -1};       // the selected cell last scrolled into view
  int FLaidOutWordLetters = 0;     // the solution word's length the grid was laid out for
  TPoint FKeyCursor{-1, -1};       // the cell the arrow keys and Space work on while designing
  QFrame* pEdit = nullptr;
  QLineEdit* eFieldWidth = nullptr;
  QLineEdit* eFieldHeight = nullptr;
  QLabel* lSmartFill = nullptr;  // the smart fill's progress and outcome
  TSmartFillOptionsPanel* pSmartOptions = nullptr;  // min score and "Another fill"
  QFrame* pPlay = nullptr;
  QComboBox* ePrintSheet = nullptr;  // what Print prints: as shown, puzzle or answer sheet
  QListWidget* eHistogram = nullptr;
  TSolvePanel* pSolve = nullptr;
  TDesignChecks* FDesignChecks = nullptr;  // the design mistakes shown and asked about
};
