// Movement behaviours: wall bounces, the end-of-move test, and enemies on the chapter_1 stage that walk to
// the hero, wait, wander and bounce along diagonals, the same way twice for one seed.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EnemyBed.h"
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

// AI data in a fresh folder, under the path the packed enemy names.
class AIFolder {
 public:
  AIFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rh-moves-XXXXXX").string();
    root = mkdtemp(pattern.data());
  }
  ~AIFolder() { std::filesystem::remove_all(root); }
  void Write(const std::string& path, const std::string& text) const {
    const auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path root;
};

// The stage with enemies run by the real behaviour runner over `resources`.
class MovingBed : public EnemyBed {
 public:
  MovingBed(const TW::RH::Engine::Resources& resources, uint32_t seed)
      : EnemyBed([&resources, seed](ScenicTestWorld& world) {
          return std::make_shared<AI::EnemyAIControllerFactory>(resources, nullptr, seed, world.tweens);
        }) {}
};

// Positions of two enemies every half second for `seconds`, as text.
std::string Trace(const TW::RH::Engine::Resources& resources, uint32_t seed, double seconds) {
  MovingBed bed(resources, seed);
  const Vector3 hero = bed.Position();
  std::vector<En::EnemyController*> views{&bed.Spawn(hero + Vector3(-2.0f, 0.0f, 5.0f)),
                                          &bed.Spawn(hero + Vector3(2.0f, 0.0f, 6.0f))};
  std::ostringstream trace;
  for (int sample = 0; sample < static_cast<int>(seconds * 2.0); ++sample) {
    bed.scene.loop.Advance(0.5);
    for (const auto* view : views) {
      const Vector3 at = view->Transform().Position();
      trace << at.x << "," << at.z << " ";
    }
    trace << "\n";
  }
  return trace.str();
}

// One behaviour, then standing for good.
std::unique_ptr<AIFolder> OneBehavior(const std::string& behavior) {
  auto folder = std::make_unique<AIFolder>();
  folder->Write("AI/Enemies/mob_a", R"({"allPatterns": [{"pattern": "P"}]})");
  folder->Write("P", R"({"allBehaviors": ["B", "Stand"]})");
  folder->Write("B", behavior);
  folder->Write("Stand", R"({"type": "Idle", "Duration": 100})");
  return folder;
}

float Horizontal(const Vector3& a, const Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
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
  const std::string first = Trace(resources, 11, 20.0);
  const std::string second = Trace(resources, 11, 20.0);
  EXPECT_EQ(first, second);
  // They move: the last sample differs from the first.
  EXPECT_NE(first.substr(0, first.find('\n')), first.substr(first.rfind('\n', first.size() - 2) + 1));
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
