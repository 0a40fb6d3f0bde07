/*
 * Carries the wheel's angle from one Step call to the next and changes phase when the current one
 * has used up its time or speed. The constructor bounds the settings before planning, because both
 * planned speeds divide by rollTime. Each move goes through Turn, so distances to the slot are
 * measured from a wrapped angle.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/RouletteSpin.h"

#include <algorithm>
#include <cmath>

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette {

using FortuneTeller::FortuneWheelSpin;

RouletteSettings RouletteSpin::Validated(RouletteSettings settings) {
  settings.rollTime = std::max(settings.rollTime, 1e-3f);
  const float a = settings.circlesToRotate * 360.0f / settings.rollTime;
  // Stopping from speed a takes a / brakingForce seconds. With 3 turns in 2 s, a is 540; a brake
  // of 100 would need 5.4 s, so it becomes 270 and stops in 2 s.
  if (settings.brakingForce <= 0.0f || settings.rollTime < a / settings.brakingForce)
    settings.brakingForce = a / settings.rollTime;
  settings.circlesToRotate = std::max(settings.circlesToRotate, 1.0f);
  return settings;
}

RouletteSpin::RouletteSpin(const RouletteSettings& settings, int32_t slots, int32_t winIndex, float rotation)
    : settings_(Validated(settings)), slots_(slots), winIndex_(winIndex), rotation_(0.0f) {
  Turn(rotation);
  raceDistance_ =
      FortuneWheelSpin::AnglesToSlot(rotation_, winIndex_, slots_) + settings_.circlesToRotate * 360.0f;
  targetSpeed_ = raceDistance_ / settings_.rollTime;
}

void RouletteSpin::Turn(float degrees) {
  const float wrapped = std::fmod(rotation_ + degrees, 360.0f);
  // fmod keeps the sign, so -30 becomes 330.
  rotation_ = wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

void RouletteSpin::Step(float seconds, bool focused) {
  if (!focused || phase_ == Phase::Done) return;
  if (phase_ == Phase::Race) {
    raceTime_ += seconds;
    Turn(speed_ * seconds);
    const float share =
        settings_.raceTime > 0.0f ? settings_.RaceShare(raceTime_ / settings_.raceTime) : 1.0f;
    speed_ += (targetSpeed_ - speed_) * share;
    if (raceTime_ >= settings_.raceTime) phase_ = Phase::Roll;
    return;
  }
  if (phase_ == Phase::Roll) {
    if (!rollPlanned_) {
      rollPlanned_ = true;
      rollDistance_ = FortuneWheelSpin::AnglesToSlot(rotation_, winIndex_, slots_) +
                      (settings_.circlesToRotate - 1.0f) * 360.0f;
      rollSpeed_ = rollDistance_ / settings_.rollTime;
      speed_ = rollSpeed_;
      step_ = seconds;
      // Half the stopping time, because braking covers half the distance of constant speed. At 540
      // degrees/s with a brake of 270, a 2 s roll turns for 1 s (540 degrees), then brakes for 2 s
      // over the other 540.
      brakingTime_ = speed_ / (2.0f * settings_.brakingForce);
    }
    if (rollTime_ < settings_.rollTime && brakingTime_ < settings_.rollTime - rollTime_) {
      rollTime_ += step_;
      Turn(step_ * speed_);
      return;
    }
    phase_ = Phase::Brake;
  }
  // Braking: the last step may turn slightly backwards.
  speed_ -= settings_.brakingForce * step_;
  Turn(step_ * speed_);
  if (speed_ <= 0.0f) phase_ = Phase::Done;
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette
