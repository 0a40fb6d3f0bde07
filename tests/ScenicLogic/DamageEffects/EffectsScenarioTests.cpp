// A played moment: the hero's arrows carry lightning, ice and the shadow clone's curse through his own
// effect applier, with the definitions of the game. The lightning runs through four enemies, one is
// frozen, and the death of a cursed one calls a clone; afterwards every visual is back in its pool and
// no enemy is left frozen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenicLogic/Battle/DamageEffect/ChainLightningEffects.h"
#include "ScenicLogic/Battle/DamageEffect/FreezeEffects.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/EnemyEffectsBed.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

TEST(EffectsScenario, LightningThroughFourEnemiesAFreezeAndACloneLeaveNothingBehind) {
  EnemyEffectsBed bed;
  auto& first = bed.Enemy("first", {0, 0, 4});
  std::vector<En::EnemyController*> others{
      &bed.Enemy("second", {2, 0, 4}), &bed.Enemy("third", {-2, 0, 4.5f}), &bed.Enemy("fourth", {0, 0, 7})};
  auto& cursed = bed.Enemy("cursed", {8, 0, 8});
  bed.scene.loop.Step();
  const auto hero = bed.Hero();
  auto arrow = [&](En::EnemyController& target, const char* ability, const char* effect) {
    hero->ApplyEffect(EnemyEffectsBed::Receiver(target), CL::Characteristics::EffectParams{ability, effect});
  };
  bed.StartClock();
  arrow(first, "bolt_arrows", "bolt");
  arrow(*others[1], "freeze_arrows", "passive_freeze");
  // The clone only comes on a winning draw: the next draw is made to win.
  auto random = bed.session.battle->Random();
  for (int skipped = 0; skipped < 50; ++skipped) {
    TW::RH::Common::SystemRandom ahead = *random;
    if (ahead.NextDouble() <= 0.5) break;
    (void)random->NextDouble();
  }
  arrow(cursed, "shadow_clone", "summon_shadow_clone");
  bed.AdvanceTo(0.1);
  cursed.Kill();

  bool frozenSeen = false;
  bool cloneSeen = false;
  while (bed.Now() - bed.origin < 12.0) {
    bed.scene.loop.Step();
    frozenSeen = frozenSeen || others[1]->Character()->IsFrozen();
    std::vector<SL::Battle::EnvironmentEffect::PetShootingEEController*> pets;
    bed.scene.world.FindObjectsOfType(pets);
    for (auto* pet : pets) cloneSeen = cloneSeen || pet->GetGameObject().Name() == "ShadowClone";
  }
  // The lightning reached the three others, each once.
  for (auto* enemy : others) EXPECT_EQ(bed.HitsOf(bed.names[enemy]).size(), 1u) << bed.names[enemy];
  EXPECT_TRUE(frozenSeen);
  EXPECT_TRUE(cloneSeen);
  // Nothing left: no effect listed on anyone, no enemy frozen, every visual back in its pool.
  for (auto* enemy : std::vector<En::EnemyController*>{&first, others[0], others[1], others[2]}) {
    EXPECT_TRUE(EnemyEffectsBed::Holder(*enemy).AllDamageEffects().empty()) << bed.names[enemy];
    EXPECT_FALSE(enemy->Character()->IsFrozen()) << bed.names[enemy];
  }
  std::vector<SL::LevelBuilder::BattleAssetItem*> items;
  bed.scene.world.FindObjectsOfType(items, true);
  for (auto* item : items) {
    if (item->Id() == "[FX]_ChainLightningStrike" || item->Id() == "Freeze" || item->Id() == "ShadowClone") {
      EXPECT_FALSE(item->GetGameObject().ActiveSelf()) << item->Id();
    }
  }
  EXPECT_EQ(bed.Calls("pause"), bed.Calls("resume"));
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
