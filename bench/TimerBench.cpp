// links: Engine
// Making and dropping a one-shot timer, as the hero's shooter does every physics step, against a
// timer table kept in a std::map with a heap-held callback.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>

#include "Engine/Timers/TimerService.h"

namespace {

using TW::RH::Engine::FramePhase;
using TW::RH::Engine::Time;
using TW::RH::Engine::Tasks::TimeKind;
using TW::RH::Engine::Timers::TimerService;

void TimerCreateDispose(benchmark::State& state) {
  Time time;
  TimerService timers(time);
  int fired = 0;
  int64_t n = 0;
  for (auto _ : state) {
    auto timer = timers.After(0.1, TimeKind::Game, [&fired] { ++fired; });
    timer.Dispose();
    // The frame loop runs the phase once per frame, which drops the stale entries.
    if ((++n & 63) == 0) timers.RunPhase(FramePhase::Update, time);
  }
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(TimerCreateDispose);

// One frame of the shooter: re-arm the timer, then the timers' Update pass.
void TimerRearmPerFrame(benchmark::State& state) {
  Time time;
  TimerService timers(time);
  int fired = 0;
  TW::RH::Common::Reactive::Disposable shot;
  for (auto _ : state) {
    time.BeginFrame(1.0 / 60.0);
    shot = timers.After(0.1, TimeKind::Game, [&fired] { ++fired; });
    timers.RunPhase(FramePhase::Update, time);
  }
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(TimerRearmPerFrame);

void MapTimerCreateErase(benchmark::State& state) {
  std::map<uint64_t, std::unique_ptr<std::function<void()>>> table;
  int fired = 0;
  uint64_t nextId = 0;
  for (auto _ : state) {
    const uint64_t id = nextId++;
    table.emplace(id, std::make_unique<std::function<void()>>([&fired] { ++fired; }));
    table.erase(id);
  }
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(MapTimerCreateErase);

}  // namespace
