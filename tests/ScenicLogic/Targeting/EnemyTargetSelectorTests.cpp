/*
 * Puts sphere enemies and box walls into a small physics world and asks the selector for the
 * closest target from a point. Bed holds the world, the loop and the enemies; a test places its
 * objects, steps the loop once, then builds a selector over the world's physics and time. The
 * table test takes a new Bed for each case, so no collider or kept answer carries over, while the
 * fixture tests hold on to one selector to watch its answers within a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/TamberWorks/EnemyTargetSelector.h"

namespace TW::RH::Tests::Targeting {
namespace {

using TW::RH::Common::Vector3;
using SL = ScenicLogic::Common::Layers;

constexpr int kEnemyLayer = 9;
constexpr int kObstacleLayer = 12;

// An enemy view as the selector reads it: a sphere collider on the enemy layer.
struct FakeEnemy {
  // Must be set before use, because Transform() dereferences it unchecked.
  Engine::GameObject* object = nullptr;
  bool ignoring = false;
  bool alive = true;
  [[nodiscard]] bool IsIgnoring() const { return ignoring; }
  [[nodiscard]] bool IsAlive() const { return alive; }
  [[nodiscard]] Engine::Transform& Transform() const { return object->GetTransform(); }
};

using Selector = TamberWorks::BasicEnemyTargetSelector<FakeEnemy>;

// A world of enemies and walls with a fixed 60 Hz loop.
class Bed {
 public:
  Bed() {
    world.Layers().SetName(kEnemyLayer, "Enemy");
    world.Layers().SetName(kObstacleLayer, "Obstacle");
    SL::Use(world.Layers());
  }

  // The returned reference stays valid while more enemies are added, since each FakeEnemy has its
  // own heap allocation and only the pointers move. The collider height shifts the sphere, not the
  // object, so distance and visibility can be tested apart.
  FakeEnemy& Enemy(const std::string& name, Vector3 position, float radius = 0.4f,
                   float colliderHeight = 0.0f) {
    auto& object = world.CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    object.SetLayer(kEnemyLayer);
    auto& sphere = object.AddComponent<Engine::Physics::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetCenter({0, colliderHeight, 0});
    enemies.push_back(std::make_unique<FakeEnemy>(FakeEnemy{&object}));
    list.push_back(enemies.back().get());
    return *enemies.back();
  }
  void Wall(Vector3 position, Vector3 size) {
    auto& object = world.CreateGameObject("wall");
    object.GetTransform().SetPosition(position);
    object.SetLayer(kObstacleLayer);
    object.AddComponent<Engine::Physics::BoxCollider>().SetSize(size);
  }
  // Maps a null answer to "none", so no enemy may bear that name.
  std::string Pick(Selector& selector, Vector3 from, float range) {
    FakeEnemy* answer = selector.GetClosestTargetFrom(list, from, range);
    return answer ? answer->object->Name() : "none";
  }

  // Declared before the loop, which is constructed from it and must be destroyed first.
  Engine::World world;
  Engine::TestLoop loop{world};
  std::vector<std::unique_ptr<FakeEnemy>> enemies;
  // Points into enemies in creation order, the order that settles ties.
  std::vector<FakeEnemy*> list;
};

class SelectorTest : public ::testing::Test, protected Bed {};

TEST(EnemyTargetSelector, PicksTheNearestVisibleLivingEnemyStrictlyWithinTheRange) {
  // The table fills this by position, so field order matters: {"ghost", {0, 0, 1}, 0, true, true}
  // means collider height 0, alive and ignoring.
  struct Enemy {
    std::string name;
    Vector3 position;
    float colliderHeight = 0.0f;
    bool alive = true;
    bool ignoring = false;
    float radius = 0.4f;
  };
  struct Wall {
    Vector3 position;
    Vector3 size;
  };
  struct Case {
    std::string what;
    std::vector<Enemy> enemies;  // in registration order
    std::vector<Wall> walls;
    float range;
    std::string expected;
  };
  // In the 3D row the enemy stands at (4, 3.1, 0), which is about 5.06 away although only 4 along
  // the ground; the collider offset of -3.1 brings the sphere back to height 0, so distance alone
  // rules it out. In the row with one enemy behind another, the front one is dead but its collider
  // still stands in the line, which shows that enemies do not block sight.
  const std::vector<Case> cases = {
      {"exactly at the range is out", {{"a", {5, 0, 0}}}, {}, 5.0f, "none"},
      {"just inside the range is in", {{"a", {4.99f, 0, 0}}}, {}, 5.0f, "a"},
      {"the range is measured in 3D", {{"a", {4, 3.1f, 0}, -3.1f}}, {}, 5.0f, "none"},
      {"a wall in between hides it", {{"a", {0, 0, 4}}}, {{{0, 0, 2}, {3, 2, 0.5f}}}, 6.0f, "none"},
      {"a wall behind it does not", {{"a", {0, 0, 4}}}, {{{0, 0, 5}, {3, 2, 0.5f}}}, 6.0f, "a"},
      {"the nearer one wins though registered first",
       {{"near", {2, 0, 0}}, {"far", {0, 0, 4}}},
       {},
       6.0f,
       "near"},
      {"the nearer one wins though registered last",
       {{"far", {0, 0, 4}}, {"near", {2, 0, 0}}},
       {},
       6.0f,
       "near"},
      {"equally near ones go to the one registered first",
       {{"first", {3, 0, 0}}, {"second", {-3, 0, 0}}, {"third", {0, 0, 3}}},
       {},
       6.0f,
       "first"},
      {"the nearest in sight, however they were registered",
       {{"far", {0, 0, 5}}, {"hidden", {0, 0, 2}}, {"mid", {4, 0, 0}}, {"farther", {-4.5f, 0, 0}}},
       {{{0, 0, 1}, {1, 2, 0.2f}}},
       6.0f,
       "mid"},
      {"a nearer one behind a wall leaves the farther one",
       {{"near", {0, 0, 2}}, {"far", {3, 0, 0}}},
       {{{0, 0, 1}, {1, 2, 0.2f}}},
       6.0f,
       "far"},
      {"an enemy behind another is in sight",
       {{"front", {0, 0, 2}, 0, false}, {"back", {0, 0, 4}}},
       {},
       6.0f,
       "back"},
      {"a collider above the emitter's height is not seen", {{"a", {0, 0, 3}, 2.0f}}, {}, 6.0f, "none"},
      {"the dead and the untouchable are skipped",
       {{"dead", {1, 0, 0}, 0, false}, {"ghost", {0, 0, 1}, 0, true, true}},
       {},
       6.0f,
       "none"},
      {"a short range still sees as far as the range",
       {{"a", {0, 0, 0.4f}, 0, true, false, 0.05f}},
       {},
       0.5f,
       "a"},
  };
  for (const Case& c : cases) {
    Bed bed;
    for (const auto& e : c.enemies) {
      auto& enemy = bed.Enemy(e.name, e.position, e.radius, e.colliderHeight);
      enemy.alive = e.alive;
      enemy.ignoring = e.ignoring;
    }
    for (const auto& w : c.walls) bed.Wall(w.position, w.size);
    bed.loop.Step();
    Selector selector(bed.world.GetPhysics(), bed.world.GetTime());
    EXPECT_EQ(bed.Pick(selector, {0, 0, 0}, c.range), c.expected) << c.what;
  }
}

TEST_F(SelectorTest, AnswersAreKeptForTheFrameByExactPosition) {
  FakeEnemy& a = Enemy("a", {0, 0, 3});
  loop.Step();
  Selector selector(world.GetPhysics(), world.GetTime());
  EXPECT_EQ(Pick(selector, {0, 0, 0}, 6.0f), "a");
  EXPECT_EQ(Pick(selector, {0, 0, 0}, 2.0f), "none")
      << "another range from the same position is computed anew";
  // A fresh search would now find nobody, so "a" can only be the kept answer. It also shows that
  // the query with range 2 did not displace the one for range 6.
  a.alive = false;
  EXPECT_EQ(Pick(selector, {0, 0, 0}, 6.0f), "a") << "same frame, same position: the kept answer";
  EXPECT_EQ(Pick(selector, {0, 0, 0.001f}, 6.0f), "none") << "another position is computed anew";
  // With the enemy alive again a fresh search would find it, so "none" must come from the cache.
  a.alive = true;
  EXPECT_EQ(Pick(selector, {0, 0, 0.001f}, 6.0f), "none") << "a kept none is kept too";
  loop.Step();
  EXPECT_EQ(Pick(selector, {0, 0, 0.001f}, 6.0f), "a") << "the next frame computes anew";
}

TEST_F(SelectorTest, AnEmptyListAnswersNoneAndLeavesTheCache) {
  FakeEnemy& a = Enemy("a", {0, 0, 3});
  loop.Step();
  Selector selector(world.GetPhysics(), world.GetTime());
  EXPECT_EQ(Pick(selector, {0, 0, 0}, 6.0f), "a");
  // Called directly because Pick passes the bed's own list.
  EXPECT_EQ(selector.GetClosestTargetFrom({}, {0, 0, 0}, 6.0f), nullptr);
  // The enemy is dead by the last query, so "a" proves that the empty call neither cleared nor
  // overwrote the kept answer.
  a.alive = false;
  EXPECT_EQ(Pick(selector, {0, 0, 0}, 6.0f), "a");
}

}  // namespace
}  // namespace TW::RH::Tests::Targeting
