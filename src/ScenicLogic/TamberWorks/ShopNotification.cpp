/*
 * Feeds the shop view's two flags into the badge. The flag listeners and a subscription to the
 * badge's own HasChanges all end in ValidateNotification and ValidateColor. The first acts only on
 * a difference and the second is silent, so reacting to its own changes doesn't run in circles.
 */
#include "ScenicLogic/TamberWorks/ShopNotification.h"

#include "CoreLogic/Shop/ShopViewManager.h"

namespace TamberWorks {

void ShopNotification::InjectServices(TW::RH::CoreLogic::Container::IServiceProvider& provider) {
  NotificationByWindowName::InjectServices(provider);
  shopView_ = provider.GetService<TW::RH::CoreLogic::Shop::ShopViewManager>();
}

void ShopNotification::Subscribe() {
  NotificationByWindowName::Subscribe();
  // A listener id of 0 means not subscribed, which keeps a second call from adding the listeners
  // twice.
  if (!shopView_ || anyListener_ != 0) return;
  anyListener_ = shopView_->HasAnyNotificationEnabled.AddListenerWithInvoke(
      [this](const bool& anyEnabled) { ValidateNotification(anyEnabled); });
  redListener_ =
      shopView_->HasRedNotifications.AddListenerWithInvoke([this](const bool& red) { ValidateColor(red); });
  // When a window request hides the badge while the shop flag is on, this callback shows it again;
  // that emits once more, IsActive now matches the flag, and the chain ends.
  ownChanges_ = HasChanges().Subscribe([this] {
    ValidateNotification(shopView_->HasAnyNotificationEnabled.Value());
    ValidateColor(shopView_->HasRedNotifications.Value());
  });
}

void ShopNotification::Unsubscribe() {
  UnsubscribeShop();
  NotificationByWindowName::Unsubscribe();
}

void ShopNotification::UnsubscribeShop() {
  // Called from Unsubscribe and from the destructor; clearing the ids below makes the repeat
  // harmless.
  ownChanges_.Dispose();
  if (!shopView_ || anyListener_ == 0) return;
  shopView_->HasAnyNotificationEnabled.RemoveListener(anyListener_);
  shopView_->HasRedNotifications.RemoveListener(redListener_);
  anyListener_ = 0;
  redListener_ = 0;
}

void ShopNotification::ValidateNotification(bool anyEnabled) {
  if (anyEnabled != IsActive()) SetActive(anyEnabled);
}

void ShopNotification::ValidateColor(bool red) {
  SetViewColorSilently(red ? NotificationIconColor::Red : NotificationIconColor::Green);
}

}  // namespace TamberWorks
