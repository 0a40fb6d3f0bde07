// `EnemyAttackController`: the one door of an enemy's view to its attacks. It binds the shooter, the aim
// lines and the effect attacks on the enemy's object to each life of the enemy and stops them together;
// behaviours order shots and aims through it.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Component.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/TamberWorks/EnemyAimingController.h"
#include "ScenicLogic/TamberWorks/EnemyAttackEnvironmentEffectController.h"
#include "ScenicLogic/TamberWorks/EnemyShootingController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

class EnemyAttackController final : public Engine::Component, public IEnemyAttackController {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Enemies.Shooting.EnemyAttackController";

  // Keys: ScenicLogic/Battle/Entities/Enemies/EnemiesFields.cpp
  static const Json::Fields<EnemyAttackController>& JsonFields();

  void Initialize(const std::shared_ptr<CoreLogic::Characters::IEnemy>& model, EnemyController& view,
                  const std::shared_ptr<ProjectilePoolTable>& poolTable) override;
  void Stop() override;
  void Shot(std::shared_ptr<const Battle::Shooting::ShotSequence> sequence,
            std::function<void()> finished) override;
  void StopShooting() override;
  void Aim(std::shared_ptr<const Aiming::AimingSequence> sequence, bool follow) override;
  void AimUpdate(const Aiming::AimingSequence& sequence) override;
  void StopAiming(float delay) override;
  void RunEnvironmentEffectSequence(
      std::shared_ptr<const EnvironmentEffects::EnvironmentEffectsSequence> sequence,
      std::function<void()> finished, bool playSoundOnStart) override;
  // The shooter's emitter of that id (its first one when none matches); none without emitters.
  [[nodiscard]] Battle::Shooting::ProjectileEmitter* GetEmitterById(std::string_view id) const;

  [[nodiscard]] ::TamberWorks::EnemyShootingController* ShootingController() const {
    return shootingController_.Get();
  }
  [[nodiscard]] ::TamberWorks::EnemyAimingController* AimingController() const {
    return aimingController_.Get();
  }

  void OnDestroy() override;

 private:
  Engine::Handle<::TamberWorks::EnemyAimingController> aimingController_;
  Engine::Handle<::TamberWorks::EnemyShootingController> shootingController_;
  Engine::Handle<::TamberWorks::EnemyAttackEnvironmentEffectController> environmentEffectController_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
