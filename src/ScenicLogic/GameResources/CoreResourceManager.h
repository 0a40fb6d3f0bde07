// The battle resource root of a chapter's world (one in each): it makes the hero's copy for the chapter
// and starts downloading the bundles of the chapter's enemies while the battle scene loads, and it holds
// the battle's asset table.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "Engine/Log.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/GameResources/BattleResourcesManager.h"
#include "ScenicLogic/GameResources/CharacterAssets.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::GameResources {

class CoreResourceManager final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.GameResources.CoreResourceManager";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override {
    Injection::ScenicInjector::Invoke(provider, *this, &CoreResourceManager::Construct);
  }
  // `heroes` may be none until the heroes are known: no hero is made then.
  void Construct(std::shared_ptr<CoreLogic::Heroes::IHeroesManager> heroes,
                 std::shared_ptr<Engine::Log> log) {
    heroes_ = std::move(heroes);
    log_ = std::move(log);
  }

  void LoadResources() { LoadPlayer(); }
  // Makes the inactive copy of the current hero in his current skin.
  void LoadPlayer();
  // Waits for the spawn preloader of the loaded scenes; nothing when there is none.
  [[nodiscard]] Engine::Tasks::Task<void> PreloadAssetsAsync();

  // The hero's copy; none before LoadPlayer or when his template is missing.
  [[nodiscard]] Engine::GameObject* PlayerController() const { return player_.Get(); }
  // None without a table.
  [[nodiscard]] std::shared_ptr<GameResources::BattleCommonResources> BattleCommonResources() const;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<CoreResourceManager>& JsonFields();

 private:
  Engine::Handle<BattleResourcesManager> battleResourceManager_;
  Engine::Handle<CharactersAssetsController> charactersAssetsController_;
  std::shared_ptr<CoreLogic::Heroes::IHeroesManager> heroes_;
  std::shared_ptr<Engine::Log> log_;
  Engine::Handle<Engine::GameObject> player_;
};

}  // namespace TW::RH::ScenicLogic::GameResources
