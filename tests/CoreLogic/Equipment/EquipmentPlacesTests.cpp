/*
 * Checks how the equipment manager fills and empties places, what it saves, and how worn items
 * become stat totals, weapon parameters and ability lists. The EquipmentTest fixture hands a test
 * a fresh EquipmentWorld; Wear adds an entry to the inventory and puts it in the first free place,
 * and the test then reads the manager back. Expected numbers come from the short definitions text
 * in EquipmentWorld.h, so a change there changes them here. The save store and the fake talents
 * sit in the fixture's device and outlive a world. Static helpers that need no manager are tested
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoreLogic/ProgressionEvents.h"
#include "EquipmentWorld.h"
#include "EventRecorder.h"

namespace TW::RH::Tests::EquipmentTests {
namespace {

using CL::Equipment::EquipmentManager;
using CL::Equipment::WeaponType;

TEST_F(EquipmentTest, ARingGoesLeftThenRightThenFindsNoPlace) {
  auto& world = World();
  // Starts as a place no ring can take, so RingLeft below must have been written by CanEquipment.
  // The out value is written on failure too: it becomes None and does not keep the last place
  // found.
  EquipmentPlace place = EquipmentPlace::Armor;
  ASSERT_TRUE(world.equipment->CanEquipment(EquipmentType::Ring, place));
  EXPECT_EQ(place, EquipmentPlace::RingLeft);
  world.Wear("ring_half");
  ASSERT_TRUE(world.equipment->CanEquipment(EquipmentType::Ring, place));
  EXPECT_EQ(place, EquipmentPlace::RingRight);
  world.Wear("ring_gold");
  EXPECT_FALSE(world.equipment->CanEquipment(EquipmentType::Ring, place));
  EXPECT_EQ(place, EquipmentPlace::None);
  EXPECT_FALSE(world.equipment->CanEquipment(EquipmentType::Quest, place));
  EXPECT_EQ(place, EquipmentPlace::None);

  struct Row {
    EquipmentType kind;
    std::vector<EquipmentPlace> places;
  };
  // The lists are compared as vectors, so their order counts as well as their content. Ring and
  // Quest are left out because the calls above cover them.
  const Row rows[] = {
      {EquipmentType::Armor, {EquipmentPlace::Armor}},
      {EquipmentType::Weapon, {EquipmentPlace::Weapon}},
      {EquipmentType::Pet, {EquipmentPlace::PetLeft, EquipmentPlace::PetRight}},
      {EquipmentType::Taro,
       {EquipmentPlace::Card1, EquipmentPlace::Card2, EquipmentPlace::Card3, EquipmentPlace::Card4,
        EquipmentPlace::Card5, EquipmentPlace::Card6, EquipmentPlace::Card7, EquipmentPlace::Card8}},
      {EquipmentType::Amulet, {EquipmentPlace::Amulet}},
      {EquipmentType::Trophy, {EquipmentPlace::Trophy}},
      {EquipmentType::None, {}},
  };
  for (const auto& row : rows) EXPECT_EQ(EquipmentManager::PlacesOf(row.kind), row.places);
}

TEST_F(EquipmentTest, EquippingNotifiesChangeFirstAndOnlyAnAmuletOrTrophyIsAnnounced) {
  auto& world = World();
  // One list shared by the three handlers, so the sequence between different events can be
  // compared and not just how often each came.
  std::vector<std::string> order;
  auto changed = world.equipment->ItemChanged().Connect([&] { order.push_back("changed"); });
  auto equipped = world.equipment->ItemEquipped.Connect([&](const EquipmentItemInfo& view,
                                                            EquipmentPlace place) {
    order.push_back("equipped " + view.State->ID + " " + std::string(TW::RH::Common::EnumToString(place)));
  });
  auto unequipped = world.equipment->ItemUnequipped.Connect(
      [&](const auto& entry, EquipmentPlace) { order.push_back("unequipped " + entry->ID); });
  EventRecorder<CL::AmuletTrophyEquippedEvent> announced(*world.bus);

  const auto ring = world.Wear("ring_half");
  EXPECT_TRUE(ring.State->IsEquiped);
  EXPECT_TRUE(announced.Of<CL::AmuletTrophyEquippedEvent>().empty());
  world.Wear("charm");
  ASSERT_EQ(announced.Of<CL::AmuletTrophyEquippedEvent>().size(), 1u);
  EXPECT_EQ(announced.Of<CL::AmuletTrophyEquippedEvent>()[0],
            CL::AmuletTrophyEquippedEvent("charm", EquipmentType::Amulet));
  EXPECT_EQ(announced.Of<CL::AmuletTrophyEquippedEvent>()[0].Type, "Amulet");

  // Cleared before Add, so the empty check below also shows that putting an entry in the inventory
  // raises none of the three events.
  order.clear();
  const auto other = world.Add("ring_gold");
  // Two refusals for different reasons: RingLeft is held by ring_half, while RingRight is free but
  // ring_half is already worn. Equip neither swaps nor moves an entry, so a caller has to call
  // Unequip first.
  world.equipment->Equip(other, EquipmentPlace::RingLeft);
  world.equipment->Equip(ring, EquipmentPlace::RingRight);
  EXPECT_TRUE(order.empty()) << "an occupied place takes nothing, and a worn entry is not worn twice";
  EXPECT_FALSE(other.State->IsEquiped);

  // The first call empties the place, the second finds it empty and PetLeft was never filled. One
  // pair of notes in the list means that emptying an empty place stays silent.
  world.equipment->Unequip(EquipmentPlace::RingLeft);
  world.equipment->Unequip(EquipmentPlace::RingLeft);
  world.equipment->Unequip(EquipmentPlace::PetLeft);
  EXPECT_EQ(order, (std::vector<std::string>{"changed", "unequipped ring_half"}));
  // The view was taken before the changes, yet it shows them: State points to the entry the
  // manager works on, not to a snapshot.
  EXPECT_FALSE(ring.State->IsEquiped);
  world.equipment->Equip(other, EquipmentPlace::RingLeft);
  EXPECT_EQ(order.back(), "equipped ring_gold RingLeft");
  // The overload by unique ID finds the place itself, so the caller need not know where the entry
  // is worn.
  world.equipment->Unequip(other.State->UniqueID);
  EXPECT_EQ(world.equipment->GetEquipmentState(EquipmentPlace::RingLeft), nullptr);
}

TEST_F(EquipmentTest, AnEmptiedPlaceStaysInTheSavedRecordAndWornItemsComeBack) {
  auto& world = World();
  const auto plate = world.Wear("plate");
  const auto revolvers = world.Wear("revolvers");
  world.equipment->Unequip(EquipmentPlace::Armor);
  const std::string key(EquipmentManager::kFullTypeName);
  // The whole text is compared, so key order and spacing matter. An emptied place is kept as null,
  // a place never used (RingLeft here) has no key, and a worn item is saved by its UniqueID alone,
  // without its data.
  EXPECT_EQ(device.store->CurrentText(key),
            R"({"EquipedItems":{"Armor":null,"Weapon":")" + revolvers.State->UniqueID + R"("}})");

  // Restart destroys the first world, so the reference above must not be used from here on. The
  // views plate and revolvers are still read for their IDs.
  auto& next = Restart();
  ASSERT_NE(next.equipment->GetEquipmentState(EquipmentPlace::Weapon), nullptr);
  EXPECT_EQ(next.equipment->GetEquipmentState(EquipmentPlace::Weapon)->UniqueID, revolvers.State->UniqueID);
  EXPECT_EQ(next.equipment->GetEquipmentData(EquipmentPlace::Weapon)->ID(), "revolvers");
  EXPECT_EQ(next.equipment->GetEquipmentState(EquipmentPlace::Armor), nullptr);
  EquipmentPlace place = EquipmentPlace::None;
  EXPECT_TRUE(next.equipment->TryToGetEquipmentPlace(revolvers.State->UniqueID, place));
  EXPECT_EQ(place, EquipmentPlace::Weapon);
  // The place still holds Weapon from the call before, so None below shows that a failed search
  // resets the out value.
  EXPECT_FALSE(next.equipment->TryToGetEquipmentPlace(plate.State->UniqueID, place));
  EXPECT_EQ(place, EquipmentPlace::None);
}

TEST_F(EquipmentTest, APlaceWhoseEntryIsGoneCountsAsEmpty) {
  auto& world = World();
  const auto ring = world.Wear("ring_half");
  // Removed from the inventory while worn, without Unequip. The place must then count as free and
  // the ring's 0.5 DamageResistance must leave the total, or a vanished item would block its place
  // and go on giving stats.
  world.inventory->RemoveEquipment(ring.State);
  EquipmentPlace place = EquipmentPlace::None;
  ASSERT_TRUE(world.equipment->CanEquipment(EquipmentType::Ring, place));
  EXPECT_EQ(place, EquipmentPlace::RingLeft);
  EXPECT_FLOAT_EQ(world.equipment->GetStatValue(Stat::DamageResistance), 0.0f);
  const auto gold = world.Wear("ring_gold");
  EXPECT_EQ(world.equipment->GetEquipmentState(EquipmentPlace::RingLeft), gold.State);
  // The ID of the vanished ring must not empty RingLeft, which ring_gold holds by now.
  world.equipment->Unequip(ring.State->UniqueID);
  EXPECT_EQ(world.equipment->GetEquipmentState(EquipmentPlace::RingLeft), gold.State);
}

TEST_F(EquipmentTest, TheWeaponPlaceGivesTheWeaponsParametersOrTheKnifesWhenEmpty) {
  auto& world = World();
  // One const reference is read through the whole test, so the values have to follow what is worn
  // at the moment of the call.
  const auto& equipment = *world.equipment;
  EXPECT_FLOAT_EQ(equipment.ItemDamageModifier(), 1.0f);
  EXPECT_FLOAT_EQ(equipment.AttackSpeedModifier(), 1.0f);
  EXPECT_FLOAT_EQ(equipment.AttackRange(), 6.0f) << "the range of \"knife\"";
  EXPECT_FLOAT_EQ(equipment.KnockBackDistance(), 0.0f);
  EXPECT_FALSE(equipment.IsReturnableWeapon());
  EXPECT_EQ(equipment.GetWeaponType(), WeaponType::Knife);
  EXPECT_EQ(equipment.GetWeaponId(), "knife");

  world.Wear("revolvers");
  EXPECT_FLOAT_EQ(equipment.ItemDamageModifier(), 0.8f);
  EXPECT_FLOAT_EQ(equipment.AttackSpeedModifier(), 1.4f);
  EXPECT_FLOAT_EQ(equipment.AttackRange(), 7.0f);
  EXPECT_FLOAT_EQ(equipment.KnockBackDistance(), 0.5f);
  EXPECT_TRUE(equipment.IsReturnableWeapon());
  EXPECT_EQ(equipment.GetWeaponType(), WeaponType::Dual_Revolvers);
  EXPECT_EQ(equipment.GetWeaponId(), "revolvers");

  // Wear looks for a free place and there is one for weapons, so the revolvers have to come off
  // before the knife goes on.
  world.equipment->Unequip(EquipmentPlace::Weapon);
  world.Wear("knife");
  EXPECT_EQ(equipment.GetWeaponType(), WeaponType::Knife) << "\"knife\" is no name of the table";
  EXPECT_FLOAT_EQ(equipment.ItemDamageModifier(), 1.0f);
}

TEST(WeaponTypes, NamesMapToTheirTypesAndAnyOtherNameIsAKnife) {
  // The match is exact and case-sensitive: "revolvers" gives Dual_Revolvers, while "Revolvers"
  // falls back to Knife. The names are those of the definitions' "name" field, not of "id": in the
  // test definitions "heavy" has the name "heavy_revolvers".
  const std::pair<std::string_view, WeaponType> rows[] = {
      {"revolvers", WeaponType::Dual_Revolvers},
      {"winchester_rifle", WeaponType::Winchester},
      {"crossbow", WeaponType::Automatic_Crossbow},
      {"chakram", WeaponType::Chakram},
      {"tesla_gun", WeaponType::Tesla_Gun},
      {"drum_shotgun", WeaponType::Drum_Shotgun},
      {"heavy_revolvers", WeaponType::Dual_Revolvers_Type_2},
      {"crossbow_of_blood", WeaponType::Automatic_Crossbow_Type_2},
      {"battle_shotgun", WeaponType::Winchester_Type_2},
      {"disc_of_abyss", WeaponType::Chakram_Type_2},
      {"knife", WeaponType::Knife},
      {"Revolvers", WeaponType::Knife},
      {"", WeaponType::Knife},
  };
  for (const auto& [name, type] : rows) EXPECT_EQ(EquipmentManager::WeaponTypeOf(name), type) << name;
}

// Multiplier stats take each share off what the others leave; 0 is a real total.
TEST_F(EquipmentTest, MultiplierTotalsCombineAsOneLessTheProductOfWhatIsLeft) {
  struct Row {
    std::vector<std::string> worn;
    float damageResistance;
    float hp;
  };
  // Plate leaves 0.8 and ring_half 0.5, so together 1 - 0.8 * 0.5 = 0.6, not the sum 0.7.
  // ring_full leaves 0, which makes the product 0 and the total 1 whatever else is worn. HP is a
  // plain sum: 10 + 5 = 15.
  const Row rows[] = {
      {{}, 0.0f, 0.0f},
      {{"plate"}, 0.2f, 10.0f},
      {{"plate", "ring_half"}, 0.6f, 15.0f},
      {{"ring_full"}, 1.0f, 0.0f},
      {{"ring_full", "ring_half"}, 1.0f, 5.0f},
      {{"plate", "ring_full", "ring_half"}, 1.0f, 15.0f},
  };
  for (const auto& row : rows) {
    // Start and not Restart: a new world without a save before it, so the items worn for one row
    // do not count in the next.
    auto& world = Start();
    for (const auto& id : row.worn) world.Wear(id);
    EXPECT_NEAR(world.equipment->GetStatValue(Stat::DamageResistance), row.damageResistance, 1e-6f)
        << ::testing::PrintToString(row.worn);
    EXPECT_FLOAT_EQ(world.equipment->ItemHp(), row.hp) << ::testing::PrintToString(row.worn);
    EXPECT_FLOAT_EQ(world.equipment->ItemDamageBonus(), 1.0f)
        << "the default value of a stat no item carries";
    EXPECT_FLOAT_EQ(world.equipment->GetStatValue(Stat::HealingEffect), 0.0f) << "no row, no item: 0";
  }
}

TEST_F(EquipmentTest, TheKeyStatGrowsWithTheLevelAndTheTalentsEnhancement) {
  auto& world = World();
  const auto plate = world.Add("plate");
  struct Row {
    int32_t level;
    float enhancement;
    Stat stat;
    float value;
  };
  // The plate's HP is its key stat and gains level_bonus 2 for each level above the first: 10 + 3
  // * 2 = 16 at level 4. The enhancement is applied to that grown value, and the result is rounded
  // down. DamageResistance is not the key stat and stays 0.2; a stat the item lacks gives 0.
  const Row rows[] = {
      {1, 0.0f, Stat::HP, 10.0f},
      {4, 0.0f, Stat::HP, 16.0f},
      {4, 0.15f, Stat::HP, 18.0f},  // floor(16 + 2.4)
      {2, 0.15f, Stat::HP, 13.0f},  // floor(12 + 1.8)
      {4, 0.15f, Stat::DamageResistance, 0.2f},
      {4, 0.15f, Stat::CritChance, 0.0f},
  };
  for (const auto& row : rows) {
    // No event follows the change: this overload works from the data and level it is given and
    // reads the talents on the call, unlike the kept totals of worn items. The plate is therefore
    // only added, never worn.
    device.talents->equipmentCharacteristic = row.enhancement;
    EXPECT_FLOAT_EQ(world.equipment->GetStatValue(*plate.Data, row.stat, row.level), row.value)
        << "level " << row.level << ", enhancement " << row.enhancement;
  }
}

TEST_F(EquipmentTest, TotalsFollowUpgradesAndTalentsButNotReadsInBetween) {
  auto& world = World();
  const auto plate = world.Wear("plate", 4);
  EXPECT_FLOAT_EQ(world.equipment->ItemHp(), 16.0f);
  device.talents->equipmentCharacteristic = 0.15f;
  EXPECT_FLOAT_EQ(world.equipment->ItemHp(), 16.0f) << "the totals are kept until something changes";
  // The event makes the manager work the totals out again: 16 * 1.15 = 18.4, rounded down to 18.
  world.bus->PushEvent(CL::TalentsUpgradedEvent{});
  EXPECT_FLOAT_EQ(world.equipment->ItemHp(), 18.0f);
  plate.State->Level = 1;
  // Writing Level into the entry is not enough; the totals follow once the upgrade is announced.
  // At level 1 the enhanced HP is 10 * 1.15 = 11.5, so 11.
  world.equipment->InvokeItemUpgraded(plate);
  EXPECT_FLOAT_EQ(world.equipment->ItemHp(), 11.0f);
}

TEST_F(EquipmentTest, ItemsWithAnAbilityAreListedOnceInPlaceOrder) {
  auto& world = World();
  // Worn in the reverse of place order, so the lists below can't pass by keeping the order of
  // wearing. "keen" is the second ability of the revolvers and the main one of ring_full; both
  // slots are searched.
  world.Wear("ring_full");
  world.Wear("revolvers");
  world.Wear("plate");
  EXPECT_EQ(world.equipment->GetEquipmentWithAbility("keen"),
            (std::vector<std::string>{"revolvers", "ring_full"}));
  EXPECT_EQ(world.equipment->GetEquipmentWithAbility("swiftness"), std::vector<std::string>{"revolvers"});
  EXPECT_TRUE(world.equipment->GetEquipmentWithAbility("none").empty());
  const auto worn = world.equipment->GetEquipedItems();
  ASSERT_EQ(worn.size(), 3u);
  EXPECT_EQ(worn[0].first, EquipmentPlace::Armor);
  EXPECT_EQ(worn[1].first, EquipmentPlace::Weapon);
  EXPECT_EQ(worn[2].first, EquipmentPlace::RingLeft);
  EXPECT_EQ(worn[2].second.Data->ID(), "ring_full");
}

TEST(StatLines, SharesShowAsPercentAndOtherStatsAsTheyAre) {
  struct Row {
    Stat stat;
    float value;
    std::string_view text;
  };
  // A share is multiplied by 100 and gets a percent sign, so 0.2 reads "+20%". Other stats keep
  // their value, with a fraction shown when there is one: 3 reads "+3" and 7.5 reads "+7.5".
  const Row rows[] = {
      {Stat::DamageResistance, 0.2f, "+20%"}, {Stat::CritChance, 0.05f, "+5%"},
      {Stat::PetLeaderDamage, 0.5f, "+50%"},  {Stat::HP, 25.0f, "+25"},
      {Stat::Damage, 7.5f, "+7.5"},           {Stat::PetDamage, 3.0f, "+3"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(EquipmentManager::ConvertStatToString(row.stat, row.value), row.text);
}

TEST(EquipmentTables, TwoScrollsOfOneKindOrTwoPriceRowsOfOneLevelStopTheSetUp) {
  // Each row breaks one table and leaves the other empty, so the exception can have one cause. The
  // first gives target 0 to two materials, the second gives level 2 twice.
  const std::pair<std::string, std::string> rows[] = {
      {R"("materials":[{"id":"a","target":0},{"id":"b","target":0}],"equipmentProgression":[])",
       "two scrolls"},
      {R"("materials":[],"equipmentProgression":[{"level":2},{"level":2}])", "two rows of level 2"},
  };
  for (const auto& [tables, what] : rows) {
    Device device;
    EquipmentWorld world(device, R"({"container":[{"$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",
        "commonAbilities":[],"effects":[],"stats":[],"shopSpawnsData":[],"enemies":[],"activeEffects":[],
        "abTestingData":[],"randomItems":[],"equipment":[],)" +
                                     tables + "}]}");
    // The set-ups are called one by one instead of through world.Setup(), which pins the exception
    // to the equipment manager. It also shows that building the world from such tables succeeds
    // and that the check comes with Setup.
    world.items->Setup();
    world.inventory->Setup();
    EXPECT_THROW(world.equipment->Setup(), std::invalid_argument) << what;
  }
}

}  // namespace
}  // namespace TW::RH::Tests::EquipmentTests
