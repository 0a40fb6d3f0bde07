/*
 * The tests follow resistances and weaknesses from the tag rows through a hit to the report of a
 * boss encounter. The first fixture merges rows into one pair of tables with a manager, and the
 * table test sets such a pair on an enemy and measures the health a hit takes. The second fixture
 * shoots a boss with named weapons or poisons it, then reads which equipment was recorded against
 * each damage id. Those records build up on the boss between hits and are emptied when the
 * encounter is reported, so the order of shots and reports matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/ILog.h"
#include "CoreLogic/ResistSystem/BossEncounterReport.h"
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"
#include "CoreLogic/ResistSystem/ResistSystemEvents.h"

namespace TW::RH::Tests::Battle {
namespace {

using CL::BattleLogic::MobsTagsData;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;
using CL::ResistSystem::MobsResistancesManager;
using CL::ResistSystem::MobsResistsParams;
using CL::ResistSystem::ResistibleBossEncounterFinishedEvent;
using CL::ResistSystem::ResistTable;
using CL::ResistSystem::ResistWeaponMatchParams;

// Keeps the warnings and drops the other levels, so a count taken from it says nothing about
// errors.
struct CountingLog : CL::ILog {
  void ActivateLogMode() override {}
  void Log(std::string_view) override {}
  // The view is copied into an owned string, so the kept text stays valid after the caller's
  // buffer is gone.
  void LogWarning(std::string_view message) override { warnings.emplace_back(message); }
  void LogError(std::string_view) override {}
  std::vector<std::string> warnings;
};

// Builds a table from id and fraction pairs. A repeated id keeps its last fraction, unlike
// repeated tag rows, where the first row wins.
[[nodiscard]] ResistTable Table(std::initializer_list<std::pair<std::string, float>> entries) {
  ResistTable table;
  for (const auto& [id, fraction] : entries) table.insert_or_assign(id, fraction);
  return table;
}

// Each test gets its own rows and its own log, so a tag that one test has already warned about
// counts as new in the next.
class TagResistances : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rows overlap on purpose: "stone" and "boss" share "fire", "empty" has a row without
    // entries, and the second "stone" would give 0.9 physical if it replaced the first.
    common_.MobsTagsData() = std::vector<MobsTagsData>{
        {"stone", Table({{"physical", 0.3f}, {"fire", 0.5f}}), Table({{"bolt", 0.5f}})},
        {"boss", Table({{"fire", 0.2f}}), Table({{"ice", 0.1f}})},
        {"empty", {}, {}},
        {"stone", Table({{"physical", 0.9f}}), {}},
    };
  }

  CL::Defaults::Data::CommonData common_;
  // Shared with the manager, so the test can read the warnings while the manager still writes to
  // them.
  std::shared_ptr<CountingLog> log_ = std::make_shared<CountingLog>();
};

TEST_F(TagResistances, TagsMergeInOrderAndAnIdOfTwoTagsAddsBoth) {
  MobsResistancesManager manager(common_, log_);
  ASSERT_NE(manager.GetData("stone"), nullptr);
  EXPECT_FLOAT_EQ(manager.GetData("stone")->Resistance.find("physical")->second, 0.3f)
      << "the first row wins";
  EXPECT_EQ(manager.GetData("Stone"), nullptr) << "compared exactly";

  // Fire is in two of the tags and adds up to 0.5 + 0.2 = 0.7, while physical comes from "stone"
  // alone and stays 0.3. The tag with an empty row changes nothing and raises no warning.
  const MobsResistsParams merged = manager.GetResistances({"stone", "empty", "boss"});
  EXPECT_EQ(merged.Resistance, Table({{"physical", 0.3f}, {"fire", 0.7f}}));
  EXPECT_EQ(merged.Weakness, Table({{"bolt", 0.5f}, {"ice", 0.1f}}));
  EXPECT_EQ(manager.GetResistances({}), MobsResistsParams{}) << "no tags: every hit keeps its damage";
  EXPECT_TRUE(log_->warnings.empty());
}

// The manager remembers which missing tags it has logged: three lookups of "ghost" give one
// warning, and the first lookup of "wraith" gives the second.
TEST_F(TagResistances, ATagWithoutARowGivesNothingAndIsLoggedOnce) {
  MobsResistancesManager manager(common_, log_);
  for (int enemy = 0; enemy < 3; ++enemy) {
    // The missing tag comes first in the list, yet "boss" after it still gives its 0.2 fire.
    EXPECT_EQ(manager.GetResistances({"ghost", "boss"}).Resistance, Table({{"fire", 0.2f}}));
  }
  EXPECT_EQ(log_->warnings.size(), 1u);
  (void)manager.GetResistances({"wraith"});
  EXPECT_EQ(log_->warnings.size(), 2u);
  CL::Defaults::Data::CommonData none;
  // With no rows and a null log, a missing tag must still end in empty tables, so the warning has
  // to be skipped when there is no log.
  EXPECT_EQ(MobsResistancesManager(none, nullptr).GetResistances({"ghost"}), MobsResistsParams{});
}

// An enemy's resistances and weaknesses on a hit of 100 ("physical" for a plain hit, else the id of the
// effect's row).
TEST(EnemyResistances, AdjustEachHitByItsDamageKind) {
  // A hitEffect of Empty stands for a plain hit. The last field is the health lost, not the health
  // left.
  struct Case {
    const char* name;
    ResistTable resistance;
    ResistTable weakness;
    ActiveEffectKind hitEffect;
    float taken;
  };
  // Both tables act on the same base: 100 x (1 - 0.5 + 0.2) = 70, where applying them one after
  // the other would give 60. A burn ignores the physical entry and uses its own, 100 x (1 - 0.25)
  // = 75.
  const Case cases[] = {
      {"none", {}, {}, ActiveEffectKind::Empty, 100},
      {"resist and weakness on one id", Table({{"physical", 0.5f}}), Table({{"physical", 0.2f}}),
       ActiveEffectKind::Empty, 70},
      {"physical does not cover a burn", Table({{"physical", 0.5f}}), {}, ActiveEffectKind::Fire, 100},
      {"the burn's own id", Table({{"physical", 0.5f}, {"burn", 0.25f}}), {}, ActiveEffectKind::Fire, 75},
      {"a poison weakness", {}, Table({{"poison", 0.25f}}), ActiveEffectKind::Poison, 125},
      {"a kind without a row is not physical", Table({{"physical", 0.5f}}), {}, ActiveEffectKind::Bolt, 100},
  };
  for (const Case& c : cases) {
    BattleTestBed bed;
    // The row id "burn" is not the name of the kind Fire, so the burn case passes only if the
    // table is searched by the row's id. Bolt gets no row, which the last case relies on.
    bed.AddActiveEffect("burn", ActiveEffectKind::Fire, {});
    bed.AddActiveEffect("poison", ActiveEffectKind::Poison, {});
    const auto enemy = bed.MakeEnemy({.maxHp = 1000});
    enemy->SetResists({c.resistance, c.weakness});
    // Poison and Bolt hits are also sent with HitType::Fire, so the expected values depend on the
    // effect kind and not on the hit type.
    const auto kind = c.hitEffect == ActiveEffectKind::Empty ? HitType::Normal : HitType::Fire;
    enemy->Hit(HitInfo(kind, 100, c.hitEffect, nullptr));
    // With 1000 health even the hit raised to 125 leaves the enemy alive, so the difference is the
    // full damage.
    EXPECT_FLOAT_EQ(1000 - enemy->Health(), c.taken) << c.name;
  }
}

// A hero and a boss for recording equipment. A physical hit meets both of the boss's tables and a
// poison hit meets the weakness alone, so a test can tell the two lists apart.
class WeaponMatches : public ::testing::Test {
 protected:
  void SetUp() override {
    // An attack of 100 with the poison multiplier of 0.1 makes a tick of 10.
    bed_.heroes->attack = 100;
    bed_.ScriptHeroRolls({0.99, 0.99, 0.99, 0.99, 0.99});
    bed_.AddActiveEffect("poison", ActiveEffectKind::Poison,
                         {{"multiplier", "0.1"}, {"frequency", "1"}, {"duration", "3"}});
    hero_ = bed_.MakeHero();
    boss_ = bed_.MakeEnemy({.maxHp = 100000, .boss = true});
    boss_->SetResists({Table({{"physical", 0.5f}}), Table({{"physical", 0.1f}, {"poison", 0.25f}})});
  }

  // One shot of the hero's weapon, named `weaponId`.
  void Shoot(const std::string& weaponId) {
    // The id is changed before the projectile is fetched, so that the hit is recorded under the
    // new weapon. One hero can thus switch weapons between shots.
    hero_->WeaponCharacteristic()->Info()->WeaponId = weaponId;
    const auto projectile = hero_->GetProjectile(CL::BattleLogic::ProjectileType::Main);
    // As the projectile's actor does: the hit names the projectile.
    projectile->ApplyProjectileDamage(*boss_, CL::BattleLogic::HitInfoProjectile({}, {}, projectile.get()));
  }

  // Declared first and so destroyed last, after the hero and the boss that were made from it.
  BattleTestBed bed_;
  std::shared_ptr<CL::Characters::PlayerCharacter> hero_;
  std::shared_ptr<CL::Characters::Enemy> boss_;
};

// A repeated weapon adds no entry, while a new one gets an entry of its own under the same id.
// Physical is in both tables, so both lists must come out equal.
TEST_F(WeaponMatches, ABowTwiceThenASword) {
  Shoot("bow");
  Shoot("bow");
  Shoot("sword");
  const std::vector<ResistWeaponMatchParams> expected{{"physical", {"bow"}}, {"physical", {"sword"}}};
  EXPECT_EQ(boss_->ResistsWeaponMatchCharacteristic().ResistsWeaponMatches(), expected);
  EXPECT_EQ(boss_->ResistsWeaponMatchCharacteristic().WeaknessWeaponMatches(), expected);
  // A later bow is compared with the first entry only, which lists it.
  Shoot("bow");
  EXPECT_EQ(boss_->ResistsWeaponMatchCharacteristic().ResistsWeaponMatches().size(), 2u);

  // A hit whose equipment cannot be told is kept only while the id has no entry.
  boss_->Hit(HitInfo(HitType::Normal, 10));
  EXPECT_EQ(boss_->ResistsWeaponMatchCharacteristic().ResistsWeaponMatches().size(), 2u);
}

TEST_F(WeaponMatches, APoisonWeaknessNamesTheItemsThatGrantThePoison) {
  // Maps an effect id to the items that grant it. Both items end up in one entry, unlike two
  // weapons that hit one after the other.
  hero_->SetSourceEquipment({{"poison", {"green_bow", "venom_ring"}}});
  // Read before the effect is applied, because the first tick lands inside that call: 10 x 1.25 =
  // 12.5.
  const float before = boss_->Health();
  (void)bed_.effects.ApplyEffectById("poison", boss_, hero_, *hero_->ProjectileDamageCharacteristic());
  EXPECT_FLOAT_EQ(before - boss_->Health(), 12.5f) << "a tick of 10 raised by a quarter";
  const std::vector<ResistWeaponMatchParams> expected{{"poison", {"green_bow", "venom_ring"}}};
  EXPECT_EQ(boss_->ResistsWeaponMatchCharacteristic().WeaknessWeaponMatches(), expected);
  EXPECT_TRUE(boss_->ResistsWeaponMatchCharacteristic().ResistsWeaponMatches().empty());
}

// Copies each event, so the reports can still be compared after the boss's own lists have been
// emptied.
struct EncounterListener : CL::Events::Receiver {
  void On(const ResistibleBossEncounterFinishedEvent& event) { seen.push_back(event); }
  std::vector<ResistibleBossEncounterFinishedEvent> seen;
};

// Two encounters run on one boss object. The second may hold nothing from the first, which shows
// that reporting also resets the records.
TEST_F(WeaponMatches, AnEncounterIsReportedAtAWinAndAtALossAndStartsAfresh) {
  EncounterListener listener;
  bed_.bus->SubscribeTo<&EncounterListener::On>(&listener);
  Shoot("bow");
  hero_->SetSourceEquipment({{"poison", {"green_bow"}}});
  (void)bed_.effects.ApplyEffectById("poison", boss_, hero_, *hero_->ProjectileDamageCharacteristic());

  // The boss kills the hero: its manager reports a loss.
  CL::ResistSystem::ReportBossEncounterFinished(*bed_.bus, *boss_, false);
  ASSERT_EQ(listener.seen.size(), 1u);
  // Refers into the listener's vector, which may move its elements when the second report is
  // added, so it is used only before that.
  const auto& loss = listener.seen[0];
  EXPECT_EQ(loss.BossId, "mob_a");
  EXPECT_FALSE(loss.IsWin);
  EXPECT_EQ(loss.ResistsParams, boss_->ResistsParams());
  EXPECT_EQ(loss.ResistsWeaponMatches, (std::vector<ResistWeaponMatchParams>{{"physical", {"bow"}}}));
  EXPECT_EQ(loss.WeaknessesWeaponMatches,
            (std::vector<ResistWeaponMatchParams>{{"physical", {"bow"}}, {"poison", {"green_bow"}}}));
  // The report took its copy before the boss's lists were emptied; otherwise the matches checked
  // above would be missing from the event.
  EXPECT_TRUE(boss_->ResistsWeaponMatchCharacteristic().ResistsWeaponMatches().empty());
  EXPECT_TRUE(boss_->ResistsWeaponMatchCharacteristic().WeaknessWeaponMatches().empty());

  // The next encounter: the boss dies.
  Shoot("sword");
  CL::ResistSystem::ReportBossEncounterFinished(*bed_.bus, *boss_, true);
  ASSERT_EQ(listener.seen.size(), 2u);
  EXPECT_TRUE(listener.seen[1].IsWin);
  EXPECT_EQ(listener.seen[1].ResistsWeaponMatches,
            (std::vector<ResistWeaponMatchParams>{{"physical", {"sword"}}}));
  // The sword hits physical on both tables, so the lists are equal. A poison entry left from the
  // first encounter would make them differ.
  EXPECT_EQ(listener.seen[1].WeaknessesWeaponMatches, listener.seen[1].ResistsWeaponMatches);
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
