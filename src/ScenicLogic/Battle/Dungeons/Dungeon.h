// A dungeon: the root component of a dungeon template ("Prefabs/Dungeons/<id>"). While enabled its
// enemy points spawn at the dungeon's stats multiplier; once every point's enemy has been killed the
// dungeon is complete: its exit gate opens and OnDungeonComplete is raised (a boss dungeon completes on
// its boss instead).
//
// Scene values: "_gate" (the exit Gate), "_playerSpawnPoint" (a transform), "_enemiesPoints" (the
// EnemySpawnPoints).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Dungeons/IDungeon.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"

namespace TW::RH::CoreLogic::Dungeons {
class DungeonsManager;
}

namespace TW::RH::ScenicLogic::Battle::Dungeons {

class Dungeon : public Injection::InjectableSceneBehaviour, public IDungeon {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Dungeons.Dungeon";

  // Keys: ScenicLogic/Battle/Dungeons/DungeonsFields.cpp
  static const Json::Fields<Dungeon>& JsonFields();

  [[nodiscard]] const std::string& Id() const override;
  [[nodiscard]] Engine::GameObject& SceneNode() override;
  [[nodiscard]] Engine::Transform* PlayerSpawnPoint() const override;

  // A dungeon that takes more calls this first.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

  // The goal is met: the gate opens and OnDungeonComplete is raised (once).
  void CompleteDungeon();
  [[nodiscard]] bool IsCompleted() const { return isCompleted_; }
  Signal<> OnDungeonComplete;

  [[nodiscard]] const std::vector<Engine::Handle<SpawnSystem::EnemySpawnPoint>>& EnemiesPoints() const {
    return enemiesPoints_;
  }

 protected:
  // Whether killing every point's enemy completes the dungeon.
  [[nodiscard]] virtual bool CompletesWhenCleared() const { return true; }
  [[nodiscard]] CoreLogic::Dungeons::DungeonsManager* Manager() const { return manager_.get(); }

 private:
  void OnPointCleared(size_t index);

  std::shared_ptr<CoreLogic::Dungeons::DungeonsManager> manager_;
  Engine::Handle<Gate> gate_;
  Engine::Handle<Engine::Transform> playerSpawnPoint_;
  std::vector<Engine::Handle<SpawnSystem::EnemySpawnPoint>> enemiesPoints_;
  bool isCompleted_ = false;
  std::vector<bool> cleared_;
  std::vector<Connection> pointDeaths_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
