/*
 * Checks small shared building blocks: the integer range, the comparison helper for configured
 * conditions, the JSON converters for integer points, the wheel icon names and the pooled
 * parameter list. The tests call the code directly on values they build themselves, and none hands
 * a result to the next. Failures are checked by exception type, by message, or by counting logged
 * errors through a sink.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CoreLogic/Common/Converters/Int2Converter.h"
#include "CoreLogic/Common/IntRange.h"
#include "CoreLogic/CommonModules/ConfigUtils.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/ConstDefaults.h"
#include "CoreLogic/ListExtensions.h"
#include "CoreLogic/ParamsList.h"
#include "RulesLogSink.h"

namespace {

using TW::RH::CommonModules::CompareType;
using TW::RH::CommonModules::ConfigUtils;
using TW::RH::CoreLogic::Common::IntRange;

TEST(IntRange, ValidatesAndPrints) {
  EXPECT_EQ(IntRange(2, 5).ToString(), "(2;5)");
  EXPECT_EQ(IntRange(3, 3).ToString(), "3");
  EXPECT_FALSE(IntRange(3, 3).IsRange());
  EXPECT_TRUE(IntRange(-1, 0).IsRange());
  EXPECT_EQ(IntRange(7), IntRange(7, 7));
  EXPECT_NE(IntRange(1, 2), IntRange(1, 3));
  EXPECT_EQ(IntRange::Zero, IntRange(0, 0));
  // A plain try block is used because the message is compared too; FAIL() ends the test if the
  // constructor accepts 4 > 3.
  try {
    IntRange(4, 3);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "the min must be less than the max");
  }
}

TEST(ConfigUtils, ComparesMeasuredWithConfigured) {
  struct Case {
    CompareType how;
    int64_t to, with;
    bool expected;
  };
  // Rows read as "to how with", so MultipleOf 10, 5 asks whether 10 divides by 5. The INT64_MIN
  // and -1 rows matter because that remainder overflows in plain C++ and is undefined, yet an
  // answer is expected.
  const std::vector<Case> cases = {
      {CompareType::Less, 1, 2, true},
      {CompareType::Less, 2, 2, false},
      {CompareType::LessEqual, 2, 2, true},
      {CompareType::Equal, 3, 3, true},
      {CompareType::Greater, 3, 2, true},
      {CompareType::GreaterEqual, 1, 2, false},
      {CompareType::NotEqual, 1, 2, true},
      {CompareType::MultipleOf, 10, 5, true},
      {CompareType::MultipleOf, 10, 3, false},
      {CompareType::MultipleOf, -10, 5, true},
      {CompareType::NotMultipleOf, 10, 3, true},
      {CompareType::MultipleOf, INT64_MIN, -1, true},
      {CompareType::NotMultipleOf, INT64_MIN, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConfigUtils::CompareByType(c.how, c.to, c.with), c.expected)
        << static_cast<int>(c.how) << " " << c.to << " " << c.with;
  }
  // Both None and a value outside the enum must throw instead of falling through to a result.
  for (const auto how : {CompareType::None, static_cast<CompareType>(42)}) {
    try {
      (void)ConfigUtils::CompareByType(how, 1, 1);
      FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Compare Type is not valid!");
    }
  }
}

TEST(ConfigUtils, AConfiguredZeroDivisorIsLoggedNotDivided) {
  using TW::RH::CoreLogic::Debug;
  using TW::RH::CoreLogic::LogType;
  int errors = 0;
  {
    // The sink lives in an inner block and counts into errors by reference, so errors is declared
    // before it and outlives it.
    const TW::RH::Tests::RulesLogSink sink(
        [&errors](LogType type, std::string_view) { errors += type == LogType::Error; });
    EXPECT_FALSE(ConfigUtils::CompareByType(CompareType::MultipleOf, 10, 0));
    // A zero divisor counts as "not a multiple", so the two opposite comparisons still give
    // opposite answers, with one error expected per call.
    EXPECT_TRUE(ConfigUtils::CompareByType(CompareType::NotMultipleOf, 10, 0));
  }
  EXPECT_EQ(errors, 2);
}

TEST(Int2Converter, ReadsKeysInAnyCaseAndDefaultsToZero) {
  using TW::RH::CoreLogic::Common::Converters::Int2Converter;
  using TW::RH::CoreLogic::Common::Converters::ListInt2Converter;
  using Point = TW::RH::Common::Vector2Int;
  EXPECT_EQ(Int2Converter::Read(nlohmann::json::parse(R"({"X":3,"Y":-4})")), Point(3, -4));
  // A missing y becomes 0 and the unknown key z is ignored.
  EXPECT_EQ(Int2Converter::Read(nlohmann::json::parse(R"({"x":5,"z":9})")), Point(5, 0));
  EXPECT_THROW((void)Int2Converter::Read(nlohmann::json::parse("[1,2]")), std::invalid_argument);
  EXPECT_THROW((void)Int2Converter::Read(nlohmann::json::parse(R"({"x":1e30})")), std::runtime_error);
  // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits, so it has to be
  // refused.
  EXPECT_THROW((void)Int2Converter::Read(nlohmann::json::parse(R"({"y":4294967297})")), std::runtime_error);
  EXPECT_EQ(Int2Converter::Write({1, 2}).dump(), R"({"x":1,"y":2})");
  const std::vector<Point> points = {{1, 2}, {3, 4}};
  EXPECT_EQ(ListInt2Converter::Write(points).dump(), R"([{"x":1,"y":2},{"x":3,"y":4}])");
  EXPECT_EQ(ListInt2Converter::Read(ListInt2Converter::Write(points)), points);
}

TEST(ConstDefaults, LuckyWheelIcons) {
  using Wheel = TW::RH::CoreLogic::Defaults::ConstDefaults::LuckyWheel;
  EXPECT_EQ(Wheel::GetSoftCurrencyIcon("mid"), "icon_soft_small");
  EXPECT_EQ(Wheel::GetSoftCurrencyIcon("big"), "icon_soft_big");
  EXPECT_EQ(Wheel::GetHardCurrencyIcon("small"), "icon_hard");
  EXPECT_THROW((void)Wheel::GetSoftCurrencyIcon("huge"), std::out_of_range);
}

TEST(ParamsList, ListsComeFromThePoolAndGoBackCleared) {
  using TW::RH::CoreLogic::ListPool;
  using TW::RH::CoreLogic::ParamsList;
  // The type is local to this test, so its ListPool is used nowhere else and the exact free count
  // below can be relied on.
  struct Param {
    std::string key;
    bool operator==(const Param&) const = default;
  };
  auto list = ParamsList<Param>::Params(Param{"a"}, Param{"b"});
  TW::RH::ListExtensions::Params(list, Param{"c"}).Add(Param{"d"});
  const auto copy = list;
  EXPECT_EQ(copy.GetList(), (std::vector<Param>{{"a"}, {"b"}, {"c"}, {"d"}}));
  // The address is kept to show that Create hands out the very same vector after Dispose, emptied,
  // and not a new one.
  std::vector<Param>* inner = &list.GetList();
  list.Dispose();
  EXPECT_EQ(ListPool<Param>::FreeCount(), 1u);
  auto reused = ParamsList<Param>::Create();
  EXPECT_EQ(&reused.GetList(), inner);
  EXPECT_TRUE(reused.GetList().empty());
  reused.Dispose();
}

}  // namespace
