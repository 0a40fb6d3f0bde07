// Wires the battle scene's actors to the battle session once per scene (`Init`) and loads each stage
// (`LoadLevel`): the offering characters hide, the last stage's projectiles end, the stage's objects are
// built from its level (with its monster waves, unless the chapter world places spawn points for that
// level), the hero is placed (with his entrance or at the respawn point) and told the stage
// is loaded, the characters requested for the stage appear, and the bus hears StageLoadedEvent, then
// GameLoaded with the time the shared loading stopwatch measured.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "Engine/Object.h"
#include "Engine/SceneLoader.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcMetaController.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Levels/StageBuilder.h"
#include "ScenicLogic/Battle/Player/Equipment/PetBattleController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/LevelBuilder/BattleSpawnFactories.h"

namespace TW::RH::ScenicLogic::Common::Pooling {
struct PoolServices;
}
namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerController;
}

namespace TW::RH::ScenicLogic::Battle::Levels {

class StageLoader final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Levels.StageLoader";

  // Keys: ScenicLogic/Battle/Levels/LevelsFields.cpp
  static const Json::Fields<StageLoader>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Once per battle scene: the projectile manager gets the pool table "Projectiles" over
  // `projectileFactory` (may be none: no table), the hero gets the scene's enemies manager, is bound to
  // the session's hero and handed to the spawner, then the pets beside him are made from `petFactory`
  // (may be none: no pets). Throws std::logic_error without a session hero.
  void Init(Player::PlayerController& playerController,
            std::shared_ptr<LevelBuilder::ProjectileSpawnFactory> projectileFactory,
            std::shared_ptr<Player::Equipment::PetBattleController::Factory> petFactory = nullptr);
  // Once per stage, after Init.
  void LoadLevel(int32_t stageId);

  [[nodiscard]] PlayerSpawner* Spawner() const { return playerSpawner_.Get(); }
  [[nodiscard]] const StageBuilder* Builder() const { return builder_ ? &*builder_ : nullptr; }

 private:
  static constexpr std::string_view kProjectilePool = "Projectiles";

  Engine::Handle<PlayerSpawner> playerSpawner_;
  Engine::Handle<Shooting::ProjectileManager> projectileManager_;
  Engine::Handle<Player::Equipment::PetBattleController> petBattleController_;
  Engine::Handle<Entities::Npcs::NpcMetaController> npcMetaController_;
  Engine::Handle<Player::PlayerController> playerController_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::Characteristics::CharacteristicsManager> characteristics_;
  std::shared_ptr<const Common::Pooling::PoolServices> pools_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  std::optional<StageBuilder> builder_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Levels
