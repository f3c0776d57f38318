// What the window keeps between runs (user_settings.h): File > Open Recent, the folder the file
// dialogs start in, and the window's size, place and tool bar.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "main_menu.h"
#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "user_settings.h"

namespace {

const QString kGeometry = "MainWindow/Geometry";
const QString kWindowState = "MainWindow/State";

// The file's name; its whole path when another entry has the same name.
QString RecentText(const QList<TRecentFile>& files, qsizetype i) {
  const QString name = QFileInfo(files[i].Path).fileName();
  const bool shared = std::count_if(files.begin(), files.end(), [&](const TRecentFile& f) {
                        return QFileInfo(f.Path).fileName() == name;
                      }) > 1;
  QString shown = shared ? QDir::toNativeSeparators(files[i].Path) : name;
  return QString("&%1 %2").arg(i + 1).arg(shown.replace("&", "&&"));
}

}  // namespace

// ---- File > Open Recent ----

void TNelvoMain::AddRecentMenu() {
  mRecent = Menu().AddSubmenu(TMainMenu::mp_file_open, "mRecent", tr("Open &Recent"));
  // Built as it opens: the list may have changed since, and an entry's own command never
  // takes its menu apart under it.
  connect(mRecent, &QMenu::aboutToShow, this, &TNelvoMain::UpdateRecentMenu);
  UpdateRecentMenu();
}

void TNelvoMain::UpdateRecentMenu() {
  mRecent->clear();
  const QList<TRecentFile> files = RecentFiles();
  for (qsizetype i = 0; i < files.size(); ++i) {
    QAction* entry = mRecent->addAction(RecentText(files, i));
    entry->setObjectName(QString("aRecent%1").arg(i + 1));
    entry->setStatusTip(QDir::toNativeSeparators(files[i].Path));
    connect(entry, &QAction::triggered, this, [this, file = files[i]] { OpenRecent(file); });
  }
  if (files.isEmpty()) {
    mRecent->addAction(tr("No Recent Files"))->setEnabled(false);
  }
  mRecent->addSeparator();
  QAction* clear = mRecent->addAction(tr("&Clear List"), [] { ClearRecentFiles(); });
  clear->setObjectName("aClearRecent");
  clear->setEnabled(!files.isEmpty());
}

void TNelvoMain::RememberFile(const QString& name, bool puzzle) {
  AddRecentFile({name, puzzle});
}

void TNelvoMain::OpenRecent(const TRecentFile& file) {
  if (!QFileInfo(file.Path).isFile()) {
    RemoveRecentFile(file.Path);
    FDialogs.ShowError(this,
                       tr("\"%1\" no longer exists.\r\n\r\nIt has been removed from the recent "
                          "files.")
                           .arg(QDir::toNativeSeparators(file.Path)),
                       tr("Open Recent"));
    return;
  }
  if (!MayDiscardChanges()) {
    return;
  }
  FOpenDialog.FileName = file.Path;
  if (file.Puzzle) {
    LoadPuzzle(file.Path);
  } else {
    LoadLayout(file.Path);
  }
}

// ---- the last folder ----

void TNelvoMain::StartDialogsInLastFolder() {
  const QString folder = LastFolder();
  if (!folder.isEmpty()) {
    FOpenDialog.StartFolder = folder;
    FSaveDialog.StartFolder = folder;
  }
}

void TNelvoMain::KeepFolderOf(const QString& chosen) {
  SetLastFolderOf(chosen);
  StartDialogsInLastFolder();
}

// ---- the window's geometry ----

void TNelvoMain::RestoreWindowGeometry() {
  const auto settings = OpenUserSettings();
  restoreState(settings->value(kWindowState).toByteArray());
  if (!restoreGeometry(settings->value(kGeometry).toByteArray())) {
    setWindowState(windowState() | Qt::WindowMaximized);  // the first run
  }
}

void TNelvoMain::SaveWindowGeometry() {
  const auto settings = OpenUserSettings();
  settings->setValue(kGeometry, saveGeometry());
  settings->setValue(kWindowState, saveState());
}
