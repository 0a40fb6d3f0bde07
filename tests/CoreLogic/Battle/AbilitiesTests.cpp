#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"
#include "CoreLogic/BattleTestBed.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Stats/StatData.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Battle {
namespace {

using CL::BattleLogic::Abilities::AbilitiesManager;
using CL::BattleLogic::Abilities::ActiveEffectAbility;
using CL::BattleLogic::Abilities::EffectKind;
using CL::BattleLogic::ActiveEffects::ActiveEffectKind;

TEST(AddDamage, AddsToTheBaseOrToTheCurrentDamage) {
  struct Case {
    std::string isCurrent;
    float first, second;
  };
  for (const Case& c :
       {Case{"false", 120, 140}, Case{"true", 120, 144}, Case{"maybe", 120, 140}, Case{"", 120, 140}}) {
    BattleTestBed bed;
    bed.heroes->attack = 100;
    const auto hero = bed.MakeHero();
    std::unordered_map<std::string, std::string> parameters{{"multiplier", "0.2"}};
    if (!c.isCurrent.empty()) parameters["is_current"] = c.isCurrent;
    hero->AddEffects({BuildEffect(EffectKind::AddDamage, parameters)});
    EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, c.first) << c.isCurrent;
    hero->AddEffects({BuildEffect(EffectKind::AddDamage, parameters)});
    EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, c.second) << c.isCurrent;
  }
}

TEST(AddAttackSpeed, ShortensTheIntervalAndSaysSo) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  const float before = hero->AttackSpeed();
  int changes = 0;
  const auto connection = hero->AttackSpeedChange().Connect([&] { ++changes; });
  hero->AddEffects({BuildEffect(EffectKind::AddAttackSpeed, {{"multiplier", "0.85"}})});
  EXPECT_FLOAT_EQ(hero->AttackSpeed(), before * 0.85f);
  EXPECT_EQ(changes, 1);
}

TEST(EffectFramework, AMissingParameterFailsWithTheFixedMessage) {
  BattleTestBed bed;
  try {
    (void)BuildEffect(EffectKind::AddDamage, {{"is_current", "true"}});
    FAIL() << "built without its multiplier";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "AbilityEffectData does not contain parameter 'multiplier' in config data");
  }
  EXPECT_THROW((void)BuildEffect(EffectKind::Ricochet, {}), std::out_of_range) << "a kind without a class";
  EXPECT_THROW(
      (void)BuildEffect(EffectKind::Activator, {{"effect_container", "Ring"}, {"effect_type", "fire"}}),
      std::invalid_argument);
}

TEST(EffectFramework, EachBuildIsANewObjectWithItsOwnModifiers) {
  BattleTestBed bed;
  const auto row = EffectRow(EffectKind::AddDamage, {{"multiplier", "0.5"}});
  const auto first = CL::BattleLogic::Abilities::EffectBuilder::CreateInstance(row);
  const auto second = CL::BattleLogic::Abilities::EffectBuilder::CreateInstance(row);
  ASSERT_NE(first, second);
  auto& multiplied = dynamic_cast<CL::BattleLogic::Abilities::MultipliedEffect&>(*first);
  multiplied.AddModifier(1);
  EXPECT_TRUE(
      dynamic_cast<CL::BattleLogic::Abilities::MultipliedEffect&>(*second).MultiplierModifiers().empty());

  // A modifier raises what the effect does: 0.5 x (1 + 1) of the base.
  bed.heroes->attack = 10;
  const auto hero = bed.MakeHero();
  hero->AddEffects({first});
  EXPECT_FLOAT_EQ(hero->ProjectileDamageCharacteristic()->CurrentDamage, 20);
}

TEST(EffectFramework, EffectsKeepTheirRowsAbilityAndSingleUse) {
  BattleTestBed bed;
  auto row = EffectRow(EffectKind::AddDamage, {{"multiplier", "0.5"}}, "rage_1");
  row.isSingleUse_ = true;
  const auto effect = CL::BattleLogic::Abilities::EffectBuilder::CreateInstance(row);
  EXPECT_EQ(effect->AbilityId(), "rage_1");
  EXPECT_TRUE(effect->IsSingleUse());
  EXPECT_FALSE(effect->IsTemporary());
}

TEST(ActiveAbility, BuildsAContainerThatDealsItsShareOfTheDamage) {
  BattleTestBed bed;
  bed.heroes->attack = 100;
  const auto hero = bed.MakeHero();
  std::vector<std::string> received;
  const auto connection = hero->ActiveAbilityReceived().Connect(
      [&](const std::shared_ptr<ActiveEffectAbility>& ability) { received.push_back(ability->AbilityId()); });
  const auto effect =
      BuildEffect(EffectKind::Activator,
                  {{"effect_container", "Swords"}, {"effect_type", "fire"}, {"multiplier", "0.5"}}, "blades");
  hero->AddEffects({effect});
  const auto& ability = dynamic_cast<ActiveEffectAbility&>(*effect);
  ASSERT_TRUE(ability.Container());
  EXPECT_EQ(ability.Container()->ContainerKind(),
            CL::BattleLogic::ActiveEffects::ActiveEffectContainerKind::Swords);
  EXPECT_EQ(ability.Container()->EffectKind(), "fire");
  EXPECT_EQ(received, std::vector<std::string>{"blades"});
  ASSERT_EQ(hero->ActiveEffectContainers().size(), 1u);

  const auto enemy = bed.MakeEnemy({.maxHp = 1000});
  auto container = ability.Container();
  container->AddModifier(0.2f);
  container->ApplyCollisionHit(*enemy, "blades", ActiveEffectKind::Fire);
  EXPECT_FLOAT_EQ(enemy->Health(), 940) << "0.5 x 1.2 x 100";
  container->ResetModifiers();
  container->ApplyCollisionHit(*enemy, "blades", ActiveEffectKind::Fire);
  EXPECT_FLOAT_EQ(enemy->Health(), 890);

  std::vector<std::string> deactivated;
  const auto removal = hero->ActiveAbilityDeactivate().Connect(
      [&](const std::shared_ptr<ActiveEffectAbility>& a) { deactivated.push_back(a->AbilityId()); });
  hero->ReloadCharacteristics();
  EXPECT_EQ(deactivated, std::vector<std::string>{"blades"});
  EXPECT_TRUE(hero->ActiveEffectContainers().empty());
}

TEST(TarotBuff, StrengthensAHeldActiveAbilityAndItsWeaponEffect) {
  BattleTestBed bed;
  bed.heroes->attack = 100;
  const auto hero = bed.MakeHero();
  const auto blades =
      BuildEffect(EffectKind::Activator,
                  {{"effect_container", "Circle"}, {"effect_type", "fire"}, {"multiplier", "0.5"}}, "blades");
  hero->AddEffects({blades});
  hero->WeaponCharacteristic()->AddActiveEffect("blades", "fire");
  hero->AddEffects(
      {BuildEffect(EffectKind::EffectBaff, {{"activator", "blades"}, {"multiplier", "0.5"}}, "card")});

  const auto& buffs = hero->BuffCharacteristic()->Buffs();
  ASSERT_EQ(buffs.size(), 2u) << "one for the weapon effect, one for the active ability";
  EXPECT_EQ(buffs[0], (CL::Characteristics::BuffEffectParams{"card", "blades", 0.5f}));
  EXPECT_EQ(buffs[1], buffs[0]);
  const auto enemy = bed.MakeEnemy({.maxHp = 1000});
  dynamic_cast<ActiveEffectAbility&>(*blades).Container()->ApplyCollisionHit(*enemy, "",
                                                                             ActiveEffectKind::Empty);
  EXPECT_FLOAT_EQ(enemy->Health(), 925) << "0.5 x 1.5 x 100";
}

TEST(TarotBuff, WithoutTheActivatorNothingIsBuffed) {
  BattleTestBed bed;
  const auto hero = bed.MakeHero();
  const auto buff = BuildEffect(EffectKind::EffectBaff, {{"activator", "blades"}}, "card");
  hero->AddEffects({buff});
  EXPECT_TRUE(hero->BuffCharacteristic()->Buffs().empty());

  // Without "multiplier" the modifier is 1.
  hero->AddEffects({BuildEffect(EffectKind::Activator,
                                {{"effect_container", "Circle"}, {"effect_type", "fire"}}, "blades")});
  hero->AddEffects({buff});
  ASSERT_EQ(hero->BuffCharacteristic()->Buffs().size(), 1u);
  EXPECT_FLOAT_EQ(hero->BuffCharacteristic()->Buffs()[0].Multiplier, 1);
}

// Three chapters, with visible and hidden abilities, read from definitions text.
class AbilitiesManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto definitions = CL::Common::Definitions::FromJson(R"({"container":[{
      "$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",
      "commonAbilities":[
        {"id":"rage","open_chapter_id":"chapter_1","stackable":2,"target":0,"name":"Ability_rage"},
        {"id":"secret","open_chapter_id":"chapter_1","hidden":true},
        {"id":"freeze","open_chapter_id":"chapter_2","target":1,"custo_restore":true},
        {"id":"bats","open_chapter_id":"chapter_3","target":2},
        {"id":"multishot","open_chapter_id":"chapter_1"}],
      "effects":[{"ability_id":"rage","kind":0,"single_use":true,"parameters":{"multiplier":"0.2"}},
                 {"ability_id":"rage","kind":10,"parameters":{"multiplier":"0.9"}}],
      "stats":[],"equipment":[],"materials":[],"shopSpawnsData":[],"enemies":[],"activeEffects":[],
      "randomItems":[],"abTestingData":[]}]})");
    common_ = definitions.Find<CL::Defaults::Data::CommonData>();
    ASSERT_TRUE(common_);
    manager_ = std::make_shared<AbilitiesManager>(
        common_, [this]() -> const std::vector<std::string>& { return chapters_; }, nullptr, nullptr,
        nullptr);
    manager_->Setup();
  }

  [[nodiscard]] static std::vector<std::string> Ids(
      const std::vector<const CL::BattleLogic::Abilities::AbilityData*>& list) {
    std::vector<std::string> ids;
    for (const auto* ability : list) ids.push_back(ability->ID());
    return ids;
  }

  BattleTestBed bed_;
  std::vector<std::string> chapters_{"chapter_1", "chapter_2", "chapter_3"};
  std::shared_ptr<const CL::Defaults::Data::CommonData> common_;
  std::shared_ptr<AbilitiesManager> manager_;
};

TEST_F(AbilitiesManagerTest, ChaptersOpenTheirVisibleAbilitiesInOrder) {
  EXPECT_EQ(Ids(manager_->GetAvailableAbilities("chapter_1")),
            (std::vector<std::string>{"rage", "multishot"}));
  EXPECT_EQ(Ids(manager_->GetAvailableAbilities("chapter_3")),
            (std::vector<std::string>{"rage", "multishot", "freeze", "bats"}));
  EXPECT_TRUE(manager_->GetAvailableAbilities("chapter_9").empty());
  EXPECT_TRUE(manager_->GetAvailableAbilities("chapter_9").empty());
  EXPECT_EQ(Ids(manager_->GetChapterUnlockAbilities("chapter_2")), std::vector<std::string>{"freeze"});
  // Cached: a later change of the chapter list is not seen.
  chapters_ = {"chapter_3"};
  EXPECT_EQ(manager_->GetAvailableAbilities("chapter_3").size(), 4u);
}

TEST_F(AbilitiesManagerTest, AbilitiesCarryTheirRowsAndBuildTheirEffects) {
  const auto rage = manager_->GetAbility("rage");
  EXPECT_EQ(rage.Data().StackCount(), 2);
  EXPECT_EQ(rage.Data().Name(), "Ability_rage");
  EXPECT_TRUE(rage.Data().OpensOnChapter("chapter_1"));
  const auto effects = rage.GenerateEffects();
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0]->Kind(), EffectKind::AddDamage);
  EXPECT_TRUE(effects[0]->IsSingleUse());
  EXPECT_EQ(effects[1]->Kind(), EffectKind::AddAttackSpeed);
  EXPECT_NE(rage.GenerateEffects()[0], effects[0]);

  const auto secret = manager_->GetAbility("secret");
  EXPECT_TRUE(secret.Data().IsHidden());
  EXPECT_TRUE(secret.GenerateEffects().empty());
  EXPECT_TRUE(manager_->GetAbility("freeze").Data().CustomRestore());
  EXPECT_EQ(manager_->GetAbility("bats").Data().Target(), CL::BattleLogic::Abilities::AbilityTarget::Pets);
  EXPECT_THROW((void)manager_->GetAbility("nothing"), std::out_of_range);
  EXPECT_EQ(manager_->GetAbilities({"bats", "rage"})[1].Data().ID(), "rage");
}

TEST(AbilitiesManagerSetup, TwoAbilitiesWithOneIdFail) {
  auto common = std::make_shared<CL::Defaults::Data::CommonData>();
  auto row = std::make_shared<CL::BattleLogic::Abilities::AbilityCommonData>();
  row->id_ = "twice";
  common->Abilities().emplace_back(
      row, std::vector<std::shared_ptr<const CL::BattleLogic::Abilities::AbilityEffectData>>{});
  common->Abilities().emplace_back(
      row, std::vector<std::shared_ptr<const CL::BattleLogic::Abilities::AbilityEffectData>>{});
  static const std::vector<std::string> none;
  AbilitiesManager manager(
      common, []() -> const std::vector<std::string>& { return none; }, nullptr, nullptr, nullptr);
  EXPECT_THROW(manager.Setup(), std::invalid_argument);
  EXPECT_THROW(CL::BattleLogic::Abilities::AbilityData(nullptr, {}), std::invalid_argument);
}

TEST(EffectFramework, TheRulesLayerFillsBothBuildersFromTheirLists) {
  CL::BattleLogic::Abilities::EffectBuilder::PrototypesByKind().clear();
  CL::BattleLogic::ActiveEffects::ActiveEffectBuilder::PrototypesByKind().clear();
  CL::Container::CoreLogicManager::InitEnvironment();
  for (const EffectKind kind :
       {EffectKind::AddDamage, EffectKind::AddAttackSpeed, EffectKind::Activator, EffectKind::EffectBaff}) {
    EXPECT_TRUE(CL::BattleLogic::Abilities::EffectBuilder::PrototypesByKind().contains(kind))
        << static_cast<int>(kind);
  }
  for (const ActiveEffectKind kind : {ActiveEffectKind::Fire, ActiveEffectKind::Poison}) {
    EXPECT_TRUE(CL::BattleLogic::ActiveEffects::ActiveEffectBuilder::PrototypesByKind().contains(kind));
  }
}

TEST(PackedContent, EveryAbilityAndActiveEffectOfAKnownKindBuilds) {
  BattleTestBed bed;
  std::ifstream file(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  std::stringstream text;
  text << file.rdbuf();
  const auto common = CL::Common::Definitions::FromJson(text.str()).Find<CL::Defaults::Data::CommonData>();
  ASSERT_TRUE(common);
  const auto& effectKinds = CL::BattleLogic::Abilities::EffectBuilder::PrototypesByKind();
  int built = 0;
  for (const auto& ability : common->Abilities()) {
    for (const auto& row : ability.Effects()) {
      if (!effectKinds.contains(row->Kind())) continue;
      EXPECT_NO_THROW((void)CL::BattleLogic::Abilities::EffectBuilder::CreateInstance(*row)) << ability.ID();
      ++built;
    }
  }
  EXPECT_GE(built, 3);
  static const std::vector<std::string> chapters{"chapter_1"};
  AbilitiesManager abilities(
      common, []() -> const std::vector<std::string>& { return chapters; }, nullptr, nullptr, nullptr);
  abilities.Setup();
  EXPECT_GE(abilities.GetAvailableAbilities("chapter_1").size(), 3u) << "a level-up offers three";

  const CL::BattleLogic::ActiveEffects::ActiveEffectsManager effects(common, bed.bus);
  const auto& activeKinds = CL::BattleLogic::ActiveEffects::ActiveEffectBuilder::PrototypesByKind();
  for (const auto& [id, row] : common->ActiveEffects()) {
    if (activeKinds.contains(row.Kind())) {
      EXPECT_NO_THROW((void)effects.GetEffect(id)) << id;
    }
  }
  EXPECT_TRUE(common->ActiveEffects().contains("damage_defence_single_use"));
  EXPECT_EQ(common->Stats().at(Stat::DamageBonus).DefaultValue, 1.0f);
  EXPECT_EQ(common->Enemies().at("mob_a").Kind2, CL::BattleLogic::Enemies::MonsterKind::Ground);
}

}  // namespace
}  // namespace TW::RH::Tests::Battle
