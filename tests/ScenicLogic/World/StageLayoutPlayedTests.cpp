// The lay-out of chapter_1's stages as the played game builds them: no two things the hero walks onto
// (zones, pads, posts, crates, their stands and bases) overlap, no place the hero is put down at (a
// duel's or a mini-game's way back, the hub's teleport) lies in another thing's zone, nothing static or
// cutting stands on a pad, and the way straight ahead from the hero's start is free of static obstacles
// but the gates. Pads shown only in some moments (a festival's) count as they are authored; the visiting
// characters (the angel, the fortune teller...) take the cells their calls name and are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/Levels/Block.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcController.h"
#include "ScenicLogic/Battle/Levels/LevelObjectGroup.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/HomeExchangeZone.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Battle::PositionConverter;
using TW::RH::Engine::GameObject;
using TW::RH::Engine::Physics::Collider;

// A rectangle on the ground (world x, z).
struct Area {
  float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
  // Shared ground wider than a rounding slip.
  [[nodiscard]] bool Overlaps(const Area& other) const {
    constexpr float kSlip = 0.02f;
    return minX < other.maxX - kSlip && other.minX < maxX - kSlip && minZ < other.maxZ - kSlip &&
           other.minZ < maxZ - kSlip;
  }
  [[nodiscard]] bool Holds(const Vector3& point, float radius) const {
    return point.x + radius > minX && point.x - radius < maxX && point.z + radius > minZ &&
           point.z - radius < maxZ;
  }
};

const GameObject* ParentOf(const GameObject& object) {
  const TW::RH::Engine::Transform* parent = object.GetTransform().Parent();
  return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  for (const GameObject* parent = ParentOf(object); parent != nullptr; parent = ParentOf(*parent))
    path = parent->Name() + "/" + path;
  return path;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* at = &object; at != nullptr; at = ParentOf(*at))
    if (at == &ancestor) return true;
  return false;
}

// One thing of the stage that takes ground: its owner is the object whose zone it is (a stand belongs to
// its pad), so that a pad's own pieces are never told apart.
struct Piece {
  const GameObject* owner = nullptr;
  Area area;
};

class StageLayout : public PlayedWorldBed, public ::testing::WithParamInterface<int> {
 protected:
  // Up to the session's stage `index` (0 for the first) from a new save, as the results lead there.
  void ReachStage(int index) {
    ASSERT_TRUE(EnterStage());
    for (int stage = 0; stage < index; ++stage) {
      const auto battle = Battle();
      battle->CompleteStage();
      Root()->GoToNextStage();
      ASSERT_TRUE(RunUntil([&] { return !battle->IsChapterLoaded(); }));
      ASSERT_TRUE(EnterStage());
    }
  }
  [[nodiscard]] const CL::Levels::ILevelData& Level() const {
    return *Battle()->CurrentStageData()->LevelData;
  }
  // The stage's floor, from its near border to its far one.
  [[nodiscard]] Area Floor() const {
    const float nearZ = PositionConverter::Int2PosToVector3({0, 0}).z - PositionConverter::SCALE * 0.5f;
    return {-5.5f, 5.5f, nearZ, nearZ + static_cast<float>(Level().Height()) * PositionConverter::SCALE};
  }
  // Whether the object is one the stage does not show on this level (the chapter world's objects of
  // another level are switched off at their root).
  [[nodiscard]] bool OffForThisLevel(const GameObject& object) const {
    std::vector<SL::Battle::Levels::LevelObjectGroup*> groups;
    host_->World().FindObjectsOfType(groups, true);
    return std::any_of(groups.begin(), groups.end(), [&](const SL::Battle::Levels::LevelObjectGroup* group) {
      return !group->GetGameObject().ActiveSelf() && IsUnder(object, group->GetGameObject());
    });
  }
  [[nodiscard]] std::vector<Collider*> Colliders() const {
    std::vector<Collider*> colliders;
    host_->World().FindObjectsOfType(colliders, true);
    std::erase_if(colliders, [&](const Collider* collider) {
      return collider->AttachedRigidbody() != nullptr || OffForThisLevel(collider->GetGameObject()) ||
             collider->GetGameObject().GetComponentInParent<SL::Battle::Entities::Npcs::NpcController>(
                 true) != nullptr ||
             !Floor().Holds(collider->GetBounds().Center(), 0.0f);
    });
    return colliders;
  }
  [[nodiscard]] bool OnLayer(const GameObject& object, const char* layer) const {
    return object.Layer() == host_->World().Layers().NameToLayer(layer);
  }
  [[nodiscard]] static Area GroundOf(const Collider& collider) {
    const auto bounds = collider.GetBounds();
    return {bounds.min.x, bounds.max.x, bounds.min.z, bounds.max.z};
  }
  // A zone that only marks ground (the base, a dungeon's preloading ring) and opens nothing.
  [[nodiscard]] static bool MarksGround(const GameObject& object) {
    return object.GetComponent<SL::HomeExchangeZone>() != nullptr || object.Name() == "Preloader";
  }
  [[nodiscard]] std::vector<const GameObject*> Zones() const {
    std::vector<const GameObject*> zones;
    for (Collider* collider : Colliders())
      if (collider->IsTrigger() && OnLayer(collider->GetGameObject(), "PlayerTrigger"))
        zones.push_back(&collider->GetGameObject());
    return zones;
  }
  // The place `object` belongs to: the nearest of itself and its ancestors that is a zone or holds one
  // of its own (a shop spawn's stand and zone, an altar's base and trigger), else the object itself.
  [[nodiscard]] static const GameObject* OwnerOf(const GameObject& object,
                                                 const std::vector<const GameObject*>& zones) {
    for (const GameObject* at = &object; at != nullptr; at = ParentOf(*at))
      if (std::any_of(zones.begin(), zones.end(),
                      [at](const GameObject* zone) { return zone == at || ParentOf(*zone) == at; }))
        return at;
    return &object;
  }
  // Every zone that opens something, and every stand or base that shows a place on the floor.
  [[nodiscard]] std::vector<Piece> Pieces() const {
    const std::vector<const GameObject*> zones = Zones();
    std::vector<Piece> pieces;
    for (const GameObject* zone : zones)
      if (!MarksGround(*zone)) pieces.push_back({zone, GroundOf(*zone->GetComponent<Collider>())});
    std::vector<TW::RH::Engine::Rendering::MeshRenderer*> renderers;
    host_->World().FindObjectsOfType(renderers, true);
    for (const auto* renderer : renderers) {
      const GameObject& object = renderer->GetGameObject();
      const Vector3 scale = object.GetTransform().LossyScale();
      const Vector3 at = object.GetTransform().Position();
      if ((object.Name() != "Stand" && object.Name() != "Base") || OffForThisLevel(object)) continue;
      const GameObject* owner = OwnerOf(object, zones);
      if (MarksGround(*owner)) continue;
      const Area area{at.x - scale.x * 0.5f, at.x + scale.x * 0.5f, at.z - scale.z * 0.5f,
                      at.z + scale.z * 0.5f};
      if (Floor().Holds(at, 0.0f)) pieces.push_back({owner, area});
    }
    return pieces;
  }
  // The ground each cutting trap sweeps between its ends.
  [[nodiscard]] std::vector<Area> Sweeps() const {
    constexpr float kReach = 0.45f;
    std::vector<Area> sweeps;
    for (const auto& trap : Level().ChainsawTraps()) {
      const Vector3 start = PositionConverter::Int2PosToVector3(trap.start);
      const Vector3 end = PositionConverter::Int2PosToVector3(trap.end);
      sweeps.push_back({std::min(start.x, end.x) - kReach, std::max(start.x, end.x) + kReach,
                        std::min(start.z, end.z) - kReach, std::max(start.z, end.z) + kReach});
    }
    return sweeps;
  }
  // Walls, rocks and gates' bars: what stops the hero and never moves.
  [[nodiscard]] std::vector<Collider*> Obstacles() const {
    std::vector<Collider*> obstacles = Colliders();
    std::erase_if(obstacles, [&](const Collider* collider) {
      return collider->IsTrigger() || !OnLayer(collider->GetGameObject(), "Obstacle");
    });
    return obstacles;
  }
};

TEST_P(StageLayout, NoTwoThingsTheHeroWalksOntoShareGround) {
  ReachStage(GetParam());
  const std::vector<Piece> pieces = Pieces();
  ASSERT_FALSE(pieces.empty());
  std::set<std::pair<std::string, std::string>> overlaps;
  for (size_t first = 0; first < pieces.size(); ++first)
    for (size_t second = first + 1; second < pieces.size(); ++second) {
      const Piece& a = pieces[first];
      const Piece& b = pieces[second];
      if (IsUnder(*a.owner, *b.owner) || IsUnder(*b.owner, *a.owner) || !a.area.Overlaps(b.area)) continue;
      overlaps.insert(std::minmax(PathOf(*a.owner), PathOf(*b.owner)));
    }
  for (const auto& [a, b] : overlaps)
    ADD_FAILURE() << a << " and " << b << " share ground on " << Level().Id();
}

TEST_P(StageLayout, NoPlaceTheHeroIsPutDownAtLiesInAnotherThingsZone) {
  ReachStage(GetParam());
  constexpr float kHeroRadius = 0.4f;
  std::vector<TW::RH::Engine::Transform*> transforms;
  host_->World().FindObjectsOfType(transforms, true);
  const std::vector<const GameObject*> zones = Zones();
  int points = 0;
  for (const auto* transform : transforms) {
    const GameObject& point = transform->GetGameObject();
    if (point.Name() != "ExitPoint" && point.Name() != "HomePoint" && point.Name() != "TeleportPoint")
      continue;
    if (OffForThisLevel(point) || !Floor().Holds(transform->Position(), 0.0f)) continue;
    ++points;
    for (const GameObject* zone : zones) {
      // A point may lie in ground its own place marks (a dungeon's way out in its preloading ring).
      if (ParentOf(point) != nullptr && ParentOf(*zone) == ParentOf(point) && MarksGround(*zone)) continue;
      if (IsUnder(point, *zone)) continue;
      EXPECT_FALSE(GroundOf(*zone->GetComponent<Collider>()).Holds(transform->Position(), kHeroRadius))
          << PathOf(point) << " lies in " << PathOf(*zone) << " on " << Level().Id();
    }
  }
  // The first stage's base has the duel's, the pinata's and the hub teleport's places.
  if (GetParam() == 0) EXPECT_GE(points, 3);
}

TEST_P(StageLayout, NothingStaticOrCuttingStandsOnAPad) {
  ReachStage(GetParam());
  const std::vector<Piece> pieces = Pieces();
  for (const Collider* obstacle : Obstacles())
    for (const Piece& piece : pieces) {
      // A gate's zone lies over its own bars and the walls beside it.
      if (piece.owner->GetComponent<SL::Gate>() != nullptr) continue;
      EXPECT_FALSE(GroundOf(*obstacle).Overlaps(piece.area))
          << PathOf(obstacle->GetGameObject()) << " on " << PathOf(*piece.owner) << " on " << Level().Id();
    }
  for (const Area& sweep : Sweeps())
    for (const Piece& piece : pieces)
      EXPECT_FALSE(sweep.Overlaps(piece.area))
          << "a cutting trap crosses " << PathOf(*piece.owner) << " on " << Level().Id();
}

TEST_P(StageLayout, TheWayStraightAheadFromTheStartIsOpenButForTheGates) {
  ReachStage(GetParam());
  constexpr float kHeroHalfWidth = 0.4f;
  const Vector3 start = Hero().Position();
  const Area way{start.x - kHeroHalfWidth, start.x + kHeroHalfWidth, start.z, Floor().maxZ};
  for (const Collider* obstacle : Obstacles()) {
    if (obstacle->GetGameObject().GetComponentInParent<SL::Gate>() != nullptr) continue;
    EXPECT_FALSE(GroundOf(*obstacle).Overlaps(way))
        << PathOf(obstacle->GetGameObject()) << " blocks the way ahead on " << Level().Id();
  }
}

INSTANTIATE_TEST_SUITE_P(ChapterOne, StageLayout, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& stage) {
                           return "Stage" + std::to_string(stage.param + 1);
                         });

}  // namespace
}  // namespace TW::RH::Tests::World
