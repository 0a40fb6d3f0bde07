// The battle's pause switch. Every write is broadcast to the listeners, also when the value does not
// change; it does not stop the game clock.
#pragma once

#include <memory>
#include <vector>

#include "CoreLogic/Manager.h"
#include "CoreLogic/TimeManagement/IPausable.h"

namespace TW::RH::CoreLogic::TimeManagement {

class PauseManager : public Manager {
 public:
  using Manager::Manager;

  [[nodiscard]] bool IsPaused() const { return isPaused_; }
  // Stores the flag, then tells every live listener in order of addition. A listener that throws stops
  // the broadcast; adding or removing listeners during the broadcast throws std::logic_error.
  void SetIsPaused(bool paused);

  // The same listener may be added more than once. Unless silently, it is told the current flag at once.
  // Listeners are not kept alive: a released one is skipped and dropped.
  void AddListener(const std::shared_ptr<IPausable>& listener, bool subscribeSilently);
  // Removes the first occurrence; an absent listener is ignored.
  void RemoveListener(const std::shared_ptr<IPausable>& controller);

  void Dispose() override { listeners_.clear(); }

 private:
  void RefuseDuringBroadcast() const;

  std::vector<std::weak_ptr<IPausable>> listeners_;
  bool isPaused_ = false;
  bool broadcasting_ = false;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
