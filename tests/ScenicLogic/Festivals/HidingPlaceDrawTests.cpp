// Hide-and-seek's draw of a hiding place over a small set of rooms: only rooms open at the hero's level
// and present places of the stage's kind are drawn, the last place is not used again while another
// exists, and every shape of data ends in one draw (the last place again, the first open room, or none).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekMediator.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"

namespace {

namespace HS = TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek;
using TW::RH::Engine::Handle;
using TW::RH::Engine::Transform;
using TW::RH::ScenicLogic::Battle::Rooms::Room;

class HidingPlaceDraw : public ::testing::Test {
 protected:
  Room& AddRoom(int32_t level, int defaults, int specials) {
    Room& room = world_.CreateGameObject("Room").AddComponent<Room>();
    room.playerLevel = level;
    for (int i = 0; i < defaults; ++i)
      room.hideAndSeekRoomDependencies.defaultSpawnPoints.emplace_back(
          world_.CreateGameObject("Default", &room.GetTransform()).GetTransform());
    for (int i = 0; i < specials; ++i)
      room.hideAndSeekRoomDependencies.specialSpawnPoints.emplace_back(
          world_.CreateGameObject("Special", &room.GetTransform()).GetTransform());
    rooms_.emplace_back(room);
    return room;
  }
  Transform* Draw(HS::HideAndSeekType type, const Transform* excluded, int32_t level = 3) {
    return HS::HideAndSeekMediator::GetRandomSpawnPoint(rooms_, level, type, excluded, random_, scratch_);
  }
  static Transform* Point(Room& room, size_t index) {
    return room.hideAndSeekRoomDependencies.defaultSpawnPoints[index].Get();
  }

  TW::RH::Engine::World world_;
  std::vector<Handle<Room>> rooms_;
  TW::RH::Engine::Random random_{11};
  std::vector<Transform*> scratch_;
};

TEST_F(HidingPlaceDraw, DrawsOnlyOpenRoomsOfTheKindAndNeverTheLastPlaceWhileAnotherExists) {
  Room& open = AddRoom(1, 3, 1);
  Room& closed = AddRoom(9, 5, 5);
  std::set<const Transform*> seen;
  const Transform* previous = nullptr;
  for (int i = 0; i < 200; ++i) {
    Transform* place = Draw(HS::HideAndSeekType::Default, previous);
    ASSERT_NE(place, nullptr);
    EXPECT_NE(place, previous) << "draw " << i;
    EXPECT_EQ(place->Parent(), &open.GetTransform()) << "the room above the hero's level gets nothing";
    seen.insert(place);
    previous = place;
  }
  EXPECT_EQ(seen.size(), 3u) << "every open place comes up";
  EXPECT_EQ(Draw(HS::HideAndSeekType::Special, nullptr),
            open.hideAndSeekRoomDependencies.specialSpawnPoints[0].Get());
  (void)closed;
}

TEST_F(HidingPlaceDraw, TwoPlacesAlternate) {
  Room& room = AddRoom(1, 2, 0);
  const Transform* previous = Draw(HS::HideAndSeekType::Default, nullptr);
  for (int i = 0; i < 10; ++i) {
    const Transform* next = Draw(HS::HideAndSeekType::Default, previous);
    EXPECT_EQ(next, previous == Point(room, 0) ? Point(room, 1) : Point(room, 0));
    previous = next;
  }
}

TEST_F(HidingPlaceDraw, EveryShapeOfDataEndsInOneDraw) {
  // Only the excluded place is present: it is used again, also when a removed place sits beside it.
  Room& lone = AddRoom(1, 2, 0);
  Point(lone, 1)->GetGameObject().Destroy();
  EXPECT_EQ(Draw(HS::HideAndSeekType::Default, Point(lone, 0)), Point(lone, 0));
  // No place of the kind: the first open room stands in.
  EXPECT_EQ(Draw(HS::HideAndSeekType::Special, nullptr), &lone.GetTransform());
  // No open room: none, and the run stops instead of failing.
  EXPECT_EQ(Draw(HS::HideAndSeekType::Default, nullptr, 0), nullptr);
}

TEST(HideAndSeekRoomDependencies, GivesThePointsOfAKindAndRefusesAnyOther) {
  HS::HideAndSeekRoomDependencies dependencies;
  dependencies.specialSpawnPoints.resize(2);
  EXPECT_TRUE(dependencies.GetSpawnPointByType(HS::HideAndSeekType::Default).empty());
  EXPECT_EQ(dependencies.GetSpawnPointByType(HS::HideAndSeekType::Special).size(), 2u);
  EXPECT_THROW((void)dependencies.GetSpawnPointByType(static_cast<HS::HideAndSeekType>(2)),
               std::out_of_range);
}

}  // namespace
