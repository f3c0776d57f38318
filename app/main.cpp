// The desktop program: a thin start that hands over to the main window.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstring>

#include "nelvo_editcrossword.h"
#include "nelvo_editcwl.h"
#include "nelvo_main.h"
#include "nelvo_qt_dialogs.h"

namespace {

const char* const kUsage = QT_TRANSLATE_NOOP(
    "NelvoStart",
    "usage: nelvo [FILE]\n"
    "\n"
    "Starts the arrow-word crossword program. FILE, when given, is opened: a layout (.plo) in\n"
    "the edit state, a puzzle (.pzl) in the play state, an ipuz file (.ipuz) in the play state\n"
    "when every clue has its text (starting from the letters a solver saved in it), else in\n"
    "the edit state.\n"
    "\n"
    "  --version  print the version and exit\n"
    "  --help     print this text and exit\n");

// The usage in the language of the locale, from the translations built in (the window's).
QString TranslatedUsage() {
  QTranslator translation;
  if (translation.load(QLocale(), "nelvo", "_", ":/i18n")) {
    const QString text = translation.translate("NelvoStart", kUsage);
    if (!text.isEmpty()) {
      return text;
    }
  }
  return QString::fromUtf8(kUsage);
}

// --version and --help are answered before the window toolkit starts, so they work without a
// display. Returns true when the argument was one of them.
bool AnswerWithoutWindow(int argc, char* argv[]) {
  if (argc != 2) {
    return false;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("nelvo %s\n", NELVO_VERSION);
    return true;
  }
  if (std::strcmp(argv[1], "--help") == 0) {
    std::fputs(TranslatedUsage().toLocal8Bit().constData(), stdout);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (AnswerWithoutWindow(argc, argv)) {
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Nelvo");
  QApplication::setApplicationVersion(NELVO_VERSION);
  // The desktop ties the window to its entry (and so to its icon in task bars) by this name;
  // the icon of the theme where installed, else the one built in.
  QGuiApplication::setDesktopFileName("nelvo");
  QApplication::setWindowIcon(QIcon::fromTheme("nelvo", QIcon(":/icons/nelvo.svg")));
  // The window speaks the language of the locale (LANG=nl_NL.UTF-8 gives Dutch) where the
  // program has a translation, built in as a resource; Qt's own texts (OK, Cancel, the file
  // dialogs) come from Qt's translations where they are installed.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }
  QTranslator nelvoTexts;
  if (nelvoTexts.load(QLocale(), "nelvo", "_", ":/i18n")) {
    QApplication::installTranslator(&nelvoTexts);
  }
  TQtDialogs dialogs;
  QStringList args = QApplication::arguments();
  args.removeFirst();
  TNelvoMain window(dialogs, QApplication::applicationFilePath(), args);
  // The entry dialog and the word-list editor are made at start, after the main window, and
  // stay hidden.
  TEditCrossWord editCrossWord(&window);
  TEditCWL editCwl(dialogs, &window);
  window.show();
  return app.exec();
}
