/*
 * Checks which timed effects a character holds, how they are added, updated and removed, and what
 * the hero derives from its abilities and worn items. The fixture registers the effects by id,
 * makes a hero and an enemy, and subscribes a listener to the bed's event bus. Tests then record
 * effects or buffs on the hero's characteristics and look at the held effects, the source
 * equipment map or the reported matches. Several results appear at OnStageLoaded, so equipment has
 * to be in place before that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/ActiveEffects/TimedDamageEffects.h"
#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"
#include "CoreLogic/EffectDriver.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"

namespace TW::RH::Tests::Battle {
namespace {

namespace AE = CL::BattleLogic::ActiveEffects;
using AE::ActiveEffect;
using AE::ActiveEffectKind;
using CL::BattleLogic::Abilities::EffectKind;
using CL::ResistSystem::TaroCardMatchedWithEquipmentEvent;

// Records the tarot matches the hero reports.
struct MatchListener : CL::Events::Receiver {
  void On(const TaroCardMatchedWithEquipmentEvent& event) { seen.push_back(event); }
  std::vector<TaroCardMatchedWithEquipmentEvent> seen;
};

class HeldEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the hero is made. It is the base of the burn numbers: a multiplier of 0.2 gives
    // 0.2 x 100 = 20 damage.
    bed_.heroes->attack = 100;
    bed_.AddActiveEffect("burn", ActiveEffectKind::Fire,
                         {{"multiplier", "0.2"}, {"frequency", "1"}, {"duration", "3"}});
    bed_.AddActiveEffect("passive_burn", ActiveEffectKind::PassiveFire,
                         {{"multiplier", "0.1"}, {"frequency", "1"}, {"duration", "3"}});
    bed_.AddActiveEffect("shield", ActiveEffectKind::DamageDefence, {{"frequency", "5"}, {"duration", "2"}});
    hero_ = bed_.MakeHero();
    // The health is far above what these burns can deal, so the enemy stays alive while its
    // effects are examined.
    enemy_ = bed_.MakeEnemy({.maxHp = 10000});
    bed_.bus->SubscribeTo<&MatchListener::On>(&matches_);
  }

  // Replaces the whole list for the ability instead of adding to it, which is how a test takes an
  // item off again.
  void Equip(const std::string& abilityId, std::vector<std::string> items) {
    bed_.equipment->abilities[abilityId] = std::move(items);
  }

  BattleTestBed bed_;
  std::shared_ptr<CL::Characters::PlayerCharacter> hero_;
  std::shared_ptr<CL::Characters::Enemy> enemy_;
  MatchListener matches_;
};

TEST_F(HeldEffects, ASecondPassiveBurnUpdatesAndIsNotHeld) {
  int added = 0, updated = 0;
  const auto a = enemy_->EffectAdded().Connect([&](const auto&) { ++added; });
  const auto u = enemy_->EffectUpdated().Connect([&](const auto&) { ++updated; });
  const auto first =
      bed_.effects.ApplyEffectById("passive_burn", enemy_, hero_, *hero_->ProjectileDamageCharacteristic());
  const auto second =
      bed_.effects.ApplyEffectById("passive_burn", enemy_, hero_, *hero_->ProjectileDamageCharacteristic());
  EXPECT_EQ(added, 1);
  EXPECT_EQ(updated, 1);
  // The second application refreshes the first effect, so the held list must still contain that
  // very object and nothing else.
  EXPECT_EQ(enemy_->AppliedActiveEffects(), std::vector<std::shared_ptr<ActiveEffect>>{first});
  // A burn, which neither updates nor stacks, raises nothing the second time.
  (void)bed_.effects.ApplyEffectById("burn", enemy_, hero_, *hero_->ProjectileDamageCharacteristic());
  (void)bed_.effects.ApplyEffectById("burn", enemy_, hero_, *hero_->ProjectileDamageCharacteristic());
  // The first burn accounts for the rise from 1 to 2; passive burn and burn are held side by side.
  EXPECT_EQ(added, 2);
  EXPECT_EQ(updated, 1);
}

TEST_F(HeldEffects, RemovingEffectsThatEndThemselvesStillEmptiesTheMap) {
  // Attached before the effects are applied, so that it can run them as they are added.
  TestEffectDriver driver(*enemy_);
  int resets = 0;
  std::vector<bool> heldWhenResetting;
  const auto r = enemy_->EffectResetting().Connect([&] {
    ++resets;
    // Samples the held list inside the callback, because the order matters: listeners must still
    // see the effects when the reset is announced.
    heldWhenResetting.push_back(!enemy_->AppliedActiveEffects().empty());
  });
  (void)bed_.effects.ApplyEffectById("burn", enemy_, hero_, *hero_->ProjectileDamageCharacteristic());
  (void)bed_.effects.ApplyEffectById("passive_burn", enemy_, hero_, *hero_->ProjectileDamageCharacteristic());
  enemy_->RemoveEffects();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(heldWhenResetting, std::vector<bool>{true}) << "raised first";
  EXPECT_TRUE(enemy_->AppliedActiveEffects().empty());
  const float health = enemy_->Health();
  // Runs past the duration of 3, so a burn still ticking after the removal would show up as lost
  // health.
  driver.Advance(4);
  EXPECT_FLOAT_EQ(enemy_->Health(), health) << "the views stopped with the reset";
}

TEST_F(HeldEffects, TheHeroAppliesItsSelfEffectsAsTheyAreRecorded) {
  hero_->AppliedEffectCharacteristic()->AddEffect("shield_ability", "shield");
  EXPECT_FALSE(hero_->CanApply(ActiveEffectKind::DamageDefence));
  EXPECT_TRUE(hero_->AppliedEffectCharacteristic()->IsApplied("shield"));
  hero_->AppliedEffectCharacteristic()->AddEffect("", "burn");
  EXPECT_FALSE(hero_->AppliedEffectCharacteristic()->IsApplied("burn")) << "an entry without an ability";
  // The record and the application are separate: both entries are stored, though just the shield
  // took effect. The reload then clears the record without ending the held shield.
  EXPECT_EQ(hero_->AppliedEffectCharacteristic()->GetEffects().size(), 2u);
  hero_->ReloadCharacteristics();
  EXPECT_TRUE(hero_->AppliedEffectCharacteristic()->GetEffects().empty());
  EXPECT_FALSE(hero_->CanApply(ActiveEffectKind::DamageDefence)) << "only RemoveEffects drops held effects";
}

TEST_F(HeldEffects, WithoutABuffTheWeaponEffectTakesNoModifier) {
  // The hero from SetUp is replaced, because the rolls are scripted before the hero that uses them
  // is made.
  bed_.ScriptHeroRolls({0.99});
  hero_ = bed_.MakeHero();
  // An effect given by no ability, and a buff of no activator: they do not match.
  hero_->WeaponCharacteristic()->AddActiveEffect("", "burn");
  hero_->BuffCharacteristic()->AddEffect({"card", "", 5.0f});
  std::shared_ptr<ActiveEffect> added;
  const auto a = enemy_->EffectAdded().Connect([&](const std::shared_ptr<ActiveEffect>& e) { added = e; });
  hero_->GetProjectile(CL::BattleLogic::ProjectileType::Main)->ApplyProjectileDamage(*enemy_, {});
  const auto burn = std::dynamic_pointer_cast<AE::FireEffect>(added);
  // Fails both when no effect was added and when the effect is of another type, as the cast gives
  // null in either case.
  ASSERT_TRUE(burn);
  EXPECT_FLOAT_EQ(burn->Damage(), 20) << "0.2 x 100, no modifier";
}

TEST_F(HeldEffects, SourceEquipmentListsEveryItemBehindEachEffect) {
  Equip("fire_arrows", {"red_bow", "ember_ring"});
  Equip("poison_arrows", {"green_bow"});
  Equip("fire_blades", {"ember_ring", "torch"});
  hero_->WeaponCharacteristic()->AddActiveEffect("fire_arrows", "burn");
  hero_->WeaponCharacteristic()->AddActiveEffect("poison_arrows", "poison");
  hero_->AddEffects({BuildEffect(EffectKind::Activator,
                                 {{"effect_container", "Circle"}, {"effect_type", "burn"}}, "fire_blades")});
  hero_->OnStageLoaded();
  const auto& sources = hero_->SourceEquipment();
  // Both abilities that give the burn contribute, the weapon's first and the circle's after it.
  // The ember_ring grants both and is listed once, at its first place.
  EXPECT_EQ(sources.at("burn"), (std::vector<std::string>{"red_bow", "ember_ring", "torch"}));
  EXPECT_EQ(sources.at("poison"), std::vector<std::string>{"green_bow"});

  // The map is kept in place: what timed effects read through the hero stays valid.
  const auto* burnList = &sources.at("burn");
  Equip("fire_arrows", {"red_bow"});
  hero_->OnStageLoaded();
  EXPECT_EQ(&sources.at("burn"), burnList);
  // The list comes out the same because ember_ring is still worn for fire_blades.
  EXPECT_EQ(sources.at("burn"), (std::vector<std::string>{"red_bow", "ember_ring", "torch"}));

  // A reload builds a fresh weapon and drops the active abilities: no effect is given any more.
  hero_->ReloadCharacteristics();
  EXPECT_TRUE(hero_->SourceEquipment().empty());
}

// A buff names the ability that carries it and the ability it strengthens. A match pairs an item
// granting the first with all the items granting the second.
TEST_F(HeldEffects, TarotBuffsAreCheckedAgainstTheWornItemsDuringAStage) {
  Equip("fire_card", {"card_of_fire"});
  Equip("fire_arrows", {"red_bow", "ember_ring"});
  Equip("ice_card", {"card_of_ice"});
  hero_->BuffCharacteristic()->AddEffect({"fire_card", "fire_arrows", 0.5f});
  hero_->BuffCharacteristic()->AddEffect({"ice_card", "ice_arrows", 0.5f});
  EXPECT_TRUE(matches_.seen.empty()) << "checked at the stage load";

  hero_->OnStageLoaded();
  const std::vector<TaroCardMatchedWithEquipmentEvent> fire{{"card_of_fire", {"red_bow", "ember_ring"}}};
  EXPECT_EQ(matches_.seen, fire) << "no item grants ice_arrows: no event for the ice card";

  Equip("bolt_card", {"card_of_bolt", "second_bolt_card"});
  Equip("bolt_arrows", {"blue_bow"});
  hero_->BuffCharacteristic()->AddEffect({"bolt_card", "bolt_arrows", 0.5f});
  // The fire match from the stage load plus two new ones. During a stage the buff is checked as
  // soon as it is added, and earlier matches are not reported again.
  ASSERT_EQ(matches_.seen.size(), 3u) << "one per item carrying the buff's ability";
  EXPECT_EQ(matches_.seen[2], (TaroCardMatchedWithEquipmentEvent{"second_bolt_card", {"blue_bow"}}));

  bed_.battle.stageCompleted.Emit();
  hero_->BuffCharacteristic()->AddEffect({"bolt_card", "bolt_arrows", 0.5f});
  EXPECT_EQ(matches_.seen.size(), 3u) << "not followed between stages";
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
