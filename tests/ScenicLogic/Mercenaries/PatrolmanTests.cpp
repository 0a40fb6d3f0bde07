/*
 * Checks the patrolman piece by piece: walking, held weapons, targeting, the volley's timing and
 * the reading of its AI data. HandDriven hires a patrolman on a bed of its own, and its Path stops
 * the ticking so that a test can call a behaviour's OnStart and OnUpdate itself; tests that use
 * MercenaryBed directly let the scene loop drive him. The AI tests feed JSON to the loader or
 * straight to a behaviour. They compare whole error messages, so rewording one of those breaks
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "TempDir.h"

#include "Engine/Resources.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAI.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"
#include "ScenicLogic/Battle/Player/Equipment/EquipmentWeaponController.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "ScenicLogic/Battle/Player/WeaponViewController.h"
#include "ScenicLogic/MercenaryBed.h"

namespace TW::RH::Tests::Mercenaries {
namespace {

// The miner's patrolman, hired, with its own ticks stopped so that a test drives a behaviour by hand.
struct HandDriven {
  // Throws because GoogleTest's fatal assertions cannot be used in a constructor; the exception
  // fails the test instead. The patrolman is still ticking when this returns: Path stops him, and
  // a test that skips Path must stop him itself if it needs him still.
  HandDriven() {
    bed.Hire("miner");
    patrolman = bed.Patrolman("miner");
    if (patrolman == nullptr) throw std::runtime_error("no patrolman");
  }
  // Points at these offsets from the patrolman, then the data of a path over them.
  void Path(const std::vector<Vector3>& offsets, bool looping) {
    std::vector<TW::RH::Engine::Transform*> points;
    // Read once before the loop, so that all offsets share one origin.
    const Vector3 from = patrolman->GetTransform().Position();
    for (const Vector3& offset : offsets) {
      auto& point = bed.scene.world.CreateGameObject("Point");
      point.GetTransform().SetPosition(from + offset);
      points.push_back(&point.GetTransform());
    }
    // The patrol behaviour goes round its points again, while the altar behaviour ends at the last
    // one.
    if (looping)
      patrolman->SetPatrolmanBehaviour(points);
    else
      patrolman->SetAltarBehaviour(points);
    // Must come last, because setting a behaviour leaves him ticking and he would then walk
    // alongside the test's own calls.
    patrolman->Stop();
  }
  MercenaryBed bed;
  // Not owned here: it points into the bed's scene and is valid only as long as the bed.
  Ent::PatrolmanController* patrolman = nullptr;
};

struct WalkCase {
  const char* name;
  // True makes the walk call back after its last point, false after the point it is heading for.
  bool wholePath;
  bool looping;
  std::vector<Vector3> points;
  bool finishes;
  size_t finishAt;  // the point it stands by when it finishes
};

class MoveToPoints : public ::testing::TestWithParam<WalkCase> {};

// Each frame makes one OnUpdate by hand and then one loop step that moves the body. With his own
// ticking stopped, the behaviour is not updated twice in a frame.
TEST_P(MoveToPoints, WalksAtNineUnitsASecondAndArrivesWithinOneUnit) {
  const WalkCase& c = GetParam();
  HandDriven rig;
  rig.Path(c.points, c.looping);
  Ent::BehaviorMoveToPoints walk;
  walk.Reset();
  walk.moveAllPathBeforeCallback = c.wholePath;
  EXPECT_EQ(walk.moveSpeed, 9.0f);
  auto& patrolman = *rig.patrolman;
  int finished = 0;
  const auto finish = [&finished] { ++finished; };
  walk.OnStart(finish, patrolman, nullptr);
  ASSERT_FALSE(patrolman.Data()->Rigidbody()->IsKinematic()) << "it walks as a body";
  // The ground covered in one fixed step; at 1/60 s that would be 0.15 units.
  const float step = 9.0f * rig.bed.scene.world.GetTime().FixedDeltaTime();
  bool wrapped = false;
  for (int frame = 0; frame < 60 * 10 && finished == 0; ++frame) {
    const Vector3 before = patrolman.GetTransform().Position();
    const int32_t index = patrolman.Data()->CurrentMovePointIndex();
    walk.OnUpdate(finish, patrolman);
    // Leaves before the next step, so the distance measured below is the one at which the walk
    // finished.
    if (finished != 0) break;
    // The index grows along the path, so a drop, such as from 1 to 0, means it started over.
    if (patrolman.Data()->CurrentMovePointIndex() < index) wrapped = true;
    rig.bed.scene.loop.Step();
    // A frame in which he turns to another point is not held to a full step.
    if (patrolman.Data()->CurrentMovePointIndex() == index) {
      EXPECT_NEAR(FlatDistance(patrolman.GetTransform().Position(), before), step, 0.01f)
          << "frame " << frame;
    }
  }
  EXPECT_EQ(finished != 0, c.finishes);
  if (c.finishes) {
    const float distance =
        FlatDistance(patrolman.GetTransform().Position(), patrolman.Data()->GetMovePoint());
    EXPECT_LE(distance, 1.0f);
    // One frame earlier he was still more than a unit away and has since moved one step at most.
    // With a step of 0.15 the distance must lie between 0.84 and 1.
    EXPECT_GT(distance, 1.0f - step - 0.01f) << "it stops as soon as it is within one unit";
    EXPECT_EQ(static_cast<size_t>(patrolman.Data()->CurrentMovePointIndex()), c.finishAt);
  } else {
    EXPECT_TRUE(wrapped) << "a looping whole-path walk starts its path over";
  }
}

// The first case has two points but finishes at index 0, because it does not ask for the whole
// path. The last never finishes, so its finishAt is not read. The lambda turns each name into part
// of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Patrolmen, MoveToPoints,
    ::testing::Values(
        WalkCase{"ToTheCurrentPoint", false, true, {Vector3(0, 0, 4), Vector3(4, 0, 4)}, true, 0},
        WalkCase{"WholePathEndsAtTheLastPoint", true, false, {Vector3(0, 0, 3), Vector3(3, 0, 3)}, true, 1},
        WalkCase{"WholeLoopingPathNeverEnds",
                 true,
                 true,
                 {Vector3(0, 0, 2.5f), Vector3(2.5f, 0, 2.5f)},
                 false,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Patrolman, APatrollingPathIndexAdvancesAtEveryBehaviourStartAndWrapsAfterTheLastPoint) {
  MercenaryBed bed;
  bed.Hire("miner");
  Ent::PatrolmanController* patrolman = bed.Patrolman("miner");
  ASSERT_NE(patrolman, nullptr);
  const int32_t points = static_cast<int32_t>(patrolman->Data()->MovePointsCount());
  // The sequence below depends on this count: with four points, steps of two would visit only 0
  // and 2.
  ASSERT_EQ(points, 3);
  // Starts with the current index, so that the first change is compared with the point he began
  // on.
  std::vector<int32_t> seen{patrolman->Data()->CurrentMovePointIndex()};
  for (int frame = 0; frame < 60 * 30 && seen.size() < 6; ++frame) {
    bed.scene.loop.Step();
    const int32_t index = patrolman->Data()->CurrentMovePointIndex();
    if (index != seen.back()) seen.push_back(index);
  }
  // Walk and volley take a point each; with no enemy about the volley ends within the frame it starts in,
  // so the walks are seen heading for every other point: 0, 2, 1, 0...
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], 0);
  // Two behaviours start between visible changes, hence the 2: from 2 it goes to 4 % 3 = 1, and
  // from 1 to 3 % 3 = 0.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 2) % points) << i;
}

// The weapon copies hanging on the mount point named `point` under `root`.
std::vector<SL::Battle::Player::WeaponController*> CopiesOn(TW::RH::Engine::GameObject& root,
                                                            std::string_view point) {
  // Looks through the whole hierarchy for nodes of that name but takes weapons only from their
  // direct children. Children without a WeaponController are passed over, and a duplicate copy
  // shows up as a second entry.
  std::vector<TW::RH::Engine::Transform*> nodes;
  root.GetComponentsInChildren(nodes, true);
  std::vector<SL::Battle::Player::WeaponController*> copies;
  for (auto* node : nodes)
    if (node->GetGameObject().Name() == point)
      for (const auto& child : node->Children())
        if (auto* weapon = child->GetComponent<SL::Battle::Player::WeaponController>())
          copies.push_back(weapon);
  return copies;
}

TEST(Patrolman, HoldsTheDualRevolversWhateverTheHeroHoldsAndNeverFollowsHisEquipment) {
  using CL::Equipment::WeaponType;
  namespace Equipment = SL::Battle::Player::Equipment;
  MercenaryBed bed;
  bed.Hire("miner");
  Ent::PatrolmanController* patrolman = bed.Patrolman("miner");
  ASSERT_NE(patrolman, nullptr);
  bed.scene.loop.Step();
  auto& object = patrolman->GetGameObject();
  auto* weapon = object.GetComponent<Equipment::PatrolmanBattleEquipmentWeaponController>();
  ASSERT_NE(weapon, nullptr);
  ASSERT_NE(weapon->CurrentPoints(), nullptr);
  EXPECT_EQ(weapon->CurrentPoints()->weaponType, WeaponType::Dual_Revolvers);
  // Kept as lists of addresses, so the comparison at the end fails even if a copy was replaced by
  // an equal one.
  const auto right = CopiesOn(object, "HandRight");
  const auto left = CopiesOn(object, "HandLeft");
  ASSERT_EQ(right.size(), 1u);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(weapon->CurrentWeaponController(), right.front()) << "the copy on the first point";
  auto* animation = patrolman->AnimationController();
  ASSERT_NE(animation, nullptr);
  EXPECT_FLOAT_EQ(animation->AimClipLength(), 0.2f) << "the revolvers' animation set";
  EXPECT_EQ(weapon->CurrentWeapon(), nullptr) << "it has no shooting of the hero's to arm";

  // The hero swaps his weapon twice; the patrolman keeps the very same copies.
  auto* hero = bed.heroObject->GetComponentInChildren<Equipment::BattleEquipmentWeaponController>(true);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->CurrentPoints(), nullptr);
  EXPECT_EQ(hero->CurrentPoints()->weaponType, WeaponType::Knife) << "the hero wears no weapon here";
  // The first swap gives the hero the patrolman's own weapon type and the second takes it away
  // again, so following him in either direction would show.
  hero->EquipWeapon(WeaponType::Dual_Revolvers);
  hero->EquipWeapon(WeaponType::Knife);
  // Gives a change that waits for the next frame time to appear before the copies are compared.
  bed.scene.loop.Step();
  EXPECT_EQ(CopiesOn(object, "HandRight"), right);
  EXPECT_EQ(CopiesOn(object, "HandLeft"), left);
  EXPECT_EQ(weapon->CurrentPoints()->weaponType, WeaponType::Dual_Revolvers);
}

struct RangeCase {
  float distance;
  bool targeted;
};

class PatrolmanRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PatrolmanRange, TargetsTheClosestEnemyWithinTenUnits) {
  HandDriven rig;
  auto& patrolman = *rig.patrolman;
  EXPECT_EQ(patrolman.AttackRange(), 10.0f);
  // Its altar walk to where it stands ends at once; the finished walk keeps searching.
  auto& spot = rig.bed.scene.world.CreateGameObject("Spot");
  spot.GetTransform().SetPosition(patrolman.GetTransform().Position());
  patrolman.SetAltarBehaviour({&spot.GetTransform()});
  rig.bed.scene.loop.Step(2);
  // Ticking but no longer playing means the walk has ended and the search is running. Without both
  // checks the out-of-range case could pass merely because he was stopped.
  ASSERT_TRUE(patrolman.IsTicking());
  ASSERT_FALSE(patrolman.Data()->IsPlaying);
  // The direction has length 1 (0.64 + 0.36), so the parameter is the true distance: 9.5 gives an
  // offset of (7.6, 0, 5.7).
  En::EnemyController& enemy =
      // Toward the open ground between the stage's rocks.
      rig.bed.Registered(patrolman.GetTransform().Position() +
                         Vector3(0.8f, 0.0f, 0.6f) * GetParam().distance);
  // Past its spawn, when enemies can be targeted.
  rig.bed.scene.loop.Advance(1.5);
  // The out-of-range case passes when he has no target as well as when he has another one.
  EXPECT_EQ(patrolman.Data()->TargetEnemy() == &enemy, GetParam().targeted);
}

// 9.5 and 10.5 lie half a unit either side of the range of 10.
INSTANTIATE_TEST_SUITE_P(Patrolmen, PatrolmanRange,
                         ::testing::Values(RangeCase{6.0f, true}, RangeCase{9.5f, true},
                                           RangeCase{10.5f, false}));

TEST(PatrolmanSequencer, ItsStepsWaitTheirDelayUnscaledWhileItsBehaviourPlays) {
  HandDriven rig;
  auto& patrolman = *rig.patrolman;
  // Stopped so that his own behaviours do not start a sequence or switch IsPlaying during the
  // test.
  patrolman.Stop();
  auto* sequencer = patrolman.GetComponentInChildren<TW::RH::PatrolmanAttackController>(true);
  ASSERT_NE(sequencer, nullptr);
  auto sequence = rig.bed.scene.shootingAssets->LoadShotSequence("Shooting/ShotSequences/PatrolmanVolley");
  ASSERT_NE(sequence, nullptr);
  int done = 0;
  patrolman.Data()->IsPlaying = false;
  sequencer->RunShotSequence(sequence, [&done] { ++done; });
  // Far longer than the first delay of 0.3 s, so a timer that ran while idle would already have
  // moved on.
  rig.bed.scene.loop.Advance(1.0);
  EXPECT_EQ(sequencer->CurrentShot(), 0) << "the timer stands still while nothing plays";
  patrolman.Data()->IsPlaying = true;
  // 0.3 s, then 0.4 s and 0.4 s: 1.1 s in all.
  rig.bed.scene.loop.Advance(0.35);
  EXPECT_EQ(sequencer->CurrentShot(), 1);
  // 0.35 + 0.9 = 1.25 s of playing, past the 1.1 s total, so the callback has run once and the
  // shot index is back at 0.
  rig.bed.scene.loop.Advance(0.9);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sequencer->CurrentShot(), 0);
  EXPECT_EQ(patrolman.Data()->TargetPosition, Vector3(0.0f)) << "a finished sequence leaves no aim behind";
}

TEST(PatrolmanAI, IsCheckedAtLoadLikeTheEnemiesAndPetsConduct) {
  MercenaryBed bed;
  Ent::PatrolmanAIAssets assets(*bed.scene.resources, bed.scene.shootingAssets);
  const auto ai = assets.LoadAI("AI/Patrolmen/patrolman");
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->GetPattern(true).Name(), "AI/Patrolmen/Patterns/Patrol");
  EXPECT_EQ(ai->GetPattern(false).Name(), "AI/Patrolmen/Patterns/ToAltar");
  EXPECT_THROW((void)assets.LoadAI("AI/Patrolmen/nobody"), Ent::PatrolmanAIDataError);
  // An unknown type name gives null here instead of an exception, so a caller has to check the
  // result.
  EXPECT_EQ(Ent::PatrolmanAIAssets::MakeBehavior("Dance"), nullptr);
  try {
    // Caught by hand, not with EXPECT_THROW, because the message is compared too.
    Ent::PatrolmanPattern pattern("Patterns/Broken", {nullptr});
    ADD_FAILURE() << "an empty entry was taken";
  } catch (const Ent::PatrolmanAIDataError& error) {
    EXPECT_EQ(std::string(error.what()), "Patterns/Broken behavior can't be null");
  }
  Ent::BehaviorMoveToPoints broken;
  EXPECT_THROW(broken.Read(nlohmann::ordered_json::parse(R"({"moveSpeed": -1})")), std::invalid_argument);
  Ent::BehaviorMoveToPoints walk;
  // An empty object is valid and keeps the defaults: move_speed is set to 1 at the start and to 0
  // at the finish.
  walk.Read(nlohmann::ordered_json::parse("{}"));
  ASSERT_EQ(walk.startAnimatorParameters.size(), 1u);
  EXPECT_EQ(walk.startAnimatorParameters[0].Key(), "move_speed");
  EXPECT_EQ(walk.startAnimatorParameters[0].IntValue(), 1);
  EXPECT_EQ(walk.finishAnimatorParameters[0].IntValue(), 0);
}

TEST(PatrolmanAI, EntriesOfTheWrongKindAreItsOwnDataErrorNamingTheKey) {
  // Each row holds the text of three files that load in a chain: the AI names pattern P, and P
  // names behaviour B. Loading stops at the first bad file, so a row that fails early leaves the
  // later texts empty. The message begins with the name of the file at fault.
  const struct {
    const char* ai;
    const char* pattern;
    const char* behavior;
    const char* message;
  } rows[] = {
      {R"({"patrolmanPattern": {}, "altarPattern": "P"})", "", "",
       "AI: patrolmanPattern expected text, found an object or array"},
      {R"({"patrolmanPattern": "P", "altarPattern": "P"})", R"({"allBehaviors": 7})", "",
       "P: allBehaviors expected an array"},
      {R"({"patrolmanPattern": "P", "altarPattern": "P"})", R"({"allBehaviors": ["B"]})", R"({"type": [1]})",
       "B: type expected text, found an object or array"},
      {R"({"patrolmanPattern": "P", "altarPattern": "P"})", R"({"allBehaviors": ["B"]})",
       R"({"type": "BehaviorMoveToPoints", "moveSpeed": "fast"})",
       "B: moveSpeed expected a number, found the text \"fast\""},
      {R"({"patrolmanPattern": "P", "altarPattern": "P"})", R"({"allBehaviors": ["B"]})",
       R"({"type": "BehaviorMoveToPoints", "moveAllPathBeforeCallback": {}})",
       "B: moveAllPathBeforeCallback expected a boolean, found an object or array"},
      {R"({"patrolmanPattern": "P", "altarPattern": "P"})", R"({"allBehaviors": ["B"]})",
       R"({"type": "BehaviorMoveToPoints", "startAnimatorParameters": {"type": "Trigger"}})",
       "B: startAnimatorParameters expected an array"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.ai);
    TW::RH::Tests::TempDir folder;
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the loader opens it.
    for (const auto& [name, text] : {std::pair{"AI", row.ai}, {"P", row.pattern}, {"B", row.behavior}})
      std::ofstream(folder / (std::string(name) + ".json")) << text;
    const Engine::Resources resources(folder.Path());
    Ent::PatrolmanAIAssets assets(resources, nullptr);
    try {
      (void)assets.LoadAI("AI");
      // Reached only when LoadAI accepted the row; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const Ent::PatrolmanAIDataError& error) {
      EXPECT_EQ(std::string(error.what()), row.message);
    }
  }
  Ent::BehaviorMoveToPoints walk;
  try {
    // Read called directly knows no file, so its message has no "B: " prefix and its error is a
    // plain invalid_argument.
    walk.Read(nlohmann::ordered_json::parse(R"({"rotationSpeed": null})"));
    ADD_FAILURE() << "null taken for a number";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()), "rotationSpeed expected a number, found null");
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Mercenaries
