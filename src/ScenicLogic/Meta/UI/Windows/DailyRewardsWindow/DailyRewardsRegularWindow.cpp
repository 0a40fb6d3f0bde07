/*
 * Shows the weekly reward track and lets the player claim the day that is due. OnCreated wires up
 * the buttons, timers and day views once, while each showing subscribes to the reward events and
 * each hiding unsubscribes. Opening, a new day, a reset and a successful claim all lead to
 * UpdateRewards, which reads the whole state from the manager again and redraws every view. The
 * window keeps no reward state of its own, so the manager stays the single source of truth.
 */
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsRegularWindow.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"
#include "CoreLogic/DailyRewards/Events/DailyRewardsEvents.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/TimerText.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsDayViews.h"

namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow {

namespace Events = CoreLogic::DailyRewards::Events;

void DailyRewardsRegularWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  localization_ = provider.GetService<Localization::LocalizationManager>();
  dailyRewardsManager_ = provider.GetService<CoreLogic::DailyRewards::DailyRewardsRegularManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  content_ = provider.GetService<Engine::Resources>();
  log_ = provider.GetService<Engine::Log>();
}

// Gives null for an index past the configured paths, before the view exists, or when the lookup
// finds no such widget, so callers must test the result. The index is zero-based: index 0 is day
// 1.
DailyRewardsRegularDay* DailyRewardsRegularWindow::Day(size_t index) const {
  return index < days_.size() && View() != nullptr
             ? Common::UI::WidgetAt<DailyRewardsRegularDay>(*View(), days_[index])
             : nullptr;
}

void DailyRewardsRegularWindow::OnCreated() {
  Engine::Ui::Element* view = View();
  if (view == nullptr) return;
  if (auto* close = Common::UI::WidgetAt<Engine::Ui::Button>(*view, closeButton_))
    close_ = close->OnClick().Subscribe([this] { HideRequest(); });
  for (const std::string* path : {&weeklyTimer_, &dailyTimer_})
    if (auto* timer = Common::UI::WidgetAt<TimerText>(*view, *path)) timer->Inject(localization_);
  // Loaded once and shared by all the day views; it is null when there is no resource service.
  const auto atlas =
      content_ ? GameResources::AtlasSpritesResource::Load(*content_, iconItems_, log_.get()) : nullptr;
  for (size_t i = 0; i < days_.size(); ++i)
    if (DailyRewardsRegularDay* day = Day(i))
      day->Inject(
          localization_, [this](int32_t dayNumber) { OnGetClicked(dayNumber); }, atlas);
}

void DailyRewardsRegularWindow::OnDestroy() {
  // Covers a window destroyed without having been hidden, which would otherwise leave the event
  // manager calling a dead object. After a normal hide this does nothing.
  Unsubscribe();
  close_ = {};
  BattleWindowOf::OnDestroy();
}

void DailyRewardsRegularWindow::Unsubscribe() {
  // The flag makes repeated calls harmless and keeps each subscribe paired with one unsubscribe.
  if (!subscribed_ || !eventManager_) return;
  subscribed_ = false;
  eventManager_->UnSubscribeFrom<&DailyRewardsRegularWindow::OnNewDay>(this);
  eventManager_->UnSubscribeFrom<&DailyRewardsRegularWindow::OnReset>(this);
}

void DailyRewardsRegularWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  // A second showing without a hide in between must not subscribe twice, or each event would
  // redraw the days twice.
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&DailyRewardsRegularWindow::OnNewDay>(this);
    eventManager_->SubscribeTo<&DailyRewardsRegularWindow::OnReset>(this);
    subscribed_ = true;
  }
  // The window is already subscribed to the event pushed next, and its handler calls
  // UpdateRewards. Pushing that event from inside UpdateRewards would therefore make the two call
  // each other without end.
  UpdateRewards();
  // The hub's daily-rewards button redraws its badge on it.
  if (eventManager_) eventManager_->PushEvent(Events::DailyRewardsNewDayEvent{});
}

void DailyRewardsRegularWindow::FinalizeShowing() {
  BattleWindowOf::FinalizeShowing();
  if (eventManager_) eventManager_->PushEvent(Battle::BattleShowBottomScrollPanelEvent{WindowData()});
}

void DailyRewardsRegularWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  Unsubscribe();
  // Stops both countdowns so that they do not run on behind a hidden window; UpdateRewards sets
  // them again at the next showing.
  if (Engine::Ui::Element* view = View())
    for (const std::string* path : {&weeklyTimer_, &dailyTimer_})
      if (auto* timer = Common::UI::WidgetAt<TimerText>(*view, *path)) timer->Stop();
}

void DailyRewardsRegularWindow::OnNewDay(const Events::DailyRewardsNewDayEvent&) {
  UpdateRewards();
}

void DailyRewardsRegularWindow::OnReset(const Events::DailyRewardsResetEvent&) {
  UpdateRewards();
}

void DailyRewardsRegularWindow::UpdateRewards() {
  Engine::Ui::Element* view = View();
  if (!dailyRewardsManager_ || view == nullptr) return;
  if (auto* weekly = Common::UI::WidgetAt<TimerText>(*view, weeklyTimer_))
    weekly->Set(dailyRewardsManager_->GetLeftTimeToReset());
  // Asking for the days applies a due weekly reset first.
  const auto& days = dailyRewardsManager_->GetAllDays();
  // -1 means that no day can be claimed now. Both numbers are read after GetAllDays, so they agree
  // with a reset it may have applied.
  const int32_t available = dailyRewardsManager_->GetAvailableDayNumber();
  const int32_t next = dailyRewardsManager_->GetNextAvailableDayNumber();
  if (Engine::Ui::Element* daily = Common::UI::ElementAt(*view, dailyTimer_)) {
    // The countdown to the next day makes sense only while nothing is due, so the whole element is
    // hidden otherwise.
    daily->SetActive(available == -1);
    if (auto* timer = daily->Get<TimerText>(); timer != nullptr && available == -1)
      timer->Set(dailyRewardsManager_->GetLeftTimeToNextReward());
  }
  for (size_t i = 0; i < days_.size(); ++i) {
    DailyRewardsRegularDay* day = Day(i);
    if (day == nullptr) continue;
    const auto dayNumber = static_cast<int32_t>(i + 1);
    // The map is keyed by day number from 1, not by view index. A day without an entry is still
    // drawn, with null rewards.
    const auto it = days.find(dayNumber);
    // With available -1 and next 4, days 1 to 3 are taken and the rest are unmarked. The second
    // test matters when next is already past the due day: with available 3 and next 4, day 3 stays
    // claimable instead of showing as taken.
    day->Init(it != days.end() ? it->second : nullptr, dayNumber, dayNumber < next && dayNumber != available,
              dayNumber == available);
  }
}

void DailyRewardsRegularWindow::OnGetClicked(int32_t /*dayNumber*/) {
  // The rules pay the day that is due, whichever view was tapped; with none due nothing happens.
  std::shared_ptr<CoreLogic::Rewards::RewardItems> items;
  // A refused claim leaves the views and the pop-up alone. After a paid one the days are redrawn
  // first, so the claimed day no longer offers its button when the pop-up is requested.
  if (!dailyRewardsManager_ || !dailyRewardsManager_->TryGetTodayReward(items)) return;
  UpdateRewards();
  ShowPaid(eventManager_.get(), std::move(items));
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Windows::DailyRewardsWindow
