// The packed game in a window, as the executable runs it: SDL key and game-controller events pushed on
// SDL's queue walk the hero on chapter_1's first stage, he shoots the enemies that come at him, and a
// picture of the HUD mid-battle shows its bars, damage numbers, experience, currency and stick in their
// colours where the interface places them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleInventorySystem.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/TestLoop.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Quality/QualityManager.h"
#include "ScenicLogic/WindowedGame.h"
#include "ScenicLogic/Windows/LootView.h"
#include "SdlEvents.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Vector2;
using TW::RH::Common::Vector3;
using TW::RH::Tests::PushControllerAxis;
using TW::RH::Tests::PushKey;

using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;

// The pixels an element covers on screen, clipped to the window.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PixelBox OnScreen(const Engine::Ui::UiSystem& ui, const Engine::Ui::Element& element) {
  const Engine::Ui::Rect local = element.LocalRect();
  const glm::mat3 world = element.WorldMatrix();
  PixelBox box{kPortraitWidth, kPortraitHeight, 0, 0};
  for (const Vector2 corner :
       {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
    const glm::vec3 canvas = world * glm::vec3(corner, 1.0f);
    const Vector2 pixel = ui.CanvasToScreen({canvas.x, canvas.y});
    box.x0 = std::min(box.x0, static_cast<int>(pixel.x));
    box.y0 = std::min(box.y0, static_cast<int>(pixel.y));
    box.x1 = std::max(box.x1, static_cast<int>(pixel.x) + 1);
    box.y1 = std::max(box.y1, static_cast<int>(pixel.y) + 1);
  }
  box.x0 = std::clamp(box.x0, 0, kPortraitWidth);
  box.x1 = std::clamp(box.x1, 0, kPortraitWidth);
  box.y0 = std::clamp(box.y0, 0, kPortraitHeight);
  box.y1 = std::clamp(box.y1, 0, kPortraitHeight);
  return box;
}

class PlayedBattleWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Tests::WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the same
    // enemies come at the hero at the same frames however slow the machine.
    game_ = std::make_unique<Tests::WindowedGame>(
        Tests::WindowedGame::Def{.title = "RH played battle",
                                 .width = kPortraitWidth,
                                 .height = kPortraitHeight,
                                 .input = true,
                                 .seed = 4242,
                                 .startMilliseconds = Tests::HeadlessGame::kStartMilliseconds});
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    renderer_ = &game_->Renderer();
  }
  void TearDown() override { game_.reset(); }

  bool RunUntil(const std::function<bool()>& done, int frames = 600) { return game_->RunUntil(done, frames); }
  // The first stage loaded and entered; a level gained would pause the battle under the level-up
  // window, and these tests watch the battle itself.
  void StartBattle() {
    ASSERT_TRUE(TW::RH::Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
    if (auto* levelUps =
            host_->World()
                .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                    true))
      levelUps->Destroy();
    loop_->Step(120);  // past the entrance
  }
  [[nodiscard]] ScenicLogic::Battle::BattleController* Root() const {
    return host_->World().FindObjectOfType<ScenicLogic::Battle::BattleController>();
  }
  [[nodiscard]] Vector3 HeroPosition() const { return game_->HeroPosition(); }
  // Hits floating as numbers over any health bar on the world canvas.
  [[nodiscard]] Engine::Ui::Element* ShownDamageNumber() const {
    Engine::Ui::Element* world = host_->Ui().Find("WorldCanvas");
    if (world == nullptr) return nullptr;
    for (size_t i = 0; i < world->ChildCount(); ++i) {
      Engine::Ui::Element* canvas = world->Child(i).Find("DamageCanvas");
      if (canvas == nullptr || !canvas->ActiveInHierarchy()) continue;
      for (size_t j = 0; j < canvas->ChildCount(); ++j) {
        auto& number = canvas->Child(j);
        const auto* text = number.Get<Engine::Ui::Text>();
        if (number.ActiveInHierarchy() && text != nullptr && !text->Value().empty() &&
            number.LocalScale().x > 0.9f)
          return &number;
      }
    }
    return nullptr;
  }
  // The enemy health bar drawn nearest the middle of the screen.
  [[nodiscard]] Engine::Ui::Element* ShownEnemyBarFill() const {
    Engine::Ui::Element* world = host_->Ui().Find("WorldCanvas");
    if (world == nullptr) return nullptr;
    for (size_t i = 0; i < world->ChildCount(); ++i) {
      Engine::Ui::Element* fill = world->Child(i).Find("Container/Standard/Fill");
      if (fill != nullptr && fill->ActiveInHierarchy()) return fill;
    }
    return nullptr;
  }

  // `icons` (may be none) draws the interface's sprites, as the game does; without it they are plain quads.
  void Render(const Engine::Ui::SpriteAtlas* icons = nullptr) {
    scene_.Clear();
    uiList_.Clear();
    const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
    if (main != nullptr) {
      camera_ = main->ToCamera();
      Engine::Rendering::CollectScene(host_->World(), scene_, &camera_);
      Engine::Rendering::CollectWorldLabels(host_->World(), camera_, renderer_->ScreenPixels(),
                                            &renderer_->Ui(), uiList_);
    }
    Engine::Ui::PaintUi(host_->Ui(), icons, uiList_);
    renderer_->Draw({&camera_, &scene_, &uiList_});
  }
  // The frame drawn now, written to the screenshot folder as `name`.
  Platform::Sdl::Pixels Shot(const std::string& name, const Engine::Ui::SpriteAtlas* icons = nullptr) {
    Render(icons);
    auto pixels = renderer_->ReadPixels();
    EXPECT_TRUE(Tests::SaveShot(pixels, "played-battle", name));
    return pixels;
  }
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::BattleManager> Battle() const {
    return CoreLogic::Container::GlobalServiceProvider::GetProvider()
        ->GetService<CoreLogic::BattleLogic::BattleManager>();
  }
  // The pixels of `box` near `colour`.
  static int Matching(const Platform::Sdl::Pixels& pixels, const PixelBox& box, TW::RH::Common::Color colour,
                      int tolerance) {
    int matching = 0;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x)
        matching += Tests::Near(pixels.At(x, y), colour, tolerance) ? 1 : 0;
    return matching;
  }

  std::unique_ptr<Tests::WindowedGame> game_;
  ScenicLogic::GameHost* host_ = nullptr;
  Engine::TestLoop* loop_ = nullptr;
  Platform::Sdl::GlRenderer* renderer_ = nullptr;
  Engine::Rendering::Camera camera_;
  Engine::Rendering::SceneDrawList scene_;
  Engine::Rendering::UiDrawList uiList_;
};

TEST_F(PlayedBattleWindowed, SdlEventsWalkTheHeroHeShootsAndTheHudShowsItsColoursMidBattle) {
  StartBattle();
  if (HasFatalFailure()) return;

  const Vector3 start = HeroPosition();
  PushKey(SDLK_d, true);
  loop_->Step(30);
  PushKey(SDLK_d, false);
  loop_->Step(5);
  const Vector3 afterKeys = HeroPosition();
  EXPECT_GT(afterKeys.x, start.x + 0.5f) << "D walks him right";

  PushControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
  loop_->Step(30);
  PushControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  loop_->Step(5);
  EXPECT_LT(HeroPosition().x, afterKeys.x - 0.5f) << "the controller's left stick walks him left";

  auto* projectiles = host_->World().FindObjectOfType<ScenicLogic::Battle::Shooting::ProjectileManager>();
  ASSERT_NE(projectiles, nullptr);
  EXPECT_TRUE(RunUntil([&] { return !projectiles->AllProjectiles().empty(); })) << "he never shot";

  // Mid-battle: he has collected crystals and experience from kills, and a hit floats as a number over a
  // bar while enemies stand near.
  auto& ui = host_->Ui();
  const auto gained = [&] {
    const auto* fill = ui.Find(Tests::WindowPaths::BattleHud::kTopBarExperienceFill);
    const auto* amount = ui.Find(Tests::WindowPaths::BattleHud::kCurrencyPanelAmount);
    if (fill == nullptr || amount == nullptr) return false;
    const PixelBox box = OnScreen(ui, *fill);
    return box.x1 - box.x0 > 8 && amount->Get<Engine::Ui::Text>()->Value() != "0";
  };
  ASSERT_TRUE(RunUntil(
      [&] { return gained() && ShownDamageNumber() != nullptr && ShownEnemyBarFill() != nullptr; }, 3600))
      << "no kill paid him, or no hit was shown";
  // The stick is drawn only while a press holds it: press its middle, where it steers nowhere.
  const Engine::Ui::Element* stick = ui.Find(Tests::WindowPaths::BattleHud::kControlsJoystick);
  ASSERT_NE(stick, nullptr);
  TW::RH::Tests::PushMouse(SDL_MOUSEBUTTONDOWN, ui.CanvasToScreen(stick->WorldCenter()));
  loop_->Step();
  Render();
  const auto pixels = renderer_->ReadPixels();
  ASSERT_EQ(pixels.width, kPortraitWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "played-battle", "hud-mid-battle.png"));

  const struct {
    const char* what;
    Engine::Ui::Element* element;
  } probes[] = {
      {"the hero's health bar", ui.Find("WorldCanvas/PlayerWorldHealthBar/Container/Fill")},
      {"an enemy's health bar", ShownEnemyBarFill()},
      {"a damage number", ShownDamageNumber()},
      {"the experience bar", ui.Find(Tests::WindowPaths::BattleHud::kTopBarExperienceFill)},
      {"the currency icon", ui.Find(Tests::WindowPaths::BattleHud::kCurrencyPanelIcon)},
      {"the stick's handle", ui.Find(Tests::WindowPaths::BattleHud::kControlsJoystickHandle)},
  };
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.what);
    ASSERT_NE(probe.element, nullptr);
    const auto* graphic = probe.element->Get<Engine::Ui::Graphic>();
    ASSERT_NE(graphic, nullptr);
    const TW::RH::Common::Color colour = graphic->GetColor();
    const PixelBox box = OnScreen(ui, *probe.element);
    // A translucent widget shows what lies below through it.
    const int tolerance = 24 + static_cast<int>((1.0f - colour.a) * 255.0f);
    int matching = 0;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x)
        matching += Tests::Near(pixels.At(x, y), colour, tolerance) ? 1 : 0;
    EXPECT_GT(matching, 3) << "no pixel of its colour in " << box.x0 << "," << box.y0 << " .. " << box.x1
                           << "," << box.y1;
  }
}

// The player clicks the ultimate button: a second later the screen shows the purple vignette over the
// battle, the button's dark countdown with the seconds left, and the hero's fire circle around him.
TEST_F(PlayedBattleWindowed, TheUltimateRunsWithItsVignetteCountdownAndCircle) {
  StartBattle();
  if (HasFatalFailure()) return;

  auto& ui = host_->Ui();
  Engine::Ui::Element* button = ui.Find(Tests::WindowPaths::BattleHud::kControlsUltimateButton);
  ASSERT_NE(button, nullptr);
  const PixelBox box = OnScreen(ui, *button);
  const Vector2 middle((box.x0 + box.x1) / 2.0f, (box.y0 + box.y1) / 2.0f);
  Tests::PushMouse(SDL_MOUSEMOTION, middle);
  Tests::PushMouse(SDL_MOUSEBUTTONDOWN, middle);
  loop_->Step();
  Tests::PushMouse(SDL_MOUSEBUTTONUP, middle);
  loop_->Step(60);

  ScenicLogic::Battle::Abilities::EffectContainer* circle = nullptr;
  std::vector<ScenicLogic::Battle::Abilities::EffectContainer*> areas;
  host_->World().FindObjectsOfType(areas, true);
  for (auto* area : areas)
    if (area->ContainerKind() == CoreLogic::BattleLogic::ActiveEffects::ActiveEffectContainerKind::Circle)
      circle = area;
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(circle->IsActive()) << "the ultimate grants the circle";
  EXPECT_TRUE(circle->GetGameObject().ActiveInHierarchy());

  // The stick is drawn only while a press holds it: press its middle, where it steers nowhere.
  const Engine::Ui::Element* stick = ui.Find(Tests::WindowPaths::BattleHud::kControlsJoystick);
  ASSERT_NE(stick, nullptr);
  TW::RH::Tests::PushMouse(SDL_MOUSEBUTTONDOWN, ui.CanvasToScreen(stick->WorldCenter()));
  loop_->Step();
  Render();
  const auto pixels = renderer_->ReadPixels();
  ASSERT_EQ(pixels.width, kPortraitWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "played-battle", "ultimate-running.png"));

  const auto* seconds = ui.Find(Tests::WindowPaths::BattleHud::kControlsUltimateButtonCooldownSeconds);
  ASSERT_NE(seconds, nullptr);
  EXPECT_EQ(seconds->Get<Engine::Ui::Text>()->Value(), "14");
  // The countdown's dark fill covers the button; the vignette tints the battle's corners purple.
  const auto count = [&](const PixelBox& area, const auto& accept) {
    int matching = 0;
    for (int y = area.y0; y < area.y1; ++y)
      for (int x = area.x0; x < area.x1; ++x) matching += accept(pixels.At(x, y)) ? 1 : 0;
    return matching;
  };
  const auto* fill = ui.Find(Tests::WindowPaths::BattleHud::kControlsUltimateButtonCooldownFill);
  ASSERT_NE(fill, nullptr);
  const TW::RH::Common::Color dark = fill->Get<Engine::Ui::Graphic>()->GetColor();
  const PixelBox fillBox = OnScreen(ui, *fill);
  EXPECT_GT(count(fillBox, [&](const auto& pixel) { return Tests::Near(pixel, dark, 60); }),
            (fillBox.x1 - fillBox.x0) * (fillBox.y1 - fillBox.y0) / 4);
  const auto* vignette =
      ui.Find(Tests::WindowPaths::BattleHud::kUltimateVignette)->Get<Engine::Ui::Graphic>();
  EXPECT_GT(vignette->GetColor().a, 0.1f);
  const PixelBox corner{0, 0, 40, 40};
  EXPECT_GT(count(corner, [](const auto& pixel) { return pixel[2] > pixel[1] + 30 && pixel[0] > pixel[1]; }),
            400)
      << "no purple in the top-left corner";
}

// The first stage is completed and the run goes on: the next stage is drawn on its own, shorter level,
// with its first wave's green slimes coming at the hero.
TEST_F(PlayedBattleWindowed, TheNextStageIsDrawnWithItsOwnFirstWave) {
  StartBattle();
  if (HasFatalFailure()) return;
  const auto battle = Battle();
  battle->CompleteStage();
  Root()->GoToNextStage();
  ASSERT_TRUE(RunUntil([&] { return !battle->IsChapterLoaded(); }));
  ASSERT_TRUE(TW::RH::Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(battle->IsChapterLoaded());
  ASSERT_EQ(battle->CurrentStageData()->LevelData->Id(), "Chapter1_Stage2_Map1");
  if (auto* levelUps =
          host_->World()
              .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                  true))
    levelUps->Destroy();
  const auto slimes = [&] {
    int count = 0;
    std::vector<ScenicLogic::Battle::Entities::Enemies::EnemyController*> enemies;
    host_->World().FindObjectsOfType(enemies);
    for (auto* enemy : enemies) count += enemy->IsAlive() && enemy->EnemyAssetId() == "enemy_slime" ? 1 : 0;
    return count;
  };
  ASSERT_TRUE(RunUntil([&] { return slimes() == 2; })) << "the first wave never came";
  loop_->Step(60);
  const auto pixels = Shot("next-stage.png");
  ASSERT_EQ(pixels.width, kPortraitWidth);
  EXPECT_GT(Matching(pixels, {0, 0, kPortraitWidth, kPortraitHeight}, {0.35f, 0.8f, 0.3f, 1.0f}, 40), 100)
      << "no slime green on screen";
}

// The level-up cards' info buttons and the advert's re-roll button draw their inline icons: the blue
// info sign and the orange play mark, not a "?" or a square of the text's colour.
TEST_F(PlayedBattleWindowed, TheLevelUpButtonsDrawTheirInlineIcons) {
  ASSERT_TRUE(TW::RH::Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(120);
  auto& progression = *Battle()->Progression();
  progression.AddExperience(progression.GetExperienceForLevel(progression.Level() + 1) -
                            progression.Experience());
  auto& ui = host_->Ui();
  const std::string window = Tests::WindowPaths::LevelUpWindow::kWindow;
  ASSERT_TRUE(RunUntil([&] {
    const auto* levelUp =
        host_->World().FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
    const auto* shown = ui.Find(window);
    return shown != nullptr && shown->ActiveInHierarchy() && levelUp != nullptr &&
           !levelUp->IsWaitingForSpin();
  })) << "the choice never opened";
  loop_->Step(30);
  Engine::Ui::Element* advert = ui.Find(window + "/Panel/AdButton");
  ASSERT_NE(advert, nullptr);
  advert->SetActive(true);  // as when an advert may pay for another roll

  Engine::Ui::SpriteAtlas icons;
  for (const char* sheet : {"Inline", "Abilities"})
    icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / (std::string(sheet) + ".json"), sheet);
  icons.SetDefaultInlineAsset("Inline");
  const auto pixels = Shot("level-up-buttons.png", &icons);
  ASSERT_EQ(pixels.width, kPortraitWidth);
  // The middle card is the one a portrait screen shows whole.
  Engine::Ui::Element* info = ui.Find(window + "/Panel/Cards/Card1/InfoButton");
  ASSERT_NE(info, nullptr);
  EXPECT_GT(Matching(pixels, OnScreen(ui, *info), {70 / 255.0f, 140 / 255.0f, 230 / 255.0f, 1.0f}, 30), 20)
      << "no blue info sign";
  EXPECT_GT(Matching(pixels, OnScreen(ui, *advert), {245 / 255.0f, 140 / 255.0f, 35 / 255.0f, 1.0f}, 30), 20)
      << "no orange play mark";
}

// The run's loot on the finish window reached from the pause menu's exit, by Escape and mouse clicks:
// a tile per prize on its rarity's ground and frame, with the run's amounts.
TEST_F(PlayedBattleWindowed, TheFinishWindowFromThePauseMenuListsTheRunsLootAsTiles) {
  StartBattle();
  auto battle = Battle();
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto items = provider->GetService<CoreLogic::Items::ItemsManager>();
  battle->CollectNpcLoot(40, 0);
  battle->InventorySystem()->AddMaterials(std::dynamic_pointer_cast<const CoreLogic::Items::MaterialData>(
                                              items->GetItemDataById("material_iron")),
                                          7);
  for (const char* id : {"red_cloak_armor", "revolvers_1"})
    battle->InventorySystem()->AddEquipment(
        std::dynamic_pointer_cast<const CoreLogic::Equipment::EquipmentData>(items->GetItemDataById(id)));
  auto& ui = host_->Ui();
  const auto active = [&](const std::string& path) {
    const auto* element = ui.Find(path);
    return element != nullptr && element->ActiveInHierarchy();
  };
  const auto click = [&](const std::string& path) {
    const auto* element = ui.Find(path);
    if (element == nullptr) return false;
    const PixelBox box = OnScreen(ui, *element);
    const Vector2 centre((box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f);
    Tests::PushMouse(SDL_MOUSEMOTION, centre);
    Tests::PushMouse(SDL_MOUSEBUTTONDOWN, centre);
    loop_->Step();
    Tests::PushMouse(SDL_MOUSEBUTTONUP, centre);
    loop_->Step();
    return true;
  };
  PushKey(SDLK_ESCAPE, true);
  loop_->Step();
  PushKey(SDLK_ESCAPE, false);
  ASSERT_TRUE(RunUntil([&] { return active(Tests::WindowPaths::PauseWindow::kPanelExitButton); }))
      << "no pause";
  loop_->Step(30);
  ASSERT_TRUE(click(Tests::WindowPaths::PauseWindow::kPanelExitButton));
  ASSERT_TRUE(RunUntil([&] { return active(Tests::WindowPaths::PauseWindow::kPanelExitPanelOkButton); }));
  loop_->Step(30);
  ASSERT_TRUE(click(Tests::WindowPaths::PauseWindow::kPanelExitPanelOkButton));
  const std::string finish = Tests::WindowPaths::FinishBattleWindow::kWindow;
  ASSERT_TRUE(RunUntil([&] { return active(finish + "/FinishView/loot/list/content"); })) << "no results";
  loop_->Step(180);

  // The tiles, read against the run's own counters.
  struct Shown {
    const ScenicLogic::Windows::LootView* view;
    std::string icon;
  };
  std::vector<Shown> tiles;
  for (const auto& child : ui.Find(finish + "/FinishView/loot/list/content")->Children()) {
    const auto* view = child->Get<ScenicLogic::Windows::LootView>();
    if (view == nullptr || !child->ActiveSelf()) continue;
    const auto* icon = view->IsMaterial() ? view->BigIcon() : view->FramedImage(view->frameIconIcon);
    tiles.push_back({view, icon->Sprite()});
  }
  const auto find = [&](const std::string& icon) -> const ScenicLogic::Windows::LootView* {
    for (const auto& tile : tiles)
      if (tile.icon == icon) return tile.view;
    return nullptr;
  };
  const int64_t soft = battle->CurrencySystem()->SoftCurrencyAmount();
  ASSERT_GT(soft, 1);
  ASSERT_NE(find("Items/Soft"), nullptr);
  EXPECT_EQ(find("Items/Soft")->TextFiled(), "x" + std::to_string(soft));
  ASSERT_NE(find("Items/Material_iron"), nullptr);
  EXPECT_EQ(find("Items/Material_iron")->TextFiled(),
            "x" + std::to_string(battle->InventorySystem()->Materials().begin()->second));
  const auto* cloak = find("Items/Epic_red_cloak_armor");
  const auto* revolvers = find("Items/revolvers");
  ASSERT_TRUE(cloak != nullptr && revolvers != nullptr);
  EXPECT_EQ(tiles.front().icon, "Items/Soft") << "currencies first";
  EXPECT_EQ(tiles.back().view, cloak) << "weapons before armour";

  Engine::Ui::SpriteAtlas icons;
  for (const char* sheet : {"Inline", "Items"})
    icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / (std::string(sheet) + ".json"), sheet);
  icons.SetDefaultInlineAsset("Inline");
  const auto pixels = Shot("finish-loot-tiles.png", &icons);
  // The epic cloak's violet ground and lilac frame, the uncommon revolvers' green ground, the panel.
  const PixelBox cloakBox = OnScreen(ui, cloak->Owner());
  const PixelBox revolversBox = OnScreen(ui, revolvers->Owner());
  EXPECT_GT(Matching(pixels, cloakBox, {145 / 255.0f, 65 / 255.0f, 200 / 255.0f, 1}, 40), 40)
      << "no epic ground";
  EXPECT_GT(Matching(pixels, cloakBox, {200 / 255.0f, 130 / 255.0f, 250 / 255.0f, 1}, 30), 20)
      << "no epic frame";
  EXPECT_GT(Matching(pixels, revolversBox, {70 / 255.0f, 165 / 255.0f, 80 / 255.0f, 1}, 40), 40)
      << "no uncommon ground";
  EXPECT_GT(Matching(pixels, revolversBox, {205 / 255.0f, 210 / 255.0f, 222 / 255.0f, 1}, 30), 20)
      << "no plain frame";
  const PixelBox panel = OnScreen(ui, *ui.Find(finish + "/FinishView/Panel"));
  EXPECT_GT(Matching(pixels, panel, {0x26 / 255.0f, 0x2A / 255.0f, 0x36 / 255.0f, 1}, 12), 1000)
      << "no panel";
}

// After the language is switched to Russian, the hero dies, and the revive window's advert fails: the
// toast's red strip over the window, its text in Russian, pressed there by the mouse.
TEST_F(PlayedBattleWindowed, TheToastOverTheReviveWindowSaysInRussianThatTheAdvertFailed) {
  StartBattle();
  auto battle = Battle();
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  // A player who has died before is offered the ways back.
  provider->GetService<CoreLogic::BattleLogic::ResurrectionManager>()->SetIsFirstResurrection(false);
  host_->Core().Localization()->SwitchLanguage(ScenicLogic::Localization::DeviceLanguage::Russian);
  host_->Core().AdNetwork()->SetOutcome(ScenicLogic::Advertisement::LocalAdOutcome::HiddenWithoutReward);
  battle->Player()->HealthCharacteristic()->SetHealth(0.0f);

  auto& ui = host_->Ui();
  const auto active = [&](const std::string& path) {
    const auto* element = ui.Find(path);
    return element != nullptr && element->ActiveInHierarchy();
  };
  const std::string panel = Tests::WindowPaths::ReviveWindow::kPanel;
  const std::string advert = panel + "/ads/button";
  ASSERT_TRUE(RunUntil([&] { return active(advert); })) << "no revive offer";
  loop_->Step(30);
  const PixelBox advertBox = OnScreen(ui, *ui.Find(advert));
  const Vector2 centre((advertBox.x0 + advertBox.x1) * 0.5f, (advertBox.y0 + advertBox.y1) * 0.5f);
  Tests::PushMouse(SDL_MOUSEMOTION, centre);
  Tests::PushMouse(SDL_MOUSEBUTTONDOWN, centre);
  loop_->Step();
  Tests::PushMouse(SDL_MOUSEBUTTONUP, centre);
  const std::string toast = "SystemMessages/Toast";
  ASSERT_TRUE(RunUntil([&] { return active(toast); })) << "no toast";
  loop_->Step(36);  // grown past half its way, not fading yet
  EXPECT_EQ(ui.Find(toast + "/text")->Get<Engine::Ui::Text>()->Value(), "Нет соединения. Попробуйте позже.");
  EXPECT_FALSE(battle->Player()->HealthCharacteristic()->IsAlive());
  ASSERT_TRUE(active(panel)) << "the offer stays under the toast";

  Engine::Ui::SpriteAtlas icons;
  icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / "Inline.json", "Inline");
  icons.SetDefaultInlineAsset("Inline");
  const auto pixels = Shot("revive-toast-russian.png", &icons);
  ASSERT_EQ(pixels.width, kPortraitWidth);
  const auto area = [](const PixelBox& box) { return (box.x1 - box.x0) * (box.y1 - box.y0); };
  const PixelBox toastBox = OnScreen(ui, *ui.Find(toast));
  EXPECT_GT(Matching(pixels, toastBox, {0x8C / 255.0f, 0x26 / 255.0f, 0x30 / 255.0f, 1}, 30),
            area(toastBox) / 2)
      << "no red strip";
  EXPECT_GT(Matching(pixels, toastBox, {1, 1, 1, 1}, 60), 100) << "no white letters";
  const PixelBox panelBox = OnScreen(ui, *ui.Find(panel));
  EXPECT_GT(Matching(pixels, panelBox, {0x2A / 255.0f, 0x26 / 255.0f, 0x30 / 255.0f, 1}, 12),
            area(panelBox) / 5)
      << "no revive panel under the toast";
  const PixelBox advertShown = OnScreen(ui, *ui.Find(advert));
  EXPECT_GT(Matching(pixels, advertShown, {0x3F / 255.0f, 0x6F / 255.0f, 0xC4 / 255.0f, 1}, 30),
            area(advertShown) / 3)
      << "no advert button";
}

// Each graphics quality draws the same battle frame its own way (Low smaller and stretched with half the
// particles, Normal and High multisampled, Ultra drawn larger and scaled down), while the interface is
// drawn alike at every level.
TEST_F(PlayedBattleWindowed, EachGraphicsQualityDrawsTheBattleItsOwnWay) {
  StartBattle();
  auto quality = CoreLogic::Container::GlobalServiceProvider::GetProvider()
                     ->GetService<ScenicLogic::Quality::QualityManager>();
  ASSERT_NE(quality, nullptr);
  const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(main, nullptr);
  camera_ = main->ToCamera();
  scene_.Clear();
  uiList_.Clear();
  Engine::Rendering::CollectScene(host_->World(), scene_, &camera_);
  Engine::Ui::PaintUi(host_->Ui(), nullptr, uiList_);
  using ScenicLogic::Quality::QualitySetting;
  std::vector<Platform::Sdl::Pixels> shots;
  for (const QualitySetting level :
       {QualitySetting::Low, QualitySetting::Normal, QualitySetting::High, QualitySetting::Ultra}) {
    quality->SetQuality(level);
    ASSERT_NE(quality->EngineLevel(), nullptr);
    renderer_->Draw({&camera_, &scene_, &uiList_, nullptr, nullptr, quality->EngineLevel()});
    shots.push_back(renderer_->ReadPixels());
    EXPECT_TRUE(Tests::SaveShot(shots.back(), "played-battle",
                                "quality-" + std::string(TW::RH::Common::EnumToString(level)) + ".png"));
  }
  const auto differing = [](const Platform::Sdl::Pixels& a, const Platform::Sdl::Pixels& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const auto p = a.At(x, y);
        const auto q = b.At(x, y);
        for (int c = 0; c < 3; ++c)
          if (std::abs(static_cast<int>(p[static_cast<size_t>(c)]) -
                       static_cast<int>(q[static_cast<size_t>(c)])) > 6) {
            ++count;
            break;
          }
      }
    return count;
  };
  const int screen = shots[0].width * shots[0].height;
  EXPECT_GT(differing(shots[0], shots[3]), screen / 100) << "Low and Ultra look the same";
  for (size_t i = 0; i + 1 < shots.size(); ++i)
    EXPECT_GT(differing(shots[i], shots[i + 1]), 0) << "levels " << i << " and " << i + 1 << " look the same";
}

}  // namespace
