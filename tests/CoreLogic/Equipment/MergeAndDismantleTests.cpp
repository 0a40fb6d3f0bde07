/*
 * Merging three equipment copies into one item, and dismantling an item for soft currency and
 * scrolls, are run here against a world built from the test definitions. The merge tests hand item
 * views to the fusion manager, then read the inventory, the worn places and the bus records to see
 * what changed. Dismantling goes in steps: SetCurrentItem works out the refund, Deconstruct
 * empties the place, removes the entry and pays, and ApplyReward closes the reward display and
 * notifies. The refusal tests compare the inventory with its earlier contents, or the wallet with
 * zero, since a refused call must leave no trace.
 */
#include <gtest/gtest.h>

#include "CoreLogic/Equipment/Events/EquipmentEvents.h"
#include "CoreLogic/ProgressionEvents.h"
#include "EquipmentWorld.h"
#include "EventRecorder.h"

namespace TW::RH::Tests::EquipmentTests {
namespace {

using CL::Currency::CurrencyType;

// Gives definition ids in list order, with one entry per copy. Two copies of one definition look
// the same here, so a test that cares which copy survived has to compare UniqueID or State
// instead.
std::vector<std::string> Ids(const std::vector<EquipmentItemInfo>& views) {
  std::vector<std::string> ids;
  for (const auto& view : views) ids.push_back(view.State->ID);
  return ids;
}

TEST_F(EquipmentTest, AMergeGivesTheResultAtTheHighestLevelAndRemovesTheThree) {
  auto& world = World();
  // The highest level stands in the middle, so a merge that took the level of the first or the
  // last copy would give 1 or 2 and fail.
  const std::vector<EquipmentItemInfo> three{world.Add("revolvers", 1), world.Add("revolvers", 4),
                                             world.Add("revolvers", 2)};
  EventRecorder<CL::Equipment::Events::ItemMergedEvent, CL::CraftFusedEvent> records(*world.bus);
  std::vector<std::string> merged;
  auto hook = world.fusion->ItemMerged.Connect(
      [&](const EquipmentItemInfo& view) { merged.push_back(view.State->ID); });

  const auto result = world.fusion->Merge(three);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->State->ID, "heavy");
  EXPECT_EQ(result->State->Level, 4);
  EXPECT_TRUE(result->State->IsNew);
  EXPECT_EQ(Ids(world.inventory->GetEquipment()), std::vector<std::string>{"heavy"});
  EXPECT_EQ(merged, std::vector<std::string>{"heavy"});
  EXPECT_EQ(records.Of<CL::Equipment::Events::ItemMergedEvent>().size(), 1u);
  // The record names the item that was made, not the definition that was consumed.
  EXPECT_EQ(records.Of<CL::CraftFusedEvent>(),
            std::vector<CL::CraftFusedEvent>{CL::CraftFusedEvent{"heavy"}});
}

TEST_F(EquipmentTest, AMergeKeepsThePlaceOfTheLastWornCopy) {
  struct Row {
    std::string id;
    std::vector<int> worn;  // which of the three copies are worn, in order
    EquipmentPlace place;
  };
  // In the second row both rings are worn and the right place, taken by the later copy, wins. In
  // the third nothing is worn, so the result must stay unworn as well.
  const Row rows[] = {
      {"revolvers", {1}, EquipmentPlace::Weapon},
      {"ring_half", {0, 2}, EquipmentPlace::RingRight},
      {"ring_half", {}, EquipmentPlace::None},
  };
  for (const auto& row : rows) {
    // A new world for each row keeps pieces worn in an earlier row from occupying places in this
    // one.
    auto& world = Start();
    std::vector<EquipmentItemInfo> three{world.Add(row.id), world.Add(row.id), world.Add(row.id)};
    for (const int index : row.worn) {
      EquipmentPlace place = EquipmentPlace::None;
      // CanEquipment fills in the place to use, so the second ring is sent to the place still free
      // rather than on top of the first.
      ASSERT_TRUE(world.equipment->CanEquipment(three[index].Data->Kind(), place));
      world.equipment->Equip(three[index], place);
    }
    const auto result = world.fusion->Merge(three);
    ASSERT_TRUE(result.has_value()) << row.id;
    // Starts as None because the lookup is expected to fail for an unworn result; the comparison
    // below then also shows that a failed lookup reports no place.
    EquipmentPlace place = EquipmentPlace::None;
    EXPECT_EQ(world.equipment->TryToGetEquipmentPlace(result->State->UniqueID, place),
              row.place != EquipmentPlace::None);
    EXPECT_EQ(place, row.place) << row.id;
    EXPECT_EQ(result->State->IsEquiped, row.place != EquipmentPlace::None);
    // With two rings worn before the merge the count must drop from 2 to 1: the result takes one
    // place and the other is left empty.
    EXPECT_EQ(world.equipment->GetEquipedItems().size(), row.place != EquipmentPlace::None ? 1u : 0u)
        << "the places of the consumed copies are empty";
  }
}

TEST_F(EquipmentTest, ARefusedMergeChangesNothing) {
  auto& world = World();
  const auto a = world.Add("revolvers");
  const auto b = world.Add("revolvers");
  const auto c = world.Add("revolvers");
  const auto plate = world.Add("plate");
  const auto plates = std::vector<EquipmentItemInfo>{plate, world.Add("plate"), world.Add("plate")};
  // The view outlives the entry: it is kept while its state is taken out of the inventory, which
  // gives a third copy that looks right but is no longer held.
  const auto gone = world.Add("revolvers");
  world.inventory->RemoveEquipment(gone.State);
  struct Row {
    const char* what;
    std::vector<EquipmentItemInfo> items;
  };
  // The plates are three different held copies of one definition, so nothing but the missing
  // fusion row can refuse them.
  const Row rows[] = {
      {"two items", {a, b}},
      {"four items", {a, b, c, c}},
      {"two definitions", {a, b, plate}},
      {"one entry twice", {a, b, b}},
      {"an entry no longer held", {a, b, gone}},
      {"no fusion row", plates},
  };
  // Taken after the removal above, so it holds three revolvers and three plates and serves as the
  // expected content after every refusal.
  const auto before = Ids(world.inventory->GetEquipment());
  EventRecorder<CL::CraftFusedEvent> records(*world.bus);
  for (const auto& row : rows) {
    EXPECT_FALSE(world.fusion->Merge(row.items).has_value()) << row.what;
    EXPECT_EQ(Ids(world.inventory->GetEquipment()), before) << row.what;
  }
  EXPECT_TRUE(records.Of<CL::CraftFusedEvent>().empty());
  // The counter-check: a, b and c do form a valid set, so the refusals above come from what was
  // altered in the rows and not from the copies themselves.
  EXPECT_TRUE(CL::Fusion::FusionManager::CanMerge({a, b, c}));
  EXPECT_FALSE(CL::Fusion::FusionManager::CanMerge({a, b}));
}

TEST_F(EquipmentTest, MergeCandidatesHeldThreeTimesComeBeforeRarerOnes) {
  auto& world = World();
  // The copies are added interleaved, so the grouping in the expected lists cannot come from the
  // order of insertion.
  world.Add("ring_half");
  world.Add("revolvers");
  world.Add("ring_half");
  world.Add("plate");  // no fusion row
  world.Add("ring_half");
  EXPECT_TRUE(world.fusion->HasFusion("revolvers"));
  EXPECT_FALSE(world.fusion->HasFusion("plate"));
  // A single revolvers is still listed although it cannot be merged yet; the plate is left out
  // altogether. Three rings come first despite their lower rarity, because having enough copies
  // outranks rarity.
  EXPECT_EQ(Ids(world.fusion->GetEquipmentForFuse()),
            (std::vector<std::string>{"ring_half", "ring_half", "ring_half", "revolvers"}));
  world.Add("revolvers");
  world.Add("revolvers");
  EXPECT_EQ(Ids(world.fusion->GetEquipmentForFuse()),
            (std::vector<std::string>{"revolvers", "revolvers", "revolvers", "ring_half", "ring_half",
                                      "ring_half"}))
      << "among items held three times the rarer weapon comes first";
}

TEST_F(EquipmentTest, TwoFusionRowsOfOneDefinitionStopTheBuild) {
  Device other;
  std::string text(kEquipmentDefinitions);
  // Must match the definitions text character for character. If it is not found, replace throws
  // before the world is built and the test fails instead of passing by accident.
  const std::string row = R"({"from":"revolvers","to":"heavy"})";
  text.replace(text.find(row), row.size(), row + "," + R"({"from":"revolvers","to":"plate"})");
  EquipmentWorld world(other, text);
  // Loading the definitions succeeds; the doubled row is detected when the fusion manager is first
  // requested and built.
  world.items->Setup();
  EXPECT_THROW((void)world.provider->GetRequiredService<CL::Fusion::FusionManager>(), std::invalid_argument);
}

// ---- dismantling
// ---------------------------------------------------------------------------------------------

TEST_F(EquipmentTest, TheRefundIsWhatTheLevelsCostPlusAShareThatTriplesWithRarity) {
  struct Row {
    std::string id;
    int32_t level;
    int32_t soft;
    int32_t scrolls;
    std::string scroll;
  };
  // Level 2 costs 100 soft and 1 scroll, level 3 costs 200 and 2, which gives the plate's 300 and
  // 3. The share of 500 soft and 2 scrolls is multiplied by 1, 3 or 9 for common, uncommon and
  // rare.
  const Row rows[] = {
      {"plate", 3, 4800, 21, "scroll_armor"},      // rare: 300 + 500 x 9, 3 + 2 x 9
      {"ring_half", 1, 500, 2, "scroll_ring"},     // common, level 1: the first row is paid too
      {"revolvers", 2, 1600, 7, "scroll_weapon"},  // uncommon: 100 + 500 x 3, 1 + 2 x 3
  };
  for (const auto& row : rows) {
    auto& world = Start();
    // Selecting the item is enough to compute the refund, so the amounts can be shown before
    // anything is dismantled.
    world.deconstruct->SetCurrentItem(world.Add(row.id, row.level));
    EXPECT_EQ(world.deconstruct->SoftCount(), row.soft) << row.id;
    EXPECT_EQ(world.deconstruct->ScrollCount(), row.scrolls) << row.id;
    ASSERT_NE(world.deconstruct->Scroll(), nullptr);
    EXPECT_EQ(world.deconstruct->Scroll()->ID(), row.scroll);
    EXPECT_EQ(world.deconstruct->RewardItems()->SoftCurrency, row.soft);
  }
  auto& world = Start();
  EXPECT_THROW(world.deconstruct->SetCurrentItem(world.Add("plate", 5)), std::out_of_range)
      << "level 5 has no price row";
}

TEST_F(EquipmentTest, DismantlingEmptiesThePlaceRemovesTheItemAndPaysOnce) {
  auto& world = World();
  const auto plate = world.Wear("plate", 3);
  // Starts false, so the test also fails if the unequip signal is not raised at all.
  bool heldWhenUnequipped = false;
  auto unequipped = world.equipment->ItemUnequipped.Connect([&](const auto& entry, EquipmentPlace) {
    heldWhenUnequipped = world.inventory->GetEquipmentStateByUniqueID(entry->UniqueID) != nullptr;
  });
  int notified = 0;
  auto done = world.deconstruct->OnItemsDeconstruct.Connect([&] { ++notified; });
  EventRecorder<CL::Equipment::Events::ItemDeconstructedEvent, CL::ItemDismantledEvent> records(*world.bus);

  world.deconstruct->SetCurrentItem(plate);
  world.deconstruct->Deconstruct();
  EXPECT_TRUE(heldWhenUnequipped) << "the place is emptied before the entry goes";
  EXPECT_EQ(world.equipment->GetEquipmentState(EquipmentPlace::Armor), nullptr);
  EXPECT_TRUE(world.inventory->GetEquipment().empty());
  EXPECT_EQ(world.Soft(), 4800) << "credited with the removal";
  EXPECT_EQ(world.inventory->ItemCount("scroll_armor"), 21);
  EXPECT_EQ(records.Of<CL::ItemDismantledEvent>(),
            std::vector<CL::ItemDismantledEvent>{CL::ItemDismantledEvent{"plate"}});
  EXPECT_EQ(records.Of<CL::Equipment::Events::ItemDeconstructedEvent>().size(), 1u);
  EXPECT_EQ(notified, 0) << "the reward display is still open";

  // Closing the display raises the one notification. The following pair of calls finds no current
  // item, so it neither pays nor notifies again.
  world.deconstruct->ApplyReward();
  world.deconstruct->Deconstruct();
  world.deconstruct->ApplyReward();
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(world.Soft(), 4800) << "a second call pays nothing";
  EXPECT_EQ(Restart().currency->GetCurrencyAmount(CurrencyType::Soft), 4800) << "the refund is in the save";
}

TEST_F(EquipmentTest, WhatCannotBeDismantledStays) {
  auto& world = World();
  const auto idol = world.Add("idol");
  world.deconstruct->SetCurrentItem(idol);
  world.deconstruct->Deconstruct();
  const auto ring = world.Add("ring_half");
  // Replaces the idol as current item. The ring is then removed behind the manager's back, so the
  // refund computed at selection must not be paid for an entry that is gone.
  world.deconstruct->SetCurrentItem(ring);
  world.inventory->RemoveEquipment(ring.State);
  world.deconstruct->Deconstruct();
  world.deconstruct->Deconstruct();
  EXPECT_EQ(Ids(world.inventory->GetEquipment()), std::vector<std::string>{"idol"});
  EXPECT_EQ(world.Soft(), 0);
  EXPECT_EQ(world.inventory->ItemCount("scroll_ring"), 0);
}

}  // namespace
}  // namespace TW::RH::Tests::EquipmentTests
