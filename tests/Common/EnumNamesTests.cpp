/*
 * Checks the names taken from enumerations and the conversions built on them. The enumerations
 * declared first each bring one difficulty: gaps, two names for one value, values outside the
 * default range, or being nested in a class. Listed turns the table for one of them into plain
 * pairs to compare. The later tests go from value to name and back, first directly and then
 * through the JSON converters.
 */
#include "Common/EnumNames.h"
#include "Common/Json/JsonIo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/Json/JsonConverters.h"

namespace TW::RH::Tests::EnumNames {

// Last sits on 63, the top of the default range, so 64 further down is the first value past it.
enum class Sparse : int32_t { Zero = 0, One = 1, Seven = 7, Last = 63 };
enum class Aliased { First = 1, Second = 1, Third = 2 };
enum class Wide : int32_t { Low = -20, Mid = 0, High = 900 };

struct Holder {
  enum class Inner : uint8_t { Snake_Case, lower };
};

}  // namespace TW::RH::Tests::EnumNames

// A specialization must be declared before anything instantiates the template for Wide, and in a
// namespace enclosing that template, hence its place between the enumeration and the tests.
template <>
struct TW::RH::Common::EnumRange<TW::RH::Tests::EnumNames::Wide> {
  static constexpr int kMin = -20;
  static constexpr int kMax = 900;
};

namespace TW::RH::Tests::EnumNames {
namespace {

using Common::EnumFromString;
using Common::EnumToString;
using Common::kEnumNames;

template <class E>
std::vector<std::pair<int, std::string_view>> Listed() {
  std::vector<std::pair<int, std::string_view>> listed;
  // The cast to int lets enumerations with different underlying types share one Listing type.
  for (const auto& entry : kEnumNames<E>) listed.emplace_back(static_cast<int>(entry.value), entry.name);
  return listed;
}

using Listing = std::vector<std::pair<int, std::string_view>>;

TEST(ReflectedEnumNames, ListEveryMemberOnceInValueOrderWithItsOwnLetters) {
  EXPECT_EQ(Listed<Sparse>(), (Listing{{0, "Zero"}, {1, "One"}, {7, "Seven"}, {63, "Last"}}))
      << "gaps are skipped and the last value of the default range is found";
  EXPECT_EQ(Listed<Aliased>(), (Listing{{1, "First"}, {2, "Third"}}))
      << "of two names for one value, the first";
  EXPECT_EQ(Listed<Wide>(), (Listing{{-20, "Low"}, {0, "Mid"}, {900, "High"}})) << "a range of its own";
  EXPECT_EQ(Listed<Holder::Inner>(), (Listing{{0, "Snake_Case"}, {1, "lower"}}))
      << "a member enumeration, names kept as written";
}

TEST(ReflectedEnumNames, NamesAndValuesConvertBothWays) {
  struct Case {
    Sparse value;
    std::string_view name;
  };
  for (const Case& c :
       {Case{Sparse::Zero, "Zero"}, Case{Sparse::Seven, "Seven"}, Case{Sparse::Last, "Last"}}) {
    EXPECT_EQ(EnumToString(c.value), c.name);
    EXPECT_EQ(EnumFromString<Sparse>(c.name), c.value);
  }
  // The cast is well defined because Sparse fixes its underlying type, so it may hold 3 although
  // no member has that value.
  EXPECT_EQ(EnumToString(static_cast<Sparse>(3)), "") << "a value between members names none";
  EXPECT_EQ(EnumToString(static_cast<Sparse>(3), "?"), "?");
  EXPECT_EQ(EnumToString(static_cast<Sparse>(64)), "") << "past the range";
  EXPECT_FALSE(EnumFromString<Sparse>("seven").has_value()) << "names compare case-sensitively";
  EXPECT_FALSE(EnumFromString<Sparse>("").has_value());
  EXPECT_FALSE(EnumFromString<Sparse>("Sparse::Seven").has_value()) << "members are named without their type";
}

TEST(ReflectedEnumNames, JsonConvertersWriteNamesOrNumbersAndReadBoth) {
  namespace Json = Common::Json;
  const auto byName = Json::EnumByName<Sparse>();
  const auto byNumber = Json::EnumByNumber<Sparse>();
  EXPECT_EQ(byName.WriteKey(Sparse::Seven), "Seven");
  EXPECT_EQ(byName.WriteKey(static_cast<Sparse>(3)), "3") << "a value without a name stays a number";
  Sparse read{};
  // The converter that writes numbers still accepts names as keys. Each read expects a value other
  // than the one already in the variable, so a call that left it alone would show.
  byNumber.ReadKey("seven", read, {});
  EXPECT_EQ(read, Sparse::Seven) << "reading falls back to any case";
  byNumber.ReadKey("63", read, {});
  EXPECT_EQ(read, Sparse::Last);
  EXPECT_THROW(byName.ReadKey("Eight", read, {}), Json::JsonReadError);
}

}  // namespace
}  // namespace TW::RH::Tests::EnumNames
