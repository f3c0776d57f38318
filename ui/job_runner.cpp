/*
 * Runs the owned job on a QtConcurrent worker while a timer emits Progress on the runner's thread;
 * the watcher's finished signal stops that timer and emits Finished. Stop raises the Stopped flag
 * shared with any question in flight, wakes a waiting Ask, then passes Stop to the job.
 */
#include "job_runner.h"

#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>
#include <optional>

TJobRunner::TJobRunner(std::unique_ptr<TBackgroundJob> job, QObject* parent)
    : QObject(parent), FJob(std::move(job)) {
  connect(&FTicks, &QTimer::timeout, this, &TJobRunner::Progress);
  connect(&FWatcher, &QFutureWatcher<void>::finished, this, [this] {
    FTicks.stop();
    emit Finished();
  });
}

TJobRunner::~TJobRunner() {
  Stop();
  // Stop only asks the job to end; waiting here keeps the worker from using the job after the
  // runner frees it.
  FWatcher.waitForFinished();
}

void TJobRunner::Start(int progressMs) {
  FClock.start();
  FTicks.start(progressMs);
  FWatcher.setFuture(QtConcurrent::run([job = FJob.get()] { job->Run(); }));
}

void TJobRunner::Stop() {
  {
    const std::lock_guard<std::mutex> lock(FAsking->Mutex);
    FAsking->Stopped = true;
  }
  FAsking->Answered.notify_all();
  FJob->Stop();
}

bool TJobRunner::Ask(const std::function<bool()>& question) {
  // The answer is written on the window's thread; the worker waits for it, or for a Stop.
  auto answer = std::make_shared<std::optional<bool>>();
  QMetaObject::invokeMethod(
      this,
      [asking = FAsking, question, answer] {
        const bool yes = question();
        {
          const std::lock_guard<std::mutex> lock(asking->Mutex);
          *answer = yes;
        }
        asking->Answered.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock<std::mutex> lock(FAsking->Mutex);
  // The predicate guards against spurious wakeups, and a Stop raised before the wait makes it
  // return at once.
  FAsking->Answered.wait(lock, [&] { return answer->has_value() || FAsking->Stopped; });
  // A Stop wins even over an answer already given.
  return answer->has_value() && **answer && !FAsking->Stopped;
}
