// The main window's menu bar and tool bar, built from named places. Every command joins a menu
// at one of the places below, so a feature living in a file of its own adds its commands where a
// user looks for them without touching the rest of the menu:
//
//   menu.Add(TMainMenu::mp_puzzle_fill, "aSmartFill", "&Smart fill", {}, [this] { ... });
//
// An action's object name ("aFill", "aUndo"…) finds it again (tests, enabling). Which actions
// are enabled is the window's to decide (TNelvoMain::UpdateActions).
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

class TMainMenu : public QObject {
  Q_OBJECT

 public:
  // The places, in menu order. Within a place, commands keep the order they were added in.
  enum TPlace {
    mp_file_open,    // File: opening layouts and puzzles
    mp_file_save,    // File: saving
    mp_file_export,  // File: exporting to other formats
    mp_file_list,    // File: the word list
    mp_file_print,   // File: printing
    mp_file_quit,    // File: leaving the program
    mp_edit_undo,    // Edit: undo and redo
    mp_edit_clear,   // Edit: clearing the grid and the use counts
    mp_puzzle_mode,  // Puzzle: the design, hand-fill and solve modes
    mp_puzzle_fill,  // Puzzle: filling and its options
    mp_puzzle_stop,  // Puzzle: stopping a running fill
    mp_puzzle_play,  // Puzzle: checking and revealing
    mp_view_zoom,    // View: zoom
    mp_view_panels,  // View: tool bar and side windows
    mp_help,         // Help
    mp_count
  };

  explicit TMainMenu(QMainWindow& window);

  // A new command at `place`, named `name`, running `run` when triggered.
  QAction* Add(TPlace place, const QString& name, const QString& text, const QKeySequence& keys,
               const std::function<void()>& run);
  // An action made elsewhere (an undo stack's, a check box's twin) joins `place`.
  void Add(TPlace place, QAction* action);
  // Shows `action` on the tool bar too, after the ones already there.
  void AddToToolBar(QAction* action);
  // A submenu at `place` (the recent files).
  QMenu* AddSubmenu(TPlace place, const QString& name, const QString& text);

  QAction* Action(const QString& name) const;
  QToolBar* ToolBar() const { return FToolBar; }

 private:
  QMenu* MenuOf(TPlace place) const;

  QMainWindow& FWindow;
  std::array<QAction*, mp_count> FEnds{};  // an invisible marker closing each place
  QToolBar* FToolBar = nullptr;
};
