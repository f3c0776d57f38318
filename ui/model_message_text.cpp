#include "model_message_text.h"

#include <QCoreApplication>

#include "nelvo_message_texts.h"
#include "vek_message_patterns.h"

QString ModelMessageText(const QString& message) {
  return QString::fromStdString(
      TranslatedMessage(message.toStdString(), ModelMessagePatterns(), [](const char* pattern) {
        return QCoreApplication::translate("ModelMessages", pattern).toStdString();
      }));
}
