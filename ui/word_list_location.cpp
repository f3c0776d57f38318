#include "word_list_location.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <optional>

#include "nelvo_data_files.h"

QString ShippedWordListFile(const QString& exePath, TLanguage language) {
  return language == TLanguage::Dutch ? FindDutchWordList(exePath) : FindDefaultWordList(exePath);
}

QString UserWordListFile(const QString& exePath, TLanguage language) {
  // The Dutch list keeps its name wherever it is found, so its copy's name does not depend on it.
  const QString name = language == TLanguage::Dutch
                           ? DutchWordListName()
                           : QFileInfo(ShippedWordListFile(exePath)).fileName();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/" + name;
}

QString WordListFileToRead(const QString& exePath, TLanguage language) {
  const QString user = UserWordListFile(exePath, language);
  return QFileInfo(user).isFile() ? user : ShippedWordListFile(exePath, language);
}

namespace {

// The language of `file` when it is one of the shipped lists.
std::optional<TLanguage> ShippedLanguageOf(const QString& file, const QString& exePath) {
  for (TLanguage language : {TLanguage::English, TLanguage::Dutch}) {
    const QString shipped = ShippedWordListFile(exePath, language);
    if (!shipped.isEmpty() && QFileInfo(file) == QFileInfo(shipped)) {
      return language;
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsShippedWordList(const QString& file, const QString& exePath) {
  return ShippedLanguageOf(file, exePath).has_value();
}

QString WordListFileToWrite(const QString& current, const QString& exePath) {
  const std::optional<TLanguage> shipped = ShippedLanguageOf(current, exePath);
  return shipped ? UserWordListFile(exePath, *shipped) : current;
}
