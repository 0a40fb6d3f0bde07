/*
 * Looks the camera up on the component's own object at first need and keeps its handle, so that
 * switching it works both from Start's hooks and from callers outside.
 */
#include "ScenicLogic/Battle/CameraResolution/CameraResolutionController.h"

namespace TW::RH::ScenicLogic::Battle::CameraResolution {

Engine::Rendering::SceneCamera* CameraResolutionController::Camera() {
  if (!camera_)
    camera_ = Engine::Handle<Engine::Rendering::SceneCamera>(GetComponent<Engine::Rendering::SceneCamera>());
  return camera_.Get();
}

void CameraResolutionController::SetCamera(Engine::Rendering::SceneCamera* camera) {
  // A camera already held, whether read from the field list or found by Camera(), is kept.
  if (!camera_) camera_ = Engine::Handle<Engine::Rendering::SceneCamera>(camera);
}

void CameraResolutionController::SetActive(bool value) {
  if (Engine::Rendering::SceneCamera* camera = Camera()) camera->SetEnabled(value);
}

void CameraResolutionController::Start() {
  (void)Camera();
  Init();
  Subscribe();
}

}  // namespace TW::RH::ScenicLogic::Battle::CameraResolution
