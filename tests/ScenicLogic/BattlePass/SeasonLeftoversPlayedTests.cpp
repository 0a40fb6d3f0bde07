// The battle pass seasons of the packed game played headless from the save files: a season that ends with
// rewards untaken, the last shipped season among them, pays them once on the hub, in the reward popup (at
// the next start, or at once when it ends while the hub is shown), and restarts pay nothing again; a season
// at its last level with every row taken puts the pass button's badge out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/BattlePassProcessor.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "Engine/World.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Meta/Hub/HubController.h"
#include "ScenicLogic/Meta/UI/RewardPopup.h"
#include "ScenicLogic/Meta/UI/RewardPopupFactory.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::BattlePass {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using Popups = EventRecorder<CL::Rewards::RewardPopupEvent>;

constexpr int64_t kDayMs = 86'400'000;
// The shipped seasons' ends ("end_date" of season_1 and season_2, in Unix seconds).
constexpr int64_t kSeasonOneEnd = 1'801'440'000'000;
constexpr int64_t kSeasonTwoEnd = 1'809'129'600'000;
constexpr const char* kBadge = Tests::WindowPaths::MainScreen::kBattlePassButtonBadge;
constexpr const char* kPopupTitle = Tests::WindowPaths::RewardPopup::kContentHeaderTitle;
constexpr const char* kPopupClose = Tests::WindowPaths::RewardPopup::kClose;

// What the wallet and the inventory hold of what a bundle can pay.
struct Holdings {
  int64_t soft = 0;
  int64_t hard = 0;
  std::map<std::string, int32_t> items;

  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& holdings, std::ostream* out) {
  *out << "soft " << holdings.soft << ", hard " << holdings.hard;
  for (const auto& [id, count] : holdings.items) *out << ", " << id << " " << count;
}

class SeasonLeftoversPlayed : public ::testing::Test {
 protected:
  SeasonLeftoversPlayed() : game_(seed_) {}

  [[nodiscard]] Engine::Ui::UiTestDriver Ui() { return Engine::Ui::UiTestDriver(game_.Host().Ui()); }
  [[nodiscard]] bool Up(const std::string& path) { return Ui().Exists(path) && Ui().IsActive(path); }
  [[nodiscard]] static std::shared_ptr<CL::BattlePass::BattlePassManager> Pass() {
    return Service<CL::BattlePass::BattlePassManager>();
  }
  // The hub is up and its first frames (the pass button's first draw) have run.
  void OnTheHub() {
    ASSERT_TRUE(WaitForHub(game_.Host(), [this] { game_.Loop().Step(); }));
    game_.Run(10);
  }
  // A new process on the same saves at `now`, recording the reward popup's bundles from its first frame.
  std::unique_ptr<Popups> RestartAt(int64_t now) {
    game_.SetSeed(++seed_);
    game_.Restart(now);
    return std::make_unique<Popups>(*game_.Host().Bus());
  }
  // The ids a bundle pays into the inventory, and now held of each id in `like`.
  static Holdings Now(const Holdings& like) {
    const auto wallet = Service<CL::Currency::CurrencyManager>();
    const auto inventory = Service<CL::Inventory::InventoryManager>();
    Holdings now{
        wallet->GetCurrencyAmount(CurrencyType::Soft), wallet->GetCurrencyAmount(CurrencyType::Hard), {}};
    for (const auto& [id, count] : like.items) now.items[id] = inventory->ItemCount(id);
    return now;
  }
  // `before` with `bundle` paid into it.
  static Holdings Paid(Holdings before, const CL::Rewards::RewardItems& bundle) {
    before.soft += bundle.SoftCurrency;
    before.hard += bundle.HardCurrency;
    for (const auto& [material, count] : bundle.Materials) before.items[material->ID()] += count;
    for (const auto& piece : bundle.Equipment) before.items[piece->ID()] += 1;
    return before;
  }
  // The ids every leftover of the shipped seasons can pay into the inventory.
  static Holdings Tracked() { return Holdings{0, 0, {{"scroll_weapon", 0}, {"flame_bow", 0}}}; }
  // The popup shows the bundle under the leftovers' title; a press on its close area takes it away.
  void SeeAndClosePopup() {
    auto* factory = game_.Host().World().FindObjectOfType<SL::Meta::UI::RewardPopupFactory>(true);
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(game_.RunUntil([&] { return factory->Popup() != nullptr && factory->Popup()->IsShowing(); }));
    EXPECT_EQ(Ui().Text(kPopupTitle), "Last season's rewards");
    ASSERT_TRUE(game_.RunUntil([&] { return Up(kPopupClose) && Ui().Click(kPopupClose); }, 300));
    ASSERT_TRUE(game_.RunUntil([&] { return factory->Popup() == nullptr; }, 300));
  }

  uint32_t seed_ = 4242;
  HeadlessGame game_;
};

TEST_F(SeasonLeftoversPlayed, EachEndedSeasonsLeftoversArePaidOnceOnTheHubTheLastSeasonsToo) {
  ASSERT_NO_FATAL_FAILURE(OnTheHub());
  ASSERT_TRUE(Pass()->IsActive());
  ASSERT_EQ(Pass()->Processor().ActiveSeason()->Id(), "season_1");
  // A premium pass delivered late, six levels, the first free reward taken in the window's way.
  Pass()->ApplyDelayedPurchase("battle_pass_premium");
  Pass()->AddExperience(600);
  ASSERT_TRUE(Pass()->HasBoughtBattlePass());
  std::shared_ptr<CL::Rewards::RewardItems> taken;
  ASSERT_TRUE(Pass()->TryTakeReward(Pass()->Processor().ActiveSeason()->FreeRewards()[0].get(), taken));
  game_.Run(2);
  EXPECT_TRUE(Up(kBadge)) << "the rest wait";
  const Holdings beforeFirst = Now(Tracked());

  // The next start falls in season_2: season_1's thirteen untaken rewards come in one popup.
  auto popups = RestartAt(kSeasonOneEnd + kDayMs);
  ASSERT_NO_FATAL_FAILURE(OnTheHub());
  ASSERT_EQ(Pass()->Processor().ActiveSeason()->Id(), "season_2");
  ASSERT_EQ(popups->Count(), 1u);
  const auto first = popups->Of<CL::Rewards::RewardPopupEvent>()[0];
  ASSERT_NE(first.Items, nullptr);
  EXPECT_EQ(first.LocalizationKey, SL::Meta::Hub::HubController::kSeasonLeftoversTitle);
  EXPECT_GE(first.Items->SoftCurrency, 200 + 800 + 800) << "free levels 1, 3 and 6";
  EXPECT_EQ(Now(beforeFirst), Paid(beforeFirst, *first.Items));
  EXPECT_EQ(Now(Tracked()).items.at("flame_bow"), beforeFirst.items.at("flame_bow") + 1) << "premium level 6";
  EXPECT_FALSE(Pass()->Processor().HasRewardsFromFinishedBattlePass());
  ASSERT_NO_FATAL_FAILURE(SeeAndClosePopup());

  // Two levels of season_2, the last shipped season, left untaken; it ends while the hub is shown.
  Pass()->AddExperience(150);
  const Holdings beforeLast = Now(Tracked());
  popups = std::make_unique<Popups>(*game_.Host().Bus());
  game_.Loop().WallClock().AdvanceSeconds(static_cast<double>(kSeasonTwoEnd - kSeasonOneEnd) / 1000.0);
  game_.Run(5);
  EXPECT_FALSE(Pass()->IsActive()) << "no season follows";
  ASSERT_EQ(popups->Count(), 1u);
  const auto last = popups->Of<CL::Rewards::RewardPopupEvent>()[0];
  ASSERT_NE(last.Items, nullptr);
  EXPECT_EQ(last.Items->SoftCurrency, 2 * 200) << "its free levels 0 and 1, no premium this season";
  EXPECT_EQ(Now(beforeLast), Paid(beforeLast, *last.Items));
  ASSERT_NO_FATAL_FAILURE(SeeAndClosePopup());
  EXPECT_FALSE(Up(kBadge));
  const Holdings paid = Now(Tracked());

  // Two more starts: nothing is shown or paid again.
  for (const int64_t later : {kSeasonTwoEnd + 2 * kDayMs, kSeasonTwoEnd + 3 * kDayMs}) {
    popups = RestartAt(later);
    ASSERT_NO_FATAL_FAILURE(OnTheHub());
    game_.Run(60);
    EXPECT_EQ(popups->Count(), 0u);
    EXPECT_EQ(Now(Tracked()), paid);
    EXPECT_FALSE(Up(kBadge));
  }
}

TEST_F(SeasonLeftoversPlayed, TheLastLevelsIndexWithoutARowLeavesTheBadgeOutOnceEveryRowIsTaken) {
  ASSERT_NO_FATAL_FAILURE(OnTheHub());
  Pass()->AddExperience(Pass()->Processor().MaxExperience());
  const auto& processor = Pass()->Processor();
  ASSERT_EQ(processor.SeasonLevel(), processor.ActiveSeason()->LevelsCount())
      << "the additional levels reach N";
  ASSERT_EQ(processor.ActiveSeason()->FreeRewards().size(), static_cast<size_t>(processor.SeasonLevel()));
  game_.Run(2);
  EXPECT_TRUE(Up(kBadge));
  for (const auto& reward : processor.ActiveSeason()->FreeRewards()) {
    std::shared_ptr<CL::Rewards::RewardItems> items;
    ASSERT_TRUE(Pass()->TryTakeReward(reward.get(), items));
  }
  game_.Run(2);
  EXPECT_FALSE(Up(kBadge)) << "nothing is left to take";

  // Nor does the season leave anything at its end.
  auto popups = RestartAt(kSeasonOneEnd + kDayMs);
  ASSERT_NO_FATAL_FAILURE(OnTheHub());
  EXPECT_EQ(popups->Count(), 0u);
}

}  // namespace
}  // namespace TW::RH::Tests::BattlePass
