// The free-currency window the battle interface's rewarded offer opens: the offered reward's icon, name and
// amount, a watch button and a close button. A watched ad pays through the advertising rules within the
// day's allowance (with none left the watch button is inactive) and closes the window; a failed one shows
// the connection message and leaves it open; closing refuses the offer. Every outcome is reported on the
// bus once the advert has answered, so a failed advert never counts as watched. The game is paused while
// it is open.
//
// Template fields ("window": {"fields": {...}}): the paths of "closeButton", "adsButton", "adsText",
// "price", "rewardName" and "rewardIcon"; the sprite of each reward ("crystalIcon" for soft currency,
// "goldIcon" for hard, "amethystIcon", "weaponScrollIcon", "ringScrollIcon", "armorScrollIcon",
// "petScrollIcon", "commonKeyIcon", "rareKeyIcon", "festivalCurrencyIcon"), and "fallbackIcon" for a
// reward without one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
}
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::FreeHardCurrencyWindow {

class FreeCurrencyWindow final : public BattleWindowOf<Types::FreeHardCurrencyWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.FreeHardCurrencyWindow.FreeCurrencyWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<FreeCurrencyWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void ShowAd();
  void Close();
  // Whether the watch button may ask for an ad: a reward paid through the daily allowance needs a view left.
  [[nodiscard]] bool CanWatch() const;
  // The reward's sprite on the window; the fallback for a reward without one.
  [[nodiscard]] const std::string& RewardSprite(CoreLogic::Advertisement::TypeReward type) const;

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;

 private:
  void OnAdFinished(const Types::FreeHardCurrencyWindowData& data, bool result);
  void Grant(const Types::FreeHardCurrencyWindowData& data);

  std::string closeButton_ = "Panel/closeButton";
  std::string adsButton_ = "Panel/adsButton";
  std::string adsText_ = "Panel/adsButton/label";
  std::string price_ = "Panel/price";
  std::string rewardName_ = "Panel/rewardName";
  std::string rewardIcon_ = "Panel/rewardIcon";
  std::string crystalIcon_;
  std::string goldIcon_;
  std::string amethystIcon_;
  std::string weaponScrollIcon_;
  std::string ringScrollIcon_;
  std::string armorScrollIcon_;
  std::string petScrollIcon_;
  std::string commonKeyIcon_;
  std::string rareKeyIcon_;
  std::string festivalCurrencyIcon_;
  std::string fallbackIcon_;

  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  std::shared_ptr<Types::FreeHardCurrencyWindowData> cachedWindowData_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  Engine::Ui::Subscription close_;
  Engine::Ui::Subscription ads_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::FreeHardCurrencyWindow
