// The epic armours on the hero of the played first stage: when they pulse and whom they reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ScenicLogic/Battle/DamageEffect/ArmorEpicEffects.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"
#include "UltimateBed.h"

namespace TW::RH::Tests::Ultimate {
namespace {

namespace DE = SL::Battle::DamageEffect;
using CL::BattleLogic::ActiveEffects::ActiveEffectData;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;
using SL::Battle::Entities::Enemies::EnemyController;
using TW::RH::Common::Vector3;

// Loads the battle for each test and offers helpers to start an armour effect, place enemies and
// record what reaches them. Call Watch after placing the enemies and before starting the effect,
// because only effects added after the connection are recorded.
class ArmorPulses : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.LoadBattle();
    bed.StepUntilLoaded();
  }
  // The fourth armour's effect with `frequency`, started on `carrier`; its radius reaches nobody.
  std::shared_ptr<DE::ItemFourthArmorEpicEffect> Fourth(SL::Battle::Characters::CharacterController& carrier,
                                                        const char* frequency) {
    ActiveEffectData data;
    data.id_ = "fourth_armor";
    data.kind_ = ActiveEffectKind::ItemFourthArmorEpic;
    // Parameters are passed as text; `frequency` is the number of seconds between two pulses, so a
    // larger value means fewer pulses.
    data.parameters_ =
        CL::Common::Data::ParameteredData::ParameterMap{{"radius", "0.01"}, {"frequency", frequency}};
    auto model = std::make_shared<CL::BattleLogic::ActiveEffects::ItemFourthArmorEpic>(data);
    auto effect = std::dynamic_pointer_cast<DE::ItemFourthArmorEpicEffect>(
        DE::EffectsBuilder::CreateInstance({model, &carrier}));
    // Run gets default start data and no end callback, as these tests read the pulse count and the
    // recorded effects instead.
    effect->Run({}, {});
    return effect;
  }

  // The armour `Effect` of `kind` with `parameters`, started on the hero.
  template <class Effect, class Model>
  std::shared_ptr<Effect> OnHero(ActiveEffectKind kind,
                                 CL::Common::Data::ParameteredData::ParameterMap parameters) {
    ActiveEffectData data;
    data.id_ = "armor";
    data.kind_ = kind;
    data.parameters_ = std::move(parameters);
    // The cast yields null unless the builder's object for `kind` is an `Effect`, and the result
    // is used at once, so the kind and both template arguments must belong to the same armour.
    auto effect = std::dynamic_pointer_cast<Effect>(
        DE::EffectsBuilder::CreateInstance({std::make_shared<Model>(data), bed.view}));
    effect->Run({}, {});
    return effect;
  }
  // Stage enemies at these offsets from the hero, held still.
  std::vector<EnemyController*> Around(const std::vector<Vector3>& offsets) {
    std::vector<EnemyController*> enemies;
    // The hero's position is read at the time of the call, and enemies are returned in the order
    // of `offsets`, which lets a test pair the two by index.
    for (const Vector3& offset : offsets) enemies.push_back(&bed.Spawn(bed.Position() + offset));
    SL::Battle::Entities::Enemies::EnemiesManager::Instance()->ToggleFreeze(true);
    return enemies;
  }
  // Every effect applied to `enemies` from now on, by kind.
  void Watch(const std::vector<EnemyController*>& enemies) {
    for (EnemyController* enemy : enemies)
      watched.push_back(enemy->Character()->EffectAdded().Connect(
          [this, enemy](const std::shared_ptr<CL::BattleLogic::ActiveEffects::ActiveEffect>& effect) {
            // A set keeps each enemy once per kind, so an enemy hit twice by the same effect still
            // counts as one.
            applied[effect->Kind()].insert(enemy);
          }));
  }
  [[nodiscard]] int CountWith(const std::vector<EnemyController*>& enemies, ActiveEffectKind kind) const {
    const auto found = applied.find(kind);
    // A kind that was never applied has no entry and counts as zero; the lookup uses find because
    // operator[] would insert one and cannot be called on a const map.
    if (found == applied.end()) return 0;
    return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [&](EnemyController* enemy) {
      return found->second.contains(enemy);
    }));
  }

  std::vector<TW::RH::Common::Connection> watched;
  // Declared before `bed` and therefore destroyed after it, so a callback that runs while the
  // stage is torn down still finds this map alive. Nothing clears it during a test: an enemy once
  // recorded stays recorded.
  std::map<ActiveEffectKind, std::set<const EnemyController*>> applied;
  UltimateBed bed;
};

TEST_F(ArmorPulses, TheFirstPulseComesOnePeriodAfterTheStartAndFinishingStopsThem) {
  const auto effect = Fourth(*bed.view, "2");
  // With a period of 2 s the pulses are due at 2 s and 4 s. The checks fall at 1.9, 2.05 and 4.05
  // s, just beside those moments, and the last 4 s would hold two more pulses if finishing did not
  // stop them.
  bed.scene.loop.Advance(1.9);
  EXPECT_EQ(effect->Pulses(), 0);
  bed.scene.loop.Advance(0.15);
  EXPECT_EQ(effect->Pulses(), 1);
  bed.scene.loop.Advance(2.0);
  EXPECT_EQ(effect->Pulses(), 2);
  effect->Finish();
  bed.scene.loop.Advance(4.0);
  EXPECT_EQ(effect->Pulses(), 2);
}

TEST_F(ArmorPulses, APeriodOfZeroPulsesOncePerFrameAndAnotherCarrierStaysInert) {
  const auto everyFrame = Fourth(*bed.view, "0");
  bed.scene.loop.Step(10);
  // Ten frames must give at least nine pulses, which leaves one frame of slack for the start.
  EXPECT_GE(everyFrame->Pulses(), 9);
  everyFrame->Finish();

  SL::Battle::Entities::Enemies::EnemyController& enemy =
      bed.Spawn(bed.Position() + TW::RH::Common::Vector3(0, 0, 30));
  // At a period of 1 s the three seconds below would bring about three pulses on the hero; on an
  // enemy the count must stay at zero.
  const auto inert = Fourth(enemy, "1");
  bed.scene.loop.Advance(3.0);
  EXPECT_EQ(inert->Pulses(), 0);
}

// Each pulse looks around where the hero stands: the fourth sets every enemy within its radius on fire, the
// second strikes exactly one of them with lightning; the third poisons every enemy of the stage.
TEST_F(ArmorPulses, EachPulseReachesItsEnemies) {
  const std::vector<Vector3> offsets{{2, 0, 0}, {0, 0, -2.5f}, {-1.5f, 0, 1.5f}, {0, 0, 30}, {40, 0, 40}};
  const auto enemies = Around(offsets);
  // The hero's own shots push the enemies back: each pulse finds them where they were put.
  const auto replace = [&] {
    // The hero's position is read again on each call, so the distances hold even if he has moved
    // since the enemies were spawned.
    for (size_t i = 0; i < enemies.size(); ++i)
      enemies[i]->GetTransform().SetPosition(bed.Position() + offsets[i]);
  };
  // The split relies on the order of `offsets`: the first three lie 2, 2.5 and about 2.1 units
  // away, inside the radius of 4 used below, and the last two lie 30 and about 57 units away.
  const std::vector<EnemyController*> near(enemies.begin(), enemies.begin() + 3);
  const std::vector<EnemyController*> far(enemies.begin() + 3, enemies.end());
  Watch(enemies);
  bed.scene.loop.Step(2);

  replace();
  const auto second =
      OnHero<DE::ItemSecondArmorEpicEffect, CL::BattleLogic::ActiveEffects::ItemSecondArmorEpic>(
          ActiveEffectKind::ItemSecondArmorEpic, {{"radius", "4"}, {"frequency", "0.5"}});
  // 0.6 s at a period of 0.5 s holds exactly one pulse, and finishing before 1.0 s prevents a
  // second, which could strike another enemy and raise the count to two.
  bed.scene.loop.Advance(0.6);
  second->Finish();
  EXPECT_EQ(CountWith(near, ActiveEffectKind::PassiveBolt), 1);
  EXPECT_EQ(CountWith(far, ActiveEffectKind::PassiveBolt), 0);

  replace();
  const auto fourth =
      OnHero<DE::ItemFourthArmorEpicEffect, CL::BattleLogic::ActiveEffects::ItemFourthArmorEpic>(
          ActiveEffectKind::ItemFourthArmorEpic, {{"radius", "4"}, {"frequency", "0.5"}});
  bed.scene.loop.Advance(0.6);
  fourth->Finish();
  EXPECT_EQ(CountWith(near, ActiveEffectKind::PassiveFire), 3);
  EXPECT_EQ(CountWith(far, ActiveEffectKind::PassiveFire), 0);

  // This armour is given no radius, and the enemies are not put back first because distance does
  // not matter to it: the three near and the two far ones add up to 5.
  const auto third = OnHero<DE::ItemThirdArmorEpicEffect, CL::BattleLogic::ActiveEffects::ItemThirdArmorEpic>(
      ActiveEffectKind::ItemThirdArmorEpic, {{"frequency", "0.5"}});
  bed.scene.loop.Advance(0.6);
  third->Finish();
  EXPECT_EQ(CountWith(enemies, ActiveEffectKind::Poison), 5) << "anywhere on the stage";
}

TEST_F(ArmorPulses, APulseWithNobodyInReachAppliesNothing) {
  const auto enemies = Around({{0, 0, 30}});
  Watch(enemies);
  bed.scene.loop.Step(2);
  const auto second =
      OnHero<DE::ItemSecondArmorEpicEffect, CL::BattleLogic::ActiveEffects::ItemSecondArmorEpic>(
          ActiveEffectKind::ItemSecondArmorEpic, {{"radius", "4"}, {"frequency", "0.5"}});
  bed.scene.loop.Advance(0.6);
  // The pulse is counted although it strikes nobody, which shows that the missing bolt comes from
  // the empty radius of 4 and not from a pulse that never came.
  EXPECT_EQ(second->Pulses(), 1);
  EXPECT_EQ(CountWith(enemies, ActiveEffectKind::PassiveBolt), 0);
}

// The red cloak freezes whoever strikes the hero; a hit without an attacker freezes nobody.
TEST_F(ArmorPulses, TheRedCloakFreezesTheAttacker) {
  const auto enemies = Around({{0, 0, 30}, {0, 0, -30}});
  Watch(enemies);
  bed.scene.loop.Step(2);
  const auto cloak =
      OnHero<DE::ItemRedCloakArmorEpicEffect, CL::BattleLogic::ActiveEffects::ItemRedCloakArmorEpic>(
          ActiveEffectKind::ItemRedCloakArmorEpic, {});
  auto& hero = bed.Player();
  hero.Hit(CL::BattleLogic::HitInfo(CL::BattleLogic::HitType::Normal, 1.0f, enemies[0]->Character().get(),
                                    CL::BattleLogic::HitInfoProjectile(std::string("mob_a"))));
  // No attacker is passed here, so the check on the second enemy below shows that a bystander is
  // not frozen in the attacker's place.
  hero.Hit(CL::BattleLogic::HitInfo(CL::BattleLogic::HitType::Normal, 1.0f));
  bed.scene.loop.Step();
  EXPECT_EQ(CountWith({enemies[0]}, ActiveEffectKind::PassiveFreeze), 1);
  EXPECT_EQ(CountWith({enemies[1]}, ActiveEffectKind::PassiveFreeze), 0);
  cloak->Finish();
  // The second enemy strikes this time because the first is already in the record and would count
  // as frozen whether or not the cloak still worked.
  hero.Hit(CL::BattleLogic::HitInfo(CL::BattleLogic::HitType::Normal, 1.0f, enemies[1]->Character().get(),
                                    CL::BattleLogic::HitInfoProjectile(std::string("mob_a"))));
  bed.scene.loop.Step();
  EXPECT_EQ(CountWith({enemies[1]}, ActiveEffectKind::PassiveFreeze), 0) << "not after it is taken off";
}

}  // namespace
}  // namespace TW::RH::Tests::Ultimate
