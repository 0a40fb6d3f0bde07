// `ExpandingProjectileController`: the two halves of an expanding projectile (child objects), which move
// apart along the projectile's x axis each step while its box collider widens to span them, up to
// `maxDistance`; a line joins the halves. The projectile restores the box's authored size when it ends.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/Object.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

class ExpandingProjectileController final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Shooting.ExpandingProjectileController";
  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<ExpandingProjectileController>& JsonFields();

  // Takes the box collider and the per-step move of a half: toward (maxDistance, 0, 0) by
  // clamp01(speed x step) of the way from where projectile1 stands.
  void Awake() override;
  // The line follows the halves.
  void FixedUpdate() override;

  // Once per flight step: widens the box to the halves' span as they stand, then moves them apart;
  // nothing once the box is `maxDistance` wide.
  void ExpandStep();
  // Both halves at the centre.
  void ResetHalves();

  [[nodiscard]] const Vector3& Velocity() const { return velocity_; }

 private:
  Engine::Handle<Engine::Transform> projectile1_;
  Engine::Handle<Engine::Transform> projectile2_;
  Engine::Handle<Engine::Rendering::LineRenderer> lineRenderer_;
  float speed_ = 0.0f;
  float maxDistance_ = 0.0f;

  Engine::Physics::BoxCollider* boxCollider_ = nullptr;
  Vector3 velocity_{0.0f};
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
