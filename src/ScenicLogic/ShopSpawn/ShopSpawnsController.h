// The scene's merchant spots: after every stage load each spot shows its bought state, and a purchase
// reaches every spot of the bought type.
//
// A scene component. Fields: "shopSpawnControllers" (the spots, in order).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/ShopSpawn/ShopSpawnController.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::ShopSpawn::Events {
struct ShopBoughtEvent;
}
namespace TW::RH::ScenicLogic {
struct StageLoadedEvent;
}

namespace TW::RH::ScenicLogic::ShopSpawn {

class ShopSpawnsController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.ShopSpawn.ShopSpawnsController";

  // Keys: ScenicLogic/ShopSpawn/ShopSpawnFields.cpp
  static const Json::Fields<ShopSpawnsController>& JsonFields();

  std::vector<Engine::Handle<ShopSpawnController>> shopSpawnControllers;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Construct(std::shared_ptr<CoreLogic::Events::EventManager> eventManager);
  void OnDestroy() override;

  void OnStageLoaded(const StageLoadedEvent& event);
  void ShopBought(const CoreLogic::ShopSpawn::Events::ShopBoughtEvent& event);

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
};

}  // namespace TW::RH::ScenicLogic::ShopSpawn
