/*
 * Runs the quest day from load to restart to claim. Loading builds the task processor, rule
 * checker, generator and reward bar, puts the saved quests back into slots, then restarts the day
 * if its moment has passed; later ticks make the same check. Finished tasks come back through the
 * listener methods and go out as events, while claims move experience from a quest to the bar and
 * rewards from the bar to the player. Slots, processor and saved state share the same quest
 * records, so they must change together. Apart from the unlock handler and disposal, the methods
 * rely on the state having been loaded.
 */
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"

#include <chrono>
#include <stdexcept>
#include <utility>
#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::DailyQuests {

namespace {
// UTC days in Unix time all have this length, so midnights fall on exact multiples of it.
constexpr int64_t kDayMilliseconds = 86'400'000;
}

DailyQuestsManager::DailyQuestsManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const TimeManagement::TimeTool> time, std::shared_ptr<Rewards::RewardsManager> rewards,
    std::shared_ptr<const Data::DailyQuestDataContainer> data,
    Container::LazyDependency<Talents::TalentManager> talent,
    Container::LazyDependency<Chapters::ChaptersManager> chapters,
    Container::LazyDependency<Account::AccountManager> account,
    Container::LazyDependency<DailyRewards::IDailyRewardsStartManager> dailyRewardsStartManager)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      time_(std::move(time)),
      rewards_(std::move(rewards)),
      data_(std::move(data)),
      talent_(std::move(talent)),
      chapters_(std::move(chapters)),
      account_(std::move(account)),
      dailyRewardsStart_(std::move(dailyRewardsStartManager)) {
  // The checks test the members because the parameters have already been moved from.
  if (!time_) throw std::invalid_argument("time");
  if (!rewards_) throw std::invalid_argument("rewardsManager");
  if (!data_) throw std::invalid_argument("dailyQuestDataContainer");
  // Subscribed last, so a constructor that throws leaves no subscription to a dead object behind.
  EventManager->SubscribeTo<&DailyQuestsManager::OnUnlockNewQuest>(this);
}

void DailyQuestsManager::Dispose() {
  EventManager->UnSubscribeFrom<&DailyQuestsManager::OnUnlockNewQuest>(this);
  // Null when no state was ever loaded.
  if (processor_) processor_->Dispose();
}

int32_t DailyQuestsManager::AccountLevel() const {
  const auto account = account_.Value();
  return account ? account->ReachedLevel() : 0;
}

// The order matters: the processor must exist before tasks are added, the checker before the
// generator that points to it, and the bar before the restart check at the end, which resets it.
void DailyQuestsManager::OnStateLoaded() {
  processor_ = std::make_unique<Tasks::TaskProcessor>(EventManager, this);
  // Each input looks its manager up at the moment a rule asks, so rules see current levels and not
  // those at load time.
  RuleInputs inputs;
  inputs.AccountLevel = [this] { return AccountLevel(); };
  inputs.IsHeroicModeOpen = [this] {
    const auto chapters = chapters_.Value();
    return chapters && chapters->IsModeAvailable(Chapters::ChapterKind::Heroic);
  };
  inputs.TalentLevel = [this](Talents::TalentType type) {
    const auto talent = talent_.Value();
    return talent ? talent->GetTalentLevel(type) : 0;
  };
  inputs.IsDailyRewardsWindowAvailable = [this] {
    const auto start = dailyRewardsStart_.Value();
    return start && start->IsWindowAvailable();
  };
  ruleChecker_ = std::make_unique<RuleChecker>(data_->Rules, std::move(inputs));
  // The generator receives plain pointers to the checker and the definitions; this manager owns or
  // holds both and has to keep them alive as long as the generator.
  generator_ = std::make_unique<QuestListGenerator>(QuestCount(), ruleChecker_.get(), data_.get());
  _quests.assign(static_cast<size_t>(QuestCount()), nullptr);

  // Saved quests whose quest or task left the definitions are skipped; beyond the slots, the first
  // ones in list order are kept.
  size_t next = 0;
  // The slot index moves only when a quest is accepted, so survivors are packed to the front: with
  // three slots and saved A, B, C where B's definition is gone, the slots become A, C, empty.
  for (const auto& saved : state_->QuestStates) {
    if (next >= _quests.size()) break;
    if (!saved || !saved->TaskState) continue;
    const auto quest = data_->Quests.find(saved->Id);
    const auto task = data_->TasksData.find(saved->TaskState->Id);
    if (quest == data_->Quests.end() || task == data_->TasksData.end()) continue;
    _quests[next] = std::make_shared<DailyQuest>(saved, quest->second, task->second);
    // The processor gets the address of a task inside the quest, so the quest must outlive its
    // registration.
    processor_->AddTask(&_quests[next]->Task());
    ++next;
  }

  // The bar gets this same shared record, so its progress is saved along with the rest of the
  // state.
  if (!state_->ProgressState) state_->ProgressState = std::make_shared<Progress::DailyQuestProgressState>();
  const auto items = rewards_->Items();
  progress_ =
      std::make_unique<Progress::DailyQuestProgress>(state_->ProgressState, data_->Rewards, this, items);

  // Catches up on a restart missed while the game was closed. The result is dropped, so loading
  // pushes no DailyQuestsReloadedEvent; Tick does.
  TryToStartNewQuests(time_->GetTimestamp());
}

bool DailyQuestsManager::TryToStartNewQuests(TimeManagement::Timestamp now) {
  // Strictly before: with a restart date of 1000, a clock at 1000 does nothing and 1001 restarts.
  if (!(state_->NextRestartDate < now.value)) return false;

  // Must come before the slots are refilled, since the registered tasks live inside the old
  // quests.
  processor_->ClearTasks();
  // The bar's rewards are rebuilt for the account level at this moment.
  progress_->ResetAndRegenerate(AccountLevel());
  state_->QuestStates.clear();
  generator_->GenerateNewQuestsTo(_quests);
  for (const auto& quest : _quests) {
    if (!quest) continue;
    state_->QuestStates.push_back(quest->State());
    processor_->AddTask(&quest->Task());
  }

  // The next reset time of day after now; one landing exactly on now belongs to the next day, so a
  // tick at the reset instant restarts once.
  const int64_t dayStart =
      now.value - (((now.value % kDayMilliseconds) + kDayMilliseconds) % kDayMilliseconds);
  // With a reset at 03:00 (10,800 s) and now at 100,000,000, the day starts at 86,400,000 and the
  // reset falls at 97,200,000. That has passed, so a day is added, giving 183,600,000.
  int64_t next = dayStart + static_cast<int64_t>(data_->ResetSecondsOfDay) * 1000;
  if (next <= now.value) next += kDayMilliseconds;
  state_->NextRestartDate = next;

  // Announced only once slots, saved list and next date are all in place, so a listener calling
  // back finds a finished day.
  for (const auto& quest : _quests) {
    if (quest) PushEvent(Events::DailyQuestTakenEvent{quest->ID()});
  }
  return true;
}

void DailyQuestsManager::Tick(TimeManagement::Timestamp now) {
  if (TryToStartNewQuests(now)) PushEvent(Events::DailyQuestsReloadedEvent{});
}

// The pointers are borrowed from the slots; fetch them again after a restart, which replaces the
// quests.
std::vector<const IDailyQuest*> DailyQuestsManager::Quests() const {
  std::vector<const IDailyQuest*> quests;
  quests.reserve(_quests.size());
  for (const auto& quest : _quests) quests.push_back(quest.get());
  return quests;
}

bool DailyQuestsManager::HasNotTakenExperienceForQuests() const {
  for (const auto& quest : _quests) {
    if (quest && quest->IsRewardAvailable()) return true;
  }
  return false;
}

bool DailyQuestsManager::HasNotCollectedProgressReward() const {
  for (const auto& reward : progress_->Rewards()) {
    if (reward->Status() == Progress::RewardStatus::Opened) return true;
  }
  return false;
}

void DailyQuestsManager::OnTaskCompleted(Tasks::Task& task) {
  if (!task.IsCompleted()) return;
  for (const auto& quest : _quests) {
    // Matched by address: the processor hands back the very task object registered from a slot.
    if (!quest || &quest->Task() != &task) continue;
    if (!quest->IsRewardTaken())
      PushEvent(Events::DailyQuestReadyForCompleteEvent{quest->ID(), quest->AvailableRewardExperience()});
    return;
  }
}

void DailyQuestsManager::TakeQuestReward(const IDailyQuest& quest) {
  DailyQuest* own = nullptr;
  for (const auto& slot : _quests) {
    // Comparing addresses also turns the read-only interface into this manager's own mutable quest
    // without a cast.
    if (slot.get() == &quest) own = slot.get();
  }
  if (own == nullptr) return;
  int32_t experience = 0;
  if (!own->TryCompleteQuest(experience)) return;
  if (experience < 1) return;
  progress_->AddExperience(experience);
  PushEvent(Events::DailyQuestCompletedEvent{own->ID(), experience});
  Save(false);
}

void DailyQuestsManager::OnRewardIsReadyForCollect(const Progress::IProgressReward& reward) {
  PushEvent(Events::RewardForDailyQuestReadyForReceiveEvent{progress_->IndexOf(reward)});
}

bool DailyQuestsManager::TryTakeProgressReward(const Progress::IProgressReward& reward,
                                               std::shared_ptr<Rewards::RewardItems>& rewardItems) {
  // Emptied first, so every refusal below leaves the caller without items.
  rewardItems.reset();
  const int32_t index = progress_->IndexOf(reward);
  // A negative index means the reward does not belong to this bar.
  if (index < 0) return false;
  if (!progress_->TryGenerateRewardItems(reward, rewardItems)) return false;
  PushEvent(Events::RewardForDailyQuestReceivedEvent{index});
  rewards_->ApplyReward(*rewardItems, std::string(kRewardSource));
  Save(false);
  // The reward taken and what it paid reach the disk together.
  if (StateProvider && StateProvider->Save(false) != StateLoading::SaveStatus::Written)
    Debug::LogError("The daily quests' reward " + std::to_string(index) + " is not written");
  // A failed write is only logged: the reward has already been applied in memory, so the caller
  // still receives the items to show.
  return true;
}

void DailyQuestsManager::OnUnlockNewQuest(const Events::UnlockNewQuestEvent& e) {
  // The subscription starts in the constructor, so an unlock can arrive before loading has built
  // the generator.
  if (!generator_) return;
  const auto quests = generator_->QuestsOfTaskType(e.Type);
  auto candidate = quests.begin();
  for (auto& slot : _quests) {
    if (candidate == quests.end()) break;
    // Only empty slots are filled, one candidate each: slots A, empty, empty with a single
    // candidate Q become A, Q, empty.
    if (slot) continue;
    slot = *candidate++;
    // Appended at the end whatever the slot, so slots A, Q, C are saved as A, C, Q and come back
    // in that order after loading.
    state_->QuestStates.push_back(slot->State());
    processor_->AddTask(&slot->Task());
  }
}

}  // namespace TW::RH::CoreLogic::DailyQuests

namespace TW::RH::CoreLogic::Container {

void RegisterDailyQuestsManager(ServiceCollection& services) {
  // Definitions without the daily quests give a day without quests.
  services.AddSingleton<DailyQuests::DailyQuestsManager>([](ServiceProvider& provider) {
    // May find nothing; the empty container made next is needed because the manager's constructor
    // throws on null definitions.
    auto data = provider.GetService<DailyQuests::Data::DailyQuestDataContainer>();
    if (!data) data = std::make_shared<DailyQuests::Data::DailyQuestDataContainer>();
    // The lazy dependencies hold the provider weakly, so this singleton does not keep alive the
    // provider that created it.
    return std::make_shared<DailyQuests::DailyQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        provider.GetRequiredService<Rewards::RewardsManager>(), std::move(data),
        Container::LazyDependency<Talents::TalentManager>(provider.weak_from_this()),
        Container::LazyDependency<Chapters::ChaptersManager>(provider.weak_from_this()),
        Container::LazyDependency<Account::AccountManager>(provider.weak_from_this()),
        Container::LazyDependency<DailyRewards::IDailyRewardsStartManager>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
