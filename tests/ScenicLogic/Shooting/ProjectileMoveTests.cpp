// The flight paths, step by step: each mover is flown on a bare object the way the projectile flies it
// (next position, then the rotation toward it, then the step-done notice).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "Engine/FrameLoop.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Shooting/ExpandingProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileMoves.h"
#include "ScenicLogic/Common/Yaw.h"
#include "ShootingTestWorld.h"

namespace TW::RH::Tests::Shooting {
namespace {

using Sh::ProjectileRotation;

class Moves : public ::testing::Test {
 protected:
  void SetUp() override { SetStep(1.0f / 60.0f); }
  void SetStep(float seconds) { world.GetTime().SetFixedDeltaTime(seconds); }

  Engine::Transform& Projectile(const Vector3& position, float yaw = 0.0f) {
    Engine::Transform& transform = world.CreateGameObject("Projectile").GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(ScenicLogic::Common::Yaw::Rotation(yaw));
    return transform;
  }
  static void Fly(Sh::IProjectileMove& move, Engine::Transform& transform, const Vector3& target, float speed,
                  int steps = 1, ProjectileRotation rotation = ProjectileRotation::TrajectoryYOnly) {
    for (int i = 0; i < steps; ++i) {
      const Vector3 next = move.MovePosition(target, speed);
      const auto turned = move.MoveRotation(next, rotation);
      transform.SetPosition(next);
      transform.SetRotation(turned);
      move.OnMoved();
    }
  }

  Engine::World world;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Moves, StraightStepsAreCappedAtOneUnitAndTurnOnlyAboutTheVerticalAxis) {
  struct Case {
    float speed;
    float step;
    float timeScale;
    float expected;  // units moved in one step
  };
  const Case cases[] = {{200.0f, 0.02f, 1.0f, 1.0f},       {10.0f, 0.02f, 1.0f, 0.2f},
                        {60.0f, 1.0f / 60.0f, 1.0f, 1.0f}, {60.0f, 1.0f / 60.0f, 0.5f, 0.5f},
                        {20.0f, 1.0f / 60.0f, 0.0f, 0.0f}, {0.0f, 0.02f, 1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " step " << c.step << " scale " << c.timeScale);
    SetStep(c.step);
    world.GetTime().SetTimeScale(c.timeScale);
    Engine::Transform& transform = Projectile({1, 2, 3}, 90.0f);
    Sh::StraightMove move(transform);
    Fly(move, transform, {}, c.speed);
    ExpectNear(transform.Position(), Vector3(1 + c.expected, 2, 3));
    // Facing where it went; a step of no length keeps the heading rather than snapping to +z.
    EXPECT_NEAR(transform.Yaw(), 90.0f, 1e-3f);
  }
  world.GetTime().SetTimeScale(1.0f);
  Engine::Transform& transform = Projectile({0, 1, 0});
  Sh::StraightMove move(transform);
  // Looking up and to the right turns the heading, never the pitch.
  const auto rotation = move.MoveRotation(Vector3(5, 9, 5), ProjectileRotation::Trajectory);
  ExpectNear(rotation * Vector3(0, 0, 1), glm::normalize(Vector3(1, 0, 1)));
}

// A straight mover keeps the heading of its last direction; every answer must still be exactly the one
// worked out afresh: for a repeated direction, for headings whose only difference is the sign of a zero,
// and for looks straight up, which keep whatever rotation the projectile has by then (here turned by
// hand in between, as a bounce does).
TEST_F(Moves, StraightHeadingsAreThoseOfTheirDirectionExactly) {
  // At x = z = 0, so that a look point's zeros are the direction's, signs included.
  Engine::Transform& transform = Projectile({0, 1, 0}, 30.0f);
  Sh::StraightMove move(transform);
  struct Look {
    Vector3 point;
    float turnFirst;  // yaw set by hand before the look, or NaN
  };
  const float keep = std::nanf("");
  const Look looks[] = {{{0.5f, 1, -2}, keep},  {{0.5f, 1, -2}, keep},  {{0.0f, 1, -1}, keep},
                        {{-0.0f, 1, -1}, keep}, {{-0.0f, 1, -1}, keep}, {{0, 4, 0}, keep},
                        {{0, 4, 0}, 75.0f},     {{0, -1, 0}, 140.0f},   {{0.5f, 1, -2}, keep}};
  using Bits = std::array<uint32_t, 4>;
  std::vector<Bits> answers;
  for (size_t i = 0; i < std::size(looks); ++i) {
    SCOPED_TRACE(testing::Message() << "look " << i);
    if (!std::isnan(looks[i].turnFirst))
      transform.SetRotation(ScenicLogic::Common::Yaw::Rotation(looks[i].turnFirst));
    const auto expected =
        ScenicLogic::Common::Yaw::Toward(looks[i].point - transform.Position(), transform.Rotation());
    answers.push_back(
        std::bit_cast<Bits>(move.MoveRotation(looks[i].point, ProjectileRotation::TrajectoryYOnly)));
    EXPECT_EQ(answers.back(), std::bit_cast<Bits>(expected));
  }
  EXPECT_NE(answers[2], answers[3]) << "the two zeros face apart";
  EXPECT_NE(answers[5], answers[6]) << "looking up follows the rotation set in between";
}

TEST_F(Moves, AStraightStepInOneCallLeavesWhatTheStepByPartsLeavesBitForBit) {
  // Two projectiles flown side by side: one by the whole-step call, one by its parts.
  Engine::Transform& whole = Projectile({1, 1, 2}, 30.0f);
  Engine::Transform& parts = Projectile({1, 1, 2}, 30.0f);
  Sh::StraightMove wholeMove(whole);
  Sh::StraightMove partsMove(parts);
  struct Step {
    float turnFirst;   // yaw set by hand on both before the step (a bounce), or NaN
    bool negateFirst;  // the same rotation set by hand as its negated quaternion: the same flight
    bool returning;    // facing the home point instead of the new position
  };
  const float keep = std::nanf("");
  const Vector3 home{-3, 1, 4};
  const Step steps[] = {{keep, false, false},  {keep, false, false},   {keep, true, false},
                        {keep, false, false},  {200.0f, false, false}, {keep, false, false},
                        {keep, false, true},   {keep, true, true},     {keep, false, false},
                        {30.0f, false, false}, {keep, false, false}};
  using Bits = std::array<uint32_t, 4>;
  using Point = std::array<uint32_t, 3>;
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(testing::Message() << "step " << i);
    if (!std::isnan(steps[i].turnFirst)) {
      whole.SetRotation(ScenicLogic::Common::Yaw::Rotation(steps[i].turnFirst));
      parts.SetRotation(ScenicLogic::Common::Yaw::Rotation(steps[i].turnFirst));
    }
    if (steps[i].negateFirst) {
      whole.SetRotation(-whole.Rotation());
      parts.SetRotation(-parts.Rotation());
    }
    Vector3 flight;
    const Vector3 next = wholeMove.Fly(20.0f, steps[i].returning ? &home : nullptr, flight);

    const Vector3 partsNext = partsMove.MovePosition(Vector3(0.0f), 20.0f);
    const auto turned =
        partsMove.MoveRotation(steps[i].returning ? home : partsNext, ProjectileRotation::TrajectoryYOnly);
    parts.SetPosition(partsNext);
    parts.SetRotation(turned);
    partsMove.OnMoved();

    EXPECT_EQ(std::bit_cast<Point>(next), std::bit_cast<Point>(partsNext));
    EXPECT_EQ(std::bit_cast<Point>(whole.Position()), std::bit_cast<Point>(parts.Position()));
    EXPECT_EQ(std::bit_cast<Bits>(whole.Rotation()), std::bit_cast<Bits>(parts.Rotation()));
    EXPECT_EQ(std::bit_cast<Point>(flight), std::bit_cast<Point>(partsMove.Direction()));
  }
}

TEST_F(Moves, ParabolasArcOverTheirHeightAndComeDownBelowTheGround) {
  struct Case {
    const char* name;
    bool high;
    Vector3 p1;
    Vector3 p2;
    float peak;  // of y = (1-t)^2 + 2t(1-t) p1.y - 0.5 t^2: the control height is absolute
  };
  const Case cases[] = {{"low", false, {6, 3, 0}, {12, -0.5f, 0}, 1.0f + 16.0f / 22.0f},
                        {"high", true, {5, 10, 0}, {10, -0.5f, 0}, 1.0f + 324.0f / 78.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Transform& transform = Projectile({0, 1, 0}, 90.0f);
    std::unique_ptr<Sh::ParabolaMove> move;
    if (c.high) {
      move = std::make_unique<Sh::ParabolaHighMove>(transform);
    } else {
      move = std::make_unique<Sh::ParabolaLowMove>(transform);
    }
    const float speed = 12.0f;
    Fly(*move, transform, {10, 1, 0}, speed);
    ExpectNear(move->P0(), Vector3(0, 1, 0));
    ExpectNear(move->P1(), c.p1);
    ExpectNear(move->P2(), c.p2);

    // About constant speed along the curve (each step uses the chord before the one it is in).
    Vector3 previous = transform.Position();
    float highest = previous.y;
    int steps = 1;
    while (transform.Position().y > -0.5f + 1e-4f && steps < 1000) {
      Fly(*move, transform, {10, 1, 0}, speed);
      const float covered = glm::length(transform.Position() - previous);
      if (move->T() < 1.0f) {
        EXPECT_NEAR(covered, speed / 60.0f, 0.2f * speed / 60.0f) << "step " << steps;
      }
      highest = std::max(highest, transform.Position().y);
      previous = transform.Position();
      ++steps;
    }
    ExpectNear(transform.Position(), c.p2);
    EXPECT_NEAR(highest, c.peak, 0.01f);
    EXPECT_NEAR(steps / 60.0f, move->TotalLength() / speed, 2.0f / 60.0f);
  }
}

TEST_F(Moves, ParabolaChordIndexIsOneLessThanTheChordHoldingT) {
  Engine::Transform& transform = Projectile({0, 0, 0});
  Sh::ParabolaHighMove move(transform);
  move.Initialize({0, 0, 0}, {20, 0, 0});
  // The chord ratios measured independently: chord k over the mean chord.
  const auto point = [&](double t) {
    const auto p = Sh::ParabolaMove::GetBezierPoint(move.P0(), move.P1(), move.P2(), static_cast<float>(t));
    return glm::dvec3(p);
  };
  double total = 0.0;
  double chords[20];
  for (int k = 0; k < 20; ++k) {
    chords[k] = glm::length(point((k + 1) / 20.0) - point(k / 20.0));
    total += chords[k];
  }
  struct Case {
    float t;
    int chord;
  };
  const Case cases[] = {{0.0f, 0}, {0.05f, 0}, {0.099f, 0}, {0.12f, 1}, {0.5f, 9}, {0.97f, 18}, {1.0f, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t);
    EXPECT_NEAR(move.GetSpeedByCoordLength(c.t), chords[c.chord] / total * 20.0, 1e-4);
  }
  // The arc is steepest at its ends, so the first and last chords are the longest.
  EXPECT_GT(move.GetSpeedByCoordLength(0.0f), move.GetSpeedByCoordLength(0.5f));
}

TEST_F(Moves, SinusoidWeavesAcrossTheLaunchLineOneStepBehindItsClock) {
  const float step = 1.0f / 60.0f;
  auto asset = std::make_shared<Sh::Projectile>();  // amplitude 1.5, frequency 1
  struct Case {
    int steps;
    float side;  // along the launch right (+x)
  };
  const Case cases[] = {{1, 0.0f},
                        {15, 1.5f * std::sin(14 * step * glm::pi<float>())},
                        {30, 1.4985f},
                        {60, 1.5f * std::sin(59 * step * glm::pi<float>())},
                        {90, -1.4985f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.steps << " steps");
    Engine::Transform& transform = Projectile({0, 1, 0});
    Sh::SinusoidalMove move(transform, *asset);
    Fly(move, transform, {}, 6.0f, c.steps);
    ExpectNear(transform.Position(), Vector3(c.side, 1, 6.0f * step * c.steps), 2e-3f);
    // The ray fan and the wall test look along the launch line, not the weave.
    ExpectNear(move.Direction(), Vector3(0, 0, 1));
  }
  // After about one second of flight it is back on the line.
  Engine::Transform& transform = Projectile({0, 1, 0});
  Sh::SinusoidalMove move(transform, *asset);
  Fly(move, transform, {}, 6.0f, 61);
  EXPECT_NEAR(transform.Position().x, 0.0f, 1e-3f);
}

TEST_F(Moves, AutoAimStandsStillInItsDelayWindowAndStopsSteeringForGoodNearTheTarget) {
  const float step = 1.0f / 60.0f;
  ShootingTestWorld battle;
  auto asset = std::make_shared<Sh::Projectile>();
  asset->AutoAimingMovingDelay = {0.2f, 0.5f};
  asset->AutoAimingRotationSpeed = 600.0f;  // turns fully each step
  TestCharacter& enemy = battle.AddEnemy("Slime", {0, 0, 20});
  Engine::Transform& transform = battle.world().CreateGameObject("Shot").GetTransform();
  transform.SetPosition({0, 1, 0});
  Sh::AutoAimingMove move(transform, &enemy, *asset);
  // Whether each step moved: for 0.2 s, not until 0.5 s, then again.
  for (int i = 1; i <= 40; ++i) {
    const float before = transform.Position().z;
    Fly(move, transform, {}, 6.0f);
    const float t = i * step;
    // The steps that end exactly on a bound go either way with the clock's rounding.
    if (i == 12 || i == 30) continue;
    EXPECT_EQ(transform.Position().z > before, t < 0.2f || t > 0.5f) << "t " << t;
  }
  // The enemy steps aside: the projectile turns to it.
  enemy.GetTransform().SetPosition({10, 0, transform.Position().z});
  Fly(move, transform, {}, 6.0f);
  EXPECT_NEAR(transform.Yaw(), 90.0f, 1e-2f);
  // Within the stop distance on the ground plane (heights ignored) it stops steering, for good.
  enemy.GetTransform().SetPosition(transform.Position() + Vector3(0.9f, 5.0f, 0.0f));
  Fly(move, transform, {}, 6.0f);
  enemy.GetTransform().SetPosition(transform.Position() + Vector3(0.0f, 0.0f, -30.0f));
  Fly(move, transform, {}, 6.0f, 10);
  EXPECT_NEAR(transform.Yaw(), 90.0f, 1e-2f);
}

TEST_F(Moves, ExpandingHalvesMoveApartUntilTheBoxIsMaxDistanceWide) {
  SetStep(1.0f / 64.0f);
  Engine::Template source{"wave", nlohmann::ordered_json::parse(R"({"name": "Wave", "components": [
      {"type": "TW.RH.Engine.Physics.BoxCollider", "fields": {"size": {"x": 0.5, "y": 1, "z": 0.5}}},
      {"type": "TW.RH.Engine.Rendering.LineRenderer", "id": "line"},
      {"type": "TW.RH.ScenicLogic.Battle.Shooting.ExpandingProjectileController",
       "fields": {"projectile1": {"ref": "left"}, "projectile2": {"ref": "right"}, "lineRenderer": )"
                                                                R"({"ref": "line"},
                  "speed": 8, "maxDistance": 4}}],
      "children": [{"name": "Left", "id": "left"}, {"name": "Right", "id": "right"}]})")};
  Engine::ComponentRegistry registry;
  Engine::RegisterEngineComponents(registry);
  registry.Register<Sh::ExpandingProjectileController>();
  Engine::Resources resources(ContentDir());
  Engine::SceneLoader loader(world, registry, resources);
  Engine::GameObject& wave = loader.Instantiate(source);
  auto* expanding = wave.GetComponent<Sh::ExpandingProjectileController>();
  ASSERT_NE(expanding, nullptr);
  // A half moves clamp01(8 x 1/64) = 0.125 of the way to 4 units each step.
  ExpectNear(expanding->Velocity(), Vector3(0.5f, 0, 0));

  Sh::StraightExpandingMove move(wave.GetTransform());
  move.OnMoveStarted();
  auto* waveBox = wave.GetComponent<Engine::Physics::BoxCollider>();
  Engine::Transform& first = *wave.GetTransform().Find("Left");
  // The box spans the halves as they stood before each step's move.
  const float widths[] = {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 4.0f, 4.0f};
  const float halves[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 2.5f, 2.5f};
  for (int i = 0; i < 7; ++i) {
    Fly(move, wave.GetTransform(), {}, 10.0f);
    EXPECT_FLOAT_EQ(waveBox->Size().x, widths[i]) << "step " << i + 1;
    EXPECT_FLOAT_EQ(first.LocalPosition().x, halves[i]) << "step " << i + 1;
  }
  EXPECT_FLOAT_EQ(wave.GetTransform().Find("Right")->LocalPosition().x, -2.5f);
  expanding->FixedUpdate();
  auto* line = wave.GetComponent<Engine::Rendering::LineRenderer>();
  ExpectNear(line->GetPosition(0), Vector3(2.5f, 0, 0));
  ExpectNear(line->GetPosition(1), Vector3(-2.5f, 0, 0));
  move.OnMoveEnd();
  EXPECT_EQ(first.LocalPosition(), Vector3(0.0f));
}

}  // namespace
}  // namespace TW::RH::Tests::Shooting
