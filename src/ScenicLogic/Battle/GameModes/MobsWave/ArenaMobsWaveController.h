// The arena of a mob-wave run, on its template: where the hero stands and where the enemies come from.
// A wave spawns its enemies one after another at the spawn points in turn and ends when every one of
// them, and every enemy split off one of them, is dead. The display's kill bar follows the wave.
//
// Template fields: "playerStartPoint" (a transform ref) and "mobSpawnPoints" (a list of transform refs).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}
namespace TW::RH::CoreLogic::GameModes::MobsWave::Data {
struct MobsWaveData;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
class EnemiesManager;
}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies

namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave {

class ArenaMobsWaveController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.MobsWave.ArenaMobsWaveController";
  static constexpr std::string_view kBossWaveError = "Boss Wave must have only 1 enemy Id";
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<ArenaMobsWaveController>& JsonFields();

  // Names the arena and puts it at `position`.
  void Init(std::string arenaId, const Vector3& position);
  [[nodiscard]] const std::string& ArenaId() const { return arenaId_; }
  // The world position of the start point (the arena's own without one).
  [[nodiscard]] Vector3 PlayerSpawnPosition() const;
  [[nodiscard]] Vector3 LootSpawnPosition() const { return PlayerSpawnPosition(); }

  // Spawns the wave and waits, once per physics step, until all of it is dead. A boss wave whose mobs
  // are not exactly one enemy id fails with kBossWaveError; cancelling `token` ends it with TaskCanceled.
  Engine::Tasks::Task<> StartWaveAsync(const CoreLogic::GameModes::MobsWave::Data::MobsWaveData& wave,
                                       bool bossWave, Engine::Tasks::CancellationToken token);
  // Returns the wave's live enemies to their pool, without their deaths.
  void RemoveEnemies();
  // The wave's enemies still followed and still there (dead ones leave at the end of their death), read
  // anew from their handles: an enemy object destroyed meanwhile is not among them.
  [[nodiscard]] std::vector<Entities::Enemies::EnemyController*> Enemies() const;

  // Cancelled when the arena object is destroyed.
  [[nodiscard]] Engine::Tasks::CancellationToken LifeToken() const { return life_.Token(); }

  // Every enemy, and recursively every enemy split off it, is dead.
  [[nodiscard]] static bool AllDead(std::span<Entities::Enemies::EnemyController* const> enemies);

  void OnDestroy() override;

 private:
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  struct Followed {
    Engine::Handle<Entities::Enemies::EnemyController> enemy;
    Connection divided;
    Connection dieFinished;
    Connection died;
  };

  Engine::Tasks::Task<> SpawnMobsAsync(const CoreLogic::GameModes::MobsWave::Data::MobsWaveData& wave,
                                       bool bossWave);
  void Follow(Entities::Enemies::EnemyController& enemy);
  void Unfollow(Entities::Enemies::EnemyController& enemy);
  [[nodiscard]] Entities::Enemies::EnemiesManager* Enemies_() const;

  Engine::Handle<Engine::Transform> playerStartPoint_;
  std::vector<Engine::Handle<Engine::Transform>> mobSpawnPoints_;
  std::string arenaId_;
  std::vector<Followed> followed_;
  Engine::Tasks::CancellationSource life_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::MobsWave
