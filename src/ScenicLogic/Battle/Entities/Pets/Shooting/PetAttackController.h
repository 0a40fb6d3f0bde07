// `PetAttackController`: a pet's shot sequencer (the ally sequencer, which see). A pet's steps wait
// their start delay scaled by the pet's attack speed, a sequence is started by `Shot` only while the
// sequencer's node is active, and disabling the component ends the running step.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Characters/Pet.h"
#include "Engine/Object.h"
#include "ScenicLogic/Battle/Entities/Shooting/AllyShotSequencer.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {
class PetController;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::Shooting {

class PetAttackController final : public Entities::Shooting::AllyShotSequencer {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Pets.Shooting.PetAttackController";

  // Keys: ScenicLogic/Battle/Entities/Pets/PetsFields.cpp
  static const Json::Fields<PetAttackController>& JsonFields();

  PetAttackController();
  ~PetAttackController() override;

  // The pet's model (makes the rules-side projectiles), its view (whose blackboard gives the aim) and the
  // battle's projectile pools (may be none: nothing flies). Stops the running step.
  void Initialize(std::shared_ptr<CoreLogic::Characters::IPet> model, PetController* owner,
                  std::shared_ptr<PoolTable> poolTable);

  void OnDisable() override;

 private:
  [[nodiscard]] bool ShotNeedsActiveNode() const override { return true; }
  [[nodiscard]] float StepDelayScale() const override;
  [[nodiscard]] bool OwnerPlays() const override;
  [[nodiscard]] Characters::CharacterController* Shooter() const override;
  [[nodiscard]] Characters::CharacterController* OwnerTarget() const override;
  void ClearOwnerAim() override;
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::Projectile> MakeProjectile(
      std::shared_ptr<const CoreLogic::Characteristics::WeaponInfo> weapon) override;

  Engine::Handle<PetController> petController_;
  std::shared_ptr<CoreLogic::Characters::IPet> model_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::Shooting
