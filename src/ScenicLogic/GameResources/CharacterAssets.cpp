/*
 * Reads the hero table from content on awake, then resolves a hero and skin to a template path,
 * the path to a template, and the template to a copy; a miss at any step gives null.
 */
#include "ScenicLogic/GameResources/CharacterAssets.h"

#include "ScenicLogic/LevelBuilder/TemplateCopies.h"

namespace TW::RH::ScenicLogic::GameResources {

void CharactersAssetsController::OnAwake() {
  if (!resources_ || containerPath_.empty()) return;
  // A load that gives nothing leaves the container as it was, empty at first, so later lookups
  // miss.
  if (auto container = resources_->Load<CharacterAssetsContainer>(containerPath_))
    container_ = std::move(*container);
}

Engine::GameObject* CharactersAssetsController::LoadPlayer(const std::string& heroId,
                                                           const std::string& skinId) {
  std::string prefab;
  if (!sceneLoader_ || !container_.TryGetPlayerPrefab(heroId, skinId, prefab)) return nullptr;
  const Engine::Template* source = sceneLoader_->LoadTemplate(prefab);
  if (!source) return nullptr;
  return &LevelBuilder::InactiveCopy(*sceneLoader_, *source);
}

}  // namespace TW::RH::ScenicLogic::GameResources
