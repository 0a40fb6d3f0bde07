// The packed game in its 1280 x 720 window, as a player reaches the tarot deck: the HUD's inventory button,
// then the inventory's tarot button, by mouse and, in a second run, by finger taps; the deck with two worn
// cards and the grid, a card's details, and the legend after a finger swipe to its second page, drawn and
// checked for their main colours; and the same deck from the hub's inventory side button.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/TaroCards/TaroCardsManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSelectionButton.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSlotView.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardsLegendView.h"
#include "ScenicLogic/ScreenBox.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"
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
namespace Screen = ScenicLogic::Meta::UI::Screens::TaroCardsScreen;

const std::string kWindow = Tests::WindowPaths::InventoryBattleWindow::kWindow;
const std::string kPanel = kWindow + "/Panel";
const std::string kTaro = kPanel + "/taroCards";
const std::string kButton = kTaro + "/taroCardsButton";
const std::string kRoot = kTaro + "/deck/root";
const std::string kLegend = kTaro + "/legend";

class TaroDeckWindowed : public Tests::WindowedGameTest {
 protected:
  TaroDeckWindowed() : WindowedGameTest("tarot-deck") {}
  void Start() {
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the battle
    // around the test, and what the rules time by the clock, go the same way however slow the machine.
    OpenGame({.title = "RH tarot",
              .width = kGameWidth,
              .height = kGameHeight,
              .input = true,
              .seed = 5353,
              .startMilliseconds = Tests::HeadlessGame::kStartMilliseconds},
             {"Inline", "Items"});
  }

  // The deck's level, a rare and an epic card twice (one of each to wear) and a pair of common copies ready
  // to enhance.
  void Stock() {
    Service<CoreLogic::BattleLogic::BattleManager>()->Progression()->SetLevel(5);
    const auto inventory = Service<CoreLogic::Inventory::InventoryManager>();
    for (const char* id : {"taro_flames_common", "taro_flames_common", "taro_frost_rare", "taro_frost_rare",
                           "taro_storm_epic", "taro_storm_epic"})
      inventory->AddItem(CoreLogic::Inventory::InventoryItem(id, 1), true);
    Service<CoreLogic::Currency::CurrencyManager>()->AddCurrencyAmount(
        CoreLogic::Currency::CurrencyType::Soft, 2000);
  }
  // From the HUD's bag to the deck.
  void OpenDeck(bool finger) {
    Press(PixelOf(Tests::WindowPaths::BattleHud::kInventoryButton), finger);
    ASSERT_TRUE(WaitUp(kPanel)) << "the HUD button opened nothing";
    loop_->Step(10);
    ASSERT_TRUE(Up(kButton));
    Press(PixelOf(kButton), finger);
    ASSERT_TRUE(WaitUp(kRoot)) << "the tarot button opened nothing";
    loop_->Step(2);
  }
  [[nodiscard]] ScenicLogic::TaroCards::TaroCardsDeckView& Deck() const {
    return *host_->Ui().Find(kTaro)->Get<Screen::TaroCardsLayoutController>()->Deck();
  }
  [[nodiscard]] std::string PathOf(const std::string& id) const {
    for (const auto* button : Deck().CollectedCardsButtons())
      if (Deck().CardOf(*button)->Info.State->ID == id) return button->Owner().Path();
    ADD_FAILURE() << "the grid shows no " << id;
    return kRoot;
  }
  // Every card's progress reads the copies the rules count; every level place's lock reads its level.
  void ExpectTextsMatchTheRules() {
    Engine::Ui::UiTestDriver ui(host_->Ui());
    const auto deck = Service<CoreLogic::TaroCards::TaroCardsManager>()->GetCardsDict(false);
    for (const auto* button : Deck().CollectedCardsButtons()) {
      const auto* card = Deck().CardOf(*button);
      if (card->IsMaxed) continue;
      for (const auto& [info, taro] : deck)
        if (info.State == card->Info.State)
          EXPECT_EQ(ui.Text(button->Owner().Path() + "/card/progress/text"),
                    std::to_string(taro.UpgradeParts.size()) + "/" +
                        std::to_string(taro.UpgradeData->CardsToUpgrade));
    }
    for (const auto* slot : Deck().Slots())
      if (slot->Type() == Screen::TaroCardSlotType::LevelBased)
        EXPECT_EQ(ui.Text(slot->Owner().Path() + "/level/text"),
                  "Level " + std::to_string(slot->UnlockLevel()));
  }
};

TEST_F(TaroDeckWindowed, TheDeckByMouseWithTwoWornCardsTheDetailsAndTheLegendSwipedToItsSecondPage) {
  Start();
  if (!game_) return;
  ASSERT_TRUE(game_->LoadStage());
  Stock();
  ASSERT_NO_FATAL_FAILURE(OpenDeck(false));
  for (const char* id : {"taro_frost_rare", "taro_storm_epic"}) {
    const std::string card = PathOf(id);
    game_->ClickAt(PixelOf(card));
    loop_->Step(2);
    ASSERT_TRUE(Up(card + "/infoPanel/equip")) << id;
    game_->ClickAt(PixelOf(card + "/infoPanel/equip"));
    loop_->Step(3);
  }
  ASSERT_EQ(Deck().EquippedCardsButtons().size(), 2u);
  loop_->Step(20);
  ExpectTextsMatchTheRules();
  const auto deck = Shot("tarot-deck.png");
  // The worn rare card glows blue on its blue ground, the worn epic one violet; the common card's ground
  // in the grid is grey.
  std::string worn;
  std::string wornEpic;
  for (const auto* button : Deck().EquippedCardsButtons())
    (Deck().CardOf(*button)->Info.State->ID == "taro_frost_rare" ? worn : wornEpic) = button->Owner().Path();
  const auto rareGlow = PixelAt(deck, PixelOf(worn) + Vector2(-64, 0));
  EXPECT_GT(rareGlow[2], rareGlow[0] + 60) << "the rare glow: " << Tests::Describe(rareGlow);
  const auto rareGround = PixelAt(deck, PixelOf(worn + "/card/background") + Vector2(-38, -45));
  EXPECT_GT(rareGround[2], rareGround[0] + 60) << "the rare ground: " << Tests::Describe(rareGround);
  const auto epicGlow = PixelAt(deck, PixelOf(wornEpic) + Vector2(-64, 0));
  EXPECT_GT(epicGlow[0], epicGlow[1] + 60) << "the epic glow: " << Tests::Describe(epicGlow);
  EXPECT_GT(epicGlow[2], epicGlow[1] + 60) << "the epic glow: " << Tests::Describe(epicGlow);
  const auto commonGround =
      PixelAt(deck, PixelOf(PathOf("taro_flames_common") + "/card/background") + Vector2(-38, -45));
  EXPECT_LT(std::abs(commonGround[0] - commonGround[2]), 30)
      << "the common ground: " << Tests::Describe(commonGround);
  EXPECT_GT(commonGround[0], 90) << "the common ground: " << Tests::Describe(commonGround);

  const std::string rare = PathOf("taro_frost_rare");
  game_->ClickAt(PixelOf(rare));
  loop_->Step(2);
  game_->ClickAt(PixelOf(rare + "/infoPanel/info"));
  loop_->Step(30);
  ASSERT_TRUE(Up(kRoot + "/taroCardInfoWindow/box"));
  const auto details = Shot("tarot-card-details.png");
  const auto copy =
      PixelAt(details, PixelOf(kRoot + "/taroCardInfoWindow/box/card/card/background") + Vector2(-38, -45));
  EXPECT_GT(copy[2], copy[0] + 60) << "the copy of the rare card: " << Tests::Describe(copy);
  EXPECT_EQ(Engine::Ui::UiTestDriver(host_->Ui()).Text(kRoot + "/taroCardInfoWindow/box/startPercents"),
            "20%");
  game_->ClickAt(PixelOf(kRoot + "/taroCardInfoWindow/box/close"));
  loop_->Step(30);

  game_->ClickAt(PixelOf(kRoot + "/legendButton"));
  ASSERT_TRUE(WaitUp(kLegend));
  loop_->Step(5);
  // The first example card opens whole in its page, before any arrow is pressed.
  const Tests::ScreenBox firstCard =
      Tests::BoxOf(host_->Ui(), *host_->Ui().Find(kLegend + "/pages/Content/page0/card"));
  EXPECT_TRUE(Tests::Inside(firstCard, Tests::BoxOf(host_->Ui(), *host_->Ui().Find(kLegend + "/pages"))))
      << "the first card spans " << firstCard.left << ".." << firstCard.right;
  const Vector2 screen{static_cast<float>(kGameWidth), static_cast<float>(kGameHeight)};
  Tests::FingerDrag([this] { loop_->Step(); }, PixelOf(kLegend + "/pages"), Vector2(-250, 0), screen);
  loop_->Step(60);
  EXPECT_EQ(host_->Ui().Find(kLegend)->Get<Screen::TaroCardsLegendView>()->ScrollView()->Select, 1)
      << "the swipe turned one page";
  const auto legend = Shot("tarot-legend.png");
  // The second example card is the rare one: blue.
  const auto page =
      PixelAt(legend, PixelOf(kLegend + "/pages/Content/page1/card/background") + Vector2(-60, -80));
  EXPECT_GT(page[2], page[0] + 60) << "the second page's rare card: " << Tests::Describe(page);
}

TEST_F(TaroDeckWindowed, FingerTapsReachTheDeck) {
  Start();
  if (!game_) return;
  ASSERT_TRUE(game_->LoadStage());
  Stock();
  ASSERT_NO_FATAL_FAILURE(OpenDeck(true));
}

TEST_F(TaroDeckWindowed, TheHubsSideButtonLeadsToTheSameDeck) {
  Start();
  if (!game_) return;
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  Stock();
  loop_->Step(2);
  game_->ClickAt(PixelOf(Tests::WindowPaths::MainScreen::kSideButtonsInventory));
  ASSERT_TRUE(WaitUp(kPanel)) << "the side button opened nothing";
  loop_->Step(10);
  game_->ClickAt(PixelOf(kButton));
  ASSERT_TRUE(WaitUp(kRoot)) << "the tarot button opened nothing";
}

}  // namespace
