/*
 * Tests the battle pause from the player's side: clicks, the back key and window events go in, and
 * the pause state, time scale, mixer volume and visible windows are read back. The first group
 * runs the HUD, the window manager and the pause controller together, where a pause is held by an
 * owner and time resumes only when no hold is left. The second group loads the pause window's
 * template and drives its abilities panel directly at time scale 0. In both, fades and staggered
 * filling advance only through the test loop, so the order and length of the steps are part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Audio/AudioManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/UI/Pause/AbilitiesPanel.h"
#include "ScenicLogic/Battle/UI/Pause/PauseButton.h"
#include "ScenicLogic/Battle/UI/Pause/PauseController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using namespace ScenicLogic::Battle;
namespace Abilities = CoreLogic::BattleLogic::Abilities;
using ScenicLogic::Battle::UI::Pause::AbilitiesPanel;
using ScenicLogic::UI::Common::BaseInfoSide;

constexpr const char* kContinue = Tests::WindowPaths::PauseWindow::kPanelContinueButton;
constexpr const char* kPauseButton = Tests::WindowPaths::BattleHud::kPauseButton;

// The battle scene's pause as the game builds it: the HUD with its pause button, the window manager
// with the pause controller, and the audio service, over the game's own content.
class PauseTest : public testing::Test {
 protected:
  // The member initialisers run before this body, so switches_ already exists, built from the
  // saves and bus of scenic_, which is declared above it. It is registered before Install and set
  // up after it. The audio object, HUD and window manager are then created in that order, and the
  // final wait lets the volumes settle, so that later volume checks measure only the pause.
  PauseTest() : scenic_(Tests::ContentDir()) {
    scenic_.services.AddInstance(switches_);
    scenic_.AddLocalization();
    scenic_.Install();
    switches_->Setup();
    scenic_.world.CreateGameObject("Audio").AddComponent<ScenicLogic::Audio::AudioController>().Initialize();
    auto& hud = scenic_.world.CreateGameObject("BattleHud");
    hud.AddComponent<UI::BattleUIController>();
    hud.AddComponent<UI::Pause::PauseButton>();
    auto& windows = scenic_.world.CreateGameObject("BattleWindows");
    windows.AddComponent<UI::WindowManagement::BattleWindowManagementController>();
    windows.AddComponent<UI::Pause::PauseController>();
    scenic_.loop.Advance(1.5);  // the start-up fade-in of the sounds
  }

  [[nodiscard]] float TimeScale() { return scenic_.world.GetTime().TimeScale(); }
  [[nodiscard]] float BattleVolume() const {
    return scenic_.audio->GetMixer().GetFloat("BattleVolume").value();
  }
  // The continue button stands for the whole window. A missing element and an inactive one both
  // count as not shown, and asking Exists first keeps IsActive from being called on a path that is
  // not there.
  [[nodiscard]] bool PauseWindowShown() const {
    return scenic_.driver.Exists(kContinue) && scenic_.driver.IsActive(kContinue);
  }
  void Frames(int n = 3) { scenic_.loop.Step(n); }

  Tests::ScenicTestWorld scenic_;
  std::shared_ptr<CoreLogic::Audio::AudioManager> switches_ =
      std::make_shared<CoreLogic::Audio::AudioManager>(scenic_.saves, nullptr, scenic_.bus);
};

TEST_F(PauseTest, ThePauseButtonStopsTimeAndBattleSoundUntilThePauseWindowHasFadedOut) {
  ASSERT_EQ(TimeScale(), 1.0f);
  ASSERT_TRUE(scenic_.driver.Click(kPauseButton));
  // No frame has run since the click, so the hold cannot come from the window, which is only
  // expected after the next few frames.
  EXPECT_TRUE(scenic_.pause->IsPaused()) << "the press itself holds the pause";
  EXPECT_EQ(TimeScale(), 0.0f);
  Frames();
  ASSERT_TRUE(PauseWindowShown());
  scenic_.loop.Advance(0.2);
  // The battle sound is faded down to -80 dB rather than cut, so it is read after 0.2 s and not
  // straight after the click.
  EXPECT_EQ(BattleVolume(), -80.0f);

  ASSERT_TRUE(scenic_.driver.Click(kContinue));
  scenic_.loop.Advance(0.1);
  // The hold lasts as long as the window's fade-out: 0.1 s after the click time still stands, and
  // by 0.3 s it runs again.
  EXPECT_EQ(TimeScale(), 0.0f) << "still fading out";
  EXPECT_TRUE(scenic_.pause->IsPaused());
  scenic_.loop.Advance(0.2);
  EXPECT_FALSE(scenic_.pause->IsPaused());
  EXPECT_EQ(TimeScale(), 1.0f);
  scenic_.loop.Advance(0.2);
  // The sound starts to return once the pause is released, so it needs 0.2 s more than the time
  // scale to get back to 0 dB.
  EXPECT_EQ(BattleVolume(), 0.0f);
  EXPECT_FALSE(PauseWindowShown());
}

// The leave-battle question dims the pause panel under it with a shade of its own, so that the two panels
// do not read as one.
TEST_F(PauseTest, TheLeaveQuestionDimsThePausePanelUnderIt) {
  ASSERT_TRUE(scenic_.driver.Click(kPauseButton));
  Frames();
  ASSERT_TRUE(PauseWindowShown());
  scenic_.loop.Advance(0.3);
  ASSERT_TRUE(scenic_.driver.Click(Tests::WindowPaths::PauseWindow::kPanelExitButton));
  scenic_.loop.Advance(0.3);
  const std::string question = Tests::WindowPaths::PauseWindow::kPanelExitPanel;
  ASSERT_TRUE(scenic_.driver.IsActive(question));
  // Maps two opposite corners of an element into world space, so that elements under different
  // parents can be compared. Two corners are enough as long as the elements are not rotated.
  const auto worldRect = [](const Engine::Ui::Element& element) {
    const Engine::Ui::Rect local = element.LocalRect();
    return Engine::Ui::Rect{Engine::Ui::TransformPoint(element.WorldMatrix(), local.min),
                            Engine::Ui::TransformPoint(element.WorldMatrix(), local.max)};
  };
  const auto& shade = scenic_.driver.Get(question + "/Dim");
  ASSERT_TRUE(shade.ActiveInHierarchy());
  EXPECT_GT(shade.Get<Engine::Ui::Image>()->GetColor().a, 0.5f);
  const auto covers = worldRect(shade);
  const auto panel = worldRect(scenic_.driver.Get(Tests::WindowPaths::PauseWindow::kPanel));
  EXPECT_TRUE(covers.min.x <= panel.min.x && covers.min.y <= panel.min.y && covers.max.x >= panel.max.x &&
              covers.max.y >= panel.max.y)
      << "the shade spans the pause panel";
  // Drawn before the question's own face and text, it shades only what lies under the question.
  EXPECT_LT(shade.SiblingIndex(), scenic_.driver.Get(question + "/Face").SiblingIndex());
  EXPECT_LT(shade.SiblingIndex(), scenic_.driver.Get(question + "/okButton").SiblingIndex());
}

TEST_F(PauseTest, TheBackKeyOpensThePauseWindowOnlyWhenNothingPausesTheGame) {
  struct Case {
    const char* name;
    std::shared_ptr<Types::IWindowData> openFirst;
    bool opensPause;
  };
  const std::vector<Case> cases = {
      {"no window", nullptr, true},
      // A window that does not pause and can be closed takes the press itself.
      {"a window that does not pause", std::make_shared<Types::TalentsWindowData>(), false},
      {"a window that pauses", std::make_shared<Types::SettingsWindowData>(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so each has to end unpaused with its window closed before the
    // next one starts.
    if (c.openFirst) {
      scenic_.bus->PushEvent(BattleShowWindowEvent(c.openFirst, true));
      Frames();
    }
    scenic_.driver.PressBack();
    Frames();
    EXPECT_EQ(PauseWindowShown(), c.opensPause);
    // Close whatever is open, and wait out the fades.
    for (int i = 0; i < 3 && (PauseWindowShown() || scenic_.pause->IsPaused() || c.openFirst); ++i) {
      scenic_.bus->PushEvent(HideActiveBattleWindowEvent{});
      scenic_.loop.Advance(0.5);
      if (!scenic_.pause->IsPaused()) break;
    }
    EXPECT_FALSE(scenic_.pause->IsPaused());
    EXPECT_EQ(TimeScale(), 1.0f);
  }
}

TEST_F(PauseTest, TheBackKeyClosesThePauseWindowOnlyWhileItsContinueButtonIsInteractable) {
  scenic_.driver.PressBack();
  Frames();
  ASSERT_TRUE(PauseWindowShown());
  auto* button = scenic_.driver.Get(kContinue).Get<Engine::Ui::Button>();
  // The back key works through the continue button, so disabling the button blocks the key too.
  // The wait of 0.5 s is longer than the fade-out, so a window that had started to close would be
  // gone by the check.
  button->SetInteractable(false);
  scenic_.driver.PressBack();
  scenic_.loop.Advance(0.5);
  EXPECT_TRUE(PauseWindowShown());
  EXPECT_TRUE(scenic_.pause->IsPaused());

  button->SetInteractable(true);
  scenic_.driver.PressBack();
  scenic_.loop.Advance(0.5);
  EXPECT_FALSE(PauseWindowShown());
  EXPECT_FALSE(scenic_.pause->IsPaused());
  scenic_.driver.PressBack();
  Frames();
  EXPECT_TRUE(PauseWindowShown()) << "the next press pauses again";
}

TEST_F(PauseTest, ClosingThePauseWindowLeavesTheGamePausedWhileAnotherOwnerHoldsIt) {
  // A second owner takes its hold before the window opens. Closing the window gives back only the
  // window's own hold, so the time scale stays at 0 until this one is released.
  auto other = scenic_.pause->HoldPause();
  scenic_.bus->PushEvent(BattleShowWindowEvent(std::make_shared<Types::PauseWindowData>(), true));
  Frames();
  ASSERT_TRUE(PauseWindowShown());
  ASSERT_TRUE(scenic_.driver.Click(kContinue));
  scenic_.loop.Advance(0.5);
  EXPECT_FALSE(PauseWindowShown());
  EXPECT_EQ(TimeScale(), 0.0f);
  other.Release();
  // Releasing the last hold restores the time scale at once, without a frame in between.
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PauseTest, TheBackKeyClosesAPausingWindowThroughItsMarkedCloseButton) {
  scenic_.bus->PushEvent(BattleShowWindowEvent(std::make_shared<Types::GameModesWindowData>(), true));
  Frames();
  ASSERT_TRUE(scenic_.driver.IsActive(Tests::WindowPaths::GameModesWindow::kPanelCloseButton));
  ASSERT_TRUE(scenic_.pause->IsPaused());
  // The same press must not be used twice: if it closed this window and then also counted as a
  // press with nothing open, the pause window would appear.
  scenic_.driver.PressBack();
  Frames();
  EXPECT_FALSE(scenic_.driver.Exists(Tests::WindowPaths::GameModesWindow::kWindow));
  EXPECT_FALSE(scenic_.pause->IsPaused());
  EXPECT_FALSE(PauseWindowShown()) << "the press closed the window and opened nothing";
}

TEST_F(PauseTest, TheHudSettingsButtonOpensItsWindowAndATapOnTheBackdropClosesIt) {
  constexpr const char* kSettings = Tests::WindowPaths::SettingsWindow::kWindow;
  ASSERT_TRUE(scenic_.driver.Click(Tests::WindowPaths::BattleHud::kSettingsButton));
  Frames();
  ASSERT_TRUE(scenic_.driver.Exists(kSettings));
  EXPECT_TRUE(scenic_.pause->IsPaused());
  // A tap on the backdrop beside the window's body.
  Engine::Ui::Element& backdrop = scenic_.driver.Get(Tests::WindowPaths::SettingsWindow::kBackdrop);
  // The point lies 45% of the width to the right of the centre. At scale 1 a backdrop 1000 wide is
  // hit 450 from its centre, 50 inside its edge, which is clear of a body in the middle.
  const TW::RH::Common::Vector2 beside =
      backdrop.WorldCenter() + TW::RH::Common::Vector2(backdrop.Size().x * 0.45f, 0.0f);
  // Down and up at the same point make a tap, sent through the UI's own event handling, so
  // whatever lies on top there receives it.
  scenic_.ui->Events().PointerDown(beside);
  scenic_.ui->Events().PointerUp(beside);
  Frames();
  EXPECT_FALSE(scenic_.driver.Exists(kSettings));
  EXPECT_FALSE(scenic_.pause->IsPaused());
}

// The abilities panel of the pause window's template, filled at time scale 0.
class AbilitiesPanelTest : public testing::Test {
 protected:
  // The panel is found inside the loaded template and initialised by hand, without the pause
  // controller. It gets the world's tweens, which therefore have to advance while the time scale
  // is 0.
  AbilitiesPanelTest() : scenic_(Tests::ContentDir()) {
    scenic_.Install();
    auto& root = scenic_.ui->AddRoot(
        Engine::Ui::LoadWindowTemplate(*scenic_.resources, "PauseWindow", ScenicLogic::WidgetTypes()));
    panelElement_ = root.Find("Panel/AbilitiesPanel");
    panel_.Init(*panelElement_, nullptr, scenic_.tweens, nullptr);
    scenic_.world.GetTime().SetTimeScale(0.0f);
  }

  // Builds an ability whose name differs from its id, so a test can tell which of them is
  // displayed. The tests pass the dereferenced result straight on, so rows_ keeps a reference to
  // each one for the rest of the test.
  std::shared_ptr<const Abilities::AbilityData> Data(std::string id, bool hidden) {
    auto row = std::make_shared<Abilities::AbilityCommonData>();
    row->id_ = id;
    row->Name = "Ability_" + id;
    row->IsHidden = hidden;
    auto data = std::make_shared<Abilities::AbilityData>(
        row, std::vector<std::shared_ptr<const Abilities::AbilityEffectData>>{});
    rows_.push_back(data);
    return data;
  }
  // Counts views that are active, not views that exist, because the panel keeps hidden ones for
  // reuse.
  [[nodiscard]] int ShownViews() const {
    int shown = 0;
    for (const auto& view : panel_.Views()) shown += view->Element().ActiveInHierarchy() ? 1 : 0;
    return shown;
  }

  Tests::ScenicTestWorld scenic_;
  Engine::Ui::Element* panelElement_ = nullptr;
  AbilitiesPanel panel_;
  std::vector<std::shared_ptr<const Abilities::AbilityData>> rows_;
};

TEST_F(AbilitiesPanelTest, ViewsComeOneEveryTenthOfASecondOfRealTimeAndPopIn) {
  std::vector<Abilities::Ability> abilities;
  for (int i = 0; i < 8; ++i) abilities.emplace_back(*Data("a" + std::to_string(i), false));
  panel_.Set(abilities);
  // Frames of 1/60 s: the k-th view comes at k * 0.1 s.
  for (int k = 1; k <= 8; ++k) {
    // The first view is there after one frame; each later one takes 6 frames, or 6/60 = 0.1 s. The
    // eighth is therefore checked after 1 + 7 * 6 = 43 frames.
    scenic_.loop.Step(k == 1 ? 1 : 6);
    EXPECT_EQ(ShownViews(), k) << "after " << k << " steps";
    const float scale = panel_.Views()[k - 1]->Element().LocalScale().x;
    // The newest view is still small in the frame it appears, which shows that it grows into
    // place. The 0.2 s after the loop is for the last view, whose pop has only just begun.
    EXPECT_LT(scale, 0.5f) << "view " << k - 1 << " has just started its pop";
  }
  scenic_.loop.Advance(0.2);
  for (const auto& view : panel_.Views()) EXPECT_FLOAT_EQ(view->Element().LocalScale().x, 1.0f);
  EXPECT_EQ(panel_.Views()[0]->Element().Find("text")->Get<Engine::Ui::Text>()->Value(), "Ability_a0")
      << "the name (here without texts to translate it), not the id";
}

TEST_F(AbilitiesPanelTest, HiddenAbilitiesTakeNoViewAndTheOthersKeepTheTooltipSideOfTheirIndex) {
  // Index in the run's list -> side: (i + 1) mod 4 is 1 Left, 2 and 3 Center, 0 Right.
  const std::vector<BaseInfoSide> sides = {BaseInfoSide::Left, BaseInfoSide::Center, BaseInfoSide::Center,
                                           BaseInfoSide::Right, BaseInfoSide::Left};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(AbilitiesPanel::GetSide(i), sides[i]) << i;

  std::vector<Abilities::Ability> abilities;
  // The third ability, a2, is the hidden one, so abilities follow it whose place among the shown
  // views differs from their index in the list.
  for (int i = 0; i < 5; ++i) abilities.emplace_back(*Data("a" + std::to_string(i), i == 2));
  panel_.Set(abilities);
  scenic_.loop.Advance(1.0);
  EXPECT_EQ(ShownViews(), 4);

  ScenicLogic::UI::Common::BaseInfoController tooltips(panelElement_->Find(AbilitiesPanel::kTooltips));
  const struct {
    int view;
    // The side follows the index in the full list. For a3, (3 + 1) mod 4 = 0 gives Right; counted
    // among shown views only it would be at index 2 and get Center.
    BaseInfoSide side;
  } taps[] = {
      {0, BaseInfoSide::Left}, {1, BaseInfoSide::Center}, {3, BaseInfoSide::Right}, {4, BaseInfoSide::Left}};
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.view);
    // View 2 was made for the hidden ability's slot only when an earlier showing needed it.
    Engine::Ui::Element* view = nullptr;
    // The view is looked up by its displayed name, since its position in Views() need not match
    // the ability's index.
    for (const auto& made : panel_.Views())
      if (made->Element().ActiveInHierarchy() &&
          made->Element().Find("text")->Get<Engine::Ui::Text>()->Value() ==
              "Ability_a" + std::to_string(tap.view))
        view = &made->Element();
    ASSERT_NE(view, nullptr);
    view->Get<Engine::Ui::Button>()->Press();
    // Exactly one side may be open, so each tap also has to close the tooltip left by the tap
    // before it.
    for (const BaseInfoSide side : {BaseInfoSide::Left, BaseInfoSide::Center, BaseInfoSide::Right})
      EXPECT_EQ(tooltips.Tooltip(side)->ActiveSelf(), side == tap.side);
    EXPECT_EQ(tooltips.Tooltip(tap.side)->Find("title")->Get<Engine::Ui::Text>()->Value(),
              "Ability_a" + std::to_string(tap.view));
    EXPECT_EQ(tooltips.Tooltip(tap.side)->Find("description")->Get<Engine::Ui::Text>()->Value(),
              "Ability_a" + std::to_string(tap.view) + "_info");
  }
  // A press on the panel's background dismisses the tooltip that the last tap left open.
  panelElement_->Find(AbilitiesPanel::kBackground)->Get<Engine::Ui::Button>()->Press();
  for (const BaseInfoSide side : {BaseInfoSide::Left, BaseInfoSide::Center, BaseInfoSide::Right})
    EXPECT_FALSE(tooltips.Tooltip(side)->ActiveSelf());
}

TEST_F(AbilitiesPanelTest, StoppingWhileFillingHidesEveryViewAndTheNextShowingStartsFromTheTop) {
  std::vector<Abilities::Ability> abilities;
  for (int i = 0; i < 6; ++i) abilities.emplace_back(*Data("a" + std::to_string(i), false));
  panel_.Set(abilities);
  // Views come at about 0, 0.1 and 0.2 s, so 0.25 s stops the filling midway, with three shown and
  // three still to come.
  scenic_.loop.Advance(0.25);
  ASSERT_EQ(ShownViews(), 3);
  panel_.StopAnimation();
  EXPECT_EQ(ShownViews(), 0);
  scenic_.loop.Advance(1.0);
  // All six would have been shown by about 0.5 s, so a full second proves that no pending step
  // survived the stop.
  EXPECT_EQ(ShownViews(), 0) << "the filling is stopped";

  panel_.Set(abilities);
  scenic_.loop.Step();
  EXPECT_EQ(ShownViews(), 1);
  scenic_.loop.Advance(1.0);
  EXPECT_EQ(ShownViews(), 6);
  // Three views were made before the stop. The second showing takes those and adds three, giving
  // 6; without reuse there would be 9.
  EXPECT_EQ(panel_.Views().size(), 6u) << "views are reused, not made again";
}

}  // namespace
