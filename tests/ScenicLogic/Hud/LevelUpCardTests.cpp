// The level-up window's spinning cards, over the window's own template.
#include <gtest/gtest.h>

#include "HudBed.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"

namespace TW::RH::Tests::Hud {
namespace {

using ScenicLogic::Battle::UI::WindowManagement::Windows::AbilityInfo;
using ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpAbilityView;
using ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpAnimationController;
using ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpAnimationTargets;

// Each pass builds a new card on its own child of one shared window and spins it by hand, so the
// wrap count, the duration, the landing place and the reported id are checked for three reel
// lengths.
TEST(LevelUpCard, ReelsStopAfterThreeWrapsPerTurnAtTwoThousandUnitsASecondOfRealTimeAndLand) {
  HudBed bed;
  auto& window = bed.tw.ui->AddRoot(
      Engine::Ui::LoadWindowTemplate(*bed.tw.resources, "LevelUpWindow", ScenicLogic::WidgetTypes()));
  // With the scale at zero, a reel that took its time from the scaled game clock would never
  // finish, and the loop below would run to its frame cap.
  bed.tw.world.GetTime().SetTimeScale(0.0f);  // the window pauses the game; the reels run on
  for (const int turns : {3, 4, 5}) {
    SCOPED_TRACE(turns);
    // Turns 3, 4 and 5 map to Card0, Card1 and Card2.
    Engine::Ui::Element& element = *window.Find("Panel/Cards/Card" + std::to_string(turns - 3));
    std::vector<std::string> picked;
    LevelUpAbilityView card(element, *bed.tw.tweens,
                            [&picked](const std::string& id) { picked.push_back(id); });
    card.SetData("strong", "Strong", "Abilities/strong");
    card.SetTurnoverData({"Fast", "Abilities/fast"}, {"Tough", "Abilities/tough"});
    // Copied before the spin starts, because the reel moves this icon and the landing is compared
    // with where it first stood.
    const auto start = element.Find("Reel/Icon0")->AnchoredPosition();
    card.StartSpin(turns);
    int frames = 0;
    const float frame = 1.0f / 60.0f;
    // The cap of 600 frames, ten seconds at 1/60 s, ends the test with a failure instead of a hang
    // if a reel never stops.
    while (card.IsSpining() && frames < 600) {
      // The card gets its frame time directly, while the loop step advances the rest of the world,
      // tweens included; both are needed in each counted frame.
      card.Tick(frame);
      bed.tw.loop.Step();
      ++frames;
    }
    // That is 9, 12 and 15 wraps. Being multiples of three, they bring the three icons back to
    // their first order, which lets Icon0 be checked against its starting place.
    EXPECT_EQ(card.TurnoverCount(), 3 * turns);
    // Three icons 120 apart wrap every 120 units between them: 3n wraps take 3n x 120 / 2000 s, then the
    // landing takes 0.2 s.
    const float expected = 3.0f * static_cast<float>(turns) * 120.0f / 2000.0f + 0.2f;
    // The expected times are 0.74, 0.92 and 1.10 s. The tolerance of 0.1 s is six frames, less
    // than the 0.18 s between neighbouring turn counts, so a reel with one turn too many or too
    // few still fails.
    EXPECT_NEAR(static_cast<float>(frames) * frame, expected, 0.1f);
    EXPECT_EQ(element.Find("Reel/Icon0")->AnchoredPosition(), start)
        << "the offered ability lands in the middle";
    // Both calls must reach the callback with the id given to SetData: the card itself doesn't
    // swallow repeats.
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
  // SetData was never called, so there is no ability id to report and the callback must stay
  // silent.
  card.Select();
  EXPECT_EQ(picks, 0);
}

TEST(LevelUpBanner, TheChosenAbilitySweepsInRestsFourSecondsAndSweepsOut) {
  HudBed bed;
  auto& banner = bed.tw.ui->AddRoot(
      Engine::Ui::LoadWindowTemplate(*bed.tw.resources, "AbilityInfo", ScenicLogic::WidgetTypes()));
  // Read before AbilityInfo is built, so every later position is measured from the template's own
  // resting place.
  const auto place = banner.AnchoredPosition();
  AbilityInfo info(banner, *bed.tw.tweens, 1000.0f);
  EXPECT_FALSE(info.IsVisible()) << "hidden until a choice";
  info.ProcessShow("Strength", "Hits harder");
  EXPECT_TRUE(info.IsVisible());
  EXPECT_EQ(banner.Find("Name")->Get<Engine::Ui::Text>()->Value(), "Strength");
  EXPECT_EQ(banner.Find("Description")->Get<Engine::Ui::Text>()->Value(), "Hits harder");
  EXPECT_FLOAT_EQ(banner.AnchoredPosition().x, place.x - 1000.0f) << "it starts a screen to the left";
  // Lands just after the 0.3 s sweep in. Eight passes of 0.5 s follow, checking from 0.35 s to
  // 3.85 s and leaving the clock at 4.35 s.
  bed.tw.loop.Advance(0.35);
  // At rest from 0.3 s to 4.3 s: in place, at its own scale.
  for (double rested = 0.0; rested < 3.9; rested += 0.5) {
    SCOPED_TRACE(rested);
    EXPECT_EQ(banner.AnchoredPosition(), place);
    EXPECT_FLOAT_EQ(banner.LocalScale().x, 1.0f);
    EXPECT_TRUE(info.IsVisible());
    bed.tw.loop.Advance(0.5);
  }
  // 4.35 s: squeezing before it leaves.
  EXPECT_LT(banner.LocalScale().x, 1.0f);
  EXPECT_EQ(banner.AnchoredPosition(), place);
  bed.tw.loop.Advance(0.3);  // past 4.6 s
  EXPECT_FALSE(info.IsVisible()) << "gone to the right, its canvas off";
  EXPECT_FLOAT_EQ(banner.AnchoredPosition().x, place.x + 1000.0f);
}

// Runs the entrance twice on one controller, the second time interrupting the first, and checks
// the final state only after the second has had time to finish.
TEST(LevelUpEntrance, TitleThenCardsFadeInOnRealTimeAndTheCardsSettleAtTheirOwnScale) {
  HudBed bed;
  auto& window = bed.tw.ui->AddRoot(
      Engine::Ui::LoadWindowTemplate(*bed.tw.resources, "LevelUpWindow", ScenicLogic::WidgetTypes()));
  bed.tw.world.GetTime().SetTimeScale(0.0f);  // the window pauses the game
  Engine::Ui::Element& title = *window.Find("Panel/title");
  Engine::Ui::Element& cards = *window.Find("Panel/Cards");
  auto* titleGroup = title.Get<Engine::Ui::CanvasGroup>();
  auto* cardsGroup = cards.Get<Engine::Ui::CanvasGroup>();
  ASSERT_NE(titleGroup, nullptr);
  ASSERT_NE(cardsGroup, nullptr);
  // Taken before the controller can move the title, as the place it must return to after both
  // showings.
  const auto titlePlace = title.AnchoredPosition();
  LevelUpAnimationController entrance(
      *bed.tw.tweens, LevelUpAnimationTargets{.background = window.Find("Backdrop")->Get<Engine::Ui::Image>(),
                                              .label = &title,
                                              .labelGroup = titleGroup,
                                              .abilities = &cards,
                                              .abilitiesGroup = cardsGroup});
  // The first showing is cut off at 0.15 + 0.15 = 0.30 s; the second runs for 0.15 + 0.6 = 0.75 s
  // and settles.
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show);
    entrance.StartSAnimations();
    // Checked before the loop advances: starting must hide both groups at once, even on the second
    // pass, when the title has already begun to fade in.
    EXPECT_FLOAT_EQ(titleGroup->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(cardsGroup->Alpha(), 0.0f);
    bed.tw.loop.Advance(0.15);
    EXPECT_GT(titleGroup->Alpha(), 0.0f) << "the title fades in from 0.1 s";
    EXPECT_FLOAT_EQ(cardsGroup->Alpha(), 0.0f) << "the cards wait until 0.2 s";
    // A second showing in the middle of the cards' pop must not leave them stretched.
    bed.tw.loop.Advance(show == 0 ? 0.15 : 0.6);
  }
  EXPECT_FLOAT_EQ(cardsGroup->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(titleGroup->Alpha(), 1.0f);
  // A restart that took the half-popped scale as the cards' own would settle at some other value
  // here.
  EXPECT_FLOAT_EQ(cards.LocalScale().x, 1.0f);
  EXPECT_EQ(title.AnchoredPosition(), titlePlace);
}

}  // namespace
}  // namespace TW::RH::Tests::Hud
