#include "ScenicLogic/ScenicComponents.h"

#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Audio/ButtonSoundOnClick.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Audio/UIAudioController.h"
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
}

Engine::Ui::WidgetRegistry WidgetTypes() {
  auto registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  registry.Register<Audio::ButtonSoundOnClick>("ButtonSoundOnClick");
  registry.Register<Localization::UI::LocalizationText>("LocalizationText");
  return registry;
}

}  // namespace TW::RH::ScenicLogic
