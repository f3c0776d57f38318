#include "cli_gui_application.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

// Qt's notes about its surroundings (no runtime folder, no display) are not errors of the
// command: stderr carries only the command's own "error:" line and Qt's failures.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

// Fonts need a GUI application; without a display it runs on the offscreen platform.
std::unique_ptr<QGuiApplication> MakeGuiApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qInstallMessageHandler(QuietQtMessages);
  static int argc = 1;
  static char name[] = "nelvo-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}
