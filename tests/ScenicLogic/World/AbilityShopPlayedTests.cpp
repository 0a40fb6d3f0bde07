// The ability shop of chapter_1's third stage, in the played game: walking onto its stand opens the
// in-battle stat shop on the stand's stats, and a buy there takes its price from the wallet and raises the
// hero's stat by a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using CL::BattleLogic::UpgradeStats::UpgradeStatsManager;
using CL::BattleLogic::UpgradeStats::UpgradeType;
using CL::Currency::CurrencyType;

const std::string kShop = Tests::WindowPaths::CommonShopWindow::kWindow;

class AbilityShopPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] std::string Active() const {
    const auto* windows =
        host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::BattleWindowManagementController>();
    const auto* window = windows != nullptr ? windows->ActiveWindow() : nullptr;
    return window != nullptr && window->IsShown() ? window->GetGameObject().Name() : std::string("none");
  }
  // Ends the stage being played and plays the next one from the hub, with nothing in front of it.
  ::testing::AssertionResult PlayTheNextStage() {
    Battle()->CompleteStage();
    Root()->GoToNextStage();
    if (!RunUntil([this] { return !Battle()->IsChapterLoaded(); }))
      return ::testing::AssertionFailure() << "the battle is never rebuilt";
    if (auto played = Tests::PlayFromHub(
            *host_, [this] { loop_->Step(); }, 900, /*closeOffer=*/true);
        !played)
      return played;
    if (auto* levelUps =
            host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                true))
      levelUps->Destroy();
    // Whatever the stage's moment brought (a rating prompt, results) is put away as a player would.
    for (int tries = 0; tries < 10 && !RunUntil([this] { return Active() == "none"; }, 60); ++tries)
      host_->Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
    return Active() == "none" ? ::testing::AssertionSuccess()
                              : ::testing::AssertionFailure() << Active() << " stays in front of the stage";
  }
  [[nodiscard]] int64_t Soft() const {
    return Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft);
  }
};

TEST_F(AbilityShopPlayed, TheThirdStagesStandOpensTheStatShopWhoseBuyTakesThePriceAndRaisesTheStat) {
  ASSERT_TRUE(EnterStage());
  ASSERT_TRUE(PlayTheNextStage());
  ASSERT_TRUE(PlayTheNextStage());
  ASSERT_EQ(Battle()->CurrentStageData()->LevelData->Id(), "Chapter1_Stage3_Map1");

  auto* stand = host_->World().FindObjectOfType<SL::Battle::UI::Triggers::ShopController>();
  ASSERT_NE(stand, nullptr) << "the third stage has an ability shop";
  const std::vector<UpgradeType> onSale = {UpgradeType::Attack, UpgradeType::Health, UpgradeType::Dodge};
  EXPECT_EQ(stand->upgradeTypes, onSale);
  const Vector3 at = stand->GetTransform().Position();
  Place(ClearSpotBeside(at));
  EXPECT_EQ(Active(), "none") << "the spot beside the stand opens nothing";

  // Enough for a level, whatever the first two stages paid.
  Service<CL::Currency::CurrencyManager>()->AddCurrencyAmount(CurrencyType::Soft, 500);
  Place(at);
  ASSERT_TRUE(RunUntil([this] { return Active() == "CommonShopWindow"; }, 120)) << Active();
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(RunUntil([&] { return ui.Interactable(kShop + "/Panel/Cards/Card0/BuyButton"); }, 120));
  const auto* shop =
      host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::Offers::ShopWindow>();
  ASSERT_NE(shop, nullptr);
  ASSERT_GE(shop->Views().size(), onSale.size());
  for (size_t card = 0; card < shop->Views().size(); ++card)
    EXPECT_EQ(ui.IsActive(kShop + "/Panel/Cards/Card" + std::to_string(card)), card < onSale.size())
        << "one card a stat on sale, card " << card;

  const auto stats = Service<UpgradeStatsManager>();
  const int32_t attack = stats->GetCurrentLevel(UpgradeType::Attack);
  const int64_t soft = Soft();
  const int64_t price = std::stoll(ui.Text(kShop + "/Panel/Cards/Card0/BuyButton/Cost"));
  ASSERT_TRUE(ui.Click(kShop + "/Panel/Cards/Card0/BuyButton"));
  Run(2);
  EXPECT_EQ(stats->GetCurrentLevel(UpgradeType::Attack), attack + 1);
  EXPECT_EQ(Soft(), soft - price);
  EXPECT_EQ(Active(), "CommonShopWindow") << "the shop stays open for more";

  ASSERT_TRUE(ui.Click(kShop + "/Panel/declineButton"));
  Run(60);
  EXPECT_EQ(Active(), "none");
}

}  // namespace
}  // namespace TW::RH::Tests::World
