/*
 * Pins the edge cases of small stateless helpers for rounding, comparing, searching and merging.
 * The tests are independent of each other and concentrate on inputs where an obvious rewrite would
 * give another answer, such as halves, reversed bounds, duplicate keys and null rows.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/MathUtils.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/LinqExtensions.h"
#include "CoreLogic/MathExt.h"
#include "CoreLogic/Utils/Helpers/CollectionsHelpers.h"
#include "CoreLogic/Utils/Helpers/MathHelper.h"

namespace {

using TW::RH::LinqExtensions;
using TW::RH::MathExt;
using TW::RH::Utils::Helpers::CollectionsHelpers;
using TW::RH::Utils::Helpers::MathHelper;

TEST(MathExt, RoundsHalvesToEvenAndClampsCasts) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The value 0.49999999999999994
  // is the largest double below one half; adding 0.5 and flooring would turn it into 1. Results
  // beyond 32 bits stop at the nearest limit.
  const std::vector<std::pair<double, int32_t>> rounding = {
      {2.5, 2},          {3.5, 4},          {-2.5, -2}, {-2.6, -3}, {0.49999999999999994, 0},
      {1e12, INT32_MAX}, {-1e12, INT32_MIN}};
  for (const auto& [value, expected] : rounding) EXPECT_EQ(MathExt::RoundToInt(value), expected) << value;
  EXPECT_EQ(MathExt::FloorToInt(-0.5f), -1);
  EXPECT_EQ(TW::RH::Common::ClampToInt32(std::nan("")), 0);
  EXPECT_EQ(TW::RH::Common::ClampToInt64(1e300), INT64_MAX);
  EXPECT_EQ(TW::RH::Common::ClampToInt64(-9.3e18), INT64_MIN);
  // The bounds are reversed here. The lower one is applied first, so 5 is below 10 and gives 10;
  // std::clamp has undefined behaviour for such bounds.
  EXPECT_EQ(MathExt::Clamp(5, 10, 0), 10);
  EXPECT_EQ(MathExt::Clamp(-1, 0, 10), 0);
  EXPECT_EQ(MathExt::Clamp(11.0f, 0.0f, 10.0f), 10.0f);
}

TEST(MathHelper, ToleranceIsTheSmallestFloat) {
  EXPECT_FALSE(MathHelper::AlmostZero(0.000001f));
  EXPECT_TRUE(MathHelper::AlmostZero(0.0f));
  EXPECT_TRUE(MathHelper::AlmostEqual(1.5f, 1.5f));
  // As a float, 1000.0001 is stored as about 1000.00012, so the vectors really differ and still
  // pass. A difference of 0.001 does not.
  EXPECT_TRUE(MathHelper::ApproximatelyEqual({1000.0f, 0.0f, 1.0f}, {1000.0001f, 0.0f, 1.0f}));
  EXPECT_FALSE(MathHelper::ApproximatelyEqual({1.0f, 0.0f, 0.0f}, {1.001f, 0.0f, 0.0f}));
}

TEST(CollectionsHelpers, SearchesReturnTheFirstMatch) {
  const std::vector<std::optional<int>> list = {3, std::nullopt, 5, std::nullopt};
  // Empty optionals compare equal to each other, so searching for one finds index 1, the first of
  // the two.
  EXPECT_EQ(CollectionsHelpers::IndexOfEquatable(list, std::optional<int>{}), 1);
  EXPECT_EQ(CollectionsHelpers::IndexOfEquatable(list, std::optional<int>{5}), 2);
  EXPECT_FALSE(
      CollectionsHelpers::IndexOfEquatable(std::vector<std::optional<int>>{1}, std::optional<int>{}));
  EXPECT_TRUE(CollectionsHelpers::ContainsEquatable(list, std::optional<int>{3}));
  EXPECT_EQ(CollectionsHelpers::IndexOf(std::vector<int>{1, 4, 6}, [](int v) { return v % 2 == 0; }), 1);
  // With no match the result is a value-initialised int, which cannot be told from a zero that was
  // found.
  EXPECT_EQ(CollectionsHelpers::FirstOrDefault(std::vector<int>{1, 3}, [](int v) { return v > 5; }), 0);
}

TEST(CollectionsHelpers, AddRangeRefusesDuplicatesKeepingEarlierPairs) {
  std::map<std::string, double> x{{"b", 1.0}};
  const std::map<std::string, int> y{{"a", 1}, {"b", 2}, {"c", 3}};
  // Pairs are added in key order with no rollback: "a" goes in, "b" is already there and throws,
  // and "c" is not reached.
  EXPECT_THROW(CollectionsHelpers::AddRange(x, y), std::invalid_argument);
  EXPECT_EQ(x, (std::map<std::string, double>{{"a", 1.0}, {"b", 1.0}}));
}

TEST(LinqExtensions, ToEntityLookupKeepsTheLaterRow) {
  using TW::RH::CoreLogic::Common::Data::Entity;
  auto first = std::make_shared<Entity>("sword");
  auto second = std::make_shared<Entity>("sword");
  // Three rows with two distinct ids give two entries, and the last "sword" replaces the first.
  // The check below compares pointers, since both rows have the same id.
  const auto lookup =
      LinqExtensions::ToEntityLookup(std::vector{first, std::make_shared<Entity>("axe"), second});
  EXPECT_EQ(lookup.size(), 2u);
  EXPECT_EQ(lookup.at("sword"), second);
  EXPECT_THROW((void)LinqExtensions::ToEntityLookup(std::vector<std::shared_ptr<Entity>>{nullptr}),
               std::invalid_argument);
}

}  // namespace
