// The festival's mini-games in the packed game's window, reached by walking in: the pink pad with its
// figure and yellow mark beside the hero once he has the entry level, the info panel over the battle,
// the arena with its countdown and orange boss after Enter, the success panel after the kill, the fight
// played to its win at each screen shape, and a hide-and-seek gift in a room; each found by its colours
// on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectBase.h"
#include "ScenicLogic/ScreenBox.h"
#include "ScenicLogic/UI/NavigationArrow.h"
#include "SdlEvents.h"
#include "StageWindowedBed.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Color;
using TW::RH::Common::Vector3;
namespace FE = CoreLogic::Festivals;

class FestivalMiniGamesWindowed : public Tests::StageWindowedBed {
 protected:
  // A replaying run: the stage's seed and a device clock that moves with the frames, so that the hero
  // walks into the same world however slow the machine.
  FestivalMiniGamesWindowed() : StageWindowedBed("RH festival mini-games", "festival-mini-games") {
    def_.seed = 7373;
    def_.startMilliseconds = Tests::HeadlessGame::kStartMilliseconds;
  }
  [[nodiscard]] ScenicLogic::Battle::Festivals::MiniGames::FestivalMiniGameEnter* Entrance(
      FE::MiniGameType type) const {
    std::vector<ScenicLogic::Battle::Festivals::MiniGames::FestivalMiniGameEnter*> entrances;
    host_->World().FindObjectsOfType(entrances, true);
    for (auto* entrance : entrances)
      if (entrance->Type() == type) return entrance;
    return nullptr;
  }
  static Color Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
  }
};

TEST_F(FestivalMiniGamesWindowed, ThePinataEntranceShowsAtTheEntryLevelAndItsStartOpensTheArena) {
  auto* entrance =
      host_->World().FindObjectOfType<ScenicLogic::Battle::Festivals::MiniGames::FestivalMiniGameEnter>(true);
  ASSERT_NE(entrance, nullptr);
  const auto bus = CoreLogic::Container::GlobalServiceProvider::GetProvider()
                       ->GetService<CoreLogic::Events::EventManager>();
  const auto games =
      CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<FE::FestivalMiniGamesManager>();
  Battle()->Progression()->SetLevel(games->GetEntryLevelToFestivalMiniGames());
  Tests::EventRecorder<FE::ShowFestivalMiniGamesPanelEvent> panels(*bus);
  const Vector3 pad = entrance->GetTransform().Position();
  Hero().SetPosition(pad + Vector3(0.0f, 0.0f, 2.5f));
  loop_->Step(30);
  const auto beside = Shot("pinata-entrance.png");
  EXPECT_GT(Matching(beside, Hex(0xF273BF), 8), 1500) << "the pink pad";
  EXPECT_GT(Matching(beside, Hex(0xFFE633), 8), 60) << "the yellow mark";

  Hero().SetPosition(pad);
  loop_->Step(2);
  ASSERT_EQ(panels.Count(), 1u);
  Engine::Ui::UiTestDriver(host_->Ui())
      .Press(Tests::WindowPaths::FestivalMiniGamesWindow::kInfoWindowPanelEnterButton);
  loop_->Step(30);
  const auto arena = Shot("pinata-arena.png");
  EXPECT_GT(Matching(arena, Hex(0x4D294D), 8), 40000) << "the arena's floor";
  EXPECT_EQ(Matching(arena, Hex(0xF273BF), 8), 0) << "far from the entrance";
}

TEST_F(FestivalMiniGamesWindowed, ThePinataPanelLeadsToTheFightItsCountdownAndItsResult) {
  namespace MG = ScenicLogic::Battle::Festivals::MiniGames;
  MG::FestivalMiniGameEnter* entrance = Entrance(FE::MiniGameType::Pinata);
  ASSERT_NE(entrance, nullptr);
  const auto games =
      CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<FE::FestivalMiniGamesManager>();
  Battle()->Progression()->SetLevel(games->GetEntryLevelToFestivalMiniGames());
  const Vector3 pad = entrance->GetTransform().Position();
  Hero().SetPosition(pad + Vector3(0.0f, 0.0f, 2.5f));
  loop_->Step(30);
  Hero().SetPosition(pad);
  loop_->Step(10);
  const auto panel = Shot("pinata-info-panel.png");
  EXPECT_GT(Matching(panel, Hex(0x4A2468), 6), 60000) << "the info panel";
  EXPECT_GT(Matching(panel, Hex(0x3F9C5A), 6), 8000) << "the green Enter";

  Engine::Ui::UiTestDriver ui(host_->Ui());
  ui.Press(Tests::WindowPaths::FestivalMiniGamesWindow::kInfoWindowPanelEnterButton);
  loop_->Step(60);
  const auto fight = Shot("pinata-fight.png");
  EXPECT_GT(Matching(fight, Hex(0x4D294D), 8), 40000) << "the arena's floor";
  EXPECT_GT(Matching(fight, Hex(0xFF8C26), 10), 500) << "the orange boss";
  EXPECT_GT(Matching(fight, Hex(0xFFE633), 8), 150) << "the countdown's digits";
  EXPECT_EQ(Matching(fight, Hex(0x4A2468), 6), 0) << "no panel during the fight";

  auto* boss = MG::FestivalMiniGameController::Instance()->PinataBoss()->Enemy();
  ASSERT_NE(boss, nullptr);
  boss->Model()->BaseHealthCharacteristic()->ApplyDamage(
      5000.0f, CoreLogic::BattleLogic::HitType::Normal,
      CoreLogic::BattleLogic::HitInfo(CoreLogic::BattleLogic::HitType::Normal, 5000.0f));
  loop_->Step(240);
  const auto result = Shot("pinata-success.png");
  EXPECT_GT(Matching(result, Hex(0x4A2468), 6), 60000) << "the result panel";
  EXPECT_GT(Matching(result, Hex(0x8CF29A), 10), 200) << "the green title";
}

TEST_F(FestivalMiniGamesWindowed, AHideAndSeekGiftWaitsInARoom) {
  namespace MG = ScenicLogic::Battle::Festivals::MiniGames;
  MG::FestivalMiniGameEnter* entrance = Entrance(FE::MiniGameType::HideAndSeek);
  ASSERT_NE(entrance, nullptr);
  const auto games =
      CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<FE::FestivalMiniGamesManager>();
  Hero().SetPosition(entrance->GetTransform().Position() + Vector3(-1.2f, 0.0f, 2.6f));
  loop_->Step(2);
  Battle()->Progression()->SetLevel(games->GetEntryLevelToFestivalMiniGames());
  loop_->Step(2);
  Hero().SetPosition(entrance->GetTransform().Position());
  loop_->Step(60);
  auto* runner = MG::FestivalMiniGameController::Instance()->HideAndSeekRunner();
  ASSERT_NE(runner, nullptr);
  ASSERT_NE(runner->CurrentHider(), nullptr);
  Hero().SetPosition(runner->CurrentHider()->GetTransform().Position() + Vector3(0.0f, 0.0f, -2.5f));
  loop_->Step(30);
  const auto room = Shot("hide-and-seek-gift.png");
  EXPECT_GT(Matching(room, Hex(0x33BFE6), 10), 400) << "the blue gift";
  EXPECT_GT(Matching(room, Hex(0xFF4059), 10), 50) << "its red ribbon";
}

}  // namespace

// The pinata fight as a player meets it at each screen shape, from the pad's Enter on and with no other
// input: the orange boss stands on screen in the walled arena, clear of the HUD's buttons, the
// way-to-the-gate arrow is gone, the hero's own shots bring the boss down within the minute, and walking at
// a wall never takes him off the floor.
class PinataArenaWindowed : public FestivalMiniGamesWindowed,
                            public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  PinataArenaWindowed() {
    def_.width = GetParam().first;
    def_.height = GetParam().second;
    def_.input = true;
  }
  [[nodiscard]] std::string Name(const char* what) const {
    return std::string(what) + "-" + std::to_string(def_.width) + "x" + std::to_string(def_.height) + ".png";
  }
  [[nodiscard]] int Seen(const Platform::Sdl::Pixels& pixels, Color colour, int tolerance) const {
    return Matching(pixels, colour, tolerance, 0, 0, def_.width, def_.height);
  }
  // The box around the pixels of `colour` on the screen, grown by `margin` pixels.
  [[nodiscard]] Tests::ScreenBox Spread(const Platform::Sdl::Pixels& pixels, Color colour, int tolerance,
                                        float margin) const {
    Tests::ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (int y = 0; y < def_.height; ++y)
      for (int x = 0; x < def_.width; ++x)
        if (Tests::Near(pixels.At(x, y), colour, tolerance))
          box = {std::min(box.left, x - margin), std::min(box.top, y - margin),
                 std::max(box.right, x + 1 + margin), std::max(box.bottom, y + 1 + margin)};
    return box;
  }
};

TEST_P(PinataArenaWindowed,
       TheBossStandsOnScreenTheHerosShotsBeatItWithinTheMinuteAndTheWallsKeepHimOnTheFloor) {
  namespace MG = ScenicLogic::Battle::Festivals::MiniGames;
  MG::FestivalMiniGameEnter* entrance = Entrance(FE::MiniGameType::Pinata);
  ASSERT_NE(entrance, nullptr);
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto games = provider->GetService<FE::FestivalMiniGamesManager>();
  Tests::EventRecorder<FE::CompleteFestivalPinataMiniGameEvent> ends(
      *provider->GetService<CoreLogic::Events::EventManager>());
  Battle()->Progression()->SetLevel(games->GetEntryLevelToFestivalMiniGames());
  const Vector3 pad = entrance->GetTransform().Position();
  Hero().SetPosition(pad + Vector3(0.0f, 0.0f, 2.5f));
  loop_->Step(30);
  Hero().SetPosition(pad);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string enter = Tests::WindowPaths::FestivalMiniGamesWindow::kInfoWindowPanelEnterButton;
  ASSERT_TRUE(RunUntil([&] { return ui.Exists(enter) && ui.IsActive(enter); }, 120));
  ui.Press(enter);
  auto* controller = MG::FestivalMiniGameController::Instance();
  ASSERT_TRUE(RunUntil([&] { return controller->PinataBoss()->Enemy() != nullptr; }, 300));
  loop_->Step(60);  // the camera settles on the hero
  const auto arena = Shot(Name("pinata-arena"));
  EXPECT_GT(Seen(arena, Hex(0x4D294D), 8), def_.width * def_.height / 8) << "the arena's floor";
  EXPECT_GT(Seen(arena, Hex(0xFF8C26), 10), 200) << "the orange boss on screen";
  // Clear of the HUD's buttons: none covers a part of him, so none touches what shows of him.
  const Tests::ScreenBox bossBox = Spread(arena, Hex(0xFF8C26), 10, 3.0f);
  for (const auto& [button, box] : Tests::ControlsShownUnder(host_->Ui(), *host_->Ui().Find("BattleHud")))
    EXPECT_TRUE(Tests::Apart(box, bossBox))
        << button->Path() << " " << Tests::Describe(box) << " over the boss " << Tests::Describe(bossBox);
  const auto* guide = host_->World().FindObjectOfType<ScenicLogic::UI::NavigationArrow>();
  ASSERT_TRUE(guide != nullptr && guide->Arrow.Get() != nullptr);
  EXPECT_FALSE(guide->Arrow.Get()->ActiveInHierarchy()) << "the way to the gate points off the arena";

  auto* boss = controller->PinataBoss()->Enemy();
  ASSERT_NE(boss, nullptr);
  const float full = boss->GetHealth();
  loop_->Step(3 * 60);
  EXPECT_LT(boss->GetHealth(), full) << "the hero's shots reach the boss";

  // Walked east for two seconds, away from the boss into the wall, and back towards him for one: the wall
  // holds him on the arena's floor.
  const Vector3 centre = controller->GetTransform().Find("PinataArena")->Position();
  for (const auto& [key, frames] : {std::pair{SDLK_d, 120}, std::pair{SDLK_a, 60}}) {
    Tests::PushKey(key, true);
    loop_->Step(frames);
    Tests::PushKey(key, false);
    loop_->Step(2);
    EXPECT_LT(std::abs(Hero().Position().x - centre.x), 8.0f) << "off the floor at x " << Hero().Position().x;
  }
  ASSERT_TRUE(RunUntil([&] { return ends.Count() > 0; }, 60 * 60)) << "the fight never ended";
  EXPECT_EQ(ends.Of<FE::CompleteFestivalPinataMiniGameEvent>().front(),
            FE::CompleteFestivalPinataMiniGameEvent(
                true, FE::CompleteFestivalPinataMiniGameEvent::CompleteType::Win))
      << "the pinata held out";
  loop_->Step(30);
  Shot(Name("pinata-won"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PinataArenaWindowed,
                         ::testing::Values(std::pair{1280, 720}, std::pair{400, 720}, std::pair{1280, 260}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });
