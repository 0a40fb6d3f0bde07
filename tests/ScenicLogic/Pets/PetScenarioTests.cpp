/*
 * Plays one long battle in which the wolf does all the fighting: the hero is silenced, walks up
 * among three enemies, and the loop runs until the first of them dies. HitWatch listens to each
 * enemy's health and notes the dealer of each hit and of each death, so the kill can be put down
 * to the pet. The later stages build on the earlier ones: the pet must have returned to idle
 * before its item is taken off and put on again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PetBed.h"

namespace TW::RH::Tests::Pets {
namespace {

// Writes down who dealt each hit an enemy takes and who dealt the last one.
struct HitWatch {
  // The handlers hold the address of this watch, so it must stay in place while a watched enemy
  // can still be hurt. Watch each enemy once: a second call would write its hits down twice.
  void Watch(En::EnemyController& enemy) {
    auto& health = *enemy.Character()->BaseHealthCharacteristic();
    connections.push_back(health.DamageReceived().Connect(
        [this](float, float, HitType, const HitInfo& hit) { attackers.push_back(hit.Character()); }));
    connections.push_back(
        health.Died().Connect([this](HitType, const HitInfo& hit) { killers.push_back(hit.Character()); }));
  }
  [[nodiscard]] int From(const CL::Characters::ICharacter* attacker) const {
    return static_cast<int>(std::count(attackers.begin(), attackers.end(), attacker));
  }
  std::vector<const CL::Characters::ICharacter*> attackers;
  std::vector<const CL::Characters::ICharacter*> killers;
  std::vector<TW::RH::Common::Connection> connections;
};

TEST(PetScenario, TheWolfFollowsTheHeroAmongEnemiesKillsOneWithItsFangsAndIsRebuiltOnceOnAReequip) {
  PetBed bed;
  bed.SilenceHero();
  Pet::PetController* pet = bed.Left();
  ASSERT_NE(pet, nullptr);
  const CL::Characters::ICharacter* wolf = pet->Model();

  // Both positions are read on each call, because the anchor moves with the hero. It holds the
  // pet's pointer, so it may be used only until the unequip at the end.
  const auto fromAnchor = [&bed, pet] {
    const Vector3 at = pet->GetTransform().Position();
    const Vector3 anchor = bed.LeftAnchor()->Position();
    return glm::length(Vector3(at.x - anchor.x, 0, at.z - anchor.z));
  };
  // Three enemies ahead of him, within his range; he walks up among them, the wolf keeping up.
  HitWatch watch;
  // Taken before he walks: the enemies are placed from this point and the walk is measured against
  // it.
  const Vector3 hero = bed.Position();
  std::vector<En::EnemyController*> enemies;
  for (const Vector3& offset : {Vector3(2.5f, 0, 3.0f), Vector3(-2.5f, 0, 3.5f), Vector3(0.5f, 0, 5.0f)}) {
    En::EnemyController& enemy = bed.Registered(hero + offset);
    watch.Watch(enemy);
    enemies.push_back(&enemy);
  }
  bed.HoldStick(0.0f, 1.0f);
  bed.scene.loop.Advance(0.4);
  bed.HoldStick(0.0f, 0.0f);
  EXPECT_GT(bed.Position().z, hero.z + 0.5f) << "he walked";
  bool targeted = false;
  // Ends with the frame of the first death, or after 20 seconds of play at 60 frames a second, in
  // which case the check on the killers fails.
  for (int frame = 0; frame < 60 * 20 && watch.killers.empty(); ++frame) {
    bed.scene.loop.Step();
    if (pet->Data()->TargetEnemy() != nullptr) {
      targeted = true;
      bool known = false;
      for (auto* enemy : enemies) known = known || pet->Data()->TargetEnemy() == enemy;
      EXPECT_TRUE(known) << "its target comes from the enemies manager";
    }
  }
  EXPECT_TRUE(targeted);
  // The killers and hits are checked before the other enemies are killed by hand, as the watch is
  // still connected and would hear of those deaths too.
  ASSERT_EQ(watch.killers.size(), 1u)
      << "one enemy died; hits " << watch.attackers.size() << " pet at " << pet->GetTransform().Position().y
      << " fangs " << SL::Battle::Shooting::ProjectileManager::Instance()->AllProjectiles().size();
  EXPECT_EQ(watch.killers.front(), wolf) << "of the pet's damage";
  EXPECT_GT(watch.From(wolf), 1);
  // The two counts are equal only if no hit had another dealer, which also proves that the hero
  // held his fire.
  EXPECT_EQ(watch.From(wolf), static_cast<int>(watch.attackers.size())) << "every hit came from the pet";

  // The others die too, then it comes back to him.
  for (auto* enemy : enemies)
    if (enemy->IsAlive()) enemy->Kill();
  bed.scene.loop.Advance(4.0);
  EXPECT_EQ(pet->Data()->TargetEnemy(), nullptr);
  EXPECT_EQ(pet->CurrentPattern()->Name(), "AI/Pets/Patterns/FollowHero");
  EXPECT_LT(fromAnchor(), 3.5f) << "back beside the hero";

  // An unequip and an equip rebuild it once.
  bed.Unequip(EquipmentPlace::PetLeft);
  bed.scene.loop.Step();
  // The view is gone here, so `pet` must not be used from now on; the checks below ask the bed for
  // the new one.
  EXPECT_EQ(bed.PetViews(), 0u);
  bed.Equip(EquipmentPlace::PetLeft, WolfItem());
  bed.scene.loop.Step(5);
  EXPECT_EQ(bed.PetViews(), 1u);
  ASSERT_NE(bed.Left(), nullptr);
  EXPECT_EQ(bed.Left()->Character().get(),
            bed.session.battle->PetsSystem()->GetPet(EquipmentPlace::PetLeft).get())
      << "the place's rules-side pet, kept";
}

}  // namespace
}  // namespace TW::RH::Tests::Pets
