// The battle scene: the root's start-up, the stage built from its level, the hero's entrance and respawn,
// the HUD's input and pause, the input switch, and the played scenario of a hero who walks and dies,
// which ends the run.
#include <gtest/gtest.h>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "DebugModule/CheatPanel.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tasks/UnobservedFailures.h"
#include "EventRecorder.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/Levels/Mover.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/BattleSceneBed.h"
#include "ScenicLogic/Common/UI/EventSystemController.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "UnobservedFailureLog.h"

namespace TW::RH::Tests::Hero {
namespace {

// Journals ReloadCharacterEvent beside the scene's records.
class ReloadJournal final : public CL::Events::Receiver {
 public:
  // The lines go into the vector passed in rather than one of its own, so the reload event takes
  // its place in order among the scene's other records. The class keeps only a reference, so that
  // vector must outlive it; in the scenario the bed is declared first and is therefore destroyed
  // last.
  ReloadJournal(CL::Events::EventManager& bus, std::vector<std::string>& lines) : lines_(lines) {
    bus.SubscribeTo<&ReloadJournal::OnReload>(this);
  }

 private:
  void OnReload(const CL::Characters::ReloadCharacterEvent&) { lines_.push_back("ReloadCharacterEvent"); }
  std::vector<std::string>& lines_;
};

// One bed runs through the whole life of a battle, so each part starts from the state the one
// before it left. The journal is never cleared on the way, and the comparison at the end covers
// everything from the load to the death.
TEST(BattleScenario, TheHeroEntersWalksAndDiesAndTheRunEndsAsRecorded) {
  BattleSceneBed bed;
  ReloadJournal reloads(*bed.scene.bus, bed.journal->lines);
  bed.LoadBattle();
  bed.StepUntilLoaded();

  // The entrance: dropped from above the start marker, landed about 1.5 s later.
  const Vector3 start = bed.StartMarker();
  EXPECT_NEAR(start.z, (1 - 10.5f) * 1.2f, 1e-4f) << "the level's start cell";
  // At 60 frames a second the 1.5 s drop takes 90 frames, and 1.6 s gives 96, which leaves room
  // for the mover's frame of lag.
  bed.scene.loop.Advance(1.6);
  EXPECT_NEAR(glm::distance(bed.Position(), start), 0.0f, 1e-4f);
  EXPECT_FALSE(bed.spawner->CurrentMover()->IsMoving());

  // Two seconds under a held stick: the same distance in every physics step.
  bed.HoldStick(1.0f, 0.0f);
  std::vector<float> steps;
  Vector3 last = bed.Position();
  for (int frame = 0; frame < 120; ++frame) {
    bed.scene.loop.Step();
    steps.push_back(bed.Position().x - last.x);
    last = bed.Position();
  }
  // The stick is fed in the frame's update, so the first push comes with the second step.
  ASSERT_EQ(steps.size(), 120u);
  // The walk is 2 units a second, or 2/60 per frame. Indices 0 and 1 are left out because the push
  // is only starting there. The total below counts 118 full steps, about 3.93 units, and its
  // tolerance of 0.05 is wider than one step of 0.033, so it does not matter whether the step at
  // index 1 already moved him.
  for (size_t i = 2; i < steps.size(); ++i) EXPECT_NEAR(steps[i], 2.0f / 60.0f, 1e-4f) << "step " << i;
  EXPECT_NEAR(bed.Position().x - start.x, 2.0f * 118.0f / 60.0f, 0.05f);
  EXPECT_NEAR(bed.Position().z, start.z, 1e-4f);
  bed.HoldStick(0.0f, 0.0f);
  bed.scene.loop.Step(2);

  // Killed: everything stops; the death animation's end completes the battle: he stays down and the
  // run ends behind the loading screen, which takes the player to the hub.
  EventRecorder<SL::SceneManagement::SceneShowLoaderEvent> loaders(*bed.scene.bus);
  bed.view->Kill();
  EXPECT_FALSE(bed.view->IsStepLoopRunning());
  bed.scene.loop.Step(30);
  // Taken after half a second of lying dead, so the later comparison is about the battle's end
  // alone and not about any movement while he falls.
  const Vector3 fallen = bed.Position();
  bed.scene.bus->PushEvent(SL::Battle::BattleCompletedEvent{});
  // The recorder has been listening since before the kill. A count of 1 therefore also says that
  // neither the death nor the 30 frames after it asked for the loading screen; the completed
  // battle did.
  EXPECT_EQ(loaders.Count(), 1u) << "the way back to the hub starts at once";
  EXPECT_FALSE(bed.session.battle->IsChapterLoaded()) << "the stage is being left";
  bed.scene.loop.Step(30);
  EXPECT_FALSE(bed.view->IsStepLoopRunning()) << "no rise";
  EXPECT_NEAR(glm::distance(bed.Position(), fallen), 0.0f, 1e-4f) << "not moved to the respawn point";

  // The whole list is compared, so an extra, missing or reordered record fails. The reload event
  // comes before the stick is switched on, because that happens only at the landing. The death
  // adds no joystick record, although it hides the stick.
  EXPECT_EQ(bed.journal->lines, (std::vector<std::string>{
                                    "JoystickEventData off",
                                    "StageLoadedEvent",
                                    "GameLoaded",
                                    "ReloadCharacterEvent",
                                    "JoystickEventData on",
                                    "PlayerDeath ",
                                }));
}

// The start-up is checked frame by frame: after the first step nothing has happened, after the
// second the hero is active but the stage is not there, and after the third the stage is loaded.
// Both flags are read around the steps, so loading too early fails just as loading too late does.
TEST(BattleRoot, TheStageLoadsOnlyTwoFramesAfterTheRootStarts) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.scene.loop.Step();
  EXPECT_FALSE(bed.root->IsStageLoaded());
  EXPECT_FALSE(bed.heroObject->ActiveSelf());
  bed.scene.loop.Step();
  EXPECT_TRUE(bed.heroObject->ActiveSelf()) << "activated after one frame";
  EXPECT_FALSE(bed.root->IsStageLoaded());
  bed.scene.loop.Step();
  EXPECT_TRUE(bed.root->IsStageLoaded());
  EXPECT_EQ(bed.root->PlayerController(), bed.view);
  EXPECT_TRUE(bed.session.battle->IsChapterLoaded());
  auto* projectiles = bed.scene.world.FindObjectOfType<SL::Battle::Shooting::ProjectileManager>();
  ASSERT_NE(projectiles, nullptr);
  EXPECT_NE(projectiles->PoolTable(), nullptr) << "the projectile pool table over the battle's asset table";
}

// The start-up's error reaches no caller: LoadBattle returns normally and the failure turns up
// only in the log of unobserved failures. The log is created before LoadBattle so that it is
// already listening when the start-up stops.
TEST(BattleRoot, WithoutASessionHeroTheStartUpStopsAndIsReported) {
  BattleSceneBed bed(false);
  UnobservedFailureLog unobserved;
  bed.LoadBattle();
  bed.scene.loop.Step(5);
  EXPECT_FALSE(bed.root->IsStageLoaded());
  const auto& failures = unobserved.failures;
  // Exactly one failure is required before the first is read. Only a part of its text is matched,
  // so the rest of the message may change.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("before the battle session has its hero"), std::string::npos);
}

// Journals the records of a battle reload; keeps the loading screen's shown-callback for the test to run.
class ReloadSteps final : public CL::Events::Receiver {
 public:
  // All five handlers write to one list, which is what lets the tests check the order between
  // different kinds of event. Create it after the battle has loaded, or the records of the first
  // load are counted too.
  explicit ReloadSteps(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&ReloadSteps::OnHide>(this);
    bus.SubscribeTo<&ReloadSteps::OnUnblock>(this);
    bus.SubscribeTo<&ReloadSteps::OnShowLoader>(this);
    bus.SubscribeTo<&ReloadSteps::OnHideLoader>(this);
    bus.SubscribeTo<&ReloadSteps::OnReload>(this);
  }
  std::vector<std::string> lines;
  // Empty until a loader event arrives, so a test has to check it before calling it. A second
  // loader event would replace the first one's callback.
  std::function<void()> shown;

 private:
  void OnHide(const SL::Battle::HideActiveBattleWindowEvent&) {
    lines.push_back("HideActiveBattleWindowEvent");
  }
  void OnUnblock(const SL::UnblockEventSystemEvent&) { lines.push_back("UnblockEventSystemEvent"); }
  void OnShowLoader(const SL::SceneManagement::SceneShowLoaderEvent& e) {
    lines.push_back("SceneShowLoaderEvent");
    // Kept and not run: the reload stays halted behind the loading screen until the test decides
    // that the screen is up.
    shown = e.CompleteCallback;
  }
  void OnHideLoader(const SL::SceneManagement::SceneHideLoaderEvent&) {
    lines.push_back("SceneHideLoaderEvent");
  }
  void OnReload(const CL::Characters::ReloadCharacterEvent&) { lines.push_back("ReloadCharacterEvent"); }
};

// The reload has two halves. The event at once hides the window, unblocks input and asks for the
// loading screen; the rest waits for the screen's callback, which the test runs itself.
TEST(BattleRoot, AChangeOfHeroReloadsTheBattleBehindTheLoadingScreen) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  ReloadSteps steps(*bed.scene.bus);
  bed.scene.bus->PushEvent(SL::Meta::UI::Screens::InventoryScreen::CharacterSelect::HeroGlobalChangedEvent{});
  EXPECT_FALSE(bed.session.battle->IsChapterLoaded()) << "the stage is being reloaded";
  EXPECT_EQ(steps.lines, (std::vector<std::string>{"HideActiveBattleWindowEvent", "UnblockEventSystemEvent",
                                                   "SceneShowLoaderEvent"}));
  ASSERT_TRUE(steps.shown);
  steps.shown();
  bed.scene.loop.Step();
  // The list still holds the first three records. The second half adds the loader's hiding and the
  // hero's reload, then hides the window and unblocks input once more, so that pair is expected
  // twice.
  EXPECT_EQ(steps.lines,
            (std::vector<std::string>{"HideActiveBattleWindowEvent", "UnblockEventSystemEvent",
                                      "SceneShowLoaderEvent", "SceneHideLoaderEvent", "ReloadCharacterEvent",
                                      "HideActiveBattleWindowEvent", "UnblockEventSystemEvent"}));
}

TEST(BattleRoot, ABossFallCompletesTheStageAndLeavingShowsTheResultsThenStartsOver) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  int completed = 0;
  const auto connection = bed.session.battle->StageCompleted().Connect([&] { ++completed; });
  // An ordinary kill goes first to show that a monster's fall alone does not complete the stage.
  // The second event differs in its id and in both flags.
  bed.scene.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("mob_a", false, false));
  EXPECT_EQ(completed, 0);
  bed.scene.bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("mob_boss_1", true, true));
  EXPECT_EQ(completed, 1);

  Tests::EventRecorder<SL::Battle::BattleShowWindowEvent> requests(*bed.scene.bus);
  bed.scene.bus->PushEvent(SL::Battle::BattleExitEvent{});
  ASSERT_EQ(requests.Of<SL::Battle::BattleShowWindowEvent>().size(), 1u);
  const auto& request = requests.Of<SL::Battle::BattleShowWindowEvent>().front();
  EXPECT_TRUE(request.CloseActive) << "the pause window makes way";
  // The cast gives null if the request carries no data or data of another window. The check that
  // follows tests the pointer before the callback, so neither is used when absent.
  const auto results =
      std::dynamic_pointer_cast<SL::Battle::Types::FinishBattleWindowData>(request.windowData);
  ASSERT_TRUE(results && results->Callback);
  EXPECT_TRUE(bed.session.battle->IsChapterLoaded()) << "nothing reloads while the results show";
  ReloadSteps steps(*bed.scene.bus);
  results->Callback();
  EXPECT_FALSE(bed.session.battle->IsChapterLoaded()) << "closing the results starts the battle over";
  // The list ends at the loader request because the shown-callback is never run here; the battle
  // stays in the first half of its reload.
  EXPECT_EQ(steps.lines, (std::vector<std::string>{"HideActiveBattleWindowEvent", "UnblockEventSystemEvent",
                                                   "SceneShowLoaderEvent"}));
}

// Colliders are counted by object name and trigger flag. Gate names are matched by their
// beginning, so a suffix does not matter, and the solid cells of a gate are told apart from the
// zone that opens it by IsTrigger.
TEST(BattleStage, TheLevelsBlocksStandOnTheirCellsInsideABorder) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  std::vector<Engine::Physics::BoxCollider*> boxes;
  bed.scene.world.FindObjectsOfType(boxes);
  int walls = 0, gates = 0, gateZones = 0, borders = 0;
  for (const auto* box : boxes) {
    const std::string& name = box->GetGameObject().Name();
    walls += name == "Wall";
    gates += name.rfind("Gate", 0) == 0 && !box->IsTrigger();
    gateZones += name.rfind("Gate", 0) == 0 && box->IsTrigger();
    borders += name == "Border";
  }
  // 2 x 4 + 3 = 11 wall cells; the gates below give 2 x 3 = 6 solid boxes.
  EXPECT_EQ(walls, 11) << "2 walls of 4 cells beside the first gate and one of 3 behind the second";
  EXPECT_EQ(gates, 6) << "2 gates of 3 cells";
  EXPECT_EQ(gateZones, 2) << "one trigger over each gate";
  EXPECT_EQ(borders, 4);
  // A wall cell blocks the hero: he walks into the row of walls and stops before it (west of the gate,
  // which would open for him).
  bed.scene.loop.Advance(1.6);
  // Three units are two and a half cells of 1.2, enough to line him up with the wall instead of
  // the gate. It has to wait until the entrance is over, since the mover sets his position while
  // he drops.
  bed.heroObject->GetTransform().SetPosition(bed.Position() + Vector3(-3.0f, 0.0f, 0.0f));
  bed.HoldStick(0.0f, 1.0f);
  bed.scene.loop.Advance(4.0);
  // The row's centre is at (5 - 10.5) x 1.2 = -6.6, and half a cell in front of it is -7.2. He
  // starts at -11.4, and at 2 units a second the 4 s would take him to about -3.4, so without the
  // wall he would be well past the limit.
  EXPECT_LT(bed.Position().z, (5 - 10.5f) * 1.2f - 0.6f) << "in front of the gate row";
}

TEST(HeroSpawner, TheEntranceDropsFromAboveTheMarkerWithTheCameraZoomingOut) {
  BattleSceneBed bed;
  bed.LoadBattle();
  auto* camera = Engine::Rendering::SceneCamera::Main(bed.scene.world);
  // Read before the stage loads, because the entrance shrinks the size as soon as it starts.
  const float fullSize = camera->lens.orthographicSize;
  bed.StepUntilLoaded();
  const Vector3 start = bed.StartMarker();
  // The drop begins further back as well as higher: a start z of -11.4 gives -11.4 x 1.2 = -13.68.
  // StepUntilLoaded returns before the mover has moved him, so the exact starting point can be
  // checked.
  const Vector3 from{start.x, start.y + 10.0f, start.z * 1.2f};
  EXPECT_NEAR(glm::distance(bed.Position(), from), 0.0f, 1e-4f) << "(S.x, S.y + 10, S.z x 1.2)";
  EXPECT_NEAR(camera->lens.orthographicSize, fullSize * 0.7f, 1e-4f);
  bed.scene.loop.Advance(0.8);
  EXPECT_NEAR(camera->lens.orthographicSize, fullSize, 1e-4f) << "back to its size after 0.75 s";
  EXPECT_GT(bed.Position().y, 0.1f);
  // Lands about one frame after 1.5 s: the move trails its progress by a frame.
  bed.scene.loop.Step(90 - 48);
  EXPECT_GT(bed.Position().y, 0.05f);
  EXPECT_TRUE(bed.spawner->CurrentMover()->IsMoving());
  bed.scene.loop.Step(2);
  EXPECT_NEAR(glm::distance(bed.Position(), start), 0.0f, 1e-5f);
  EXPECT_FALSE(bed.spawner->CurrentMover()->IsMoving());
}

TEST(HeroSpawner, ARespawnPlacesHimAtTheRespawnMarkerWithoutEntrance) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  bed.scene.loop.Advance(1.6);
  auto* camera = Engine::Rendering::SceneCamera::Main(bed.scene.world);
  // By now the entrance's zoom, 0.75 s long, is over, so this is the resting size and any change
  // after it would come from the respawn.
  const float size = camera->lens.orthographicSize;
  bed.journal->lines.clear();
  bed.spawner->SpawnPlayer(false);
  EXPECT_NEAR(glm::distance(bed.Position(), bed.RespawnMarker()), 0.0f, 1e-5f);
  bed.scene.loop.Step(10);
  EXPECT_TRUE(bed.journal->lines.empty()) << "no joystick change";
  EXPECT_FLOAT_EQ(camera->lens.orthographicSize, size) << "no zoom";
}

TEST(HeroSpawner, AWaitingLevelUpOpensTheAbilityChoiceHalfASecondAfterTheLanding) {
  for (const bool pending : {false, true}) {
    BattleSceneBed bed;
    bed.LoadBattle();
    bed.StepUntilLoaded();
    // Initialize is called again to put the test's own answer in place of the battle's check for a
    // waiting level-up. The SpawnPlayer after it starts a fresh entrance over the one that loading
    // began.
    bed.spawner->Initialize(*bed.view, [pending] { return pending; });
    bed.spawner->SpawnPlayer(true);
    // Cleared after the spawn, so that whatever the start of the entrance records is left out and
    // the first line to appear is the landing's.
    bed.journal->lines.clear();
    int frames = 0;
    // The limit of 120 frames is 2 s, longer than the drop. If he never lands, the check below
    // fails instead of the loop running for ever.
    while (bed.journal->lines.empty() && frames < 120) {
      bed.scene.loop.Step();
      ++frames;
    }
    ASSERT_EQ(bed.journal->lines, std::vector<std::string>{"JoystickEventData on"}) << pending;
    // 29 frames are just short of 0.5 s and the 30th reaches it, so the choice is caught on its
    // exact frame. Without a waiting level-up the same frame must add nothing.
    bed.scene.loop.Step(29);
    EXPECT_EQ(bed.journal->lines.size(), 1u) << "not before 0.5 s";
    bed.scene.loop.Step(1);
    if (pending) {
      ASSERT_EQ(bed.journal->lines.size(), 2u);
      EXPECT_EQ(bed.journal->lines.back(), "BattleShowWindowEvent LevelUpWindow");
    } else {
      EXPECT_EQ(bed.journal->lines.size(), 1u);
    }
  }
}

TEST(HeroSpawner, ANewEntranceReplacesTheLastOneAndDropsItsWaitingChoice) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  bed.spawner->Initialize(*bed.view, [] { return true; });
  // 92 frames are enough to land but well short of the 30 further frames after which the choice
  // would open, so the respawn below comes during that wait.
  bed.scene.loop.Step(92);
  bed.journal->lines.clear();
  bed.spawner->SpawnPlayer(false);
  bed.scene.loop.Step(60);
  EXPECT_TRUE(bed.journal->lines.empty()) << "the choice of the first entrance is dropped";
  bed.spawner->SpawnPlayer(true);
  // Half of the 90-frame drop. Had the replaced entrance gone on, it would have landed about 45
  // frames into the next one, inside the 92 frames stepped below, and the stick would have been
  // switched on twice.
  bed.scene.loop.Step(45);
  bed.spawner->SpawnPlayer(true);
  EXPECT_TRUE(bed.spawner->CurrentMover()->IsMoving());
  bed.scene.loop.Step(92);
  EXPECT_EQ(std::count(bed.journal->lines.begin(), bed.journal->lines.end(), "JoystickEventData on"), 1)
      << "only the last entrance lands";
}

TEST(MoverTest, WithNoTimeTheTargetIsAtTheEndAndCalledBackAtOnce) {
  ScenicTestWorld scene{ContentDir()};
  auto& object = scene.world.CreateGameObject("Target");
  // Zero and negative times take the same path: the target is put at the end and the callback runs
  // inside StartMove, with no frame stepped. Callers must therefore be ready for it before
  // StartMove returns.
  for (const float time : {0.0f, -1.0f}) {
    SL::Battle::Levels::Mover mover(object, {0, 5, 0}, {1, 0, 1}, *scene.timers, scene.loop.GetTime());
    int called = 0;
    mover.StartMove(time, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(object.GetTransform().Position(), Vector3(1, 0, 1));
    EXPECT_FALSE(mover.IsMoving());
  }
  SL::Battle::Levels::Mover mover(object, {0, 0, 0}, {0, 0, 3}, *scene.timers, scene.loop.GetTime());
  int called = 0;
  mover.StartMove(0.5f, [&] { ++called; });
  scene.loop.Step(2);
  // 0.5 s is 30 frames. After two steps the progress is 2/30, but the target stands at 1/30 of the
  // 3 units, which is 0.1.
  EXPECT_NEAR(object.GetTransform().Position().z, 3.0f / 30.0f, 1e-5f) << "one frame behind its progress";
  mover.Dispose();
  // One second, twice the length of the move: disposing drops the callback for good and does not
  // run it early.
  scene.loop.Step(60);
  EXPECT_EQ(called, 0);
  mover.StartMove(0.5f, [&] { ++called; });
  EXPECT_EQ(called, 0) << "nothing once disposed";
}

TEST(BattleHud, PausingTakesThePointerInputAndLetsTheStickGo) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  bed.scene.loop.Advance(1.6);
  auto* joystick = bed.ui->GetJoystick();
  ASSERT_NE(joystick, nullptr);
  bed.HoldStick(1.0f, 0.0f);
  bed.scene.loop.Step();
  EXPECT_TRUE(joystick->IsPressed());
  {
    // The pause lasts as long as this holder, so the inner block's end is what resumes the game.
    // The stick is still held throughout, which shows that the HUD lets it go by itself.
    auto pause = bed.scene.pause->HoldPause();
    EXPECT_FALSE(bed.ui->GameHudRaycaster()->RaycasterEnabled());
    EXPECT_FALSE(joystick->IsPressed());
    bed.scene.loop.Step(3);
    EXPECT_FALSE(joystick->IsPressed()) << "no feed while the HUD takes no input";
  }
  EXPECT_TRUE(bed.ui->GameHudRaycaster()->RaycasterEnabled());
  // The stick is let go for a frame and then held again, so the press seen below is a new one made
  // after the pause.
  bed.HoldStick(0.0f, 0.0f);
  bed.scene.loop.Step();
  bed.HoldStick(1.0f, 0.0f);
  bed.scene.loop.Step();
  EXPECT_TRUE(joystick->IsPressed());
}

TEST(BattleHud, TheDeveloperPanelComesOnlyWithCheats) {
  for (const bool cheats : {false, true}) {
    BattleSceneBed bed;
    // Set before LoadBattle, since the interface is built while the battle loads.
    bed.config->EnableCheats = cheats;
    bed.LoadBattle();
    bed.StepUntilLoaded();
    ASSERT_EQ(bed.ui->CheatPanel() != nullptr, cheats);
    if (cheats) {
      EXPECT_FALSE(bed.ui->CheatPanel()->menu.IsShown()) << "hidden right after the interface is built";
    }
  }
}

TEST(BattleHud, TheJoystickListenerShowsAndHidesTheStick) {
  BattleSceneBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  EXPECT_FALSE(bed.ui->JoystickElement()->ActiveSelf()) << "hidden while he drops in";
  bed.scene.loop.Advance(1.6);
  EXPECT_TRUE(bed.ui->JoystickElement()->ActiveSelf());
  // No frame is stepped before the next check, so the stick has to be hidden within the Kill call
  // itself.
  bed.view->Kill();
  EXPECT_FALSE(bed.ui->JoystickElement()->ActiveSelf()) << "the dead hero's input is hidden";
}

TEST(InputSwitch, BlocksAreAFlagNotACountAndStopTheStick) {
  ScenicTestWorld scene{ContentDir()};
  scene.Install();
  auto& object = scene.world.CreateGameObject("EventSystem");
  auto& controller = object.AddComponent<SL::Common::UI::EventSystemController>();
  controller.Inject(scene.bus, scene.inputLock);
  scene.bus->PushEvent(SL::BlockEventSystemEvent{});
  EXPECT_TRUE(controller.EnableEventSystem()) << "nothing before Subscribe";
  controller.Subscribe();
  auto& hud = scene.ui->CreateRoot("Hud");
  auto& stickElement = hud.AddChild("Joystick");
  stickElement.SetSize({200, 200});
  auto& stick = stickElement.Add<SL::Battle::UI::Joystick>();
  const Vector2 centre = stickElement.WorldCenter();

  scene.bus->PushEvent(SL::BlockEventSystemEvent{});
  scene.bus->PushEvent(SL::BlockEventSystemEvent{});
  EXPECT_FALSE(controller.EnableEventSystem());
  // The element is 200 wide, so 50 from its centre is well inside it. The same press works after
  // the unblock, which leaves the block as the only reason for it to fail here.
  scene.ui->Events().PointerDown(centre + Vector2(50, 0));
  EXPECT_FALSE(stick.IsPressed()) << "no pointer input reaches the stick";
  // One unblock undoes both blocks above. With a count, input would still be blocked at this
  // point.
  scene.bus->PushEvent(SL::UnblockEventSystemEvent{});
  EXPECT_TRUE(controller.EnableEventSystem());
  EXPECT_FALSE(scene.inputLock->IsBlocked());
  scene.ui->Events().PointerDown(centre + Vector2(50, 0));
  EXPECT_TRUE(stick.IsPressed());
  scene.ui->Events().PointerUp(centre);
  scene.bus->PushEvent(SL::UnblockEventSystemEvent{});
  EXPECT_TRUE(controller.EnableEventSystem()) << "an unblock alone leaves input on";

  // Another holder of the lock keeps input blocked after the switch lets go.
  auto window = scene.inputLock->Block();
  scene.bus->PushEvent(SL::BlockEventSystemEvent{});
  scene.bus->PushEvent(SL::UnblockEventSystemEvent{});
  // The switch gives up only its own hold on the lock. The block in `window` is still alive, so
  // the lock as a whole stays blocked.
  EXPECT_TRUE(scene.inputLock->IsBlocked());
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
