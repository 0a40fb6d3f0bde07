/*
 * Feeds whole workbooks as byte strings to ReadWorkbook and checks the tables, cell kinds and
 * errors that come back. The bytes come from the sample files, from WriteXlsx, or from MakeZip,
 * which packs hand-written XML into an archive. Good input is looked up with FindTable or by index
 * and compared through Texts, which flattens a row to strings; cell kinds are therefore checked
 * apart. Bad or oversized input must end in a WorkbookError, and the limits are lowered in places
 * so that small inputs reach them.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

#include "ExportLib/WorkbookReader.h"
#include "ExportLib/WorkbookWriter.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Sheets {
namespace {

using ExportLib::CellValue;

// ReadWorkbook takes the contents of a file rather than its path, so the sample is loaded whole.
std::string SampleBytes(const char* name) {
  return ReadFile(FixturesDir() / "Sheets" / name);
}

// A zip archive of the given entries, for workbooks no spreadsheet program would write.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
  // The archive is built on disk and read back into a string; the folder only has to last until
  // the return.
  TempDir dir;
  const auto path = (dir.Path() / "made.zip").string();
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& [name, body] : entries) {
    // Entries are deflated and stored in the order given. The null and zero arguments leave out
    // the file date, the extra fields and the comment; the final 1 allows zip64 sizes.
    zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_DEFAULT_COMPRESSION, 1);
    zipWriteInFileInZip(zip, body.data(), static_cast<unsigned>(body.size()));
    zipCloseFileInZip(zip);
  }
  // Closing writes the central directory, without which the file is no readable archive, so it
  // must come before ReadFile.
  zipClose(zip, nullptr);
  return ReadFile(path);
}

// An empty cell turns into "", so the expected lists show gaps. Number 1 and text "1" look the
// same here, which is why tests that care about the kind check it separately.
std::vector<std::string> Texts(const ExportLib::Row& row) {
  std::vector<std::string> texts;
  for (const auto& cell : row) texts.push_back(cell.AsText());
  return texts;
}

TEST(WorkbookReader, ReadsTheSampleWorkbookInBothFormats) {
  for (const char* name : {"sample.xlsx", "sample.ods", "libreoffice.xlsx", "libreoffice.ods"}) {
    SCOPED_TRACE(name);
    const auto tables = ExportLib::ReadWorkbook(SampleBytes(name));
    const auto* push = ExportLib::FindTable(tables, "PushPriority");
    ASSERT_NE(push, nullptr);
    // Stops the test before the indexes below could run past the rows. The header counts as row 0,
    // so this sheet has three rows of data.
    ASSERT_EQ(push->rows.size(), 4u);
    EXPECT_EQ(Texts(push->rows[0]), (std::vector<std::string>{"Id", "Priority", "CoolDown"}));
    // The same column kinds must come out of both formats: an id stays text and a cooldown stays a
    // number, whichever program saved the file.
    EXPECT_EQ(push->rows[1][0].kind, CellValue::Kind::Text);
    EXPECT_EQ(push->rows[1][2].kind, CellValue::Kind::Number);
    const auto* chapter = ExportLib::FindTable(tables, "Chapter");
    ASSERT_NE(chapter, nullptr);
    // A Cyrillic heading has to arrive as the same UTF-8 bytes from each of the four files.
    EXPECT_EQ(chapter->rows[0][4].AsText(), "Уровни");
  }
}

TEST(WorkbookReader, ExpandsRepeatedCellsAndRowsUpToTheLastNonEmptyOne) {
  const auto tables = ExportLib::ReadWorkbook(SampleBytes("sample.ods"));
  const auto* notes = ExportLib::FindTable(tables, "Notes");
  ASSERT_NE(notes, nullptr);
  // The sheet's million trailing empty rows and the rows' thousand trailing empty cells are not kept.
  ASSERT_EQ(notes->rows.size(), 4u);
  // The blanks between "note" and the first "x" are kept because a filled cell follows them, so
  // "x" stays at index 3. Only blanks after the last filled cell are dropped.
  EXPECT_EQ(Texts(notes->rows[0]), (std::vector<std::string>{"note", "", "", "x", "x", "x"}));
  // Rows 1 to 3 each hold the single cell "same"; with the header that makes the four rows checked
  // above.
  for (size_t r = 1; r < 4; ++r) EXPECT_EQ(Texts(notes->rows[r]), std::vector<std::string>{"same"});
  // Empty rows between data stay, so a row's index is its place in the sheet.
  const auto* equipment = ExportLib::FindTable(tables, "Equipment");
  ASSERT_EQ(equipment->rows.size(), 5u);
  // A blank row is an entry with no cells at all, so code that indexes into a row must check its
  // size first.
  EXPECT_TRUE(equipment->rows[2].empty());
  EXPECT_EQ(equipment->rows[1][11].kind, CellValue::Kind::Bool);
  const auto* chapter = ExportLib::FindTable(tables, "Chapter");
  EXPECT_EQ(Texts(chapter->rows[1]),
            (std::vector<std::string>{"1", "frame_forest", "ground_grass", "Start", "", "0", "0"}));
}

TEST(WorkbookReader, ReadsWhatTheWriterWrites) {
  TempDir dir;
  ExportLib::TypedTable table{
      "Mixed",
      {"a", "b", "c"},
      {ExportLib::ColumnType::Text, ExportLib::ColumnType::Number, ExportLib::ColumnType::Text},
      {}};
  // The last cell is empty and so is missing after reading: three cells written, two expected.
  // "007" keeps its zeros only because it is stored as text.
  table.rows.push_back({CellValue::Text("007"), CellValue::Number(-0.25), CellValue()});
  // Here the empty cell comes first and is kept as "", since dropping it would move the number
  // into column "a".
  table.rows.push_back({CellValue(), CellValue::Number(1e20), CellValue::Text("Урон: коллизия")});
  ExportLib::WriteXlsx({table}, dir / "nested" / "mixed.xlsx");
  const auto tables = ExportLib::ReadWorkbook(ReadFile(dir / "nested" / "mixed.xlsx"));
  ASSERT_EQ(tables.size(), 1u);
  // The column names come back as row 0, so two data rows give three, and the comparisons start at
  // index 1.
  ASSERT_EQ(tables[0].rows.size(), 3u);
  EXPECT_EQ(Texts(tables[0].rows[1]), (std::vector<std::string>{"007", "-0.25"}));
  EXPECT_EQ(Texts(tables[0].rows[2]), (std::vector<std::string>{"", "1E+20", "Урон: коллизия"}));
  // The finished workbook must stand alone, with no temporary file beside it.
  EXPECT_FALSE(std::filesystem::exists(dir / "nested" / "mixed.xlsx.tmp"));
}

TEST(WorkbookReader, ReadsInlineStringsBooleansAndDatesOfXlsx) {
  // Cells are placed by their references, not by their order. Row 1 has A1 and C1, so an empty B1
  // must appear between them; row 2 isn't mentioned at all; row 3 starts at B3 and skips C3. The
  // inline string is split into two runs, "in" and "line", which must be joined.
  const std::string sheet =
      R"(<?xml version="1.0"?><worksheet )"
      R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
      R"(<row r="1"><c r="A1" t="inlineStr"><is><r><t>in</t></r><r><t>line</t></r></is></c><c r="C1" )"
      R"(t="b"><v>1</v></c></row>)"
      R"(<row r="3"><c r="B3" t="d"><v>2024-05-01T10:30:00</v></c><c )"
      R"(r="D3"><v>2.5</v></c></row></sheetData></worksheet>)";
  // The archive has no relationships, shared strings or styles, so the sheet can only be found by
  // its usual path, xl/worksheets/sheet1.xml.
  const auto bytes =
      MakeZip({{"[Content_Types].xml", "<Types/>"},
               {"xl/workbook.xml", R"(<workbook><sheets><sheet name="S" sheetId="1"/></sheets></workbook>)"},
               {"xl/worksheets/sheet1.xml", sheet}});
  const auto tables = ExportLib::ReadWorkbook(bytes);
  ASSERT_EQ(tables[0].rows.size(), 3u);
  EXPECT_EQ(Texts(tables[0].rows[0]), (std::vector<std::string>{"inline", "", "1"}));
  EXPECT_EQ(tables[0].rows[0][2].kind, CellValue::Kind::Bool);
  EXPECT_TRUE(tables[0].rows[1].empty());
  EXPECT_EQ(tables[0].rows[2][1].kind, CellValue::Kind::Date);
  // A date keeps the ISO text from the file rather than becoming a serial number.
  EXPECT_EQ(Texts(tables[0].rows[2]), (std::vector<std::string>{"", "2024-05-01T10:30:00", "", "2.5"}));
}

TEST(WorkbookReader, RefusesWhatIsNoWorkbookOrPastALimit) {
  const std::string xlsx = SampleBytes("sample.xlsx");
  const std::string ods = SampleBytes("sample.ods");
  // Empty braces mean the default limits. A case that sets limits lowers just one below what the
  // sample needs, and members not named in the braces, such as maxTotalBytes, keep their defaults.
  const struct {
    std::string bytes;
    ExportLib::WorkbookLimits limits;
    std::string message;
  } cases[] = {
      {"plain text", {}, "not a zip archive"},
      {MakeZip({{"readme.txt", "hi"}}), {}, "neither .xlsx nor .ods"},
      {MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text"}}), {}, "not a spreadsheet"},
      {MakeZip({{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", "<workbook><sheets>"}}),
       {},
       "broken XML"},
      {MakeZip({{"[Content_Types].xml", "<Types/>"},
                {"xl/workbook.xml", R"(<workbook><sheets><sheet name="S"/></sheets></workbook>)"},
                {"xl/worksheets/sheet1.xml",
                 R"(<worksheet><sheetData><row><c t="s"><v>4</v></c></row></sheetData></worksheet>)"}}),
       {},
       "shared string that does not exist"},
      {xlsx, {.maxEntryBytes = 512, .maxSheets = 1000, .maxCells = 2'000'000}, "larger than"},
      {xlsx, {.maxEntryBytes = 64u << 20, .maxSheets = 3, .maxCells = 2'000'000}, "more than 3 sheets"},
      {xlsx, {.maxEntryBytes = 64u << 20, .maxSheets = 1000, .maxCells = 20}, "more than 20 cells"},
      {ods, {.maxEntryBytes = 64u << 20, .maxSheets = 1000, .maxCells = 20}, "more than 20 cells"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      (void)ExportLib::ReadWorkbook(c.bytes, c.limits);
      // Reached only when nothing was thrown; without it a workbook that is wrongly accepted would
      // pass.
      ADD_FAILURE() << "read without an error";
    } catch (const ExportLib::WorkbookError& error) {
      // An exception of another type isn't caught here and fails the test, so callers can rely on
      // WorkbookError alone for these inputs.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// A small workbook whose 1,000 sheets all name one large entry inflates it once per sheet: the bytes
// inflated are bounded over the whole workbook, and the error names the limit.
TEST(WorkbookReader, SheetsThatNameOneEntryAreBoundedOverTheWholeWorkbook) {
  std::string sheets;
  for (int i = 0; i < 1000; ++i) sheets += R"(<sheet name="S)" + std::to_string(i) + R"(" r:id="rId1"/>)";
  // The bulk is an XML comment of 1,048,576 characters: it costs bytes to inflate but adds no
  // cells. Each sheet has one cell, so the whole workbook has only 1,000 and the byte limit is
  // what must stop it.
  const std::string big = R"(<worksheet><sheetData><row r="1"><c><v>1</v></c></row></sheetData><!--)" +
                          std::string(1 << 20, 'x') + "--></worksheet>";
  const std::string bytes =
      MakeZip({{"[Content_Types].xml", "<Types/>"},
               {"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets>)" + sheets + "</sheets></workbook>"},
               {"xl/_rels/workbook.xml.rels",
                R"(<Relationships><Relationship Id="rId1" Target="worksheets/big.xml"/></Relationships>)"},
               {"xl/worksheets/big.xml", big}});
  // A run of one character deflates to about a thousandth of its size, so the size of the archive
  // gives no warning of what it holds.
  EXPECT_LT(bytes.size(), 64u << 10) << "the archive itself is small";
  ExportLib::WorkbookLimits limits;
  // 8 << 20 is 8,388,608 bytes. One reading of the big entry takes slightly more than 1 << 20, so
  // the total is passed by the eighth sheet at the latest, far below the thousand or so megabytes
  // of a full read.
  limits.maxTotalBytes = 8u << 20;
  try {
    (void)ExportLib::ReadWorkbook(bytes, limits);
    ADD_FAILURE() << "read without an error";
  } catch (const ExportLib::WorkbookError& error) {
    EXPECT_STREQ(error.what(), "the workbook's entries inflate to more than 8 MB in all");
  }
}

TEST(WorkbookReader, RepeatedRowsCountAgainstTheCellLimit) {
  // One cell repeated a million times across a million rows would be a trillion cells.
  const std::string content =
      R"(<office:document-content xmlns:office="o" xmlns:table="t" )"
      R"(xmlns:text="x"><office:body><office:spreadsheet>)"
      R"(<table:table table:name="Big"><table:table-row table:number-rows-repeated="1000000">)"
      R"(<table:table-cell office:value-type="float" office:value="1" )"
      R"(table:number-columns-repeated="1000000"/>)"
      R"(</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>)";
  const auto bytes =
      MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
  // Runs with the default limits. The repeat counts have to be weighed before the rows are
  // expanded, or the test would run out of memory instead of getting its error.
  EXPECT_THROW((void)ExportLib::ReadWorkbook(bytes), ExportLib::WorkbookError);
}

}  // namespace
}  // namespace TW::RH::Tests::Sheets
