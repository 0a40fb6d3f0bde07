#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportLib/Exporters/DefaultExporter.h"
#include "ExportLib/Validators.h"
#include "ExportLib/ValueConverters.h"
#include "SampleRow.h"

namespace TW::RH::Tests::Sheets {
namespace {

using ExportLib::CellValue;

struct ConversionCase {
  std::string field;
  CellValue cell;
  // The field's value in the sheet value form, or "unchanged" when no converter takes the cell.
  std::string expected;
  // When set, the conversion fails with a message holding this text.
  std::string error;
};

std::string Show(const CellValue& cell) {
  return cell.kind == CellValue::Kind::Empty ? "<empty>" : "\"" + cell.AsText() + "\"";
}

std::optional<nlohmann::json> Read(const std::string& field, const CellValue& cell) {
  static const ExportLib::Exporters::DefaultExporter exporter({&SampleSheet()}, {});
  return exporter.ReadCell(cell, SampleField(field));
}

TEST(CellConversion, FollowsTheConverterOrder) {
  const auto text = [](const char* value) { return CellValue::Text(value); };
  const std::vector<ConversionCase> cases = {
      // Digits: commas and dots are decimal separators, blanks are dropped.
      {"ratio", text("1,5"), "1.5", ""},
      {"ratio", text("1.5"), "1.5", ""},
      {"count", text("1 000"), "1000", ""},
      {"count", CellValue::Number(42), "42", ""},
      {"count", text("1.5"), "", "not a whole number"},
      {"count", text("99999999999"), "", "out of the range of Int32"},
      {"big", text("9007199254740993"), "9007199254740993", ""},
      {"precise", CellValue::Number(0.1), "0.1", ""},
      // A sign before the digits: the decimal comma stays a decimal comma.
      {"ratio", text("-0,5"), "-0.5", ""},
      {"ratio", text("-0.5"), "-0.5", ""},
      {"ratio", text("+0,5"), "0.5", ""},
      {"count", text("-1 000"), "-1000", ""},
      // Not digits: changed directly with the invariant culture; "," is a decimal comma there too, and
      // a text with more separators, or none of a number, is no number.
      {"ratio", text("1e3"), "1000.0", ""},
      {"ratio", text("-1,5e3"), "-1500.0", ""},
      {"ratio", text("1,2,3"), "", "\"1.2.3\" is not a number"},
      {"ratio", text("-1,2,3"), "", "is not a number"},
      {"ratio", text("0,5 kg"), "", "\"0,5 kg\" is not a number"},
      {"ratio", text("abc"), "", "\"abc\" is not a number"},
      // A signed number is digits too: no more silent truncation than an unsigned one gets.
      {"count", CellValue::Number(-2.5), "", "\"-2.5\" is not a whole number"},
      {"count", CellValue::Number(-2), "-2", ""},
      {"count", text("abc"), "", "\"abc\" is not a whole number"},
      // Enumerations by member name only.
      {"shade", text("Green"), "1", ""},
      {"shade", text("green"), "", "no member"},
      {"shade", text("1"), "", "cannot be changed to an enumeration"},
      {"shade", CellValue::Number(2), "", "cannot be changed to an enumeration"},
      // A single bool cell is a number: 1 is true, any other number false.
      {"flag", text("1"), "true", ""},
      {"flag", text("0"), "false", ""},
      {"flag", text("2"), "false", ""},
      {"flag", CellValue::Number(1), "true", ""},
      {"flag", CellValue::Bool(true), "true", ""},
      {"flag", text("true"), "", "not a number"},
      {"flag", CellValue(), "", "Bool type can't be null for field flag"},
      // Lists: elements pass as texts, then take the element type.
      {"numbers", text("[1;2;3]"), "[1,2,3]", ""},
      {"numbers", text("[]"), "[]", ""},
      {"numbers", text("[ ]"), "", "not a whole number"},
      {"numbers", text("[1 000;2]"), "[1000,2]", ""},
      {"ratios", text("[1,5;-0,5]"), "[1.5,-0.5]", ""},
      {"words", text("[ ]"), "[\"\"]", ""},
      {"words", text("[a b;c]"), "[\"a b\",\"c\"]", ""},
      {"flags", text("[true;FALSE]"), "[true,false]", ""},
      {"flags", text("[1;0]"), "", "neither true nor false"},
      {"text", text("[a]"), "", "is no list"},
      // Maps.
      {"weights", text("{a:1;b:2}"), "[[\"a\",1],[\"b\",2]]", ""},
      {"weights", text("{ a : 1 : ignored }"), "[[\"a\",1]]", ""},
      {"weights", text("{}"), "[]", ""},
      {"weights", text("{a:1;a:2}"), "", "already contains key:a"},
      {"weights", text("{a:1;b}"), "", "has no \":\""},
      {"shades", text("{Red:0,5;Blue:2}"), "[[0,0.5],[2,2.0]]", ""},
      {"shades", text("{red:1}"), "", "no member"},
      // A map-shaped text in a text field is no map; without brackets it stays as written.
      {"text", text("{a:1}"), "\"{a:1}\"", ""},
      {"text", text("1,5"), "\"1.5\"", ""},
      // Empty cells: a text gets "", a number, enumeration, list or map fails.
      {"text", CellValue(), "\"\"", ""},
      {"count", CellValue(), "", "not a whole number"},
      {"shade", CellValue(), "", "cannot be changed"},
      {"numbers", CellValue(), "", "cannot be changed to a list"},
      {"weights", CellValue(), "", "cannot be changed to a map"},
      // Declared empty-cell rules; a blank text counts as empty.
      {"fallback", CellValue(), "999", ""},
      {"fallback", text("  "), "999", ""},
      {"fallback", text("5"), "5", ""},
      {"fresh", CellValue(), "[]", ""},
      {"fresh", text("[4]"), "[4]", ""},
      // Range: a float is clamped first; any other type is not implemented.
      {"clamped", text("1,5"), "1.0", ""},
      {"clamped", text("-3"), "0.0", ""},
      {"clamped", text("0.25"), "0.25", ""},
      {"clampedInt", text("5"), "", "Range attribute not implemented for this type code : Int32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + " <- " + Show(c.cell));
    if (!c.error.empty()) {
      try {
        (void)Read(c.field, c.cell);
        ADD_FAILURE() << "converted without an error";
      } catch (const ExportLib::ConversionError& error) {
        EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
      }
      continue;
    }
    const auto value = Read(c.field, c.cell);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, nlohmann::json::parse(c.expected));
  }
}

TEST(CellConversion, ATextWithOneBracketOnlyLeavesTheFieldUnchanged) {
  EXPECT_FALSE(Read("text", CellValue::Text("a[b")).has_value());
  EXPECT_FALSE(Read("count", CellValue::Text("]")).has_value());
}

TEST(CellConversion, NumbersReadTheSameUnderAnyLocale) {
  // The machine's locale must not matter: a German one would read "1,5" as one and a half by itself.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C.UTF-8");
  EXPECT_EQ(*Read("ratio", CellValue::Text("-0,5")), nlohmann::json(-0.5));
  EXPECT_EQ(CellValue::Number(1.25).AsText(), "1.25");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CellText, NumbersUseTheirShortestInvariantForm) {
  EXPECT_EQ(CellValue::Number(1000).AsText(), "1000");
  EXPECT_EQ(CellValue::Number(0.1).AsText(), "0.1");
  EXPECT_EQ(CellValue::Number(1e20).AsText(), "1E+20");
  EXPECT_EQ(CellValue::Bool(true).AsText(), "1");
  EXPECT_EQ(CellValue().AsText(), "");
}

TEST(LocalizationValidator, RefusesOnlyTheFeminineOrdinal) {
  const ExportLib::LocalizationValidator validator;
  EXPECT_TRUE(validator.IsValid("Урон: коллизия <b>x</b> º"));
  EXPECT_TRUE(validator.IsValid(""));
  EXPECT_FALSE(validator.IsValid("1\xC2\xAA fila"));
  const ExportLib::CompositeValidator all({std::make_shared<ExportLib::LocalizationValidator>()});
  EXPECT_FALSE(all.IsValid("\xC2\xAA"));
  EXPECT_TRUE(all.IsValid("a"));
}

}  // namespace
}  // namespace TW::RH::Tests::Sheets
