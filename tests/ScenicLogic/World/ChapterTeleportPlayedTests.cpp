// The chapter teleports, in the played game: the one beyond chapter_1's level-5 gate takes the hero to
// chapter_2's entry behind the loading screen, the one there brings him back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tween/Tween.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Levels/StageMarkers.h"
#include "ScenicLogic/Meta/UI/Windows/ChapterSelectWindow/ChapterTeleport.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Meta::UI::Windows::ChapterSelectWindow::ChapterTeleport;
using SL::SceneManagement::SceneHideLoaderEvent;
using SL::SceneManagement::SceneShowLoaderEvent;

class ChapterTeleports : public PlayedWorldBed {
 protected:
  [[nodiscard]] ChapterTeleport* FindTeleport(const std::string& chapter) const {
    std::vector<ChapterTeleport*> teleports;
    host_->World().FindObjectsOfType(teleports);
    for (ChapterTeleport* teleport : teleports)
      if (teleport->chapterId == chapter) return teleport;
    return nullptr;
  }
  [[nodiscard]] std::string StageLevel() const {
    const auto* stage = Battle()->CurrentStageData();
    return stage != nullptr && stage->LevelData ? stage->LevelData->Id() : std::string();
  }
  // Walks onto the teleport and waits for the other chapter's stage behind the loading screen. (The
  // first stage of every chapter is the level "Chapter1_Stage1_Map1" of the chapter's own folder.)
  ::testing::AssertionResult TakeTeleport(ChapterTeleport& teleport, const std::string& chapter,
                                          const std::string& level) {
    Place(teleport.GetTransform().Position());
    if (!RunUntil(
            [&] {
              return Battle()->CurrentChapterId() == chapter && StageLevel() == level &&
                     Tests::StageIsLoaded(*host_);
            },
            1200))
      return ::testing::AssertionFailure()
             << "the stage is " << StageLevel() << " in " << Battle()->CurrentChapterId() << ", selected "
             << Service<CL::Chapters::ChaptersManager>()->CurrentChapter() << ", loaded "
             << Battle()->IsChapterLoaded() << ", loader gone " << Tests::LoadingScreenIsGone(*host_);
    if (!RunUntil([&] { return Tests::LoadingScreenIsGone(*host_); }))
      return ::testing::AssertionFailure() << "the loading screen stays";
    Run(120);  // past the entrance
    return ::testing::AssertionSuccess();
  }
  // From a new save to a hero of level 5 on chapter_1's second stage, restarted there.
  void ReachTheSecondStageAtLevelFive() {
    ASSERT_TRUE(EnterStage());
    const auto battle = Battle();
    battle->CompleteStage();
    Root()->GoToNextStage();
    ASSERT_TRUE(RunUntil([&] { return !battle->IsChapterLoaded(); }));
    ASSERT_TRUE(EnterStage());
    ASSERT_EQ(StageLevel(), "Chapter1_Stage2_Map1");
    battle->Progression()->SetLevel(5);
    Run(2);
    Stop();
    Start();
    ASSERT_TRUE(EnterStage());
    ASSERT_EQ(StageLevel(), "Chapter1_Stage2_Map1");
    ASSERT_EQ(Battle()->Progression()->Level(), 5);
  }
  // Leaves the stage from the pause window and closes the results, as a player does.
  ::testing::AssertionResult LeaveToTheHub() {
    TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
    const std::string pause = Tests::WindowPaths::PauseWindow::kPanel;
    const std::string finish = Tests::WindowPaths::FinishBattleWindow::kFinishView;
    if (!RunUntil([&] { return ui.Click(Tests::WindowPaths::BattleHud::kPauseButton); }))
      return ::testing::AssertionFailure() << "no pause";
    const auto up = [&ui](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
    if (!RunUntil([&] {
          return up(pause + "/exitButton") && ui.Interactable(pause + "/exitButton") &&
                 ui.Click(pause + "/exitButton");
        }))
      return ::testing::AssertionFailure() << "no exit button";
    if (!RunUntil([&] { return up(pause + "/ExitPanel") && ui.Click(pause + "/ExitPanel/okButton"); }))
      return ::testing::AssertionFailure() << "no confirmation";
    int frame = 0;
    if (!RunUntil(
            [&] {
              if (Tests::FindHub(*host_) != nullptr) return true;
              if (++frame % 20 != 0) return false;
              for (const std::string control : {"/buttons/close", "/background"})
                if (up(finish + control) && ui.Interactable(finish + control) && ui.Click(finish + control))
                  break;
              return false;
            },
            2400))
      return ::testing::AssertionFailure() << "the results never led to the hub";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ChapterTeleports, ATeleportToAChapterThatIsNotDefinedDoesNothingWhenWalkedInto) {
  ASSERT_TRUE(EnterStage());
  EventRecorder<SceneShowLoaderEvent> loader(*Service<CL::Events::EventManager>());
  auto* sceneLoader = Service<TW::RH::Engine::SceneLoader>().get();
  TW::RH::Engine::GameObject& pad =
      sceneLoader->Instantiate(*sceneLoader->LoadTemplate("Levels/Blocks/chapter_teleport_2"));
  pad.GetComponent<ChapterTeleport>()->chapterId = "chapter_9";
  pad.GetTransform().SetPosition(Hero().Position() + Vector3(3.0f, 0.0f, 0.0f));
  Run(2);
  Place(pad.GetTransform().Position());
  Run(30);
  EXPECT_TRUE(loader.Of<SceneShowLoaderEvent>().empty());
  EXPECT_EQ(Battle()->CurrentChapterId(), "chapter_1");
}

// From a save of a hero of level 5 on chapter_1's second stage: beyond the level-5 gate the teleport
// brings the loading screen and chapter_2's entry; the teleport there takes him back.
TEST_F(ChapterTeleports, TheTeleportBeyondTheLevelFiveGateLeadsToChapterTwoAndTheOneThereBack) {
  ReachTheSecondStageAtLevelFive();
  if (HasFatalFailure()) return;

  SL::Gate* gate = FindGate("GateRoot_1_3");
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->IsHighlighted());
  Place(InFrontOf(*gate));
  EXPECT_FALSE(gate->GetGameObject().ActiveSelf()) << "the level-5 gate opens";
  ChapterTeleport* out = FindTeleport("chapter_2");
  ASSERT_NE(out, nullptr);
  EXPECT_GT(out->GetTransform().Position().z, gate->GetTransform().Position().z) << "beyond the gate";

  EventRecorder<SceneShowLoaderEvent, SceneHideLoaderEvent> loader(*Service<CL::Events::EventManager>());
  // A tween running at the teleport is cut, not finished.
  float value = 0.0f;
  Service<TW::RH::Engine::Tween::TweenManager>()->To<float>([&] { return value; },
                                                            [&](const float& v) { value = v; }, 100.0f, 60.0);
  ASSERT_TRUE(TakeTeleport(*out, "chapter_2", "Chapter1_Stage1_Map1"));
  EXPECT_EQ(loader.Of<SceneShowLoaderEvent>().size(), 1u);
  EXPECT_GE(loader.Of<SceneHideLoaderEvent>().size(), 1u);
  EXPECT_LT(value, 50.0f) << "the tween was killed without completing";
  EXPECT_EQ(Service<CL::Chapters::ChaptersManager>()->CurrentChapter(), "chapter_2");
  EXPECT_EQ(Battle()->CurrentChapterId(), "chapter_2");
  EXPECT_EQ(Battle()->Progression()->Level(), 5) << "the same hero";
  // The entrance runs in from the start marker to the respawn point.
  ASSERT_NE(host_->World().FindObjectOfType<SL::Battle::Levels::PlayerStartPoint>(), nullptr);
  auto* entry = host_->World().FindObjectOfType<SL::Battle::Levels::PlayerRespawnPoint>();
  ASSERT_NE(entry, nullptr);
  EXPECT_NEAR(Hero().Position().x, entry->GetTransform().Position().x, 1.0f);
  EXPECT_NEAR(Hero().Position().z, entry->GetTransform().Position().z, 1.0f) << "at chapter_2's entry";

  ChapterTeleport* back = FindTeleport("chapter_1");
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(TakeTeleport(*back, "chapter_1", "Chapter1_Stage2_Map1"));
  EXPECT_EQ(Service<CL::Chapters::ChaptersManager>()->CurrentChapter(), "chapter_1");
  EXPECT_EQ(Battle()->CurrentChapterId(), "chapter_1");
}

// The session follows the hero into chapter_2: left from there, the hub shows Play for it (not the locked
// chapter's message), and Play continues the session on chapter_2's stage.
TEST_F(ChapterTeleports, AfterTheTeleportToChapterTwoTheHubsPlayContinuesTheSessionThere) {
  ReachTheSecondStageAtLevelFive();
  if (HasFatalFailure()) return;
  Place(InFrontOf(*FindGate("GateRoot_1_3")));
  ChapterTeleport* out = FindTeleport("chapter_2");
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(TakeTeleport(*out, "chapter_2", "Chapter1_Stage1_Map1"));

  ASSERT_TRUE(LeaveToTheHub());
  ASSERT_TRUE(Tests::WaitForHub(
      *host_, [this] { loop_->Step(); }, 1200));
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  Run(30);
  EXPECT_TRUE(ui.Exists(Tests::kHubPlayButton) && ui.IsActive(Tests::kHubPlayButton)) << "Play is hidden";
  ASSERT_TRUE(Tests::PlayFromHub(
      *host_, [this] { loop_->Step(); }, 1200));
  EXPECT_EQ(Battle()->CurrentChapterId(), "chapter_2");
  EXPECT_EQ(StageLevel(), "Chapter1_Stage1_Map1");
}

}  // namespace
}  // namespace TW::RH::Tests::World
