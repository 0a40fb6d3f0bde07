// The packed game started again and again from its save files with the device's clock moved back and
// forward, from a start where every daily or dated rule the hub reaches was just used: the festival's
// pinata, the starting login rewards, the daily quests' day, the free chest, the day's hard-currency
// adverts and the return reward. A clock set back opens nothing and pays nothing; a clock set forward
// opens what the later date opens, once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/ReturnReward/ReturnRewardManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/TimeManager.h"
#include "CoreLogic/TimeManagement/TimeManagerState.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "TestPaths.h"

namespace TW::RH::Tests {
namespace {

namespace CL = TW::RH::CoreLogic;
using CL::Currency::CurrencyType;

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;
// 2026-01-01 09:00 UTC: the festival and the first recurring event run.
constexpr int64_t kFirst = HeadlessGame::kStartMilliseconds;

// What a start opened, each used at once (the pinata started, everything else claimed).
struct Opened {
  bool pinata = false;
  int32_t loginDay = -1;  // the starting login rewards' day claimed, or -1
  bool newQuestDay = false;
  bool freeChest = false;
  int32_t adverts = 0;  // hard-currency adverts watched, one crystal each
  bool returnReward = false;

  bool operator==(const Opened&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Opened& o) {
    return out << "{pinata " << o.pinata << ", login day " << o.loginDay << ", new quest day "
               << o.newQuestDay << ", free chest " << o.freeChest << ", adverts " << o.adverts
               << ", return reward " << o.returnReward << "}";
  }
};

constexpr Opened kNothing{};

class PlayedClockTricks : public ::testing::Test {
 protected:
  // A start at `at` on the device's clock (UTC as the device's zone), to the hub.
  ::testing::AssertionResult StartAt(int64_t at) {
    game_.Restart(at, [this] { SetLocalUtcOffset(game_.DataFolder(), 0); });
    return WaitForHub(game_.Host(), [this] { game_.Run(1); });
  }

  // Everything this start opens, used; the wallet must grow by what the claims paid and nothing else.
  Opened UseEverything() {
    Opened opened;
    const auto wallet = Service<CL::Currency::CurrencyManager>();
    const auto festival = Service<CL::Festivals::FestivalMiniGamesManager>();
    const auto login = Service<CL::DailyRewards::DailyRewardsStartManager>();
    const auto regular = Service<CL::DailyRewards::DailyRewardsRegularManager>();
    const auto quests = Service<CL::DailyQuests::DailyQuestsManager>();
    const auto shop = Service<CL::Shop::ShopManager>();
    const auto ads = Service<CL::Advertisement::AdvertisementManager>();
    const auto away = Service<CL::ReturnReward::ReturnRewardManager>();
    EXPECT_TRUE(wallet && festival && login && regular && quests && shop && ads && away);
    if (!(wallet && festival && login && regular && quests && shop && ads && away)) return opened;
    const int64_t soft = wallet->GetCurrencyAmount(CurrencyType::Soft);
    const int64_t hard = wallet->GetCurrencyAmount(CurrencyType::Hard);

    opened.pinata = festival->IsMiniGameEnterAvailable(CL::Festivals::MiniGameType::Pinata);
    if (opened.pinata) festival->SetMiniGameEnterTimeNow(CL::Festivals::MiniGameType::Pinata);
    const int32_t day = login->GetAvailableDayNumber();
    std::shared_ptr<CL::Rewards::RewardItems> items;
    if (login->TryGetTodayReward(items)) opened.loginDay = day;
    EXPECT_GE(login->GetLeftTimeToNextReward(), 0);
    EXPECT_GE(regular->GetLeftTimeToNextReward(), 0) << "the daily track's wait never reads negative";
    opened.newQuestDay = quests->NextRestartDate() != lastQuestRestart_;
    lastQuestRestart_ = quests->NextRestartDate();
    opened.freeChest = shop->TryToBuyChestPackFree(shop->ChestPacks().GetData("chest_1"), {});
    while (opened.adverts < 50 && ads->OnHardCurrencyByAdsShowed(1)) ++opened.adverts;
    if (away->SelectedData()) opened.returnReward = away->ClaimReward({});

    const bool paid = opened.loginDay != -1 || opened.freeChest || opened.adverts > 0 || opened.returnReward;
    EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Soft) + wallet->GetCurrencyAmount(CurrencyType::Hard) >
                  soft + hard,
              paid)
        << "the wallet grows only by what opened";
    game_.Run(2);
    return opened;
  }

  HeadlessGame game_;
  CL::TimeManagement::Timestamp lastQuestRestart_{-1};
};

TEST_F(PlayedClockTricks, AClockSetBackReopensNothingAndOneSetForwardOpensTheLaterDateOnce) {
  ASSERT_TRUE(StartAt(kFirst));
  const Opened first = UseEverything();
  EXPECT_TRUE(first.pinata);
  EXPECT_EQ(first.loginDay, 1);
  EXPECT_TRUE(first.newQuestDay);
  EXPECT_TRUE(first.freeChest);
  const int32_t advertsADay = first.adverts;
  ASSERT_GT(advertsADay, 0);
  EXPECT_FALSE(first.returnReward) << "a new player has not been away";

  struct Step {
    const char* name;
    int64_t at;
    Opened opens;
  };
  // Each forward step is started twice at the same clock: the second start finds it all used.
  const Step steps[] = {
      {"back a day", kFirst - kDay, kNothing},
      {"back a month", kFirst - 31 * kDay, kNothing},
      {"back a year", kFirst - 365 * kDay, kNothing},
      {"the true time again, half an hour on: within the chest's wait, short of any return reward",
       kFirst + kHour / 2, kNothing},
      {"forward a day", kFirst + kDay + kHour, {true, 2, true, true, advertsADay, true}},
      {"the same day again", kFirst + kDay + kHour, kNothing},
      {"back a day from there", kFirst + kHour, kNothing},
      {"forward a year", kFirst + 365 * kDay + kHour, {true, 3, true, true, advertsADay, true}},
      {"the same day of that year again", kFirst + 365 * kDay + kHour, kNothing},
      {"back a year from there", kFirst + kDay + 2 * kHour, kNothing},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(StartAt(step.at));
    EXPECT_EQ(UseEverything(), step.opens);
  }
  EXPECT_GE(Service<CL::TimeManagement::TimeManager>()->State().ClockHighWater.value,
            kFirst + 365 * kDay + kHour)
      << "the mark stays at the latest clock seen";
}

}  // namespace
}  // namespace TW::RH::Tests
