// `PatrolmanAttackController`: a mercenary patrolman's shot sequencer (the ally sequencer, which see).
// Its steps wait their start delay unscaled, `Shot` plays whether its node is active or not, and only
// destroying the component (not disabling it) ends the running step.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Characters/Patrolman.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Entities/Shooting/AllyShotSequencer.h"

namespace TW::RH::ScenicLogic::Battle::Entities {
class PatrolmanController;
}

namespace TW::RH {

class PatrolmanAttackController final : public ScenicLogic::Battle::Entities::Shooting::AllyShotSequencer {
 public:
  static constexpr std::string_view kFullTypeName = "PatrolmanAttackController";

  // Keys: ScenicLogic/Battle/Entities/EntitiesFields.cpp
  static const TW::RH::Common::Json::Fields<PatrolmanAttackController>& JsonFields();

  PatrolmanAttackController();
  ~PatrolmanAttackController() override;

  // The patrolman's model (makes the rules-side projectiles), its view (whose blackboard gives the aim)
  // and the battle's projectile pools (may be none: nothing flies). Stops the running step.
  void Initialize(std::shared_ptr<CoreLogic::Characters::Patrolman> model,
                  ScenicLogic::Battle::Entities::PatrolmanController* owner,
                  std::shared_ptr<PoolTable> poolTable);

 private:
  [[nodiscard]] bool ShotNeedsActiveNode() const override { return false; }
  [[nodiscard]] float StepDelayScale() const override { return 1.0f; }
  [[nodiscard]] bool OwnerPlays() const override;
  [[nodiscard]] ScenicLogic::Battle::Characters::CharacterController* Shooter() const override;
  [[nodiscard]] ScenicLogic::Battle::Characters::CharacterController* OwnerTarget() const override;
  void ClearOwnerAim() override;
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::Projectile> MakeProjectile(
      std::shared_ptr<const CoreLogic::Characteristics::WeaponInfo> weapon) override;

  Engine::Handle<ScenicLogic::Battle::Entities::PatrolmanController> patrolmanController_;
  std::shared_ptr<CoreLogic::Characters::Patrolman> model_;
};

}  // namespace TW::RH
