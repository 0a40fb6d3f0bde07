/*
 * Drives the energy meter from a new save to a restart: how units come back as time passes, and
 * what hard currency or an advert buys. The cases take the EnergyManager from started rules, set
 * the meter by hand or move the device's clock, and read back energy, due time, notifications and
 * the store. The numbers rest on the definitions: start at 3, maximum 5, one unit per 600 s.
 * Purchases are also checked against the store, since payment and energy have to be committed
 * together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/Energy/Events/EnergyEvents.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using TW::RH::CoreLogic::Currency::CurrencyType;
using TW::RH::CoreLogic::Currency::Events::HardCurrencySpentEvent;
using TW::RH::CoreLogic::Energy::EnergyManager;
using TW::RH::CoreLogic::Energy::Events::EnergyGetKind;
using TW::RH::CoreLogic::Energy::Events::EnergyGotEvent;
using TW::RH::CoreLogic::TimeManagement::Timestamp;

class EnergyTest : public ProgressionRulesTest {};

// Timestamps count milliseconds, so seconds are multiplied by this.
constexpr int64_t kSecond = 1000;

TEST_F(EnergyTest, ANewSaveStartsWithTheStartEnergyAndTheDaysViews) {
  auto& rules = Start();
  const auto energy = rules.Get<EnergyManager>();
  EXPECT_EQ(energy->Energy(), 3);
  EXPECT_EQ(energy->CountAdsViews(), 3);
  EXPECT_EQ(energy->CalculateMaxEnergy(), 5);
  EXPECT_TRUE(energy->IsEnergyFilledUp()) << "below the maximum the meter refills";
  // Starting alone has already written the state. Both sides are parsed so that key order and
  // spacing do not count.
  const auto saved = nlohmann::json::parse(store->CurrentText(TW::RH::CoreLogic::TypeNames::EnergyManager));
  EXPECT_EQ(saved, nlohmann::json::parse(R"({"Energy":3,"RenewTime":0,"AdViews":3})"));

  energy->SetCountAdsViews(-4);
  EXPECT_EQ(energy->CountAdsViews(), 0);
  device.day->Restore();
  EXPECT_EQ(energy->CountAdsViews(), 3) << "the daily restore gives the views back";
}

// One renewal: the meter before the call and what must hold after it. Due times are offsets in
// seconds from now, and the two zero flags override them with a plain 0, which stands for no due
// time.
struct RenewCase {
  const char* name;
  int32_t energy;
  int32_t passMaximum;  // 0: the definitions' 5
  int64_t renewOffsetSeconds;
  bool renewTimeZero;
  int32_t expectedEnergy;
  int64_t expectedOffsetSeconds;
  bool expectedZero;
  // Tells whether a renewal is still pending, not whether energy was added: "3 to 5" gains two
  // units and expects false, "not due yet" gains none and expects true.
  bool expectedResult;
  // One for a call that changes the meter, however many units it adds.
  int expectedNotifications;
};

TEST_F(EnergyTest, RenewalCatchesUpByWholePeriodsFromTheOldDueTime) {
  const RenewCase cases[] = {
      // Due 1,300 s ago: units at -1,300 and -700 fill the meter; nothing is pending any more.
      {"3 to 5", 3, 0, -1300, false, 5, 0, true, false, 1},
      // With a maximum of 10 a third unit comes at -100 and the next is due in 500 s.
      {"3 to 6", 3, 10, -1300, false, 6, 500, false, true, 1},
      // No due time while below the maximum: every period since 1970 has passed.
      {"zero fills", 3, 0, 0, true, 5, 0, true, false, 1},
      {"not due yet", 3, 0, 100, false, 3, 100, false, true, 0},
      {"exactly due", 4, 0, 0, false, 5, 0, true, false, 1},
      {"full", 5, 0, -5000, false, 5, -5000, false, false, 0},
      {"pushed past the maximum", 45, 30, -5000, false, 45, -5000, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    device.battlePass->energyMax = c.passMaximum;
    auto& rules = Start();
    const auto energy = rules.Get<EnergyManager>();
    // Energy and due time are set by hand, so what the case before left in the save does not
    // matter.
    energy->SetEnergy(c.energy);
    const int64_t now = device.Now();
    energy->SetRenewTime(Timestamp(c.renewTimeZero ? 0 : now + c.renewOffsetSeconds * kSecond));
    int notifications = 0;
    const auto connection = energy->OnStateChanged().Connect([&] { ++notifications; });

    EXPECT_EQ(energy->TryToRenewEnergy(), c.expectedResult);
    EXPECT_EQ(energy->Energy(), c.expectedEnergy);
    // A meter that was full before the call keeps its old due time, here -5,000 s; one filled by
    // the call has it cleared to 0.
    EXPECT_EQ(energy->RenewTime().value, c.expectedZero ? 0 : now + c.expectedOffsetSeconds * kSecond);
    EXPECT_EQ(notifications, c.expectedNotifications);
  }
}

TEST_F(EnergyTest, RewardsPassTheMaximumAndNeverTakeTheMeterBelowZero) {
  device.battlePass->energyMax = 30;
  auto& rules = Start();
  const auto energy = rules.Get<EnergyManager>();
  EXPECT_EQ(energy->CalculateMaxEnergy(), 30) << "the larger of the pass's and the definitions' maximum";
  energy->SetEnergy(25);
  int notifications = 0;
  const auto connection = energy->OnStateChanged().Connect([&] { ++notifications; });
  // AddEnergy is not held to the maximum: 25 + 20 gives 45 where the maximum is 30. The renewal
  // after it leaves the 45 alone instead of cutting it back.
  energy->AddEnergy(20);
  EXPECT_EQ(energy->Energy(), 45);
  EXPECT_FALSE(energy->TryToRenewEnergy());
  EXPECT_EQ(energy->Energy(), 45);

  energy->SetEnergy(10);
  energy->AddEnergy(-100);
  EXPECT_EQ(energy->Energy(), 0);
  EXPECT_EQ(notifications, 2);
}

TEST_F(EnergyTest, SchedulingKeepsAPendingDueTimeAndTheTimeLeftReadsAsADate) {
  auto& rules = Start();
  const auto energy = rules.Get<EnergyManager>();
  const Timestamp now(device.Now());
  energy->UpdateRenewTime(now);
  EXPECT_EQ(energy->RenewTime().value, device.Now() + 600 * kSecond);
  // Counted from this later moment the unit would be due at 650 s. The pending 600 s must win, or
  // frequent calls would keep pushing the unit away.
  energy->UpdateRenewTime(now + Timestamp::FromSeconds(50));
  EXPECT_EQ(energy->RenewTime().value, device.Now() + 600 * kSecond) << "a later due time stays";
  device.Advance(510 * kSecond);
  // RenewTime is the moment the unit is due, GetRenewTime what is left until then, counted from
  // the epoch: 600 - 510 = 90 s.
  EXPECT_EQ(energy->GetRenewTime().time_since_epoch().count(), 90 * kSecond) << "01:30 on the panel";

  energy->SetEnergy(5);
  energy->UpdateRenewTime(now);
  EXPECT_EQ(energy->RenewTime().value, 0) << "at the maximum nothing is pending";
}

TEST_F(EnergyTest, TheMeterComesBackFromItsSaveAndCatchesUpWhatPassedMeanwhile) {
  auto& first = Start();
  const auto energy = first.Get<EnergyManager>();
  energy->SetEnergy(1);
  energy->UpdateRenewTime(Timestamp(device.Now()));
  device.Advance(1300 * kSecond);
  auto& second = Restart();
  const auto again = second.Get<EnergyManager>();
  // Loading does not renew by itself: the meter reads 1 until TryToRenewEnergy is called.
  EXPECT_EQ(again->Energy(), 1);
  EXPECT_EQ(again->CountAdsViews(), 3);
  // Units came due at 600 and 1,200 s, and the next waits for 1,800 s, so the answer is true.
  EXPECT_TRUE(again->TryToRenewEnergy());
  EXPECT_EQ(again->Energy(), 3) << "two periods of 600 s passed while the game was closed";
}

// The definitions sell 20 energy for 50 hard currency.
TEST_F(EnergyTest, HardCurrencyBuysTheDefinitionsAmountPastTheMaximumCommittedOnceOrNothingWhenShort) {
  struct Case {
    const char* name;
    int64_t hard;
    bool bought;
    int64_t hardAfter;
    int32_t energyAfter;
  };
  const Case cases[] = {
      {"exactly the price", 50, true, 0, 23},
      {"more than the price", 130, true, 80, 23},
      {"one short", 49, false, 49, 3},
      {"none", 0, false, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store = std::make_shared<TextStateProvider>();  // a new save each
    auto& rules = Start();
    const auto energy = rules.Get<EnergyManager>();
    ASSERT_EQ(energy->EnergyGoldCost(), 50);
    ASSERT_EQ(energy->EnergyGoldAmount(), 20);
    if (c.hard > 0) rules.Wallet().AddCurrencyAmount(CurrencyType::Hard, c.hard);
    EventRecorder<EnergyGotEvent, HardCurrencySpentEvent> events(*rules.bus);
    std::vector<int32_t> told;
    // Takes the store's save count inside the callback, which shows whether the commit came before
    // it; -1 means the callback has not run.
    int commitsWhenTold = -1;
    const auto connection = energy->OnBoughtEnergyForHard().Connect([&](int32_t amount) {
      told.push_back(amount);
      commitsWhenTold = store->saves;
    });
    const int saves = store->saves;

    EXPECT_EQ(energy->CanBuyEnergyForHard(), c.bought);
    EXPECT_EQ(energy->TryToBuyEnergyForHard(), c.bought);
    EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Hard), c.hardAfter);
    EXPECT_EQ(energy->Energy(), c.energyAfter) << "3 of 5 and 20 bought: past the maximum, as a reward";
    if (c.bought) {
      EXPECT_EQ(told, std::vector<int32_t>{20});
      // With separate commits, a kill between them could leave the wallet charged and the energy
      // missing.
      EXPECT_EQ(commitsWhenTold, saves + 1) << "paid and bought committed in one set before the panel hears";
      ASSERT_EQ(events.Of<EnergyGotEvent>().size(), 1u);
      EXPECT_EQ(events.Of<EnergyGotEvent>()[0].Kind, EnergyGetKind::hard) << "the quests count it as bought";
      EXPECT_EQ(events.Of<HardCurrencySpentEvent>().size(), 1u);
    } else {
      EXPECT_TRUE(told.empty());
      EXPECT_EQ(store->saves, saves) << "a refused purchase writes nothing";
      EXPECT_EQ(events.Count(), 0u);
    }
  }
}

TEST_F(EnergyTest, ABoughtMeterComesBackFromItsSaveWithTheWalletThatPaidForIt) {
  auto& first = Start();
  first.Wallet().AddCurrencyAmount(CurrencyType::Hard, 70);
  ASSERT_TRUE(first.Get<EnergyManager>()->TryToBuyEnergyForHard());
  // The next start reads what the purchase committed, with no save of its own in between.
  const auto committed = store->texts;
  // The flag is up while the rules restart, and the comparison below shows that the texts stayed
  // as committed. A save made on the way could hide a purchase that had not committed itself.
  store->killed = true;
  auto& second = Restart();
  store->killed = false;
  EXPECT_EQ(store->texts, committed);
  EXPECT_EQ(second.Get<EnergyManager>()->Energy(), 23);
  EXPECT_EQ(second.Wallet().GetCurrencyAmount(CurrencyType::Hard), 20);
}

TEST_F(EnergyTest, AnAdvertBuysNothingWithoutAViewLeftOrWithoutAdverts) {
  auto& rules = Start();
  const auto energy = rules.Get<EnergyManager>();
  std::vector<bool> answers;
  // Purchases and refusals go into one list, so an unexpected purchase would show up as an extra
  // true.
  const auto connection = energy->OnBoughtEnergyForAds().Connect([&](int32_t) { answers.push_back(true); });
  // The rules here have no advert network: the request is refused at once.
  ASSERT_TRUE(energy->CanBuyEnergyForAds());
  // CanBuyEnergyForAds has just answered true, so it goes by the views left and does not ask
  // whether adverts can be had.
  EXPECT_FALSE(energy->TryToBuyEnergyForAds([&](bool bought) { answers.push_back(bought); }));
  energy->SetCountAdsViews(0);
  EXPECT_FALSE(energy->CanBuyEnergyForAds());
  EXPECT_FALSE(energy->TryToBuyEnergyForAds([&](bool bought) { answers.push_back(bought); }));
  EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "each caller hears once, and nothing is bought";
  EXPECT_EQ(energy->Energy(), 3);
}

}  // namespace
