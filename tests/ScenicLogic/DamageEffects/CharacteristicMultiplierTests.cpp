// Effects that scale one number of their carrier's projectile characteristic, applied through the rules
// layer as in play: the slow of an enemy's projectiles compounding with each application and taken back
// whole, and the hero's attack-speed boost at each stage load.
#include <gtest/gtest.h>

#include <functional>

#include "ScenicLogic/Battle/DamageEffect/CharacteristicMultiplierEffects.h"
#include "ScenicLogic/EffectsBed.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

using Engine::GameObject;

struct MultiplierBed {
  MultiplierBed() {
    bed.rules.AddActiveEffect("slow", ActiveEffectKind::SlowProjectile,
                              {{"multiplier", "0.8"}, {"multiplier_boss", "0.9"}});
    bed.rules.AddActiveEffect("haste", ActiveEffectKind::AttackSpeedOnStart,
                              {{"duration", "10"}, {"multiplier", "0.5"}});
  }
  void Apply(const std::string& id,
             const std::shared_ptr<CL::BattleLogic::ActiveEffects::IEffectReceiver>& to) {
    ASSERT_NE(
        bed.rules.effects.ApplyEffectById(id, to, bed.hero, *bed.hero->ProjectileDamageCharacteristic()),
        nullptr);
  }
  [[nodiscard]] float EnemySpeed() const {
    return bed.enemies.front()->BaseProjectileCharacteristic()->SpeedMultiplier;
  }
  [[nodiscard]] float HeroAttackSpeed() const {
    return bed.hero->ProjectileDamageCharacteristic()->AttackSpeed();
  }

  EffectsBed bed;
  GameObject& hero = bed.MakeHero({0, 0, 0});
  GameObject& goblin = bed.MakeEnemy("Goblin", {0, 0, 5});
};

// 0.8 applied three times gives 0.512; the end of the effect (its carrier's reset or death) gives back
// the speed the projectiles had, and a second end changes nothing.
TEST(CharacteristicMultipliers, ASlowCompoundsWithEachApplicationAndIsTakenBackWhole) {
  struct EndCase {
    const char* name;
    std::function<void(MultiplierBed&)> end;
  };
  const EndCase ends[] = {
      {"reset of the carrier's effects",
       [](MultiplierBed& m) {
         auto& holder = EffectsBed::HolderOf(m.goblin);
         holder.RemoveAllEffects();
         holder.RemoveAllEffects();
       }},
      {"the carrier's death", [](MultiplierBed& m) { EffectsBed::ViewOf(m.goblin).Kill(); }},
  };
  for (const EndCase& row : ends) {
    SCOPED_TRACE(row.name);
    MultiplierBed m;
    auto characteristic = m.bed.enemies.front()->BaseProjectileCharacteristic();
    characteristic->SpeedMultiplier = 1.25f;
    for (int i = 0; i < 3; ++i) m.Apply("slow", m.bed.enemies.front());
    m.bed.Step();
    EXPECT_NEAR(m.EnemySpeed(), 1.25f * 0.512f, 1e-6f);
    const auto& listed = EffectsBed::HolderOf(m.goblin).AllDamageEffects();
    ASSERT_EQ(listed.size(), 1u);
    auto slow = std::dynamic_pointer_cast<DE::SlowProjectileEffect>(listed.front());
    ASSERT_NE(slow, nullptr);
    EXPECT_NEAR(slow->Multiplier(), 0.512f, 1e-6f);
    row.end(m);
    EXPECT_NEAR(m.EnemySpeed(), 1.25f, 1e-6f);
    slow->Finish();
    EXPECT_NEAR(m.EnemySpeed(), 1.25f, 1e-6f);
  }
}

// The boost at each stage load lasts its 10 s; two loads within them stack and unwind one by one; the
// effect ending during a boost takes the boost back at once; no load, no change.
TEST(CharacteristicMultipliers, TheAttackSpeedBoostLastsItsDurationAfterEachStageLoad) {
  struct Step {
    double at;
    enum { Load, End, Look } what;
    float expected = 0.0f;  // for Look: the attack speed as a share of the hero's own
  };
  struct BoostCase {
    const char* name;
    std::vector<Step> steps;
  };
  const BoostCase cases[] = {
      {"one load: halved for 10 s",
       {{0.0, Step::Load}, {0.1, Step::Look, 0.5f}, {9.9, Step::Look, 0.5f}, {10.1, Step::Look, 1.0f}}},
      {"two loads 4 s apart",
       {{0.0, Step::Load},
        {4.0, Step::Load},
        {4.1, Step::Look, 0.25f},
        {10.1, Step::Look, 0.5f},
        {14.1, Step::Look, 1.0f}}},
      {"ended 4 s into a boost: restored at once and not again later",
       {{0.0, Step::Load}, {4.0, Step::End}, {4.0, Step::Look, 1.0f}, {11.0, Step::Look, 1.0f}}},
      {"ended, then a stage loads: nothing changes",
       {{0.0, Step::End}, {1.0, Step::Load}, {1.1, Step::Look, 1.0f}}},
      {"no stage loads", {{20.0, Step::Look, 1.0f}}},
  };
  for (const BoostCase& row : cases) {
    SCOPED_TRACE(row.name);
    MultiplierBed m;
    const float own = m.HeroAttackSpeed();
    ASSERT_GT(own, 0.0f);
    m.Apply("haste", m.bed.hero);
    m.bed.Step();
    ASSERT_EQ(EffectsBed::HolderOf(m.hero).AllDamageEffects().size(), 1u);
    const double start = m.bed.Now();
    for (const Step& step : row.steps) {
      m.bed.AdvanceTo(start + step.at);
      switch (step.what) {
        case Step::Load:
          m.bed.LoadStage();
          break;
        case Step::End:
          EffectsBed::HolderOf(m.hero).RemoveAllEffects();
          break;
        case Step::Look:
          EXPECT_FLOAT_EQ(m.HeroAttackSpeed(), own * step.expected) << "at " << step.at;
          break;
      }
    }
  }
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
