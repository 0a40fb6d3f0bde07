#include "ScenicLogic/ScenicComponents.h"

#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Audio/ButtonSoundOnClick.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Audio/UIAudioController.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/CameraResolution/CameraResolutionController.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawnPoints.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Levels/StageLoader.h"
#include "ScenicLogic/Battle/Levels/StageMarkers.h"
#include "ScenicLogic/Battle/Loot/LootControllers.h"
#include "ScenicLogic/Battle/Player/DamageCooldownController.h"
#include "ScenicLogic/Battle/Player/Moving/PlayerMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/PointerController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Projectiles/ProjectileController.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/UI/Joystick.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Common/UI/EventSystemController.h"
#include "ScenicLogic/GameResources/BattleResourcesManager.h"
#include "ScenicLogic/GameResources/ChapterObject.h"
#include "ScenicLogic/GameResources/CharacterAssets.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/SpawnsPreloader.h"

namespace TW::RH::ScenicLogic {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Audio::AudioController>();
  registry.Register<Audio::UIAudioController>();
  registry.Register<Audio::CharacterAudioController>();
  registry.Register<Audio::PlayerAudioController>();
  registry.Register<Audio::EnemyAudioController>();
  registry.Register<Audio::LootAudioController>();
  registry.Register<Battle::UI::WindowManagement::BattleWindowManagementController>();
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
  registry.Register<Battle::Characters::CharacterFxController>();
  registry.Register<Battle::Characters::FxController>();
  registry.Register<Battle::Player::DamageCooldownController>();
  registry.Register<Battle::Player::Moving::PlayerMovingController>();
  registry.Register<Battle::Player::Moving::PointerController>();
  registry.Register<Common::UI::EventSystemController>();
  registry.Register<Battle::Levels::PlayerSpawner>();
  registry.Register<Battle::Levels::PlayerStartPoint>();
  registry.Register<Battle::Levels::PlayerRespawnPoint>();
  registry.Register<Battle::Levels::ChapterData>();
  registry.Register<Battle::Rooms::Room>();
  registry.Register<Battle::Rooms::Rooms>();
  registry.Register<Battle::CameraResolution::CameraResolutionController>();
  registry.Register<Battle::CameraResolution::CameraMainController>();
  registry.Register<Battle::Levels::StageLoader>();
  registry.Register<Battle::BattleController>();
  registry.Register<Battle::UI::BattleUIController>();
  registry.Register<Battle::UI::JoystickEventListener>();
  registry.Register<Battle::Levels::PlayerSpawnPoints>();
}

Engine::Ui::WidgetRegistry WidgetTypes() {
  auto registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  registry.Register<Audio::ButtonSoundOnClick>("ButtonSoundOnClick");
  registry.Register<Localization::UI::LocalizationText>("LocalizationText");
  registry.Register<Battle::UI::Joystick>(Battle::UI::Joystick::kTypeName);
  return registry;
}

}  // namespace TW::RH::ScenicLogic
