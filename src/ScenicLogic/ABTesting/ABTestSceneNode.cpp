/*
 * Applies A/B records from the definitions to scene objects when services are injected. Both
 * components look up their record through FindABTestingData and leave the scene as it is when
 * there is none.
 */
#include "ScenicLogic/ABTesting/ABTestSceneNode.h"

#include <cctype>

#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::ABTesting {

const CoreLogic::ABTesting::ABTestingData* FindABTestingData(CoreLogic::Container::IServiceProvider& provider,
                                                             std::string_view id) {
  // The cast is needed because std::isspace is undefined for negative char values, such as bytes
  // of UTF-8 text.
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!id.empty() && space(id.front())) id.remove_prefix(1);
  while (!id.empty() && space(id.back())) id.remove_suffix(1);
  const auto defs = provider.GetService<CoreLogic::Defaults::DefsManager>();
  const auto& common = defs ? defs->CommonData() : nullptr;
  if (!common) return nullptr;
  const auto it = common->AbTestingData().find(std::string(id));
  // The pointer refers to an element of the definitions' own map, so use it at once rather than
  // keep it.
  return it == common->AbTestingData().end() ? nullptr : &it->second;
}

void ABTestSceneNode::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (const auto* record = FindABTestingData(provider, id)) GetGameObject().SetActive(record->IsEnabled);
}

void CameraABTest::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  const auto* record = FindABTestingData(provider, id);
  if (record == nullptr) return;
  // An off record removes only this component; rig and camera keep their settings.
  if (!record->IsEnabled) {
    Destroy();
    return;
  }
  // Rig and camera are resolved separately, so one is still adjusted when the other is missing.
  auto* rig = cameraMovingController_.Get();
  if (rig == nullptr) rig = GetGameObject().GetComponent<Battle::Player::Moving::CameraMovingController>();
  auto* camera = camera_.Get();
  if (camera == nullptr) camera = GetGameObject().GetComponent<Engine::Rendering::SceneCamera>();
  if (rig != nullptr)
    rig->SetProperties(static_cast<float>(defaultFOV_), static_cast<float>(ultimateFOV_), offsetSpeed_,
                       cameraSpeed_);
  if (camera != nullptr) camera->lens.fieldOfView = static_cast<float>(fov_);
}

}  // namespace TW::RH::ScenicLogic::ABTesting
