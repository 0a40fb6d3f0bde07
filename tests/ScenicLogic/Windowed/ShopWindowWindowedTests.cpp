// The packed game in its 1280 x 720 window, as a player meets the shop and the equipment wheel: the HUD's
// shop button pressed by the mouse (and, in a second run, tapped by a finger) opens the chests, a free
// chest opens with its cards flying out; the hero walks under the keys into the wheel's zone and spins
// it for crystals. From the hub, the bottom bar's shop button opens the same window.
#include <gtest/gtest.h>

#include "Engine/Ui/Canvas.h"

#include <cmath>
#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "CoreLogic/Shop/ShopManager.h"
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
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/EquipmentRoulette/EquipmentRouletteWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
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
using TW::RH::Tests::Service;

const std::string kLootBoxShop = Tests::WindowPaths::LootBoxShopWindow::kWindow;
const std::string kSlots = kLootBoxShop + "/Panel/Scroll/Viewport/Content/chestsRect/Chests/Slots/";
const std::string kWheel = Tests::WindowPaths::EquipmentRouletteWindow::kWindow;

class ShopWindowWindowed : public Tests::WindowedGameTest {
 protected:
  ShopWindowWindowed() : WindowedGameTest("shop-window") {}
  void SetUp() override {
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the battle
    // around the test, and what the rules time by the clock, go the same way however slow the machine.
    OpenGame({.title = "RH shop",
              .width = kGameWidth,
              .height = kGameHeight,
              .input = true,
              .seed = 5151,
              .startMilliseconds = Tests::HeadlessGame::kStartMilliseconds},
             {"Inline", "Items", "Chests", "Shop", "ShopPacks"});
  }
};

TEST_F(ShopWindowWindowed, TheMouseOpensTheChestsAFreeChestAndTheHeroSpinsTheWheelAtItsZone) {
  ASSERT_NO_FATAL_FAILURE(LoadStageAtLevel(2));
  const auto shop = Service<CoreLogic::Shop::ShopManager>();
  shop->AddChestKey(CoreLogic::Shop::ChestKeyType::Rich, 2);
  ASSERT_TRUE(RunUntil([&] { return Up(Tests::WindowPaths::BattleHud::kMenuShopButton); }));
  ClickAt(PixelOf(Tests::WindowPaths::BattleHud::kMenuShopButton));
  ASSERT_TRUE(RunUntil([&] { return Up(kLootBoxShop); })) << "the mouse's click opened nothing";
  loop_->Step(30);
  const auto chests = Shot("shop-chests.png");
  // The numbers on screen are the rules' own.
  EXPECT_EQ(Text(kSlots + "chest_2/button/badge/text"),
            std::to_string(shop->PackAvailableForPurchase(shop->ChestPacks().GetData("chest_2"))));
  EXPECT_EQ(Text(kSlots + "chest_1/button/free/text"), "Open free");
  const auto panel = PixelAt(chests, PixelOf(kLootBoxShop + "/Panel/title") + Vector2(0, -30));
  EXPECT_TRUE(Tests::Near(panel, {0x26 / 255.0f, 0x2A / 255.0f, 0x36 / 255.0f, 1.0f}, 16))
      << Tests::Describe(panel);
  const auto buy = PixelAt(chests, PixelOf(kSlots + "chest_1/button") + Vector2(-120, 0));
  EXPECT_TRUE(Tests::Near(buy, {0x3F / 255.0f, 0xA3 / 255.0f, 0x5B / 255.0f, 1.0f}, 16))
      << "the green buy button: " << Tests::Describe(buy);
  const auto slot = PixelAt(chests, PixelOf(kSlots + "chest_1") + Vector2(-200, 150));
  EXPECT_TRUE(Tests::Near(slot, {0x2F / 255.0f, 0x34 / 255.0f, 0x44 / 255.0f, 1.0f}, 16))
      << Tests::Describe(slot);

  ClickAt(PixelOf(kSlots + "chest_1/button"));
  ASSERT_TRUE(Up(kLootBoxShop + "/ChestOpenMany")) << "the free chest opened";
  loop_->Step(84);  // 1.4 s: the chest is open, its cards on their way
  const auto opening = Shot("shop-opening.png");
  const auto backdrop = PixelAt(opening, Vector2(40, 360));
  EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 3 * 40)
      << "the dark opening view: " << Tests::Describe(backdrop);
  const auto shine = PixelAt(opening, PixelOf(kLootBoxShop + "/ChestOpenMany/oldChest") + Vector2(0, -150));
  EXPECT_GT(shine[0], shine[2] + 20) << "the warm shine of the opened chest: " << Tests::Describe(shine);
  ASSERT_TRUE(RunUntil([&] {
    return Engine::Ui::UiTestDriver(host_->Ui()).Interactable(kLootBoxShop + "/ChestOpenMany/closeButton");
  }));
  ClickAt(PixelOf(kLootBoxShop + "/ChestOpenMany/closeButton"));
  loop_->Step(5);
  ClickAt(PixelOf(kLootBoxShop + "/Panel/closeButton"));
  ASSERT_TRUE(RunUntil([&] { return !Up(kLootBoxShop); }));

  // The wheel's zone, the last steps under the keys.
  const auto wallet = Service<CoreLogic::Currency::CurrencyManager>();
  wallet->AddCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft, 1000);
  auto* zone =
      host_->World().FindObjectOfType<ScenicLogic::Battle::UI::Triggers::EquipmentRouletteWindowTrigger>();
  ASSERT_NE(zone, nullptr);
  auto& hero = host_->World()
                   .FindObjectOfType<ScenicLogic::Battle::BattleController>()
                   ->PlayerController()
                   ->GetTransform();
  // The camp's pads read apart: the shop's pink one, the wheel's cyan one and the game-modes board's orange
  // one.
  hero.SetPosition(Vector3(1.75f, 0.0f, 6.2f));
  loop_->Step(30);
  ASSERT_FALSE(Up(kLootBoxShop));
  const auto camp = Shot("camp-pads.png");
  const auto* camera = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(camera, nullptr);
  const Vector2 screen{static_cast<float>(kGameWidth), static_cast<float>(kGameHeight)};
  const struct {
    const char* name;
    Vector3 at;
    TW::RH::Common::Color colour;
  } pads[] = {{"the shop's pink pad", {4.9f, 0.11f, 3.4f}, {0.95f, 0.45f, 0.7f, 1.0f}},
              {"the wheel's cyan pad", {-0.8f, 0.11f, 7.0f}, {0.3f, 0.75f, 0.85f, 1.0f}},
              {"the board's orange pad", {4.9f, 0.12f, 6.0f}, {0.95f, 0.7f, 0.25f, 1.0f}}};
  for (const auto& pad : pads) {
    const auto pixel = camera->WorldToScreenPoint(pad.at, screen);
    ASSERT_TRUE(pixel) << pad.name;
    const auto seen = PixelAt(camp, *pixel);
    EXPECT_TRUE(Tests::Near(seen, pad.colour, 40)) << pad.name << ": " << Tests::Describe(seen);
  }
  hero.SetPosition(zone->GetTransform().Position() + Vector3(-2.0f, 0.0f, 0.0f));
  loop_->Step(2);
  ASSERT_TRUE(WalkTo(zone->GetTransform().Position(), [&] { return Up(kWheel); })) << "the wheel's zone";
  loop_->Step(30);
  const auto roulette = Service<CoreLogic::Roulette::RouletteManager>();
  EXPECT_EQ(Text(kWheel + "/Panel/Bottom/SoftButton/label"),
            "Spin <sprite name=Crystall> " + std::to_string(roulette->GetSoftSpinPrice()));
  ClickAt(PixelOf(kWheel + "/Panel/Bottom/SoftButton"));
  loop_->Step(45);
  const auto spinning = Shot("wheel-spinning.png");
  auto* window = host_->World()
                     .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::EquipmentRoulette::
                                           EquipmentRouletteWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Panel()->IsBusy());
  const auto pointer = PixelAt(spinning, PixelOf(kWheel + "/Panel/Wheel/Pointer"));
  EXPECT_TRUE(Tests::Near(pointer, {0xE2 / 255.0f, 0x3B / 255.0f, 0x3B / 255.0f, 1.0f}, 16))
      << "the red pointer: " << Tests::Describe(pointer);
  const auto hub = PixelAt(spinning, PixelOf(kWheel + "/Panel/Wheel/Root/hub"));
  EXPECT_TRUE(Tests::Near(hub, {0xFF / 255.0f, 0xD8 / 255.0f, 0x66 / 255.0f, 1.0f}, 16))
      << "the wheel's hub: " << Tests::Describe(hub);
  ASSERT_TRUE(RunUntil([&] { return window->RewardView()->IsShown(); }, 2400)) << "the wheel never paid";
  loop_->Step(120);
  const auto prize = Shot("wheel-prize.png");
  const auto header = PixelAt(prize, PixelOf(kWheel + "/Reward/closeButton") + Vector2(-90, 0));
  EXPECT_TRUE(Tests::Near(header, {0x3F / 255.0f, 0x6F / 255.0f, 0xC4 / 255.0f, 1.0f}, 16))
      << Tests::Describe(header);
  const auto card =
      PixelAt(prize, PixelOf(kWheel + "/Reward/cards/Card0/panel/background") + Vector2(-40, 40));
  EXPECT_GT(card[0] + card[1] + card[2], 3 * 90) << "the prize's ground is drawn: " << Tests::Describe(card);
}

TEST_F(ShopWindowWindowed, AFingerTapOnTheHudButtonOpensTheShop) {
  ASSERT_NO_FATAL_FAILURE(LoadStageAtLevel(2));
  ASSERT_TRUE(RunUntil([&] { return Up(Tests::WindowPaths::BattleHud::kMenuShopButton); }));
  TapAt(PixelOf(Tests::WindowPaths::BattleHud::kMenuShopButton));
  ASSERT_TRUE(RunUntil([&] { return Up(kLootBoxShop) && Up(kSlots + "chest_1"); }))
      << "the tap opened nothing";
}

// The hub's bottom bar opens the shop page, whose pack scroll lists every section it can fill: at level 1
// the crystal packs (the chests wait for level 2), never "Nothing on sale yet".
TEST_F(ShopWindowWindowed, TheHubsBottomBarOpensTheShopPageWithItsPackScroll) {
  ASSERT_TRUE(TW::RH::Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);
  ASSERT_FALSE(Up(Tests::WindowPaths::MainScreen::kBottomBarShopLock))
      << "the shop is built: its slot is open";
  ClickAt(PixelOf(Tests::WindowPaths::MainScreen::kBottomBarShop));
  const std::string page = "LootBoxShopWindow";
  const std::string content = page + "/Panel/Scroll/Viewport/Content";
  ASSERT_TRUE(RunUntil([&] { return Up(content + "/cristalRect"); }))
      << "the bottom bar's shop opened nothing";
  loop_->Step(30);
  const auto shot = Shot("hub-shop-page.png");
  EXPECT_FALSE(Up(content + "/empty"));
  EXPECT_FALSE(Up(kLootBoxShop)) << "the page, not the window";
  // The wheel over the scroll takes it to the end of the packs, clear of the close button.
  auto* scroll = host_->Ui().Find(page + "/Panel/Scroll")->Get<Engine::Ui::ScrollArea>();
  Tests::PushMouse(SDL_MOUSEMOTION, PixelOf(page + "/Panel/Scroll"));
  Tests::PushWheel(-10);
  loop_->Step(30);
  Shot("hub-shop-page-scrolled.png");
  EXPECT_LT(scroll->NormalizedPosition().y, 0.01f) << "at the end of the packs";
  ClickAt(PixelOf(page + "/Panel/closeButton"));
  loop_->Step(30);
  EXPECT_FALSE(Engine::Ui::CanvasesVisible(Engine::Ui::UiTestDriver(host_->Ui()).Get(content))) << "closed";
}

}  // namespace
