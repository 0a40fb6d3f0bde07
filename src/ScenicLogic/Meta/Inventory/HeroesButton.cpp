/*
 * Turns a click of the element's Button into OnClicked and keeps a badge in step with the hero and
 * skin managers. InjectServices has to run before SetupNotification can find a reason to show the
 * badge, since a missing manager counts as nothing to report. Both event handlers run the same
 * check again, so the badge is worked out from the managers' present state and not from the
 * event's data.
 */
#include "ScenicLogic/Meta/Inventory/HeroesButton.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

void HeroesButton::OnAttached() {
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClicked.Emit(); });
}

void HeroesButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  heroesManager_ = provider.GetService<CoreLogic::Heroes::HeroesManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  skinsManager_ = provider.GetService<CoreLogic::Heroes::HeroesSkinsManager>();
  if (!eventManager_) return;
  // If injection runs again on the same button, asking first keeps a handler from being subscribed
  // twice.
  if (!eventManager_->IsSubscribed<&HeroesButton::OnHeroUpgraded>(this))
    eventManager_->SubscribeTo<&HeroesButton::OnHeroUpgraded>(this);
  if (!eventManager_->IsSubscribed<&HeroesButton::OnHeroDiscovered>(this))
    eventManager_->SubscribeTo<&HeroesButton::OnHeroDiscovered>(this);
}

void HeroesButton::SetupNotification() {
  Engine::Ui::Element* badge = ScenicLogic::Common::UI::ElementAt(Owner(), notification_);
  if (badge == nullptr) return;
  // With neither manager injected both sides are false, so the badge is switched off.
  badge->SetActive((heroesManager_ && heroesManager_->CanUpgradeAnyHero()) ||
                   (skinsManager_ && skinsManager_->AreAnyNewSkinsAvailableForHeroes()));
}

bool HeroesButton::NotificationShown() const {
  const Engine::Ui::Element* badge = ScenicLogic::Common::UI::ElementAt(Owner(), notification_);
  return badge != nullptr && badge->ActiveSelf();
}

void HeroesButton::OnHeroUpgraded(const CoreLogic::Heroes::Events::HeroUpgradedEvent&) {
  SetupNotification();
}

void HeroesButton::OnHeroDiscovered(const CoreLogic::Heroes::Events::SkinDiscoveredEvent&) {
  SetupNotification();
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
