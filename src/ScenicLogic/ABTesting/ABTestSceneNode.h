// An A/B switch on a scene object: when its object is made, the definitions' ABTestingData record of
// `id` (white space trimmed) shows the object exactly when the record is on. Without a record nothing
// changes.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/ABTesting/ABTestingData.h"
#include "Engine/Object.h"
#include "Engine/Rendering/SceneCamera.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::ABTesting {

class ABTestSceneNode final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.ABTesting.ABTestSceneNode";

  // Keys: ScenicLogic/ABTesting/ABTestingFields.cpp
  static const Json::Fields<ABTestSceneNode>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  std::string id;
};

// The battle camera's A/B switch: with its record on, the camera rig takes this component's fields of
// view and speeds and the camera its field of view; with the record off the component removes itself.
class CameraABTest final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.ABTesting.CameraABTest";

  // Keys: ScenicLogic/ABTesting/ABTestingFields.cpp
  static const Json::Fields<CameraABTest>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  std::string id;

 private:
  float offsetSpeed_ = 0.0f;
  float cameraSpeed_ = 0.0f;
  int32_t defaultFOV_ = 0;
  int32_t ultimateFOV_ = 0;
  int32_t fov_ = 0;
  // The rig and the camera; those on this object when unset.
  Engine::Handle<Battle::Player::Moving::CameraMovingController> cameraMovingController_;
  Engine::Handle<Engine::Rendering::SceneCamera> camera_;
};

// The record of `id` with white space trimmed; none when the definitions have none.
[[nodiscard]] const CoreLogic::ABTesting::ABTestingData* FindABTestingData(
    CoreLogic::Container::IServiceProvider& provider, std::string_view id);

}  // namespace TW::RH::ScenicLogic::ABTesting
