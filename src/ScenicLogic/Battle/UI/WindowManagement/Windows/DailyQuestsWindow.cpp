/*
 * Connects the quests manager to the widgets of one window. Showing copies the manager's quest
 * pointers into questsList_, sorts them and hands them to the list; quest events then re-sort that
 * same copy, and only a reload or a new showing fetches it again. Clicks come back through
 * connections made in OnCreated and end in a manager call or a request to hide. Event
 * subscriptions run from PrepareForShowing to PrepareForHiding, with subscribed_ keeping the two
 * paired.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestsWindow.h"

#include <algorithm>

#include "Common/Events/EventManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestViews.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/AddItemsController.h"
#include "ScenicLogic/Meta/UI/TimerText.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace DQ = CoreLogic::DailyQuests;

namespace {
// The sort groups: claimable, in progress, taken.
int GroupOf(const DQ::IDailyQuest& quest) {
  // A waiting reward decides the group whatever IsCompleted says; group 2 is what remains,
  // completed with nothing left to claim.
  if (quest.IsRewardAvailable()) return 0;
  if (!quest.IsCompleted()) return 1;
  return 2;
}
}  // namespace

bool CompletionQuestComparer::operator()(const DQ::IDailyQuest* x, const DQ::IDailyQuest* y) const {
  // Equal pointers, two nulls included, must compare false: the sort needs a strict ordering, and
  // without this line two nulls would each come before the other.
  if (x == y) return false;
  if (y == nullptr) return true;
  if (x == nullptr) return false;
  const int gx = GroupOf(*x);
  const int gy = GroupOf(*y);
  if (gx != gy) return gx < gy;
  // Example: quests with Index 0 taken, 1 in progress, 2 claimable and 3 in progress come out as
  // 2, 1, 3, 0.
  return x->Index() < y->Index();
}

template <class T>
T* DailyQuestsWindow::ViewAt(const std::string& path) const {
  // The widget is looked up afresh on each call, not cached, and the result is null without a
  // view, so callers test it before use.
  Engine::Ui::Element* view = View();
  return view ? ScenicLogic::Common::UI::WidgetAt<T>(*view, path) : nullptr;
}

void DailyQuestsWindow::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  BattleWindowOf::InjectServices(provider);
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  dailyQuestsManager_ = provider.GetService<DQ::DailyQuestsManager>();
  time_ = provider.GetService<CoreLogic::TimeManagement::TimeTool>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void DailyQuestsWindow::OnCreated() {
  if (auto* close = ViewAt<Engine::Ui::Button>(closeButton_))
    close_ = close->OnClick().Subscribe([this] { HideRequest(); });
  if (auto* timer = ViewAt<Meta::UI::TimerText>(timerLabel_)) timer->Inject(localization_);
  if (auto* bar = ViewAt<DailyQuestExpProgressionController>(expController_)) {
    bar->Inject(dailyQuestsManager_, localization_, tweens_);
  }
  if (auto* list = ViewAt<QuestsListController>(questsController_)) {
    list->Inject(localization_);
    // Connected here and not in PrepareForShowing, so reopening the window does not double the
    // handlers.
    getReward_ = list->GetRewardRequest.Connect(
        [this](const DQ::IDailyQuest& quest) { OnGetQuestRewardRequest(quest); });
    goOver_ = list->GoOverRequest.Connect([this](const DQ::IDailyQuest& quest) { OnGoOverRequest(quest); });
  }
  if (auto* chests = ViewAt<RewardsProgressController>(rewardsProgress_)) {
    chests->Inject();
    takeReward_ = chests->TakeRewardRequest.Connect(
        [this](const DQ::Progress::IProgressReward& reward) { OnTakeProgressRewardRequest(reward); });
  }
}

void DailyQuestsWindow::OnDestroy() {
  Unsubscribe();
  close_ = {};
  BattleWindowOf::OnDestroy();
}

void DailyQuestsWindow::Unsubscribe() {
  // Both PrepareForHiding and OnDestroy come here: the flag makes a second call do nothing, and a
  // window destroyed while shown is still unsubscribed.
  if (!subscribed_ || !eventManager_) return;
  subscribed_ = false;
  eventManager_->UnSubscribeFrom<&DailyQuestsWindow::OnQuestsReloaded>(this);
  eventManager_->UnSubscribeFrom<&DailyQuestsWindow::OnQuestCompleted>(this);
  eventManager_->UnSubscribeFrom<&DailyQuestsWindow::OnQuestReadyForComplete>(this);
}

void DailyQuestsWindow::ResetQuests() {
  questsList_ = dailyQuestsManager_ ? dailyQuestsManager_->Quests() : std::vector<const DQ::IDailyQuest*>{};
}

void DailyQuestsWindow::UpdateQuests() {
  // The groups are read from the quests during the sort, so a quest whose state changed moves
  // without a new fetch: a claimed one goes from group 0 to group 2.
  std::stable_sort(questsList_.begin(), questsList_.end(), CompletionQuestComparer{});
  if (auto* list = ViewAt<QuestsListController>(questsController_)) list->SetupQuests(questsList_);
}

void DailyQuestsWindow::PrepareForShowing() {
  BattleWindowOf::PrepareForShowing();
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&DailyQuestsWindow::OnQuestsReloaded>(this);
    eventManager_->SubscribeTo<&DailyQuestsWindow::OnQuestCompleted>(this);
    eventManager_->SubscribeTo<&DailyQuestsWindow::OnQuestReadyForComplete>(this);
    subscribed_ = true;
  }
  if (auto* list = ViewAt<QuestsListController>(questsController_)) list->ResetScroll();
  // While hidden the window hears no quest events, so the held copy may be out of date and is
  // fetched anew before it is sorted.
  ResetQuests();
  UpdateQuests();
  if (auto* chests = ViewAt<RewardsProgressController>(rewardsProgress_)) {
    std::vector<const DQ::Progress::IProgressReward*> rewards;
    if (dailyQuestsManager_)
      for (const auto& reward : dailyQuestsManager_->Rewards()) rewards.push_back(reward.get());
    chests->SetupRewards(rewards, dailyQuestsManager_ ? dailyQuestsManager_->MaxExperience() : 0);
  }
  if (auto* timer = ViewAt<Meta::UI::TimerText>(timerLabel_)) {
    const int64_t now = time_ ? time_->GetTimestamp().value : 0;
    // Without a manager the reset falls back to now and the timer gets 0. With now at 1000 and the
    // restart at 4600 it gets 3600.
    const int64_t reset = dailyQuestsManager_ ? dailyQuestsManager_->NextRestartDate().value : now;
    timer->Set(reset - now);
  }
  if (auto* bar = ViewAt<DailyQuestExpProgressionController>(expController_)) bar->OnOpen();
}

void DailyQuestsWindow::FinalizeShowing() {
  BattleWindowOf::FinalizeShowing();
  if (eventManager_) eventManager_->PushEvent(BattleShowBottomScrollPanelEvent{WindowData()});
}

void DailyQuestsWindow::PrepareForHiding() {
  BattleWindowOf::PrepareForHiding();
  if (auto* timer = ViewAt<Meta::UI::TimerText>(timerLabel_)) timer->Stop();
  // Events stop as the hiding starts, so none redraws the window on its way out; the bar and the
  // chests are closed later, in FinalizeHiding.
  Unsubscribe();
}

void DailyQuestsWindow::FinalizeHiding() {
  BattleWindowOf::FinalizeHiding();
  if (auto* bar = ViewAt<DailyQuestExpProgressionController>(expController_)) bar->OnClose();
  if (auto* chests = ViewAt<RewardsProgressController>(rewardsProgress_)) chests->OnClose();
}

void DailyQuestsWindow::OnGetQuestRewardRequest(const DQ::IDailyQuest& quest) {
  // Nothing is redrawn here: the list, chests and bar are refreshed in OnQuestCompleted.
  if (dailyQuestsManager_) dailyQuestsManager_->TakeQuestReward(quest);
}

void DailyQuestsWindow::OnGoOverRequest(const DQ::IDailyQuest& /*quest*/) {
  HideRequest();
}

void DailyQuestsWindow::OnTakeProgressRewardRequest(const DQ::Progress::IProgressReward& reward) {
  if (!dailyQuestsManager_) return;
  std::shared_ptr<CoreLogic::Rewards::RewardItems> items;
  // A refused claim ends here, with neither a redraw nor a popup.
  if (!dailyQuestsManager_->TryTakeProgressReward(reward, items)) return;
  // Done before the event manager is checked, so the chests refresh even when no popup can be
  // sent.
  if (auto* chests = ViewAt<RewardsProgressController>(rewardsProgress_)) chests->UpdateRewards();
  if (!eventManager_) return;
  CoreLogic::Rewards::RewardPopupEvent popup;
  popup.Items = std::move(items);
  popup.ShowExperience = true;
  eventManager_->PushEvent(std::move(popup));
}

void DailyQuestsWindow::OnQuestCompleted(const DQ::Events::DailyQuestCompletedEvent& event) {
  UpdateQuests();
  if (auto* chests = ViewAt<RewardsProgressController>(rewardsProgress_)) chests->UpdateRewards();
  if (auto* bar = ViewAt<DailyQuestExpProgressionController>(expController_)) bar->OnStateUpdate();
  if (auto* fly = ViewAt<Meta::UI::AddItemsController>(addController_)) fly->Show(event.Experience);
}

void DailyQuestsWindow::OnQuestReadyForComplete(
    const DQ::Events::DailyQuestReadyForCompleteEvent& /*event*/) {
  // Only the list needs work, as the quest moves from group 1 to group 0; the bar and chests are
  // left to OnQuestCompleted.
  UpdateQuests();
}

void DailyQuestsWindow::OnQuestsReloaded(const DQ::Events::DailyQuestsReloadedEvent& /*event*/) {
  // Drops the old pointers at once. The new ones stay unsorted, since the next PrepareForShowing
  // fetches and sorts again.
  ResetQuests();
  // The rows point at yesterday's quests: the window closes, and opens on the new day.
  if (View() != nullptr && View()->ActiveSelf()) HideRequest();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
