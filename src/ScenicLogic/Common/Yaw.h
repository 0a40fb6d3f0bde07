// Turns about the vertical axis, the only way battle actors and projectiles turn: the yaw of a direction
// is atan2(x, z) in degrees (0 faces +z, 90 faces +x).
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Common/Math/Vector.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Common {

struct Yaw {
  [[nodiscard]] static float Of(const Vector3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
  }
  // The rotation of `degrees` about +y, without pitch or roll.
  [[nodiscard]] static TW::RH::Common::Quaternion Rotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0.0f, 1.0f, 0.0f));
  }
  // The yaw-only rotation facing `direction`; `current` when it has no ground-plane part (facing
  // nowhere keeps the old heading rather than snapping to +z).
  [[nodiscard]] static TW::RH::Common::Quaternion Toward(const Vector3& direction,
                                                         const TW::RH::Common::Quaternion& current) {
    if (direction.x * direction.x + direction.z * direction.z <= 0.0f) return OnlyY(current);
    return Rotation(Of(direction));
  }
  // `rotation` with its pitch and roll dropped.
  [[nodiscard]] static TW::RH::Common::Quaternion OnlyY(const TW::RH::Common::Quaternion& rotation) {
    return Rotation(Engine::ToEulerAngles(rotation).y);
  }
  // `direction` turned by `degrees` about +y.
  [[nodiscard]] static Vector3 Turn(const Vector3& direction, float degrees) {
    return Rotation(degrees) * direction;
  }
};

}  // namespace TW::RH::ScenicLogic::Common
