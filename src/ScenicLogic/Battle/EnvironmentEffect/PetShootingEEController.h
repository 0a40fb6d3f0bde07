// A summoned creature that, for its duration, turns toward the closest enemy within the hero's attack
// range and fires its shot sequence at it, re-aiming after every projectile.
#pragma once

#include <functional>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEShooting.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetEEController.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class PetShootingEEController final : public PetEEController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.PetShootingEEController";

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<PetShootingEEController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Fights for `duration` seconds within `attackRange` units; the projectiles hit enemies on behalf of
  // the hero. `callback` (may be empty) runs once, when the pet ends or is reset.
  void Init(Characters::CharacterController* targetCharacterController, DamageApplierPtr damageApplier,
            float duration, float attackRange, std::function<void()> callback);
  void ResetValue() override;

  [[nodiscard]] EEShooting* Shooting() const { return eeShooting_.Get(); }

 protected:
  [[nodiscard]] Vector3 EmitterPoint() override;
  void SetTarget(Characters::CharacterController& enemy, const Vector3& position) override;
  void Attack() override;

 private:
  using EEController::Init;

  Engine::Handle<EEShooting> eeShooting_;
  Shooting::AssetReference<Shooting::ShotSequence> shotSequence_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
