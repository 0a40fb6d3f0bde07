/*
 * Checks what applying an ability leaves behind in a running battle: effects on the enemies, the
 * pets and the hero, and the ids recorded in the battle state. The fixture starts a session over a
 * Device, and the tests drive the battle through its ability system, its SelectAbility entry or
 * its pets system. Worn items sit in that same Device, so a test can change them after the start
 * and emit the equipment's signal to have an existing pet follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/AbilitySystem.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"
#include "CoreLogic/SessionWorld.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::BattleLogic::ProjectileType;
using CL::Equipment::EquipmentPlace;

// GoogleTest builds a new fixture for each test, so abilities taken and items worn in one test
// never reach the next.
class AbilityApplication : public ::testing::Test {
 protected:
  AbilityApplication() {
    // Set before the world is built and the session started. The owl's expected damage below, 20
    // from the hero plus 10 of its own, rests on this 41.
    device.heroes->attack = 41.0f;
    world_ = std::make_unique<SessionWorld>(device);
    // A null result is a successful start. EXPECT is used because the ASSERT macros cannot be used
    // in a constructor.
    EXPECT_EQ(world_->StartSession(), nullptr);
  }
  SessionWorld& World() { return *world_; }
  [[nodiscard]] const CL::BattleLogic::Abilities::AbilityData* Ability(const std::string& id) const {
    return world_->provider->GetRequiredService<CL::BattleLogic::Abilities::AbilitiesManager>()
        ->AbilityDataById()
        .at(id);
  }
  // The item worn at the place, at a level.
  void Wear(EquipmentPlace place, const std::string& id, int32_t level = 1) {
    // The cast gives null for an item that is not equipment, so the id has to name an equipment
    // item.
    auto data = std::dynamic_pointer_cast<const CL::Equipment::EquipmentData>(
        world_->provider->GetRequiredService<CL::Items::ItemsManager>()->GetItemDataById(id));
    auto state = std::make_shared<CL::Equipment::EquipmentState>();
    state->Level = level;
    // Drops the place's earlier entry first; otherwise the append would leave two entries for one
    // place.
    std::erase_if(device.equipment->worn, [place](const auto& entry) { return entry.first == place; });
    device.equipment->worn.push_back({place, {data, state}});
  }

  // Declared before world_, so it is built first and destroyed after the world that was made from
  // it.
  Device device;

 private:
  std::unique_ptr<SessionWorld> world_;
};

// The flag asks for the constant effects only: plague grants nothing with true and one effect with
// false. Both calls are still recorded, so the id counts 2 in the saved state and in the system's
// own list.
TEST_F(AbilityApplication, EachTargetGetsTheEffectsAndOnlyConstantDropsTheSingleUseOnes) {
  auto& battle = *World().battle;
  auto& abilities = *battle.AbilitySystem();
  const auto granted = [&battle] {
    return battle.EnemyFactory()->AppliedEffectCharacteristic()->GetEffects().size();
  };

  abilities.ApplyAbility(Ability("plague"), true);
  EXPECT_EQ(granted(), 0u) << "the burn is single-use";
  abilities.ApplyAbility(Ability("plague"), false);
  EXPECT_EQ(granted(), 1u);

  abilities.ApplyAbility(Ability("pack_bond"), true);
  EXPECT_EQ(battle.PetsSystem()->GetAllEffects().size(), 1u) << "the heal is single-use";
  // The hero may already hold constant effects, so the growth by one is checked, not a total.
  const size_t heroEffects = battle.Player()->ConstantEffects().size();
  abilities.ApplyAbility(Ability("strength"), false);
  EXPECT_EQ(battle.Player()->ConstantEffects().size(), heroEffects + 1);

  const auto& taken = battle.State()->AbilityState.AppliedAbilities;
  EXPECT_EQ(std::count(taken.begin(), taken.end(), "plague"), 2) << "the same ability, recorded twice";
  EXPECT_EQ(std::count_if(abilities.AppliedAbilities().begin(), abilities.AppliedAbilities().end(),
                          [](const auto& a) { return a.Data().ID() == "plague"; }),
            2);
}

TEST_F(AbilityApplication, TheSessionsAppliersIgnoreUnknownIdsAndRecordEachHolderInItsList) {
  auto& battle = *World().battle;
  // A copy, not a reference: the comparisons below would otherwise set the state against itself.
  const auto before = battle.State()->AbilityState;
  battle.SelectAbility("no_such_ability", AbilityHolder::Cheat);
  battle.SelectAbility("no_such_ability", AbilityHolder::Equipment);
  EXPECT_EQ(battle.State()->AbilityState.AppliedAbilities, before.AppliedAbilities);
  EXPECT_EQ(battle.State()->AbilityState.AppliedDefaultAbilities, before.AppliedDefaultAbilities);

  // SelectAbility applies the ability in full, so the pets get 2 effects here, where the
  // constant-only call in the test above left 1.
  battle.SelectAbility("pack_bond", AbilityHolder::Cheat);
  EXPECT_EQ(battle.PetsSystem()->GetAllEffects().size(), 2u) << "an ability aimed at the pets reaches them";
  EXPECT_EQ(battle.State()->AbilityState.AppliedAbilities.back(), "pack_bond");
}

TEST_F(AbilityApplication, APetsDamageIsItsShareOfTheHerosPlusItsOwnBothTruncated) {
  Wear(EquipmentPlace::PetLeft, "pet_owl");
  Wear(EquipmentPlace::PetRight, "pet_cat");
  auto& pets = *World().battle->PetsSystem();
  const struct {
    EquipmentPlace place;
    // Written as the hero's share plus the item's own damage: 20 + 10 for the owl, 0 + 3 for the
    // cat.
    float damage;
    float attackSpeed;
    float critChance;
    float critMultiplier;
  } cases[] = {{EquipmentPlace::PetLeft, 20.0f + 10.0f, 1.5f, 0.2f, 2.0f},
               {EquipmentPlace::PetRight, 0.0f + 3.0f, 1.0f, 0.0f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.place));
    const auto pet = pets.GetPet(c.place);
    EXPECT_EQ(pets.GetPet(c.place), pet) << "made once";
    EXPECT_FLOAT_EQ(pet->ProjectileDamage(), c.damage);
    EXPECT_FLOAT_EQ(pet->Data().AttackSpeed, c.attackSpeed);
    EXPECT_FLOAT_EQ(pet->Data().CriticalChance, c.critChance);
    EXPECT_FLOAT_EQ(pet->Data().CritMultiplier, c.critMultiplier);
    EXPECT_FLOAT_EQ(pet->MaxHP(), 100.0f);
    EXPECT_FALSE(pet->IsBoss());
  }
  // A place without an item still yields a pet that can be asked for its damage.
  EXPECT_FLOAT_EQ(pets.GetPet(EquipmentPlace::Weapon)->ProjectileDamage(), 0.0f) << "no item: no damage";
}

TEST_F(AbilityApplication, AWornItemChangeGivesThePetNewDamageAndKeepsItsHealth) {
  Wear(EquipmentPlace::PetRight, "pet_cat");
  auto& pets = *World().battle->PetsSystem();
  const auto pet = pets.GetPet(EquipmentPlace::PetRight);
  // Takes 10 of the 100 health, so a pet made anew or refilled by the item change would not read
  // 90 below.
  pet->Hit(CL::BattleLogic::HitInfo(CL::BattleLogic::HitType::Normal, 10.0f));
  const auto oldDamage = pet->BaseProjectileCharacteristic();
  Wear(EquipmentPlace::PetRight, "pet_owl");
  // Wear only edits the worn list; this signal announces the change. The same pet handle is read
  // afterwards, so the update has to reach the existing pet.
  device.equipment->ItemChanged().Emit();
  EXPECT_FLOAT_EQ(pet->ProjectileDamage(), 30.0f);
  EXPECT_NE(pet->BaseProjectileCharacteristic(), oldDamage);
  EXPECT_FLOAT_EQ(pet->Health(), 90.0f);
  EXPECT_EQ(pet->Data().EquipmentId, "pet_owl");

  const auto enemy = World().battle->EnemyFactory()->CreateEnemy(
      "mob_a", std::make_shared<Battle::FakeEnemySettings>(), 1.0f);
  World().battle->CheatManager().IsMaxDamage = false;
  const auto shot = pet->GetProjectile(std::make_shared<CL::Characteristics::WeaponInfo>());
  ASSERT_NE(shot, nullptr) << "from the session's pools";
  // Only a drop in health is checked, not its size.
  const float before = enemy->Health();
  shot->ApplyProjectileDamage(*enemy, {});
  EXPECT_LT(enemy->Health(), before);
}

// A timed ability effect: none of the catalogue's kinds is one.
struct TimedEffect final : CL::BattleLogic::Abilities::Effect {
  // The same kind as the constant effect in the test below, so the kind cannot be what sets the
  // two apart.
  CL::BattleLogic::Abilities::EffectKind Kind() const override {
    return CL::BattleLogic::Abilities::EffectKind::AddDamage;
  }
  std::shared_ptr<Effect> CreateInstance(
      const CL::BattleLogic::Abilities::AbilityEffectData&) const override {
    return std::make_shared<TimedEffect>();
  }
  bool IsApplicableTo(const CL::Characters::Character&) const override { return true; }
  // Does nothing, as the test looks only at which effects the pets keep.
  void ApplyTo(CL::Characteristics::ICharacteristicHolder&) override {}
  bool IsTemporary() const override { return true; }
};

TEST_F(AbilityApplication, APetKeepsAConstantEffectOnceAndATemporaryOneAsOftenAsGiven) {
  auto& pets = *World().battle->PetsSystem();
  const auto constant = Battle::BuildEffect(CL::BattleLogic::Abilities::EffectKind::AddDamage,
                                            {{"multiplier", "0.1"}}, "pack_bond");
  const auto temporary = std::make_shared<TimedEffect>();
  std::vector<size_t> announced;
  const auto watch =
      pets.AddEffectsEvent.Connect([&](const auto& list) { announced.push_back(list.size()); });
  // The first list adds the constant and the temporary effect and skips the repeated constant; the
  // second adds only the temporary one again. Five are given and three kept, while the event
  // reports the lists as given, 3 and then 2.
  pets.AddEffects({constant, temporary, constant});
  pets.AddEffects({temporary, constant});
  const auto all = pets.GetAllEffects();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], constant) << "the constant ones first";
  EXPECT_EQ(all[1], temporary);
  EXPECT_EQ(all[2], temporary);
  EXPECT_EQ(announced, (std::vector<size_t>{3, 2})) << "each whole list given";
}

}  // namespace
}  // namespace TW::RH::Tests::Session
