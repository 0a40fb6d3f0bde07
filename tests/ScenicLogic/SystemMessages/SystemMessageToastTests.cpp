// The system-message toast in the played game, headless: every message raised on the bus shows as one
// toast over the windows, the newest replacing the last, on real time.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Meta/MetaEvents.h"

namespace TW::RH::Tests::SystemMessages {
namespace {

namespace SL = TW::RH::ScenicLogic;

constexpr const char* kToast = "SystemMessages/Toast";

TEST(SystemMessageToast, ShowsTheNewestMessageRestartsItsEntranceAndFadesOnRealTime) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  Engine::Ui::UiTestDriver ui(game.Host().Ui());
  ASSERT_TRUE(ui.Exists(kToast));
  EXPECT_FALSE(ui.IsActive(kToast)) << "hidden until a message comes";
  const Engine::Ui::Element& toast = ui.Get(kToast);
  const auto alpha = [&] { return toast.Get<Engine::Ui::CanvasGroup>()->Alpha(); };
  // A paused game still shows its messages.
  game.Host().World().GetTime().SetTimeScale(0.0f);

  game.Host().Bus()->PushEvent(SL::Meta::Meta_SystemMessageEvent{"Window_shop_system_connection"});
  EXPECT_TRUE(ui.IsActive(kToast));
  EXPECT_EQ(ui.Text(std::string(kToast) + "/text"), "No connection. Try again later.");
  EXPECT_FLOAT_EQ(toast.LocalScale().x, 0.5f);
  game.Run(30);
  EXPECT_GT(toast.LocalScale().x, 0.5f) << "it grows";

  game.Host().Bus()->PushEvent(SL::Meta::Meta_SystemMessageEvent{"Window_shop_system_gold"});
  EXPECT_EQ(ui.Text(std::string(kToast) + "/text"), "Not enough gems") << "the newest wins";
  EXPECT_FLOAT_EQ(toast.LocalScale().x, 0.5f) << "and starts again";
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  game.Run(55);  // 0.92 s: still whole
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  game.Run(40);  // 1.58 s: grown, fading
  EXPECT_NEAR(toast.LocalScale().x, 1.0f, 1e-3f);
  EXPECT_LT(alpha(), 1.0f);
  EXPECT_TRUE(ui.IsActive(kToast));
  game.Run(30);  // 2.08 s after the second message
  EXPECT_FALSE(ui.IsActive(kToast));
}

TEST(SystemMessageToast, IsDrawnAboveEveryWindow) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  const auto* root = game.Host().Ui().Find("SystemMessages");
  const auto* windows = game.Host().Ui().Find("BattleWindows");
  ASSERT_NE(root, nullptr);
  ASSERT_NE(windows, nullptr);
  EXPECT_GT(root->Get<Engine::Ui::Canvas>()->SortOrder(), windows->Get<Engine::Ui::Canvas>()->SortOrder());
}

}  // namespace
}  // namespace TW::RH::Tests::SystemMessages
