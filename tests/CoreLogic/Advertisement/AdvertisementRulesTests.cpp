// The advertising gate: which benefit grants a rewarded request without an ad (and in what order it is
// booked), how an ad that goes to the provider stops the game around it and pays once, the cache drops,
// interstitial pacing after a rewarded request and under the benefits, the banner's country and level
// checks, offer pacing, the app-open requests, and the daily allowances with their hooks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/AdvertisingRewardsManager.h"
#include "CoreLogic/Advertisement/BannersData/BannersDataContainer.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/AppOpen/AppOpenEvents.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/BattleLogic/CheatManager.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/BattlePass/IBattlePassFeatures.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/IPurchaseScreen.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/UserIP/UserIpManager.h"
#include "TextStateProvider.h"

namespace TW::RH::CoreLogic::AdvertisementRules {
namespace {

using Advertisement::AdvertisementManager;
using Advertisement::AdvertisingPlacementType;
using Advertisement::TypeReward;

// Plays the ad network. An interstitial is answered inside the call, but a rewarded ad is only
// noted and its callback kept until the test calls Answer, so a test can look at the game while
// the ad is up.
struct ScriptedProvider final : Advertisement::IAdvertisementProvider {
  // Records the ad counter at the moment of the clearing, so a test sees which ad led to it; -1
  // marks a clearing before the counter was hooked up.
  void ClearCache() override { clears.push_back(counter ? counter() : -1); }
  bool CanShowRewarded(std::string_view) override { return rewardedReady; }
  void ShowRewarded(std::function<void(bool)> callback, std::string_view placement) override {
    shownRewarded.emplace_back(placement);
    pending = std::move(callback);
  }
  bool CanShowInterstitial(std::string_view) override { return interstitialReady; }
  void ShowInterstitial(std::function<void(bool)> callback, std::string_view) override {
    ++interstitials;
    callback(true);
  }
  void LoadInterstitial() override {}
  bool CanShowAppOpen() override { return false; }
  void ShowAppOpenWithLoad() override { ++appOpenLoads; }
  void ShowAppOpen() override { ++appOpenShows; }
  [[nodiscard]] bool BannerEnabled() const override { return banner; }
  void SetBannerEnabled(bool value) override { banner = value; }

  // Answers the shown ad, as often as a faulty network might.
  void Answer(bool result) const {
    // The callback stays in pending after the call, which is what makes a second answer possible.
    if (pending) pending(result);
  }

  bool rewardedReady = true;
  bool interstitialReady = true;
  bool banner = true;
  int interstitials = 0;
  int appOpenLoads = 0;
  int appOpenShows = 0;
  std::function<int32_t()> counter;
  std::vector<int32_t> clears;
  std::vector<std::string> shownRewarded;
  std::function<void(bool)> pending;
};

// Holds the two things the gate changes around an ad, the blocker and the time scale. A world has
// it only with withScreen; without it the provider is asked inside the request, so those tests
// need no ticks.
struct Screen final : Shop::IPurchaseScreen {
  [[nodiscard]] float TimeScale() const override { return scale; }
  void SetTimeScale(float value) override { scale = value; }
  void ShowBlocker() override { blocked = true; }
  void HideBlocker() override { blocked = false; }
  float scale = 1.0f;
  bool blocked = false;
};

// premium is the one switch; the other features answer as if the pass gave nothing.
struct Pass final : BattlePass::IBattlePassFeatures {
  bool TryGetEnergyMaxValue(int32_t&) const override { return false; }
  void TryGetAccountExperienceIncreaseProb(float& value) const override { value = 0.0f; }
  [[nodiscard]] bool IsBattleMasterAdsDisabled() const override { return false; }
  [[nodiscard]] bool IsPremiumEnabled() const override { return premium; }
  bool premium = false;
};

struct Progression final : BattleLogic::IBattleProgression {
  [[nodiscard]] int32_t ProgressionLevel() const override { return level; }
  [[nodiscard]] int32_t ProgressionMaxLevel() const override { return 50; }
  [[nodiscard]] Signal<int32_t>& LevelUp() override { return levelUp; }
  int32_t level = 1;
  Signal<int32_t> levelUp;
};

// The fixed seed makes draws from this generator repeat from run to run.
struct Battle final : BattleLogic::IBattleManager {
  [[nodiscard]] const std::shared_ptr<TW::RH::Common::SystemRandom>& Random() const override {
    return random;
  }
  [[nodiscard]] BattleLogic::IProjectilesSystem* ProjectilesSystem() override { return nullptr; }
  [[nodiscard]] Signal<>& StageCompleted() override { return completed; }
  [[nodiscard]] BattleLogic::CheatManager& CheatManager() override { return cheats; }
  std::shared_ptr<TW::RH::Common::SystemRandom> random = std::make_shared<TW::RH::Common::SystemRandom>(7);
  Signal<> completed;
  BattleLogic::CheatManager cheats;
};

// Emitting signal makes a new day begin for the gate without moving the clock.
struct Days final : TimeManagement::IDayRestored {
  [[nodiscard]] Signal<>& DayRestoredSignal() override { return signal; }
  Signal<> signal;
};

// Messages of the three levels go into one list, so a test can look for a text but not for its
// level.
struct Lines final : ILog {
  void ActivateLogMode() override {}
  void Log(std::string_view message) override { lines.emplace_back(message); }
  void LogWarning(std::string_view message) override { lines.emplace_back(message); }
  void LogError(std::string_view message) override { lines.emplace_back(message); }
  std::vector<std::string> lines;
};

// Events go into the same list as the "paid" and "unpaid" lines that AdsWorld::Request adds. One
// shared list lets a test check the order between them, not just that they came.
struct Journal : Events::Receiver {
  void OnWatched(const Advertisement::Events::AdsWatchedEvent& e) {
    lines.push_back("watched " + std::to_string(e.Count));
  }
  void OnComplete(const Advertisement::Events::RewardedAdComplete& e) {
    lines.push_back("complete " + e.Placement + " " + std::to_string(e.Amount));
  }
  void OnAppOpen(const AppOpen::ShowAppOpenEvent&) { lines.emplace_back("app open"); }
  std::vector<std::string> lines;
};

// What the world is built with.
struct WorldSetup {
  // Tests fill this by designated initializers, which must follow the order of declaration, so
  // moving a member can break their build.
  bool premium = false;
  bool skipByPass = false;
  bool interstitialsOffByPass = false;
  bool subscribed = false;
  bool skipBySubscription = false;
  bool noAds = false;
  bool withScreen = false;
  // When false, the advertising parts of the common data stay unset, and the flags and numbers
  // that would go into them have no effect.
  bool withCommonData = true;
  int32_t amountAdsView = 2;
  int32_t maxCountAdsUpgrade = 3;
  int32_t freeSessions = 1;
  float endGameRunChance = 0.5f;
};

// Builds the gate on real no-ads, subscription, app-open and country managers and plays the rest
// with the small types above. Config, pass, progression and screen are shared by pointer, so a
// test may change them after construction. Callbacks capture this and the bus is given the address
// of journal, so a world must not be copied or moved.
class AdsWorld {
 public:
  explicit AdsWorld(WorldSetup setup = {}) {
    // Order matters below: the clock stands at kStart before a manager is set up, and saved texts
    // are written before the Setup of the manager that reads them, or it would start without them.
    time->LockTime(kStart);
    config->AdditionalAds = true;
    auto common = std::make_shared<Defaults::Data::CommonData>();
    if (setup.withCommonData) {
      Advertisement::AdvertisingCommonData data;
      // This wait of 120 s is behind most times in the tests: it holds interstitials back after
      // the start and after a shown rewarded ad, and offers after a write of their counter.
      data.OfferMinTimeSec = 120;
      data.HasBattlePassSkipRewarded = setup.skipByPass;
      data.HasBattlePassDisableInterstitials = setup.interstitialsOffByPass;
      data.HasSubscriptionSkipRewarded = setup.skipBySubscription;
      common->AdvertisingCommonData() = data;
      Advertisement::AdvertisingOptionsData options;
      options.amountAdsHardCurrency_ = setup.amountAdsView;
      options.maxCountAdsUpgradeEquip_ = setup.maxCountAdsUpgrade;
      options.freeSessionsDailyCount_ = setup.freeSessions;
      options.rewardedEndGameRunChance_ = setup.endGameRunChance;
      options.timeRewardBonusMainMenu_ = 15;
      common->AdvertisingData() = options;
    }
    const auto definitions = std::make_shared<const Common::Definitions>(Common::Definitions::FromJson(
        R"({"container":[{"$type":"TW.RH.CoreLogic.Data.IapDataContainer","coinPacks":[],"premiumChestPacks":[],
          "offerPacks":[],"battlePassPacks":[],"packsData":[],"subscriptions":[],"noAdsInAppDatas":[],
          "mergeOfferData":[],"specialItemsSaleItemsData":[],"noAdsCommonData":{"isActive":true}}]})"));
    auto defs = std::make_shared<Defaults::DefsManager>(
        saves, nullptr, bus, common, definitions->Find<Data::IapDataContainer>(), nullptr, nullptr, nullptr);
    // The purchase is planted as saved state, because buying would need the shop, and that is
    // passed below as a dependency that cannot be resolved.
    if (setup.noAds) saves->texts[std::string(NoAds::NoAdsManager::kFullTypeName)] = R"({"IsActive":true})";
    auto noAds = std::make_shared<NoAds::NoAdsManager>(
        saves, nullptr, bus, defs,
        Container::LazyDependency<Shop::ShopManager>(std::weak_ptr<Container::IServiceProvider>()));
    noAds->Setup();
    if (setup.subscribed)
      saves->texts[std::string(Subscription::SubscriptionStateManager::kFullTypeName)] =
          R"({"HasSubscription":true,"NextDailyReward":0})";
    auto subscription = std::make_shared<Subscription::SubscriptionStateManager>(saves, nullptr, bus);
    subscription->Setup();
    pass->premium = setup.premium;
    userIp->Setup();
    auto clock = std::make_shared<TimeManagement::TimeTool>(time, config, nullptr);
    // A second start of the day, an hour and a half after the first: the start rules allow an ad.
    saves->texts[std::string(AppOpen::AppOpenManager::kFullTypeName)] =
        R"({"LastDayLoadingAppShowed":)" + std::to_string(kStart - 5'400'000) + R"(,"EntersCountByDay":1})";
    AppOpen::Data::AppOpenDataContainer appOpenData;
    appOpenData.LoadingData = {3600, 1, true};
    appOpenData.ReOpenData = {30, 0, true};
    auto appOpen = std::make_shared<AppOpen::AppOpenManager>(
        saves, nullptr, bus, std::make_shared<const AppOpen::Data::AppOpenDataContainer>(appOpenData), noAds,
        clock);
    appOpen->Setup();
    // Level 3 is the lowest at which a banner may show: the banner test gets a no at 2 and a yes
    // at 3.
    banners->CommonData = {true, 3};
    Advertisement::BannersData::BannersGroupData europe;
    europe.id_ = "europe";
    europe.Geos = {"DE", "FR"};
    europe.IsActive = true;
    Advertisement::BannersData::BannersGroupData quiet;
    quiet.id_ = "quiet";
    quiet.Geos = {"JP"};
    quiet.IsActive = false;
    banners->BannersGroups.insert_or_assign("europe", europe);
    banners->BannersGroups.insert_or_assign("quiet", quiet);

    // The template argument is the type a service is registered under, so the test types have to
    // be added as their interfaces. The screen is left out when not asked for, and the gate has to
    // work without one.
    Container::ServiceCollection services;
    services.AddInstance<const Configurations::MainConfig>(config);
    services.AddInstance<TimeManagement::TimeTool>(clock);
    services.AddInstance(defs);
    services.AddInstance(noAds);
    services.AddInstance(subscription);
    services.AddInstance(appOpen);
    services.AddInstance(userIp);
    services.AddInstance<const Advertisement::BannersData::BannersDataContainer>(banners);
    services.AddInstance<BattlePass::IBattlePassFeatures>(pass);
    services.AddInstance<BattleLogic::IBattleProgression>(progression);
    services.AddInstance<BattleLogic::IBattleManager>(battle);
    services.AddInstance<TimeManagement::IDayRestored>(days);
    if (setup.withScreen) services.AddInstance<Shop::IPurchaseScreen>(screen);
    container = Container::ServiceProvider::Build(services);
    ads = std::make_shared<AdvertisementManager>(saves, log, bus,
                                                 AdvertisementManager::Services::From(container));
    ads->SetProvider(provider);
    ads->Setup();
    // Hooked up only now because the reading goes through ads, which does not exist earlier.
    provider->counter = [this] { return ads->AdsCounter(); };
    // Subscribed after Setup, so events of the start itself are not in the journal.
    bus->SubscribeTo<&Journal::OnWatched>(&journal);
    bus->SubscribeTo<&Journal::OnComplete>(&journal);
    bus->SubscribeTo<&Journal::OnAppOpen>(&journal);
  }

  // Moves the clock but runs no tick, so work put off to a later frame waits until a test calls
  // Tick on the gate.
  void At(int64_t seconds) { time->LockTime(kStart + seconds * 1000); }
  // The result tells whether the request was accepted, the journal whether it was paid: a shown ad
  // returns true with no line yet, a refusal returns false with "unpaid" already written.
  bool Request(int64_t amount = 1) {
    return ads->TryToShowRewarded(
        AdvertisementManager::VideoRewarded,
        [this](bool paid) { journal.lines.push_back(paid ? "paid" : "unpaid"); },
        AdvertisingPlacementType::Resurrection, TypeReward::ExtraLife, amount);
  }

  static constexpr int64_t kStart = 1'800'000'000'000;
  std::shared_ptr<Events::EventManager> bus = std::make_shared<Events::EventManager>();
  std::shared_ptr<Tests::TextStateProvider> saves = std::make_shared<Tests::TextStateProvider>();
  std::shared_ptr<TimeManagement::SharedLogicTime> time = std::make_shared<TimeManagement::SharedLogicTime>();
  std::shared_ptr<Configurations::MainConfig> config = std::make_shared<Configurations::MainConfig>();
  std::shared_ptr<Pass> pass = std::make_shared<Pass>();
  std::shared_ptr<Progression> progression = std::make_shared<Progression>();
  std::shared_ptr<Battle> battle = std::make_shared<Battle>();
  std::shared_ptr<Days> days = std::make_shared<Days>();
  std::shared_ptr<Screen> screen = std::make_shared<Screen>();
  std::shared_ptr<Lines> log = std::make_shared<Lines>();
  std::shared_ptr<UserIP::UserIpManager> userIp =
      std::make_shared<UserIP::UserIpManager>(saves, nullptr, bus);
  std::shared_ptr<Advertisement::BannersData::BannersDataContainer> banners =
      std::make_shared<Advertisement::BannersData::BannersDataContainer>();
  std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
  // Kept so that a test can build a second gate from the same services.
  std::shared_ptr<Container::ServiceProvider> container;
  std::shared_ptr<AdvertisementManager> ads;
  Journal journal;
};

// ---- benefits --------------------------------------------------------------------------------------

TEST(AdvertisementGate, ABenefitGrantsTheRequestBeforeItReturnsInTheBookedOrderWithoutAnAd) {
  // The expected journal fixes the order: the ad is counted, the caller is paid, then the
  // completion is told with the amount asked for, 5. The third case sets premium without a skip
  // flag, so its grant can come just from the purchase.
  const struct {
    const char* name;
    WorldSetup setup;
  } cases[] = {
      {"premium pass that skips", {.premium = true, .skipByPass = true, .withScreen = true}},
      {"subscription that skips", {.subscribed = true, .skipBySubscription = true, .withScreen = true}},
      {"no-ads purchase, whatever the flags", {.premium = true, .noAds = true, .withScreen = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld world(c.setup);
    world.screen->scale = 0.75f;
    // Second 100 lies inside the 120 s block of the start. Had the grant begun a block of its own,
    // it would last to 220 and the check at 121 would fail.
    world.At(100);
    EXPECT_TRUE(world.Request(5));
    EXPECT_EQ(world.journal.lines,
              (std::vector<std::string>{"watched 1", "paid", "complete VideoRewarded 5"}));
    EXPECT_EQ(world.ads->AdsCounter(), 1);
    EXPECT_TRUE(world.provider->shownRewarded.empty()) << "no ad";
    EXPECT_FALSE(world.screen->blocked);
    EXPECT_FLOAT_EQ(world.screen->scale, 0.75f) << "no time-scale change";
    EXPECT_FALSE(world.ads->IsRewardedShowing());
    world.At(121);
    // A no-ads purchase switches interstitials off anyway, so the check would say nothing about
    // the block.
    if (!c.setup.noAds) {
      EXPECT_TRUE(world.ads->CanShowInterstitial(AdvertisementManager::Interstitial))
          << "the interstitial block of the start is all there is";
    }
  }
}

TEST(AdvertisementGate, APassOrSubscriptionWithoutItsFlagStillNeedsAnAd) {
  for (const WorldSetup setup : {WorldSetup{.premium = true}, WorldSetup{.subscribed = true}}) {
    AdsWorld world(setup);
    EXPECT_TRUE(world.Request());
    EXPECT_EQ(world.provider->shownRewarded, std::vector<std::string>{"VideoRewarded"});
    EXPECT_TRUE(world.journal.lines.empty());
  }
}

TEST(AdvertisementGate, NoProviderReadyAnswersFalseAtOnceAndBlocksNothing) {
  AdsWorld world({.withScreen = true});
  world.provider->rewardedReady = false;
  // A refused request must not start the wait: one begun at 100 would last to 220, so the yes at
  // 121 shows there is none.
  world.At(100);
  EXPECT_FALSE(world.Request());
  EXPECT_EQ(world.journal.lines, std::vector<std::string>{"unpaid"});
  EXPECT_FALSE(world.screen->blocked);
  world.At(121);
  EXPECT_TRUE(world.ads->CanShowInterstitial(AdvertisementManager::Interstitial));

  // The provider is ready again, so the two refusals that follow come from the switch alone.
  world.provider->rewardedReady = true;
  world.ads->IsCheatOff = true;
  EXPECT_FALSE(world.Request()) << "ads switched off by the developer panel";
  EXPECT_FALSE(world.ads->CanShowInterstitial(AdvertisementManager::Interstitial));

  AdsWorld none({.withScreen = true});
  none.ads->SetProvider(nullptr);
  EXPECT_FALSE(none.Request());
  EXPECT_EQ(none.journal.lines, std::vector<std::string>{"unpaid"});
}

TEST(AdvertisementGate, ABenefitStillGrantsWhileAdsAreSwitchedOff) {
  AdsWorld world({.noAds = true});
  world.ads->IsCheatOff = true;
  EXPECT_TRUE(world.Request());
  EXPECT_EQ(world.journal.lines.back(), "complete VideoRewarded 1");
}

// ---- the shown ad ----------------------------------------------------------------------------------

TEST(AdvertisementGate, TheGameStandsStillBehindTheBlockerUntilTheProviderAnswersAndPaysOnce) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    // With a screen the request passes through three steps: the call raises the blocker, the first
    // tick stops the time scale, and the second asks the provider. Merging or adding a step fails
    // the checks between the ticks.
    AdsWorld world({.withScreen = true});
    // Not 1, so that bringing back the former scale can be told from simply setting normal speed.
    world.screen->scale = 0.5f;
    EXPECT_TRUE(world.Request(3));
    EXPECT_TRUE(world.screen->blocked);
    EXPECT_FLOAT_EQ(world.screen->scale, 0.5f) << "the time scale goes to 0 a frame later";
    EXPECT_TRUE(world.provider->shownRewarded.empty());
    world.ads->Tick({});
    EXPECT_FLOAT_EQ(world.screen->scale, 0.0f);
    EXPECT_TRUE(world.provider->shownRewarded.empty()) << "the provider is asked one frame after that";
    world.ads->Tick({});
    EXPECT_EQ(world.provider->shownRewarded, std::vector<std::string>{"VideoRewarded"});
    // The first ad is still unanswered, so this request is turned down with its own "unpaid". That
    // line is cleared below so the later lists hold only what the answer causes.
    EXPECT_FALSE(world.Request()) << "one ad at a time";
    EXPECT_EQ(world.journal.lines, std::vector<std::string>{"unpaid"});
    world.journal.lines.clear();

    world.provider->Answer(watched);
    // The second answer must find nothing left to do; paid again, a watched ad would leave six
    // lines and a counter of 2.
    world.provider->Answer(watched);
    EXPECT_FALSE(world.screen->blocked);
    EXPECT_FLOAT_EQ(world.screen->scale, 0.5f);
    if (watched) {
      EXPECT_EQ(world.journal.lines,
                (std::vector<std::string>{"watched 1", "paid", "complete VideoRewarded 3"}));
      EXPECT_EQ(world.ads->AdsCounter(), 1);
    } else {
      // An ad closed early still gets its callback, with false, but neither event and no count.
      EXPECT_EQ(world.journal.lines, std::vector<std::string>{"unpaid"});
      EXPECT_EQ(world.ads->AdsCounter(), 0);
    }
  }
}

TEST(AdvertisementGate, ARequestThatGoesToTheProviderBlocksInterstitialsForTheOfferTime) {
  for (const bool watched : {true, false}) {
    AdsWorld world;
    // At 500 the block of the start is long over, so the one seen next belongs to the request: 500
    // + 120 = 620, closed at 619 and open at 620. Closing the ad early does not shorten it.
    world.At(500);
    ASSERT_TRUE(world.ads->CanShowInterstitial(AdvertisementManager::Interstitial));
    EXPECT_TRUE(world.Request());
    world.provider->Answer(watched);
    world.At(619);
    EXPECT_FALSE(world.ads->CanShowInterstitial(AdvertisementManager::Interstitial));
    world.At(620);
    EXPECT_TRUE(world.ads->CanShowInterstitial(AdvertisementManager::Interstitial));
  }
}

TEST(AdvertisementGate, TheNinthAndNineteenthCompletedAdsDropTheProvidersCache) {
  AdsWorld world;
  // The clock stays at kStart for all twenty rounds, so rewarded ads are not held back by the
  // block on interstitials. The recorded 9 and 19 show that the counter was already raised when
  // the cache was dropped.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(world.Request());
    world.provider->Answer(true);
  }
  EXPECT_EQ(world.provider->clears, (std::vector<int32_t>{9, 19}));
  EXPECT_EQ(world.ads->AdsCounter(), 20);
}

TEST(AdvertisementGate, CountersAreSavedAndComeBackAtTheNextStart) {
  AdsWorld world;
  ASSERT_TRUE(world.Request());
  world.provider->Answer(true);
  // Differs from the ad counter's 1, so mixing up the two in the save would show.
  world.ads->SetOfferCounter(4);
  (void)world.saves->Save(false, {});
  const auto again = std::make_shared<AdvertisementManager>(
      world.saves, nullptr, world.bus, AdvertisementManager::Services::From(world.container));
  again->Setup();
  EXPECT_EQ(again->AdsCounter(), 1);
  EXPECT_EQ(again->OfferCounter(), 4);
  EXPECT_FALSE(again->CanShowInterstitial(AdvertisementManager::Interstitial)) << "the block of a start";
}

// ---- interstitials under the benefits --------------------------------------------------------------

TEST(AdvertisementGate, BenefitsSwitchInterstitialsOff) {
  const struct {
    const char* name;
    WorldSetup setup;
    bool allowed;
  } cases[] = {
      {"none", {}, true},
      {"premium pass without its flag", {.premium = true}, true},
      {"premium pass with its flag", {.premium = true, .interstitialsOffByPass = true}, false},
      {"no-ads purchase", {.noAds = true}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld world(c.setup);
    // One second past the block of the start, so a refusal here comes from the benefit.
    world.At(121);
    EXPECT_EQ(world.ads->TryToShowInterstitial(AdvertisementManager::Interstitial), c.allowed);
    EXPECT_EQ(world.provider->interstitials, c.allowed ? 1 : 0);
    EXPECT_EQ(world.ads->InterstitialCounter(), c.allowed ? 1 : 0);
    // An interstitial counts in the general ad counter as well as in its own.
    EXPECT_EQ(world.ads->AdsCounter(), c.allowed ? 1 : 0);
  }
}

// ---- banner ----------------------------------------------------------------------------------------

TEST(AdvertisementGate, TheBannerNeedsAnActiveGroupListingTheCountryAndTheLevel) {
  const struct {
    const char* name;
    const char* country;  // none: the lookup has not answered
    int32_t level;
    bool noAds;
    bool expected;
  } cases[] = {
      {"unknown country", nullptr, 10, false, false},
      {"listed country below the level", "DE", 2, false, false},
      {"listed country at the level", "FR", 3, false, true},
      {"country of an inactive group", "JP", 10, false, false},
      {"country in no group", "US", 10, false, false},
      {"no-ads purchase", "DE", 10, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld world({.noAds = c.noAds});
    if (c.country != nullptr) world.userIp->SetUserCountryInfo(c.country);
    world.progression->level = c.level;
    // Starts at the opposite of the expected answer, so the check below passes only if
    // CanShowBanner writes the switch, for a no as well as for a yes.
    world.provider->banner = !c.expected;
    EXPECT_EQ(world.ads->CanShowBanner(), c.expected);
    EXPECT_EQ(world.provider->banner, c.expected) << "the provider's banner is switched to the answer";
  }
}

TEST(AdvertisementGate, WithoutTheAdvertisingOptionsTheBannerIsNoAndLeftAlone) {
  AdsWorld world({.withCommonData = false});
  world.userIp->SetUserCountryInfo("DE");
  world.progression->level = 10;
  // Country and level would both do; just the advertising data is missing. The switch stays on
  // here, whereas a no in the test above turns it off.
  world.provider->banner = true;
  EXPECT_FALSE(world.ads->CanShowBanner());
  EXPECT_TRUE(world.provider->banner);
}

// ---- offers and app-open ---------------------------------------------------------------------------

TEST(AdvertisementGate, WritingTheOfferCounterClosesOffersForTheOfferTime) {
  AdsWorld world;
  // Offers have no wait at the start, unlike interstitials. After the write at 10 the 120 s must
  // be exceeded, so 130 is still closed and 131 open, whereas an interstitial is let through on
  // the exact second.
  world.At(10);
  EXPECT_TRUE(world.ads->CanShowOffer()) << "the first offer moment may count at once";
  world.ads->SetOfferCounter(1);
  EXPECT_EQ(world.ads->OfferCounter(), 1);
  world.At(130);
  EXPECT_FALSE(world.ads->CanShowOffer());
  world.At(131);
  EXPECT_TRUE(world.ads->CanShowOffer());
}

TEST(AdvertisementGate, AnAllowedStartRequestRaisesTheAppOpenEventAndAReturnOnlyLogsWithoutAnAd) {
  AdsWorld world;
  world.ads->TryToShowAppOpenAd();
  EXPECT_EQ(world.journal.lines, std::vector<std::string>{"app open"});
  EXPECT_EQ(world.provider->appOpenLoads, 1);

  // Both lists are emptied so that what follows belongs to the return request alone. It runs on
  // the next tick, where the provider reports no ad ready: no event and no show, just the log
  // line.
  world.journal.lines.clear();
  world.log->lines.clear();
  world.ads->TryToShowAppReOpenAd();
  EXPECT_TRUE(world.log->lines.empty()) << "the return request waits a frame";
  world.ads->Tick({});
  EXPECT_TRUE(world.journal.lines.empty());
  EXPECT_EQ(world.provider->appOpenShows, 0);
  EXPECT_NE(std::find(world.log->lines.begin(), world.log->lines.end(), "App open not loaded"),
            world.log->lines.end());
}

// ---- daily allowances and hooks --------------------------------------------------------------------

TEST(AdvertisingAllowances, ANewStateStartsFullAndTheDailyResetRefillsIt) {
  AdsWorld world({.amountAdsView = 2, .maxCountAdsUpgrade = 3, .freeSessions = 1});
  EXPECT_EQ(world.ads->CountAvailableShowCurrencyAd(), 2);
  EXPECT_EQ(world.ads->CountAvailableAdsUpgrade(), 3);
  EXPECT_TRUE(world.ads->IsFreeHardCurrencyAvailable());
  int changes = 0;
  int restored = 0;
  auto a = world.ads->CountAvailableChange.Connect([&] { ++changes; });
  auto b = world.ads->DayRestored.Connect([&] { ++restored; });
  EXPECT_TRUE(world.ads->OnSoftCurrencyByAdsShowed(10));
  EXPECT_TRUE(world.ads->OnHardCurrencyByAdsShowed(10));
  world.ads->SetCountAvailableAdsUpgrade(0);
  // Uses up the one free session but adds no change: the two views and the write to the upgrade
  // count make the 3.
  world.ads->OnFreeSessionStarted();
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(world.ads->IsFreeHardCurrencyAvailable());
  EXPECT_FALSE(world.ads->IsFreeSessionAvailable());
  // The reset refills both counts, each with a change of its own, so 3 becomes 5, while
  // DayRestored is raised once.
  world.days->signal.Emit();
  EXPECT_EQ(world.ads->CountAvailableShowCurrencyAd(), 2);
  EXPECT_EQ(world.ads->CountAvailableAdsUpgrade(), 3);
  EXPECT_TRUE(world.ads->IsFreeSessionAvailable());
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(changes, 5);
}

TEST(AdvertisingAllowances, NoViewLeftCreditsNothingAndCallsNothing) {
  AdsWorld world({.amountAdsView = 0});
  int changes = 0;
  auto a = world.ads->CountAvailableChange.Connect([&] { ++changes; });
  EXPECT_FALSE(world.ads->OnSoftCurrencyByAdsShowed(10));
  EXPECT_FALSE(world.ads->OnHardCurrencyByAdsShowed(10));
  EXPECT_FALSE(world.ads->OnFestivalCurrencyByAdsShowed(10));
  EXPECT_FALSE(world.ads->OnAmethystCurrencyByAdsShowed(10));
  EXPECT_EQ(world.ads->CountAvailableShowCurrencyAd(), 0);
  EXPECT_EQ(changes, 0);
  // Negative values are ignored, not clamped to 0: the upgrade count keeps its 3.
  world.ads->SetCountAvailableAdsUpgrade(-1);
  world.ads->SetCountAvailableShowCurrencyAd(-1);
  EXPECT_EQ(world.ads->CountAvailableAdsUpgrade(), 3);
  EXPECT_EQ(changes, 0) << "a negative write changes nothing";
}

TEST(AdvertisingAllowances, NegativeConfiguredAllowancesLeaveTheCountersAtTheReset) {
  // The reset must not write a negative setting over a count, so the 5 set by hand survives it.
  // Free sessions have a setting of 4 and stay available.
  AdsWorld world({.amountAdsView = -1, .maxCountAdsUpgrade = -1, .freeSessions = 4});
  world.ads->SetCountAvailableShowCurrencyAd(5);
  world.ads->OnDayRestored();
  EXPECT_EQ(world.ads->CountAvailableShowCurrencyAd(), 5);
  EXPECT_TRUE(world.ads->IsFreeSessionAvailable());
}

TEST(AdvertisingAllowances, TheEndOfRunOfferFollowsItsChanceAndTheAdditionalAdsSwitch) {
  // Chances of 1 and 0 give the same answer whatever number is drawn, so fifty tries need no known
  // random sequence.
  AdsWorld always({.endGameRunChance = 1.0f});
  AdsWorld never({.endGameRunChance = 0.0f});
  int alwaysShown = 0;
  int neverShown = 0;
  for (int i = 0; i < 50; ++i) {
    alwaysShown += always.ads->CanShowRewardedEndGameRun() ? 1 : 0;
    neverShown += never.ads->CanShowRewardedEndGameRun() ? 1 : 0;
  }
  EXPECT_EQ(alwaysShown, 50);
  EXPECT_EQ(neverShown, 0);
  // The switch beats the chance: even at 1.0 the offer is refused. The config object is shared, so
  // the change reaches the gate at once.
  always.config->AdditionalAds = false;
  EXPECT_FALSE(always.ads->CanShowRewardedEndGameRun());
  EXPECT_EQ(always.ads->RiseBonusRewardTime(), 15);
}

TEST(AdvertisingAllowances, PlacementsMapToTheirRewardKindAndUnknownNamesReadAsDefault) {
  EXPECT_EQ(AdvertisementManager::RewardTypeOfPlacement("RevivePlayer"), TypeReward::ExtraLife);
  EXPECT_EQ(AdvertisementManager::RewardTypeOfPlacement("GetEnergy"), TypeReward::Energy);
  EXPECT_EQ(AdvertisementManager::RewardTypeOfPlacement("RewardedEndOfGameRun"),
            TypeReward::MaterialsAndSoft);
  EXPECT_EQ(AdvertisementManager::RewardTypeOfPlacement("NoSuchPlacement"), TypeReward::Miss);
  // Adding or removing a placement has to change this number too, which is the moment to check its
  // reward kind in the mapping.
  EXPECT_EQ(AdvertisementManager::kPlacements.size(), 17u);
}

}  // namespace
}  // namespace TW::RH::CoreLogic::AdvertisementRules
