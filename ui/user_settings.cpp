#include "user_settings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kRecentFiles = "RecentFiles";
const QString kPath = "Path";
const QString kKind = "Kind";
const QString kPuzzleKind = "puzzle";
const QString kLayoutKind = "layout";
const QString kLastFolder = "FileDialogs/LastFolder";

void WriteRecentFiles(const QList<TRecentFile>& files) {
  const auto settings = OpenUserSettings();
  settings->remove(kRecentFiles);
  settings->beginWriteArray(kRecentFiles, static_cast<int>(files.size()));
  for (int i = 0; i < files.size(); ++i) {
    settings->setArrayIndex(i);
    settings->setValue(kPath, files[i].Path);
    settings->setValue(kKind, files[i].Puzzle ? kPuzzleKind : kLayoutKind);
  }
  settings->endArray();
}

// One spelling per file, so the same file never shows twice.
QString Normalized(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

std::unique_ptr<QSettings> OpenUserSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Nelvo",
                                     "Nelvo");
}

QList<TRecentFile> RecentFiles() {
  const auto settings = OpenUserSettings();
  QList<TRecentFile> files;
  const int count = settings->beginReadArray(kRecentFiles);
  for (int i = 0; i < count && files.size() < kMaxRecentFiles; ++i) {
    settings->setArrayIndex(i);
    const QString path = settings->value(kPath).toString();
    if (!path.isEmpty()) {
      files.append({path, settings->value(kKind).toString() == kPuzzleKind});
    }
  }
  settings->endArray();
  return files;
}

void AddRecentFile(const TRecentFile& file) {
  const TRecentFile added{Normalized(file.Path), file.Puzzle};
  QList<TRecentFile> files = RecentFiles();
  files.removeIf([&](const TRecentFile& f) { return f.Path == added.Path; });
  files.prepend(added);
  while (files.size() > kMaxRecentFiles) {
    files.removeLast();
  }
  WriteRecentFiles(files);
}

void RemoveRecentFile(const QString& path) {
  QList<TRecentFile> files = RecentFiles();
  files.removeIf([&](const TRecentFile& f) { return f.Path == path; });
  WriteRecentFiles(files);
}

void ClearRecentFiles() {
  WriteRecentFiles({});
}

QString LastFolder() {
  const QString folder = OpenUserSettings()->value(kLastFolder).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void SetLastFolderOf(const QString& fileName) {
  OpenUserSettings()->setValue(kLastFolder, QFileInfo(fileName).absolutePath());
}
