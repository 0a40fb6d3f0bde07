// A field compiled apart (FieldApart) must read and write exactly as the same field compiled inline.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Common/Json/CompiledApart.h"

namespace TW::RH::Common::Json {
namespace {

struct Row {
  std::string id;
  int32_t count = 0;

  friend bool operator==(const Row&, const Row&) = default;
  // The list is built on the first call and shared by later reads and writes.
  static const auto& JsonFields() {
    static const auto fields = MakeFields<Row>(Field("id", &Row::id).Strict(), Field("count", &Row::count));
    return fields;
  }
};

// The same members twice: once through the usual converters, once through converters compiled apart.
template <bool kApart>
struct Table {
  std::optional<std::vector<std::optional<Row>>> rows;
  // The starting value 3 differs from the declared default 9, which tells a read that applied the
  // default from one that left the member alone.
  int32_t limit = 3;
  std::vector<int32_t> steps;

  static const auto& JsonFields() {
    // Each instantiation keeps one branch and discards the other, so Table<false> never uses the
    // converters compiled apart.
    if constexpr (kApart) {
      static const auto fields =
          MakeFields<Table>(FieldApart("rows", &Table::rows), FieldApart("limit", &Table::limit).Default(9),
                            FieldApart("steps", &Table::steps).Strict());
      return fields;
    } else {
      static const auto fields =
          MakeFields<Table>(Field("rows", &Table::rows), Field("limit", &Table::limit).Default(9),
                            Field("steps", &Table::steps).Strict());
      return fields;
    }
  }
};

// What a read gave: the members, or that it threw.
struct Outcome {
  // After a throw the other members keep their initial values, so two failed reads compare equal
  // whatever each had read before failing.
  bool threw = false;
  std::optional<std::vector<std::optional<Row>>> rows;
  int32_t limit = 0;
  std::vector<int32_t> steps;
  std::string written;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// kApart picks the kind of field and J the kind of parsed document, so a single body serves all
// four combinations.
template <bool kApart, class J>
Outcome ReadAs(const std::string& text, const ReadOptions& options) {
  Outcome outcome;
  Table<kApart> table;
  try {
    Read(J::parse(text), table, options);
  } catch (const JsonReadError&) {
    outcome.threw = true;
    return outcome;
  }
  outcome.rows = table.rows;
  outcome.limit = table.limit;
  outcome.steps = table.steps;
  // Writing back what was just read puts the writers into the same comparison as the readers.
  outcome.written = Write(table);
  return outcome;
}

// Seven texts in four option modes give 28 combinations, each checked for both document kinds. No
// expected values are spelled out: the inline field's outcome is the reference, including whether
// it threw.
TEST(CompiledApartTest, ReadsAndWritesLikeTheInlineFieldInEveryModeAndDocumentKind) {
  const char* texts[] = {
      R"({})",
      R"({"rows":[{"id":"a","count":2},null,{"id":"b"}],"limit":5,"steps":[1,2]})",
      R"({"rows":null,"limit":"7"})",
      R"({"rows":[{"id":"a","count":"many"},{"count":1},{"id":3}]})",
      R"({"limit":"x"})",
      R"({"steps":[1,"y"]})",
      R"({"ROWS":[{"ID":"c"}],"Limit":1})",
  };
  for (const char* text : texts) {
    for (const bool tolerant : {false, true}) {
      for (const bool caseInsensitive : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << text << " tolerant=" << tolerant << " caseInsensitive=" << caseInsensitive);
        const ReadOptions options{.caseInsensitiveKeys = caseInsensitive, .tolerant = tolerant};
        const Outcome inlineRead = ReadAs<false, nlohmann::ordered_json>(text, options);
        EXPECT_EQ((ReadAs<true, nlohmann::ordered_json>(text, options)), inlineRead);
        EXPECT_EQ((ReadAs<true, nlohmann::json>(text, options)),
                  (ReadAs<false, nlohmann::json>(text, options)));
      }
    }
  }
}

}  // namespace

// Instantiates the converter for the type of each member that goes through FieldApart. An explicit
// instantiation must stand in a namespace enclosing its template, so these lines follow the end of
// the unnamed namespace. Taking the types by decltype keeps them in step with the members.
template struct CompiledApartConverter<decltype(Table<true>::rows)>;
template struct CompiledApartConverter<decltype(Table<true>::limit)>;
template struct CompiledApartConverter<decltype(Table<true>::steps)>;

}  // namespace TW::RH::Common::Json
