// An effect test of the angel: her start, idle and end effects and the fade of her renderers'
// "_TransparentKoef", played by calling AngelStart and AngelEnd.
//   AngelStart: the start effect shows, the fade goes to 1 over 2 s, and 1 s in the idle effect takes over.
//   AngelEnd:   the idle effect goes, the end effect shows for 3 s, and the fade goes to 0 over 1 s.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH {

class AngelTestFX final : public ScenicLogic::Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "AngelTestFX";
  static constexpr std::string_view kFadeProperty = "_TransparentKoef";
  static constexpr double kStartFadeSeconds = 2.0;
  static constexpr double kStartSwitchSeconds = 1.0;
  static constexpr double kEndFadeSeconds = 1.0;
  static constexpr double kEndEffectSeconds = 3.0;

  // Keys: Demo/DemoFields.cpp
  static const TW::RH::Common::Json::Fields<AngelTestFX>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  void AngelStart();
  void AngelEnd();

  // The fade drawn now (that of the first renderer).
  [[nodiscard]] float Fade() const;

  std::vector<Engine::Handle<Engine::Rendering::SceneRenderer>> SkinMeshRend;
  Engine::Handle<Engine::GameObject> AngelStartPS;
  Engine::Handle<Engine::GameObject> AngelIdlePS;
  Engine::Handle<Engine::GameObject> AngelEndPS;

 private:
  void SetFade(float value);
  void FadeTo(float value, double seconds);

  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  Engine::Tween::Tween fade_;
  Common::Reactive::Disposable switch_;
};

}  // namespace TW::RH
