#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using TW::RH::CoreLogic::Energy::EnergyManager;
using TW::RH::CoreLogic::TimeManagement::Timestamp;

class EnergyTest : public ProgressionRulesTest {};

constexpr int64_t kSecond = 1000;

TEST_F(EnergyTest, ANewSaveStartsWithTheStartEnergyAndTheDaysViews) {
  auto& rules = Start();
  const auto energy = rules.Get<EnergyManager>();
  EXPECT_EQ(energy->Energy(), 3);
  EXPECT_EQ(energy->CountAdsViews(), 3);
  EXPECT_EQ(energy->CalculateMaxEnergy(), 5);
  EXPECT_TRUE(energy->IsEnergyFilledUp()) << "below the maximum the meter refills";
  const auto saved = nlohmann::json::parse(store->CurrentText(TW::RH::CoreLogic::TypeNames::EnergyManager));
  EXPECT_EQ(saved, nlohmann::json::parse(R"({"Energy":3,"RenewTime":0,"AdViews":3})"));

  energy->SetCountAdsViews(-4);
  EXPECT_EQ(energy->CountAdsViews(), 0);
  device.day->Restore();
  EXPECT_EQ(energy->CountAdsViews(), 3) << "the daily restore gives the views back";
}

struct RenewCase {
  const char* name;
  int32_t energy;
  int32_t passMaximum;  // 0: the definitions' 5
  int64_t renewOffsetSeconds;
  bool renewTimeZero;
  int32_t expectedEnergy;
  int64_t expectedOffsetSeconds;
  bool expectedZero;
  bool expectedResult;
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
    energy->SetEnergy(c.energy);
    const int64_t now = device.Now();
    energy->SetRenewTime(Timestamp(c.renewTimeZero ? 0 : now + c.renewOffsetSeconds * kSecond));
    int notifications = 0;
    const auto connection = energy->OnStateChanged().Connect([&] { ++notifications; });

    EXPECT_EQ(energy->TryToRenewEnergy(), c.expectedResult);
    EXPECT_EQ(energy->Energy(), c.expectedEnergy);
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
  energy->UpdateRenewTime(now + Timestamp::FromSeconds(50));
  EXPECT_EQ(energy->RenewTime().value, device.Now() + 600 * kSecond) << "a later due time stays";
  device.Advance(510 * kSecond);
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
  EXPECT_EQ(again->Energy(), 1);
  EXPECT_EQ(again->CountAdsViews(), 3);
  EXPECT_TRUE(again->TryToRenewEnergy());
  EXPECT_EQ(again->Energy(), 3) << "two periods of 600 s passed while the game was closed";
}

}  // namespace
