/*
 * Builds the arena of a run: the first overload draws one arena id from the wave list, the second
 * turns it into a template path, instantiates it and places it. Failures are thrown as
 * runtime_error, while an arena that vanishes during the build counts as a cancellation.
 */
#include "ScenicLogic/Battle/GameModes/MobsWave/SpawnerMobsWaveArena.h"

#include <algorithm>
#include <stdexcept>

#include "CoreLogic/GameModes/MobsWave/Data/MobsWavesDataContainer.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

Engine::Tasks::Task<ArenaMobsWaveController*> SpawnerMobsWaveArena::SpawnArena(
    Engine::World& world, const std::vector<CoreLogic::GameModes::MobsWave::Data::MobsWaveData>& waves,
    Engine::Tasks::CancellationToken token) {
  std::vector<std::string> ids;
  // Each arena name is kept once, so one used by many waves is not drawn more often: names A, A, B
  // leave A and B.
  for (const auto& wave : waves)
    if (std::find(ids.begin(), ids.end(), wave.ArenaName) == ids.end()) ids.push_back(wave.ArenaName);
  if (ids.empty()) throw std::runtime_error("The mob-wave arena has no wave");
  const auto pick = static_cast<size_t>(world.GetRandom().Range(0, static_cast<int32_t>(ids.size())));
  // The min keeps the index inside the list even if the draw returns its upper bound: with 2 ids a
  // 2 becomes 1.
  co_return co_await SpawnArena(ids[std::min(pick, ids.size() - 1)], std::move(token));
}

// The id is taken by value, so it lives in the coroutine's frame across the waits.
Engine::Tasks::Task<ArenaMobsWaveController*> SpawnerMobsWaveArena::SpawnArena(
    std::string arenaId, Engine::Tasks::CancellationToken token) {
  const std::optional<std::string> path = arenaResources_.Get(arenaId);
  if (!path) throw std::runtime_error("No mob-wave arena template for " + arenaId);
  Engine::Tasks::TaskScheduler* const scheduler = scheduler_.get();
  Engine::SceneLoader* const loader = loader_.get();
  if (!scheduler || !loader)
    throw std::runtime_error("The mob-wave arena cannot be built without the scene services");
  co_await scheduler->NextFrame(token);
  Engine::GameObject* object = loader->Instantiate(*path);
  ArenaMobsWaveController* arena =
      object != nullptr ? object->GetComponent<ArenaMobsWaveController>() : nullptr;
  if (arena == nullptr) {
    // The object is already in the world and would stay there as a stray after the throw.
    if (object != nullptr) object->Destroy();
    throw std::runtime_error("The mob-wave arena template " + *path + " has no ArenaMobsWaveController");
  }
  // The raw pointer cannot be relied on across the wait, so the arena is read back from a handle.
  const Engine::Handle<ArenaMobsWaveController> handle(*arena);
  co_await scheduler->NextFrame(token);
  arena = handle.Get();
  if (arena == nullptr) throw Engine::Tasks::TaskCanceled();
  arena->Init(std::move(arenaId), arenaSpawnPosition_);
  co_return arena;
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
