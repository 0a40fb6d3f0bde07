// `ProjectileEmitter`: a named muzzle point on a character's model. Projectiles leave from a random point
// of a flat disc of `_radius` around it, at its own height.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

class ProjectileEmitter final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Shooting.ProjectileEmitter";
  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<ProjectileEmitter>& JsonFields();

  // The name shot data select the emitter by.
  [[nodiscard]] const std::string& ID() const { return id_; }
  void SetID(std::string id) { id_ = std::move(id); }
  // Units.
  [[nodiscard]] float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }

  // The world position; (0, 0, 0) once the emitter is destroyed.
  [[nodiscard]] Vector3 Position() const;
  // The world position plus a new uniform offset inside the disc (from the world's random source);
  // (0, 0, 0) once the emitter is destroyed.
  [[nodiscard]] Vector3 EmmitPosition();
  // The emitter's forward axis; +z once destroyed.
  [[nodiscard]] Vector3 Forward() const;

 private:
  std::string id_;
  float radius_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
