#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"

#include <algorithm>
#include <cmath>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Levels/StageBuilder.h"

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

namespace {

// The physics step as the physics moves by it: a paused game does not ease.
float StepLength(const Engine::Time& time) {
  return time.FixedDeltaTime() * time.TimeScale();
}

}  // namespace

void CameraMovingController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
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
    if (screen.x > 0.0f && screen.y > 0.0f)
      camera->lens.orthographicSize = ScaleCoefficient / (screen.x / screen.y);
  }
  if (eventManager_) {
    eventManager_->SubscribeTo<&CameraMovingController::OnStartUltimateAbility>(this);
    eventManager_->SubscribeTo<&CameraMovingController::OnStopUltimateAbility>(this);
  }
}

float CameraMovingController::KeptOnStage(float rigZ, const Vector3& target) {
  const Engine::Rendering::SceneCamera* camera = camera_.Get();
  const auto* stage = battle_ ? battle_->CurrentStageData() : nullptr;
  if (camera == nullptr || !camera->lens.orthographic || stage == nullptr || !stage->LevelData) return rigZ;
  const Levels::StageBuilder::Floor floor = Levels::StageBuilder::FloorOf(stage->LevelData->Height());
  // A dungeon's room or an arena lies off the stage: the view follows the hero there freely.
  if (!floor.Holds(target)) return rigZ;
  const Engine::Transform& lens = camera->GetTransform();
  const Vector3 forward = lens.Forward();
  if (forward.y > -1e-3f) return rigZ;
  const Vector3 up = lens.Up();
  const Vector3 position = Rig().Position();
  // Where the view's edge at `height` above its centre meets the ground, from the rig along z.
  const auto groundAt = [&](float height) {
    const Vector3 edge = position + up * height;
    return edge.z - edge.y * forward.z / forward.y - position.z;
  };
  const float size = camera->lens.orthographicSize;
  // The view moves off the hero by at most kMostViewShift along the ground (and less than its half-height),
  // so that he never sinks under the interface at the screen's edge: a portrait view, nearly as long as
  // the stage, would otherwise pin him there.
  const float reach = std::min(0.9f * size, kMostViewShift);
  // Nor does a portrait view move ahead of him, which would lower him on the screen: the stick under a
  // phone's thumb fills the lower third of it.
  const bool tall = ui_ && Engine::Ui::ScreenShapeRect::ShapeOf(ui_->ScreenPixels()) ==
                               Engine::Ui::ScreenShapeRect::Shape::Tall;
  const float lowest = std::min(floor.nearEdge - groundAt(-size), rigZ + (tall ? 0.0f : reach));
  const float highest = std::max(floor.farEdge - groundAt(size), rigZ - reach);
  if (lowest > highest) return (lowest + highest) * 0.5f;
  return std::clamp(rigZ, lowest, highest);
}

void CameraMovingController::SetTarget(Engine::GameObject& target) {
  target_ = Engine::Handle<Engine::Transform>(target.GetTransform());
  currentCameraDelta_ = isUltimate_ ? ultimateCameraDelta_ : defaultCameraDelta_;
  const Vector3 p = target.GetTransform().Position();
  prevTargetPosition_ = Vector3(p.x, 0.0f, p.z);
  Rig().SetPosition(Vector3(p.x + currentCameraDelta_.x, currentCameraDelta_.y, p.z + currentCameraDelta_.z));
  Vector3 kept = Rig().Position();
  kept.z = KeptOnStage(kept.z, p);
  Rig().SetPosition(kept);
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
  Vector3 desired = flat + currentCameraDelta_ + lead;
  desired.z = KeptOnStage(desired.z, p);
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
