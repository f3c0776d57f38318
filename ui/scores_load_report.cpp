#include "scores_load_report.h"

#include <QFileInfo>
#include <QStringList>

#include "nelvo_qt_text.h"

namespace {

QString Counted(int count, const char* one, const char* more) {
  return QString("%1 %2").arg(count).arg(count == 1 ? one : more);
}

}  // namespace

QString ScoresLoadReport(const QString& file, const TScoresApplied& applied,
                         const std::vector<std::u16string>& messages) {
  QStringList parts;
  parts << QString("%1 scored %2 of the word list; %3 not in the list.")
               .arg(QFileInfo(file).fileName(), Counted(applied.Scored, "answer", "answers"),
                    Counted(applied.Missing, "of its words is", "of its words are"));
  for (const std::u16string& message : messages) {
    parts << U16ToQt(message);
  }
  return parts.join("\n\n");
}
