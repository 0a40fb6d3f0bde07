/*
 * Shows the starting reward track, lets the player claim the due day and scrolls the list to the
 * next one. UpdateRewards redraws all the days from the manager's state and records a scroll
 * request, which LateUpdate carries out on a later frame. Reward events are handled only between
 * PrepareForShowing and PrepareForHiding; one of them closes this window and asks for the regular
 * track's window instead.
 */
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsStartWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/DailyRewards/Events/DailyRewardsEvents.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsDayViews.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow {

namespace Events = CoreLogic::DailyRewards::Events;

void DailyRewardsStartWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  localization_ = provider.GetService<Localization::LocalizationManager>();
  dailyRewardsManager_ = provider.GetService<CoreLogic::DailyRewards::DailyRewardsStartManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  content_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
}

// Resolves the view anew at each call and gives null for a bad index, a missing view or a missing
// widget, so one wrong path costs one day and not the whole list.
DailyRewardsStartDay* DailyRewardsStartWindow::Day(size_t index) const {
  return index < days_.size() && View() != nullptr
             ? Common::UI::WidgetAt<DailyRewardsStartDay>(*View(), days_[index])
             : nullptr;
}

void DailyRewardsStartWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  // The handler captures this, so its subscription is kept in close_ and released in OnDestroy.
  if (auto* close = Common::UI::WidgetAt<Engine::Ui::Button>(*view, closeButton_))
    close_ = close->OnClick().Subscribe([this] { HideRequest(); });
  const auto atlas =
      content_ ? GameResources::AtlasSpritesResource::Load(*content_, iconItems_, log_.get()) : nullptr;
  for (size_t i = 0; i < days_.size(); ++i)
    if (DailyRewardsStartDay* day = Day(i))
      day->Inject(
          localization_, [this](int32_t dayNumber) { OnGetClicked(dayNumber); }, atlas);
}

void DailyRewardsStartWindow::OnDestroy() {
  // Needed when the window is destroyed while still shown; after a hide the flag is already false
  // and the call returns at once.
  Unsubscribe();
  close_ = {};
  BattleWindowOf::OnDestroy();
}

void DailyRewardsStartWindow::Unsubscribe() {
  if (!subscribed_ || !eventManager_) return;
  subscribed_ = false;
  eventManager_->UnSubscribeFrom<&DailyRewardsStartWindow::OnNewDay>(this);
  eventManager_->UnSubscribeFrom<&DailyRewardsStartWindow::OnOpenRegular>(this);
}

void DailyRewardsStartWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // The flag keeps a repeated showing from registering the same handlers again.
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&DailyRewardsStartWindow::OnNewDay>(this);
    eventManager_->SubscribeTo<&DailyRewardsStartWindow::OnOpenRegular>(this);
    subscribed_ = true;
  }
  // The window's own OnNewDay also listens to the event pushed next, so UpdateRewards must never
  // push it itself.
  UpdateRewards();
  // The hub's daily-rewards button redraws its badge on it.
  if (eventManager_) eventManager_->PushEvent(Events::DailyRewardsNewDayEvent{});
}

void DailyRewardsStartWindow::FinalizeShowing() {
  BattleWindowOf::FinalizeShowing();
  if (eventManager_) eventManager_->PushEvent(Battle::BattleShowBottomScrollPanelEvent{WindowData()});
}

void DailyRewardsStartWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  Unsubscribe();
}

void DailyRewardsStartWindow::OnNewDay(const Events::DailyRewardsNewDayEvent&) {
  UpdateRewards();
}

void DailyRewardsStartWindow::OnOpenRegular(const Events::DailyRewardsOpenRegularEvent&) {
  OpenRegular();
}

void DailyRewardsStartWindow::UpdateRewards() {
  if (!dailyRewardsManager_) return;
  const auto& days = dailyRewardsManager_->GetAllDays();
  const int32_t available = dailyRewardsManager_->GetAvailableDayNumber();
  const int32_t next = dailyRewardsManager_->GetNextAvailableDayNumber();
  const int64_t left = dailyRewardsManager_->GetLeftTimeToNextReward();
  // Picks the one day that shows the countdown, or -1, which matches no view because day numbers
  // start at 1. With available -1 and next 4, day 4 waits; with available 4 nothing waits. When
  // next is 1 and nothing is due, day 1 gets the "later" mark instead of a timer.
  const int32_t waiting = available == -1 && next != 1 ? next : -1;
  for (size_t i = 0; i < days_.size(); ++i) {
    DailyRewardsStartDay* view = Day(i);
    if (view == nullptr) continue;
    const auto dayNumber = static_cast<int32_t>(i + 1);
    const auto it = days.find(dayNumber);
    // With available -1 and next 4, days 1 to 3 are taken, day 4 counts down and the days after it
    // show "later". A day that is due is never passed as taken, even if next has moved beyond it.
    view->Init(it != days.end() ? it->second : nullptr, dayNumber, dayNumber != available && dayNumber < next,
               dayNumber == available, dayNumber == waiting, left);
  }
  // The scroll waits for a frame: the list's size is known once it has been laid out.
  pendingScrollDay_ = next;
  // A further update before the scroll has run replaces the day and restarts the wait.
  pendingScrollFrame_ = GetWorld().GetTime().FrameCount();
}

void DailyRewardsStartWindow::LateUpdate() {
  // Day 0 means that no scroll is pending. A request made in frame 100 is held back during frame
  // 100 and runs from frame 101 on.
  if (pendingScrollDay_ == 0 || GetWorld().GetTime().FrameCount() <= pendingScrollFrame_) return;
  SetScrollPosition(pendingScrollDay_);
  // Cleared so that the list is positioned once per update; otherwise each frame would pull it
  // back while the player scrolls.
  pendingScrollDay_ = 0;
}

// Maps a day to a scroll position that falls from 1 as the day number grows. Days below half the
// view count are shifted back by one. With 7 views the step is 1/7 and the half is 3: day 1 gives
// 1, day 2 gives about 0.86, day 3 is not shifted and gives about 0.57, and day 7 gives 0. An
// empty list gives 1, which also avoids dividing by zero.
float DailyRewardsStartWindow::ScrollPositionOf(int32_t dayNumber, int32_t dayViews) {
  if (dayViews <= 0) return 1.0f;
  const float offset = 1.0f / static_cast<float>(dayViews);
  const int32_t c = dayNumber < dayViews / 2 ? 1 : 0;
  return 1.0f - offset * static_cast<float>(dayNumber - c);
}

void DailyRewardsStartWindow::SetScrollPosition(int32_t dayNumber) {
  auto* scroll =
      View() != nullptr ? Common::UI::WidgetAt<Engine::Ui::ScrollArea>(*View(), scrollRect_) : nullptr;
  if (scroll != nullptr)
    scroll->SetVerticalNormalizedPosition(ScrollPositionOf(dayNumber, static_cast<int32_t>(days_.size())));
}

void DailyRewardsStartWindow::OpenRegular() {
  // The hide is requested before the other window is asked for. Without an event manager this
  // window still closes, but nothing replaces it.
  HideRequest();
  if (eventManager_)
    eventManager_->PushEvent(
        Battle::BattleShowWindowEvent(Battle::Types::DailyRewardsRegularWindowData::Default(), true));
}

void DailyRewardsStartWindow::OnGetClicked(int32_t /*dayNumber*/) {
  // The rules pay the day that is due, whichever view was tapped; with none due nothing happens.
  std::shared_ptr<CoreLogic::Rewards::RewardItems> items;
  // Returns before any redraw when nothing was paid. On success the views are refreshed ahead of
  // the pop-up, and the items are moved out last because nothing here needs them afterwards.
  if (!dailyRewardsManager_ || !dailyRewardsManager_->TryGetTodayReward(items)) return;
  UpdateRewards();
  ShowPaid(eventManager_.get(), std::move(items));
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow
