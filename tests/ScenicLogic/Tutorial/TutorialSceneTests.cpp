// The scene side of the tutorial on a test world: the actions' arrows and texts, the blockers, the window
// reporter's poll, the hub runner's pause and the arrow above a character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/SceneLoader.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Tutorial/TutorialActions.h"
#include "ScenicLogic/Tutorial/TutorialBlockers.h"
#include "ScenicLogic/Tutorial/TutorialData.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialPointers.h"
#include "ScenicLogic/Tutorial/TutorialReporters.h"
#include "ScenicLogic/Tutorial/TutorialRunners.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Tutorial {
namespace {

namespace SLT = TW::RH::ScenicLogic::Tutorial;

// Test bed for the tutorial's scene side: a test world with a real TutorialManager among its
// services. A test loads steps from inline JSON, builds the widgets or objects it needs, and
// advances the loop by a fixed number of frames. Actions are run either by hand, with
// ActionServices, or by a TutorialMetaController added to the world. Clicks are fed straight to
// the manager or through a reporter, so no pointer input is involved.
class TutorialScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The battle's layers, which the pointers' triggers are on.
    Engine::Physics::LoadPhysicsSettings(*scene_.resources, "Settings/Physics", scene_.world.Layers(),
                                         scene_.world.GetPhysics());
    auto config = std::make_shared<CoreLogic::Configurations::MainConfig>();
    config->EnableTutorial = true;
    // No battle stands behind this manager: the lazy battle dependency is empty and the provider
    // pointer is already expired. Steps loaded in these tests therefore use just click and
    // completed-step conditions.
    tutorial_ = std::make_shared<SLT::TutorialManager>(
        scene_.saves, nullptr, scene_.bus,
        CoreLogic::Container::LazyDependency<CoreLogic::BattleLogic::IBattleManager>({}),
        std::weak_ptr<CoreLogic::Container::IServiceProvider>(), config, nullptr);
    tutorial_->Setup();
    // The manager and the loader are registered before Install, and the scene is created last, so
    // objects a test puts into it find both services in place.
    scene_.services.AddInstance(tutorial_);
    scene_.services.AddInstance(loader_);
    scene_.Install();
    scene_.world.CreateScene("Test");
  }

  // `steps` is the inside of the JSON array: step objects parted by commas, without the brackets.
  // An empty string gives a tutorial with no steps. The parsed data stays in data_ for the rest of
  // the test, since LoadSteps is handed a reference to it.
  void Load(const std::string& steps) {
    data_ = SLT::TutorialData::FromJson(R"({"steps": [)" + steps + "]}");
    tutorial_->LoadSteps(*data_);
  }
  // An interface root with one element carrying `widget`.
  template <class W>
  W& AddWidget(const std::string& name, std::unique_ptr<Engine::Ui::Widget> widget) {
    // Each call makes a root of its own, with sort order 10. The select arrow's expected order of
    // 11 is counted from this number.
    Engine::Ui::Element& root = scene_.ui->CreateRoot(name + "Root", 10);
    root.Add<Engine::Ui::Canvas>();
    Engine::Ui::Element& element = root.AddChild(name);
    element.Add<Engine::Ui::Image>();
    // The cast is unchecked, so W must be the type of the widget passed in. The widget is attached
    // last, when the element already has its image.
    return static_cast<W&>(element.AttachWidget(std::move(widget)));
  }
  // What a runner hands its actions: the bed's services.
  static SLT::TutorialActionServices ActionServices() {
    // Reads the global provider, so it works only after SetUp has installed the services.
    return SLT::TutorialActionServices::From(*CoreLogic::Container::GlobalServiceProvider::GetProvider());
  }
  // Counts just the objects that carry a TutorialWorldArrow; another object of the same name would
  // not be found.
  int CountObjectsNamed(const std::string& name) {
    std::vector<SLT::TutorialWorldArrow*> arrows;
    scene_.world.FindObjectsOfType(arrows);
    int count = 0;
    for (auto* arrow : arrows) count += arrow->GetGameObject().Name() == name ? 1 : 0;
    return count;
  }

  // Must stay above loader_, whose initializer reads the world, components and resources: members
  // are built in the order of declaration.
  ScenicTestWorld scene_{ContentDir()};
  std::shared_ptr<Engine::SceneLoader> loader_ =
      std::make_shared<Engine::SceneLoader>(scene_.world, *scene_.components, *scene_.resources);
  std::shared_ptr<SLT::TutorialManager> tutorial_;
  std::shared_ptr<const SLT::TutorialData> data_;
};

// With no activating conditions the step is current as soon as it is loaded. It then stays current
// until a test reports a click on "done".
constexpr const char* kArrowStep = R"({"stepName": "Arrow", "activatedConditions": [], "completedConditions":
  [{"kind": "ConditionClickObjectData", "objectName": "done"}], "activatedActions": [
  {"kind": "ActionWorldArrowData", "position": {"x": 1, "y": 0, "z": 2}, "rotation": {"x": -90, "y": 0, )"
                                   R"("z": 0},
   "template": "Tutorial/TutorialWorldArrow"}]})";

TEST_F(TutorialScene, RunningTheWorldArrowTwiceLeavesOneArrowWhereTheActionSays) {
  Load(kArrowStep);
  // There is no runner in this world, so the action runs exactly when the test calls it.
  auto& action = *tutorial_->CurrentStep()->ActivatedAction().front();
  action.Run(ActionServices());
  action.Run(ActionServices());
  // Frames pass before the count so that an arrow given up by the second run has time to leave the
  // world.
  scene_.loop.Step(2);
  EXPECT_EQ(CountObjectsNamed("TutorialWorldArrow"), 1);
  auto* arrow = scene_.world.FindObjectOfType<SLT::TutorialWorldArrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_NEAR(arrow->GetTransform().Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(arrow->GetTransform().Position().z, 2.0f, 1e-4f);
  action.Stop();
  scene_.loop.Step(1);
  EXPECT_EQ(CountObjectsNamed("TutorialWorldArrow"), 0);
}

constexpr const char* kSelectStep =
    R"({"stepName": "Select", "activatedConditions": [], "completedConditions":
  [{"kind": "ConditionClickObjectData", "objectName": "done"}], "activatedActions": [
  {"kind": "ActionSelectObjectData", "objectName": "Play", "delay": 0.5, "position": {"x": 0, "y": 40, )"
    R"("z": 0},
   "template": "TutorialSelectArrow"}]})";

TEST_F(TutorialScene, TheSelectArrowComesAfterItsDelayOfRealTimeUnderItsTarget) {
  // The action finds its target by the reporter's object name, "Play", not by the element's name,
  // "PlayButton".
  auto& clicking =
      AddWidget<SLT::TutorialHelperClicking>("PlayButton", std::make_unique<SLT::TutorialHelperClicking>());
  clicking.SetObjectName("Play");
  scene_.loop.GetTime().SetTimeScale(0.0f);  // a paused game
  Load(kSelectStep);
  auto* action =
      dynamic_cast<SLT::ActionSelectObject*>(tutorial_->CurrentStep()->ActivatedAction().front().get());
  ASSERT_NE(action, nullptr);
  action->Run(ActionServices());
  // The delay of 0.5 s must end between the 20th and the 40th frame: at 60 frames a second, 20
  // frames are 0.33 s and 40 are 0.67 s. With the time scale at 0, a delay counted in game time
  // would never end.
  scene_.loop.Step(20);
  EXPECT_TRUE(action->CreatedObjects().empty());
  scene_.loop.Step(20);
  ASSERT_EQ(action->CreatedObjects().size(), 1u);
  Engine::Ui::Element* arrow = action->CreatedObjects().front();
  EXPECT_EQ(arrow->Parent(), &clicking.Owner());
  EXPECT_EQ(arrow->AnchoredPosition().y, 40.0f);
  const auto* canvas = arrow->Get<Engine::Ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // The root's order is 10, so the arrow is expected at 10 + 1 = 11 and draws over the button it
  // points at.
  EXPECT_EQ(canvas->SortOrder(), 11) << "one above the canvas it sits under";
  EXPECT_TRUE(arrow->Get<SLT::TutorialSelectArrow>()->IsPlaying());
}

TEST_F(TutorialScene, ASelectActionStoppedBeforeItsDelayOrWithoutATargetShowsNothing) {
  // This reporter is given no object name, so the scene holds a click reporter, but none that
  // answers to "Play".
  AddWidget<SLT::TutorialHelperClicking>("Other", std::make_unique<SLT::TutorialHelperClicking>());
  Load(kSelectStep);
  auto* action =
      dynamic_cast<SLT::ActionSelectObject*>(tutorial_->CurrentStep()->ActivatedAction().front().get());
  action->Run(ActionServices());
  // Ten frames are well short of the delay; the 60 after the stop go past it, so an arrow still
  // pending would show up.
  scene_.loop.Step(10);
  action->Stop();
  scene_.loop.Step(60);
  EXPECT_TRUE(action->CreatedObjects().empty()) << "stopped before its delay";
  action->Run(ActionServices());
  scene_.loop.Step(60);
  EXPECT_TRUE(action->CreatedObjects().empty()) << "no reporter named Play";
  // The target arrives after the second run's delay has passed. The search for it is over by then,
  // so a late target gets no arrow from that run.
  auto& late =
      AddWidget<SLT::TutorialHelperClicking>("Late", std::make_unique<SLT::TutorialHelperClicking>());
  late.SetObjectName("Play");
  scene_.loop.Step(60);
  EXPECT_TRUE(action->CreatedObjects().empty()) << "not retried";
}

TEST_F(TutorialScene, ASelectActionKeepsNoInterfaceAliveThatItWasRunWith) {
  // The action is the tutorial's and outlives the scene it showed itself in.
  Load(kSelectStep);
  auto* action =
      dynamic_cast<SLT::ActionSelectObject*>(tutorial_->CurrentStep()->ActivatedAction().front().get());
  ASSERT_NE(action, nullptr);
  // A separate interface system is used here because the bed holds on to its own, whose lifetime
  // would prove nothing.
  auto services = ActionServices();
  services.ui = std::make_shared<Engine::Ui::UiSystem>();
  const std::weak_ptr<Engine::Ui::UiSystem> ui = services.ui;
  action->Run(services);
  // Drops the test's only owning reference while the delay is still running. Had Run stored a
  // shared pointer, the weak one would not have expired.
  services = {};
  EXPECT_TRUE(ui.expired());
  // The pending delay now runs out with no interface left, which the action has to survive without
  // creating anything.
  scene_.loop.Step(60);
  EXPECT_TRUE(action->CreatedObjects().empty()) << "its delay ended with the interface gone";
}

TEST_F(TutorialScene, ABlockerUnlocksWhenItsStepStartsAndNeverLocksAgain) {
  // The blocker is filled from JSON before it is attached, so it knows its step and sprite from
  // its first moment in the scene.
  auto blocker = std::make_unique<SLT::TutorialBlockerBottomButton>();
  Engine::Ui::ReadWidget(
      *blocker,
      nlohmann::json{{"stepToUnlock", "Talents"}, {"iconImage", "Icon"}, {"lockedSprite", "Crystall_Gray"}});
  auto& locked = AddWidget<SLT::TutorialBlockerBottomButton>("Talents", std::move(blocker));
  // This is the child that iconImage names. It is added after the blocker is attached but before
  // the first frame, and the gray sprite is expected after that frame.
  locked.Owner().AddChild("Icon").Add<Engine::Ui::Image>();
  // Talents waits for Play to complete, and its own completion hangs on a click on "never", which
  // is not sent. It thus stays current while the blocker is examined.
  Load(R"({"stepName": "Play", "activatedConditions": [], "completedConditions":
             [{"kind": "ConditionClickObjectData", "objectName": "Play"}], "activatedActions": []},
          {"stepName": "Talents", "activatedConditions": [{"kind": "ConditionCompletedStepData", )"
       R"("stepName": "Play"}],
           "completedConditions": [{"kind": "ConditionClickObjectData", "objectName": "never"}], )"
       R"("activatedActions": [],
           "stepsToBreak": ["Play"]})");
  scene_.loop.Step(1);
  auto* image = locked.Owner().Get<Engine::Ui::Image>();
  auto* icon = locked.Owner().Find("Icon")->Get<Engine::Ui::Image>();
  EXPECT_TRUE(locked.IsLocked());
  EXPECT_FALSE(image->PointerHits());
  EXPECT_EQ(icon->Sprite(), "Crystall_Gray");
  // One call completes Play, starts Talents and opens the blocker. No frame is stepped before the
  // checks, so the unlock cannot depend on an update.
  tutorial_->SetClickedObject("Play");
  ASSERT_EQ(tutorial_->CurrentStep()->StepName(), "Talents");
  EXPECT_FALSE(locked.IsLocked()) << "unlocked at the start, before the step completes";
  EXPECT_TRUE(image->PointerHits());
  EXPECT_EQ(icon->Sprite(), "");
  // Broken off, the step and the one it names are pending again; the blocker stays open.
  tutorial_->BreakCurrentState();
  // Play had been completed by the click; it is pending again because Talents lists it in
  // stepsToBreak.
  EXPECT_FALSE(tutorial_->IsStepCompleted("Play"));
  EXPECT_FALSE(locked.IsLocked());
  EXPECT_TRUE(image->PointerHits());
}

TEST_F(TutorialScene, WithTheTutorialOffABlockerKeepsItsAuthoredLook) {
  // Switched off before the blocker exists, so the blocker never sees a tutorial that is on.
  tutorial_->SetIsEnable(false);
  auto blocker = std::make_unique<SLT::TutorialBlockerBottomButton>();
  Engine::Ui::ReadWidget(
      *blocker,
      nlohmann::json{{"stepToUnlock", "Talents"}, {"iconImage", "Icon"}, {"lockedSprite", "Crystall_Gray"}});
  auto& locked = AddWidget<SLT::TutorialBlockerBottomButton>("Talents", std::move(blocker));
  // The icon gets a sprite of its own so that a swap to the locked one would be noticed.
  locked.Owner().AddChild("Icon").Add<Engine::Ui::Image>().SetSprite("talents");
  scene_.loop.Step(2);
  EXPECT_TRUE(locked.Owner().Get<Engine::Ui::Image>()->PointerHits());
  EXPECT_EQ(locked.Owner().Find("Icon")->Get<Engine::Ui::Image>()->Sprite(), "talents");
}

// The click reporter and the scene-object reporter tell the tutorial of the scene they were made in;
// while that tutorial is off they tell it nothing.
TEST_F(TutorialScene, TheClickAndSceneObjectReportersTellTheTutorialOnlyWhileItIsOn) {
  Load(R"({"stepName": "Play", "activatedConditions": [], "completedConditions":
             [{"kind": "ConditionClickObjectData", "objectName": "Play"}], "activatedActions": []})");
  // Off comes first: the pass with the tutorial on completes Play, after which a wrongly delivered
  // click could no longer be told apart.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    tutorial_->SetIsEnable(on);
    auto& clicking = AddWidget<SLT::TutorialHelperClicking>(on ? "PlayOn" : "PlayOff",
                                                            std::make_unique<SLT::TutorialHelperClicking>());
    clicking.SetObjectName("Play");
    Engine::GameObject& gate = scene_.world.CreateGameObject("Gate");
    gate.AddComponent<SLT::TutorialHelperActiveSceneNode>();
    // The scene-object reporter gets a frame to report its object; the click reporter is then
    // called directly.
    scene_.loop.Step(1);
    clicking.PushObjectName();
    EXPECT_EQ(tutorial_->IsStepCompleted("Play"), on);
    EXPECT_EQ(tutorial_->ActiveSceneNodes(),
              on ? std::vector<std::string>{"Gate"} : std::vector<std::string>{});
    // Deactivating the object takes its name off the list at once, with no frame in between. The
    // next pass makes a new "Gate" beside this inactive one.
    gate.SetActive(false);
    EXPECT_TRUE(tutorial_->ActiveSceneNodes().empty());
  }
}

TEST_F(TutorialScene, AWindowShownAndHiddenWithinOnePollIsNotReported) {
  Load("");
  auto reporter = std::make_unique<SLT::TutorialHelperWindow>();
  Engine::Ui::ReadWidget(*reporter, nlohmann::json{{"windowName", "Shop"}});
  auto& window = AddWidget<SLT::TutorialHelperWindow>("Shop", std::move(reporter));
  // The reporter takes the enabled state of this canvas for the window being shown. It is added
  // before the first frame, which makes the first report.
  auto& canvas = window.Owner().Add<Engine::Ui::Canvas>();
  scene_.loop.Step(2);  // the first frame reports the window shown; the poll runs every 30 frames from it
  EXPECT_EQ(tutorial_->ActiveWindow(), "Shop");
  canvas.SetEnabled(false);
  // Forty frames are longer than the 30 between polls, so at least one poll finds the canvas
  // disabled.
  scene_.loop.Step(40);
  EXPECT_TRUE(tutorial_->Windows().empty());
  // Shown and hidden again between two polls: never reported.
  scene_.loop.Step(3);
  // Counting from the first frame as 1, polls fall at about frames 31 and 61. The canvas is
  // enabled after frame 45 and disabled after frame 50, so both polls miss it.
  canvas.SetEnabled(true);
  scene_.loop.Step(5);
  canvas.SetEnabled(false);
  scene_.loop.Step(40);
  EXPECT_TRUE(tutorial_->Windows().empty());
  canvas.SetEnabled(true);
  scene_.loop.GetTime().SetTimeScale(0.0f);  // the poll runs on real time
  scene_.loop.Step(35);
  EXPECT_EQ(tutorial_->ActiveWindow(), "Shop");
}

TEST_F(TutorialScene, DestroyingAReporterNeverReportedOpenLeavesTheStack) {
  Load("");
  // Put on the stack by hand, without a reporter: it is the entry that a careless removal would
  // take away.
  tutorial_->SetOpenWindow("Kept");
  auto reporter = std::make_unique<SLT::TutorialHelperWindow>();
  Engine::Ui::ReadWidget(*reporter, nlohmann::json{{"windowName", "Hidden"}});
  auto& window = AddWidget<SLT::TutorialHelperWindow>("Hidden", std::move(reporter));
  // Disabled before the first frame, so the reporter has nothing to report when it starts.
  window.Owner().Add<Engine::Ui::Canvas>().SetEnabled(false);
  scene_.loop.Step(2);
  // Destroys the whole root that AddWidget made, and the reporter with it; `window` must not be
  // used after this.
  window.Owner().Parent()->Destroy();
  scene_.loop.Step(2);
  EXPECT_EQ(tutorial_->Windows(), std::vector<std::string>{"Kept"});
  EXPECT_EQ(tutorial_->ActiveWindow(), "Kept");
}

TEST_F(TutorialScene, AnUnblockRunsTheCurrentStepsActionsAgainAndOneArrowRemains) {
  Load(kArrowStep);
  auto& runnerObject = scene_.world.CreateGameObject("Runner");
  auto& runner = runnerObject.AddComponent<SLT::TutorialMetaController>();
  scene_.loop.Step(2);
  EXPECT_EQ(runner.Actions().RunningCount(), 1u);
  EXPECT_EQ(CountObjectsNamed("TutorialWorldArrow"), 1);
  // The two events come with no frame between them; the unblock alone makes the runner start the
  // actions again.
  scene_.bus->PushEvent(ScenicLogic::BlockEventSystemEvent{});
  scene_.bus->PushEvent(ScenicLogic::UnblockEventSystemEvent{});
  scene_.loop.Step(2);
  // The count is of runs, not of arrows: one from the step's start and one from the unblock. The
  // second run replaced the first one's arrow, so a single object remains.
  EXPECT_EQ(runner.Actions().RunningCount(), 2u) << "the actions run twice until the next stop";
  EXPECT_EQ(CountObjectsNamed("TutorialWorldArrow"), 1);
  // Completing the step stops both runs, and their arrow goes with them.
  tutorial_->SetClickedObject("done");
  scene_.loop.Step(2);
  EXPECT_EQ(runner.Actions().RunningCount(), 0u);
  EXPECT_EQ(CountObjectsNamed("TutorialWorldArrow"), 0);
}

TEST_F(TutorialScene, WhilePausedAStepThatStartsRunsItsActionsAtTheUnblock) {
  Load(std::string(R"({"stepName": "Wait", "activatedConditions": [], "activatedActions": [],
      "completedConditions": [{"kind": "ConditionClickObjectData", "objectName": "go"}]},)") +
       R"({"stepName": "Arrow", "activatedConditions": [{"kind": "ConditionCompletedStepData", "stepName": )"
       R"("Wait"}],
      "completedConditions": [{"kind": "ConditionClickObjectData", "objectName": "done"}], )"
       R"("activatedActions": [
      {"kind": "ActionWorldArrowData", "template": "Tutorial/TutorialWorldArrow"}]})");
  auto& runner = scene_.world.CreateGameObject("Runner").AddComponent<SLT::TutorialMetaController>();
  // No frame has run since the runner was added, so it must hear this event from the moment it is
  // added; otherwise the arrow would appear below.
  scene_.bus->PushEvent(ScenicLogic::BlockEventSystemEvent{});
  // Completes Wait and thereby starts Arrow while the runner is paused.
  tutorial_->SetClickedObject("go");
  scene_.loop.Step(2);
  EXPECT_EQ(CountObjectsNamed("TutorialWorldArrow"), 0);
  scene_.bus->PushEvent(ScenicLogic::UnblockEventSystemEvent{});
  scene_.loop.Step(2);
  EXPECT_EQ(CountObjectsNamed("TutorialWorldArrow"), 1);
  // One run, not the two of an unblock during a running step: the start under the pause left none
  // behind.
  EXPECT_EQ(runner.Actions().RunningCount(), 1u);
}

TEST_F(TutorialScene, AnNpcArrowOfACharacterVisitedInAnEarlierRunIsGoneAtItsStart) {
  // The visit is recorded before any arrow exists, as it would be from an earlier run.
  tutorial_->VisitNpc("Angel");
  auto& visited = scene_.world.CreateGameObject("Angel");
  auto& arrowObject = scene_.world.CreateGameObject("NpcArrow");
  // Both arrow objects share one name, so the character is known by the parent. The parent is
  // therefore set before the component is added.
  arrowObject.GetTransform().SetParent(&visited.GetTransform());
  auto& arrow = arrowObject.AddComponent<SLT::NpcArrow>();
  auto& fresh = scene_.world.CreateGameObject("Demon");
  auto& freshArrowObject = scene_.world.CreateGameObject("NpcArrow");
  freshArrowObject.GetTransform().SetParent(&fresh.GetTransform());
  auto& sprite = scene_.world.CreateGameObject("Sprite");
  sprite.GetTransform().SetParent(&freshArrowObject.GetTransform());
  auto& freshArrow = freshArrowObject.AddComponent<SLT::NpcArrow>();
  freshArrow.arrowSprite = Engine::Handle<Engine::GameObject>(sprite);
  // Handles can be asked whether their component still lives, whereas the reference to the first
  // arrow is dead once that arrow is destroyed.
  const Engine::Handle<SLT::NpcArrow> gone(arrow), kept(freshArrow);
  scene_.loop.Step(30);
  EXPECT_FALSE(gone.IsAlive());
  ASSERT_TRUE(kept.IsAlive());
  // The parents stand at the origin, so the world height equals the height of the bobbing itself.
  const float y = sprite.GetTransform().Position().y;
  EXPECT_GT(y, 1.0f);
  EXPECT_LT(y, 2.0f) << "bobbing from 1 to 2";
}

}  // namespace
}  // namespace TW::RH::Tests::Tutorial
