// The offer window: sells one offer pack for real money. It holds a content block per kind of offer and
// shows the block of the offer it was opened for, with the pack's contents as reward tiles, its price,
// the crossed-out old price and badge while it is discounted, its status ribbon, the only-now note and
// its countdown. The buy button goes through the store (the processing loader covers the wait); a
// completed purchase closes the window and shows what it gave. Closing turns the offer down, after a
// confirmation for offers set to ask. The offer's time running out closes it without turning it down.
// The offer's scene is shown behind it while it is up, and the game is paused.
//
// Template fields ("window": {"fields": {...}}): "atlas" (icon table of the reward tiles), "contentContainer"
// (the view path of the content that grows in, on real time, while the window root's CanvasGroup fades in),
// "animationDuration" (seconds), "animationScale" (the content's scale it grows from), "discountKey"
// (localisation key of the discount text, {0} the percentage), "priceHeightWithoutDiscount",
// "priceHeightWithDiscount", and the view paths "offerClass", "price", "oldPrice", "discount",
// "discountGo", "timer" (a TimerText), "onlyNowText", "availableForText", "buyButton", "closeButton",
// "localizationTitleText" (a LocalizationText), "closeConfirm" (a StarterPackCloseConfirm) and "offers"
// (the OfferPackWindow blocks).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Offer/OfferType.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/IapResult.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Meta/WindowShowHideAnimation.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Offer {
class OfferManager;
namespace Data {
struct OfferPackData;
}
}  // namespace TW::RH::CoreLogic::Offer
namespace TW::RH::CoreLogic::Shop {
class ShopManager;
namespace Events {
struct OfferTimeIsOverEvent;
}
}  // namespace TW::RH::CoreLogic::Shop
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow {

class StarterPackRewardPanel;
class StarterPackCloseConfirm;

// The price part of an offer window: the price label, the old price and the discount badge.
struct OfferPriceLabels {
  std::string_view price;
  std::string_view oldPrice;
  std::string_view discount;
  std::string_view discountGo;
  float priceHeightWithoutDiscount = 0.0f;
  float priceHeightWithDiscount = 0.0f;
  std::string_view discountKey;
};

// Writes `priceText` into the price label; with an old price, shows it and the badge with the discount
// text (the translation of the discount key with `discountPercent`), else hides both. The price label
// takes the height of its case and keeps its width.
void ShowOfferPrice(const Engine::Ui::Element* view, const OfferPriceLabels& labels,
                    const Localization::LocalizationManager* localization, const std::string& priceText,
                    const std::optional<std::string>& oldPriceText, float discountPercent);

class StarterPackWindow final : public BattleWindowOf<Types::StarterPackBattleWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.StarterPackWindow.StarterPackWindow";
  static constexpr float FullPercentage = 100.0f;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<StarterPackWindow>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The buy button: through the store when it is ready, else the connection message.
  void Buy();
  // The close button: the confirmation for offers set to ask, else the offer is turned down.
  void TryCloseStarterPackWindow();
  // The offer shown; none while hidden.
  [[nodiscard]] const CoreLogic::Offer::Data::OfferPackData* Data() const { return data_; }
  [[nodiscard]] StarterPackCloseConfirm* CloseConfirm() const;

 protected:
  void OnCreated() override;
  void OnDestroy() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void FinalizeShowing() override;
  void PrepareForHiding() override;
  void ProcessHide() override;
  void FinalizeHiding() override;

 private:
  [[nodiscard]] OfferPriceLabels PriceLabels() const {
    return {
        price_,      oldPrice_, discount_, discountGo_, priceHeightWithoutDiscount_, priceHeightWithDiscount_,
        discountKey_};
  }
  void Show();
  void DiscardOffer();
  void OnPurchased(const CoreLogic::Shop::IapResult& result,
                   std::shared_ptr<const CoreLogic::Rewards::RewardItems> reward);
  void OfferTimeIsOverHandler(const CoreLogic::Shop::Events::OfferTimeIsOverEvent& e);

  std::string atlasPath_ = "Settings/ItemIcons";
  std::string contentContainer_ = "Panel";
  float animationDuration_ = 0.2f;
  float animationScale_ = 0.2f;
  std::string discountKey_ = "Offer_discount";
  float priceHeightWithoutDiscount_ = 56.0f;
  float priceHeightWithDiscount_ = 40.0f;
  std::string price_ = "Panel/price";
  std::string oldPrice_ = "Panel/oldPrice";
  std::string discount_ = "Panel/discountGo/discount";
  std::string discountGo_ = "Panel/discountGo";
  std::string offerClass_ = "Panel/offerClass";
  std::string timer_ = "Panel/timer";
  std::string onlyNowText_ = "Panel/onlyNowText";
  std::string availableForText_ = "Panel/availableForText";
  std::string buyButton_ = "Panel/buyButton";
  std::string closeButton_ = "Panel/closeButton";
  std::string localizationTitleText_ = "Panel/title";
  std::string closeConfirm_ = "Panel/closeConfirm";
  std::vector<std::string> offers_;

  std::map<CoreLogic::Offer::OfferType, StarterPackRewardPanel*> offersMap_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<CoreLogic::Offer::OfferManager> offerManager_;
  std::shared_ptr<GameResources::AtlasSpritesResource> atlas_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::unique_ptr<Meta::ImmersionShowHideAnimation> showHideAnimation_;
  const CoreLogic::Offer::Data::OfferPackData* data_ = nullptr;
  bool offerOnGameStart_ = false;
  bool subscribed_ = false;
  Engine::Ui::Subscription buy_;
  Engine::Ui::Subscription close_;
  // The confirmation's yes while the window is shown: hide, then turn the offer down.
  Connection confirmYes_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::StarterPackWindow
