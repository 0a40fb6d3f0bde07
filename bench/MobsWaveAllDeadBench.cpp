// links: ScenicLogic
// The mob-wave arena's end-of-wave check, which runs every physics step of a wave: 200 enemies, each split in
// two and each part in two again (1,400 views), all dead, so that the whole tree is walked. Goal: under 10 us
// a physics step.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"

namespace {

namespace SL = TW::RH::ScenicLogic;
using SL::Battle::Entities::Enemies::EnemyController;

constexpr int kEnemies = 200;
constexpr int kSplits = 2;

// A view that is not spawned is dead; `levels` more generations of two parts each hang under it.
EnemyController& DeadWithParts(TW::RH::Engine::World& world, int levels) {
  EnemyController& enemy = world.CreateGameObject("Enemy").AddComponent<EnemyController>();
  if (levels > 0)
    for (int i = 0; i < kSplits; ++i) enemy.DividedEnemies().emplace_back(DeadWithParts(world, levels - 1));
  return enemy;
}

void BM_AllDeadOverASplitWave(benchmark::State& state) {
  TW::RH::Engine::World world;
  std::vector<EnemyController*> wave;
  for (int i = 0; i < kEnemies; ++i) wave.push_back(&DeadWithParts(world, 2));
  bool dead = false;
  for (auto _ : state) {
    dead = SL::Battle::GameModes::MobsWave::ArenaMobsWaveController::AllDead(wave);
    benchmark::DoNotOptimize(dead);
  }
  if (!dead) state.SkipWithError("the wave should read as dead");
  state.counters["views"] = static_cast<double>(kEnemies * (1 + kSplits + kSplits * kSplits));
}
BENCHMARK(BM_AllDeadOverASplitWave)->Unit(benchmark::kMicrosecond);

}  // namespace
