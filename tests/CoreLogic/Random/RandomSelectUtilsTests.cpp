/*
 * Checks random selection by weight, by position and by list index. A scripted generator hands out
 * prepared draws and counts them, so the tests fix how many draws a pick costs as well as its
 * result. That cost is part of the contract: one draw more or less would shift everything taken
 * later from the same generator. The last test uses the real seeded generator instead.
 */
#include "CoreLogic/Common/RandomSelectUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/Common/Data/WeightedEntity.h"
#include "CoreLogic/ScriptedRandom.h"

namespace {

using TW::RH::CoreLogic::Common::RandomSelectUtils;
using TW::RH::CoreLogic::Common::Data::WeightedEntity;
using TW::RH::Tests::ScriptedRandom;

using WeightedRow = std::shared_ptr<WeightedEntity>;

std::vector<WeightedRow> Rows(std::vector<std::pair<std::string, float>> weights) {
  std::vector<WeightedRow> rows;
  for (auto& [id, weight] : weights) rows.push_back(std::make_shared<WeightedEntity>(id, weight));
  return rows;
}

// One scripted pick. The draws are handed out in order, and their number is also the exact number
// the pick must consume.
struct WeightedCase {
  std::string name;
  std::vector<std::pair<std::string, float>> weights;
  std::vector<std::string> excluded;
  std::deque<double> draws;
  std::string expected;  // empty: none
};

TEST(RandomSelectUtils, WeightedPickUsesExactlyOneDrawPerFurtherEligibleItem) {
  const std::vector<WeightedCase> cases = {
      // 3 / 5 in float, widened, is 0.6000000238418579: a draw of exactly 0.6 takes the third item.
      {"draw at the float threshold", {{"a", 2}, {"b", 0}, {"c", 3}}, {}, {0.6}, "c"},
      {"draw just above the threshold", {{"a", 2}, {"b", 0}, {"c", 3}}, {}, {0.6000001}, "a"},
      {"single eligible item", {{"a", 0}, {"b", 4}, {"c", -1}}, {}, {}, "b"},
      {"nothing eligible", {{"a", 0}, {"b", -2}}, {}, {}, ""},
      {"excluded item is skipped and the next is first", {{"a", 5}, {"b", 1}, {"c", 1}}, {"a"}, {0.9}, "b"},
      {"later items need ever smaller draws",
       {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}},
       {},
       {0.5, 0.3, 0.26},
       "c"},
  };
  for (const auto& c : cases) {
    const auto rows = Rows(c.weights);
    std::vector<WeightedRow> excluded;
    for (const auto& row : rows) {
      for (const auto& id : c.excluded) {
        // The excluded list holds the same row objects as the candidates, not copies with equal
        // ids.
        if (row->ID() == id) excluded.push_back(row);
      }
    }
    ScriptedRandom random(c.draws);
    const auto picked =
        RandomSelectUtils::SelectByWeight(rows, random, c.excluded.empty() ? nullptr : &excluded);
    EXPECT_EQ(picked ? (*picked)->ID() : "", c.expected) << c.name;
    EXPECT_EQ(random.draws, static_cast<int>(c.draws.size())) << c.name;
  }
}

TEST(RandomSelectUtils, DictionaryFormFollowsTheMapOrderAndDefaultsWithoutDraws) {
  ScriptedRandom none;
  // With nothing to choose from, this form returns a default key, which a caller cannot tell from
  // a real key 0 or "".
  EXPECT_EQ(RandomSelectUtils::SelectByWeight(std::map<int, float>{}, none), 0);
  EXPECT_EQ(RandomSelectUtils::SelectByWeight(std::map<std::string, float>{{"x", 0.0f}}, none), "");
  EXPECT_EQ(none.draws, 0);

  ScriptedRandom one({0.75});
  // Key 7 comes first in map order. Key 9 then has the threshold 3 / (1 + 3) = 0.75, and a draw
  // equal to it takes 9.
  EXPECT_EQ(RandomSelectUtils::SelectByWeight(std::map<int, float>{{7, 1.0f}, {9, 3.0f}}, one), 9);
  EXPECT_EQ(one.draws, 1);

  // An empty map is turned into one default item of weight 1, not into an empty list.
  const auto items = RandomSelectUtils::ConvertToIWeighted(std::map<int, float>{});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].item, 0);
  EXPECT_EQ(items[0].Weight(), 1.0f);
}

// Replacing the pick at position k with chance 1/k gives equal odds: with three elements the first
// survives with 1/2 times 2/3, which is 1/3.
TEST(RandomSelectUtils, UniformPickThresholdsAreOneOverPosition) {
  struct Case {
    std::deque<double> draws;
    int expected;
  };
  // Three elements cost two draws with thresholds 1/2 and 1/3; a draw equal to the threshold takes it.
  const std::vector<Case> cases = {
      {{0.5, 0.9}, 2},
      {{0.51, 0.9}, 1},
      {{0.9, 1.0 / 3.0}, 3},
      {{0.1, 0.34}, 2},
  };
  const std::vector<int> elements = {1, 2, 3};
  for (const auto& c : cases) {
    ScriptedRandom random(c.draws);
    EXPECT_EQ(RandomSelectUtils::SelectRandomFromSequence(elements, random), c.expected);
    EXPECT_EQ(random.draws, 2);
  }
  ScriptedRandom none;
  // An empty sequence gives no value, and a single element is returned without a draw.
  EXPECT_FALSE(RandomSelectUtils::SelectRandomFromSequence(std::vector<int>{}, none).has_value());
  EXPECT_EQ(RandomSelectUtils::SelectRandomFromSequence(std::vector<int>{4}, none), 4);
  // A sequence that is not a list takes the same one-pass form.
  ScriptedRandom twoDraws({0.9, 0.2});
  // 0.9 is above 1/2 and keeps 'a'; 0.2 is below 1/3 and takes 'c'.
  EXPECT_EQ(
      RandomSelectUtils::SelectRandom(std::map<int, char>{{1, 'a'}, {2, 'b'}, {3, 'c'}}, twoDraws)->second,
      'c');
  EXPECT_EQ(twoDraws.draws, 2);
  EXPECT_EQ(none.draws, 0);
}

// A list is picked by index with a single draw from 0 up to but not including its size, so the
// scripted 2 selects "c". The cost differs from the one-pass form, which needs two draws for three
// elements. An empty list throws where an empty sequence gives no value.
TEST(RandomSelectUtils, ListPickIsOneRangedDraw) {
  ScriptedRandom random({}, {2});
  const std::vector<std::string> list = {"a", "b", "c"};
  EXPECT_EQ(RandomSelectUtils::SelectRandom(list, random), "c");
  EXPECT_EQ(random.draws, 1);
  EXPECT_EQ(random.lastRange, (std::pair<int32_t, int32_t>{0, 3}));
  EXPECT_THROW((void)RandomSelectUtils::SelectRandom(std::vector<int>{}, random), std::out_of_range);
}

TEST(RandomSelectUtils, SameSeedSamePicks) {
  const auto rows = Rows({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
  TW::RH::Common::SystemRandom first(1234);
  TW::RH::Common::SystemRandom second(1234);
  // Fifty rounds on two separate generators would also expose a pick that used a varying number of
  // draws, because the two would drift apart.
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ((*RandomSelectUtils::SelectByWeight(rows, first))->ID(),
              (*RandomSelectUtils::SelectByWeight(rows, second))->ID());
  }
}

}  // namespace
