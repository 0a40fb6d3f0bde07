#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"

#include <algorithm>
#include <cmath>

#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

using TW::RH::Common::Vector3;

namespace {

// The physics step as the physics moves by it: a paused game does not ease.
float StepLength(const Engine::Time& time) {
  return time.FixedDeltaTime() * time.TimeScale();
}

}  // namespace

void CameraMovingController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
}

Engine::Transform& CameraMovingController::Rig() {
  if (Engine::Transform* rig = transform_.Get()) return *rig;
  return GetTransform();
}

void CameraMovingController::Start() {
  currentCameraDelta_ = defaultCameraDelta_;
  if (!transform_) transform_ = Engine::Handle<Engine::Transform>(GetTransform());
  if (!camera_)
    if (auto* own = GetGameObject().GetComponent<Engine::Rendering::SceneCamera>())
      camera_ = Engine::Handle<Engine::Rendering::SceneCamera>(*own);
  if (Engine::Rendering::SceneCamera* camera = camera_.Get(); camera != nullptr && ui_) {
    const TW::RH::Common::Vector2 screen = ui_->ScreenPixels();
    // The view keeps the stage's width on any screen: a wider screen shows fewer rows, never the dark
    // beyond the stage's sides.
    if (screen.x > 0.0f && screen.y > 0.0f) camera->lens.orthographicSize = ScaleCoefficient / (screen.x / screen.y);
  }
  if (eventManager_) {
    eventManager_->SubscribeTo<&CameraMovingController::OnStartUltimateAbility>(this);
    eventManager_->SubscribeTo<&CameraMovingController::OnStopUltimateAbility>(this);
  }
}

void CameraMovingController::SetTarget(Engine::GameObject& target) {
  target_ = Engine::Handle<Engine::Transform>(target.GetTransform());
  currentCameraDelta_ = isUltimate_ ? ultimateCameraDelta_ : defaultCameraDelta_;
  const Vector3 p = target.GetTransform().Position();
  prevTargetPosition_ = Vector3(p.x, 0.0f, p.z);
  Rig().SetPosition(Vector3(p.x + currentCameraDelta_.x, currentCameraDelta_.y, p.z + currentCameraDelta_.z));
}

void CameraMovingController::SetProperties(float defaultFieldOfView, float ultimateFieldOfView,
                                           float offsetSpeed, float cameraOffset) {
  defaultFieldOfView_ = defaultFieldOfView;
  ultimateFieldOfView_ = ultimateFieldOfView;
  offsetSpeed_ = offsetSpeed;
  cameraOffset_ = cameraOffset;
}

void CameraMovingController::FixedUpdate() {
  const Engine::Transform* target = target_.Get();
  if (target == nullptr) return;
  const float step = StepLength(GetWorld().GetTime());

  const Vector3 p = target->Position();
  const Vector3 flat(p.x, 0.0f, p.z);
  const Vector3 move = flat - prevTargetPosition_;
  const float length = std::sqrt(move.x * move.x + move.y * move.y + move.z * move.z);
  const Vector3 dir = length > 1e-5f ? move / length : Vector3(0.0f);
  const bool walking = std::abs(move.x) > Tolerance || std::abs(move.z) > Tolerance;
  const Vector3 lead = walking ? dir * cameraOffset_ : Vector3(0.0f);
  const Vector3 desired = flat + currentCameraDelta_ + lead;
  Engine::Transform& rig = Rig();
  const Vector3 current = rig.Position();
  rig.SetPosition(current + (desired - current) * std::clamp(offsetSpeed_ * step, 0.0f, 1.0f));
  prevTargetPosition_ = flat;

  const Vector3& deltaTarget = isUltimate_ ? ultimateCameraDelta_ : defaultCameraDelta_;
  currentCameraDelta_ +=
      (deltaTarget - currentCameraDelta_) * std::clamp(step * changeStateSpeed_, 0.0f, 1.0f);

  if (Engine::Rendering::SceneCamera* camera = camera_.Get()) {
    const float angle = isUltimate_ ? ultimateFieldOfView_ : defaultFieldOfView_;
    float& fieldOfView = camera->lens.fieldOfView;
    fieldOfView += (angle - fieldOfView) * std::clamp(step * changeFieldOfViewSpeed_, 0.0f, 1.0f);
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving
