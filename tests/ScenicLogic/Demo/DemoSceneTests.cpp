// The demonstration scene's test components on the game's loop: the werewolf's glow, the angel's effects
// and fade, the death test's spawner, mobs and loot effects, and the content-bundle check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Demo/AngelTestFX.h"
#include "Demo/DemoSceneTypes.h"
#include "Demo/Flythrough.h"
#include "Demo/FuriousWerewolf_Death.h"
#include "Demo/MenuButton.h"
#include "Demo/ObjectFogController.h"
#include "Demo/Test.h"
#include "Demo/TestCompression.h"
#include "Demo/TestDieSpawn.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/GameObject.h"
#include "Engine/InputAxes.h"
#include "Engine/Keyboard.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "ResourceSystem/Bundles/BundlePacker.h"
#include "ResourceSystem/Bundles/Configuration/ManifestCacheFile.h"
#include "ScenicLogic/ScenicComponents.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;

// Plays the demonstration scene headlessly and reads its components' public state and the
// materials, effects and objects they change. The fixture loads "Demo" into a game that was told
// of the scene's types; a test then calls a component or sets an input, runs frames, and checks.
// Timed checks come in pairs, one just before a change is due and one just after, so both an early
// and a late change fail. The bundle tests build on the same fixture and load the scene a second
// time, with errors recorded and the cache folder either left alone or filled beforehand.
constexpr int kFramesPerSecond = 60;

// The host as the demonstration's developer start has it: told of the scene's types.
void TellOfTheDemoScene(ScenicLogic::GameHostDef& def) {
  // Without this hook the host comes up lacking Flythrough and the MenuButton widget, as the plain
  // host in the first test shows.
  def.registerSceneTypes = &RegisterDemoSceneTypes;
}

// gtest builds a new fixture for each test, so each one gets its own game and scene, and nothing a
// test disables or kills reaches the next.
class DemoSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Run(30);
    // A null scene is a fatal failure here, and gtest then skips the test body, so the tests may
    // count on a loaded scene. The two frames that follow let the components start before anything
    // is read.
    ASSERT_NE(Tests::Service<Engine::SceneLoader>()->LoadScene("Demo"), nullptr);
    game.Run(2);
  }
  // Adding 0.5 before the cast rounds to the nearest frame instead of cutting down: 0.9 s gives 54
  // frames and 1.1 s gives 66, even if the product lands a hair below the whole number.
  void RunSeconds(double seconds) { game.Run(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }
  template <class T>
  T* Find() {
    return game.Host().World().FindObjectOfType<T>(true);
  }
  // Walks the transforms and keeps going after a match, so with duplicate names the last one found
  // wins. Null means no object has the name, which the tests use to show that something is gone or
  // was never made.
  Engine::GameObject* Object(const char* name) {
    Engine::GameObject* found = nullptr;
    std::vector<Engine::Transform*> all;
    game.Host().World().FindObjectsOfType(all, true);
    for (auto* transform : all)
      if (transform->GetGameObject().Name() == name) found = &transform->GetGameObject();
    return found;
  }

  Tests::HeadlessGame game{12345, false, Tests::ContentDir(), &TellOfTheDemoScene};
};

// The game's own registries leave the scene's types out: a host not told of them does not build them.
TEST(DemoSceneTypes, OnlyAHostToldOfThemKnowsTheScenesComponentsAndWidget) {
  // This host gets no hook, so it stands for the ordinary game. The lookups must come back null
  // rather than fail.
  Tests::HeadlessGame plain;
  plain.Run(2);
  EXPECT_EQ(Tests::Service<Engine::ComponentRegistry>()->Find(Flythrough::kFullTypeName), nullptr);
  EXPECT_EQ(Tests::Service<Engine::Ui::WidgetRegistry>(), nullptr);
  EXPECT_EQ(ScenicLogic::WidgetTypes().Create("MenuButton"), nullptr);
}

// The counterpart of the test above: the same lookups succeed, and HubWindowButton shows that the
// scene's widget is added to the game's set and does not replace it.
TEST(DemoSceneTypes, AHostToldOfThemBuildsTheScenesComponentsAndTheGamesWidgetsWithTheMenuButton) {
  Tests::HeadlessGame demo{12345, false, Tests::ContentDir(), &TellOfTheDemoScene};
  demo.Run(2);
  EXPECT_NE(Tests::Service<Engine::ComponentRegistry>()->Find(Flythrough::kFullTypeName), nullptr);
  const auto widgets = Tests::Service<Engine::Ui::WidgetRegistry>();
  ASSERT_NE(widgets, nullptr);
  EXPECT_NE(widgets->Create("MenuButton"), nullptr);
  EXPECT_NE(widgets->Create("HubWindowButton"), nullptr) << "the game's own widgets stay";
}

TEST_F(DemoSceneTest, TheWerewolfGlowsUpToFiveOverFiveSecondsAndRestsAtOneWhenDisabled) {
  ASSERT_NE(Find<TestCompression>(), nullptr);
  auto* glow = Find<FuriousWerewolf_Death>();
  ASSERT_NE(glow, nullptr);
  const auto* body = Object("Werewolf")->GetComponentInChildren<Engine::Rendering::MeshRenderer>();
  ASSERT_NE(body, nullptr);
  // Half of the five-second rise, so the glow must lie strictly between its ends. The 3 s further
  // down bring the total to 5.5 s, past the end, where the value has to stay at exactly 5.
  RunSeconds(2.5);
  const float midway = body->material.GetFloat(FuriousWerewolf_Death::kGlowProperty);
  EXPECT_GT(midway, 1.0f);
  EXPECT_LT(midway, 5.0f);
  RunSeconds(3.0);
  EXPECT_FLOAT_EQ(body->material.GetFloat(FuriousWerewolf_Death::kGlowProperty), 5.0f);
  // No frame runs between this call and the check, so disabling must itself put the glow back to
  // 1; a reset left to the next update would fail.
  glow->SetEnabled(false);
  EXPECT_FLOAT_EQ(body->material.GetFloat(FuriousWerewolf_Death::kGlowProperty), 1.0f);
}

TEST_F(DemoSceneTest, TheAngelFadesInAndSwitchesToIdleAfterASecondAndFadesOutWithTheEndEffectForThree) {
  auto* angel = Find<AngelTestFX>();
  ASSERT_NE(angel, nullptr);
  Engine::GameObject* start = angel->AngelStartPS.Get();
  Engine::GameObject* idle = angel->AngelIdlePS.Get();
  Engine::GameObject* end = angel->AngelEndPS.Get();
  ASSERT_TRUE(start != nullptr && idle != nullptr && end != nullptr);
  // Checked before AngelStart, so an effect seen active later was switched on by the calls below
  // and not left on by the scene.
  EXPECT_FALSE(start->ActiveSelf() || idle->ActiveSelf() || end->ActiveSelf()) << "all off once started";

  angel->AngelStart();
  EXPECT_TRUE(start->ActiveSelf());
  // 54 frames, just short of the switch at 1 s. The 0.2 s below makes 1.1 s, just past it, so the
  // switch is pinned to that gap.
  RunSeconds(0.9);
  EXPECT_TRUE(start->ActiveSelf());
  EXPECT_FALSE(idle->ActiveSelf());
  const float fading = angel->Fade();
  EXPECT_GT(fading, 0.0f);
  EXPECT_LT(fading, 1.0f);
  RunSeconds(0.2);
  EXPECT_FALSE(start->ActiveSelf()) << "the idle effect takes over after 1 s";
  EXPECT_TRUE(idle->ActiveSelf());
  // Brings the time since AngelStart to 2.1 s, past the two-second fade, so the value must have
  // stopped at 1 and not run beyond it.
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(angel->Fade(), 1.0f) << "faded in over 2 s";

  // The swap from the idle to the end effect is checked with no frame in between, so it belongs to
  // the call itself. The fade and the effect then run on separate times: at 1.1 s the fade is done
  // while the effect still plays, and at 3.1 s the effect is off too.
  angel->AngelEnd();
  EXPECT_FALSE(idle->ActiveSelf());
  EXPECT_TRUE(end->ActiveSelf());
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(angel->Fade(), 0.0f) << "faded out over 1 s";
  EXPECT_TRUE(end->ActiveSelf());
  RunSeconds(2.0);
  EXPECT_FALSE(end->ActiveSelf()) << "the end effect goes after 3 s";
}

TEST_F(DemoSceneTest, MobsDieOnATriggerLeaveLootEffectsThatTheEndOfTheLevelGivesThePlayerAndClears) {
  auto* spawner = Find<TestDieSpawn>();
  ASSERT_NE(spawner, nullptr);
  spawner->SpawnMob();
  ASSERT_EQ(spawner->MobList.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    Engine::GameObject* mob = spawner->MobList[i].Get();
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->Name(), "mob" + std::to_string(i));
    // Mob i hangs under spawn point i with a zero local position, so it stands exactly on that
    // point wherever the point is placed.
    EXPECT_EQ(mob->GetTransform().Parent(), &spawner->SpawnPoints[i].Get()->GetTransform());
    EXPECT_EQ(mob->GetTransform().LocalPosition(), (Common::Vector3{0.0f, 0.0f, 0.0f}));
  }
  Engine::GameObject* player = spawner->PlayerPref.Get();
  ASSERT_NE(player, nullptr);

  // The player walks into each mob's trigger.
  const std::set<std::string> effects = {"PS_Loot_Animated", "PS_Loot_Static", "PS_Loot_Static_Sword"};
  for (size_t killed = 1; killed <= 2; ++killed) {
    // Reads the front again on each pass, which gives the second mob only because the first has
    // left the list by then.
    Engine::GameObject* mob = spawner->MobList.front().Get();
    // A copy, since the list is searched for this name after the death, when the mob's object may
    // soon be destroyed.
    const std::string name = mob->Name();
    auto* state = mob->GetComponent<MobAnimateStateManager>();
    player->GetTransform().SetPosition(mob->GetTransform().Position());
    ASSERT_TRUE(game.RunUntil([&] { return state->IsDied(); }, 30)) << name << " never felt the trigger";
    EXPECT_EQ(mob->GetComponent<Engine::Animation::Animator>()->CurrentStateName(), "Die");
    // Moves the player off the mob once the trigger has been felt, so the rest of the death has to
    // run without lasting contact.
    player->GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
    RunSeconds(0.9);
    // The first mob expects 0 effects here and the second 1, the one left by the first. At 0.9 s
    // the clip is still playing; at 1.1 s one more effect must be there.
    EXPECT_EQ(spawner->DiedPS.size(), killed - 1) << "the death plays for its clip's second first";
    RunSeconds(0.2);
    ASSERT_EQ(spawner->DiedPS.size(), killed);
    auto* effect = spawner->DiedPS.back().Get();
    ASSERT_NE(effect, nullptr);
    const std::string kind = effect->GetGameObject().Name();
    EXPECT_TRUE(effects.contains(kind)) << kind;
    // The particle count follows from the kind of loot: 1 for the sword, 5 for the static effect
    // and 10 for the animated one. The maximum and the burst must agree, since a lower maximum
    // would cut the burst short.
    const int32_t count = kind == "PS_Loot_Static_Sword" ? 1 : kind == "PS_Loot_Static" ? 5 : 10;
    EXPECT_EQ(effect->MaxParticles(), count);
    EXPECT_EQ(effect->Bursts().front().count, count);
    EXPECT_TRUE(std::none_of(spawner->MobList.begin(), spawner->MobList.end(), [&](const auto& left) {
      return left.Get() != nullptr && left.Get()->Name() == name;
    }));
    // Holds for the first mob only. The second death empties the level, and its effect goes
    // straight to the player, so it would have a parent and play on instead of pausing.
    if (killed == 1) {
      EXPECT_EQ(effect->GetTransform().Parent(), nullptr) << "left where the mob died";
      RunSeconds(0.5);
      EXPECT_TRUE(effect->IsPaused()) << "paused a quarter of its particles' life in";
    }
  }
  // No mob left: every effect goes to the player at once, plays again and is let go of 2 s later.
  ASSERT_EQ(spawner->DiedPS.size(), 2u);
  for (const auto& handle : spawner->DiedPS) {
    auto* effect = handle.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().Parent(), &player->GetTransform());
    auto* pickUp = effect->GetComponent<DestroyPS>();
    ASSERT_NE(pickUp, nullptr);
    EXPECT_TRUE(pickUp->isEndDie);
    std::vector<DestroyPS*> all;
    effect->GetGameObject().GetComponents(all);
    // The hand-over adds a DestroyPS to the effect. Frames have passed since the last death, so a
    // hand-over repeated on each update would show up as more than one.
    EXPECT_EQ(all.size(), 1u) << "handed over once, not every frame";
  }
  RunSeconds(0.6);
  EXPECT_EQ(Object("mob0"), nullptr);
  EXPECT_EQ(Object("mob1"), nullptr) << "half a second after its death";
  // The last effect appeared about 0.1 s before the loop ended, so 0.6 and 1.2 s more make about
  // 1.9 s and both effects must still be listed. The final 0.2 s takes it to about 2.1 s, past the
  // two seconds.
  RunSeconds(1.2);
  EXPECT_EQ(spawner->DiedPS.size(), 2u);
  RunSeconds(0.2);
  EXPECT_TRUE(spawner->DiedPS.empty());
}

// The fly-through camera: the keyboard's axes move it along its own forward and right (slower for each on a
// diagonal), left shift runs, space and left ctrl lift and sink it; the sun turns on e, q, z, x and comes
// back on t; the field of view narrows on v, widens on b and comes back on n.
TEST_F(DemoSceneTest, TheFlythroughCameraMovesTurnsTheSunAndZoomsByTheKeyboard) {
  auto* fly = Find<Flythrough>();
  ASSERT_NE(fly, nullptr);
  auto* camera = fly->mycamera.Get();
  ASSERT_NE(camera, nullptr);
  EXPECT_FLOAT_EQ(camera->lens.fieldOfView, fly->defaultFov);
  Engine::GameObject* sun = fly->sun.Get();
  ASSERT_NE(sun, nullptr);
  auto& keys = game.Host().Keyboard();
  auto& axes = game.Host().InputAxes();
  Engine::Transform& eye = fly->GetTransform();

  const Common::Vector3 start = eye.Position();
  axes.SetRaw(Engine::InputAxes::kVertical, 1.0f);
  RunSeconds(1.0);
  axes.SetRaw(Engine::InputAxes::kVertical, 0.0f);
  // A second with the axis back at zero, so that any movement outlasting the input is counted too.
  // The run below is timed the same way, which makes the two distances comparable.
  RunSeconds(1.0);
  const Common::Vector3 walked = eye.Position() - start;
  EXPECT_GT(glm::dot(walked, eye.Forward()), 1.0f) << "forward";
  EXPECT_NEAR(glm::dot(walked, eye.Right()), 0.0f, 1e-3f);

  keys.SetKey("left shift", true);
  const Common::Vector3 before = eye.Position();
  axes.SetRaw(Engine::InputAxes::kHorizontal, 1.0f);
  RunSeconds(1.0);
  axes.SetRaw(Engine::InputAxes::kHorizontal, 0.0f);
  RunSeconds(1.0);
  keys.SetKey("left shift", false);
  // The walk's distance times 4, with a tenth allowed off, so the run must cover more than 3.6
  // times the walk: after a walk of 5 units, more than 18.
  EXPECT_GT(glm::dot(eye.Position() - before, eye.Right()), 4.0f * glm::dot(walked, eye.Forward()) * 0.9f)
      << "running is about four times the walk";

  const float height = eye.Position().y;
  keys.SetKey("space", true);
  game.Run(10);
  keys.SetKey("space", false);
  // The lift goes along the camera's own up, so a tilted camera gains only the y part of it in
  // height. Ten frames at 0.07 of the walk speed each give the expected sum.
  EXPECT_NEAR(eye.Position().y - height, 10 * Flythrough::kWalkSpeed * 0.07f * eye.Up().y, 1e-3f);

  const Common::Quaternion sunStart = sun->GetTransform().Rotation();
  keys.SetKey("e", true);
  game.Run(100);
  keys.SetKey("e", false);
  // Compares by the angle of the rotation between the two poses, because one pose can be written
  // as different Euler angles. 100 frames for 10 degrees is 0.1 degree a frame.
  EXPECT_NEAR(glm::degrees(glm::angle(sun->GetTransform().Rotation() * glm::inverse(sunStart))), 10.0f,
              0.05f);
  keys.SetKey("t", true);
  game.Run(1);
  keys.SetKey("t", false);
  const Common::Vector3 reset = sun->GetTransform().EulerAngles();
  EXPECT_NEAR(glm::degrees(glm::angle(sun->GetTransform().Rotation() * glm::inverse(sunStart))), 0.0f, 0.05f)
      << "back at its authored angles " << reset.x << ", " << reset.y;

  keys.SetKey("v", true);
  game.Run(10);
  keys.SetKey("v", false);
  // Ten frames narrow the view by 3 degrees, 0.3 a frame. One frame of n must then restore the
  // default in full and not step back towards it.
  EXPECT_NEAR(camera->lens.fieldOfView, fly->defaultFov - 3.0f, 1e-3f);
  keys.SetKey("n", true);
  game.Run(1);
  EXPECT_FLOAT_EQ(camera->lens.fieldOfView, fly->defaultFov);
  game.Run(1);
  keys.SetKey("n", false);
}

// The keyboard tells a press once per going down, and holds a key until it goes up.
TEST_F(DemoSceneTest, AKeyIsPressedOnceAndHeldUntilItGoesUp) {
  auto& keys = game.Host().Keyboard();
  keys.SetKey("t", true);
  EXPECT_TRUE(keys.WasPressed("t") && keys.IsHeld("t"));
  // Running a frame is what ends the press; the key stays held, so the second SetKey below finds
  // it already down and must not start a new press.
  game.Run(1);
  EXPECT_FALSE(keys.WasPressed("t")) << "only in the frame it went down";
  keys.SetKey("t", true);
  EXPECT_FALSE(keys.WasPressed("t")) << "a repeat of a held key is no press";
  keys.SetKey("t", false);
  EXPECT_FALSE(keys.IsHeld("t"));
}

// The stone's fog controller joined the scene's, carries its material's fog into its property block each
// frame, stays out of it while the scene's controller overrides it, and leaves clean when disabled.
TEST_F(DemoSceneTest, TheFogControllerJoinsTheScenesAndDrawsItsMaterialsFogUntilDisabled) {
  auto* fog = Find<ObjectFogController>();
  ASSERT_NE(fog, nullptr);
  ASSERT_TRUE(GlobalObjectFogController::Exists());
  // The controller has registered itself by now, as the test adds nothing before this check.
  ASSERT_EQ(GlobalObjectFogController::Instance()->controllers.size(), 1u);
  EXPECT_EQ(GlobalObjectFogController::Instance()->controllers[0].Get(), fog);
  auto* stone = fog->renderer.Get();
  ASSERT_NE(stone, nullptr) << "its own renderer";
  EXPECT_FLOAT_EQ(fog->settings.fogMaximalHeight, 2.0f);
  EXPECT_TRUE(fog->settings.useFogAnimation);
  EXPECT_FLOAT_EQ(stone->GetFloat("_FogMax"), 2.0f);
  EXPECT_FLOAT_EQ(stone->GetFloat("_ANIMATION"), 1.0f);

  fog->settings.fogMaximalHeight = 3.5f;
  game.Run(1);
  EXPECT_FLOAT_EQ(stone->GetFloat("_FogMax"), 3.5f) << "written each frame";
  // While overridden, the new 7.0 must not reach the block, yet the block is not cleared either:
  // it keeps the last value written, 3.5.
  fog->overridedFromGlobalController = true;
  fog->settings.fogMaximalHeight = 7.0f;
  game.Run(1);
  EXPECT_FLOAT_EQ(stone->GetFloat("_FogMax"), 3.5f) << "the scene's controller has it";

  GlobalObjectFogController::AddFogController(*fog);
  EXPECT_EQ(GlobalObjectFogController::Instance()->controllers.size(), 1u) << "listed once";
  // Takes effect without a frame. With the block gone, GetFloat falls back to the material's 2.0,
  // which also shows that the 3.5 went into the block and never into the material.
  fog->SetEnabled(false);
  EXPECT_FALSE(stone->HasPropertyBlock());
  EXPECT_FLOAT_EQ(stone->GetFloat("_FogMax"), 2.0f) << "the material's own value again";
  EXPECT_TRUE(GlobalObjectFogController::Instance()->controllers.empty());
}

// The menu's button tints its text by the pointer and by the button's interactable state.
TEST_F(DemoSceneTest, TheMenuButtonTintsItsTextAsTheButtonsStatesWould) {
  Engine::Ui::UiTestDriver ui(game.Host().Ui());
  ASSERT_TRUE(ui.Exists("DemoMenu/Fly"));
  auto* button = ui.Get("DemoMenu/Fly").Get<MenuButton>();
  ASSERT_NE(button, nullptr);
  game.Run(1);
  ASSERT_TRUE(button->TextColor().has_value());
  EXPECT_EQ(*button->TextColor(), (Common::Color{1.0f, 1.0f, 1.0f, 1.0f})) << "white times the normal colour";
  Engine::Ui::PointerEvent event;
  // The handlers are called directly and the colour is read with no frame between, so pointer
  // tints must change at once.
  button->OnPointerEnter(event);
  EXPECT_EQ(*button->TextColor(), *Engine::Ui::ParseColor("#FFE08AFF")) << "highlighted";
  button->OnPointerDown(event);
  EXPECT_EQ(*button->TextColor(), *Engine::Ui::ParseColor("#B0B0B0FF")) << "pressed";
  // No pointer-up was sent, so leaving must clear the pressed tint as well as the highlight.
  button->OnPointerExit(event);
  EXPECT_EQ(*button->TextColor(), (Common::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  ui.Get("DemoMenu/Fly").Get<Engine::Ui::Button>()->SetInteractable(false);
  // Interactable is set on the Button, not on the MenuButton, and the test gives the tint one
  // frame to follow.
  game.Run(1);
  EXPECT_EQ(*button->TextColor(), *Engine::Ui::ParseColor("#80808080")) << "disabled";
  button->OnPointerEnter(event);
  EXPECT_EQ(*button->TextColor(), *Engine::Ui::ParseColor("#80808080"))
      << "a disabled button does not light up";
}

// The bundle check runs without a content server: with nothing cached it only logs, and with the manifest
// and the "demo" bundle (tests/fixtures/Bundles/demo) cached as an earlier run would have left them it puts
// the bundled Cube in the scene.
class DemoBundleTest : public DemoSceneTest {
 protected:
  // Loads the demo scene again, recording the errors logged from then on.
  void ReloadDemo() {
    // Connected before the load, so errors raised while loading are caught. The fixture's earlier
    // load is not recorded.
    connection = game.Host().Log().MessageLogged.Connect([this](const Engine::LogMessage& message) {
      if (message.type == Engine::LogType::Error) errors.push_back(message.text);
    });
    ASSERT_NE(Tests::Service<Engine::SceneLoader>()->LoadScene("Demo"), nullptr);
  }
  [[nodiscard]] bool LoggedError(const std::string& text) const {
    return std::find(errors.begin(), errors.end(), text) != errors.end();
  }
  // Where the packed "BundlesConfig" puts the manifest cache, under the data folder.
  [[nodiscard]] std::filesystem::path CachedManifest() const {
    return game.DataFolder() / "GameConfigs" /
           Packages::ResourceSystem::Bundles::Configuration::ManifestFileName(TW::RH::Test::kManifestVersion);
  }

  std::vector<std::string> errors;
  // Declared after the error list and so destroyed before it, and both go before the base
  // fixture's game.
  Common::Connection connection;
};

TEST_F(DemoBundleTest, WithoutAManifestTheBundleCheckLogsItsFailureAndPutsNothingInTheScene) {
  ReloadDemo();
  ASSERT_NE(Find<TW::RH::Test>(), nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return LoggedError("Failed to load manifest"); }, 10));
  // The failure is already logged; the extra second gives a late Cube time to appear and fail the
  // test.
  RunSeconds(1.0);
  EXPECT_EQ(Object("Cube"), nullptr);
  EXPECT_FALSE(std::filesystem::exists(CachedManifest()));
}

TEST_F(DemoBundleTest, WithTheManifestAndItsBundleCachedTheBundledCubeIsPutInTheScene) {
  namespace Bundles = Packages::ResourceSystem::Bundles;
  const std::filesystem::path cache = game.DataFolder() / "GameData" / "Ab";
  std::filesystem::create_directories(cache);
  auto manifest = Bundles::Configuration::BundlesManifest::CreateEmpty();
  manifest.Set(Bundles::PackBundle(Tests::FixturesDir() / "Bundles" / "demo", "demo", 1, cache / "demo_1"));
  // An ofstream does not create folders, so the parent must exist or the manifest would silently
  // not be written.
  std::filesystem::create_directories(CachedManifest().parent_path());
  // The stream is a temporary that is flushed and closed at the end of this statement, so the
  // whole manifest is on disk before the scene is loaded again.
  std::ofstream(CachedManifest(), std::ios::binary) << manifest.ToJson();

  ReloadDemo();
  ASSERT_TRUE(game.RunUntil([&] { return Object("Cube") != nullptr; }, 60))
      << (errors.empty() ? std::string("no error") : errors.back());
  Engine::GameObject* cube = Object("Cube");
  EXPECT_NE(cube->GetComponent<Engine::Rendering::MeshRenderer>(), nullptr);
  EXPECT_EQ(cube->GetTransform().Position(), (Common::Vector3{0.0f, 0.5f, 3.0f}));
  // gtest evaluates the streamed part only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
