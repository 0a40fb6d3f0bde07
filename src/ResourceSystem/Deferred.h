// Runs a piece of the content system's work later on the frame loop's task scheduler: after a pause
// of real time (retry pauses, progress checks) or on the next frame. A cancelled stop token drops it.
#pragma once

#include <functional>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"

namespace TW::RH::Packages::ResourceSystem {

namespace Detail {

inline Engine::Tasks::Task<void> RunAfterTask(Engine::Tasks::TaskScheduler& scheduler, double seconds,
                                              Engine::Tasks::CancellationToken stop,
                                              std::function<void()> work) {
  if (seconds > 0.0) {
    co_await scheduler.Delay(seconds, Engine::Tasks::TimeKind::Real, stop);
  } else {
    co_await scheduler.NextFrame(stop);
  }
  work();
}

}  // namespace Detail

// `work` runs at the first update at least `seconds` of real time from now; 0 means the next frame.
inline void RunAfter(Engine::Tasks::TaskScheduler& scheduler, double seconds, std::function<void()> work,
                     Engine::Tasks::CancellationToken stop = {}) {
  Engine::Tasks::Forget(Detail::RunAfterTask(scheduler, seconds, std::move(stop), std::move(work)));
}

}  // namespace TW::RH::Packages::ResourceSystem
