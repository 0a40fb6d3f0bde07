// links: CoreLogic Common
// A monster kill as the goals see it: one push of the kill record reaching the lifetime counters (with ten
// more counter listeners) and the task processor with three kill tasks, against the bare push of the same
// record to one receiver. Reports the allocations of the measured kills, which must be none once each
// monster name has been counted once.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/Tasks/TaskProcessor.h"
#include "CountingAllocator.h"
#include "NoSaves.h"

namespace {

namespace CL = TW::RH::CoreLogic;

using TW::RH::Bench::NoSaves;

// Two benchmarks push the same batches of kill records through an event bus, one into the
// statistics manager, its observers and the task processor, the other into a single handler that
// adds up name lengths. Both read the allocation count around a batch and pass the total to a
// shared report. The goals benchmark connects its listeners and pushes one kill of each monster
// before its timed loop, so the loop measures repeat kills alone.
struct QuietListener final : CL::Tasks::ITaskProcessorListener {
  void OnTaskCompleted(CL::Tasks::Task&) override { ++completed; }
  void OnTasksHasChanges() override { ++changes; }
  int64_t completed = 0;
  int64_t changes = 0;
};

// The loops pick a name with kill & 3, which fits because there are four entries: kill 5 gives
// index 1, slime. A batch of 10,000 kills holds 2,500 of each name. Another array length needs
// another way to index.
constexpr std::array<const char*, 4> kMonsters = {"bat", "slime", "skeleton", "wolf"};
constexpr int kKills = 10'000;

void ReportPerKill(benchmark::State& state, int64_t allocated) {
  const auto kills = static_cast<double>(state.iterations()) * kKills;
  // A rate that is then inverted reads as seconds per kill: 100 iterations make 1,000,000 kills,
  // and 0.2 s of measured time gives 200 ns.
  state.counters["per_kill"] =
      benchmark::Counter(kills, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocations"] = static_cast<double>(allocated);
}

void KillsThroughTheGoals(benchmark::State& state) {
  auto bus = std::make_shared<CL::Events::EventManager>();
  auto source = std::make_shared<CL::TimeManagement::SharedLogicTime>();
  source->LockTime(1'715'353'200'000);
  auto clock = std::make_shared<CL::TimeManagement::LocalClock>(source, std::chrono::minutes(0));
  auto statistics = std::make_shared<CL::PlayerStatistics::StatisticsManager>(std::make_shared<NoSaves>(),
                                                                              nullptr, bus, clock);
  statistics->Setup();
  std::array<int64_t, 10> heard{};
  std::vector<TW::RH::Common::Connection> listeners;
  // Every listener adds to its own slot by reference; the array is declared before the
  // connections, so the slots outlive them.
  for (auto& total : heard) {
    listeners.push_back(statistics->GetStatisticsObserver().OnChange.Connect(
        [&total](CL::PlayerStatistics::GameStatistics, std::optional<std::string_view>, int32_t delta) {
          total += delta;
        }));
  }
  QuietListener listener;
  CL::Tasks::TaskProcessor processor(bus, &listener);
  std::vector<std::unique_ptr<CL::Tasks::Task>> tasks;
  // One batch is larger than the first two amounts, while INT64_MAX is out of reach for a run, so
  // one task stays short of its amount throughout.
  for (const int64_t amount : {int64_t{50}, int64_t{1000}, INT64_MAX}) {
    auto data = std::make_shared<CL::Tasks::TaskData>();
    data->id_ = "kill";
    data->TaskType = CL::Tasks::TaskType::KillMonster;
    data->Amount = amount;
    // The vector owns the task and the processor gets a bare pointer; growth moves only the
    // unique_ptr, so that pointer stays valid.
    tasks.push_back(std::make_unique<CL::Tasks::Task>(data, std::make_shared<CL::Tasks::TaskState>()));
    processor.AddTask(tasks.back().get());
  }
  // The first kill of each monster stores its counter.
  for (const char* name : kMonsters)
    bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent(name, false, false));

  int64_t allocated = 0;
  for (auto _ : state) {
    const int64_t before = allocations;
    for (int kill = 0; kill < kKills; ++kill)
      bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent(kMonsters[kill & 3], false, false));
    allocated += allocations - before;
  }
  benchmark::DoNotOptimize(heard);
  benchmark::DoNotOptimize(statistics->GetCount(CL::PlayerStatistics::GameStatistics::KillMonster));
  ReportPerKill(state, allocated);
}

struct BareReceiver : CL::Events::Receiver {
  void OnKill(const CL::BattleLogic::Events::MonsterKilledEvent& e) {
    // Reading the name makes the handler use the record: four kills in a row add 3 + 5 + 8 + 4 =
    // 20, a batch 50,000.
    total += static_cast<int64_t>(e.Name.size());
  }
  int64_t total = 0;
};

void KillsToOneBareReceiver(benchmark::State& state) {
  CL::Events::EventManager bus;
  BareReceiver receiver;
  bus.SubscribeTo<&BareReceiver::OnKill>(&receiver);
  int64_t allocated = 0;
  for (auto _ : state) {
    const int64_t before = allocations;
    for (int kill = 0; kill < kKills; ++kill)
      bus.PushEvent(CL::BattleLogic::Events::MonsterKilledEvent(kMonsters[kill & 3], false, false));
    allocated += allocations - before;
  }
  benchmark::DoNotOptimize(receiver.total);
  ReportPerKill(state, allocated);
}

BENCHMARK(KillsThroughTheGoals)->Unit(benchmark::kMillisecond);
BENCHMARK(KillsToOneBareReceiver)->Unit(benchmark::kMillisecond);

}  // namespace
