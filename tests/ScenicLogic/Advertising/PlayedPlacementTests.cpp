// Offers and adverts at their moments in the played game, headless: the stage's load puts the starter
// offer in front of a hero past level 1 with its timer running, and a restart keeps what it counted; the
// battle interface's advert offer, tapped, opens the free-currency window, and two let pass bring the
// special offer; the day's allowance refills when the clock passes the daily reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::PlayedPlacement {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Advertisement::AdvertisementManager;

constexpr const char* kStarterOffer = "starter_pack";

// The battle interface's advert offers and refusals, in order.
struct OfferJournal final : CL::Events::Receiver {
  explicit OfferJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&OfferJournal::OnShow>(this);
    bus.SubscribeTo<&OfferJournal::OnRefuse>(this);
  }
  void OnShow(const CL::AdaptiveRV::ShowRvEvent& e) {
    const bool special = e.RvType == CL::AdaptiveRV::AdaptiveRVState::RvStageState::RvType::SpecialRv;
    lines.emplace_back(special ? "special" : "simple");
    if (special && e.RvData != nullptr) ++specials;
  }
  void OnRefuse(const CL::AdaptiveRV::RefuseRvEvent&) { lines.emplace_back("refused"); }
  std::vector<std::string> lines;
  int specials = 0;
};

class PlayedPlacement : public ::testing::Test {
 protected:
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Get() {
    return game.Host().Core().GetManager<T>();
  }
  [[nodiscard]] bool Shown(const std::string& path) {
    const Engine::Ui::UiTestDriver driver(game.Host().Ui());
    return driver.Exists(path) && driver.IsActive(path);
  }
  [[nodiscard]] bool Click(const std::string& path) {
    return Engine::Ui::UiTestDriver(game.Host().Ui()).Click(path);
  }
  [[nodiscard]] int64_t StarterTimeLeft() {
    const auto& iap = Get<CL::Defaults::DefsManager>()->IapDataContainer();
    return Get<CL::Shop::ShopManager>()->GetLeftTime(iap->OfferPacks.at(kStarterOffer));
  }
  // The battle windows up, by name.
  [[nodiscard]] std::string ActiveWindows() {
    std::string names;
    if (const auto* root = game.Host().Ui().Find("BattleWindows"))
      for (const auto& child : root->Children())
        if (child->ActiveInHierarchy()) names += child->Name() + " ";
    return names;
  }
  void WaitForAdapter() {
    auto* provider = game.Host().Core().AdsProvider();
    ASSERT_NE(provider, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return provider->IsInitialized(); }, 600));
  }
  // Whole seconds of the wall clock with the battle standing still, so that the hero is safe meanwhile.
  void WaitStill(int seconds) {
    auto& time = game.Loop().GetTime();
    const float scale = time.TimeScale();
    time.SetTimeScale(0.0f);
    for (int second = 0; second < seconds; ++second) game.Loop().StepWith(1.0);
    time.SetTimeScale(scale);
  }

  HeadlessGame game;
};

TEST_F(PlayedPlacement, TheStagesLoadPutsTheStarterOfferOverTheBattleWithItsTimerAndARestartKeepsTheCount) {
  // A hero who reached level 2 in the session: the starter offer's condition.
  ASSERT_TRUE(WaitForHub(game.Host(), [&] { game.Loop().Step(); }));
  const auto session = Get<CL::BattleLogic::BattleManager>();
  ASSERT_TRUE(session && session->State() && session->State()->ProgressionState);
  session->State()->ProgressionState->level = 2;
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage(true, /*closeOffer=*/false));
  EXPECT_TRUE(Shown(Tests::WindowPaths::StarterPackWindow::kWindow))
      << "a new player's offer at the stage's load";
  const auto* offer = Get<CL::Offer::OfferManager>()->GetOfferState(kStarterOffer);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->ShowingCount, 1);
  const int64_t left = StarterTimeLeft();
  EXPECT_GT(left, 0) << "its timer started";
  EXPECT_EQ(Get<AdvertisementManager>()->OfferCounter(), 1);
  ASSERT_TRUE(Click(Tests::WindowPaths::StarterPackWindow::kPanelCloseButton));
  ASSERT_TRUE(game.RunUntil([&] { return !Shown(Tests::WindowPaths::StarterPackWindow::kWindow); }, 120));

  (void)game.Host().Core().StateProvider()->Save(false);
  game.Run(30);
  game.Restart();
  ASSERT_TRUE(game.RunUntil([&] { return FindHub(game.Host()) != nullptr; }, 3600));
  EXPECT_EQ(Get<CL::Offer::OfferManager>()->GetOfferState(kStarterOffer)->ShowingCount, 1);
  EXPECT_EQ(Get<AdvertisementManager>()->OfferCounter(), 1);
  EXPECT_GT(StarterTimeLeft(), 0) << "its timer runs on";
}

TEST_F(PlayedPlacement, TheHudOfferTappedOpensTheFreeCurrencyWindowAndTwoLetPassBringTheSpecialOffer) {
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  ASSERT_NO_FATAL_FAILURE(WaitForAdapter());
  ASSERT_FALSE(Shown(Tests::WindowPaths::StarterPackWindow::kWindow))
      << "a level-1 hero gets no starter offer";
  OfferJournal journal(*game.Host().Core().EventManager());

  WaitStill(47);
  ASSERT_EQ(journal.lines, std::vector<std::string>{"simple"}) << "the first offer after its cooldown";
  game.Run(2);
  ASSERT_TRUE(Shown(Tests::WindowPaths::BattleHud::kAdReward));
  ASSERT_TRUE(Click(Tests::WindowPaths::BattleHud::kAdRewardButton));
  ASSERT_TRUE(game.RunUntil([&] { return Shown(Tests::WindowPaths::FreeHardCurrencyWindow::kWindow); }, 60));
  ASSERT_TRUE(Click(Tests::WindowPaths::FreeHardCurrencyWindow::kPanelCloseButton));
  game.Run(30);

  // Let the offers pass, each its ten seconds on screen, until a special one comes.
  for (int second = 0; second < 600 && journal.specials == 0; ++second) WaitStill(1);
  ASSERT_EQ(journal.specials, 1) << "the special offer never came";
  ASSERT_GE(journal.lines.size(), 5u);
  const std::vector<std::string> lastFive(journal.lines.end() - 5, journal.lines.end());
  EXPECT_EQ(lastFive, (std::vector<std::string>{"simple", "refused", "simple", "refused", "special"}))
      << "two let pass in a row bring it";
}

TEST_F(PlayedPlacement, TheDaysAllowanceRefillsWhenTheClockPassesTheDailyReset) {
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  ASSERT_NO_FATAL_FAILURE(WaitForAdapter());
  const auto ads = Get<AdvertisementManager>();
  const int32_t full = ads->CountAvailableShowCurrencyAd();
  ASSERT_GT(full, 0);
  ads->SetCountAvailableShowCurrencyAd(full - 1);
  ASSERT_EQ(ads->CountAvailableShowCurrencyAd(), full - 1);
  WaitStill(3600);
  EXPECT_EQ(ads->CountAvailableShowCurrencyAd(), full - 1) << "an hour later, the same day";
  auto& time = game.Loop().GetTime();
  time.SetTimeScale(0.0f);
  game.Loop().StepWith(24.0 * 3600);  // the same hour of the next day: past any daily reset
  game.Run(3);
  EXPECT_EQ(ads->CountAvailableShowCurrencyAd(), full) << "refilled at the daily reset";
}

}  // namespace
}  // namespace TW::RH::Tests::PlayedPlacement
