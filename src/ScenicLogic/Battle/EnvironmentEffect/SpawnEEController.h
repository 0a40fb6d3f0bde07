// An effect that arrives (its moving particles) and strikes where it stands: `Play` swaps the moving
// particles for the attack particles and opens the colliders; the first collider with the target tag
// that enters hits the target character once, and the object returns to its pool when the attack
// particles finish (or `kAttackTimeout` seconds after they were expected to, when they never report).
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class SpawnEEController final : public EEController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.SpawnEEController";
  // Seconds past the attack particles' own length after which the effect returns without their report.
  static constexpr double kAttackTimeout = 5.0;

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<SpawnEEController>& JsonFields();

  void Play() override;
  void ResetValue() override;
  void OnTriggerEnter(Engine::Physics::Collider& other) override;

  [[nodiscard]] bool IsDamage() const { return isDamage_; }

 private:
  void ParticleAttackFinish();

  Engine::Handle<Characters::FxController> movingFX_;
  Engine::Handle<Characters::FxController> attackFX_;
  bool isDamage_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
