// The shop, "LootBoxShopWindow": the sections its window data names (those the window can fill), the
// chest openings over them, and the decline button. It pauses the game. Every chest opening, from the
// section or from a one-prize view, is shown by the opening view that fits its bundle (one prize entry:
// the one-prize view); closing an opening and every store purchase refresh the chest section. The window
// is kept alive, so an opening that ends while it is hidden still finds its views.
//
// A crystal pack bought for gold asks first in the confirmation; the premium chests' drop chances and a
// special pack's box of the day show in their information views; a purchase short of gold opens the
// top-up strip of coin packs over the shop.
//
// Template fields ("window": {"fields": {...}}): "declineButton", "lootBoxesView", "chestOpenView",
// "chestOpenManyView", "premiumChestOpen", "premiumChestStage", "premiumChestInfo", "specialPackInfo",
// "confirm", "topUp" (paths in the view), "resources" (the item icon table), "shopResources" (the packs'
// icon table).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine {
class Log;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine::Ui {
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::ScenicLogic::Meta {
struct Meta_ShopChestWindowEvent;
struct Meta_ShopPremiumChestWindowEvent;
}  // namespace TW::RH::ScenicLogic::Meta
namespace TW::RH::ScenicLogic::Meta::ShopScreen {
class ChestOpenBase;
class ChestOpenView;
class ChestOpenManyView;
class ConfirmView;
class PremiumChestCameraController;
class PremiumChestInfoView;
class PremiumChestOpenManyView;
class SpecialPackInfoView;
class SpecialPackScrollView;
}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Views::LootBoxes {
class LootBoxesView;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class ShopWindow final : public BattleWindowOf<Types::LootBoxWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.ShopWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<ShopWindow>& JsonFields();

  ShopWindow();
  ~ShopWindow() override;

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Update() override;

  void OnShopChestWindow(const Meta::Meta_ShopChestWindowEvent& event);
  void OnShopPremiumChestWindow(const Meta::Meta_ShopPremiumChestWindowEvent& event);
  void OnChestOpenClose();

  // Exist once the window has been shown.
  [[nodiscard]] Views::LootBoxes::LootBoxesView* LootBoxes() const { return lootBoxes_.get(); }
  [[nodiscard]] Meta::ShopScreen::ChestOpenView* OneView() const { return chestOpenView_.get(); }
  [[nodiscard]] Meta::ShopScreen::ChestOpenManyView* ManyView() const { return chestOpenManyView_.get(); }
  [[nodiscard]] Meta::ShopScreen::PremiumChestOpenManyView* PremiumChestOpen() const {
    return premiumChestOpenManyView_.get();
  }
  [[nodiscard]] Meta::ShopScreen::ConfirmView* Confirm() const { return confirmView_.get(); }
  [[nodiscard]] Meta::ShopScreen::PremiumChestInfoView* PremiumChestInfo() const {
    return premiumChestInfo_.get();
  }
  [[nodiscard]] Meta::ShopScreen::SpecialPackInfoView* SpecialPackInfo() const {
    return specialPackInfo_.get();
  }
  [[nodiscard]] Meta::ShopScreen::SpecialPackScrollView* TopUp() const { return topUp_.get(); }

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void FinalizeShowing() override;
  void FinalizeHiding() override;
  void OnDestroy() override;

 private:
  void OnInit();
  void SubscribeToEvents();
  void UnSubscribeFromEvents();

  std::string declineButton_ = "Panel/closeButton";
  std::string lootBoxesView_ = "Panel/Scroll/Viewport/Content";
  std::string chestOpenViewPath_ = "ChestOpen";
  std::string chestOpenManyViewPath_ = "ChestOpenMany";
  std::string premiumChestOpenPath_ = "PremiumChestOpen";
  std::string premiumChestStagePath_ = "PremiumChestOpen/chest/stage";
  std::string premiumChestInfoPath_ = "PremiumChestInfo";
  std::string specialPackInfoPath_ = "SpecialPackInfo";
  std::string confirmPath_ = "Confirm";
  std::string topUpPath_ = "TopUp";
  std::string resources_ = "Settings/ItemIcons";
  std::string shopResources_ = "Settings/ShopIcons";

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Resources> content_;
  std::shared_ptr<Engine::Log> log_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  Meta::ShopScreen::ChestShopServices services_;
  std::unique_ptr<Views::LootBoxes::LootBoxesView> lootBoxes_;
  std::unique_ptr<Meta::ShopScreen::ChestOpenView> chestOpenView_;
  std::unique_ptr<Meta::ShopScreen::ChestOpenManyView> chestOpenManyView_;
  std::unique_ptr<Meta::ShopScreen::PremiumChestCameraController> premiumChestCamera_;
  std::unique_ptr<Meta::ShopScreen::PremiumChestOpenManyView> premiumChestOpenManyView_;
  std::unique_ptr<Meta::ShopScreen::ConfirmView> confirmView_;
  std::unique_ptr<Meta::ShopScreen::PremiumChestInfoView> premiumChestInfo_;
  std::unique_ptr<Meta::ShopScreen::SpecialPackInfoView> specialPackInfo_;
  std::unique_ptr<Meta::ShopScreen::SpecialPackScrollView> topUp_;
  TW::RH::Common::Reactive::Disposable decline_;
  TW::RH::Common::Reactive::Disposable back_;
  Connection purchased_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
