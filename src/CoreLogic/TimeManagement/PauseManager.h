// The battle's pause: held by owners (pausing windows, the pause button), paused while any owner holds
// it, so closing one pausing window never resumes the game behind another. Every acquire and release is
// broadcast to the listeners, also when the flag does not change; it does not stop the game clock.
#pragma once

#include <memory>
#include <vector>

#include "Common/Holds.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/TimeManagement/IPausable.h"

namespace TW::RH::CoreLogic::TimeManagement {

class PauseManager : public Manager {
 public:
  PauseManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
               std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  [[nodiscard]] bool IsPaused() const { return owners_.IsHeld(); }
  // Pauses the game until the returned hold is released or destroyed. Keep it in the owner, so that the
  // owner's destruction resumes the game.
  [[nodiscard]] TW::RH::Common::Hold HoldPause() { return owners_.Acquire(); }

  // Listeners are told the flag after every acquire and release, in order of addition. A listener that
  // throws is logged and the others are still told; adding or removing listeners during the broadcast
  // throws std::logic_error. The same listener may be added more than once. Unless silently, it is told
  // the current flag at once. Listeners are not kept alive: a released one is skipped and dropped.
  void AddListener(const std::shared_ptr<IPausable>& listener, bool subscribeSilently);
  // Removes the first occurrence; an absent listener is ignored.
  void RemoveListener(const std::shared_ptr<IPausable>& controller);

  void Dispose() override { listeners_.clear(); }

 private:
  void RefuseDuringBroadcast() const;
  void Broadcast(bool paused) noexcept;

  TW::RH::Common::HoldSet owners_;
  std::vector<std::weak_ptr<IPausable>> listeners_;
  bool broadcasting_ = false;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
