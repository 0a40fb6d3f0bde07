// A taken ability stays one application however often the hero is rebuilt (stage loads, the end of the
// ultimate, purchases, equipment changes) and however often the game restarts from its save files.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/SessionWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Session {
namespace {

std::string RebuildPackedDefinitions() {
  std::ifstream file(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Everything of the hero an ability effect can change, by name.
using HeroReading = std::map<std::string, std::string>;

HeroReading ReadHero(const CL::Characters::PlayerCharacter& hero) {
  const auto& health = *hero.HealthCharacteristic();
  const auto& damage = *hero.ProjectileDamageCharacteristic();
  const auto& weapon = *hero.WeaponCharacteristic()->Info();
  HeroReading r;
  // Three decimals: a share of health kept through a rebuild may differ from the value in the last bit.
  const auto put = [&r](const char* name, auto value) {
    if constexpr (std::is_floating_point_v<decltype(value)>) {
      r[name] = fmt::format("{:.3f}", value);
    } else {
      r[name] = fmt::format("{}", value);
    }
  };
  put("lives", health.LifesCount());
  put("health", health.Health());
  put("max health", health.MaxHealth());
  put("base max health", health.BaseMaxHealth());
  put("max health rate", health.MaxHealthRate());
  put("heal multiplier", health.HealMultiplier());
  put("vampire heal multiplier", health.VampireHealMultiplier());
  put("is vampire", health.IsVampire());
  put("dodge", health.DodgeChance());
  put("health bonus", health.HealthBonus());
  put("regeneration", health.RegenerationHealthPerSec());
  put("damage reduce", health.DamageReduce());
  put("base damage", damage.BaseDamage);
  put("current damage", damage.CurrentDamage);
  put("damage bonus", damage.DamageBonus());
  put("crit chance", damage.CritChance);
  put("crit multiplier", damage.CritMultiplier);
  put("headshot chance", damage.HeadshotChance());
  put("headshot at death", fmt::format("{} {}", damage.HeadshotAtDeathChance, damage.HeadshotAtDeathHp));
  put("attack speed", damage.AttackSpeed());
  put("move speed", hero.MoveSpeed());
  put("smart level", hero.SmartLevel());
  put("ignored obstacles", hero.EnvironmentInteractionCharacteristic()->IgnoredObjects().size());
  put("active abilities", hero.ActiveEffectContainers().size());
  put("self effects", hero.AppliedEffectCharacteristic()->GetEffects().size());
  put("buffs", hero.BuffCharacteristic()->Buffs().size());
  put("weapon effects", weapon.ActiveEffects.size());
  put("arrows", fmt::format("{} {} {} {} {} {}", weapon.FrontArrowCount, weapon.DiagonalArrowsCount,
                            weapon.SideArrowsCount, weapon.RearArrowsCount, weapon.ArrowSequenceLength,
                            weapon.AdditionalArrowMultiplier));
  put("bounce", fmt::format("{} {} {}", weapon.IsBouncing, weapon.BounceCount, weapon.BounceMultiplier));
  put("ricochet",
      fmt::format("{} {} {}", weapon.IsRicocheting, weapon.RicochetCount, weapon.RicochetMultiplier));
  put("piercing",
      fmt::format("{} {} {}", weapon.IsPiercing, weapon.PiercingCount, weapon.PiercingMultiplier));
  put("shotgun", fmt::format("{} {}", weapon.ShotgunShotsCount, weapon.ShotgunShotsAngle));
  put("return", fmt::format("{} {}", weapon.CanReturn, weapon.ReturnMultiplier));
  return r;
}

// "name: now, expected" for each reading that differs; empty when they agree.
std::string HeroDifference(const HeroReading& now, const HeroReading& expected) {
  std::string text;
  for (const auto& [name, value] : expected) {
    const auto it = now.find(name);
    const std::string read = it == now.end() ? "none" : it->second;
    if (read != value) text += fmt::format("{}: {}, expected {}; ", name, read, value);
  }
  return text;
}

// One start of the game after another over the same save files and fakes, the equipment's rebuild going
// to the running session.
class RebuiltHero : public ::testing::Test {
 protected:
  RebuiltHero() : definitions_(RebuildPackedDefinitions()) { device.heroes->attack = 50; }

  SessionWorld& Start() {
    world_.reset();
    world_ = std::make_unique<SessionWorld>(device, definitions_);
    device.equipment->onUpdate = [world = world_.get()] { world->Rebuild(); };
    EXPECT_EQ(world_->StartSession(), nullptr);
    return *world_;
  }
  // The next start over what the game saved.
  SessionWorld& Restart() {
    device.store->Save(false, {});
    device.store->registered.clear();
    return Start();
  }
  // The ways the game rebuilds the hero: a reload (stage load, end of the ultimate, a talent or stat
  // purchase) and a change of the worn items.
  void RebuildHero(int times) {
    for (int i = 0; i < times; ++i) {
      if (i % 2 == 0) {
        world_->bus->PushEvent(CL::Characters::ReloadCharacterEvent{});
      } else {
        device.equipment->itemChanged.Emit();
      }
    }
  }
  void Take(const std::string& abilityId) { world_->battle->SelectAbility(abilityId, AbilityHolder::Cheat); }
  [[nodiscard]] CL::Characters::PlayerCharacter& Hero() const { return *world_->battle->Player(); }
  // A new device: no save files yet.
  void Forget() {
    world_.reset();
    device = Device{};
    device.heroes->attack = 50;
  }

  Device device;

 private:
  std::string definitions_;
  std::unique_ptr<SessionWorld> world_;
};

TEST_F(RebuiltHero, EveryTakenAbilityIsOneApplicationAfterTenRebuildsAndARestart) {
  std::set<CL::BattleLogic::Abilities::EffectKind> kinds;
  const auto common =
      CL::Common::Definitions::FromJson(RebuildPackedDefinitions()).Find<CL::Defaults::Data::CommonData>();
  ASSERT_TRUE(common);
  for (const auto& ability : common->Abilities()) {
    SCOPED_TRACE(ability.ID());
    for (const auto& effect : ability.Effects()) kinds.insert(effect->Kind());
    Forget();
    Start();
    // Wounded, so that a share of the maximum that drifts shows.
    Hero().HealthCharacteristic()->SetHealth(60);
    Take(ability.ID());
    const HeroReading once = ReadHero(Hero());

    RebuildHero(10);
    EXPECT_EQ(HeroDifference(ReadHero(Hero()), once), "") << "ten rebuilds";

    Restart();
    RebuildHero(3);
    HeroReading restarted = once;
    // A restored session starts at full health.
    restarted["health"] = once.at("max health");
    EXPECT_EQ(HeroDifference(ReadHero(Hero()), restarted), "") << "a restart and three rebuilds";
  }
  EXPECT_EQ(kinds.size(), 31u) << "the packed abilities carry every kind of effect";
}

// Lives are spent like health: a spent extra life stays spent through rebuilds and restarts, an unspent
// one stays, and a save whose lives grew with each rebuild comes back with what its abilities give.
TEST_F(RebuiltHero, LivesAreKeptSpentAndBoundedByTheTakenAbilities) {
  struct Case {
    const char* name;
    bool takeExtraLife;
    // What the save holds before the restart; 0: what the session left.
    int32_t savedLives;
    bool spendOne;
    int32_t livesAfterRebuilds;
    int32_t livesAfterRestart;
  };
  const Case cases[] = {
      {"an unspent extra life", true, 0, false, 2, 2},
      {"a spent extra life", true, 0, true, 1, 1},
      {"a save grown by rebuilds", true, 12, false, 2, 2},
      {"a grown save without the ability", false, 5, false, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Forget();
    Start();
    if (c.takeExtraLife) Take("extra_life");
    if (c.spendOne) Hero().HealthCharacteristic()->SetHealth(0);
    RebuildHero(4);
    EXPECT_EQ(Hero().HealthCharacteristic()->LifesCount(), c.livesAfterRebuilds);
    if (c.savedLives > 0) Hero().HealthCharacteristic()->SetLifesCount(c.savedLives);
    Restart();
    EXPECT_EQ(Hero().HealthCharacteristic()->LifesCount(), c.livesAfterRestart);
    RebuildHero(2);
    EXPECT_EQ(Hero().HealthCharacteristic()->LifesCount(), c.livesAfterRestart);
    Restart();
    EXPECT_EQ(Hero().HealthCharacteristic()->LifesCount(), c.livesAfterRestart) << "a second restart";
  }
}

// A lowered maximum is told once, when the ability is taken: a rebuild that applies it again to the
// maximum from the sources lowers nothing the hero had, and the health bar shows no loss for it.
TEST_F(RebuiltHero, ALoweredMaximumIsReportedWhenTakenAndNotAgainAtEachRebuild) {
  Start();
  std::vector<float> losses;
  const auto watched = Hero().HealthCharacteristic()->MaxHpDecreased().Connect(
      [&losses](float loss) { losses.push_back(loss); });
  const float before = Hero().HealthCharacteristic()->MaxHealth();
  Take("decrease_maxHP");
  const float lowered = Hero().HealthCharacteristic()->MaxHealth();
  ASSERT_LT(lowered, before);
  ASSERT_EQ(losses.size(), 1u);
  EXPECT_FLOAT_EQ(losses.front(), before - lowered);

  RebuildHero(10);
  EXPECT_FLOAT_EQ(Hero().HealthCharacteristic()->MaxHealth(), lowered);
  EXPECT_EQ(losses.size(), 1u) << "each rebuild told the loss again";
}

// An item's ability is applied in full once a session; a rebuild gives its lasting effects again but not
// its single-use ones (a heal, an extra life), which would otherwise grow with each rebuild. A restart
// keeps the item's life as the session left it: unspent, or spent.
TEST_F(RebuiltHero, AWornItemsSingleUseAbilitiesAreGivenOnceASessionNotAtEachRebuild) {
  struct Case {
    const char* ability;
    int32_t lives;
  };
  for (const Case& c : {Case{"extra_life", 2}, Case{"healing", 1}}) {
    SCOPED_TRACE(c.ability);
    Forget();
    auto item = std::make_shared<CL::Equipment::EquipmentData>();
    item->Ability["main"] = c.ability;
    device.equipment->worn = {{CL::Equipment::EquipmentPlace::RingLeft, {item, nullptr}}};
    Start();
    auto& health = *Hero().HealthCharacteristic();
    EXPECT_EQ(health.LifesCount(), c.lives) << "the session's first application";
    health.SetHealth(health.MaxHealth() * 0.25f);
    const float wounded = health.Health();

    RebuildHero(6);
    EXPECT_EQ(health.LifesCount(), c.lives);
    EXPECT_NEAR(health.Health(), wounded, 0.01f) << "a rebuild healed the hero";

    Restart();
    EXPECT_EQ(Hero().HealthCharacteristic()->LifesCount(), c.lives) << "a restart keeps an unspent life";
    if (c.lives < 2) continue;
    Hero().HealthCharacteristic()->SetHealth(0);
    ASSERT_EQ(Hero().HealthCharacteristic()->LifesCount(), 1) << "the worn item's life spent";
    Restart();
    EXPECT_EQ(Hero().HealthCharacteristic()->LifesCount(), 1) << "a restart gives a spent life back";
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Session
