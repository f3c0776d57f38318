// A long piece of work that runs off the caller's thread on data of its own (a fill, a grid
// generator): the program starts Run on a worker, may ask it to stop from its own thread, and
// reads the result when Run has returned. Nothing here knows of threads; the program's runner
// provides them.
#pragma once

class TBackgroundJob {
 public:
  virtual ~TBackgroundJob() = default;
  // The work; returns when it is done or stopped.
  virtual void Run() = 0;
  // Asks a running Run to return soon; safe from any thread, also before or after Run.
  virtual void Stop() = 0;
};
