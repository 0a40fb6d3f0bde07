/*
 * Chooses the camera for a frame and turns it into a Camera, a layer mask or a picking ray. Drawn
 * builds on Main, and ScreenPointToRay on ToCamera. Results are not cached, so each call sees the
 * current tags, depths and transforms.
 */
#include "Engine/Rendering/SceneCamera.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <vector>

#include "Engine/World.h"

namespace TW::RH::Engine::Rendering {

SceneCamera* SceneCamera::Main(const World& world) {
  // The live cameras are few; the tag is read each time, so a retagged camera counts at once.
  SceneCamera* main = nullptr;
  world.ForEachLive<SceneCamera>([&](const SceneCamera& camera) {
    if (main == nullptr && camera.CompareTag("MainCamera")) main = const_cast<SceneCamera*>(&camera);
  });
  return main;
}

uint32_t SceneCamera::CullingMask() const {
  if (layers.empty()) return ~0u;
  const LayerTable& table = GetWorld().Layers();
  uint32_t mask = 0;
  // Layers 2 and 5 give 4 + 32 = 36. If none of the names is known the mask stays 0, which hides
  // every layer.
  for (const std::string& name : layers)
    if (const int layer = table.NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

SceneCamera* SceneCamera::Drawn(const World& world) {
  // Starting from the main camera, together with the strict comparison below, lets it win ties in
  // depth.
  SceneCamera* drawn = Main(world);
  world.ForEachLive<SceneCamera>([&](const SceneCamera& camera) {
    // A showcase draws into its texture, never the frame.
    if (!camera.targetTexture.empty()) return;
    if (drawn == nullptr || camera.depth > drawn->depth) drawn = const_cast<SceneCamera*>(&camera);
  });
  return drawn;
}

Camera SceneCamera::ToCamera() const {
  Camera camera = lens;
  camera.position = GetTransform().Position();
  camera.rotation = GetTransform().Rotation();
  return camera;
}

std::pair<Common::Vector3, Common::Vector3> SceneCamera::ScreenPointToRay(
    Common::Vector2 pixel, Common::Vector2 screenPixels) const {
  const Camera camera = ToCamera();
  const float aspect = screenPixels.y > 0.0f ? screenPixels.x / screenPixels.y : 1.0f;
  const glm::mat4 inverse = glm::inverse(camera.Projection(aspect) * camera.View());
  const float x = screenPixels.x > 0.0f ? pixel.x / screenPixels.x * 2.0f - 1.0f : 0.0f;
  // Pixels grow downwards and clip space upwards, hence the flip: on a screen 1080 high, pixel 270
  // gives 1 - 0.25 * 2 = 0.5.
  const float y = screenPixels.y > 0.0f ? 1.0f - pixel.y / screenPixels.y * 2.0f : 0.0f;
  const auto unproject = [&](float z) {
    const glm::vec4 point = inverse * glm::vec4(x, y, z, 1.0f);
    // Under perspective the inverse leaves a w other than 1; dividing by it gives the world
    // position.
    return Common::Vector3(point) / point.w;
  };
  const Common::Vector3 nearPoint = unproject(-1.0f);
  return {nearPoint, glm::normalize(unproject(1.0f) - nearPoint)};
}

}  // namespace TW::RH::Engine::Rendering
