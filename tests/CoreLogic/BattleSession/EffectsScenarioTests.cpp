// A fight over the packed definitions: the session's hero wears the flame bow and the card of flames,
// takes three abilities and kills the stone golem through the hit pipeline, its burns timed
// by the test driver.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/EffectDriver.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/ResistSystem/BossEncounterReport.h"
#include "CoreLogic/ResistSystem/MobsResistancesManager.h"
#include "CoreLogic/ResistSystem/ResistSystemEvents.h"
#include "CoreLogic/SessionWorld.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Session {
namespace {

using CL::BattleLogic::HitType;

// A file that cannot be opened gives an empty string here and no error; the trouble then shows
// where the definitions are read.
std::string PackedDefinitions() {
  std::ifstream file(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Writes each resistance with the equipment matched to it, such as "physical: flame_bow, fire:
// flame_bow", and a dash when there is no match, so that an empty result stays visible in the
// journal line.
std::string Matches(const std::vector<CL::ResistSystem::ResistWeaponMatchParams>& matches) {
  std::vector<std::string> parts;
  for (const auto& match : matches)
    parts.push_back(fmt::format("{}: {}", match.ResistId, fmt::join(match.MatchedEquipment, " ")));
  return parts.empty() ? "-" : fmt::format("{}", fmt::join(parts, ", "));
}

// The bus records of the fight, one line each.
struct BusJournal : CL::Events::Receiver {
  void OnStarted(const CL::BattleLogic::Events::BattleStartedEvent& e) {
    lines.push_back("BattleStarted " + e.ChapterId);
  }
  // The event's values are left out; the journal keeps only that it came, and where among the
  // others.
  void OnRange(const CL::BattleLogic::UpgradeStats::Events::AttackRangeUpgradedEvent&) {
    lines.push_back("AttackRangeUpgraded");
  }
  void OnTarot(const CL::ResistSystem::TaroCardMatchedWithEquipmentEvent& e) {
    lines.push_back(
        fmt::format("TaroCardMatchedWithEquipment {} with {}", e.Id, fmt::join(e.EquipmentIds, " ")));
  }
  void OnBoss(const CL::ResistSystem::ResistibleBossEncounterFinishedEvent& e) {
    lines.push_back(fmt::format("ResistibleBossEncounterFinished {} {}; resisted {}; weak {}", e.BossId,
                                e.IsWin ? "won" : "lost", Matches(e.ResistsWeaponMatches),
                                Matches(e.WeaknessesWeaponMatches)));
  }
  // One list for all four kinds of event, so the final comparison checks their order across kinds
  // and catches any that is raised twice.
  std::vector<std::string> lines;
};

// The boss flag is the only setting changed; the rest stays as the fake has it.
std::shared_ptr<const CL::Characters::IEnemySettings> GolemSettings() {
  auto settings = std::make_shared<Battle::FakeEnemySettings>();
  settings->boss = true;
  return settings;
}

TEST(EffectsScenario, TheHeroBurnsAndShootsTheStoneGolemDown) {
  Device device;
  device.heroes->attack = 50;
  device.equipment->weaponId = "flame_bow";
  // Pairs each ability with the equipment it comes from. The ids on the right are the ones the
  // tarot and boss records name at the end.
  device.equipment->abilities = {{"fire_arrows", {"flame_bow"}}, {"flame_card", {"card_of_flames"}}};
  SessionWorld world(device, PackedDefinitions());
  BusJournal journal;
  // Subscribed before the session starts, since the journal's first expected line is the start
  // itself.
  world.bus->SubscribeTo<&BusJournal::OnStarted>(&journal);
  world.bus->SubscribeTo<&BusJournal::OnRange>(&journal);
  world.bus->SubscribeTo<&BusJournal::OnTarot>(&journal);
  world.bus->SubscribeTo<&BusJournal::OnBoss>(&journal);
  // The equipment manager's rebuild of the battle's abilities.
  device.equipment->onUpdate = [&world] { world.Rebuild(); };
  ASSERT_FALSE(world.StartSession());
  const auto hero = world.battle->Player();
  ASSERT_TRUE(hero);

  // Putting on the bow and the card.
  const auto items = world.provider->GetRequiredService<CL::Items::ItemsManager>();
  // Looks an item up and copies it, so that what the hero wears is an object of its own and not
  // the one the items manager holds.
  const auto item = [&](const std::string& id) {
    return std::make_shared<const CL::Equipment::EquipmentData>(
        *std::dynamic_pointer_cast<const CL::Equipment::EquipmentData>(items->GetItemDataById(id)));
  };
  device.equipment->worn = {{CL::Equipment::EquipmentPlace::Weapon, {item("flame_bow"), nullptr}},
                            {CL::Equipment::EquipmentPlace::Card1, {item("card_of_flames"), nullptr}}};
  // Sent only once both places are filled and the rebuild callback is set, so whoever listens sees
  // the bow and the card together.
  device.equipment->itemChanged.Emit();
  // Chosen by id, so through the debug holder: a level-up choice takes only what it was offered.
  for (const char* id : {"strength", "swiftness", "vitality"})
    world.battle->SelectAbility(id, AbilityHolder::Cheat);
  // These numbers are the basis of the whole fight: the hits further down are worked out from a
  // damage of 60, and a change here moves every line of that list.
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 60) << "strength: 50 + 0.2 x 50";
  EXPECT_FLOAT_EQ(hero->MaxHP(), 120) << "vitality";
  EXPECT_FLOAT_EQ(hero->Health(), 120) << "vitality's boost fills the raised maximum";

  world.battle->OnStageLoaded();
  hero->OnStageLoaded();

  const auto common = world.Common();
  CL::ResistSystem::MobsResistancesManager resistances(*common, nullptr);
  const auto golemRow =
      std::make_shared<const CL::BattleLogic::Enemies::EnemyCommonData>(common->Enemies().at("boss_golem"));
  const auto golem = std::make_shared<CL::Characters::Enemy>(
      // A quarter of the chapter's golem: 150 health.
      CL::Characters::EnemyData(golemRow, world.battle->GetEnemyData("boss_golem"), 0.25f), GolemSettings(),
      *world.battle,
      *world.provider->GetRequiredService<CL::BattleLogic::ActiveEffects::ActiveEffectsManager>());
  // Given before the first shot; without the resistances a plain hit would take the full 60.
  golem->SetResists(resistances.GetResistances(golemRow->Tags));

  std::vector<std::string> hits;
  const auto taken = golem->BaseHealthCharacteristic()->DamageReceived().Connect(
      [&](float, float applied, HitType type, const CL::BattleLogic::HitInfo& hit) {
        // Records the damage applied, not the damage asked for, together with the hit's type and
        // the effect behind it. That tells a burn tick from an arrow and shows where the last hit
        // was cut short.
        hits.push_back(fmt::format("{} {} {}", static_cast<int>(type), applied,
                                   static_cast<int>(hit.ActiveEffectKind())));
      });
  // The boss's view: the report, then the model let go of its effects.
  const auto died =
      golem->BaseHealthCharacteristic()->Died().Connect([&](HitType, const CL::BattleLogic::HitInfo&) {
        // The report reads the golem, so it goes out before Dispose. Disposing inside the death
        // signal is also what ends the burn, which the check for empty active effects relies on.
        CL::ResistSystem::ReportBossEncounterFinished(*world.bus, *golem, true);
        golem->Dispose();
      });
  Battle::TestEffectDriver driver(*golem);
  // Three shots are enough; the limit of ten keeps the test from running forever if the damage
  // ever falls to nothing.
  for (int shot = 0; shot < 10 && golem->Health() > 0; ++shot) {
    // The pooled projectile the hero's shooting takes, hitting the golem.
    auto arrow = std::make_shared<CL::BattleLogic::Projectile>();
    arrow->Init(hero, hero, hero->WeaponCharacteristic()->Info(), world.battle.get(),
                hero->ProjectileDamageCharacteristic(), hero->HealthCharacteristic(),
                CL::BattleLogic::ProjectileType::Main);
    // The hit carries a plain pointer to the projectile, which is valid because `arrow` lives
    // until the end of the pass.
    arrow->ApplyProjectileDamage(*golem, CL::BattleLogic::HitInfoProjectile({}, {}, arrow.get()));
    // One second lets the burn tick once between shots, which gives the strict alternation of
    // arrow and burn in the expected list.
    driver.Advance(1.0f);
  }

  // Plain hits of 60 less the stone's 0.3; burn ticks of 0.2 x (1 + the card's 0.5) x 60 less its 0.5.
  const int normal = static_cast<int>(HitType::Normal), fire = static_cast<int>(HitType::Fire);
  const int none = static_cast<int>(CL::BattleLogic::ActiveEffects::ActiveEffectKind::Empty);
  const int burn = static_cast<int>(CL::BattleLogic::ActiveEffects::ActiveEffectKind::Fire);
  // Worked out: 60 x 0.7 = 42 for an arrow and 0.2 x 1.5 x 60 x 0.5 = 9 for a tick. After 42 + 9 +
  // 42 + 9 + 42 = 144 the golem has 150 - 144 = 6 left, so the last tick applies 6 and it is the
  // burn that kills.
  EXPECT_EQ(hits, (std::vector<std::string>{
                      fmt::format("{} 42 {}", normal, none), fmt::format("{} 9 {}", fire, burn),
                      fmt::format("{} 42 {}", normal, none), fmt::format("{} 9 {}", fire, burn),
                      fmt::format("{} 42 {}", normal, none), fmt::format("{} 6 {}", fire, burn)}));
  EXPECT_FALSE(golem->BaseHealthCharacteristic()->IsAlive());
  EXPECT_TRUE(golem->AppliedActiveEffects().empty());
  // The range and tarot lines stand there once each. The bow is named under two resistances
  // because the golem resists both its plain hits and its fire.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{
                "BattleStarted chapter_1",
                "AttackRangeUpgraded",
                "TaroCardMatchedWithEquipment card_of_flames with flame_bow",
                "ResistibleBossEncounterFinished boss_golem won; resisted physical: flame_bow, fire: "
                "flame_bow; weak -",
            }));
}

// Every timed effect an ability names and every tag a monster carries has its row, and every row builds.
TEST(EffectsScenario, ThePackedDefinitionsNameOnlyRowsTheyHave) {
  // The builders find effects by what has been registered, so both registrations come before any
  // row is built.
  CL::BattleLogic::Abilities::RegisterEffects();
  CL::BattleLogic::ActiveEffects::RegisterActiveEffects();
  const auto definitions = CL::Common::Definitions::FromJson(PackedDefinitions());
  const auto common = definitions.Find<CL::Defaults::Data::CommonData>();
  ASSERT_TRUE(common);
  int named = 0;
  for (const auto& ability : common->Abilities()) {
    for (const auto& row : ability.Effects()) {
      const auto effect = CL::BattleLogic::Abilities::EffectBuilder::CreateInstance(*row);
      ASSERT_TRUE(effect) << ability.ID();
      // Rows that name no timed effect have been built by now and need no further check; only the
      // others are counted.
      if (!row->parameters_ || !row->parameters_->contains("effect_type")) continue;
      ++named;
      EXPECT_TRUE(common->ActiveEffects().contains(row->parameters_->at("effect_type"))) << ability.ID();
    }
  }
  // Keeps the loop from passing on nothing: if the parameter were renamed in the definitions, no
  // row would be looked at and every check inside would be skipped.
  EXPECT_GE(named, 8);
  const CL::BattleLogic::ActiveEffects::ActiveEffectsManager effects(common, nullptr);
  std::set<CL::BattleLogic::ActiveEffects::ActiveEffectKind> kinds;
  for (const auto& [id, row] : common->ActiveEffects()) {
    EXPECT_NO_THROW((void)effects.GetEffect(id)) << id;
    // Inserting into the set fails for a kind already seen, so two rows sharing a kind are caught
    // at the second one.
    EXPECT_TRUE(kinds.insert(row.Kind()).second) << "one row per kind, for the resistance ids: " << id;
  }
  EXPECT_TRUE(common->ActiveEffects().contains("damage_defence_single_use"));

  CL::ResistSystem::MobsResistancesManager resistances(*common, nullptr);
  for (const char* monster : {"mob_a", "enemy_bat", "enemy_slime", "enemy_archer", "boss_golem"}) {
    // A monster without a row makes `at` throw, which fails the test before its tags are looked
    // at.
    const auto& row = common->Enemies().at(monster);
    // Checked separately, as the loop over the tags would pass without a word for a monster that
    // has none.
    EXPECT_FALSE(row.Tags.empty()) << monster;
    for (const auto& tag : row.Tags) EXPECT_NE(resistances.GetData(tag), nullptr) << monster << " " << tag;
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Session
