// The merchant spot's window: the one purchase of the spot (its name, description, icon, price and the
// hero level it needs) on a stat card. A purchase the rules refuse leaves the window open as it is; a
// purchase that goes through refreshes the card and closes the window. The game is paused while it is
// open.
//
// Template fields ("window": {"fields": {...}}): "levelToOpenKey" (the format of the required level),
// the paths of "declineButton" and "title", and "currencyIcons". The cards are the children of
// "Panel/Cards" (stat cards, see SelectStatView); cards beyond the spot are hidden.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BaseAbilitySelectionWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic::Events {
class EventManager;
}  // namespace TW::RH::CoreLogic::Events
namespace TW::RH::CoreLogic::ShopSpawn {
class ShopSpawnsManager;
}
namespace TW::RH::CoreLogic::ShopSpawn::Data {
struct ShopSpawnCommonData;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

class ShopSpawnWindow final : public BaseAbilitySelectionWindow<Types::ShopSpawnWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.ShopSpawnWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<ShopSpawnWindow>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // The choice is the purchase: nothing happens when the rules refuse it.
  void AbilitySelected(const std::string& shopSpawnType) override;
  // Never assigned: the rules are told of the purchase as of a level-up choice.
  [[nodiscard]] CoreLogic::BattleLogic::AbilityHolder Holder() const override {
    return CoreLogic::BattleLogic::AbilityHolder::LevelUp;
  }

  [[nodiscard]] const std::vector<std::unique_ptr<SelectStatView>>& Views() const { return views_; }

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  [[nodiscard]] std::optional<std::vector<std::string>> LoadData() override;
  void InitializeView(size_t index, const std::string& shopSpawnType) override;

 private:
  [[nodiscard]] StatViewParams ParamsOf(const CoreLogic::ShopSpawn::Data::ShopSpawnCommonData& data) const;

  std::string levelToOpenKey_ = "Window_shop_spawn_level";
  std::string declineButton_ = "Panel/declineButton";
  std::string title_ = "Panel/title";
  GameResources::CurrencyIcons currencyIcons_;

  std::shared_ptr<CoreLogic::ShopSpawn::ShopSpawnsManager> shopSpawnsManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  // The translation of levelToOpenKey, made when the window object is created.
  std::string levelToOpenLocalization_;
  std::vector<std::unique_ptr<SelectStatView>> views_;
  Engine::Ui::Subscription decline_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
