// The packed game in its 1280 x 720 window, as a player meets the fusion apparatus: he walks under the
// keys into the talent dealer's zone and then the apparatus's, drags the grid by mouse and by finger and
// turns it with the wheel, picks three revolvers by mouse, merges them and sees the result.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/Inventory/FusionLayoutController.h"
#include "ScenicLogic/Meta/Inventory/FusionSlotContent.h"
#include "ScenicLogic/Meta/Inventory/FusionSuccessView.h"
#include "ScenicLogic/Meta/UI/Windows/FusionWindow/FusionController.h"
#include "SdlEvents.h"
#include "TestPaths.h"
#include "WindowPaths.h"
#include "WindowedGameTest.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Vector2;
using TW::RH::Common::Vector3;
using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

const std::string kWindow = Tests::WindowPaths::FusionWindow::kWindow;
const std::string kPanel = kWindow + "/Panel";
const std::string kGrid = kPanel + "/window/bottom/grid";

class FusionWindowWindowed : public Tests::WindowedGameTest {
 protected:
  FusionWindowWindowed() : WindowedGameTest("fusion-window") {}
  void SetUp() override {
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the battle
    // around the test, and what the rules time by the clock, go the same way however slow the machine.
    OpenGame({.title = "RH fusion",
              .width = kGameWidth,
              .height = kGameHeight,
              .input = true,
              .seed = 5454,
              .startMilliseconds = Tests::HeadlessGame::kStartMilliseconds},
             {"Inline", "Items"});
  }

  [[nodiscard]] ScenicLogic::Meta::UI::Windows::FusionWindow::FusionController& Controller() const {
    return *host_->Ui().Find(kPanel)->Get<ScenicLogic::Meta::UI::Windows::FusionWindow::FusionController>();
  }
  [[nodiscard]] float GridPosition() const {
    return host_->Ui().Find(kGrid)->Get<Engine::Ui::ScrollArea>()->NormalizedPosition().y;
  }
};

TEST_F(FusionWindowWindowed, TheHeroWalksToTheApparatusScrollsTheGridMergesThreeRevolversAndSeesTheResult) {
  ASSERT_NO_FATAL_FAILURE(LoadStage());
  const auto inventory = CoreLogic::Container::GlobalServiceProvider::GetProvider()
                             ->GetService<CoreLogic::Inventory::InventoryManager>();
  for (int i = 0; i < 3; ++i) inventory->AddItem(CoreLogic::Inventory::InventoryItem("revolvers_1", 1), true);
  // Rings enough for three rows, more than the grid shows at once.
  for (int i = 0; i < 12; ++i)
    inventory->AddItem(CoreLogic::Inventory::InventoryItem("copper_ring", 1), true);

  auto* dealer = host_->World().FindObjectOfType<ScenicLogic::Battle::UI::Triggers::TalentDealerController>();
  auto* apparatus = host_->World().FindObjectOfType<ScenicLogic::Battle::UI::Triggers::FusionWindowTrigger>();
  ASSERT_TRUE(dealer && apparatus);
  const std::string talents = Tests::WindowPaths::TalentsWindow::kWindow;
  // Set down east of the dealer's stand, past the gate, the chain saw and the rocks of the way there; the
  // last steps into each zone are his own.
  auto& hero = host_->World()
                   .FindObjectOfType<ScenicLogic::Battle::BattleController>()
                   ->PlayerController()
                   ->GetTransform();
  hero.SetPosition(dealer->GetTransform().Position() + Vector3(2.6f, 0.0f, 0.0f));
  loop_->Step(2);
  ASSERT_TRUE(WalkTo(dealer->GetTransform().Position(), [&] { return Up(talents); })) << "the dealer's zone";
  loop_->Step(30);
  Tests::PushKey(SDLK_ESCAPE, true);
  Tests::PushKey(SDLK_ESCAPE, false);
  loop_->Step(30);
  ASSERT_FALSE(Up(talents)) << "Escape closes it";
  hero.SetPosition(apparatus->GetTransform().Position() + Vector3(2.6f, 0.0f, 0.0f));
  loop_->Step(2);
  ASSERT_TRUE(WalkTo(apparatus->GetTransform().Position(), [&] { return Up(kWindow); }))
      << "the apparatus's zone";
  loop_->Step(30);
  ASSERT_EQ(Controller().Content()->ShownCount(), 16u);

  // Dragged up by the mouse, down by a finger, and turned by the wheel.
  ASSERT_NO_FATAL_FAILURE(
      game_->ExpectScrollsByMouseFingerAndWheel(PixelOf(kGrid), [this] { return GridPosition(); }));

  // The revolvers are held three times: the first row's first three cells.
  const std::string cells = kGrid + "/Viewport/Content/slot";
  for (int i = 0; i < 3; ++i) {
    ClickAt(PixelOf(cells + std::to_string(i)));
    loop_->Step(30);
  }
  ASSERT_EQ(Controller().Layout()->GetInfo().size(), 3u) << "three picked by mouse";
  const auto chosen = Shot("fusion-chosen.png");
  const Vector2 merge = PixelOf(kPanel + "/window/bottom/mergeButton");
  EXPECT_TRUE(Tests::Near(PixelAt(chosen, merge + Vector2(0, 20)),
                          {0x3F / 255.0f, 0xA3 / 255.0f, 0x5B / 255.0f, 1.0f}, 14))
      << "the green merge button: " << Tests::Describe(PixelAt(chosen, merge + Vector2(0, 20)));
  // A chosen revolver under its green mark, and a ring of another definition under the dark veil of a
  // blocked cell.
  const auto revolver = PixelAt(chosen, PixelOf(cells + "0") + Vector2(-60, -60));
  EXPECT_GT(revolver[1], 150) << "a chosen revolver: " << Tests::Describe(revolver);
  const auto ring = PixelAt(chosen, PixelOf(cells + "3") + Vector2(-60, -60));
  EXPECT_LT(ring[0] + ring[1] + ring[2], 3 * 60) << "a blocked ring: " << Tests::Describe(ring);
  // The apparatus behind the merge slots, violet.
  const auto lab = PixelAt(chosen, PixelOf(kPanel + "/window/center/laboratory") + Vector2(200, 0));
  EXPECT_TRUE(Tests::Near(lab, {0x5B / 255.0f, 0x3F / 255.0f, 0x8C / 255.0f, 1.0f}, 14))
      << Tests::Describe(lab);

  ClickAt(merge);
  auto& success = *Controller().SuccessView();
  for (int frame = 0; frame < 900 && !(success.IsShown() && !success.IsPlaying()); ++frame) loop_->Step();
  ASSERT_TRUE(success.IsShown() && !success.IsPlaying()) << "the success view never finished";
  loop_->Step(10);
  const auto result = Shot("fusion-success.png");
  EXPECT_EQ(inventory->ItemCount("heavy_revolvers_1"), 1);
  EXPECT_EQ(inventory->ItemCount("revolvers_1"), 0);
  const Vector2 close = PixelOf(kPanel + "/success/closeButton");
  EXPECT_TRUE(Tests::Near(PixelAt(result, close + Vector2(-90, 0)),
                          {0x3F / 255.0f, 0x6F / 255.0f, 0xC4 / 255.0f, 1.0f}, 14))
      << "the blue close button: " << Tests::Describe(PixelAt(result, close + Vector2(-90, 0)));
  // Beside the new item the shine shows where the apparatus was.
  const auto shine = PixelAt(result, PixelOf(kPanel + "/success/item") + Vector2(0, -130));
  EXPECT_GT(shine[0], shine[2] + 20) << "a warm shine: " << Tests::Describe(shine);
  ClickAt(close);
  loop_->Step(5);
  EXPECT_FALSE(success.IsShown());
}

}  // namespace
