/*
 * Passes the chapter's requests on to scene objects: the hero's copy comes from the character
 * assets controller, the preload from the spawns preloader, and the asset table from its holder. A
 * missing collaborator ends in a log line or a null result, not an exception.
 */
#include "ScenicLogic/GameResources/CoreResourceManager.h"

#include "Engine/World.h"
#include "ScenicLogic/SpawnSystem/SpawnsPreloader.h"

namespace TW::RH::ScenicLogic::GameResources {

void CoreResourceManager::LoadPlayer() {
  CharactersAssetsController* characters = charactersAssetsController_.Get();
  if (!heroes_ || !characters) {
    if (log_) log_->Error("The hero cannot be made: no heroes or no character assets in the chapter");
    return;
  }
  // Hero and skin are read at call time, so a later change of either shows only after another
  // call.
  player_ = characters->LoadPlayer(heroes_->CurrentHero(), heroes_->GetCurrentHeroSkin());
}

Engine::Tasks::Task<void> CoreResourceManager::PreloadAssetsAsync() {
  auto* preloader = GetWorld().FindObjectOfType<SpawnSystem::SpawnsPreloader>(true);
  if (!preloader) {
    if (log_) log_->Warning("The chapter has no spawns preloader");
    co_return;
  }
  co_await preloader->PreloadAsync();
}

std::shared_ptr<GameResources::BattleCommonResources> CoreResourceManager::BattleCommonResources() const {
  const auto* holder = battleResourceManager_.Get();
  return holder ? holder->BattleCommonResources() : nullptr;
}

}  // namespace TW::RH::ScenicLogic::GameResources
