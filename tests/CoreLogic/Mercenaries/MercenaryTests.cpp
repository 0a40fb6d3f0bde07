/*
 * Runs the mercenary rules inside a full set of progression rules, with a clock that the tests
 * move by hand. Income reaches a mercenary through two buffers: one is filled at a start for the
 * time away, the other by Tick while the game runs. The collect calls empty both into the wallet.
 * The fixture can start the rules again over the same store, so a later start sees what an earlier
 * one saved. Most expected amounts are a number of minutes times a mercenary's power.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/MercenariesChangedEvent.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using namespace TW::RH::CoreLogic::BattleLogic::Mercenary;
namespace MercenaryEvents = TW::RH::CoreLogic::BattleLogic::Mercenary::Events;
using TW::RH::CoreLogic::Currency::CurrencyType;
using TW::RH::CoreLogic::TimeManagement::Timestamp;
using UpgradeType = AltarUpgradeData::UpgradeType;

// Times are in milliseconds, the unit the device clock is advanced in: 10 * kMinute + 30 * kSecond
// is 630000.
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;

class MercenaryTest : public ProgressionRulesTest {
 protected:
  // A start of the game as the application core runs it: set-up, then the offline income once.
  MercenaryManager& StartGame(bool restart) {
    auto& rules = restart ? Restart() : Start();
    // Replaced at each start. After a restart the tests reach the wallet through this pointer,
    // because a reference taken earlier still names the rules of the start before.
    current = &rules;
    auto& mercenaries = *rules.Get<MercenaryManager>();
    mercenaries.CalculateOfflineReward();
    return mercenaries;
  }
  // Hires the miner (power 5) on a first start.
  MercenaryManager& HireMiner() {
    auto& mercenaries = StartGame(false);
    // The purchase uses up the whole 300: the collecting test later pays out 10 and finds a
    // balance of exactly 10.
    current->Wallet().AddCurrencyAmount(CurrencyType::Soft, 300);
    mercenaries.UpgradeLevelMercenarySpotByType("miner");
    return mercenaries;
  }
  // Gives access to the manager's own entry, not a copy. Values that a test writes into the
  // buffers are the ones the next Tick or collect call works with.
  MercenaryState& State(MercenaryManager& mercenaries, std::string_view id) {
    auto* state = mercenaries.GetMercenaryStateByType(id);
    EXPECT_NE(state, nullptr);
    return *state;
  }

  // Null until StartGame has run, so a test must start the game or hire the miner before using it.
  ProgressionRules* current = nullptr;
};

TEST_F(MercenaryTest, AFirstStartGathersNothingOfflineAndItsStepTimerEndsWithinOnePeriod) {
  auto& mercenaries = StartGame(false);
  for (const auto& state : mercenaries.State().MercenaryList) {
    EXPECT_EQ(state.CurrentLevel, 0);
    EXPECT_EQ(state.OfflineCollect, 0);
  }
  // Exact equality needs a clock that stands on a whole minute. With seconds on the clock, the
  // last boundary would lie before Now().
  EXPECT_EQ(mercenaries.State().LastCollectTime.time_since_epoch().count(), device.Now())
      << "the minimum date moved on by whole periods to the last boundary, at once";
  const int64_t ahead = mercenaries.State().NextCollectTime - device.Now();
  EXPECT_GT(ahead, 0);
  EXPECT_LE(ahead, kMinute);
  EXPECT_FALSE(mercenaries.HasAnyMercenary());
}

// A negative awayMilliseconds stands for a clock that was set back. The expected value is the
// miner's offline buffer after the second start.
struct OfflineCase {
  const char* name;
  int64_t awayMilliseconds;
  int64_t expected;
};

TEST_F(MercenaryTest, OfflineIncomeCountsWholeStepsOfTheTimeAwayUpToTheCap) {
  // The miner gathers 5 a minute. Three hours are 180 minutes, but only 120 count, which gives 600
  // and not 900. In the second case 630 s hold 10 whole minutes, and the remaining 30 s add
  // nothing.
  const OfflineCase cases[] = {
      {"3 hours reach the cap of 120 x 5", 3 * 60 * kMinute, 600},
      {"10 min 30 s are 10 steps", 10 * kMinute + 30 * kSecond, 50},
      {"59 s are no step", 59 * kSecond, 0},
      {"a clock set back gathers nothing", -2 * 60 * kMinute, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store and the same starting instant for each case keep the level, buffers and clock of
    // the case before out of this one.
    store = std::make_shared<TextStateProvider>();
    device.SetNow(1798372800000);
    HireMiner();
    // The clock moves between the two starts, with no Tick in between, so the whole span counts as
    // time away.
    device.Advance(c.awayMilliseconds);
    auto& again = StartGame(true);
    EXPECT_EQ(State(again, "miner").OfflineCollect, c.expected);
    EXPECT_EQ(State(again, "herbalist").OfflineCollect, 0) << "level 0 gathers nothing";
  }
}

TEST_F(MercenaryTest, OnlineStepsComeOnePerTickAndCatchUpAfterAPauseOneFrameAtATime) {
  auto& mercenaries = HireMiner();
  // Connected after the hire, so the counts below cover only what the ticks raise.
  EventRecorder<TW::RH::MercenariesChangedEvent> changes(*current->bus);
  int values = 0;
  const auto connection = mercenaries.MercenariesCurrencyValueChanged().Connect([&] { ++values; });
  const Timestamp now(device.Now());
  mercenaries.Tick(now);
  EXPECT_EQ(State(mercenaries, "miner").OnlineCollect, 0) << "the purchase restarted the step timer";
  // One full period after the purchase, so exactly one step is due: 1 x 5.
  mercenaries.Tick(now + Timestamp::FromSeconds(60));
  EXPECT_EQ(State(mercenaries, "miner").OnlineCollect, 5);
  ASSERT_EQ(changes.Of<TW::RH::MercenariesChangedEvent>().size(), 1u);
  EXPECT_EQ(changes.Of<TW::RH::MercenariesChangedEvent>()[0].MercenariesId,
            std::vector<std::string>{"miner"});

  // Eleven minutes after the purchase, with the first minute already paid, ten steps are
  // outstanding.
  const Timestamp later = now + Timestamp::FromSeconds(60 * 11);
  int frames = 0;
  // Each Tick takes one step and moves NextCollectTime on by one minute, even though the time
  // passed in stays the same. The comparison includes equality because the step due exactly at
  // later is paid too. The buffer ends at 5 + 10 x 5 = 55, and the value signal has fired 1 + 10
  // times.
  while (mercenaries.State().NextCollectTime <= later.value) {
    mercenaries.Tick(later);
    ++frames;
  }
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(State(mercenaries, "miner").OnlineCollect, 55);
  EXPECT_EQ(values, 11);

  State(mercenaries, "miner").OnlineCollect = 300;
  // Another step is due here, so it is the cap and not the timer that keeps the buffer at 300.
  mercenaries.Tick(later + Timestamp::FromSeconds(60));
  EXPECT_EQ(State(mercenaries, "miner").OnlineCollect, 300) << "a full buffer stays at its cap of 60 x 5";
  EXPECT_EQ(changes.Of<TW::RH::MercenariesChangedEvent>().size(), 11u) << "and is not announced";
  // A full online buffer alone does not make the mercenary count as full, since its offline buffer
  // still has room.
  EXPECT_TRUE(State(mercenaries, "miner").OfflineCollect < State(mercenaries, "miner").MaxOfflineCollectSize);
  EXPECT_FALSE(mercenaries.IsMercenaryCollectFullSize("miner"));
}

TEST_F(MercenaryTest, CollectingPaysTheBuffersOnceAndAMultiplierIsTruncated) {
  auto& mercenaries = HireMiner();
  auto& wallet = current->Wallet();
  EventRecorder<MercenaryEvents::MercenaryCollectedEvent> collected(*current->bus);
  std::vector<std::string> sources;
  const auto connection = wallet.CurrencyAdded().Connect(
      [&](CurrencyType, int64_t, const std::string& source) { sources.push_back(source); });

  auto& miner = State(mercenaries, "miner");
  // The buffers are filled by hand, so the sum of 7 does not depend on the clock or on the miner's
  // power.
  miner.OnlineCollect = 3;
  miner.OfflineCollect = 4;
  mercenaries.CollectAllCurrency(miner, "mercenary_altar", 1.5f);
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Soft), 10) << "1.5 x 7 = 10.5, truncated";
  EXPECT_EQ(miner.OnlineCollect + miner.OfflineCollect, 0);
  // Both buffers are empty by now. The call pays nothing and raises nothing, which the counts at
  // the end of the test confirm.
  mercenaries.CollectAllCurrency(miner, "mercenary_altar", 1.5f);

  miner.OnlineCollect = 2;
  miner.OfflineCollect = 5;
  // Without a multiplier the payment is the plain sum, 2 + 5 = 7, which takes the wallet from 10
  // to 17. The position passed in travels with the event.
  mercenaries.CollectSpotByType("miner", TW::RH::Common::Vector3(1.0f, 0.0f, 2.0f));
  mercenaries.CollectSpotByType("miner", TW::RH::Common::Vector3(0.0f));
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Soft), 17);
  // The wallet hears the same source for both ways of collecting. Only the collected event tells
  // the altar from the spot.
  EXPECT_EQ(sources, (std::vector<std::string>{"mercenary_collect", "mercenary_collect"}));
  const auto& events = collected.Of<MercenaryEvents::MercenaryCollectedEvent>();
  ASSERT_EQ(events.size(), 2u) << "collections of 0 raise nothing";
  EXPECT_EQ(events[0], (MercenaryEvents::MercenaryCollectedEvent{10, "miner", "mercenary_altar"}));
  EXPECT_EQ(events[1], (MercenaryEvents::MercenaryCollectedEvent{7, TW::RH::Common::Vector3(1.0f, 0.0f, 2.0f),
                                                                 "miner", "mercenary_cross"}));
}

TEST_F(MercenaryTest, TheLastLevelLeadsToTheAltarWhoseTraitsSetThePlacedMercenariesCaps) {
  auto& mercenaries = HireMiner();
  auto& rules = *current;
  EventRecorder<MercenaryEvents::MercenaryUpgradedEvent, MercenaryEvents::AltarRosterUpgradedEvent,
                MercenaryEvents::MercenariesAltarUpgradedEvent, MercenaryEvents::MercenaryPlacedAtAltarEvent>
      events(*rules.bus);
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 1000);
  // The money is there, so only the hero level can hold this purchase back. A refusal is silent:
  // the level stays, and the event count further down shows that nothing was raised.
  mercenaries.UpgradeLevelMercenarySpotByType("miner");
  EXPECT_EQ(State(mercenaries, "miner").CurrentLevel, 1) << "the second level asks for hero level 2";

  rules.SetHeroLevel(5);
  EXPECT_TRUE(mercenaries.IsAltarEnableByLevel());
  mercenaries.UpgradeLevelMercenarySpotByType("miner");
  // The reference stays in use to the end of the test, because upgrades and placing change this
  // same entry in place.
  auto& miner = State(mercenaries, "miner");
  EXPECT_EQ(miner.CurrentLevel, 2);
  EXPECT_EQ(miner.CollectPower, 10);
  EXPECT_EQ(miner.PatrolmanDamage, 10);
  const auto& upgraded = events.Of<MercenaryEvents::MercenaryUpgradedEvent>();
  ASSERT_EQ(upgraded.size(), 1u);
  EXPECT_TRUE(upgraded[0].IsMaxUpgrade);
  // The flag only announces that a place is free. The mercenary does not take it until
  // PlaceMercenaryAtAltar is called, which is why place 0 is still open below.
  EXPECT_TRUE(upgraded[0].MovedToAltar) << "one free place and nobody waiting";
  mercenaries.UpgradeLevelMercenarySpotByType("miner");
  EXPECT_EQ(miner.CurrentLevel, 2) << "no level above the last";

  // Starts at -1 so that the 0 checked below must have been written by the call.
  int32_t place = -1;
  ASSERT_TRUE(mercenaries.CanPlaceMercenaryAtAltar(place));
  EXPECT_EQ(place, 0);
  mercenaries.PlaceMercenaryAtAltar("miner");
  EXPECT_EQ(miner.MaxOfflineCollectSize, 1800) << "180 altar minutes x 10";
  // The online cap changes with the place as well: 90 minutes x 10.
  EXPECT_EQ(miner.MaxOnlineCollectSize, 900);
  EXPECT_EQ(mercenaries.GetAltarAvailablePlaces(), 0);

  mercenaries.UpgradeLevelMercenarySpotByType("herbalist");
  EXPECT_FALSE(events.Of<MercenaryEvents::MercenaryUpgradedEvent>().back().MovedToAltar) << "no place left";
  mercenaries.AddAwaitingMercenaryToAltar("herbalist");
  EXPECT_EQ(State(mercenaries, "herbalist").MaxOfflineCollectSize, 120) << "away from the altar: 120 x 1";

  // An altar upgrade is asked for by handing over the next row of its line. The row is fetched
  // again for each attempt, because it moves on with every upgrade bought.
  mercenaries.UpgradeAltar(*mercenaries.GetAltarUpgradesData().OfflineNextData);
  EXPECT_TRUE(events.Of<MercenaryEvents::MercenariesAltarUpgradedEvent>().empty())
      << "no blood essence, no upgrade";
  rules.Wallet().AddCurrencyAmount(CurrencyType::BloodEssence, 500);
  mercenaries.UpgradeAltar(*mercenaries.GetAltarUpgradesData().OfflineNextData);
  // The upgraded offline line gives 240 minutes: 240 x 10. The cap of a placed mercenary is
  // recounted at once, without a restart.
  EXPECT_EQ(miner.MaxOfflineCollectSize, 2400);
  EXPECT_EQ(State(mercenaries, "herbalist").MaxOfflineCollectSize, 120) << "only placed mercenaries change";
  EXPECT_EQ(events.Of<MercenaryEvents::MercenariesAltarUpgradedEvent>().back(),
            (MercenaryEvents::MercenariesAltarUpgradedEvent{UpgradeType::OfflineTimer, 1}));

  int32_t levels = -1;
  EXPECT_TRUE(mercenaries.TryGetLevelsToIncreasingRosterValue(
      mercenaries.GetAltarUpgradesData().RosterCurrentData, levels));
  EXPECT_EQ(levels, 2);
  // The first roster upgrade raises the level but adds no place, so no roster event follows. The
  // second one adds the place, in line with the 2 levels reported above, and its event names those
  // who wait.
  mercenaries.UpgradeAltar(*mercenaries.GetAltarUpgradesData().RosterNextData);
  EXPECT_TRUE(events.Of<MercenaryEvents::AltarRosterUpgradedEvent>().empty()) << "still one place";
  mercenaries.UpgradeAltar(*mercenaries.GetAltarUpgradesData().RosterNextData);
  ASSERT_EQ(events.Of<MercenaryEvents::AltarRosterUpgradedEvent>().size(), 1u);
  EXPECT_EQ(events.Of<MercenaryEvents::AltarRosterUpgradedEvent>()[0].AwaitingMercenaries,
            std::vector<std::string>{"herbalist"});
  // At the top of the line there is no next row. The query then returns false and sets the count
  // to 0 instead of leaving the earlier 2 in it.
  EXPECT_FALSE(mercenaries.GetAltarUpgradesData().RosterNextData);
  EXPECT_FALSE(mercenaries.TryGetLevelsToIncreasingRosterValue(
      mercenaries.GetAltarUpgradesData().RosterCurrentData, levels));
  EXPECT_EQ(levels, 0);
  EXPECT_FLOAT_EQ(mercenaries.GetRewardCollectingPercent(UpgradeType::Roster), 1.0f);
}

TEST_F(MercenaryTest, APlacedMercenaryGathersOfflineByTheAltarsMinutesAndTheAltarPaysWithItsMultipliers) {
  auto& mercenaries = HireMiner();
  auto& rules = *current;
  rules.SetHeroLevel(5);
  rules.Wallet().AddCurrencyAmount(CurrencyType::Soft, 700);
  mercenaries.UpgradeLevelMercenarySpotByType("miner");
  mercenaries.PlaceMercenaryAtAltar("miner");
  mercenaries.UpgradeLevelMercenarySpotByType("herbalist");

  // Five hours are 300 minutes, more than either cap, so each mercenary comes back with a full
  // offline buffer.
  device.Advance(5 * 60 * kMinute);
  auto& again = StartGame(true);
  EXPECT_TRUE(again.IsMercenaryPlacedAtAltar("miner"));
  EXPECT_EQ(State(again, "miner").OfflineCollect, 1800) << "180 altar minutes of 10";
  EXPECT_EQ(State(again, "herbalist").OfflineCollect, 120) << "120 minutes of 1 away from the altar";
  EXPECT_EQ(again.State().AltarState.AwaitingMercenaries, std::vector<std::string>{"herbalist"})
      << "a mercenary at its last level waits for a place after the start";

  current->SetHeroLevel(5);
  // The altar's sum covers placed mercenaries only and comes to twice the miner's 1800 here. The
  // sum over all mercenaries has no multiplier: 1800 + 120.
  EXPECT_EQ(again.GetAllAltarMercenariesCollectAmount(true), 3600);
  EXPECT_EQ(again.GetAllMercenariesCollectAmount(), 1920);
  EXPECT_TRUE(again.CanShowAltarBanner());
  again.SetAltarBannerTimestamp();
  EXPECT_FALSE(again.CanShowAltarBanner()) << "an hour between two banners";

  // Balances are read before collecting, so the checks see only what the banner pays, whatever the
  // purchases left over.
  const int64_t soft = current->Wallet().GetCurrencyAmount(CurrencyType::Soft);
  const int64_t progress = current->Wallet().GetCurrencyAmount(CurrencyType::HeroProgress);
  again.CollectAllFromAltarBanner();
  EXPECT_EQ(current->Wallet().GetCurrencyAmount(CurrencyType::Soft) - soft, 2160) << "1800 x 1.2 x 1";
  EXPECT_EQ(current->Wallet().GetCurrencyAmount(CurrencyType::HeroProgress) - progress, 144) << "120 x 1.2";
}

TEST_F(MercenaryTest, AltarMultipliersAreReadToOneDecimalHalvesToEven) {
  const auto read = [](std::string_view text) {
    const auto data =
        TW::RH::Common::Json::ReadText<TW::RH::CoreLogic::Mercenary::Data::AltarCommonData>(text);
    return std::array{data.DefaultAltarRewardMultiplier, data.RvAltarRewardMultiplier,
                      data.RvAltarBannerMultiplier};
  };
  const auto values = read(R"({"defaultAltarRewardMultiplier":1.25,"rvAltarRewardMultiplier":1.75,)"
                           R"("rvAltarBannerMultiplier":2.04})");
  // Both 1.25 and 1.75 are exact in binary and so true halves: they go to the even digit, 1.2 and
  // 1.8. Rounding halves up would give 1.3 for the first. 2.04 is no half and simply goes down.
  EXPECT_FLOAT_EQ(values[0], 1.2f);
  EXPECT_FLOAT_EQ(values[1], 1.8f);
  EXPECT_FLOAT_EQ(values[2], 2.0f);
}

TEST_F(MercenaryTest, ASavedLevelAboveTheLastIsLoweredAndItsPowerRecounted) {
  HireMiner();
  // The state has to be written out first, since the test edits the saved text and not the live
  // objects.
  store->Save(false, {});
  auto saved =
      nlohmann::json::parse(store->texts.at(std::string(TW::RH::CoreLogic::TypeNames::MercenaryManager)));
  EXPECT_EQ(saved["LastCollectTime"], "2026-12-27T12:00:00Z");
  EXPECT_EQ(saved["AltarState"]["LastBannerShowingTimestamp"], nlohmann::json::parse(R"({"value":0})"));
  // Entries are taken by reference, so the edits land in the parsed document that is written back
  // below.
  for (auto& entry : saved["MercenaryList"]) {
    if (entry["MercenaryType"] == "miner") {
      entry["CurrentLevel"] = 7;
      entry["CollectPower"] = 99;
      entry["OnlineCollect"] = 5000;
    }
  }
  store->texts[std::string(TW::RH::CoreLogic::TypeNames::MercenaryManager)] = saved.dump();
  store->registered.clear();
  auto& again = StartGame(false);
  auto& miner = State(again, "miner");
  // The order of the repair shows in the numbers. The level drops from 7 to 2, the power is
  // recounted to 10, and the cap becomes 60 x 10 = 600. A cap taken from the saved power of 99
  // would be 5940 and would let the 5000 stand.
  EXPECT_EQ(miner.CurrentLevel, 2);
  EXPECT_EQ(miner.CollectPower, 10);
  EXPECT_EQ(miner.MaxOnlineCollectSize, 600);
  EXPECT_EQ(miner.OnlineCollect, 600) << "a buffer above its cap is cut";
  EXPECT_EQ(miner.CollectedCurrency, CurrencyType::Soft);
}

}  // namespace
