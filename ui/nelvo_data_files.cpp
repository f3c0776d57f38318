/*
 * Searches the shipped-data folders in a fixed order: the share folder beside the executable's bin
 * folder, the executable's own folder, then each standard data location's nelvo folder. The
 * default word list, the Dutch list and the examples folder each come from the first of these that
 * holds them.
 */
#include "nelvo_data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"

namespace {

const QString kDataFolderName = "nelvo";
const QString kWordListName = "nelvo.cwl";
const QString kDutchWordListName = "nelvo-nl.cwl";
const QString kExamplesName = "examples";

QString ExeFolder(const QString& exePath) {
  return QFileInfo(exePath).absolutePath();
}

}  // namespace

QStringList ShippedDataFolders(const QString& exePath) {
  const QString exeFolder = ExeFolder(exePath);
  // cleanPath folds the "..": an executable in /opt/x/bin gives /opt/x/share/nelvo, searched
  // before /opt/x/bin itself.
  QStringList folders{QDir::cleanPath(exeFolder + "/../share/" + kDataFolderName), exeFolder};
  for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    folders << QDir(data).filePath(kDataFolderName);
  }
  // A standard location that equals an earlier folder would otherwise be searched twice; the first
  // position is the one kept.
  folders.removeDuplicates();
  return folders;
}

QString FindDefaultWordList(const QString& exePath) {
  const QString besideExe = U16ToQt(DefaultWordListFileFor(QtToU16(exePath)));
  const QString exeFolder = ExeFolder(exePath);
  for (const QString& folder : ShippedDataFolders(exePath)) {
    const QString candidate =
        folder == exeFolder ? besideExe : QDir(folder).filePath(kWordListName);
    if (QFileInfo(candidate).isFile()) {
      return candidate;
    }
  }
  return besideExe;
}

QString FindDutchWordList(const QString& exePath) {
  for (const QString& folder : ShippedDataFolders(exePath)) {
    // Unlike the default list, the Dutch list has the same name in every folder, the executable's
    // included.
    const QString candidate = QDir(folder).filePath(kDutchWordListName);
    if (QFileInfo(candidate).isFile()) {
      return candidate;
    }
  }
  return {};
}

QString DutchWordListName() {
  return kDutchWordListName;
}

QString FindExamplesFolder(const QString& exePath) {
  for (const QString& folder : ShippedDataFolders(exePath)) {
    const QFileInfo candidate(QDir(folder).filePath(kExamplesName));
    // Only a folder counts; a file named examples is passed over.
    if (candidate.isDir()) {
      // In a build folder the link leads to the source tree: the dialogs show where the files are.
      return candidate.canonicalFilePath();
    }
  }
  return {};
}
