// A hostile effect that fires one shot sequence of projectiles at the hero's side, then returns to its
// pool. Non-global shots are aimed one unit toward world -z from the emitter. Every reset (a new Init,
// a return) stops the sequence and starts the next use from its first step.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEShooting.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class EnemyShootingEEController final : public EEController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.EnemyShootingEEController";

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<EnemyShootingEEController>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // With the authored sequence.
  void Init(Characters::CharacterController* shooter, DamageApplierPtr damageApplier);
  // Fires `shotSequence` (none: the authored one) for `shooter` at the hero's side.
  void Init(Characters::CharacterController* shooter, DamageApplierPtr damageApplier,
            EEShooting::ShotSequencePtr shotSequence);
  void Play() override;
  void ResetValue() override;

  [[nodiscard]] EEShooting* Shooting() const { return eeShooting_.Get(); }
  [[nodiscard]] const EEShooting::ShotSequencePtr& DefaultShotSequence() const {
    return defaultShotSequence_.asset;
  }

 private:
  using EEController::Init;
  void UpdateTarget();

  Engine::Handle<EEShooting> eeShooting_;
  Shooting::AssetReference<Shooting::ShotSequence> defaultShotSequence_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
