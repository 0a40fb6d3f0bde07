// The scripted player of headless runs: what a script may say, and that its steps reach the stick axes
// and the interface at their moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/InputAxes.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/UiSystem.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "InputScript.h"

namespace TW::RH::Tests::Scripted {
namespace {

using TW::RH::Engine::InputAxes;

// One script that must be refused, with a fragment its error must contain. The fragment is
// searched for inside the message, so the wording around it may change freely, but the step number
// in it may not.
struct BadScript {
  const char* text;
  const char* message;
};

TEST(InputScript, AScriptThatDoesNotFitIsRefusedNamingTheStepAtFault) {
  // Each row carries one fault. Steps are counted from 1, so in the row with times 2 and then 1
  // the error names step 2, the one that goes back.
  const BadScript cases[] = {
      {"[1, 2", "not JSON"},
      {R"({"moves": []})", "no \"steps\" list"},
      {R"({"steps": [{"stick": [1, 0]}]})", "step 1: \"at\" must be a number"},
      {R"({"steps": [{"at": 2, "stick": [1, 0]}, {"at": 1, "stick": [0, 0]}]})", "step 2: \"at\" goes back"},
      {R"({"steps": [{"at": 1}]})", "step 1: holds no action"},
      {R"({"steps": [{"at": 1, "stick": [1, 0], "press": "A/b"}]})", "step 1: holds more than one action"},
      {R"({"steps": [{"at": 1, "stick": [1.5, 0]}]})", "step 1: \"stick\" values lie in -1..1"},
      {R"({"steps": [{"at": 1, "stick": [1]}]})", "step 1: \"stick\" must be [x, y]"},
      {R"({"steps": [{"at": 1, "press": ""}]})", "step 1: \"press\" must be a path"},
      {R"({"steps": [{"at": 1, "hold": "fire"}]})", "step 1: unknown key \"hold\""},
      {R"({"steps": [{"at": 1, "drag": "A/b"}]})", "step 1: \"delta\" belongs to a drag"},
      {R"({"steps": [{"at": 1, "press": "A/b", "delta": [0, 1]}]})", "step 1: \"delta\" belongs to a drag"},
      {R"({"steps": [{"at": 1, "wheel": "A/b", "turns": 0}]})", "step 1: \"turns\" must not be 0"},
      {R"({"steps": [{"at": 1, "wheel": "A/b", "turns": 1.5}]})", "step 1: \"turns\" must be a whole number"},
      {R"({"steps": [{"at": 1, "back": true, "finger": true}]})",
       "step 1: \"finger\" is true or false, on a"},
      {R"({"steps": [{"at": 1, "clock": -5}]})", "step 1: \"clock\" moves forward"},
      {R"({"steps": [{"at": 1, "zone": 900}]})", "step 1: \"zone\" lies in"},
      {R"({"steps": [{"at": 1, "store": 3}]})", "step 1: \"store\" must name an outcome"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.text);
    // ADD_FAILURE records an accepted script without leaving the loop, so the rows after it are
    // still checked. An exception of another type is not caught here and ends the test.
    try {
      (void)InputScript::Parse(bad.text);
      ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
    }
  }
}

// A 400 by 400 screen with one button, built anew for each test. The count rises only when a click
// really reaches the button, so tests can tell a press that landed from one that was merely
// attempted.
class InputScriptPlay : public ::testing::Test {
 protected:
  InputScriptPlay() {
    ui.SetScreen({400, 400});
    auto& button = ui.CreateRoot("Hud").AddChild("Pause");
    // Both anchors on one corner keep the button from stretching with its parent: the position is
    // an offset from that corner and the size stays 100 by 100.
    button.SetAnchors({0, 0}, {0, 0});
    button.SetAnchoredPosition({200, 200});
    button.SetSizeDelta({100, 100});
    button.Add<TW::RH::Engine::Ui::Image>();
    clicks_ = button.Add<TW::RH::Engine::Ui::Button>().OnClick().Subscribe([this] { ++presses; });
  }

  // The driver holds on to this object, so it must be declared first.
  TW::RH::Engine::Ui::UiSystem ui;
  TW::RH::Engine::Ui::UiTestDriver driver{ui};
  InputAxes axes;
  int presses = 0;

 private:
  // Declared last, so it is destroyed before the interface whose button it listens to.
  TW::RH::Engine::Ui::Subscription clicks_;
};

TEST_F(InputScriptPlay, EachStepReachesTheStickOrTheInterfaceAtItsMomentAndOnlyOnce) {
  const InputScript script = InputScript::Parse(R"({"steps": [
      {"at": 0.5, "stick": [1, -0.5]},
      {"at": 1.0, "press": "Hud/Pause"},
      {"at": 1.0, "stick": [0, 0]}]})");
  InputScriptPlayer player(script, axes, driver);
  // Play takes the script's time so far, not the time since the last call. At 0.49 the step at 0.5
  // is 0.01 short and waits; at 0.4999999 it is within the tolerance and runs.
  player.Play(0.49);
  EXPECT_EQ(axes.GetAxisRaw(InputAxes::kStickHorizontal), 0.0f) << "not yet";
  // A frame clock summed from float steps reaches 0.5 a hair early.
  player.Play(0.4999999);
  EXPECT_EQ(axes.GetAxisRaw(InputAxes::kStickHorizontal), 1.0f);
  EXPECT_EQ(axes.GetAxisRaw(InputAxes::kStickVertical), -0.5f);
  EXPECT_EQ(presses, 0);
  // The jump passes 1.0 without stopping there; both steps of that moment are still due and are
  // caught up in this one call.
  player.Play(2.0);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(axes.GetAxisRaw(InputAxes::kStickHorizontal), 0.0f) << "steps of one moment run in order";
  EXPECT_TRUE(player.Finished());
  player.Play(3.0);
  EXPECT_EQ(presses, 1);
}

TEST_F(InputScriptPlay, APressThatFindsNothingOrIsRefusedFailsLoudly) {
  const InputScript missing = InputScript::Parse(R"({"steps": [{"at": 0, "press": "Hud/Resume"}]})");
  InputScriptPlayer lost(missing, axes, driver);
  EXPECT_THROW(lost.Play(0.0), InputScriptError);

  // A panel over the button takes the pointer there: the press would land on it, not on the button.
  const InputScript pause = InputScript::Parse(R"({"steps": [{"at": 0, "press": "Hud/Pause"}]})");
  // Anchors from corner to corner stretch the panel over the whole screen, so no point of the
  // button stays free.
  auto& cover = ui.CreateRoot("Cover", 10).AddChild("Panel");
  cover.SetAnchors({0, 0}, {1, 1});
  cover.Add<TW::RH::Engine::Ui::Image>();
  InputScriptPlayer covered(pause, axes, driver);
  EXPECT_THROW(covered.Play(0.0), InputScriptError);
  // With the cover gone, the next refusal can come only from the button being inactive.
  cover.SetActive(false);

  ui.Find("Hud/Pause")->SetActive(false);
  InputScriptPlayer refused(pause, axes, driver);
  EXPECT_THROW(refused.Play(0.0), InputScriptError);
  // A refusal must come before the click: none of the three failed presses may have been counted.
  EXPECT_EQ(presses, 0);
}

TEST_F(InputScriptPlay, TheWorldsStepsReachTheHarnessInOrderAndAStepItDoesNotPlayFails) {
  // The zone is in minutes and the clock step in milliseconds: 600 is ten hours, 86400000 a whole
  // day.
  const InputScript script = InputScript::Parse(R"({"steps": [
      {"at": 0, "zone": 600},
      {"at": 1, "store": "Error"},
      {"at": 1, "clock": 86400000},
      {"at": 2, "ads": "HiddenWithoutReward"},
      {"at": 2, "press": "Hud/Pause", "finger": true}]})");
  std::vector<std::string> heard;
  InputScriptHooks hooks;
  hooks.setZone = [&](int32_t minutes) { heard.push_back("zone " + std::to_string(minutes)); };
  hooks.storeAnswers = [&](const std::string& outcome) { heard.push_back("store " + outcome); };
  hooks.moveClock = [&](int64_t milliseconds) { heard.push_back("clock " + std::to_string(milliseconds)); };
  hooks.adsAnswer = [&](const std::string& outcome) { heard.push_back("ads " + outcome); };
  InputScriptPlayer player(script, axes, driver, hooks);
  // Reaches the steps at 0 and 1 but not those at 2, so three entries are heard, in the script's
  // order.
  player.Play(1.0);
  EXPECT_EQ(heard, (std::vector<std::string>{"zone 600", "store Error", "clock 86400000"}));
  player.Play(2.0);
  EXPECT_EQ(heard.back(), "ads HiddenWithoutReward");
  // The finger press goes through the interface driver rather than a hook, and counts as an
  // ordinary click.
  EXPECT_EQ(presses, 1);

  // Built without hooks: the zone step, due at 0, must fail instead of being skipped in silence.
  InputScriptPlayer unplayed(script, axes, driver);
  try {
    unplayed.Play(0.0);
    ADD_FAILURE() << "a zone step with no harness to play it passed";
  } catch (const InputScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("does not play zone steps"), std::string::npos) << error.what();
  }
}

TEST_F(InputScriptPlay, DragsAndWheelTurnsMoveAScrollAreaAndFailOnAnInactiveOne) {
  auto& area = ui.CreateRoot("List").AddChild("Scroll");
  area.SetAnchors({0, 0}, {0, 0});
  area.SetAnchoredPosition({200, 200});
  area.SetSizeDelta({100, 100});
  area.Add<TW::RH::Engine::Ui::Image>();
  area.Add<TW::RH::Engine::Ui::ScrollArea>();
  auto& content = area.AddChild("Content");
  // The content hangs from the area's top edge and is 1000 high in a view of 100. Moving it up
  // raises its y and uncovers what lies lower, so a growing y means scrolling down.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 1000});
  const InputScript script = InputScript::Parse(R"({"steps": [
      {"at": 0, "wheel": "List/Scroll", "turns": -2},
      {"at": 1, "drag": "List/Scroll", "delta": [0, 40]}]})");
  InputScriptPlayer player(script, axes, driver);
  const float start = content.AnchoredPosition().y;
  player.Play(0.0);
  const float wheeled = content.AnchoredPosition().y;
  EXPECT_GT(wheeled, start) << "turning toward the player shows what lies below";
  player.Play(1.0);
  // Compared with the position after the wheel, not with the start, so the drag has to move the
  // content by itself.
  EXPECT_GT(content.AnchoredPosition().y, wheeled);

  area.SetActive(false);
  // A new player begins again at the first step, so the wheel turn at 0 is what meets the inactive
  // area.
  InputScriptPlayer refused(script, axes, driver);
  EXPECT_THROW(refused.Play(0.0), InputScriptError);
}

}  // namespace
}  // namespace TW::RH::Tests::Scripted
