// A summoned creature that, for its duration, turns toward the closest enemy within range and strikes
// it with a contact attack (`effect`, spawned from and under its emitter), then waits for the strike to
// end before the next one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetEEController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class PetCollisiongEEController final : public PetEEController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.PetCollisiongEEController";
  // The animation trigger of a strike.
  static constexpr std::string_view OnAttack = "on_attack";

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<PetCollisiongEEController>& JsonFields();

  // Fights for `duration` seconds within `range` units on behalf of `damageApplier`. `callback` (may be
  // empty) runs once, when the pet ends or is reset.
  void Init(Characters::CharacterController* playerCharacterController, DamageApplierPtr damageApplier,
            float duration, float range, std::function<void()> callback);

  [[nodiscard]] const std::string& Effect() const { return effect_; }
  [[nodiscard]] Characters::CharacterController* Target() const { return target_.Get(); }

 protected:
  [[nodiscard]] Vector3 EmitterPoint() override;
  void SetTarget(Characters::CharacterController& enemy, const Vector3& position) override;
  void Attack() override;

 private:
  using EEController::Init;
  Engine::Tasks::Task<> RunShot(Engine::Tasks::CancellationToken token);

  std::string effect_;
  Engine::Handle<Engine::Transform> emmiter_;
  Engine::Handle<Engine::Animation::Animator> animator_;
  Vector3 targetPosition_{0.0f};
  DamageApplierPtr petDamageApplier_;
  Engine::Handle<Characters::CharacterController> target_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
