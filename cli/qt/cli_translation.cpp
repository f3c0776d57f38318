// nelvo-cli's messages in the language of the locale (LANG, LC_MESSAGES, LC_ALL), from the
// translation built into the program as a resource, the window's own.
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "cli_messages.h"

namespace {

// Read on the first message, so that nothing of Qt runs before main().
const QTranslator& Translator() {
  static QTranslator* translator = [] {
    auto* t = new QTranslator;
    static_cast<void>(t->load(QLocale::system(), "nelvo", "_", ":/i18n"));
    return t;
  }();
  return *translator;
}

std::string Translate(const char* pattern) {
  for (const char* context : {"CliMessages", "CliHelp", "ModelMessages"}) {
    const QString text = Translator().translate(context, pattern);
    if (!text.isEmpty()) {
      return text.toStdString();
    }
  }
  return pattern;
}

const bool registered = RegisterCliTranslate(Translate);

}  // namespace
