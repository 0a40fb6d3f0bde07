// What the named pools need of the running game: the frame loop's scheduler and clock, the log, and
// the memory watch's verdict on available RAM.
#pragma once

#include <functional>
#include <optional>

namespace TW::RH::Engine {
class Log;
class Time;
namespace Tasks {
class TaskScheduler;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Common::Pooling {

struct PoolServices {
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  // Its real time since start-up dates the pools' last requests.
  const Engine::Time* time = nullptr;
  Engine::Log* log = nullptr;
  // None while there is no memory watch (the application is quitting); otherwise whether the last
  // sample of available RAM was above the watch's threshold. Unset means the test always passes.
  std::function<std::optional<bool>()> enoughRam;

  [[nodiscard]] std::optional<bool> EnoughRam() const {
    return enoughRam ? enoughRam() : std::optional<bool>(true);
  }
};

}  // namespace TW::RH::ScenicLogic::Common::Pooling
