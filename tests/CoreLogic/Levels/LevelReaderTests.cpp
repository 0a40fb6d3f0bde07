/*
 * Feeds small JSON texts through the level reader and checks the level, the null or the exception
 * that comes out. A text is parsed into an envelope of version and data. The serializer picks the
 * class registered for that version, lets it read the data, and migrates the result when the
 * version is older than the latest registered one. Later tests swap in a registry with two made-up
 * level classes to drive that migration, since the default one needs none for version 1. Waves are
 * the stateful part of a level: asking for one may reorder the stored list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Levels/LevelDataV1.h"
#include "CoreLogic/Levels/Serialization/Data/LevelSerializationData.h"
#include "CoreLogic/Levels/Serialization/LevelDataMigrationTool.h"
#include "CoreLogic/Levels/Serialization/LevelSerializator.h"

namespace {

using namespace TW::RH::CoreLogic::Levels;
using namespace TW::RH::CoreLogic::Levels::Serialization;
using TW::RH::Common::Vector2Int;
using TW::RH::Common::Json::JsonReadError;
using TW::RH::CoreLogic::Levels::Serialization::Data::LevelSerializationData;

// Runs both stages, parsing the envelope and then building the level, so an exception from either
// reaches the caller. The result can be null, which is why tests that dereference it assert first
// or rely on text that has data.
std::shared_ptr<ILevelData> ReadLevel(const std::string& text) {
  return LevelSerializator().Deserialize(LevelSerializationData::Parse(text));
}

// Pastes the data in as raw JSON without quoting or checking it, so a caller can pass a wrong kind
// of value such as [] and have it reach the reader inside a well-formed envelope.
std::string Version1(const std::string& data) {
  return R"({"version": 1, "data": )" + data + "}";
}

// What a read level holds, in a form one line of a table can state.
struct Shape {
  std::string id;
  uint32_t height = 0;
  size_t blocks = 0;
  size_t traps = 0;
  int32_t waves = 0;
};

// The fields left out of a case state the defaults: an absent id reads as empty text and an absent
// height as 0. Conversions go both ways between numbers and text, so id 12 becomes "12" and height
// "9" becomes 9.
TEST(LevelReader, ReadsWhatTheFileHoldsAndDefaultsTheRest) {
  const struct {
    const char* label;
    std::string text;
    Shape expected;
  } cases[] = {
      {"id and height only", Version1(R"({"id": "L", "height": 20})"), {"L", 20, 0, 0, 0}},
      {"empty data", Version1("{}"), {"", 0, 0, 0, 0}},
      {"keys in any case",
       Version1(R"({"ID": "L", "Height": 7, "BLOCKS": [{"Id": "wall"}],
          "Monster_Waves": [{"ID": 0}], "CHAIN_SAWS": [{"id": "saw"}]})"),
       {"L", 7, 1, 1, 1}},
      {"envelope keys in any case", R"({"Version": 1, "DATA": {"id": "L"}})", {"L", 0, 0, 0, 0}},
      {"unknown keys are ignored",
       Version1(R"({"id": "L", "theme": "forest", "blocks": [{"id": "wall",
          "colour": "red"}]})"),
       {"L", 0, 1, 0, 0}},
      {"null lists read as empty",
       Version1(R"({"id": "L", "blocks": null, "monster_waves": null,
          "chain_saws": null})"),
       {"L", 0, 0, 0, 0}},
      {"a key given twice keeps its last value",
       Version1(R"({"id": "first", "ID": "second"})"),
       {"second", 0, 0, 0, 0}},
      {"numeric text is a number", Version1(R"({"id": 12, "height": "9"})"), {"12", 9, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const auto level = ReadLevel(c.text);
    // A fatal assertion, because the checks below dereference the level.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Id(), c.expected.id);
    EXPECT_EQ(level->Height(), c.expected.height);
    EXPECT_EQ(level->Blocks().size(), c.expected.blocks);
    EXPECT_EQ(level->ChainsawTraps().size(), c.expected.traps);
    EXPECT_EQ(level->GetWavesCount(), c.expected.waves);
  }
}

TEST(LevelReader, ReadsEveryFieldOfABlockAndOfATrap) {
  const auto level = ReadLevel(Version1(R"({"blocks": [
      {"id": "gate", "position": {"x": 4, "y": 9}, "isObstacle": true, "parent": {"X": 3, "Y": 9},
       "children": [{"x": 5, "y": 9}, {"x": 6, "y": 9}], "timer": 2.5},
      {"id": "wall", "children": null},
      {"id": "wall"}],
    "chain_saws": [{"id": "saw", "start": {"x": 2, "y": 3}, "end": {"x": 2, "y": 9}}]})"));
  // Stops the test here if a block is missing, as the code below indexes positions 0 to 2.
  ASSERT_EQ(level->Blocks().size(), 3u);
  const Block& gate = level->Blocks()[0];
  EXPECT_EQ(gate.id, "gate");
  EXPECT_EQ(gate.position, Vector2Int(4, 9));
  EXPECT_TRUE(gate.isObstacle);
  EXPECT_EQ(gate.parent, Vector2Int(3, 9));
  // The extra parentheses keep the commas inside the braces from being taken as separators between
  // macro arguments.
  EXPECT_EQ(gate.children, (std::vector<Vector2Int>{{5, 9}, {6, 9}}));
  EXPECT_FLOAT_EQ(gate.timer, 2.5f);
  // Block 1 gives children as null and block 2 leaves the key out. Both must end up with the same
  // defaults.
  for (const size_t bare : {1u, 2u}) {
    const Block& block = level->Blocks()[bare];
    EXPECT_TRUE(block.IsValid());
    EXPECT_TRUE(block.children.empty()) << "absent or null children read as an empty list";
    EXPECT_EQ(block.timer, 0.0f);
    EXPECT_FALSE(block.isObstacle);
    EXPECT_EQ(block.position, Vector2Int(0, 0));
  }
  ASSERT_EQ(level->ChainsawTraps().size(), 1u);
  EXPECT_EQ(level->ChainsawTraps()[0].start, Vector2Int(2, 3));
  EXPECT_EQ(level->ChainsawTraps()[0].end, Vector2Int(2, 9));
  EXPECT_TRUE(level->ChainsawTraps()[0].IsValid());
}

// A path is valid when its ends share x or share y, and the trap also needs an id with something
// other than white space in it. The two extreme cases guard the arithmetic: a test that multiplies
// the differences would accept the 65536 diagonal, and one that subtracts 32-bit ends would
// overflow on the widest row.
TEST(LevelReader, ChainsawTrapsRunAlongOneRowOrColumnAndHaveAnId) {
  const struct {
    const char* id;
    Vector2Int start, end;
    bool valid;
  } cases[] = {
      {"saw", {2, 3}, {2, 9}, true},   // one column
      {"saw", {1, 4}, {8, 4}, true},   // one row
      {"saw", {2, 3}, {2, 3}, true},   // ends that coincide
      {"saw", {2, 3}, {4, 5}, false},  // diagonal
      {"   ", {2, 3}, {2, 9}, false},  // only spaces
      {"\t\n", {2, 3}, {2, 9}, false},
      {"", {2, 3}, {2, 9}, false},
      // 65536 * 65536 wraps to 0 in 32 bits: still a diagonal.
      {"saw", {0, 0}, {65536, 65536}, false},
      {"saw", {-2147483647 - 1, 0}, {2147483647, 0}, true},
  };
  for (const auto& c : cases) {
    // The id is printed in quotes so that blank and empty ids can be told apart in a failure
    // message.
    SCOPED_TRACE(testing::Message() << '"' << c.id << "\" " << c.start.x << "," << c.start.y << " -> "
                                    << c.end.x << "," << c.end.y);
    EXPECT_EQ(ChainsawTrap(c.id, c.start, c.end).IsValid(), c.valid);
  }
  // The path test alone ignores the id.
  EXPECT_TRUE(ChainsawTrap::IsValidPath({2, 3}, {2, 9}));
  EXPECT_FALSE(ChainsawTrap::IsValidPath({2, 3}, {4, 5}));
  // A crooked trap in a file is read as it is; the stage leaves it out.
  const auto level = ReadLevel(Version1(R"({"chain_saws": [{"id": " ", "start": {"x": 2, "y": 3}}]})"));
  ASSERT_EQ(level->ChainsawTraps().size(), 1u);
  // The blank id alone makes this trap invalid, whatever its end reads as, yet the reader still
  // returned it in the list.
  EXPECT_FALSE(level->ChainsawTraps()[0].IsValid());
}

// Paths start inside data, not at the envelope, so a bad height is reported as "height" and data
// of the wrong kind as "". List positions count from 0: an empty id in the second block gives
// "blocks[1]". A bad cell in a list of cells is reported by the list, "blocks[0].children",
// without its own index. Version 4294967297 is 2^32 + 1, which would pass for version 1 if it were
// cut to 32 bits instead of refused.
TEST(LevelReader, RefusesFilesItCannotReadAndSaysWhere) {
  const struct {
    const char* label;
    std::string text;
    const char* where;  // the path of the bad value, or "" for the file as a whole
  } cases[] = {
      {"not JSON", "{\"version\": 1, ", ""},
      {"empty text", "", ""},
      {"not an object", "[1, 2]", ""},
      {"too deeply nested", std::string(600, '[') + std::string(600, ']'), ""},
      {"version is not an integer", R"({"version": "one", "data": {}})", "version"},
      {"version beyond 32 bits", R"({"version": 4294967297, "data": {}})", "version"},
      {"data is not an object", Version1("[]"), ""},
      {"a block with an empty id", Version1(R"({"blocks": [{"id": "wall"}, {"id": ""}]})"), "blocks[1]"},
      {"a block without an id", Version1(R"({"blocks": [{"position": {"x": 1, "y": 1}}]})"), "blocks[0]"},
      {"a monster without an id", Version1(R"({"monster_waves": [{"id": 0, "blocks": [{"id": null}]}]})"),
       "monster_waves[0].blocks[0]"},
      {"a null block", Version1(R"({"blocks": [null]})"), "blocks[0]"},
      {"a null wave", Version1(R"({"monster_waves": [{"id": 0}, null]})"), "monster_waves[1]"},
      {"a list that is not an array", Version1(R"({"blocks": {"id": "wall"}})"), "blocks"},
      {"a negative height", Version1(R"({"height": -1})"), "height"},
      {"a fractional height", Version1(R"({"height": 2.5})"), "height"},
      {"a cell that is not an object", Version1(R"({"blocks": [{"id": "w", "position": [1, 2]}]})"),
       "blocks[0].position"},
      {"a cell beyond 32 bits", Version1(R"({"blocks": [{"id": "w", "children": [{"x": 3000000000}]}]})"),
       "blocks[0].children"},
      {"a cell of text", Version1(R"({"chain_saws": [{"id": "s", "end": {"x": "far"}}]})"),
       "chain_saws[0].end"},
      {"a timer beyond float", Version1(R"({"blocks": [{"id": "w", "timer": 1e300}]})"), "blocks[0].timer"},
      {"a wave id of text", Version1(R"({"monster_waves": [{"id": "first"}]})"), "monster_waves[0].id"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      (void)ReadLevel(c.text);
      // Reached only when the read did not throw. An exception of another type is not caught here,
      // so it ends the test as a failure instead of moving on to the next case.
      ADD_FAILURE() << "read without complaint";
    } catch (const JsonReadError& error) {
      EXPECT_EQ(error.Path(), c.where) << error.what();
    }
  }
}

// Two outcomes are kept apart. A known version with absent or null data gives a null level, while
// a version with no registered class throws, and an envelope with no version at all is treated
// like an unknown one.
TEST(LevelReader, AFileWithoutDataOrOfAnUnknownVersion) {
  EXPECT_EQ(ReadLevel(R"({"version": 1})"), nullptr);
  EXPECT_EQ(ReadLevel(R"({"version": 1, "data": null})"), nullptr);
  for (const char* text : {R"({"version": 2, "data": {"id": "L"}})", R"({"data": {"id": "L"}})",
                           R"({"version": -1, "data": {}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW((void)ReadLevel(text), LevelDataVersionNotFoundException);
  }
  // Asking for the type directly throws in the same way as reading a file of that version.
  EXPECT_THROW((void)LevelSerializator().GetLevelDataType(2), LevelDataVersionNotFoundException);
  EXPECT_EQ(LevelSerializator().GetLevelDataType(1).Name, "LevelDataV1");
}

TEST(LevelReader, WavesStoredOutOfOrderAreSortedOnceWhenAsked) {
  const auto level = ReadLevel(Version1(R"({"monster_waves": [
      {"id": 1, "blocks": [{"id": "enemy_slime"}]},
      {"id": 0, "blocks": [{"id": "enemy_bat"}, {"id": "enemy_bat"}]},
      {"id": 2, "blocks": []}]})"));
  // The count is right before any sort has taken place, since it does not depend on the order of
  // the waves.
  ASSERT_EQ(level->GetWavesCount(), 3);
  // Position 0 holds wave 1 as stored, so the ids do not match and the list is sorted before the
  // answer is given. The two monsters checked below belong to the entry written second in the
  // file.
  const auto first = level->GetWave(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Id(), 0);
  EXPECT_EQ(first->Blocks().size(), 2u);
  // Now in order: wave 1 sits at position 1 and is returned without another sort.
  const auto second = level->GetWave(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Id(), 1);
  EXPECT_EQ(level->GetWave(2)->Id(), 2);
  EXPECT_EQ(level->GetWave(0), first) << "the same wave object each time";

  // Valid positions run from 0 to the count less one, so -1 and 3 give null here. A level with no
  // waves gives null even for 0.
  EXPECT_EQ(level->GetWave(-1), nullptr);
  EXPECT_EQ(level->GetWave(level->GetWavesCount()), nullptr);
  EXPECT_EQ(LevelDataV1().GetWave(0), nullptr);
}

// The number passed in is a position once the list is sorted. With ids 0, 2 and 5, GetWave(2)
// returns the wave with id 5, although a wave with id 2 exists at position 1.
TEST(LevelReader, AGapInTheWaveNumbersGivesTheWaveAtThatPlace) {
  // Waves 0, 2, 5: asking for 1 sorts and returns what stands second, whatever its id.
  const auto level = ReadLevel(Version1(R"({"monster_waves": [{"id": 5}, {"id": 0}, {"id": 2}]})"));
  EXPECT_EQ(level->GetWave(1)->Id(), 2);
  EXPECT_EQ(level->GetWave(2)->Id(), 5);
}

TEST(LevelReader, AWaveListsItsMonstersAfreshEachTime) {
  const auto level = ReadLevel(
      Version1(R"({"monster_waves": [{"id": 0, "blocks": [{"id": "enemy_bat"}, {"id": "enemy_slime"}]}]})"));
  const auto wave = level->GetWave(0);
  // The second pass would come out empty if the listing were a sequence used up by the first one.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<std::string> monsters;
    for (const std::string& id : wave->GetAllMonsters()) monsters.push_back(id);
    EXPECT_EQ(monsters, (std::vector<std::string>{"enemy_bat", "enemy_slime"}));
  }
  // Wave 3 against wave 0 orders by id. A null pointer is compared as id 0, so null and wave 0
  // come out equal, and the sign tells the order as in a C comparison function.
  const MonsterWave later(3);
  EXPECT_LT(MonsterWave::ComareById(wave.get(), &later), 0);
  EXPECT_GT(MonsterWave::ComareById(&later, nullptr), 0);
  EXPECT_EQ(MonsterWave::ComareById(nullptr, wave.get()), 0) << "a missing wave counts as id 0";
}

// Migrate gives back a new level even when the source is already of version 1, and builds new wave
// objects, so sorting or changing one level's waves cannot disturb the other.
TEST(LevelMigration, AVersionOneLevelIsCopiedWithWavesOfItsOwn) {
  const auto source = ReadLevel(Version1(R"({"id": "L", "height": 12,
      "blocks": [{"id": "wall", "position": {"x": 1, "y": 2}}],
      "chain_saws": [{"id": "saw", "end": {"x": 0, "y": 4}}],
      "monster_waves": [{"id": 0, "blocks": [{"id": "enemy_bat"}]}, {"id": 1}]})"));
  const auto migrated = LevelDataMigrationTool::Migrate(source);
  ASSERT_NE(migrated, nullptr);
  ASSERT_NE(migrated, source);
  EXPECT_EQ(migrated->Id(), "L");
  EXPECT_EQ(migrated->Height(), 12u);
  ASSERT_EQ(migrated->Blocks().size(), 1u);
  EXPECT_EQ(migrated->Blocks()[0].position, Vector2Int(1, 2));
  ASSERT_EQ(migrated->ChainsawTraps().size(), 1u);
  ASSERT_EQ(migrated->GetWavesCount(), 2);
  for (int32_t id = 0; id < 2; ++id) {
    EXPECT_EQ(migrated->GetWave(id)->Id(), id);
    EXPECT_EQ(migrated->GetWave(id)->Blocks().size(), source->GetWave(id)->Blocks().size());
    // Compares pointers, not contents: equal sizes above together with different addresses here
    // show a deep copy of the waves.
    EXPECT_NE(migrated->GetWave(id), source->GetWave(id)) << "distinct wave objects";
  }

  // A copy of any level as such takes no waves.
  const LevelDataV1 plain(static_cast<const ILevelData&>(*source));
  EXPECT_EQ(plain.Id(), "L");
  EXPECT_EQ(plain.Blocks().size(), 1u);
  // The source holds two waves, but this constructor sees just the general interface and leaves
  // them behind. Code that needs the waves has to go through Migrate.
  EXPECT_EQ(plain.GetWavesCount(), 0);
  // Null passes through, so the null level of a file without data can be handed on unchecked.
  EXPECT_EQ(LevelDataMigrationTool::Migrate(nullptr), nullptr);
}

// An older format read by a class derived from version 1, and one that is not.
class LevelDataV0 : public LevelDataV1 {
 public:
  // The registry takes the name and the version numbers from these two constants, so a class has
  // to declare both, along with Read, to be listed in a TypeList.
  static constexpr std::string_view kTypeName = "LevelDataV0";
  static constexpr int32_t kLevelDataVersions[] = {0};
  // Hides the Read of the base class. That one builds a plain version 1 object, so its content is
  // copied into a new object of this class to give the result the older type.
  static std::shared_ptr<LevelDataV0> Read(const nlohmann::ordered_json& data) {
    auto read = LevelDataV1::Read(data);
    return std::make_shared<LevelDataV0>(*read);
  }
  explicit LevelDataV0(const LevelDataV1& read) : LevelDataV1(read) {}
};

// Implements the interface without deriving from version 1, which is what leaves the migration no
// way to convert it. Its negative version number shows that versions below zero can be registered
// too.
class UnrelatedLevelData final : public ILevelData {
 public:
  static constexpr std::string_view kTypeName = "UnrelatedLevelData";
  static constexpr int32_t kLevelDataVersions[] = {-3};
  // Ignores the data and returns a real object, so a null result in the test must come from the
  // migration and not from the read.
  static std::shared_ptr<UnrelatedLevelData> Read(const nlohmann::ordered_json&) {
    return std::make_shared<UnrelatedLevelData>();
  }
  const std::string& Id() const override { return id_; }
  uint32_t Height() const override { return 0; }
  const std::vector<Block>& Blocks() const override { return blocks_; }
  const std::vector<ChainsawTrap>& ChainsawTraps() const override { return traps_; }
  int32_t GetWavesCount() const override { return 0; }
  std::shared_ptr<const MonsterWave> GetWave(int32_t) override { return nullptr; }

 private:
  std::string id_ = "unrelated";
  std::vector<Block> blocks_;
  std::vector<ChainsawTrap> traps_;
};

TEST(LevelMigration, OlderVersionsAreBroughtUpToTheCurrentOne) {
  const auto registry = std::make_shared<const LevelDataTypeRegistry>(
      LevelDataTypeRegistry::Of(TW::RH::Common::TypeList<LevelDataV0, LevelDataV1, UnrelatedLevelData>{}));
  // The highest of the registered versions 0, 1 and -3, whatever their place in the type list.
  // Levels of a lower version are migrated after reading.
  EXPECT_EQ(registry->LastSerializationVersion(), 1);
  const LevelSerializator serializator(registry);

  // Version 0 is below 1, so the data is read as LevelDataV0 and then converted. The wave has to
  // survive both copies.
  const auto old = serializator.Deserialize(LevelSerializationData::Parse(
      R"({"version": 0, "data": {"id": "old", "monster_waves": [{"id": 0}]}})"));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->Id(), "old");
  EXPECT_EQ(old->GetWavesCount(), 1);
  EXPECT_EQ(dynamic_cast<LevelDataV0*>(old.get()), nullptr) << "the current class, not the old one";
  EXPECT_NE(dynamic_cast<LevelDataV1*>(old.get()), nullptr);

  EXPECT_EQ(serializator.Deserialize(LevelSerializationData::Parse(R"({"version": -3, "data": {}})")),
            nullptr)
      << "a class that cannot be migrated gives none";
  // Missing data gives null for an older version as well, with no object to migrate.
  EXPECT_EQ(serializator.Deserialize(LevelSerializationData::Parse(R"({"version": 0})")), nullptr);
}

TEST(LevelMigration, ALaterRegistrationOfAVersionReplacesTheEarlierOne) {
  LevelDataTypeRegistry registry = LevelDataTypeRegistry::Of(TW::RH::Common::TypeList<LevelDataV0>{});
  EXPECT_EQ(registry.Find(0)->Name, "LevelDataV0");
  // Registering takes the version as an argument, so LevelDataV1 can stand under version 0 here
  // although it normally belongs to version 1. The entry is replaced, not added, and the latest
  // version stays 0.
  registry.Register(0, LevelDataType::Of<LevelDataV1>());
  EXPECT_EQ(registry.Find(0)->Name, "LevelDataV1");
  EXPECT_EQ(registry.LastSerializationVersion(), 0);
  // Find reports an unregistered version with null, where the serializer's lookup throws.
  EXPECT_EQ(registry.Find(1), nullptr);
}

}  // namespace
