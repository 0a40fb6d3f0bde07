// The played battle with the packed wolf pet worn in the left pet place: the battle's pet placement makes
// it beside the hero from the packed template and AI, among enemies spawned through the enemies manager
// (standing still under the recording runners).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "ScenicLogic/Battle/Entities/Pets/PetController.h"
#include "ScenicLogic/Battle/Entities/Pets/Shooting/PetAttackController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetBattleController.h"
#include "ScenicLogic/Battle/Player/Equipment/PetPlacement.h"
#include "ScenicLogic/Battle/Player/Shooting/PlayerShootingController.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ScenicLogic/ManagerBed.h"

namespace TW::RH::Tests::Pets {

using namespace TW::RH::Tests::Enemies;
namespace Pet = SL::Battle::Entities::Pets;
namespace PlayerEquipment = SL::Battle::Player::Equipment;
using CL::Equipment::EquipmentPlace;

// The packed pet item, as the definitions give it.
inline CL::Equipment::EquipmentItemInfo WolfItem(float attackSpeed = 1.0f) {
  auto data = std::make_shared<CL::Equipment::EquipmentData>();
  CL::Equipment::EquipmentData::JsonFields().Read(
      nlohmann::json::parse(R"({"id": "wolf_pet", "name": "wolf_pet", "type": 3,
                                "stats": {"PetDamage": "10", "PetLeaderDamage": "0.1"},
                                "parameters": {"attack_speed_mod": ")" +
                            std::to_string(attackSpeed) + R"("}})"),
      *data, {});
  auto state = std::make_shared<CL::Equipment::EquipmentState>();
  state->ID = "wolf_pet";
  state->UniqueID = "wolf_1";
  state->Level = 1;
  return {data, state};
}

class PetBed : public ManagerBed {
 public:
  // With the wolf worn at the left place (`worn` false: no pet worn at the start).
  explicit PetBed(bool worn = true)
      : ManagerBed([this, worn](ScenicTestWorld& world) {
          auto equipment = session.provider->GetRequiredService<CL::Equipment::IEquipmentManager>();
          world.services.AddInstance<CL::Equipment::IEquipmentManager>(equipment);
          if (worn)
            std::static_pointer_cast<Session::WornEquipment>(equipment)->worn = {
                {EquipmentPlace::PetLeft, WolfItem()}};
          return std::static_pointer_cast<En::IEnemyAIControllerFactory>(runners);
        }) {
    gear = std::static_pointer_cast<Session::WornEquipment>(
        session.provider->GetRequiredService<CL::Equipment::IEquipmentManager>());
    placement = scene.world.FindObjectOfType<PlayerEquipment::PetBattleController>(true);
    scene.loop.Step(3);
  }

  [[nodiscard]] Pet::PetController* Left() const { return placement ? placement->LeftPet() : nullptr; }
  // Every pet view on the scene.
  [[nodiscard]] size_t PetViews() {
    std::vector<Pet::PetController*> pets;
    scene.world.FindObjectsOfType(pets, true);
    return pets.size();
  }
  [[nodiscard]] TW::RH::Engine::Transform* LeftAnchor() const {
    auto* anchors = heroObject->GetComponentInChildren<PlayerEquipment::PetPositionController>(true);
    return anchors ? anchors->LeftParent() : nullptr;
  }
  // The hero holds his fire: only the pet hurts the enemies.
  void SilenceHero() {
    auto* shooter =
        heroObject->GetComponentInChildren<SL::Battle::Player::Shooting::PlayerShootingController>(true);
    ASSERT_NE(shooter, nullptr);
    shooter->SetWeapon(CL::Equipment::WeaponType::Knife, nullptr);
  }
  void Equip(EquipmentPlace place, const CL::Equipment::EquipmentItemInfo& item) {
    gear->worn.push_back({place, item});
    gear->itemChanged.Emit();
    gear->ItemEquipped.Emit(item, place);
  }
  void Unequip(EquipmentPlace place) {
    auto& worn = gear->worn;
    std::shared_ptr<CL::Equipment::EquipmentState> state;
    for (const auto& [at, item] : worn)
      if (at == place) state = item.State;
    std::erase_if(worn, [place](const auto& entry) { return entry.first == place; });
    gear->itemChanged.Emit();
    gear->ItemUnequipped.Emit(state, place);
  }
  // A shot sequence of steps with these start delays, each firing one pet fang.
  [[nodiscard]] std::shared_ptr<SL::Battle::Shooting::ShotSequence> Sequence(
      const std::vector<float>& delays) {
    auto sequence = std::make_shared<SL::Battle::Shooting::ShotSequence>();
    for (float delay : delays) {
      SL::Battle::Shooting::ShotSettings step;
      step.shot.asset = scene.shootingAssets->LoadShot("Shooting/Shots/WolfFang");
      step.startdelay = delay;
      sequence->ShotSettings.push_back(step);
    }
    return sequence;
  }

  PlayerEquipment::PetBattleController* placement = nullptr;
  std::shared_ptr<Session::WornEquipment> gear;
};

}  // namespace TW::RH::Tests::Pets
