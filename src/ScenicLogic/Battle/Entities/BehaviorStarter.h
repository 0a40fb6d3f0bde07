// Starts the behaviours of an enemy's or a pet's runner one after another without recursion: a behaviour
// that finishes inside its own start asks for the next one, which the running loop then takes, and a run
// of instant behaviours stops after kMaxStartsPerTick starts and goes on at the next tick.
#pragma once

#include <cstdint>
#include <utility>

namespace TW::RH::ScenicLogic::Battle::Entities {

class BehaviorStarter {
 public:
  static constexpr int32_t kMaxStartsPerTick = 32;

  // Calls `startNext` until no start is asked for any more or the cap is reached.
  template <class StartNext>
  void Start(StartNext&& startNext) {
    if (starting_) {
      startRequested_ = true;
      return;
    }
    starting_ = true;
    int32_t starts = 0;
    do {
      startRequested_ = false;
      if (starts++ == kMaxStartsPerTick) {
        pending_ = true;
        break;
      }
      startNext();
    } while (startRequested_);
    starting_ = false;
  }
  // Whether a capped run left a start for this tick; answers true once.
  [[nodiscard]] bool TakePending() { return std::exchange(pending_, false); }
  // Forgets any start asked for, as when the runner stops.
  void Cancel() {
    pending_ = false;
    startRequested_ = false;
  }

 private:
  bool starting_ = false;
  bool startRequested_ = false;
  bool pending_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities
