/*
 * Keeps the button in step with the battle pass manager. Attaching injects the services, which
 * arrive in Use; there the click and the bus are connected and drawn_ is cleared, so the next Tick
 * draws everything once through Setup. Later frames draw nothing: the bus events call Setup or
 * just the part they affect, and a press pushes the event that shows the window.
 */
#include "ScenicLogic/Meta/BattlePass/BattlePassButtonController.h"

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/Events/BattlePassEvents.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindowParts.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/TamberWorks/Notification.h"

namespace TW::RH::ScenicLogic::Meta::BattlePass {

namespace Windows = Battle::UI::WindowManagement::Windows::BattlePass;

BattlePassButtonController::~BattlePassButtonController() {
  // The bus was given `this`, so the handlers must come off before the object goes.
  Unsubscribe();
}

void BattlePassButtonController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Use(provider.GetService<CoreLogic::BattlePass::BattlePassManager>(),
      provider.GetService<CoreLogic::Events::EventManager>(),
      provider.GetService<Localization::LocalizationManager>());
}

void BattlePassButtonController::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

void BattlePassButtonController::Unsubscribe() {
  // subscribed_ is set only after subscribing to a non-null bus, so bus_ can be used below without
  // a check.
  if (!subscribed_) return;
  subscribed_ = false;
  bus_->UnSubscribeFrom<&BattlePassButtonController::OnRewardsChanged>(this);
  bus_->UnSubscribeFrom<&BattlePassButtonController::OnExperienceChanged>(this);
  bus_->UnSubscribeFrom<&BattlePassButtonController::OnStarted>(this);
  bus_->UnSubscribeFrom<&BattlePassButtonController::OnFinished>(this);
}

void BattlePassButtonController::Use(std::shared_ptr<CoreLogic::BattlePass::BattlePassManager> manager,
                                     std::shared_ptr<CoreLogic::Events::EventManager> bus,
                                     std::shared_ptr<Localization::LocalizationManager> localization) {
  // Must come before bus_ is replaced, or the handlers would be left on the old bus.
  Unsubscribe();
  manager_ = std::move(manager);
  bus_ = std::move(bus);
  localization_ = std::move(localization);
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OpenWindow(); });
  if (bus_) {
    bus_->SubscribeTo<&BattlePassButtonController::OnRewardsChanged>(this);
    bus_->SubscribeTo<&BattlePassButtonController::OnExperienceChanged>(this);
    bus_->SubscribeTo<&BattlePassButtonController::OnStarted>(this);
    bus_->SubscribeTo<&BattlePassButtonController::OnFinished>(this);
    subscribed_ = true;
  }
  // New services make the earlier drawing stale, so the next Tick draws again.
  drawn_ = false;
}

void BattlePassButtonController::Tick(float /*seconds*/) {
  if (drawn_) return;
  // Stays set even if no season is active at this moment; OnStarted runs Setup when one begins.
  drawn_ = true;
  Setup();
}

void BattlePassButtonController::Setup() {
  // A missing manager counts as no season and hides the button. The parts of a hidden button are
  // left as they were, and the next Setup with an active season renews them.
  const bool active = manager_ && manager_->IsActive();
  Owner().SetActive(active);
  if (!active) return;
  SetupProgress();
  SetupTitle();
  SetupNotification();
}

void BattlePassButtonController::SetupProgress() {
  // Checked again because OnExperienceChanged comes here without passing through Setup.
  if (!manager_) return;
  // Built for this one call from freshly found elements, so no element pointer is kept between
  // updates.
  Windows::ProgressBarController(Owner().Find(progress_), Owner().Find(progressLabel_), localization_.get())
      .SetupFrom(*manager_);
}

void BattlePassButtonController::SetupTitle() {
  const auto* season = manager_ ? manager_->Processor().ActiveSeason() : nullptr;
  if (season == nullptr) return;
  Windows::BattlePassTitleController(Owner().Find(title_), nullptr, titleLocalizationKey_,
                                     localization_.get())
      .Set(season->SeasonNumber());
}

void BattlePassButtonController::SetupNotification() {
  Engine::Ui::Element* badge = Owner().Find(notification_);
  auto* notification = badge != nullptr ? badge->Get<::TamberWorks::Notification>() : nullptr;
  // Without a manager nothing waits, so the badge is switched off rather than left as it was.
  const bool waiting = manager_ && manager_->Processor().HasAvailableRewards();
  // A Notification on the badge takes charge of showing it; a badge without one is switched as a
  // plain element, and with no badge nothing happens.
  if (notification != nullptr) {
    notification->SetActive(waiting);
  } else if (badge != nullptr) {
    badge->SetActive(waiting);
  }
}

void BattlePassButtonController::OpenWindow() {
  // Without a bus a press does nothing.
  if (bus_)
    bus_->PushEvent(
        Battle::BattleShowWindowEvent(std::make_shared<Battle::Types::BattlePassWindowData>(), true));
}

}  // namespace TW::RH::ScenicLogic::Meta::BattlePass
