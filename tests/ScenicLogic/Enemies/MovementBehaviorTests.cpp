// Movement behaviours: wall bounces, the end-of-move test, and enemies on the chapter_1 stage that walk to
// the hero, wait, wander and bounce along diagonals, the same way twice for one seed.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <glm/geometric.hpp>

#include "BehaviorBed.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyAIController.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/JumpingBehaviors.h"
#include "ScenicLogic/Common/Layers.h"

namespace TW::RH::Tests::Enemies {
namespace {

namespace AI = En::AI;

TEST(DiagonalMovement, BouncesOffAWallOntoTheDiagonalThatLeavesItOnItsSide) {
  const struct {
    Vector3 direction, normal, after;
  } rows[] = {
      {{1, 0, -1}, {0, 0, 1}, {1, 0, 1}},
      {{1, 0, 1}, {-1, 0, 0}, {-1, 0, 1}},
      // Already leaving the wall: first turned into it, so it still leaves on its side.
      {{1, 0, 1}, {0, 0, 1}, {1, 0, 1}},
      {{-1, 0, -1}, {1, 0, 0}, {1, 0, -1}},
      {{-1, 0, 1}, {0, 0, -1}, {-1, 0, -1}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(AI::DiagonalMovement::ChangeDirection(row.direction, row.normal), row.after)
        << row.direction.x << "," << row.direction.z << " off " << row.normal.x << "," << row.normal.z;
  }
  // A normal along neither axis is not corrected; a tie of two almost-zero parts goes to z.
  EXPECT_EQ(AI::DiagonalMovement::CorrectDirection({0.6f, 0, 0.8f}, {1, 0, 1}), Vector3(1, 0, 1));
  EXPECT_EQ(AI::DiagonalMovement::CorrectDirection({0, 0, 0}, {1, 0, 1}), Vector3(1, 0, 0));
}

TEST(JumpingBase, TurnsForTheAngleOverItsSpeedButNeverLongerThanTheLeap) {
  // A leap of 10 units at 5 units per second lasts 2 s.
  const float leap = 10.0f / 5.0f;
  const struct {
    Vector3 forward, way;
    float seconds;
  } rows[] = {
      {{0, 0, 1}, {10, 0, 0}, 1.0f},   // 90 degrees at 90 per second
      {{0, 0, 1}, {0, 0, -10}, 2.0f},  // 180 degrees, cut to the leap
      {{0, 0, 1}, {0, 0, 10}, 0.0f},
      {{0, 0, 1}, {0, 0, 0}, 0.0f},  // landing on its own place: no turn
  };
  for (const auto& row : rows)
    EXPECT_NEAR(AI::JumpingBase::TurnDuration(row.forward, row.way, 90.0f, leap), row.seconds, 1e-4f)
        << row.way.x << "," << row.way.z;
}

TEST(MoveEnemyBehavior, EndsByDurationRadiusOrWhicheverComesFirst) {
  ScenicTestWorld scene{ContentDir()};
  auto& enemy = scene.world.CreateGameObject("Enemy");
  En::EnemyBehaviorData data(nullptr, enemy.GetTransform(), nullptr, nullptr, nullptr, 3.0f);
  const float step = 0.5f;
  const struct {
    AI::EndOfMoveCondition condition;
    float duration, radius;
    Vector3 target;  // the hero stand-in, with the enemy at the origin
    int endsAtCall;  // 0: not within ten calls
  } rows[] = {
      {AI::EndOfMoveCondition::Duration, 2.0f, 0.0f, {0, 0, 0}, 4},
      {AI::EndOfMoveCondition::Radius, 0.0f, 3.0f, {0, 9, 2.9f}, 1},
      {AI::EndOfMoveCondition::Radius, 0.0f, 3.0f, {3, 0, 0}, 0},
      {AI::EndOfMoveCondition::DurationOrRadius, 1.0f, 3.0f, {5, 0, 5}, 2},
      {AI::EndOfMoveCondition::DurationOrRadius, 9.0f, 3.0f, {1, 0, 1}, 1},
      {AI::EndOfMoveCondition::None, 1.0f, 100.0f, {0, 0, 0}, 0},
  };
  for (const auto& row : rows) {
    AI::NavigationMovement move;
    move.endOfMoveCondition = row.condition;
    move.duration = row.duration;
    move.radius = row.radius;
    data.Reset();
    data.TargetPosition = row.target;
    int endedAt = 0;
    for (int call = 1; call <= 10 && endedAt == 0; ++call) endedAt = move.IsEndOfMove(data, step) ? call : 0;
    EXPECT_EQ(endedAt, row.endsAtCall) << static_cast<int>(row.condition) << " " << row.target.x;
  }
}

// Positions of two enemies every half second for `seconds`, as text, and every physics step at which an
// enemy's centre stood inside a wall or an obstacle.
struct Trace {
  std::string positions;
  std::vector<std::string> insideObstacles;
};
Trace RunTwo(const TW::RH::Engine::Resources& resources, uint32_t seed, double seconds) {
  MovingBed bed(resources, seed);
  const Vector3 hero = bed.Position();
  auto& physics = bed.scene.world.GetPhysics();
  const uint32_t walls = SL::Common::Layers::ObstacleMask();
  std::vector<En::EnemyController*> views;
  // Open ground in front of the hero, short of the wall across the stage.
  for (const Vector3& spot : {hero + Vector3(-2.0f, 0.0f, 3.0f), hero + Vector3(2.0f, 0.0f, 3.5f)}) {
    EXPECT_TRUE(physics.OverlapSphere(spot + Vector3(0.0f, 0.8f, 0.0f), 0.6f, walls).empty()) << spot.x;
    views.push_back(&bed.Spawn(spot));
  }
  const double frame = bed.scene.loop.GetTime().FixedDeltaTime();
  const int stepsPerSample = static_cast<int>(std::lround(0.5 / frame));
  Trace trace;
  std::ostringstream text;
  for (int sample = 0; sample < static_cast<int>(seconds * 2.0); ++sample) {
    for (int step = 0; step < stepsPerSample; ++step) {
      bed.scene.loop.Step();
      for (size_t i = 0; i < views.size(); ++i) {
        // At the height of the enemy's body, whatever the height of a leap.
        Vector3 centre = views[i]->Transform().Position();
        centre.y = 0.8f;
        for (const auto* wall :
             physics.OverlapSphere(centre, 0.01f, walls, TW::RH::Engine::Physics::QueryTriggers::Ignore)) {
          std::ostringstream line;
          line << "enemy " << i << " at " << centre.x << "," << centre.z << " in "
               << wall->GetGameObject().Name() << " at step " << sample * stepsPerSample + step;
          trace.insideObstacles.push_back(line.str());
        }
      }
    }
    for (const auto* view : views) {
      const Vector3 at = view->Transform().Position();
      text << at.x << "," << at.z << " ";
    }
    text << "\n";
  }
  trace.positions = text.str();
  return trace;
}

TEST(EnemiesOnTheStage, ATeleportGoesUntouchableJumpsPlaceAtTheStartDelayAndEndsAfterBothDelays) {
  const auto folder =
      OneBehavior(R"({"type": "Teleporting", "teleportRadius": 3, "startDelay": 0.5, "finishDelay": 0.7})");
  const TW::RH::Engine::Resources resources(folder->root);
  MovingBed bed(resources, 5);
  En::EnemyController& view = bed.Spawn(bed.Position() + Vector3(0.0f, 0.0f, 5.0f));
  EXPECT_TRUE(view.IsIgnoring());
  const Vector3 start = view.Transform().Position();
  const double frame = bed.scene.loop.GetTime().FixedDeltaTime();
  double movedAt = -1.0;
  double endedAt = -1.0;
  for (int step = 1; step <= 120; ++step) {
    bed.scene.loop.Step();
    if (movedAt < 0.0 && Horizontal(view.Transform().Position(), start) > 0.01f) movedAt = step * frame;
    if (endedAt < 0.0 && !view.IsIgnoring()) endedAt = step * frame;
  }
  EXPECT_NEAR(movedAt, 0.5, 1.5 * frame);
  EXPECT_NEAR(endedAt, 1.2, 1.5 * frame);
}

TEST(EnemiesOnTheStage, ALeapToTheHeroArcsAndLandsWhereHeStoodAtItsStartThoughHeWalksOn) {
  const auto folder = OneBehavior(R"({"type": "ToPlayerPositionJumping", "jumpSpeed": 4, "jumpPower": 1})");
  const TW::RH::Engine::Resources resources(folder->root);
  MovingBed bed(resources, 5);
  const Vector3 hero = bed.Position();
  En::EnemyController& view = bed.Spawn(hero + Vector3(0.0f, 0.0f, 4.0f));
  const float ground = view.Transform().Position().y;
  bed.HoldStick(1.0f, 0.0f);
  // Four units at four per second: one second in the air.
  bed.scene.loop.Advance(0.5);
  EXPECT_GT(view.Transform().Position().y, ground + 0.5f);
  bed.scene.loop.Advance(0.6);
  EXPECT_GT(Horizontal(bed.Position(), hero), 1.0f) << "the hero walked on";
  EXPECT_LT(Horizontal(view.Transform().Position(), hero), 0.3f);
  EXPECT_NEAR(view.Transform().Position().y, hero.y, 0.05f);
}

TEST(EnemiesOnTheStage, BackingOffHoldingTheZoneAndWanderingGoAsFarAsTheirSettingsSay) {
  const struct {
    const char* behavior;
    const char* after;
    float seconds;        // run for
    float moved;          // horizontal distance from the start then
    float backward;       // how much of it along the facing at the start, backwards
    float stillFrom = 0;  // from this time on the enemy stands still (0: not checked)
  } rows[] = {
      {R"({"type": "BackwardMovement", "speed": 1, "EndOfMoveCondition": "Duration", "duration": 2})",
       R"({"type": "Idle", "Duration": 100})", 3.0f, 2.0f, 2.0f, 2.2f},
      {R"({"type": "ZoneControl", "EndOfMoveCondition": "Duration", "duration": 100})",
       R"({"type": "Idle", "Duration": 100})", 2.0f, 0.0f, 0.0f, 0.1f},
      // Reaches its random place at once and waits there until its three seconds are over, then the next
      // behaviour walks it to the hero.
      {R"({"type": "RandomMovement", "randomRadius": 2, "EndOfMoveCondition": "Duration", "duration": 3})",
       R"({"type": "NavigationMovement"})", 2.9f, -1.0f, -1.0f, 1.5f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.behavior);
    const auto folder = OneBehavior(row.behavior, row.after);
    const TW::RH::Engine::Resources resources(folder->root);
    MovingBed bed(resources, 5);
    En::EnemyController& view = bed.Spawn(bed.Position() + Vector3(0.0f, 0.0f, 4.0f), 100.0f, false);
    // Facing away from the hero: backwards is the open way to him.
    view.Transform().SetRotation(En::EnemyBehaviorData::GetRotationByDirection(Vector3(0, 0, 1)));
    view.StartAI();
    const Vector3 start = view.Transform().Position();
    const Vector3 facing = view.Transform().Forward();
    Vector3 still(NAN);
    const double frame = bed.scene.loop.GetTime().FixedDeltaTime();
    for (int step = 1; step * frame <= row.seconds + 1e-6; ++step) {
      bed.scene.loop.Step();
      const Vector3 at = view.Transform().Position();
      if (row.stillFrom > 0.0f && step * frame >= row.stillFrom) {
        if (std::isnan(still.x)) still = at;
        EXPECT_LT(Horizontal(at, still), 0.01f) << "at " << step * frame << " s";
      }
    }
    const Vector3 end = view.Transform().Position();
    if (row.moved >= 0.0f) {
      EXPECT_NEAR(Horizontal(end, start), row.moved, 0.05f);
      EXPECT_NEAR(glm::dot(start - end, facing), row.backward, 0.05f);
      EXPECT_LT(glm::length(view.Transform().Forward() - facing), 1e-3f) << "it never turns";
    }
    if (std::string(row.after).find("Navigation") == std::string::npos) continue;
    // The wait is over: now it walks.
    bed.scene.loop.Advance(0.5);
    EXPECT_GT(Horizontal(view.Transform().Position(), end), 0.5f);
  }
}

TEST(EnemiesOnTheStage, ALeapToTheAimedPointTakesAtLeastOneUnitsTimeAndEndsOnTheGround) {
  const struct {
    float distance, speed, seconds;
  } rows[] = {
      {0.5f, 2.0f, 0.5f},  // counted as one unit
      {2.0f, 2.0f, 1.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.distance);
    const auto folder = OneBehavior(R"({"type": "JumpingToAimingPoint", "jumpPower": 1, "jumpSpeed": )" +
                                    std::to_string(row.speed) + "}");
    const TW::RH::Engine::Resources resources(folder->root);
    MovingBed bed(resources, 5);
    En::EnemyController& view = bed.Spawn(bed.Position() + Vector3(0.0f, 0.0f, 4.0f), 100.0f, false);
    // Toward the hero, over open ground.
    const Vector3 aimed = view.Transform().Position() - Vector3(0.0f, 0.0f, row.distance);
    view.Data()->TargetPosition = aimed;
    view.StartAI();
    bed.scene.loop.Advance(row.seconds * 0.8);
    EXPECT_GT(view.Transform().Position().y, 0.1f) << "still in the air";
    bed.scene.loop.Advance(row.seconds * 0.4);
    EXPECT_LT(Horizontal(view.Transform().Position(), aimed), 0.05f);
    EXPECT_EQ(view.Transform().Position().y, 0.0f);
  }
}

TEST(EnemiesOnTheStage, TheShippedMonsterWalksToTheHeroAndStopsNearHim) {
  const TW::RH::Engine::Resources resources(ContentDir());
  MovingBed bed(resources, 3);
  const Vector3 hero = bed.Position();
  // A place three to six units away with nothing between it and the hero.
  Vector3 spot(NAN);
  for (float reach = 6.0f; reach >= 3.0f && std::isnan(spot.x); reach -= 1.0f) {
    for (const Vector3& way : {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, -1)}) {
      TW::RH::Engine::Physics::RaycastHit hit;
      if (!bed.scene.world.GetPhysics().SphereCast(hero + Vector3(0, 0.8f, 0), 0.5f, way, hit, reach + 1.0f,
                                                   SL::Common::Layers::ObstacleMask(),
                                                   TW::RH::Engine::Physics::QueryTriggers::Ignore)) {
        spot = hero + way * reach;
        break;
      }
    }
  }
  ASSERT_FALSE(std::isnan(spot.x)) << "the hero has an open side";
  En::EnemyController& view = bed.Spawn(spot);
  const auto distance = [&] {
    Vector3 d = view.Transform().Position() - bed.Position();
    d.y = 0.0f;
    return std::sqrt(d.x * d.x + d.z * d.z);
  };
  const float before = distance();
  float closest = before;
  for (int i = 0; i < 40; ++i) {
    bed.scene.loop.Advance(0.25);
    closest = std::min(closest, distance());
  }
  EXPECT_LT(closest, 2.5f) << "from " << before;
}

TEST(EnemiesOnTheStage, TwoEnemiesLeapThenBounceTheSameWayTwiceForOneSeed) {
  AIFolder folder;
  folder.Write("AI/Enemies/mob_a", R"({"allPatterns": [{"pattern": "P"}]})");
  folder.Write("P", R"({"allBehaviors": ["Wait", "Leap", "Diagonal"]})");
  folder.Write("Leap", R"({"type": "Jumping", "jumpPower": 1, "jumpSpeed": 6, "jumpRadius": 3})");
  folder.Write("Wait", R"({"type": "Idle", "Duration": 0.3})");
  folder.Write("Diagonal", R"({"type": "DiagonalMovement"})");
  const TW::RH::Engine::Resources resources(folder.root);
  const Trace first = RunTwo(resources, 11, 20.0);
  const Trace second = RunTwo(resources, 11, 20.0);
  EXPECT_EQ(first.positions, second.positions);
  const std::string& p = first.positions;
  // They move: the last sample differs from the first.
  EXPECT_NE(p.substr(0, p.find('\n')), p.substr(p.rfind('\n', p.size() - 2) + 1));
  EXPECT_TRUE(first.insideObstacles.empty())
      << first.insideObstacles.size() << " steps, first " << first.insideObstacles.front() << " last "
      << first.insideObstacles.back();
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
