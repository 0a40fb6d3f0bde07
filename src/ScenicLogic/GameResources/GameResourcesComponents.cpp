// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/GameResources/BattleResourcesManager.h"
#include "ScenicLogic/GameResources/ChapterObject.h"
#include "ScenicLogic/GameResources/CharacterAssets.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"

namespace TW::RH::ScenicLogic {

void RegisterGameResourcesComponents(Engine::ComponentRegistry& registry) {
  registry.Register<GameResources::ChapterObject>();
  registry.Register<GameResources::CoreResourceManager>();
  registry.Register<GameResources::BattleResourcesManager>();
  registry.Register<GameResources::CharactersAssetsController>();
}

}  // namespace TW::RH::ScenicLogic
