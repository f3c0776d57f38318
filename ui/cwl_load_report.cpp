/*
 * Turns the messages the model gave while reading a word-list file into one text for the user. A
 * message that parses as a plain number is taken as a 0-based faulty line, shifted to 1-based, and
 * gathered into one sentence that names at most ten lines. Every other message goes through
 * ModelMessageText and is listed as it is. The heading sentence depends on whether the list was
 * replaced, and a replaced list with nothing to report yields an empty text.
 */
#include "cwl_load_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "model_message_text.h"
#include "nelvo_qt_text.h"

namespace {

// At most this many line numbers are spelled out; the rest are only counted.
constexpr int kLinesNamed = 10;

// Accepts only a message that converts whole to an int and starts with a digit, so "-3" stays an
// ordinary message. The isEmpty test keeps front() off an empty string. `line` is written even
// when the result is false.
bool IsLineNumber(const QString& message, int& line) {
  bool ok = false;
  line = message.toInt(&ok);
  return ok && !message.isEmpty() && message.front().isDigit();
}

QString FaultyLines(const QList<int>& lines) {
  QStringList named;
  for (int i = 0; i < lines.size() && i < kLinesNamed; ++i) {
    named << QString::number(lines[i]);
  }
  QString text = lines.size() == 1 ? QObject::tr("Line %1 has no solution").arg(named.first())
                                   : QObject::tr("%1 lines have no solution: lines %2")
                                         .arg(lines.size())
                                         .arg(named.join(", "));
  if (lines.size() > kLinesNamed) {
    text += QObject::tr(" and %1 more").arg(lines.size() - kLinesNamed);
  }
  return text + QObject::tr(
                    ". Each line should read description,solution (a line starting with a comma "
                    "continues the description above).");
}

}  // namespace

QString CwlLoadReport(const QString& file, const std::vector<std::u16string>& messages,
                      bool replaced) {
  QList<int> lines;
  QStringList other;
  for (const std::u16string& m : messages) {
    int line = 0;
    if (IsLineNumber(U16ToQt(m), line)) {
      lines << line + 1;
    } else {
      other << ModelMessageText(U16ToQt(m));
    }
  }
  // When the list was replaced and nothing went wrong, the caller gets an empty text and shows no
  // box.
  if (replaced && lines.isEmpty() && other.isEmpty()) {
    return {};
  }
  const QString name = QFileInfo(file).fileName();
  QStringList parts;
  parts << (replaced
                ? QCoreApplication::translate("CwlLoadReport",
                                              "The word list %1 was read, but not every line.")
                      .arg(name)
                : QCoreApplication::translate(
                      "CwlLoadReport", "The word list %1 gives no word: the list in use is kept.")
                      .arg(name));
  if (!other.isEmpty()) {
    parts << other.join("\n");
  }
  if (!lines.isEmpty()) {
    parts << FaultyLines(lines);
  } else if (other.isEmpty() && !replaced) {
    parts << QCoreApplication::translate("CwlLoadReport", "The file has no line.");
  }
  // The parts are the heading, the other messages and the faulty lines, separated by blank lines.
  return parts.join("\n\n");
}
