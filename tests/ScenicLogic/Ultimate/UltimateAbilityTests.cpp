// The ultimate's stat boosts and granted abilities, and the HUD button that runs it on real time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateButtonController.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateCooldown.h"
#include "ScenicLogic/Battle/UI/Controllers/Ultimate/UltimateVignette.h"
#include "UltimateBed.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Ultimate {
namespace {

using SL::Battle::Abilities::UltimateAbility;
using SL::Battle::Abilities::UltimateStatValue;
using SL::Battle::UI::Controllers::UltimateButtonController;
using SL::Battle::UI::Controllers::UltimateCooldown;

// Scene paths which the driver resolves on each read, so the helpers below keep no pointers to
// these widgets.
constexpr const char* kButton = Tests::WindowPaths::BattleHud::kControlsUltimateButton;
constexpr const char* kSeconds = Tests::WindowPaths::BattleHud::kControlsUltimateButtonCooldownSeconds;
constexpr const char* kOverlay = Tests::WindowPaths::BattleHud::kControlsUltimateButtonCooldown;

// An ultimate over the installed services, with `entries`.
UltimateAbility MakeUltimate(std::vector<UltimateStatValue> entries) {
  UltimateAbility ultimate;
  ultimate.ultimateStatValues = std::move(entries);
  // Init takes its services from the global provider, so each test builds its UltimateBed before
  // it calls this.
  ultimate.Init(*CL::Container::GlobalServiceProvider::GetProvider());
  return ultimate;
}

// The expected lines are in the journal's format of stat, signed value and level: "Attack +10 -1"
// is a gain of 10 with level -1. The closing records common to all cases are left out and added by
// the test.
struct StatCase {
  const char* name;
  std::vector<UltimateStatValue> entries;
  std::vector<std::string> atStart;
  std::vector<std::string> atStop;
};

class UltimateStats : public ::testing::TestWithParam<StatCase> {};

TEST_P(UltimateStats, AddCurrentTimesMultiplierLessOneAndTakeBackTheTotalPerStat) {
  const StatCase& c = GetParam();
  UltimateBed bed;
  // Attack is computed from this 20, so a multiplier of 1.5 gives 20 * (1.5 - 1) = +10. The move
  // speed of 4 differs from the base of 2 that the stat reads, which shows whether the stop
  // restores the hero's own speed or the base.
  bed.Player().ProjectileDamageCharacteristic()->CurrentDamage = 20.0f;
  bed.Player().SetMoveSpeed(4.0f);
  UltimateAbility ultimate = MakeUltimate(c.entries);

  ultimate.StartAbility();
  std::vector<std::string> expected = c.atStart;
  // The start is announced after the stat changes, so a listener finds them already made.
  expected.push_back("StartUltimateAbility");
  EXPECT_EQ(bed.records.lines, expected);
  // Cleared so that the lines of the stop are compared on their own.
  bed.records.lines.clear();

  ultimate.StopAbility();
  expected = c.atStop;
  // The order is fixed: first the stats are taken back, then the character reloads, then the stop
  // is announced.
  expected.push_back("ReloadCharacterEvent");
  expected.push_back("StopUltimateAbility");
  EXPECT_EQ(bed.records.lines, expected);
  EXPECT_TRUE(ultimate.TempUpgradedStats().empty());
  // Move speed survives the reload: it is back where it was, however often the stat was listed.
  EXPECT_FLOAT_EQ(bed.Player().MoveSpeed(), 4.0f);
}

// Entries of one stat do not compound, since each is computed from the same base. In
// "TwoStatsInOrder" move speed gains 2 * (2 - 1) = +2 and then 2 * (0.5 - 1) = -1, so the stop
// takes back the sum of +1 in one line, in the place where the stat first appeared. A multiplier
// below one lowers the stat, and the stop raises it again.
INSTANTIATE_TEST_SUITE_P(
    Cases, UltimateStats,
    ::testing::Values(
        StatCase{"OneEntry", {{UpgradeType::Attack, 1.5f}}, {"Attack +10 -1"}, {"Attack -10 -1"}},
        StatCase{"BelowOneLowers", {{UpgradeType::Attack, 0.5f}}, {"Attack -10 -1"}, {"Attack +10 -1"}},
        // Move speed reads the hero's base speed of 2. The stop takes back both entries of one stat.
        StatCase{"TwiceOneStat",
                 {{UpgradeType::MoveSpeed, 1.5f}, {UpgradeType::MoveSpeed, 1.5f}},
                 {"MoveSpeed +1 -1", "MoveSpeed +1 -1"},
                 {"MoveSpeed -2 -1"}},
        StatCase{
            "TwoStatsInOrder",
            {{UpgradeType::MoveSpeed, 2.0f}, {UpgradeType::Attack, 1.5f}, {UpgradeType::MoveSpeed, 0.5f}},
            {"MoveSpeed +2 -1", "Attack +10 -1", "MoveSpeed -1 -1"},
            {"MoveSpeed -1 -1", "Attack -10 -1"}},
        StatCase{"Nothing", {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UltimateAbility, StopWithoutStartRaisesOnlyTheReloadAndTheStop) {
  UltimateBed bed;
  // The Attack entry is listed but was never added, so the stop has no total to take back and no
  // stat line may appear.
  UltimateAbility ultimate = MakeUltimate({{UpgradeType::Attack, 2.0f}});
  ultimate.StopAbility();
  EXPECT_EQ(bed.records.lines, (std::vector<std::string>{"ReloadCharacterEvent", "StopUltimateAbility"}));
}

TEST(UltimateAbility, GrantsTheAbilityOfEachListedKindAndSkipsAKindWithoutARecord) {
  UltimateBed bed;
  UltimateAbility ultimate = MakeUltimate({});
  using Kind = UltimateAbility::EffectKind;
  // No effect row of the session's table has the ricochet kind; the first AddDamage row is granted.
  ultimate.effectKinds = {Kind::Ricochet, Kind::AddDamage};
  // Held by reference, so the growth during StartAbility shows here; the size before it is copied
  // because the list need not start empty.
  const auto& applied = bed.session.battle->State()->AbilityState.AppliedAbilities;
  const size_t before = applied.size();
  ultimate.StartAbility();
  // Two kinds are listed and one ability is added: the kind without a row is passed over and does
  // not end the loop for the kind after it.
  ASSERT_EQ(applied.size(), before + 1);
  EXPECT_EQ(applied.back(), "strength");
  EXPECT_EQ(bed.records.lines.back(), "StartUltimateAbility");
}

// ---- the button in the battle HUD ----

class UltimateButton : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.LoadBattle();
    bed.StepUntilLoaded();
    controller = bed.scene.world.FindObjectOfType<UltimateButtonController>();
    ASSERT_NE(controller, nullptr);
    countdown = bed.scene.world.FindObjectOfType<UltimateCooldown>();
    ASSERT_NE(countdown, nullptr);
    // Drops what loading the battle may have recorded, so the tests see only their own lines.
    bed.records.lines.clear();
  }
  [[nodiscard]] std::string Seconds() const {
    return bed.scene.driver.Get(kSeconds).Get<TW::RH::Engine::Ui::Text>()->Value();
  }
  [[nodiscard]] bool OverlayShown() const { return bed.scene.driver.Get(kOverlay).ActiveSelf(); }
  [[nodiscard]] bool ButtonEnabled() const {
    return bed.scene.driver.Get(kButton).Get<TW::RH::Engine::Ui::Button>()->Enabled();
  }
  // Counts whole lines that are equal to `line`, not lines that contain it.
  [[nodiscard]] size_t Count(const std::string& line) const {
    return static_cast<size_t>(std::count(bed.records.lines.begin(), bed.records.lines.end(), line));
  }

  UltimateBed bed;
  UltimateButtonController* controller = nullptr;
  UltimateCooldown* countdown = nullptr;
};

TEST_F(UltimateButton, IsBusyForDurationPlusCooldownOnRealTimeAlsoAtTimeScaleZero) {
  // Both passes use the same battle, so the second also shows that the button can be used again
  // after a full run. At scale zero the game's time stands still, yet every reading must be the
  // same.
  for (const float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    bed.records.lines.clear();
    bed.scene.loop.GetTime().SetTimeScale(scale);
    EXPECT_FALSE(OverlayShown());
    ASSERT_TRUE(bed.scene.driver.Click(kButton));
    // The 15 covers the 5 s the ultimate runs and the 10 s of cooldown after it, and it is written
    // in the step of the click.
    EXPECT_EQ(Seconds(), "15");
    EXPECT_TRUE(OverlayShown());
    EXPECT_FALSE(ButtonEnabled());
    EXPECT_EQ(Count("StartUltimateAbility"), 1u);

    // A second click while busy does nothing.
    bed.scene.driver.Click(kButton);
    // At 4.9 s there are 10.1 s left, which rounds up to 11. The stop is due at 5 s and is checked
    // just before and just after.
    bed.scene.loop.Advance(4.9);
    EXPECT_EQ(Count("StartUltimateAbility"), 1u);
    EXPECT_EQ(Count("StopUltimateAbility"), 0u);
    EXPECT_EQ(Seconds(), "11");
    bed.scene.loop.Advance(0.2);
    EXPECT_EQ(Count("StopUltimateAbility"), 1u) << "about 5 s after the click";
    EXPECT_FALSE(ButtonEnabled());

    // Now 14.9 s after the click: 0.1 s is left, shown as 1, and the button is still locked. The
    // last 0.2 s cross the end at 15 s.
    bed.scene.loop.Advance(9.8);
    EXPECT_FALSE(ButtonEnabled());
    EXPECT_EQ(Seconds(), "1");
    bed.scene.loop.Advance(0.2);
    EXPECT_TRUE(ButtonEnabled()) << "usable again about 15 s after the click";
    EXPECT_FALSE(OverlayShown());
  }
}

// `span` is the length of the countdown and `step` the delay between its updates, both in seconds.
// `hiddenBy` counts from Show like the readings and lies a little past the span.
struct CountdownCase {
  float span;
  float step;
  // The text after each listed real time (seconds after Show).
  std::vector<std::pair<double, std::string>> readings;
  double hiddenBy;
};

// Takes only the parameter interface, because UltimateButton already brings the gtest base class
// along with the set-up and the helpers.
class UltimateCountdown : public UltimateButton, public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(UltimateCountdown, ShowsTheSecondsLeftRoundedUp) {
  const CountdownCase& c = GetParam();
  countdown->SetUpdateDelaySec(c.step);
  countdown->Show(c.span);
  // The readings are absolute times while the loop advances by differences, so `at` keeps the time
  // already passed: from 0.95 to 1.05 it advances 0.1. A reading at 0.0 advances nothing, so Show
  // itself must write the first text.
  double at = 0.0;
  for (const auto& [seconds, text] : c.readings) {
    SCOPED_TRACE(seconds);
    if (seconds > at) bed.scene.loop.Advance(seconds - at);
    at = std::max(at, seconds);
    EXPECT_EQ(Seconds(), text);
    EXPECT_TRUE(OverlayShown());
  }
  bed.scene.loop.Advance(c.hiddenBy - at);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(countdown->IsCounting());
}

// The readings lie on either side of a change of the text. With a span of 7.5, 7.05 s are left at
// 0.45 and show as 8, while 6.85 s are left at 0.65 and show as 7.
INSTANTIATE_TEST_SUITE_P(Cases, UltimateCountdown,
                         ::testing::Values(
                             CountdownCase{
                                 15.0f, 0.1f, {{0.0, "15"}, {0.95, "15"}, {1.05, "14"}, {14.05, "1"}}, 15.2},
                             // Written as 7 and at once, in the same step, as 8.
                             CountdownCase{7.5f, 0.1f, {{0.0, "8"}, {0.45, "8"}, {0.65, "7"}}, 7.7},
                             // No usable step: one step per frame by the frame's time, never stuck.
                             CountdownCase{3.0f, 0.0f, {{0.0, "3"}, {1.05, "2"}, {2.95, "1"}}, 3.1},
                             CountdownCase{2.0f, -1.0f, {{0.0, "2"}, {1.05, "1"}}, 2.1}));

TEST_F(UltimateButton, ASpanOfZeroHidesTheOverlayAtOnce) {
  countdown->Show(0.0f);
  // No step is taken after Show, so an empty span must end inside the call and leave "0" as the
  // text.
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Seconds(), "0");
}

TEST_F(UltimateButton, DestroyedWhileTheUltimateRunsItStopsTheUltimate) {
  const float speed = bed.Player().MoveSpeed();
  const float base = bed.upgrades->GetCurrentStatValue(UpgradeType::MoveSpeed);
  // With a base of zero the boost would change nothing and the speed checks below would prove
  // nothing.
  ASSERT_GT(base, 0.0f);
  // Set on the button's own ability before the click, as the boost is applied at the start. A
  // multiplier of 2 adds exactly one base.
  controller->Ability().ultimateStatValues = {{UpgradeType::MoveSpeed, 2.0f}};
  ASSERT_TRUE(bed.scene.driver.Click(kButton));
  EXPECT_FLOAT_EQ(bed.Player().MoveSpeed(), speed + base);
  controller->GetGameObject().Destroy();
  // Gives the destruction a frame to be carried out before the stop is expected.
  bed.scene.loop.Step();
  EXPECT_EQ(Count("StopUltimateAbility"), 1u);
  EXPECT_FLOAT_EQ(bed.Player().MoveSpeed(), speed);
  // Runs past the 5 s after which the ultimate would have ended by itself; a timer that outlived
  // the button would raise a second stop here.
  bed.scene.loop.Advance(6.0);
  EXPECT_EQ(Count("StopUltimateAbility"), 1u);
}

TEST_F(UltimateButton, TheVignetteFadesInAndOutWhoeverRaisesTheRecords) {
  auto* vignette = bed.scene.world.FindObjectOfType<SL::Battle::UI::Controllers::UltimateVignette>();
  ASSERT_NE(vignette, nullptr);
  ASSERT_NE(vignette->Vignette(), nullptr);
  EXPECT_FLOAT_EQ(vignette->Vignette()->GetColor().a, 0.0f);
  // The records are pushed straight onto the bus and the button is never clicked, so the vignette
  // has to react to the records alone.
  bed.scene.bus->PushEvent(SL::Battle::Abilities::StartUltimateAbility{});
  bed.scene.loop.Advance(1.0);
  // The full fade ends at an alpha of 0.28, not 1, and must be reached within the second.
  EXPECT_NEAR(vignette->Vignette()->GetColor().a, 0.28f, 1e-3f);
  bed.scene.bus->PushEvent(SL::Battle::Abilities::StopUltimateAbility{});
  bed.scene.loop.Advance(1.0);
  EXPECT_NEAR(vignette->Vignette()->GetColor().a, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace TW::RH::Tests::Ultimate
