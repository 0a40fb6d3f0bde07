// The shop's pack tables over definitions rows, and the special packs assembled from theirs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Shop/PackSystems.h"
#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"
#include "RulesLogSink.h"

namespace TW::RH::Tests::PackTables {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace Shop = CL::Shop;
using Shop::Data::CrystalPackData;

// A generator whose draws the test sets, one value a call.
class ScriptedRandom : public TW::RH::Common::SystemRandom {
 public:
  // The seed given to the base class does not matter to NextDouble, which is overridden and reads
  // the script instead.
  explicit ScriptedRandom(std::vector<double> draws) : SystemRandom(1), draws_(std::move(draws)) {}
  double NextDouble() override {
    // When the script has run out, each further draw is 0.0. A test that scripts too few values
    // gets this low draw and no failure.
    const double value = draws_.empty() ? 0.0 : draws_.front();
    if (!draws_.empty()) draws_.erase(draws_.begin());
    return value;
  }

 private:
  std::vector<double> draws_;
};

// Reads one special packs record; none, with the error line, when it fails.
struct ReadResult {
  std::shared_ptr<const CL::ShopSpawn::Data::SpecialPacksDataContainer> record;
  std::vector<std::string> errors;
};

// Puts the body into a container with a single record and reads it as the game's definitions. A
// failed read is not thrown to the caller: the record is null and the error lines say why.
ReadResult ReadSpecialPacks(const std::string& body) {
  ReadResult result;
  // The lambda is called at once, so that the sink lives only while the definitions are read. It
  // is gone before `result`, to which it writes, is returned.
  const auto definitions = [&] {
    const RulesLogSink sink([&result](TW::RH::Common::LogType type, std::string_view text) {
      if (type == TW::RH::Common::LogType::Error) result.errors.emplace_back(text);
    });
    return CL::Common::Definitions::FromJson(
        R"({"container":[{"$type":"CoreLogic.ShopSpawn.Data.SpecialPacksDataContainer",)" + body + "}]}");
  }();
  result.record = definitions.Find<CL::ShopSpawn::Data::SpecialPacksDataContainer>();
  return result;
}

// A pack "daily" with boxes "gold" (one position of chance 1 paying 5 or 7 coins by weight) and "iron"
// (a position that never pays), priced 50/100/200.
const std::string kSpecial = R"(
  "crystalPacks":[{"id":"crystals","player_level":5,"base_soft_reward":100},
                  {"id":"other","player_level":1},
                  {"id":"crystals","player_level":10,"base_soft_reward":200}],
  "chestPacks":[{"id":"wooden","count":3,"time_delay":240,"free_open_type":2}],
  "specialPacks":[{"id":"daily","max_open":3,"boxes":{"gold":1,"iron":1}},{"id":"free","boxes":{"iron":1}}],
  "specialPacksCost":[{"id":"daily","level":0,"cost":50},{"id":"daily","level":1,"cost":100},
                      {"id":"daily","level":2,"cost":200}],
  "specialBoxes":[{"id":"gold","positions":{"p_coins":1}},{"id":"iron","positions":{"p_never":-1}}],
  "specialBoxPositions":[{"id":"p_coins","items":{"i_five":1,"i_seven":3}},{"id":"p_never",)"
                             R"("items":{"i_five":1}}],
  "specialBoxItems":[{"id":"i_five","item":"HardCurrency","amount":5},{"id":"i_seven",)"
                             R"("item":"HardCurrency","amount":7}])";

TEST(PackTables, ACoinPackPaysItsRewardTimesTheMultiplier) {
  Shop::Data::CoinPackData pack;
  pack.CoinReward = 499;
  // The system needs no table here, as GetReward gets the pack as an argument.
  const Shop::CoinPackSystem coins(nullptr);
  EXPECT_EQ(coins.GetReward(pack, 2)->HardCurrency, 998);
  EXPECT_EQ(coins.GetReward(pack, 1)->HardCurrency, 499);
  EXPECT_EQ(coins.GetReward(pack)->HardCurrency, 499);
}

// The band is the first one whose level is not below the hero's: level 12 is past 5 and 10 and
// gets the band of 20. Level 25 is above all of them and gets the last. Level 5 still belongs to
// the band of 5.
TEST(PackTables, ACrystalPackPaysTheBandOfTheHerosLevelAndTheTalentsReward) {
  const auto band = [](int32_t level, int64_t soft) {
    CrystalPackData row;
    row.PlayerLevel = level;
    row.BaseSoftReward = soft;
    row.Time = 4;
    row.BaseDescription = "base";
    row.Description = "talent";
    return row;
  };
  const std::vector<CrystalPackData> rows = {band(5, 50), band(10, 100), band(20, 200)};
  const struct {
    int32_t heroLevel;
    float talent;
    int32_t band;
    int64_t soft;
    const char* description;
  } cases[] = {{1, 0.0f, 5, 50, "base"},
               {5, 0.0f, 5, 50, "base"},
               {12, 0.0f, 20, 200, "base"},
               {25, 0.0f, 20, 200, "base"},
               {12, 2.7f, 20, 480, "talent"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heroLevel);
    // The talent and the level are passed as functions and not as values. With a talent of 0 the
    // band's own reward and description are used. With 2.7 the same band pays 480 instead of 200
    // and shows the other description.
    const Shop::CrystalPackSystem crystals(
        nullptr, [&c] { return c.talent; }, [&c] { return c.heroLevel; });
    const auto& row = crystals.GetCurrentProgressionData(rows);
    EXPECT_EQ(row.PlayerLevel, c.band);
    EXPECT_EQ(crystals.GetReward(rows)->SoftCurrency, c.soft);
    EXPECT_EQ(crystals.GetDescription(row), c.description);
  }
}

TEST(PackTables, AnEmptyDefaultPriceReadsAsThePlaceholder) {
  Shop::Data::StoreEntity entity;
  EXPECT_EQ(entity.DefaultStorePrice(), "99,99 $");
  // The field is looked at on each call, so a price set after the first reading replaces the
  // placeholder.
  entity.defaultStorePrice_ = "0,99 $";
  EXPECT_EQ(entity.DefaultStorePrice(), "0,99 $");
}

TEST(PackTables, ARollDrawsItsCountByWeightAndNothingForNoCount) {
  Shop::Data::WeightTable weights;
  weights["SoftCurrency"] = 1.0f;
  weights["HardCurrency"] = 1.0f;
  // The second entry replaces the first when a draw is at most 1/2.
  ScriptedRandom random({0.4, 0.9, 0.1});
  // One draw is used for each of the three prizes: 0.4 and 0.1 are at most 1/2 and take
  // "HardCurrency", 0.9 is above it and leaves "SoftCurrency".
  const auto bundle = Shop::RollPrizes({}, weights, 3, random);
  EXPECT_EQ(bundle->HardCurrency, 2);
  EXPECT_EQ(bundle->SoftCurrency, 1);
  // A count of 0 still gives a bundle, an empty one and not null, so the caller can read it
  // without a check.
  EXPECT_EQ(Shop::RollPrizes({}, weights, 0, random)->SoftCurrency, 0);
}

TEST(PackTables, TheSpecialPacksAreAssembledFromTheirRows) {
  const auto read = ReadSpecialPacks(kSpecial);
  ASSERT_NE(read.record, nullptr) << (read.errors.empty() ? "" : read.errors.front());
  const auto& packs = *read.record;
  ASSERT_EQ(packs.CrystalPacks.size(), 2u) << "two rows of one id make one pack";
  // The rows of "crystals" are collected although a row of another id stands between them, and
  // they keep their order.
  const auto& crystals = packs.CrystalPacks.at("crystals");
  ASSERT_EQ(crystals.size(), 2u);
  EXPECT_EQ(crystals[0].PlayerLevel, 5) << "in table order";
  EXPECT_EQ(crystals[1].PlayerLevel, 10);
  EXPECT_EQ(packs.ChestPacks.at("wooden").TimeDelay, 240);
  EXPECT_EQ(packs.ChestPacks.at("wooden").FreeOpenType, Shop::Data::ChestFreeOpenType::Free);
  const auto& daily = packs.SpecialPacks.at("daily");
  EXPECT_EQ(daily.Cost.GetCost(0), 50);
  EXPECT_EQ(daily.Cost.GetCost(2), 200);
  // The prices are for levels 0 to 2. A level beyond the last throws and does not fall back to the
  // highest price.
  EXPECT_THROW((void)daily.Cost.GetCost(3), std::out_of_range);
  EXPECT_TRUE(packs.SpecialPacks.at("free").Cost.Levels.empty()) << "a pack without cost rows";
  ASSERT_EQ(daily.GetBox("gold").Positions.size(), 1u);
  EXPECT_EQ(daily.GetBox("gold").Positions[0].first.Items.size(), 2u);
  // The text of the exception is checked too, which EXPECT_THROW would not do, so the exception is
  // caught by hand.
  try {
    (void)daily.GetBox("silver");
    FAIL() << "a missing box";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "SpecialPackBox silver not found");
  }
}

// The first three cases rename a row that another one refers to, so the reference finds nothing.
// The last two make a duplicate, of a pack id and of a price level. Each one makes the whole
// record fail and not only the pack concerned.
TEST(PackTables, AMissingRowFailsTheRecordWithItsMessage) {
  const struct {
    std::string from;
    std::string to;
    std::string message;
  } cases[] = {
      {R"({"id":"gold","positions")", R"({"id":"golden","positions")", "BoxData gold not found"},
      {R"({"id":"p_coins","items")", R"({"id":"p_coin","items")", "PositionData p_coins not found"},
      {R"({"id":"i_seven","item")", R"({"id":"i_eight","item")", "ItemData i_seven not found"},
      {R"({"id":"free","boxes")", R"({"id":"daily","boxes")", "two special packs share the id daily"},
      {R"("level":1,"cost":100)", R"("level":0,"cost":100)", "two prices of level 0 for daily"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::string body = kSpecial;
    // Each `from` text includes the key after the id, so that it finds the row itself and not a
    // place that refers to it. If kSpecial is edited and the text no longer occurs, replace throws
    // std::out_of_range.
    body.replace(body.find(c.from), c.from.size(), c.to);
    const auto read = ReadSpecialPacks(body);
    EXPECT_EQ(read.record, nullptr);
    // An ASSERT, because the next line reads the first error and must not run on an empty list.
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_NE(read.errors.front().find(c.message), std::string::npos) << read.errors.front();
  }
}

TEST(PackTables, ASpecialBoxPaysEachPositionByItsChanceAndPreviewsEverything) {
  const auto read = ReadSpecialPacks(kSpecial);
  ASSERT_NE(read.record, nullptr);
  // This pointer shares ownership of the whole record but points at its map of packs, so the map
  // stays alive as long as the system holds it, without a copy.
  const auto packs =
      std::shared_ptr<const Shop::SpecialPackSystem::Map>(read.record, &read.record->SpecialPacks);
  const auto& daily = read.record->SpecialPacks.at("daily");
  // Chance 1: the position pays whatever the draw (0.99 here); the weighted pick then takes "i_seven"
  // when its draw (0.5) is at most 3/4.
  auto random = std::make_shared<ScriptedRandom>(std::vector<double>{0.99, 0.5, 0.0, 0.0});
  // The first box uses two draws, 0.99 for the position and 0.5 for the item. The position of
  // "iron" then has a chance of -1, which even a draw of 0.0 does not reach.
  const Shop::SpecialPackSystem system(packs, {}, random);
  EXPECT_EQ(system.GetReward(daily, "gold")->HardCurrency, 7);
  EXPECT_EQ(system.GetReward(daily, "iron")->HardCurrency, 0) << "a chance below every draw pays nothing";
  // The preview adds up every item the box could pay, 5 + 7, whatever the chances and weights, so
  // it can be more than one opening gives.
  EXPECT_EQ(system.GetRewardItems(daily, "gold")->HardCurrency, 12);
  EXPECT_THROW((void)system.GetReward(daily, "silver"), std::out_of_range);
}

// With "gold" as the current box, "daily" has only "iron" left to choose. "free" has no other box,
// so the current one is given again and the call still has an answer.
TEST(PackTables, ARandomBoxAvoidsTheCurrentOneUnlessItIsTheOnlyOne) {
  const auto read = ReadSpecialPacks(kSpecial);
  ASSERT_NE(read.record, nullptr);
  auto random = std::make_shared<TW::RH::Common::SystemRandom>(7);
  const Shop::SpecialPackSystem system(nullptr, {}, random);
  // The generator is a real one with a fixed seed: the result has to hold for many different
  // draws, and a failure can be repeated.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(system.GetRandomBox(read.record->SpecialPacks.at("daily"), "gold"), "iron");
    EXPECT_EQ(system.GetRandomBox(read.record->SpecialPacks.at("free"), "iron"), "iron");
  }
}

}  // namespace
}  // namespace TW::RH::Tests::PackTables
