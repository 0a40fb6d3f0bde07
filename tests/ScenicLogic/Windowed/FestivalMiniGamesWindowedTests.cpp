// The festival's pinata entrance in the packed game's window: the pink pad with its figure and yellow
// mark beside the hero once he has the entry level, and the pinata arena around him after a start, each
// found by its colours on screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "EventRecorder.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "StageWindowedBed.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Color;
using TW::RH::Common::Vector3;
namespace FE = CoreLogic::Festivals;

class FestivalMiniGamesWindowed : public Tests::StageWindowedBed {
 protected:
  FestivalMiniGamesWindowed() : StageWindowedBed("RH festival mini-games", "festival-mini-games") {}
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
  panels.Of<FE::ShowFestivalMiniGamesPanelEvent>()[0].PinataMiniGameStartAction();
  loop_->Step(30);
  const auto arena = Shot("pinata-arena.png");
  EXPECT_GT(Matching(arena, Hex(0x4D294D), 8), 40000) << "the arena's floor";
  EXPECT_EQ(Matching(arena, Hex(0xF273BF), 8), 0) << "far from the entrance";
}

}  // namespace
