/*
 * Builds the report as paragraphs, a summary of the file name and both counts and then one per
 * model message, joined by blank lines.
 */
#include "scores_load_report.h"

#include <QFileInfo>
#include <QObject>
#include <QStringList>

#include "model_message_text.h"
#include "nelvo_qt_text.h"

namespace {

// "1 answer", "3 answers".
QString Counted(int count, const QString& one, const QString& more) {
  // Only a count of exactly 1 takes the singular form; 0 gives e.g. "0 answers".
  return (count == 1 ? one : more).arg(count);
}

}  // namespace

QString ScoresLoadReport(const QString& file, const TScoresApplied& applied,
                         const std::vector<std::u16string>& messages) {
  QStringList parts;
  parts << QObject::tr("%1 scored %2 of the word list; %3 not in the list.")
               .arg(QFileInfo(file).fileName(),
                    Counted(applied.Scored, QObject::tr("%1 answer"), QObject::tr("%1 answers")),
                    Counted(applied.Missing, QObject::tr("%1 of its words is"),
                            QObject::tr("%1 of its words are")));
  for (const std::u16string& message : messages) {
    parts << ModelMessageText(U16ToQt(message));
  }
  return parts.join("\n\n");
}
