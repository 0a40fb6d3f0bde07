#include "ScenicLogic/ScenicComponents.h"

#include "ScenicLogic/Battle/Loot/LootControllers.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Projectiles/ProjectileController.h"
#include "ScenicLogic/GameResources/BattleResourcesManager.h"
#include "ScenicLogic/GameResources/ChapterObject.h"
#include "ScenicLogic/GameResources/CharacterAssets.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/SpawnsPreloader.h"

namespace TW::RH::ScenicLogic {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SceneManagement::LoadingScreen::LoadingScreenController>();
  registry.Register<GameResources::ChapterObject>();
  registry.Register<GameResources::CoreResourceManager>();
  registry.Register<GameResources::BattleResourcesManager>();
  registry.Register<GameResources::CharactersAssetsController>();
  registry.Register<SpawnSystem::SpawnsPreloader>();
  registry.Register<SpawnSystem::EnemySpawnPoint>();
  registry.Register<SpawnSystem::ProgressiveEnemySpawnPoint>();
  registry.Register<LevelBuilder::AssetItem>();
  registry.Register<LevelBuilder::BattleAssetItem>();
  registry.Register<Battle::Loot::ParticleLootController>();
  registry.Register<Battle::Loot::EquipmentLootController>();
  registry.Register<Battle::Projectiles::ProjectileController>();
  registry.Register<Battle::Player::PlayerController>();
}

Engine::Ui::WidgetRegistry WidgetTypes() {
  return Engine::Ui::WidgetRegistry::WithBuiltins();
}

}  // namespace TW::RH::ScenicLogic
