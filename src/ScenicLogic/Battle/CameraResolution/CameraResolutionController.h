// A switch of one camera (the battle camera, the hub's cameras): it finds the camera on its own object
// when it starts, then runs its `Init` and `Subscribe`; `CameraMainController` switches its camera on.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "Engine/Rendering/SceneCamera.h"

namespace TW::RH::ScenicLogic::Battle::CameraResolution {

class CameraResolutionController : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.CameraResolution.CameraResolutionController";

  // Keys: ScenicLogic/Battle/CameraResolution/CameraResolutionFields.cpp
  static const Json::Fields<CameraResolutionController>& JsonFields();

  // The camera, found on the same object on first use; none without one.
  [[nodiscard]] Engine::Rendering::SceneCamera* Camera();
  // Fills an empty slot only.
  void SetCamera(Engine::Rendering::SceneCamera* camera);
  void SetActive(bool value);

  void Start() override;
  void OnDestroy() override { UnSubscribe(); }

 protected:
  virtual void Init() {}
  virtual void Subscribe() {}
  virtual void UnSubscribe() {}

 private:
  Engine::Handle<Engine::Rendering::SceneCamera> camera_;
};

class CameraMainController final : public CameraResolutionController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.CameraResolution.CameraMainController";

 protected:
  void Init() override { SetActive(true); }
};

}  // namespace TW::RH::ScenicLogic::Battle::CameraResolution
