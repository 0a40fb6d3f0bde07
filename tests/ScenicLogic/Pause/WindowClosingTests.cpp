/*
 * Tests which close button the back key presses when several windows are open. Enabled close
 * buttons form a stack: showing a window puts its button on top, and the back key looks only at
 * the top one. The fixture counts clicks by window name, and Back compares the counts before and
 * after a press to tell which button took it. Show and Hide each run a frame, so the order of
 * calls in a test sets the order of the stack.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ActiveWindowButton/ActiveWindowCloseButtonsManager.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Battle::UI::Controllers::BattleWindowButtons::ActiveWindowButton::ActiveWindowCloseButton;

// Close buttons of several windows, all hidden at first; each press is counted by name.
class BackKeyTest : public testing::Test {
 protected:
  BackKeyTest() : scenic_(Tests::FixturesDir() / "Windows") {
    scenic_.Install();
    root_ = &scenic_.ui->CreateRoot("Windows", 0);
    for (const char* name : {"first", "second", "third"}) {
      Engine::Ui::Element& window = root_->AddChild(name);
      // The window is hidden before its close button is added, so no button counts as enabled
      // until Show.
      window.SetActive(false);
      Engine::Ui::Element& close = window.AddChild("close");
      auto& button = close.Add<Engine::Ui::Button>();
      close.Add<ActiveWindowCloseButton>();
      // The subscriptions are kept in clicks_, which is declared last and so destroyed first,
      // before the presses_ map its handlers write to.
      clicks_.push_back(button.OnClick().Subscribe([this, name] { ++presses_[name]; }));
    }
  }

  Engine::Ui::Element& Window(const char* name) const { return *root_->Find(name); }
  void Show(const char* name) {
    Window(name).SetActive(true);
    scenic_.loop.Step();
  }
  void Hide(const char* name) {
    Window(name).SetActive(false);
    scenic_.loop.Step();
  }
  // Presses back once and tells which button took it ("" for none).
  std::string Back() {
    const auto before = presses_;
    scenic_.driver.PressBack();
    scenic_.loop.Step();
    for (const auto& [name, count] : presses_)
      if (before.count(name) == 0 || before.at(name) != count) return name;
    return "";
  }

  Tests::ScenicTestWorld scenic_;
  Engine::Ui::Element* root_ = nullptr;
  std::map<std::string, int> presses_;
  std::vector<Engine::Ui::Subscription> clicks_;
};

TEST_F(BackKeyTest, TheBackKeyPressesTheNewestEnabledCloseButton) {
  EXPECT_EQ(Back(), "") << "no close button yet";
  Show("first");
  Show("second");
  EXPECT_EQ(Back(), "second");
  Hide("second");
  EXPECT_EQ(Back(), "first") << "the older button is reached once the newer one is gone";
  Show("third");
  EXPECT_EQ(Back(), "third");
}

TEST_F(BackKeyTest, HidingAnOlderButtonTakesTheNewerOnesOffTheStack) {
  Show("first");
  Show("second");
  // With first below second, hiding first removes it and everything above it. The second window
  // stays visible but is out of reach of the back key, and showing first again leaves a stack of
  // first alone.
  Hide("first");
  EXPECT_TRUE(Window("second").ActiveInHierarchy());
  EXPECT_EQ(Back(), "") << "the second button left the stack with the first";
  Show("first");
  EXPECT_EQ(Back(), "first");
}

TEST_F(BackKeyTest, ANonInteractableTopButtonMakesTheBackKeyDoNothing) {
  Show("first");
  Show("second");
  // The disabled button keeps its place on top and so blocks the one below.
  Window("second").Find("close")->Get<Engine::Ui::Button>()->SetInteractable(false);
  EXPECT_EQ(Back(), "");
  EXPECT_EQ(presses_["first"], 0) << "a usable button below is not reached";
}

TEST_F(BackKeyTest, TheBackKeyPressedInSeveralFramesPressesTheTopButtonInEach) {
  Show("first");
  // Each Back call presses once and runs a frame, so a press is neither lost nor carried over into
  // the next.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Back(), "first");
  EXPECT_EQ(presses_["first"], 3);
}

}  // namespace
