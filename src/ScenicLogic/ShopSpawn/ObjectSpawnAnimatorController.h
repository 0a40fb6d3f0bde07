// Grows its object in from nothing (Show) and shrinks it away (Hide, which then calls back), on the game's
// clock. A merchant and its waiting spot use it to appear and go.
//
// A scene component. Fields: "duration" (seconds of either animation).
#pragma once

#include <functional>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::ShopSpawn {

class ObjectSpawnAnimatorController final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.ShopSpawn.ObjectSpawnAnimatorController";

  // Keys: ScenicLogic/ShopSpawn/ShopSpawnFields.cpp
  static const Json::Fields<ObjectSpawnAnimatorController>& JsonFields();

  float duration = 0.4f;

  void Awake() override;
  void OnDestroy() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // From scale 0 to the object's own scale.
  void Show();
  // To scale 0, then `done` (also when the animation cannot run).
  void Hide(std::function<void()> done);
  [[nodiscard]] bool IsPlaying() const { return tween_.IsActive(); }

 private:
  Vector3 scale_{1.0f};
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  Engine::Tween::Tween tween_;
};

}  // namespace TW::RH::ScenicLogic::ShopSpawn
