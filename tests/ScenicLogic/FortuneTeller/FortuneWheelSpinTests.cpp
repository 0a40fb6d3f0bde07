/*
 * Checks the fortune wheel's motion on its own, with no window or game loop. A spin is built from
 * the settings, the sector count, the winner's index and the resting angle, and moves only through
 * Step, which takes the frame's time and whether the game has focus. It runs up in the Race phase,
 * plans its distance anew on entering Roll, and brakes until IsDone, when Rotation equals the
 * winner's SlotAngle. The static angle functions are tested first because the later tests compute
 * their expected values with them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScenicLogic/Battle/UI/FortuneTeller/FortuneWheelSpin.h"

namespace {

using TW::RH::ScenicLogic::Battle::UI::FortuneTeller::FortuneTellerSettings;
using TW::RH::ScenicLogic::Battle::UI::FortuneTeller::FortuneWheelSpin;

TEST(FortuneWheelSpin, SlotsStepByWholeDegreesPerSector) {
  // The sector's width is cut to whole degrees before it is multiplied: 360 / 7 gives 51, so slot
  // 6 lies at 306 and not at 308.57.
  const struct {
    int32_t index, sectors, angle;
  } cases[] = {{3, 8, 135}, {6, 7, 306}, {1, 7, 51}, {5, 6, 300}, {0, 6, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.index << " of " << c.sectors);
    EXPECT_EQ(FortuneWheelSpin::SlotAngle(c.index, c.sectors), c.angle);
  }
  EXPECT_FLOAT_EQ(FortuneWheelSpin::AnglesToSlot(0.0f, 2, 8), 90.0f);
  // Slot 2 of 8 lies at 90. From 100 the short way would be 10 back, so the answer is 350 on; -270
  // is the same angle as 90 and needs no turn.
  EXPECT_FLOAT_EQ(FortuneWheelSpin::AnglesToSlot(100.0f, 2, 8), 350.0f) << "always forwards";
  EXPECT_FLOAT_EQ(FortuneWheelSpin::AnglesToSlot(-270.0f, 2, 8), 0.0f);
}

TEST(FortuneWheelSpin, TheRunUpAimsAtTheDistanceOverTheRollAndTheBrakeIsRaisedToFinishInTime) {
  const FortuneTellerSettings settings;  // 4 turns, braking 1.5, roll 2 s, run-up 0.5 s
  FortuneWheelSpin spin(settings, 8, 2, 0.0f);
  // 90 degrees to the slot and 4 turns of 360 make 1530, which over the 2 s roll gives 765 degrees
  // a second.
  EXPECT_FLOAT_EQ(spin.TargetSpeed(), (90.0f + 1440.0f) / 2.0f);
  while (spin.CurrentPhase() == FortuneWheelSpin::Phase::Race) spin.Step(1.0f / 60.0f, true);
  // The roll is planned anew from where the run-up left the wheel, with three turns.
  const float planned = FortuneWheelSpin::AnglesToSlot(spin.Rotation(), 2, 8) + 3 * 360.0f;
  EXPECT_NEAR(spin.Speed(), planned / 2.0f, 1e-3f);
  // The planned distance is at least 1080 degrees, so the speed is at least 540 and the brake at
  // least 270; at 1.5 the wheel would need 360 s to stop.
  EXPECT_NEAR(spin.BrakingForce(), spin.Speed() / 2.0f, 1e-3f) << "1.5 would brake for minutes";
}

// A wheel of seven sectors spun from several rests at the common frame rates: it turns only forwards,
// stops within the planned time and rests exactly on the winner's slot.
TEST(FortuneWheelSpin, EndsExactlyOnTheWinnersSlotAtEveryFrameRate) {
  const FortuneTellerSettings settings;
  for (const double fps : {30.0, 60.0, 144.0}) {
    for (const int32_t win : {0, 3, 6}) {
      for (const float start : {0.0f, 51.0f, 200.5f}) {
        SCOPED_TRACE(testing::Message() << fps << " fps, win " << win << ", from " << start);
        FortuneWheelSpin spin(settings, 7, win, start);
        const float dt = static_cast<float>(1.0 / fps);
        double travelled = 0.0;
        int frames = 0;
        float previous = spin.Rotation();
        while (!spin.IsDone() && frames < 100000) {
          spin.Step(dt, true);
          // The landing may differ from the summed steps by float rounding, never visibly.
          const float step = std::remainder(spin.Rotation() - previous, 360.0f);
          ASSERT_GT(step, -0.01f) << "no frame turns back";
          ASSERT_LT(step, 60.0f) << "no frame jumps a sector's width";
          travelled += step;
          previous = spin.Rotation();
          ++frames;
        }
        ASSERT_TRUE(spin.IsDone());
        // Compared exactly: the end must be set to the slot's angle, since summed float steps
        // would miss it by a little.
        EXPECT_EQ(spin.Rotation(), static_cast<float>(FortuneWheelSpin::SlotAngle(win, 7)));
        EXPECT_GT(travelled, 3 * 360.0);
        EXPECT_LE(frames * dt, settings.raceTime + 1.5f * settings.rollTime + 0.1f);
      }
    }
  }
}

TEST(FortuneWheelSpin, WithoutFocusTheWheelStandsStillAndThenGoesOnFromTheSameAngleAndPhase) {
  const FortuneTellerSettings settings;
  FortuneWheelSpin spin(settings, 6, 4, 0.0f);
  // Sixty steps make one second, which is past the 0.5 s run-up and well before the roll ends.
  for (int i = 0; i < 60; ++i) spin.Step(1.0f / 60.0f, true);
  ASSERT_EQ(spin.CurrentPhase(), FortuneWheelSpin::Phase::Roll);
  const float rotation = spin.Rotation();
  const float speed = spin.Speed();
  // Ten seconds without focus, longer than a whole spin, so time that was merely saved up would
  // show at once.
  for (int i = 0; i < 600; ++i) spin.Step(1.0f / 60.0f, false);
  EXPECT_EQ(spin.Rotation(), rotation);
  EXPECT_EQ(spin.Speed(), speed);
  EXPECT_EQ(spin.CurrentPhase(), FortuneWheelSpin::Phase::Roll);
  while (!spin.IsDone()) spin.Step(1.0f / 60.0f, true);
  EXPECT_EQ(spin.Rotation(), 240.0f);
}

TEST(FortuneWheelSpin, TheRaceCurveIsReadBetweenItsKeysAndClamped) {
  FortuneTellerSettings settings;
  // The last key goes up to 2 to show the clamp: at 0.75 the line between the keys gives 1.5,
  // which is cut to 1. An empty curve means the full share.
  settings.raceCurve = {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 2.0f}};
  EXPECT_FLOAT_EQ(settings.RaceShare(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(settings.RaceShare(0.75f), 1.0f) << "clamped";
  EXPECT_FLOAT_EQ(settings.RaceShare(-1.0f), 0.0f);
  settings.raceCurve.clear();
  EXPECT_FLOAT_EQ(settings.RaceShare(0.3f), 1.0f);
}

}  // namespace
