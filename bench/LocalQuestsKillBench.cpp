// links: CoreLogic Common
// One monster kill reaching the quest givers' rules while 50 givers each run a kill quest of five
// subject keys (one of which the monster's id holds), as the bus delivers it in battle. Against it, the
// same matching over a flat array of keys, the least such a kill can cost. Goal: under 5 us a kill.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "NoSaves.h"

namespace {

namespace CL = TW::RH::CoreLogic;

using TW::RH::Bench::NoSaves;

constexpr int kGivers = 50;
constexpr int kKeys = 5;
// Only "skel" occurs in the id "skel_archer" that both runs below use, so the third kind is the
// one that matches.
const char* const kKinds[kKeys] = {"bat", "slime", "skel", "ghoul", "imp"};

std::string Key(int giver, int key) {
  // Key 2 carries no giver number, so "skel" is the same for all givers, while giver 7's other
  // keys become "bat7", "slime7", "ghoul7" and "imp7", which the id does not hold. A number on key
  // 2 as well would leave no quest with a match.
  return std::string(kKinds[key]) + (key == 2 ? "" : std::to_string(giver));
}

const CL::Common::Definitions& Document() {
  // Built on the first call and kept until the program ends, so the data found in it outlives the
  // manager that is given it.
  static const auto document = [] {
    std::string quests;
    for (int giver = 0; giver < kGivers; ++giver) {
      std::string subject;
      for (int key = 0; key < kKeys; ++key)
        subject += (key ? "," : "") + std::string("\"") + Key(giver, key) + "\":1000000";
      // The comma goes before each quest but the first, since JSON allows none after the last.
      quests += (giver ? "," : "") + std::string(R"({"id":"q)") + std::to_string(giver) +
                R"(","sender":"giver)" + std::to_string(giver) + R"(","type":0,"neededLevel":0,"subject":{)" +
                subject + "}}";
    }
    return CL::Common::Definitions::FromJson(
        R"({"container":[{"$type":"CoreLogic.LocalQuests.Data.LocalQuestsDataContainer","questsData":[)" +
        quests +
        R"(],"questsToProtectPlaces":[],"questsRewards":[],"commonData":{"timeToAutoCompletingTakeQuest":2,
        "delayBtwQuestsInSec":60},"waveSpawnerData":[]}]})");
  }();
  return document;
}

void OneKillAgainstFiftyQuests(benchmark::State& state) {
  auto source = std::make_shared<CL::TimeManagement::SharedLogicTime>();
  // The clock is set to one moment and not moved again, so no kill differs from the last by its
  // time.
  source->LockTime(1'767'258'000'000);
  auto time = std::make_shared<CL::TimeManagement::TimeTool>(
      source, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
  // This pointer is empty from the start, so locking it gives null: the four managers below have
  // no provider to come from.
  const std::weak_ptr<CL::Container::IServiceProvider> none;
  auto bus = std::make_shared<CL::Events::EventManager>();
  auto manager = std::make_shared<CL::LocalQuests::State::LocalQuestsManager>(
      std::make_shared<NoSaves>(), nullptr, bus,
      Document().Find<CL::LocalQuests::Data::LocalQuestsDataContainer>(), time,
      CL::Container::LazyDependency<CL::BattleLogic::BattleManager>(none),
      CL::Container::LazyDependency<CL::Inventory::InventoryManager>(none),
      CL::Container::LazyDependency<CL::Equipment::EquipmentManager>(none),
      CL::Container::LazyDependency<CL::Rewards::RewardsManager>(none));
  manager->Setup();
  for (int giver = 0; giver < kGivers; ++giver) {
    // The text hashed here must be the "sender" that Document() writes, "giver7" for giver 7, as
    // the hash is all that names the giver to the manager.
    const int32_t hash = CL::HashHelper::ComputeHash("giver" + std::to_string(giver));
    (void)manager->IsSenderActiveByTimerAndLevel(hash);
    // Both pointers start at null for each giver, so a null quest after the call means that this
    // giver's quest did not start, and is no leftover of the giver before.
    const CL::LocalQuests::Data::LocalQuestsData* quest = nullptr;
    const CL::LocalQuests::State::LocalQuestsManager::Progress* progress = nullptr;
    manager->TryStartQuest(hash, quest, progress);
    // With fewer than 50 quests running, a kill would look cheaper than it is, so the run ends
    // with an error in place of a time.
    if (quest == nullptr) {
      state.SkipWithError("a quest was not taken");
      return;
    }
  }
  // Made once outside the loop, so the time of a kill holds the delivery and not the building of
  // the event.
  const CL::BattleLogic::Events::MonsterKilledEvent kill("skel_archer", false, false);
  for (auto _ : state) {
    bus->PushEvent(kill);
    // The loop reads no result back, so this makes the compiler treat memory as used and keep the
    // writes a kill causes.
    benchmark::ClobberMemory();
  }
}

// The floor: every quest's keys in one array, the first key the id holds counted.
void PlainKeyMatching(benchmark::State& state) {
  std::vector<std::string> keys;
  for (int giver = 0; giver < kGivers; ++giver)
    for (int key = 0; key < kKeys; ++key) keys.push_back(Key(giver, key));
  // The counts run on from one kill to the next, and each giver gains one per kill.
  std::vector<int32_t> counts(kGivers, 0);
  const std::string id = "skel_archer";
  for (auto _ : state) {
    // Each giver costs three searches, two misses and then "skel", so a kill makes 150 searches in
    // all.
    for (int giver = 0; giver < kGivers; ++giver)
      for (int key = 0; key < kKeys; ++key)
        if (id.find(keys[static_cast<size_t>(giver * kKeys + key)]) != std::string::npos) {
          ++counts[static_cast<size_t>(giver)];
          // Leaving at the first match counts a kill once for a quest, even if more of its keys
          // were to match.
          break;
        }
    benchmark::DoNotOptimize(counts.data());
  }
}

}  // namespace

// With no unit set, the times print in nanoseconds, so the goal of 5 us reads as 5000.
BENCHMARK(OneKillAgainstFiftyQuests);
BENCHMARK(PlainKeyMatching);
