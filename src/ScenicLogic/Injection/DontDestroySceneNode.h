// Keeps its scene object (and everything under its root) across scene loads.
#pragma once

#include <string_view>

#include "Engine/Component.h"
#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Injection {

class DontDestroySceneNode final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Injection.DontDestroySceneNode";
  void Awake() override { GetGameObject().SetSurvivesSceneLoad(); }
};

}  // namespace TW::RH::ScenicLogic::Injection
