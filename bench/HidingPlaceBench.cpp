// links: ScenicLogic
// Hide-and-seek's draw of a hiding place, run once per stage: 50 open rooms of 20 points each, the last
// stage's place excluded. Against the well-known alternative: redraw over every point until one is
// present and not the excluded one (it cannot end when no such point exists). Goal: under 20 us a draw.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekMediator.h"
#include "ScenicLogic/Battle/Rooms/Rooms.h"

namespace {

namespace SL = TW::RH::ScenicLogic;
namespace HS = SL::Battle::Festivals::MiniGames::HideAndSeek;
using SL::Battle::Rooms::Room;
using TW::RH::Engine::Handle;
using TW::RH::Engine::Transform;

// 50 rooms of 20 points give 1,000 points, of which 999 may be drawn each time.
constexpr int kRooms = 50;
constexpr int kPoints = 20;

// The world owns the rooms and points, and the vector holds only handles, so the world must
// outlive its use.
std::vector<Handle<Room>> MakeRooms(TW::RH::Engine::World& world) {
  std::vector<Handle<Room>> rooms;
  for (int r = 0; r < kRooms; ++r) {
    Room& room = world.CreateGameObject("Room").AddComponent<Room>();
    // Both benchmarks draw for level 5, so level 1 leaves every room open.
    room.playerLevel = 1;
    for (int p = 0; p < kPoints; ++p)
      room.hideAndSeekRoomDependencies.defaultSpawnPoints.emplace_back(
          world.CreateGameObject("Point", &room.GetTransform()).GetTransform());
    rooms.emplace_back(room);
  }
  return rooms;
}

void BM_HidingPlaceAmongFiftyRooms(benchmark::State& state) {
  TW::RH::Engine::World world;
  const std::vector<Handle<Room>> rooms = MakeRooms(world);
  // Both benchmarks use the same seed, so each repeats its own sequence of draws from run to run.
  TW::RH::Engine::Random random(7);
  // Kept outside the loop and lent to every draw, so its storage can be reused.
  std::vector<Transform*> candidates;
  const Transform* previous = rooms[0]->hideAndSeekRoomDependencies.defaultSpawnPoints[0].Get();
  for (auto _ : state) {
    Transform* place = HS::HideAndSeekMediator::GetRandomSpawnPoint(rooms, 5, HS::HideAndSeekType::Default,
                                                                    previous, random, candidates);
    benchmark::DoNotOptimize(place);
    // Feeds the result back as the next exclusion, as successive stages would.
    previous = place;
  }
  state.counters["points"] = kRooms * kPoints;
}
BENCHMARK(BM_HidingPlaceAmongFiftyRooms)->Unit(benchmark::kMicrosecond);

// The list of open points is gathered anew inside the timed loop, because the rooms' levels have
// to be checked for each draw. The cost compared is thus gathering plus drawing, not drawing
// alone.
void BM_HidingPlaceByRedrawing(benchmark::State& state) {
  TW::RH::Engine::World world;
  const std::vector<Handle<Room>> rooms = MakeRooms(world);
  TW::RH::Engine::Random random(7);
  std::vector<Handle<Transform>> points;
  const Transform* previous = rooms[0]->hideAndSeekRoomDependencies.defaultSpawnPoints[0].Get();
  for (auto _ : state) {
    // Clearing keeps the capacity, so after the first pass gathering needs no allocation.
    points.clear();
    for (const Handle<Room>& room : rooms)
      if (room->playerLevel <= 5)
        for (const Handle<Transform>& point : room->hideAndSeekRoomDependencies.defaultSpawnPoints)
          points.push_back(point);
    Transform* place = nullptr;
    // A redraw happens only when the one excluded point comes up, about once in 1,000 draws here,
    // since every point is present. The loop relies on at least one other point existing.
    do place = points[static_cast<size_t>(random.Range(0, static_cast<int32_t>(points.size())))].Get();
    while (place == nullptr || place == previous);
    benchmark::DoNotOptimize(place);
    previous = place;
  }
  state.counters["points"] = kRooms * kPoints;
}
BENCHMARK(BM_HidingPlaceByRedrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
