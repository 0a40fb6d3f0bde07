/*
 * Drives enemies and the player character through direct calls, signals and bus events, and checks
 * which effects are stored, when they take effect and what a rebuild keeps. A BattleTestBed holds
 * the sources a character reads: base stats, equipment, talents, upgrade sums, currency and the
 * saved player state. Sources meant to count at setup are filled before MakeHero or MakeEnemy; a
 * later change to them shows after a reload or a matching event. Expected numbers follow from a
 * hero that starts at attack 10 and health 100 unless a test sets other values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"
#include "CoreLogic/BattleLogic/PlayerState.h"
#include "CoreLogic/BattleTestBed.h"

namespace TW::RH::Tests::Battle {
namespace {

using CL::BattleLogic::Abilities::Effect;
using CL::BattleLogic::Abilities::EffectKind;
using CL::BattleLogic::Enemies::MonsterKind;
using CL::BattleLogic::UpgradeStats::Events::AttackRangeUpgradedEvent;
using CL::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent;

// Counts its applications; applicable or not as told.
class CountingEffect final : public Effect {
 public:
  explicit CountingEffect(bool applicable) : applicable_(applicable) {}
  EffectKind Kind() const override { return EffectKind::Heal; }
  std::shared_ptr<Effect> CreateInstance(
      const CL::BattleLogic::Abilities::AbilityEffectData&) const override {
    // The tests hand over finished instances of this class, so nothing here asks for a copy built
    // from effect data.
    return nullptr;
  }
  // The character is ignored: the constructor flag alone decides whether the effect may be stored.
  bool IsApplicableTo(const CL::Characters::Character&) const override { return applicable_; }
  // Changes nothing on the holder, so the count is the sole trace of an application.
  void ApplyTo(CL::Characteristics::ICharacteristicHolder&) override { ++applied; }
  void Dispose() override { ++disposed; }
  int applied = 0;
  int disposed = 0;

 private:
  bool applicable_;
};

TEST(CharacterEffects, OnlyApplicableEffectsAreStoredButAddEffectsAppliesEach) {
  BattleTestBed bed;
  const auto enemy = bed.MakeEnemy();
  const auto kept = std::make_shared<CountingEffect>(true);
  const auto refused = std::make_shared<CountingEffect>(false);

  // AddEffect turns away an effect that is not applicable: it is neither applied nor stored, even
  // with the flag set to true.
  enemy->AddEffect(refused, true);
  EXPECT_EQ(refused->applied, 0);
  EXPECT_TRUE(enemy->ConstantEffects().empty());

  // AddEffects differs from AddEffect: it applies the refused effect once too, though it stores
  // just the applicable one. The null entry is skipped, which leaves a stored count of 1.
  enemy->AddEffects({kept, refused, nullptr});
  EXPECT_EQ(kept->applied, 1);
  EXPECT_EQ(refused->applied, 1) << "handed over, so applied once";
  ASSERT_EQ(enemy->ConstantEffects().size(), 1u);
  EXPECT_TRUE(enemy->IsValid()) << "every stored effect has taken effect once";

  enemy->Validate();
  EXPECT_EQ(kept->applied, 1) << "valid already";
  // Validate does nothing while the character is valid, so Invalidate has to come first for the
  // stored effects to be applied again. The refused effect was not stored and stays at 1.
  enemy->Invalidate();
  enemy->Validate();
  EXPECT_EQ(kept->applied, 2);
  EXPECT_EQ(refused->applied, 1);

  // Stored without being applied: the character stays invalid through AddEffects.
  const auto waiting = std::make_shared<CountingEffect>(true);
  enemy->AddEffect(waiting, false);
  enemy->AddEffects({std::make_shared<CountingEffect>(true)});
  EXPECT_FALSE(enemy->IsValid());
  enemy->Validate();
  EXPECT_EQ(waiting->applied, 1);

  // Clearing also disposes what was stored, so an effect can release what it holds before the list
  // lets go of it.
  enemy->ClearAllEffects();
  EXPECT_EQ(kept->disposed, 1);
  EXPECT_TRUE(enemy->ConstantEffects().empty());
}

TEST(CharacterEffects, AdditiveEffectsTakeEffectOncePerApplication) {
  BattleTestBed bed;
  // The session hands the hero an equipment ability while the hero sets up, and again at each rebuild.
  bed.equipment->onUpdate = [&bed] {
    // The callback also runs while the hero is being set up and may run when there is none, so the
    // hero is reached through a weak pointer and a failed lock does nothing.
    if (const auto hero = bed.lastHero.lock())
      hero->AddEffects({BuildEffect(EffectKind::AddDamage, {{"multiplier", "0.5"}})});
  };
  const auto hero = bed.MakeHero();
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 15) << "once at setup";

  // Each multiplier is taken of the base attack of 10, not of the running value: 10 + 5 + 2 = 17,
  // where compounding would give 15 x 1.2 = 18.
  hero->AddEffects({BuildEffect(EffectKind::AddDamage, {{"multiplier", "0.2"}})});
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 17);
  hero->Validate();
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 17)
      << "a later validation adds nothing";
  // The rebuild starts from the base and drops the stored effects. The callback hands over its 0.5
  // again, but nobody repeats the 0.2, so the result is 15 and not 17.
  hero->ReloadCharacteristics();
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 15) << "once after a rebuild";

  // Only an explicit invalidation applies every stored effect again.
  hero->Invalidate();
  hero->Validate();
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 20);
}

TEST(Enemies, OneMultiplierScalesHealthDamageAndContact) {
  BattleTestBed bed;
  // The multiplier of 1.5 gives 50 x 1.5 = 75 health, 8 x 1.5 = 12 projectile damage and 5 x 1.5 =
  // 7.5 contact damage. Lives and dodge chance are left unscaled.
  const auto enemy =
      bed.MakeEnemy({.maxHp = 50, .projectileDamage = 8, .collisionDamage = 5, .multiplier = 1.5f});
  EXPECT_FLOAT_EQ(enemy->MaxHP(), 75);
  EXPECT_FLOAT_EQ(enemy->Health(), 75);
  EXPECT_FLOAT_EQ(enemy->ProjectileDamage(), 12);
  EXPECT_FLOAT_EQ(enemy->Data().CollisionDamage(), 7.5f);
  EXPECT_EQ(enemy->BaseHealthCharacteristic()->LifesCount(), 1);
  EXPECT_FLOAT_EQ(enemy->BaseHealthCharacteristic()->DodgeChance(), 0);
  EXPECT_FALSE(enemy->IsBoss());
  EXPECT_TRUE(bed.MakeEnemy({.boss = true})->IsBoss());
}

TEST(Enemies, AMonsterOfOneKindCountsItTwice) {
  BattleTestBed bed;
  const auto enemy = bed.MakeEnemy({.kind1 = MonsterKind::Airborn, .kind2 = MonsterKind::Airborn});
  // Kinds has two slots, and equal kinds are not merged, so code that goes through both slots
  // meets Airborn twice.
  const auto kinds = enemy->Data().CommonData().Kinds();
  EXPECT_EQ(kinds[0], MonsterKind::Airborn);
  EXPECT_EQ(kinds[1], MonsterKind::Airborn);
}

TEST(Enemies, GiveSimpleAndFullProjectilesOfTheSession) {
  BattleTestBed bed;
  const auto enemy = bed.MakeEnemy();
  // Without an argument the projectile carries the session's default weapon; with one it carries
  // the very object passed in, as the pointer comparison below shows.
  const auto simple = enemy->GetProjectile();
  ASSERT_TRUE(simple);
  EXPECT_EQ(simple->WeaponInfo(), bed.battle.projectiles.defaultWeapon);
  const auto weapon = std::make_shared<CL::Characteristics::WeaponInfo>();
  const auto full = enemy->GetProjectile(weapon);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->WeaponInfo(), weapon);
  EXPECT_EQ(full->Type(), CL::BattleLogic::ProjectileType::Main);
}

TEST(HeroLifeCycle, InjectCreatesTheSavedStateOnlyWhenMissing) {
  BattleTestBed bed;
  bed.heroes->hp = 120;
  // Regeneration in the new state is the sum of both sources: 1.5 from the equipment + 0.5 from
  // the hero's own stats = 2.
  bed.equipment->stats[Stat::HealthRegeneration] = 1.5f;
  bed.heroes->stats[Stat::HealthRegeneration] = 0.5f;
  const auto hero = bed.MakeHero();
  ASSERT_TRUE(bed.playerState);
  EXPECT_EQ(*bed.playerState, (CL::BattleLogic::PlayerState{
                                  .LifesCount = 1, .Health = 120, .HealthBonus = 1, .HeathRegeneration = 2}));

  BattleTestBed restored;
  auto saved = std::make_shared<CL::BattleLogic::PlayerState>(
      CL::BattleLogic::PlayerState{.LifesCount = 3, .Health = 7});
  // Must be in place before MakeHero, which creates a state when it finds none. An existing one is
  // kept as the same object, with its 3 lives untouched.
  restored.playerState = saved;
  const auto second = restored.MakeHero();
  EXPECT_EQ(restored.playerState, saved);
  EXPECT_EQ(saved->LifesCount, 3);
  EXPECT_FLOAT_EQ(second->Health(), 100) << "full whatever the saved health; the session sets it afterwards";
}

TEST(HeroLifeCycle, StagesSwitchDamageAndTheFirstHitMark) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  // From 100 health the hits of 10 leave 90, then 90 again while damage is off, 80 after the
  // contact and 70 once the next stage is loaded.
  hero->Hit(HitInfo(HitType::Normal, 10));
  EXPECT_TRUE(hero->IsDamageRecievedOnce());
  EXPECT_FLOAT_EQ(hero->Health(), 90);

  // Completing a stage does two things: it clears the first-hit mark and switches ordinary damage
  // off until OnStageLoaded.
  bed.battle.stageCompleted.Emit();
  EXPECT_FALSE(hero->IsDamageRecievedOnce());
  hero->Hit(HitInfo(HitType::Normal, 10));
  EXPECT_FLOAT_EQ(hero->Health(), 90) << "no damage between stages";
  hero->CollisionHit(HitInfo(HitType::Collision, 10));
  EXPECT_FLOAT_EQ(hero->Health(), 80) << "contact still hurts";
  EXPECT_TRUE(hero->IsDamageRecievedOnce()) << "was set by the refused hit";

  hero->OnStageLoaded();
  hero->Hit(HitInfo(HitType::Normal, 10));
  EXPECT_FLOAT_EQ(hero->Health(), 70);
}

TEST(HeroLifeCycle, TheLevelUpHealTruncatesInspire) {
  struct Case {
    float inspire;
    std::vector<float> heals;
  };
  // The fraction is dropped before healing: 2.9 heals 2, while 0.5 becomes 0 and reports no heal
  // at all. The level-up signal fires once in both cases.
  for (const Case& c : {Case{2.9f, {2.0f}}, Case{0.5f, {}}}) {
    BattleTestBed bed;
    bed.talents->inspire = c.inspire;
    const auto hero = bed.MakeHero();
    // Lowered from the full 100 so that the heal has room to take effect.
    hero->HealthCharacteristic()->SetHealth(50);
    std::vector<float> heals;
    int levelUps = 0;
    const auto a = hero->HealthCharacteristic()->Healed().Connect([&](float v) { heals.push_back(v); });
    const auto b = hero->LevelUp().Connect([&] { ++levelUps; });
    bed.levelUpCompleted.Emit();
    EXPECT_EQ(heals, c.heals) << c.inspire;
    EXPECT_EQ(levelUps, 1);
  }
}

// The session applies the default and equipment abilities while the equipment rebuilds them.
TEST(HeroLifeCycle, EquipmentAbilitiesOutlastAReload) {
  BattleTestBed bed;
  bed.upgrades->sums[UpgradeType::Dodge] = 0.1f;
  std::weak_ptr<CL::Characters::PlayerCharacter> weakHero;
  bed.equipment->onUpdate = [&] {
    // Still empty while MakeHero runs, because weakHero is assigned after it returns. The first
    // effects therefore arrive with the first reload.
    if (auto hero = weakHero.lock()) {
      hero->AddEffects({BuildEffect(EffectKind::AddDamage, {{"multiplier", "0.5"}}),
                        BuildEffect(EffectKind::AddAttackSpeed, {{"multiplier", "0.5"}})});
    }
  };
  const auto hero = bed.MakeHero();
  weakHero = hero;
  int rangeEvents = 0;
  struct RangeListener : CL::Events::Receiver {
    int* count;
    void On(const AttackRangeUpgradedEvent&) { ++*count; }
  } listener;
  // Set before subscribing: the member has no initial value and On writes through it.
  listener.count = &rangeEvents;
  bed.bus->SubscribeTo<&RangeListener::On>(&listener);

  bed.heroes->attack = 20;
  // The reload reads the new attack of 20 and the callback then adds half of it: 20 + 10 = 30. The
  // attack speed effect multiplies its value by 0.5.
  bed.bus->PushEvent(CL::Characters::ReloadCharacterEvent{});
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 30);
  EXPECT_FLOAT_EQ(hero->AttackSpeed(), bed.characteristics->GetHeroAttackSpeed() * 0.5f);
  EXPECT_EQ(rangeEvents, 1);
  ASSERT_EQ(hero->ConstantEffects().size(), 2u) << "the earlier effects were cleared";

  // A changed item causes the same full rebuild. Damage stays at 30 because the old effects are
  // dropped before the callback adds them again, and the range event is raised once more.
  bed.equipment->itemChanged.Emit();
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 30);
  EXPECT_EQ(rangeEvents, 2);
}

TEST(HeroLifeCycle, AReloadBuildsAFreshWeapon) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  const auto first = hero->WeaponCharacteristic();
  // Written to the live weapon info, so it is lost with the rebuild: the count returns to 1 and
  // the knock-back is read from the equipment again. A weapon characteristic kept from before a
  // reload is out of date.
  first->Info()->FrontArrowCount = 3;
  bed.equipment->knockBack = 2.5f;
  hero->ReloadCharacteristics();
  EXPECT_NE(hero->WeaponCharacteristic(), first);
  EXPECT_EQ(hero->WeaponCharacteristic()->Info()->FrontArrowCount, 1);
  EXPECT_FLOAT_EQ(hero->WeaponCharacteristic()->Info()->KnockBackDistance, 2.5f);
}

// One upgrade event and the value it should leave behind. The expected number is the resulting
// total, not the change.
struct StatEventCase {
  UpgradeType type;
  float value;
  // Takes the bed as well as the hero, since some stats end up in the player state or the currency
  // and not on the hero.
  std::function<float(const CL::Characters::PlayerCharacter&, const BattleTestBed&)> read;
  float expected;
};

TEST(HeroStats, StatEventsChangeTheLiveCharacteristic) {
  using Hero = CL::Characters::PlayerCharacter;
  // Values are added to what is there: attack 10 + 5 = 15, health 100 + 20 = 120, health bonus 1 +
  // 0.5 = 1.5. The backpack takes whole units, so 2.9 counts as 2.
  const std::vector<StatEventCase> cases{
      {UpgradeType::Attack, 5,
       [](const Hero& h, const auto&) { return h.ProjectileDamageCharacteristic()->CurrentDamage; }, 15},
      {UpgradeType::Health, 20,
       [](const Hero& h, const auto&) { return h.HealthCharacteristic()->BaseMaxHealth(); }, 120},
      {UpgradeType::Backpack, 2.9f,
       [](const Hero&, const BattleTestBed& b) { return float(b.currency->capacity); }, 2},
      {UpgradeType::CriticalChance, 0.1f,
       [](const Hero& h, const auto&) { return h.ProjectileDamageCharacteristic()->CritChance; }, 0.1f},
      {UpgradeType::CriticalPercentDamage, 0.5f,
       [](const Hero& h, const auto&) { return h.ProjectileDamageCharacteristic()->CritMultiplier; }, 0.5f},
      {UpgradeType::HealthRegeneration, 2,
       [](const Hero&, const BattleTestBed& b) { return b.playerState->HeathRegeneration; }, 2},
      {UpgradeType::HealthBonus, 0.5f,
       [](const Hero&, const BattleTestBed& b) { return b.playerState->HealthBonus; }, 1.5f},
      {UpgradeType::DamageReduce, 3,
       [](const Hero&, const BattleTestBed& b) { return b.playerState->DamageReduce; }, 3},
      {UpgradeType::Dodge, 0.2f,
       [](const Hero& h, const auto&) { return h.HealthCharacteristic()->DodgeChance(); }, 0.2f},
      // Read as at least 1 before the value is added.
      {UpgradeType::DamageBonus, 0.5f,
       [](const Hero&, const BattleTestBed& b) { return b.playerState->DamageBonus; }, 1.5f},
      {UpgradeType::HeadShot, 0.1f,
       [](const Hero&, const BattleTestBed& b) { return b.playerState->HeadShotChance; }, 0.1f},
      {UpgradeType::MoveSpeed, 1.5f, [](const Hero& h, const auto&) { return h.MoveSpeed(); }, 1.5f},
  };
  for (const auto& c : cases) {
    // A new bed per case keeps one upgrade from adding to the next.
    BattleTestBed bed;
    const auto hero = bed.MakeHero();
    bed.bus->PushEvent(StatsUpgradedEvent{.Type = c.type, .Value = c.value, .Level = 3});
    EXPECT_FLOAT_EQ(c.read(*hero, bed), c.expected) << static_cast<int>(c.type);
  }
}

TEST(HeroStats, AnAttackSpeedEventRecomputesFromTheSources) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  int changes = 0;
  const auto connection = hero->AttackSpeedChange().Connect([&] { ++changes; });
  // The result comes from this sum and not from the event: its Value of 999 leaves no trace in the
  // 100 / 111, about 0.9, and the change is signalled once.
  bed.upgrades->sums[UpgradeType::AttackSpeed] = 10;
  bed.bus->PushEvent(StatsUpgradedEvent{.Type = UpgradeType::AttackSpeed, .Value = 999});
  EXPECT_FLOAT_EQ(hero->AttackSpeed(), 100.0f / 111.0f);
  EXPECT_EQ(changes, 1);
}

TEST(HeroStats, CurrentStatValues) {
  BattleTestBed bed;
  bed.upgrades->sums[UpgradeType::Dodge] = 0.15f;
  bed.equipment->attackRange = 4;
  bed.talents->range = 1;
  bed.currency->capacity = 40;
  const auto hero = bed.MakeHero();
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(UpgradeType::Attack), 10);
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(UpgradeType::Health), 100);
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(UpgradeType::Backpack), 40);
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(UpgradeType::AttackSpeed), 100);
  // Range is the sum of equipment and talents: 4 + 1 = 5.
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(UpgradeType::AttackRange), 5);
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(UpgradeType::HealthBonus), 1);
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(UpgradeType::DamageBonus), 1);
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(UpgradeType::Dodge), 0.15f);
  // A type the method does not handle reads as 0 and does not throw.
  EXPECT_FLOAT_EQ(hero->GetCurrentStatValue(static_cast<UpgradeType>(42)), 0);
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
