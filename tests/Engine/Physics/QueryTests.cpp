#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace TW::RH::Engine::Physics::Tests {
namespace {

constexpr int kWalls = 8;
constexpr int kCrates = 9;
constexpr int kZones = 10;

// Three walls 2 high across the +z axis at z 5, 8 and 11 (made farthest first, so that creation order
// cannot pass for distance), a trigger zone in front of them, and a low crate off to the side.
class RayQueries : public PhysicsTest {
 protected:
  void SetUp() override {
    Box("far", {0, 1, 11}, {2, 2, 1}, kWalls);
    Box("middle", {0, 1, 8}, {2, 2, 1}, kCrates);
    Box("near", {0, 1, 5}, {2, 2, 1}, kWalls);
    Box("zone", {0, 1, 2}, {2, 2, 1}, kZones, true);
    Box("crate", {6, 0.25f, 0}, {1, 0.5f, 1}, kCrates);
  }
};

struct RayCase {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  uint32_t mask;
  QueryTriggers triggers;
  const char* expected;  // empty: no hit
  float distance;
};

TEST_F(RayQueries, FirstHitFollowsDistanceMaskHeightAndTriggers) {
  const uint32_t walls = 1u << kWalls, crates = 1u << kCrates;
  const RayCase cases[] = {
      {"hit", {0, 1, 0}, {0, 0, 1}, kInfinity, walls | crates, QueryTriggers::Collide, "near", 4.5f},
      {"trigger met by default",
       {0, 1, 0},
       {0, 0, 1},
       kInfinity,
       kAllLayers,
       QueryTriggers::Collide,
       "zone",
       1.5f},
      {"trigger ignored", {0, 1, 0}, {0, 0, 1}, kInfinity, kAllLayers, QueryTriggers::Ignore, "near", 4.5f},
      {"miss sideways", {0, 1, 0}, {-1, 0, 0}, kInfinity, kAllLayers, QueryTriggers::Collide, "", 0},
      {"too short", {0, 1, 0}, {0, 0, 1}, 4.4f, walls, QueryTriggers::Collide, "", 0},
      {"height miss above", {0, 2.5f, 0}, {0, 0, 1}, kInfinity, kAllLayers, QueryTriggers::Collide, "", 0},
      {"height miss over the low crate",
       {0, 1, 0},
       {1, 0, 0},
       kInfinity,
       kAllLayers,
       QueryTriggers::Collide,
       "",
       0},
      {"low ray meets the crate",
       {0, 0.3f, 0},
       {1, 0, 0},
       kInfinity,
       kAllLayers,
       QueryTriggers::Collide,
       "crate",
       5.5f},
      {"mask filter skips walls",
       {0, 1, 0},
       {0, 0, 1},
       kInfinity,
       crates,
       QueryTriggers::Collide,
       "middle",
       7.5f},
      {"empty mask", {0, 1, 0}, {0, 0, 1}, kInfinity, 0, QueryTriggers::Collide, "", 0},
      {"descending ray enters near the top",
       {0, 4, 0},
       {0, -1, 2},
       kInfinity,
       walls,
       QueryTriggers::Collide,
       "near",
       4.5f * std::sqrt(1.25f)},
      {"descending ray passes over",
       {0, 4.5f, 0},
       {0, -1, 4},
       kInfinity,
       walls,
       QueryTriggers::Collide,
       "far",
       10.5f * std::sqrt(1.0f + 1.0f / 16.0f)},
      {"starting inside a collider",
       {0, 1, 5},
       {0, 0, 1},
       kInfinity,
       walls | crates,
       QueryTriggers::Collide,
       "middle",
       2.5f},
      {"unnormalised direction",
       {0, 1, 0},
       {0, 0, 10},
       kInfinity,
       walls,
       QueryTriggers::Collide,
       "near",
       4.5f},
      {"straight down meets nothing",
       {0, 5, 5},
       {0, -1, 0},
       kInfinity,
       kAllLayers,
       QueryTriggers::Collide,
       "",
       0},
      {"zero direction", {0, 1, 0}, {0, 0, 0}, kInfinity, kAllLayers, QueryTriggers::Collide, "", 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool found = Physics().Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(found, c.expected[0] != '\0');
    if (!found) continue;
    EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_EQ(hit.layer, hit.collider->GetGameObject().Layer());
    const Vector3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
    EXPECT_NEAR(glm::length(hit.point - expectedPoint), 0.0f, 1e-3f);
  }
}

TEST_F(RayQueries, HitsCarryTheFaceNormalAndTheAttachedBody) {
  RaycastHit hit;
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit, kInfinity, 1u << kWalls));
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  EXPECT_EQ(hit.rigidbody, nullptr);

  Rigidbody& actor = Actor("actor", {-6, 0, 0}, 0.5f, kCrates);
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.rigidbody, &actor);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, 1.0f, 1e-5f);
}

// Rays far from everything are answered without the tree; what changed since the last ray must still be
// met: a collider made between steps, a body where the step took it, and not a collider that has gone.
TEST_F(RayQueries, RaysMeetWhatWasMadeOrMovedSinceTheLastRay) {
  RaycastHit hit;
  const auto meets = [&](Vector3 origin) {
    return Physics().Raycast(origin, {0, 0, 1}, hit, 3.0f) ? hit.collider->GetGameObject().Name()
                                                           : std::string();
  };
  EXPECT_EQ(meets({30, 1, 0}), "");
  BoxCollider& made = Box("made", {30, 1, 2}, {1, 2, 1}, kWalls);
  EXPECT_EQ(meets({30, 1, 0}), "made") << "made after the last ray, before a step";

  Rigidbody& walker = Actor("walker", {-30, 0, 2});
  walker.SetIsKinematic(true);
  loop.Step();
  EXPECT_EQ(meets({-30, 1, 0}), "walker");
  walker.MovePosition({-31.5f, 0, 2});
  loop.Step();
  EXPECT_EQ(meets({-31.5f, 1, 0}), "walker") << "where the step took it";
  EXPECT_EQ(meets({-30, 1, 0}), "");

  made.GetGameObject().Destroy();
  loop.Step();
  EXPECT_EQ(meets({30, 1, 0}), "");
}

// A ray answered from the grid must meet what the tree would: in a crowd of round actors (on two layers,
// some moved by a step), a low ball, a trigger and the walls, every ray of a sweep (short and long, from
// inside actors, on and just outside their outlines, rising, falling) meets exactly the nearest of what
// RaycastAll (which always walks the tree) finds, at the same point with the same normal.
TEST_F(RayQueries, QuickAnswersNeverChangeWhatARayMeets) {
  std::vector<Rigidbody*> actors;
  for (int i = 0; i < 24; ++i) {
    const float x = -9.3f + static_cast<float>(i % 6) * 3.1f;
    const float z = -7.7f + static_cast<float>(i / 6) * 2.9f;
    Rigidbody& actor = Actor("actor" + std::to_string(i), {x, 0, z}, 0.4f + 0.05f * static_cast<float>(i % 3),
                             i % 2 == 0 ? kCrates : kWalls);
    actor.SetIsKinematic(true);
    if (i % 4 == 1) actor.MovePosition({x + 0.37f, 0, z - 0.21f});
    actors.push_back(&actor);
  }
  Sphere("ball", {3.3f, 0.2f, -3.1f}, 0.6f, kCrates);
  Sphere("cloud", {-3.4f, 1.0f, 3.6f}, 1.3f, kZones, true);
  loop.Step();

  std::vector<Vector3> origins;
  for (int o = 0; o < 60; ++o) {
    origins.push_back({-11.0f + 0.37f * static_cast<float>(o), 0.15f + 0.04f * static_cast<float>(o % 40),
                       -8.0f + 0.27f * static_cast<float>((o * 7) % 60)});
  }
  // Inside, on and just outside the outlines of some actors (where they stand after the step).
  for (size_t i = 0; i < actors.size(); i += 5) {
    const Vector3 centre = actors[i]->GetTransform().Position();
    const float radius = 0.4f + 0.05f * static_cast<float>(i % 3);
    for (const float reach : {0.5f, 0.999f, 1.0f, 1.001f, 1.02f, 1.1f})
      origins.push_back(centre + Vector3(radius * reach * 0.6f, 1.0f, radius * reach * 0.8f));
  }
  const uint32_t masks[] = {kAllLayers, 1u << kCrates, 1u << kWalls | 1u << kZones};
  int met = 0;
  int missed = 0;
  for (size_t o = 0; o < origins.size(); ++o) {
    for (int d = 0; d < 16; ++d) {
      const float angle = static_cast<float>(d) * 0.3927f + 0.01f * static_cast<float>(o);
      const Vector3 direction{std::sin(angle), 0.1f * static_cast<float>(d % 5 - 2), std::cos(angle)};
      for (const float length : {0.33f, 2.0f, 40.0f, kInfinity}) {
        for (const uint32_t mask : masks) {
          for (const QueryTriggers triggers : {QueryTriggers::Collide, QueryTriggers::Ignore}) {
            SCOPED_TRACE(testing::Message()
                         << "origin " << o << ", direction " << d << ", length " << length);
            RaycastHit hit;
            const bool found = Physics().Raycast(origins[o], direction, hit, length, mask, triggers);
            const auto all = Physics().RaycastAll(origins[o], direction, length, mask, triggers);
            ASSERT_EQ(found, !all.empty());
            if (!found) {
              ++missed;
              continue;
            }
            ++met;
            EXPECT_EQ(hit.collider, all.front().collider);
            EXPECT_EQ(hit.distance, all.front().distance);
            EXPECT_EQ(hit.point, all.front().point);
            EXPECT_EQ(hit.normal, all.front().normal);
          }
        }
      }
    }
  }
  // The sweep tries both answers plenty of times.
  EXPECT_GT(met, 2000);
  EXPECT_GT(missed, 2000);
}

// Two overlapping crates share their front face: a ray meets the one made first there, whichever of
// them lies nearer the ray's origin or the tree visits last.
TEST_F(RayQueries, CollidersMetAtTheSameDistanceGiveTheOneMadeFirst) {
  BoxCollider& left = Box("left", {-20.5f, 1, 5}, {2, 2, 1}, kCrates);
  Box("right", {-19.5f, 1, 5}, {2, 2, 1}, kCrates);
  BoxCollider& twin = Box("twin", {-19.5f, 1, 5}, {2, 2, 1}, kCrates);
  twin.SetEnabled(false);
  for (const float x : {-20.9f, -20.0f, -19.1f}) {
    SCOPED_TRACE(x);
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast({x, 1, 0}, {0, 0, 1}, hit, kInfinity, 1u << kCrates));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), x > -19.5f ? "right" : "left");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  }
  // Made later, enabled later: still the one made first where they share a face.
  left.SetEnabled(false);
  left.SetEnabled(true);
  twin.SetEnabled(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics().Raycast({-20.0f, 1, 0}, {0, 0, 1}, hit, kInfinity, 1u << kCrates));
  EXPECT_EQ(hit.collider, &left);
  ASSERT_TRUE(Physics().Raycast({-19.2f, 1, 0}, {0, 0, 1}, hit, kInfinity, 1u << kCrates));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "right");
}

// What a ray meets depends on the shapes along it alone, not on what else the world holds: colliders
// far away, made before the arena (which move the grid the rays are sorted on, widen its cells and give
// the tree another shape), change no answer. The arena has what gives ties: wall segments meeting along
// one line, walls crossing at the corners, crates standing in one place, actors in rows and in pairs
// standing on one spot.
struct RayAnswer {
  std::string name;
  float distance = 0.0f;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  bool operator==(const RayAnswer&) const = default;
};

std::vector<RayAnswer> SweepArena(bool farCollidersFirst) {
  PhysicsScene scene;
  if (farCollidersFirst) {
    scene.Box("far west", {-400, 1, 0}, {1, 2, 1}, kWalls);
    scene.Box("far south", {0, 1, -700}, {1, 2, 1}, kWalls);
    for (int i = 0; i < 40; ++i)
      scene.Sphere("far" + std::to_string(i), {-300.0f - 2.0f * static_cast<float>(i), 1, 200}, 0.4f,
                   kCrates);
  }
  for (int i = 0; i < 10; ++i) {
    const float x = -15.0f + 3.0f * static_cast<float>(i);
    scene.Box("north" + std::to_string(i), {x + 1.5f, 1, 15.5f}, {3, 2, 1}, kWalls);
    scene.Box("south" + std::to_string(i), {x + 1.5f, 1, -15.5f}, {3, 2, 1}, kWalls);
    scene.Box("east" + std::to_string(i), {15.5f, 1, x + 1.5f}, {1, 2, 3}, kWalls);
    scene.Box("west" + std::to_string(i), {-15.5f, 1, x + 1.5f}, {1, 2, 3}, kWalls);
  }
  for (int i = 0; i < 6; ++i) {
    const Vector3 at{-9.0f + 3.5f * static_cast<float>(i), 1, 9.0f - 2.5f * static_cast<float>(i)};
    scene.Box("crate" + std::to_string(i), at, {2, 2, 2}, kCrates);
    scene.Box("stack" + std::to_string(i), at, {2, 2, 2}, kCrates);
  }
  for (int i = 0; i < 40; ++i) {
    const Vector3 at{-12.0f + static_cast<float>(i % 8) * (i < 24 ? 1.0f : 2.3f), 0,
                     -12.0f + static_cast<float>(i / 8) * 4.7f};
    scene.Actor("actor" + std::to_string(i), at, 0.5f, kCrates).SetIsKinematic(true);
    // Every third has a twin on its spot.
    if (i % 3 == 0) scene.Actor("twin" + std::to_string(i), at, 0.5f, kCrates).SetIsKinematic(true);
  }
  scene.loop.Step();

  const Vector3 axes[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  std::vector<RayAnswer> answers;
  for (int o = 0; o < 48; ++o) {
    // On whole and half units as well: rays along the walls' joints and through the actors' rows.
    const Vector3 origin{-14.0f + 0.5f * static_cast<float>((o * 7) % 57) + (o % 3 == 0 ? 0.0f : 0.13f), 1.0f,
                         -14.0f + 0.5f * static_cast<float>((o * 11) % 57)};
    for (int d = 0; d < 24; ++d) {
      const float angle = static_cast<float>(d) * 3.14159265f / 12.0f;
      // The four axes exactly, the others round the circle.
      const Vector3 direction = d % 6 == 0 ? axes[d / 6] : Vector3(std::sin(angle), 0, std::cos(angle));
      for (const float length : {1.5f, 40.0f, kInfinity}) {
        RaycastHit hit;
        if (!scene.Physics().Raycast(origin, direction, hit, length, 1u << kWalls | 1u << kCrates)) {
          answers.emplace_back();
          continue;
        }
        answers.push_back({hit.collider->GetGameObject().Name(), hit.distance, hit.point, hit.normal});
      }
    }
  }
  return answers;
}

TEST(RayAnswers, CollidersFarAwayChangeNoRaysAnswer) {
  const std::vector<RayAnswer> alone = SweepArena(false);
  const std::vector<RayAnswer> withFar = SweepArena(true);
  ASSERT_EQ(alone.size(), withFar.size());
  int met = 0;
  for (size_t i = 0; i < alone.size(); ++i) {
    EXPECT_EQ(alone[i], withFar[i]) << "ray " << i << ": " << alone[i].name << ", " << withFar[i].name;
    met += !alone[i].name.empty();
  }
  EXPECT_GT(met, 2000);
}

TEST_F(RayQueries, RaycastAllIsNearestFirstAndTheBufferKeepsTheNearest) {
  const auto all = Physics().RaycastAll({0, 1, 0}, {0, 0, 1}, 30.0f, kAllLayers, QueryTriggers::Ignore);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->GetGameObject().Name(), "near");
  EXPECT_EQ(all[1].collider->GetGameObject().Name(), "middle");
  EXPECT_EQ(all[2].collider->GetGameObject().Name(), "far");

  std::array<RaycastHit, 2> buffer;
  EXPECT_EQ(Physics().RaycastNonAlloc({0, 1, 0}, {0, 0, 1}, buffer, 30.0f), 2);
  EXPECT_EQ(buffer[0].collider->GetGameObject().Name(), "zone");
  EXPECT_EQ(buffer[1].collider->GetGameObject().Name(), "near");
  EXPECT_EQ(Physics().RaycastNonAlloc({0, 1, 0}, {0, 0, 1}, buffer, 9.0f, 1u << kWalls), 1);
}

TEST_F(RayQueries, LinecastStopsAtItsEnd) {
  RaycastHit hit;
  EXPECT_TRUE(Physics().Linecast({0, 1, 0}, {0, 1, 6}, hit, 1u << kWalls));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "near");
  EXPECT_FALSE(Physics().Linecast({0, 1, 0}, {0, 1, 4}, hit, 1u << kWalls));
  EXPECT_FALSE(Physics().Linecast({0, 1, 0}, {0, 1, 0}, hit)) << "a segment of no length";
}

TEST_F(RayQueries, SphereCastMeetsWhatItsRadiusReachesButNotWhatItStartsIn) {
  RaycastHit hit;
  // Along +x at z 5.9: the centre line misses the near wall (z up to 5.5); a radius of 0.6 reaches it.
  EXPECT_FALSE(Physics().Raycast({-5, 1, 5.9f}, {1, 0, 0}, hit, 10.0f, 1u << kWalls));
  ASSERT_TRUE(Physics().SphereCast({-5, 1, 5.9f}, 0.6f, {1, 0, 0}, hit, 10.0f, 1u << kWalls));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "near");
  // Head on at z 5: the sphere's front touches the face x = -1 when its centre is at -1.6.
  ASSERT_TRUE(Physics().SphereCast({-5, 1, 5}, 0.6f, {1, 0, 0}, hit, 10.0f, 1u << kWalls));
  EXPECT_NEAR(hit.distance, 3.4f, 0.02f);
  EXPECT_NEAR(hit.point.x, -1.0f, 0.02f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << "out of the face, towards the caster";
  // Starting inside the near wall it meets the next one only.
  ASSERT_TRUE(Physics().SphereCast({0, 1, 5}, 0.25f, {0, 0, 1}, hit, 10.0f, 1u << kWalls | 1u << kCrates));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "middle");
  EXPECT_FALSE(Physics().SphereCast({-5, 4, 5}, 0.5f, {1, 0, 0}, hit, 10.0f)) << "passes over the walls";
}

TEST_F(PhysicsTest, OverlapSphereFillsTheCallersBufferAndNoMore) {
  // Seven crates in a ring of radius 1, one far away, one high above the ring.
  for (int i = 0; i < 7; ++i) {
    const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / 7.0f;
    Sphere("ring" + std::to_string(i), {20 + std::cos(angle), 0.5f, 20 + std::sin(angle)}, 0.3f, kCrates);
  }
  Sphere("far", {30, 0.5f, 20}, 0.3f, kCrates);
  Sphere("high", {20, 6, 20}, 0.3f, kCrates);

  std::array<Collider*, 5> buffer{};
  EXPECT_EQ(Physics().OverlapSphereNonAlloc({20, 0.5f, 20}, 1.5f, buffer, 1u << kCrates), 5);
  for (Collider* collider : buffer) {
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->GetGameObject().Name().rfind("ring", 0), 0u);
  }
  EXPECT_EQ(Physics().OverlapSphere({20, 0.5f, 20}, 1.5f, 1u << kCrates).size(), 7u);
  EXPECT_EQ(Physics().OverlapSphere({20, 0.5f, 20}, 1.5f, 1u << kWalls).size(), 0u) << "mask";
  EXPECT_EQ(Physics().OverlapSphere({20, 0.5f, 20}, 0.5f).size(), 0u)
      << "the ring lies outside a smaller sphere";
  EXPECT_EQ(Physics().OverlapSphere({20, 5, 20}, 1.5f).size(), 1u) << "only the high one at that height";
  std::array<Collider*, 0> none{};
  EXPECT_EQ(Physics().OverlapSphereNonAlloc({20, 0.5f, 20}, 1.5f, none), 0);
}

TEST_F(PhysicsTest, QueriesFollowEnablingResizingAndMovingAtTheNextStep) {
  BoxCollider& wall = Box("wall", {0, 1, 5}, {2, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));

  wall.SetEnabled(false);
  EXPECT_FALSE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit)) << "a disabled collider leaves at once";
  wall.SetEnabled(true);
  EXPECT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit)) << "and comes back at once";

  wall.SetSize({2, 2, 3});
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f) << "resizing takes effect for the next query";

  wall.GetTransform().SetPosition({0, 1, 10});
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f) << "a moved static collider moves at the step";
  loop.Step();
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);

  wall.GetTransform().SetLocalScale({1, 1, 2});
  loop.Step();
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 7.0f, 1e-4f) << "the size follows the object's scale";

  wall.GetGameObject().SetActive(false);
  EXPECT_FALSE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit)) << "an inactive object takes no part";
}

TEST_F(PhysicsTest, BoundsFollowTheShapeScaleAndYaw) {
  BoxCollider& box = Box("box", {1, 0, 2}, {2, 1, 4});
  box.SetCenter({0, 0.5f, 0});
  Bounds bounds = box.GetBounds();
  EXPECT_NEAR(bounds.min.x, 0, 1e-5f);
  EXPECT_NEAR(bounds.max.z, 4, 1e-5f);
  EXPECT_NEAR(bounds.min.y, 0, 1e-5f);
  EXPECT_NEAR(bounds.max.y, 1, 1e-5f);
  EXPECT_TRUE(bounds.Contains({1, 0.5f, 3.9f}));
  EXPECT_FALSE(bounds.Contains({1, 1.5f, 3}));
  box.GetTransform().SetEulerAngles({0, 90, 0});  // now 4 along x, 2 along z
  bounds = box.GetBounds();
  EXPECT_NEAR(bounds.Size().x, 4, 1e-4f);
  EXPECT_NEAR(bounds.Size().z, 2, 1e-4f);

  SphereCollider& ball = Sphere("ball", {0, 1, 0}, 0.5f);
  ball.GetTransform().SetLocalScale({1, 3, 1});
  EXPECT_NEAR(ball.GetBounds().Size().x, 3, 1e-5f) << "a sphere scales by its largest factor";
  auto& capsule = Object("capsule", {0, 0, 0}).AddComponent<CapsuleCollider>();
  capsule.SetCenter({0, 1, 0});
  EXPECT_NEAR(capsule.GetBounds().min.y, 0, 1e-5f);
  EXPECT_NEAR(capsule.GetBounds().max.y, 2, 1e-5f);
  EXPECT_NEAR(capsule.GetBounds().Size().x, 1, 1e-5f);
}

}  // namespace
}  // namespace TW::RH::Engine::Physics::Tests
