/*
 * Runs the quests that givers offer, each giver keyed by the hash of its name. Loading fits the
 * saved lines to the definitions, then subscribes to the events that move progress. A giver may
 * start a quest when its timer flag and its level flag are both set; TryStartQuest makes the first
 * waiting quest current, events raise its counts, and TryCompleteQuest pays and begins the rest
 * period. Counts and flags live in the saved state, while _currentQuests holds the session's
 * running objects, and events add progress only for givers listed there.
 */
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"

#include <stdexcept>
#include <utility>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Inventory/QuestItemsToTake.h"
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"
#include "CoreLogic/LocalQuests/Events/LocalQuestsEvents.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/WorldEvents.h"

namespace TW::RH::CoreLogic::LocalQuests::State {

using Data::LocalQuestType;
namespace QuestEvents = LocalQuests::Events;

// Absent definitions are replaced by an empty container, so the other methods use data_ without a
// null check. _delayBtwQuests reads data_, so data_ has to be declared before it in the class. The
// four lazy dependencies may yield nothing, and each use checks for that.
LocalQuestsManager::LocalQuestsManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                       std::shared_ptr<ILog> log,
                                       std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                       std::shared_ptr<const Data::LocalQuestsDataContainer> data,
                                       std::shared_ptr<const TimeManagement::TimeTool> time,
                                       Container::LazyDependency<BattleLogic::BattleManager> battle,
                                       Container::LazyDependency<Inventory::InventoryManager> inventory,
                                       Container::LazyDependency<Equipment::EquipmentManager> equipment,
                                       Container::LazyDependency<Rewards::RewardsManager> rewards)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(data ? std::move(data) : std::make_shared<const Data::LocalQuestsDataContainer>()),
      time_(std::move(time)),
      battle_(std::move(battle)),
      inventory_(std::move(inventory)),
      equipment_(std::move(equipment)),
      rewards_(std::move(rewards)),
      _delayBtwQuests(TimeManagement::Timestamp::FromSeconds(data_->CommonData.delayBtwQuestsInSec)) {
  if (!time_) throw std::invalid_argument("timeTool");
}

void LocalQuestsManager::OnStateLoaded() {
  // Both steps come before the subscriptions, so the handlers meet lines that already agree with
  // the definitions.
  DropUndefinedQuests();
  MergeDefinitions();
  EventManager->SubscribeTo<&LocalQuestsManager::OnLevelChanged>(this);
  EventManager->SubscribeTo<&LocalQuestsManager::OnMonsterKilled>(this);
  EventManager->SubscribeTo<&LocalQuestsManager::OnLootCollected>(this);
  EventManager->SubscribeTo<&LocalQuestsManager::OnWaveEnemyDied>(this);
  // Removals arrive through the inventory's own signal, not the event manager; the connection is
  // kept so that Dispose can let go of it.
  if (const auto inventory = inventory_.Value())
    itemsRemoved_ = inventory->OnItemsRemove.Connect([this] { OnItemsRemoved(); });
}

// Mirrors OnStateLoaded: the handlers are bound to this object, so a subscription added there
// needs its counterpart here.
void LocalQuestsManager::Dispose() {
  EventManager->UnSubscribeFrom<&LocalQuestsManager::OnLevelChanged>(this);
  EventManager->UnSubscribeFrom<&LocalQuestsManager::OnMonsterKilled>(this);
  EventManager->UnSubscribeFrom<&LocalQuestsManager::OnLootCollected>(this);
  EventManager->UnSubscribeFrom<&LocalQuestsManager::OnWaveEnemyDied>(this);
  itemsRemoved_ = {};
}

// Ids that left the definitions would fail every lookup: they leave the saved lines, and a giver whose
// current quest left goes on with its next one.
void LocalQuestsManager::DropUndefinedQuests() {
  const auto undefined = [this](const std::string& id) { return data_->FindQuest(id) == nullptr; };
  for (auto& [hash, sender] : state_->SendersStateMap) {
    std::erase_if(sender.AwaitingQuests, undefined);
    std::erase_if(sender.CompletedQuests, undefined);
    if (sender.CurrentQuestId && undefined(*sender.CurrentQuestId)) {
      sender.CurrentQuestId.reset();
      // The counts are keyed by the subjects of the quest that left and mean nothing without it.
      sender.CurrentQuestProgress.clear();
    }
  }
}

// Appends quests missing from their giver's line, in definition order, and skips those it already
// contains, so a second load adds no duplicates. If a saved line holds A and the definitions give
// A, B and C to that giver, B and then C join the waiting quests.
void LocalQuestsManager::MergeDefinitions() {
  for (const auto& [id, quest] : data_->QuestsData) {
    // The line is saved under this hash, so giving a sender another name in the definitions opens
    // a new line for it.
    const int32_t hash = HashHelper::ComputeHash(quest.sender);
    auto it = state_->SendersStateMap.find(hash);
    if (it == state_->SendersStateMap.end()) {
      state_->SendersStateMap.insert_or_assign(hash, SenderQuestsData(hash));
      it = state_->SendersStateMap.find(hash);
    } else if (it->second.ContainsQuest(id)) {
      continue;
    }
    it->second.AwaitingQuests.push_back(id);
  }
}

// Null for an unknown giver, which callers have to check. The pointer refers into the state map,
// so changes through it are changes to the saved record.
SenderQuestsData* LocalQuestsManager::Sender(int32_t senderHash) {
  const auto it = state_->SendersStateMap.find(senderHash);
  return it == state_->SendersStateMap.end() ? nullptr : &it->second;
}

const SenderQuestsData* LocalQuestsManager::Sender(int32_t senderHash) const {
  const auto it = state_->SendersStateMap.find(senderHash);
  return it == state_->SendersStateMap.end() ? nullptr : &it->second;
}

// The session record's level, which the hero's progression reads and writes.
int32_t LocalQuestsManager::HeroLevel() const {
  const auto battle = battle_.Value();
  // Without a battle record the level counts as 0, which leaves just the quests whose neededLevel
  // is 0 or less within reach.
  if (!battle || !battle->State() || !battle->State()->ProgressionState) return 0;
  return battle->State()->ProgressionState->level;
}

// Judges the next quest of the line, not the current one; no next quest, or an undefined one,
// gives false. A neededLevel of 5 is reached at 5, not at 4.
bool LocalQuestsManager::LevelReached(const SenderQuestsData& sender) const {
  const std::string* next = sender.NextQuestId();
  const Data::LocalQuestsData* quest = next ? data_->FindQuest(*next) : nullptr;
  return quest != nullptr && HeroLevel() >= quest->neededLevel;
}

// Sets the timer flag of rested givers. The activation event goes out here only if the level flag
// is already set; otherwise OnLevelChanged pushes it when it sets the second flag.
void LocalQuestsManager::Tick(TimeManagement::Timestamp now) {
  for (auto& [hash, sender] : state_->SendersStateMap) {
    if (sender.IsLineCompleted() || sender.IsActiveForTimer) continue;
    // With a delay of 60 seconds and a quest completed at second 1000, 1059 still waits and 1060
    // passes.
    if (now < sender.LastQuestCompleteTime + _delayBtwQuests) continue;
    // No save is asked for: the completion time is in the record, so a later Tick comes to the
    // same result after a load.
    sender.IsActiveForTimer = true;
    if (sender.IsActiveForLevel) PushEvent(QuestEvents::ActivateSenderQuestsEvent{hash});
  }
}

// Compares the level carried by the event, so the result does not depend on the session record
// being updated already. Givers with the flag set are skipped, which keeps a further level-up from
// announcing them again.
void LocalQuestsManager::OnLevelChanged(const LevelChangedEvent& e) {
  for (auto& [hash, sender] : state_->SendersStateMap) {
    if (sender.IsLineCompleted() || sender.IsActiveForLevel) continue;
    const std::string* next = sender.NextQuestId();
    const Data::LocalQuestsData* quest = next ? data_->FindQuest(*next) : nullptr;
    if (quest == nullptr || e.NewLevel < quest->neededLevel) continue;
    sender.IsActiveForLevel = true;
    if (sender.IsActiveForTimer) PushEvent(QuestEvents::ActivateSenderQuestsEvent{hash});
  }
}

void LocalQuestsManager::OnMonsterKilled(const BattleLogic::Events::MonsterKilledEvent& e) {
  TryAddProgress(LocalQuestType::Kill, e.Name);
}

void LocalQuestsManager::OnLootCollected(const LootCollectedEvent& e) {
  TryAddProgress(LocalQuestType::Take, e.InventoryItemId);
}

// Sets the counts of a take quest to what the inventory holds, so they can fall as well as rise:
// with 3 recorded and 2 held, the count becomes 2. They are not capped at the amount asked.
// Returns whether anything changed and leaves saving to the caller.
bool LocalQuestsManager::RefreshTakeProgress(int32_t senderHash) {
  SenderQuestsData* sender = Sender(senderHash);
  const auto inventory = inventory_.Value();
  if (sender == nullptr || !sender->CurrentQuestId || !inventory) return false;
  const Data::LocalQuestsData* quest = data_->FindQuest(*sender->CurrentQuestId);
  if (quest == nullptr || quest->type != LocalQuestType::Take) return false;
  bool changed = false;
  for (const auto& [item, count] : quest->Subject()) {
    const int32_t held = inventory->ItemCount(item);
    const auto it = sender->CurrentQuestProgress.find(item);
    // An unchanged count causes neither a signal nor a save; a missing entry is written even when
    // nothing is held.
    if (it != sender->CurrentQuestProgress.end() && it->second == held) continue;
    sender->CurrentQuestProgress.insert_or_assign(item, held);
    changed = true;
  }
  if (changed) OnSendersQuestProgressAdded.Emit(sender->SenderHash, *quest, sender->CurrentQuestProgress);
  return changed;
}

// Walks by place for the same reason as TryAddProgress, since the refresh emits to listeners. One
// save at the end covers all givers that changed.
void LocalQuestsManager::OnItemsRemoved() {
  bool changed = false;
  for (size_t i = 0; i < _currentQuests.size(); ++i) {
    const auto entry = _currentQuests.begin() + static_cast<std::ptrdiff_t>(i);
    if (entry->second && entry->second->QuestType() == LocalQuestType::Take)
      changed |= RefreshTakeProgress(entry->first);
  }
  if (changed) Save();
}

void LocalQuestsManager::TryAddProgress(LocalQuestType kind, const std::string& id) {
  // By place: a listener may register a giver's quest while this runs.
  for (size_t i = 0; i < _currentQuests.size(); ++i) {
    const auto entry = _currentQuests.begin() + static_cast<std::ptrdiff_t>(i);
    // The hash and the object are copied out because a listener that adds a giver may move the
    // entries and leave `entry` dangling.
    const int32_t hash = entry->first;
    const std::shared_ptr<ILocalQuest> running = entry->second;
    if (!running || running->QuestType() != kind) continue;
    const Data::LocalQuestsData* quest = data_->FindQuest(running->Id());
    if (quest == nullptr) continue;
    const std::string* key = nullptr;
    // The first matching subject in table order takes the event, and no other one. Kill subjects
    // are fragments: "wolf" matches a monster named "forest_wolf", and with "wolf" listed before
    // "wolf_alpha", a killed "wolf_alpha" counts for "wolf". Item ids must be equal.
    for (const auto& [subject, count] : quest->Subject()) {
      const bool matches =
          kind == LocalQuestType::Kill ? id.find(subject) != std::string::npos : id == subject;
      if (matches) {
        key = &subject;
        break;
      }
    }
    if (key == nullptr) continue;
    SenderQuestsData* sender = Sender(hash);
    if (sender != nullptr && kind == LocalQuestType::Take) {
      // What the inventory holds counts, not the pick-ups: a picked item may be gone since.
      (void)RefreshTakeProgress(hash);
    } else if (sender != nullptr) {
      ++sender->CurrentQuestProgress[*key];
      OnSendersQuestProgressAdded.Emit(sender->SenderHash, *quest, sender->CurrentQuestProgress);
    }
    // Tested after each matching event, so kills beyond the required number emit the signal again
    // until the quest is handed in; listeners must accept repeats.
    if (sender != nullptr && CountsMet(*sender, *quest)) {
      OnSendersQuestConditionsMet.Emit(hash);
      RemoveQuestTargets(*quest);
    }
    Save();
  }
}

// Protect quests count here and not through TryAddProgress, which is called for the kill and take
// kinds alone. A death counts for a quest when its place row names the spawner the enemy came
// from.
void LocalQuestsManager::OnWaveEnemyDied(const QuestEvents::EnemyOnWaveDieEvent& e) {
  for (size_t i = 0; i < _currentQuests.size(); ++i) {
    const auto entry = _currentQuests.begin() + static_cast<std::ptrdiff_t>(i);
    const int32_t hash = entry->first;
    const std::shared_ptr<ILocalQuest> running = entry->second;
    if (!running) continue;
    const Data::LocalQuestsData* quest = data_->FindQuest(running->Id());
    if (quest == nullptr || quest->type != LocalQuestType::Protect) continue;
    const Data::LocalQuestsToProtectPlaces* place = data_->FindProtectPlace(quest->ID());
    SenderQuestsData* sender = Sender(hash);
    if (place == nullptr || place->PlaceId != e.SpawnerId || sender == nullptr) continue;
    // The enemy id must equal a subject key, unlike the fragments of kill quests.
    if (quest->Subject().contains(e.EnemyId)) {
      ++sender->CurrentQuestProgress[e.EnemyId];
      OnSendersQuestProgressAdded.Emit(sender->SenderHash, *quest, sender->CurrentQuestProgress);
    }
    // A save is asked for once the counts are met; a partial count stays in the state until
    // another save takes it along.
    if (IsQuestCompleted(hash)) {
      OnSendersQuestConditionsMet.Emit(hash);
      RemoveQuestTargets(*quest);
      Save();
    }
  }
}

// Each subject needs an entry of at least its count: for a:2 and b:1, progress of a:3 alone is not
// enough. A missing entry fails even where the count is 0, and a quest without subjects is met at
// once.
bool LocalQuestsManager::CountsMet(const SenderQuestsData& sender, const Data::LocalQuestsData& quest) {
  for (const auto& [key, count] : quest.Subject()) {
    const auto it = sender.CurrentQuestProgress.find(key);
    if (it == sender.CurrentQuestProgress.end() || it->second < count) return false;
  }
  return true;
}

// Writes questId only on success. A true result also proves that the giver and the definition
// exist, which TryCompleteQuest relies on when it dereferences both.
bool LocalQuestsManager::IsQuestCompleted(int32_t senderHash, std::string* questId) const {
  const SenderQuestsData* sender = Sender(senderHash);
  if (sender == nullptr || !sender->CurrentQuestId) return false;
  const Data::LocalQuestsData* quest = data_->FindQuest(*sender->CurrentQuestId);
  if (quest == nullptr || !CountsMet(*sender, *quest)) return false;
  if (questId != nullptr) *questId = *sender->CurrentQuestId;
  return true;
}

// Take quests are left out, as their subjects are items and not enemies. Listeners receive the
// whole set, not the change.
void LocalQuestsManager::AddQuestTargets(const Data::LocalQuestsData& quest) {
  if (quest.type == LocalQuestType::Take) return;
  for (const auto& [key, count] : quest.Subject()) _currentQuestTargets.insert(key);
  OnLocalQuestTargetsChanged.Emit(_currentQuestTargets);
}

// Called as soon as the counts are met, so the targets go while the quest itself stays current
// until it is handed in.
void LocalQuestsManager::RemoveQuestTargets(const Data::LocalQuestsData& quest) {
  if (quest.type == LocalQuestType::Take) return;
  for (const auto& [key, count] : quest.Subject()) _currentQuestTargets.erase(key);
  OnLocalQuestTargetsChanged.Emit(_currentQuestTargets);
}

// Fills a missing entry or the null one left by TryCompleteQuest; an existing object stays, so
// repeated calls do not replace it.
void LocalQuestsManager::UpdateCurrentQuest(int32_t senderHash, const Data::LocalQuestsData& quest) {
  const auto it = _currentQuests.find(senderHash);
  if (it != _currentQuests.end() && it->second) return;
  std::shared_ptr<ILocalQuest> running;
  switch (quest.type) {
    case LocalQuestType::Kill:
      running = std::make_shared<LocalQuestToKill>(quest.ID());
      break;
    case LocalQuestType::Take:
      running = std::make_shared<LocalQuestToTakeItem>(quest.ID());
      break;
    case LocalQuestType::Protect:
      running = std::make_shared<LocalQuestToProtect>(quest.ID());
      break;
    // Reached when the type holds a number without a name in the enum, such as 3, which an enum
    // class can store.
    default:
      throw std::logic_error("Not implemented local quest type " +
                             std::to_string(static_cast<int32_t>(quest.type)));
  }
  _currentQuests.insert_or_assign(senderHash, std::move(running));
}

// Makes the giver's current quest live for this session: it takes stock of held items, creates the
// running object and publishes the targets. On success `quest` points into the definitions and
// `progress` at the giver's live counts, neither owned by the caller; on failure both are null.
bool LocalQuestsManager::TryInitQuest(int32_t senderHash, const Data::LocalQuestsData*& quest,
                                      const Progress*& progress) {
  quest = nullptr;
  progress = nullptr;
  SenderQuestsData* sender = Sender(senderHash);
  if (sender == nullptr || !sender->CurrentQuestId) return false;
  const Data::LocalQuestsData* current = data_->FindQuest(*sender->CurrentQuestId);
  if (current == nullptr) return false;
  // Items already held count from the start: a quest for 5 with 3 in the inventory begins at 3. No
  // signal is emitted, as the caller gets the counts through `progress`.
  if (current->type == LocalQuestType::Take) {
    if (const auto inventory = inventory_.Value()) {
      for (const auto& [item, count] : current->Subject())
        sender->CurrentQuestProgress.insert_or_assign(item, inventory->ItemCount(item));
    }
  }
  UpdateCurrentQuest(senderHash, *current);
  AddQuestTargets(*current);
  quest = current;
  progress = &sender->CurrentQuestProgress;
  return true;
}

// With both flags set, hands back the current quest or, if there is none, starts the first waiting
// one. With a flag unset it starts nothing and merely reports a completed line. `quest` stays null
// when there is no quest to show.
void LocalQuestsManager::TryStartQuest(int32_t senderHash, const Data::LocalQuestsData*& quest,
                                       const Progress*& progress) {
  quest = nullptr;
  progress = nullptr;
  SenderQuestsData* sender = Sender(senderHash);
  if (sender == nullptr) return;
  if (sender->IsActiveForTimer && sender->IsActiveForLevel) {
    if (sender->CurrentQuestId) {
      quest = data_->FindQuest(*sender->CurrentQuestId);
      if (quest == nullptr) return;
      progress = &sender->CurrentQuestProgress;
      const auto it = _currentQuests.find(senderHash);
      // After a load the saved quest has no running object yet, and without one the event handlers
      // would pass this giver over.
      if (it == _currentQuests.end()) UpdateCurrentQuest(senderHash, *quest);
      return;
    }
    if (sender->AwaitingQuests.empty()) return;
    sender->CurrentQuestId = sender->AwaitingQuests.front();
    sender->AwaitingQuests.erase(sender->AwaitingQuests.begin());
    // TryCompleteQuest leaves the finished quest's counts in place; unless cleared here, they
    // would count for any subject both quests share.
    sender->CurrentQuestProgress.clear();
    if (!TryInitQuest(senderHash, quest, progress)) return;
    Save();
    PushEvent(QuestEvents::StartLocalQuestEvent{quest->ID(), senderHash});
    if (quest->type == LocalQuestType::Protect) {
      // A protect quest without a place row still starts, but no spawner is told to send a wave.
      if (const Data::LocalQuestsToProtectPlaces* place = data_->FindProtectPlace(quest->ID()))
        PushEvent(QuestEvents::StartWaveSpawnEvent{place->PlaceId});
    }
    return;
  }
  // TryCompleteQuest clears the timer flag and Tick passes over completed lines, so a giver that
  // has handed in its last quest arrives here.
  if (sender->IsLineCompleted()) PushEvent(QuestEvents::CompleteQuestsLineEvent{senderHash});
}

// Hands in the current quest if its counts are met; otherwise it does no more than refresh a take
// quest. The quest is marked done first, then items are taken, the rest begins, the reward is
// paid, and events go out last.
void LocalQuestsManager::TryCompleteQuest(int32_t senderHash) {
  // A take quest is handed in only while the inventory still holds what it asks.
  if (RefreshTakeProgress(senderHash)) Save();
  std::string questId;
  if (!IsQuestCompleted(senderHash, &questId)) return;
  SenderQuestsData& sender = *Sender(senderHash);
  const Data::LocalQuestsData& quest = *data_->FindQuest(questId);
  sender.CompletedQuests.push_back(questId);
  // No longer current, so the items handed over below do not count against it.
  sender.CurrentQuestId.reset();
  if (quest.type == LocalQuestType::Take) {
    if (const auto inventory = inventory_.Value()) {
      // A worn copy handed in leaves its place first, so the hero keeps no slot on a given-away item.
      if (const auto equipment = equipment_.Value()) {
        for (const auto& entry : Inventory::QuestItemsToTake(inventory->GetEquipment(), quest.Subject()))
          if (entry->IsEquiped) equipment->Unequip(entry->UniqueID);
      }
      inventory->RemoveQuestItems(quest.Subject());
    }
  }
  // The rest runs from the hand-in: with the flag cleared, Tick sets it again once the delay has
  // passed since this time.
  sender.LastQuestCompleteTime = time_->GetTimestamp();
  sender.IsActiveForTimer = false;
  // The entry is set to null, not erased. Erasing would shift the later entries, and a loop by
  // place that is running, whose listener may have led here, would skip one.
  _currentQuests.insert_or_assign(senderHash, nullptr);
  // The flag still speaks for the finished quest, so it is worked out again for the next one; with
  // no next quest it keeps its value.
  if (const std::string* next = sender.NextQuestId(); next && data_->FindQuest(*next))
    sender.IsActiveForLevel = LevelReached(sender);
  // A quest without a reward row completes all the same and pays nothing.
  if (const auto reward = data_->QuestsRewards.find(questId); reward != data_->QuestsRewards.end())
    GetReward(senderHash, reward->second);
  Save();
  // By now the quest is listed as completed and the flags are updated, so listeners that query the
  // manager see the finished state.
  PushEvent(QuestEvents::CompleteLocalQuestEvent{questId, senderHash});
  PushEvent(QuestEvents::DeactivateSenderQuestsEvent{senderHash});
}

// Pays in two ways: experience and currencies go to the battle manager as loot, while dropLoot is
// converted and applied by the rewards manager. If either manager is absent, its part is left out.
void LocalQuestsManager::GetReward(int32_t senderHash, const Data::LocalQuestsReward& reward) {
  Loot::Loot loot;
  loot.Experience = reward.expierence;
  loot.Gold = reward.gold;
  // Loot keeps crystals as a float, which holds whole numbers exactly up to 16777216; larger
  // amounts may be rounded.
  loot.Crystals = static_cast<float>(reward.crystals);
  loot.Souls = reward.souls;
  loot.Amethysts = reward.amethysts;
  if (const auto battle = battle_.Value()) battle->ApplyLoot(loot, std::string(kLootSource));
  if (!reward.dropLoot.empty()) {
    if (const auto rewards = rewards_.Value()) {
      const auto items = rewards->ConvertToReward(reward.dropLoot);
      if (items->ItemsCount() > 0) rewards->ApplyReward(*items, std::string(kItemsSource));
    }
  }
  // Emitted in either case, and it carries the loot alone; the items from dropLoot are not in it.
  OnLootSpawned.Emit(senderHash, loot);
}

// An unknown giver has nothing to offer, so its line counts as completed.
bool LocalQuestsManager::IsSenderQuestsLineCompleted(int32_t senderHash) const {
  const SenderQuestsData* sender = Sender(senderHash);
  return sender == nullptr || sender->IsLineCompleted();
}

bool LocalQuestsManager::IsSenderHasCurrentQuest(int32_t senderHash) const {
  const SenderQuestsData* sender = Sender(senderHash);
  return sender != nullptr && sender->CurrentQuestId.has_value();
}

bool LocalQuestsManager::IsSenderHasAwaitingQuest(int32_t senderHash) const {
  const SenderQuestsData* sender = Sender(senderHash);
  return sender != nullptr && !sender->AwaitingQuests.empty();
}

// True for an unknown giver, where IsSenderActiveByTimerAndLevel answers false.
bool LocalQuestsManager::IsSenderActiveForTimer(int32_t senderHash) const {
  const SenderQuestsData* sender = Sender(senderHash);
  return sender == nullptr || sender->IsActiveForTimer;
}

// Not const: it works out the level flag afresh from the hero's level and stores it. No activation
// event is pushed, and OnLevelChanged then skips the giver, so the caller has to act on the
// result.
bool LocalQuestsManager::IsSenderActiveByTimerAndLevel(int32_t senderHash) {
  SenderQuestsData* sender = Sender(senderHash);
  if (sender == nullptr) return false;
  sender->IsActiveForLevel = LevelReached(*sender);
  return sender->IsActiveForTimer && sender->IsActiveForLevel;
}

// Goes negative once the rest is over: completed at 1000 with a delay of 60, a call at 1075 gives
// -15 in the same unit. An unknown giver gives 0.
int64_t LocalQuestsManager::GetTimeUntilStartQuest(int32_t senderHash) const {
  const SenderQuestsData* sender = Sender(senderHash);
  if (sender == nullptr) return 0;
  return (sender->LastQuestCompleteTime + _delayBtwQuests - time_->GetTimestamp()).value;
}

const Data::LocalQuestsData* LocalQuestsManager::GetCurrentQuest(int32_t senderHash) const {
  const SenderQuestsData* sender = Sender(senderHash);
  return sender && sender->CurrentQuestId ? data_->FindQuest(*sender->CurrentQuestId) : nullptr;
}

// Searches the saved state, not _currentQuests, so it also finds a quest that has no running
// object yet. The first giver whose protect quest names this spawner is returned; both pointers
// are set or both are null.
std::pair<const SenderQuestsData*, const Data::LocalQuestsData*> LocalQuestsManager::FindProtectQuest(
    const std::string& spawnerId) const {
  for (const auto& [hash, sender] : state_->SendersStateMap) {
    if (!sender.CurrentQuestId) continue;
    const Data::LocalQuestsData* quest = data_->FindQuest(*sender.CurrentQuestId);
    if (quest == nullptr || quest->type != LocalQuestType::Protect) continue;
    const Data::LocalQuestsToProtectPlaces* place = data_->FindProtectPlace(quest->ID());
    if (place != nullptr && place->PlaceId == spawnerId) return {&sender, quest};
  }
  return {nullptr, nullptr};
}

// Gives the full counts the quest asks for, without deducting kills; null when no current protect
// quest uses the spawner.
const LocalQuestsManager::Progress* LocalQuestsManager::GetEnemiesForLocalQuestToProtect(
    const std::string& spawnerId) const {
  const Data::LocalQuestsData* quest = FindProtectQuest(spawnerId).second;
  return quest ? &quest->Subject() : nullptr;
}

std::optional<std::string> LocalQuestsManager::GetCurrentWaveSpawnerQuestId(
    const std::string& spawnerId) const {
  const Data::LocalQuestsData* quest = FindProtectQuest(spawnerId).second;
  return quest ? std::optional<std::string>(quest->ID()) : std::nullopt;
}

// Deducts the recorded kills and leaves out enemies already paid off: asking a:5 and b:2 with a:3
// and b:2 done gives a:2. An empty result means either that nothing is owed or that no quest runs
// there.
LocalQuestsManager::Progress LocalQuestsManager::GetEnemiesStillOwedForLocalQuestToProtect(
    const std::string& spawnerId) const {
  Progress owed;
  const auto [sender, quest] = FindProtectQuest(spawnerId);
  if (quest == nullptr) return owed;
  for (const auto& [enemy, count] : quest->Subject()) {
    const auto it = sender->CurrentQuestProgress.find(enemy);
    const int32_t left = count - (it == sender->CurrentQuestProgress.end() ? 0 : it->second);
    if (left > 0) owed.insert_or_assign(enemy, left);
  }
  return owed;
}

// A spawner without a row counts as Normal.
Data::WaveSpawnerData::WaveSpawnerType LocalQuestsManager::GetWaveSpawnerType(
    const std::string& spawnerId) const {
  const auto it = data_->WaveSpawnerData.find(spawnerId);
  return it == data_->WaveSpawnerData.end() ? Data::WaveSpawnerData::WaveSpawnerType::Normal
                                            : it->second.type;
}

}  // namespace TW::RH::CoreLogic::LocalQuests::State

namespace TW::RH::CoreLogic::Container {

// Without its definitions record no giver has a quest.
void RegisterLocalQuestsManager(ServiceCollection& services) {
  // The definitions are fetched with GetService, as the constructor copes without them. The four
  // lazy dependencies are looked up at use, not during construction, and hold the provider weakly,
  // so this singleton does not keep its own provider alive.
  services.AddSingleton<LocalQuests::State::LocalQuestsManager>([](ServiceProvider& provider) {
    return std::make_shared<LocalQuests::State::LocalQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const LocalQuests::Data::LocalQuestsDataContainer>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this()),
        Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this()),
        Container::LazyDependency<Equipment::EquipmentManager>(provider.weak_from_this()),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
