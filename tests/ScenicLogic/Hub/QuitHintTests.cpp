// The quit hint over the packed hub, headless: the back key on the hub's main page grows the hint and
// fades it away in two seconds of real time; a press while it shows does not restart it, a press after
// it has faded shows it again, and nothing is quit.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Analytics/AnalyticsWindow.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/GameExit/ApplicationQuitWindow.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::QuitHint {
namespace {

const std::string kHint = Tests::WindowPaths::MainScreen::kQuitHint;

class QuitHintTest : public ::testing::Test {
 protected:
  QuitHintTest() : host_(&game_.Host()), loop_(&game_.Loop()) {
    EXPECT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  }
  [[nodiscard]] Engine::Ui::UiTestDriver Ui() const { return Engine::Ui::UiTestDriver(host_->Ui()); }
  [[nodiscard]] float Alpha() const { return Ui().Get(kHint).Get<Engine::Ui::CanvasGroup>()->Alpha(); }
  [[nodiscard]] bool Visible() const {
    return Ui().Get(kHint).Get<ScenicLogic::Meta::GameExit::ApplicationQuitWindow>()->IsVisible();
  }
  void Back() {
    Ui().PressBack();
    loop_->Step();
  }

  HeadlessGame game_;
  ScenicLogic::GameHost* host_;
  Engine::TestLoop* loop_;
};

TEST_F(QuitHintTest, TheBackKeyOnTheMainPageShowsTheHintOnceUntilItHasFaded) {
  ASSERT_EQ(ScenicLogic::Analytics::AnalyticsWindow::ActiveWindow(), "Main_Screen");
  EXPECT_FALSE(Visible());
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);

  Back();
  EXPECT_TRUE(Visible());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_LT(Ui().Get(kHint).LocalScale().x, 0.6f) << "it grows from half its size";
  loop_->Advance(1.5);
  EXPECT_NEAR(Ui().Get(kHint).LocalScale().x, 1.0f, 0.02f);
  const float fading = Alpha();
  EXPECT_LT(fading, 0.6f) << "half a second into the fade";
  Back();
  EXPECT_LE(Alpha(), fading) << "a press while it shows does not restart it";

  loop_->Advance(0.6);
  EXPECT_FALSE(Visible()) << "gone two seconds after the first press";
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_TRUE(Ui().IsActive(Tests::WindowPaths::MainScreen::kPlay)) << "nothing was quit";

  Back();
  EXPECT_TRUE(Visible()) << "after the fade it shows again";
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

}  // namespace
}  // namespace TW::RH::Tests::QuitHint
