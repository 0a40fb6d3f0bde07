/*
 * Finds the configured badges on the first tick, subscribes to their changes and folds their
 * states into two flags on the shop view manager. Every change recomputes both flags from all
 * badges, so no running count has to be kept in step.
 */
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/Implementation/LootBoxesNotificationsHandler.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/Shop/ShopViewManager.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation {

void LootBoxesNotificationsHandler::Tick(float) {
  if (!started_) Start();
}

void LootBoxesNotificationsHandler::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  shopViewManager_ = provider.GetService<CoreLogic::Shop::ShopViewManager>();
}

void LootBoxesNotificationsHandler::Start() {
  started_ = true;
  // Injection comes before the refresh below, which does nothing without the shop view manager.
  // Paths that lead to no badge are left out.
  Injection::ScenicInjector::Inject(*this);
  for (const std::string& path : paths_)
    if (auto* badge = ScenicLogic::Common::UI::WidgetAt<::TamberWorks::Notification>(Owner(), path)) {
      notifications_.push_back(badge);
      changes_.push_back(badge->HasChanges().Subscribe([this] { OnNotificationChanged(); }));
    }
  RefreshNotifications();
}

// The flags are independent: an active red badge under a hidden panel gives red true but visible
// false. With no active badges both are set to false, which clears an earlier state.
void LootBoxesNotificationsHandler::RefreshNotifications() {
  if (!shopViewManager_) return;
  bool red = false;
  bool visible = false;
  for (const ::TamberWorks::Notification* badge : notifications_) {
    if (!badge->IsActive()) continue;
    red = red || badge->Color() == ::TamberWorks::NotificationIconColor::Red;
    visible = visible || badge->Owner().ActiveInHierarchy();
  }
  shopViewManager_->HasRedNotifications.SetValue(red);
  shopViewManager_->HasAnyNotificationEnabled.SetValue(visible);
}

}  // namespace
   // TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::Notifications::Implementation
