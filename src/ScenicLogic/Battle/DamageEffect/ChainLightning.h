// Chain lightning: a struck character's lightning jumps to the enemies around it. `FX_ChainLightning`,
// on the "[FX]_ChainLightningStrike" visual, plays the strike at the carrier, draws a line from the
// carrier to each enemy (its material's "_Move" tweened from -0.1 to 0.3 in 0.5 s), reports each enemy
// its line reaches (`Damage`), flashes on the survivors and calls back once every enemy is done. Lines
// and flashes are kept in the visual and reused. A strike whose particles never report their stop ends
// after `strikeTimeout` seconds all the same, its lines and flashes hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::Engine {
class SceneLoader;
class Transform;
}  // namespace TW::RH::Engine
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
}

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

class FX_ChainLightning final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.DamageEffect.FX_ChainLightning";
  static constexpr std::string_view MaterialProperty = "_Move";
  static constexpr float MoveFrom = -0.1f;
  static constexpr float MoveTo = 0.3f;
  static constexpr double MoveSeconds = 0.5;
  static inline const Vector3 PositionOffset{0.0f, 1.0f, 0.0f};
  using EnemyController = Entities::Enemies::EnemyController;

  // Keys: ScenicLogic/Battle/DamageEffect/DamageEffectFields.cpp
  static const Json::Fields<FX_ChainLightning>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Where every line starts.
  void Initialize(Engine::Transform* source) { source_ = Engine::Handle<Engine::Transform>(source); }
  // Strikes every enemy of the list at once; `callback` runs once when all are done.
  void LightningStrike(const std::vector<Engine::Handle<EnemyController>>& enemies,
                       std::function<void()> callback);
  // Stops and hides everything, drops the damage handler; a strike under way never calls back.
  void Clear();
  // The one handler of the enemies reached (the chain's `Damage` event).
  void SetDamage(std::function<void(EnemyController&)> damage) { damage_ = std::move(damage); }

  [[nodiscard]] const std::vector<Engine::Handle<Engine::Rendering::LineRenderer>>& Lines() const {
    return cacheLine_;
  }
  [[nodiscard]] const std::vector<Engine::Handle<Characters::FxController>>& Flashes() const {
    return cacheFlash_;
  }
  [[nodiscard]] Characters::FxController* DamageFX() const { return damageFX_.Get(); }

  void LateUpdate() override;
  void OnDestroy() override { Clear(); }

 private:
  struct Strike;
  void StrikeOne(const std::shared_ptr<Strike>& strike, const Engine::Handle<EnemyController>& enemy);
  Engine::Rendering::LineRenderer* DrawLightning(const Engine::Transform& source,
                                                 const Engine::Transform& target);
  void PlayDamageEffect(const Engine::Transform* target, std::function<void()> callback);

  std::string line_;
  std::string flash_;
  Engine::Handle<Characters::FxController> damageFX_;
  float strikeTimeout_ = 3.0f;

  std::shared_ptr<Engine::SceneLoader> loader_;
  std::shared_ptr<Engine::Tween::TweenManager> tweenManager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  Engine::Handle<Engine::Transform> source_;
  std::vector<Engine::Handle<Engine::Rendering::LineRenderer>> cacheLine_;
  std::vector<Engine::Handle<Characters::FxController>> cacheFlash_;
  std::vector<Engine::Tween::Tween> tweens_;
  std::function<void(EnemyController&)> damage_;
  std::shared_ptr<Strike> strike_;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
