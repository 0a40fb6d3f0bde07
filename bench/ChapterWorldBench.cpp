// links: bench_played_game
// The chapter world on the packed content, headless, in chapter_1's first stage reached from the hub: one
// rules tick of each manager of the world that ticks (the daily quests and login rewards, the recurring
// events, the local quests, the battle pass, the festivals, the shop, the item sale, the adverts and their
// offers, the offers, the restorable packs, the breakable objects), and all of them in the order the
// application root ticks them once a frame; beside them, the whole tick of the rules. The battle frame
// among the world's objects is WindowedFrameBench's.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "PlayedGame.h"
#include "ScenicLogic/GameCore.h"

namespace {

using namespace TW::RH;
using CoreLogic::ITickable;

// The chapter world's managers that tick, by their registration's name.
constexpr std::array<std::string_view, 14> kWorldManagers = {"DailyQuestsManager",
                                                             "DailyRewardsStartManager",
                                                             "DailyRewardsRegularManager",
                                                             "RecurringEventsManager",
                                                             "LocalQuestsManager",
                                                             "BattlePassManager",
                                                             "FestivalManager",
                                                             "ShopManager",
                                                             "SpecialItemSaleManager",
                                                             "AdvertisementManager",
                                                             "AdaptiveRVManager",
                                                             "OfferManager",
                                                             "RestorableRewardsManager",
                                                             "BreakableObjectManager"};

// The managers named, in tick order; `missing` counts the names the rules do not tick.
std::vector<std::shared_ptr<ITickable>> WorldTickables(CoreLogic::Container::CoreLogicManager& rules,
                                                       const std::vector<std::string_view>& names,
                                                       int& missing) {
  std::vector<std::shared_ptr<ITickable>> found;
  const auto sequence = rules.TickSequence();
  for (const std::string_view name : names) {
    bool present = false;
    for (const auto& entry : sequence) present = present || entry.Registration->Name == name;
    if (!present) ++missing;
  }
  for (const auto& entry : sequence)
    for (const std::string_view name : names)
      if (entry.Registration->Name == name) found.push_back(entry.Service);
  return found;
}

// The game in the first stage, one for each benchmark (each runs once, for its fixed count of iterations).
std::unique_ptr<Bench::PlayedGame> InTheStage() {
  auto game = std::make_unique<Bench::PlayedGame>();
  game->PlayFirstStage();
  return game;
}
CoreLogic::Container::CoreLogicManager& Rules(Bench::PlayedGame& game) {
  return *game.Host().Core().CoreLogicManager();
}

// A tick reads the game's state and changes only what the clock moves.
void Tick(benchmark::State& state, CoreLogic::Container::CoreLogicManager& rules,
          const std::vector<std::shared_ptr<ITickable>>& tickables) {
  const auto& time = rules.Time();
  for (auto _ : state) {
    const CoreLogic::TimeManagement::Timestamp now = time->GetTimestamp();
    for (const auto& tickable : tickables) tickable->Tick(now);
  }
  state.counters["managers"] = static_cast<double>(tickables.size());
}

void BM_WorldManagerTick(benchmark::State& state) {
  const std::string_view name = kWorldManagers.at(static_cast<size_t>(state.range(0)));
  const auto game = InTheStage();
  int missing = 0;
  const auto tickables = WorldTickables(Rules(*game), {name}, missing);
  if (missing > 0) {
    state.SkipWithError("the rules tick no such manager");
    return;
  }
  state.SetLabel(std::string(name));
  Tick(state, Rules(*game), tickables);
}
BENCHMARK(BM_WorldManagerTick)
    ->DenseRange(0, static_cast<int>(kWorldManagers.size()) - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1'000'000);

void BM_EveryWorldManagerTick(benchmark::State& state) {
  const auto game = InTheStage();
  int missing = 0;
  const auto tickables =
      WorldTickables(Rules(*game), {kWorldManagers.begin(), kWorldManagers.end()}, missing);
  if (missing > 0) {
    state.SkipWithError("the rules tick fewer managers than the world has");
    return;
  }
  Tick(state, Rules(*game), tickables);
}
BENCHMARK(BM_EveryWorldManagerTick)->Unit(benchmark::kMicrosecond)->Iterations(1'000'000);

// Every manager that ticks, as the root runs them.
void BM_WholeRulesTick(benchmark::State& state) {
  const auto game = InTheStage();
  Tick(state, Rules(*game), Rules(*game).GetTickables());
}
BENCHMARK(BM_WholeRulesTick)->Unit(benchmark::kMicrosecond)->Iterations(1'000'000);

}  // namespace
