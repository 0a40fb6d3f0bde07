/*
 * Saves an inventory through a file-backed store, compares the written JSON with a golden file,
 * then loads it through a second store and writes it once more against the same golden. The first
 * store is destroyed before the second is made, so the loaded inventory has come from the data
 * folder. The fixture supplies ready stores, and the golden values are built in code to mirror the
 * JSON file.
 */
#include <gtest/gtest.h>

#include "../Saves/SaveTestSupport.h"
#include "CoreLogic/Inventory/InventoryState.h"
#include "CoreLogic/TypeNames.h"
#include "TestPaths.h"

namespace SaveTests {
namespace {

using TW::RH::CoreLogic::Equipment::EquipmentState;
using TW::RH::CoreLogic::Equipment::Rarity;
using TW::RH::CoreLogic::Inventory::InventoryState;
using TW::RH::CoreLogic::Inventory::MaterialState;
using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;

class InventoryRecordTest : public DataDirTest {
 protected:
  std::unique_ptr<PerFileStateProvider> MakeStore() {
    PerFileStateProvider::Options options{dataDir, nullptr, {}, nullptr, false};
    auto store = std::make_unique<PerFileStateProvider>(std::move(options), recorder.Services());
    store->Initialize();
    return store;
  }
  // The stores are locals of the test bodies, so this outlives each store built on its services.
  Recorder recorder;
};

// Must agree with Saves/InventoryState.json value for value. The two pieces of equipment differ in
// each field, so a dropped or swapped field shows up in the comparison.
std::shared_ptr<InventoryState> GoldenInventory() {
  auto state = std::make_shared<InventoryState>();
  state->Materials["scroll_weapon"] = std::make_shared<MaterialState>(MaterialState{12, "scroll_weapon"});
  state->Materials["stone"] = std::make_shared<MaterialState>(MaterialState{1, "stone"});
  state->Equipment.push_back(std::make_shared<EquipmentState>(
      EquipmentState{true, 4, Rarity::Rare, false, "sword", "0f8fad5b-d9cb-469f-a165-70867728950e"}));
  state->Equipment.push_back(std::make_shared<EquipmentState>(EquipmentState{
      false, 1, Rarity::EnchantedLegendary, true, "crown", "7c9e6679-7425-40de-944b-e07fc1f90ae7"}));
  return state;
}

TEST_F(InventoryRecordTest, TheInventoryIsSavedWithItsKeysAndEnumerationsAsNumbers) {
  constexpr auto key = TW::RH::CoreLogic::TypeNames::InventoryManager;
  {
    auto store = MakeStore();
    store->RegisterState(key, GoldenInventory());
    ASSERT_EQ(store->Save(false), TW::RH::CoreLogic::StateLoading::SaveStatus::Written);
  }
  // ordered_json keeps keys as they stand in the text and compares them in that order, so a
  // reordered key fails here even when the values are equal.
  const auto saved =
      nlohmann::ordered_json::parse(ReadText(SaveDir() / PerFileStateProvider::StateFileName(key)));
  const auto golden =
      nlohmann::ordered_json::parse(ReadText(TW::RH::Tests::FixturesDir() / "Saves" / "InventoryState.json"));
  EXPECT_EQ(saved, golden) << saved.dump(2);

  auto store = MakeStore();
  std::shared_ptr<InventoryState> loaded;
  ASSERT_TRUE(store->TryGetState(key, loaded));
  ASSERT_EQ(loaded->Materials.size(), 2u);
  EXPECT_EQ(loaded->Materials.begin()->first, "scroll_weapon") << "the saved order comes back";
  ASSERT_EQ(loaded->Equipment.size(), 2u);
  EXPECT_EQ(loaded->Equipment[1]->Rarity, Rarity::EnchantedLegendary);
  EXPECT_EQ(loaded->Equipment[1]->UniqueID, "7c9e6679-7425-40de-944b-e07fc1f90ae7");
  std::string again;
  loaded->WriteJson(again);
  EXPECT_EQ(nlohmann::ordered_json::parse(again), golden);
}

}  // namespace
}  // namespace SaveTests
