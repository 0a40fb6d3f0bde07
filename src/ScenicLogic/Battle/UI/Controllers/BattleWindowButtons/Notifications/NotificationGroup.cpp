/*
 * Pairs window buttons with their badges and reduces them to one answer: is there a notification
 * the player's level already allows. The pairs are read as paths and resolved to widgets once, on
 * the first tick or on an earlier query. Badge changes then lead to ToggleNotification, which
 * either switches a marker element or pushes an event for the shop button.
 */
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationGroup.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ButtonOpenerWindow.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationsEvents.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications {

using ::TamberWorks::NotificationIconColor;

// A missing or non-array key keeps the present paths, while an empty array clears them. Entries
// that are not objects are skipped, and a missing button or badge becomes an empty path.
void NotificationGroup::Read(const nlohmann::json& fields) {
  const auto it = fields.find("notifications");
  if (it == fields.end() || !it->is_array()) return;
  paths_.clear();
  for (const auto& entry : *it)
    if (entry.is_object())
      paths_.emplace_back(entry.value("button", std::string()), entry.value("badge", std::string()));
}

void NotificationGroup::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  progression_ = provider.GetService<CoreLogic::BattleLogic::IBattleProgression>();
  defs_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  const auto resources = provider.GetService<Engine::Resources>();
  levelsToUnlockIcons_ = LevelsToUnlockIcons::Load(resources.get(), levelsToUnlockIconsPath_);
}

void NotificationGroup::Resolve() {
  if (resolved_) return;
  // Set first, so the lookup runs once even when it finds nothing; widgets added later are not
  // picked up.
  resolved_ = true;
  Injection::ScenicInjector::Inject(*this);
  for (const auto& [button, badge] : paths_) {
    Member member{ScenicLogic::Common::UI::WidgetAt<ButtonOpenerWindow>(Owner(), button),
                  ScenicLogic::Common::UI::WidgetAt<::TamberWorks::Notification>(Owner(), badge)};
    // Both widgets are required, because IsActiveNotification dereferences them without a check.
    if (member.button != nullptr && member.badge != nullptr) members_.push_back(member);
  }
}

void NotificationGroup::Tick(float) {
  if (started_) return;
  started_ = true;
  // Members must exist before the loop subscribes to them; if a query has already resolved them,
  // this call returns at once.
  Resolve();
  for (const Member& member : members_)
    changes_.push_back(member.badge->HasChanges().Subscribe([this] { OnNotificationChanged(); }));
  ToggleNotification();
}

bool NotificationGroup::IsActiveNotification(const Member& member) const {
  if (!member.badge->IsActive()) return false;
  const auto key = levelsToUnlockIcons_ ? levelsToUnlockIcons_->GetKey(member.button->GetBattleWindowType())
                                        : std::nullopt;
  // Without a progression service the level counts as 0. The comparison is inclusive: for a button
  // unlocked at level 5, an active badge is ignored at level 4 and counts at level 5.
  const int32_t level = progression_ ? progression_->ProgressionLevel() : 0;
  return level >= UnlockLevel(defs_.get(), key);
}

bool NotificationGroup::HasActiveNotifications() {
  Resolve();
  for (const Member& member : members_)
    if (IsActiveNotification(member)) return true;
  return false;
}

// The colour is tested only on badges that pass the level check, so a red badge of a locked button
// does not turn the group red.
bool NotificationGroup::HasNotificationOfColor(NotificationIconColor color) {
  Resolve();
  for (const Member& member : members_)
    if (IsActiveNotification(member) && member.badge->Color() == color) return true;
  return false;
}

void NotificationGroup::ToggleNotification() {
  const bool any = HasActiveNotifications();
  if (useSceneNodeNotification_) {
    // An empty marker path switches nothing, and marker mode returns before the bus is used.
    if (Engine::Ui::Element* marker = ScenicLogic::Common::UI::ElementAt(Owner(), notificationObject_);
        marker != nullptr && !notificationObject_.empty())
      marker->SetActive(any);
    return;
  }
  // The event is pushed even when nothing is active, so a receiver can also learn that the
  // notification ended. One counted red badge makes the colour red; otherwise it is green,
  // including when there is no notification.
  if (bus_)
    bus_->PushEvent(ShopButtonNotificationEvent{any, HasNotificationOfColor(NotificationIconColor::Red)
                                                         ? NotificationIconColor::Red
                                                         : NotificationIconColor::Green});
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications
