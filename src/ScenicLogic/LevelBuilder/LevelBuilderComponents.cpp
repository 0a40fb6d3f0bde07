// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::ScenicLogic {

void RegisterLevelBuilderComponents(Engine::ComponentRegistry& registry) {
  registry.Register<LevelBuilder::AssetItem>();
  registry.Register<LevelBuilder::BattleAssetItem>();
}

}  // namespace TW::RH::ScenicLogic
