// The chapter world's scripted first part in the packed game's window, on the headless run's seed, clock,
// zone and script, played wholly as SDL events: each press a click (or a finger's tap) at its element's
// pixels, the shop scrolled by the mouse wheel, the stick the game controller's left stick, and the store's
// answers from the script. Its named
// steps are photographed and each shot checked for its main colours: the home base with the yellow arrow
// beside the hero, the blacksmith's spot window while it is still locked, the elder's quest mark over him
// once his hunt is taken, and the popup at a closed gate. The world's records of the window's run are
// those of the headless run, frame for frame, up to the payment. At the next start the daily quest is
// claimed in the hub's quests window, photographed too.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "Golden.h"
#include "InputScript.h"
#include "PixelChecks.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"
#include "ScenicLogic/ScriptedWorldBed.h"
#include "ScenicLogic/WindowedGame.h"
#include "StageWindowedBed.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Color;
namespace Replay = Tests::World::ScriptedWorld;

class ScriptedWorldWindowed : public Tests::StageWindowedBed {
 protected:
  ScriptedWorldWindowed() : StageWindowedBed("RH scripted world", "scripted-world") {
    def_.seed = Replay::kSeed;
    def_.startMilliseconds = Replay::kStartMilliseconds;
    def_.zoneMinutes = Replay::kZoneMinutes;
    def_.input = true;
    toStage_ = false;
  }
  // The session's script from the hub on, its steps photographed, to its payment and a little beyond.
  void PlayTheSession(const std::filesystem::path& fixtures);
  [[nodiscard]] ScenicLogic::LocalQuests::Entities::LocalQuestSender* Elder() const {
    std::vector<ScenicLogic::LocalQuests::Entities::LocalQuestSender*> senders;
    host_->World().FindObjectsOfType(senders, true);
    for (auto* sender : senders)
      if (sender->id == "elder") return sender;
    return nullptr;
  }
};

const std::string kQuestsPanel = Tests::WindowPaths::DailyQuestsWindow::kPanel;

// The lines of a run's records that tell what the player did and met, in order, with their frames.
std::vector<std::string> Milestones(const std::string& records) {
  static const std::set<std::string> kinds{"StageLoadedEvent",
                                           "OpenGate",
                                           "LeaveFromBaseEvent",
                                           "BattleRequireLevelWindowEvent",
                                           "StartLocalQuestEvent",
                                           "CompleteLocalQuestEvent",
                                           "BreakableObjectDestroyedEvent",
                                           "MonsterKilledEvent",
                                           "ShopBoughtEvent",
                                           "LevelChangedEvent",
                                           "BattleShowWindowEvent"};
  std::vector<std::string> lines;
  std::istringstream in(records);
  for (std::string line; std::getline(in, line);) {
    const auto record = nlohmann::json::parse(line, nullptr, false);
    if (record.is_object() && kinds.contains(record.value("event", ""))) lines.push_back(line);
    if (record.value("event", "") == "InAppPurchaseCompletedEvent") break;
  }
  return lines;
}

TEST_F(ScriptedWorldWindowed, TheFirstPartsScriptPlaysAsSdlInputAndItsStepsShowTheirColours) {
  const auto fixtures = Tests::FixturesDir() / "ScriptedWorld" / "first";
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_NO_FATAL_FAILURE(PlayTheSession(fixtures));

  // The next start: in the hub the daily kill quest is claimed in the quests window.
  game_->Restart();
  host_ = &game_->Host();
  loop_ = &game_->Loop();
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  Tests::EventRecorder<CoreLogic::DailyQuests::Events::DailyQuestCompletedEvent> claims(*host_->Bus());
  const auto restart = Tests::InputScript::Load(fixtures / "restart.json");
  Tests::SdlScriptPlayer next(restart, *game_);
  const Engine::Ui::UiTestDriver driver(host_->Ui());
  // Shot once the window has been up for half a second, its opening over.
  int questsFrames = 0;
  bool quests = false;
  for (int frame = 0; frame * loop_->FrameSeconds() <= restart.Steps().back().at + 1.0; ++frame) {
    questsFrames = driver.Exists(kQuestsPanel) && driver.IsActive(kQuestsPanel) ? questsFrames + 1 : 0;
    if (!quests && questsFrames > 30) {
      quests = true;
      EXPECT_GT(Matching(Shot("daily-quests.png"), Tests::Hex("#262A36FF"), 12), 20000)
          << "the quests' panel";
    }
    next.Play(frame * loop_->FrameSeconds());
    loop_->Step();
  }
  EXPECT_TRUE(next.Finished());
  EXPECT_TRUE(quests) << "the quests window never came";
  ASSERT_EQ(claims.Of<CoreLogic::DailyQuests::Events::DailyQuestCompletedEvent>().size(), 1u);
  EXPECT_EQ(claims.Of<CoreLogic::DailyQuests::Events::DailyQuestCompletedEvent>()[0].QuestId, "dq_kill_10");
}

void ScriptedWorldWindowed::PlayTheSession(const std::filesystem::path& fixtures) {
  const auto script = Tests::InputScript::Load(fixtures / "input.json");
  Replay::WorldEventLog log(*host_->Bus(), loop_->GetTime());
  Tests::InputScriptHooks hooks;
  hooks.storeAnswers = [](const std::string& outcome) {
    Replay::AnswerAtTheStore(*Replay::Service<CoreLogic::Shop::LocalStore>(), outcome);
  };
  Tests::SdlScriptPlayer player(script, *game_, hooks);
  const Engine::Ui::UiTestDriver driver(host_->Ui());
  const auto shown = [&driver](const std::string& path) {
    return driver.Exists(path) && driver.IsActive(path);
  };
  double seconds = 0.0;

  // Each picture is taken at the first frame its moment holds, before the script's next press moves on.
  std::vector<Tests::ShotMoment> moments;
  // Just out of the stage's entrance, still in the home base: the arrow points the way to the first gate.
  moments.push_back(
      {"home-base-arrow.png", [&] { return seconds >= 6.4; },
       [](const Platform::Sdl::Pixels& shot) {
         EXPECT_GT(Matching(shot, {1.0f, 0.85f, 0.1f, 1.0f}, 30), 60) << "the arrow beside the hero";
       }});
  // The blacksmith's spot, walked into at level 1: its window opens with the purchase locked.
  const std::string spot = Tests::WindowPaths::ShopSpawnWindow::kPanel;
  moments.push_back({"locked-spot-window.png",
                     [&] { return shown(spot) && !driver.Interactable(spot + "/Cards/Card0/BuyButton"); },
                     [](const Platform::Sdl::Pixels& shot) {
                       EXPECT_GT(Matching(shot, Tests::Hex("#262A36FF"), 12), 20000)
                           << "the window's dark panel";
                     }});
  // At the elder: his hunt taken, the mark over him shows its colour.
  const auto hunting = [&] {
    const auto quests = Replay::Service<CoreLogic::LocalQuests::State::LocalQuestsManager>();
    auto* elder = Elder();
    return elder != nullptr && quests->IsQuestTarget("mob_a") &&
           elder->localQuestUI.Get()->questImage.Get()->GetGameObject().ActiveInHierarchy();
  };
  moments.push_back({"giver-panel.png", hunting, [&](const Platform::Sdl::Pixels& shot) {
                       EXPECT_GT(Matching(shot, Elder()->localQuestUI.Get()->questImage.Get()->color, 25), 30)
                           << "the elder's quest mark";
                     }});
  // A gate above the hero's level, walked into: the popup naming its level, a dark panel 460 x 64 standing
  // 180 above the bottom, centred, its text light.
  int popupFrames = 0;
  moments.push_back(
      {"closed-gate-popup.png",
       [&] {
         popupFrames = shown(Tests::WindowPaths::BattleHud::kRequireLevelWindow) ? popupFrames + 1 : 0;
         return popupFrames > 20;
       },
       [](const Platform::Sdl::Pixels& shot) {
         const int top = Tests::kPortraitHeight - 180 - 64;
         EXPECT_GT(Matching(shot, {0.12f, 0.12f, 0.16f, 1.0f}, 30, 0, top, Tests::kPortraitWidth, top + 64),
                   2000)
             << "the popup's panel";
         EXPECT_GT(Matching(shot, {0.95f, 0.95f, 0.95f, 1.0f}, 40, 0, top, Tests::kPortraitWidth, top + 64),
                   50)
             << "its text";
       }});

  const double end = script.Steps().back().at + 2.0;
  for (int frame = 0; frame * loop_->FrameSeconds() <= end; ++frame) {
    seconds = frame * loop_->FrameSeconds();
    for (auto& moment : moments) {
      if (moment.taken || !moment.holds()) continue;
      moment.taken = true;
      SCOPED_TRACE(moment.file);
      moment.check(Shot(moment.file));
    }
    player.Play(seconds);
    loop_->Step();
  }
  EXPECT_TRUE(player.Finished());
  for (const auto& moment : moments) EXPECT_TRUE(moment.taken) << moment.file << " never came";
  // The same session as headless: the gates and their popup, the quest, the crate, the kills, the spot and
  // the windows at the same frames, up to the payment.
  const std::string headless = Tests::ReadText(fixtures / "events-1.jsonl");
  EXPECT_EQ(Milestones(log.Text()), Milestones(headless));
  EXPECT_EQ(Replay::Service<CoreLogic::Shop::LocalStore>()->Ledger().size(), 1u) << "the coin pack paid";
}

}  // namespace
