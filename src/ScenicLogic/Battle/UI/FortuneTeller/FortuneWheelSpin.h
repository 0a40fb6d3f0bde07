// One spin of the fortune teller's wheel, frame by frame: a run-up from rest along the race curve, a
// roll at constant speed and a brake that comes to rest exactly on the prize chosen before the spin.
// Each frame moves by its own time; without the application's focus the spin stands still.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Json/Fields.h"

namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller {

// How the run-up approaches its target speed: keys of (time 0..1, share 0..1), linear in between.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;

  // Keys: ScenicLogic/Battle/UI/FortuneTeller/FortuneTellerFields.cpp
  static const Json::Fields<CurveKey>& JsonFields();
};

struct FortuneTellerSettings {
  // Whole turns added to the spin.
  float circlesToRotate = 4.0f;
  // Deceleration of the brake in degrees per second squared; raised at run time so that the brake
  // never takes longer than the roll.
  float brakingForce = 1.5f;
  // Seconds of the planned constant-speed roll, and of the run-up.
  float rollTime = 2.0f;
  float raceTime = 0.5f;
  std::vector<CurveKey> raceCurve{{0.0f, 0.05f}, {1.0f, 0.3f}};

  // The curve's value at `time`, clamped to 0..1; 1 without keys.
  [[nodiscard]] float RaceShare(float time) const;

  // Keys: ScenicLogic/Battle/UI/FortuneTeller/FortuneTellerFields.cpp
  static const Json::Fields<FortuneTellerSettings>& JsonFields();
};

class FortuneWheelSpin {
 public:
  enum class Phase { Race, Roll, Brake, Done };

  // Where prize `index` lies on a wheel of `sectors`: whole degrees per sector, as the sectors are laid.
  [[nodiscard]] static int32_t SlotAngle(int32_t index, int32_t sectors);
  // Degrees still to turn, forwards, from `rotation` to the slot of `index` (0..360).
  [[nodiscard]] static float AnglesToSlot(float rotation, int32_t index, int32_t sectors);

  // From the wheel's current `rotation` (degrees) to the slot of `winIndex`.
  FortuneWheelSpin(const FortuneTellerSettings& settings, int32_t sectors, int32_t winIndex, float rotation);

  // One frame of `seconds`: nothing moves while `focused` is false.
  void Step(float seconds, bool focused);

  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  [[nodiscard]] bool IsDone() const { return phase_ == Phase::Done; }
  // The wheel's rotation, brought into 0..360; at the end exactly the win's slot angle.
  [[nodiscard]] float Rotation() const { return rotation_; }
  [[nodiscard]] float TargetSpeed() const { return targetSpeed_; }
  [[nodiscard]] float Speed() const { return speed_; }
  [[nodiscard]] float BrakingForce() const { return braking_; }

 private:
  void Turn(float degrees);
  void StartRoll();
  void Brake(float seconds);
  // Ends the spin on the win's slot.
  void Land();

  FortuneTellerSettings settings_;
  int32_t sectors_;
  int32_t winIndex_;
  float rotation_;
  Phase phase_ = Phase::Race;
  float targetSpeed_ = 0.0f;
  float speed_ = 0.0f;
  float runTime_ = 0.0f;
  float distance_ = 0.0f;
  float braking_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::FortuneTeller
