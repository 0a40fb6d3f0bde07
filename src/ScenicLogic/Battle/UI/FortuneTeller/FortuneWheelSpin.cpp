/*
 * Plans a spin as a distance in degrees and uses it up frame by frame. The constructor derives the
 * run-up's target speed, Step moves through the phases, and StartRoll measures the distance again
 * from wherever the run-up ended. From then on distance_ must shrink by exactly what Turn adds to
 * rotation_, because both the start of the brake and its strength are computed from it.
 */
#include "ScenicLogic/Battle/UI/FortuneTeller/FortuneWheelSpin.h"

#include <algorithm>
#include <cmath>

namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller {

namespace {

float Wrap(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here.
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

float FortuneTellerSettings::RaceShare(float time) const {
  if (raceCurve.empty()) return 1.0f;
  float value = raceCurve.front().value;
  if (time >= raceCurve.back().time) {
    value = raceCurve.back().value;
  } else {
    for (size_t i = 1; i < raceCurve.size(); ++i) {
      const CurveKey& from = raceCurve[i - 1];
      const CurveKey& to = raceCurve[i];
      // Takes the first segment that ends at or after `time`, so keys must be in ascending time
      // order. With the default keys, 0.5 gives 0.05 + 0.25 * 0.5 = 0.175.
      if (time > to.time) continue;
      const float span = to.time - from.time;
      value = span > 0.0f && time > from.time
                  ? from.value + (to.value - from.value) * (time - from.time) / span
                  : from.value;
      break;
    }
  }
  return std::clamp(value, 0.0f, 1.0f);
}

int32_t FortuneWheelSpin::SlotAngle(int32_t index, int32_t sectors) {
  // Integer division drops the remainder: 7 sectors are 51 degrees each, so index 6 lies at 306.
  return sectors > 0 ? index * (360 / sectors) : 0;
}

float FortuneWheelSpin::AnglesToSlot(float rotation, int32_t index, int32_t sectors) {
  // Adding 360 keeps the difference from going negative for a slot behind the wheel: slot 90 from
  // rotation 300 gives 150. A wheel already on the slot gives 0, not a full turn.
  return std::fmod(static_cast<float>(SlotAngle(index, sectors)) + 360.0f - Wrap(rotation), 360.0f);
}

FortuneWheelSpin::FortuneWheelSpin(const FortuneTellerSettings& settings, int32_t sectors, int32_t winIndex,
                                   float rotation)
    : settings_(settings), sectors_(sectors), winIndex_(winIndex), rotation_(Wrap(rotation)) {
  settings_.circlesToRotate = std::max(settings_.circlesToRotate, 1.0f);
  settings_.rollTime = std::max(settings_.rollTime, 1e-3f);
  const float distance = AnglesToSlot(rotation_, winIndex_, sectors_) + settings_.circlesToRotate * 360.0f;
  targetSpeed_ = distance / settings_.rollTime;
  // Without a run-up the race phase must be skipped, as Step divides by raceTime there.
  if (settings_.raceTime <= 0.0f) StartRoll();
}

void FortuneWheelSpin::Turn(float degrees) {
  rotation_ = Wrap(rotation_ + degrees);
}

void FortuneWheelSpin::StartRoll() {
  // Planned anew from where the run-up left the wheel, with one turn fewer.
  distance_ = AnglesToSlot(rotation_, winIndex_, sectors_) + (settings_.circlesToRotate - 1.0f) * 360.0f;
  speed_ = distance_ / settings_.rollTime;
  // A brake weaker than this would run for minutes past the planned roll.
  braking_ = std::max(settings_.brakingForce, speed_ / settings_.rollTime);
  phase_ = distance_ > 0.0f ? Phase::Roll : Phase::Done;
}

void FortuneWheelSpin::Land() {
  // Set outright rather than added up, so rounding from the frames' steps does not remain in the
  // final angle.
  rotation_ = Wrap(static_cast<float>(SlotAngle(winIndex_, sectors_)));
  distance_ = 0.0f;
  speed_ = 0.0f;
  phase_ = Phase::Done;
}

void FortuneWheelSpin::Brake(float seconds) {
  if (distance_ <= 0.0f) return Land();
  // The deceleration that stops the wheel on the slot, from the distance left.
  const float deceleration = speed_ * speed_ / (2.0f * distance_);
  const float speed = speed_ - deceleration * seconds;
  const float step = (speed_ + std::max(speed, 0.0f)) * 0.5f * seconds;
  if (speed <= 0.0f || step >= distance_) return Land();
  speed_ = speed;
  distance_ -= step;
  Turn(step);
}

void FortuneWheelSpin::Step(float seconds, bool focused) {
  if (!focused || seconds <= 0.0f) return;
  switch (phase_) {
    case Phase::Race:
      runTime_ += seconds;
      Turn(speed_ * seconds);
      speed_ += (targetSpeed_ - speed_) * settings_.RaceShare(runTime_ / settings_.raceTime);
      if (runTime_ >= settings_.raceTime) StartRoll();
      break;
    case Phase::Roll:
      // Brakes once the stopping distance covers what is left. At 585 degrees per second with
      // braking 292.5 that is 585 degrees, half of a 1170 degree roll. This frame's time goes to
      // the brake, so the wheel does not pause at the change.
      if (speed_ * speed_ / (2.0f * braking_) >= distance_) {
        phase_ = Phase::Brake;
        Brake(seconds);
        break;
      }
      if (speed_ * seconds >= distance_) {
        Land();
        break;
      }
      Turn(speed_ * seconds);
      distance_ -= speed_ * seconds;
      break;
    case Phase::Brake:
      Brake(seconds);
      break;
    case Phase::Done:
      break;
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller
