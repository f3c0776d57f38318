#include "word_list_location.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "nelvo_data_files.h"

QString ShippedWordListFile(const QString& exePath) {
  return FindDefaultWordList(exePath);
}

QString UserWordListFile(const QString& exePath) {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/" +
         QFileInfo(ShippedWordListFile(exePath)).fileName();
}

QString WordListFileToRead(const QString& exePath) {
  const QString user = UserWordListFile(exePath);
  return QFileInfo(user).isFile() ? user : ShippedWordListFile(exePath);
}

QString WordListFileToWrite(const QString& current, const QString& exePath) {
  const bool shipped = QFileInfo(current) == QFileInfo(ShippedWordListFile(exePath));
  return shipped ? UserWordListFile(exePath) : current;
}
