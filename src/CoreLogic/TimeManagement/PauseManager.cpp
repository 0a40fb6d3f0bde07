#include "CoreLogic/TimeManagement/PauseManager.h"

#include <algorithm>
#include <stdexcept>

namespace TW::RH::CoreLogic::TimeManagement {

void PauseManager::RefuseDuringBroadcast() const {
  if (broadcasting_) throw std::logic_error("pause listeners changed during a pause broadcast");
}

void PauseManager::SetIsPaused(bool paused) {
  isPaused_ = paused;
  broadcasting_ = true;
  try {
    for (const auto& weak : listeners_) {
      if (const auto listener = weak.lock()) listener->PauseStateChanged(paused);
    }
  } catch (...) {
    broadcasting_ = false;
    throw;
  }
  broadcasting_ = false;
  std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
}

void PauseManager::AddListener(const std::shared_ptr<IPausable>& listener, bool subscribeSilently) {
  RefuseDuringBroadcast();
  listeners_.push_back(listener);
  if (!subscribeSilently) listener->PauseStateChanged(isPaused_);
}

void PauseManager::RemoveListener(const std::shared_ptr<IPausable>& controller) {
  RefuseDuringBroadcast();
  const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&controller](const auto& weak) { return weak.lock() == controller; });
  if (it != listeners_.end()) listeners_.erase(it);
}

}  // namespace TW::RH::CoreLogic::TimeManagement
