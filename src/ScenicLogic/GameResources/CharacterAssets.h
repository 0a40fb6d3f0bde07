// The hero templates of every hero and skin, and the scene component that makes the hero's copy for a
// chapter: the copy starts inactive, and the battle places and activates it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::GameResources {

class CharacterAssetsContainer {
 public:
  struct CharacterSkin {
    std::string id;
    // The template path of the hero controller for this hero and skin.
    std::string prefab;

    // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
    static const Json::Fields<CharacterSkin>& JsonFields();
  };
  struct CharacterAsset {
    std::string id;
    std::vector<CharacterSkin> characterSkins;

    // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
    static const Json::Fields<CharacterAsset>& JsonFields();
  };

  // The first skin entry of that id under any entry of the hero, in order.
  bool TryGetPlayerPrefab(const std::string& heroId, const std::string& skinId, std::string& prefab) const {
    prefab.clear();
    for (const auto& asset : assets) {
      if (asset.id != heroId) continue;
      for (const auto& skin : asset.characterSkins) {
        if (skin.id != skinId) continue;
        prefab = skin.prefab;
        return true;
      }
    }
    return false;
  }

  std::vector<CharacterAsset> assets;

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<CharacterAssetsContainer>& JsonFields();
};

// "container" names the content path of the container.
class CharactersAssetsController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.GameResources.CharactersAssetsController";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override {
    Injection::ScenicInjector::Invoke(provider, *this, &CharactersAssetsController::Construct);
  }
  void Construct(std::shared_ptr<Engine::Resources> resources,
                 std::shared_ptr<Engine::SceneLoader> sceneLoader) {
    resources_ = std::move(resources);
    sceneLoader_ = std::move(sceneLoader);
  }

  // An inactive copy of the hero's template for the pair; none when the pair or its template is missing.
  [[nodiscard]] Engine::GameObject* LoadPlayer(const std::string& heroId, const std::string& skinId);

  [[nodiscard]] const CharacterAssetsContainer& Container() const { return container_; }

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<CharactersAssetsController>& JsonFields();

 protected:
  void OnAwake() override;

 private:
  std::string containerPath_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  CharacterAssetsContainer container_;
};

}  // namespace TW::RH::ScenicLogic::GameResources
