// Hide-and-seek's rooms of chapter_1's first stage as the played stage holds them: every room opens at a
// level the hero can reach, every hiding place lies on a free cell of the stage's grid, and at the highest
// level every room's places are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/Random.h"
#include "Engine/Transform.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekMediator.h"
#include "ScenicLogic/Battle/Levels/StageBuilder.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"
#include "TestPaths.h"

namespace {

namespace HS = TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek;
using TW::RH::Engine::Transform;
using TW::RH::ScenicLogic::Battle::PositionConverter;
using TW::RH::ScenicLogic::Battle::Rooms::Rooms;

// The cells of the stage's level file that block the way.
std::set<std::pair<int, int>> ObstacleCells(const nlohmann::json& level) {
  std::set<std::pair<int, int>> cells;
  for (const auto& block : level.at("blocks")) {
    // A block without an isObstacle entry counts as free, so just the blocks marked true end up in
    // the set.
    if (!block.value("isObstacle", false)) continue;
    cells.emplace(block.at("position").at("x").get<int>(), block.at("position").at("y").get<int>());
  }
  return cells;
}

TEST(HideAndSeekRooms, EveryRoomOfTheFirstStageOpensWithinReachAndIsDrawn) {
  TW::RH::Tests::HeadlessGame game;
  game.WaitForStage();
  const auto* rooms = game.Host().World().FindObjectOfType<Rooms>();
  ASSERT_NE(rooms, nullptr);
  // The exact count keeps the loops below from passing on an empty list, where no expectation
  // would run at all.
  ASSERT_EQ(rooms->GetAllRooms().size(), 3u);
  const auto battle = TW::RH::Tests::Service<TW::RH::CoreLogic::BattleLogic::BattleManager>();
  ASSERT_NE(battle, nullptr);
  const int32_t maxLevel = battle->ProgressionMaxLevel();
  ASSERT_GT(maxLevel, 1);

  std::ifstream in(TW::RH::Tests::ContentDir() / "Levels/chapter_1/Chapter1_Stage1_Map1.json");
  // A missing or broken level file throws here, and so does a missing data object, so the test
  // cannot go on with an empty grid.
  const nlohmann::json level = nlohmann::json::parse(in).at("data");
  const auto obstacles = ObstacleCells(level);
  const int rows = level.at("height").get<int>();
  // The width comes from the builder's constant while the height is read from the level file, so a
  // cell must fit both sources.
  constexpr int kColumns = TW::RH::ScenicLogic::Battle::Levels::StageBuilder::kColumns;

  for (const auto& handle : rooms->GetAllRooms()) {
    const auto* room = handle.Get();
    ASSERT_NE(room, nullptr);
    SCOPED_TRACE(room->GetGameObject().Name());
    EXPECT_LE(room->playerLevel, maxLevel) << "the room opens at a level the hero reaches";
    for (const HS::HideAndSeekType type : {HS::HideAndSeekType::Default, HS::HideAndSeekType::Special}) {
      // Both kinds are checked in each room, because a room with places of one kind alone would
      // leave the other kind's draw without a place there.
      const auto& points = room->hideAndSeekRoomDependencies.GetSpawnPointByType(type);
      EXPECT_FALSE(points.empty());
      for (const auto& point : points) {
        ASSERT_NE(point.Get(), nullptr);
        const auto position = point.Get()->Position();
        // The hiding place is turned into a cell by the converter, and that cell is compared with
        // the x and y pairs of the file's blocks. The two must count from the same corner for the
        // obstacle check to mean anything.
        const auto cell = PositionConverter::Vector3ToInt2(position);
        EXPECT_TRUE(cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < rows)
            << "(" << position.x << ", " << position.z << ") lies outside the grid";
        EXPECT_FALSE(obstacles.contains({cell.x, cell.y}))
            << "cell " << cell.x << ", " << cell.y << " is blocked";
      }
    }
  }

  // At the highest level every room's places come up in the draws.
  TW::RH::Engine::Random random(7);
  std::vector<Transform*> scratch;
  for (const HS::HideAndSeekType type : {HS::HideAndSeekType::Default, HS::HideAndSeekType::Special}) {
    std::set<const Transform*> drawn;
    const Transform* previous = nullptr;
    // The generator's fixed seed makes these 300 draws the same in each run. Handing the last
    // place back as the excluded one keeps a draw from repeating it while another place exists.
    for (int i = 0; i < 300; ++i) {
      previous = HS::HideAndSeekMediator::GetRandomSpawnPoint(rooms->GetAllRooms(), maxLevel, type, previous,
                                                              random, scratch);
      drawn.insert(previous);
    }
    // One drawn place is enough for a room to count as seen; a single place that never came up
    // would not fail here. The check is made separately for each kind, since drawn starts empty in
    // each pass.
    for (const auto& handle : rooms->GetAllRooms()) {
      bool seen = false;
      for (const auto& point : handle.Get()->hideAndSeekRoomDependencies.GetSpawnPointByType(type))
        seen = seen || drawn.contains(point.Get());
      EXPECT_TRUE(seen) << handle.Get()->GetGameObject().Name() << " is never drawn";
    }
  }
}

}  // namespace
