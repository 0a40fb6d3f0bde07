// The battle camera: the lens fitted to the screen, the snap onto a new target, the eased follow with its
// lead, the eased switch to the ultimate view, the roll shake with its cooldown, and the camera of the
// battle scene following the walking hero, its view held on the stage's floor.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"
#include "ScenicLogic/Battle/Abilities/AbilitiesEvents.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/CameraShakeController.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/BattleSceneBed.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Hero {
namespace {

using SL::Battle::Player::Moving::CameraMovingController;
using SL::Battle::Player::Moving::CameraShakeController;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A camera with the mover on it and a hero to follow, in a 60 steps a second world.
struct CameraBed {
  explicit CameraBed(const nlohmann::ordered_json& fields = nlohmann::ordered_json::object(),
                     TW::RH::Common::Vector2 screen = {450, 800}) {
    scene.Install();
    scene.ui->SetScreen(screen);
    auto& object = scene.world.CreateGameObject("BattleCamera");
    camera = &object.AddComponent<TW::RH::Engine::Rendering::SceneCamera>();
    camera->lens.orthographic = true;
    mover = &object.AddComponent<CameraMovingController>();
    TW::RH::Common::Json::Read(fields, *mover, TW::RH::Common::Json::ReadOptions{});
    hero = &scene.world.CreateGameObject("Hero");
    scene.loop.Step();
  }
  [[nodiscard]] Vector3 Rig() const { return camera->GetTransform().Position(); }

  ScenicTestWorld scene{ContentDir()};
  TW::RH::Engine::Rendering::SceneCamera* camera = nullptr;
  CameraMovingController* mover = nullptr;
  TW::RH::Engine::GameObject* hero = nullptr;
};

TEST(CameraMovingController, TheLensFitsTheStageWidthToTheScreenAtStart) {
  struct Case {
    TW::RH::Common::Vector2 screen;
    float size;
  };
  // Landscape screens too: the same width in sight, fewer rows.
  for (const Case& c : {Case{{450, 800}, 10.5f}, Case{{600, 800}, 7.875f}, Case{{800, 800}, 5.90625f},
                        Case{{1280, 720}, 3.322265625f}, Case{{1920, 800}, 2.4609375f}}) {
    CameraBed bed(nlohmann::ordered_json::object(), c.screen);
    EXPECT_NEAR(bed.camera->lens.orthographicSize, c.size, 1e-4f) << c.screen.x << " x " << c.screen.y;
  }
}

TEST(CameraMovingController, WithoutATargetNothingMoves) {
  CameraBed bed(nlohmann::ordered_json{
      {"_offsetSpeed", 60}, {"defaultFieldOfView", 30}, {"changeFieldOfViewSpeed", 60}});
  const Vector3 before = bed.Rig();
  const float lens = bed.camera->lens.fieldOfView;
  bed.scene.loop.Step(5);
  ExpectNear(bed.Rig(), before, 0.0f, "rig");
  EXPECT_EQ(bed.camera->lens.fieldOfView, lens);
}

TEST(CameraMovingController, ANewTargetIsSnappedOntoWithTheOffsetOfTheMode) {
  CameraBed bed(nlohmann::ordered_json{{"_offsetSpeed", 4}, {"_cameraOffset", 2}});
  bed.hero->GetTransform().SetPosition({3.0f, 0.5f, 7.0f});
  bed.mover->SetTarget(*bed.hero);
  ExpectNear(bed.Rig(), {3.0f, 16.0f, -2.7f}, 1e-5f, "the default offset, height not from the hero, no lead");

  bed.scene.bus->PushEvent(SL::Battle::Abilities::StartUltimateAbility{});
  bed.hero->GetTransform().SetPosition({-1.0f, 0.0f, 2.0f});
  bed.mover->SetTarget(*bed.hero);
  ExpectNear(bed.Rig(), {-1.0f, 20.0f, -12.0f}, 1e-5f, "the ultimate offset at once");
  ExpectNear(bed.mover->CurrentCameraDelta(), {0.0f, 20.0f, -14.0f}, 0.0f, "offset in use");
}

TEST(CameraMovingController, TheRigEasesToTheHeroAndLeadsOnlyForStepsOverTheTolerance) {
  // _offsetSpeed 30 at 60 steps a second: half the way in one step.
  struct Case {
    Vector3 move;
    Vector3 lead;
  };
  const Case cases[] = {
      {{0.005f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},     // standing nearly still
      {{0.009f, 0.0f, -0.009f}, {0.0f, 0.0f, 0.0f}},  // under the tolerance on both axes
      {{0.02f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},      // walking right
      {{0.0f, 0.0f, -0.02f}, {0.0f, 0.0f, -2.0f}},    // walking towards the camera
      {{0.3f, 0.0f, 0.4f}, {1.2f, 0.0f, 1.6f}},       // along the walking direction, not the step
      {{40.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},      // a teleport: the same lead
      {{0.02f, 5.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},      // a jump: height is not followed
  };
  for (const Case& c : cases) {
    CameraBed bed(nlohmann::ordered_json{{"_offsetSpeed", 30}, {"_cameraOffset", 2}});
    bed.hero->GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
    bed.mover->SetTarget(*bed.hero);
    const Vector3 snapped = bed.Rig();
    bed.hero->GetTransform().SetPosition(Vector3(1.0f, 0.0f, 1.0f) + c.move);
    bed.scene.loop.Step();
    const Vector3 flatMove(c.move.x, 0.0f, c.move.z);
    ExpectNear(bed.Rig(), snapped + (flatMove + c.lead) * 0.5f, 1e-4f,
               "move " + std::to_string(c.move.x) + ", " + std::to_string(c.move.z));
    // The lead belongs to the step that moved: standing still afterwards, the rig settles on hero + offset.
    bed.scene.loop.Step(40);
    ExpectNear(bed.Rig(), Vector3(1.0f + c.move.x, 16.0f, 1.0f + c.move.z - 9.7f), 1e-3f, "settled");
  }
}

TEST(CameraMovingController, TheUltimateModeEasesTheOffsetAndTheLensByTheStepFraction) {
  // At 60 steps a second: speed 6 moves a tenth of the way per step, 60 or more switches in one step.
  struct Case {
    float speed;
    float fraction;
  };
  for (const Case& c : {Case{6.0f, 0.1f}, Case{60.0f, 1.0f}, Case{600.0f, 1.0f}}) {
    CameraBed bed(nlohmann::ordered_json{{"_offsetSpeed", 60},
                                         {"defaultFieldOfView", 30},
                                         {"ultimateFieldOfView", 40},
                                         {"changeStateSpeed", c.speed},
                                         {"changeFieldOfViewSpeed", c.speed}});
    bed.camera->lens.fieldOfView = 30.0f;
    bed.mover->SetTarget(*bed.hero);
    const Vector3 snapped = bed.Rig();
    bed.scene.bus->PushEvent(SL::Battle::Abilities::StartUltimateAbility{});
    EXPECT_TRUE(bed.mover->IsUltimate());
    bed.scene.loop.Step();
    const std::string what = "speed " + std::to_string(c.speed);
    ExpectNear(bed.Rig(), snapped, 1e-5f, what + ": the follow used the offset of the previous step");
    ExpectNear(bed.mover->CurrentCameraDelta(),
               Vector3(0.0f, 16.0f + 4.0f * c.fraction, -9.7f - 4.3f * c.fraction), 1e-4f, what);
    EXPECT_NEAR(bed.camera->lens.fieldOfView, 30.0f + 10.0f * c.fraction, 1e-4f) << what;
    bed.scene.loop.Step();
    EXPECT_NEAR(bed.Rig().y, 16.0f + 4.0f * c.fraction, 1e-4f) << what << ": then the rig takes it";

    bed.scene.bus->PushEvent(SL::Battle::Abilities::StopUltimateAbility{});
    bed.scene.loop.Step(200);
    ExpectNear(bed.mover->CurrentCameraDelta(), {0.0f, 16.0f, -9.7f}, 1e-3f, what + ": back");
    EXPECT_NEAR(bed.camera->lens.fieldOfView, 30.0f, 1e-3f) << what;
  }
}

TEST(CameraMovingController, SetPropertiesReplacesTheLensesAndTheFollow) {
  CameraBed bed(nlohmann::ordered_json{{"_offsetSpeed", 0}, {"changeFieldOfViewSpeed", 60}});
  bed.mover->SetProperties(45.0f, 55.0f, 30.0f, 2.0f);
  bed.mover->SetTarget(*bed.hero);
  const Vector3 snapped = bed.Rig();
  bed.hero->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
  bed.scene.loop.Step();
  EXPECT_NEAR(bed.Rig().x - snapped.x, (1.0f + 2.0f) * 0.5f, 1e-4f) << "the new speed and lead";
  EXPECT_NEAR(bed.camera->lens.fieldOfView, 45.0f, 1e-4f);
}

// A camera node tilted as the battle camera is, with the shake on it.
struct ShakeBed {
  explicit ShakeBed(std::vector<float> offsets = {1.0f, -1.0f, 0.5f, -0.5f}) {
    scene.Install();
    auto& object = scene.world.CreateGameObject("BattleCamera");
    object.GetTransform().SetLocalEulerAngles({58.77f, 0.0f, 0.0f});
    base = object.GetTransform().LocalRotation();
    shake = &object.AddComponent<CameraShakeController>();
    shake->offsets = std::move(offsets);
    scene.loop.Step();
  }
  // Signed roll in degrees.
  [[nodiscard]] float Roll() const {
    const float z = shake->GetTransform().LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
  // The extreme rolls over the next `seconds`.
  std::pair<float, float> RollRange(double seconds) {
    float low = 0.0f;
    float high = 0.0f;
    for (int frame = 0; frame < static_cast<int>(std::lround(seconds * 60.0)); ++frame) {
      scene.loop.Step();
      low = std::min(low, Roll());
      high = std::max(high, Roll());
    }
    return {low, high};
  }
  [[nodiscard]] bool AtBase() const {
    return std::abs(glm::dot(shake->GetTransform().LocalRotation(), base)) > 1.0f - 1e-6f;
  }

  ScenicTestWorld scene{ContentDir()};
  CameraShakeController* shake = nullptr;
  TW::RH::Common::Quaternion base;
};

TEST(CameraShakeController, ACriticalHitRollsTheCameraThroughItsOffsetsAndBackIn0_2s) {
  ShakeBed bed;
  bed.scene.bus->PushEvent(SL::Battle::BattleShakeCameraEvent{});
  const auto [low, high] = bed.RollRange(0.25);
  EXPECT_NEAR(high, 1.0f, 0.05f);
  EXPECT_NEAR(low, -1.0f, 0.05f);
  EXPECT_TRUE(bed.AtBase()) << "the tilt kept, the roll undone";
  EXPECT_NEAR(bed.shake->GetTransform().LocalEulerAngles().x, 58.77f, 1e-3f);
}

TEST(CameraShakeController, HitsDuringTheCooldownAreDroppedAndALaterOneShakesAgain) {
  ShakeBed bed;
  // Three crits 0.1 s apart: one shake, over after 0.2 s.
  bed.scene.bus->PushEvent(SL::Battle::BattleShakeCameraEvent{});
  bed.scene.loop.Advance(0.1);
  bed.scene.bus->PushEvent(SL::Battle::BattleShakeCameraEvent{});
  bed.scene.loop.Advance(0.1);
  bed.scene.bus->PushEvent(SL::Battle::BattleShakeCameraEvent{});
  bed.scene.loop.Advance(0.02);
  EXPECT_TRUE(bed.AtBase()) << "a dropped hit neither restarts nor queues a shake";
  EXPECT_TRUE(bed.shake->IsCoolDown());
  const auto [low, high] = bed.RollRange(0.38);
  EXPECT_EQ(low, 0.0f);
  EXPECT_EQ(high, 0.0f);
  EXPECT_FALSE(bed.shake->IsCoolDown()) << "0.5 s after the first";

  // A fourth 0.6 s after the first.
  bed.scene.bus->PushEvent(SL::Battle::BattleShakeCameraEvent{});
  EXPECT_GT(bed.RollRange(0.1).second, 0.9f);
}

TEST(CameraShakeController, OffsetsWithoutATotalGiveNoShake) {
  for (const std::vector<float>& offsets : {std::vector<float>{}, std::vector<float>{0.0f, 0.0f}}) {
    ShakeBed bed(offsets);
    bed.scene.bus->PushEvent(SL::Battle::BattleShakeCameraEvent{});
    const auto [low, high] = bed.RollRange(0.25);
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, 0.0f);
    EXPECT_TRUE(bed.AtBase());
  }
}

TEST(CameraShakeController, AShakeStoppedMidwayByItsObjectsEndLeavesNoRunningTween) {
  ShakeBed bed;
  bed.scene.bus->PushEvent(SL::Battle::BattleShakeCameraEvent{});
  bed.scene.loop.Step(3);
  bed.shake->GetGameObject().Destroy();
  bed.scene.loop.Step(30);
  bed.scene.bus->PushEvent(SL::Battle::BattleShakeCameraEvent{});
  bed.scene.loop.Step(5);
  EXPECT_EQ(bed.scene.timers->ActiveCount(), 0u) << "the cooldown timer released";
}

TEST(BattleCamera, TheBattleSceneCameraFollowsAndLeadsTheWalkingHero) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  auto* camera = TW::RH::Engine::Rendering::SceneCamera::Main(bed.scene.world);
  ASSERT_NE(camera, nullptr);
  // Landed after 1.5 s; the rig has caught up a second later. Along the stage the portrait view, nearly
  // as long as the stage, is held on its floor rather than on him.
  bed.scene.loop.Advance(2.6);
  const Vector3 landed = bed.Position();
  const Vector3 held = camera->GetTransform().Position();
  EXPECT_NEAR(held.x, landed.x, 0.05f) << "on the landed hero";
  EXPECT_NEAR(held.y, 16.0f, 0.05f);
  EXPECT_GT(held.z, landed.z - 9.7f) << "the view does not reach past the stage's near end";
  EXPECT_NEAR(camera->lens.orthographicSize, 10.5f, 1e-4f) << "the 450 x 800 screen";

  bed.HoldStick(1.0f, 0.0f);
  bed.scene.loop.Advance(2.0);
  const Vector3 hero = bed.Position();
  const Vector3 rig = camera->GetTransform().Position();
  EXPECT_GT(hero.x - landed.x, 3.0f) << "he walked";
  EXPECT_GT(rig.x, hero.x) << "the camera leads him to the right";
  EXPECT_NEAR(rig.y, 16.0f, 1e-3f);
  EXPECT_NEAR(rig.z, held.z, 0.05f) << "walking across, the held view keeps its place along the stage";
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
