// The wave spawner of a defence quest, near the place to defend. When the hero takes the quest at its
// giver, the spawner brings in the quest's enemies one after another (1 s of game time apart) around
// its spawn points, and reports each death, which advances the quest. A defence still owed enemies after
// a scene load gets them again, so it cannot be left without enemies for good. A spawner without spawn
// points is reported when the scene loads and never spawns.
//
// A scene component. Fields: "id" (the quests' "placeToProtectId"), "enemySpawnPoints" (transforms).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"
#include "Engine/Object.h"
#include "Engine/ObjectReference.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic::Events {
struct PlayerDeath;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::LocalQuests::Events {
struct StartWaveSpawnEvent;
}
namespace TW::RH::CoreLogic::LocalQuests::State {
class LocalQuestsManager;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
}

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::LocalQuests::Entities {

class WaveSpawnerForLocalQuestToProtect final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.LocalQuests.Entities.WaveSpawnerForLocalQuestToProtect";
  static constexpr double kSecondsBetweenEnemies = 1.0;
  static constexpr int kFramesToWaitForEnemies = 600;

  // Keys: ScenicLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<WaveSpawnerForLocalQuestToProtect>& JsonFields();

  std::string id;
  std::vector<Engine::Handle<Engine::Transform>> enemySpawnPoints;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  // The wave enemies alive now, in the order they came.
  [[nodiscard]] std::vector<Battle::Entities::Enemies::EnemyController*> AliveEnemies() const;

 private:
  void OnAwake() override;
  struct Spawned {
    Engine::Handle<Battle::Entities::Enemies::EnemyController> enemy;
    std::string enemyId;
    Connection died;
  };

  void StartProtectQuest(const CoreLogic::LocalQuests::Events::StartWaveSpawnEvent& e);
  void FailLocalQuest(const CoreLogic::BattleLogic::Events::PlayerDeath& e);
  void StartWave(const OrderedMap<std::string, int32_t>& enemies);
  Engine::Tasks::Task<> SpawnEnemies(OrderedMap<std::string, int32_t> enemies);
  void OnEnemyDied(Battle::Entities::Enemies::EnemyController& enemy);

  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<CoreLogic::LocalQuests::State::LocalQuestsManager> manager_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  CoreLogic::LocalQuests::Data::WaveSpawnerData::WaveSpawnerType _spawnerType =
      CoreLogic::LocalQuests::Data::WaveSpawnerData::WaveSpawnerType::Normal;
  std::vector<Spawned> enemies_;
  // A wave is being brought in (its enemies may all be dead already while the next is on its way).
  bool spawning_ = false;
};

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities
