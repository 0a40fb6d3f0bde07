// links: CoreLogic
// Hits through the whole pipeline: the hero's roll, the projectile's weapon pattern, the enemy's resistances
// and health with its events, and vampirism, for a hero holding 20 ability effects and an enemy carrying 10
// timed effects. Against the same numbers computed inline, without the pipeline's calls and records.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/CoreLogic/BattleFakes.h"
#include "CoreLogic/BattleLogic/Abilities/EffectBuilder.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectBuilder.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/Characteristics/PlayerCharacteristicsSystem.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace {

using namespace TW::RH::Tests::Battle;
namespace Abilities = CL::BattleLogic::Abilities;
namespace ActiveEffects = CL::BattleLogic::ActiveEffects;
using ActiveEffects::ActiveEffectKind;

// A held effect that does nothing: it only fills the enemy's map of held kinds.
class Held final : public ActiveEffects::ActiveEffect {
 public:
  // The kind is chosen by the caller, so this one class can fill several entries.
  explicit Held(ActiveEffectKind kind) : kind_(kind) {}
  ActiveEffectKind Kind() const override { return kind_; }
  // Not needed here: Fight hands ready-made instances to the enemy instead of creating them from a
  // data row.
  std::shared_ptr<ActiveEffect> CreateInstance(const ActiveEffects::ActiveEffectData&) const override {
    return nullptr;
  }
  void Apply(const std::shared_ptr<ActiveEffects::IEffectReceiver>&,
             const std::shared_ptr<ActiveEffects::IEffectApplier>&,
             const CL::Characteristics::BaseProjectileDamageCharacteristic&) override {}

 private:
  ActiveEffectKind kind_;
};

// A complete hero and enemy, wired with fakes for the outside services. The constructor first
// fills the data, then builds the hero, then the enemy, and last the effects between them. It
// hands out the address of deaths and captures this in a callback, so a Fight must stay where it
// was built. Each benchmark makes its own, outside the timed loop.
struct Fight {
  Fight() {
    // Registration precedes every effect built or applied below. It runs again for each Fight, and
    // the library may call a benchmark function several times while it settles the iteration
    // count.
    Abilities::RegisterEffects();
    ActiveEffects::RegisterActiveEffects();
    for (const auto& [id, kind] :
         {std::pair{"fire", ActiveEffectKind::Fire}, {"poison", ActiveEffectKind::Poison}}) {
      ActiveEffects::ActiveEffectData row;
      row.id_ = id;
      row.kind_ = kind;
      row.parameters_ = {{{"multiplier", "0.2"}, {"frequency", "1"}, {"duration", "3"}}};
      // The id is both the key and the row's own field, and the later calls name the effects by
      // it.
      common->ActiveEffects().insert_or_assign(id, row);
    }
    heroes->attack = 100;
    // So large that no hit changes it: neighbouring floats near 1e30 lie more than 1e22 apart, so
    // taking off a few hundred rounds back to the same value. The fight can go on for any number
    // of iterations without a death.
    heroes->hp = 1e30f;
    heroes->stats[Stat::CritChance] = 0.2f;
    heroes->stats[Stat::CritMultiplier] = 2;
    talents->vampirism = 5;
    equipment->stats[Stat::MeleeDamage] = 4;
    const auto characteristics = std::make_shared<CL::Characteristics::CharacteristicsManager>(
        nullptr, nullptr, equipment, heroes, talents, upgrades, bus);
    // The random source for rolls has a fixed seed, so runs are repeatable.
    system = std::make_shared<CL::Characteristics::PlayerCharacteristicsSystem>(
        &deaths, battle, 0.0f, characteristics, effects, battle.random,
        [] { return std::make_shared<TW::RH::Common::SystemRandom>(7); });
    hero = CL::Events::MakeReceiver<CL::Characters::PlayerCharacter>(battle);
    // The hero gets its services before any effect or modifier is added to it.
    hero->Inject(playerState, levelUpCompleted, system, characteristics, bus, currency, equipment);

    // 20 ability effects, with two rage-like damage modifiers read at every hit.
    CL::Characters::Character::EffectList effects;
    // The local list hides the member called effects, which is why the manager is reached through
    // this->effects further down. The four loops add 12 + 4 + 2 + 2 = 20.
    for (int i = 0; i < 12; ++i)
      effects.push_back(BuildEffect(Abilities::EffectKind::AddDamage, {{"multiplier", "0.05"}}, "strength"));
    for (int i = 0; i < 4; ++i)
      effects.push_back(
          BuildEffect(Abilities::EffectKind::AddAttackSpeed, {{"multiplier", "0.95"}}, "swiftness"));
    for (int i = 0; i < 2; ++i) {
      effects.push_back(BuildEffect(
          Abilities::EffectKind::Activator,
          {{"effect_container", "Circle"}, {"effect_type", "fire"}, {"multiplier", "0.5"}}, "blades"));
    }
    for (int i = 0; i < 2; ++i)
      effects.push_back(BuildEffect(Abilities::EffectKind::EffectBaff, {{"activator", "blades"}}, "card"));
    hero->AddEffects(effects);
    auto* health = hero->HealthCharacteristic().get();
    // A function rather than a number, so it follows the current health: 2 * (1 - 1) = 0 at full
    // health and 2 * (1 - 0.5) = 1 at half. The health here never visibly falls, so it stays at 0
    // but its cost is still paid.
    hero->ProjectileDamageCharacteristic()->AddModifier(
        [health] { return 2.0f * (1.0f - health->Health() / health->MaxHealth()); });
    // A constant second modifier. With the first one at 0 the sum is 1, the value of modifiers in
    // BM_InlineFormula.
    hero->ProjectileDamageCharacteristic()->AddModifier([] { return 1.0f; });

    // Info hands out a pointer, and the writes below go through it. They are made before any
    // benchmark asks for a projectile.
    auto weapon = hero->WeaponCharacteristic()->Info();
    weapon->IsBouncing = true;
    weapon->BounceCount = 2;
    weapon->BounceMultiplier = 0.8f;
    weapon->SequenceMultiplier = 0.1f;

    auto commonRow = std::make_shared<CL::BattleLogic::Enemies::EnemyCommonData>();
    commonRow->Kind1 = CL::BattleLogic::Enemies::MonsterKind::Melee;
    commonRow->Kind2 = CL::BattleLogic::Enemies::MonsterKind::Ground;
    auto stageRow = std::make_shared<CL::Chapters::MonsterStageData>();
    // As with the hero, health beyond the reach of float subtraction keeps the enemy alive
    // throughout.
    stageRow->MaxHP = 1e30f;
    stageRow->ProjectileDamage = 50;
    stageRow->CollisionDamage = 20;
    enemy =
        std::make_shared<CL::Characters::Enemy>(CL::Characters::EnemyData(commonRow, stageRow, 1.0f),
                                                std::make_shared<FakeEnemySettings>(), battle, this->effects);
    CL::ResistSystem::MobsResistsParams resists;
    // The physical share is the 0.2 that BM_InlineFormula uses as resist.
    resists.Resistance.insert_or_assign("physical", 0.2f);
    resists.Weakness.insert_or_assign("fire", 0.1f);
    enemy->SetResists(resists);
    // 10 timed effects held: a burn and a poison of the hero's, and eight others.
    this->effects.ApplyEffectById("fire", enemy, hero, *hero->ProjectileDamageCharacteristic());
    this->effects.ApplyEffectById("poison", enemy, hero, *hero->ProjectileDamageCharacteristic());
    // The eight kinds differ from each other and from fire and poison, so that none takes
    // another's place in a map keyed by kind.
    for (const ActiveEffectKind kind :
         {ActiveEffectKind::Bolt, ActiveEffectKind::Ice, ActiveEffectKind::DamageDefence,
          ActiveEffectKind::DeathBomb, ActiveEffectKind::DeathNova, ActiveEffectKind::HolyTouch,
          ActiveEffectKind::SlowProjectile, ActiveEffectKind::PassiveFreeze}) {
      enemy->ApplyEffect(std::make_shared<Held>(kind), false, false);
    }
    // Views follow every hit.
    damageSeen = enemy->BaseHealthCharacteristic()->DamageReceived().Connect(
        [this](float, float applied, CL::BattleLogic::HitType, const CL::BattleLogic::HitInfo&) {
          // Gives the benchmarks a result to read, and makes every hit pay for a listener as in
          // play.
          dealt += applied;
        });
  }

  std::shared_ptr<FakeEquipment> equipment = std::make_shared<FakeEquipment>();
  std::shared_ptr<FakeHeroes> heroes = std::make_shared<FakeHeroes>();
  std::shared_ptr<FakeTalents> talents = std::make_shared<FakeTalents>();
  std::shared_ptr<FakeUpgrades> upgrades = std::make_shared<FakeUpgrades>();
  std::shared_ptr<FakeCurrency> currency = std::make_shared<FakeCurrency>();
  std::shared_ptr<CL::Events::EventManager> bus = std::make_shared<CL::Events::EventManager>();
  std::shared_ptr<CL::Defaults::Data::CommonData> common = std::make_shared<CL::Defaults::Data::CommonData>();
  // Built from common and bus, so it has to be declared after both: members are initialised in the
  // order of declaration.
  ActiveEffects::ActiveEffectsManager effects{common, bus};
  FakeBattleManager battle;
  FakeDeaths deaths;
  TW::RH::Common::Signal<> levelUpCompleted;
  std::shared_ptr<CL::BattleLogic::PlayerState> playerState;
  // This pointer and the hero and enemy below are empty until the constructor's body fills them.
  std::shared_ptr<CL::Characteristics::PlayerCharacteristicsSystem> system;
  std::shared_ptr<CL::Characters::PlayerCharacter> hero;
  std::shared_ptr<CL::Characters::Enemy> enemy;
  // Declared after the enemy, so the subscription is dropped before the enemy whose signal it
  // belongs to.
  TW::RH::Common::Connection damageSeen;
  // A sink for the results and not an exact sum: as it grows, a float rounds off ever larger parts
  // of each hit.
  float dealt = 0;
};

// One projectile serves all iterations, so the time covers the hit alone and not the making of a
// projectile.
void BM_HeroShotThroughThePipeline(benchmark::State& state) {
  Fight fight;
  const auto projectile = fight.hero->GetProjectile(CL::BattleLogic::ProjectileType::Main);
  // One bounce before the timed loop brings the weapon's bounce settings into play.
  projectile->OnBounced();
  // Holds a raw pointer to the projectile, which the shared pointer above keeps alive through the
  // loop.
  const CL::BattleLogic::HitInfoProjectile where({1, 0, 2}, {0, 0, 1}, projectile.get());
  for (auto _ : state) projectile->ApplyProjectileDamage(*fight.enemy, where);
  benchmark::DoNotOptimize(fight.dealt);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeroShotThroughThePipeline);

// The weapon also carries the burn and the poison: every hit builds both and drops them, as they run already.
void BM_HeroShotWithWeaponEffects(benchmark::State& state) {
  Fight fight;
  // The second argument is the id of a row that Fight put into the common data. Both effects are
  // on the weapon before the projectile is requested.
  fight.hero->WeaponCharacteristic()->AddActiveEffect("fire_arrows", "fire");
  fight.hero->WeaponCharacteristic()->AddActiveEffect("poison_arrows", "poison");
  const auto projectile = fight.hero->GetProjectile(CL::BattleLogic::ProjectileType::Main);
  const CL::BattleLogic::HitInfoProjectile where({1, 0, 2}, {0, 0, 1}, projectile.get());
  for (auto _ : state) projectile->ApplyProjectileDamage(*fight.enemy, where);
  benchmark::DoNotOptimize(fight.dealt);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeroShotWithWeaponEffects);

// The opposite direction: the hero's side now takes the damage, from a projectile with a default
// weapon.
void BM_EnemyShotOnTheHero(benchmark::State& state) {
  Fight fight;
  const auto projectile = fight.enemy->GetProjectile(std::make_shared<CL::Characteristics::WeaponInfo>());
  const CL::BattleLogic::HitInfoProjectile where({1, 0, 2}, {0, 0, 1}, projectile.get());
  for (auto _ : state) projectile->ApplyProjectileDamage(*fight.hero, where);
  // Reads the hero's health because dealt counts only what the enemy receives.
  benchmark::DoNotOptimize(fight.hero->Health());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnemyShotOnTheHero);

// The hero's shot as one inline computation over plain numbers: the floor of what the pipeline can cost.
void BM_InlineFormula(benchmark::State& state) {
  TW::RH::Common::SystemRandom random(7);
  float health = 1e30f, dealt = 0;
  // Fixed by hand to match Fight, so a change there must be repeated here. For example, attack 100
  // with twelve multipliers of 0.05 gives 100 * (1 + 12 * 0.05) = 160.
  const float current = 160, bonus = 8, modifiers = 1, critChance = 0.2f, critMultiplier = 2, bounce = 0.8f,
              sequence = 0.1f, resist = 0.2f;
  for (auto _ : state) {
    // 160 + 8 + 1 = 169, the damage before the critical roll.
    const float d = (current + bonus) + modifiers;
    const double r = random.NextDouble();
    // A critical hit gives 338 and a plain one 169. The lower bound of 1 applies only to plain
    // hits.
    const float hit = r <= critChance ? d * critMultiplier : std::max(d, 1.0f);
    // A plain hit becomes 169 * 0.8 * 0.9 = 121.68.
    const float scaled = hit * bounce * (1.0f - sequence);
    // Resistance removes a fifth, leaving about 97.34 of a plain hit and 194.69 of a critical one.
    const float taken = scaled - resist * scaled;
    // Capped at what is left, so health can reach zero but not go below it.
    health -= std::min(taken, health);
    dealt += taken;
    // Forces the health to be produced on every pass, so the compiler cannot drop or merge the
    // iterations.
    benchmark::DoNotOptimize(health);
  }
  benchmark::DoNotOptimize(dealt);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InlineFormula);

}  // namespace
