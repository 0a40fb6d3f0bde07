/*
 * Checks how a weapon's arrow counts and angles become a list of launches, each with an emitter,
 * an angle and a main or side type. Layout builds the emitter groups in a world, and its Shot
 * method runs PlanShot and renders every launch as text, so one comparison covers order, emitter,
 * angle and type. Other tests take the pieces alone: the emitter choice within a group, the fan
 * angles and the layout lookup by weapon type. The loop is never stepped, as planning reads the
 * components as they stand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Battle/Player/PlayerEmitterController.h"
#include "ScenicLogic/Battle/Player/Shooting/ShotPattern.h"

namespace TW::RH::Tests::Targeting {
namespace {

namespace SLP = ScenicLogic::Battle::Player;
using CoreLogic::BattleLogic::ProjectileType;
using CoreLogic::Characteristics::WeaponInfo;
using CoreLogic::Equipment::WeaponType;
using ScenicLogic::Battle::Shooting::ProjectileEmitter;

// A layout of emitter groups on one model, each emitter named after its group and place.
struct Layout {
  Layout() {
    auto& root = world.CreateGameObject("model");
    layout = &root.AddComponent<SLP::WeaponEmitters>();
    layout->front = Group("front", 3, 0.0f);
    layout->back = Group("back", 1, 180.0f);
    layout->side = {Group("left", 1, -90.0f), Group("right", 1, 90.0f)};
    // The flag marks the right-hand emitter, whose angles come out positive; the left one mirrors
    // them.
    layout->diagonal = {{Emitter("diag right"), true}, {Emitter("diag left"), false}};
  }
  ProjectileEmitter* Emitter(const std::string& name) {
    auto& emitter = world.CreateGameObject(name).AddComponent<ProjectileEmitter>();
    emitter.SetID(name);
    return &emitter;
  }
  SLP::EmittersController* Group(const std::string& name, int count, float angle) {
    auto& group = world.CreateGameObject(name).AddComponent<SLP::EmittersController>();
    group.angle = angle;
    // Numbering starts at 0, so the three front emitters are "front 0" to "front 2".
    for (int i = 0; i < count; ++i) group.emmiters.push_back(Emitter(name + " " + std::to_string(i)));
    return &group;
  }
  // "emitter@angle" per launch.
  std::vector<std::string> Shot(const WeaponInfo& weapon, bool first) {
    std::vector<SLP::Shooting::ProjectileLaunch> launches;
    SLP::Shooting::PlanShot(layout, weapon, first, launches);
    std::vector<std::string> out;
    for (const auto& launch : launches) {
      // The cast drops any fraction, so the expected strings suit only shots whose angles come out
      // whole.
      out.push_back(launch.emitter->ID() + "@" + std::to_string(static_cast<int>(launch.angle)) +
                    (launch.type == ProjectileType::Main ? " main" : " side"));
    }
    return out;
  }

  Engine::World world;
  Engine::TestLoop loop{world};
  SLP::WeaponEmitters* layout = nullptr;
};

TEST(ShotPattern, AWaveUsesItsGroupFromTheFirstOrSecondEmitterAndSharesTheLast) {
  struct Case {
    int count;
    std::vector<std::string> emitters;
  };
  // The group has three emitters. A wave of two starts at the second, so indices 0 and 1 become 1
  // and 2; in a wave of five, indices 3 and 4 run past the end and stay on emitter 2.
  const Case cases[] = {
      {1, {"front 0"}},
      {2, {"front 1", "front 2"}},
      {3, {"front 0", "front 1", "front 2"}},
      {5, {"front 0", "front 1", "front 2", "front 2", "front 2"}},
  };
  for (const Case& c : cases) {
    Layout bed;
    std::vector<std::string> got;
    for (int i = 0; i < c.count; ++i) got.push_back(bed.layout->Front()->GetEmitter(i, c.count)->ID());
    EXPECT_EQ(got, c.emitters) << "count " << c.count;
  }
  SLP::EmittersController empty;
  EXPECT_EQ(empty.GetEmitter(0, 2), nullptr) << "an empty group has no emitter";
}

TEST(ShotPattern, FansSpreadEvenlyInsideTheirAngleOnTheirSide) {
  struct Case {
    float angle;
    int count;
    float sign;
    std::vector<float> expected;
  };
  // The angle is cut into count + 1 equal steps and the edges stay unused: 40 degrees with three
  // shots gives steps of 10, hence 10, 20 and 30. A single shot takes the middle, 20.
  const Case cases[] = {
      {40.0f, 3, 1.0f, {10.0f, 20.0f, 30.0f}},
      {90.0f, 2, 1.0f, {30.0f, 60.0f}},
      {90.0f, 2, -1.0f, {-30.0f, -60.0f}},
      {40.0f, 1, 1.0f, {20.0f}},
  };
  for (const Case& c : cases)
    for (int i = 0; i < c.count; ++i)
      EXPECT_NEAR(SLP::Shooting::FanAngle(c.angle, c.count, i, c.sign), c.expected[static_cast<size_t>(i)],
                  1e-4f);
}

TEST(ShotPattern, SideRearAndDiagonalWavesLeaveOnlyOnTheFirstShot) {
  Layout bed;
  WeaponInfo weapon;
  weapon.FrontArrowCount = 2;
  weapon.ShotgunShotsCount = 3;
  weapon.ShotgunShotsAngle = 40.0f;
  weapon.DiagonalArrowsCount = 1;
  weapon.SideArrowsCount = 1;
  weapon.RearArrowsCount = 1;
  // Two front arrows use emitters 1 and 2, and the three shotgun shots fan out from both diagonal
  // emitters, mirrored on the left.
  const std::vector<std::string> later = {"front 1@0 main",     "front 2@0 main",     "diag right@10 side",
                                          "diag right@20 side", "diag right@30 side", "diag left@-10 side",
                                          "diag left@-20 side", "diag left@-30 side"};
  // The extra launches must follow the repeated ones, because the vectors are compared in order.
  std::vector<std::string> first = later;
  for (const char* extra :
       {"diag right@45 side", "diag left@-45 side", "left 0@-90 side", "right 0@90 side", "back 0@180 side"})
    first.push_back(extra);
  EXPECT_EQ(bed.Shot(weapon, true), first);
  EXPECT_EQ(bed.Shot(weapon, false), later);
}

TEST(ShotPattern, NoLayoutEmptyGroupsAndZeroCountsFireNothing) {
  Layout bed;
  WeaponInfo weapon;
  weapon.FrontArrowCount = 0;
  weapon.RearArrowsCount = 2;
  // The rear wave still asks for two arrows on a first shot, so an empty result shows that a group
  // without emitters is skipped.
  bed.layout->back.Get()->emmiters.clear();
  EXPECT_TRUE(bed.Shot(weapon, true).empty());
  // Starts with one entry, so ending up empty proves that PlanShot clears the output even when
  // there is no layout.
  std::vector<SLP::Shooting::ProjectileLaunch> launches{{}};
  SLP::Shooting::PlanShot(nullptr, WeaponInfo{}, true, launches);
  EXPECT_TRUE(launches.empty()) << "without a layout a shot releases nothing";
}

TEST(ShotPattern, AWeaponTypeFindsItsFirstLayoutOrNone) {
  Engine::World world;
  auto& object = world.CreateGameObject("hero");
  auto& revolvers = object.AddComponent<SLP::WeaponEmitters>();
  auto& knife = object.AddComponent<SLP::WeaponEmitters>();
  auto& controller = object.AddComponent<SLP::PlayerEmitterController>();
  // Knife is listed twice with different layouts, so the lookup must return the earlier entry;
  // Tesla_Gun is left out to get a null answer.
  controller.emitters = {
      {WeaponType::Dual_Revolvers, &revolvers}, {WeaponType::Knife, &knife}, {WeaponType::Knife, &revolvers}};
  EXPECT_EQ(controller.GetEmitters(WeaponType::Knife), &knife);
  EXPECT_EQ(controller.GetEmitters(WeaponType::Dual_Revolvers), &revolvers);
  EXPECT_EQ(controller.GetEmitters(WeaponType::Tesla_Gun), nullptr);
}

}  // namespace
}  // namespace TW::RH::Tests::Targeting
