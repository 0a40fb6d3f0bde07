// Moves the hero: each physics step of steering turns his model towards the stick's direction and asks
// his body for an immediate change of velocity to exactly the hero's speed (the hero step then zeroes the
// body's own velocity, so he keeps no momentum and the stick's deflection beyond the dead zone does not
// change his speed). A dead zone of `rigidity` per axis holds him still at the start of every movement
// until the stick first leaves it. A stop without a target ends with a timed turn to the last heading.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Player/Moving/PointerController.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

class PlayerMovingController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Moving.PlayerMovingController";
  // Below this on every axis a direction does not turn the hero.
  static constexpr float kRounding = 0.0001f;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<PlayerMovingController>& JsonFields();
  // The final turn divides by `speedRotationToStop`: authoring data must give a positive rate.
  void AfterJsonRead() const;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Puts this object at `position` with no rotation.
  void SetPosition(const Vector3& position);
  // Where the hero's model stands.
  [[nodiscard]] Vector3 GetPosition() const;
  // One physics step of steering along `direction` (the stick on the ground plane: x horizontal, z
  // vertical, y 0).
  void MovePlayer(const Vector3& direction);
  void Rotate(const Vector3& direction);
  // Ends a movement: the running final turn ends, the dead zone is armed again and the marker hides.
  void StopPlayer();
  // StopPlayer, then turns the model to the last heading over |target yaw - current yaw| mod 360 divided
  // by `speedRotationToStop` seconds (linear); the next StopPlayer ends that turn.
  void StopPlayerWithRotation();
  void ResetForces();
  void EnableMovement();
  void DisableMovement();

  // The hero's speed in units per second.
  [[nodiscard]] float Speed() const { return currentSpeed_; }
  void SetSpeed(float value) { currentSpeed_ = value; }
  [[nodiscard]] Engine::GameObject* MovingCollider() const { return movingCollider_.Get(); }
  [[nodiscard]] Engine::Physics::Rigidbody* Body() const { return rigidbody_.Get(); }
  [[nodiscard]] Engine::Transform* Model() const { return player_.Get(); }
  [[nodiscard]] bool UseRigidity() const { return useRigidity_; }
  [[nodiscard]] const TW::RH::Common::Quaternion& TargetRotation() const { return targetRotation_; }
  [[nodiscard]] const Engine::Tween::Tween& TweenRotation() const { return tweenRotation_; }

 private:
  float speedMultiplier_ = 1.0f;
  float speedRotation_ = 10.0f;
  float speedRotationToStop_ = 360.0f;
  float rigidity_ = 0.0f;
  Engine::Handle<Engine::Physics::Rigidbody> rigidbody_;
  Engine::Handle<Engine::Transform> player_;
  Engine::Handle<Engine::GameObject> movingCollider_;
  Engine::Handle<PointerController> pointerController_;
  bool useRigidity_ = true;
  TW::RH::Common::Quaternion targetRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Engine::Tween::Tween tweenRotation_;
  float currentSpeed_ = 0.0f;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving
