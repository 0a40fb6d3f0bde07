// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Audio/BattleSoundSource.h"
#include "ScenicLogic/Audio/ButtonSoundOnClick.h"
#include "ScenicLogic/Audio/CharacterAudioController.h"
#include "ScenicLogic/Audio/UIAudioController.h"

namespace TW::RH::ScenicLogic {

// Each type is listed by hand, so a new component of this folder that content names needs its own
// line here.
void RegisterAudioComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Audio::AudioController>();
  registry.Register<Audio::UIAudioController>();
  registry.Register<Audio::CharacterAudioController>();
  registry.Register<Audio::PlayerAudioController>();
  registry.Register<Audio::EnemyAudioController>();
  registry.Register<Audio::LootAudioController>();
  registry.Register<Audio::BattleSoundSource>();
}

// Widgets go into a registry of their own, apart from the components above, so a new widget type
// belongs in this function and not in RegisterAudioComponents.
void RegisterAudioWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<Audio::ButtonSoundOnClick>();
}

}  // namespace TW::RH::ScenicLogic
