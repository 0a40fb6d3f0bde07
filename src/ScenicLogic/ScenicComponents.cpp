#include "ScenicLogic/ScenicComponents.h"

#include "Engine/EngineComponents.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Audio/BattleSoundSource.h"
#include "ScenicLogic/Audio/ButtonSoundOnClick.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Audio/UIAudioController.h"
#include "ScenicLogic/Battle/Aiming/AimingLineController.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/CameraResolution/CameraResolutionController.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/DamageEffect/ChainLightning.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectMetaController.h"
#include "ScenicLogic/Battle/DamageEffect/FreezeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/ScanEnemies.h"
#include "ScenicLogic/Battle/DamageEffect/ShieldEffects.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAttackController.h"
#include "ScenicLogic/Battle/Entities/Traps/CycleMovingTrap.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/BlobShadow.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEShooting.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnemyShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetCollisiongEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/SpawnEEController.h"
#include "ScenicLogic/Battle/Levels/Frame/FrameScaler.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawnPoints.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Levels/StageLoader.h"
#include "ScenicLogic/Battle/Levels/StageMarkers.h"
#include "ScenicLogic/Battle/Loot/LootControllers.h"
#include "ScenicLogic/Battle/Loot/LootSpawnController.h"
#include "ScenicLogic/Battle/Player/DamageCooldownController.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/CameraShakeController.h"
#include "ScenicLogic/Battle/Player/Moving/PlayerMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/PointerController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"
#include "ScenicLogic/Battle/Shooting/ExpandingProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileAbilityEffects.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileDespawnDelay.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/Shooting/TrailRendererController.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/UI/Joystick.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Common/UI/EventSystemController.h"
#include "ScenicLogic/GameResources/BattleResourcesManager.h"
#include "ScenicLogic/GameResources/ChapterObject.h"
#include "ScenicLogic/GameResources/CharacterAssets.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/Injection/DontDestroySceneNode.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/SceneManagement/LoadingScreen/LoadingScreenController.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/SpawnsPreloader.h"
#include "ScenicLogic/SpawnSystem/LevelSpawnGroup.h"
#include "ScenicLogic/SpawnSystem/MonsterWavesSpawner.h"

#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Player/AnimationEvents.h"
#include "ScenicLogic/Battle/Player/Equipment/EquipmentWeaponController.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Player/PlayerEmitterController.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/Battle/Player/WeaponViewController.h"
#include "ScenicLogic/Battle/UI/Common/Active/Implementation/ScaleAnimationActiveUI.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/Implementation/TabsWithButtonsController.h"
#include "ScenicLogic/Battle/UI/Controllers/AnimatedSlider.h"
#include "ScenicLogic/Battle/UI/Controllers/ItemCollecting/AnimateCollectedItem.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/PlaceholderWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"
#include "ScenicLogic/Common/Animation/ScriptableAnimation.h"
#include "ScenicLogic/Common/UI/ControlledScrollRect.h"
#include "ScenicLogic/Common/UI/ErrorController.h"
#include "ScenicLogic/Common/UI/NestedScrollView.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"
#include "ScenicLogic/Haptic/HapticController.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectButton.h"
#include "ScenicLogic/Meta/UI/Windows/QualitySelectWindow/QualitySelectWindow.h"
#include "ScenicLogic/UI/Common/ButtonUITemplate.h"
#include "ScenicLogic/UI/Common/CommonPopup.h"
#include "ScenicLogic/UI/Common/SelectElement.h"
#include "ScenicLogic/UI/Common/SwitchActiveGroup.h"
#include "ScenicLogic/UI/SelectingGroup.h"

#include "ScenicLogic/Battle/Abilities/EffectContainer.h"
#include "ScenicLogic/Battle/Abilities/HolyEffectController.h"
#include "ScenicLogic/Battle/Abilities/PetEffectContainer.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyEquipmentController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"
#include "ScenicLogic/Battle/Player/PlayerAbilitiesController.h"
#include "ScenicLogic/Battle/Player/PlayerEnvironmentEffectsController.h"
#include "ScenicLogic/Battle/Player/PlayerFxController.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ActiveWindowButton/ActiveWindowCloseButton.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Implementation/SettingsWindowButton.h"
#include "ScenicLogic/Battle/UI/Controllers/RedirectButton.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateButtonController.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateCooldown.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateVignette.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Pause/PauseButton.h"
#include "ScenicLogic/Battle/UI/Pause/PauseController.h"
#include "ScenicLogic/Battle/UI/PauseButtonsUIController.h"
#include "ScenicLogic/Battle/UI/TopBar/BattleTopBarController.h"
#include "ScenicLogic/Battle/UI/Triggers/CloseActiveBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FinishBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/PauseWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ReviveWindow.h"
#include "ScenicLogic/Battle/UI/WorldBars/DamageTextController.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldHealthBar.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldResistsInfoBar.h"
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"
// The fortune teller's window.
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarController.h"
#include "ScenicLogic/Battle/Entities/Altar/MercenaryAltarTrigger.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/Battle/Entities/MercenaryPatrolController.h"
#include "ScenicLogic/Battle/Entities/MercenaryShopTrigger.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"
#include "ScenicLogic/Battle/Entities/Pets/PetController.h"
#include "ScenicLogic/Battle/Entities/Pets/PetAbilitiesController.h"
#include "ScenicLogic/Battle/Entities/Pets/Shooting/PetAttackController.h"
#include "ScenicLogic/Battle/Player/Equipment/EquipmentPetController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetBattleController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetPlacement.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenaryCollectingInfoBar.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FortuneTellerWindow.h"
#include "ScenicLogic/Mercenary/MercenariesController.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcMetaController.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/NpcAudioController.h"
#include "ScenicLogic/Battle/UI/OfferingCharacters/ObjectSpawnAnimatorController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/OfferingCharacterWindows.h"
#include "ScenicLogic/Common/ObservableTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferWindows.h"
// The HUD's level-gated buttons and the settings window.
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ButtonOpenerWindow.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/SpawnButtonByLevel.h"
#include "ScenicLogic/Battle/UI/Controllers/SubMenu/SortSubMenuButtons.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsControls.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/SettingsWindow/SettingsWindow.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"
#include "ScenicLogic/UI/Common/ChangeState/ChangeStateButton.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/NotificationGroup.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/Notifications/Implementation/LootBoxesNotificationsHandler.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardController.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardViewController.h"
#include "ScenicLogic/UI/HUD/Advertising/LootBoxWindowOpenerByLevelWithNotification.h"
// The rating prompt, the low-storage notice and the update prompt.
#include "ScenicLogic/Battle/UI/WindowManagement/InAppRateUsController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsBattleWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/RateUsProblemFeedbackWindow.h"
#include "ScenicLogic/UI/UpdateGame/UpdateGameWindow.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationTrigger.h"
#include "ScenicLogic/UI/Windows/LowStorageSpaceNotificationWindow.h"

namespace TW::RH::ScenicLogic {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  Engine::RegisterEngineComponents(registry);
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
  registry.Register<SpawnSystem::EnemyRespawnTimer>();
  registry.Register<LevelBuilder::AssetItem>();
  registry.Register<LevelBuilder::BattleAssetItem>();
  registry.Register<Battle::Loot::ParticleLootController>();
  registry.Register<Battle::Loot::EquipmentLootController>();
  registry.Register<Battle::Player::PlayerController>();
  registry.Register<Haptic::HapticController>();
  registry.Register<Battle::UI::Triggers::PlayerTrigger>();
  registry.Register<Battle::UI::Triggers::TalentDealerController>();
  registry.Register<Battle::UI::Triggers::GameModesWindowTrigger>();
  registry.Register<Battle::UI::Triggers::EquipmentRouletteWindowTrigger>();
  registry.Register<Battle::UI::Triggers::ShopSpawnWindowTrigger>();
  registry.Register<Battle::UI::WindowManagement::Windows::TalentsScreen>();
  Battle::UI::WindowManagement::Windows::RegisterPlaceholderWindows(registry);
  registry.Register<Battle::Shooting::ProjectileController>();
  registry.Register<Battle::Shooting::ProjectileManager>();
  registry.Register<Battle::Shooting::ProjectileEmitter>();
  registry.Register<Battle::Shooting::ProjectileDespawnDelay>();
  registry.Register<Battle::Shooting::TrailRendererController>();
  registry.Register<Battle::Shooting::ProjectileAbilityEffects>();
  registry.Register<Battle::Shooting::ExpandingProjectileController>();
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
  registry.Register<Injection::DontDestroySceneNode>();
  registry.Register<Battle::EnvironmentEffect::ParticleController>();
  registry.Register<Battle::Entities::Enemies::EnemyController>();
  registry.Register<Battle::Entities::Enemies::CollisionDamageDetector>();
  registry.Register<Battle::Entities::Enemies::EnemyAnimationController>();
  registry.Register<Battle::Entities::Enemies::EnemyEquipmentController>();
  registry.Register<Battle::Entities::Enemies::SelectionController>();
  registry.Register<Battle::Entities::Enemies::EnemyFxController>();
  registry.Register<Battle::Entities::Enemies::EnemyUniqueFxController>();
  registry.Register<Battle::Entities::Enemies::EnemyHeroicViewController>();
  registry.Register<TamberWorks::EnemyInfoPanel>();
  registry.Register<Battle::DamageEffect::DamageEffectController>();
  registry.Register<Battle::DamageEffect::DamageEffectMetaController>();
  registry.Register<Battle::EnvironmentEffect::EnvironmentEffectController>();
  registry.Register<Battle::EnvironmentEffect::LastingEEController>();
  registry.Register<Battle::EnvironmentEffect::SingleEEController>();
  registry.Register<Battle::EnvironmentEffect::SpawnEEController>();
  registry.Register<Battle::EnvironmentEffect::CollisionEEController>();
  registry.Register<Battle::EnvironmentEffect::AimingEEController>();
  registry.Register<Audio::BattleSoundSource>();
  registry.Register<Battle::Player::PlayerAnimationController>();
  registry.Register<Battle::Player::AnimationEvents>();
  registry.Register<Battle::Player::EmittersController>();
  registry.Register<Battle::Player::WeaponEmitters>();
  registry.Register<Battle::Player::PlayerEmitterController>();
  registry.Register<Battle::Player::WeaponController>();
  registry.Register<Battle::Player::WeaponViewController>();
  registry.Register<Battle::Player::Shooting::PlayerShootingController>();
  registry.Register<Battle::Player::Equipment::BattleEquipmentWeaponController>();
  registry.Register<Battle::Entities::Enemies::EnemiesManager>();
  registry.Register<Battle::UI::Pause::PauseController>();
  registry.Register<Battle::UI::Pause::PauseButton>();
  registry.Register<Battle::UI::WindowManagement::Windows::PauseWindow>();
  registry.Register<Battle::UI::WorldBars::DamageTextMetaController>();
  registry.Register<Battle::UI::WorldBars::WorldHealthBarController>();
  registry.Register<Battle::UI::WorldBars::WorldResistsInfoBarFactory>();
  registry.Register<Battle::UI::TopBar::BattleTopBarController>();
  registry.Register<UI::Currency::BattleCurrencyPanel>();
  registry.Register<Battle::UI::WindowManagement::Windows::LevelUpWindow>();
  registry.Register<Battle::Player::Moving::CameraMovingController>();
  registry.Register<Battle::Player::Moving::CameraShakeController>();
  registry.Register<Battle::EnvironmentEffect::BlobShadowEnemy>();
  registry.Register<Battle::EnvironmentEffect::BlobShadowProjectile>();
  registry.Register<Battle::Entities::Traps::CycleMovingTrap>();
  registry.Register<Battle::Levels::Frame::FrameScalerFog>();
  registry.Register<Battle::Levels::Frame::FrameScalerPosition>();
  registry.Register<Battle::Loot::LootSpawnController>();
  registry.Register<Battle::Loot::LootView>();
  registry.Register<Battle::Loot::ParticleColorByRarity>();
  registry.Register<Battle::EnvironmentEffect::EnvironmentEffectMetaController>();
  registry.Register<Battle::EnvironmentEffect::EEShooting>();
  registry.Register<Battle::EnvironmentEffect::EnemyShootingEEController>();
  registry.Register<Battle::EnvironmentEffect::PetShootingEEController>();
  registry.Register<Battle::EnvironmentEffect::PetCollisiongEEController>();
  registry.Register<Battle::UI::WindowManagement::Windows::FinishBattleWindow>();
  registry.Register<Battle::UI::Finish::FinishBattleWindowTrigger>();
  registry.Register<Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>();
  registry.Register<Battle::UI::WindowManagement::Windows::ReviveWindow>();
  registry.Register<Battle::DamageEffect::ShieldDown>();
  registry.Register<Battle::DamageEffect::FX_Freeze_Controller>();
  registry.Register<Battle::DamageEffect::FX_ChainLightning>();
  registry.Register<Battle::DamageEffect::ScanEnemies>();
  registry.Register<Battle::Aiming::AimingLineController>();
  registry.Register<TamberWorks::EnemyShootingController>();
  registry.Register<TamberWorks::EnemyAimingController>();
  registry.Register<TamberWorks::EnemyAttackEnvironmentEffectController>();
  registry.Register<Battle::Entities::Enemies::EnemyAttackController>();
  registry.Register<Battle::UI::WindowManagement::Windows::FortuneTellerWindow>();
  registry.Register<Battle::Entities::Pets::PetController>();
  registry.Register<Battle::Entities::Pets::PetAnimationController>();
  registry.Register<Battle::Entities::Pets::Shooting::PetAttackController>();
  registry.Register<Battle::Entities::Pets::PetAbilitiesController>();
  registry.Register<Battle::Player::Equipment::PetBattleController>();
  registry.Register<Battle::Player::Equipment::PetPositionController>();
  registry.Register<Battle::Player::Equipment::PetScaleController>();
  registry.Register<Battle::UI::Controllers::UltimateCooldown>();
  registry.Register<Battle::UI::Controllers::UltimateVignette>();
  registry.Register<Battle::UI::Controllers::UltimateButtonController>();
  registry.Register<Battle::Abilities::ColliderElement>();
  registry.Register<Battle::Abilities::EffectContainer>();
  registry.Register<Battle::Player::PlayerAbilitiesController>();
  registry.Register<Battle::Player::PlayerEnvironmentEffectsController>();
  registry.Register<Battle::Player::PlayerFxController>();
  registry.Register<Battle::Entities::Altar::MercenaryAltarController>();
  registry.Register<Battle::Entities::Altar::MercenaryAltarTrigger>();
  registry.Register<Battle::Entities::MercenaryController>();
  registry.Register<Battle::Entities::MercenaryPatrolController>();
  registry.Register<Battle::Entities::MercenaryShopTrigger>();
  registry.Register<TW::RH::PatrolmanAttackController>();
  registry.Register<Battle::Entities::PatrolmanController>();
  registry.Register<Battle::UI::Mercenaries::MercenariesInfoController>();
  registry.Register<Battle::UI::Mercenaries::MercenaryCollectingInfoBar>();
  registry.Register<Mercenary::MercenariesController>();
  registry.Register<Common::ObservableTrigger>();
  registry.Register<Battle::UI::OfferingCharacters::ObjectSpawnAnimatorController>();
  registry.Register<Battle::UI::OfferingCharacters::NpcAudioController>();
  registry.Register<Battle::Entities::Npcs::AngelController>();
  registry.Register<Battle::Entities::Npcs::DemonController>();
  registry.Register<Battle::Entities::Npcs::FortuneTellerController>();
  registry.Register<Battle::Entities::Npcs::EngineerController>();
  registry.Register<Battle::Entities::Npcs::NpcMetaController>();
  registry.Register<Battle::UI::WindowManagement::Windows::AngelWindow>();
  registry.Register<Battle::UI::WindowManagement::Windows::DemonWindow>();
  Battle::UI::WindowManagement::Windows::Offers::RegisterOfferWindows(registry);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::SpawnButtonByLevel>();
  registry.Register<Battle::UI::WindowManagement::Windows::SettingsWindow::SettingsWindow>();
  registry.Register<Battle::Abilities::HolyEffectController>();
  registry.Register<Battle::Abilities::PetEffectContainer>();
  registry.Register<Battle::Player::Equipment::EquipmentPetController>();
  registry.Register<Battle::Player::Equipment::PatrolmanBattleEquipmentWeaponController>();
  registry.Register<Battle::UI::WindowManagement::RateUsBattleWindow>();
  registry.Register<Battle::UI::WindowManagement::InAppRateUsController>();
  registry.Register<UI::UpdateGame::UpdateGameWindow>();
  registry.Register<UI::Windows::LowStorageSpaceNotificationTrigger>();
  registry.Register<UI::HUD::Advertising::AdvertisingRewardController>();
  registry.Register<UI::HUD::Advertising::AdvertisingRewardViewController>();
  registry.Register<SpawnSystem::LevelSpawnGroup>();
  registry.Register<SpawnSystem::MonsterWavesSpawner>();
}

Engine::Ui::WidgetRegistry WidgetTypes() {
  auto registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  registry.Register<Audio::ButtonSoundOnClick>("ButtonSoundOnClick");
  registry.Register<Localization::UI::LocalizationText>("LocalizationText");
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectWindow>("QualitySelectWindow");
  registry.Register<Meta::UI::Windows::QualitySelectWindow::QualitySelectButton>("QualitySelectButton");
  registry.Register<Battle::UI::WindowManagement::RequireLevelWindow>("RequireLevelWindow");
  registry.Register<UI::Common::CommonPopup>("CommonPopup");
  registry.Register<UI::Common::ClickableBackground>("ClickableBackground");
  registry.Register<Common::Animation::PositionMoverAnimation>("PositionMoverAnimation");
  registry.Register<Common::Animation::UIRotationMaskAnimation>("UIRotationMaskAnimation");
  registry.Register<Battle::UI::Controllers::AnimatedSlider>("AnimatedSlider");
  registry.Register<Battle::UI::Controllers::ItemCollecting::AnimateCollectedItem>("AnimateCollectedItem");
  registry.Register<Common::UI::ErrorController>("ErrorController");
  registry.Register<UI::Common::ButtonUITemplate>("ButtonUITemplate");
  registry.Register<Battle::UI::Common::Active::ActiveUI>("ActiveUI");
  registry.Register<Battle::UI::Common::Active::Implementation::ScaleAnimationActiveUI>(
      "ScaleAnimationActiveUI");
  registry.Register<Battle::UI::Common::Tabs::TabView>("TabView");
  registry.Register<Battle::UI::Common::Tabs::TabsController>("TabsController");
  registry.Register<Battle::UI::Common::Tabs::Implementation::TabsWithButtonsController>(
      "TabsWithButtonsController");
  registry.Register<Battle::UI::Common::Tabs::Implementation::TabsWithButtonsWithIndicatorController>(
      "TabsWithButtonsWithIndicatorController");
  registry.Register<UI::SelectingGroup>("SelectingGroup");
  registry.Register<UI::Common::SelectElement>("SelectElement");
  registry.Register<UI::Common::SwitchActiveGroup>("SwitchActiveGroup");
  registry.Register<Common::UI::ControlledScrollRect>("ControlledScrollRect");
  registry.Register<Common::UI::NestedScrollView>("NestedScrollView");
  registry.Register<Common::UI::StablePositionScrollView>("StablePositionScrollView");
  registry.Register<Common::UI::UiActionsNotifier>("UiActionsNotifier");
  registry.Register<Battle::UI::Joystick>(Battle::UI::Joystick::kTypeName);
  registry.Register<
      Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton::ActiveWindowCloseButton>(
      Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton::ActiveWindowCloseButton::kTypeName);
  registry.Register<Battle::UI::Controllers::RedirectButton>(
      Battle::UI::Controllers::RedirectButton::kTypeName);
  registry.Register<Battle::UI::PauseButtonsUIController>(Battle::UI::PauseButtonsUIController::kTypeName);
  registry.Register<Battle::UI::Controllers::BattleWindowButtons::Implementation::SettingsWindowButton>(
      Battle::UI::Controllers::BattleWindowButtons::Implementation::SettingsWindowButton::kTypeName);
  registry.Register<Battle::UI::Triggers::CloseActiveBattleWindowTrigger>(
      Battle::UI::Triggers::CloseActiveBattleWindowTrigger::kTypeName);
  {
    namespace Buttons = Battle::UI::Controllers;
    namespace Change = UI::Common::ChangeState;
    namespace Settings = Battle::UI::WindowManagement::Windows::SettingsWindow;
    registry.Register<Buttons::BattleWindowButtons::ButtonOpenerWindow>(
        Buttons::BattleWindowButtons::ButtonOpenerWindow::kTypeName);
    registry.Register<Buttons::Utils::ActiveByLevelController>(Buttons::Utils::ActiveByLevelController::kTypeName);
    registry.Register<Buttons::SubMenu::SortSubMenuButtons>(Buttons::SubMenu::SortSubMenuButtons::kTypeName);
    registry.Register<Change::ChangeStateButton>(Change::ChangeStateButton::kTypeName);
    registry.Register<Change::SceneNodeStateCheckerListener>(Change::SceneNodeStateCheckerListener::kTypeName);
    registry.Register<Settings::LanguageSettingsButton>(Settings::LanguageSettingsButton::kTypeName);
    registry.Register<Settings::QualitySettingsButton>(Settings::QualitySettingsButton::kTypeName);
    registry.Register<Settings::PlayerIdUiController>(Settings::PlayerIdUiController::kTypeName);
    registry.Register<Settings::VersionUiController>(Settings::VersionUiController::kTypeName);
    registry.Register<Meta::UI::Windows::LanguageSelectWindow::LanguageSelectWindow>("LanguageSelectWindow");
    registry.Register<::TamberWorks::Notification>(::TamberWorks::Notification::kTypeName);
    registry.Register<Buttons::BattleWindowButtons::Notifications::NotificationGroup>(
        Buttons::BattleWindowButtons::Notifications::NotificationGroup::kTypeName);
    registry.Register<UI::HUD::Advertising::LootBoxWindowOpenerByLevelWithNotification>(
        UI::HUD::Advertising::LootBoxWindowOpenerByLevelWithNotification::kTypeName);
    registry.Register<Buttons::BattleWindowButtons::Notifications::Implementation::LootBoxesNotificationsHandler>(
        Buttons::BattleWindowButtons::Notifications::Implementation::LootBoxesNotificationsHandler::kTypeName);
  }
  registry.Register<Battle::UI::WindowManagement::RateUsProblemFeedbackWindow>(
      Battle::UI::WindowManagement::RateUsProblemFeedbackWindow::kTypeName);
  registry.Register<UI::Windows::LowStorageSpaceNotificationWindow>(
      UI::Windows::LowStorageSpaceNotificationWindow::kTypeName);
  return registry;
}

}  // namespace TW::RH::ScenicLogic
