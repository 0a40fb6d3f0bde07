// The HUD's rewarded-video offer over the packed HUD and its authored scene object: pricing and the
// soft/hard alternation, the subscriber's multiplier, the tap, the countdown running out (also while
// paused), a new offer replacing a shown one, bad reward kinds, and the pulse's press feedback.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Holds.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/OfferBed.h"

namespace TW::RH::Tests::HudReward {
namespace {

using CL::Advertisement::TypeReward;
using CL::Advertisement::Events::PlayerActionOnReward;

TEST(RewardOffer, StartsHiddenAndLetsThePacingBeginOnce) {
  OfferBed bed;
  ASSERT_NE(bed.view, nullptr);
  ASSERT_NE(bed.icon, nullptr);
  EXPECT_FALSE(bed.Active(""));
  // Several steps, so an event raised again on a later frame would show up in the count.
  bed.tw.loop.Step(3);
  EXPECT_EQ(bed.events.Of<StartAdaptiveRvTickLogic>().size(), 1u);
}

TEST(RewardOffer, SimpleOffersArePricedFromTheWalletAndAlternateFromHard) {
  const struct {
    const char* name;
    bool alternate;
    std::vector<TypeReward> kinds;
  } cases[] = {
      {"alternating", true, {TypeReward::Hard, TypeReward::Soft, TypeReward::Hard}},
      {"soft only", false, {TypeReward::Soft, TypeReward::Soft}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bed for each case, so the alternation starts over at Hard.
    OfferBed bed(Settings(c.alternate));
    for (const TypeReward kind : c.kinds) {
      // The same icon is used again for the next kind, so whatever the last offer set has to be
      // replaced, not just added to.
      bed.Simple();
      // Soft: 100 + trunc(1.5 x 41) = 161. Hard: 5 + trunc(0.05 x 300) = 20.
      const bool soft = kind == TypeReward::Soft;
      EXPECT_EQ(bed.icon->GetTypeReward(), kind);
      EXPECT_EQ(bed.icon->CurrencyAmount(), soft ? 161 : 20);
      EXPECT_EQ(bed.Text("Button/Bounce/Price"), soft ? "161" : "20");
      EXPECT_EQ(
          bed.tw.ui->Find(std::string(kIcon) + "/Button/Bounce/Icon")->Get<Engine::Ui::Image>()->Sprite(),
          soft ? "Rewards/Soft" : "Rewards/Hard");
      EXPECT_TRUE(bed.Active(soft ? "Button/Bounce/Soft" : "Button/Bounce/Hard"));
      // The other kind's part is checked as well: on the second offer of the alternating case the
      // Hard part is left over from the first and must have been turned off.
      EXPECT_FALSE(bed.Active(soft ? "Button/Bounce/Hard" : "Button/Bounce/Soft"));
      EXPECT_FALSE(bed.Active("Button/Bounce/Multiplier")) << "no subscription";
      EXPECT_TRUE(bed.Active(""));
    }
  }
}

TEST(RewardOffer, ASubscriberSeesTheBadgeAndTheBasePriceAndTheTapPaysTheMultipliedPrice) {
  OfferBed bed(Settings(false), true);
  bed.Simple();
  ASSERT_TRUE(bed.Active("Button/Bounce/Multiplier"));
  EXPECT_EQ(bed.Text("Button/Bounce/Multiplier/Value"), "x2");
  // The label keeps the base price of 161 and the badge carries the factor. The product, 161 x 2 =
  // 322, first appears in the data sent at the tap.
  EXPECT_EQ(bed.Text("Button/Bounce/Price"), "161");

  bed.tw.loop.Step();
  ASSERT_TRUE(bed.tw.driver.Click(std::string(kIcon) + "/Button"));
  ASSERT_EQ(bed.events.Of<BattleShowWindowEvent>().size(), 1u);
  const auto& request = bed.events.Of<BattleShowWindowEvent>().back();
  EXPECT_TRUE(request.CloseActive);
  const auto data =
      std::dynamic_pointer_cast<ScenicLogic::Battle::Types::FreeHardCurrencyWindowData>(request.windowData);
  // Null here would mean the tap asked for a window with another kind of data.
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->TypeReward, TypeReward::Soft);
  EXPECT_EQ(data->CurrencyAmount, 322);
  EXPECT_FALSE(bed.Active("")) << "the tap hides the icon";

  bed.tw.loop.Advance(6.0);
  EXPECT_TRUE(bed.events.Of<RewardedGameHudEvent>().empty()) << "a tapped offer is not reported as run out";
  EXPECT_TRUE(bed.events.Of<RefuseRvEvent>().empty());
}

TEST(RewardOffer, ASubscriberGetsNoMultiplierOnHardOrSpecialOffers) {
  OfferBed bed(Settings(true), true);
  // With alternation on, the first offer is Hard, which is the kind this test needs.
  bed.Simple();
  ASSERT_EQ(bed.icon->GetTypeReward(), TypeReward::Hard);
  EXPECT_EQ(bed.icon->PriceMultiplier(), 1);
  EXPECT_FALSE(bed.Active("Button/Bounce/Multiplier"));
  const AdaptiveRVData key{TypeReward::RareKey, 2};
  bed.Special(key);
  EXPECT_EQ(bed.icon->PriceMultiplier(), 1);
  EXPECT_TRUE(bed.Active("Button/Bounce/RareKey"));
  // The 2 is the amount given by the offer itself; the subscriber's factor would have made it 4.
  EXPECT_EQ(bed.Text("Button/Bounce/Price"), "2");
}

TEST(RewardOffer, AnOfferThatRunsOutIsReportedAndRefusedOnlyOnceTheGameIsNotPaused) {
  OfferBed bed;
  bed.Simple(3);
  // Held through a pointer so that the pause can be let go in the middle of the test by reset. If
  // an ASSERT leaves early, the destructor releases it.
  auto hold = std::make_unique<TW::RH::Common::Hold>(bed.tw.pause->HoldPause());
  bed.tw.loop.Advance(2.9);
  EXPECT_TRUE(bed.Active("")) << "real time runs while paused; not yet over";
  // 0.1 s of 3 s remain, so the slider should stand near 0.033: above 0 and below 0.1.
  const float left = bed.tw.ui->Find(std::string(kIcon) + "/Timer")->Get<Engine::Ui::Slider>()->Value();
  EXPECT_GT(left, 0.0f);
  EXPECT_LT(left, 0.1f);

  // Now 3.1 s in. The report goes out and the icon hides although the game is still paused; just
  // the refusal waits.
  bed.tw.loop.Advance(0.2);
  ASSERT_EQ(bed.events.Of<RewardedGameHudEvent>().size(), 1u);
  EXPECT_EQ(bed.events.Of<RewardedGameHudEvent>().back(),
            (RewardedGameHudEvent{PlayerActionOnReward::NotOpened, TypeReward::Hard, 20}));
  EXPECT_FALSE(bed.Active(""));
  bed.tw.loop.Advance(1.0);
  EXPECT_TRUE(bed.events.Of<RefuseRvEvent>().empty()) << "held back while paused";

  // Ends the pause; the refusal held back so far then has to arrive within the next two steps.
  hold.reset();
  bed.tw.loop.Step(2);
  ASSERT_EQ(bed.events.Of<RefuseRvEvent>().size(), 1u);
  EXPECT_EQ(bed.events.Of<RefuseRvEvent>().back().TypeReward, TypeReward::Hard);
}

TEST(RewardOffer, ANewOfferReplacesTheShownOneAndRestartsTheCountdown) {
  OfferBed bed;
  bed.Simple(3);
  bed.tw.loop.Advance(2.0);
  const AdaptiveRVData amethysts{TypeReward::Amethyst, 7};
  bed.Special(amethysts, 3);
  EXPECT_TRUE(bed.Active("Button/Bounce/Amethyst"));
  EXPECT_FALSE(bed.Active("Button/Bounce/Hard"));
  // Exactly full again, before a step has run: the new offer resets the slider at once instead of
  // carrying on from the third that was left.
  EXPECT_EQ(bed.tw.ui->Find(std::string(kIcon) + "/Timer")->Get<Engine::Ui::Slider>()->Value(), 1.0f);

  // 4 s after the first offer, which would have ended at 3 s, but 2 s into the second. The 1.1 s
  // that follow bring the second to 3.1 s and end it.
  bed.tw.loop.Advance(2.0);  // the first offer's time is over: nothing of it
  EXPECT_TRUE(bed.events.Of<RewardedGameHudEvent>().empty());
  EXPECT_TRUE(bed.Active(""));
  bed.tw.loop.Advance(1.1);
  // The whole list is compared, so a late report of the replaced Hard offer would fail here too.
  EXPECT_EQ(bed.events.Of<RewardedGameHudEvent>(),
            (std::vector<RewardedGameHudEvent>{{PlayerActionOnReward::NotOpened, TypeReward::Amethyst, 7}}));
  EXPECT_EQ(bed.events.Of<RefuseRvEvent>(), (std::vector<RefuseRvEvent>{{TypeReward::Amethyst}}));
}

TEST(RewardOffer, KindsWithoutAPictureOrAPriceAreArgumentErrors) {
  OfferBed bed;
  // A named object, because the event takes its address and reads the offer through it.
  const AdaptiveRVData unknown{TypeReward::Unknown, 1};
  // Caught by hand instead of with EXPECT_THROW, so the name of the bad argument in what() can be
  // checked as well.
  try {
    bed.view->OnShowRvEvent(ShowRvEvent(&unknown, 5));
    ADD_FAILURE() << "an offer of Unknown was shown";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "typeReward");
  }
  // The error has to come before the icon is switched on, so a refused offer leaves nothing on
  // screen.
  EXPECT_FALSE(bed.Active(""));
  try {
    (void)bed.view->SimplePrice(TypeReward::Amethyst);
    ADD_FAILURE() << "an amethyst offer was priced";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "rewardType");
  }
}

TEST(RewardOffer, ADisabledViewStopsListeningForGood) {
  OfferBed bed;
  bed.view->GetGameObject().SetActive(false);
  bed.tw.loop.Step();
  // Being enabled again does not bring the subscription back: the offer raised below goes unheard,
  // and the icon stays hidden.
  bed.view->GetGameObject().SetActive(true);
  bed.tw.loop.Step();
  bed.Simple();
  EXPECT_FALSE(bed.Active(""));
}

TEST(RewardOffer, APressBringsThePulseToRestAndTheReleaseStartsItAgain) {
  OfferBed bed;
  // Thirty seconds, so the countdown cannot end and hide the icon during the press.
  bed.Simple(30);
  // Some way into the swell. The scale has to be above 1 here, or coming back to rest would prove
  // nothing.
  bed.tw.loop.Advance(0.2);
  ASSERT_TRUE(bed.icon->IsPulsing());
  const float swollen = bed.Bounce().LocalScale().x;
  EXPECT_GT(swollen, 1.0f);

  Engine::Ui::PointerEvent pointer;
  // The handlers are called directly instead of clicking through the driver, so that time can pass
  // between the press and the release.
  auto* events = bed.tw.ui->Find(std::string(kIcon) + "/Button")->Get<Engine::Ui::PointerEvents>();
  ASSERT_NE(events, nullptr);
  events->OnPointerDown(pointer);
  EXPECT_FALSE(bed.icon->IsPulsing());
  // Time for the way back to rest. A pulse that was still running could have moved the scale away
  // from 1 again.
  bed.tw.loop.Advance(0.5);
  EXPECT_FLOAT_EQ(bed.Bounce().LocalScale().x, 1.0f) << "back at rest, and still";
  events->OnPointerUp(pointer);
  bed.tw.loop.Advance(0.1);
  EXPECT_TRUE(bed.icon->IsPulsing());
}

TEST(RewardOffer, TheWayBackToRestTakesThePulsesOwnSpeedAndNoneWhenItDoesNotSwell) {
  const struct {
    float scale;
    float expected;
  } cases[] = {
      {1.2f, 0.5f * 0.1f / 0.2f},  // halfway up a 0.5 s swell of 0.2
      {1.0f, 0.0f},                // no swell: no speed, and no division by it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    OfferBed bed(Settings(), false, {{"scale", {{"scale", c.scale}, {"duration", 0.5}}}});
    // Places the button 0.1 above rest. A swell of 0.2 in 0.5 s moves at 0.4 a second, so the way
    // back takes 0.25 s. With a target scale of 1 the swell is 0, and dividing by it would not
    // give a finite time.
    bed.Bounce().SetLocalScale(TW::RH::Common::Vector3{1.1f});
    const float seconds = bed.icon->GetDurationToResetAnimation();
    EXPECT_TRUE(std::isfinite(seconds));
    EXPECT_NEAR(seconds, c.expected, 1e-4f);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::HudReward
