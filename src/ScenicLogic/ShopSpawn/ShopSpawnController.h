// One merchant spot of the chapter world. While waiting, its body shows from the spot's visibility level
// on, with the price (a world label) and the currency's icon; its trigger zone opens the merchant's window.
// Once bought the spot gives way to the merchant, made from its template at the spawn point: after a stage
// load at once and without animation, on the purchase itself with the spot's hide animation (the spot goes
// off when it ends) and the merchant's show animation together.
//
// A scene component. Fields: "shopSpawnType", "spawnAnimatorController", "shopSpawnWindowTrigger",
// "spawnPoint", "shopTemplate" (the merchant), "body", "cost" (a WorldLabel), "costIcon" (a
// SpriteRenderer), "currencyIcons" (the icon table; the placement SummonNpc names a texture).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/ObjectReference.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/WorldLabel.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/ShopSpawn/ObjectSpawnAnimatorController.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::ShopSpawn {
class ShopSpawnsManager;
}

namespace TW::RH::Engine {
class SceneLoader;
}
namespace TW::RH::ScenicLogic::ShopSpawn {

class ShopSpawnController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.ShopSpawn.ShopSpawnController";

  // Keys: ScenicLogic/ShopSpawn/ShopSpawnFields.cpp
  static const Json::Fields<ShopSpawnController>& JsonFields();

  std::string shopSpawnType;
  Engine::Handle<ObjectSpawnAnimatorController> spawnAnimatorController;
  Engine::Handle<Battle::UI::Triggers::ShopSpawnWindowTrigger> shopSpawnWindowTrigger;
  Engine::Handle<Engine::GameObject> spawnPoint;
  std::string shopTemplate;
  Engine::Handle<Engine::GameObject> body;
  Engine::Handle<Engine::Rendering::WorldLabel> cost;
  Engine::Handle<Engine::Rendering::SpriteRenderer> costIcon;
  GameResources::CurrencyIcons currencyIcons;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<CoreLogic::ShopSpawn::ShopSpawnsManager> shopSpawns,
                 std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager,
                 std::shared_ptr<Engine::SceneLoader> loader);

  void Start() override;
  void OnDestroy() override;

  [[nodiscard]] const std::string& ShopSpawnType() const { return shopSpawnType; }
  // Refreshes the waiting spot for the hero's new level.
  void OnLevelUp(int32_t level);
  // A spot bought earlier shows its merchant at once.
  void OnStageLoaded();
  // The purchase: the spot goes with its animation, the merchant comes with his.
  void OnBought();
  // The merchant, made at the spawn point; none without a template.
  Engine::GameObject* SpawnShop();
  Engine::GameObject* SpawnShopWithAnimation();
  void HideShopSpawn();

  // The merchant made last; none before.
  [[nodiscard]] Engine::GameObject* Merchant() const { return merchant_.Get(); }

 private:
  std::shared_ptr<CoreLogic::ShopSpawn::ShopSpawnsManager> shopSpawns_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<Engine::SceneLoader> loader_;
  Connection levelUp_;
  Engine::Handle<Engine::GameObject> merchant_;
};

}  // namespace TW::RH::ScenicLogic::ShopSpawn
