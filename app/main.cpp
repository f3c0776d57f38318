// The desktop program: a thin start that hands over to the main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Nelvo");
  window.showMaximized();
  return app.exec();
}
