// A scene camera: perspective (vertical field of view) or orthographic (half the view's height in world
// units), placed by position and rotation, with world-to-screen projection in pixels (origin top-left).
#pragma once

#include <glm/mat4x4.hpp>
#include <optional>

#include "Common/Json/Fields.h"
#include "Common/Math/Color.h"
#include "Common/Math/Vector.h"

namespace TW::RH::Engine::Rendering {

struct Camera {
  Common::Vector3 position{0.0f, 0.0f, -10.0f};
  // Looks along its local +z with +y up.
  Common::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool orthographic = false;
  float fieldOfView = 60.0f;      // degrees, vertical
  float orthographicSize = 5.0f;  // world units from the centre to the top edge
  float nearClip = 0.1f;
  float farClip = 1000.0f;
  Common::Color background{0.1f, 0.1f, 0.12f, 1.0f};

  // The lens as content writes it; the placement is left out (a scene camera takes its transform's).
  // Keys: Engine/Rendering/RenderingFields.cpp
  static const Json::Fields<Camera>& JsonFields();

  // A camera at `eye` looking at `target`.
  [[nodiscard]] static Camera LookAt(Common::Vector3 eye, Common::Vector3 target,
                                     Common::Vector3 up = {0, 1, 0});

  [[nodiscard]] Common::Vector3 Forward() const;
  [[nodiscard]] Common::Vector3 Right() const;
  [[nodiscard]] Common::Vector3 Up() const;
  [[nodiscard]] glm::mat4 View() const;
  // `aspect` is width / height.
  [[nodiscard]] glm::mat4 Projection(float aspect) const;
  // Pixel position of `world` on a screen of `screenPixels`; nullopt when it is behind the camera.
  [[nodiscard]] std::optional<Common::Vector2> WorldToScreen(Common::Vector3 world,
                                                             Common::Vector2 screenPixels) const;
};

}  // namespace TW::RH::Engine::Rendering
