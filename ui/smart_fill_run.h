// One run of the smart fill off the GUI thread. It owns the compact problem the search works on
// (taken from the grid before it starts), so the worker shares nothing with the window's
// puzzle; the window reads the progress, may ask it to stop, and gets the result on its own
// thread through Finished.
#pragma once

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <optional>

#include "nelvo_smart_fill.h"

class TSmartFillRun : public QObject {
  Q_OBJECT

 public:
  explicit TSmartFillRun(TSmartFillJob job, std::optional<uint64_t> seed = std::nullopt,
                         QObject* parent = nullptr);
  // Stops the search and waits for it.
  ~TSmartFillRun() override;

  void Start();
  void Stop() { FStop = true; }
  bool Running() const { return FWatcher.isRunning(); }

  const TSmartFillJob& Job() const { return FJob; }
  int SlotsFilled() const { return FProgress.load(); }
  int SlotCount() const { return static_cast<int>(FJob.Slots.size()); }
  qint64 ElapsedMs() const { return FClock.elapsed(); }
  // Valid once Finished has been emitted.
  TSmartResult Result() const { return FWatcher.result(); }

 signals:
  void Finished();

 private:
  const TSmartFillJob FJob;
  std::atomic<bool> FStop{false};
  std::atomic<int> FProgress{0};
  TSmartControl FControl;
  QElapsedTimer FClock;
  QFutureWatcher<TSmartResult> FWatcher;
};
