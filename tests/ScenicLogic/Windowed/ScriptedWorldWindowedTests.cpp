// The chapter world's scripted first part in the packed game's window, on the headless run's seed, clock,
// zone and script, photographed at its named steps and each shot checked for its main colours: the home
// base with the yellow arrow beside the hero, the blacksmith's spot window while it is still locked, and
// the elder's quest mark over him once his hunt is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Ui/UiTestDriver.h"
#include "InputScript.h"
#include "PixelChecks.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"
#include "StageWindowedBed.h"
#include "TestPaths.h"
#include "../World/ScriptedWorldBed.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Color;

class ScriptedWorldWindowed : public Tests::StageWindowedBed {
 protected:
  ScriptedWorldWindowed() : StageWindowedBed("RH scripted world", "scripted-world") {
    namespace Replay = Tests::World::ScriptedWorld;
    def_.seed = Replay::kSeed;
    def_.startMilliseconds = Replay::kStartMilliseconds;
    def_.zoneMinutes = Replay::kZoneMinutes;
    toStage_ = false;
  }
  [[nodiscard]] ScenicLogic::LocalQuests::Entities::LocalQuestSender* Elder() const {
    std::vector<ScenicLogic::LocalQuests::Entities::LocalQuestSender*> senders;
    host_->World().FindObjectsOfType(senders, true);
    for (auto* sender : senders)
      if (sender->id == "elder") return sender;
    return nullptr;
  }
};

TEST_F(ScriptedWorldWindowed, TheFirstPartsScriptPlaysInTheWindowAndItsStepsShowTheirColours) {
  const auto script = Tests::InputScript::Load(Tests::FixturesDir() / "ScriptedWorld" / "first" / "input.json");
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  Engine::Ui::UiTestDriver driver(host_->Ui());
  Tests::InputScriptPlayer player(script, host_->InputAxes(), driver);
  int frame = 0;
  const auto playUntil = [&](double seconds) {
    for (; frame * loop_->FrameSeconds() < seconds; ++frame) {
      player.Play(frame * loop_->FrameSeconds());
      loop_->Step();
    }
  };

  // Just out of the stage's entrance, still in the home base: the arrow points the way to the first gate.
  playUntil(6.4);
  const Color arrow{1.0f, 0.85f, 0.1f, 1.0f};
  EXPECT_GT(Matching(Shot("home-base-arrow.png"), arrow, 30), 60) << "the arrow beside the hero";

  // The blacksmith's spot, walked into at level 1: its window opens with the purchase locked.
  playUntil(10.2);
  ASSERT_TRUE(driver.Exists("BattleWindows/ShopSpawnWindow/Panel") &&
              driver.IsActive("BattleWindows/ShopSpawnWindow/Panel"));
  EXPECT_FALSE(driver.Interactable("BattleWindows/ShopSpawnWindow/Panel/Cards/Card0/BuyButton"));
  const auto spot = Shot("locked-spot-window.png");
  EXPECT_GT(Matching(spot, Tests::Hex("#262A36FF"), 12), 20000) << "the window's dark panel";

  // At the elder: his hunt taken, the mark over him shows its colour.
  playUntil(18.2);
  auto* elder = Elder();
  ASSERT_NE(elder, nullptr);
  auto* mark = elder->localQuestUI.Get()->questImage.Get();
  ASSERT_TRUE(mark->GetGameObject().ActiveInHierarchy());
  EXPECT_GT(Matching(Shot("giver-panel.png"), mark->color, 25), 30) << "the elder's quest mark";
}

}  // namespace
