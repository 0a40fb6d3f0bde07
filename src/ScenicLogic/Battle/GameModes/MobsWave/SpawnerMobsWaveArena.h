// Places the arena of a mob-wave run far from the chapter: one of the waves' arena ids chosen at random,
// its template from the keyed list, built a frame later and put at the arena position.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::Engine {
class SceneLoader;
}
namespace TW::RH::CoreLogic::GameModes::MobsWave::Data {
struct MobsWaveData;
}
namespace TW::RH::Engine {
class World;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

class ArenaMobsWaveController;

// One pair of the keyed list: an arena id and its template path.
struct ArenaResource {
  std::string key;
  std::string value;

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<ArenaResource>& JsonFields();
};

// Arena id to the template of its arena; the first pair with the id counts.
struct ArenaResources {
  std::vector<ArenaResource> pairs;

  [[nodiscard]] std::optional<std::string> Get(const std::string& id) const {
    for (const auto& pair : pairs)
      if (pair.key == id) return pair.value;
    return std::nullopt;
  }
};

class SpawnerMobsWaveArena {
 public:
  SpawnerMobsWaveArena(ArenaResources arenaResources, const Vector3& arenaSpawnPosition,
                       std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler,
                       std::shared_ptr<Engine::SceneLoader> loader)
      : arenaResources_(std::move(arenaResources)),
        arenaSpawnPosition_(arenaSpawnPosition),
        scheduler_(std::move(scheduler)),
        loader_(std::move(loader)) {}

  // An arena of one of the waves' ids, chosen uniformly. Fails (std::runtime_error) without waves, for an
  // id without a template or a template without the arena component; TaskCanceled when `token` cancels.
  Engine::Tasks::Task<ArenaMobsWaveController*> SpawnArena(
      Engine::World& world, const std::vector<CoreLogic::GameModes::MobsWave::Data::MobsWaveData>& waves,
      Engine::Tasks::CancellationToken token);
  Engine::Tasks::Task<ArenaMobsWaveController*> SpawnArena(std::string arenaId,
                                                           Engine::Tasks::CancellationToken token);

 private:
  ArenaResources arenaResources_;
  Vector3 arenaSpawnPosition_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::SceneLoader> loader_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
