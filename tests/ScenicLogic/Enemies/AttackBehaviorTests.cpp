// Aiming and charging on the chapter_1 stage: the lock angle, an aim that counts only while the hero is in
// range, dashes by steady moves and by one push, and a charge that hurts the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "BehaviorBed.h"
#include "Engine/Animation/Animator.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/AimingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"

namespace TW::RH::Tests::Enemies {
namespace {

namespace AI = En::AI;

// Runs enemy behaviors from small JSON settings on a stage with the hero and measures where the
// enemy ends up, which way it faces and what it hit. OneEnemy writes the behaviors to a folder,
// spawns one enemy from them and starts its AI; the tests then advance the loop and read the
// result. The animator's is_boost flag tells from outside whether a charge is running, so it also
// shows when the behavior before the charge has finished. Directions are level unit vectors, with
// 0 degrees along +z and 90 along +x.
Vector3 Heading(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::sin(radians), 0.0f, std::cos(radians)};
}

TEST(AimEnemyBehavior, LocksBelowTwoAndAHalfDegrees) {
  const struct {
    float offDegrees;
    bool locked;
  } rows[] = {{0.0f, true}, {2.4f, true}, {2.6f, false}, {90.0f, false}, {180.0f, false}};
  // The second direction is four units long, so the lock must depend on the angle alone and not on
  // the length. 2.4 and 2.6 degrees close in on the limit from both sides.
  for (const auto& row : rows)
    EXPECT_EQ(AI::AimEnemyBehavior::IsLocked(Heading(0.0f), Heading(row.offDegrees) * 4.0f), row.locked)
        << row.offDegrees;
  EXPECT_TRUE(AI::AimEnemyBehavior::IsLocked(Heading(0.0f), Vector3(0.0f))) << "no way to face";
}

// The stage with one enemy at `offset` from the hero, facing `facing`, running `behavior` then `after`
// (then `last`, when given).
struct OneEnemy {
  explicit OneEnemy(const std::string& behavior,
                    const std::string& after = R"({"type": "Idle", "Duration": 100})",
                    const Vector3& offset = Vector3(0, 0, 4), const Vector3& facing = Vector3(0, 0, 1),
                    const std::string& last = "")
      : folder(OneBehavior(behavior, after, last)), resources(folder->root), bed(resources, 5) {
    view = &bed.Spawn(bed.Position() + offset, 100.0f, false);
    view->Transform().SetRotation(En::EnemyBehaviorData::GetRotationByDirection(facing));
    // Started last, so the first behavior already sees the final place and facing.
    view->StartAI();
  }
  [[nodiscard]] bool Boosting() const { return view->AnimationController()->Animator()->GetBool("is_boost"); }
  // Members are built in this order whatever the constructor's list says: the resources read the
  // folder's root and the bed uses the resources. Reordering them would use a member before it
  // exists.
  std::unique_ptr<AIFolder> folder;
  TW::RH::Engine::Resources resources;
  MovingBed bed;
  // Points to the enemy that the bed spawned; it is not owned here.
  En::EnemyController* view = nullptr;
};

TEST(EnemiesOnTheStage, ChargesDashAlongTheFacingForTheirTimeThenStandWithNoTarget) {
  const struct {
    const char* behavior;
    float seconds;
    float least, most;  // distance covered along the facing
  } rows[] = {
      {R"({"type": "Acceleration", "speed": 4, "moveDuration": 0.5})", 0.5f, 1.9f, 2.1f},
      // One push carries the body on until the charge's time is up (or a wall stops it).
      {R"({"type": "AccelerationForce", "speed": 1000, "moveDuration": 0.5})", 0.5f, 1.0f, 12.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.behavior);
    // Beside the hero, facing the open side of the stage.
    OneEnemy one(row.behavior, R"({"type": "Idle", "Duration": 100})", Vector3(2, 0, 0), Vector3(1, 0, 0));
    const Vector3 start = one.view->Transform().Position();
    const double frame = one.bed.scene.loop.GetTime().FixedDeltaTime();
    one.bed.scene.loop.Step();
    EXPECT_TRUE(one.Boosting());
    // With the step above this ends one frame before the charge's time, when it must still run.
    // The three frames that follow end two frames after it, when it must be over.
    one.bed.scene.loop.Advance(row.seconds - 2.0 * frame);
    EXPECT_TRUE(one.Boosting()) << "still dashing";
    one.bed.scene.loop.Advance(3.0 * frame);
    EXPECT_FALSE(one.Boosting()) << "over after its time";
    const Vector3 end = one.view->Transform().Position();
    const float along = glm::dot(end - start, Vector3(1, 0, 0));
    EXPECT_GE(along, row.least);
    EXPECT_LE(along, row.most);
    EXPECT_LT(std::abs(end.z - start.z), 0.05f) << "straight ahead";
    EXPECT_EQ(one.view->Data()->TargetPosition, Vector3(0.0f));
    one.bed.scene.loop.Advance(0.5);
    EXPECT_LT(Horizontal(one.view->Transform().Position(), end), 0.02f) << "standing";
  }
}

TEST(EnemiesOnTheStage, AnAimCountsOnlyWhileTheHeroIsInRangeAndLeavesHisPlaceAsTheTarget) {
  const struct {
    float range;
    bool finishes;
  } rows[] = {{6.0f, true}, {3.0f, false}};
  // The hero is 4 units away, inside a range of 6 and outside one of 3.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.range);
    OneEnemy one(R"({"type": "Aiming", "duration": 1, "rotationSpeed": 10, "attackRange": )" +
                     std::to_string(row.range) + "}",
                 R"({"type": "Acceleration", "speed": 0, "moveDuration": 100})");
    one.bed.scene.loop.Advance(1.2);
    EXPECT_EQ(one.Boosting(), row.finishes);
    const Vector3 toHero = one.bed.Position() - one.view->Transform().Position();
    if (row.finishes) {
      EXPECT_TRUE(AI::AimEnemyBehavior::IsLocked(one.view->Transform().Forward(), toHero)) << "faces him";
      EXPECT_LT(Horizontal(one.view->Data()->TargetPosition, one.bed.Position()), 0.01f);
    } else {
      EXPECT_LT(glm::dot(one.view->Transform().Forward(), toHero), 0.0f) << "never turned to him";
    }
  }
}

TEST(EnemiesOnTheStage, ALeapAimedAtAPlaceOnTheGroundTurnsToItAndLandsThere) {
  const struct {
    const char* aim;
    bool atTheHero;
  } rows[] = {
      {R"({"type": "AimingJump", "jumpRadius": 3, "rotationSpeed": 10})", false},
      // Where he stood when the aim began, though he walks on.
      {R"({"type": "AimingJumpToPlayer", "rotationSpeed": 10})", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.aim);
    OneEnemy one(row.aim, R"({"type": "JumpingToAimingPoint", "jumpPower": 1, "jumpSpeed": 8})",
                 Vector3(0, 0, 4), Vector3(0, 0, 1), R"({"type": "Idle", "Duration": 100})");
    const Vector3 hero = one.bed.Position();
    const Vector3 start = one.view->Transform().Position();
    // One step lets the aim choose its place. It is read before the hero moves, so the later
    // checks show that the choice does not follow him.
    one.bed.scene.loop.Step();
    const Vector3 aimed = one.view->Data()->TargetPosition;
    EXPECT_EQ(aimed.y, 0.0f);
    if (row.atTheHero) one.bed.HoldStick(1.0f, 0.0f);
    one.bed.scene.loop.Advance(3.0);
    const Vector3 end = one.view->Transform().Position();
    EXPECT_LT(Horizontal(end, aimed), 0.05f);
    EXPECT_EQ(end.y, 0.0f);
    if (row.atTheHero) {
      EXPECT_LT(Horizontal(aimed, hero), 0.01f);
      EXPECT_GT(Horizontal(one.bed.Position(), hero), 1.0f) << "the hero walked on";
    } else {
      // The radius is 3; the extra 0.01 allows for rounding.
      EXPECT_LE(Horizontal(aimed, start), 3.01f);
    }
    // It turned to the place before it leapt.
    EXPECT_TRUE(AI::AimEnemyBehavior::IsLocked(one.view->Transform().Forward(), aimed - start));
  }
}

TEST(EnemiesOnTheStage, AnEnemyAimsThenChargesIntoTheHeroAndHurtsHimByContact) {
  OneEnemy one(R"({"type": "Aiming", "duration": 1, "rotationSpeed": 10})",
               R"({"type": "Acceleration", "speed": 8, "moveDuration": 0.6})");
  one.bed.scene.loop.Advance(1.0);
  EXPECT_EQ(one.bed.models.front()->contactHits, 0) << "no contact from four units";
  // Enough for the whole charge: 8 units a second for 0.6 s covers up to 4.8 units, more than the
  // 4 between them. The check asks for at least one hit, since contact may count more than once.
  one.bed.scene.loop.Advance(0.8);
  EXPECT_GE(one.bed.models.front()->contactHits, 1);
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
