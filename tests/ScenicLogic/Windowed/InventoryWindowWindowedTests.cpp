// The packed game in its 1280 x 720 window, as a player opens the inventory from the battle HUD: by a
// mouse click and, in a second run, by a finger tap; the lists dragged by the mouse and a finger and
// turned by the wheel; the window and an item's pop-up drawn, checked for their main colours; and the
// same window from the hub's side button.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/Text.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/Inventory/InventoryLayoutsController.h"
#include "ScenicLogic/Meta/Inventory/SlotContent.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlot.h"
#include "SdlEvents.h"
#include "TestPaths.h"
#include "WindowPaths.h"
#include "WindowedGameTest.h"

namespace {
using namespace TW::RH;
using TW::RH::Common::Vector2;
using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;
using TW::RH::Tests::Service;

const std::string kWindow = Tests::WindowPaths::InventoryBattleWindow::kWindow;
const std::string kPanel = kWindow + "/Panel";
const std::string kScroll = kPanel + "/lists/scroll";
const std::string kInfo = kPanel + "/equipmentLayout/equipmentInfo";

class InventoryWindowWindowed : public Tests::WindowedGameTest {
 protected:
  InventoryWindowWindowed() : WindowedGameTest("inventory-window") {}
  void Start(int width, int height) {
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the battle
    // around the test, and what the rules time by the clock, go the same way however slow the machine.
    OpenGame({.title = "RH inventory",
              .width = width,
              .height = height,
              .input = true,
              .seed = 5555,
              .startMilliseconds = Tests::HeadlessGame::kStartMilliseconds},
             {"Inline", "Items"});
  }

  // Enough items for the lists to scroll, a ring that can be upgraded now, and crystals.
  void Stock() {
    const auto inventory = Service<CoreLogic::Inventory::InventoryManager>();
    for (const char* id : {"red_cloak_armor", "flame_bow", "revolvers_1", "leather_armor"})
      inventory->AddItem(CoreLogic::Inventory::InventoryItem(id, 1), true);
    for (int i = 0; i < 14; ++i)
      inventory->AddItem(CoreLogic::Inventory::InventoryItem("copper_ring", 2), true);
    inventory->AddItem(CoreLogic::Inventory::InventoryItem("scroll_ring", 10), true);
    inventory->AddItem(CoreLogic::Inventory::InventoryItem("scroll_armor", 3), true);
    Service<CoreLogic::Currency::CurrencyManager>()->AddCurrencyAmount(
        CoreLogic::Currency::CurrencyType::Soft, 4000);
  }
  [[nodiscard]] float ScrollPosition() const {
    return host_->Ui().Find(kScroll)->Get<Engine::Ui::ScrollArea>()->NormalizedPosition().y;
  }
  [[nodiscard]] ScenicLogic::Meta::Inventory::InventoryLayoutsController& Layouts() const {
    return *host_->Ui().Find(kPanel)->Get<ScenicLogic::Meta::Inventory::InventoryLayoutsController>();
  }
  // Every level caption of the list equals the item's level; every currency slot shown its amount.
  void ExpectCaptionsMatchTheRules() {
    Engine::Ui::UiTestDriver ui(host_->Ui());
    for (const auto* slot : Layouts().Equipment()->Slots()) {
      if (!slot->Owner().ActiveSelf() || !slot->Info()) continue;
      const auto& item = std::get<CoreLogic::Equipment::EquipmentItemInfo>(*slot->Info());
      EXPECT_EQ(ui.Text(slot->Owner().Path() + "/descriptionLabel"),
                "Lvl " + std::to_string(item.State->Level));
    }
    const std::string soft = kScroll + "/Viewport/Content/materials/content/currencySoft";
    EXPECT_EQ(ui.Text(soft + "/descriptionLabel"),
              "x" + std::to_string(Service<CoreLogic::Currency::CurrencyManager>()->GetCurrencyAmount(
                        CoreLogic::Currency::CurrencyType::Soft)));
  }
};

TEST_F(InventoryWindowWindowed, TheHudButtonByMouseOpensTheListsThatScrollAndAnItemsPopUp) {
  Start(kGameWidth, kGameHeight);
  if (!game_) return;
  ASSERT_NO_FATAL_FAILURE(LoadStage());
  Stock();
  ClickAt(PixelOf(Tests::WindowPaths::BattleHud::kInventoryButton));
  for (int frame = 0; frame < 60 && !Up(kPanel); ++frame) loop_->Step();
  ASSERT_TRUE(Up(kPanel)) << "a click on the HUD button opened nothing";
  loop_->Step(30);
  ExpectCaptionsMatchTheRules();
  const auto window = Shot("inventory-window.png");
  // The Epic armour sorts first: its violet ground. The showcase camera draws the hero in his default
  // blue skin into his view, before its dark backdrop.
  const std::string first = kScroll + "/Viewport/Content/equipment/content/slot0";
  const auto epic = PixelAt(window, PixelOf(first + "/background") + Vector2(-40, -40));
  EXPECT_GT(epic[2], epic[1] + 30) << "the Epic ground: " << Tests::Describe(epic);
  const Vector2 view = PixelOf(kPanel + "/equipmentLayout/heroView");
  const auto hero = PixelAt(window, view);
  EXPECT_TRUE(Tests::Near(hero, {0x33 / 255.0f, 0x73 / 255.0f, 0xFF / 255.0f, 1.0f}, 16))
      << Tests::Describe(hero);
  const auto backdrop = PixelAt(window, view + Vector2(0, -150));
  EXPECT_TRUE(Tests::Near(backdrop, {0x1E / 255.0f, 0x24 / 255.0f, 0x33 / 255.0f, 1.0f}, 16))
      << Tests::Describe(backdrop);
  const auto close = PixelAt(window, PixelOf(kPanel + "/closeButton") + Vector2(-60, 0));
  EXPECT_TRUE(Tests::Near(close, {0x3F / 255.0f, 0x6F / 255.0f, 0xC4 / 255.0f, 1.0f}, 16))
      << Tests::Describe(close);

  // Dragged up by the mouse, down by a finger, and turned by the wheel.
  ASSERT_NO_FATAL_FAILURE(
      game_->ExpectScrollsByMouseFingerAndWheel(PixelOf(kScroll), [this] { return ScrollPosition(); }));

  // A ring of level 2 with scrolls and crystals enough: its pop-up offers the green upgrade.
  std::string ringCell;
  for (const auto* slot : Layouts().Equipment()->Slots())
    if (slot->Owner().ActiveSelf() && slot->Info() &&
        ScenicLogic::Meta::UI::Screens::InventoryScreen::DataOf(*slot->Info())->ID() == "copper_ring") {
      ringCell = slot->Owner().Path();
      break;
    }
  ASSERT_FALSE(ringCell.empty());
  // The worn armour's next level can be bought: its green badge. A ring not worn shows the blue badge of
  // a free place instead.
  const auto upgradeBadge =
      PixelAt(window, PixelOf(kPanel + "/equipmentLayout/slotArmor/upgradeBadge/badge") + Vector2(-6, 6));
  EXPECT_TRUE(Tests::Near(upgradeBadge, {0x3C / 255.0f, 0xC8 / 255.0f, 0x5A / 255.0f, 1.0f}, 30))
      << "the green can-upgrade badge: " << Tests::Describe(upgradeBadge);
  const auto equipBadge = PixelAt(window, PixelOf(ringCell + "/equipBadge/badge") + Vector2(-6, 6));
  EXPECT_TRUE(Tests::Near(equipBadge, {0x3F / 255.0f, 0x8C / 255.0f, 0xFF / 255.0f, 1.0f}, 30))
      << "the blue free-place badge: " << Tests::Describe(equipBadge);
  ClickAt(PixelOf(ringCell));
  loop_->Step(10);
  ASSERT_TRUE(Up(kInfo)) << "a click on the ring opened no pop-up";
  const auto details = Shot("inventory-item-details.png");
  const auto upgrade = PixelAt(details, PixelOf(kInfo + "/box/buttons/upgradeButton") + Vector2(-80, 0));
  EXPECT_TRUE(Tests::Near(upgrade, {0x3C / 255.0f, 0xA0 / 255.0f, 0x4E / 255.0f, 1.0f}, 16))
      << "the bright upgrade button: " << Tests::Describe(upgrade);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  EXPECT_EQ(ui.Text(kInfo + "/box/levelLabel"), "Level 2/10");
  ClickAt(PixelOf(kInfo + "/box/buttons/upgradeButton"));
  loop_->Step(5);
  EXPECT_EQ(ui.Text(kInfo + "/box/levelLabel"), "Level 3/10");
}

TEST_F(InventoryWindowWindowed, AFingerTapOnTheHudButtonOpensIt) {
  Start(kGameWidth, kGameHeight);
  if (!game_) return;
  ASSERT_NO_FATAL_FAILURE(LoadStage());
  TapAt(PixelOf(Tests::WindowPaths::BattleHud::kInventoryButton));
  for (int frame = 0; frame < 60 && !Up(kPanel); ++frame) loop_->Step();
  EXPECT_TRUE(Up(kPanel)) << "a tap on the HUD button opened nothing";
}

TEST_F(InventoryWindowWindowed, TheHubsSideButtonOpensTheSameWindow) {
  Start(kGameWidth, kGameHeight);
  if (!game_) return;
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(2);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kSideButtonsInventory));
  for (int frame = 0; frame < 60 && !Up(kPanel); ++frame) loop_->Step();
  ASSERT_TRUE(Up(kPanel)) << "the side button opened nothing";
  loop_->Step(30);
  const auto hub = Shot("inventory-hub.png");
  const auto hero = PixelAt(hub, PixelOf(kPanel + "/equipmentLayout/heroView"));
  EXPECT_TRUE(Tests::Near(hero, {0x33 / 255.0f, 0x73 / 255.0f, 0xFF / 255.0f, 1.0f}, 16))
      << "the hub's showcase draws the hero too: " << Tests::Describe(hero);
}

}  // namespace
