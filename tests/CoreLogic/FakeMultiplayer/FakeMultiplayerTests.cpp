// The simulated arena's rules over the progression rules: the rating moved by duels, the compounding bot
// balance, the rating rewards, the fake leaderboard's drift and order, and the saved nickname hash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/SystemRandom.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/FakeMultiplayer/FakeLeaderboardManager.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerManager.h"
#include "CoreLogic/QuestEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "EventRecorder.h"
#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
namespace CL = TW::RH::CoreLogic;
using CL::Currency::CurrencyType;
using CL::FakeMultiplayer::FakeLeaderboardManager;
using CL::FakeMultiplayer::FakeMultiplayerManager;
using CL::FakeMultiplayer::LeaderboardPosition;

// Adds the arena record as the last element of the definitions array. The final "}]}" is cut off,
// and a comma, the new object with its type tag and the same ending are put in its place. The
// record is passed without its outer braces, and the base text must contain that ending, or
// replace throws.
std::string WithArena(const std::string& record) {
  std::string text(kProgressionRulesDefinitions);
  const std::string end = "}]}";
  text.replace(text.rfind(end), end.size(),
               R"(},{"$type":"CoreLogic.FakeMultiplayer.Data.MultiplayerDataContainer",)" + record + "}]}");
  return text;
}

// Three fake players, update rows (3600 s, 1) and (86400 s, 10), rewards at 100 (50 soft) and 200
// (20 hard), written in that order, and two bot templates.
const std::string kArena = WithArena(R"(
  "commonData":{"id":"common","RoundWinRating":25,"RequirementOffset":100,"WinRateBalanceCoefficient":1.1,
                "LoseRateBalanceCoefficient":0.9,"PlayerNickname":"Hero"},
  "fakeLeaderboardData":[{"id":"p1","Nickname":"ShadowFox","BaseRating":150,"WinRate":1},
                         {"id":"p2","Nickname":"Мирон","BaseRating":80,"WinRate":0},
                         {"id":"p3","Nickname":"Kestrel","BaseRating":150,"WinRate":0.5}],
  "fakeLeaderboardUpdateData":[{"id":"u1","SecondsAfterUpdate":3600,"UpdateCount":1},
                               {"id":"u2","SecondsAfterUpdate":86400,"UpdateCount":10}],
  "ratingRewards":[{"id":"r1","Rating":100,"Reward":{"SoftCurrency":50}},
                   {"id":"r2","Rating":200,"Reward":{"HardCurrency":20}}],
  "fakePlayersData":[{"id":"b1","AssetName":"rival_a","HealthMultiplier":1,"DamageMultiplier":1,)"
                                     R"("MaxRandomOffset":0.2},
                     {"id":"b2","AssetName":"rival_b","HealthMultiplier":1.5,"DamageMultiplier":0.5,)"
                                     R"("MaxRandomOffset":0}])");

// Registers both arena services with factories that run when a service is requested. The random
// sources have fixed seeds, which makes runs repeatable, and each manager has its own, so draws
// made by one do not shift the sequence of the other. Rewards and characteristics are passed as
// lazy dependencies over a weak pointer to the provider: they need not exist while the manager is
// being built, and the manager does not keep its own container alive.
void RegisterArena(CL::Container::ServiceCollection& services) {
  services.AddSingleton<FakeLeaderboardManager>([](CL::Container::ServiceProvider& provider) {
    return std::make_shared<FakeLeaderboardManager>(
        provider.GetRequiredService<CL::StateLoading::IStateProvider>(),
        provider.GetRequiredService<CL::ILog>(), provider.GetRequiredService<CL::Events::EventManager>(),
        provider.GetService<const CL::FakeMultiplayer::Data::MultiplayerDataContainer>(),
        provider.GetRequiredService<CL::TimeManagement::TimeTool>(),
        std::make_shared<TW::RH::Common::SystemRandom>(3));
  });
  services.AddSingleton<FakeMultiplayerManager>([](CL::Container::ServiceProvider& provider) {
    return std::make_shared<FakeMultiplayerManager>(
        provider.GetRequiredService<CL::StateLoading::IStateProvider>(),
        provider.GetRequiredService<CL::ILog>(), provider.GetRequiredService<CL::Events::EventManager>(),
        provider.GetService<const CL::FakeMultiplayer::Data::MultiplayerDataContainer>(),
        CL::Container::LazyDependency<CL::Rewards::RewardsManager>(provider.weak_from_this()),
        CL::Container::LazyDependency<CL::Characteristics::CharacteristicsManager>(provider.weak_from_this()),
        std::make_shared<TW::RH::Common::SystemRandom>(5));
  });
}
// At namespace scope because the fixture stores its address, which has to stay valid for the whole
// run of a test.
const CL::Container::Assembly kArenaAssembly{"Arena", &RegisterArena};

class FakeMultiplayerTest : public ProgressionRulesTest {
 protected:
  // Set in the constructor, so it is in place before a test body calls Start and the world is
  // built with the arena services.
  FakeMultiplayerTest() { extra_ = &kArenaAssembly; }
  // The reference belongs to the given rules; fetch it anew after a Start or Restart instead of
  // keeping the old one.
  static FakeMultiplayerManager& Arena(ProgressionRules& rules) {
    return *rules.Get<FakeMultiplayerManager>();
  }
  static FakeLeaderboardManager& Board(ProgressionRules& rules) {
    return *rules.Get<FakeLeaderboardManager>();
  }
  // Ratings in stored order, not ranked, so index 0 is p1, 1 is p2 and 2 is p3 of the definitions.
  static std::vector<int32_t> Ratings(const FakeLeaderboardManager& board) {
    std::vector<int32_t> ratings;
    for (const auto& position : board.State().LeaderboardPositions) ratings.push_back(position.Rating);
    return ratings;
  }
};

TEST_F(FakeMultiplayerTest, ANewRecordStartsAtTheLowestRewardWithTheDefaultStrength) {
  auto& arena = Arena(Start(kArena));
  EXPECT_EQ(arena.PlayerRating(), 0);
  // The rating of the lowest reward row, so a new player at 0 has nothing to claim yet.
  EXPECT_EQ(arena.NextRewardRequirement(), 100);
  EXPECT_FLOAT_EQ(arena.WinRateBalanceCoefficient(), 1.0f);
  EXPECT_FLOAT_EQ(arena.HealthCharacteristic(), 600.0f);
  EXPECT_FLOAT_EQ(arena.DamageCharacteristic(), 200.0f);
  EXPECT_FALSE(arena.HasCompletedRewardRequirements());
}

TEST_F(FakeMultiplayerTest, ADefeatNeverTakesTheRatingBelowZeroAndTheBalanceCompounds) {
  auto& rules = Start(kArena);
  auto& arena = Arena(rules);
  // Below the 25 points of one round, so the defeat would give -15 without the floor at 0.
  arena.SetPlayerRating(10);
  arena.PlayerLost();
  EXPECT_EQ(arena.PlayerRating(), 0);
  EXPECT_FLOAT_EQ(arena.WinRateBalanceCoefficient(), 0.9f) << "the defeat factor applies all the same";
  // The wins are counted on a new record, starting from rating 0 and factor 1, not from the 0.9
  // left by the defeat above.
  auto& fresh = Arena(Start(kArena));
  fresh.PlayerWin();
  fresh.PlayerWin();
  fresh.PlayerWin();
  EXPECT_EQ(fresh.PlayerRating(), 75);
  // An exact comparison on purpose: the factor must be multiplied step by step as a float.
  // Accumulating in double or using a power function could round differently. The line below
  // checks the plain value with a tolerance.
  EXPECT_EQ(fresh.WinRateBalanceCoefficient(), 1.1f * 1.1f * 1.1f) << "in single precision";
  EXPECT_NEAR(fresh.WinRateBalanceCoefficient(), 1.331f, 1e-6f);
}

TEST_F(FakeMultiplayerTest, AClaimPaysTheLastRowReachedAndRaisesTheRequirementByTheOffset) {
  auto& rules = Start(kArena);
  auto& arena = Arena(rules);
  EventRecorder<CL::ArenaRewardReceivedEvent, CL::Rewards::RewardPopupEvent> events(*rules.bus);
  EXPECT_FALSE(arena.TryGetReward()) << "below the requirement";
  EXPECT_EQ(arena.NextRewardRequirement(), 100);
  // At 250 both reward rows are reached while the requirement is still 100, which separates the
  // row that pays from the requirement that is claimed.
  arena.SetPlayerRating(250);
  // Amounts held beforehand, so the checks measure what the claim adds and do not depend on the
  // starting wallet.
  const int64_t hard = rules.Wallet().GetCurrencyAmount(CurrencyType::Hard);
  const int64_t soft = rules.Wallet().GetCurrencyAmount(CurrencyType::Soft);
  ASSERT_TRUE(arena.TryGetReward());
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Hard), hard + 20) << "the row of 200";
  EXPECT_EQ(rules.Wallet().GetCurrencyAmount(CurrencyType::Soft), soft);
  // Raised by the offset, 100 + 100, and not set to the player's rating. That is why 250 allows a
  // second claim at 200 and refuses the third at 300.
  EXPECT_EQ(arena.NextRewardRequirement(), 200);
  ASSERT_TRUE(arena.TryGetReward()) << "still at or above the raised requirement";
  EXPECT_EQ(arena.NextRewardRequirement(), 300);
  EXPECT_FALSE(arena.TryGetReward());
  ASSERT_EQ(events.Of<CL::ArenaRewardReceivedEvent>().size(), 2u);
  // The event carries the requirement that was met, 100 and then 200. For the first claim this
  // differs from the paid row, which is the one of 200.
  EXPECT_EQ(events.Of<CL::ArenaRewardReceivedEvent>()[0].RatingOfReward, 100);
  EXPECT_EQ(events.Of<CL::ArenaRewardReceivedEvent>()[1].RatingOfReward, 200);
  EXPECT_EQ(events.Of<CL::Rewards::RewardPopupEvent>().size(), 2u);
  arena.PlayerLost();
  EXPECT_EQ(arena.NextRewardRequirement(), 300) << "a defeat never lowers it";
}

TEST_F(FakeMultiplayerTest, TheRatingAndTheRequirementSurviveARestart) {
  {
    auto& arena = Arena(Start(kArena));
    arena.PlayerWin();
    // Overwrites the 25 points of the win but leaves the balance factor alone, so the 1.1 expected
    // after the restart comes from that single win.
    arena.SetPlayerRating(120);
    ASSERT_TRUE(arena.TryGetReward());
  }
  auto& arena = Arena(Restart(kArena));
  EXPECT_EQ(arena.PlayerRating(), 120);
  EXPECT_EQ(arena.NextRewardRequirement(), 200);
  EXPECT_FLOAT_EQ(arena.WinRateBalanceCoefficient(), 1.1f);
}

TEST_F(FakeMultiplayerTest, TheFakePlayersPlayTheMatchesOfTheLongestRowDueNeverTheSum) {
  const struct {
    const char* name;
    int64_t after;
    // Times are in milliseconds, thresholds in seconds. Two hours pass the 3600 s row and give 1
    // match, not one per hour; three days pass both rows and give the 10 of the longer one,
    // neither 11 nor 30.
    int32_t matches;
  } cases[] = {{"half an hour", 1'800'000, 0}, {"2 hours", 7'200'000, 1}, {"3 days", 259'200'000, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the save and sets the clock back before Start, so each case makes a new board instead
    // of loading the one moved by the case before.
    store->texts.clear();
    device.SetNow(1798372800000);
    auto& rules = Start(kArena);
    auto& board = Board(rules);
    ASSERT_EQ(Ratings(board), (std::vector<int32_t>{150, 80, 150}));
    // The time of making is the starting point for the elapsed time, which is why the clock must
    // be set before the board is requested.
    const int64_t made = board.State().LastUpdateLeaderboardTime;
    EXPECT_EQ(made, device.Now());
    device.Advance(c.after);
    board.TryUpdateLeaderboard();
    // The sure winner gains every match, the sure loser loses every one down to 0.
    EXPECT_EQ(board.State().LeaderboardPositions[0].Rating, 150 + 25 * c.matches);
    // After one match 80 becomes 55; after ten it stops at 0. The third player wins at random, so
    // its rating is not checked.
    EXPECT_EQ(board.State().LeaderboardPositions[1].Rating, std::max(0, 80 - 25 * c.matches));
    // Without matches the old time stays. Moving it would throw away the time already waited.
    EXPECT_EQ(board.State().LastUpdateLeaderboardTime, c.matches > 0 ? device.Now() : made);
  }
}

TEST_F(FakeMultiplayerTest, TwoShowingsInsideTheFirstThresholdChangeNothing) {
  auto& board = Board(Start(kArena));
  const auto before = board.State().LeaderboardPositions;
  const int64_t made = board.State().LastUpdateLeaderboardTime;
  // Twice 1000 s is still below 3600 s. Had a fruitless check restarted the count, the last
  // advance would leave 1700 s and no match would be played.
  device.Advance(1'000'000);
  board.TryUpdateLeaderboard();
  device.Advance(1'000'000);
  board.TryUpdateLeaderboard();
  EXPECT_EQ(board.State().LeaderboardPositions, before);
  EXPECT_EQ(board.State().LastUpdateLeaderboardTime, made);
  device.Advance(1'700'000);
  board.TryUpdateLeaderboard();
  EXPECT_NE(board.State().LastUpdateLeaderboardTime, made) << "3700 s after the making: one match";
}

TEST_F(FakeMultiplayerTest, TheSortedListIsHighestFirstEqualRatingsInStoredOrderAndTheSavedListStays) {
  auto& board = Board(Start(kArena));
  const auto sorted = board.GetDescendingSortedPositions();
  ASSERT_EQ(sorted.size(), 3u);
  // ShadowFox and Kestrel both have 150, so the sort must be stable to keep p1 ahead of p3.
  EXPECT_EQ(board.GetNicknameByHash(sorted[0].NicknameHash), "ShadowFox");
  EXPECT_EQ(board.GetNicknameByHash(sorted[1].NicknameHash), "Kestrel");
  EXPECT_EQ(board.GetNicknameByHash(sorted[2].NicknameHash), "Мирон");
  // Sorting works on a copy: the saved positions still have 80 in the middle.
  EXPECT_EQ(Ratings(board), (std::vector<int32_t>{150, 80, 150}));
  // The player's own nickname is resolved too, although it is not among the three sorted entries.
  EXPECT_EQ(board.GetNicknameByHash(FakeLeaderboardManager::NicknameHash("Hero")), "Hero");
  // An unknown hash gives a fixed placeholder name instead of failing.
  EXPECT_EQ(board.GetNicknameByHash(12345), "UndefinedPlayer");
}

// Saved in the record, so they must never change.
TEST_F(FakeMultiplayerTest, NicknameHashesArePinned) {
  EXPECT_EQ(FakeLeaderboardManager::NicknameHash("Hero"), -111689974);
  EXPECT_EQ(FakeLeaderboardManager::NicknameHash("ShadowFox"), -2020724293);
  // A name outside ASCII also pins how bytes above 127 enter the hash, where signed and unsigned
  // characters could give different results.
  EXPECT_EQ(FakeLeaderboardManager::NicknameHash("Мирон"), -524557645);
  EXPECT_EQ(FakeLeaderboardManager::NicknameHash(""), 371857150);
}

TEST_F(FakeMultiplayerTest, ABotTemplateIsOneOfTheRowsAndABotNameOneOfTheFakePlayers) {
  auto& rules = Start(kArena);
  // Twenty draws from the same singletons, so the random sequence moves on with each pass.
  // Membership is checked, not a particular order, which keeps the test independent of the seeds.
  for (int i = 0; i < 20; ++i) {
    const auto* bot = Arena(rules).GetRandomFakePlayerData();
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->AssetName == "rival_a" || bot->AssetName == "rival_b") << bot->AssetName;
    // Names come from the leaderboard's players, so neither the player's own "Hero" nor the
    // placeholder may turn up.
    const std::string name = Board(rules).GetRandomNickname();
    EXPECT_TRUE(name == "ShadowFox" || name == "Мирон" || name == "Kestrel") << name;
  }
}

}  // namespace
