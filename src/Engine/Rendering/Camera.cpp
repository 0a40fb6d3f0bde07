/*
 * Derives view and projection matrices from the camera's fields on every call, with nothing
 * cached, so field changes show at once. WorldToScreen chains both and maps the result to pixels.
 */
#include "Engine/Rendering/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace TW::RH::Engine::Rendering {

using Common::Vector3;

// `eye` and `target` must differ, as normalising a zero vector gives no direction.
Camera Camera::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
  Camera camera;
  camera.position = eye;
  // quatLookAtLH points +z at the direction, which is the convention here.
  camera.rotation = glm::quatLookAtLH(glm::normalize(target - eye), up);
  return camera;
}

Vector3 Camera::Forward() const {
  return rotation * Vector3{0, 0, 1};
}
Vector3 Camera::Right() const {
  return rotation * Vector3{1, 0, 0};
}
Vector3 Camera::Up() const {
  return rotation * Vector3{0, 1, 0};
}

glm::mat4 Camera::View() const {
  // Left-handed: +x right, +y up, +z forward, as the scene authors positions.
  return glm::lookAtLH(position, position + Forward(), Up());
}

glm::mat4 Camera::Projection(float aspect) const {
  if (orthographic) {
    // Half the height: size 5 at aspect 2 shows x from -10 to 10 and y from -5 to 5.
    const float h = orthographicSize;
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

std::optional<Common::Vector2> Camera::WorldToScreen(Vector3 world, Common::Vector2 screenPixels) const {
  // Also keeps the aspect division below from dividing by zero.
  if (screenPixels.y <= 0.0f) return std::nullopt;
  const glm::vec4 clip = Projection(screenPixels.x / screenPixels.y) * View() * glm::vec4(world, 1.0f);
  if (clip.w <= 0.0f) return std::nullopt;
  const Common::Vector2 ndc{clip.x / clip.w, clip.y / clip.w};
  // Pixel y grows downwards, hence the flip: ndc (0, 0.5) on 800 x 600 lands at (400, 150).
  return Common::Vector2{(ndc.x + 1.0f) * 0.5f * screenPixels.x, (1.0f - ndc.y) * 0.5f * screenPixels.y};
}

}  // namespace TW::RH::Engine::Rendering
