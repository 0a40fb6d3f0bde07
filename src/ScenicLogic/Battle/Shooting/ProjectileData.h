// `ProjectileData`: what one flight keeps of its arming: the aim point and the flying speed.
#pragma once

#include "Common/Math/Vector.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

class ProjectileData {
 public:
  ProjectileData() = default;
  ProjectileData(const Vector3& target, float speed) : Target(target), speed_(speed) {}

  // The aim point; a parabolic shot rewrites it once, at arming.
  Vector3 Target{0.0f};
  // Units per second, fixed at arming.
  [[nodiscard]] float Speed() const { return speed_; }

 private:
  float speed_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
