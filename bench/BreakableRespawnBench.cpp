// links: CoreLogic Common
// The breakable objects' respawn tick over 500 records, as one frame of the chapter world sees it: 400
// objects standing, 50 broken inside their cooldown and 50 whose cooldown ran out while their spawner is
// not in the loaded stage (announced every tick, with one listener that ignores them). Against it, the
// same test over a plain array of due times, the least such a tick can cost. Goal: under 20 us a tick.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BreakableObjects/BreakableObjectManager.h"
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "NoSaves.h"

namespace {

namespace CL = TW::RH::CoreLogic;

using TW::RH::Bench::NoSaves;

constexpr int64_t kRespawnNow = 1'767'258'000'000;
constexpr int kStanding = 400;
constexpr int kCooling = 50;
constexpr int kAbsent = 50;

const CL::Common::Definitions& BreakableDocument() {
  static const auto document = CL::Common::Definitions::FromJson(
      R"({"container":[{"$type":"CoreLogic.BreakableObjects.Data.BreakableObjectsDataContainer",)"
      R"("itemsDataMap":[
          {"id":"crate","crystals":12,"coolDown":600,"dropLoot":{"material_iron":"0.5|1"}},
          {"id":"pot","crystals":6,"coolDown":300}]}]})");
  return document;
}

void RespawnTick(benchmark::State& state) {
  auto source = std::make_shared<CL::TimeManagement::SharedLogicTime>();
  source->LockTime(kRespawnNow);
  auto time = std::make_shared<CL::TimeManagement::TimeTool>(
      source, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
  const std::weak_ptr<CL::Container::IServiceProvider> none;
  auto owned = std::make_shared<CL::BreakableObjects::BreakableObjectManager>(
      std::make_shared<NoSaves>(), nullptr, std::make_shared<CL::Events::EventManager>(),
      BreakableDocument().Find<CL::BreakableObjects::Data::BreakableObjectsDataContainer>(),
      CL::Container::LazyDependency<CL::BattleLogic::BattleManager>(none), time,
      CL::Container::LazyDependency<CL::Loot::LootSystem>(none));
  auto& manager = *owned;
  manager.Setup();
  int64_t heard = 0;
  const auto listener = manager.OnRespawnTimerExpired().Connect([&heard](const std::string&) { ++heard; });
  for (int i = 0; i < kStanding + kCooling + kAbsent; ++i) {
    const std::string id =
        "Stage_Chapter1_Stage" + std::to_string(i % 3 + 1) + "_Map1_CrateSpawner_" + std::to_string(i);
    manager.TryRegisterNewState(id, i % 2 == 0 ? "crate" : "pot");
    if (i < kStanding + kCooling) manager.FixObject(id);
    // The cooling ones broke a minute ago.
    if (i >= kStanding && i < kStanding + kCooling) {
      source->LockTime(kRespawnNow - 60'000);
      (void)manager.BreakObject(id, "none");
      source->LockTime(kRespawnNow);
    }
  }
  const CL::TimeManagement::Timestamp now(kRespawnNow);
  for (auto _ : state) {
    manager.Tick(now);
    benchmark::ClobberMemory();
  }
  state.counters["announced_per_tick"] = static_cast<double>(heard) / static_cast<double>(state.iterations());
}

// The floor: due times in one array, the ids announced by index.
void PlainDueTimes(benchmark::State& state) {
  struct Entry {
    bool standing;
    int64_t due;
  };
  std::vector<Entry> entries;
  for (int i = 0; i < kStanding + kCooling + kAbsent; ++i)
    entries.push_back({i < kStanding, i < kStanding + kCooling ? kRespawnNow + 240'000 : 0});
  std::vector<std::string> ids(entries.size(), std::string(40, 'x'));
  int64_t heard = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < entries.size(); ++i)
      if (!entries[i].standing && entries[i].due <= kRespawnNow)
        heard += static_cast<int64_t>(ids[i].size() > 0);
    benchmark::DoNotOptimize(heard);
  }
}

}  // namespace

BENCHMARK(RespawnTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainDueTimes)->Unit(benchmark::kMicrosecond);
