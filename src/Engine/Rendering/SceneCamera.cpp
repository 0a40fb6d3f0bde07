#include "Engine/Rendering/SceneCamera.h"

#include <vector>

#include "Engine/World.h"

namespace TW::RH::Engine::Rendering {

SceneCamera* SceneCamera::Main(const World& world) {
  std::vector<SceneCamera*> cameras;
  world.FindObjectsOfType(cameras);
  for (SceneCamera* camera : cameras) {
    if (camera->IsActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

Camera SceneCamera::ToCamera() const {
  Camera camera = lens;
  camera.position = GetTransform().Position();
  camera.rotation = GetTransform().Rotation();
  return camera;
}

}  // namespace TW::RH::Engine::Rendering
