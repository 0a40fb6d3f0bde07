// A test bed that builds a hero and enemies over the battle fakes, with scripted draws.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleFakes.h"
#include "CoreLogic/BattleLogic/Abilities/EffectBuilder.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectBuilder.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/BattleLogic/IBattleManager.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Characteristics/PlayerCharacteristicsSystem.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/ScriptedRandom.h"

namespace TW::RH::Tests::Battle {

using CL::BattleLogic::HitInfo;
using CL::BattleLogic::HitType;

// What MakeEnemy needs to know about one enemy. The multiplier is handed to EnemyData beside the
// raw numbers, so maxHp and the damages are given here before any scaling.
struct EnemySpec {
  float maxHp = 100.0f;
  float projectileDamage = 10.0f;
  float collisionDamage = 5.0f;
  float multiplier = 1.0f;
  CL::BattleLogic::Enemies::MonsterKind kind1 = CL::BattleLogic::Enemies::MonsterKind::Melee;
  CL::BattleLogic::Enemies::MonsterKind kind2 = CL::BattleLogic::Enemies::MonsterKind::Ground;
  bool boss = false;
};

// One hero over fakes; session rolls draw from `sessionDraws`, the hero's hit rolls from `heroRolls`.
class BattleTestBed {
 public:
  BattleTestBed() {
    // Replaces the seeded generator that FakeBattleManager starts with, so that session rolls
    // follow the script. The members are already built when this body runs, so sessionDraws is not
    // null.
    battle.random = sessionDraws;
    CL::BattleLogic::Abilities::RegisterEffects();
    CL::BattleLogic::ActiveEffects::RegisterActiveEffects();
  }

  // Replaces the session's scripted draws; call before the characters that draw are made.
  void ScriptSessionDraws(std::deque<double> draws) {
    // Makes a new generator and does not refill the old one, so anything that copied the earlier
    // pointer keeps the earlier script. Both the field and battle.random have to change together,
    // or the test would script one generator while the session draws from the other.
    sessionDraws = std::make_shared<ScriptedRandom>(std::move(draws));
    battle.random = sessionDraws;
  }
  void ScriptHeroRolls(std::deque<double> draws) {
    // Also works after MakeHero, unlike the session draws: the hero's system gets a lambda that
    // reads this field whenever it is called, so it hands out the new script.
    heroRolls = std::make_shared<ScriptedRandom>(std::move(draws));
  }

  // Adds an active-effect row.
  void AddActiveEffect(const std::string& id, CL::BattleLogic::ActiveEffects::ActiveEffectKind kind,
                       std::unordered_map<std::string, std::string> parameters) {
    CL::BattleLogic::ActiveEffects::ActiveEffectData row;
    row.id_ = id;
    row.kind_ = kind;
    row.parameters_ = std::move(parameters);
    // A second row with the same id replaces the first. The row goes into the same data object
    // that the effects manager was built over.
    common->ActiveEffects().insert_or_assign(id, row);
  }

  [[nodiscard]] std::shared_ptr<CL::Characteristics::CharacteristicsManager> Characteristics() {
    // Each call gives a new manager over the same fakes, so a changed fake field is shared by all
    // of them. The first two arguments are left null.
    return std::make_shared<CL::Characteristics::CharacteristicsManager>(nullptr, nullptr, equipment, heroes,
                                                                         talents, upgrades, bus);
  }

  // Builds the characteristics first, then the system over them, and injects both into the hero. A
  // second call replaces the characteristics and system fields, so afterwards they belong to the
  // newer hero, while the fakes, bus and effects are shared by both.
  [[nodiscard]] std::shared_ptr<CL::Characters::PlayerCharacter> MakeHero() {
    characteristics = Characteristics();
    system = std::make_shared<CL::Characteristics::PlayerCharacteristicsSystem>(
        &deaths, battle, heroHealingEffect, characteristics, effects, battle.random,
        [this] { return heroRolls; });
    auto hero = CL::Events::MakeReceiver<CL::Characters::PlayerCharacter>(battle);
    // Has to come before Inject, so that code running during the setup can already find the hero.
    // The pointer is weak, so the bed does not keep the hero alive; the test must hold the
    // returned one.
    lastHero = hero;
    hero->Inject(playerState, levelUpCompleted, system, characteristics, bus, currency, equipment);
    return hero;
  }

  // Builds an enemy from the description alone. The local common is the enemy's own data and hides
  // the bed's field of that name. The id is mob_a for each enemy, so tests tell two of them apart
  // by pointer and not by id.
  [[nodiscard]] std::shared_ptr<CL::Characters::Enemy> MakeEnemy(const EnemySpec& spec = {}) {
    auto common = std::make_shared<CL::BattleLogic::Enemies::EnemyCommonData>();
    common->id_ = "mob_a";
    common->Kind1 = spec.kind1;
    common->Kind2 = spec.kind2;
    auto settings = std::make_shared<FakeEnemySettings>();
    settings->boss = spec.boss;
    auto stage = std::make_shared<CL::Chapters::MonsterStageData>();
    stage->ID = "mob_a";
    stage->MaxHP = spec.maxHp;
    stage->ProjectileDamage = spec.projectileDamage;
    stage->CollisionDamage = spec.collisionDamage;
    return std::make_shared<CL::Characters::Enemy>(CL::Characters::EnemyData(common, stage, spec.multiplier),
                                                   settings, battle, effects);
  }

  std::shared_ptr<FakeEquipment> equipment = std::make_shared<FakeEquipment>();
  std::shared_ptr<FakeHeroes> heroes = std::make_shared<FakeHeroes>();
  std::shared_ptr<FakeTalents> talents = std::make_shared<FakeTalents>();
  std::shared_ptr<FakeUpgrades> upgrades = std::make_shared<FakeUpgrades>();
  std::shared_ptr<FakeCurrency> currency = std::make_shared<FakeCurrency>();
  std::shared_ptr<CL::Events::EventManager> bus = std::make_shared<CL::Events::EventManager>();
  std::shared_ptr<CL::Defaults::Data::CommonData> common = std::make_shared<CL::Defaults::Data::CommonData>();
  // Members are built in the order they are declared, so common and bus must stay above this line;
  // moved below it, they would be read before they exist.
  CL::BattleLogic::ActiveEffects::ActiveEffectsManager effects{common, bus};
  FakeBattleManager battle;
  // Draws for dodges and other session rolls.
  std::shared_ptr<ScriptedRandom> sessionDraws = std::make_shared<ScriptedRandom>();
  FakeDeaths deaths;
  TW::RH::Common::Signal<> levelUpCompleted;
  // Null unless the test sets it, and passed to the hero in Inject, so a test that needs a state
  // assigns it before MakeHero.
  std::shared_ptr<CL::BattleLogic::PlayerState> playerState;
  std::shared_ptr<CL::Characteristics::CharacteristicsManager> characteristics;
  std::shared_ptr<CL::Characteristics::PlayerCharacteristicsSystem> system;
  // The hero MakeHero builds, known before it sets up (as the session knows it).
  std::weak_ptr<CL::Characters::PlayerCharacter> lastHero;
  // Passed to the characteristics system in MakeHero, so set it before the hero is made.
  float heroHealingEffect = 0.0f;
  // The hero's own hit rolls.
  std::shared_ptr<ScriptedRandom> heroRolls = std::make_shared<ScriptedRandom>();
};

}  // namespace TW::RH::Tests::Battle
