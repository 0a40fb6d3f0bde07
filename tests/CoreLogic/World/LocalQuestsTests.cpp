// The quest givers' rules over the progression and counters managers: an elder with a kill, a take and
// a defence quest (the defence needs level 2), a hermit with an empty quest and a kill quest on the same
// monsters, a rest of 60 s and a take hand-in after 2 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/LocalQuests/Events/LocalQuestsEvents.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "CoreLogic/QuestRules.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/WorldEvents.h"

namespace TW::RH::Tests::LocalQuests {
namespace {

using namespace TW::RH::Tests::Quests;
using CL::LocalQuests::State::LocalQuestsManager;
namespace QE = CL::LocalQuests::Events;
using Strings = std::vector<std::string>;

// The manager's map and calls use the hash of the sender's name as key, so the tests address
// givers by the same hash of the "sender" text in the definitions.
const int32_t kElder = CL::HashHelper::ComputeHash("elder");
const int32_t kHermit = CL::HashHelper::ComputeHash("hermit");

void RegisterLocalQuests(CL::Container::ServiceCollection& services) {
  using namespace TW::RH::CoreLogic;
  // The last four managers are passed as lazy dependencies holding a weak pointer to the provider.
  // They are therefore not requested while this manager is being built, and the pointer does not
  // keep the provider alive.
  services.AddSingleton<LocalQuestsManager>([](Container::ServiceProvider& provider) {
    return std::make_shared<LocalQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const CoreLogic::LocalQuests::Data::LocalQuestsDataContainer>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this()),
        Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this()),
        Container::LazyDependency<Equipment::EquipmentManager>(provider.weak_from_this()),
        Container::LazyDependency<Rewards::RewardsManager>(provider.weak_from_this()));
  });
}
const CL::Container::Assembly kLocalQuests{"LocalQuests", &RegisterLocalQuests};

// A bare list of quests without the array's brackets, so a test can append to it after a comma or
// pass another list. The "type" is 0 for a kill, 1 for a take and 2 for a defence quest. The order
// matters, since a giver's line follows it.
const std::string kQuests = R"(
  {"id":"q_kill","sender":"elder","type":0,"subject":{"skel":3},"icon":"icon_skull","neededLevel":1,)"
                            R"("description":"Quest_kill"},
  {"id":"q_take","sender":"elder","type":1,"subject":{"sun_common":3},"icon":"icon_sun","neededLevel":1,)"
                            R"("description":"Quest_take"},
  {"id":"q_guard","sender":"elder","type":2,"subject":{"ghoul":2,"imp":1},"neededLevel":2,)"
                            R"("description":"Quest_guard"},
  {"id":"h_empty","sender":"hermit","type":0,"subject":{},"neededLevel":1},
  {"id":"h_skel","sender":"hermit","type":0,"subject":{"skel":2},"neededLevel":1})";

// Wraps a quest list in the full record. Places, rewards and times stay the same whichever quests
// are passed, so rows may refer to quests that a test has left out. q_guard and the hermit's
// quests have no reward row. Times here are in seconds, while the manager's time queries answer in
// milliseconds: a delay of 60 is read back as 60'000.
std::string QuestsRecord(const std::string& quests = kQuests) {
  return R"({"$type":"CoreLogic.LocalQuests.Data.LocalQuestsDataContainer","questsData":[)" + quests +
         R"(],
  "questsToProtectPlaces":[{"id":"q_guard","placeToProtectId":"camp"}],
  "questsRewards":[{"id":"q_kill","expierence":0,"gold":10,"crystals":5,"souls":1,"amethysts":0,)"
         R"("dropLoot":{"scroll_weapon":2}},
                   {"id":"q_take","gold":3,"dropLoot":{}}],
  "commonData":{"timeToAutoCompletingTakeQuest":2,"delayBtwQuestsInSec":60},
  "waveSpawnerData":[{"id":"camp","type":1}]})";
}

// Cuts the closing "]}" from the base definitions, appends the quests record and closes the text
// again. This works only while QuestDefinitions() ends in exactly those two characters, with no
// white space after them.
std::string Definitions(const std::string& quests = kQuests) {
  std::string text = QuestDefinitions();
  text.resize(text.size() - 2);
  return text + "," + QuestsRecord(quests) + "]}";
}

// The order of the hand-in's callbacks and events.
class HandInLog : public CL::Events::Receiver {
 public:
  // Writes bus events and manager signals into one list, so their order relative to each other can
  // be checked. It records only what happens after it is built; tests therefore create it right
  // before the step they look at. The lambdas capture this, so the log is declared after the rules
  // and is destroyed before them.
  HandInLog(CL::Events::EventManager& bus, LocalQuestsManager& quests) {
    bus.SubscribeTo<&HandInLog::OnComplete>(this);
    bus.SubscribeTo<&HandInLog::OnDeactivate>(this);
    bus.SubscribeTo<&HandInLog::OnStart>(this);
    bus.SubscribeTo<&HandInLog::OnLine>(this);
    bus.SubscribeTo<&HandInLog::OnActivate>(this);
    bus.SubscribeTo<&HandInLog::OnWave>(this);
    loot_ = quests.OnLootSpawned.Connect(
        [this](int32_t, const CL::Loot::Loot& loot) { lines.push_back(fmt::format("loot {}", loot.Gold)); });
    met_ = quests.OnSendersQuestConditionsMet.Connect(
        [this](int32_t hash) { lines.push_back(fmt::format("met {}", Name(hash))); });
  }
  Strings lines;

 private:
  static std::string Name(int32_t hash) {
    // A hash of neither giver is written as "?", so an event for the wrong sender fails the
    // comparison of lines.
    return hash == kElder ? "elder" : hash == kHermit ? "hermit" : "?";
  }
  void OnComplete(const QE::CompleteLocalQuestEvent& e) { lines.push_back("complete " + e.QuestId); }
  void OnDeactivate(const QE::DeactivateSenderQuestsEvent& e) {
    lines.push_back("rest " + Name(e.SenderHash));
  }
  void OnStart(const QE::StartLocalQuestEvent& e) { lines.push_back("start " + e.QuestId); }
  void OnLine(const QE::CompleteQuestsLineEvent& e) { lines.push_back("line " + Name(e.SenderHash)); }
  void OnActivate(const QE::ActivateSenderQuestsEvent& e) { lines.push_back("ready " + Name(e.SenderHash)); }
  void OnWave(const QE::StartWaveSpawnEvent& e) { lines.push_back("wave " + e.SpawnerId); }
  TW::RH::Common::Connection loot_;
  TW::RH::Common::Connection met_;
};

class LocalQuestsRules : public ::testing::Test {
 protected:
  // Builds a session over the fixture's store and device, which outlive it. The level is set again
  // each time from level_, because a new session need not have one in its battle state.
  std::unique_ptr<QuestRules> Start(const std::string& definitions = Definitions()) {
    auto rules = std::make_unique<QuestRules>(definitions, store, device, device.utcNow, &kLocalQuests);
    SetLevel(*rules, level_);
    return rules;
  }
  // Saves before destroying, as the old managers own the state to be written; then clears the
  // store's registrations so the new session registers its own. The caller's pointer is null until
  // the result is assigned to it. References taken from the old session, to managers or their
  // state, dangle afterwards and must be fetched again.
  std::unique_ptr<QuestRules> Restart(std::unique_ptr<QuestRules>& rules,
                                      const std::string& definitions = Definitions()) {
    store->Save(false, nullptr);
    rules.reset();
    store->registered.clear();
    return Start(definitions);
  }
  static LocalQuestsManager& Quests(QuestRules& rules) { return *rules.Get<LocalQuestsManager>(); }
  // The hero's level in the session record; a change is announced as the progression does.
  void SetLevel(QuestRules& rules, int32_t level) {
    auto& state = *rules.Get<CL::BattleLogic::BattleManager>()->State();
    // A session with no progression record counts as level 0, so the first call announces a change
    // from 0.
    const int32_t old = state.ProgressionState ? state.ProgressionState->level : 0;
    state.ProgressionState = CL::Characters::ProgressionState{0.0f, level};
    level_ = level;
    // Setting the same level again pushes nothing. The record is written first, so a listener that
    // reads the level sees the new one.
    if (old != level) rules.bus->PushEvent(CL::LevelChangedEvent{old, level});
  }
  // What a giver does when the hero walks in: hand in, then take; the quest given, or "-".
  static std::string Visit(QuestRules& rules, int32_t hash) {
    // Both calls are made on every visit and their results are ignored. A refused start leaves
    // quest null, which gives "-". The order lets tests show that a hand-in and the next quest do
    // not fall in the same visit.
    auto& quests = Quests(rules);
    quests.TryCompleteQuest(hash);
    const CL::LocalQuests::Data::LocalQuestsData* quest = nullptr;
    const LocalQuestsManager::Progress* progress = nullptr;
    quests.TryStartQuest(hash, quest, progress);
    return quest ? quest->ID() : "-";
  }
  static void Kill(QuestRules& rules, const std::string& enemy, int count = 1) {
    // One event per kill, because each event advances the progress by one.
    for (int i = 0; i < count; ++i)
      rules.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent(enemy, false, false));
  }
  static void PickUp(QuestRules& rules, const std::string& item) {
    // The item goes into the inventory before the event is pushed, since a take quest counts what
    // the inventory holds when it is told. The other way round, the count would be one short at
    // the time of the event.
    rules.Get<CL::Inventory::InventoryManager>()->AddItem(CL::Inventory::InventoryItem(item, 1), true);
    rules.bus->PushEvent(CL::LootCollectedEvent{item});
  }
  void Tick(QuestRules& rules, int64_t afterMs) {
    // Moves the clock on from its present value, so ticks add up: 59'999 and then 1 make a full 60
    // s. The clock is set before the manager ticks, so time queries made afterwards agree with
    // that tick.
    device.SetNow(device.utcNow + afterMs);
    Quests(rules).Tick(CL::TimeManagement::Timestamp(device.utcNow));
  }
  // The elder's first quest taken, done and handed in, and his rest over: his take quest is next.
  void HandInTheHuntAndRest(QuestRules& rules) {
    // A failed ASSERT here leaves only this helper, not the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. On return the hunt's reward, two scroll_weapon included, is already
    // in the inventory.
    ASSERT_EQ(Visit(rules, kElder), "q_kill");
    Kill(rules, "skel", 3);
    Visit(rules, kElder);
    Tick(rules, 60'000);
  }
  static int32_t ProgressOf(QuestRules& rules, int32_t hash, const std::string& key) {
    // A sender that is not in the map throws through at(), while a key without progress reads as
    // 0.
    const auto& map = Quests(rules).State().SendersStateMap.at(hash).CurrentQuestProgress;
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
  }

  ProgressionDevice device;
  // Kept in the fixture and shared with each session, so what Restart saves is there for the next
  // one to load.
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  int32_t level_ = 1;
};

TEST_F(LocalQuestsRules, AGiversLineIsItsQuestsInDefinitionOrderAndNewerDefinitionsAppendAtTheEnd) {
  auto rules = Start();
  const auto& elder = Quests(*rules).State().SendersStateMap.at(kElder);
  EXPECT_EQ(elder.AwaitingQuests, (Strings{"q_kill", "q_take", "q_guard"}));
  EXPECT_TRUE(elder.IsActiveForTimer) << "a new giver needs only the level";
  EXPECT_EQ(Visit(*rules, kElder), "q_kill");
  // The quest taken moves from the waiting list to the current quest, so the list now starts with
  // q_take.
  EXPECT_EQ(Quests(*rules).State().SendersStateMap.at(kElder).AwaitingQuests, (Strings{"q_take", "q_guard"}));

  // A newer quest C after the others, and A written again.
  const std::string newer = kQuests + R"(,
    {"id":"q_more","sender":"elder","type":0,"subject":{"bat":1},"neededLevel":1},
    {"id":"q_kill","sender":"elder","type":0,"subject":{"skel":3},"neededLevel":1})";
  rules = Restart(rules, Definitions(newer));
  const auto& again = Quests(*rules).State().SendersStateMap.at(kElder);
  EXPECT_EQ(again.CurrentQuestId, "q_kill");
  // The running q_kill stands in the new definitions twice and still must not return to the
  // waiting list, or the elder would give it a second time. q_more goes behind the quests that
  // were already waiting.
  EXPECT_EQ(again.AwaitingQuests, (Strings{"q_take", "q_guard", "q_more"}));
}

TEST_F(LocalQuestsRules, SavedIdsThatLeftTheDefinitionsAreDroppedAndTheGiverMovesOn) {
  auto rules = Start();
  ASSERT_EQ(Visit(*rules, kElder), "q_kill");
  Kill(*rules, "skel", 1);
  // Leaves out q_kill, which is running with one kill counted, and also the waiting q_guard and
  // h_empty.
  const std::string without = R"(
    {"id":"q_take","sender":"elder","type":1,"subject":{"sun_common":3},"neededLevel":1},
    {"id":"h_skel","sender":"hermit","type":0,"subject":{"skel":2},"neededLevel":1})";
  rules = Restart(rules, Definitions(without));
  const auto& elder = Quests(*rules).State().SendersStateMap.at(kElder);
  EXPECT_FALSE(elder.CurrentQuestId) << "its current quest left";
  EXPECT_TRUE(elder.CurrentQuestProgress.empty());
  EXPECT_EQ(elder.AwaitingQuests, (Strings{"q_take"}));
  // No rest comes first: the dropped quest was never handed in, and only a hand-in starts one.
  EXPECT_EQ(Visit(*rules, kElder), "q_take");
  EXPECT_EQ(Quests(*rules).State().SendersStateMap.at(kHermit).AwaitingQuests, Strings{"h_skel"})
      << "h_empty left";
}

TEST_F(LocalQuestsRules, AKillQuestCountsEveryEnemyWhoseIdHoldsItsKeyAndStoresUnderTheKey) {
  auto rules = Start();
  ASSERT_EQ(Visit(*rules, kElder), "q_kill");
  EXPECT_TRUE(Quests(*rules).IsQuestTarget("skel"));
  const struct {
    const char* enemy;
    // Progress is the running total after each kill. "skel_archer" and "big_skel" contain the key
    // "skel" at the start and at the end and make 2; "skull" and "bat" do not contain it.
    int32_t progress;
  } kills[] = {{"skull", 0}, {"skel_archer", 1}, {"big_skel", 2}, {"bat", 2}};
  for (const auto& k : kills) {
    SCOPED_TRACE(k.enemy);
    Kill(*rules, k.enemy);
    EXPECT_EQ(ProgressOf(*rules, kElder, "skel"), k.progress);
  }
  EXPECT_FALSE(Quests(*rules).IsQuestCompleted(kElder));
  HandInLog log(*rules->bus, Quests(*rules));
  // The third match reaches the needed 3.
  Kill(*rules, "skel");
  EXPECT_TRUE(Quests(*rules).IsQuestCompleted(kElder));
  EXPECT_FALSE(Quests(*rules).IsQuestTarget("skel")) << "a done quest targets nothing";
  Kill(*rules, "skel");
  EXPECT_EQ(ProgressOf(*rules, kElder, "skel"), 4) << "counting goes on";
  // The signal comes with each counted kill at or above the need, here the third and the fourth,
  // so a listener must cope with being told again.
  EXPECT_EQ(log.lines, (Strings{"met elder", "met elder"}));
}

TEST_F(LocalQuestsRules, TwoKillQuestsOnOneKeyBothAdvanceOnOneKill) {
  auto rules = Start();
  ASSERT_EQ(Visit(*rules, kElder), "q_kill");
  ASSERT_EQ(Visit(*rules, kHermit), "h_empty");
  EXPECT_TRUE(Quests(*rules).IsQuestCompleted(kHermit)) << "an empty subject is done when taken";
  // This second visit hands the empty quest in. The hermit then rests like any other giver, so the
  // 60 s must pass before h_skel can be taken.
  Visit(*rules, kHermit);
  Tick(*rules, 60'000);
  ASSERT_EQ(Visit(*rules, kHermit), "h_skel");
  Kill(*rules, "skel_archer");
  // Each sender has a progress map of its own, so the two counts under the same key "skel" do not
  // mix.
  EXPECT_EQ(ProgressOf(*rules, kElder, "skel"), 1);
  EXPECT_EQ(ProgressOf(*rules, kHermit, "skel"), 1);
}

TEST_F(LocalQuestsRules, AHandInPaysThenCompletesThenRestsAndTheNextQuestComesAtTheFirstTickAfterTheRest) {
  auto rules = Start();
  ASSERT_EQ(Visit(*rules, kElder), "q_kill");
  Kill(*rules, "skel", 3);
  auto& wallet = *rules->Get<CL::Currency::CurrencyManager>();
  // Read before the hand-in, so the check below measures the 10 gold added and not what the wallet
  // started with.
  const int64_t hard = wallet.GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  // Built after the kills, so the "met elder" of the third one is not among the lines.
  HandInLog log(*rules->bus, Quests(*rules));
  // The hand-in sets the rest going, and the start attempted in the same visit is refused by it.
  EXPECT_EQ(Visit(*rules, kElder), "-") << "never taken in the entry that hands in";
  // The loot signal comes first, then the completion, then the rest. Listeners to the completion
  // can rely on the loot having been told.
  EXPECT_EQ(log.lines, (Strings{"loot 10", "complete q_kill", "rest elder"}));
  EXPECT_EQ(wallet.GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard + 10) << "the reward's gold";
  EXPECT_EQ(rules->Get<CL::Inventory::InventoryManager>()->ItemCount("scroll_weapon"), 2)
      << "\"dropLoot\" credited";
  EXPECT_EQ(Quests(*rules).State().SendersStateMap.at(kElder).CompletedQuests, Strings{"q_kill"});

  log.lines.clear();
  EXPECT_EQ(Quests(*rules).GetTimeUntilStartQuest(kElder), 60'000);
  Tick(*rules, 59'999);
  // One millisecond early the giver still rests, and a visit in that state gives nothing.
  EXPECT_FALSE(Quests(*rules).IsSenderActiveForTimer(kElder));
  EXPECT_EQ(Visit(*rules, kElder), "-");
  // The rest ends on exactly the 60'000th millisecond, and it is the tick that pushes the ready
  // event.
  Tick(*rules, 1);
  EXPECT_TRUE(Quests(*rules).IsSenderActiveForTimer(kElder));
  EXPECT_EQ(log.lines, Strings{"ready elder"});
  Tick(*rules, 5'000);
  // Like a dungeon's cooldown, the time runs on below zero. A caller that shows it must handle
  // negative values.
  EXPECT_LT(Quests(*rules).GetTimeUntilStartQuest(kElder), 0);
  EXPECT_EQ(log.lines, Strings{"ready elder"}) << "once";
}

TEST_F(LocalQuestsRules, ATakeQuestStartsFromTheItemsHeldAndAnEmptyRewardPaysTheLootOnly) {
  auto rules = Start();
  ASSERT_NO_FATAL_FAILURE(HandInTheHuntAndRest(*rules));
  auto& inventory = *rules->Get<CL::Inventory::InventoryManager>();
  // Added without a pick-up event and before the quest is taken, so the starting progress of 2 can
  // only come from reading the inventory.
  inventory.AddItem(CL::Inventory::InventoryItem("sun_common", 1), true);
  inventory.AddItem(CL::Inventory::InventoryItem("sun_common", 1), true);
  ASSERT_EQ(Visit(*rules, kElder), "q_take");
  EXPECT_EQ(ProgressOf(*rules, kElder, "sun_common"), 2);
  EXPECT_FALSE(Quests(*rules).IsQuestTarget("sun_common")) << "a take quest marks no enemy";
  PickUp(*rules, "sun_common");
  EXPECT_TRUE(Quests(*rules).IsQuestCompleted(kElder));
  // The hunt's reward has already put scrolls there. The count is compared before and after,
  // because q_take's empty "dropLoot" must add none.
  const int32_t scrolls = inventory.ItemCount("scroll_weapon");
  HandInLog log(*rules->bus, Quests(*rules));
  Visit(*rules, kElder);
  // The loot signal still comes with the reward's 3 gold although no items drop.
  EXPECT_EQ(log.lines, (Strings{"loot 3", "complete q_take", "rest elder"}));
  EXPECT_EQ(inventory.ItemCount("sun_common"), 0) << "the items are handed over";
  EXPECT_EQ(inventory.ItemCount("scroll_weapon"), scrolls);
}

TEST_F(LocalQuestsRules, ATakeQuestCountsWhatTheInventoryHoldsSoAnItemGoneAfterItsPickUpPaysNothing) {
  auto rules = Start();
  ASSERT_NO_FATAL_FAILURE(HandInTheHuntAndRest(*rules));
  ASSERT_EQ(Visit(*rules, kElder), "q_take");
  auto& inventory = *rules->Get<CL::Inventory::InventoryManager>();
  for (int i = 0; i < 3; ++i) PickUp(*rules, "sun_common");
  ASSERT_TRUE(Quests(*rules).IsQuestCompleted(kElder));

  // One of the three dismantled or fused away: the inventory's removal lowers the progress at once.
  std::vector<int32_t> progressSeen;
  // The connection is held in a variable until the test ends. The list keeps the progress value
  // passed with each signal, not the change.
  const auto seen = Quests(*rules).OnSendersQuestProgressAdded.Connect(
      [&progressSeen](int32_t, const auto&, const auto& progress) {
        progressSeen.push_back(progress.at("sun_common"));
      });
  const auto held = inventory.GetEquipment();
  std::shared_ptr<CL::Equipment::EquipmentState> gone;
  // Takes the last matching item; the three are alike, so any of them would do. The state pointer
  // is needed because removal goes by the item itself and not by its id.
  for (const auto& view : held)
    if (view.State->ID == "sun_common") gone = view.State;
  ASSERT_NE(gone, nullptr);
  inventory.RemoveEquipment(gone);
  // One signal, with the count already lowered from 3 to 2.
  EXPECT_EQ(progressSeen, (std::vector<int32_t>{2}));
  EXPECT_FALSE(Quests(*rules).IsQuestCompleted(kElder));
  HandInLog log(*rules->bus, Quests(*rules));
  // A hand-in with 2 of 3 must change nothing: no loot, no event, and the two items left stay in
  // the inventory.
  Visit(*rules, kElder);
  EXPECT_TRUE(log.lines.empty()) << "nothing is paid for an item that is gone";
  EXPECT_EQ(inventory.ItemCount("sun_common"), 2) << "and nothing is taken";

  // A pick-up told without the item reaching the inventory counts for nothing; a real one completes it.
  rules->bus->PushEvent(CL::LootCollectedEvent{"sun_common"});
  EXPECT_FALSE(Quests(*rules).IsQuestCompleted(kElder));
  PickUp(*rules, "sun_common");
  EXPECT_TRUE(Quests(*rules).IsQuestCompleted(kElder));
  Visit(*rules, kElder);
  // The single "met elder" belongs to the real pick-up; the empty one before it left no line.
  EXPECT_EQ(log.lines, (Strings{"met elder", "loot 3", "complete q_take", "rest elder"}));
  Visit(*rules, kElder);
  EXPECT_EQ(log.lines.size(), 4u) << "paid once";
}

TEST_F(LocalQuestsRules, TheDefenceQuestWaitsForItsLevelAndCountsOnlyItsSpawnersEnemies) {
  auto rules = Start();
  auto& quests = Quests(*rules);
  Visit(*rules, kElder);
  Kill(*rules, "skel", 3);
  Visit(*rules, kElder);
  Tick(*rules, 60'000);
  auto& inventory = *rules->Get<CL::Inventory::InventoryManager>();
  // With all three items held beforehand, q_take is complete as soon as it is taken, and the next
  // visit can hand it in without any pick-up.
  for (int i = 0; i < 3; ++i) inventory.AddItem(CL::Inventory::InventoryItem("sun_common", 1), true);
  ASSERT_EQ(Visit(*rules, kElder), "q_take");
  Visit(*rules, kElder);
  // Built after the second hand-in, so the list starts empty for the end of the rest.
  HandInLog log(*rules->bus, quests);
  Tick(*rules, 60'000);
  EXPECT_EQ(log.lines, Strings{}) << "the rest is over but level 2 is not reached";
  EXPECT_EQ(Visit(*rules, kElder), "-");
  // Null as long as the defence quest is not the running one, even though the place is in the
  // definitions.
  EXPECT_EQ(quests.GetEnemiesForLocalQuestToProtect("camp"), nullptr);
  // No tick follows: the level event alone makes the rested giver ready.
  SetLevel(*rules, 2);
  EXPECT_EQ(log.lines, Strings{"ready elder"}) << "a level-up to exactly the needed level";
  EXPECT_EQ(Visit(*rules, kElder), "q_guard");
  // Taking a defence quest also asks its place's spawner to start. Only the last line is checked,
  // so the wave event must come after the others of this visit.
  EXPECT_EQ(log.lines.back(), "wave camp");
  ASSERT_NE(quests.GetEnemiesForLocalQuestToProtect("camp"), nullptr);
  EXPECT_EQ(quests.GetEnemiesForLocalQuestToProtect("camp")->size(), 2u);
  EXPECT_EQ(quests.GetCurrentWaveSpawnerQuestId("camp"), "q_guard");
  EXPECT_EQ(quests.GetCurrentWaveSpawnerQuestId("gate"), std::nullopt);
  // Type 1 in the spawner data reads as Random; a spawner with no row there answers Normal.
  EXPECT_EQ(quests.GetWaveSpawnerType("camp"),
            CL::LocalQuests::Data::WaveSpawnerData::WaveSpawnerType::Random);
  EXPECT_EQ(quests.GetWaveSpawnerType("gate"),
            CL::LocalQuests::Data::WaveSpawnerData::WaveSpawnerType::Normal);

  // These are ordinary kill events, which advance kill quests; the defence quest listens to the
  // wave's own death event and also compares the spawner's id.
  Kill(*rules, "ghoul", 2);
  rules->bus->PushEvent(QE::EnemyOnWaveDieEvent{"ghoul", "gate"});
  EXPECT_EQ(ProgressOf(*rules, kElder, "ghoul"), 0)
      << "kills outside the wave and another spawner's do not count";
  // The size is the number of kinds still owed, ghoul and imp, not the three enemies.
  EXPECT_EQ(quests.GetEnemiesStillOwedForLocalQuestToProtect("camp").size(), 2u);
  rules->bus->PushEvent(QE::EnemyOnWaveDieEvent{"ghoul", "camp"});
  const auto owed = quests.GetEnemiesStillOwedForLocalQuestToProtect("camp");
  ASSERT_EQ(owed.size(), 2u);
  // Owed is the need less the progress: 2 - 1 for the ghoul, 1 - 0 for the imp. A kind that
  // reaches zero is left out, which is why the map is empty once both are done.
  EXPECT_EQ(owed.at("ghoul"), 1) << "what a wave brought back after a reload still has to bring";
  EXPECT_EQ(owed.at("imp"), 1);
  rules->bus->PushEvent(QE::EnemyOnWaveDieEvent{"ghoul", "camp"});
  rules->bus->PushEvent(QE::EnemyOnWaveDieEvent{"imp", "camp"});
  EXPECT_TRUE(quests.GetEnemiesStillOwedForLocalQuestToProtect("camp").empty());
  EXPECT_TRUE(quests.IsQuestCompleted(kElder));
  log.lines.clear();
  Visit(*rules, kElder);
  EXPECT_EQ(log.lines, (Strings{"complete q_guard", "rest elder", "line elder"}))
      << "no reward row: nothing paid; the line's end is told in the same visit";
  EXPECT_TRUE(quests.IsSenderQuestsLineCompleted(kElder));
  log.lines.clear();
  // The rest after the last quest runs out without a "ready elder", because nothing is left to
  // give; the only line is the repeated end of the line.
  Tick(*rules, 60'000);
  EXPECT_EQ(Visit(*rules, kElder), "-");
  EXPECT_EQ(log.lines, Strings{"line elder"}) << "a finished line starts nothing";
}

TEST_F(LocalQuestsRules, ARestartKeepsTheRunningQuestItsProgressAndTheRest) {
  auto rules = Start();
  ASSERT_EQ(Visit(*rules, kElder), "q_kill");
  Kill(*rules, "skel", 2);
  rules = Restart(rules);
  auto& quests = Quests(*rules);
  const CL::LocalQuests::Data::LocalQuestsData* quest = nullptr;
  const LocalQuestsManager::Progress* progress = nullptr;
  // After a load the running quest is read back through this call, which fills both pointers from
  // the saved state, where a visit would try to start a new one.
  ASSERT_TRUE(quests.TryInitQuest(kElder, quest, progress)) << "the giver registers at the scene load";
  EXPECT_EQ(quest->ID(), "q_kill");
  EXPECT_EQ(progress->at("skel"), 2);
  EXPECT_TRUE(quests.IsQuestTarget("skel"));
  // The saved 2 and this one kill make 3, so a restart that lost the count would fail on the next
  // check.
  Kill(*rules, "skel");
  EXPECT_TRUE(quests.IsQuestCompleted(kElder));
  Visit(*rules, kElder);
  // Half of the rest passes before the second restart. The clock stands still during it, so 30'000
  // ms must remain.
  Tick(*rules, 30'000);
  rules = Restart(rules);
  EXPECT_FALSE(Quests(*rules).IsSenderActiveForTimer(kElder));
  EXPECT_EQ(Quests(*rules).GetTimeUntilStartQuest(kElder), 30'000);
}

}  // namespace
}  // namespace TW::RH::Tests::LocalQuests

namespace TW::RH::Tests::LocalQuests {
namespace {

TEST(LocalQuestsDefinitions, AQuestWithoutGiverAndADefenceWithoutPlaceAreReportedAndKept) {
  // Parses the text directly, with no manager or session. "lost" has no sender, "guard" is a
  // defence quest with no row in "questsToProtectPlaces", and "hunt" is sound, so that a check
  // reporting every quest would be noticed.
  const auto definitions = CL::Common::Definitions::FromJson(R"({"container":[
    {"$type":"CoreLogic.LocalQuests.Data.LocalQuestsDataContainer","questsData":[
      {"id":"lost","type":0,"subject":{"bat":1}},
      {"id":"guard","sender":"elder","type":2,"subject":{"imp":1}},
      {"id":"hunt","sender":"elder","type":0,"subject":{"bat":1}}],
     "questsToProtectPlaces":[],"questsRewards":[],"commonData":{},"waveSpawnerData":[]}]})");
  const auto data = definitions.Find<CL::LocalQuests::Data::LocalQuestsDataContainer>();
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->Issues.size(), 2u);
  // The issues follow the order of the quests in the definitions.
  EXPECT_EQ(data->Issues[0].Id, "lost");
  EXPECT_EQ(data->Issues[1].Id, "guard");
  EXPECT_EQ(data->QuestsData.size(), 3u) << "reported, not dropped";
}

TEST(LocalQuestsDefinitions, TwoSendersWhoseNamesHashAlikeAreReportedOnTheSecondOnesQuest) {
  // The test rests on these two names sharing a hash. If the hash function changes, it stops here,
  // and another colliding pair has to be found before the rest means anything.
  ASSERT_EQ(CL::HashHelper::ComputeHash("giver_791668"), CL::HashHelper::ComputeHash("giver_843932"));
  const auto definitions = CL::Common::Definitions::FromJson(R"({"container":[
    {"$type":"CoreLogic.LocalQuests.Data.LocalQuestsDataContainer","questsData":[
      {"id":"first","sender":"giver_791668","type":0,"subject":{"bat":1}},
      {"id":"again","sender":"giver_791668","type":0,"subject":{"bat":1}},
      {"id":"other","sender":"giver_843932","type":0,"subject":{"bat":1}}],
     "questsToProtectPlaces":[],"questsRewards":[],"commonData":{},"waveSpawnerData":[]}]})");
  const auto data = definitions.Find<CL::LocalQuests::Data::LocalQuestsDataContainer>();
  ASSERT_NE(data, nullptr);
  // "again" has the same hash as "first" but also the same name, so the check has to compare names
  // and not just hashes.
  ASSERT_EQ(data->Issues.size(), 1u) << "a sender's own second quest is no collision";
  EXPECT_EQ(data->Issues[0].Id, "other");
  // The message must name both senders, since the issue's id points only to the quest of the
  // second.
  EXPECT_NE(data->Issues[0].Message().find("giver_791668"), std::string::npos);
  EXPECT_NE(data->Issues[0].Message().find("giver_843932"), std::string::npos);
}

}  // namespace
}  // namespace TW::RH::Tests::LocalQuests
