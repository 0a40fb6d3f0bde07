// The demonstration scene's free-flying camera, driven by the keyboard each frame:
//   "Vertical"/"Horizontal" axes (W S A D, arrows): forward and sideways by moveSpeed (0.07 a frame, 0.3
//     with left shift held; each step at moveSpeed / 1.5 when both axes move); space / left ctrl: up by
//     moveSpeed x 0.07 / down by moveSpeed x 0.06;
//   e / q: the sun turns +0.1 / -0.1 degrees about the world's vertical axis, z / x: -0.1 / +0.1 degrees
//     about the world's X axis, t: the sun's angles back to (sunX, sunY, sunZ);
//   v / b: the field of view -0.3 / +0.3 degrees a frame, n: back to defaultFov.
// At start the camera takes defaultFov and the sun's rotation is kept in baseSunTransform. lookSpeed,
// rotationX and rotationY are authored and read by no step.
//   {"type": "Flythrough", "fields": {"sun": {"ref": "sun"}, "mycamera": {"ref": "camera"}, "defaultFov":
//   60}}
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/SceneCamera.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine {
class InputAxes;
class Keyboard;
}  // namespace TW::RH::Engine

namespace TW::RH {

class Flythrough final : public ScenicLogic::Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "Flythrough";
  static constexpr float kWalkSpeed = 0.07f;
  static constexpr float kRunSpeed = 0.3f;
  static constexpr float kSunStepDegrees = 0.1f;
  static constexpr float kFovStepDegrees = 0.3f;

  // Keys: Demo/DemoFields.cpp
  static const TW::RH::Common::Json::Fields<Flythrough>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void Update() override;

  float lookSpeed = 1.0f;
  float moveSpeed = kWalkSpeed;
  float rotationX = 0.0f;
  float rotationY = 0.0f;
  Engine::Handle<Engine::GameObject> sun;
  Engine::Handle<Engine::Rendering::SceneCamera> mycamera;
  Common::Quaternion baseSunTransform{1.0f, 0.0f, 0.0f, 0.0f};
  float sunX = 0.0f;
  float sunY = 0.0f;
  float sunZ = 0.0f;
  float defaultFov = 60.0f;

 private:
  void TurnSun(float degrees, Common::Vector3 worldAxis) const;

  std::shared_ptr<Engine::InputAxes> axes_;
  std::shared_ptr<Engine::Keyboard> keyboard_;
};

}  // namespace TW::RH
