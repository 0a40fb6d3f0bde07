/*
 * Drives a two-tab event window from one question: does the events manager report a running event?
 * OnCreated builds the exchanger, header timer and currency view over template elements, and they
 * work from the window's single `services_` object, which InjectServices must have filled by then.
 * Showing binds the views and then calls UpdateView, which event start and completion also call to
 * refill everything. Hiding stops the timer and unbinds the views but keeps them for the next
 * showing.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/RecurringEvents/RecurringEventsAchievementsWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringInGameEvents.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsViewController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void RecurringEventsAchievementsWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Base::InjectServices(provider);
  // The cast assigns just the inherited part of `services_`; the two members that the derived
  // struct adds are filled by the next lines. The exchanger and timer keep references to this
  // object, so it is filled in place.
  static_cast<EventWindowServices&>(services_) = EventWindowServices::From(provider, iconTable_);
  services_.recurringEvents = provider.GetService<CoreLogic::RecurringInGameEvents::RecurringEventsManager>();
  services_.items = provider.GetService<CoreLogic::Items::ItemsManager>();
}

AchievementsViewController* RecurringEventsAchievementsWindow::Challenges() const {
  Engine::Ui::Element* view = View();
  return view != nullptr ? ScenicLogic::Common::UI::WidgetAt<AchievementsViewController>(
                               *view, achievementsViewController_)
                         : nullptr;
}

void RecurringEventsAchievementsWindow::OnCreated() {
  if (Engine::Ui::Element* rewards = At(rewardViewController_))
    exchanger_ = std::make_unique<RecurringEventsExchanger>(
        *rewards, services_,
        ExchangerSlotSprites{disabledButtonSprite_, inactiveSlotButtonSprite_, activeSlotButtonSprite_,
                             defaultRaritySprite_, defaultFrameSprite_, currencyIcon_});
  if (Engine::Ui::Element* header = At(timer_))
    timerView_ = std::make_unique<RecurringWindowAchievementTimer>(*header, At(challengesButton_),
                                                                   At(rewardButton_), services_);
  currency_ = std::make_unique<EventCurrencyView>(
      At(currencyView_), CoreLogic::Currency::CurrencyType::RecurringCurrency, currencyIcon_, services_);
}

void RecurringEventsAchievementsWindow::OnDestroy() {
  Unsubscribe();
  Base::OnDestroy();
}

void RecurringEventsAchievementsWindow::PrepareForShowing() {
  Base::PrepareForShowing();
  // Binding comes before UpdateView fills the slots. Slots that UpdateView adds later bind
  // themselves, so each slot ends up bound either way.
  if (exchanger_) exchanger_->Bind();
  if (currency_) currency_->Bind();
  UpdateView();
}

void RecurringEventsAchievementsWindow::FinalizeShowing() {
  Base::FinalizeShowing();
  if (services_.bus) services_.bus->PushEvent(BattleShowBottomScrollPanelEvent{WindowData()});
}

void RecurringEventsAchievementsWindow::PrepareForHiding() {
  Base::PrepareForHiding();
  // Ticks do nothing from here until UpdateView starts the timer again at the next showing.
  if (timerView_) timerView_->StopTimer();
  if (exchanger_) exchanger_->Unbind();
  if (currency_) currency_->Unbind();
}

void RecurringEventsAchievementsWindow::UpdateView() {
  ShowChallengesWindow();
  if (AchievementsViewController* challenges = Challenges()) {
    // UpdateView runs at every showing and event change, so the flag keeps the views from being
    // subscribed more than once.
    if (!challengesSubscribed_) {
      challenges->SubscribeRecurringEventAchievementViews();
      challengesSubscribed_ = true;
    }
    challenges->ResetScroll();
    challenges->SetupRecurringEventsQuests();
  }
  if (exchanger_) {
    exchanger_->ResetScroll();
    exchanger_->SetupRewardsData();
  }
  ShowAchievementsOrExchangerWindow();
  StartTimer();
}

void RecurringEventsAchievementsWindow::StartTimer() {
  if (!timerView_) return;
  if (IsChallengesActive()) {
    timerView_->SetEventTimer();
  } else {
    timerView_->SetTimerToEvent();
  }
}

void RecurringEventsAchievementsWindow::OnEventStart(
    const CoreLogic::RecurringInGameEvents::StartRecurringInGameEvent&) {
  UpdateView();
  if (services_.recurringEvents) services_.recurringEvents->WatchEvent();
}

void RecurringEventsAchievementsWindow::OnEventComplete(
    const CoreLogic::RecurringInGameEvents::CompleteRecurringInGameEvent&) {
  UpdateView();
  // UpdateView ends with its own choice of tab; this call comes after it so that the challenges
  // tab is the last one asked for.
  ShowChallengesWindow();
  SetButtonSprite(rewardButton_, inactiveButtonSprite_);
}

void RecurringEventsAchievementsWindow::Subscribe() {
  Base::Subscribe();
  // Without a bus the flag stays false, so a later call can still subscribe; with it set, a
  // repeated call adds no second pair of handlers.
  if (!services_.bus || busSubscribed_) return;
  services_.bus->SubscribeTo<&RecurringEventsAchievementsWindow::OnEventStart>(this);
  services_.bus->SubscribeTo<&RecurringEventsAchievementsWindow::OnEventComplete>(this);
  busSubscribed_ = true;
}

void RecurringEventsAchievementsWindow::Unsubscribe() {
  Base::Unsubscribe();
  // OnDestroy calls this as well, so it has to tolerate handlers that are already removed.
  if (!services_.bus || !busSubscribed_) return;
  services_.bus->UnSubscribeFrom<&RecurringEventsAchievementsWindow::OnEventStart>(this);
  services_.bus->UnSubscribeFrom<&RecurringEventsAchievementsWindow::OnEventComplete>(this);
  busSubscribed_ = false;
}

bool RecurringEventsAchievementsWindow::IsChallengesActive() const {
  return services_.recurringEvents && services_.recurringEvents->HasActiveEvent();
}

void RecurringEventsAchievementsWindow::Update() {
  // Unscaled time keeps the countdown independent of the game's time scale while this window holds
  // the game paused.
  if (IsShown() && timerView_) timerView_->Tick(GetWorld().GetTime().UnscaledDeltaTime());
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
