// The user's settings, kept between runs in the user's configuration folder
// (~/.config/Nelvo/Nelvo.conf): the recent files, the folder of the file last chosen in a file
// dialog, and the main window's geometry. Each call opens the store afresh, so a test that
// points QSettings::setPath (NativeFormat, UserScope) at a folder of its own is kept there.
#pragma once

#include <QList>
#include <QSettings>
#include <QString>
#include <memory>

std::unique_ptr<QSettings> OpenUserSettings();

// ---- recent files ----

// A file opened or saved: a layout (opened to edit) or a puzzle (opened to play).
struct TRecentFile {
  QString Path;
  bool Puzzle = false;
  friend bool operator==(const TRecentFile&, const TRecentFile&) = default;
};

// Enough to find the files of the last days' work; the menu stays short.
constexpr int kMaxRecentFiles = 10;

// Most recent first.
QList<TRecentFile> RecentFiles();
// `file` to the front of the list (leaving its older place); the oldest beyond the cap drop off.
void AddRecentFile(const TRecentFile& file);
void RemoveRecentFile(const QString& path);
void ClearRecentFiles();

// ---- the last folder ----

// The folder of the file last chosen in an open or save dialog; empty when none was chosen
// yet or the folder is gone.
QString LastFolder();
void SetLastFolderOf(const QString& fileName);
