// The hard-currency top-up strip that opens wherever a purchase for hard currency fails: hidden until
// Meta_ShopSpecialWindowEvent, then shown over its owner until its close button or the back key hides it.
// Its owner reads IsEnable (the revive window holds its countdown while the strip is open).
//
// It lives on an element of its owner's view: the element's Canvas is switched with it, its close
// button is found at `closeButton` below it (the strip panel's button by default). With coin packs
// ("strip/CoinPacks", a CoinPackController's section) it refreshes them each time it opens.
#pragma once

#include <memory>
#include <string>

#include "Common/Events/Receiver.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Meta/ShopScreen/CoinPackViews.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Ui {
class Element;
class UiSystem;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::Meta {
struct Meta_ShopSpecialWindowEvent;
}

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class SpecialPackScrollView final : public CoreLogic::Events::Receiver {
 public:
  SpecialPackScrollView() = default;
  SpecialPackScrollView(const SpecialPackScrollView&) = delete;
  SpecialPackScrollView& operator=(const SpecialPackScrollView&) = delete;

  // Over `view` (kept, must outlive this); hides it and starts listening to the bus, its close button
  // and the back key of `ui` (either may be null). A second call moves it to the new view.
  void Initialize(Engine::Ui::Element& view, std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  Engine::Ui::UiSystem* ui, std::string closeButton = "strip/closeButton");

  // Sells the coin packs of "strip/CoinPacks" when the view has them; after Initialize.
  void InjectCoinPacks(std::shared_ptr<GameResources::AtlasSpritesResource> icons,
                       const ChestShopServices& services);

  // The strip is open.
  [[nodiscard]] bool IsEnable() const { return isEnable_; }

  void EnableWholeView();
  void DisableWholeView();

  void OnShopSpecialWindow(const Meta_ShopSpecialWindowEvent& event);

 private:
  // The back key while the strip is open: closes it when its close button could (taken either way).
  bool OnBack();

  Engine::Ui::Element* view_ = nullptr;
  std::unique_ptr<CoinPackController> coinPackController_;
  std::string closeButton_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Engine::Ui::Subscription close_;
  Engine::Ui::Subscription back_;
  bool isEnable_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
