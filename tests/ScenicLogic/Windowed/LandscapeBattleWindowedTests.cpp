// The packed game in the game's own 1280 x 720 window, as a player meets it: the stage fills the window
// wherever the hero walks (no pixel of the dark beyond the world), the hero stands in the middle of it,
// and the on-screen stick is drawn only while a mouse press holds it, not while the keyboard steers.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/ScreenBox.h"
#include "ScenicLogic/WindowedGame.h"
#include "SdlEvents.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Vector2;
using TW::RH::Common::Vector3;
using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;

class LandscapeBattleWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Tests::WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the hero
    // walks the same stage, and the prompts timed by the clock come at the same frame, however slow the
    // machine.
    game_ = std::make_unique<Tests::WindowedGame>(
        Tests::WindowedGame::Def{.title = "RH landscape battle",
                                 .width = width_,
                                 .height = height_,
                                 .input = true,
                                 .seed = 12345,
                                 .startMilliseconds = Tests::HeadlessGame::kStartMilliseconds});
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    renderer_ = &game_->Renderer();
  }
  void TearDown() override { game_.reset(); }

  // The first stage loaded; the level-up choice and the results (the boss falls early) would cover the
  // battle these tests walk in.
  void LoadStage() {
    ASSERT_TRUE(TW::RH::Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
    if (auto* levelUps =
            host_->World()
                .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                    true))
      levelUps->Destroy();
    if (auto* results =
            host_->World().FindObjectOfType<ScenicLogic::Battle::UI::Finish::FinishBattleWindowTrigger>(true))
      results->Destroy();
  }
  [[nodiscard]] Vector3 HeroPosition() const { return game_->HeroPosition(); }

  // `icons` (may be none) draws the interface's sprites, as the game does; without it they are plain quads.
  Platform::Sdl::Pixels Shot(const std::string& name, const Engine::Ui::SpriteAtlas* icons = nullptr) {
    Engine::Rendering::SceneDrawList scene;
    Engine::Rendering::UiDrawList ui;
    const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
    EXPECT_NE(main, nullptr);
    if (main != nullptr) {
      camera_ = main->ToCamera();
      Engine::Rendering::CollectScene(host_->World(), scene, &camera_);
    }
    Engine::Ui::PaintUi(host_->Ui(), icons, ui);
    renderer_->Draw({&camera_, &scene, &ui});
    auto pixels = renderer_->ReadPixels();
    EXPECT_TRUE(Tests::SaveShot(pixels, "landscape-battle", name));
    return pixels;
  }
  // Pixels of the camera's background (the dark beyond the world), on a grid 16 pixels apart.
  int BackgroundPixels(const Platform::Sdl::Pixels& pixels) const {
    int found = 0;
    for (int y = 0; y < pixels.height; y += 16)
      for (int x = 0; x < pixels.width; x += 16)
        found += Tests::Near(pixels.At(x, y), camera_.background, 3) ? 1 : 0;
    return found;
  }
  // Pixels near `colour` in rows `top` to `bottom` (exclusive) of the screen's middle half across, on a
  // grid 8 pixels apart.
  static int ColourPixels(const Platform::Sdl::Pixels& pixels, TW::RH::Common::Color colour, int top,
                          int bottom) {
    int found = 0;
    for (int y = top; y < bottom; y += 8)
      for (int x = pixels.width / 4; x < pixels.width * 3 / 4; x += 8)
        found += Tests::Near(pixels.At(x, y), colour, 4) ? 1 : 0;
    return found;
  }
  // Rows (8 pixels apart, above `bottom`, by default the screen's last tenth, where the stage's edge may
  // show) of which `colour` fills most of the middle half across: a band lying across the screen.
  static int BandRows(const Platform::Sdl::Pixels& pixels, TW::RH::Common::Color colour, int bottom = -1) {
    int rows = 0;
    for (int y = 0; y < (bottom < 0 ? pixels.height * 9 / 10 : bottom); y += 8)
      rows += ColourPixels(pixels, colour, y, y + 1) > pixels.width / 16 / 2 ? 1 : 0;
    return rows;
  }
  // The pixels of the stick's handle colour inside the stick's area.
  int HandlePixels(const Platform::Sdl::Pixels& pixels) const {
    const Engine::Ui::Element* stick = host_->Ui().Find(Tests::WindowPaths::BattleHud::kControlsJoystick);
    if (stick == nullptr) return -1;
    const Vector2 centre = host_->Ui().CanvasToScreen(stick->WorldCenter());
    int found = 0;
    for (int y = -20; y <= 20; y += 4)
      for (int x = -20; x <= 20; x += 4)
        found += Tests::Near(pixels.At(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y),
                             {0.95f, 0.95f, 0.95f, 1.0f}, 40)
                     ? 1
                     : 0;
    return found;
  }
  // Holds `key` down for `frames` played frames; a window that comes up meanwhile (the rating prompt) is
  // closed as a player would, so that he walks all the way.
  void Hold(SDL_Keycode key, int frames) {
    Tests::PushKey(key, true);
    for (int frame = 0; frame < frames; ++frame) {
      CloseWindow();
      loop_->Step();
    }
    Tests::PushKey(key, false);
    loop_->Step(2);
  }
  void CloseWindow() {
    const auto* windows =
        host_->World()
            .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController>();
    if (windows != nullptr && windows->ActiveWindow() != nullptr)
      host_->Bus()->PushEvent(ScenicLogic::Battle::HideActiveBattleWindowEvent{});
  }

  // The window's shape; a derived test may set another in its constructor.
  int width_ = kGameWidth;
  int height_ = kGameHeight;
  std::unique_ptr<Tests::WindowedGame> game_;
  ScenicLogic::GameHost* host_ = nullptr;
  Engine::TestLoop* loop_ = nullptr;
  Platform::Sdl::GlRenderer* renderer_ = nullptr;
  Engine::Rendering::Camera camera_;
};

// The stage's border (a dark strip) and the ground beyond its near end stay out of the view: no dark band
// crosses the screen over the hero, at the start the stage's floor runs under him to the screen's edge,
// and walked to the near end he is lower on the screen, never at its edge.
TEST_F(LandscapeBattleWindowed, TheStageFillsTheWindowWhereverTheHeroWalksAndNoBorderBandCrossesIt) {
  const TW::RH::Common::Color border{0.2f, 0.22f, 0.2f, 1.0f};
  const TW::RH::Common::Color beyond{0.17f, 0.22f, 0.16f, 1.0f};
  LoadStage();
  if (HasFatalFailure()) return;
  EXPECT_EQ(BackgroundPixels(Shot("entrance.png")), 0) << "the hero's drop at the stage's near end";
  loop_->Step(120);  // past the entrance and the zoom
  const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(main, nullptr);
  EXPECT_NEAR(main->lens.orthographicSize, 5.90625f * kGameHeight / kGameWidth, 1e-3f)
      << "the stage's width across the window";

  // To the stage's west and east sides and back to its near end, where the camera sees farthest past it.
  const struct {
    const char* name;
    SDL_Keycode key;
    int frames;
    std::function<bool(Vector3)> reached;
    // Where the hero stands on the screen, as fractions of its height from the top.
    float highest, lowest;
  } walks[] = {{"start.png", SDLK_UNKNOWN, 0, [](Vector3) { return true; }, 0.35f, 0.9f},
               {"west.png", SDLK_a, 240, [](Vector3 at) { return at.x < -4.0f; }, 0.35f, 0.9f},
               {"east.png", SDLK_d, 480, [](Vector3 at) { return at.x > 4.0f; }, 0.35f, 0.9f},
               {"south-east.png", SDLK_s, 120, [](Vector3 at) { return at.z < -12.0f; }, 0.5f, 0.9f}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.name);
    if (walk.frames > 0) Hold(walk.key, walk.frames);
    EXPECT_TRUE(walk.reached(HeroPosition())) << HeroPosition().x << ", " << HeroPosition().z;
    for (int frame = 0; frame < 60; ++frame) {  // the camera settles on him
      CloseWindow();
      loop_->Step();
    }
    const auto pixels = Shot(walk.name);
    EXPECT_EQ(BackgroundPixels(pixels), 0) << "dark beyond the world in sight";
    const auto hero = camera_.WorldToScreen(HeroPosition(), {kGameWidth, kGameHeight});
    ASSERT_TRUE(hero);
    EXPECT_GE(hero->y, kGameHeight * walk.highest);
    EXPECT_LE(hero->y, kGameHeight * walk.lowest);
    EXPECT_EQ(BandRows(pixels, border), 0) << "a dark band of the border across the screen";
    if (walk.frames == 0)
      EXPECT_EQ(ColourPixels(pixels, beyond, kGameHeight / 2, kGameHeight), 0)
          << "the ground beyond the stage's near end in sight at the start";
  }
}

// The stage's start at each screen shape: the hero stands on screen, and neither a band of the border nor
// the ground beyond the near end lies across the screen above his feet. (A portrait view is nearly as long
// as the stage: it keeps the hero clear of the interface at its foot, so the border may show below him.)
class StageStartWindowed : public LandscapeBattleWindowed,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  StageStartWindowed() {
    width_ = GetParam().first;
    height_ = GetParam().second;
  }
};

TEST_P(StageStartWindowed, NoBorderBandOrGroundBeyondTheNearEndLiesAboveTheHerosFeet) {
  const TW::RH::Common::Color border{0.2f, 0.22f, 0.2f, 1.0f};
  const TW::RH::Common::Color beyond{0.17f, 0.22f, 0.16f, 1.0f};
  LoadStage();
  if (HasFatalFailure()) return;
  loop_->Step(120);  // past the entrance and the zoom
  const auto pixels = Shot("stage-start-" + std::to_string(width_) + "x" + std::to_string(height_) + ".png");
  const auto hero = camera_.WorldToScreen(HeroPosition(), {width_, height_});
  ASSERT_TRUE(hero);
  EXPECT_GT(hero->y, 0.0f);
  EXPECT_LT(hero->y, static_cast<float>(height_)) << "the hero on screen";
  const int feet = static_cast<int>(hero->y);
  EXPECT_EQ(BandRows(pixels, border, feet), 0) << "a dark band of the border across the hero";
  EXPECT_EQ(ColourPixels(pixels, beyond, 0, feet), 0) << "the ground beyond the near end above his feet";
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageStartWindowed,
                         ::testing::Values(std::pair{1280, 720}, std::pair{400, 720}, std::pair{1280, 260}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// On a portrait phone the hero stands clear of the stick's ring at the screen's foot, with room for the thumb
// on the handle at its rim, and clear of the HUD's buttons above: at the stage's start and walked to its
// near end.
class PortraitBattleViewWindowed : public LandscapeBattleWindowed {
 protected:
  PortraitBattleViewWindowed() {
    width_ = 400;
    height_ = 720;
  }

  void ExpectHeroClearOfTheControls(const std::string& picture) {
    (void)Shot(picture);
    // The hero's figure on the screen: a capsule a unit across and two high over his feet.
    const auto feet = camera_.WorldToScreen(HeroPosition(), {width_, height_});
    const auto head = camera_.WorldToScreen(HeroPosition() + Vector3(0.0f, 2.0f, 0.0f), {width_, height_});
    const auto side = camera_.WorldToScreen(HeroPosition() + Vector3(0.5f, 0.0f, 0.0f), {width_, height_});
    ASSERT_TRUE(feet && head && side);
    const float half = side->x - feet->x;
    const Tests::ScreenBox hero{feet->x - half, head->y, feet->x + half, feet->y};
    const std::string figure = Tests::Describe(hero);
    EXPECT_TRUE(Tests::Inside(hero, {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)}))
        << figure;

    const Engine::Ui::Element* ring = host_->Ui().Find(Tests::WindowPaths::BattleHud::kControlsJoystickRing);
    const Engine::Ui::Element* handle =
        host_->Ui().Find(Tests::WindowPaths::BattleHud::kControlsJoystickHandle);
    ASSERT_TRUE(ring != nullptr && handle != nullptr);
    const Tests::ScreenBox rest = Tests::BoxOf(host_->Ui(), *ring);
    const Tests::ScreenBox knob = Tests::BoxOf(host_->Ui(), *handle);
    const float thumb = (knob.bottom - knob.top) / 2.0f;
    EXPECT_LT(hero.bottom, rest.top - thumb)
        << "the hero " << figure << " at the stick's ring, whose top is at " << rest.top;

    const Engine::Ui::Element* hud = host_->Ui().Find("BattleHud");
    ASSERT_NE(hud, nullptr);
    for (const auto& [control, box] : Tests::ControlsShownUnder(host_->Ui(), *hud))
      EXPECT_TRUE(Tests::Apart(box, hero))
          << control->Path() << " " << Tests::Describe(box) << " over the hero " << figure;
  }
};

TEST_F(PortraitBattleViewWindowed, TheHeroStandsAboveTheSticksRingAndUnderNoControlOfTheHud) {
  LoadStage();
  if (HasFatalFailure()) return;
  loop_->Step(120);  // past the entrance and the zoom
  {
    SCOPED_TRACE("the stage's start");
    ExpectHeroClearOfTheControls("portrait-start.png");
  }
  Hold(SDLK_s, 120);
  EXPECT_LT(HeroPosition().z, -12.0f) << "short of the near end";
  for (int frame = 0; frame < 60; ++frame) {  // the camera settles on him
    CloseWindow();
    loop_->Step();
  }
  SCOPED_TRACE("the near end");
  ExpectHeroClearOfTheControls("portrait-near-end.png");
}

TEST_F(LandscapeBattleWindowed, TheStickIsDrawnOnlyWhileAMousePressHoldsIt) {
  LoadStage();
  if (HasFatalFailure()) return;
  loop_->Step(120);
  EXPECT_EQ(HandlePixels(Shot("stick-idle.png")), 0) << "nobody holds it";
  Tests::PushKey(SDLK_d, true);
  loop_->Step(20);
  EXPECT_EQ(HandlePixels(Shot("stick-keyboard.png")), 0) << "the keyboard steers an unseen stick";
  Tests::PushKey(SDLK_d, false);
  loop_->Step(2);

  const Engine::Ui::Element* stick = host_->Ui().Find(Tests::WindowPaths::BattleHud::kControlsJoystick);
  ASSERT_NE(stick, nullptr);
  const Vector2 centre = host_->Ui().CanvasToScreen(stick->WorldCenter());
  const Vector3 before = HeroPosition();
  Tests::PushMouse(SDL_MOUSEBUTTONDOWN, centre);
  Tests::PushMouse(SDL_MOUSEMOTION, centre + Vector2(0, -20));
  loop_->Step(2);
  EXPECT_GT(HandlePixels(Shot("stick-pressed.png")), 10) << "a press shows it with its handle";
  Tests::PushMouse(SDL_MOUSEMOTION, centre + Vector2(0, -90));
  loop_->Step(30);
  EXPECT_GT(HeroPosition().z, before.z + 0.5f) << "the unseen stick's area still steers";
  Tests::PushMouse(SDL_MOUSEBUTTONUP, centre + Vector2(0, -90));
  loop_->Step(2);
  EXPECT_EQ(HandlePixels(Shot("stick-released.png")), 0) << "let go, it is hidden again";
}

// The talent dealer's window: the grid with the kinds learned, the marker jumping over the slots while the
// pick runs, then the result of the upgrade over everything.
TEST_F(LandscapeBattleWindowed, TheTalentGridShowsItsLevelsTheMarkerPicksAndTheResultComesOverIt) {
  ASSERT_NO_FATAL_FAILURE(LoadStage());
  loop_->Step(120);
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto talents = provider->GetService<CoreLogic::Talents::TalentManager>();
  provider->GetService<CoreLogic::Currency::CurrencyManager>()->AddCurrencyAmount(
      CoreLogic::Currency::CurrencyType::Soft, 5000);
  host_->Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::TalentsWindowData>(), true));
  Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string window = Tests::WindowPaths::TalentsWindow::kWindow;
  const std::string button = window + "/Panel/Talents/UpgradePanel/upgradeButton";
  const auto shown = [&] { return ui.Exists(window) && ui.IsActive(window) && ui.Interactable(button); };
  for (int frame = 0; frame < 300 && !shown(); ++frame) loop_->Step();
  ASSERT_TRUE(shown()) << "the talents window never opened";
  loop_->Step(30);
  Engine::Ui::SpriteAtlas icons;
  for (const char* sheet : {"Inline", "Talents"})
    icons.LoadSheet(Tests::ContentDir() / "Textures" / "UI" / (std::string(sheet) + ".json"), sheet);
  icons.SetDefaultInlineAsset("Inline");
  const auto at = [&](const Platform::Sdl::Pixels& pixels, const std::string& path) {
    const Vector2 centre = host_->Ui().CanvasToScreen(host_->Ui().Find(path)->WorldCenter());
    return pixels.At(static_cast<int>(centre.x), static_cast<int>(centre.y) + 20);
  };
  const auto grid = Shot("talents-grid.png", &icons);
  EXPECT_TRUE(Tests::Near(at(grid, button), {0x3F / 255.0f, 0xA3 / 255.0f, 0x5B / 255.0f, 1.0f}, 12))
      << "the green upgrade button: " << Tests::Describe(at(grid, button));

  ASSERT_TRUE(ui.Click(button));
  const Engine::Ui::Element* marker = host_->Ui().Find(window + "/Panel/Talents/Selection/marker");
  ASSERT_NE(marker, nullptr);
  for (int frame = 0; frame < 30 && !marker->ActiveInHierarchy(); ++frame) loop_->Step();
  ASSERT_TRUE(marker->ActiveInHierarchy()) << "the marker never jumped";
  const Engine::Ui::Element* slots = host_->Ui().Find(window + "/Panel/Talents/Slots");
  ASSERT_NE(slots, nullptr);
  bool onASlot = false;
  for (const auto& slot : slots->Children())
    onASlot |= glm::distance(slot->WorldCenter(), marker->WorldCenter()) < 1.0f;
  EXPECT_TRUE(onASlot) << "the marker stands at " << marker->WorldCenter().x << ", "
                       << marker->WorldCenter().y;
  Shot("talents-pick.png", &icons);
  loop_->Step(600);
  const auto result = Shot("talents-result.png", &icons);
  ASSERT_EQ(talents->Level(), 1);
  // The first upgrade is due to Strength: its red icon fills the result's slot.
  const std::string icon = window + "/Panel/UpgradeResult/slot/icon";
  const Vector2 centre = host_->Ui().CanvasToScreen(host_->Ui().Find(icon)->WorldCenter());
  const auto red = result.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
  EXPECT_TRUE(Tests::Near(red, {235 / 255.0f, 70 / 255.0f, 80 / 255.0f, 1.0f}, 40)) << Tests::Describe(red);
  EXPECT_EQ(ui.Text(window + "/Panel/Talents/Slots/Strength/level"), "Lvl 1");
  EXPECT_EQ(talents->GetTalentLevel(CoreLogic::Talents::TalentType::Strength), 1);
}

// A system message shows as the toast over the battle and its windows.
TEST_F(LandscapeBattleWindowed, ASystemMessageShowsAsAToastOverTheWindows) {
  ASSERT_NO_FATAL_FAILURE(LoadStage());
  loop_->Step(60);
  host_->Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::TalentsWindowData>(), true));
  loop_->Step(60);
  host_->Bus()->PushEvent(ScenicLogic::Meta::Meta_SystemMessageEvent{"Window_shop_system_connection"});
  loop_->Step(50);
  const auto pixels = Shot("system-message.png");
  const Engine::Ui::Element* toast = host_->Ui().Find("SystemMessages/Toast");
  ASSERT_NE(toast, nullptr);
  ASSERT_TRUE(toast->ActiveInHierarchy());
  const Vector2 centre = host_->Ui().CanvasToScreen(toast->WorldCenter());
  // Beside the centred text: the toast's own red ground, drawn over the talents window's panel.
  const auto ground = pixels.At(static_cast<int>(centre.x) - 280, static_cast<int>(centre.y));
  EXPECT_TRUE(Tests::Near(ground, {0x8C / 255.0f, 0x26 / 255.0f, 0x30 / 255.0f, 1.0f}, 14))
      << Tests::Describe(ground);
}

// While a purchase waits at the local store the modal blocker covers the battle, and the battle stands still.
TEST_F(LandscapeBattleWindowed, APurchaseAtTheStoreCoversTheBattleAndStandsItStill) {
  ASSERT_NO_FATAL_FAILURE(LoadStage());
  // Past the loading screen's fade.
  loop_->Step(120);
  const auto store = host_->Core().GetManager<CoreLogic::Shop::LocalStore>();
  const auto shop = host_->Core().GetManager<CoreLogic::Shop::ShopManager>();
  const auto defs = host_->Core().GetManager<CoreLogic::Defaults::DefsManager>();
  ASSERT_TRUE(store && shop && defs);
  ASSERT_TRUE(shop->IsActive()) << "the store started";
  // A piece of the interface, which stays where it is whatever the camera does.
  const Engine::Ui::Element* pause = host_->Ui().Find(Tests::WindowPaths::BattleHud::kPauseButton);
  ASSERT_NE(pause, nullptr);
  const Vector2 at = host_->Ui().CanvasToScreen(pause->WorldCenter());
  const int px = static_cast<int>(at.x) - 21;
  const int py = static_cast<int>(at.y);
  const auto before = Shot("purchase-before.png").At(px, py);
  store->QueueOutcome(CoreLogic::Shop::StoreOutcome::Wait);
  std::optional<bool> paid;
  shop->TryToBuyCoinPack(defs->IapDataContainer()->CoinPacks.at("coins_small"),
                         [&paid](const CoreLogic::Shop::IapResult& r, auto) { paid = r.IsSuccess(); });
  const double gameTime = host_->World().GetTime().GameTime();
  loop_->Step(30);
  EXPECT_EQ(host_->World().GetTime().TimeScale(), 0.0f);
  EXPECT_EQ(host_->World().GetTime().GameTime(), gameTime) << "the battle stands still";
  const Engine::Ui::Element* blocker = host_->Ui().Find("ModalBlocker/Blocker");
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(blocker->ActiveInHierarchy());
  const auto covered = Shot("purchase-blocker.png");
  // The blocker's dark blue, three quarters opaque, over the pause button as it was.
  const float alpha = 0xC0 / 255.0f;
  const TW::RH::Common::Color expected{(before[0] / 255.0f) * (1 - alpha) + (0x10 / 255.0f) * alpha,
                                       (before[1] / 255.0f) * (1 - alpha) + (0x18 / 255.0f) * alpha,
                                       (before[2] / 255.0f) * (1 - alpha) + (0x30 / 255.0f) * alpha, 1.0f};
  EXPECT_TRUE(Tests::Near(covered.At(px, py), expected, 10))
      << Tests::Describe(covered.At(px, py)) << " over " << Tests::Describe(before);
  // The blocker's colour: blue over red and green, at every corner.
  for (const auto& [x, y] : {std::pair{8, 8}, std::pair{kGameWidth - 8, kGameHeight - 8}}) {
    const auto pixel = covered.At(x, y);
    EXPECT_GE(pixel[2], pixel[0]) << Tests::Describe(pixel);
    EXPECT_LT(pixel[0], 0x50) << Tests::Describe(pixel);
  }
  ASSERT_TRUE(store->AnswerWaiting(CoreLogic::Shop::StoreOutcome::Success));
  loop_->Step(2);
  EXPECT_EQ(paid, true);
  EXPECT_FALSE(blocker->ActiveInHierarchy());
  EXPECT_EQ(host_->World().GetTime().TimeScale(), 1.0f);
}

}  // namespace
