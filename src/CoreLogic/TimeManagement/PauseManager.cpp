/*
 * Tells listeners the pause flag whenever the hold set reports a change. The constructor hooks
 * Broadcast to owners_, so the listeners run from the hold set's own callback. The list is walked
 * in place, which is why broadcasting_ bars additions and removals until the walk ends.
 */
#include "CoreLogic/TimeManagement/PauseManager.h"

#include <algorithm>
#include <stdexcept>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::TimeManagement {

PauseManager::PauseManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
    : Manager(std::move(state), std::move(log), std::move(eventManager)) {
  owners_.SetOnChange([this](bool paused) { Broadcast(paused); });
}

void PauseManager::RefuseDuringBroadcast() const {
  if (broadcasting_) throw std::logic_error("pause listeners changed during a pause broadcast");
}

void PauseManager::Broadcast(bool paused) noexcept {
  // Holds end in destructors: nothing may leave this function.
  broadcasting_ = true;
  for (const auto& weak : listeners_) {
    // The locked pointer keeps the listener alive until its call returns, even if its last owner
    // lets go meanwhile.
    const auto listener = weak.lock();
    if (!listener) continue;
    try {
      listener->PauseStateChanged(paused);
    } catch (const std::exception& error) {
      Debug::LogError(error.what());
    } catch (...) {
      Debug::LogError("a pause listener failed");
    }
  }
  broadcasting_ = false;
  // Erasing inside the loop would invalidate its iterators, so dead entries go only now.
  std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
}

void PauseManager::AddListener(const std::shared_ptr<IPausable>& listener, bool subscribeSilently) {
  RefuseDuringBroadcast();
  listeners_.push_back(listener);
  // An exception here reaches the caller, and the listener stays added.
  if (!subscribeSilently) listener->PauseStateChanged(IsPaused());
}

void PauseManager::RemoveListener(const std::shared_ptr<IPausable>& controller) {
  RefuseDuringBroadcast();
  const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&controller](const auto& weak) { return weak.lock() == controller; });
  if (it != listeners_.end()) listeners_.erase(it);
}

}  // namespace TW::RH::CoreLogic::TimeManagement

namespace TW::RH::CoreLogic::Container {

void RegisterPauseManager(ServiceCollection& services) {
  services.AddSingleton<TimeManagement::PauseManager>();
}

}  // namespace TW::RH::CoreLogic::Container
