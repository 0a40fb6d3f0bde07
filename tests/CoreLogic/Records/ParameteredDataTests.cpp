/*
 * Checks how text parameters of a config row are turned into numbers and booleans, and what
 * happens when the text, the key or the whole map is unusable. Numeric answers are cached inside
 * the row under their key, so the order of reads on one row matters, and several tests build a
 * fresh row for each read.
 */
#include "CoreLogic/Common/Data/ParameteredData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TW::RH::CoreLogic::Common::Data::ParameteredData;

// A minimal concrete row. Its type name is what the error message for a missing parameter begins
// with.
struct EquipmentLikeRow : ParameteredData {
  using ParameteredData::ParameteredData;
  std::string_view TypeName() const override { return "EquipmentData"; }
};

EquipmentLikeRow Row(ParameteredData::ParameterMap parameters) {
  return EquipmentLikeRow(std::move(parameters));
}

TEST(ParameteredData, IntegersAcceptSurroundingSpaceAndASignOnly) {
  struct Case {
    std::string text;
    std::optional<int32_t> expected;
  };
  // The limits of int32_t are accepted and one above the maximum is refused rather than clamped. A
  // space between sign and digit is an error, unlike space around the number.
  const std::vector<Case> cases = {
      {" 42 ", 42},
      {"-7", -7},
      {"+3", 3},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"4.2", std::nullopt},
      {"2147483648", std::nullopt},
      {"1,5", std::nullopt},
      {"", std::nullopt},
      {"- 1", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto row = Row({{"v", c.text}});
    if (c.expected) {
      EXPECT_EQ(row.GetIntParam("v"), *c.expected) << c.text;
    } else {
      EXPECT_THROW((void)row.GetIntParam("v"), std::invalid_argument) << c.text;
    }
  }
}

TEST(ParameteredData, FloatsTakeGroupSeparatorsOnlyWithoutADefault) {
  struct Case {
    std::string text;
    std::optional<float> withoutDefault;
    float withDefault9;
  };
  // The comma is dropped as a group separator when no default is given, so "1,5" reads as 15 and
  // not 1.5. With a default the same text counts as unreadable and yields 9.
  const std::vector<Case> cases = {
      {"1,5", 15.0f, 9.0f}, {" 2.25 ", 2.25f, 2.25f},    {"-1e2", -100.0f, -100.0f},
      {".5", 0.5f, 0.5f},   {"abc", std::nullopt, 9.0f}, {"1.5.2", std::nullopt, 9.0f},
  };
  for (const auto& c : cases) {
    const auto row = Row({{"v", c.text}});
    if (c.withoutDefault) {
      EXPECT_FLOAT_EQ(row.GetFloatParam("v"), *c.withoutDefault) << c.text;
    } else {
      EXPECT_THROW((void)row.GetFloatParam("v"), std::invalid_argument) << c.text;
    }
    // A new row is needed here, because the read above has already cached an answer for "v" that
    // would be returned in place of the default.
    EXPECT_FLOAT_EQ(Row({{"v", c.text}}).GetFloatParam("v", 9.0f), c.withDefault9) << c.text;
  }
}

TEST(ParameteredData, TheFirstAnswerIsCachedPerKey) {
  const auto row = Row({{"speed", "3"}});
  EXPECT_FLOAT_EQ(row.GetFloatParam("missing", 2.5f), 2.5f);
  // The default of the first read was cached as the answer for this key, so 7.0 is ignored. The
  // next read gives no default and would otherwise throw for a missing key.
  EXPECT_FLOAT_EQ(row.GetFloatParam("missing", 7.0f), 2.5f);
  EXPECT_FLOAT_EQ(row.GetFloatParam("missing"), 2.5f);

  auto changing = Row({{"n", "5"}});
  EXPECT_EQ(changing.GetIntParam("n"), 5);
  (*changing.parameters_)["n"] = "6";
  // The cached integer stays 5 after the map has changed, while the string form reads the map
  // itself and sees "6".
  EXPECT_EQ(changing.GetIntParam("n"), 5);
  EXPECT_EQ(changing.GetStringParam("n"), "6");
}

TEST(ParameteredData, MissingKeysAndMissingMapsNameTheRow) {
  const auto row = Row({{"a", "1"}});
  // Written as try and catch because the message is checked too, not just the exception type.
  try {
    (void)row.GetIntParam("b");
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "EquipmentData does not contain parameter 'b' in config data");
  }
  const EquipmentLikeRow noMap;
  EXPECT_THROW((void)noMap.GetStringParam("a"), std::out_of_range);
  // Starts as true so that the check shows the failed read writing false instead of leaving the
  // variable alone.
  bool value = true;
  EXPECT_FALSE(noMap.TryGetBoolParam("a", value));
  EXPECT_FALSE(value);
}

TEST(ParameteredData, BooleansReadTrueAndFalseInAnyCase) {
  const std::vector<std::tuple<std::string, bool, bool>> cases = {{"TRUE", true, true},
                                                                  {" false ", true, false},
                                                                  {"True", true, true},
                                                                  {"1", false, false},
                                                                  {"yes", false, false}};
  for (const auto& [text, ok, expected] : cases) {
    // Starting from the opposite of the expected value proves that the call writes its output in
    // each case, including "1" and "yes", which are refused and set it to false.
    bool value = !expected;
    EXPECT_EQ(Row({{"b", text}}).TryGetBoolParam("b", value), ok) << text;
    EXPECT_EQ(value, expected) << text;
  }
}

}  // namespace
