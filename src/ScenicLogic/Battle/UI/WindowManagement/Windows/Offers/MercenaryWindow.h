// A mercenary spot's offer: hiring the mercenary or raising its level for currency, one level per press,
// and a rewarded advert that pays the mercenary's fixed amount of blood essence. The window stays open
// after a purchase and shows the new level at once. The game is paused while it is open.
//
// Template fields: "perMinuteKey" and "levelToOpenKey" (the formats of the gathering line and of the
// required level), the paths of "declineButton", "collectPowerText", "bloodEssenceForAdsButton",
// "bloodEssenceRewardCountText", "cards" (the stat cards, see SelectStatView; the first shows the
// mercenary, the others are hidden), "currencyIcons" (the currencies' sprites) and "currencyAmount" (the
// wallet's blood essence, which the advert pays: see CurrencyAmountUI).
#pragma once

#include <cstdint>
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
#include "ScenicLogic/UI/Currency/CurrencyAmountUI.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}  // namespace TW::RH::CoreLogic::Events
namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
struct MercenaryState;
}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

class MercenaryWindow final : public BattleWindowOf<Types::MercenaryWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.MercenaryWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<MercenaryWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void BloodEssenceForAdsButton_OnClick();
  [[nodiscard]] const std::vector<std::unique_ptr<SelectStatView>>& Views() const { return views_; }

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void PrepareForHiding() override;

 private:
  [[nodiscard]] std::vector<std::string> LoadData() const;
  void Initialize();
  void InitializeView(SelectStatView& view, const std::string* mercenaryId);
  [[nodiscard]] StatViewParams ParamsOf(const std::string& mercenaryId);
  void AbilitySelected(const std::string& mercenaryId);
  void UpdateViews();
  void UpdateCollectPower() const;

  std::string perMinuteKey_ = "Window_mercenary_per_minute";
  std::string levelToOpenKey_ = "Window_level_to_open";
  std::string declineButton_ = "Panel/declineButton";
  std::string collectPowerText_ = "Panel/collectPower";
  std::string bloodEssenceForAdsButton_ = "Panel/bloodEssenceButton";
  std::string bloodEssenceRewardCountText_ = "Panel/bloodEssenceButton/count";
  std::vector<std::string> cards_;
  GameResources::CurrencyIcons currencyIcons_;
  ScenicLogic::UI::Currency::CurrencyAmountUI::Fields currencyAmountFields_;

  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> currencyManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::unique_ptr<ScenicLogic::UI::Currency::CurrencyAmountUI> currencyAmount_;
  // The rules' own record of the mercenary on offer, from preparing until the window closes.
  CoreLogic::BattleLogic::Mercenary::MercenaryState* mercenaryState_ = nullptr;
  std::string perMinuteLocalization_;
  std::string levelToOpenLocalization_;
  int64_t currentBloodEssenceReward_ = 0;
  std::vector<std::unique_ptr<SelectStatView>> views_;
  Engine::Ui::Subscription decline_;
  Engine::Ui::Subscription bloodEssence_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
