// The scene behind the offer window: a camera rig, inactive until the window asks for it, and one scene
// template per kind of offer that has one, made under its container when the window has shown and
// destroyed when it has hidden. An offer kind without a template shows the rig alone.
//
// Scene fields: "starterPackContainer", "vampiressPackContainer", "vampiressQueenPackContainer" (transforms
// below the rig) and "starterPackTemplate", "vampiressPackTemplate", "vampiressQueenPackTemplate"
// (template paths) for the starter pack, the Rodaradova pack and the Rodaradova queen pack.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Offer/OfferType.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine {
class SceneLoader;
}
namespace TW::RH::ScenicLogic::Meta {
struct Meta_OffersCameraEvent;
}

namespace TW::RH::ScenicLogic::Meta::Windows::Offers {

class OffersCameraController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Meta.Windows.Offers.OffersCameraController";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<OffersCameraController>& JsonFields();

  Engine::Handle<Engine::Transform> starterPackContainer;
  std::string starterPackTemplate;
  Engine::Handle<Engine::Transform> vampiressPackContainer;
  std::string vampiressPackTemplate;
  Engine::Handle<Engine::Transform> vampiressQueenPackContainer;
  std::string vampiressQueenPackTemplate;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  // Active: the rig on and the offer's scene made; inactive: every made scene destroyed and the rig off.
  void OnOffersCamera(const Meta_OffersCameraEvent& event);
  // The scenes made since the last hide.
  [[nodiscard]] const std::vector<Engine::Handle<Engine::GameObject>>& OffersGoList() const {
    return offersGoList_;
  }

 protected:
  void OnAwake() override;

 private:
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  std::vector<Engine::Handle<Engine::GameObject>> offersGoList_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Windows::Offers
