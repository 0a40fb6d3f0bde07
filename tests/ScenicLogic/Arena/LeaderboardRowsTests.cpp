// Where the arena's leaderboard puts the player and which entries its rows show: the top of the list
// while he is within the rows, else the top rows and a window around him that stays inside the list.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerViews.h"

namespace {

using TW::RH::CoreLogic::FakeMultiplayer::LeaderboardPosition;
using TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer::UI::FakeMultiplayerLeaderboardView;

constexpr int32_t kHidden = FakeMultiplayerLeaderboardView::kHiddenRow;

// Does not sort: the ratings have to be given from highest to lowest. Each entry's first field is
// its index, which lets a test recognize it after the list has changed.
std::vector<LeaderboardPosition> Ratings(const std::vector<int32_t>& ratings) {
  std::vector<LeaderboardPosition> sorted;
  for (const int32_t rating : ratings) sorted.push_back({static_cast<int32_t>(sorted.size()), rating, 0.5f});
  return sorted;
}

struct PlaceCase {
  const char* what;
  std::vector<int32_t> sorted;
  int32_t rating;
  int32_t index;
};

// The index equals the number of entries with a strictly higher rating. In {180, 120, 60} a 150
// has one above it and gets 1, and a 120 also gets 1, ahead of its equal. A 0 gets 3, one past the
// end, which is a valid place to insert.
TEST(ArenaLeaderboardPlace, TiesGoAboveAndABottomPlayerIsPlacedLast) {
  const PlaceCase cases[] = {
      {"equal to the first entry", {180, 120, 60}, 180, 0},
      {"above every entry", {180, 120, 60}, 400, 0},
      {"between two entries", {180, 120, 60}, 150, 1},
      {"equal to a middle entry", {180, 120, 60}, 120, 1},
      {"equal to the last entry", {180, 120, 60}, 60, 2},
      {"below every entry", {180, 120, 60}, 0, 3},
      {"an empty list", {}, 25, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FakeMultiplayerLeaderboardView::GetPlayerIndexInSortedPositions(Ratings(c.sorted), c.rating),
              c.index)
        << c.what;
}

TEST(ArenaLeaderboardPlace, TheInsertedPlayerKeepsTheListSorted) {
  auto sorted = Ratings({180, 120, 60});
  const int32_t index = FakeMultiplayerLeaderboardView::GetPlayerIndexInSortedPositions(sorted, 120);
  FakeMultiplayerLeaderboardView::InsertPlayer(sorted, index, 777, 120);
  // The list is now 180, the player's 120, the rival's 120, 60.
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ(sorted[1].NicknameHash, 777);
  EXPECT_EQ(sorted[2].NicknameHash, 1) << "the rival of the same rating comes after him";
}

// The count includes the player, so his index is at most count - 1. Each expected row holds an
// index into the list, or the hidden mark.
struct RowsCase {
  const char* what;
  int32_t count;
  int32_t player;
  std::vector<int32_t> rows;
};

// A player below index 10 gets the plain top of the list. Otherwise rows 0 to 6 show the top seven
// and the last three a window around him. It is centred when possible, so 20 gives 19 to 21, and
// shifted up at the end: with 21 entries it is 18 to 20.
TEST(ArenaLeaderboardRows, TenRowsWithTheSeparatorAtSevenShowEveryEntryThatExists) {
  const RowsCase cases[] = {
      {"the player among the first rows: the top of the list", 30, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"the player in the last row", 30, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"the player at 20: the top seven, then 19 to 21", 30, 20, {0, 1, 2, 3, 4, 5, 6, 19, 20, 21}},
      {"the player at the bottom of the list: the window ends with him",
       21,
       20,
       {0, 1, 2, 3, 4, 5, 6, 18, 19, 20}},
      {"the player just below the rows", 11, 10, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}},
      {"a list shorter than the rows: the rest hidden",
       4,
       3,
       {0, 1, 2, 3, kHidden, kHidden, kHidden, kHidden, kHidden, kHidden}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FakeMultiplayerLeaderboardView::DisplayPositionData(c.count, c.player, 10, 7), c.rows)
        << c.what;
}

TEST(ArenaLeaderboardRows, ThePlayerAtTwentyIsTheMiddleOfTheLowerRows) {
  const auto rows = FakeMultiplayerLeaderboardView::DisplayPositionData(40, 20, 10, 7);
  // The lower rows are 7, 8 and 9, so row 8 is their middle. The loop below also rules out rows
  // that point outside the 40 entries.
  EXPECT_EQ(rows[8], 20);
  for (const int32_t entry : rows) {
    EXPECT_GE(entry, 0);
    EXPECT_LT(entry, 40);
  }
}

}  // namespace
