// The in-battle stat shop: levels of battle stats (attack, health and the like) sold for currency, one
// level a press; the window stays open for further purchases and, after each, refreshes every card's
// buy state (the wallet has changed) and the bought card's whole content. The game is paused while it
// is open. (Not the hub's shop window.)
//
// Template fields: "levelToOpenKey" (the format of the required level), the paths of "declineButton"
// and "cards" (stat cards, see SelectStatView, in the order of the request's stats; cards beyond them
// are hidden), and "currencyIcons".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferViews.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}  // namespace TW::RH::CoreLogic::Events
namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {
class UpgradeShopManager;
class UpgradeStatsManager;
}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

// `value` in a stat's number format ("0", "0.##", "0.0"), with '.' whatever the device's language.
[[nodiscard]] std::string FormatStatNumber(float value, std::string_view format);

class ShopWindow final : public BattleWindowOf<Types::CommonShopWindowData> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Events.Common.UI.ShopWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<ShopWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  [[nodiscard]] const std::vector<std::unique_ptr<SelectStatView>>& Views() const { return views_; }

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;

 private:
  [[nodiscard]] const std::vector<std::string>& LoadData();
  void Initialize();
  void InitializeView(SelectStatView& view, const std::string* statId);
  [[nodiscard]] StatViewParams ParamsOf(const std::string& statId) const;
  void AbilitySelected(const std::string& statId);
  void RefreshAfterSelection(size_t selected);

  std::string levelToOpenKey_ = "Window_level_to_open";
  std::string declineButton_ = "Panel/declineButton";
  std::vector<std::string> cards_;
  GameResources::CurrencyIcons currencyIcons_;

  std::shared_ptr<CoreLogic::BattleLogic::UpgradeStats::UpgradeShopManager> shopStatManager_;
  std::shared_ptr<CoreLogic::BattleLogic::UpgradeStats::UpgradeStatsManager> upgradeStatsManager_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  // The stat ids on offer, read when the window is prepared; `cache_` is reused for every reading.
  std::vector<std::string> dataList_;
  std::vector<std::string> cache_;
  std::vector<std::unique_ptr<SelectStatView>> views_;
  Engine::Ui::Subscription decline_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
