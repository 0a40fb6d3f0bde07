// The packed game in its 1280 x 720 window, as a player reaches the hero panels: from the battle HUD's bag
// to the heroes button by mouse and, in a second run, by finger; the selection, the skins previewing the
// gold skin on the hero view and the upgrade drawn and checked for their main colours, with the levels,
// prices and tokens on screen read against the rules; the three on a portrait phone, by finger; and the same
// selection from the hub's side button.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/CharacterSelectLayoutController.h"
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

const std::string kInventoryWindow = Tests::WindowPaths::InventoryBattleWindow::kWindow;
const std::string kHeroesButton = kInventoryWindow + "/Panel/equipmentLayout/heroesButton";
const std::string kSelection = kInventoryWindow + "/heroSelection";
const std::string kButtons = kSelection + "/buttons";
const std::string kSkins = kSelection + "/skins";
const std::string kUpgrade = kSelection + "/upgrade";

class HeroPanelsWindowed : public Tests::WindowedGameTest {
 protected:
  HeroPanelsWindowed() : WindowedGameTest("hero-panels") {}
  void Start(int width = kGameWidth, int height = kGameHeight) {
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the battle
    // around the test, and what the rules time by the clock, go the same way however slow the machine.
    OpenGame({.title = "RH heroes",
              .width = width,
              .height = height,
              .input = true,
              .seed = 5656,
              .startMilliseconds = Tests::HeadlessGame::kStartMilliseconds},
             {"Inline", "Items", "Heroes", "Shop", "Abilities"});
  }

  // The selection's cards move for a moment after each press.
  void ClickAt(Vector2 pixel) {
    WindowedGameTest::ClickAt(pixel);
    loop_->Step(20);
  }
  void TapAt(Vector2 pixel) {
    WindowedGameTest::TapAt(pixel);
    loop_->Step(19);
  }
  // The HUD's bag, then the heroes button, each pressed by `press`.
  void OpenSelection(const std::function<void(Vector2)>& press) {
    press(PixelOf(Tests::WindowPaths::BattleHud::kInventoryButton));
    for (int frame = 0; frame < 60 && !Up(kHeroesButton); ++frame) loop_->Step();
    ASSERT_TRUE(Up(kHeroesButton)) << "the bag opened no inventory";
    loop_->Step(10);
    press(PixelOf(kHeroesButton));
    ASSERT_TRUE(Up(kSelection)) << "the heroes button opened no hero selection";
  }
  [[nodiscard]] std::string CardOf(const std::string& hero) const {
    const auto& selection =
        *host_->Ui()
             .Find(kSelection)
             ->Get<ScenicLogic::Meta::Inventory::CharacterSelect::CharacterSelectLayoutController>();
    for (const auto* card : selection.Selector()->Views())
      if (card->Owner().ActiveSelf() && card->Id() == hero) return card->Owner().Path();
    ADD_FAILURE() << "no card shows " << hero;
    return kSelection;
  }
};

TEST_F(HeroPanelsWindowed, ByMouseTheSelectionTheGoldSkinOnTheModelAndTheUpgradeAreDrawn) {
  Start();
  if (!game_) return;
  ASSERT_TRUE(game_->LoadStage());
  const auto heroes = Service<CoreLogic::Heroes::HeroesManager>();
  const auto wallet = Service<CoreLogic::Currency::CurrencyManager>();
  wallet->AddCurrencyAmount(CoreLogic::Currency::CurrencyType::HeroProgress, 3);
  ASSERT_NO_FATAL_FAILURE(OpenSelection([this](Vector2 at) { ClickAt(at); }));
  const auto selection = Shot("hero-selection.png");
  // The chosen card's yellow selection frame, just above the card.
  const std::string card = CardOf("hero_1");
  const auto frame = PixelAt(selection, PixelOf(card + "/selection/top"));
  EXPECT_TRUE(Tests::Near(frame, {0xFF / 255.0f, 0xD2 / 255.0f, 0x3F / 255.0f, 1.0f}, 20))
      << Tests::Describe(frame);
  const auto hero = PixelAt(selection, PixelOf(kSelection + "/heroView"));
  EXPECT_TRUE(Tests::Near(hero, {0x33 / 255.0f, 0x73 / 255.0f, 0xFF / 255.0f, 1.0f}, 16))
      << "the hero view shows through the selection: " << Tests::Describe(hero);
  const int32_t rows = heroes->GetHeroesMaxProgress();
  EXPECT_EQ(Text(card + "/levelLabel"), "1/" + std::to_string(rows));
  EXPECT_EQ(Text(kSelection + "/info/level/label"),
            std::to_string(heroes->GetHeroState("hero_1")->Level) + "/" + std::to_string(rows));

  // The skins of hero_1, the gold one previewed on the model.
  ClickAt(PixelOf(kButtons + "/skinsButton"));
  ASSERT_TRUE(Up(kSkins + "/skins/list"));
  std::string gold;
  for (const auto& element : host_->Ui().Find(kSkins + "/skins/list")->Children())
    if (element->ActiveSelf() && element->Find("skinIcon") != nullptr &&
        Engine::Ui::UiTestDriver(host_->Ui()).Sprite(element->Path() + "/skinIcon") == "Heroes/hero_1_gold")
      gold = element->Path();
  ASSERT_FALSE(gold.empty());
  ClickAt(PixelOf(gold));
  const auto skins = Shot("hero-skins-gold.png");
  const auto model = PixelAt(skins, PixelOf(kSkins + "/heroView"));
  EXPECT_TRUE(Tests::Near(model, {1.0f, 0.78f, 0.2f, 1.0f}, 24))
      << "the gold model: " << Tests::Describe(model);
  EXPECT_EQ(Text(kSkins + "/info/nameLabel"), "Golden ranger");
  EXPECT_TRUE(Up(kSkins + "/buttons/buySkinButton"));

  // The upgrade: its price and the tokens held, as the rules have them.
  ClickAt(PixelOf(kSkins + "/closeButton"));
  ClickAt(PixelOf(kButtons + "/upgradeButton"));
  ASSERT_TRUE(Up(kUpgrade));
  const auto upgrade = Shot("hero-upgrade.png");
  const auto* next = heroes->GetNextLevelData("hero_1");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Text(kUpgrade + "/price/softLabel"), "x " + std::to_string(next->SoftCurrencyPrice));
  EXPECT_EQ(Text(kUpgrade + "/price/heroProgress/label"),
            "Hero tokens " +
                std::to_string(wallet->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::HeroProgress)) +
                "/" + std::to_string(next->ProgressCurrencyPrice));
  // The price's crystals and the hero tokens in their own pictures, not as blank squares.
  const auto crystals = PixelAt(upgrade, PixelOf(kUpgrade + "/price/soft"));
  EXPECT_TRUE(Tests::Near(crystals, {250 / 255.0f, 210 / 255.0f, 60 / 255.0f, 1.0f}, 24))
      << Tests::Describe(crystals);
  const auto tokens = PixelAt(upgrade, PixelOf(kUpgrade + "/price/heroProgress/icon") + Vector2(0, 6));
  EXPECT_TRUE(Tests::Near(tokens, {140 / 255.0f, 230 / 255.0f, 120 / 255.0f, 1.0f}, 24))
      << Tests::Describe(tokens);
  const auto button = PixelAt(upgrade, PixelOf(kUpgrade + "/upgradeButton") + Vector2(-90, 0));
  EXPECT_TRUE(
      Tests::Near(button,
                  {0x3F / 255.0f * 0.4f + 0x26 / 255.0f * 0.6f, 0xA3 / 255.0f * 0.4f + 0x2A / 255.0f * 0.6f,
                   0x4D / 255.0f * 0.4f + 0x36 / 255.0f * 0.6f, 1.0f},
                  24))
      << "the dimmed green of a level not yet affordable: " << Tests::Describe(button);
}

TEST_F(HeroPanelsWindowed, AFingerReachesTheSelectionToo) {
  Start();
  if (!game_) return;
  ASSERT_TRUE(game_->LoadStage());
  ASSERT_NO_FATAL_FAILURE(OpenSelection([this](Vector2 at) { TapAt(at); }));
  TapAt(PixelOf(CardOf("hero_2")));
  const auto& selection =
      *host_->Ui()
           .Find(kSelection)
           ->Get<ScenicLogic::Meta::Inventory::CharacterSelect::CharacterSelectLayoutController>();
  EXPECT_EQ(selection.Selector()->SelectedItem(), "hero_2");
  EXPECT_EQ(Text(kButtons + "/buyButton/priceBlock/price"), "3000");
}

// On a portrait phone the selection and its two panels each take the screen, the hero's view at the top over
// his details, and a finger reaches their cards and buttons.
TEST_F(HeroPanelsWindowed, OnAPortraitPhoneAFingerOpensTheSelectionItsUpgradeAndItsSkins) {
  Start(400, 720);
  if (!game_) return;
  ASSERT_TRUE(game_->LoadStage());
  ASSERT_NO_FATAL_FAILURE(OpenSelection([this](Vector2 at) { TapAt(at); }));
  const auto& selection =
      *host_->Ui()
           .Find(kSelection)
           ->Get<ScenicLogic::Meta::Inventory::CharacterSelect::CharacterSelectLayoutController>();
  TapAt(PixelOf(CardOf("hero_2")));
  EXPECT_EQ(selection.Selector()->SelectedItem(), "hero_2");
  TapAt(PixelOf(CardOf("hero_1")));
  EXPECT_EQ(selection.Selector()->SelectedItem(), "hero_1");
  const auto expectHeroAbove = [this](const Platform::Sdl::Pixels& shot, const std::string& view) {
    const auto hero = PixelAt(shot, PixelOf(view + "/heroView"));
    EXPECT_TRUE(Tests::Near(hero, {0x33 / 255.0f, 0x73 / 255.0f, 0xFF / 255.0f, 1.0f}, 16))
        << view << "'s hero view: " << Tests::Describe(hero);
    EXPECT_LT(PixelOf(view + "/heroView").y, PixelOf(view + "/info").y) << view;
  };
  expectHeroAbove(Shot("hero-selection-portrait.png"), kSelection);
  // The skins are hidden with their canvas.
  const auto shown = [this](const std::string& view) {
    return Up(view) && Engine::Ui::CanvasesVisible(*host_->Ui().Find(view));
  };
  for (const auto& [button, view, picture] :
       {std::tuple{kButtons + "/upgradeButton", kUpgrade, "hero-upgrade-portrait.png"},
        std::tuple{kButtons + "/skinsButton", kSkins, "hero-skins-portrait.png"}}) {
    TapAt(PixelOf(button));
    ASSERT_TRUE(shown(view)) << button << " opened nothing";
    expectHeroAbove(Shot(picture), view);
    TapAt(PixelOf(view + "/closeButton"));
    EXPECT_FALSE(shown(view)) << view << " stayed up";
  }
}

TEST_F(HeroPanelsWindowed, TheHubsInventorySideButtonLeadsToTheSelection) {
  Start();
  if (!game_) return;
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(2);
  ClickAt(PixelOf(Tests::WindowPaths::MainScreen::kSideButtonsInventory));
  for (int frame = 0; frame < 60 && !Up(kHeroesButton); ++frame) loop_->Step();
  ASSERT_TRUE(Up(kHeroesButton)) << "the side button opened no inventory";
  loop_->Step(10);
  ClickAt(PixelOf(kHeroesButton));
  ASSERT_TRUE(Up(kSelection));
  const auto hub = Shot("hero-selection-hub.png");
  const auto hero = PixelAt(hub, PixelOf(kSelection + "/heroView"));
  EXPECT_TRUE(Tests::Near(hero, {0x33 / 255.0f, 0x73 / 255.0f, 0xFF / 255.0f, 1.0f}, 16))
      << Tests::Describe(hero);
}

}  // namespace
