// links: CoreLogic Common
// Choosing the special offer's pool among 50 pools of five conditions each (level rows and refused-kind
// rows, mixed And and Or, the marked pool last so every pool is evaluated), against a plain loop over the
// same rows with the comparisons written inline. Goal: under 20 µs a choice.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CoreLogic/AdaptiveRV/AdaptiveRVManager.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "NoSaves.h"

namespace {

namespace CL = TW::RH::CoreLogic;
using CL::AdaptiveRV::Data::ActionType;
using CL::AdaptiveRV::Data::AdaptiveRVConditions;
using CL::AdaptiveRV::Data::AdaptiveRVDataContainer;
using TW::RH::CommonModules::ComparerType;
using TW::RH::CommonModules::CompareType;

using TW::RH::Bench::NoSaves;

// Pools 0 to 48 carry limits the measured values cannot meet; pool 49, at kPools - 1, is the one
// whose rows pass.
constexpr int kPools = 50;
constexpr int kOfferRows = 5;

// Builds the data both benchmarks read, so their times compare the same rows. A pool's id is its
// key in Conditions and in PoolData, and "offer" is the key in RvData and in each pool's
// rvsByChance; change such a key in one place and the tables no longer match.
std::shared_ptr<const AdaptiveRVDataContainer> Pools() {
  auto data = std::make_shared<AdaptiveRVDataContainer>();
  data->RvData.insert_or_assign("offer",
                                CL::AdaptiveRV::Data::AdaptiveRVData{CL::Advertisement::TypeReward::Hard, 5});
  for (int p = 0; p < kPools; ++p) {
    const std::string id = "pool_" + std::to_string(p);
    std::vector<AdaptiveRVConditions> rows;
    for (int r = 0; r < kOfferRows; ++r) {
      AdaptiveRVConditions row;
      row.id = id;
      // Rows 0, 2 and 4 test the level, rows 1 and 3 the refused kind, which the plain loop
      // measures as 0.
      row.ActionType = r % 2 == 0 ? ActionType::PlayerLevel : ActionType::Ignored;
      row.CompareId = r % 4 == 1 ? "Hard" : "Soft";
      // With a level of 12, 12 >= 1000 fails and 12 >= 0 holds.
      row.CompareCounter = p == kPools - 1 ? 0 : 1000;
      row.CompareType = r % 2 == 0 ? CompareType::GreaterEqual : CompareType::Greater;
      row.AndOrOrType = r == 3 ? ComparerType::Or : ComparerType::And;
      // Without this the refused-kind rows of the last pool would ask 0 > 0, which is false, and
      // in the plain loop the closing And row could not bring the pool back to true.
      if (p == kPools - 1) row.CompareType = CompareType::GreaterEqual;
      rows.push_back(row);
    }
    data->Conditions.insert_or_assign(id, rows);
    CL::AdaptiveRV::Data::AdaptivePVPoolData pool;
    pool.id = id;
    pool.rvsByChance.insert_or_assign("offer", 1.0f);
    data->PoolData.insert_or_assign(id, pool);
  }
  return data;
}

void ChoosingAPool(benchmark::State& state) {
  auto bus = std::make_shared<CL::Events::EventManager>();
  auto source = std::make_shared<CL::TimeManagement::SharedLogicTime>();
  // A locked time gives every run the same clock reading, whatever the machine's date.
  source->LockTime(1'800'000'000'000);
  auto clock = std::make_shared<CL::TimeManagement::TimeTool>(
      source, std::make_shared<CL::Configurations::MainConfig>(), nullptr);
  CL::AdaptiveRV::AdaptiveRVManager manager(
      std::make_shared<NoSaves>(), nullptr, bus, clock, Pools(),
      CL::Container::LazyDependency<CL::Advertisement::AdvertisementManager>(
          std::weak_ptr<CL::Container::IServiceProvider>()),
      CL::AdaptiveRV::AdaptiveRVManager::Battle{[] { return true; }, [] { return 12; }},
      CL::Container::LazyDependency<CL::TimeManagement::PauseManager>(
          std::weak_ptr<CL::Container::IServiceProvider>()));
  // Setup runs once, before the loop, so its cost stays out of the measured choice.
  manager.Setup();
  for (auto _ : state) {
    // The result string is made and destroyed inside the loop, so that cost counts as part of a
    // choice.
    std::string pool = manager.GetAdaptiveRvPoolId();
    benchmark::DoNotOptimize(pool);
  }
}
BENCHMARK(ChoosingAPool);

// The same rows walked with the comparisons inline and no pass lookups: what the choice cannot beat.
void PlainLoopOverTheRows(benchmark::State& state) {
  const auto data = Pools();
  const int level = 12;
  for (auto _ : state) {
    const std::string* result = nullptr;
    for (const auto& [id, rows] : data->Conditions) {
      bool value = false;
      for (size_t i = 0; i < rows.size(); ++i) {
        // The 12 in `level` matches the one handed to the manager's Battle callbacks; change both
        // together.
        const int measured = rows[i].ActionType == ActionType::PlayerLevel ? level : 0;
        // Two comparisons are enough because Pools() writes only GreaterEqual and Greater.
        const bool answer = rows[i].CompareType == CompareType::GreaterEqual
                                ? measured >= rows[i].CompareCounter
                                : measured > rows[i].CompareCounter;
        // Rows fold strictly left to right with no precedence for And, and the first row's own And
        // or Or is ignored. In a failing pool each answer is false, so the Or at row 3 gives false
        // || false.
        value = i == 0                                    ? answer
                : rows[i].AndOrOrType == ComparerType::Or ? (value || answer)
                                                          : (value && answer);
      }
      // There is no break, so every pool is walked even after a match, and a later match would
      // replace an earlier one. The pointer stays valid because `data` outlives the loop.
      if (value) result = &id;
    }
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(PlainLoopOverTheRows);

}  // namespace
