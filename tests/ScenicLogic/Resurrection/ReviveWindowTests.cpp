// The revive window over its template and the real revive rules: the countdown on real time while the
// game stands still, the three ways back, the refused ones, and the end of the death announced only after
// the fade-out when the hero stays dead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "ScenicLogic/ReviveWindowBed.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::Currency::CurrencyType;
using SL::Advertisement::LocalAdvertisementProvider;
using SL::Battle::BattleCompletedEvent;
using SL::Meta::Meta_ShopSpecialWindowEvent;
using SL::Meta::Meta_SystemMessageEvent;

const std::string kPath = kRevivePanel;

TEST(ReviveWindow, TheCountdownRunsOnRealSecondsFromTheWholeDecisionTimeAndClosesOneTickAfterZero) {
  ReviveWindowBed bed;
  bed.Veteran();
  bed.Die();
  ASSERT_TRUE(bed.Offered());
  EXPECT_TRUE(bed.scenic.pause->IsPaused());
  // The decision time of 5.5 s counts from its whole part.
  for (const char* shown : {"5", "4", "3", "2", "1", "0"}) {
    EXPECT_EQ(bed.Timer(), shown);
    EXPECT_EQ(bed.Ends(), 0u);
    bed.scenic.loop.Advance(1.0);
  }
  EXPECT_EQ(bed.Ends(), 0u) << "announced only once the window has faded out";
  bed.scenic.loop.Advance(0.5);
  EXPECT_FALSE(bed.Offered());
  EXPECT_EQ(bed.Ends(), 1u) << "an expired offer ends the death";
  EXPECT_FALSE(bed.Health()->IsAlive());
  EXPECT_FALSE(bed.scenic.pause->IsPaused());
  EXPECT_TRUE(bed.start.world.battle->State()->TriedReviveOnce);
}

TEST(ReviveWindow, TheVeryFirstDeathClosesAtOnceWithoutAnOfferAndEndsTheDeath) {
  ReviveWindowBed bed;
  bed.Die();
  EXPECT_FALSE(bed.Offered());
  EXPECT_EQ(bed.Ends(), 1u);
  EXPECT_FALSE(bed.start.revive->IsFirstResurrection());
  EXPECT_FALSE(bed.start.world.battle->State()->TriedReviveOnce) << "no offer was shown";
  EXPECT_FALSE(bed.scenic.pause->IsPaused());

  // The next death offers the ways back.
  bed.Health()->TryToRise();
  bed.Die();
  EXPECT_TRUE(bed.Offered());
}

TEST(ReviveWindow, TheButtonsFollowTheStockAndTheAdvertsLeftAndTheHardButtonShowsTheRealPrice) {
  const struct {
    const char* name;
    int64_t freeStock;
    int32_t advertsLeft;
    bool ads, hard, free;
  } cases[] = {
      {"nothing free", 0, 2, true, true, false},
      {"a free one", 2, 2, true, false, true},
      {"no advert left", 0, 0, false, true, false},
  };
  ReviveWindowBed bed;
  bed.Veteran();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bed.start.free->SetFreeResurrectionAmount(c.freeStock);
    while (bed.start.revive->AdViews() > c.advertsLeft) bed.start.revive->ShowAd({});
    bed.Die();
    ASSERT_TRUE(bed.Offered());
    EXPECT_EQ(bed.scenic.driver.IsActive(kPath + "/ads"), c.ads);
    EXPECT_EQ(bed.scenic.driver.IsActive(kPath + "/hard"), c.hard);
    EXPECT_EQ(bed.scenic.driver.IsActive(kPath + "/free"), c.free);
    EXPECT_EQ(bed.scenic.driver.Text(kPath + "/hard/button/label"), "<sprite name=Gold> x 30");
    EXPECT_EQ(bed.scenic.driver.Text(kPath + "/ads/button/label"), "<sprite name=AD> Free");
    EXPECT_EQ(bed.scenic.driver.Text(kPath + "/free/notification/count"), std::to_string(c.freeStock));
    bed.scenic.driver.PressBack();
    bed.scenic.loop.Advance(0.5);
    ASSERT_FALSE(bed.Offered()) << "the back key closes";
    EXPECT_FALSE(bed.scenic.pause->IsPaused());
  }
}

TEST(ReviveWindow, EachPaidWayRaisesTheHeroAndARefusedSpendRevivesNobody) {
  enum class Way { Free, Hard, Advert };
  const struct Case {
    const char* name;
    Way way;
    int64_t freeStock;
    int64_t hard;
    LocalAdvertisementProvider::Outcomes advert;
    bool revived;
    std::vector<std::string> messages;
    size_t shopOpened;
  } cases[] = {
      {"free", Way::Free, 1, 0, {}, true, {}, 0},
      {"hard", Way::Hard, 0, 30, {}, true, {}, 0},
      {"too little hard", Way::Hard, 0, 29, {}, false, {"Window_shop_system_gold"}, 1},
      {"advert watched", Way::Advert, 0, 0, {}, true, {}, 0},
      {"advert skipped",
       Way::Advert,
       0,
       0,
       {.RewardedAvailable = true, .RewardedEarned = false},
       false,
       {"Window_shop_system_connection"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReviveWindowBed bed;
    bed.Veteran();
    bed.start.free->SetFreeResurrectionAmount(c.freeStock);
    bed.start.world.currency->AddCurrencyAmount(CurrencyType::Hard, c.hard);
    bed.ads->SetOutcomes(c.advert);
    bed.Die();
    ASSERT_TRUE(bed.Offered());
    const char* button = c.way == Way::Free   ? "/free/button"
                         : c.way == Way::Hard ? "/hard/button"
                                              : "/ads/button";
    ASSERT_TRUE(bed.scenic.driver.Click(kPath + button));
    bed.scenic.loop.Advance(0.5);
    EXPECT_EQ(bed.Health()->IsAlive(), c.revived);
    EXPECT_EQ(bed.Health()->IsRising(), c.revived);
    EXPECT_EQ(bed.Offered(), !c.revived) << "a refusal leaves the window open";
    EXPECT_EQ(bed.Messages(), c.messages);
    EXPECT_EQ(bed.events.Of<Meta_ShopSpecialWindowEvent>().size(), c.shopOpened);
    EXPECT_EQ(bed.Ends(), 0u) << "no end of the death while he is back or still offered one";
    if (!c.revived) {
      // Refused for good: the close button ends the death after the fade (once the top-up strip that
      // too little gold opened over it is closed).
      if (c.shopOpened != 0) bed.scenic.driver.PressBack();
      ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/closeButton"));
      bed.scenic.loop.Advance(0.5);
      EXPECT_EQ(bed.Ends(), 1u);
    }
  }
}

TEST(ReviveWindow, AStartedAdvertStopsTheCountdownEvenWhenItFails) {
  ReviveWindowBed bed;
  bed.Veteran();
  bed.ads->SetOutcomes({.RewardedAvailable = true, .RewardedEarned = false});
  bed.Die();
  bed.scenic.loop.Advance(1.0);
  ASSERT_EQ(bed.Timer(), "4");
  ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/ads/button"));
  bed.scenic.loop.Advance(10.0);
  EXPECT_TRUE(bed.Offered());
  EXPECT_EQ(bed.Timer(), "4");
  EXPECT_EQ(bed.start.revive->AdViews(), 2) << "a skipped advert uses no revival of the day";
}

TEST(ReviveWindow, WithNoFreeResurrectionLeftTheFreeButtonSaysSoAndRevivesNobody) {
  ReviveWindowBed bed;
  bed.Veteran();
  bed.start.free->SetFreeResurrectionAmount(1);
  bed.Die();
  ASSERT_TRUE(bed.scenic.driver.IsActive(kPath + "/free"));
  // Spent elsewhere while the offer was open.
  bed.start.free->SetFreeResurrectionAmount(0);
  ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/free/button"));
  bed.scenic.loop.Step(2);
  EXPECT_FALSE(bed.Health()->IsAlive());
  EXPECT_TRUE(bed.Offered());
  EXPECT_EQ(bed.Messages(), std::vector<std::string>{"Window_battle_resurrection_no_free"});
}

// The played sequence: the first death closes at once, the next is revived for free, and a third with a
// skipped advert and a refusal ends the death once the window has faded.
TEST(ReviveWindow, ThreeDeathsOfOneRun) {
  ReviveWindowBed bed;
  bed.start.free->SetFreeResurrectionAmount(1);
  bed.Die();
  EXPECT_FALSE(bed.Offered());
  EXPECT_EQ(bed.Ends(), 1u);
  bed.Health()->TryToRise();

  bed.Die();
  ASSERT_TRUE(bed.Offered());
  ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/free/button"));
  bed.scenic.loop.Advance(0.5);
  EXPECT_TRUE(bed.Health()->IsAlive());
  EXPECT_EQ(bed.start.free->FreeResurrectionAmount(), 0);
  EXPECT_EQ(bed.Ends(), 1u);

  bed.ads->SetOutcomes({.RewardedAvailable = true, .RewardedEarned = false});
  bed.Die();
  ASSERT_TRUE(bed.Offered());
  EXPECT_TRUE(bed.scenic.driver.IsActive(kPath + "/hard")) << "the free stock is used up";
  ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/ads/button"));
  ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/closeButton"));
  bed.scenic.loop.Step(2);
  EXPECT_EQ(bed.Ends(), 1u) << "not before the fade";
  bed.scenic.loop.Advance(0.5);
  EXPECT_EQ(bed.Ends(), 2u);
  EXPECT_FALSE(bed.Health()->IsAlive());
}

// Closing by the close button offers an interstitial through the advert stand-in when additional adverts
// are on; the back key and a revive never do, and none comes inside the block after the start.
TEST(ReviveWindow, OnlyTheCloseButtonOffersAnInterstitialAndOnlyWithAdditionalAdverts) {
  enum class Closing { Button, Back, Free };
  const struct Case {
    const char* name;
    bool additionalAds;
    Closing closing;
    bool afterTheStartBlock;
    std::vector<std::string> shown;
  } cases[] = {
      {"close button", true, Closing::Button, true, {"Interstitial"}},
      {"close button, additional adverts off", false, Closing::Button, true, {}},
      {"back key", true, Closing::Back, true, {}},
      {"free revive", true, Closing::Free, true, {}},
      {"close button inside the start block", true, Closing::Button, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReviveWindowBed bed;
    bed.Veteran();
    bed.device.config->AdditionalAds = c.additionalAds;
    const auto ads = bed.start.world.provider->GetRequiredService<CL::Advertisement::AdvertisementManager>();
    ads->Setup();
    if (c.afterTheStartBlock)
      bed.start.world.time->LockTime(bed.start.world.clock->GetTimestamp().value +
                                     ads->OfferMinTimeSec() * 1000LL);
    bed.start.free->SetFreeResurrectionAmount(1);
    bed.Die();
    ASSERT_TRUE(bed.Offered());
    switch (c.closing) {
      case Closing::Button:
        ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/closeButton"));
        break;
      case Closing::Back:
        bed.scenic.driver.PressBack();
        break;
      case Closing::Free:
        ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/free/button"));
        break;
    }
    bed.scenic.loop.Advance(0.5);
    EXPECT_FALSE(bed.Offered());
    EXPECT_EQ(bed.ads->ShownInterstitials(), c.shown);
  }
}

// Too little gold opens the top-up strip over the window; while it is open the countdown holds and the
// back key closes the strip alone, and the countdown then goes on from where it stood.
TEST(ReviveWindow, TheTopUpStripOpensWhenGoldIsShortAndHoldsTheCountdownUntilClosed) {
  const std::string strip = Tests::WindowPaths::ReviveWindow::kSpecialPack;
  for (const bool byBackKey : {true, false}) {
    SCOPED_TRACE(byBackKey ? "back key" : "close button");
    ReviveWindowBed bed;
    bed.Veteran();
    bed.Die();
    ASSERT_TRUE(bed.Offered());
    EXPECT_FALSE(bed.scenic.driver.IsActive(strip)) << "hidden until gold runs short";
    bed.scenic.loop.Advance(1.0);
    ASSERT_EQ(bed.Timer(), "4");
    ASSERT_TRUE(bed.scenic.driver.Click(kPath + "/hard/button"));
    bed.scenic.loop.Step(1);
    EXPECT_TRUE(bed.scenic.driver.IsActive(strip));
    bed.scenic.loop.Advance(10.0);
    EXPECT_TRUE(bed.Offered()) << "the offer waits while the strip is open";
    EXPECT_EQ(bed.Timer(), "4");
    if (byBackKey) {
      bed.scenic.driver.PressBack();
    } else {
      ASSERT_TRUE(bed.scenic.driver.Click(strip + "/strip/closeButton"));
    }
    bed.scenic.loop.Step(1);
    EXPECT_FALSE(bed.scenic.driver.IsActive(strip));
    EXPECT_TRUE(bed.Offered()) << "closing the strip leaves the offer up";
    bed.scenic.loop.Advance(1.0);
    EXPECT_EQ(bed.Timer(), "3");
    EXPECT_EQ(bed.Ends(), 0u);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Session
