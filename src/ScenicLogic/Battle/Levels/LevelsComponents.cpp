// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/Levels/BlockGroup.h"
#include "ScenicLogic/Battle/Levels/Frame/FrameScaler.h"
#include "ScenicLogic/Battle/Levels/LevelObjectGroup.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawnPoints.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Levels/StageLoader.h"
#include "ScenicLogic/Battle/Levels/StageMarkers.h"

namespace TW::RH::ScenicLogic {

// Lists the concrete components only. FrameScaler is left out because its constructor is protected
// and it serves just as the base of the two frame types, and Mover because it is no component:
// PlayerSpawner creates it in code. A new component of this folder that content is to name needs
// its own line here.
void RegisterLevelsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::Levels::PlayerSpawner>();
  registry.Register<Battle::Levels::PlayerStartPoint>();
  registry.Register<Battle::Levels::PlayerRespawnPoint>();
  registry.Register<Battle::Levels::ChapterData>();
  registry.Register<Battle::Levels::StageLoader>();
  registry.Register<Battle::Levels::BlockGroup>();
  registry.Register<Battle::Levels::LevelObjectGroup>();
  registry.Register<Battle::Levels::PlayerSpawnPoints>();
  registry.Register<Battle::Levels::Frame::FrameScalerFog>();
  registry.Register<Battle::Levels::Frame::FrameScalerPosition>();
}

}  // namespace TW::RH::ScenicLogic
