// The battle HUD's top bar: the experience bar's fill across levels, and the boss's health trail.
#include <gtest/gtest.h>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "EventRecorder.h"
#include "HudBed.h"
#include "ScenicLogic/Battle/UI/TopBar/BattleTopBarController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::Tests::Hud {
namespace {

namespace TB = TW::RH::ScenicLogic::Battle::UI::TopBar;
using ScenicLogic::Battle::BattleProgressionLevelUpEvent;

// Drives the top bar's controllers against a loaded BattleHud window and a loop advanced by hand,
// then reads back slider values, labels and visibility. The fixture holds a four-level experience
// track and a progression that shares the bed's event bus with the recorder. The experience tests
// build the bar controller over the "TopBar/Experience" element, inject the progression and
// advance time to moments just before and after an expected change. The boss test goes through the
// whole top bar component instead and starts it with an event on the same bus.
class TopBar : public ::testing::Test {
 protected:
  TopBar() {
    hud = &bed.tw.ui->AddRoot(
        Engine::Ui::LoadWindowTemplate(*bed.tw.resources, "BattleHud", ScenicLogic::WidgetTypes()));
  }
  // Counts from the construction of the fixture; nothing here resets it, so the tests compare
  // running totals.
  [[nodiscard]] size_t Announced() const { return announced.Of<BattleProgressionLevelUpEvent>().size(); }
  [[nodiscard]] static std::shared_ptr<ScenicLogic::Localization::LocalizationManager> Localization() {
    return CL::Container::GlobalServiceProvider::GetProvider()
        ->GetService<ScenicLogic::Localization::LocalizationManager>();
  }

  // Declared first because the progression and the recorder below are built with its bus. Members
  // are destroyed in reverse order, so both are gone before the bed is.
  HudBed bed;
  Engine::Ui::Element* hud = nullptr;
  // Experience at which levels 1 to 4 begin: 110 means level 2 with 10 of its 200 points gained.
  // The progression keeps company with this track by pointer, so it must be declared earlier.
  CL::Characters::Data::ProgressionData track{{{0.0f}, {100.0f}, {300.0f}, {600.0f}}};
  std::shared_ptr<CL::BattleLogic::BattleManagerState> record =
      std::make_shared<CL::BattleLogic::BattleManagerState>();
  CL::Characters::Progression progression{&track, record, bed.tw.bus};
  EventRecorder<BattleProgressionLevelUpEvent> announced{*bed.tw.bus};
};

TEST_F(TopBar, ExperienceFillsSixTenthsOfASecondPerLevelAndWaitsForTheLevelUpEffect) {
  TB::ExperienceProgressionController bar(*hud->Find("TopBar/Experience"), *bed.tw.tweens, bed.tw.bus,
                                          Localization());
  // Set before Inject, so the bar meets a hero who already has experience. 50 of 100 points is
  // half a level, hence a fill of 0.3 s.
  progression.SetExperience(50);
  bar.Inject(progression);
  Engine::Ui::Slider& slider = *bar.ExpSlider();
  EXPECT_EQ(bar.LevelText()->Value(), "Lvl 1");
  EXPECT_EQ(slider.MinValue(), 0.0f);
  EXPECT_EQ(slider.MaxValue(), 100.0f);
  EXPECT_EQ(slider.Value(), 0.0f) << "it fills from the start of the level";
  bed.tw.loop.Advance(0.15);  // half of 0.3 s, in-out: half way
  EXPECT_NEAR(slider.Value(), 25.0f, 2.0f);
  bed.tw.loop.Advance(0.2);
  EXPECT_FLOAT_EQ(slider.Value(), 50.0f);

  // The slider has 50 to 100 left to cover, again half a level. The announcement, the label and
  // the new range come when the fill reaches the end, between 0.25 s and 0.35 s, not when the
  // experience is added.
  progression.AddExperience(60);  // 110: level 2 reached
  bed.tw.loop.Advance(0.25);
  EXPECT_LT(slider.Value(), 100.0f) << "half a level takes 0.3 s";
  EXPECT_EQ(Announced(), 0u);
  bed.tw.loop.Advance(0.1);
  EXPECT_EQ(Announced(), 1u);
  EXPECT_EQ(bar.LevelText()->Value(), "Lvl 2");
  EXPECT_EQ(slider.MinValue(), 100.0f);
  EXPECT_EQ(slider.MaxValue(), 300.0f);
  bed.tw.loop.Advance(1.0);
  EXPECT_EQ(slider.Value(), 100.0f) << "the rest waits for the hero's level-up effect";
  bar.UpdateExperience();  // what the top bar does on BattleLevelUpFxFinishedEvent
  // 10 of 200 points is a twentieth of a level, about 0.03 s, so 0.1 s is ample.
  bed.tw.loop.Advance(0.1);
  EXPECT_FLOAT_EQ(slider.Value(), 110.0f);
  EXPECT_EQ(Announced(), 1u);
}

// The level-up choice pauses the battle the moment a level is gained: the bar still fills and names the
// level the hero has, as the choices offered ("Level 2!", "Level 3!") count from it.
TEST_F(TopBar, APausedBattleStillFillsTheBarToTheLevelGained) {
  TB::ExperienceProgressionController bar(*hud->Find("TopBar/Experience"), *bed.tw.tweens, bed.tw.bus,
                                          Localization());
  bar.Inject(progression);
  bed.tw.loop.Advance(0.1);
  // Game time stands still from here, so the fill below can finish only if it does not run on
  // scaled time.
  bed.tw.world.GetTime().SetTimeScale(0.0f);
  progression.AddExperience(310);  // two levels at once: level 3
  ASSERT_EQ(progression.Level(), 3);
  bed.tw.loop.Advance(1.0);
  EXPECT_EQ(bar.LevelText()->Value(), "Lvl 3");
  // Two levels gained in one go give one event, not one per level.
  EXPECT_EQ(Announced(), 1u);
  EXPECT_EQ(bar.ExpSlider()->MinValue(), 300.0f);
  EXPECT_EQ(bar.ExpSlider()->MaxValue(), 600.0f);
}

TEST_F(TopBar, AtTheHighestLevelTheBarIsFullSaysSoAndFurtherExperienceChangesNothing) {
  TB::ExperienceProgressionController bar(*hud->Find("TopBar/Experience"), *bed.tw.tweens, bed.tw.bus,
                                          Localization());
  progression.AddExperience(600);
  ASSERT_EQ(progression.Level(), 4);
  bar.Inject(progression);
  EXPECT_EQ(bar.LevelText()->Value(), "Max");
  EXPECT_EQ(bar.ExpSlider()->NormalizedValue(), 1.0f);
  bed.tw.loop.Advance(0.5);
  // Taken after the bar has settled, so events caused by the injection do not matter; 900 lies
  // past the last threshold and must add none.
  const size_t announced = Announced();
  progression.SetExperience(900);
  bed.tw.loop.Advance(1.0);
  EXPECT_EQ(bar.ExpSlider()->NormalizedValue(), 1.0f);
  EXPECT_EQ(bar.LevelText()->Value(), "Max");
  EXPECT_EQ(Announced(), announced);
}

TEST_F(TopBar, TheBossTrailWaitsHalfASecondThenCrossesAQuarterBarIn1p25Seconds) {
  Engine::GameObject& object = bed.tw.world.CreateGameObject("TopBar");
  auto& top = object.AddComponent<TB::BattleTopBarController>();
  // The component gets one frame before Boss() is read.
  bed.tw.loop.Step();
  ASSERT_NE(top.Boss(), nullptr);
  EXPECT_FALSE(top.Boss()->IsShown());
  auto boss = bed.rules.MakeEnemy({.maxHp = 1000});
  bed.tw.bus->PushEvent(CL::GameModes::MobsWave::StartBossWaveEvent{boss->BaseHealthCharacteristic()});
  EXPECT_TRUE(top.Boss()->IsShown());
  EXPECT_FALSE(hud->Find("TopBar/Experience")->ActiveSelf());

  // The health slider drops at once. The trail starts at 0.5 s and ends at 0.5 + 1.25 = 1.75 s, so
  // the checks at 0.45, 1.65 and 1.8 s bracket both ends.
  HudBed::Hit(*boss, 250);
  EXPECT_FLOAT_EQ(top.Boss()->HpSlider()->Value(), 750.0f);
  bed.tw.loop.Advance(0.45);
  EXPECT_FLOAT_EQ(top.Boss()->DamageSlider()->Value(), 1000.0f);
  bed.tw.loop.Advance(1.2);  // 1.65 s
  EXPECT_GT(top.Boss()->DamageSlider()->Value(), 750.0f);
  bed.tw.loop.Advance(0.15);  // 1.8 s
  EXPECT_FLOAT_EQ(top.Boss()->DamageSlider()->Value(), 750.0f);

  // More than the 750 left, so the hit kills. No time passes before the checks: the swap back
  // happens within the hit itself.
  HudBed::Hit(*boss, 5000);
  EXPECT_FALSE(top.Boss()->IsShown()) << "the boss's death brings the experience back";
  EXPECT_TRUE(hud->Find("TopBar/Experience")->ActiveSelf());
}

}  // namespace
}  // namespace TW::RH::Tests::Hud
