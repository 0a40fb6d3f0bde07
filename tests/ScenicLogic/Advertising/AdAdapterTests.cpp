// The ad adapter over the local ad network: the start after its real-time delay, failed loads retried on
// game time with doubling delays, each way a shown rewarded ad ends answered exactly once, the watchdog
// for an ad that never answers, the banner switched once per change, interstitials refused at once, the
// revenue record, and the empty provider.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"

namespace TW::RH::ScenicLogic::AdAdapter {
namespace {

using Advertisement::AdvertisingSettings;
using Advertisement::LocalAdNetwork;
using Advertisement::LocalAdOutcome;
using Advertisement::MediationAdsProvider;

// Each test builds its own bed, so no ad, timer or recorded answer carries over from one case to
// the next. Calls go into the provider, Seconds moves the clock, and what comes back gathers in
// the vectors, where both count and order can be checked. The hooks capture this, so a bed must
// stay where it was built: a copied or moved one would still record into the first.
class AdapterBed {
 public:
  // The short answer delay lets a test step 0.6 s to get past an ad's answer, while the timeout
  // stays far enough away not to interfere.
  explicit AdapterBed(float answerDelay = 0.5f, float timeout = 120.0f) {
    // The loop gets the same scheduler as the network and the provider, so a single Advance moves
    // the delays of both.
    loop.AddService(scheduler);
    AdvertisingSettings settings;
    settings.Provider = "LocalAdNetwork";
    settings.SdkKey = "key-from-the-settings";
    settings.RewardedAdUnitId = "rewarded-unit";
    settings.BannerAdUnitId = "banner-unit";
    settings.AdPlatform = "LocalMediation";
    settings.NoAnswerTimeoutSec = timeout;
    settings.Network.AnswerDelaySec = answerDelay;
    network = std::make_shared<LocalAdNetwork>(settings.Network, bus, scheduler);
    MediationAdsProvider::Hooks hooks;
    hooks.SendAdRevenue = [this](const Analytics::AdRevenue& revenue) { revenues.push_back(revenue); };
    hooks.ClearCacheFolders = [this] { ++cacheClears; };
    provider = std::make_shared<MediationAdsProvider>(network, settings, scheduler, std::move(hooks));
  }
  // Answers are appended, not overwritten, so a callback run twice shows up as an extra entry.
  void Show() {
    provider->ShowRewarded([this](bool paid) { answers.push_back(paid); }, "VideoRewarded");
  }
  void Seconds(double seconds) { loop.Advance(seconds); }

  // Declaration order matters from here on: the loop is built on the world, the scheduler on the
  // loop's time, and the constructor body then uses the loop, bus and scheduler. Destruction runs
  // the other way, so the world outlives the loop.
  Engine::World world;
  Engine::TestLoop loop{world};
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  std::shared_ptr<CoreLogic::Events::EventManager> bus = std::make_shared<CoreLogic::Events::EventManager>();
  std::shared_ptr<LocalAdNetwork> network;
  std::shared_ptr<MediationAdsProvider> provider;
  std::vector<bool> answers;
  std::vector<Analytics::AdRevenue> revenues;
  int cacheClears = 0;
};

TEST(AdAdapter, TheSdkStartsFourRealSecondsAfterTheCoreWithTheKeyOfTheSettingsAndLoads) {
  AdapterBed bed;
  // With the time scale at zero, a delay counted in game time would never end. The steps of 3.9 s
  // and 0.2 s bracket the 4 s mark, reaching 4.1 s.
  bed.loop.GetTime().SetTimeScale(0.0f);
  bed.provider->OnGameCoreReady();
  bed.Seconds(3.9);
  EXPECT_FALSE(bed.network->Initialized());
  EXPECT_FALSE(bed.provider->CanShowRewarded("VideoRewarded")) << "not ready before the SDK";
  bed.Seconds(0.2);
  EXPECT_TRUE(bed.network->Initialized()) << "real time, whatever the time scale";
  EXPECT_EQ(bed.network->SdkKey(), "key-from-the-settings");
  EXPECT_EQ(bed.network->LoadRequests(), 1);
  EXPECT_TRUE(bed.provider->CanShowRewarded("VideoRewarded"));
}

TEST(AdAdapter, FailedLoadsRetryAfterTwoFourAndEightSecondsOfGameTimeAndASuccessResets) {
  AdapterBed bed;
  // The failures must be queued before StartSdk, because the first load goes out inside that call.
  bed.network->FailNextLoads(3);
  bed.provider->StartSdk();
  EXPECT_EQ(bed.network->LoadRequests(), 1);
  EXPECT_EQ(bed.provider->RewardedRetryAttempt(), 1);
  bed.loop.GetTime().SetTimeScale(0.0f);
  bed.Seconds(10);
  EXPECT_EQ(bed.network->LoadRequests(), 1) << "the retry waits while the game stands still";
  bed.loop.GetTime().SetTimeScale(1.0f);
  // The ten frozen seconds counted for nothing, so game time is 1.9 s here and 2.05 s after the
  // next step, just past the first 2 s delay.
  bed.Seconds(1.9);
  EXPECT_EQ(bed.network->LoadRequests(), 1);
  bed.Seconds(0.15);
  EXPECT_EQ(bed.network->LoadRequests(), 2);
  // The second failure adds 4 s to the load sent at about 2 s, so the next is due at about 6 s:
  // this step ends at 5.9 s and the following one at 6.05 s.
  bed.Seconds(3.85);
  EXPECT_EQ(bed.network->LoadRequests(), 2);
  bed.Seconds(0.15);
  EXPECT_EQ(bed.network->LoadRequests(), 3);
  // The third load went out at 6 s (inside the last step), so the fourth is due at 14 s.
  bed.Seconds(7.75);
  EXPECT_EQ(bed.network->LoadRequests(), 3);
  // Game time goes from 13.8 s to 14.1 s, across the due time.
  bed.Seconds(0.3);
  EXPECT_EQ(bed.network->LoadRequests(), 4);
  EXPECT_EQ(bed.provider->RewardedRetryAttempt(), 0) << "the fourth load succeeded";
  EXPECT_TRUE(bed.provider->CanShowRewarded("VideoRewarded"));
  // The delay is two to the power of the attempt, held at 64 s: attempt 6 gives 64, and attempt 9
  // gives 64 as well instead of 512.
  EXPECT_EQ(MediationAdsProvider::RetryDelaySeconds(1), 2.0);
  EXPECT_EQ(MediationAdsProvider::RetryDelaySeconds(6), 64.0);
  EXPECT_EQ(MediationAdsProvider::RetryDelaySeconds(9), 64.0);
}

TEST(AdAdapter, EachEndOfAShownAdAnswersOnceAndLoadsTheNext) {
  const struct {
    const char* name;
    LocalAdOutcome outcome;
    bool paid;
    // Revenue follows the display, not the reward: an ad closed early still reports once, while
    // one that failed to display reports nothing.
    size_t revenues;
  } cases[] = {
      {"reward then hidden", LocalAdOutcome::RewardThenHidden, true, 1},
      {"hidden without reward", LocalAdOutcome::HiddenWithoutReward, false, 1},
      {"display failure", LocalAdOutcome::DisplayFailure, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdapterBed bed;
    bed.provider->StartSdk();
    bed.network->SetOutcome(c.outcome);
    bed.Show();
    EXPECT_TRUE(bed.provider->IsAdShowing());
    EXPECT_TRUE(bed.answers.empty());
    EXPECT_FALSE(bed.provider->CanShowRewarded("VideoRewarded")) << "the loaded ad is on screen";
    bed.Seconds(0.6);
    EXPECT_EQ(bed.answers, std::vector<bool>{c.paid});
    EXPECT_FALSE(bed.provider->IsAdShowing());
    EXPECT_EQ(bed.revenues.size(), c.revenues);
    // One load came from StartSdk and one from the end of the ad; a display failure has to trigger
    // the second too, or no further ad could be shown.
    EXPECT_EQ(bed.network->LoadRequests(), 2) << "the next ad is loaded";
    // 200 s runs well past the 120 s timeout, so a watchdog left armed by the finished ad would
    // add a second answer.
    bed.Seconds(200);
    EXPECT_EQ(bed.answers.size(), 1u) << "the watchdog finds nothing to answer";
  }
}

// The reward of one ad must not leak into the next. The second Show works only because the first
// ad's end has already loaded another.
TEST(AdAdapter, AnAdClosedEarlyAfterAPaidOneAnswersFalse) {
  AdapterBed bed;
  bed.provider->StartSdk();
  bed.Show();
  bed.Seconds(0.6);
  bed.network->SetOutcome(LocalAdOutcome::HiddenWithoutReward);
  bed.Show();
  bed.Seconds(0.6);
  EXPECT_EQ(bed.answers, (std::vector<bool>{true, false}));
}

TEST(AdAdapter, AnAdThatNeverAnswersIsAnsweredFalseByTheWatchdogOnRealTime) {
  AdapterBed bed(0.5f, 120.0f);
  bed.provider->StartSdk();
  bed.network->SetOutcome(LocalAdOutcome::NoAnswer);
  bed.Show();
  // Game time stops once the ad is up, so only a real-time watchdog can fire; the steps end at
  // 119.5 s and 120.5 s, either side of the timeout.
  bed.loop.GetTime().SetTimeScale(0.0f);
  bed.Seconds(119.5);
  EXPECT_TRUE(bed.answers.empty());
  bed.Seconds(1.0);
  EXPECT_EQ(bed.answers, std::vector<bool>{false});
  EXPECT_FALSE(bed.provider->IsAdShowing());
}

TEST(AdAdapter, NotReadyAnswersFalseAtOnce) {
  AdapterBed bed;
  // No time passes in this test, so both refusals have to arrive inside ShowRewarded itself: first
  // with no SDK started, then with the only load failed and its retry still pending.
  bed.Show();
  EXPECT_EQ(bed.answers, std::vector<bool>{false}) << "before the SDK started";
  bed.network->FailNextLoads(1);
  bed.provider->StartSdk();
  bed.Show();
  EXPECT_EQ(bed.answers, (std::vector<bool>{false, false}));
}

TEST(AdAdapter, ThePlayerAnswersOnThePanel) {
  for (const bool watched : {true, false}) {
    AdapterBed bed;
    std::vector<Advertisement::LocalAdShownEvent> panel;
    struct Panel : CoreLogic::Events::Receiver {
      void On(const Advertisement::LocalAdShownEvent& e) { seen->push_back(e); }
      // Must be set before the listener is subscribed, since On dereferences it without a check.
      std::vector<Advertisement::LocalAdShownEvent>* seen = nullptr;
    } listener;
    listener.seen = &panel;
    bed.bus->SubscribeTo<&Panel::On>(&listener);
    bed.network->SetPlayerAnswers(true);
    bed.provider->StartSdk();
    bed.provider->ShowRewarded([&bed](bool paid) { bed.answers.push_back(paid); }, "LevelUp");
    // Ten times the network's answer delay, to show that the delay doesn't end an ad left to the
    // player.
    bed.Seconds(5);
    EXPECT_TRUE(bed.answers.empty()) << "it waits for the player";
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_TRUE(panel[0].Shown);
    EXPECT_EQ(panel[0].Placement, "LevelUp");
    // The answer is checked with no time step in between, so it has to travel through the bus and
    // the provider within this call.
    bed.bus->PushEvent(Advertisement::LocalAdAnswerEvent{watched});
    EXPECT_EQ(bed.answers, std::vector<bool>{watched});
    ASSERT_EQ(panel.size(), 2u);
    EXPECT_FALSE(panel[1].Shown);
    // Pushes true even when the first answer was false, so a late press can't turn a refusal into
    // a reward.
    bed.bus->PushEvent(Advertisement::LocalAdAnswerEvent{true});
    EXPECT_EQ(bed.answers.size(), 1u) << "a second press answers nothing";
  }
}

TEST(AdAdapter, TheBannerIsSwitchedOncePerChangeAndInterstitialsAnswerFalseAtOnce) {
  AdapterBed bed;
  bed.provider->StartSdk();
  bed.provider->SetBannerEnabled(true);
  bed.provider->SetBannerEnabled(true);
  bed.provider->SetBannerEnabled(false);
  // Three calls leave two switches, because the repeated true never reaches the network.
  EXPECT_EQ(bed.network->BannerSwitches(), (std::vector<bool>{true, false}));
  EXPECT_FALSE(bed.provider->BannerEnabled());
  std::vector<bool> interstitial;
  bed.provider->ShowInterstitial([&](bool watched) { interstitial.push_back(watched); }, "Interstitial");
  EXPECT_EQ(interstitial, std::vector<bool>{false});
  EXPECT_FALSE(bed.provider->CanShowInterstitial("Interstitial"));
  EXPECT_FALSE(bed.provider->CanShowAppOpen());
  bed.provider->ClearCache();
  EXPECT_EQ(bed.cacheClears, 1);
}

TEST(AdAdapter, APaidImpressionIsReportedInDollarsWithItsFields) {
  AdapterBed bed;
  bed.provider->StartSdk();
  bed.Show();
  bed.Seconds(0.6);
  // An assertion that stops the test, since the next line indexes the first record.
  ASSERT_EQ(bed.revenues.size(), 1u);
  const Analytics::AdRevenue& r = bed.revenues[0];
  EXPECT_DOUBLE_EQ(r.Revenue, 0.012);
  EXPECT_EQ(r.Currency, "USD");
  // The platform and the ad unit come from the settings in AdapterBed, and the placement further
  // down is the one Show passes.
  EXPECT_EQ(r.AdPlatform, "LocalMediation");
  EXPECT_EQ(r.NetworkName, "LocalAdNetwork");
  EXPECT_EQ(r.AdUnitIdentifier, "rewarded-unit");
  EXPECT_EQ(r.AdFormat, "REWARDED");
  EXPECT_EQ(r.Placement, "VideoRewarded");
  EXPECT_EQ(r.CreativeIdentifier, "local-creative-1");
  EXPECT_EQ(r.NetworkPlacement, "local-placement");
  EXPECT_EQ(r.RevenuePrecision, "exact");
}

TEST(AdAdapter, TheEmptyProviderShowsNothing) {
  Advertisement::EmptyAdvertisementProvider empty;
  std::vector<bool> answers;
  EXPECT_FALSE(empty.CanShowRewarded("VideoRewarded"));
  empty.ShowRewarded([&](bool paid) { answers.push_back(paid); }, "VideoRewarded");
  empty.ShowInterstitial([&](bool paid) { answers.push_back(paid); }, "Interstitial");
  // Both callbacks have already run with false, so a caller waiting for an answer isn't left
  // hanging even with no ads at all.
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  empty.SetBannerEnabled(true);
  // The banner flag is still remembered, though there is no network behind it to switch.
  EXPECT_TRUE(empty.BannerEnabled());
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::AdAdapter
