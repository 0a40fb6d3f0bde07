// The placement at game moments over the whole rules layer: an offer first, then the altar banner (stage
// loaded only), the subscription and battle pass promotions on the counter's cycles, an interstitial that
// pauses the game until it ends; how moments count; the merge offer after the fusion window; and the
// app-open request on return from the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/StoreWorld.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Advertisement/ShowAdvertisingManager.h"
#include "ScenicLogic/AppOpen/AppOpenController.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"

namespace TW::RH::Tests::Placement {
namespace {

namespace SL = TW::RH::ScenicLogic;
using Store::kStart;
using Store::CL::Offer::OfferTriggers;

// An interstitial provider whose adverts end when the test says so (or at once).
struct InterstitialProvider final : Store::CL::Advertisement::IAdvertisementProvider {
  void ClearCache() override {}
  bool CanShowRewarded(std::string_view) override { return false; }
  // Answers false inside the call, so whoever asks for a rewarded advert here gets a reply at once
  // and never waits on the test.
  void ShowRewarded(std::function<void(bool)> callback, std::string_view) override { callback(false); }
  bool CanShowInterstitial(std::string_view) override { return true; }
  // The callback is either run inside this call or kept in `pending`, which lets a test put the
  // advert's end before or after the caller's own return. The count goes up first, so it also
  // covers an advert that has not ended.
  void ShowInterstitial(std::function<void(bool)> callback, std::string_view) override {
    ++shown;
    if (endAtOnce) {
      callback(true);
    } else {
      pending = std::move(callback);
    }
  }
  void LoadInterstitial() override {}
  bool CanShowAppOpen() override { return false; }
  void ShowAppOpenWithLoad() override {}
  void ShowAppOpen() override {}
  [[nodiscard]] bool BannerEnabled() const override { return false; }
  void SetBannerEnabled(bool) override {}

  int shown = 0;
  bool endAtOnce = false;
  // Holds the callback of the latest unfinished advert. It is empty until a request comes with
  // `endAtOnce` off, and calling an empty std::function throws, so a test must have an accepted
  // request before it calls this. A second held request would replace the first without answering
  // it.
  std::function<void(bool)> pending;
};

// The windows requested, by name.
struct Windows : Store::CL::Events::Receiver {
  // Every show request adds one name, "?" when it carries no data, so the length of `names` is the
  // number of requests. The data is kept by shared pointer, so a test can still cast and read it
  // after the event is gone.
  void On(const SL::Battle::BattleShowWindowEvent& e) {
    names.push_back(e.windowData ? e.windowData->WindowName() : "?");
    last = e.windowData;
  }
  std::vector<std::string> names;
  std::shared_ptr<SL::Battle::Types::IWindowData> last;
};

// Plain lines and warnings share one list in the order they came; errors have their own, so a test
// can count reported errors without filtering out the rest.
struct Lines final : Store::CL::ILog {
  void ActivateLogMode() override {}
  void Log(std::string_view m) override { lines.emplace_back(m); }
  void LogWarning(std::string_view m) override { lines.emplace_back(m); }
  void LogError(std::string_view m) override { errors.emplace_back(m); }
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

// Definitions with the advertising cycles given and, when `offers`, one offer "starter" (a timed pack)
// on the stage-loaded moment from hero level 1.
std::string Definitions(int32_t subFrequency, int32_t subAfter, int32_t passFrequency, int32_t passAfter,
                        int32_t interstitialLevel = 1, bool offers = false) {
  // Starts from the store's shared definitions and changes only the advertising values, so the
  // rest of the rules run on the usual data. The ordered JSON type keeps the keys in their source
  // order through parsing and dumping.
  auto doc = nlohmann::ordered_json::parse(Store::StoreDefinitions());
  for (auto& record : doc["container"]) {
    if (record["$type"] != "TW.RH.CoreLogic.Defaults.Data.CommonData") continue;
    auto& ad = record["advertisingCommonData"];
    // A promotion is due by the offer counter: the frequency is the length of the cycle and the
    // after-number its first place. With 5 and 2 it falls on counters 2, 7 and 12; with 1 and 0 on
    // every counter.
    ad["SubscriptionFrequency"] = subFrequency;
    ad["SubscriptionShowAfterNumber"] = subAfter;
    ad["BattlePassFrequency"] = passFrequency;
    ad["BattlePassAfterNumber"] = passAfter;
    ad["LevelToStartInterstitial"] = interstitialLevel;
  }
  // The offer has no cooldown of its own and a show limit of 1, so it wins one stage-loaded moment
  // and is then spent. The offer test fires the same moment twice and relies on that.
  if (offers)
    doc["container"].push_back(
        nlohmann::ordered_json::parse(R"({"$type":"TW.RH.CoreLogic.Offer.Data.OfferDataContainer",
      "commonData":{"offerShowingCooldown":0},"colors":[],
      "offers":[{"id":"starter","triggerId":"t_start","isActive":true,"showLimit":1}],"specialOffers":[],
      "conditions":[{"offerId":"starter","conditionType":1,"compareCounter":1,"compareType":5}],
      "triggers":[{"id":"t_start","triggerType":3}]})"));
  return doc.dump();
}

// Wires the real rules managers to a placement, with a scripted interstitial provider and a
// recorder for the requested windows. Two clocks are in play: Wait moves the rules' time, while
// the loop moves the scheduler's, and neither moves the other.
class PlacementBed {
 public:
  // The order matters: the definitions must be in the device before the world is built from it,
  // and the managers are fetched only from a started world.
  explicit PlacementBed(std::string definitions) {
    device.definitions = std::move(definitions);
    game = std::make_unique<Store::StoreWorld>(device);
    game->Started();
    // The scheduler gets its turns from the loop. Without this, work left to the end of the frame
    // would not run when a test steps the loop, and no window would be seen.
    loop.AddService(scheduler);
    ads = game->Get<Store::CL::Advertisement::AdvertisementManager>();
    ads->SetProvider(provider);
    pause = game->Get<Store::CL::TimeManagement::PauseManager>();
    mercenaries = game->Get<Store::CL::BattleLogic::Mercenary::MercenaryManager>();
    placement = std::make_unique<SL::Advertisement::ShowAdvertisingManager>(mercenaries, game->bus, nullptr,
                                                                            scheduler);
    // The bed keeps its own pointers to the advert and pause managers it hands over here, so tests
    // read the same counter and pause state that the placement works on.
    SL::Advertisement::ShowAdvertisingManager::Placement services;
    services.Offers = game->Get<Store::CL::Offer::OfferManager>();
    services.Shop = game->Get<Store::CL::Shop::ShopManager>();
    services.Ads = ads;
    services.Pause = pause;
    services.Defs = game->Get<Store::CL::Defaults::DefsManager>();
    // Both answers read the bed's flags at the time of the call, so a test can buy the pass or
    // subscribe halfway through. They capture `this`, so the bed must stay where it was built.
    services.HasBoughtBattlePass = [this] { return passBought; };
    services.HasSubscription = [this] { return subscribed; };
    services.Log = log;
    placement->StartPlacement(std::move(services));
    // The recorder joins after the placement has started, so `names` holds only what is requested
    // once the bed is ready.
    game->bus->SubscribeTo<&Windows::On>(&windows);
  }
  // A hero at the altar's level with a mercenary's gathering waiting: the altar banner is due.
  void AltarBannerDue() {
    // Two conditions make the banner due: the hero's level, set to 5 here, and something collected
    // by a mercenary. The final assertion confirms them before a test builds on them.
    game->Get<Store::CL::BattleLogic::BattleManager>()->State()->ProgressionState =
        Store::CL::Characters::ProgressionState{0.0f, 5};
    // A failed ASSERT returns from this helper only, not from the test that called it. Callers
    // therefore wrap the call in ASSERT_NO_FATAL_FAILURE.
    auto* miner = mercenaries->GetMercenaryStateByType("miner");
    ASSERT_NE(miner, nullptr);
    miner->OnlineCollect = 10;
    ASSERT_TRUE(mercenaries->CanShowAltarBanner());
  }
  // Moves the rules' clock on.
  void Wait(int64_t seconds) {
    // The rules' clock is in milliseconds and is set as an absolute time, so the waits add up in
    // `now`: Wait(120) and then Wait(1) leave it 121000 past the start.
    now += seconds * 1000;
    game->SetNow(now);
  }
  // One moment, then the end of its frame.
  void Moment(OfferTriggers trigger) {
    // The trigger decides and counts at once, but a window is requested only at the end of the
    // frame. The step is what makes it visible in `names`.
    placement->TryShowAdOnTrigger(trigger);
    loop.Step();
  }

  Store::StoreDevice device;
  std::unique_ptr<Store::StoreWorld> game;
  Engine::World world;
  Engine::TestLoop loop{world};
  // Built from the loop's time, so it has to be declared after `loop`, which in turn needs
  // `world`: members are initialised in the order of their declaration.
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  std::shared_ptr<InterstitialProvider> provider = std::make_shared<InterstitialProvider>();
  std::shared_ptr<Store::CL::Advertisement::AdvertisementManager> ads;
  std::shared_ptr<Store::CL::TimeManagement::PauseManager> pause;
  std::shared_ptr<Store::CL::BattleLogic::Mercenary::MercenaryManager> mercenaries;
  std::shared_ptr<Lines> log = std::make_shared<Lines>();
  std::unique_ptr<SL::Advertisement::ShowAdvertisingManager> placement;
  // Declared after `game`, so it is destroyed before the bus it listens on.
  Windows windows;
  // Bought by default, which keeps the battle pass promotion out of the way. Tests about that
  // promotion, or about what beats it, set this to false.
  bool passBought = true;
  bool subscribed = false;
  int64_t now = kStart;
};

// The pass counts as bought and an interstitial level of 99 is out of a new hero's reach, so only
// the subscription can answer. Fourteen moments run through counters 0 to 13, enough for three
// full hits of the cycle and one empty moment after the last.
TEST(AdPlacement, TheSubscriptionComesAtCountersTwoSevenAndTwelveWhenNoOfferIsDue) {
  PlacementBed bed(Definitions(5, 2, 5, 0, /*interstitialLevel=*/99));
  std::vector<int32_t> subscriptionAt;
  for (int moment = 0; moment < 14; ++moment) {
    bed.Wait(121);  // past the offer cooldown: every moment counts
    // Read before the moment, because the choice is made on the counter as it stands and the
    // moment then raises it by one.
    const int32_t counter = bed.ads->OfferCounter();
    const size_t before = bed.windows.names.size();
    bed.Moment(OfferTriggers::Base);
    // The growth in size is checked first; otherwise the window of an earlier moment, still last
    // in the list, would be taken for a new one.
    if (bed.windows.names.size() > before && bed.windows.names.back() == "SubscriptionWindow")
      subscriptionAt.push_back(counter);
    EXPECT_EQ(bed.ads->OfferCounter(), counter + 1);
  }
  EXPECT_EQ(subscriptionAt, (std::vector<int32_t>{2, 7, 12}));
  bed.subscribed = true;
  // Back to counter 2, which brought the promotion above, so the subscriber flag is the only thing
  // that can keep it away now.
  bed.ads->SetOfferCounter(2);
  bed.Wait(121);
  const size_t before = bed.windows.names.size();
  bed.Moment(OfferTriggers::Base);
  EXPECT_EQ(bed.windows.names.size(), before) << "no promotion to a subscriber";
}

// The pass is due at counters 0 and 5 and the subscription at 4 and 9, so the two never compete at
// the counters used here. The same place in the cycle is tried before and after the purchase.
TEST(AdPlacement, TheBattlePassIsPromotedUntilBoughtThenTheMomentFallsThroughToTheInterstitial) {
  PlacementBed bed(Definitions(5, 4, 5, 0));
  bed.passBought = false;
  bed.Wait(121);
  bed.Moment(OfferTriggers::Death);
  ASSERT_EQ(bed.windows.names, std::vector<std::string>{"BattlePassWindow"});
  const auto* promo = dynamic_cast<const SL::Battle::Types::BattlePassWindowData*>(bed.windows.last.get());
  ASSERT_NE(promo, nullptr);
  EXPECT_TRUE(promo->FromPromo && promo->StartPromoWindow);
  EXPECT_EQ(bed.provider->shown, 0);

  bed.passBought = true;
  // Counter 5 is again a pass moment and not a subscription one, so the purchase alone sends it on
  // to the interstitial.
  bed.ads->SetOfferCounter(5);
  bed.Wait(121);
  bed.Moment(OfferTriggers::Death);
  EXPECT_EQ(bed.windows.names.size(), 1u) << "no window: the interstitial instead";
  EXPECT_EQ(bed.provider->shown, 1);
  // The provider still holds its callback here, so the moment is counted when the advert is
  // accepted, not when it ends.
  EXPECT_EQ(bed.ads->OfferCounter(), 6);
}

// Covers both orders in which the answer can arrive: after the request has returned, and from
// inside it.
TEST(AdPlacement, AnAcceptedInterstitialPausesTheGameUntilItEnds) {
  PlacementBed bed(Definitions(5, 4, 5, 4));
  bed.Wait(121);
  ASSERT_TRUE(bed.placement->TryToShowInterstitial());
  EXPECT_TRUE(bed.pause->IsPaused());
  // The test ends the advert itself, after the request has returned true. This callback is what
  // lifts the pause.
  bed.provider->pending(true);
  EXPECT_FALSE(bed.pause->IsPaused());

  // Now the callback runs inside the provider's call, before the request returns. If the pause
  // were set after that, no later answer would come to lift it and the game would stay still.
  bed.provider->endAtOnce = true;
  bed.Wait(121);
  ASSERT_TRUE(bed.placement->TryToShowInterstitial());
  EXPECT_FALSE(bed.pause->IsPaused()) << "ended before the request returned: left unpaused";

  // The last advert was one second ago on the rules' clock. The provider would accept, so the
  // refusal comes from the pacing rule.
  bed.Wait(1);
  EXPECT_FALSE(bed.placement->TryToShowInterstitial()) << "paced: within the block after the last one";
}

// The provider is always willing and the wait is long enough, which leaves the required level of 3
// as the reason for the refusal.
TEST(AdPlacement, TheInterstitialWaitsForTheHeroLevel) {
  PlacementBed bed(Definitions(5, 4, 5, 4, /*interstitialLevel=*/3));
  bed.Wait(121);
  EXPECT_FALSE(bed.placement->TryToShowInterstitial()) << "a new hero is at level 1";
  EXPECT_EQ(bed.provider->shown, 0);
}

// No offer exists, both cycles start at 4 and the counter never passes 2, so every moment here is
// empty. On the clock, the moments fall at 0, 120, 121 and 240 seconds: the first and third count,
// and the fourth is only 119 seconds after the third.
TEST(AdPlacement, InsideTheOfferCooldownAnEmptyMomentDoesNotCountAfterItOneDoesAndRestartsIt) {
  PlacementBed bed(Definitions(5, 4, 5, 4, /*interstitialLevel=*/99));
  bed.Moment(OfferTriggers::Base);
  EXPECT_EQ(bed.ads->OfferCounter(), 1) << "no cooldown before the first count";
  bed.Wait(120);
  bed.Moment(OfferTriggers::Base);
  EXPECT_EQ(bed.ads->OfferCounter(), 1) << "inside the cooldown, up to its last instant";
  bed.Wait(1);
  // The trigger kind changes between these moments while the cooldown carries on: it is shared by
  // all of them, not kept for each kind.
  bed.Moment(OfferTriggers::Death);
  EXPECT_EQ(bed.ads->OfferCounter(), 2);
  bed.Wait(119);
  bed.Moment(OfferTriggers::InventoryOpen);
  EXPECT_EQ(bed.ads->OfferCounter(), 2) << "the count restarted the cooldown";
  EXPECT_TRUE(bed.windows.names.empty());
  EXPECT_TRUE(bed.log->errors.empty());
}

// At counter 0 both the subscription and the battle pass are due as well, since both cycles start
// at 0 and neither has been bought. The offer has to beat them both.
TEST(AdPlacement, AnOfferWinsItsMomentStartsItsTimerAndItsWindowComesAtTheEndOfTheFrame) {
  PlacementBed bed(Definitions(5, 0, 5, 0, 1, /*offers=*/true));
  bed.passBought = false;
  ASSERT_TRUE(bed.game->Shop().IsOfferWithTimer("starter"));
  // Calls the placement directly instead of through Moment, so the state between the decision and
  // the end of the frame can be checked.
  bed.placement->TryShowAdOnTrigger(OfferTriggers::Start);
  EXPECT_TRUE(bed.windows.names.empty()) << "not before the end of the frame";
  EXPECT_EQ(bed.ads->OfferCounter(), 1);
  bed.loop.Step();
  ASSERT_EQ(bed.windows.names, std::vector<std::string>{"StarterPackWindow"});
  const auto* offer =
      dynamic_cast<const SL::Battle::Types::StarterPackBattleWindowData*>(bed.windows.last.get());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->SwappedOfferName, "starter");
  EXPECT_FALSE(offer->OfferOnGameStart);
  EXPECT_GT(bed.game->Shop().GetLeftTime(bed.game->Catalogue().OfferPacks.at("starter")), 0)
      << "the timer runs";

  // The offer's one showing is spent: the stage-loaded moment without it, inside the cooldown.
  bed.Moment(OfferTriggers::Start);
  // Counter 1 is on neither cycle (0, 5, 10), so no promotion steps in for the spent offer. The
  // clock has not moved since the first count, so the empty moment leaves the counter alone.
  EXPECT_EQ(bed.windows.names.size(), 1u);
  EXPECT_EQ(bed.ads->OfferCounter(), 1);
}

TEST(AdPlacement, AtTheStagesLoadWithoutAnOfferTheAltarBannerWinsOverThePromotion) {
  // A subscription cycle of 1 would promote at every moment.
  PlacementBed bed(Definitions(1, 0, 5, 4, /*interstitialLevel=*/99));
  // Makes the banner due before the first moment, so the Base moment shows that it is the trigger,
  // not the state, that holds the banner back.
  ASSERT_NO_FATAL_FAILURE(bed.AltarBannerDue());
  bed.Wait(121);
  bed.Moment(OfferTriggers::Base);
  EXPECT_EQ(bed.windows.names, std::vector<std::string>{"SubscriptionWindow"})
      << "the banner is for the stage's load only";
  bed.Wait(121);
  bed.Moment(OfferTriggers::Start);
  EXPECT_EQ(bed.windows.names.back(), "MercenaryAltarBannerWindow");
  // The Base moment took the counter from 0 to 1 and the banner took it to 2, so the banner uses
  // up a place in the promotion cycles too.
  EXPECT_EQ(bed.ads->OfferCounter(), 2) << "the banner counts its moment";
  EXPECT_FALSE(bed.mercenaries->CanShowAltarBanner()) << "its own timer restarted";
  bed.Wait(121);
  bed.Moment(OfferTriggers::Start);
  EXPECT_EQ(bed.windows.names.back(), "SubscriptionWindow")
      << "within the banner's timer the promotion comes";
  // Three moments and three windows: each moment brought exactly one, so the banner replaced the
  // promotion and did not come on top of it.
  EXPECT_EQ(bed.windows.names.size(), 3u);
}

TEST(AdPlacement, TheMomentsComeFromTheirBusRecords) {
  PlacementBed bed(Definitions(1, 0, 5, 4, /*interstitialLevel=*/99));
  // A subscription cycle of 1 promotes at every moment: each record below brings one window.
  const std::vector<std::function<void()>> moments = {
      [&] { bed.game->bus->PushEvent(SL::GameLoaded{}); },
      [&] { bed.game->bus->PushEvent(SL::Battle::ReturnToBaseEvent{}); },
      [&] { bed.game->bus->PushEvent(SL::Battle::PlayerRiseStarted{}); },
      [&] { bed.game->bus->PushEvent(Store::CL::Dungeons::Events::CompleteDungeonBattleEvent{"d1"}); },
      [&] {
        // The recorder hears this event too, so the inventory's own name is added before the
        // promotion. The last name is the subscription window only if the placement answered.
        bed.game->bus->PushEvent(
            SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::InventoryData>(), true));
      },
  };
  int32_t counter = 0;
  // There is no Wait between the records, yet every one counts: the cooldown holds back empty
  // moments, not those that bring a window.
  for (const auto& moment : moments) {
    moment();
    bed.loop.Step();
    // The window's name alone would not prove a new request after the first round, as the same
    // name was already last; the counter does. The macro evaluates its arguments once, so the
    // increment is safe inside it.
    EXPECT_EQ(bed.ads->OfferCounter(), ++counter);
    EXPECT_EQ(bed.windows.names.back(), "SubscriptionWindow");
  }
  // The same event type with other window data. The placement has to look at the data, as opening
  // any window would otherwise be taken for a moment.
  bed.game->bus->PushEvent(
      SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::SettingsWindowData>(), true));
  bed.loop.Step();
  EXPECT_EQ(bed.ads->OfferCounter(), counter) << "another window is no moment";
}

TEST(AdPlacement, ACycleOfZeroIsReportedAtLoadAndNeverPromoted) {
  // Building the bed starts the placement, and that is when the two errors are logged, the
  // subscription first and the battle pass second.
  PlacementBed bed(Definitions(0, 0, 0, 0, /*interstitialLevel=*/99));
  ASSERT_EQ(bed.log->errors.size(), 2u);
  EXPECT_NE(bed.log->errors[0].find("SubscriptionFrequency 0"), std::string::npos);
  EXPECT_NE(bed.log->errors[1].find("BattlePassFrequency 0"), std::string::npos);
  // With neither the pass nor the subscription owned, the zero cycles are the only thing left to
  // hold the promotions back.
  bed.passBought = false;
  bed.Wait(121);
  bed.Moment(OfferTriggers::Base);
  EXPECT_TRUE(bed.windows.names.empty());
  EXPECT_EQ(bed.ads->OfferCounter(), 1) << "an empty moment after the cooldown still counts";
}

// ---- the app-open trigger ----------------------------------------------------------------------------

TEST(AppOpenTrigger, AReturnDuringANoAdsPurchaseAsksNothingAndOneSecondAfterItEndsTheNextAsks) {
  PlacementBed bed(Definitions(5, 4, 5, 4));
  // Declared after the bed, so it is destroyed before the shop, the scheduler and the log it was
  // given.
  SL::AppOpen::AppOpenController controller;
  controller.Initialize(bed.ads, bed.game->Get<Store::CL::AppOpen::AppOpenManager>(),
                        bed.game->Get<Store::CL::Shop::ShopManager>(), bed.scheduler, bed.log);
  const auto asks = [&] {
    // Counts every matching line since the start, so the expected number grows through the test.
    // The provider never has an app-open advert ready, so the log line is what shows that the
    // controller asked.
    return std::count(bed.log->lines.begin(), bed.log->lines.end(), std::string("Try show app open ad"));
  };
  controller.OnApplicationPause(true);
  EXPECT_EQ(bed.log->lines.back(), "Set app open pause time");
  controller.OnApplicationPause(false);
  EXPECT_EQ(asks(), 1);

  auto& shop = bed.game->Shop();
  // Both signals go out, the general one and the no-ads one, as a no-ads purchase in progress. The
  // pause and return that follow then belong to the store's screen.
  shop.OnPurchaseStarted.Emit();
  shop.OnNoAdsPurchaseStarted.Emit();
  controller.OnApplicationPause(true);
  controller.OnApplicationPause(false);
  EXPECT_EQ(asks(), 1) << "the store's screen took the game away";
  shop.PurchaseSucceeded.Emit(std::string("no_ads"));
  // The loop's time runs the one-second delay, so Wait would not help here. 0.9 stays inside it,
  // and the further 0.2 brings the total to 1.1 and past it.
  bed.loop.Advance(0.9);
  controller.OnApplicationPause(false);
  EXPECT_EQ(asks(), 1) << "within the second after the purchase";
  bed.loop.Advance(0.2);
  EXPECT_EQ(bed.log->lines.back(), "App open : purchase completed");
  controller.OnApplicationPause(false);
  EXPECT_EQ(asks(), 2);
}

}  // namespace
}  // namespace TW::RH::Tests::Placement
