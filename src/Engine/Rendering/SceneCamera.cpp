#include "Engine/Rendering/SceneCamera.h"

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
  for (const std::string& name : layers)
    if (const int layer = table.NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return mask;
}

Camera SceneCamera::ToCamera() const {
  Camera camera = lens;
  camera.position = GetTransform().Position();
  camera.rotation = GetTransform().Rotation();
  return camera;
}

}  // namespace TW::RH::Engine::Rendering
