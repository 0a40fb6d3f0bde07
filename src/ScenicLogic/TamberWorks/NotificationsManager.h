// The register of live badges and of the cooldowns that are running. A badge whose press limit is reached
// goes into a cooldown keyed by the game time (ms) at which it comes back; the cooldown is kept in the
// saved record by the badge's placement, so it survives a restart and a badge of the same placement made
// later takes it up again. Each tick looks only at the earliest cooldown: at most one badge comes back
// per tick, the others follow on the next ticks in time order. The record reaches storage with the next
// save of all states.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "CoreLogic/ITickable.h"
#include "CoreLogic/StateManager.h"
#include "ScenicLogic/TamberWorks/NotificationsManagerState.h"

namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
}

namespace TamberWorks {

class Notification;

class NotificationsManager final : public TW::RH::CoreLogic::StateManager<NotificationsManagerState>,
                                   public TW::RH::CoreLogic::ITickable {
 public:
  static constexpr std::string_view kFullTypeName = "TamberWorks.NotificationsManager";

  NotificationsManager(std::shared_ptr<TW::RH::CoreLogic::StateLoading::IStateProvider> state,
                       std::shared_ptr<TW::RH::CoreLogic::ILog> log,
                       std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> eventManager,
                       std::shared_ptr<TW::RH::CoreLogic::TimeManagement::TimeTool> timeTool);
  ~NotificationsManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Registers a badge at the end of its creation; a saved cooldown of its placement is taken up again.
  void AddNotification(Notification& notification);
  // Unregisters a badge being destroyed; its saved cooldown stays.
  void RemoveNotification(Notification& notification);
  // Starts the badge's cooldown; nothing for a badge already in one.
  void DisableNotification(Notification& notification);
  // Ends the earliest cooldown whose time has come (`now` is not read: the game clock is).
  void Tick(TW::RH::CoreLogic::TimeManagement::Timestamp now) override;

  [[nodiscard]] const std::map<int64_t, Notification*>& DisabledNotifications() const {
    return disabledNotifications_;
  }
  [[nodiscard]] size_t NotificationCount() const { return notifications_.size(); }
  [[nodiscard]] const NotificationsManagerState& State() const { return *state_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<NotificationsManagerState>(); }

 private:
  [[nodiscard]] const NotificationState* SavedOf(NotificationPlacement placement) const;
  [[nodiscard]] bool IsDisabled(const Notification& notification) const;
  // The first free key at or after `time`.
  [[nodiscard]] int64_t FreeKey(int64_t time) const;

  std::vector<Notification*> notifications_;
  std::map<int64_t, Notification*> disabledNotifications_;
  std::shared_ptr<TW::RH::CoreLogic::TimeManagement::TimeTool> timeTool_;
};

}  // namespace TamberWorks
