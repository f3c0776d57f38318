#include "user_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kRecentFiles = "RecentFiles";
const QString kPath = "Path";
const QString kKind = "Kind";
const QString kPuzzleKind = "puzzle";
const QString kLayoutKind = "layout";
const QString kLastFolder = "FileDialogs/LastFolder";

// The recent files as last read or written, with the state of the store's file then. File >
// Open Recent is built at every opening of its menu; the store is read again only when its file
// has changed since (another Nelvo wrote it, or it was edited by hand).
struct TRecentCache {
  QString Store;
  QDateTime Modified;
  qint64 Size = -1;
  QList<TRecentFile> Files;
};

TRecentCache& RecentCache() {
  static TRecentCache cache;
  return cache;
}

bool CacheHolds(const QString& store) {
  const TRecentCache& cache = RecentCache();
  const QFileInfo info(store);
  return cache.Store == store && info.exists() && info.lastModified() == cache.Modified &&
         info.size() == cache.Size;
}

void KeepInCache(const QString& store, const QList<TRecentFile>& files) {
  const QFileInfo info(store);
  RecentCache() = {store, info.lastModified(), info.size(), files};
}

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
  settings->sync();
  KeepInCache(settings->fileName(), files);
}

// The text stored under `key`; empty when it holds a value of another type (a hand-edited store
// may hold anything).
QString StringValue(const QSettings& settings, const QString& key) {
  const QVariant value = settings.value(key);
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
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
  if (CacheHolds(settings->fileName())) {
    return RecentCache().Files;
  }
  QList<TRecentFile> files;
  // The list is written with at most kMaxRecentFiles entries; a larger count was written by
  // hand and is not walked.
  const int count = std::clamp(settings->beginReadArray(kRecentFiles), 0, kMaxRecentFiles);
  for (int i = 0; i < count; ++i) {
    settings->setArrayIndex(i);
    const QString path = StringValue(*settings, kPath);
    if (!path.isEmpty()) {
      files.append({path, StringValue(*settings, kKind) == kPuzzleKind});
    }
  }
  settings->endArray();
  KeepInCache(settings->fileName(), files);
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
  const QString folder = StringValue(*OpenUserSettings(), kLastFolder);
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void SetLastFolderOf(const QString& fileName) {
  OpenUserSettings()->setValue(kLastFolder, QFileInfo(fileName).absolutePath());
}
