// The zones of chapter_1's first stage that open a battle window, walked onto as a player does: a zone
// entered while another window is coming or up leaves that window on top and opens its own once the screen
// is clear, if the hero still stands in it; walking out meanwhile drops it; and a zone walked off and onto
// again around its own window keeps that one window, which does not come back after its close.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Entities/MercenaryShopTrigger.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/PlayerTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Battle::UI::Triggers::PlayerTrigger;

struct Zone {
  const char* name;
  const char* window;  // the window's object under the window manager
  std::function<PlayerTrigger*(TW::RH::Engine::World&)> find;
};

template <class T>
PlayerTrigger* First(TW::RH::Engine::World& world) {
  return world.FindObjectOfType<T>();
}

// The crypt's entrance: a plain zone whose entry the dungeon's place answers with its window.
PlayerTrigger* CryptEntrance(TW::RH::Engine::World& world) {
  std::vector<PlayerTrigger*> zones;
  world.FindObjectsOfType(zones);
  for (PlayerTrigger* zone : zones)
    if (zone->GetGameObject().Name() == "Entrance" && zone->GetGameObject().ActiveInHierarchy()) return zone;
  return nullptr;
}

const std::vector<Zone>& Zones() {
  static const std::vector<Zone> zones = {
      {"the game-modes board", "GameModesWindow", First<SL::Battle::UI::Triggers::GameModesWindowTrigger>},
      {"a mercenary's hire pad", "MercenaryWindow", First<SL::Battle::Entities::MercenaryShopTrigger>},
      {"the equipment wheel", "EquipmentRouletteWindow",
       First<SL::Battle::UI::Triggers::EquipmentRouletteWindowTrigger>},
      {"the crypt's entrance", "DungeonEnterWindow", CryptEntrance},
  };
  return zones;
}

class PadWindowsPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] SL::Battle::UI::WindowManagement::BattleWindowManagementController& Windows() const {
    return *host_->World()
                .FindObjectOfType<SL::Battle::UI::WindowManagement::BattleWindowManagementController>();
  }
  [[nodiscard]] std::string Active() const {
    const auto* window = Windows().ActiveWindow();
    return window != nullptr && window->IsShown() ? window->GetGameObject().Name() : std::string("none");
  }
  // Asks for the pause window and, in the same frame, puts the hero down in `zone`.
  void StepInAsThePauseComes(const Vector3& zone) {
    host_->Bus()->PushEvent(
        SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::PauseWindowData>(), true));
    Hero().SetPosition(zone);
    Run(1);
  }
  // The stage's first boss falls to the hero's own shots at the start: its results stay away, and the
  // rating prompt it brings a moment later is answered "later" before the zones are walked.
  void LetTheFirstBossGo() {
    if (auto* results =
            host_->World().FindObjectOfType<SL::Battle::UI::Finish::FinishBattleWindowTrigger>(true))
      results->Destroy();
    if (RunUntil([this] { return Active() == "RateUsWindow"; }, 60 * 20))
      ASSERT_TRUE(TW::RH::Engine::Ui::UiTestDriver(host_->Ui())
                      .Click(Tests::WindowPaths::RateUsWindow::kPanelLaterButton));
    Run(60);
    ASSERT_EQ(Active(), "none");
  }
  void CloseTheActiveWindow() {
    host_->Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
    Run(60);
  }
};

TEST_F(PadWindowsPlayed, AZoneEnteredAsAnotherWindowComesOpensNothingOverItAndItsOwnOnceTheScreenIsClear) {
  ASSERT_TRUE(EnterStage());
  ASSERT_NO_FATAL_FAILURE(LetTheFirstBossGo());
  const Vector3 home = Hero().Position();
  for (const Zone& zone : Zones()) {
    SCOPED_TRACE(zone.name);
    PlayerTrigger* trigger = zone.find(host_->World());
    ASSERT_NE(trigger, nullptr);
    const Vector3 at = trigger->GetTransform().Position();
    Place(home);
    StepInAsThePauseComes(at);
    Run(60);
    EXPECT_EQ(Active(), "PauseWindow") << "the pause stays on top";
    CloseTheActiveWindow();
    EXPECT_EQ(Active(), zone.window) << "the zone's window, the hero still standing in it";
    CloseTheActiveWindow();
    EXPECT_EQ(Active(), "none");

    // Walked out before the screen is clear: nothing comes.
    Place(home);
    StepInAsThePauseComes(at);
    Run(30);
    Place(home);
    CloseTheActiveWindow();
    EXPECT_EQ(Active(), "none") << "the hero left the zone";
  }
}

TEST_F(PadWindowsPlayed, AZoneWalkedOffAndOnAroundItsOwnWindowKeepsItAndItsCloseIsFinal) {
  ASSERT_TRUE(EnterStage());
  ASSERT_NO_FATAL_FAILURE(LetTheFirstBossGo());
  const Vector3 home = Hero().Position();
  for (const Zone& zone : Zones()) {
    SCOPED_TRACE(zone.name);
    const Vector3 at = zone.find(host_->World())->GetTransform().Position();
    Place(home);
    // In, out and in again while the window comes, then out and in while it is up.
    for (int step = 0; step < 3; ++step) {
      Hero().SetPosition(at);
      Run(1);
      Hero().SetPosition(home);
      Run(1);
    }
    Hero().SetPosition(at);
    Run(60);
    EXPECT_EQ(Active(), zone.window);
    Place(home);
    Place(at);
    Run(30);
    EXPECT_EQ(Active(), zone.window) << "walked off and onto the zone while its window is up";
    CloseTheActiveWindow();
    Run(60);
    EXPECT_EQ(Active(), "none") << "closed with the hero on the zone, it stays closed";
  }
}

}  // namespace
}  // namespace TW::RH::Tests::World
