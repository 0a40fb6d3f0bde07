/*
 * Equipment upgrades and tarot card upgrades are checked from their lookup tables through to the
 * price paid, the new state and the records raised. An upgrade to level n reads the price row of
 * level n, so a piece can be stopped by its maximum level, by a missing row, or by too little
 * currency or too few scrolls. The tests fund a world, add or wear items, call the equipment
 * manager, and then read wallet, inventory and levels. UpgradeJournal gathers three kinds of bus
 * record into one list, which makes their order testable and shows that a refusal raises none of
 * them.
 */
#include <gtest/gtest.h>

#include "CoreLogic/Equipment/Events/EquipmentEvents.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "EquipmentWorld.h"

namespace TW::RH::Tests::EquipmentTests {
namespace {

using CL::Currency::CurrencyType;
using CL::Equipment::Rarity;
using TW::RH::ScenicLogic::TaroCards::TaroCardRareness;
using TW::RH::ScenicLogic::TaroCards::TaroUpgradeData;

// Every bus record of the upgrades, in the order raised.
class UpgradeJournal : public CL::Events::Receiver {
 public:
  // All three handlers append to the same list, so the order between different event types is
  // kept. Create the journal before the call under test, since it holds what is raised after it
  // subscribes.
  explicit UpgradeJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&UpgradeJournal::OnEquipmentUpgraded>(this);
    bus.SubscribeTo<&UpgradeJournal::OnItemUpgraded>(this);
    bus.SubscribeTo<&UpgradeJournal::OnCardUpgraded>(this);
  }
  std::vector<std::string> lines;

 private:
  void OnEquipmentUpgraded(const CL::Equipment::Events::ItemUpgradedEvent&) {
    lines.push_back("equipment upgraded");
  }
  // Gives lines such as "item upgraded revolvers 2", with the level reached, not the one left.
  void OnItemUpgraded(const CL::ItemUpgradedEvent& e) {
    lines.push_back("item upgraded " + e.ItemID + " " + std::to_string(e.UpgradeLevel));
  }
  void OnCardUpgraded(const CL::ResistSystem::TaroCardUpgradedEvent& e) {
    lines.push_back("card upgraded " + e.Id + " " + e.ToRarity);
  }
};

class UpgradesTest : public EquipmentTest {
 protected:
  // Acts on the current world, so a test that calls Start has to do so before funding. With a
  // scroll count of zero or less no material is added.
  void Fund(int64_t soft, int32_t weaponScrolls) {
    World().currency->AddCurrencyAmount(CurrencyType::Soft, soft);
    if (weaponScrolls > 0) World().inventory->AddMaterials("scroll_weapon", weaponScrolls);
  }
};

TEST_F(UpgradesTest, TheTablesGiveScrollsPriceRowsAndCaps) {
  const auto& equipment = *World().equipment;
  EXPECT_EQ(equipment.GetScrollByType(EquipmentType::Weapon)->ID(), "scroll_weapon");
  EXPECT_EQ(equipment.GetScrollByType(EquipmentType::Ring)->ID(), "scroll_ring");
  EXPECT_EQ(equipment.GetScrollByType(EquipmentType::Pet), nullptr);
  EXPECT_EQ(equipment.GetScrollByType(EquipmentType::None), nullptr) << "plain materials are no scrolls";
  // Rows are keyed by the level to be reached: 200 is the price of going from 2 to 3.
  EXPECT_EQ(equipment.GetProgressionData(3).SoftPrice, 200);
  EXPECT_EQ(equipment.GetUpgradeData(EquipmentType::Weapon, Rarity::Uncommon)->MaxLevel, 3);
  // A missing upgrade row is an ordinary answer, null, while a missing price row, below, throws.
  EXPECT_EQ(equipment.GetUpgradeData(EquipmentType::Weapon, Rarity::Epic), nullptr);
  // Caught by hand rather than with EXPECT_THROW because the message, including the level, is
  // checked too.
  try {
    (void)equipment.GetProgressionData(5);
    ADD_FAILURE() << "no row for level 5";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Cannot find equipment progression data for level 5");
  }
}

TEST_F(UpgradesTest, CapsAndCostConditions) {
  auto& world = World();
  struct Row {
    std::string id;
    int32_t level;
    bool canUpgrade;
    bool belowMax;
  };
  const Row rows[] = {
      {"revolvers", 1, true, true},
      {"revolvers", 3, false, false},  // at its maximum level 3
      {"plate", 4, false, true},       // below its maximum, but level 5 has no price row
      {"heavy", 1, false, false},      // no upgrade row for a rare weapon
  };
  for (const auto& row : rows) {
    const auto item = world.Add(row.id, row.level);
    // The two answers differ for the plate at level 4: ConditionMaxLevel looks at the cap alone,
    // while CanUpgradeEquipment also needs a price row for the next level.
    EXPECT_EQ(world.equipment->CanUpgradeEquipment(item), row.canUpgrade) << row.id << " " << row.level;
    EXPECT_EQ(world.equipment->ConditionMaxLevel(item), row.belowMax) << row.id << " " << row.level;
  }
  // Plenty of both prices, so a refusal of the capped revolvers cannot be blamed on cost.
  Fund(100000, 100);
  EXPECT_FALSE(world.equipment->ConditionAll(world.Add("revolvers", 3))) << "at the cap nothing helps";
  EXPECT_FALSE(world.equipment->ConditionCostScroll(EquipmentType::Pet, 2)) << "a kind without a scroll";
  EXPECT_FALSE(world.equipment->ConditionAll(world.Add("wolf")));
  // The same kind gives false for level 2 but throws for level 9: the price row is looked up even
  // when the kind has no scroll.
  EXPECT_THROW((void)world.equipment->ConditionCostScroll(EquipmentType::Pet, 9), std::out_of_range);
}

TEST_F(UpgradesTest, ShortSoftCurrencyIsMadeUpByAnAdvertisementOnlyWhenOneMayBeShown) {
  auto& world = World();
  // Level 4 costs 1000 soft, so 900 leaves 100 missing. The weapon scrolls are of no use to the
  // ring, which gets its own three below.
  Fund(900, 3);
  const auto item = world.Add("ring_half", 3);
  world.inventory->AddMaterials("scroll_ring", 3);
  EXPECT_TRUE(world.equipment->ConditionCostScroll(EquipmentType::Ring, 4));
  EXPECT_FALSE(world.equipment->ConditionCostSoft(4));
  EXPECT_EQ(world.equipment->GetShortageCoinsToUpgrade(4), 100);
  // Not clamped at zero: level 2 costs 100, and 100 - 900 gives -800, a surplus.
  EXPECT_EQ(world.equipment->GetShortageCoinsToUpgrade(2), -800);
  struct Row {
    bool additionalAds;
    int32_t remaining;
    bool all;
  };
  // An advertisement needs both the setting and at least one showing left, so one row of the four
  // passes. The values change while the world is running, which requires the conditions to read
  // them at the time of the call.
  for (const Row row :
       {Row{false, 0, false}, Row{false, 2, false}, Row{true, 0, false}, Row{true, 1, true}}) {
    device.config->AdditionalAds = row.additionalAds;
    device.advertisement->remaining = row.remaining;
    EXPECT_EQ(world.equipment->IsPossibleShowAd(item), row.all);
    EXPECT_EQ(world.equipment->ConditionAll(item), row.all) << row.additionalAds << " " << row.remaining;
  }
}

TEST_F(UpgradesTest, AnUpgradePaysBothPricesAndRaisesItsRecordsInOrder) {
  auto& world = World();
  UpgradeJournal journal(*world.bus);
  Fund(250, 1);
  // Worn rather than just added, because the damage compared below comes from worn equipment.
  const auto item = world.Wear("revolvers");
  std::vector<std::string> order;
  auto changed = world.equipment->ItemChanged().Connect([&] { order.push_back("changed"); });
  // Writing down the level inside the callback proves that it was already raised when the signal
  // fired.
  auto upgraded = world.equipment->ItemUpgraded.Connect([&](const EquipmentItemInfo& view) {
    order.push_back("upgraded " + std::to_string(view.State->Level));
  });
  const float damageBefore = world.equipment->ItemDamage();

  ASSERT_TRUE(world.equipment->UpgradeEquipment(item));
  // The view taken before the upgrade shows the new level, since it refers to the same state as
  // the inventory.
  EXPECT_EQ(item.State->Level, 2);
  EXPECT_EQ(world.Soft(), 150);
  EXPECT_EQ(world.inventory->ItemCount("scroll_weapon"), 0);
  EXPECT_TRUE(world.inventory->GetMaterials().empty()) << "the spent scrolls' entry is gone";
  EXPECT_EQ(order, (std::vector<std::string>{"changed", "upgraded 2"}));
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"equipment upgraded", "item upgraded revolvers 2"}));
  EXPECT_FLOAT_EQ(world.equipment->ItemDamage(), damageBefore + 2.0f)
      << "the level bonus of an uncommon weapon";
  // Read from a restarted world, so the new level must have reached the save.
  EXPECT_EQ(Restart().inventory->GetEquipment().front().State->Level, 2);
}

TEST_F(UpgradesTest, ARefusedUpgradeLeavesScrollsLevelAndWalletUntouched) {
  struct Row {
    const char* what;
    int64_t soft;
    int32_t scrolls;
    int32_t level;
  };
  // Each row lacks one thing. With 150 soft the two scrolls would suffice, and with 500 soft one
  // scroll is missing, so both prices have to be checked before either is taken.
  const Row rows[] = {
      {"soft currency short", 150, 2, 2},  // level 3 costs 200 and 2 scrolls
      {"scrolls short", 500, 1, 2},
      {"at the maximum level", 5000, 5, 3},
  };
  for (const auto& row : rows) {
    auto& world = Start();
    Fund(row.soft, row.scrolls);
    UpgradeJournal journal(*world.bus);
    const auto item = world.Add("revolvers", row.level);
    EXPECT_FALSE(world.equipment->UpgradeEquipment(item)) << row.what;
    EXPECT_EQ(item.State->Level, row.level) << row.what;
    EXPECT_EQ(world.Soft(), row.soft) << row.what;
    EXPECT_EQ(world.inventory->ItemCount("scroll_weapon"), row.scrolls) << row.what;
    EXPECT_TRUE(journal.lines.empty()) << row.what;
  }
}

// ---- tarot cards -----------------------------------------------------------------------------------------

TEST_F(UpgradesTest, AnEquippedCommonCardBecomesTheRareCardInItsPlace) {
  auto& world = World();
  world.currency->AddCurrencyAmount(CurrencyType::Soft, 500);
  // Worn first so that it takes the first card place; the sun card then lands in the second, and
  // the test can tell "its place" from "the first place".
  world.Wear("card_moon_common");
  const auto card = world.Wear("card_sun_common", 3);
  const auto second = world.Add("card_sun_common");
  const auto third = world.Add("card_sun_common");
  const auto spare = world.Add("card_sun_common");
  UpgradeJournal journal(*world.bus);

  // The upgrade data asks for 3 common copies and 300 soft. Four copies are offered, and the
  // surplus one, last in the list, has to survive.
  ASSERT_TRUE(world.equipment->UpgradeTaroCard(card, {card, second, third, spare},
                                               TaroUpgradeData{TaroCardRareness::Common, 3, 300},
                                               TaroCardRareness::Rare));
  const auto placed = world.equipment->GetEquipmentState(EquipmentPlace::Card2);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->ID, "card_sun_rare");
  // The new card takes over level 3 from the worn card instead of starting again at 1.
  EXPECT_EQ(placed->Level, 3);
  EXPECT_TRUE(placed->IsEquiped);
  EXPECT_EQ(world.Soft(), 200);
  EXPECT_EQ(world.inventory->ItemCount("card_sun_common"), 1) << "the card and two more copies are consumed";
  EXPECT_EQ(world.inventory->GetEquipmentStateByUniqueID(spare.State->UniqueID), spare.State);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"equipment upgraded", "item upgraded card_sun_rare 3",
                                                     "card upgraded card_sun_rare Rare"}));
}

TEST_F(UpgradesTest, ARefusedCardUpgradeChangesNothingAndCostsNothing) {
  struct Row {
    const char* what;
    std::string card;
    int32_t copies;
    int64_t soft;
    bool listTwice;
  };
  // The moon row has enough copies and money, so the missing target card alone refuses it; 299 is
  // one short of the price.
  const Row rows[] = {
      {"no rare card of the moon", "card_moon_common", 3, 500, false},
      {"too few common cards", "card_sun_common", 2, 500, false},
      {"soft currency short", "card_sun_common", 3, 299, false},
      {"a copy listed twice", "card_sun_common", 3, 500, true},
  };
  for (const auto& row : rows) {
    auto& world = Start();
    world.currency->AddCurrencyAmount(CurrencyType::Soft, row.soft);
    const auto card = world.Wear(row.card);
    std::vector<EquipmentItemInfo> parts{card};
    // Counting starts at 1 because the worn card is already the first copy.
    for (int32_t i = 1; i < row.copies; ++i) parts.push_back(world.Add(row.card));
    // Leaves three copies in the inventory but two different ones in the list, so counting list
    // entries would wrongly accept it. Needs a row with at least three copies.
    if (row.listTwice) parts[2] = parts[1];
    UpgradeJournal journal(*world.bus);
    EXPECT_FALSE(world.equipment->UpgradeTaroCard(
        card, parts, TaroUpgradeData{TaroCardRareness::Common, 3, 300}, TaroCardRareness::Rare))
        << row.what;
    EXPECT_EQ(world.Soft(), row.soft) << row.what;
    EXPECT_EQ(world.inventory->ItemCount(row.card), row.copies) << row.what;
    // Compares the state itself, so a new card with the same id in this place would not pass.
    EXPECT_EQ(world.equipment->GetEquipmentState(EquipmentPlace::Card1), card.State) << row.what;
    EXPECT_TRUE(journal.lines.empty()) << row.what;
  }
}

TEST(TarotCardIds, EveryOccurrenceOfTheRarityIsReplaced) {
  using CL::Equipment::EquipmentManager;
  EXPECT_EQ(EquipmentManager::NextCardId("card_sun_common", Rarity::Common, Rarity::Rare), "card_sun_rare");
  EXPECT_EQ(EquipmentManager::NextCardId("rare_card_rare", Rarity::Rare, Rarity::Epic), "epic_card_epic");
  // The new word contains the old one, so the search must go on after the inserted text; starting
  // again from the front would find "epic" once more.
  EXPECT_EQ(EquipmentManager::NextCardId("card_epic", Rarity::Epic, Rarity::EnchantedEpic),
            "card_enchanted_epic");
  // The whole of "enchanted_epic" is replaced. Matching just "epic" would leave
  // "card_enchanted_legendary".
  EXPECT_EQ(EquipmentManager::NextCardId("card_enchanted_epic", Rarity::EnchantedEpic, Rarity::Legendary),
            "card_legendary");
}

}  // namespace
}  // namespace TW::RH::Tests::EquipmentTests
