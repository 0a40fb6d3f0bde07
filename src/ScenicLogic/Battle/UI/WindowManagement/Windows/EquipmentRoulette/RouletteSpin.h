// One turn of the equipment wheel, frame by frame: a run-up along the race curve toward the winning slot
// plus whole turns, a roll at constant speed planned again from where the run-up left the wheel, and a
// brake. The roll and the brake move by one fixed step (the first roll frame's time), so the wheel comes to
// rest within about one step's travel of the slot's angle at any frame rate; no correction follows. A
// frame without the application's focus moves nothing.
#pragma once

#include <cstdint>

#include "ScenicLogic/Battle/UI/FortuneTeller/FortuneWheelSpin.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette {

// circlesToRotate, brakingForce, rollTime, raceTime and raceCurve, as the fortune teller's wheel has them.
using RouletteSettings = FortuneTeller::FortuneTellerSettings;

class RouletteSpin {
 public:
  enum class Phase { Race, Roll, Brake, Done };

  // Raises the brake so that braking from the largest roll speed never outlasts the roll; at least one
  // whole turn.
  [[nodiscard]] static RouletteSettings Validated(RouletteSettings settings);

  // From `rotation` (degrees) toward slot `winIndex` of `slots`.
  RouletteSpin(const RouletteSettings& settings, int32_t slots, int32_t winIndex, float rotation);

  // One frame of `seconds`.
  void Step(float seconds, bool focused);

  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  [[nodiscard]] bool IsDone() const { return phase_ == Phase::Done; }
  // The wheel's rotation in 0..360.
  [[nodiscard]] float Rotation() const { return rotation_; }
  // The distances planned for the run-up and, once it began, for the roll.
  [[nodiscard]] float RaceDistance() const { return raceDistance_; }
  [[nodiscard]] float RollDistance() const { return rollDistance_; }
  // The roll's speed and fixed step (seconds), once it began.
  [[nodiscard]] float RollSpeed() const { return rollSpeed_; }
  [[nodiscard]] float FixedStep() const { return step_; }

 private:
  void Turn(float degrees);

  RouletteSettings settings_;
  int32_t slots_;
  int32_t winIndex_;
  float rotation_;
  Phase phase_ = Phase::Race;
  float raceDistance_ = 0.0f;
  float targetSpeed_ = 0.0f;
  float speed_ = 0.0f;
  float raceTime_ = 0.0f;
  float rollDistance_ = 0.0f;
  float rollSpeed_ = 0.0f;
  float step_ = 0.0f;
  float rollTime_ = 0.0f;
  float brakingTime_ = 0.0f;
  bool rollPlanned_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette
