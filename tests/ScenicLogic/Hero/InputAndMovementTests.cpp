// The hero's input (source choice, the on-screen stick's axes and snapping, the two sources of the battle
// interface) and his movement (dead zone, constant speed, the marker, the final turn, placing).
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/SceneLoader.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Battle/Player/Moving/PlayerMovingController.h"
#include "ScenicLogic/Battle/Player/Moving/PointerController.h"
#include "ScenicLogic/HeroBed.h"

namespace TW::RH::Tests::Hero {
namespace {

using SL::Battle::Player::PlayerInput;
using SL::Battle::UI::AxisOptions;
using SL::Battle::UI::Joystick;

// The choice has a memory: list order decides only when no kept source is active, so touching an
// earlier source does not take over from the current one.
TEST(PlayerInputTest, TheFirstActiveSourceIsKeptWhileItStaysActive) {
  auto first = std::make_shared<ScriptedSource>();
  auto second = std::make_shared<ScriptedSource>();
  PlayerInput input({first, second});
  EXPECT_FALSE(input.IsPressed());
  EXPECT_EQ(input.Horizontal(), 0.0f);
  EXPECT_EQ(input.Vertical(), 0.0f);

  second->Hold(0.5f, -0.5f);
  EXPECT_TRUE(input.IsPressed());
  EXPECT_EQ(input.Horizontal(), 0.5f);
  // Both are active now and this one is first in the list, yet the second keeps its place.
  first->Hold(1.0f, 1.0f);
  EXPECT_EQ(input.ActiveSource(), second.get()) << "kept while it stays active";
  second->Release();
  EXPECT_EQ(input.ActiveSource(), first.get()) << "dropped, then the first active one";
  first->Release();
  EXPECT_FALSE(input.IsPressed());
  EXPECT_EQ(input.Vertical(), 0.0f);

  input.Hide();
  input.Reset();
  input.Show();
  // Hide, reset and show go to both sources, although neither is active at this point.
  EXPECT_EQ(first->calls, (std::vector<std::string>{"hide", "reset", "show"}));
  EXPECT_EQ(second->calls, first->calls);
}

// A stick on a canvas: its rect is 200 units wide, its rest at the rect's centre.
struct StickBed {
  // The handle is added before the Joystick component, and the centre is read once the sizes are
  // set. With a rect of 200 the radius is 100, so an offset of 50 units from the centre means a
  // deflection of 0.5.
  StickBed() {
    ui.SetScreen({800, 600});
    auto& stickElement = ui.CreateRoot("Hud").AddChild("Joystick");
    stickElement.SetSize({200, 200});
    stickElement.AddChild("Handle").SetSize({60, 60});
    stick = &stickElement.Add<Joystick>();
    centre = stickElement.WorldCenter();
    root = ui.Find("Hud");
  }
  Engine::Ui::UiSystem ui;
  Engine::Ui::Element* root = nullptr;
  // Borrowed from the UI system above, so it must not be used once the bed is gone.
  Joystick* stick = nullptr;
  Vector2 centre{0.0f};
};

TEST(JoystickTest, SnappedAxesByAngleFromStraightUp) {
  const struct {
    Vector2 input;
    AxisOptions options;
    // An axis without snapping passes its value through, as in the first row. A snapped one gives
    // -1, 0 or 1; with both axes on, the angle decides which of them drops to 0.
    bool snapX, snapY;
    float horizontal, vertical;
  } rows[] = {
      {{0.6f, 0.3f}, AxisOptions::Both, false, false, 0.6f, 0.3f},
      {{0.3f, 0.9f}, AxisOptions::Both, true, true, 0.0f, 1.0f},      // 18.4 degrees from up: x snaps to 0
      {{0.5f, 0.9f}, AxisOptions::Both, true, true, 1.0f, 1.0f},      // 29.1 degrees: both keep their signs
      {{0.9f, 0.1f}, AxisOptions::Both, true, true, 1.0f, 0.0f},      // 83.7 degrees: y snaps to 0
      {{-0.7f, -0.7f}, AxisOptions::Both, true, true, -1.0f, -1.0f},  // 135 degrees: both keep their signs
      {{0.0f, -0.5f}, AxisOptions::Both, true, true, 0.0f, -1.0f},    // 0 stays 0
      {{0.4f, 0.0f}, AxisOptions::Horizontal, true, false, 1.0f, 0.0f},
      {{0.0f, -0.2f}, AxisOptions::Vertical, false, true, 0.0f, -1.0f},
  };
  for (const auto& row : rows) {
    // A new stick for each row, so that no press or option carries over.
    StickBed bed;
    bed.stick->SetAxisOptions(row.options);
    bed.stick->SetSnap(row.snapX, row.snapY);
    bed.stick->Feed(row.input);
    EXPECT_FLOAT_EQ(bed.stick->Horizontal(), row.horizontal) << row.input.x << "," << row.input.y;
    EXPECT_FLOAT_EQ(bed.stick->Vertical(), row.vertical) << row.input.x << "," << row.input.y;
  }
}

// Deflection is measured from the stick's rest, not from where the finger came down. A reset in
// the middle of a press makes the stick deaf until the pointer has been lifted.
TEST(JoystickTest, APressSteersFromTheRestAndResetIgnoresTheRestOfIt) {
  StickBed bed;
  auto& events = bed.ui.Events();
  events.PointerDown(bed.centre + Vector2(50, 0));  // half way to the rim, to the right
  EXPECT_TRUE(bed.stick->IsPressed());
  EXPECT_NEAR(bed.stick->Input().x, 0.5f, 1e-5f);
  // The handle follows the deflection times the radius: 0.5 * 100 = 50.
  EXPECT_NEAR(bed.root->Find("Joystick/Handle")->AnchoredPosition().x, 50.0f, 1e-4f);
  // The offset of 400 is four radii and is cut to 1. Sideways the pointer is back over the rest,
  // so x falls from 0.5 to 0.
  events.PointerMove(bed.centre + Vector2(0, 400));  // far beyond the rim: full deflection forward
  EXPECT_NEAR(bed.stick->Input().y, 1.0f, 1e-5f);
  EXPECT_NEAR(bed.stick->Input().x, 0.0f, 1e-5f);

  // The pointer is still down here, so the move that follows belongs to the old press.
  bed.stick->Reset();
  EXPECT_FALSE(bed.stick->IsPressed());
  EXPECT_EQ(bed.stick->Input(), Vector2(0.0f));
  events.PointerMove(bed.centre + Vector2(-80, 0));
  EXPECT_FALSE(bed.stick->IsPressed()) << "the rest of the press is ignored";
  EXPECT_EQ(bed.stick->Input(), Vector2(0.0f));
  // Lifting the pointer ends the ignored press; the press after it counts, with -80 / 100 = -0.8.
  events.PointerUp(bed.centre + Vector2(-80, 0));
  events.PointerDown(bed.centre + Vector2(-80, 0));
  EXPECT_TRUE(bed.stick->IsPressed()) << "the next press steers again";
  EXPECT_NEAR(bed.stick->Input().x, -0.8f, 1e-5f);
  events.PointerUp(bed.centre);
  EXPECT_FALSE(bed.stick->IsPressed());
}

TEST(JoystickTest, AFeedSteersUntilItStopsAndAPressWinsOverIt) {
  StickBed bed;
  bed.stick->Feed({0, 1});
  EXPECT_TRUE(bed.stick->IsPressed());
  EXPECT_EQ(bed.stick->Vertical(), 1.0f);
  // The length is 5, so the vector is scaled to (0.6, 0.8): the direction stays and the length
  // becomes 1.
  bed.stick->Feed({3, 4});
  EXPECT_NEAR(bed.stick->Horizontal(), 0.6f, 1e-5f) << "at most full deflection";
  bed.ui.Events().PointerDown(bed.centre + Vector2(-100, 0));
  // Fed while the pointer holds the stick hard left. If the feed won, the horizontal axis would
  // read 0 instead of -1.
  bed.stick->Feed({0, 1});
  EXPECT_NEAR(bed.stick->Horizontal(), -1.0f, 1e-5f);
  bed.ui.Events().PointerUp(bed.centre + Vector2(-100, 0));
  // With the pointer lifted, a zero feed leaves nothing that presses the stick.
  bed.stick->Feed({0, 0});
  EXPECT_FALSE(bed.stick->IsPressed());
  bed.stick->Feed({0, -1});
  bed.stick->Reset();
  // The same feed goes on after the reset and is ignored, like the rest of a press.
  bed.stick->Feed({0, -1});
  EXPECT_FALSE(bed.stick->IsPressed()) << "reset ignores the rest of the feed";
  // A zero feed ends the ignored stretch, as lifting the pointer does for a press; the next feed
  // steers again.
  bed.stick->Feed({0, 0});
  bed.stick->Feed({0, -1});
  EXPECT_TRUE(bed.stick->IsPressed());
}

TEST(InputSources, TheStickSteersAndTheKeyboardIsNeverChosen) {
  StickBed stick;
  auto axes = std::make_shared<Engine::InputAxes>();
  auto joystickSource = std::make_shared<SL::Battle::UI::JoystickInputSource>(stick.stick);
  auto keyboard = std::make_shared<SL::Battle::UI::KeyboardInputSource>(axes);
  PlayerInput input({joystickSource, keyboard});

  axes->SetRaw(Engine::InputAxes::kHorizontal, 1.0f);
  // The axis moves towards its raw value by 3 * 0.1 = 0.3.
  axes->Smooth(0.1f);
  EXPECT_TRUE(keyboard->IsPressed());
  EXPECT_NEAR(keyboard->Horizontal(), 0.3f, 1e-5f) << "smoothed at 3 a second";
  // The keyboard reports a press itself and is in the list, so a source's own press is not enough
  // for it to be chosen.
  EXPECT_FALSE(input.IsPressed()) << "the keyboard alone does not steer";

  stick.stick->Feed({0.0f, 0.8f});
  EXPECT_TRUE(joystickSource->IsActive());
  EXPECT_TRUE(input.IsPressed());
  EXPECT_NEAR(input.Vertical(), 0.8f, 1e-5f);
  // Reaches the stick through its source, which drops the feed of 0.8 at once.
  input.Reset();
  EXPECT_FALSE(input.IsPressed());
  EXPECT_EQ(input.Vertical(), 0.0f);
  input.Hide();
  // Hiding switches off the stick's element and disables the keyboard source, so neither is left
  // to take input.
  EXPECT_FALSE(stick.root->Find("Joystick")->ActiveSelf());
  EXPECT_FALSE(keyboard->Enabled());
  input.Show();
  EXPECT_TRUE(stick.root->Find("Joystick")->ActiveSelf());

  // A missing stick is refused on construction, not at the first read.
  EXPECT_THROW(SL::Battle::UI::JoystickInputSource(nullptr), std::invalid_argument);
}

TEST(InputAxesTest, SmoothingFollowsTheKeyAndSnapsThroughZeroOnATurn) {
  Engine::InputAxes axes;
  axes.SetRaw("Horizontal", 1.0f);
  axes.Smooth(0.2f);
  EXPECT_NEAR(axes.GetAxis("Horizontal"), 0.6f, 1e-5f);
  // A full second would add 3; the value stops at exactly 1.
  axes.Smooth(1.0f);
  EXPECT_EQ(axes.GetAxis("Horizontal"), 1.0f);
  axes.SetRaw("Horizontal", -1.0f);
  // A turn drops the old value to 0 first and then moves 0.3 the other way. Without that it would
  // still read 1 - 0.3 = 0.7, steering the old way after the key had changed.
  axes.Smooth(0.1f);
  EXPECT_NEAR(axes.GetAxis("Horizontal"), -0.3f, 1e-5f);
  axes.SetRaw("Horizontal", 0.0f);
  // From -0.3 back to the released key's 0, with no overshoot although the step could cover 3.
  axes.Smooth(1.0f);
  EXPECT_EQ(axes.GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(axes.GetAxisRaw("Vertical"), 0.0f) << "never set";
}

// The hero's mover and marker, with the packed template's values: speed 4, rigidity 0.2, final turn 540 per
// second.
struct MoveBed : HeroBed {
  // Set is not called here: the tests drive the mover themselves through Steer. The pointers can
  // be fetched only after Start, when the hero is there.
  MoveBed() : HeroBed(Parts{false, false, false}) {
    Start();
    moving = view->Moving();
    pointer = heroObject->GetTransform()
                  .Find("Pointer")
                  ->GetGameObject()
                  .GetComponent<SL::Battle::Player::Moving::PointerController>();
    scene.loop.Step();
  }
  // One physics step of steering, then the velocity reset that ends the hero step.
  void Steer(Vector3 direction) {
    // One steer is worth one step: at speed 4, 4 / 60 or about 0.067 units. The reset keeps its
    // velocity from carrying over into the next steer.
    moving->MovePlayer(direction);
    moving->ResetForces();
    scene.loop.Step();
  }
  SL::Battle::Player::Moving::PlayerMovingController* moving = nullptr;
  SL::Battle::Player::Moving::PointerController* pointer = nullptr;
};

TEST(Movement, TheDeadZoneHoldsTheHeroAtTheStartOfEachMovementOnly) {
  MoveBed bed;
  const Vector3 start = bed.Position();
  // This direction has a length of about 0.14, below the rigidity of 0.2: he turns and the marker
  // moves, but he stays where he is.
  bed.Steer({0.1f, 0, 0.1f});
  EXPECT_EQ(bed.Position(), start) << "inside the dead zone right after a stop";
  EXPECT_TRUE(bed.pointer->GetGameObject().ActiveSelf()) << "the marker moves";
  // The identity quaternion means no turn, so anything else shows that the heading was taken.
  EXPECT_NE(bed.moving->TargetRotation(), Common::Quaternion(1, 0, 0, 0)) << "he turns";
  // A length of about 0.3 gets past the dead zone and starts the movement.
  bed.Steer({0.3f, 0, 0.05f});
  const Vector3 moved = bed.Position();
  EXPECT_GT(moved.x, start.x);
  // The same small push that did nothing at first now moves him.
  bed.Steer({0.1f, 0, 0.1f});
  EXPECT_GT(bed.Position().z, moved.z) << "the dead zone no longer applies until the next stop";
  // Stopping brings the dead zone back, so the same push is held again below.
  bed.moving->StopPlayer();
  const Vector3 stopped = bed.Position();
  bed.Steer({0.1f, 0, 0.1f});
  EXPECT_EQ(bed.Position(), stopped);
  EXPECT_TRUE(bed.moving->UseRigidity());
}

TEST(Movement, HalfAndFullDeflectionMoveAtTheSameSpeedOnlyTheMarkerDiffers) {
  float distances[2];
  float markers[2];
  // Both lie above the dead zone of 0.2, so both move him from the first steer.
  const float deflections[2] = {0.5f, 1.0f};
  for (int i = 0; i < 2; ++i) {
    // A new hero for each deflection, so both runs begin from the same place and state.
    MoveBed bed;
    const Vector3 start = bed.Position();
    for (int step = 0; step < 120; ++step) bed.Steer({0, 0, deflections[i]});
    distances[i] = bed.Position().z - start.z;
    markers[i] = bed.pointer->GetTransform().LocalPosition().z;
  }
  EXPECT_NEAR(distances[0], distances[1], 1e-3f);
  // 120 steers are two seconds, or 8 units; the tolerance is smaller than a single step of 0.067,
  // so one steer too few or too many fails.
  EXPECT_NEAR(distances[0], 4.0f * 120.0f / 60.0f, 0.05f) << "speed 4, one step of it per steer";
  EXPECT_NEAR(markers[0], 1.5f, 1e-3f) << "half of maxDistance 3";
  EXPECT_NEAR(markers[1], 3.0f, 1e-3f);
}

TEST(Movement, TheFinalTurnLastsTheYawDifferenceModulo360OverItsRate) {
  MoveBed bed;
  // Facing yaw 10, the last heading 350: 340 degrees at 540 per second.
  bed.heroObject->GetTransform().SetEulerAngles({0, 10, 0});
  // Yaw is counted from +z towards +x, so this vector is the heading for 350 degrees.
  bed.moving->Rotate({std::sin(glm::radians(350.0f)), 0, std::cos(glm::radians(350.0f))});
  // Put back to 10 in case Rotate has already turned him; the stored heading stays at 350.
  bed.heroObject->GetTransform().SetEulerAngles({0, 10, 0});
  bed.moving->StopPlayerWithRotation();
  // 350 - 10 = 340 degrees take about 0.63 s. The short way round would be 20 degrees and about
  // 0.04 s, so the duration tells the two apart.
  EXPECT_NEAR(bed.moving->TweenRotation().Duration(), 340.0 / 540.0, 1e-4);
  bed.scene.loop.Advance(0.7);
  EXPECT_NEAR(bed.heroObject->GetTransform().EulerAngles().y, 350.0f, 0.01f);
  // The next stop ends a running final turn.
  bed.heroObject->GetTransform().SetEulerAngles({0, 100, 0});
  // From 100 to 350 is 250 degrees, about 0.46 s, so the turn is still running after the single
  // step and StopPlayer has something to end.
  bed.moving->StopPlayerWithRotation();
  bed.scene.loop.Step();
  bed.moving->StopPlayer();
  EXPECT_FALSE(bed.moving->TweenRotation().IsActive());
}

TEST(Movement, SetPositionPlacesTheHeroWithNoRotation) {
  MoveBed bed;
  // Turned away first, so that the yaw of 0 below must come from SetPosition.
  bed.heroObject->GetTransform().SetEulerAngles({0, 135, 0});
  bed.moving->SetPosition({2, 0, 5});
  EXPECT_EQ(bed.Position(), Vector3(2, 0, 5));
  EXPECT_NEAR(bed.heroObject->GetTransform().EulerAngles().y, 0.0f, 1e-4f);
}

// The final turn's duration is an angle divided by this rate, so zero has to be caught on loading,
// before a stop can divide by it.
TEST(Movement, AZeroRateOfTheFinalTurnIsRefusedWhenTheHeroLoads) {
  ScenicTestWorld scene{ContentDir()};
  scene.Install();
  Engine::SceneLoader loader(scene.world, *scene.components, *scene.resources);
  // The smallest scene that shows it: one object with the mover, and just the rate set.
  const nlohmann::ordered_json doc = {
      {"objects",
       {{{"name", "Hero"},
         {"components",
          {{{"type", "TW.RH.ScenicLogic.Battle.Player.Moving.PlayerMovingController"},
            {"fields", {{"speedRotationToStop", 0}}}}}}}}}};
  // Caught by hand instead of with EXPECT_THROW, because the message has to be checked too: it
  // must name the field and its limit.
  try {
    loader.BuildScene(doc, scene.world.ActiveScene(), "hero");
    // Reached only if loading succeeds. FAIL records the failure and returns, so the catch below
    // does not swallow it.
    FAIL() << "loaded";
  } catch (const Engine::ContentError& error) {
    EXPECT_NE(std::string(error.what()).find("speedRotationToStop must be above 0"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
