#include "model_message_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "nelvo_message_texts.h"

QString ModelMessageText(const QString& message) {
  // A message of several lines (a scores file's warnings) is matched line by line.
  QStringList lines = message.split('\n');
  for (QString& line : lines) {
    line = QString::fromStdString(
        TranslatedModelMessage(line.toStdString(), {}, [](const char* pattern) {
          return QCoreApplication::translate("ModelMessages", pattern).toStdString();
        }));
  }
  return lines.join('\n');
}
