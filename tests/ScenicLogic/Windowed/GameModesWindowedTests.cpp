// The side modes in the packed game's window, each reached by walking in: the game-modes board's window,
// the mob-wave entry window, the run's display with its countdown and kill bar in the arena, the
// continue and fail views, and the arena window's main view and leaderboard with the banner of a won
// duel, each found by its colours on screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ClearSpot.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTrigger.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveEnter.h"
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "StageWindowedBed.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Color;
using TW::RH::Common::Vector3;
using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;
namespace MW = CoreLogic::GameModes::MobsWave;

// Root path of the run's display; its views hang below it, as in "/ContinueView". Being a plain C
// string, it must be wrapped in std::string before a suffix can be added with +.
constexpr const char* kDisplay = Tests::WindowPaths::MobsWaveWindow::kWindow;

// The fixture shared by the three tests. The seed and the start time go into def_ in the
// constructor, which gtest runs before SetUp.
class GameModesWindowed : public Tests::StageWindowedBed {
 protected:
  // A replaying run: the stage's seed and a device clock that moves with the frames, so that the hero
  // walks into the same world however slow the machine.
  GameModesWindowed() : StageWindowedBed("RH side modes", "side-modes") {
    def_.seed = 7272;
    def_.startMilliseconds = Tests::HeadlessGame::kStartMilliseconds;
  }
  // Off the pad and onto it again, as the player walks in, from a spot beside it in no other zone.
  void WalkOnto(const Vector3& pad) {
    // The hero is placed, not steered. The steps after the first placing let the world run with
    // him off the pad, so that the second placing counts as an entry even if he stood there
    // before.
    Hero().SetPosition(Tests::ClearSpotBeside(host_->World(), pad));
    loop_->Step(2);
    Hero().SetPosition(pad);
    loop_->Step(2);
  }
  [[nodiscard]] bool Shown(const std::string& path) const {
    Engine::Ui::UiTestDriver ui(host_->Ui());
    // Exists comes first, so a path that is not in the interface yet gives false and can be polled
    // while a window is still to open.
    return ui.Exists(path) && ui.IsActive(path);
  }
  // Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0x3F6FC4 gives 63, 111 and 196 over
  // 255, about 0.25, 0.44 and 0.77.
  static Color Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
  }
};

TEST_F(GameModesWindowed, TheBoardOpensTheListOfTheSideModes) {
  auto* board = host_->World().FindObjectOfType<ScenicLogic::Battle::UI::Triggers::GameModesWindowTrigger>();
  ASSERT_NE(board, nullptr);
  WalkOnto(board->GetTransform().Position());
  ASSERT_TRUE(RunUntil([this] { return Shown(Tests::WindowPaths::GameModesWindow::kWindow); }, 60));
  loop_->Step(5);
  const auto shot = Shot("game-modes-window.png");
  // The results of Matching are held against minimum areas: a large one for the panel, a small one
  // for a mark. A restyled window needs its colour changed here too.
  EXPECT_GT(Matching(shot, Hex(0x262A36), 6), 40000) << "the panel";
  EXPECT_GT(Matching(shot, Hex(0xC0403A), 6), 400) << "the mob waves' mark";
  // The mark and the close button share this blue, so the bound applies to both together.
  EXPECT_GT(Matching(shot, Hex(0x3F6FC4), 6), 400) << "the arena's mark and the close button";
  ASSERT_TRUE(
      Engine::Ui::UiTestDriver(host_->Ui()).Click(Tests::WindowPaths::GameModesWindow::kPanelCloseButton));
  loop_->Step(5);
  EXPECT_FALSE(Shown(Tests::WindowPaths::GameModesWindow::kWindow));
}

TEST_F(GameModesWindowed, TheMobWaveEntryTheRunsDisplayAndItsViewsReadAtAGlance) {
  auto* entrance = host_->World().FindObjectOfType<ScenicLogic::Battle::GameModes::MobsWave::MobsWaveEnter>();
  ASSERT_NE(entrance, nullptr);
  Battle()->Progression()->SetLevel(2);
  // Created before the hero walks in, so that the record holds the run's wave starts from the
  // first one; the count of six further down relies on it.
  Tests::EventRecorder<MW::StartWaveEvent, MW::CompleteWaveEvent, MW::FailWaveEvent> waves(
      *CoreLogic::Container::GlobalServiceProvider::GetProvider()
           ->GetService<CoreLogic::Events::EventManager>());
  WalkOnto(entrance->GetTransform().Position());
  ASSERT_TRUE(RunUntil([this] { return Shown(Tests::WindowPaths::MobsWaveScreen::kWindow); }, 60));
  loop_->Step(5);
  const auto entry = Shot("mob-wave-entry.png");
  EXPECT_GT(Matching(entry, Hex(0x2A2032), 6), 40000) << "the entry panel";
  EXPECT_GT(Matching(entry, Hex(0xC0403A), 6), 4000) << "the start button";

  Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MobsWaveScreen::kPanelStartButton));
  loop_->Step(40);
  const auto countdown = Shot("mob-wave-countdown.png");
  // Floor and ring are added up under one bound, so it does not matter how the view divides
  // between them.
  EXPECT_GT(Matching(countdown, Hex(0x3D3352), 12) + Matching(countdown, Hex(0x73508C), 12), 2000)
      << "the arena's floor and ring";
  EXPECT_GT(Matching(countdown, Hex(0x20182C), 8), 3000) << "the countdown's disc";
  EXPECT_GT(Matching(countdown, Hex(0xFFD060), 30), 100) << "its number";

  // Waits for the event itself instead of a fixed number of frames, so the countdown's length may
  // change within the limit of 400.
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::StartWaveEvent>().empty(); }, 400));
  loop_->Step(60);
  const auto fighting = Shot("mob-wave-kill-bar.png");
  EXPECT_GT(Matching(fighting, Hex(0x141A26), 10), 2000) << "the kill bar";

  // On to the fifth wave's continue view: every half second one of the arena's enemies falls.
  int frame = 0;
  // The condition also does the fighting: calls 30, 60, 90 and so on each fell at most one enemy.
  // The limit of 60 * 240 = 14400 calls leaves room for 480 such turns.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (++frame % 30 == 0)
          if (auto* arena =
                  host_->World()
                      .FindObjectOfType<ScenicLogic::Battle::GameModes::MobsWave::ArenaMobsWaveController>())
            for (auto* enemy : arena->Enemies())
              if (enemy != nullptr && enemy->IsAlive() && enemy->Model() != nullptr) {
                enemy->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
                break;
              }
        // Checked on every call, not just on the killing ones, so the wait ends as soon as the
        // view is up.
        return Shown(std::string(kDisplay) + "/ContinueView");
      },
      60 * 240));
  loop_->Step(5);
  const auto checkpoint = Shot("mob-wave-continue.png");
  EXPECT_GT(Matching(checkpoint, Hex(0x2A2436), 6), 40000) << "the continue view";
  EXPECT_GT(Matching(checkpoint, Hex(0x3F9C5A), 6), 4000) << "its continue button";

  ASSERT_TRUE(ui.Click(std::string(kDisplay) + "/ContinueView/Panel/continueButton"));
  // Pressed with no step in between, so the healing view has to be ready as soon as the continue
  // click returns.
  ASSERT_TRUE(ui.Click(std::string(kDisplay) + "/HealingView/Panel/exitButton"));
  // The first boss of the day brings the rating prompt, answered "later".
  ASSERT_TRUE(RunUntil(
      [&] {
        // Answered inside the wait because the prompt may come up at any point of it. The click's
        // result is dropped, since a prompt that stays up is clicked again on the next call.
        if (Shown(Tests::WindowPaths::RateUsWindow::kPanelLaterButton))
          (void)ui.Click(Tests::WindowPaths::RateUsWindow::kPanelLaterButton);
        // The recorder still holds the starts of the first five waves, so the sixth entry is the
        // wave begun after the checkpoint.
        return waves.Of<MW::StartWaveEvent>().size() == 6u;
      },
      60 * 12));
  // Killed only once the sixth wave has started, so the fail view belongs to a wave under way.
  HeroController().Kill();
  ASSERT_TRUE(RunUntil([this] { return Shown(std::string(kDisplay) + "/FailView"); }, 240));
  loop_->Step(5);
  const auto fail = Shot("mob-wave-fail.png");
  EXPECT_GT(Matching(fail, Hex(0x361E22), 6), 40000) << "the fail view";
}

TEST_F(GameModesWindowed, TheArenaWindowItsLeaderboardAndTheWinBannerReadAtAGlance) {
  namespace Arena = ScenicLogic::Battle::GameModes::FakeMultiplayer;
  auto* pad = host_->World().FindObjectOfType<Arena::UI::FakeMultiplayerTrigger>();
  ASSERT_NE(pad, nullptr);
  const std::string window = Tests::WindowPaths::FakeMultiplayerWindow::kWindow;
  WalkOnto(pad->GetTransform().Position());
  ASSERT_TRUE(RunUntil([&] { return Shown(window); }, 60));
  loop_->Step(5);
  const auto main = Shot("arena-main.png");
  EXPECT_TRUE(Shown(window + "/Panel/TabBar/ArenaTab")) << "the arena page's tab";
  EXPECT_GT(Matching(main, Hex(0x1C2838), 6), 40000) << "the panel";
  EXPECT_GT(Matching(main, Hex(0x3F6FC4), 6), 4000) << "the fight button";
  EXPECT_GT(Matching(main, Hex(0x5A4A8C), 6), 4000) << "the leaderboard button";
  EXPECT_GT(Matching(main, Hex(0x2E3646), 6), 4000) << "the reward slot, not yet reached";

  Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.Click(window + "/Panel/MainView/leaderboardButton"));
  loop_->Step(5);
  const auto board = Shot("arena-leaderboard.png");
  EXPECT_GT(Matching(board, Hex(0x243044), 6), 8000) << "its four rows";
  // The same blue had to exceed 4000 on the main view. Falling below 400 shows that the fight
  // button is gone, while a few pixels of that colour may remain.
  EXPECT_LT(Matching(board, Hex(0x3F6FC4), 6), 400) << "the main view hidden";

  // With the leaderboard up, this button has to lead back to the main view, where the next click
  // starts the battle.
  ASSERT_TRUE(ui.Click(window + "/Panel/closeButton"));
  ASSERT_TRUE(ui.Click(window + "/Panel/MainView/startBattleButton"));
  auto* arena = Arena::ArenaController::Instance();
  // The duel is ready only some frames after the click, so the state is polled before the shot and
  // before the rival is asked for.
  ASSERT_TRUE(RunUntil([&] { return arena->State() == Arena::DuelState::Armed; }, 120));
  loop_->Step(30);
  const auto duel = Shot("arena-duel.png");
  // The arena and the bot get tolerances of 12 and 40, wider than the 6 used for the window's flat
  // colours.
  EXPECT_GT(Matching(duel, Hex(0x293852), 12), 4000) << "the arena's floor";
  EXPECT_GT(Matching(duel, Hex(0xF28026), 40), 200) << "the bot";
  // The map would teleport the hero out of a running duel; it and the menu stand over the rival.
  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::BattleHud::kMapButton));
  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::BattleHud::kMenu));
  auto* fake = arena->LastRandomFakePlayer();
  ASSERT_NE(fake, nullptr);
  // The rival's death decides the duel for the hero, and the banner has to be up within the five
  // steps that follow.
  fake->Enemy()->Kill();
  loop_->Step(5);
  const auto banner = Shot("arena-win.png");
  EXPECT_GT(Matching(banner, Hex(0x2F8F4E), 6), 15000) << "the win banner";
  // Checked as well as the green, so that a screen showing both banners fails.
  EXPECT_LT(Matching(banner, Hex(0x8F2F36), 6), 400) << "not the lost one";
  // Hidden during the duel and back now: together with the earlier check this shows that the
  // button's absence was tied to the duel.
  EXPECT_TRUE(ui.IsActive(Tests::WindowPaths::BattleHud::kMapButton));
}

}  // namespace
