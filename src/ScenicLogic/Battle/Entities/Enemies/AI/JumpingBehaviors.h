// The behaviours that move an enemy by a leap: a tween sequence on its transform (the arc and, for most,
// a turn toward the landing place) that ends the behaviour when it completes. Their ticks do nothing.
#pragma once

#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/MovementBehaviors.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

// The leap shared by the family: the body held kinematic while the sequence moves it.
class JumpingBase : public BehaviorFields::ReadsOwnFields<JumpingBase, MoveEnemyBehavior> {
 public:
  [[nodiscard]] bool IsUseNavigation() const override { return true; }
  void OnUpdate(const FinishCallback&, const BehaviorContext&) const override {}
  void OnFinish(const BehaviorContext& context) const override;
  void OnPause(const BehaviorContext& context) const override;
  void OnResume(const BehaviorContext& context) const override;
  // A new asset's lists set "is_grounded" false at the start and true at the finish; `jumpSpeed` and
  // `rotationSpeed` must be above 0 (a jump would never land or never turn).
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<JumpingBase>& JsonFields();

  // Seconds of the turn toward `direction` from the `forward` axis: the angle over `rotationSpeed`, at
  // most `jumpDuration`; 0 for a direction of no length.
  [[nodiscard]] static float TurnDuration(const Vector3& forward, const Vector3& direction,
                                          float rotationSpeed, float jumpDuration);

  std::vector<ScenicLogic::Common::AnimatorParameter> midAnimatorParameters;
  float jumpPower = 0.0f;
  float jumpSpeed = 0.0f;
  float rotationSpeed = 5.0f;

 protected:
  // Starts the sequence: the arc to `end` over `duration`, the turn over `turn` seconds (none when
  // negative), the middle parameters at half way when `mid`, and `finish` on completion.
  void Leap(const FinishCallback& finish, const BehaviorContext& context, const Vector3& end, float duration,
            float turn, bool mid) const;
  void SetNewAssetValues() override;
};

// Leaps to a random place within `jumpRadius`, landing at its starting height.
class Jumping : public BehaviorFields::ReadsOwnFields<Jumping, JumpingBase> {
 public:
  Jumping() = default;
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void AfterJsonRead() override;
  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<Jumping>& JsonFields();
  int32_t jumpRadius = 0;

 protected:
  explicit Jumping(bool midParameters) : midParameters_(midParameters) {}

 private:
  bool midParameters_ = false;
};

// As Jumping, with the middle parameters at the top of the leap.
class JumpingWithChance final : public Jumping {
 public:
  JumpingWithChance() : Jumping(true) {}
};

// Leaps to the point an aiming behaviour left in the target position, without turning, and is put back
// on the ground when it ends. The distance counts as at least 1.
class JumpingToAimingPoint final : public JumpingBase {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
  void OnFinish(const BehaviorContext& context) const override;
};

// Leaps to where the hero stood at the start.
class ToPlayerPositionJumping final : public JumpingBase {
 public:
  void OnStart(const FinishCallback& finish, const BehaviorContext& context) const override;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
