// The results of a finished run: the finish view with the account progress, the account level-up view for
// each level gained, and the run's loot. It pauses the game while shown. A rewarded advert from its advert
// button grants the run's soft currency once more and rounds every material count up to its ten: the
// extra goes to the wallet and the inventory, is saved at once, and is shown in the loot beside the run's
// own; the run's counters are left as they were, so nothing is granted twice.
//
// The loot shows as reward tiles; after the advert has paid they count up to what was granted, then the
// window closes.
//
// Template fields ("window": {"fields": {...}}): "view" and "accountView" (paths of the two views'
// elements), "lootPanel" (path below the view of the element with the LootPanel), "iconItems" (the icon
// table the tiles draw from), "viewSettings", "accountViewSettings". Whether a run with loot offers the
// advert instead of a tap anywhere is the advertising rules' draw, never on the tutorial's first results.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Inventory/InventoryItem.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Finish/AccountLevelUpView.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleView.h"

namespace TW::RH::Engine {
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine {
class Log;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine::Ui {
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::Engine::Tween {
class TweenManager;
}  // namespace TW::RH::Engine::Tween

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}  // namespace TW::RH::ScenicLogic::Localization

namespace TW::RH::CoreLogic::Account {
class AccountManager;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
class AdvertisingRewardsManager;
}  // namespace TW::RH::CoreLogic::Advertisement
namespace TW::RH::CoreLogic::BattleLogic {
class BattleInventorySystem;
class BattleManager;
}  // namespace TW::RH::CoreLogic::BattleLogic
namespace TW::RH::CoreLogic::Currency {
class BattleCurrencySystem;
}
namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
class StatisticChaptersManager;
}  // namespace TW::RH::CoreLogic::Chapters

namespace TW::RH::ScenicLogic::Tutorial {
class TutorialManager;
}

namespace TW::RH::ScenicLogic::Windows::FinishBattle {
class LootPanel;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class FinishBattleWindow final : public BattleWindowOf<Types::FinishBattleWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.FinishBattleWindow";

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<FinishBattleWindow>& JsonFields();

  // n when its last digit is below 5, else up to the next ten: 14 → 14, 15 → 20, 30 → 30.
  [[nodiscard]] static int64_t RoundUp(int64_t number);

  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // What an advert adds to a run's loot: its soft currency once more, and for each material (in the
  // inventory's order) what rounds its count up to its ten; materials with nothing to add are left out.
  struct AdvertisedExtra {
    int64_t Soft = 0;
    std::vector<CoreLogic::Inventory::InventoryItem> Materials;
    [[nodiscard]] int64_t Total() const;
  };

  // The advert's outcome: on success the loot grows once; on failure a system message, nothing granted.
  void OnFinishAds(bool success);
  // Grants the advertised extra to the wallet and the inventory and saves; returns all that was added.
  int64_t IncreaseAmountCurrencyAndMaterials();
  // The extra over the run's systems (either may be none); reads them only.
  [[nodiscard]] static AdvertisedExtra ExtraFor(
      const CoreLogic::Currency::BattleCurrencySystem* currency,
      const CoreLogic::BattleLogic::BattleInventorySystem* inventory);

  [[nodiscard]] const Finish::FinishBattleView& FinishView() const { return finishBattleView_; }
  [[nodiscard]] const Finish::AccountLevelUpView& AccountView() const { return accountLvlUpView_; }
  // The loot list, or none when the template has none.
  [[nodiscard]] ScenicLogic::Windows::FinishBattle::LootPanel* LootPanel() const;

 protected:
  void OnCreated() override;
  void PlaySound() override;
  void FinalizeShowing() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] int64_t SoftCurrencyAmount() const;
  [[nodiscard]] bool CanShowRewardedEndGameRun() const;
  [[nodiscard]] Finish::FinishBattleView::Results ReadResults() const;
  void ShowFinishBattleView();
  void UpdateLootViews();
  void AdsIncreaseLoot();
  void OnFinishBattleViewClosed();
  void OnBack();

  std::string view_ = "FinishView";
  std::string accountView_ = "AccountLevelUp";
  std::string lootPanel_ = "loot/list";
  std::string iconItems_ = "Settings/ItemIcons";
  Finish::FinishBattleView::Settings viewSettings_;
  Finish::AccountLevelUpView::Settings accountViewSettings_;

  Finish::FinishBattleView finishBattleView_;
  Finish::AccountLevelUpView accountLvlUpView_;
  std::shared_ptr<CoreLogic::Account::AccountManager> account_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisementManager> advertisementManager_;
  std::shared_ptr<CoreLogic::Advertisement::AdvertisingRewardsManager> advertisingRewardsManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::Chapters::ChaptersManager> chapters_;
  std::shared_ptr<CoreLogic::Chapters::StatisticChaptersManager> statistics_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<Engine::Log> log_;
  // None where no tutorial runs.
  std::shared_ptr<Tutorial::TutorialManager> tutorial_;
  int32_t accountLevel_ = 1;
  float accountProgressToNextLevel_ = 0.0f;
  bool isWatchedAd_ = false;
  // What this showing's advert granted, shown in the loot beside the run's own.
  AdvertisedExtra granted_;
  bool adPaid_ = false;
  Engine::Ui::Subscription ads_;
  Engine::Ui::Subscription back_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
