// A dungeon won by killing its boss. The boss point spawns at the dungeon's multiplier; a boss recorded
// dead within its respawn time (a run left and entered again) completes the dungeon as it is placed.
//
// Scene values: those of Dungeon, and "boss" (the boss's EnemySpawnPoint).
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"

namespace TW::RH {
class EnemySpawnStateManager;
}

namespace TW::RH::ScenicLogic::Battle::Dungeons::DungeonLogic {

class BossDungeon final : public Dungeon {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Dungeons.DungeonLogic.BossDungeon";

  // Keys: ScenicLogic/Battle/Dungeons/DungeonsFields.cpp
  static const Json::Fields<BossDungeon>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] SpawnSystem::EnemySpawnPoint* Boss() const { return boss_.Get(); }

 protected:
  [[nodiscard]] bool CompletesWhenCleared() const override { return false; }

 private:
  std::shared_ptr<TW::RH::EnemySpawnStateManager> spawns_;
  Engine::Handle<SpawnSystem::EnemySpawnPoint> boss_;
  Connection bossDied_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons::DungeonLogic
