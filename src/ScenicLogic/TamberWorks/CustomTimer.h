// The timer every delay of an enemy's attacks runs on (its pending shots, aims and effects): it counts
// game time only while the enemy's current behaviour plays, so a paused enemy pauses them too, and it
// checks at the end of each frame. A delay of 0 or less fires at once, inside Start.
#pragma once

#include <functional>
#include <memory>

namespace TW::RH::Engine {
class Time;
}
namespace TW::RH::Engine::Tasks {
class CancellationSource;
class TaskScheduler;
}  // namespace TW::RH::Engine::Tasks

namespace TamberWorks {

class CustomTimer {
 public:
  // None: a timer that was never started (or has been moved from); Stop does nothing.
  CustomTimer() = default;

  // `scheduler` and `time` must outlive the timer's wait. The first check runs inside this call; then
  // at each end of frame the frame's game step is counted while `isPlaying` holds and the check runs
  // again. Timers due at one end of frame run in the order they were started.
  static CustomTimer Start(TW::RH::Engine::Tasks::TaskScheduler& scheduler, const TW::RH::Engine::Time& time,
                           std::function<bool()> isPlaying, float delay, std::function<void()> callback);

  // The callback never comes. Dropping the timer without Stop lets it run on.
  void Stop();
  [[nodiscard]] bool IsStarted() const { return source_ != nullptr; }

 private:
  std::shared_ptr<TW::RH::Engine::Tasks::CancellationSource> source_;
};

}  // namespace TamberWorks
