/*
 * Runs the festival window's two tabs from creation to destruction: OnCreated builds the reward
 * and header views with the injected services, each showing binds and refills them, and hiding
 * unbinds them. Subscribe and Unsubscribe are overrides that the base calls while preparing to
 * show and hide; they add the event bus to the base's button listeners. Exchanges and milestone
 * rewards reported on the bus go to the rewards view's milestones, and Update drives the header.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Festival/FestivalAchievementsWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsViewController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

void FestivalAchievementsWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Base::InjectServices(provider);
  // The cast assigns just the shared part of services_; the festival manager and the clock are
  // added after it.
  static_cast<EventWindowServices&>(services_) = EventWindowServices::From(provider, iconTable_);
  services_.festival = provider.GetService<CoreLogic::Festivals::FestivalManager>();
  services_.clock = provider.GetService<CoreLogic::TimeManagement::LocalClock>();
}

// Looked up again on each call rather than stored; null without a view, so the caller must test
// it.
AchievementsViewController* FestivalAchievementsWindow::Challenges() const {
  Engine::Ui::Element* view = View();
  return view != nullptr ? ScenicLogic::Common::UI::WidgetAt<AchievementsViewController>(
                               *view, achievementsViewController_)
                         : nullptr;
}

void FestivalAchievementsWindow::OnCreated() {
  // Without its element a view is not made, and its pointer stays null for the tests in the
  // methods below.
  if (Engine::Ui::Element* rewards = At(rewardViewController_))
    rewards_ = std::make_unique<FestivalRewardViewController>(*rewards, services_, currencyIcon_);
  if (Engine::Ui::Element* header = At(currencyView_))
    header_ = std::make_unique<FestivalCurrencyView>(*header, services_, currencyIcon_);
}

void FestivalAchievementsWindow::OnDestroy() {
  // Covers a window destroyed while still shown; after a normal hide busSubscribed_ is false and
  // the bus part is skipped.
  Unsubscribe();
  if (rewards_) rewards_->OnClose();
  Base::OnDestroy();
}

void FestivalAchievementsWindow::PrepareForShowing() {
  Base::PrepareForShowing();
  // The challenges menu is active while its quests are filled; ShowAchievementsOrExchangerWindow
  // below then picks the tab the player sees.
  ShowChallengesWindow();
  if (AchievementsViewController* challenges = Challenges()) {
    // Hiding leaves this flag set, so showing the window again doesn't subscribe the achievement
    // views twice.
    if (!challengesSubscribed_) {
      challenges->SubscribeFestivalAchievementViews();
      challengesSubscribed_ = true;
    }
    challenges->ResetScroll();
    challenges->SetupFestivalQuests();
  }
  if (rewards_) {
    rewards_->Bind();
    rewards_->ResetScroll();
    rewards_->SetupRewardsData();
    rewards_->SetupMilestoneData();
  }
  ShowAchievementsOrExchangerWindow();
  if (header_) {
    header_->Bind();
    header_->StartTickTimer();
  }
}

void FestivalAchievementsWindow::FinalizeShowing() {
  Base::FinalizeShowing();
  if (services_.bus) services_.bus->PushEvent(BattleShowBottomScrollPanelEvent{WindowData()});
}

void FestivalAchievementsWindow::PrepareForHiding() {
  Base::PrepareForHiding();
  if (header_) {
    header_->StopTickTimer();
    header_->Unbind();
  }
  if (rewards_) {
    rewards_->Unbind();
    rewards_->OnClose();
  }
}

void FestivalAchievementsWindow::Subscribe() {
  Base::Subscribe();
  // A repeated call would register the three handlers again; the flag keeps one registration for
  // Unsubscribe to undo. Without a bus the buttons still work.
  if (!services_.bus || busSubscribed_) return;
  services_.bus->SubscribeTo<&FestivalAchievementsWindow::OnFinish>(this);
  services_.bus->SubscribeTo<&FestivalAchievementsWindow::OnFestivalExchanged>(this);
  services_.bus->SubscribeTo<&FestivalAchievementsWindow::OnMilestoneRewardGot>(this);
  busSubscribed_ = true;
}

void FestivalAchievementsWindow::Unsubscribe() {
  Base::Unsubscribe();
  if (!services_.bus || !busSubscribed_) return;
  services_.bus->UnSubscribeFrom<&FestivalAchievementsWindow::OnFinish>(this);
  services_.bus->UnSubscribeFrom<&FestivalAchievementsWindow::OnFestivalExchanged>(this);
  services_.bus->UnSubscribeFrom<&FestivalAchievementsWindow::OnMilestoneRewardGot>(this);
  busSubscribed_ = false;
}

bool FestivalAchievementsWindow::IsChallengesActive() const {
  return services_.festival && services_.festival->IsFestivalAchievementsActive();
}

bool FestivalAchievementsWindow::IsChallengesWindowActive() const {
  return !IsChallengesShown() && IsChallengesActive();
}

void FestivalAchievementsWindow::OnFestivalExchanged(const CoreLogic::Festivals::FestivalExchangedEvent& e) {
  if (rewards_) rewards_->Milestones().OnFestivalExchanged(e.CurrencyExchanged);
}

void FestivalAchievementsWindow::OnMilestoneRewardGot(
    const CoreLogic::Festivals::FestivalMilestoneRewardGotEvent&) {
  if (rewards_) rewards_->Milestones().RestartAnimation();
}

void FestivalAchievementsWindow::Update() {
  // Unscaled time keeps the header ticking even when the game's time scale is 0.
  if (IsShown() && header_) header_->Tick(GetWorld().GetTime().UnscaledDeltaTime());
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
