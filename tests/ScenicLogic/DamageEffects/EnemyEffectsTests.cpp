// Lightning, freezes, chill blasts and summons on enemies of the played stage, with the real probes of
// the physics: who is struck and when, how long an enemy stays frozen, whom a chill reaches, and when
// the summons come.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/ActiveEffects/StateEffects.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/DamageEffect/ChainLightningEffects.h"
#include "ScenicLogic/Battle/DamageEffect/FreezeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/ScanEnemies.h"
#include "ScenicLogic/Battle/DamageEffect/SummonEffects.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/EnemyEffectsBed.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

using Strings = std::vector<std::string>;
using AE::ActiveEffectKind;
using CL::BattleLogic::HitType;

// Shared, so that a test can still look at an effect after its holder has let it go.
template <class T>
std::shared_ptr<T> Listed(En::EnemyController& enemy) {
  for (const auto& effect : EnemyEffectsBed::Holder(enemy).AllDamageEffects())
    if (auto typed = std::dynamic_pointer_cast<T>(effect)) return typed;
  return nullptr;
}

// A bolt on a goblin jumps to the enemies within 5 units (never the goblin itself, never one already
// dead), each struck when its line has run 0.5 s; one that dies of it gets no flash; the effect then
// ends and its lines are hidden. The line's "_Move" runs from -0.1 to 0.3.
TEST(ChainLightning, ABoltJumpsToTheLivingEnemiesWithinFiveUnits) {
  EnemyEffectsBed bed;
  auto& goblin = bed.Enemy("goblin", {0, 0, 4});
  bed.Enemy("near", {2, 0, 4});
  bed.Enemy("behind", {-2, 0, 5});
  bed.Enemy("weak", {0, 0, 7.5f}, 1.0f);
  auto& dead = bed.Enemy("dead", {1, 0, 2.5f});
  bed.Enemy("far", {6, 0, 4});
  bed.scene.loop.Step();
  dead.Kill();
  bed.StartClock();
  bed.Give<AE::BoltEffect>(goblin, {{"multiplier", "0.5"}});
  EXPECT_EQ(bed.HitsOf("goblin"), (Strings{"goblin 0.0"}));

  std::shared_ptr<DE::Bolt> bolt;
  float moveEarly = 0.0f;
  float moveLate = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    bed.scene.loop.Step();
    if (bolt == nullptr) bolt = Listed<DE::Bolt>(goblin);
    DE::FX_ChainLightning* chain = bolt != nullptr ? bolt->Chain() : nullptr;
    if (chain == nullptr || chain->Lines().empty()) continue;
    const auto* line = chain->Lines().front().Get();
    if (line == nullptr || !line->GetGameObject().ActiveSelf()) continue;
    const float value = line->material.GetFloat(DE::FX_ChainLightning::MaterialProperty);
    if (moveEarly == 0.0f) moveEarly = value;
    moveLate = value;
  }
  EXPECT_NEAR(moveEarly, -0.1f, 0.03f);
  EXPECT_NEAR(moveLate, 0.3f, 0.03f);

  Strings struck;
  for (const char* name : {"near", "behind", "weak", "dead", "far"})
    for (const auto& hit : bed.HitsOf(name)) struck.push_back(hit.substr(0, hit.find(' ')));
  std::sort(struck.begin(), struck.end());
  EXPECT_EQ(struck, (Strings{"behind", "near", "weak"}));
  EXPECT_EQ(bed.HitsOf("goblin").size(), 1u);
  for (const auto& hit : bed.HitsOf("near")) {
    const double at = std::stod(hit.substr(hit.find(' ') + 1));
    EXPECT_GE(at, 0.5);
    EXPECT_LE(at, 0.7);
  }
  // The effect ended: unlisted, its lines and its flashes (two: the weak one died) hidden.
  EXPECT_EQ(Listed<DE::Bolt>(goblin), nullptr);
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->VisualEffect(), nullptr);
}

// Particles that never report their stop cannot hold a strike: it ends after its timeout, all hidden.
TEST(ChainLightning, AStrikeWhoseParticlesNeverStopEndsAfterItsTimeout) {
  EnemyEffectsBed bed;
  auto& goblin = bed.Enemy("goblin", {0, 0, 4});
  bed.scene.loop.Step();
  bed.Give<AE::BoltEffect>(goblin, {{"multiplier", "0.5"}});
  std::shared_ptr<DE::Bolt> bolt;
  for (int frame = 0; frame < 10 && (bolt == nullptr || bolt->Chain() == nullptr); ++frame) {
    bed.scene.loop.Step();
    bolt = Listed<DE::Bolt>(goblin);
  }
  ASSERT_NE(bolt, nullptr);
  ASSERT_NE(bolt->Chain(), nullptr);
  // The strike at the carrier can no longer play, so it never calls back by itself.
  bolt->Chain()->DamageFX()->GetGameObject().SetActive(false);
  bed.StartClock();
  bed.AdvanceTo(2.9);
  EXPECT_NE(Listed<DE::Bolt>(goblin), nullptr);
  bed.AdvanceTo(3.2);
  EXPECT_EQ(Listed<DE::Bolt>(goblin), nullptr);
}

// A passive bolt of radius 0 strikes only its carrier, with its own multiplier, and ends.
TEST(ChainLightning, APassiveBoltOfNoRadiusStrikesItsCarrierOnly) {
  EnemyEffectsBed bed;
  auto& goblin = bed.Enemy("goblin", {0, 0, 4});
  bed.Enemy("near", {1.5f, 0, 4});
  bed.scene.loop.Step();
  bed.StartClock();
  bed.Give<AE::PassiveBoltEffect>(goblin,
                                  {{"multiplier", "1"}, {"multiplier_radius", "0.5"}, {"radius", "0"}});
  bed.AdvanceTo(2.0);
  EXPECT_EQ(bed.HitsOf("goblin").size(), 1u);
  EXPECT_TRUE(bed.HitsOf("near").empty());
  EXPECT_EQ(Listed<DE::PassiveBolt>(goblin), nullptr);
}

// A passive bolt whose carrier dies of its own strike is over with that death: its chain strikes nobody,
// and once its holder lets it go nothing of its strike (the line's tween, the strike's timeout) reaches it.
// `hold` keeps the effect alive through the strike's time, or lets it go at once.
class ChainLightningCarrierDeath : public ::testing::TestWithParam<bool> {};

TEST_P(ChainLightningCarrierDeath, ACarrierKilledByItsOwnBoltEndsTheChain) {
  const bool hold = GetParam();
  EnemyEffectsBed bed;
  auto& goblin = bed.Enemy("goblin", {0, 0, 4}, 1.0f);
  bed.Enemy("near", {1.5f, 0, 4});
  bed.scene.loop.Step();
  bed.StartClock();
  bed.Give<AE::PassiveBoltEffect>(goblin,
                                  {{"multiplier", "1"}, {"multiplier_radius", "0.5"}, {"radius", "3"}});
  std::shared_ptr<DE::PassiveBolt> held;
  std::weak_ptr<DE::PassiveBolt> watched;
  for (int frame = 0; frame < 30 && bed.HitsOf("goblin").empty(); ++frame) {
    if (auto listed = Listed<DE::PassiveBolt>(goblin)) watched = listed;
    if (hold && !watched.expired()) held = watched.lock();
    bed.scene.loop.Step();
  }
  ASSERT_EQ(bed.HitsOf("goblin").size(), 1u);
  ASSERT_FALSE(goblin.IsAlive()) << "the carrier died of its own bolt";
  // Its holder lets it go, if the death has not already (as its next effect or a reset would).
  EnemyEffectsBed::Holder(goblin).RemoveAllEffects();
  EXPECT_EQ(watched.expired(), !hold);

  bed.AdvanceTo(4.0);
  EXPECT_TRUE(bed.HitsOf("near").empty());
  if (const auto effect = watched.lock()) {
    EXPECT_TRUE(effect->IsFinished());
  }
}

INSTANTIATE_TEST_SUITE_P(HeldOrLetGo, ChainLightningCarrierDeath, ::testing::Bool());

// `Delay` 1, `Duration` 2, `DefenceDuration` 3: frozen from 1 s to 3 s (its particles set to 1.7 s),
// listed until 6 s.
TEST(FreezeEffects, APassiveFreezeHoldsItsEnemyForItsDurationThenRests) {
  EnemyEffectsBed bed;
  auto& goblin = bed.Enemy("goblin", {0, 0, 4});
  bed.scene.loop.Step();
  bed.StartClock();
  bed.Give<AE::PassiveFreezeEffect>(
      goblin,
      {{"duration_ordinary", "2"}, {"duration_boss", "1"}, {"defence_duration", "3"}, {"delay", "1"}});
  struct Sample {
    double at;
    bool frozen;
    bool listed;
  };
  const Sample samples[] = {{0.9, false, true}, {1.2, true, true},  {2.9, true, true},
                            {3.2, false, true}, {5.9, false, true}, {6.3, false, false}};
  for (const Sample& sample : samples) {
    bed.AdvanceTo(sample.at);
    EXPECT_EQ(goblin.Character()->IsFrozen(), sample.frozen) << sample.at;
    EXPECT_EQ(Listed<DE::PassiveFreeze>(goblin) != nullptr, sample.listed) << sample.at;
    if (sample.at == 1.2) {
      const auto freeze = Listed<DE::PassiveFreeze>(goblin);
      ASSERT_NE(freeze, nullptr);
      ASSERT_NE(freeze->VisualEffect(), nullptr);
      auto* particles = freeze->VisualEffect()->GetGameObject().GetComponent<DE::FX_Freeze_Controller>();
      ASSERT_NE(particles, nullptr);
      EXPECT_FLOAT_EQ(particles->MainParticle()->Duration(), 1.7f);
      EXPECT_FLOAT_EQ(particles->MainParticle()->StartLifetime(), 1.7f);
      ASSERT_EQ(particles->SubParticleSystems().size(), 1u);
    }
  }
  EXPECT_EQ(bed.Calls("pause"), 1);
  EXPECT_EQ(bed.Calls("resume"), 1);
}

// Finished while the enemy is frozen (its effects reset, as when it goes back to its pool), the freeze
// thaws it: no enemy starts its next life frozen.
TEST(FreezeEffects, AFreezeFinishedWhileFrozenThawsItsEnemy) {
  EnemyEffectsBed bed;
  auto& goblin = bed.Enemy("goblin", {0, 0, 4});
  bed.scene.loop.Step();
  bed.StartClock();
  bed.Give<AE::PassiveFreezeEffect>(
      goblin,
      {{"duration_ordinary", "2"}, {"duration_boss", "1"}, {"defence_duration", "3"}, {"delay", "0.5"}});
  bed.AdvanceTo(1.0);
  ASSERT_TRUE(goblin.Character()->IsFrozen());
  goblin.RemoveEffects();
  EXPECT_FALSE(goblin.Character()->IsFrozen());
  EXPECT_EQ(bed.Calls("resume"), 1);
  bed.AdvanceTo(4.0);
  EXPECT_EQ(bed.Calls("resume"), 1);
}

// The chill probe grows from 2 to 3.5 units in 0.5 s around the dead carrier: the enemy inside and the
// one that walks in get ice, the far one none; a second application only refreshed the first, so the
// death blasts once.
TEST(FreezeEffects, AChillBlastGivesIceToWhatItsGrowingProbeTouches) {
  EnemyEffectsBed bed;
  auto& carrier = bed.Enemy("carrier", {0, 0, 5});
  auto& inside = bed.Enemy("inside", {1.5f, 0, 5});
  auto& walker = bed.Enemy("walker", {-5, 0, 5});
  auto& far = bed.Enemy("far", {0, 0, 10});
  bed.scene.loop.Step();
  const auto model = bed.Give<AE::ChillBlast>(carrier, {});
  EnemyEffectsBed::Holder(carrier).AddEffect(DE::DamageEffectData{model, &carrier});
  bed.scene.loop.Step();
  bed.StartClock();
  carrier.Kill();
  std::vector<DE::ScanEnemies*> probes;
  bed.scene.world.FindObjectsOfType(probes);
  ASSERT_EQ(probes.size(), 1u);
  auto scale = [&] { return probes.front()->GetTransform().LocalScale().x; };
  EXPECT_NEAR(scale(), 2.0f, 0.05f);
  bed.AdvanceTo(0.2);
  walker.GetTransform().SetPosition(carrier.GetTransform().Position() + Vector3(-3.2f, 0, 0));
  bed.AdvanceTo(0.25);
  // Halfway, the out-quad ease has gone three quarters of the way.
  EXPECT_NEAR(scale(), 3.125f, 0.1f);
  bed.AdvanceTo(0.6);
  probes.clear();
  bed.scene.world.FindObjectsOfType(probes);
  EXPECT_TRUE(probes.empty());
  EXPECT_FALSE(inside.Character()->CanApply(ActiveEffectKind::Ice));
  EXPECT_FALSE(walker.Character()->CanApply(ActiveEffectKind::Ice));
  EXPECT_TRUE(far.Character()->CanApply(ActiveEffectKind::Ice));
}

// Bats over the battle's seeded generator: a draw of at most 0.2 summons the next of "Clone_01" to
// "Clone_05" near the hero a second later; none within 0.1 s of the last; after the fifth, 10 s of
// rest, then "Clone_01" again. Ability hits (the bats' own) draw nothing.
TEST(SummonEffects, BatsComeInSeriesOfFiveOverTheSeededGenerator) {
  EnemyEffectsBed bed;
  auto& goblin = bed.Enemy("goblin", {0, 0, 6}, 1e9f);
  bed.scene.loop.Step();
  auto random = bed.session.battle->Random();
  ASSERT_NE(random, nullptr);
  // The hero carries the bats.
  const auto hero = bed.Hero();
  AE::ActiveEffectData row;
  row.id_ = "bats";
  row.parameters_ = std::unordered_map<std::string, std::string>{{"duration", "3"}};
  auto model = std::make_shared<AE::SummonOneEyeBat>(row);
  model->Apply(hero, hero, *hero->ProjectileDamageCharacteristic());
  bed.scene.loop.Step();
  DE::SummonOneEyeBatEffect* bats = nullptr;
  for (const auto& effect :
       bed.view->EffectController() != nullptr
           ? dynamic_cast<DE::DamageEffectController*>(bed.view->EffectController())->AllDamageEffects()
           : std::vector<std::shared_ptr<DE::DamageEffect>>{})
    if (auto* typed = dynamic_cast<DE::SummonOneEyeBatEffect*>(effect.get())) bats = typed;
  ASSERT_NE(bats, nullptr);

  // What the generator will give, from a copy of it.
  TW::RH::Common::SystemRandom ahead = *random;
  Strings expected;
  Strings summoned;
  std::vector<std::string> series;
  double restUntil = -1.0;
  bed.StartClock();
  for (int event = 0; event < 400; ++event) {
    const double at = event * 0.2;
    bed.AdvanceTo(at);
    // An ability hit draws nothing.
    EnemyEffectsBed::Hit(goblin, 1.0f, HitType::Ability);
    EnemyEffectsBed::Hit(goblin, 1.0f, HitType::Normal);
    if (at + 1e-6 < restUntil) continue;
    if (restUntil >= 0.0) {
      series.clear();
      restUntil = -1.0;
    }
    if (ahead.NextDouble() > 0.2) continue;
    series.push_back(std::string(DE::SummonOneEyeBatEffect::VisualEffects[series.size()]));
    expected.push_back(series.back());
    if (series.size() == 5) restUntil = at + 10.0;
    summoned.push_back(bats->SpawnedEffects().empty() ? "" : bats->SpawnedEffects().back());
  }
  EXPECT_EQ(summoned, expected);
  ASSERT_GE(expected.size(), 6u);
  // The generator was drawn exactly as often as the bats allowed.
  EXPECT_EQ(random->NextDouble(), ahead.NextDouble());
}

// A shadow-clone carrier rolls once at its death: with the seeded generator's draw at or under 0.5 a
// clone stands where it died one second later; a carrier whose effects were reset first never rolls.
TEST(SummonEffects, AShadowCloneComesWhereItsCarrierDiedOnAWinningDraw) {
  EnemyEffectsBed bed;
  auto random = bed.session.battle->Random();
  // Draws until the next one wins.
  int made = 0;
  for (;;) {
    TW::RH::Common::SystemRandom ahead = *random;
    if (ahead.NextDouble() <= 0.5) break;
    (void)random->NextDouble();
    ASSERT_LT(++made, 50);
  }
  auto& carrier = bed.Enemy("carrier", {0, 0, 5});
  auto& reset = bed.Enemy("reset", {3, 0, 5});
  bed.scene.loop.Step();
  bed.Give<AE::SummonShadowClone>(carrier, {{"duration", "4"}});
  bed.Give<AE::SummonShadowClone>(reset, {{"duration", "4"}});
  bed.scene.loop.Step();
  reset.RemoveEffects();
  const Vector3 stood = carrier.GetTransform().Position();
  bed.StartClock();
  carrier.Kill();
  reset.Kill();
  auto clones = [&] {
    std::vector<SL::Battle::EnvironmentEffect::PetShootingEEController*> pets;
    bed.scene.world.FindObjectsOfType(pets);
    std::vector<SL::Battle::EnvironmentEffect::PetShootingEEController*> shadows;
    for (auto* pet : pets)
      if (pet->GetGameObject().Name() == "ShadowClone") shadows.push_back(pet);
    return shadows;
  };
  bed.AdvanceTo(0.9);
  EXPECT_TRUE(clones().empty());
  bed.AdvanceTo(1.2);
  ASSERT_EQ(clones().size(), 1u);
  const Vector3 at = clones().front()->GetTransform().Position();
  EXPECT_NEAR(at.x, stood.x, 0.01f);
  EXPECT_NEAR(at.z, stood.z, 0.01f);
  bed.AdvanceTo(5.5);
  EXPECT_TRUE(clones().empty());
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
