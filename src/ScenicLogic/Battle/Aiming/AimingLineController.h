// `AimingLineController`: one aim line of an enemy's coming shot, drawn by the line renderer on its object:
// a horizontal line from the enemy's aiming point the way the projectile will fly, bent at each wall the
// projectile would bounce off, up to its bounce count. Without tracking, the first segment grows from the
// start to the first wall over the aim's duration; with tracking, the whole line is redrawn on request.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Aiming/AimingSettings.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Physics {
class PhysicsWorld;
}

namespace TW::RH::ScenicLogic::Battle::Aiming {

class AimingLineController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Aiming.AimingLineController";
  // Where a ray that meets no wall ends the line: the stage's frame normally encloses every aim.
  static constexpr float MaxLineLength = 50.0f;

  // Keys: ScenicLogic/Battle/Aiming/AimingFields.cpp
  static const Json::Fields<AimingLineController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnDestroy() override;

  void Spawn();
  void Despawn();
  // Draws the whole line for this shot's projectile; without `updateTargetPosition` the first segment
  // then grows over the aim's duration.
  void SetParams(const Vector3& start, const Vector3& target, const AimingSettings& aimingSettings,
                 const Shooting::ProjectileSettings& projectileSettings, bool updateTargetPosition);
  // Only while tracking: the whole line anew, at once.
  void UpdateParams(const Vector3& start, const Vector3& target,
                    const Shooting::ProjectileSettings& projectileSettings);
  // Grows point 1 from `lineStart` to `lineEnd` over `duration` seconds of game time.
  void StartAnimation(const Vector3& lineStart, const Vector3& lineEnd, float duration);

  // The points of the line: the start, then each wall contact (the frame's alone with IgnoreObstacle);
  // a ray that meets nothing ends the line `MaxLineLength` further on.
  [[nodiscard]] static std::vector<Vector3> BuildPoints(
      Engine::Physics::PhysicsWorld& physics, const Vector3& start, const Vector3& target,
      const Shooting::ProjectileSettings& projectileSettings, uint32_t obstacleMask, uint32_t frameMask);

  [[nodiscard]] bool UpdateTargetPosition() const { return updateTargetPosition_; }
  [[nodiscard]] Engine::Rendering::LineRenderer* LineRenderer() const { return lineRenderer_.Get(); }
  [[nodiscard]] bool IsAnimating() const { return tweenAnimation_.IsActive(); }

 private:
  void RebuildLinePoints(const Vector3& start, const Vector3& target,
                         const Shooting::ProjectileSettings& projectileSettings);
  void PlayAnimation(const Vector3& lineStart, const Vector3& lineEnd, float duration, float elapsed);
  void KillAnimation();

  Engine::Handle<Engine::Rendering::LineRenderer> lineRenderer_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Tween tweenAnimation_;
  float progress_ = 0.0f;
  bool updateTargetPosition_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Aiming
