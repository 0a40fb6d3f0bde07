// The battle pass window in the packed game, in a window: opened from its hub button, with the premium
// offer of its first opening over the track. The pictures go to the screenshot folder; the panels and
// buttons are checked by their main colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "SizedWindowedTest.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {
namespace {

// Plays the game frame by frame at each listed window size and judges it by pixel colours in
// screenshots, together with what the interface driver reports. A test first waits for the hub,
// since nothing can be opened before it, then steps the loop so that windows settle before a
// picture is taken. host_ and loop_ are shared with the base fixture and must be taken again after
// a restart. Size() goes into the picture names, so the runs at different sizes keep separate
// files.
class BattlePassWindowed : public SizedWindowedTest {
 protected:
  void SetUp() override { Open("RH battle pass", "battle-pass"); }
};

TEST_P(BattlePassWindowed, TheHubButtonOpensTheTrackWithThePremiumOffer) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string size = Size();
  const auto hub = Shot("hub-" + size + ".png");
  EXPECT_TRUE(Near(At(hub, Tests::WindowPaths::MainScreen::kBattlePassButtonIcon), Hex("#FFD36BFF"), 24))
      << "the hub button";

  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kBattlePassButton));
  for (int frame = 0; frame < 60; ++frame) loop_->Step();
  const std::string window = Tests::WindowPaths::BattlePassWindow::kWindow;
  // Asserted before any colour is read: the checks below sample points of this popup, which mean
  // nothing if it is not up.
  ASSERT_TRUE(ui.IsActive(window + "/PremiumPopup/Panel"));
  const auto offer = Shot("battle-pass-offer-" + size + ".png");
  EXPECT_TRUE(Near(At(offer, window + "/PremiumPopup/Panel/header", {-150.0f, 0.0f}), Hex("#D9A441FF"), 24))
      << "the offer's header: "
      << Describe(At(offer, window + "/PremiumPopup/Panel/header", {-150.0f, 0.0f}));
  EXPECT_TRUE(
      Near(At(offer, window + "/PremiumPopup/Panel/buyButton", {-100.0f, 0.0f}), Hex("#3FAF5FFF"), 24));

  ui.Press(window + "/PremiumPopup/Panel/closeButton");
  // The frames let the popup go, so that the next picture shows the track it covered.
  for (int frame = 0; frame < 10; ++frame) loop_->Step();
  const auto track = Shot("battle-pass-" + size + ".png");
  const std::string content = window + "/Panel/track/Viewport/Content";
  EXPECT_TRUE(Near(At(track, content + "/Free/Cell/readyToTakeView/glow"), Hex("#5FE07FFF"), 24))
      << "the first free reward is ready: "
      << Describe(At(track, content + "/Free/Cell/readyToTakeView/glow"));
  EXPECT_TRUE(Near(At(track, content + "/Marker/buyLevelButton", {0.0f, 30.0f}), Hex("#D9A441FF"), 24))
      << "the next level's marker: "
      << Describe(At(track, content + "/Marker/buyLevelButton", {0.0f, 30.0f}));
  EXPECT_TRUE(Near(At(track, window + "/Panel/buyPremiumButton", {-90.0f, 20.0f}), Hex("#D9A441FF"), 24));
  EXPECT_TRUE(Near(At(track, window + "/Panel/closeButton", {-16.0f, 16.0f}), Hex("#C0443CFF"), 24));
  // A premium cell is dimmed while premium is not bought.
  const auto premium = At(track, content + "/Premium/Cell", {60.0f, -40.0f});
  // The three channels are summed, so this tests brightness and not hue. The limit is 46 + 52 + 70
  // = 168 and the comparison is strict: a cell of exactly #2E3446 fails.
  EXPECT_LT(premium[0] + premium[1] + premium[2], 0x2E + 0x34 + 0x46) << Describe(premium);
}

TEST_P(BattlePassWindowed, AnEndedSeasonsLeftoversShowInTheRewardPopupOnTheHub) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  {
    // The braces end the life of pass before the restart, so the test holds no handle to the
    // earlier game's manager.
    const auto pass = CoreLogic::Container::GlobalServiceProvider::GetProvider()
                          ->GetService<CoreLogic::BattlePass::BattlePassManager>();
    ASSERT_TRUE(pass && pass->IsActive());
    pass->ApplyDelayedPurchase("battle_pass_premium");
    // The experience is added and nothing is claimed afterwards, which is what leaves rewards over
    // for the next start.
    pass->AddExperience(600);
  }
  // The next start comes a day after the first season's end ("end_date" 1801440000).
  game_->Restart(1'801'440'000'000 + 86'400'000);
  // The restart gives the game a new host and loop. Both pointers must be renewed before the next
  // wait, which uses them at once.
  host_ = &game_->Host();
  loop_ = &game_->Loop();
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  Engine::Ui::UiTestDriver ui(host_->Ui());
  // Exists is asked first, so IsActive is not called for a popup that has not been created yet.
  ASSERT_TRUE(game_->RunUntil([&] {
    return ui.Exists(Tests::WindowPaths::RewardPopup::kClose) &&
           ui.IsActive(Tests::WindowPaths::RewardPopup::kContent);
  }));
  loop_->Step(60);
  const auto shot = Shot("season-leftovers-" + Size() + ".png");
  EXPECT_EQ(ui.Text(Tests::WindowPaths::RewardPopup::kContentHeaderTitle), "Last season's rewards");
  // A lower bound, so further leftovers in the popup do not break the test.
  EXPECT_GE(ui.Get(Tests::WindowPaths::RewardPopup::kContentRewardsContent).Children().size(), 3u)
      << "soft, hard and the bow at least";
}

// Each pair is width, then height. Two tests at two sizes make four runs.
INSTANTIATE_TEST_SUITE_P(Screens, BattlePassWindowed,
                         ::testing::Values(std::pair{kPortraitWidth, kPortraitHeight},
                                           std::pair{kGameWidth, kGameHeight}));

}  // namespace
}  // namespace TW::RH::Tests
