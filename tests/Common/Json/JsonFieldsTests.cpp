/*
 * Tests the JSON layer from record to text and back. A record names its members once in a field
 * list; Write follows that list to produce text, and ReadText or Read follows it to fill a record
 * from text or from a parsed document. Read options decide whether keys match without case and
 * whether a bad value throws or is replaced or dropped. Later sections add records chosen by a
 * type name, lists that extend a base's list, and a walk that gives access to single fields by
 * key.
 */
#include "Common/Json/JsonDocument.h"
#include "Common/Json/JsonFields.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include "Common/Json/TypeRegistry.h"

namespace TW::RH::Common::Json {
namespace {

// The jump from 1 to 5 separates a member's value from its position: Epic is written as 5, not 2.
enum class Rarity { Common = 0, Rare = 1, Epic = 5 };

struct Reward {
  std::string id;
  int32_t amount = 0;

  friend bool operator==(const Reward&, const Reward&) = default;
  // A local static is built on the first call, and the returned reference stays valid for later
  // reads and writes.
  static const auto& JsonFields() {
    static const auto fields = MakeFields<Reward>(Field("id", &Reward::id), Field("amount", &Reward::amount));
    return fields;
  }
};

// Holds one member for each kind of value the converters handle. The defaulted comparison covers
// every member, so a member added here also needs an entry in JsonFields, and a value in FullItem
// that differs from its initial one, before the round trip can notice its loss.
struct ItemState {
  int32_t level = 1;
  int64_t stamp = 0;
  uint64_t bits = 0;
  float speed = 0.0f;
  double ratio = 0.0;
  bool owned = false;
  std::string name;
  Rarity rarity = Rarity::Common;
  // Has the same type as rarity but another converter, so one enumeration is written both ways:
  // rarity as a number, this one as a name.
  Rarity shownRarity = Rarity::Common;
  std::vector<Reward> rewards;
  std::map<int32_t, std::string> byLevel;
  std::map<Rarity, int32_t> counts;
  OrderedMap<std::string, int32_t> ordered;
  std::optional<int32_t> boughtAt;
  std::set<std::string> seen;
  Vector3 position{0.0f};
  Vector2Int cell{0};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Color tint;

  friend bool operator==(const ItemState&, const ItemState&) = default;
  static const auto& JsonFields() {
    static const auto fields = MakeFields<ItemState>(
        Field("level", &ItemState::level), Field("stamp", &ItemState::stamp), Field("bits", &ItemState::bits),
        Field("speed", &ItemState::speed), Field("ratio", &ItemState::ratio),
        Field("owned", &ItemState::owned), Field("name", &ItemState::name),
        Field("rarity", &ItemState::rarity),
        Field("shownRarity", &ItemState::shownRarity, EnumByName<Rarity>()),
        Field("rewards", &ItemState::rewards), Field("byLevel", &ItemState::byLevel),
        Field("counts", &ItemState::counts, MapOf(EnumByName<Rarity>(), Converter<int32_t>{})),
        Field("ordered", &ItemState::ordered), Field("boughtAt", &ItemState::boughtAt),
        Field("seen", &ItemState::seen), Field("position", &ItemState::position),
        Field("cell", &ItemState::cell), Field("rotation", &ItemState::rotation),
        Field("tint", &ItemState::tint));
    return fields;
  }
};

// Gives each member a value other than its initial one, so a field that is skipped in writing or
// reading makes the round trip fail.
ItemState FullItem() {
  ItemState item;
  item.level = -7;
  // These two limits need more than the 53 bits of precision a double has, so they survive only if
  // integers are never passed through one.
  item.stamp = std::numeric_limits<int64_t>::min();
  item.bits = std::numeric_limits<uint64_t>::max();
  item.speed = 0.1f;
  item.ratio = 1.0 / 3.0;
  item.owned = true;
  // The literal is split because a hex escape takes every hex digit that follows: without the
  // break, the c of "ck" would become part of \xBC.
  item.name =
      "Gl\xC3\xBC"
      "ck \"quoted\"\n\t\\";
  item.rarity = Rarity::Epic;
  item.shownRarity = Rarity::Rare;
  item.rewards = {{"coins", 10}, {"gems", -2}};
  item.byLevel = {{-1, "minus"}, {12, "twelve"}};
  item.counts = {{Rarity::Common, 3}, {Rarity::Epic, 1}};
  // The keys go in out of alphabetical order, so a map that sorts them would be caught.
  item.ordered["zeta"] = 1;
  item.ordered["alpha"] = 2;
  item.ordered["mid"] = 3;
  item.boughtAt = 42;
  // A std::set iterates in sorted order, so this is written as a, b.
  item.seen = {"b", "a"};
  item.position = {1.5f, -2.25f, 1e-7f};
  item.cell = {3, -4};
  // The constructor takes w first: this is w 0.5, x 0.5, y -0.5, z 0.5, while the JSON lists x, y,
  // z and then w.
  item.rotation = Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
  item.tint = {0.25f, 0.5f, 0.75f, 1.0f};
  return item;
}

TEST(JsonFieldsTest, RoundTripsEveryConverterAndKeepsWriteOrder) {
  const ItemState item = FullItem();
  const std::string text = Write(item);
  EXPECT_EQ(ReadText<ItemState>(text), item);

  // The same document built by hand: what the fast writer produced must parse to it exactly.
  // A float is written in its own shortest form (0.1f as 0.1, not 0.10000000149011612).
  const nlohmann::ordered_json expected = {
      {"level", -7},
      {"stamp", std::numeric_limits<int64_t>::min()},
      {"bits", std::numeric_limits<uint64_t>::max()},
      {"speed", 0.1},
      {"ratio", 1.0 / 3.0},
      {"owned", true},
      {"name",
       "Gl\xC3\xBC"
       "ck \"quoted\"\n\t\\"},
      {"rarity", 5},
      {"shownRarity", "Rare"},
      {"rewards", {{{"id", "coins"}, {"amount", 10}}, {{"id", "gems"}, {"amount", -2}}}},
      {"byLevel", {{"-1", "minus"}, {"12", "twelve"}}},
      {"counts", {{"Common", 3}, {"Epic", 1}}},
      {"ordered", {{"zeta", 1}, {"alpha", 2}, {"mid", 3}}},
      {"boughtAt", 42},
      {"seen", {"a", "b"}},
      {"position", {{"x", 1.5}, {"y", -2.25}, {"z", 1e-7}}},
      {"cell", {{"x", 3}, {"y", -4}}},
      {"rotation", {{"x", 0.5f}, {"y", -0.5f}, {"z", 0.5f}, {"w", 0.5f}}},
      {"tint", {{"r", 0.25f}, {"g", 0.5f}, {"b", 0.75f}, {"a", 1.0f}}}};
  const auto parsed = nlohmann::ordered_json::parse(text);
  // An ordered_json object keeps its keys in sequence and compares them in sequence, so this also
  // fails when the fields are written in another order.
  EXPECT_EQ(parsed, expected) << text;
  // Insertion order of OrderedMap survives the trip.
  std::vector<std::string> keys;
  // The loop runs over a member of a temporary record. Binding the range directly to that member
  // keeps the whole record alive until the loop ends.
  for (const auto& [key, value] : ReadText<ItemState>(text).ordered) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

TEST(JsonFieldsTest, AbsentAndEmptyValues) {
  ItemState empty;
  const std::string text = Write(empty);
  // An empty optional is written as null rather than left out, and null reads back as empty.
  EXPECT_NE(text.find("\"boughtAt\":null"), std::string::npos) << text;
  EXPECT_EQ(ReadText<ItemState>(text), empty);

  // Absent keys keep the constructed values; unknown keys are ignored; null empties a list.
  const auto read = ReadText<ItemState>(R"({"name":"x","unknown":{"deep":[1]},"rewards":null})");
  ItemState expected;
  expected.name = "x";
  EXPECT_EQ(read, expected);
}

TEST(JsonFieldsTest, FloatsAndIntegersSurviveExactly) {
  // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already rounded to
  // 16777216; what must survive is the stored float, not the digits in the source.
  const float floats[] = {0.1f,
                          1.0f / 3.0f,
                          16777217.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          -0.0f,
                          123456.789f,
                          1e-30f};
  for (const float f : floats) {
    ItemState item;
    item.speed = f;
    const auto back = ReadText<ItemState>(Write(item));
    // Bits are compared because -0.0f equals 0.0f by value, and a lost sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.speed), std::bit_cast<uint32_t>(f)) << Write(item);
  }
  const double doubles[] = {0.1, 1e308, 5e-324, 2.0 / 3.0, 9007199254740993.0};
  for (const double d : doubles) {
    ItemState item;
    item.ratio = d;
    EXPECT_EQ(ReadText<ItemState>(Write(item)).ratio, d);
  }
  // 9007199254740993 is 2^53 + 1. As a double it would turn into 9007199254740992, so this value
  // shows whether an integer takes a detour through floating point.
  const int64_t integers[] = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(),
                              9007199254740993, -1};
  for (const int64_t i : integers) {
    ItemState item;
    item.stamp = i;
    EXPECT_EQ(ReadText<ItemState>(Write(item)).stamp, i);
  }
}

TEST(JsonWriterTest, EscapesLikeTheParserExpects) {
  const std::string cases[] = {
      "",
      "plain",
      "quote\" backslash\\ slash/",
      std::string("controls \x01\x1f\x7f \b\f\n\r\t and nul ") + '\0' + "end",
      "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xC3\xA9",
  };
  for (const auto& value : cases) {
    std::string out;
    JsonWriter(out).String(value);
    EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json(value)) << out;
    // The parse above proves that the meaning survives; this demands the very same bytes that the
    // library's own writer gives, so each escape must have the same form.
    EXPECT_EQ(out, nlohmann::json(value).dump());
  }
  // Bytes that are not UTF-8 become U+FFFD instead of making the output unreadable.
  const std::pair<std::string, std::string> invalid[] = {
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"\xC3", "\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
  };
  // The replacement goes byte by byte: the three bytes of the surrogate give three marks, the two
  // of the overlong form give two, and a lone lead byte gives one.
  for (const auto& [input, expected] : invalid) {
    std::string out;
    JsonWriter(out).String(input);
    EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), expected);
  }
}

TEST(JsonFieldsTest, KeysMatchWithoutCaseOnlyWhenAsked) {
  const std::string text = R"({"LEVEL":9,"Name":"n","shownrarity":"epic","Position":{"X":2}})";
  const auto exact = ReadText<ItemState>(text);
  // LEVEL counts as an unknown key here, so level keeps its constructed value of 1.
  EXPECT_EQ(exact.level, 1);
  EXPECT_EQ(exact.name, "");

  const auto loose = ReadText<ItemState>(text, {.caseInsensitiveKeys = true});
  EXPECT_EQ(loose.level, 9);
  EXPECT_EQ(loose.name, "n");
  EXPECT_EQ(loose.shownRarity, Rarity::Epic);  // enum names match without case too
  // The option reaches nested values too: X inside Position is matched, while y and z, absent from
  // the text, stay 0.
  EXPECT_EQ(loose.position, Vector3(2.0f, 0.0f, 0.0f));

  // An exact match wins over a case-insensitive one wherever it stands.
  EXPECT_EQ(ReadText<ItemState>(R"({"Level":2,"level":3})", {.caseInsensitiveKeys = true}).level, 3);
}

// count starts at 5 but declares a default of 7, so the two can be told apart: a read without the
// key gives 7.
struct Lenient {
  int32_t count = 5;
  int32_t fixed = 0;
  std::vector<int32_t> values;
  std::string label = "none";
  Rarity rarity = Rarity::Common;

  static const auto& JsonFields() {
    static const auto fields = MakeFields<Lenient>(
        Field("count", &Lenient::count).Default(7), Field("fixed", &Lenient::fixed).Strict(),
        Field("values", &Lenient::values), Field("label", &Lenient::label),
        Field("rarity", &Lenient::rarity, EnumByNumber<Rarity>()));
    return fields;
  }
};

TEST(JsonFieldsTest, StrictAndTolerantFields) {
  // One row is one read. When throws is set there is no record to look at, so the expected values
  // after it are placeholders.
  struct Case {
    const char* text;
    bool tolerant;
    bool throws;
    int32_t count;
    std::vector<int32_t> values;
    Rarity rarity;
  };
  // Text holding a number and a whole number such as 2.0 are accepted for an int32_t, but 2.5 is
  // not. 4294967296 is 2^32, which a plain cast would wrap to 0; the read refuses it instead.
  const Case cases[] = {
      // Absent: the field's default.
      {R"({})", false, false, 7, {}, Rarity::Common},
      // Lenient number forms are accepted either way.
      {R"({"count":"12","values":[1,2.0,"3"],"rarity":"Epic"})", false, false, 12, {1, 2, 3}, Rarity::Epic},
      {R"({"rarity":1})", false, false, 7, {}, Rarity::Rare},
      // A bad value fails a strict read...
      {R"({"count":"many"})", false, true, 0, {}, Rarity::Common},
      {R"({"count":2.5})", false, true, 0, {}, Rarity::Common},
      {R"({"count":4294967296})", false, true, 0, {}, Rarity::Common},
      {R"({"values":[1,"x",3]})", false, true, 0, {}, Rarity::Common},
      {R"({"rarity":"Legendary"})", false, true, 0, {}, Rarity::Common},
      // ...and tolerantly falls back to the default, or drops the list element.
      {R"({"count":"many"})", true, false, 7, {}, Rarity::Common},
      {R"({"count":null,"values":[1,"x",3,{}]})", true, false, 7, {1, 3}, Rarity::Common},
      {R"({"values":{"a":1},"rarity":"Legendary"})", true, false, 7, {}, Rarity::Common},
      // A field marked strict fails the record even in a tolerant read.
      {R"({"fixed":"x"})", true, true, 0, {}, Rarity::Common},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ReadOptions options{.tolerant = c.tolerant};
    if (c.throws) {
      EXPECT_THROW((void)ReadText<Lenient>(c.text, options), JsonReadError);
      continue;
    }
    const auto read = ReadText<Lenient>(c.text, options);
    // A bad count gives the declared 7 and not the constructed 5, and a bad list element vanishes
    // without a gap: [1,"x",3,{}] becomes {1, 3}.
    EXPECT_EQ(read.count, c.count);
    EXPECT_EQ(read.values, c.values);
    EXPECT_EQ(read.rarity, c.rarity);
  }
}

TEST(JsonFieldsTest, FloatsBeyondFloatRangeAreRefused) {
  // The largest float is about 3.4028235e38. The quoted number shows that the limit also holds for
  // values given as text.
  for (const char* speed : {"1e39", "-1e300", "\"3.5e38\""}) {
    EXPECT_THROW((void)ReadText<ItemState>(std::string(R"({"speed":)") + speed + "}"), JsonReadError)
        << speed;
  }
  // This lies just above the largest float but below the halfway point to the next step, so it
  // rounds down to that float and is not refused.
  EXPECT_EQ(ReadText<ItemState>(R"({"speed":3.40282356e38})").speed, std::numeric_limits<float>::max())
      << "rounds to the largest float";
}

struct InRangeCase {
  const char* json;
  bool fits;
};

// For a fraction, the part before the point decides: 2147483647.9 truncates to 2147483647 and
// fits, while 2147483648.0 is one too many.
TEST(JsonGetInRangeTest, RefusesWhatACastWouldWrapOrMakeUndefined) {
  const InRangeCase int32Cases[] = {
      {"2147483647", true},    {"-2147483648", true},           {"2147483648", false},
      {"-2147483649", false},  {"18446744073709551615", false}, {"2147483647.9", true},
      {"-2147483648.9", true}, {"2147483648.0", false},         {"1e30", false},
  };
  for (const auto& c : int32Cases) {
    const auto value = nlohmann::json::parse(c.json);
    if (c.fits) {
      // The library's unchecked conversion serves as the reference only for values that fit; for
      // the others the cast itself could be undefined.
      EXPECT_EQ(GetInRange<int32_t>(value), value.get<int32_t>()) << c.json;
    } else {
      EXPECT_THROW((void)GetInRange<int32_t>(value), JsonReadError) << c.json;
    }
  }
  // A plain conversion would wrap -1 to 4294967295.
  EXPECT_THROW((void)GetInRange<uint32_t>(nlohmann::json(-1)), JsonReadError);
  EXPECT_THROW((void)GetInRange<float>(nlohmann::json(1e39)), JsonReadError);
  EXPECT_EQ(GetInRange<float>(nlohmann::json(0.5)), 0.5f);
  // Unlike the fields above, GetInRange does not turn text into a number; the library's own type
  // error comes through instead of a JsonReadError.
  EXPECT_THROW((void)GetInRange<int32_t>(nlohmann::json("3")), nlohmann::json::type_error);
}

TEST(JsonFieldsTest, ErrorsNameThePathAndTopLevelAlwaysFails) {
  try {
    (void)ReadText<ItemState>(R"({"rewards":[{"id":"a"},{"amount":"lots"}]})");
    // Reached only if the read did not throw, which would otherwise let the test pass without
    // checking a path.
    FAIL();
  } catch (const JsonReadError& error) {
    // List positions count from zero, so the second reward is [1], and the path ends at the field
    // that failed.
    EXPECT_EQ(error.Path(), "rewards[1].amount");
  }
  // Tolerance covers fields and list elements. An empty text, a document cut short or one that is
  // not an object has nothing to fall back to and throws in either mode.
  for (const char* text : {"", "[1]", "{\"level\":", "3"}) {
    EXPECT_THROW((void)ReadText<ItemState>(text, {.tolerant = true}), JsonReadError) << text;
  }
}

// A record that checks itself after its fields, as tables with unique keys do.
struct UniqueIds {
  std::vector<Reward> rows;
  // Runs once the fields are filled, since it compares the rows with each other. Throwing
  // JsonReadError makes a failed check count like a bad value, so the surrounding read can drop
  // the record or pass the error on.
  void AfterJsonRead() {
    for (size_t i = 0; i < rows.size(); ++i) {
      for (size_t k = i + 1; k < rows.size(); ++k) {
        if (rows[i].id == rows[k].id) throw JsonReadError("duplicate id " + rows[i].id);
      }
    }
  }
  static const auto& JsonFields() {
    static const auto fields = MakeFields<UniqueIds>(Field("rows", &UniqueIds::rows));
    return fields;
  }
};

// Puts the self-checking record inside a list, where a tolerant read has an element it can drop.
struct Holder {
  std::vector<UniqueIds> tables;
  static const auto& JsonFields() {
    static const auto fields = MakeFields<Holder>(Field("tables", &Holder::tables));
    return fields;
  }
};

TEST(JsonFieldsTest, FailedCheckDropsTheRecordFromATolerantList) {
  const char* text = R"({"tables":[{"rows":[{"id":"a"},{"id":"a"}]},{"rows":[{"id":"b"}]}]})";
  const auto read = ReadText<Holder>(text, {.tolerant = true});
  // The first table repeats the id "a" and is dropped whole, so the second one moves up to index
  // 0. The strict read at the end throws for the same text.
  ASSERT_EQ(read.tables.size(), 1u);
  EXPECT_EQ(read.tables[0].rows[0].id, "b");
  EXPECT_THROW((void)ReadText<Holder>(text), JsonReadError);
}

// ---- polymorphic records ----

struct IDefinitionRecord {
  // The virtual destructor lets records be deleted through a pointer to this base, and makes the
  // dynamic_cast checks below possible.
  virtual ~IDefinitionRecord() = default;
};

struct EntityRecord {
  std::string id;
  static const auto& JsonFields() {
    static const auto fields = MakeFields<EntityRecord>(Field("id", &EntityRecord::id));
    return fields;
  }
};

struct ChestRecord : IDefinitionRecord, EntityRecord {
  // The exact text written under $type and looked up on reading; it need not match the C++
  // namespace or class name.
  static constexpr std::string_view kFullTypeName = "TW.RH.Test.Data.ChestRecord";
  int32_t price = 0;
  static const auto& JsonFields() {
    // Extend starts from the base's list and appends to it, so id is described once, in
    // EntityRecord, and comes before price.
    static const auto fields =
        Extend<ChestRecord>(EntityRecord::JsonFields(), Field("price", &ChestRecord::price));
    return fields;
  }
};

struct BannerRecord : IDefinitionRecord {
  static constexpr std::string_view kFullTypeName = "Test.Banners.BannerRecord+Nested";
  std::string text;
  static const auto& JsonFields() {
    static const auto fields = MakeFields<BannerRecord>(Field("text", &BannerRecord::text));
    return fields;
  }
};

// Only the types named here can be read back. The registry is a local static, so the reference
// handed to the field lists below stays valid after the call.
const TypeRegistry<IDefinitionRecord>& Registry() {
  static const auto registry = TypeRegistry<IDefinitionRecord>::Of<ChestRecord, BannerRecord>();
  return registry;
}

struct DefinitionsRecord {
  std::vector<std::shared_ptr<IDefinitionRecord>> container;
  std::unique_ptr<IDefinitionRecord> single;
  static const auto& JsonFields() {
    // The same polymorphic converter fills a shared_ptr inside a list and a single unique_ptr.
    static const auto fields = MakeFields<DefinitionsRecord>(
        Field("container", &DefinitionsRecord::container, ListOf(Polymorphic(Registry()))),
        Field("single", &DefinitionsRecord::single, Polymorphic(Registry())));
    return fields;
  }
};

TEST(JsonTypeRegistryTest, ReadsAndWritesRecordsByTypeName) {
  DefinitionsRecord defs;
  auto chest = std::make_shared<ChestRecord>();
  chest->id = "c1";
  chest->price = 30;
  defs.container.push_back(chest);
  auto banner = std::make_shared<BannerRecord>();
  banner->text = "hi";
  defs.container.push_back(banner);
  const std::string text = Write(defs);
  // The type name comes before the record's own fields, and an empty pointer is written as null.
  EXPECT_EQ(text, R"({"container":[{"$type":"TW.RH.Test.Data.ChestRecord","id":"c1","price":30},)"
                  R"({"$type":"Test.Banners.BannerRecord+Nested","text":"hi"}],"single":null})");
  const auto back = ReadText<DefinitionsRecord>(text);
  ASSERT_EQ(back.container.size(), 2u);
  // The container knows only the base type, so the cast is what proves that the named type was
  // created.
  const auto* chestBack = dynamic_cast<const ChestRecord*>(back.container[0].get());
  ASSERT_NE(chestBack, nullptr);
  EXPECT_EQ(chestBack->id, "c1");
  EXPECT_EQ(chestBack->price, 30);
  EXPECT_NE(dynamic_cast<const BannerRecord*>(back.container[1].get()), nullptr);
  EXPECT_EQ(back.single, nullptr);
}

TEST(JsonTypeRegistryTest, TypeNamesWithAssemblyAndUnknownNames) {
  const struct {
    const char* typeName;
    bool known;
  } cases[] = {
      {"TW.RH.Test.Data.ChestRecord", true},
      {"TW.RH.Test.Data.ChestRecord, Assembly-CSharp", true},
      {"TW.RH.Test.Data.ChestRecord,Assembly-CSharp, Version=0.0.0.0", true},
      {"tw.rh.test.data.chestrecord", false},  // type names are exact
      {"TW.RH.Test.Data.Chest", false},
      {"ChestRecord", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeName);
    // The tested name goes into the first record, and the second is always a valid banner. A
    // tolerant read thus gives two records for a known name and one for an unknown, which shows
    // that a bad record does not take its neighbour along. Anything from the first comma of a name
    // onward does not affect the match.
    const std::string text = std::string(R"({"container":[{"$type":")") + c.typeName +
                             R"(","id":"x"},{"$type":"Test.Banners.BannerRecord+Nested"}]})";
    const auto tolerant = ReadText<DefinitionsRecord>(text, {.tolerant = true});
    EXPECT_EQ(tolerant.container.size(), c.known ? 2u : 1u);
    if (c.known) {
      EXPECT_NO_THROW((void)ReadText<DefinitionsRecord>(text));
    } else {
      EXPECT_THROW((void)ReadText<DefinitionsRecord>(text), JsonReadError);
    }
  }
  // A record without a type name is dropped as well.
  EXPECT_TRUE(
      ReadText<DefinitionsRecord>(R"({"container":[{"id":"x"}]})", {.tolerant = true}).container.empty());
}

// ---- lists extended through their base's face ----

// The base sits behind another base (and a vtable), so a field of it is not at the derived record's start.
struct StampRecord {
  int64_t stamp = 0;
  static const auto& JsonFields() {
    static const auto fields = MakeFields<StampRecord>(Field("stamp", &StampRecord::stamp));
    return fields;
  }
};

// IDefinitionRecord comes first and brings a vtable pointer, so the StampRecord part begins
// further in. Code that took the record's address for that of its StampRecord would read and write
// the wrong bytes.
struct PricedRecord : IDefinitionRecord, StampRecord {
  int32_t price = 0;
  static const Fields<PricedRecord>& JsonFields() {
    static const auto fields =
        Extend<PricedRecord>(StampRecord::JsonFields(), Field("price", &PricedRecord::price));
    return fields;
  }
};

struct SaleRecord : PricedRecord {
  Rarity rarity = Rarity::Common;
  std::vector<Reward> rewards;
  // Counts the runs of the check. It is not in the field list, so it is neither written nor read
  // and starts at 0 in each new record.
  int checks = 0;
  // price is a field of the base, so this check depends on the inherited fields being filled
  // before it runs.
  void AfterJsonRead() {
    ++checks;
    if (price < 0) throw JsonReadError("price below zero");
  }
  // The list spans two steps of extension: stamp from StampRecord, price from PricedRecord, then
  // the two added here, which makes the count of 4 tested below.
  static const Fields<SaleRecord>& JsonFields() {
    static const auto fields = Extend<SaleRecord>(PricedRecord::JsonFields(),
                                                  Field("rarity", &SaleRecord::rarity, EnumByName<Rarity>()),
                                                  Field("rewards", &SaleRecord::rewards));
    return fields;
  }
};

TEST(JsonFieldsTest, ExtendedListsKeepBaseFieldsFirstAndCheckTheRecordOnce) {
  SaleRecord sale;
  sale.stamp = 9;
  sale.price = 30;
  sale.rarity = Rarity::Epic;
  sale.rewards = {{"a", 1}};
  const std::string text = Write(sale);
  EXPECT_EQ(text, R"({"stamp":9,"price":30,"rarity":"Epic","rewards":[{"id":"a","amount":1}]})");
  EXPECT_EQ(SaleRecord::JsonFields().Count(), 4u);

  // nlohmann::json sorts its keys and ordered_json keeps them as written, so reading must not
  // depend on the order in which the document gives them.
  for (const bool ordered : {false, true}) {
    SCOPED_TRACE(ordered);
    SaleRecord back;
    if (ordered) {
      Read(nlohmann::ordered_json::parse(text), back);
    } else {
      Read(nlohmann::json::parse(text), back);
    }
    EXPECT_EQ(back.stamp, 9);
    EXPECT_EQ(back.price, 30);
    EXPECT_EQ(back.rarity, Rarity::Epic);
    EXPECT_EQ(back.rewards, sale.rewards);
    // The list is built from three levels, yet the check runs once for the whole record and not
    // once per level.
    EXPECT_EQ(back.checks, 1);
  }
  // The derived record's check sees the base's fields; a base list read alone does not run it.
  EXPECT_THROW((void)ReadText<SaleRecord>(R"({"price":-1})"), JsonReadError);
  // A top-level array is refused even though the record has no required field.
  EXPECT_THROW((void)ReadText<SaleRecord>(R"([1])"), JsonReadError);
}

// Collects the views of a list's fields.
template <class T>
struct ViewsOf final : FieldVisitor<T> {
  // Stores a copy of each view in the order of the visits, so the views can be used by index after
  // the walk.
  void Visit(const FieldView<T>& field) override { views.push_back(field); }
  std::vector<FieldView<T>> views;
};

TEST(JsonFieldsTest, FieldWalkGivesEachFieldsKeyTypeAndValueThroughItsBases) {
  ViewsOf<SaleRecord> walk;
  SaleRecord::JsonFields().ForEachField(walk);
  ASSERT_EQ(walk.views.size(), 4u);
  std::vector<std::string_view> keys;
  for (const auto& view : walk.views) keys.push_back(view.key);
  EXPECT_EQ(keys, (std::vector<std::string_view>{"stamp", "price", "rarity", "rewards"}));

  const auto& stamp = walk.views[0];
  // The type can be empty, as it is for the list of rewards below, so it is tested before it is
  // followed.
  ASSERT_TRUE(stamp.type);
  EXPECT_EQ(stamp.type->kind, FieldType::Kind::Integer);
  EXPECT_EQ(stamp.type->code, "Int64");
  // The enumeration lends its converter's names; a list of records has no value form.
  const auto& rarity = walk.views[2];
  ASSERT_TRUE(rarity.type);
  EXPECT_EQ(rarity.type->kind, FieldType::Kind::Enum);
  ASSERT_NE(rarity.type->MemberNamed("Epic"), nullptr);
  // The members carry the enumeration's own values, so Epic is 5 even though this field writes
  // names.
  EXPECT_EQ(rarity.type->MemberNamed("Epic")->value, 5);
  EXPECT_FALSE(walk.views[3].type);
  // Without a value form the setter is empty too, so a caller has to test it before calling; the
  // field still appears in the walk with its key.
  EXPECT_FALSE(walk.views[3].set);

  SaleRecord sale;
  // A setter takes the whole derived record and finds the member itself, here one that lives in a
  // base away from the record's start.
  stamp.set(sale, nlohmann::json(int64_t{77}));
  walk.views[1].set(sale, nlohmann::json(12));
  rarity.set(sale, nlohmann::json(1));
  EXPECT_EQ(sale.stamp, 77);
  EXPECT_EQ(sale.price, 12);
  EXPECT_EQ(sale.rarity, Rarity::Rare);
  EXPECT_EQ(stamp.get(sale), nlohmann::json(77));
  // The getter gives the enumeration as the number 1, whereas Write puts the name "Rare" into the
  // text for the same field.
  EXPECT_EQ(rarity.get(sale), nlohmann::json(1));
}

// A list may name a base's member itself; that base is not at the record's start either.
struct ShelfRecord : IDefinitionRecord, StampRecord {
  int32_t shelf = 0;
  static const auto& JsonFields() {
    // The expression &ShelfRecord::stamp has the type of a pointer to a member of StampRecord,
    // because that is where stamp is declared. It has to be converted to ShelfRecord, with the
    // base's offset added, before it is applied to the record.
    static const auto fields =
        MakeFields<ShelfRecord>(Field("stamp", &ShelfRecord::stamp), Field("shelf", &ShelfRecord::shelf));
    return fields;
  }
};

TEST(JsonFieldsTest, AFieldOfABaseMemberReachesItInTheDerivedRecord) {
  ShelfRecord shelf;
  // Two different nonzero values, one negative, make a read from the wrong offset or a swap of the
  // fields visible.
  shelf.stamp = -3;
  shelf.shelf = 8;
  const std::string text = Write(shelf);
  EXPECT_EQ(text, R"({"stamp":-3,"shelf":8})");
  for (const bool ordered : {false, true}) {
    SCOPED_TRACE(ordered);
    ShelfRecord back;
    if (ordered) {
      Read(nlohmann::ordered_json::parse(text), back);
    } else {
      Read(nlohmann::json::parse(text), back);
    }
    EXPECT_EQ(back.stamp, -3);
    EXPECT_EQ(back.shelf, 8);
  }

  ViewsOf<ShelfRecord> walk;
  ShelfRecord::JsonFields().ForEachField(walk);
  ASSERT_EQ(walk.views.size(), 2u);
  walk.views[0].set(shelf, nlohmann::json(5));
  EXPECT_EQ(shelf.stamp, 5);
  EXPECT_EQ(walk.views[0].get(shelf), nlohmann::json(5));
  // The neighbouring member is unchanged, so the setter wrote to stamp and nowhere else.
  EXPECT_EQ(shelf.shelf, 8);
}

TEST(JsonFieldsTest, ReadsFromEitherDocumentKind) {
  const nlohmann::json plain = nlohmann::json::parse(R"({"level":4,"rewards":[{"id":"a","amount":1}]})");
  ItemState item;
  // Read fills a record that already exists, and members whose keys are absent keep what they
  // held.
  Read(plain, item);
  EXPECT_EQ(item.level, 4);
  ASSERT_EQ(item.rewards.size(), 1u);
  EXPECT_EQ(ToDocument(item.rewards[0]), nlohmann::ordered_json({{"id", "a"}, {"amount", 1}}));
}

}  // namespace
}  // namespace TW::RH::Common::Json
