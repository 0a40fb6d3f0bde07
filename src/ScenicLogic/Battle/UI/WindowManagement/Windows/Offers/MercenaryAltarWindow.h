// The mercenary altar: what the altar's mercenaries have gathered, collected as it is or doubled for a
// rewarded advert, and three upgrades bought with blood essence (a longer offline gathering, a longer
// online gathering, more places). The window follows the gathering while it is open. The altar banner,
// shown by the advertising placement, collects everything all mercenaries gathered with its bonus for an
// advert. Both pause the game while open.
//
// Altar template fields: the paths of "collectButton", "rvCollectButton", "collectedText",
// "availableAltarPlaces", "closeButton"; "currencyIcons"; "currencyAmount" (the wallet's blood essence, see
// CurrencyAmountUI); and "offlineUpgradeButton",
// "onlineUpgradeButton", "rosterUpgradeButton", each an object of paths: "button", "costText",
// "currencyImage", "lockLevelContainer", "lockLevelText" and "nextRosterIncreasingText" (localised
// texts whose argument the button sets), and "useFillVisual" with "fillImage".
// Banner template fields: the paths of "collectedAmountText", "showRvButton", "closeButton".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Mercenary/Data/AltarUpgradeData.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"
#include "ScenicLogic/UI/Currency/CurrencyAmountUI.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

// The paths of one upgrade's parts, relative to the window's view.
struct AltarUpgradeButtonFields {
  std::string button;
  std::string costText;
  std::string currencyImage;
  std::string lockLevelContainer;
  std::string lockLevelText;
  std::string nextRosterIncreasingText;
  bool useFillVisual = false;
  std::string fillImage;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<AltarUpgradeButtonFields>& JsonFields();
};

// One altar upgrade: its price, or "MAX" at its last level, or the hero level it waits for.
class MercenaryAltarUpgradeButton {
 public:
  using UpgradeType = CoreLogic::BattleLogic::Mercenary::AltarUpgradeData::UpgradeType;
  static constexpr std::string_view kMax = "MAX";

  MercenaryAltarUpgradeButton(Engine::Ui::Element& view, const AltarUpgradeButtonFields& fields,
                              UpgradeType type);

  void Inject(CoreLogic::BattleLogic::Mercenary::MercenaryManager* mercenaryManager,
              const CoreLogic::BattleLogic::BattleManager* battleManager,
              CoreLogic::Currency::CurrencyType currencyType, const std::string& sprite,
              std::function<void()> updateWindowAction);
  // None at the upgrade's last level.
  void UpdateButtonView(const std::optional<CoreLogic::BattleLogic::Mercenary::AltarUpgradeData>& next);
  void UpdateRosterData(const CoreLogic::BattleLogic::Mercenary::AltarUpgradeData& current);
  void UpdateFillVisual();
  [[nodiscard]] bool IsRosterUpgradeButton() const { return upgradeType_ == UpgradeType::Roster; }

 private:
  [[nodiscard]] Engine::Ui::Element* Find(const std::string& path) const;

  Engine::Ui::Element& view_;
  AltarUpgradeButtonFields fields_;
  UpgradeType upgradeType_;
  CoreLogic::BattleLogic::Mercenary::MercenaryManager* mercenaryManager_ = nullptr;
  const CoreLogic::BattleLogic::BattleManager* battleManager_ = nullptr;
  CoreLogic::Currency::CurrencyType currencyType_ = CoreLogic::Currency::CurrencyType::BloodEssence;
  std::function<void()> updateWindowAction_;
  std::optional<CoreLogic::BattleLogic::Mercenary::AltarUpgradeData> nextUpgradeData_;
  Engine::Ui::Subscription click_;
};

class MercenaryAltarWindow final : public BattleWindowOf<Types::MercenaryAltarWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.MercenaryAltarWindow";
  static constexpr CoreLogic::Currency::CurrencyType CurrencyType =
      CoreLogic::Currency::CurrencyType::BloodEssence;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<MercenaryAltarWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void CollectAllReward();
  void CollectAllRewardForRv();
  void UpdateView();

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void PrepareForHiding() override;

 private:
  void UpdateValuesOnTotalCollectedCurrencyChanged();
  void InjectButtons();

  GameResources::CurrencyIcons currencyIcons_;
  AltarUpgradeButtonFields offlineFields_;
  AltarUpgradeButtonFields onlineFields_;
  AltarUpgradeButtonFields rosterFields_;
  std::string collectButton_ = "Panel/collectButton";
  std::string rvCollectButton_ = "Panel/rvCollectButton";
  std::string collectedText_ = "Panel/collected/amount";
  std::string availableAltarPlaces_ = "Panel/places/amount";
  std::string closeButton_ = "Panel/closeButton";
  ScenicLogic::UI::Currency::CurrencyAmountUI::Fields currencyAmountFields_;

  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> currencyManager_;
  std::unique_ptr<ScenicLogic::UI::Currency::CurrencyAmountUI> currencyAmount_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::optional<CoreLogic::BattleLogic::Mercenary::MercenaryManager::AltarUpgradesState> upgradesState_;
  std::unique_ptr<MercenaryAltarUpgradeButton> offlineUpgradeButton_;
  std::unique_ptr<MercenaryAltarUpgradeButton> onlineUpgradeButton_;
  std::unique_ptr<MercenaryAltarUpgradeButton> rosterUpgradeButton_;
  Engine::Ui::Subscription collect_;
  Engine::Ui::Subscription rvCollect_;
  Engine::Ui::Subscription close_;
  Connection gathering_;
};

class MercenaryAltarBannerWindow final : public BattleWindowOf<Types::MercenaryAltarBannerWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.MercenaryAltarBannerWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<MercenaryAltarBannerWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnShowRvClicked();

 protected:
  void PrepareForShowing() override;
  void PrepareForHiding() override;

 private:
  std::string collectedAmountText_ = "Panel/collected/amount";
  std::string showRvButton_ = "Panel/showRvButton";
  std::string closeButton_ = "Panel/closeButton";

  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  Engine::Ui::Subscription showRv_;
  Engine::Ui::Subscription close_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
