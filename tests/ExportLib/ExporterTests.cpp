/*
 * Checks the two-way conversion between workbook sheets and typed record collections. The exporter
 * tests build small tables in memory and look at the records read from them or at the exact error
 * text. The importer tests go the other way, from JSON collections to typed tables, and one of
 * them writes a real workbook and exports it again to prove that nothing is lost. Both directions
 * depend on the declared definition sheets, whose names, field order and empty-cell rules are
 * tested first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ExportLib/DefinitionSheets.h"
#include "ExportLib/Exporters/DefaultExporter.h"
#include "ExportLib/Importers/BaseImporter.h"
#include "ExportLib/WorkbookReader.h"
#include "ExportLib/WorkbookWriter.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Sheets {
namespace {

using ExportLib::CellValue;
using ExportLib::Exporters::DefaultExporter;
using ExportLib::Exporters::ExportError;

constexpr const char* kABTesting = "TW.RH.CoreLogic.ABTesting.ABTestingData";
constexpr const char* kPushPriority = "TW.RH.CoreLogic.PushNotifications.PushPriority";
constexpr const char* kMergeOffer = "TW.RH.CoreLogic.MergeOfferModule.Data.MergeOfferStoreEntity";

// An empty string becomes a default cell, while a string of spaces stays a text cell. Tests use
// both to cover the two ways a cell can be blank.
ExportLib::Row TextRow(const std::vector<std::string>& texts) {
  ExportLib::Row row;
  for (const auto& text : texts) row.push_back(text.empty() ? CellValue() : CellValue::Text(text));
  return row;
}

ExportLib::Table TableOf(std::string name, const std::vector<std::vector<std::string>>& rows) {
  ExportLib::Table table{std::move(name), {}};
  for (const auto& row : rows) table.rows.push_back(TextRow(row));
  return table;
}

// The lookup result is dereferenced at once, so the type passed in must have a declared sheet.
const ExportLib::RecordSheet& SheetNamed(const char* type) {
  return *ExportLib::FindDefinitionSheet(type);
}

// Turns the outcome into a string that tests can compare. A table that exports without error gives
// "no failure", which matches none of the expected messages, and exceptions other than ExportError
// pass through and fail the test.
std::string ExportFailure(const ExportLib::Table& table, const char* type) {
  try {
    (void)DefaultExporter().GetParsedObjectsFromTable(table, SheetNamed(type));
  } catch (const ExportError& error) {
    return error.what();
  }
  return "no failure";
}

TEST(DefinitionSheets, DeclareEveryRuleOnAFieldOfTheirType) {
  // Building the list checks each declaration against the type's field list.
  ASSERT_FALSE(ExportLib::DefinitionSheets().empty());
  for (const auto& sheet : ExportLib::DefinitionSheets()) {
    SCOPED_TRACE(std::string(sheet->FullTypeName()));
    // Compares addresses, so the lookup must return the very sheet held in the list, not an equal
    // one. Two sheets declared for one type would fail here.
    EXPECT_EQ(ExportLib::FindDefinitionSheet(sheet->FullTypeName()), sheet.get());
    EXPECT_FALSE(sheet->Fields().empty());
  }
  EXPECT_EQ(SheetNamed("TW.RH.CoreLogic.Equipment.EquipmentData").SheetName(), "Equipment");
  EXPECT_EQ(SheetNamed("TW.RH.CoreLogic.Chapters.StageData").SheetName(), "Chapter");
  EXPECT_EQ(SheetNamed("TW.RH.CoreLogic.Chapters.ChapterDescriptionData").SheetName(), "Chapters Info");
  EXPECT_EQ(SheetNamed("TamberWorks.TutorialStepLocksData").SheetName(), "TutorialStepsLock");
  // The lookup also accepts a type name followed by its assembly, and finds the same sheet as for
  // the bare name.
  EXPECT_EQ(ExportLib::FindDefinitionSheet(std::string(kABTesting) + ", Assembly-CSharp"),
            &SheetNamed(kABTesting));
}

TEST(DefinitionSheets, EmptyCellRulesStandOnTheirColumns) {
  struct Case {
    const char* type;
    const char* column;
    // No value means that no default is declared, which differs from a default of 0. With
    // newIfEmpty also false, an empty cell is an error.
    std::optional<int64_t> defaultIfEmpty;
    bool newIfEmpty;
  };
  const Case cases[] = {
      {kMergeOffer, "Discount", 0, false},
      {kMergeOffer, "Rarity", 0, false},
      {"TW.RH.CoreLogic.Offer.Data.OfferPackData", "Time", 0, false},
      {"TW.RH.CoreLogic.Offer.Data.OfferPackData", "Discount", 0, false},
      {"TW.RH.CoreLogic.Shop.Data.PremiumChestPackData", "LegendaryPercent", 0, false},
      {"TW.RH.CoreLogic.Equipment.EquipmentData", "Priority", 999, false},
      {"TW.RH.CoreLogic.DailyQuests.Progress.ProgressRewardData", "LevelMax", -1, false},
      {"TW.RH.CoreLogic.DailyQuests.Data.QuestRule", "LevelMin", -1, false},
      {"TW.RH.CoreLogic.DailyQuests.Data.QuestRule", "TalentsLevelMin", std::nullopt, true},
      {"TW.RH.CoreLogic.Chapters.StageData", "Уровни", std::nullopt, true},
      // The lock table's switch has no rule: an empty cell is an error there.
      {"TamberWorks.TutorialStepLocksData", "IsLocked", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.column);
    const auto& fields = SheetNamed(c.type).Fields();
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const ExportLib::SheetField& f) {
      // Matches the sheet's column heading, which can differ from the field's JSON name: the
      // column "LevelMin" fills "lvlMin".
      return f.ColumnName() == c.column;
    });
    ASSERT_NE(field, fields.end());
    EXPECT_EQ(field->defaultIfEmpty, c.defaultIfEmpty);
    EXPECT_EQ(field->newIfEmpty, c.newIfEmpty);
  }
}

// Fields() lists the inherited id first, while ExporterOrder() starts with the type's own
// IsEnabled. The order shows in error messages, since the first field without a column is the one
// reported.
TEST(DefinitionSheets, ExporterReadsOwnFieldsBeforeTheBasesAndImporterWritesTheBaseFirst) {
  const auto& sheet = SheetNamed(kABTesting);
  ASSERT_EQ(sheet.Fields().size(), 2u);
  EXPECT_EQ(sheet.Fields()[0].name, "id");
  EXPECT_EQ(sheet.Fields()[0].ColumnName(), "Id");
  EXPECT_EQ(sheet.ExporterOrder()[0]->name, "IsEnabled");
}

// The first non-blank row is taken as the header, here "Balance" and "v2", and the real header
// below it is not searched for. Neither field matches, and IsEnabled is named because own fields
// are read before the inherited id. The message ends with the header cells joined by "#".
TEST(DefaultExporter, AHeaderRowThatIsNotFirstFailsOnTheFirstUnmatchedField) {
  const auto table = TableOf("ABTestingData", {{"", ""}, {"Balance", "v2"}, {"Id", "IsEnabled"}, {"a", "1"}});
  EXPECT_EQ(ExportFailure(table, kABTesting),
            "Not found property with ID:IsEnabled in table ABTestingData, data Balance#v2");
}

// The heading "Id" is preferred even though "ID" stands further left, so "upper" is passed over.
// Of the two "Id" columns the left one supplies "mixed", and "late" is ignored.
TEST(DefaultExporter, IdWinsOverIDAndARepeatedHeaderKeepsItsLeftmostColumn) {
  const auto table =
      TableOf("ABTestingData", {{"ID", "IsEnabled", "Id", "Id"}, {"upper", "1", "mixed", "late"}});
  const auto collection = DefaultExporter().GetParsedObjectsFromTable(table, SheetNamed(kABTesting));
  ASSERT_EQ(collection.Data.size(), 1u);
  EXPECT_EQ(collection.Data[0]["id"], "mixed");
  EXPECT_EQ(collection.TypeName, kABTesting);
}

// No field maps to Comment, so its note cannot keep the first data row alive. The two spaces under
// IsEnabled count as blank too.
TEST(DefaultExporter, SkipsRowsWhoseMappedCellsAreBlankEvenWithTextElsewhere) {
  const auto table =
      TableOf("ABTestingData", {{"Id", "IsEnabled", "Comment"}, {"", "  ", "ignored note"}, {"b", "0", ""}});
  const auto collection = DefaultExporter().GetParsedObjectsFromTable(table, SheetNamed(kABTesting));
  ASSERT_EQ(collection.Data.size(), 1u);
  EXPECT_EQ(collection.Data[0]["id"], "b");
}

TEST(DefaultExporter, ASheetWithoutANonBlankRowFails) {
  EXPECT_NE(ExportFailure(TableOf("ABTestingData", {{"", " "}}), kABTesting).find("holds no non-blank row"),
            std::string::npos);
  EXPECT_NE(ExportFailure(TableOf("ABTestingData", {}), kABTesting).find("holds no non-blank row"),
            std::string::npos);
}

// Rows are counted from 1 with the header included: "a" is in row 2 and "yes" in row 3.
TEST(DefaultExporter, ACellThatDoesNotConvertNamesItsSheetRowAndColumn) {
  const auto table = TableOf("ABTestingData", {{"Id", "IsEnabled"}, {"a", "1"}, {"b", "yes"}});
  EXPECT_EQ(ExportFailure(table, kABTesting),
            "sheet \"ABTestingData\", row 3, column \"IsEnabled\": \"yes\" is not a number");
}

// A table that matches no declared sheet is passed over without an error, and declared types with
// no table add no empty collection. The constructor's list names the types to leave out.
TEST(DefaultExporter, ExcludedTypesAndMissingSheetsGiveNoCollection) {
  const ExportLib::TableSet tables = {
      TableOf("ABTestingData", {{"Id", "IsEnabled"}, {"a", "1"}}),
      TableOf("PushPriority", {{"Id", "Priority", "CoolDown"}, {"p", "1", "2"}}),
      TableOf("Unrelated", {{"x"}})};
  const auto all = DefaultExporter().GetDefCollections(tables);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].TypeName, kABTesting);
  EXPECT_EQ(all[1].TypeName, kPushPriority);
  const auto some = DefaultExporter({kPushPriority}).GetDefCollections(tables);
  ASSERT_EQ(some.size(), 1u);
  EXPECT_EQ(some[0].TypeName, kABTesting);
}

TEST(DefaultExporter, DeclaredEmptyCellRulesOfTheGameTypes) {
  const auto table = TableOf("Chapter", {{"Id", "frameID", "groundID", "stageType", "Уровни",
                                          "minMiniBossesAmount", "maxMiniBossesAmount"},
                                         {"3", "f", "g", "MiniBoss", "", "1", "1"}});
  const auto stages =
      DefaultExporter().GetParsedObjectsFromTable(table, SheetNamed("TW.RH.CoreLogic.Chapters.StageData"));
  ASSERT_EQ(stages.Data.size(), 1u);
  // The cell holds the enum's name, but the record stores its number.
  EXPECT_EQ(stages.Data[0]["stageType"], 4);
  EXPECT_TRUE(stages.Data[0]["levelNameToProbProbWeight"].empty());

  const auto rules =
      TableOf("QuestRule",
              {{"Id", "LevelMin", "LevelMax", "needHeroicMode", "TalentsLevelMin", "needDailyRewardsActive"},
               {"q", "", "7", "0", "", "1"}});
  const auto quests = DefaultExporter().GetParsedObjectsFromTable(
      rules, SheetNamed("TW.RH.CoreLogic.DailyQuests.Data.QuestRule"));
  ASSERT_EQ(quests.Data.size(), 1u);
  // The empty LevelMin cell takes its default of -1, while the filled LevelMax cell beside it is
  // read as 7.
  EXPECT_EQ(quests.Data[0]["lvlMin"], -1);
  EXPECT_EQ(quests.Data[0]["lvlMax"], 7);
  EXPECT_TRUE(quests.Data[0]["talentsLvlMin"].empty());
}

// Sheets the importer builds, written to a real .xlsx and read back as the exporter sees them.
ExportLib::TableSet WrittenAndRead(const std::vector<ExportLib::TypedTable>& tables) {
  TempDir dir;
  ExportLib::WriteXlsx(tables, dir / "book.xlsx");
  return ExportLib::ReadWorkbook(ReadFile(dir / "book.xlsx"));
}

// The cell kind can differ from the column type. CoolDown is a number column, yet 9007199254740993
// is 2^53 + 1, which a double would round to 9007199254740992, so that cell is written as text and
// the 60 below it stays a number.
TEST(BaseImporter, IntColumnsAreTextAndFloatColumnsNumbersAndBothReadBackEqual) {
  const auto collections = ExportLib::Exporters::ReadCollections(R"([
    {"TypeName": "TW.RH.CoreLogic.PushNotifications.PushPriority",
     "Data": [{"Id": "p", "Priority": -3, "CoolDown": 9007199254740993}, {"Id": "q", "Priority": 2, )"
                                                                 R"("CoolDown": 60}]},
    {"TypeName": "TW.RH.CoreLogic.MergeOfferModule.Data.MergeOfferStoreEntity",
     "Data": [{"id": "m", "store_id": "s", "default_store_price": "0.99", "analytics_index": 4,
               "price_multiplty": 1.1, "discount": -0.25, "rarity": "Rare"}]}])");
  const auto tables = ExportLib::Importers::BaseImporter().ParseCollections(collections);
  ASSERT_EQ(tables.size(), 2u);
  const auto& push = tables[0];
  EXPECT_EQ(push.name, "PushPriority");
  EXPECT_EQ(push.columnNames, (std::vector<std::string>{"Id", "Priority", "CoolDown"}));
  EXPECT_EQ(push.columnTypes[1], ExportLib::ColumnType::Text);
  EXPECT_EQ(push.columnTypes[2], ExportLib::ColumnType::Number);
  // A 64-bit number past 2^53 would lose its last digits in a number cell.
  EXPECT_EQ(push.rows[0][2].kind, CellValue::Kind::Text);
  EXPECT_EQ(push.rows[1][2].kind, CellValue::Kind::Number);
  const auto& merge = tables[1];
  // The position found here serves both columnTypes and the cells of each row, which run in the
  // same order as the names.
  const auto discount =
      std::find(merge.columnNames.begin(), merge.columnNames.end(), "Discount") - merge.columnNames.begin();
  EXPECT_EQ(merge.columnTypes[static_cast<size_t>(discount)], ExportLib::ColumnType::Number);
  EXPECT_EQ(merge.rows[0][static_cast<size_t>(discount)].number, -0.25);

  const auto back = DefaultExporter().GetDefCollections(WrittenAndRead(tables));
  // The exporter reads the sheets in the order of the record types.
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].TypeName, kPushPriority);
  EXPECT_EQ(nlohmann::json(back[0].Data), nlohmann::json(collections[0].Data));
  EXPECT_EQ(back[0].Data[0]["CoolDown"].get<int64_t>(), 9007199254740993);
  EXPECT_EQ(back[1].TypeName, kMergeOffer);
  // 1.1 has no exact binary form, so it is compared with a tolerance; -0.25 is exact and can be
  // compared directly.
  EXPECT_FLOAT_EQ(back[1].Data[0]["price_multiplty"].get<float>(), 1.1f);
  EXPECT_EQ(back[1].Data[0]["discount"].get<float>(), -0.25f);
  EXPECT_EQ(back[1].Data[0]["rarity"], "Rare");
}

// Bad input is refused during the import, before a workbook is written. An unknown type is an
// error even with no records, and so is a type listed twice when both lists are empty.
TEST(BaseImporter, RefusesUnknownTypesAndValuesThatWouldNotReadBack) {
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"([{"TypeName": "Game.Missing", "Data": []}])", "Game.Missing not found"},
      {R"([{"TypeName": "TW.RH.CoreLogic.ABTesting.ABTestingData", "Data": [{"id": "1,5"}]}])",
       "would not read back"},
      {R"([{"TypeName": "TW.RH.CoreLogic.ABTesting.ABTestingData", "Data": [{"id": "a[b"}]}])",
       "would not read back"},
      {R"([{"TypeName": "TW.RH.CoreLogic.ABTesting.ABTestingData", "Data": [{"id": "x", "IsEnabled": )"
       R"("maybe"}]}])",
       "does not read"},
      {R"([{"TypeName": "TW.RH.CoreLogic.ABTesting.ABTestingData", "Data": []},
           {"TypeName": "TW.RH.CoreLogic.ABTesting.ABTestingData", "Data": []}])",
       "twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      (void)ExportLib::Importers::BaseImporter().ParseCollections(
          ExportLib::Exporters::ReadCollections(c.json));
      // Reached only when nothing was thrown; without it, an import that wrongly succeeds would
      // pass unnoticed.
      ADD_FAILURE() << "imported without an error";
    } catch (const ExportLib::Importers::ImportError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Sheets
