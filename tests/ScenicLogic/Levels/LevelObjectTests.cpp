// Level objects: the waypoint cycle (turned towards its waypoint, passing each one in order, forever), the
// constant turn about a local axis, the first stage's chainsaw running between its two cells, the cutting
// chainsaw's blade on the hero who stands in its way, and the stage framing picked by the stage's length.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Traps/CycleMovingTrap.h"
#include "ScenicLogic/Battle/Entities/Traps/TrapBlade.h"
#include "ScenicLogic/Battle/Entities/Traps/TrapMotions.h"
#include "ScenicLogic/Battle/Levels/Frame/FrameScaler.h"
#include "ScenicLogic/Battle/PositionConverter.h"
#include "ScenicLogic/BattleSceneBed.h"

namespace TW::RH::Tests::Levels {
namespace {

namespace SL = TW::RH::ScenicLogic;
using SL::Battle::Entities::Traps::CycleMovingObject;
using SL::Battle::Entities::Traps::RotatingObject;
using TW::RH::Common::Vector3;

// Compares axis by axis; a tolerance of zero demands exact equality.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(CycleMovingObject, PassesItsWaypointsInOrderForeverFacingTheNextOne) {
  TW::RH::Engine::World world;
  auto& saw = world.CreateGameObject("Saw").GetTransform();
  saw.SetPosition({9, 9, 9});
  const Vector3 a{0, 0, 0}, b{2, 0, 0}, c{2, 0, 2};
  // The constructor itself places the saw on the first waypoint, away from the 9, 9, 9 set above,
  // and turns it to the second.
  CycleMovingObject cycle(saw, 1.0f, {a, b, c});
  ExpectNear(saw.Position(), a, 0.0f, "on the first waypoint");
  EXPECT_EQ(cycle.NextIndex(), 1);
  ExpectNear(saw.Right(), {1, 0, 0}, 1e-5f, "its right side towards B");

  // Steps of 0.25 units: B after 2 units, C after 4, A after 2 + 2 + 2.83.
  std::vector<int> approached;
  for (int step = 0; step < 60; ++step) {
    cycle.Execute(0.25f);
    // Records an index only when it changes, so the list shows the order of the waypoints and not
    // the time spent on the way to them.
    if (approached.empty() || approached.back() != cycle.NextIndex()) approached.push_back(cycle.NextIndex());
  }
  // The 60 steps cover at most 15 units and one loop is about 6.83, so two loops use about 13.66.
  // The rest is less than the 2 units to B, and the list ends with 1.
  EXPECT_EQ(approached, (std::vector<int>{1, 2, 0, 1, 2, 0, 1}));
  for (int step = 0; step < 400; ++step) cycle.Execute(0.25f);
  // The point 1, 0, 1 is the middle of the side from C to A. The three corners are about 1.41 from
  // it, so the whole loop lies within 1.5.
  EXPECT_LE(glm::distance(saw.Position(), Vector3(1, 0, 1)), 1.5f) << "it stays on its loop";
}

TEST(CycleMovingObject, OverOneWaypointItStaysThere) {
  TW::RH::Engine::World world;
  auto& saw = world.CreateGameObject("Saw").GetTransform();
  // A rotation other than the default, so a reset would be noticed as well as a turn.
  saw.SetEulerAngles({0, 30, 0});
  const auto rotation = saw.Rotation();
  CycleMovingObject cycle(saw, 3.0f, {{1, 0, 4}});
  for (int step = 0; step < 10; ++step) cycle.Execute(0.1f);
  ExpectNear(saw.Position(), {1, 0, 4}, 0.0f, "still");
  // With a single waypoint the next one is the same one. The direction to it has no length, so the
  // rotation must be left alone.
  EXPECT_EQ(cycle.NextIndex(), 0);
  EXPECT_EQ(saw.Rotation(), rotation) << "nothing to turn to";
  // An empty list is refused by the constructor, as there would be no place to start from.
  EXPECT_THROW(CycleMovingObject(saw, 1.0f, {}), std::invalid_argument);
}

TEST(RotatingObject, TurnsAQuarterPerSecondAboutItsOwnAxisWhateverItsOrientation) {
  TW::RH::Engine::World world;
  for (const Vector3& start : {Vector3(0, 0, 0), Vector3(30, 45, 10), Vector3(90, 0, 0)}) {
    auto& blade = world.CreateGameObject("Blade").GetTransform();
    blade.SetLocalEulerAngles(start);
    const auto initial = blade.LocalRotation();
    RotatingObject spin(blade, 90.0f, {0, 1, 0});
    // Sixty steps of a sixtieth of a second at 90 degrees per second add up to a quarter turn.
    for (int frame = 0; frame < 60; ++frame) spin.Execute(1.0f / 60.0f);
    // Multiplying on the right turns about the object's own axis; on the left it would be the
    // parent's axis, and the tilted starts would give another result.
    const auto expected = initial * glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(blade.LocalRotation(), expected)), 1.0f, 1e-5f)
        << start.x << " " << start.y << " " << start.z;
    ExpectNear(blade.Up(), initial * Vector3(0, 1, 0), 1e-4f, "about its own up");
  }
}

TEST(ChainsawTrap, TheFirstStagesSawRunsBetweenItsCellsAndBack) {
  Hero::BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  auto* saw = bed.scene.world.FindObjectOfType<SL::Battle::Entities::Traps::CycleMovingTrap>();
  ASSERT_NE(saw, nullptr) << "built from the level's trap";
  // Cells 5, 7 and 9, 7 share a row and lie 4 units apart, at x 0 and x 4, so z must not change on
  // the way.
  const Vector3 start = SL::Battle::PositionConverter::Int2PosToVector3({5, 7});
  const Vector3 end = SL::Battle::PositionConverter::Int2PosToVector3({9, 7});
  float nearest = 1e9f;
  bool back = false;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    bed.scene.loop.Step();
    const Vector3 at = saw->GetTransform().Position();
    EXPECT_NEAR(at.z, start.z, 1e-4f) << "along its row";
    nearest = std::min(nearest, glm::distance(at, end));
    // The start counts only once the end has been reached; otherwise the saw's first frames, spent
    // at the start, would pass as a return.
    if (nearest < 0.1f && glm::distance(at, start) < 0.1f) back = true;
  }
  EXPECT_LT(nearest, 0.1f) << "reaches the end cell";
  EXPECT_TRUE(back) << "and comes back to the start";
}

// A cutting chainsaw laid on the first stage as the stage builder lays one, running along a row: its blade
// cuts the hero who stands in its way when it comes by, his own damage cooldown spacing the hits, and stops
// once he has left; standing in its way long enough kills him.
TEST(ChainsawTrap, ACuttingSawsBladeCutsTheHeroInItsWayUntilHeLeavesOrDies) {
  Hero::BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  bed.SwitchOffHomeZone();
  // Lets the test place things by grid cell, the way the level data does.
  const auto cell = [](int x, int y) { return SL::Battle::PositionConverter::Int2PosToVector3({x, y}); };
  const TW::RH::Engine::Template* source = bed.loader->LoadTemplate("Levels/Traps/cutting_chainsaw");
  ASSERT_NE(source, nullptr);
  auto& saw = bed.loader->Instantiate(*source, nullptr);
  saw.GetTransform().SetPosition(cell(2, 12));
  // Gives the saw its two end cells by hand, since it does not come from the stage's own trap
  // list. Both are in row 12, so the hero's column decides when it reaches him.
  saw.GetComponent<SL::Battle::Entities::Traps::CycleMovingTrap>()->Init(cell(2, 12), cell(6, 12));
  auto* blade = saw.GetComponentInChildren<SL::Battle::Entities::Traps::TrapBlade>();
  ASSERT_NE(blade, nullptr) << "the saw carries its blade";
  auto* health = bed.view->BaseHealthCharacteristic();
  ASSERT_NE(health, nullptr);
  const float full = health->Health();

  // Two rows beside the saw's: out of its reach.
  bed.heroObject->GetTransform().SetPosition(cell(4, 14));
  for (int frame = 0; frame < 60 * 3; ++frame) bed.scene.loop.Step();
  EXPECT_EQ(health->Health(), full) << "a saw beside the hero does not cut him";
  EXPECT_FALSE(blade->IsCutting());

  bed.heroObject->GetTransform().SetPosition(cell(2, 12));
  int hits = 0;
  float last = full;
  for (int frame = 0; frame < 60 * 2; ++frame) {
    bed.scene.loop.Step();
    // Counts drops in health, not frames of contact: a blade that cut in each frame would give far
    // more than the three hits allowed below.
    if (health->Health() < last) ++hits;
    last = health->Health();
  }
  EXPECT_LT(health->Health(), full) << "the blade starting on him cut him";
  EXPECT_GE(hits, 1);
  EXPECT_LE(hits, 3) << "no faster than his damage cooldown lets hits land";

  bed.heroObject->GetTransform().SetPosition(cell(4, 14));
  // A few frames for the blade to notice that he has gone.
  for (int frame = 0; frame < 10; ++frame) bed.scene.loop.Step();
  EXPECT_FALSE(blade->IsCutting()) << "leaving the blade's reach ends the cutting";
  const float left = health->Health();
  for (int frame = 0; frame < 60 * 3; ++frame) bed.scene.loop.Step();
  // Exact equality over three more seconds shows that no damage lingers after contact.
  EXPECT_EQ(health->Health(), left);

  // Back in its way for as long as it takes: the saw keeps coming by, and the hero dies under it.
  for (int frame = 0; frame < 60 * 60 && health->IsAlive(); ++frame) {
    // Put back before each step, so nothing that moves the hero can carry him out of the saw's
    // way. The loop ends as soon as he dies and after 3600 frames at the latest.
    bed.heroObject->GetTransform().SetPosition(cell(4, 12));
    bed.scene.loop.Step();
  }
  EXPECT_FALSE(health->IsAlive()) << "a minute in the saw's way";
  for (int frame = 0; frame < 30; ++frame) bed.scene.loop.Step();
  EXPECT_FALSE(blade->IsCutting()) << "the blade stops cutting a dead hero";
}

TEST(FrameScaler, MediumAndLongStagesPickTheirValuesAndEveryOtherLengthTheShortOnes) {
  using SL::Battle::Levels::LevelLengthType;
  TW::RH::Engine::ComponentRegistry registry;
  SL::RegisterComponents(registry);
  const struct {
    // One value per case for what the scalers change: the fog's z position and y scale, and the
    // frame piece's z position. Lengths 0 and 17 match no known stage and expect the values of
    // length 11.
    uint32_t length;
    float fogZ, fogScaleY, frameZ;
  } cases[] = {{11, 1, 10, 1.2f}, {15, 2, 20, 2.4f}, {21, 3, 30, 3.6f}, {0, 1, 10, 1.2f}, {17, 1, 10, 1.2f}};
  for (const auto& c : cases) {
    TW::RH::Engine::World world;
    auto& fogObject = world.CreateGameObject("Fog");
    // The other axes start with distinct values, so a scaler that wrote to the wrong axis or reset
    // one would show.
    fogObject.GetTransform().SetLocalPosition({4, 5, 6});
    fogObject.GetTransform().SetLocalScale({7, 8, 9});
    auto& fog = fogObject.AddComponent<SL::Battle::Levels::Frame::FrameScalerFog>();
    // Fills the serialized fields by name through the registry, as there is no scene file here to
    // set them.
    registry.Find(fog.kFullTypeName)
        ->readFields(fog, {{"_shortPosition", 1},
                           {"_mediumPosition", 2},
                           {"_longPosition", 3},
                           {"_shortScale", 10},
                           {"_mediumScale", 20},
                           {"_longScale", 30}});
    auto& frameObject = world.CreateGameObject("Frame");
    frameObject.GetTransform().SetPosition({4, 5, 6});
    auto& frame = frameObject.AddComponent<SL::Battle::Levels::Frame::FrameScalerPosition>();
    registry.Find(frame.kFullTypeName)
        ->readFields(frame, {{"_shortPosition", 1}, {"_mediumPosition", 2}, {"_longPosition", 3}});

    // The length is cast straight to the enum, which is how a value such as 17, outside the three
    // stage lengths, gets in.
    fog.SetScaleByLevelLengthType(static_cast<LevelLengthType>(c.length));
    frame.SetScaleByLevelLengthType(static_cast<LevelLengthType>(c.length));
    const std::string what = "length " + std::to_string(c.length);
    ExpectNear(fogObject.GetTransform().LocalPosition(), {4, 5, c.fogZ}, 1e-5f, what + " fog position");
    ExpectNear(fogObject.GetTransform().LocalScale(), {7, c.fogScaleY, 9}, 1e-5f, what + " fog scale");
    // The same inputs 1, 2 and 3 come out as 1.2, 2.4 and 3.6: this scaler multiplies its value by
    // 1.2, while the fog takes it as it is.
    ExpectNear(frameObject.GetTransform().Position(), {4, 5, c.frameZ}, 1e-5f, what + " frame piece");
  }
}

TEST(FrameScaler, TheBattleSceneFramesTheLoadedStageByItsLength) {
  Hero::BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  auto* frame = bed.scene.world.FindObjectOfType<SL::Battle::Levels::Frame::FrameScalerPosition>();
  ASSERT_NE(frame, nullptr);
  // The scene's value for a long stage is 11.25, which times 1.2 puts the piece at z 13.5.
  EXPECT_NEAR(frame->GetTransform().Position().z, 11.25f * 1.2f, 1e-4f) << "the first stage is 21 rows long";
}

}  // namespace
}  // namespace TW::RH::Tests::Levels
