#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveEnter.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/MobsWaveWindow.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/Views/MobsWaveEnterWindow.h"
#include "ScenicLogic/FeatureComponents.h"

namespace TW::RH::ScenicLogic {

void RegisterGameModesComponents(Engine::ComponentRegistry& registry) {
  namespace MobsWave = Battle::GameModes::MobsWave;
  registry.Register<MobsWave::MobsWaveController>();
  registry.Register<MobsWave::ArenaMobsWaveController>();
  registry.Register<MobsWave::MobsWaveEnter>();
  registry.Register<MobsWave::UI::MobsWaveWindow>();
  registry.Register<MobsWave::UI::Views::MobsWaveEnterWindow>();
}

}  // namespace TW::RH::ScenicLogic
