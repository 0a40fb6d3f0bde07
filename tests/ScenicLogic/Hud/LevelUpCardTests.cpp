// The level-up window's spinning cards, over the window's own template.
#include <gtest/gtest.h>

#include "HudBed.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"

namespace TW::RH::Tests::Hud {
namespace {

using ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpAbilityView;

TEST(LevelUpCard, ReelsStopAfterThreeWrapsPerTurnAtTwoThousandUnitsASecondOfRealTimeAndLand) {
  HudBed bed;
  auto& window = bed.tw.ui->AddRoot(
      Engine::Ui::LoadWindowTemplate(*bed.tw.resources, "LevelUpWindow", ScenicLogic::WidgetTypes()));
  bed.tw.world.GetTime().SetTimeScale(0.0f);  // the window pauses the game; the reels run on
  for (const int turns : {3, 4, 5}) {
    SCOPED_TRACE(turns);
    Engine::Ui::Element& element = *window.Find("Panel/Cards/Card" + std::to_string(turns - 3));
    std::vector<std::string> picked;
    LevelUpAbilityView card(element, *bed.tw.tweens,
                            [&picked](const std::string& id) { picked.push_back(id); });
    card.SetData("strong", "Strong", "Abilities/strong");
    card.SetTurnoverData({"Fast", "Abilities/fast"}, {"Tough", "Abilities/tough"});
    const auto start = element.Find("Reel/Icon0")->AnchoredPosition();
    card.StartSpin(turns);
    int frames = 0;
    const float frame = 1.0f / 60.0f;
    while (card.IsSpining() && frames < 600) {
      card.Tick(frame);
      bed.tw.loop.Step();
      ++frames;
    }
    EXPECT_EQ(card.TurnoverCount(), 3 * turns);
    // Three icons 120 apart wrap every 120 units between them: 3n wraps take 3n x 120 / 2000 s, then the
    // landing takes 0.2 s.
    const float expected = 3.0f * static_cast<float>(turns) * 120.0f / 2000.0f + 0.2f;
    EXPECT_NEAR(static_cast<float>(frames) * frame, expected, 0.1f);
    EXPECT_EQ(element.Find("Reel/Icon0")->AnchoredPosition(), start)
        << "the offered ability lands in the middle";
    card.Select();
    card.Select();
    EXPECT_EQ(picked, (std::vector<std::string>{"strong", "strong"}))
        << "the window guards against a second pick";
  }
}

TEST(LevelUpCard, ABlankCardNeverEmitsAChoice) {
  HudBed bed;
  auto& window = bed.tw.ui->AddRoot(
      Engine::Ui::LoadWindowTemplate(*bed.tw.resources, "LevelUpWindow", ScenicLogic::WidgetTypes()));
  int picks = 0;
  LevelUpAbilityView card(*window.Find("Panel/Cards/Card0"), *bed.tw.tweens,
                          [&picks](const std::string&) { ++picks; });
  card.Select();
  EXPECT_EQ(picks, 0);
}

}  // namespace
}  // namespace TW::RH::Tests::Hud
