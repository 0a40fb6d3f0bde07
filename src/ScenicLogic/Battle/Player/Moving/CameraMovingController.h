// The battle camera's rig: follows the hero from a fixed offset, leads a little in the direction he walks,
// and eases to a higher, wider view while the ultimate ability runs. The lens size fits the stage width to
// the screen once, at start. While the hero is on the stage, the view's lower and upper edges keep to its
// floor, so that neither its border nor the ground beyond shows in front of him, as far as the view may
// move off him (kMostViewShift; a portrait view never moves ahead of him, so he stays above the stick at
// the screen's foot). Without an authored camera it drives the one on its own object.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Object.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Abilities/AbilitiesEvents.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine::Ui {
class UiSystem;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TW::RH::ScenicLogic::Battle::Player::Moving {

class CameraMovingController final : public Injection::InjectableSceneBehaviour,
                                     public ICameraMovingController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Player.Moving.CameraMovingController";
  // The smallest step of the followed point, per horizontal axis, that counts as walking.
  static constexpr float Tolerance = 0.01f;
  // The orthographic size at an aspect ratio of 1.
  static constexpr float ScaleCoefficient = 5.90625f;
  // How far along the ground, in world units, the view may move off the hero to keep to the stage.
  static constexpr float kMostViewShift = 3.5f;

  // Keys: ScenicLogic/Battle/Player/PlayerFields.cpp
  static const Json::Fields<CameraMovingController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void SetTarget(Engine::GameObject& target) override;
  void SetProperties(float defaultFieldOfView, float ultimateFieldOfView, float offsetSpeed,
                     float cameraOffset);

  void Start() override;
  void FixedUpdate() override;

  [[nodiscard]] const Vector3& CurrentCameraDelta() const { return currentCameraDelta_; }
  [[nodiscard]] bool IsUltimate() const { return isUltimate_; }

  void OnStartUltimateAbility(const Abilities::StartUltimateAbility&) { isUltimate_ = true; }
  void OnStopUltimateAbility(const Abilities::StopUltimateAbility&) { isUltimate_ = false; }

 private:
  [[nodiscard]] Engine::Transform& Rig();
  // `rigZ` moved so that the view from there keeps to the stage's length, while `target` is on the stage.
  [[nodiscard]] float KeptOnStage(float rigZ, const Vector3& target);

  Vector3 defaultCameraDelta_{0.0f, 16.0f, -9.7f};
  Vector3 ultimateCameraDelta_{0.0f, 20.0f, -14.0f};
  float defaultFieldOfView_ = 0.0f;
  float ultimateFieldOfView_ = 0.0f;
  float changeStateSpeed_ = 0.0f;
  float changeFieldOfViewSpeed_ = 0.0f;
  Engine::Handle<Engine::Rendering::SceneCamera> camera_;
  Engine::Handle<Engine::Transform> transform_;
  float offsetSpeed_ = 0.0f;
  float cameraOffset_ = 0.0f;

  Engine::Handle<Engine::Transform> target_;
  Vector3 currentCameraDelta_{0.0f, 16.0f, -9.7f};
  bool isUltimate_ = false;
  Vector3 prevTargetPosition_{0.0f};
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Player::Moving
