/*
 * Checks the JSON form of the battle session, the resurrection record and the inventory, both as
 * files written by a store and as text from the records themselves. The two store tests follow one
 * path: register a state, save it, compare the file with a golden one, load it through a new
 * store, and write it again. The others work on records in memory: defaults, input that lacks
 * keys, and the packed text of wheel items. The golden states built in code and the JSON fixtures
 * describe the same data, so a change to one needs the same change in the other.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/ResurrectionManagerState.h"
#include "CoreLogic/Inventory/InventoryState.h"
#include "CoreLogic/TypeNames.h"
#include "ScenicLogic/SaveTestSupport.h"
#include "TestPaths.h"

namespace SaveTests {
namespace {

using namespace TW::RH::CoreLogic::BattleLogic;
using TW::RH::CoreLogic::Equipment::EquipmentState;
using TW::RH::CoreLogic::Equipment::Rarity;
using TW::RH::CoreLogic::Inventory::InventoryState;
using TW::RH::CoreLogic::Inventory::MaterialState;
using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;

class SessionRecordTest : public DataDirTest {
 protected:
  // Initializes the store before handing it out, so a test can register or read states at once. A
  // second call within a test opens the same data folder again, which is how a restart is played.
  std::unique_ptr<PerFileStateProvider> MakeStore() {
    PerFileStateProvider::Options options{dataDir, nullptr, {}, nullptr, false};
    auto store = std::make_unique<PerFileStateProvider>(std::move(options), recorder.Services());
    store->Initialize();
    return store;
  }
  // Plain json sorts its keys, so comparisons through this helper and Saved ignore key order; the
  // inventory test below parses with ordered_json because there the order counts.
  static nlohmann::json Golden(std::string_view name) {
    return nlohmann::json::parse(ReadText(TW::RH::Tests::FixturesDir() / "Saves" / name));
  }
  // Finds the file by the same StateFileName the store offers, so a test needs only the manager's
  // key.
  [[nodiscard]] nlohmann::json Saved(std::string_view managerKey) const {
    return nlohmann::json::parse(ReadText(SaveDir() / PerFileStateProvider::StateFileName(managerKey)));
  }

  // Its services go into each store, and as a fixture member it lives longer than the stores in
  // the test bodies.
  Recorder recorder;
};

// The record of a hero at level 3 with 120.5 experience, a pending level-up offer and a wheel whose
// winner fell off its list.
BattleManagerState GoldenSession() {
  BattleManagerState s;
  s.BattleSeed = 48213977;
  s.ProgressionState = TW::RH::CoreLogic::Characters::ProgressionState{120.5f, 3};
  s.ResourceRate = 1.5f;
  s.ChapterId = "chapter_1";
  s.TriedReviveOnce = true;
  s.CurrencyState = {250, 3, 12};
  // One id stands twice, with another between: the list has to keep both duplicates and order.
  s.InventoryState.Equipment = {"scroll_case", "ring_of_ash", "scroll_case"};
  s.InventoryState.Materials["scroll_weapon"] = 2;
  s.PlayerState =
      std::make_shared<PlayerState>(PlayerState{1, 87.25f, false, 1.2f, 0.5f, 2.0f, 1.1f, 0.05f, 4.5f});
  s.AbilityState.AppliedAbilities = {"front_arrow", "add_damage"};
  s.AbilityState.AppliedDefaultAbilities = {"knife_edge"};
  LevelUpSystemState levelUp;
  levelUp.LastGeneratedAbilities = std::vector<std::string>{"add_damage", "add_attack_speed", "front_arrow"};
  levelUp.IsApplied = true;
  levelUp.AdditionalLevelUpCount = 1;
  levelUp.LastTakenLevel = 2;
  s.LevelUpState = levelUp;
  s.DemonState.LastGeneratedAbilities = std::vector<std::string>{"decrease_maxHP"};
  // Each wheel item maps a reward's name to its parameters packed into one string. The three cover
  // several parameters, none at all, and a single one; the test unpacks the first two again after
  // loading.
  LuckyWheelSystemState::Parameters soft;
  soft["type"] = "mid";
  soft["count"] = "25";
  soft["experience"] = "10";
  LuckyWheelSystemState::Parameters ability;
  ability["ability_id"] = "add_damage";
  std::vector<LuckyWheelSystemState::SavedItem> wheel(3);
  wheel[0]["SoftCurrency"] = LuckyWheelSystemState::PackParameters(soft);
  wheel[1]["HardCurrency"] = LuckyWheelSystemState::PackParameters({});
  wheel[2]["Ability"] = LuckyWheelSystemState::PackParameters(ability);
  s.LuckyWheelState.LastGeneratedAbilities = wheel;
  s.LuckyWheelState.WinIndex = -1;
  s.EngineerSystemState.IsOffered = true;
  return s;
}

TEST_F(SessionRecordTest, TheSessionRecordIsWrittenWithTheSaveFilesKeysAndReadBackWhole) {
  constexpr auto key = TW::RH::CoreLogic::TypeNames::BattleManager;
  {
    // The block ends this store's life before the file is read and a second store opens the
    // folder.
    auto store = MakeStore();
    store->RegisterState(key, std::make_shared<BattleManagerState>(GoldenSession()));
    ASSERT_EQ(store->Save(false), TW::RH::CoreLogic::StateLoading::SaveStatus::Written);
  }
  EXPECT_EQ(Saved(key), Golden("BattleManagerState.json"));

  auto store = MakeStore();
  std::shared_ptr<BattleManagerState> loaded;
  ASSERT_TRUE(store->TryGetState(key, loaded));
  ASSERT_TRUE(loaded->ProgressionState);
  EXPECT_EQ(*loaded->ProgressionState, (TW::RH::CoreLogic::Characters::ProgressionState{120.5f, 3}));
  EXPECT_EQ(loaded->LevelUpState->LastGeneratedAbilities,
            GoldenSession().LevelUpState->LastGeneratedAbilities)
      << "a pending offer survives a restart unchanged";
  EXPECT_EQ(loaded->LuckyWheelState.WinIndex, -1);
  const auto& wheel = *loaded->LuckyWheelState.LastGeneratedAbilities;
  ASSERT_EQ(wheel.size(), 3u);
  // Unpacking the loaded string shows that the packed form survives the trip through the file,
  // with its three parameters intact.
  const auto soft = LuckyWheelSystemState::UnpackParameters(wheel[0].find("SoftCurrency")->second);
  ASSERT_EQ(soft.size(), 3u);
  // The first key is the one inserted first; a container sorted by key would give "count" here.
  EXPECT_EQ(soft.begin()->first, "type");
  EXPECT_EQ(soft.find("count")->second, "25");
  EXPECT_TRUE(LuckyWheelSystemState::UnpackParameters(wheel[1].find("HardCurrency")->second).empty());
  std::string again;
  // Writing the loaded record again covers the fields that have no assertion of their own: one
  // lost in reading would differ from the golden file.
  loaded->WriteJson(again);
  EXPECT_EQ(nlohmann::json::parse(again), Golden("BattleManagerState.json"));
}

// Sub-records that are not set are written as null, not left out, so the key count stays at 17 for
// a fresh record. A key added to or removed from the record changes that number.
TEST_F(SessionRecordTest, ANewRecordHasTheDefaultsAndNullSubRecords) {
  const BattleManagerState fresh;
  std::string text;
  fresh.WriteJson(text);
  const auto json = nlohmann::json::parse(text);
  EXPECT_EQ(json.size(), 17u);
  EXPECT_TRUE(json["ProgressionState"].is_null());
  EXPECT_TRUE(json["PlayerState"].is_null());
  EXPECT_TRUE(json["LevelUpState"].is_null());
  EXPECT_TRUE(json["ChapterId"].is_null());
  EXPECT_EQ(json["ResourceRate"], 1);
  EXPECT_EQ(json["HasSavedSession"], true);
  EXPECT_EQ(json["CurrencyState"],
            nlohmann::json::parse(R"({"SoftCurrency":0,"HardCurrency":0,"HeroProgressCurrency":0})"));
}

TEST_F(SessionRecordTest, AnOlderRecordKeepsTheDefaultsOfKeysItLacksAndIgnoresUnknownOnes) {
  BattleManagerState read;
  // The text gives a seed but no ResourceRate, HasSavedSession or PlayerState. The seed must be
  // taken as 7, while the missing ones stay at 1, true and empty, as in a new record.
  read.ReadJson(nlohmann::json::parse(R"({"BattleSeed":7,"Retired":1,"ResurrectionCount":3})"));
  EXPECT_EQ(read.BattleSeed, 7);
  EXPECT_EQ(read.ResourceRate, 1.0f);
  EXPECT_TRUE(read.HasSavedSession);
  EXPECT_FALSE(read.PlayerState);
}

TEST(WheelItemText, UnpackingStopsAtTheFirstEmptyPieceAndTakesTheSecondPartAsValue) {
  // Pieces are split at ';' and each piece at ':'. "a:1" gives a = 1, "b:2:3" gives b = 2 and
  // drops the 3, and the empty piece between the two semicolons ends the reading, so "c:4" is not
  // reached. A piece with no ':' becomes a key with an empty value.
  const auto p = LuckyWheelSystemState::UnpackParameters("a:1;b:2:3;;c:4;");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.find("b")->second, "2");
  EXPECT_FALSE(p.contains("c"));
  EXPECT_EQ(LuckyWheelSystemState::UnpackParameters("flag").find("flag")->second, "");
}

TEST_F(SessionRecordTest, TheResurrectionRecordHasItsTwoKeys) {
  ResurrectionManagerState state;
  state.AdViews = 3;
  std::string text;
  state.WriteJson(text);
  // Compares raw text, so key order and the lack of spaces are fixed as well. IsFirstResurrection
  // is not set above: true is its default.
  EXPECT_EQ(text, R"({"AdViews":3,"IsFirstResurrection":true})");
}

// Materials are inserted in the order the golden file lists them, since the comparison below is
// sensitive to order.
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

TEST_F(SessionRecordTest, TheInventoryIsSavedWithItsKeysAndEnumerationsAsNumbers) {
  constexpr auto key = TW::RH::CoreLogic::TypeNames::InventoryManager;
  {
    auto store = MakeStore();
    store->RegisterState(key, GoldenInventory());
    ASSERT_EQ(store->Save(false), TW::RH::CoreLogic::StateLoading::SaveStatus::Written);
  }
  // Both sides are parsed with their key order kept; on a mismatch the saved JSON is printed
  // indented.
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
  // The last piece carries a rarity unlike the first one's, so this proves the number in the file
  // turns back into the right enumerator.
  EXPECT_EQ(loaded->Equipment[1]->Rarity, Rarity::EnchantedLegendary);
  EXPECT_EQ(loaded->Equipment[1]->UniqueID, "7c9e6679-7425-40de-944b-e07fc1f90ae7");
  std::string again;
  loaded->WriteJson(again);
  EXPECT_EQ(nlohmann::ordered_json::parse(again), golden);
}

}  // namespace
}  // namespace SaveTests
