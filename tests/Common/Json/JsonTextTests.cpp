/*
 * Checks that the JSON readers and the field-driven writer refuse what they cannot represent, and
 * that they accept the nearest valid input. One table of texts goes through both ParseText and
 * ParseOrderedText, which must agree on nesting depth, number range and malformed input; a second
 * test covers the limits passed with a call and the cost limit on ordered objects. The writer test
 * spoils one number at a time in a small tree of structs and compares the path carried by
 * JsonWriteError. Write finds the members through each struct's static JsonFields table.
 */
#include "Common/Json/JsonText.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Common/Json/JsonFields.h"

namespace TW::RH::Common::Json {
namespace {

struct TextCase {
  std::string text;
  // Empty when the text parses; else a part of the error's message.
  std::string error;
};

// A depth of 3 gives "[[[]]]", valid JSON whose deepest point has exactly that many arrays open.
std::string Nested(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonTextTest, RefusesWhatNlohmannWouldCrashOrThrowOn) {
  const TextCase cases[] = {
      {Nested(kMaxNestingDepth), ""},
      {Nested(kMaxNestingDepth + 1), "nests deeper than 512"},
      {"{\"a\":" + Nested(kMaxNestingDepth - 1) + "}", ""},
      {"{\"a\":" + Nested(kMaxNestingDepth) + "}", "nests deeper"},
      // Fifty thousand levels, then another key: the case that overflowed the stack.
      {"{\"a\":" + std::string(50000, '{') + "\"b\":1" + std::string(50000, '}') + ",\"c\":2}",
       "nests deeper"},
      // Brackets inside strings, escaped quotes included, do not count.
      {"\"" + std::string(1000, '[') + "\"", ""},
      {"[\"\\\"" + std::string(1000, '{') + "\"]", ""},
      {std::string(100, ']') + Nested(kMaxNestingDepth), "malformed JSON"},
      {"[1e400]", "number out of range"},
      {"{\"a\":-1e400}", "number out of range"},
      {"[1.7976931348623157e308, 5e-324, 1e-400]", ""},
      {"", "malformed JSON"},
      {"{\"a\":1", "malformed JSON"},
      {"{\"a\":1} trailing", "malformed JSON"},
      {"[\"\xFF\"]", "malformed JSON"},
  };
  for (const auto& c : cases) {
    // Some texts are over 100,000 characters long, so the trace shows just the start.
    SCOPED_TRACE(c.text.substr(0, 40));
    for (const bool ordered : {false, true}) {
      // Only JsonReadError is caught, so an exception of nlohmann's own type would escape and fail
      // the test.
      try {
        if (ordered) {
          (void)ParseOrderedText(c.text);
        } else {
          (void)ParseText(c.text);
        }
        // Reached when the text parsed: a case that expects an error fails here.
        EXPECT_EQ(c.error, "") << "parsed";
      } catch (const JsonReadError& error) {
        // Needed beside the search below, because an empty string is found in any message and a
        // wrongly refused text would pass.
        EXPECT_NE(c.error, "") << error.what();
        EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
      }
    }
  }
}

TEST(JsonTextTest, SizeRootAndOrderedKeyLimits) {
  // The text is 9 bytes long, so the pair shows that maxBytes is inclusive.
  EXPECT_THROW((void)ParseText("[1, 2, 3]", {.maxBytes = 8}), JsonReadError);
  EXPECT_NO_THROW((void)ParseText("[1, 2, 3]", {.maxBytes = 9}));
  EXPECT_THROW((void)ParseText("[]", {.root = TextRoot::Object}), JsonReadError);
  EXPECT_THROW((void)ParseOrderedText("{}", {.root = TextRoot::Array}), JsonReadError);
  // The outer spaces show that the root check looks past whitespace.
  EXPECT_TRUE(ParseOrderedText(" {\"b\":1,\"a\":2} ", {.root = TextRoot::Object}).is_object());

  // One object of 30,000 members would take 450 million key comparisons to build in key order; the
  // same members spread over small objects are fine, and an unordered document has no such cost.
  std::string large = "{";
  std::string spread = "[";
  for (int i = 0; i < 30000; ++i) {
    large += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    spread += (i ? ",{\"" : "{\"") + std::to_string(i) + "\":0}";
  }
  large += "}";
  spread += "]";
  // Member n is compared with the n before it: 0 + 1 + ... + 29,999 = 449,985,000 comparisons.
  EXPECT_THROW((void)ParseOrderedText(large), JsonReadError);
  EXPECT_NO_THROW((void)ParseOrderedText(spread));
  EXPECT_EQ(ParseText(large).size(), 30000u);

  // Blank means whitespace or nothing; the literal null is content.
  EXPECT_TRUE(IsBlankText(" \t\r\n"));
  EXPECT_TRUE(IsBlankText(""));
  EXPECT_FALSE(IsBlankText(" null "));
}

struct Stats {
  float speed = 0.0f;
  std::vector<double> weights;

  // The table is built on the first call and shared afterwards, so returning a reference is valid.
  static const auto& JsonFields() {
    static const auto fields =
        MakeFields<Stats>(Field("speed", &Stats::speed), Field("weights", &Stats::weights));
    return fields;
  }
};

// Nests a struct, a list and a map so that a path can hold member names, indexes and keys.
struct Hero {
  std::string name = "hero";
  Stats stats;
  std::vector<Stats> history;
  std::map<std::string, float> bonus;

  static const auto& JsonFields() {
    static const auto fields =
        MakeFields<Hero>(Field("name", &Hero::name), Field("stats", &Hero::stats),
                         Field("history", &Hero::history), Field("bonus", &Hero::bonus));
    return fields;
  }
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(JsonWriterTest, NonFiniteNumbersAreRefusedNamingWhereTheyWouldGo) {
  struct Case {
    void (*spoil)(Hero&);
    const char* path;
  };
  const Case cases[] = {
      {[](Hero& h) { h.stats.speed = kNaN; }, "stats.speed"},
      {[](Hero& h) {
         // Two finite values come first, so the index in the path must be counted: the bad one is
         // at 2.
         h.stats.weights = {1.0, 2.0, -kInfinity};
       },
       "stats.weights[2]"},
      {[](Hero& h) { h.stats.weights = {kInfinity}; }, "stats.weights[0]"},
      {[](Hero& h) {
         h.history = {Stats{}, Stats{1.0f, {0.5, kInfinity}}};
       },
       "history[1].weights[1]"},
      {[](Hero& h) {
         // The key's quotes appear in the path escaped, as they would in JSON text.
         h.bonus = {{"a", 1.0f}, {"crit \"x\"", kNaN}};
       },
       "bonus.crit \\\"x\\\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // A fresh Hero for each case keeps an earlier spoiled value from being reported first.
    Hero hero;
    c.spoil(hero);
    try {
      (void)Write(hero);
      ADD_FAILURE() << "written";
    } catch (const JsonWriteError& error) {
      EXPECT_EQ(error.Path(), c.path);
      EXPECT_NE(error.Reason().find("has no JSON form"), std::string::npos) << error.what();
    }
  }
  // Writing after text already in the buffer names the path from this writer's own start.
  std::string out = "{\"x\":[";
  Hero hero;
  hero.stats.speed = kNaN;
  try {
    WriteTo(out, hero);
    ADD_FAILURE() << "written";
  } catch (const JsonWriteError& error) {
    EXPECT_EQ(error.Path(), "stats.speed");
  }
}

}  // namespace
}  // namespace TW::RH::Common::Json
