// The three ways back for the fallen hero, over a real battle session, the wallet, the free
// resurrections and the advertising gate with the local advert stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "ScenicLogic/ResurrectionStart.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::BattleLogic::ResurrectionManager;
using CL::Currency::CurrencyType;
using TW::RH::ScenicLogic::Advertisement::LocalAdvertisementProvider;

// Holds what outlasts a restart: the device with its store, the day signal and the advert
// provider. The Start built over them can be thrown away and rebuilt.
class Resurrection : public ::testing::Test {
 protected:
  // The old Start is destroyed before the new one is built, so two never run over the same device.
  // A reference returned earlier is dangling after this call.
  Start& Started() {
    start_.reset();
    start_ = std::make_unique<Start>(device, day, ads);
    return *start_;
  }
  // Saving has to come before `registered` is cleared, and both before Started() destroys the
  // running Start; otherwise the next one would not find the latest state.
  Start& Restarted() {
    device.store->Save(false, {});
    device.store->registered.clear();
    return Started();
  }

  Device device;
  std::shared_ptr<Day> day = std::make_shared<Day>();
  std::shared_ptr<LocalAdvertisementProvider> ads = std::make_shared<LocalAdvertisementProvider>();

 private:
  // Declared last, so it is destroyed before the device, day and adverts it was built over.
  std::unique_ptr<Start> start_;
};

TEST_F(Resurrection, AFreshPlayerReadsTheSettingsAndHisFirstDeathStaysRememberedAcrossARestart) {
  auto& first = Started();
  EXPECT_TRUE(first.revive->IsFirstResurrection());
  EXPECT_EQ(first.revive->AdViews(), 2);
  EXPECT_TRUE(first.revive->IsAdAvailable());
  EXPECT_FALSE(first.revive->IsFreeAvailable());
  EXPECT_FLOAT_EQ(first.revive->ReviveTime(), 5.5f);
  EXPECT_EQ(first.revive->Price(), 30);
  // Both marks of the first death are set here: the saved one that must survive the restart, and
  // the offer noted in the battle state.
  first.revive->SetIsFirstResurrection(false);
  first.revive->ReviveOffered();
  EXPECT_TRUE(first.world.battle->State()->TriedReviveOnce);

  auto& next = Restarted();
  EXPECT_FALSE(next.revive->IsFirstResurrection());
  EXPECT_EQ(next.revive->AdViews(), 2);
}

// Each way touches only its own resource: paying 30 hard leaves the free stock at 1, and 29 hard
// buys nothing and stays 29. Only an advert watched to the end lowers the day's views, from 2 to
// 1.
TEST_F(Resurrection, EachWayRevivesOnlyWhenItsPriceIsPaid) {
  enum class Way { Free, Hard, Advert };
  const struct Case {
    const char* name;
    Way way;
    int64_t freeStock;
    int64_t hard;
    LocalAdvertisementProvider::Outcomes advert;
    bool revived;
    int64_t freeAfter;
    int64_t hardAfter;
    int32_t viewsAfter;
  } cases[] = {
      {"free", Way::Free, 1, 0, {}, true, 0, 0, 2},
      {"no free one", Way::Free, 0, 100, {}, false, 0, 100, 2},
      {"hard", Way::Hard, 1, 30, {}, true, 1, 0, 2},
      {"too little hard", Way::Hard, 0, 29, {}, false, 0, 29, 2},
      {"advert watched",
       Way::Advert,
       0,
       0,
       {.RewardedAvailable = true, .RewardedEarned = true},
       true,
       0,
       0,
       1},
      {"advert skipped",
       Way::Advert,
       0,
       0,
       {.RewardedAvailable = true, .RewardedEarned = false},
       false,
       0,
       0,
       2},
      {"no advert", Way::Advert, 0, 0, {.RewardedAvailable = false}, false, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh device gives every case an empty wallet and the full two views, which the expected
    // amounts count on.
    device = Device();
    auto& start = Started();
    start.free->SetFreeResurrectionAmount(c.freeStock);
    start.world.currency->AddCurrencyAmount(CurrencyType::Hard, c.hard);
    ads->SetOutcomes(c.advert);
    // Stays empty if the advert's callback does not run. An empty optional equals neither true nor
    // false, so a missing answer fails even the cases that expect a refusal.
    std::optional<bool> answer;
    switch (c.way) {
      case Way::Free:
        answer = start.revive->TryToFreeResurrection();
        break;
      case Way::Hard:
        answer = start.revive->TryToBuyResurrection();
        break;
      case Way::Advert:
        start.revive->ShowAd([&answer](bool earned) { answer = earned; });
        break;
    }
    EXPECT_EQ(answer, c.revived);
    EXPECT_EQ(start.HeroRises(), c.revived);
    if (c.revived) {
      EXPECT_EQ(start.world.battle->Player()->HealthCharacteristic()->LifesCount(), 1);
    }
    EXPECT_EQ(start.free->FreeResurrectionAmount(), c.freeAfter);
    EXPECT_EQ(start.world.currency->GetCurrencyAmount(CurrencyType::Hard), c.hardAfter);
    EXPECT_EQ(start.revive->AdViews(), c.viewsAfter);
  }
}

TEST_F(Resurrection, AdvertRevivalsStopAtTheDailyNumberUntilTheNextDay) {
  auto& start = Started();
  int revived = 0;
  int refused = 0;
  // Each advert answers once, adding to one of the two counters.
  const auto watch = [&] { start.revive->ShowAd([&](bool earned) { ++(earned ? revived : refused); }); };
  watch();
  watch();
  // Two views are used up, so the third call must be refused without showing an advert, which
  // leaves two entries in the provider's list.
  EXPECT_FALSE(start.revive->IsAdAvailable());
  watch();
  EXPECT_EQ(revived, 2);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(ads->ShownRewarded(), std::vector<std::string>(2, "VideoRewarded"))
      << "no advert is shown once today's revivals are used";
  EXPECT_EQ(start.revive->AdViews(), 0);

  // The day's signal brings the views back to 2. The next advert leaves 1, and that is the number
  // the restart must read.
  day->restored.Emit();
  EXPECT_EQ(start.revive->AdViews(), 2);
  watch();
  EXPECT_EQ(revived, 3);

  auto& next = Restarted();
  EXPECT_EQ(next.revive->AdViews(), 1) << "the count of the day is saved";
  next.revive->RestoreViews();
  EXPECT_EQ(next.revive->AdViews(), 2);
}

}  // namespace
}  // namespace TW::RH::Tests::Session
