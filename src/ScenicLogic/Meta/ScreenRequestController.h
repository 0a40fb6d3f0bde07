// Answers the hub's screen requests with the windows that serve them: a shop preset opens the shop on
// its one section ("Default": the sections the HUD's shop button has unlocked), the inventory and the
// talents open their windows, each closing the window that is up. A request for the window already up
// is dropped (inside the shop the top-up view and the toast answer a shortage), and so is one for a
// screen that has a page in the scene (the hub's shop page): the hub opens the page.
//
// Lives on the window manager's object. Template fields: "shopButtonSettings" (the shop button's
// sections and unlock keys, "Settings/ShopButtonSettings").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Shop/ShopType.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::CoreLogic::BattleLogic {
class IBattleProgression;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::ScenicLogic::Battle::Types {
class IWindowData;
}

namespace TW::RH::ScenicLogic::Meta {

class ScreenRequestController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.ScreenRequestController";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<ScreenRequestController>& JsonFields();

  // The window data that answers `request`, none when no window serves it; `unlocked` are the shop
  // sections a Default request opens.
  [[nodiscard]] static std::shared_ptr<Battle::Types::IWindowData> WindowDataFor(
      const IMetaScreenData& request, const std::vector<CoreLogic::Shop::ShopType>& unlocked);

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;
  void OnScreenRequested(const Meta_ScreenRequestedEvent& request);

  // The shop sections unlocked at the hero's level now.
  [[nodiscard]] std::vector<CoreLogic::Shop::ShopType> UnlockedShopTypes() const;

 private:
  std::string shopButtonSettings_ = "Settings/ShopButtonSettings";
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::IBattleProgression> progression_;
  std::shared_ptr<CoreLogic::Defaults::DefsManager> defsManager_;
  std::shared_ptr<Engine::Resources> resources_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta
