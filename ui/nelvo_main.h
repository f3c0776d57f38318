// The main window: the field area on the left, where the grid is drawn and clicked, and the
// control column on the right. It owns the one puzzle of the run.
//
// The window works in one of three states — edit (0), play (1) and manual (2) — which are never
// stored but read from the Edit/Play buttons and the Manual box each time; the state decides what
// a mouse press on the grid and a key press do. The commands are spread over several files by
// topic: construction and layout (nelvo_main.cpp), the buttons (nelvo_main_commands.cpp), the
// fill (nelvo_main_fill.cpp), the smart fill (nelvo_main_smart.cpp), mouse and keys
// (nelvo_main_input.cpp), zoom and scrolling (nelvo_main_view.cpp), the recent files, last
// folder and window geometry kept between runs (nelvo_main_settings.cpp), printing
// (nelvo_main_print.cpp), exporting (nelvo_main_export.cpp), the command-line open
// (nelvo_main_open.cpp) and solving by keyboard (nelvo_main_solve.cpp).
//
// Every dialog goes through TNelvoDialogs, so the tests answer them.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "grid_history.h"
#include "nelvo_dialogs.h"
#include "nelvo_filler.h"
#include "nelvo_grid_content.h"
#include "nelvo_types.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TCrossWord;
class TDesignChecks;
class TFieldView;
class TFieldWidget;
class TGridHistory;
class TMainMenu;
class TPuzzle;
class TSmartFillRun;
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

  static constexpr int kEditState = 0;
  static constexpr int kPlayState = 1;
  static constexpr int kManualState = 2;
  int State() const;
  void SetState(int v);

  TPuzzle& Puzzle() const { return *FPuzzle; }
  const QString& CWLFileName() const { return FCWLFileName; }
  TWordList* WordPicker() const { return FWordList; }
  TFieldWidget* FieldArea() const { return pField; }
  // The scroll area around the field widget, with the zoom.
  TFieldView* FieldView() const { return pFieldView; }
  // The menu bar and tool bar; features add their commands at its places.
  TMainMenu& Menu() const { return *FMenu; }
  // The undo history of the grid; its clean state is the last save.
  TGridHistory& History() const { return *FHistory; }
  // Whether the grid or the solving progress changed since the last save.
  bool Modified() const;
  // Saves the solving progress in the play state; true when it was saved. Until it is set,
  // Save saves the layout in every state and typing in the play state changes nothing to save.
  std::function<bool()> SaveProgressHook;
  // The solving progress changed (a letter typed, revealed…).
  void MarkProgressChanged();
  // Whether a fill is running (the commands that could change the grid are held back).
  bool Filling() const { return FFilling; }
  // How often a running Fill reports its progress, and so how soon it takes a Stop between
  // two failures.
  std::chrono::steady_clock::duration FillProgressInterval = TFiller::kProgressInterval;

  // Lays the grid out for the field area and repaints.
  void FormResize();
  // The key table of the play and manual states; `key` is a virtual-key code, set to 0 when
  // the key is consumed.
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
  // ---- construction (nelvo_main.cpp) ----
  void CreateControls();
  QWidget* CreateConfColumn();
  QFrame* CreateEditPanel();
  QFrame* CreatePlayPanel();
  void ConnectControls();
  void FormCreate();
  void ShowHistogram();
  void Repaint();
  void ShowSizeFields();
  void eFieldWidthExit(QLineEdit* sender);
  void RefuseSize(QLineEdit* sender, const QString& text);

  // ---- menus and tool bar (nelvo_main_menu.cpp) ----
  void CreateMenus();

  // ---- not losing work (nelvo_main_save.cpp) ----
  // Save: the layout in the edit state, the solving progress in the play state. True when
  // saved.
  bool SaveCommand();
  bool SaveLayoutTo(const QString& name);
  // Asks whether to save the changes before a command throws them away: true when the
  // command may go on (saved or discarded), false when the user cancelled.
  bool MayDiscardChanges();
  // A file replaced the grid: no undo leads back, nothing is modified, the title names it.
  void GridReplaced(const QString& name, bool isLayout);
  void SetDocumentName(const QString& name);
  void UpdateTitle();
  // Runs after an undo or redo has put a grid back.
  void GridRestored();
  // The status bar's report of the last fill speaks of a grid that is no longer shown.
  void ForgetFillOutcome();

  // ---- the buttons (nelvo_main_commands.cpp) ----
  void bEditClick();
  void bPlayClick();
  void eStopOnFailClick();
  void bSaveLayoutClick();
  bool SaveLayoutAs();
  void bLoadLayoutClick();
  // Reads the layout file `name` as Load Layout does: to edit, with the clue texts that still
  // fit its shape; false on an error, which has been shown.
  bool LoadLayout(const QString& name);
  void bSavePuzzleClick();
  // False when loading raised an error (the error was shown; a command that called this ends).
  bool bLoadPuzzleClick();
  // Reads the puzzle (or ipuz) file `name` as Load puzzle does; false on an error, which has
  // been shown.
  bool LoadPuzzle(const QString& name);
  // Loads the puzzle file `name` and plays it.
  void OpenPuzzleToPlay(const QString& name);
  void bLoadCWLClick();
  void bEditCWLClick();
  // Applies a scores file the user picks to the word list and saves the list (see
  // nelvo_main_scores.cpp).
  void LoadScoresClick();
  void bClearClick();
  void bClearPuzzleClick();
  void bCheckClick();
  // Runs a command that may raise a library error and shows the error's message; the command
  // ends at that point and the program goes on.
  bool RunAndReport(const std::function<void()>& command);
  void ReleasePicker();
  // The shared open and save dialogs: options and a default extension once set stay set, and
  // each keeps the last name chosen. An empty `defaultExt` leaves the dialog's as it is.
  QString AskOpenFile(const QString& filter, const QString& defaultExt = {});
  QString AskSaveFile(const QString& filter, const QString& defaultExt);

  // ---- the fill (nelvo_main_fill.cpp) ----
  void bFillClick();
  void DoFill();
  void PuzzleFailure(bool& docontinue);
  void showtimerTimer();
  void SetFilling(bool filling);
  // The filler's progress report: the status line and the window's events; false stops it.
  bool FillProgress(const TFillProgress& progress);
  void LetWindowHandleEvents();
  // The status line at the end of a fill that ran without an error.
  void ReportFillEnd(bool done, bool stopped, long long failures);
  // Stop (button, menu, Escape): a running Fill ends as "No" to the failure prompt ends it, a
  // smart fill puts the grid back.
  void StopFill();

  // ---- the smart fill (nelvo_main_smart.cpp) ----
  void bSmartFillClick();
  void SmartFillFinished();
  void ShowSmartProgress();

  // ---- mouse and keys (nelvo_main_input.cpp) ----
  // The virtual-key code of a Qt key (letters, space, editing and arrow keys); -1 for a key
  // outside the key table.
  static int VirtualKeyOf(int qtKey);
  void FormKeyDown(int& key);
  void pFieldMouseDown(Qt::MouseButton button, int x, int y);
  void EditMouseDown(int x, int y);
  void PlayMouseDown(int x, int y);
  void ManualMouseDown(Qt::MouseButton button, int x, int y);
  void WordListSelectCrossWord();
  void WordListAddCrossWord(std::unique_ptr<TCrossWord> cw);

  // ---- zoom and scrolling (nelvo_main_view.cpp) ----
  void AddZoomCommands();  // after CreateMenus
  void ZoomChanged();
  // Scrolls the selected cell into view when the selection has moved since the last call.
  void ShowCurrentCell();

  // ---- kept between runs (nelvo_main_settings.cpp) ----
  void AddRecentMenu();  // after CreateMenus
  void UpdateRecentMenu();
  // `name` was opened or saved as a layout or a puzzle: it heads File > Open Recent.
  void RememberFile(const QString& name, bool puzzle);
  // Opens a layout to edit, a puzzle to play; a file that is gone leaves the list.
  void OpenRecent(const TRecentFile& file);
  // The open and save dialogs start in the folder of the file last chosen in one, in this
  // run or an earlier one (until then, the open dialog in the examples' folder).
  void StartDialogsInLastFolder();
  void KeepFolderOf(const QString& chosen);
  // The size, place and tool bar of the last run; maximized on the first.
  void RestoreWindowGeometry();
  void SaveWindowGeometry();

  // ---- printing (nelvo_main_print.cpp) ----
  void bPrintClick();

  // ---- File > Export… (nelvo_main_export.cpp) ----
  void ExportClick();

  // ---- the command-line open (nelvo_main_open.cpp) ----
  void OpenCommandLineFile();
  void OpenCommandLineIpuz(const QString& name);

  // ---- solving by keyboard (nelvo_main_solve.cpp) ----
  QWidget* CreateSolvePanel();
  void AddSolveCommands();  // after CreateMenus
  void StartSolving();
  void StopSolving();
  void OfferResume(long long& seconds);
  // Tab and Shift+Tab while playing; whether the key was used.
  bool SolveKeyDown(int qtKey);
  void RevealAndRepaint(void (*reveal)(TPuzzle&));
  void ShowIfSolved();
  // The Save puzzle dialog, offering the layout's name with ".pzl"; refuses a ".plo" name.
  // Empty when cancelled or refused.
  QString AskPuzzleFileName();
  // The puzzle file the grid came from; empty when there is none or the grid has changed since.
  QString PuzzleFile() const;
  void SetPuzzleFile(const QString& name);
  // Saves the word list where an edited list belongs (see WordListFileToWrite).
  void SaveWordList();

  TNelvoDialogs& FDialogs;
  QString FExePath;
  QStringList FArgs;

  std::unique_ptr<TPuzzle> FPuzzle;
  QString FCWLFileName;
  TWordList* FWordList = nullptr;  // a child window of this one

  // The shared open and save dialogs; until a name is chosen the open dialog starts in the
  // folder of the example layouts. Export has a dialog of its own.
  TFileDialogRequest FOpenDialog;
  TFileDialogRequest FSaveDialog;
  QString FExportFileName;

  TGridHistory* FHistory = nullptr;
  QString FDocumentName;    // the file the grid came from or was saved to; shown in the title
  QString FLayoutFileName;  // the layout file Save writes without asking; empty: ask
  bool FProgressModified = false;
  bool FJoinNextPlacement = false;  // the picker's placement after making a word
  // The puzzle file the grid was loaded from or saved to, and the grid's fingerprint then.
  QString FPuzzleFileName;
  std::u16string FPuzzleFingerprint;

  bool FFilling = false;
  bool FCloseRequested = false;
  bool FStopRequested = false;  // Stop was asked for while Fill runs
  QElapsedTimer FFillClock;
  QElapsedTimer FSinceEvents;  // since the failure handler last let the window handle events
  // The smart fill running off the GUI thread, and the grid as it was before it started.
  std::unique_ptr<TSmartFillRun> FSmartRun;
  TGridContent FBeforeSmartFill;
  TGridSnapshot FSmartFillUndo;  // the same grid, for the undo step of the smart fill

  TMainMenu* FMenu = nullptr;
  QMenu* mRecent = nullptr;  // File > Open Recent
  TFieldView* pFieldView = nullptr;
  TFieldWidget* pField = nullptr;  // inside pFieldView
  TPoint FShownCell{-1, -1};       // the selected cell last scrolled into view
  QWidget* pConf = nullptr;
  QToolButton* bEdit = nullptr;
  QToolButton* bPlay = nullptr;
  QFrame* pEdit = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* eFieldWidth = nullptr;
  QLineEdit* eFieldHeight = nullptr;
  QPushButton* bSaveLayout = nullptr;
  QPushButton* bLoadLayout = nullptr;
  QPushButton* bSavePuzzle = nullptr;
  QPushButton* bClear = nullptr;
  QPushButton* bLoadCWL = nullptr;
  QPushButton* bClearPuzzle = nullptr;
  QCheckBox* eManual = nullptr;
  QCheckBox* eStopOnFail = nullptr;
  QPushButton* bEditCWL = nullptr;
  QPushButton* bFill = nullptr;
  QPushButton* bSmartFill = nullptr;
  QPushButton* bStop = nullptr;
  QLabel* lSmartFill = nullptr;  // the smart fill's progress line
  TSmartFillOptionsPanel* pSmartOptions = nullptr;  // min score and "Another fill"
  QTimer* smarttimer = nullptr;
  QFrame* pPlay = nullptr;
  QPushButton* bLoadPuzzle = nullptr;
  QPushButton* bCheck = nullptr;
  QPushButton* bPrint = nullptr;
  QComboBox* ePrintSheet = nullptr;  // what Print prints: as shown, puzzle or answer sheet
  QListWidget* eHistogram = nullptr;
  QTimer* showtimer = nullptr;
  TSolvePanel* pSolve = nullptr;
  TDesignChecks* FDesignChecks = nullptr;  // the design mistakes shown and asked about
};
