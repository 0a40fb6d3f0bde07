#include "ScenicLogic/ScenicComponents.h"

#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Audio/ButtonSoundOnClick.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Audio/UIAudioController.h"
#include "ScenicLogic/Battle/Shooting/ExpandingProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileAbilityEffects.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileDespawnDelay.h"
#include "ScenicLogic/Battle/Shooting/ProjectileEmitter.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/Shooting/TrailRendererController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"

namespace TW::RH::ScenicLogic {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Audio::AudioController>();
  registry.Register<Audio::UIAudioController>();
  registry.Register<Audio::CharacterAudioController>();
  registry.Register<Audio::PlayerAudioController>();
  registry.Register<Audio::EnemyAudioController>();
  registry.Register<Audio::LootAudioController>();
  registry.Register<Battle::UI::WindowManagement::BattleWindowManagementController>();
  registry.Register<Battle::Shooting::ProjectileController>();
  registry.Register<Battle::Shooting::ProjectileManager>();
  registry.Register<Battle::Shooting::ProjectileEmitter>();
  registry.Register<Battle::Shooting::ProjectileDespawnDelay>();
  registry.Register<Battle::Shooting::TrailRendererController>();
  registry.Register<Battle::Shooting::ProjectileAbilityEffects>();
  registry.Register<Battle::Shooting::ExpandingProjectileController>();
}

Engine::Ui::WidgetRegistry WidgetTypes() {
  auto registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  registry.Register<Audio::ButtonSoundOnClick>("ButtonSoundOnClick");
  registry.Register<Localization::UI::LocalizationText>("LocalizationText");
  return registry;
}

}  // namespace TW::RH::ScenicLogic
