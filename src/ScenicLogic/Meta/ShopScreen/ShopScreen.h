// The shop as a hub page: the shop window's views on a page of its own, with the pack scroll (the
// sections, all it can fill, in a scroll that slides to the section a shop request names) in place of the
// section list.
// Every chest opening is shown by the view that fits its bundle, a premium chest on its opening view;
// closing an opening and every completed store purchase refresh the sections. The hub lists the page:
// there every shop request (the bottom bar's shop cell, a shortage) opens it, and its close button asks
// for the main page. Its page is inactive while the page is disabled, so that its close button takes no
// back key then.
//
// A scene component. Fields: "page" (the window template it builds its page from), "layer" (the draw
// layer of the page's canvas: over the hub's main page, under the windows), "iconItems" and
// "iconShopItems" (icon tables), and the paths in the page of "closeButton", "confirmView",
// "chestOpenView", "chestOpenManyView", "premiumChestOpenManyView", "premiumChestStage",
// "packScrollView" and "specialPackScrollView". Each path must name an element of the page; a missing
// one is logged at Init and its view is left out.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Meta/MetaScreen.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::Engine {
class Log;
class Resources;
namespace Ui {
class WidgetRegistry;
}
}  // namespace TW::RH::Engine
namespace TW::RH::ScenicLogic::Meta {
struct Meta_ShopChestWindowEvent;
struct Meta_ShopPremiumChestWindowEvent;
}  // namespace TW::RH::ScenicLogic::Meta

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

class ChestOpenBase;
class ChestOpenView;
class ChestOpenManyView;
class ConfirmView;
class PackScrollView;
class PremiumChestCameraController;
class PremiumChestOpenManyView;
class SpecialPackScrollView;

// The view a chest's opening shows in: the one-prize view for a bundle of exactly one prize entry, else
// the other. Either may be none.
[[nodiscard]] ChestOpenBase* FittingChestOpenView(const Bundle& reward, ChestOpenView* one,
                                                  ChestOpenManyView* many);

class ShopScreen final : public MetaScreen {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.ShopScreen.ShopScreen";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<ShopScreen>& JsonFields();

  ShopScreen();
  ~ShopScreen() override;

  [[nodiscard]] ScreenType Type() const override { return ScreenType::Shop; }

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Update() override;
  void OnDestroy() override;

  void OnShopChestWindow(const Meta_ShopChestWindowEvent& event);
  void OnShopPremiumChestWindow(const Meta_ShopPremiumChestWindowEvent& event);

  // Exist from the first showing.
  [[nodiscard]] PackScrollView* PackScroll() const { return packScroll_.get(); }
  [[nodiscard]] ChestOpenView* OneView() const { return chestOpen_.get(); }
  [[nodiscard]] ChestOpenManyView* ManyView() const { return chestOpenMany_.get(); }
  [[nodiscard]] PremiumChestOpenManyView* PremiumChestOpen() const { return premiumChestOpenMany_.get(); }
  [[nodiscard]] ConfirmView* Confirm() const { return confirm_.get(); }
  [[nodiscard]] SpecialPackScrollView* TopUp() const { return topUp_.get(); }

 protected:
  void OnAwake() override;
  void OnInit() override;
  void OnBeforeInitiallyDisabled() override;
  void OnBeforeDisabled() override;
  void OnAfterEnabled() override;
  void SetupData(const IMetaScreenData& data) override;
  [[nodiscard]] Engine::Ui::Element* PageRoot() const override;

 private:
  // The element at `path` in the page; a missing one is logged.
  [[nodiscard]] Engine::Ui::Element* Required(const std::string& field, const std::string& path) const;
  // The views, wired once at the first showing as the shop window's are: setting the sections up shows
  // the offers and starts the special packs' timer, which a hub start that never opens the shop leaves alone.
  void SetUpViews();
  void RefreshSections();
  void Unsubscribe();

  std::string page_ = "LootBoxShopWindow";
  std::string layer_ = "HudOverlay";
  std::string closeButton_ = "Panel/closeButton";
  std::string iconShopItems_ = "Settings/ShopIcons";
  std::string iconItems_ = "Settings/ItemIcons";
  std::string confirmView_ = "Confirm";
  std::string chestOpenView_ = "ChestOpen";
  std::string chestOpenManyView_ = "ChestOpenMany";
  std::string premiumChestOpenManyView_ = "PremiumChestOpen";
  std::string premiumChestStage_ = "PremiumChestOpen/chest/stage";
  std::string packScrollView_ = "Panel/Scroll";
  std::string specialPackScrollView_ = "TopUp";

  Engine::Ui::Element* pageRoot_ = nullptr;
  std::weak_ptr<const void> pageLife_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<Engine::Ui::WidgetRegistry> widgets_;
  ChestShopServices services_;
  std::unique_ptr<ChestOpenView> chestOpen_;
  std::unique_ptr<ChestOpenManyView> chestOpenMany_;
  std::unique_ptr<PremiumChestCameraController> premiumChestCamera_;
  std::unique_ptr<PremiumChestOpenManyView> premiumChestOpenMany_;
  std::unique_ptr<PackScrollView> packScroll_;
  std::unique_ptr<SpecialPackScrollView> topUp_;
  std::unique_ptr<ConfirmView> confirm_;
  Connection purchased_;
  Engine::Ui::Subscription close_;
  bool subscribed_ = false;
  bool viewsSetUp_ = false;
  // The last screen data; the requests pass static presets.
  const IMetaScreenData* data_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
