// The glow of a werewolf's death: the renderers' "_GlowPow" rises to 5 over 5 s from the start, and is
// back at 1 once the component is disabled or destroyed.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH {

class FuriousWerewolf_Death final : public ScenicLogic::Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "FuriousWerewolf_Death";
  static constexpr std::string_view kGlowProperty = "_GlowPow";
  static constexpr float kGlowPeak = 5.0f;
  static constexpr double kGlowSeconds = 5.0;
  static constexpr float kGlowRest = 1.0f;

  // Keys: Demo/DemoFields.cpp
  static const TW::RH::Common::Json::Fields<FuriousWerewolf_Death>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] float Glow() const;
  void SetGlow(float value);

  std::vector<Engine::Handle<Engine::Rendering::SceneRenderer>> renderer_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Tween glow_;
};

}  // namespace TW::RH
