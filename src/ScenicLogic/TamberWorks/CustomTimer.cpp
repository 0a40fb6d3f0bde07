/*
 * Runs each delay as a detached coroutine that sums game time until the delay is reached and then
 * calls back. The timer object holds only the cancellation source, so its copies share one wait
 * and stopping any of them stops it.
 */
#include "ScenicLogic/TamberWorks/CustomTimer.h"

#include <utility>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Time.h"

namespace TamberWorks {
namespace {

namespace Tasks = TW::RH::Engine::Tasks;

// Frame steps are summed in floats: 30 steps of 1/60 s make 0.5 s.
constexpr double kTolerance = 1e-6;

Tasks::Task<void> Count(Tasks::TaskScheduler& scheduler, const TW::RH::Engine::Time& time,
                        std::function<bool()> isPlaying, float delay, std::function<void()> callback,
                        Tasks::CancellationToken token) {
  double elapsed = 0.0;
  while (elapsed + kTolerance < static_cast<double>(delay)) {
    // An empty `isPlaying` counts as not playing: elapsed time stays at 0, and a positive delay
    // waits until it is stopped.
    if (isPlaying && isPlaying()) elapsed += time.DeltaTime();
    co_await scheduler.EndOfFrame(token);
  }
  if (callback) callback();
}

}  // namespace

CustomTimer CustomTimer::Start(Tasks::TaskScheduler& scheduler, const TW::RH::Engine::Time& time,
                               std::function<bool()> isPlaying, float delay, std::function<void()> callback) {
  CustomTimer timer;
  timer.source_ = std::make_shared<Tasks::CancellationSource>();
  // With a delay of 0 the callback runs before the caller has received the timer, so it must not
  // rely on that variable.
  Tasks::Forget(
      Count(scheduler, time, std::move(isPlaying), delay, std::move(callback), timer.source_->Token()));
  return timer;
}

void CustomTimer::Stop() {
  if (source_) source_->Cancel();
}

}  // namespace TamberWorks
