// A blob shadow: a flat sprite on the ground under an enemy or a projectile, standing in for a real shadow.
// It is placed once, when it is made, and then keeps its offset from its owner (its parent object).
// `BlobShadowEnemy` shows it for each life of its (pooled) enemy and fades it out at each death;
// `BlobShadowProjectile` shows it as soon as it exists.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/ObjectReference.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::ScenicLogic::Battle::Characters {
class CharacterController;
}

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class BlobShadowBase : public Injection::InjectableSceneBehaviour {
 public:
  // World height of the shadow.
  static constexpr float groundLevel = 0.0f;
  static constexpr double fadeDuration = 0.5;
  // The shadow's opacity while shown.
  static constexpr float fadeMax = 0.75f;

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  void Show();
  void Hide();
  void UpdatePosition();
  void UpdateRotation();
  void OnDestroy() final { Destroy(); }

 protected:
  BlobShadowBase() = default;
  void OnAwake() final { Initialization(); }
  virtual void Initialization();
  virtual void Destroy();

 private:
  Engine::Handle<Engine::Transform> parent_;
  Engine::Handle<Engine::Rendering::SpriteRenderer> renderer_;
  Engine::Tween::Tween fadeTween_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
};

class BlobShadowEnemy final : public BlobShadowBase {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.BlobShadowEnemy";

 protected:
  void Initialization() override;
  void Destroy() override;

 private:
  Connection initialized_;
  Connection died_;
};

class BlobShadowProjectile final : public BlobShadowBase {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.BlobShadowProjectile";

 protected:
  void Initialization() override;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
