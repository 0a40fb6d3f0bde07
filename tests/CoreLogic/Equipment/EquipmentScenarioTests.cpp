// The packed game's equipment, heroes and battle session together, headless: the starting kit, a real
// weapon put on and taken off, and a restart from the saves.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Items/DefaultInventoryManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/ScriptedStore.h"
#include "CoreLogic/SessionWorld.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "RulesLogSink.h"
#include "TestPaths.h"

namespace TW::RH::Tests::EquipmentTests {
namespace {

namespace CL = TW::RH::CoreLogic;
using CL::BattleLogic::BattleManager;
using CL::Equipment::EquipmentPlace;
using CL::Equipment::WeaponType;

// Read in binary mode, so the bytes arrive unchanged on every platform. A file that can't be
// opened gives an empty text here, not an error.
std::string PackedDefinitions() {
  std::ifstream in(ContentDir() / "Definitions" / "Definitions.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What outlives one start of the packed game.
struct PackedDevice {
  // Held by shared_ptr because each PackedGame registers these same objects as services: what one
  // game leaves in them is what the next one finds.
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::shared_ptr<Session::FakeChapters> chapters = std::make_shared<Session::FakeChapters>();
  std::shared_ptr<Session::FakeTutorial> tutorial = std::make_shared<Session::FakeTutorial>();
  std::shared_ptr<Battle::FakeTalents> talents = std::make_shared<Battle::FakeTalents>();
  std::shared_ptr<Battle::FakeUpgrades> upgrades = std::make_shared<Battle::FakeUpgrades>();
  // When given, the game's own talents over this table (the JSON of the definitions' "talents") instead
  // of the fake.
  std::optional<nlohmann::json> talentTable;
};

// One start of the game. The constructor parses the definitions and wires the services; Start runs
// the set-ups and brings up a battle session; Read then collects the numbers the tests compare.
// Read needs a finished Start, because it uses the session's hero.
class PackedGame {
 public:
  explicit PackedGame(PackedDevice& device)
      : definitions_(std::make_shared<const CL::Common::Definitions>(
            CL::Common::Definitions::FromJson(DefinitionsFor(device)))) {
    // Both registrations run again for every PackedGame, so several times in one process after a
    // restart; they have to accept repeated calls.
    CL::BattleLogic::Abilities::RegisterEffects();
    CL::BattleLogic::ActiveEffects::RegisterActiveEffects();
    bus = std::make_shared<CL::Events::EventManager>();
    auto config = std::make_shared<const CL::Configurations::MainConfig>();
    auto time = std::make_shared<CL::TimeManagement::SharedLogicTime>();
    // Logic time is locked to the same constant in every game, so no time passes between a start
    // and the restart that follows it.
    time->LockTime(1798372800000);
    const auto common = definitions_->Find<CL::Defaults::Data::CommonData>();
    CL::Container::ServiceCollection services;
    services.AddInstance<CL::StateLoading::IStateProvider>(device.store);
    services.AddInstance<CL::Events::EventManager>(bus);
    services.AddInstance<CL::ILog>(std::shared_ptr<CL::ILog>());
    services.AddInstance<CL::TimeManagement::TimeTool>(
        std::make_shared<CL::TimeManagement::TimeTool>(time, config, nullptr));
    services.AddInstance<const CL::Configurations::MainConfig>(config);
    services.AddInstance<CL::Defaults::DefsManager>(std::make_shared<CL::Defaults::DefsManager>(
        device.store, nullptr, bus, common, nullptr, nullptr, nullptr, nullptr));
    services.AddInstance<const CL::Heroes::Data::HeroesData>(
        definitions_->Find<CL::Heroes::Data::HeroesData>());
    services.AddInstance<const CL::Heroes::Data::SkinsCommonData>(
        definitions_->Find<CL::Heroes::Data::SkinsCommonData>());
    services.AddInstance<CL::Chapters::IChaptersManager>(device.chapters);
    services.AddInstance<CL::Tutorial::ITutorialManager>(device.tutorial);
    // Either way the talents are registered under ITalentManager, so the services that use them
    // need not know which kind they got. The real manager is also fetched by its own type further
    // down.
    if (device.talentTable) {
      services.AddSingleton<CL::Talents::TalentManager, CL::Talents::ITalentManager>();
    } else {
      services.AddInstance<CL::Talents::ITalentManager>(
          std::static_pointer_cast<CL::Talents::ITalentManager>(device.talents));
    }
    services.AddInstance<CL::BattleLogic::UpgradeStats::IUpgradeStatsManager>(
        std::static_pointer_cast<CL::BattleLogic::UpgradeStats::IUpgradeStatsManager>(device.upgrades));
    services.AddSingleton<CL::Rewards::RewardsManager>();
    services.AddSingleton<CL::Items::ItemsManager>();
    services.AddSingleton<CL::Inventory::InventoryManager>();
    services.AddSingleton<CL::Items::FreeResurrectionManager>();
    services.AddSingleton<CL::Items::DefaultInventoryManager>();
    services.AddSingleton<CL::Currency::CurrencyManager>();
    // Registered under the concrete type, which is fetched below for the tests, and under the
    // interface for services that ask for that.
    services.AddSingleton<CL::Equipment::EquipmentManager, CL::Equipment::IEquipmentManager>();
    services.AddSingleton<CL::Heroes::HeroesManager, CL::Heroes::IHeroesManager>();
    services.AddSingleton<CL::Heroes::HeroesSkinsManager, CL::Heroes::IHeroesSkinsManager>();
    services.AddSingleton<TW::RH::Tests::ScriptedStore, CL::Shop::IIapManager>();
    Session::AddBattleSession(services, common, definitions_->Find<CL::Characters::Data::ProgressionData>(),
                              bus, chapterIds_);
    // Comes after the last registration, since the provider is built from the collection as it
    // stands at this call.
    provider = CL::Container::ServiceProvider::Build(services);
    inventory = provider->GetRequiredService<CL::Inventory::InventoryManager>();
    equipment = provider->GetRequiredService<CL::Equipment::EquipmentManager>();
    characteristics = provider->GetRequiredService<CL::Characteristics::CharacteristicsManager>();
    battle = provider->GetRequiredService<BattleManager>();
    // Stays null when the fake is in use; Start skips the talents' set-up in that case.
    if (device.talentTable) talents = provider->GetRequiredService<CL::Talents::TalentManager>();
  }

  // The set-ups in the container's order, then the session restored or started in "chapter_1".
  void Start() {
    provider->GetRequiredService<CL::Items::ItemsManager>()->Setup();
    provider->GetRequiredService<CL::Currency::CurrencyManager>()->Setup();
    if (talents) talents->Setup();
    // The inventory goes before the equipment: the saved record of worn items holds just their
    // unique IDs, and these mean something once the inventory's entries are loaded.
    inventory->Setup();
    equipment->Setup();
    provider->GetRequiredService<CL::Heroes::HeroesManager>()->Setup();
    provider->GetRequiredService<CL::Items::DefaultInventoryManager>()->Setup();
    provider->GetRequiredService<CL::BattleLogic::Abilities::AbilitiesManager>()->Setup();
    battle->Setup();
    provider->GetRequiredService<CL::Heroes::HeroesSkinsManager>()->Setup();
    std::exception_ptr failure;
    // The callback writes to a local by reference and the result is checked right after the call,
    // so the session has to finish starting before the call returns. If the callback never ran,
    // failure would stay null; the check for a hero model below is what notices that.
    const auto done = [&failure](std::exception_ptr error) { failure = error; };
    // A first start finds no session and begins a new battle. After Restart the saved one is
    // restored, so the two paths must lead to the same readings.
    if (battle->HasSavedSession()) {
      battle->RestoreSessionAsync({}, done);
    } else {
      battle->StartNewBattleAsync(std::string(BattleManager::kFirstChapterId), 0, done);
    }
    ASSERT_EQ(failure, nullptr);
    ASSERT_NE(battle->Player(), nullptr) << "the session has a hero model";
  }

  // Everything the battle reads of the worn items.
  struct Reading {
    // Holds copies and no references into the game, so a reading taken before a restart can be
    // compared with one taken after it.
    std::string weaponId;
    WeaponType weaponType;
    float attackRange;
    float damageModifier;
    float damageBase;
    float hpBase;
    // The hero keeps damage and attack speed of his own beside the totals above. Reading both
    // shows a hero who was not brought up to date after a change of equipment.
    float heroDamage;
    float heroAttackSpeed;
    std::vector<std::string> equipmentAbilities;

    // Compares the floats exactly, without a tolerance: a restart has to give the very same
    // numbers, not close ones.
    bool operator==(const Reading&) const = default;
  };
  [[nodiscard]] Reading Read() const {
    const auto& hero = *battle->Player();
    // The values are matched to the fields of Reading by position. Several neighbours are floats,
    // so two of them swapped would still compile; keep this list in the order of the declaration.
    return {equipment->GetWeaponId(),
            equipment->GetWeaponType(),
            characteristics->AttackRange(),
            characteristics->ItemDamageModifier(),
            characteristics->DamageBase(),
            characteristics->HpBase(),
            hero.ProjectileDamageCharacteristic()->CurrentDamage,
            hero.ProjectileDamageCharacteristic()->AttackSpeed(),
            battle->State()->AbilityState.AppliedDefaultAbilities};
  }

  std::shared_ptr<CL::Events::EventManager> bus;
  std::shared_ptr<CL::Container::ServiceProvider> provider;
  std::shared_ptr<CL::Inventory::InventoryManager> inventory;
  std::shared_ptr<CL::Equipment::EquipmentManager> equipment;
  std::shared_ptr<CL::Characteristics::CharacteristicsManager> characteristics;
  std::shared_ptr<BattleManager> battle;
  // The game's own talents, when the device asks for them.
  std::shared_ptr<CL::Talents::TalentManager> talents;

 private:
  // Without a table the packed text goes through untouched. With one, "talents" is replaced in the
  // container records that have that key and the document is written out again; the other records
  // keep their content. Static, because the constructor calls it while the members are still being
  // initialised.
  static std::string DefinitionsFor(const PackedDevice& device) {
    if (!device.talentTable) return PackedDefinitions();
    auto document = nlohmann::json::parse(PackedDefinitions());
    for (auto& record : document.at("container")) {
      if (record.contains("talents")) record["talents"] = *device.talentTable;
    }
    return document.dump();
  }

  std::shared_ptr<const CL::Common::Definitions> definitions_;
  std::vector<std::string> chapterIds_{"chapter_1"};
};

// There is no SetUp that starts the game, unlike in EquipmentTest: a test may first change the
// device, for example give it a talent table, and then call Start.
class PackedGameTest : public ::testing::Test {
 protected:
  PackedGame& Start() {
    // The old game is destroyed before the new one is built. Assigning directly would keep both
    // alive for a while over the same store.
    game_.reset();
    game_ = std::make_unique<PackedGame>(device);
    game_->Start();
    return *game_;
  }
  PackedGame& Restart() {
    // Saving comes first, while the old game is still there to be saved. The registrations are
    // then dropped, so that the new game's managers register afresh. References to the old game
    // are invalid after this.
    device.store->Save(false, {});
    device.store->registered.clear();
    return Start();
  }

  PackedDevice device;

 private:
  std::unique_ptr<PackedGame> game_;
};

TEST_F(PackedGameTest, TheWeaponPutOnAndTakenOffReachesTheBattleAndSurvivesARestart) {
  std::vector<std::string> errors;
  // The sink stays in place until the test ends, so rule errors from the restarts are collected
  // too and checked in the last line.
  const RulesLogSink sink([&errors](CL::LogType type, std::string_view text) {
    if (type == CL::LogType::Error) errors.emplace_back(text);
  });
  auto& game = Start();
  // errors.front() is evaluated only when the expectation fails, which means the list has an
  // element; on success the streamed part is skipped.
  EXPECT_TRUE(errors.empty()) << errors.front();

  // The starting kit: the knife and the leather armour, worn.
  const auto kit = game.Read();
  EXPECT_EQ(kit.weaponId, "knife");
  EXPECT_EQ(kit.weaponType, WeaponType::Knife);
  EXPECT_FLOAT_EQ(kit.attackRange, 6.0f);
  EXPECT_FLOAT_EQ(kit.damageBase, 10.0f + 5.0f) << "the hero's attack and the knife's";
  EXPECT_FLOAT_EQ(kit.hpBase, 100.0f + 20.0f) << "the hero's health and the armour's";
  EXPECT_FLOAT_EQ(kit.heroDamage, kit.damageBase);
  EXPECT_TRUE(kit.equipmentAbilities.empty());
  // The list goes in place order and leaves out empty places, so the weapon is at index 1 because
  // the armour is worn as well.
  const auto knife = game.equipment->GetEquipedItems()[1].second;
  ASSERT_EQ(knife.State->ID, "knife");

  // A real weapon instead of the knife.
  const auto revolvers = game.inventory->CreateEquipmentItemInfo(
      game.inventory->AddItem(CL::Inventory::InventoryItem("revolvers_1", 1), true).Equipment);
  // The knife has to come off first, since Equip does not replace what already holds a place.
  game.equipment->Unequip(EquipmentPlace::Weapon);
  game.equipment->Equip(revolvers, EquipmentPlace::Weapon);
  const auto armed = game.Read();
  EXPECT_EQ(armed.weaponId, "revolvers_1");
  EXPECT_EQ(armed.weaponType, WeaponType::Dual_Revolvers);
  EXPECT_FLOAT_EQ(armed.attackRange, 7.0f);
  EXPECT_FLOAT_EQ(armed.damageModifier, 0.8f);
  // The damage base is the plain sum 10 + 8 = 18, without the modifier 0.8. The hero's
  // CurrentDamage equals that sum, so the modifier is not worked into it either and is read as a
  // value of its own.
  EXPECT_FLOAT_EQ(armed.damageBase, 10.0f + 8.0f);
  EXPECT_FLOAT_EQ(armed.heroDamage, armed.damageBase) << "the hero reloaded on the change";
  EXPECT_NE(armed.heroAttackSpeed, kit.heroAttackSpeed) << "the revolvers' ability and modifier";
  EXPECT_EQ(armed.equipmentAbilities, std::vector<std::string>{"swiftness"});

  // Nothing in the weapon place: the knife's numbers without its stats.
  game.equipment->Unequip(EquipmentPlace::Weapon);
  // Differs from the starting kit by the knife's 5 damage: 15 becomes 10, while weapon ID, type
  // and range look as if the knife were held.
  const auto bare = game.Read();
  EXPECT_EQ(bare.weaponId, "knife");
  EXPECT_EQ(bare.weaponType, WeaponType::Knife);
  EXPECT_FLOAT_EQ(bare.attackRange, 6.0f);
  EXPECT_FLOAT_EQ(bare.damageModifier, 1.0f);
  EXPECT_FLOAT_EQ(bare.damageBase, 10.0f);
  EXPECT_FLOAT_EQ(bare.heroDamage, 10.0f);
  EXPECT_TRUE(bare.equipmentAbilities.empty());
  // The weapon place was left empty on purpose, so this also shows that a restart does not put the
  // starting knife back on.
  EXPECT_EQ(Restart().Read(), bare) << "the same after a restart from the saves";

  // Worn again, over several changes: the abilities handed to the battle are replaced, never appended.
  auto& next = Restart();
  // The revolvers' view from before belongs to a game that no longer exists, so the entry is
  // looked up again by its ID in the new inventory.
  const auto held = next.inventory->GetEquipment();
  for (int round = 0; round < 3; ++round) {
    for (const auto& view : held) {
      if (view.State->ID == "revolvers_1") next.equipment->Equip(view, EquipmentPlace::Weapon);
    }
    EXPECT_EQ(next.Read(), armed) << "round " << round;
    // Taken off after rounds 0 and 1 but kept on after round 2, so the restart below starts from
    // worn revolvers. If abilities were appended, round 1 would read "swiftness" twice and differ
    // from the armed reading.
    if (round < 2) next.equipment->Unequip(EquipmentPlace::Weapon);
  }
  EXPECT_EQ(Restart().Read(), armed) << "the same after a restart from the saves";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The talent that enhances equipment raises the worn items' key stats; bought through the talents, it
// reaches the hero at once, and an ability he holds still counts once.
TEST_F(PackedGameTest, ATalentThatEnhancesEquipmentReachesTheHeroAtOnce) {
  // Set before Start, because the definitions are put together when the game is built. The table
  // has a single talent, which makes the outcome of the random upgrade below certain.
  device.talentTable = nlohmann::json::parse(R"([{"id":"enhance_equipment_1","type":"EnhanceEquipment",
      "level":1,"required_Level":0,"enable":true,"parameters":{"equipment_characteristic":"50"}}])");
  auto& game = Start();
  ASSERT_TRUE(game.talents);
  game.battle->SelectAbility("strength", CL::BattleLogic::AbilityHolder::Cheat);
  // The reference is kept across the purchase, so the later checks rely on this same hero being
  // updated in place.
  const auto& hero = *game.battle->Player();
  EXPECT_FLOAT_EQ(hero.MaxHP(), 100.0f + 20.0f) << "the hero's health and the armour's";
  EXPECT_FLOAT_EQ(hero.ProjectileDamageCharacteristic()->CurrentDamage, 1.2f * (10.0f + 5.0f))
      << "the hero's attack and the knife's, with strength";

  game.provider->GetRequiredService<CL::Currency::CurrencyManager>()->AddCurrencyAmount(
      CL::Currency::CurrencyType::Soft, 1000);
  // Begins as a different type, so EnhanceEquipment afterwards must come from the call. The 1000
  // soft currency added above is there to pay for it.
  CL::Talents::TalentType bought = CL::Talents::TalentType::Strength;
  std::vector<CL::Talents::TalentType> offered;
  ASSERT_TRUE(game.talents->TryToUpgradeRandomTalent(bought, offered));
  ASSERT_EQ(bought, CL::Talents::TalentType::EnhanceEquipment);
  // The armour's 20 and the knife's 5 grow by half, rounded down.
  EXPECT_FLOAT_EQ(game.characteristics->HpBase(), 100.0f + 30.0f);
  EXPECT_FLOAT_EQ(hero.MaxHP(), 100.0f + 30.0f) << "at once";
  // The knife's 5 becomes 7.5 and then 7, so the hero deals 1.2 * 17 = 20.4. Strength applied a
  // second time would give 24.48.
  EXPECT_FLOAT_EQ(hero.ProjectileDamageCharacteristic()->CurrentDamage, 1.2f * (10.0f + 7.0f))
      << "at once, strength once";

  // The selected ability is not chosen again here: the factor 1.2 has to come back with the
  // restored session. The device keeps the talent table, so the real talents load the bought
  // level.
  auto& again = Restart();
  EXPECT_FLOAT_EQ(again.battle->Player()->MaxHP(), 100.0f + 30.0f) << "as a restart builds him";
  EXPECT_FLOAT_EQ(again.battle->Player()->ProjectileDamageCharacteristic()->CurrentDamage,
                  1.2f * (10.0f + 7.0f));
}

}  // namespace
}  // namespace TW::RH::Tests::EquipmentTests
