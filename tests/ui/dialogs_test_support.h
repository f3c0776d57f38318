// Shared by the dialog tests: one application object for the whole test run, and a way to act
// on a modal window once its event loop runs.
#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>

// The application object, made on first use unless another part of the test run made one.
inline void EnsureTestApp() {
  if (QCoreApplication::instance()) {
    return;
  }
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own objects must not outlive it at exit.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  // Whatever a test run stores as the user's settings stays in a folder of the run's own.
  static QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

// Runs `act` on the modal window as soon as one is shown (polled from the event loop).
inline void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(w);
    }
  });
  timer->start();
}

// The first member of a fixture whose other members are windows: makes the application object
// before them.
struct TTestAppFirst {
  TTestAppFirst() { EnsureTestApp(); }
};
