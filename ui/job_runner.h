// Runs a long job (a fill, a grid generator: anything built on TBackgroundJob) on a worker
// thread while the window stays responsive: it reports progress on the window's thread at a
// steady pace, passes Stop on, and says when the job has returned. A job that needs the user
// in the middle (the exact fill's failure question) asks through Ask, which puts the question
// to the window's thread and lets the worker wait for the answer; Stop also ends that wait.
//
// The runner owns the job; destroying the runner stops the job and waits for it.
#pragma once

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "nelvo_background_job.h"

class TJobRunner : public QObject {
  Q_OBJECT

 public:
  explicit TJobRunner(std::unique_ptr<TBackgroundJob> job, QObject* parent = nullptr);
  ~TJobRunner() override;

  // Starts the job on a worker; Progress comes every `progressMs` until Finished.
  void Start(int progressMs = 100);
  void Stop();
  bool Running() const { return FWatcher.isRunning(); }
  qint64 ElapsedMs() const { return FClock.elapsed(); }
  TBackgroundJob& Job() const { return *FJob; }

  // Called on the worker: runs `question` on the window's thread and waits for its answer;
  // false when the runner was stopped meanwhile.
  bool Ask(const std::function<bool()>& question);

 signals:
  void Progress();
  void Finished();

 private:
  std::unique_ptr<TBackgroundJob> FJob;
  QFutureWatcher<void> FWatcher;
  QTimer FTicks;
  QElapsedTimer FClock;

  // Shared with a question on its way, which may outlive the runner.
  struct TAsking {
    std::mutex Mutex;
    std::condition_variable Answered;
    bool Stopped = false;
  };
  const std::shared_ptr<TAsking> FAsking = std::make_shared<TAsking>();
};
