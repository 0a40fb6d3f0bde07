// An attack that is announced before it lands: `Play` shows its attack particles for `duration` seconds,
// then it leaves the ground hazard named `environmentEffect` where it stands (hurting the hero's side,
// with its own damage applier and the hazard's own duration) and returns to its pool.
#pragma once

#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/IEnvironmentEffectMetaController.h"
#include "ScenicLogic/Common/InterfaceHandle.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

class AimingEEController final : public EEController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.EnvironmentEffect.AimingEEController";

  // Keys: ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectFields.cpp
  static const Json::Fields<AimingEEController>& JsonFields();

  // Shows the aim; `duration` seconds later the hazard lands.
  void Play() override;
  void ResetValue() override;

  [[nodiscard]] float Duration() const { return duration_; }
  [[nodiscard]] const std::string& EnvironmentEffectName() const { return environmentEffect_; }

 private:
  void ParticleAttackFinish();

  float duration_ = 0.0f;
  Engine::Handle<Characters::FxController> attackFX_;
  std::string environmentEffect_;
  TW::RH::Common::Reactive::CompositeDisposable aimingDisposables_;
  // The spawner that places the hazard, found once: a scene search at every landing cost more than the
  // rest of a frame of effects.
  Common::InterfaceHandle<IEnvironmentEffectMetaController> spawner_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
