/*
 * Tracks live badges by plain pointer, and running cooldowns in a map ordered by their end time,
 * beside the saved entries in state_. DisableNotification starts a cooldown in the map and saves
 * it if the placement has no entry yet, Tick ends it in both, and AddNotification rebuilds the map
 * entry from the saved one. Neither container owns a badge, so each badge has to call
 * RemoveNotification before it is destroyed.
 */
#include "ScenicLogic/TamberWorks/NotificationsManager.h"

#include <algorithm>
#include <limits>

#include "CoreLogic/TimeManagement/TimeTool.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TamberWorks {

NotificationsManager::NotificationsManager(
    std::shared_ptr<TW::RH::CoreLogic::StateLoading::IStateProvider> state,
    std::shared_ptr<TW::RH::CoreLogic::ILog> log,
    std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<TW::RH::CoreLogic::TimeManagement::TimeTool> timeTool)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      timeTool_(std::move(timeTool)) {}

NotificationsManager::~NotificationsManager() = default;

const NotificationState* NotificationsManager::SavedOf(NotificationPlacement placement) const {
  if (!state_) return nullptr;
  for (const NotificationState& entry : state_->NotificationStates)
    if (entry.Placement == placement) return &entry;
  return nullptr;
}

bool NotificationsManager::IsDisabled(const Notification& notification) const {
  return std::any_of(disabledNotifications_.begin(), disabledNotifications_.end(),
                     [&notification](const auto& entry) { return entry.second == &notification; });
}

// A key holds one badge, so cooldowns ending in the same millisecond are moved apart: if 1060000
// is taken, the next badge gets 1060001. The upper bound keeps the increment from overflowing.
int64_t NotificationsManager::FreeKey(int64_t time) const {
  while (disabledNotifications_.contains(time) && time < std::numeric_limits<int64_t>::max()) ++time;
  return time;
}

void NotificationsManager::AddNotification(Notification& notification) {
  if (std::find(notifications_.begin(), notifications_.end(), &notification) == notifications_.end())
    notifications_.push_back(&notification);
  const NotificationState* saved = SavedOf(notification.Placement());
  if (saved == nullptr) return;
  const auto held = disabledNotifications_.find(saved->RespawnTime);
  // Another badge of the same placement may already wait under the saved time; it keeps the key,
  // and this badge takes over only the counter.
  const bool keyTaken = held != disabledNotifications_.end() && held->second != nullptr &&
                        held->second->Placement() == notification.Placement();
  if (!IsDisabled(notification) && !keyTaken) disabledNotifications_[saved->RespawnTime] = &notification;
  // Notification::Register compares this counter with the press limit as soon as the call returns,
  // which is what hides a badge whose cooldown is still running.
  notification.SetCounter(saved->Counter);
}

void NotificationsManager::RemoveNotification(Notification& notification) {
  std::erase(notifications_, &notification);
  // Its cooldown ends in memory (the saved entry stays); a key another badge of the placement holds is
  // that badge's, and stays.
  std::erase_if(disabledNotifications_,
                [&notification](const auto& entry) { return entry.second == &notification; });
}

void NotificationsManager::DisableNotification(Notification& notification) {
  if (IsDisabled(notification)) return;
  const int64_t now = timeTool_ ? timeTool_->GetTimestamp().value : 0;
  // Seconds become milliseconds, widened before the multiplication: a cooldown of 3000000 s gives
  // 3000000000 ms, more than 32 bits can hold.
  const int64_t key = FreeKey(now + static_cast<int64_t>(notification.DisableCooldown()) * 1000);
  disabledNotifications_[key] = &notification;
  // A placement has one saved entry, so a second badge of it leaves the first one's in place. The
  // saved time is the key after FreeKey's shift, the same one the map uses.
  if (SavedOf(notification.Placement()) == nullptr)
    state_->NotificationStates.push_back({notification.Placement(), notification.Counter(), key});
}

void NotificationsManager::Tick(TW::RH::CoreLogic::TimeManagement::Timestamp /*now*/) {
  if (disabledNotifications_.empty() || !timeTool_) return;
  const auto earliest = disabledNotifications_.begin();
  if (timeTool_->GetTimestamp().value < earliest->first) return;
  // The pointer is taken out before the erase, which invalidates the iterator. Both records are
  // gone before ResetCounter runs, so the badge is no longer listed as disabled when it shows
  // again.
  Notification* notification = earliest->second;
  disabledNotifications_.erase(earliest);
  if (notification == nullptr) return;
  const NotificationPlacement placement = notification->Placement();
  const auto saved =
      std::find_if(state_->NotificationStates.begin(), state_->NotificationStates.end(),
                   [placement](const NotificationState& entry) { return entry.Placement == placement; });
  if (saved != state_->NotificationStates.end()) state_->NotificationStates.erase(saved);
  notification->ResetCounter();
}

}  // namespace TamberWorks
