/*
 * Builds the menu bar from kMenus: each menu takes the consecutive places from First to Last, and
 * each place gets a separator and a hidden marker action kept in FEnds. Add inserts an action just
 * before its place's marker, so a place's commands appear in the order added and after those of
 * earlier places. The menu owning a place is found again through its marker's parent.
 */
#include "main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

struct TMenuPlan {
  const char* Title;
  TMainMenu::TPlace First;
  TMainMenu::TPlace Last;
};

// The ranges must follow TPlace order without gaps and together cover every place before mp_count,
// since FEnds gets its markers only here and MenuOf reads a place's marker.
constexpr TMenuPlan kMenus[] = {
    {QT_TRANSLATE_NOOP("TMainMenu", "&File"), TMainMenu::mp_file_open, TMainMenu::mp_file_quit},
    {QT_TRANSLATE_NOOP("TMainMenu", "&Edit"), TMainMenu::mp_edit_undo, TMainMenu::mp_edit_clear},
    {QT_TRANSLATE_NOOP("TMainMenu", "&Puzzle"), TMainMenu::mp_puzzle_mode,
     TMainMenu::mp_puzzle_play},
    {QT_TRANSLATE_NOOP("TMainMenu", "&View"), TMainMenu::mp_view_zoom, TMainMenu::mp_view_panels},
    {QT_TRANSLATE_NOOP("TMainMenu", "&Help"), TMainMenu::mp_help, TMainMenu::mp_help},
};

}  // namespace

TMainMenu::TMainMenu(QMainWindow& window) : QObject(&window), FWindow(window) {
  for (const TMenuPlan& plan : kMenus) {
    // The titles were marked for the "TMainMenu" context, which is where tr in this class looks
    // them up.
    QMenu* menu = window.menuBar()->addMenu(tr(plan.Title));
    for (int place = plan.First; place <= plan.Last; ++place) {
      // Qt folds the separators of empty places away.
      menu->addSeparator();
      // addAction with a text creates the marker with the menu as its parent, which is what MenuOf
      // relies on.
      FEnds[static_cast<size_t>(place)] = menu->addAction(QString());
      FEnds[static_cast<size_t>(place)]->setVisible(false);
    }
  }
  FToolBar = window.addToolBar(tr("Commands"));
  FToolBar->setObjectName("tbCommands");
  FToolBar->setFocusPolicy(Qt::NoFocus);
}

QMenu* TMainMenu::MenuOf(TPlace place) const {
  return qobject_cast<QMenu*>(FEnds[static_cast<size_t>(place)]->parent());
}

QAction* TMainMenu::Add(TPlace place, const QString& name, const QString& text,
                        const QKeySequence& keys, const std::function<void()>& run) {
  // Parented to the window, so Action finds it by object name through findChild.
  auto* action = new QAction(text, &FWindow);
  action->setObjectName(name);
  action->setShortcut(keys);
  // `run` is copied into the lambda, so the caller's function object need not outlive the call.
  connect(action, &QAction::triggered, this, [run] { run(); });
  Add(place, action);
  return action;
}

void TMainMenu::Add(TPlace place, QAction* action) {
  MenuOf(place)->insertAction(FEnds[static_cast<size_t>(place)], action);
}

void TMainMenu::AddToToolBar(QAction* action) {
  FToolBar->addAction(action);
}

QMenu* TMainMenu::AddSubmenu(TPlace place, const QString& name, const QString& text) {
  auto* submenu = new QMenu(text, &FWindow);
  submenu->setObjectName(name);
  // The submenu joins the place through its menu action, in the same order as any other command.
  Add(place, submenu->menuAction());
  return submenu;
}

QAction* TMainMenu::Action(const QString& name) const {
  return FWindow.findChild<QAction*>(name);
}
