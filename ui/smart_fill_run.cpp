/*
 * Points the search's control at this object's own stop flag and progress counter and runs
 * SolveSmart on a pool thread; the destructor stops and waits because the worker uses this object.
 */
#include "smart_fill_run.h"

#include <QtConcurrent/QtConcurrentRun>

#include "nelvo_smart_search.h"

TSmartFillRun::TSmartFillRun(TSmartFillJob job, std::optional<uint64_t> seed, QObject* parent)
    : QObject(parent), FJob(std::move(job)) {
  FControl.Seed = seed;
  FControl.Stop = &FStop;
  FControl.Progress = &FProgress;
  connect(&FWatcher, &QFutureWatcher<TSmartResult>::finished, this, &TSmartFillRun::Finished);
}

TSmartFillRun::~TSmartFillRun() {
  FStop = true;
  FWatcher.waitForFinished();
}

void TSmartFillRun::Start() {
  FClock.start();
  FWatcher.setFuture(QtConcurrent::run([this] { return SolveSmart(FJob.Problem, FControl); }));
}
