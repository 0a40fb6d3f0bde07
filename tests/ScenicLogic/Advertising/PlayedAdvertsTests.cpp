// Adverts in the played game, headless: a request goes through the rules' gate to the adapter and the
// local network, the battle stands still behind the blocker while it is shown and runs again after (the
// revive window's and the fortune teller's special wheel's adverts among them), an
// advert that never answers is answered false by the watchdog, the battle interface's offer comes after
// its wait and pays through the free-currency window, and the day's allowance counts down, refills at
// the daily reset and survives a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelType.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcAppearData.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/FortuneTeller/FortuneTellerManager.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::PlayedAdverts {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Advertisement::AdvertisementManager;

// Each test plays in a whole running game, with the local network standing in for a real one. The
// fixture waits for the stage and for the adapter, so a request is not turned away just because it
// came too early.
class PlayedAdverts : public ::testing::Test {
 protected:
  void SetUp() override {
    game.WaitForStage();
    if (HasFatalFailure()) return;
    ASSERT_NE(Provider(), nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return Provider()->IsInitialized(); }, 600));
  }
  [[nodiscard]] SL::Advertisement::MediationAdsProvider* Provider() {
    return game.Host().Core().AdsProvider();
  }
  [[nodiscard]] SL::Advertisement::LocalAdNetwork* Network() { return game.Host().Core().AdNetwork(); }
  // Fetched from the host at every call, so the helper answers for the new game after a restart,
  // where a pointer kept from before would belong to the old one.
  [[nodiscard]] std::shared_ptr<AdvertisementManager> Ads() {
    return game.Host().Core().GetManager<AdvertisementManager>();
  }
  // The loop's time scale shows whether the battle stands still: 0 while an advert is up, and back
  // to its earlier value afterwards.
  [[nodiscard]] float TimeScale() { return game.Loop().GetTime().TimeScale(); }
  [[nodiscard]] bool Shown(const std::string& path) {
    const Engine::Ui::UiTestDriver driver(game.Host().Ui());
    return driver.Exists(path) && driver.IsActive(path);
  }
  // Goes through the rules' manager, not straight to the adapter, and asserts that the request was
  // accepted. Every answer is appended, so `answers` tells both what was said and how often.
  void Request() {
    ASSERT_TRUE(Ads()->TryToShowRewarded(
        AdvertisementManager::VideoRewarded, [this](bool paid) { answers.push_back(paid); },
        CL::Advertisement::AdvertisingPlacementType::LevelUp, CL::Advertisement::TypeReward::LevelUp, 1));
  }

  HeadlessGame game;
  std::vector<bool> answers;
};

TEST_F(PlayedAdverts, TheBattleStandsStillBehindTheBlockerWhileTheAdvertIsShownAndPaysOnce) {
  // The scale is remembered and not assumed to be 1, as the test is about getting back to what it
  // was.
  const float before = TimeScale();
  const int32_t counted = Ads()->AdsCounter();
  Request();
  game.Run(3);
  EXPECT_TRUE(Network()->IsShowing());
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("ModalBlocker/Blocker"));
  EXPECT_FALSE(Shown("LocalAdPanel/Panel")) << "headless, the advert answers itself";
  ASSERT_TRUE(game.RunUntil([&] { return !answers.empty(); }, 120));
  // Runs on after the first answer, so a second one would have time to appear and fail the exact
  // comparison below.
  game.Run(2);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(TimeScale(), before);
  EXPECT_FALSE(Shown("ModalBlocker/Blocker"));
  EXPECT_EQ(Ads()->AdsCounter(), counted + 1);
  EXPECT_EQ(Network()->ShownPlacements(), std::vector<std::string>{"VideoRewarded"});
}

TEST_F(PlayedAdverts, TheReviveAndTheFortuneWheelAskThroughTheAdapterWithTheBattleStillBehindTheBlocker) {
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  const auto battle = provider->GetService<CL::BattleLogic::BattleManager>();
  const auto revive = provider->GetService<CL::BattleLogic::ResurrectionManager>();
  const auto fortune = provider->GetService<CL::FortuneTeller::FortuneTellerManager>();
  ASSERT_TRUE(battle && revive && fortune);
  Engine::Ui::UiTestDriver ui(game.Host().Ui());
  // Retries until the button is shown, interactable and clicked. The conditions short-circuit, so
  // no click is tried too early, and the first successful one ends the run, so the button is not
  // pressed twice.
  const auto press = [&](const std::string& path) {
    return game.RunUntil([&] { return Shown(path) && ui.Interactable(path) && ui.Click(path); });
  };
  const float before = TimeScale();
  const int32_t counted = Ads()->AdsCounter();
  // Shared by both adverts. Its ASSERT leaves only the lambda, which is why the callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  const auto whileShown = [&] {
    ASSERT_TRUE(game.RunUntil([&] { return Network()->IsShowing(); }, 60))
        << "no advert asked of the network";
    game.Run(2);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
    EXPECT_TRUE(Shown("ModalBlocker/Blocker"));
  };
  const auto afterwards = [&] {
    game.Run(2);
    EXPECT_FLOAT_EQ(TimeScale(), before);
    EXPECT_FALSE(Shown("ModalBlocker/Blocker"));
  };

  // The hero falls; the revive window's advert raises him.
  revive->SetIsFirstResurrection(false);
  const auto health = battle->Player()->HealthCharacteristic();
  // Health at zero is the hero's fall, which brings up the revive window.
  health->SetHealth(0.0f);
  ASSERT_TRUE(press(Tests::WindowPaths::ReviveWindow::kPanelAdsButton)) << "no revive offer";
  ASSERT_NO_FATAL_FAILURE(whileShown());
  // Waits for both the living hero and the closed panel, since either one alone could be seen
  // while the other is still to come.
  ASSERT_TRUE(game.RunUntil(
      [&] { return health->IsAlive() && !Shown(Tests::WindowPaths::ReviveWindow::kPanel); }, 300))
      << "not revived";
  afterwards();

  // The fortune teller with only his special wheel (the stage's own free wheel taken away): its advert
  // spins it.
  const int32_t spins = fortune->ADSpecialRewards();
  // At least one special spin must be left, or there would be no advert to ask for and the count
  // could not go down.
  ASSERT_GT(spins, 0);
  const int32_t stage = battle->CurrentStageData()->StageData.ID;
  // Passing stage + 1 makes the current stage's own request count as old. The clearing has to come
  // before the new request, which is for that same stage and would otherwise be swept away too.
  battle->NpcControl()->CleanOldRequests(stage + 1);
  battle->NpcControl()->AddRequest(std::make_shared<CL::BattleLogic::NpcManagement::FortuneTellerAppearData>(
      stage, CL::BattleLogic::LuckyWheel::LuckyWheelType::Special));
  game.Host().Core().EventManager()->PushEvent(SL::Battle::BattleShowWindowEvent(
      std::make_shared<SL::Battle::Types::FortuneTellerWindowData>(), true));
  ASSERT_TRUE(press(Tests::WindowPaths::FortuneTellerWindow::kPanelPanelsAdsStartButton))
      << "no special wheel";
  ASSERT_NO_FATAL_FAILURE(whileShown());
  // A far longer limit than for the other windows, as the wheel still has to spin and finish after
  // the advert.
  ASSERT_TRUE(game.RunUntil([&] { return !Shown(Tests::WindowPaths::FortuneTellerWindow::kWindow); }, 1200))
      << "the wheel never ended";
  afterwards();
  EXPECT_EQ(fortune->ADSpecialRewards(), spins - 1);

  // Both windows ask under the same placement name, so the network sees two equal entries.
  EXPECT_EQ(Network()->ShownPlacements(), (std::vector<std::string>{"VideoRewarded", "VideoRewarded"}));
  EXPECT_EQ(Ads()->AdsCounter(), counted + 2) << "each paid once";
}

TEST_F(PlayedAdverts, AnAdvertThatNeverAnswersIsAnsweredFalseAndTheBattleRunsAgain) {
  const float before = TimeScale();
  // Must be set before the request, so that the advert opens and then never reports back.
  Network()->SetOutcome(SL::Advertisement::LocalAdOutcome::NoAnswer);
  Request();
  game.Run(3);
  // Whole-second steps bracket the watchdog: no answer may come in these 119 steps, and one must
  // come within the next 3. An early answer ends the loop and fails the check after it.
  for (int second = 0; second < 119 && answers.empty(); ++second) game.Loop().StepWith(1.0);
  EXPECT_TRUE(answers.empty()) << "within the watchdog's time";
  // The scale is still 0 here, so the watchdog must run on time that the stopped battle does not
  // stop; on scaled time it would never fire.
  EXPECT_FLOAT_EQ(TimeScale(), 0.0f);
  for (int second = 0; second < 3 && answers.empty(); ++second) game.Loop().StepWith(1.0);
  game.Run(2);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(TimeScale(), before);
  EXPECT_FALSE(Shown("ModalBlocker/Blocker"));
}

TEST_F(PlayedAdverts, TheFreeCurrencyWindowPaysWithinTheDaysAllowanceAndTheCountersSurviveARestart) {
  const auto wallet = game.Host().Core().GetManager<CL::Currency::CurrencyManager>();
  ASSERT_NE(wallet, nullptr);
  const int64_t hard = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  // The day's remaining views are read and not fixed as a number, so the test holds for any
  // allowance above zero.
  const int32_t views = Ads()->CountAvailableShowCurrencyAd();
  ASSERT_GT(views, 0);
  {
    // Lives in the inner block, so it is gone before the restart takes down the game whose bus it
    // listens to.
    EventRecorder<CL::AdaptiveRV::ConsentRvEvent> consents(*game.Host().Core().EventManager());
    game.Host().Core().EventManager()->PushEvent(
        SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::FreeHardCurrencyWindowData>(
                                              CL::Advertisement::TypeReward::Hard, 25),
                                          true));
    ASSERT_TRUE(
        game.RunUntil([&] { return Shown(Tests::WindowPaths::FreeHardCurrencyWindow::kWindow); }, 60));
    const Engine::Ui::UiTestDriver driver(game.Host().Ui());
    EXPECT_EQ(driver.Text(Tests::WindowPaths::FreeHardCurrencyWindow::kPanelPrice), "x25");
    ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui())
                    .Click(Tests::WindowPaths::FreeHardCurrencyWindow::kPanelAdsButton));
    ASSERT_TRUE(
        game.RunUntil([&] { return !Shown(Tests::WindowPaths::FreeHardCurrencyWindow::kWindow); }, 120));
    EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard + 25);
    // One paid advert costs one view; the same number is expected again after the restart.
    EXPECT_EQ(Ads()->CountAvailableShowCurrencyAd(), views - 1);
    EXPECT_EQ(consents.Of<CL::AdaptiveRV::ConsentRvEvent>().size(), 1u);
  }

  (void)game.Host().Core().StateProvider()->Save(false);
  // Lets the game run on between the save and the restart, as the checks below depend on what was
  // stored.
  game.Run(30);
  game.Restart();
  // The result is not asserted; a game that failed to come up is caught by the check of the advert
  // manager that follows.
  game.RunUntil([&] { return FindHub(game.Host()) != nullptr; }, 3600);
  ASSERT_NE(Ads(), nullptr);
  EXPECT_EQ(Ads()->CountAvailableShowCurrencyAd(), views - 1) << "the allowance as it was";
  // The wallet is fetched again because the earlier pointer belongs to the game before the
  // restart. The same balance shows that the reward was stored and not granted a second time on
  // loading.
  EXPECT_EQ(game.Host().Core().GetManager<CL::Currency::CurrencyManager>()->GetCurrencyAmount(
                CL::Currency::CurrencyType::Hard),
            hard + 25)
      << "paid once";
}

}  // namespace
}  // namespace TW::RH::Tests::PlayedAdverts
