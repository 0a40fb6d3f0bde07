// links: Engine box2d::box2d
// One battle frame of physics: 300 dynamic actors steered inside a walled arena, then 2,000 projectiles each
// casting one short ray along its flight (the step length at 20 units per second) against the actor layer.
// Through the engine's facade (components, transforms, layers, heights), and the same work on Box2D alone.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "ArenaWalls.h"
#include "Engine/FrameLoop.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/World.h"

namespace {

using TW::RH::Common::Vector3;
namespace Physics = TW::RH::Engine::Physics;

constexpr int kActors = 300;
constexpr int kProjectiles = 2000;
constexpr float kArena = 20.0f;  // half size
constexpr float kStep = 1.0f / 60.0f;
// A third of a unit: both the length of a ray and the way a projectile moves in a frame, so each
// ray covers just the stretch flown next.
constexpr float kRayLength = 20.0f * kStep;
constexpr int kActorLayer = 9;
constexpr int kWallLayer = 12;

// A place and a direction of length 1 on the ground. No height is kept: the facade's run casts at
// height 1, and the Box2D run uses z as its y.
struct Projectile {
  float x, z, dx, dz;
};

// The same projectiles and steering for both runs.
std::vector<Projectile> MakeProjectiles() {
  std::vector<Projectile> projectiles;
  for (int i = 0; i < kProjectiles; ++i) {
    const float angle = static_cast<float>(i) * 2.39996f;
    // The square root spreads the projectiles evenly over the disc: number 500 of 2000 lies at
    // half the full radius of 19, so a quarter of them fill the inner quarter of the area.
    const float radius = kArena * 0.95f * std::sqrt(static_cast<float>(i) / kProjectiles);
    projectiles.push_back(
        {radius * std::cos(angle), radius * std::sin(angle), std::cos(angle * 3.0f), std::sin(angle * 3.0f)});
  }
  return projectiles;
}

void Advance(Projectile& p) {
  p.x += p.dx * kRayLength;
  p.z += p.dz * kRayLength;
  // A projectile past an edge comes back on the other side with its direction kept. The factor
  // puts it well inside: x 20.2 becomes -18.18, so it does not cross again at once.
  if (std::abs(p.x) > kArena) p.x = -p.x * 0.9f;
  if (std::abs(p.z) > kArena) p.z = -p.z * 0.9f;
}

Vector3 ActorStart(int i) {
  const int side = 20;
  // A grid of 20 columns and 15 rows, 1.8 apart: actor 0 starts at (-18, -13.5) and actor 299 at
  // (16.2, 11.7). Bodies of radius 0.5 thus start clear of each other and of the walls. The row
  // relies on the whole-number division of i by side.
  return {(static_cast<float>(i % side) - side / 2.0f) * 1.8f, 0.0f,
          (static_cast<float>(i / side) - 7.5f) * 1.8f};
}

// Each actor walks a slowly turning direction, as enemies steered every frame do.
Vector3 Steering(int i, int64_t frame) {
  // The actor's number shifts the angle, so neighbours head different ways and meet. At 0.02
  // radians a frame a full turn takes about 314 frames; at speed 3 that is a circle of radius 2.5
  // if nothing is in the way.
  const float angle = static_cast<float>(i) + static_cast<float>(frame) * 0.02f;
  return {3.0f * std::cos(angle), 0.0f, 3.0f * std::sin(angle)};
}

void FacadeFrame(benchmark::State& state) {
  TW::RH::Engine::World world;
  Physics::PhysicsWorld& physics = world.GetPhysics();
  BattleBench::AddArenaWalls(world, kArena, kWallLayer);
  std::vector<Physics::Rigidbody*> actors;
  for (int i = 0; i < kActors; ++i) {
    auto& actor = world.CreateGameObject("actor");
    actor.SetLayer(kActorLayer);
    actor.GetTransform().SetPosition(ActorStart(i));
    auto& capsule = actor.AddComponent<Physics::CapsuleCollider>();
    capsule.SetRadius(0.5f);
    // The capsule's middle is raised to height 1, the height at which the rays are cast.
    capsule.SetCenter({0, 1, 0});
    actors.push_back(&actor.AddComponent<Physics::Rigidbody>());
  }
  std::vector<Projectile> projectiles = MakeProjectiles();
  int64_t frame = 0, hits = 0;
  for (auto _ : state) {
    ++frame;
    // Velocities are set anew each frame because contacts in the step change them. The step comes
    // before the rays, so these meet the actors where they have just moved to.
    for (int i = 0; i < kActors; ++i) actors[static_cast<size_t>(i)]->SetVelocity(Steering(i, frame));
    physics.Step(kStep);
    physics.DeliverCallbacks();
    Physics::RaycastHit hit;
    for (Projectile& p : projectiles) {
      // The mask has one bit per layer, here bit 9 alone, so walls are not counted. Only the yes
      // or no is used, which lets all rays share one hit record.
      if (physics.Raycast({p.x, 1.0f, p.z}, {p.dx, 0.0f, p.dz}, hit, kRayLength, 1u << kActorLayer)) ++hits;
      Advance(p);
    }
  }
  benchmark::DoNotOptimize(hits);
  // The loop runs at least once, so the frame count is not zero. Close figures in the two runs
  // show that they do like work; the figure also shifts with the number of frames, as the
  // projectiles fly on from frame to frame.
  state.counters["hits/frame"] = static_cast<double>(hits) / static_cast<double>(frame);
}
BENCHMARK(FacadeFrame)->Unit(benchmark::kMicrosecond);

class ClosestHit final : public b2RayCastCallback {
 public:
  float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
    // Returning -1 tells Box2D to pass over this fixture and go on with the ray at its present
    // length.
    if ((fixture->GetFilterData().categoryBits & mask) == 0) return -1.0f;
    found = fixture;
    // Box2D reports fixtures in no set order. Returning the fraction cuts the ray off at this hit,
    // so a later report can only be nearer and the last one kept is the closest.
    return fraction;
  }
  // With the mask at 0 every fixture is passed over, so it must be set before the cast.
  uint16 mask = 0;
  b2Fixture* found = nullptr;
};

void Box2dFrame(benchmark::State& state) {
  // The world is seen from above, so there is no gravity in its plane.
  b2World world(b2Vec2(0.0f, 0.0f));
  const uint16 actorBit = 1u << 1, wallBit = 1u << 2;
  // Each row is a centre and a full size. A wall 1 thick centred at 20.5 has its inner face at 20,
  // and the length of 42 reaches the outer corners at 21.
  const float walls[4][4] = {{0, kArena + 0.5f, 2 * kArena + 2, 1},
                             {0, -kArena - 0.5f, 2 * kArena + 2, 1},
                             {kArena + 0.5f, 0, 1, 2 * kArena + 2},
                             {-kArena - 0.5f, 0, 1, 2 * kArena + 2}};
  for (const auto& w : walls) {
    b2BodyDef def;
    def.position.Set(w[0], w[1]);
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half sizes, hence the divisions.
    box.SetAsBox(w[2] / 2, w[3] / 2);
    b2FixtureDef fixture;
    // CreateFixture copies the shape, so a local one will do.
    fixture.shape = &box;
    fixture.filter.categoryBits = wallBit;
    body->CreateFixture(&fixture);
  }
  std::vector<b2Body*> actors;
  for (int i = 0; i < kActors; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    const Vector3 start = ActorStart(i);
    def.position.Set(start.x, start.z);
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    // A mass of 1, as the facade's bodies have by default: the same dynamics, the same states to query.
    fixture.density = 1.0f / (b2_pi * circle.m_radius * circle.m_radius);
    // Box2D mixes two frictions by the root of their product, so 0 here means no friction against
    // walls either.
    fixture.friction = 0.0f;
    fixture.filter.categoryBits = actorBit;
    body->CreateFixture(&fixture);
    actors.push_back(body);
  }
  std::vector<Projectile> projectiles = MakeProjectiles();
  int64_t frame = 0, hits = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < kActors; ++i) {
      const Vector3 v = Steering(i, frame);
      actors[static_cast<size_t>(i)]->SetLinearVelocity({v.x, v.z});
    }
    world.Step(kStep, 8, 3);
    for (Projectile& p : projectiles) {
      // A new callback for each ray, so that a hit of the ray before is not counted again.
      ClosestHit callback;
      callback.mask = actorBit;
      // Box2D takes an end point where the facade takes a direction and a length; both describe
      // the same third of a unit.
      world.RayCast(&callback, {p.x, p.z}, {p.x + p.dx * kRayLength, p.z + p.dz * kRayLength});
      if (callback.found != nullptr) ++hits;
      Advance(p);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hits/frame"] = static_cast<double>(hits) / static_cast<double>(frame);
}
BENCHMARK(Box2dFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
