// The battle pass window: the running season as a vertical track of levels, a premium and a free reward
// per level with the level numbers between them, the marker at the next level with its hard-currency
// price, the progress of the current level, the title, background and time left, the additional rewards
// after the last level and the panel pointing at a notable premium reward. A tap takes a ready reward
// (the reward popup shows it) or explains a locked one; a level is bought for hard currency (too little
// leads to the shop's hard-currency packs), premium through the store. The first opening of a season
// without premium, and every opening from a promotion, shows the premium offer.
//
// The rules are BattlePassManager's; the window reads them, forwards requests and redraws on the battle
// pass events while it is shown. It expects a running season when it opens.
//
// Template fields ("window": {"fields": {...}}): "separator" (RewardSeparatorController::Settings),
// "notice" (RewardNotificationController::Settings), "titleLocalizationKey", "battlePassIcons" (an icon
// table), "inventoryIcons" (an atlas icon table), "promoAssets" (the promo assets). Paths in the view are
// the constants below.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Ui/Subscriptions.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassPopups.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassRewardRows.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindowParts.h"

namespace TW::RH::CoreLogic::BattlePass {
class BattlePassSeason;
}
namespace TW::RH::CoreLogic::BattlePass::Events {
struct BattlePassExperienceChangedEvent;
struct BattlePassPurchaseProcessedEvent;
struct BattlePassFinishedEvent;
}  // namespace TW::RH::CoreLogic::BattlePass::Events
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

class BattlePassWindow final : public BattleWindowOf<Types::BattlePassWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.BattlePassWindow";
  static constexpr std::string_view kBackground = "Panel/background";
  static constexpr std::string_view kTitle = "Panel/title";
  static constexpr std::string_view kName = "Panel/name";
  static constexpr std::string_view kTimer = "Panel/timer";
  static constexpr std::string_view kProgress = "Panel/progress";
  static constexpr std::string_view kProgressLabel = "Panel/progress/label";
  static constexpr std::string_view kTrack = "Panel/track";
  static constexpr std::string_view kContent = "Panel/track/Viewport/Content";
  static constexpr std::string_view kPremiumRow = "Panel/track/Viewport/Content/Premium";
  static constexpr std::string_view kFreeRow = "Panel/track/Viewport/Content/Free";
  static constexpr std::string_view kSeparator = "Panel/track/Viewport/Content/Separator";
  static constexpr std::string_view kMarker = "Panel/track/Viewport/Content/Marker";
  static constexpr std::string_view kBuyLevelButton = "Panel/track/Viewport/Content/Marker/buyLevelButton";
  static constexpr std::string_view kMarkerPrice = "Panel/track/Viewport/Content/Marker/buyLevelButton/price";
  static constexpr std::string_view kBuyPremiumButton = "Panel/buyPremiumButton";
  static constexpr std::string_view kCost = "Panel/buyPremiumButton/price";
  static constexpr std::string_view kAdditional = "Panel/additional";
  static constexpr std::string_view kNotice = "Panel/notice";
  static constexpr std::string_view kQuestButton = "Panel/questButton";
  static constexpr std::string_view kCloseButton = "Panel/closeButton";
  static constexpr std::string_view kPremiumPopup = "PremiumPopup";
  static constexpr std::string_view kLevelPopup = "LevelPopup";
  static constexpr std::string_view kBundleInfo = "BundleInfo";
  static constexpr std::string_view kInfoPopUp = "InfoPopUp";
  // How often the time left is redrawn, in seconds of real time.
  static constexpr float kTimerStep = 1.0f;

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<BattlePassWindow>& JsonFields();

  BattlePassWindow();
  ~BattlePassWindow() override;

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Update() override;

  // Exist once the window has been shown.
  [[nodiscard]] RewardsController* Rewards() const { return rewards_.get(); }
  [[nodiscard]] RewardSeparatorController* Separator() const { return separator_.get(); }
  [[nodiscard]] RewardNotificationController* Notice() const { return notice_.get(); }
  [[nodiscard]] BattlePassPremiumBuyingWindowPopupController* PremiumPopup() const {
    return premiumPopup_.get();
  }
  [[nodiscard]] BattlePassBuyingLevelPopup* LevelPopup() const { return levelPopup_.get(); }
  [[nodiscard]] BattlePassBundleInfoPopup* BundleInfo() const { return bundleInfo_.get(); }

  void OnProgressChanged(const CoreLogic::BattlePass::Events::BattlePassExperienceChangedEvent&);
  void OnPremiumPurchased(const CoreLogic::BattlePass::Events::BattlePassPurchaseProcessedEvent&);
  void OnBattlePassFinished(const CoreLogic::BattlePass::Events::BattlePassFinishedEvent&);

  void OnBuyingButtonClick();
  void OnBuyingLevelButtonClick();
  void OnQuestWindowButton();
  void OnBuyLevelClicked();
  void OnRewardClicked(TW::RH::Common::Vector2 position, BattlePassBundleInfoPopup::FrameSide side,
                       RewardInfoPtr info);
  void OnCollectReward(std::shared_ptr<CoreLogic::Rewards::RewardItems> items);

 protected:
  void OnCreated() override;
  void PrepareForShowing() override;
  void ProcessShow() override;
  void FinalizeShowing() override;
  void PrepareForHiding() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void Refresh();
  void SetupProgress();
  void SetupRewards();
  void SetupSeparator(bool scroll);
  void SetupPremiumButton();
  void SetupCost();
  void SetupTimer();
  void TryShowPremiumPopup();
  [[nodiscard]] std::string NextLevelPrice() const;
  [[nodiscard]] const CoreLogic::BattlePass::BattlePassSeason* Season() const;

  RewardSeparatorController::Settings separatorSettings_;
  RewardNotificationController::Settings noticeSettings_;
  std::string titleLocalizationKey_ = "Window_battle_pass_title";
  std::string battlePassIconsPath_ = "Settings/BattlePassIcons";
  std::string inventoryIconsPath_ = "Settings/ItemIcons";
  std::string promoAssetsPath_ = "Settings/BattlePassPromoAssets";

  std::shared_ptr<CoreLogic::BattlePass::BattlePassManager> manager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currencyManager_;
  std::shared_ptr<CoreLogic::Shop::ShopManager> shopManager_;
  std::shared_ptr<CoreLogic::Items::ItemsManager> itemsManager_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::function<bool()> noAdsEnabled_;
  std::shared_ptr<GameResources::IconsResources> battlePassIcons_;
  std::shared_ptr<GameResources::AtlasSpritesResource> inventoryIcons_;
  std::shared_ptr<BattlePassPromoAssetsContainer> promoAssets_;

  std::unique_ptr<BattlePassTitleController> title_;
  std::unique_ptr<BattlePassProgressBarController> progress_;
  std::unique_ptr<RewardsController> rewards_;
  std::unique_ptr<RewardSeparatorController> separator_;
  std::unique_ptr<SpecialRewardsController> additional_;
  std::unique_ptr<RewardNotificationController> notice_;
  std::unique_ptr<BattlePassPremiumBuyingWindowPopupController> premiumPopup_;
  std::unique_ptr<BattlePassBuyingLevelPopup> levelPopup_;
  std::unique_ptr<BattlePassBundleInfoPopup> bundleInfo_;
  std::unique_ptr<BattlePassInfoPopUp> infoPopUp_;
  std::vector<Engine::Ui::Subscription> clicks_;
  Engine::Ui::Subscriptions subscriptions_;
  bool fromPromo_ = false;
  bool subscribed_ = false;
  float timerIn_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
