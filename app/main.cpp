// The desktop program: a thin start that hands over to the main window.
#include <QApplication>
#include <QStringList>

#include "nelvo_editcrossword.h"
#include "nelvo_editcwl.h"
#include "nelvo_main.h"
#include "nelvo_qt_dialogs.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Nelvo");
  TQtDialogs dialogs;
  QStringList args = QApplication::arguments();
  args.removeFirst();
  TNelvoMain window(dialogs, QApplication::applicationFilePath(), args);
  // The entry dialog and the word-list editor are made at start, after the main window, and
  // stay hidden.
  TEditCrossWord editCrossWord(&window);
  TEditCWL editCwl(&window);
  window.show();
  return app.exec();
}
