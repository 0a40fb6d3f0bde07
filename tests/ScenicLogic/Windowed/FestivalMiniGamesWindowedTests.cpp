// The festival's mini-games in the packed game's window, reached by walking in: the pink pad with its
// figure and yellow mark beside the hero once he has the entry level, the info panel over the battle,
// the arena with its countdown and orange boss after Enter, the success panel after the kill, and a
// hide-and-seek gift in a room; each found by its colours on screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "Engine/Ui/UiTestDriver.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectBase.h"
#include "StageWindowedBed.h"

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
  static Color Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
  }
};

TEST_F(FestivalMiniGamesWindowed, ThePinataEntranceShowsAtTheEntryLevelAndItsStartOpensTheArena) {
  auto* entrance = host_->World().FindObjectOfType<ScenicLogic::Battle::Festivals::MiniGames::FestivalMiniGameEnter>(true);
  ASSERT_NE(entrance, nullptr);
  const auto bus = CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<CoreLogic::Events::EventManager>();
  const auto games = CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<FE::FestivalMiniGamesManager>();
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
  Engine::Ui::UiTestDriver(host_->Ui()).Press("BattleWindows/FestivalMiniGamesWindow/InfoWindow/Panel/enterButton");
  loop_->Step(30);
  const auto arena = Shot("pinata-arena.png");
  EXPECT_GT(Matching(arena, Hex(0x4D294D), 8), 40000) << "the arena's floor";
  EXPECT_EQ(Matching(arena, Hex(0xF273BF), 8), 0) << "far from the entrance";
}

TEST_F(FestivalMiniGamesWindowed, ThePinataPanelLeadsToTheFightItsCountdownAndItsResult) {
  namespace MG = ScenicLogic::Battle::Festivals::MiniGames;
  MG::FestivalMiniGameEnter* entrance = nullptr;
  std::vector<MG::FestivalMiniGameEnter*> entrances;
  host_->World().FindObjectsOfType(entrances, true);
  for (auto* candidate : entrances)
    if (candidate->Type() == FE::MiniGameType::Pinata) entrance = candidate;
  ASSERT_NE(entrance, nullptr);
  const auto games = CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<FE::FestivalMiniGamesManager>();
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
  ui.Press("BattleWindows/FestivalMiniGamesWindow/InfoWindow/Panel/enterButton");
  loop_->Step(30);
  // Closer to the boss than the arena's start, so that both are on screen.
  Hero().SetPosition(Hero().Position() + Vector3(0.0f, 0.0f, 4.0f));
  loop_->Step(30);
  const auto fight = Shot("pinata-fight.png");
  EXPECT_GT(Matching(fight, Hex(0x4D294D), 8), 40000) << "the arena's floor";
  EXPECT_GT(Matching(fight, Hex(0xFF8C26), 10), 500) << "the orange boss";
  EXPECT_GT(Matching(fight, Hex(0xFFE633), 8), 150) << "the countdown's digits";
  EXPECT_EQ(Matching(fight, Hex(0x4A2468), 6), 0) << "no panel during the fight";

  auto* boss = MG::FestivalMiniGameController::Instance()->PinataBoss()->Enemy();
  ASSERT_NE(boss, nullptr);
  boss->Model()->BaseHealthCharacteristic()->ApplyDamage(
      5000.0f, CoreLogic::BattleLogic::HitType::Normal, CoreLogic::BattleLogic::HitInfo(CoreLogic::BattleLogic::HitType::Normal, 5000.0f));
  loop_->Step(240);
  const auto result = Shot("pinata-success.png");
  EXPECT_GT(Matching(result, Hex(0x4A2468), 6), 60000) << "the result panel";
  EXPECT_GT(Matching(result, Hex(0x8CF29A), 10), 200) << "the green title";
}

TEST_F(FestivalMiniGamesWindowed, AHideAndSeekGiftWaitsInARoom) {
  namespace MG = ScenicLogic::Battle::Festivals::MiniGames;
  MG::FestivalMiniGameEnter* entrance = nullptr;
  std::vector<MG::FestivalMiniGameEnter*> entrances;
  host_->World().FindObjectsOfType(entrances, true);
  for (auto* candidate : entrances)
    if (candidate->Type() == FE::MiniGameType::HideAndSeek) entrance = candidate;
  ASSERT_NE(entrance, nullptr);
  const auto games = CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<FE::FestivalMiniGamesManager>();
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
