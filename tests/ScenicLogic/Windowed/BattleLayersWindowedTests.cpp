// The packed game in its own window (1280 x 720), as the player sees it: windows opened over the running
// battle cover the on-screen stick and take the clicks meant for them; the chosen ability's banner and a
// newly unlocked button's announcement stand clear of each other and of the hero just after a choice, and
// the banner goes under the pause and the results; the pause window lists abilities by name and icon.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitySystem.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/UserIP/UserIpManager.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/SpawnButtonByLevel.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpAnimations.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/WindowedGame.h"
#include "SdlEvents.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::BattleLayers {
namespace {

namespace SL = TW::RH::ScenicLogic;
using SL::Battle::UI::Controllers::BattleWindowButtons::BattleWindowType;
using SL::Battle::UI::Controllers::BattleWindowButtons::SpawnButtonByLevel;
using SL::Battle::UI::WindowManagement::Windows::LevelUpWindow;
using TW::RH::Common::Color;
using TW::RH::Common::Vector2;
using TW::RH::Common::Vector3;

struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  [[nodiscard]] bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  [[nodiscard]] Box Intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  [[nodiscard]] int Area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
  [[nodiscard]] Vector2 Centre() const { return {(x0 + x1) / 2.0f, (y0 + y1) / 2.0f}; }
};

std::string Describe(const Box& b) {
  return std::to_string(b.x0) + "," + std::to_string(b.y0) + " .. " + std::to_string(b.x1) + "," +
         std::to_string(b.y1);
}

Color Hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

class BattleLayersWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    // A replaying run: the battle's seed and a device clock that moves with the frames, so that what the
    // rules time by the clock (respawns, timers, offers) comes at the same frame however slow the machine.
    game_ = std::make_unique<WindowedGame>(WindowedGame::Def{
        .title = "RH battle layers",
        .width = kGameWidth,
        .height = kGameHeight,
        .input = true,
        .seed = 12345,
        .startMilliseconds = HeadlessGame::kStartMilliseconds,
        // A returning player's: the level-ups' advert is never offered in the first session.
        .prepareDataFolder =
            [](const std::filesystem::path& data) {
              const auto saves = data / std::string(SL::Loader::Saves::PerFileStateProvider::kSaveDirName);
              std::filesystem::create_directories(saves);
              std::ofstream(saves / SL::Loader::Saves::PerFileStateProvider::StateFileName(
                                        SL::Tutorial::TutorialManager::kFullTypeName))
                  << R"({"IsFirstSession": false})";
            },
        // As in the played game's window: the local ad network's adverts are answered on its panel.
        .configureHost = [](SL::GameHostDef& host) { host.playerAnswersAds = true; }});
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    renderer_ = &game_->Renderer();
    driver_ = std::make_unique<Engine::Ui::UiTestDriver>(host_->Ui());
    LoadEverySheet(icons_);
  }
  void TearDown() override {
    driver_.reset();
    game_.reset();
  }

  bool RunUntil(const std::function<bool()>& done, int frames = 900) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }
  // The first stage loaded and entered; without `keepChoices` a level gained opens no choice.
  void StartBattle(bool keepChoices) {
    ASSERT_TRUE(TW::RH::Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
    if (!keepChoices)
      if (auto* levelUps =
              host_->World()
                  .FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(true))
        levelUps->Destroy();
    loop_->Step(120);  // past the entrance
  }
  [[nodiscard]] SL::Battle::BattleController* Root() const {
    return host_->World().FindObjectOfType<SL::Battle::BattleController>();
  }
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::BattleManager> Battle() const {
    return CoreLogic::Container::GlobalServiceProvider::GetProvider()
        ->GetService<CoreLogic::BattleLogic::BattleManager>();
  }
  void Open(std::shared_ptr<SL::Battle::Types::IWindowData> data) {
    const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
    provider->GetService<CoreLogic::Events::EventManager>()->PushEvent(
        SL::Battle::BattleShowWindowEvent(std::move(data), true));
  }
  // Closes the window on screen, if any.
  void HideAnyWindow() {
    const Engine::Ui::Element* windows = host_->Ui().Find("BattleWindows");
    if (windows == nullptr) return;
    for (size_t i = 0; i < windows->ChildCount(); ++i)
      if (windows->Child(i).ActiveSelf()) {
        CoreLogic::Container::GlobalServiceProvider::GetProvider()
            ->GetService<CoreLogic::Events::EventManager>()
            ->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
        return;
      }
  }
  [[nodiscard]] bool Shown(const std::string& path) const {
    return driver_->Exists(path) && driver_->IsActive(path);
  }

  // The pixels an element covers, clipped to the window.
  [[nodiscard]] Box OnScreen(const Engine::Ui::Element& element) const {
    const Engine::Ui::Rect local = element.LocalRect();
    const glm::mat3 world = element.WorldMatrix();
    Box box{kGameWidth, kGameHeight, 0, 0};
    for (const Vector2 corner :
         {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
      const glm::vec3 canvas = world * glm::vec3(corner, 1.0f);
      const Vector2 pixel = host_->Ui().CanvasToScreen({canvas.x, canvas.y});
      box.x0 = std::min(box.x0, static_cast<int>(pixel.x));
      box.y0 = std::min(box.y0, static_cast<int>(pixel.y));
      box.x1 = std::max(box.x1, static_cast<int>(pixel.x) + 1);
      box.y1 = std::max(box.y1, static_cast<int>(pixel.y) + 1);
    }
    box.x0 = std::clamp(box.x0, 0, kGameWidth);
    box.x1 = std::clamp(box.x1, 0, kGameWidth);
    box.y0 = std::clamp(box.y0, 0, kGameHeight);
    box.y1 = std::clamp(box.y1, 0, kGameHeight);
    return box;
  }
  [[nodiscard]] Box OnScreen(const std::string& path) const { return OnScreen(driver_->Get(path)); }
  // The hero's figure from his feet to two metres up, with his health bar over it.
  [[nodiscard]] Box HeroOnScreen() const {
    const Vector3 feet = Root()->PlayerController()->GetTransform().Position();
    Box box{kGameWidth, kGameHeight, 0, 0};
    for (const Vector3& point : {feet, feet + Vector3(0, 2, 0)}) {
      const auto at = camera_.WorldToScreen(point, renderer_->ScreenPixels());
      if (!at) continue;
      box.x0 = std::min(box.x0, static_cast<int>(at->x) - 30);
      box.x1 = std::max(box.x1, static_cast<int>(at->x) + 30);
      box.y0 = std::min(box.y0, static_cast<int>(at->y));
      box.y1 = std::max(box.y1, static_cast<int>(at->y) + 1);
    }
    if (driver_->Exists("WorldCanvas/PlayerWorldHealthBar/Container")) {
      const Box bar = OnScreen("WorldCanvas/PlayerWorldHealthBar/Container");
      box = {std::min(box.x0, bar.x0), std::min(box.y0, bar.y0), std::max(box.x1, bar.x1),
             std::max(box.y1, bar.y1)};
    }
    return box;
  }

  // The frame as the game draws it, written to the screenshot folder as `name`.
  Platform::Sdl::Pixels Shot(const std::string& name) {
    scene_.Clear();
    uiList_.Clear();
    if (const auto* main = Engine::Rendering::SceneCamera::Main(host_->World())) {
      camera_ = main->ToCamera();
      Engine::Rendering::CollectScene(host_->World(), scene_, &camera_);
      Engine::Rendering::CollectWorldLabels(host_->World(), camera_, renderer_->ScreenPixels(),
                                            &renderer_->Ui(), uiList_);
    }
    Engine::Ui::PaintUi(host_->Ui(), &icons_, uiList_);
    renderer_->Draw({&camera_, &scene_, &uiList_});
    auto pixels = renderer_->ReadPixels();
    EXPECT_EQ(pixels.width, kGameWidth);
    EXPECT_TRUE(SaveShot(pixels, "battle-layers", name));
    return pixels;
  }
  static int Matching(const Platform::Sdl::Pixels& pixels, const Box& box, Color colour, int tolerance) {
    int matching = 0;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) matching += Near(pixels.At(x, y), colour, tolerance) ? 1 : 0;
    return matching;
  }
  // Clicks through SDL at the middle of `box`, as the player's mouse does.
  void ClickAt(const Box& box) {
    const Vector2 middle = box.Centre();
    PushMouse(SDL_MOUSEMOTION, middle);
    PushMouse(SDL_MOUSEBUTTONDOWN, middle);
    loop_->Step();
    PushMouse(SDL_MOUSEBUTTONUP, middle);
    loop_->Step(3);
  }
  // Raises the hero one level and waits for the choice to stop spinning.
  [[nodiscard]] LevelUpWindow* LevelUp() {
    auto& progression = *Battle()->Progression();
    progression.AddExperience(progression.GetExperienceForLevel(progression.Level() + 1) -
                              progression.Experience());
    LevelUpWindow* window = nullptr;
    const bool open = RunUntil([&] {
      window = host_->World().FindObjectOfType<LevelUpWindow>();
      return Shown(kLevelUp) && window != nullptr && !window->IsWaitingForSpin();
    });
    return open ? window : nullptr;
  }

  static constexpr const char* kLevelUp = Tests::WindowPaths::LevelUpWindow::kWindow;

  std::unique_ptr<WindowedGame> game_;
  SL::GameHost* host_ = nullptr;
  Engine::TestLoop* loop_ = nullptr;
  Platform::Sdl::GlRenderer* renderer_ = nullptr;
  std::unique_ptr<Engine::Ui::UiTestDriver> driver_;
  Engine::Ui::SpriteAtlas icons_;
  Engine::Rendering::Camera camera_;
  Engine::Rendering::SceneDrawList scene_;
  Engine::Rendering::UiDrawList uiList_;
};

// The prompt, its problem form, the blacksmith and the game modes, each opened over the battle: the stick
// under the panel's bottom buttons is covered, the button shows its own colour and a click on it reaches it.
TEST_F(BattleLayersWindowed, WindowsCoverTheStickAndTakeTheirOwnClicks) {
  StartBattle(false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Shown(Tests::WindowPaths::BattleHud::kControlsJoystick));
  const Box stick = OnScreen(Tests::WindowPaths::BattleHud::kControlsJoystick);

  const struct {
    const char* shot;
    std::function<std::shared_ptr<SL::Battle::Types::IWindowData>()> data;
    std::vector<std::string> prepare;  // what to press first (the form opens from a rating of four stars)
    std::string button;
    uint32_t buttonColour;
    std::string title;
    std::string titleText;
  } cases[] = {
      {"rate-us.png",
       [] { return std::make_shared<SL::Battle::Types::RateUsBattleWindowData>(); },
       {},
       Tests::WindowPaths::RateUsWindow::kPanelLaterButton,
       0x4A5068,
       Tests::WindowPaths::RateUsWindow::kPanelTitle,
       "Enjoying the game?"},
      {"rate-us-feedback.png",
       [] { return std::make_shared<SL::Battle::Types::RateUsBattleWindowData>(); },
       {Tests::WindowPaths::RateUsWindow::kPanelStarsStar4,
        Tests::WindowPaths::RateUsWindow::kPanelOpenButton},
       Tests::WindowPaths::RateUsWindow::kFeedbackPanelCloseButton,
       0x4A5068,
       Tests::WindowPaths::RateUsWindow::kFeedbackPanelTitle,
       "What went wrong?"},
      {"blacksmith.png",
       [] { return std::make_shared<SL::Battle::Types::ShopSpawnWindowData>("blacksmith"); },
       {},
       Tests::WindowPaths::ShopSpawnWindow::kPanelDeclineButton,
       0x6B3A3A,
       Tests::WindowPaths::ShopSpawnWindow::kPanelTitle,
       "Blacksmith"},
      {"game-modes.png",
       [] { return std::make_shared<SL::Battle::Types::GameModesWindowData>(); },
       {},
       Tests::WindowPaths::GameModesWindow::kPanelCloseButton,
       0x3F6FC4,
       Tests::WindowPaths::GameModesWindow::kPanelTitle,
       "Game modes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    Open(c.data());
    ASSERT_TRUE(RunUntil([&] { return Shown(c.prepare.empty() ? c.button : c.prepare.front()); }, 120));
    for (const std::string& press : c.prepare) ASSERT_TRUE(driver_->Click(press)) << press;
    ASSERT_TRUE(RunUntil([&] { return Shown(c.button); }, 120));
    loop_->Step(30);  // past the fade-in
    EXPECT_EQ(driver_->Text(c.title), c.titleText);
    const Box button = OnScreen(c.button);
    ASSERT_TRUE(button.Overlaps(stick)) << "the case must put the button over the stick";
    const auto pixels = Shot(c.shot);
    EXPECT_GT(Matching(pixels, button, Hex(c.buttonColour), 10), button.Area() * 6 / 10)
        << "the button " << Describe(button) << " is not drawn in its own colour";
    EXPECT_GT(Matching(pixels, OnScreen(c.title), Hex(0xF2F2F2), 40) +
                  Matching(pixels, OnScreen(c.title), Hex(0xFFD447), 40),
              40)
        << "no title";
    // The backdrop dims everything behind the window, the HUD's currency icon too.
    const Box coin = OnScreen(Tests::WindowPaths::BattleHud::kCurrencyPanelIcon);
    EXPECT_LT(Matching(pixels, coin,
                       driver_->Get(Tests::WindowPaths::BattleHud::kCurrencyPanelIcon)
                           .Get<Engine::Ui::Image>()
                           ->GetColor(),
                       30),
              coin.Area() / 10)
        << "the battle behind is not dimmed";
    ClickAt(button.Intersect(stick));
    EXPECT_TRUE(RunUntil([&] { return !Shown(c.button); }, 120)) << "the click never reached the button";
    loop_->Step(30);
  }
}

// Just after a level-up choice that unlocks the shop: the chosen ability's banner, the shop's announcement
// and the hero each stand on their own part of the screen, and each is drawn there.
TEST_F(BattleLayersWindowed, TheBannerAndTheAnnouncementStandClearOfEachOtherAndOfTheHero) {
  StartBattle(true);
  if (HasFatalFailure()) return;
  ASSERT_EQ(Battle()->Progression()->Level(), 1);
  LevelUpWindow* levelUp = LevelUp();
  ASSERT_NE(levelUp, nullptr) << "the choice never opened";
  ASSERT_TRUE(driver_->Click(std::string(kLevelUp) + "/Panel/Cards/Card1"));
  // The banner has come in (0.3 s) and the card has popped up (0.26 s).
  ASSERT_TRUE(RunUntil([&] { return !Shown(kLevelUp); }, 120));
  loop_->Step(40);
  auto* spawner = host_->World().FindObjectOfType<SpawnButtonByLevel>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(spawner->SpawnedButton(), nullptr) << "level 2 announces the shop";
  ASSERT_NE(levelUp->Banner(), nullptr);
  ASSERT_TRUE(levelUp->Banner()->IsVisible());
  const auto pixels = Shot("after-choice.png");

  const Box banner = OnScreen(levelUp->Banner()->Banner());
  const Box card = OnScreen(*spawner->SpawnedButton());
  const Box hero = HeroOnScreen();
  EXPECT_FALSE(banner.Overlaps(card)) << Describe(banner) << " / " << Describe(card);
  EXPECT_FALSE(banner.Overlaps(hero)) << Describe(banner) << " / hero " << Describe(hero);
  EXPECT_FALSE(card.Overlaps(hero)) << Describe(card) << " / hero " << Describe(hero);
  EXPECT_GT(Matching(pixels, banner, Hex(0xFFD447), 30), 200) << "the banner's stripe and name";
  EXPECT_GT(Matching(pixels, card, Hex(0x1C2030), 16), card.Area() / 3) << "the announcement's card";
  EXPECT_GT(Matching(pixels, card, Hex(0xF2F2F2), 40), 20) << "its words";
}

// The shop's announcement over a running battle: the shop opened meanwhile covers it; left alone it flies
// into the menu after a few seconds; and after a change of language and the next stage it is not back.
TEST_F(BattleLayersWindowed, TheShopAnnouncementEndsAndNeverOutlivesItsStage) {
  StartBattle(false);
  if (HasFatalFailure()) return;
  // The later buttons count as announced already, so that levels the battle brings announce nothing else.
  const auto quickSave = CoreLogic::Container::GlobalServiceProvider::GetProvider()
                             ->GetService<CoreLogic::QuickSave::QuickSaveManager>();
  for (const BattleWindowType type :
       {BattleWindowType::DailyQuest, BattleWindowType::Achievements, BattleWindowType::BattlePass})
    quickSave->Add(SpawnButtonByLevel::GetHashCodeForSaving(type), 0);
  auto& progression = *Battle()->Progression();
  progression.AddExperience(progression.GetExperienceForLevel(2) - progression.Experience());
  auto* spawner = host_->World().FindObjectOfType<SpawnButtonByLevel>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_TRUE(RunUntil(
      [&] { return spawner->SpawnedButton() != nullptr && spawner->SpawnedButton()->LocalScale().x > 0.99f; },
      120))
      << "level 2 announces the shop";
  const Box card = OnScreen(*spawner->SpawnedButton());
  const Color cardColour = Hex(0x1C2030);
  auto pixels = Shot("announcement.png");
  ASSERT_GT(Matching(pixels, card, cardColour, 16), card.Area() / 3) << "the card is on screen";

  Open(std::make_shared<SL::Battle::Types::LootBoxWindowData>());
  const std::string shop = Tests::WindowPaths::LootBoxShopWindow::kPanelTitle;
  ASSERT_TRUE(RunUntil([&] { return Shown(shop); }, 120));
  loop_->Step(30);
  EXPECT_EQ(driver_->Text(shop), "Shop");
  pixels = Shot("announcement-under-the-shop.png");
  EXPECT_LT(Matching(pixels, card, cardColour, 6), card.Area() / 20) << "the shop's backdrop covers the card";
  EXPECT_TRUE(driver_->Click(Tests::WindowPaths::LootBoxShopWindow::kPanelCloseButton));
  ASSERT_TRUE(RunUntil([&] { return !Shown(shop); }, 120));
  ASSERT_NE(spawner->SpawnedButton(), nullptr) << "the paused battle held the card";

  // Left alone, it sets off into the menu once its time at rest is over. The battle goes on meanwhile and
  // may open a window (its results, the rating prompt), which would hold the card: whatever opens is closed.
  ASSERT_TRUE(RunUntil(
      [&] {
        HideAnyWindow();
        return spawner->SpawnedButton() == nullptr || spawner->SpawnedButton()->LocalScale().x < 0.95f;
      },
      static_cast<int>((SpawnButtonByLevel::kAppearDuration + SpawnButtonByLevel::kShownSeconds + 3.0) * 60)))
      << "the card never left";
  ASSERT_TRUE(RunUntil(
      [&] {
        HideAnyWindow();
        return !spawner->HasSpawnedButton();
      },
      600));
  loop_->Step(30);
  pixels = Shot("announcement-gone.png");
  EXPECT_LT(Matching(pixels, card, cardColour, 6), card.Area() / 20) << "the card stays on screen";

  CoreLogic::Container::GlobalServiceProvider::GetProvider()
      ->GetService<SL::Localization::LocalizationManager>()
      ->SwitchLanguage(SL::Localization::DeviceLanguage::Russian);
  Battle()->CompleteStage();
  Root()->GoToNextStage();
  ASSERT_TRUE(RunUntil([&] { return !Battle()->IsChapterLoaded(); }));
  // A boss the battle killed meanwhile brings the rating prompt, also over the hub.
  ASSERT_TRUE(TW::RH::Tests::PlayFromHub(*host_, [this] {
    HideAnyWindow();
    loop_->Step();
  }));
  ASSERT_TRUE(Battle()->IsChapterLoaded());
  loop_->Step(60);
  // The next stage's interface is built anew, and with it its announcer.
  spawner = host_->World().FindObjectOfType<SpawnButtonByLevel>();
  ASSERT_NE(spawner, nullptr);
  EXPECT_FALSE(spawner->HasSpawnedButton()) << "an announcement that ended is not made again";
  EXPECT_EQ(driver_->Text(Tests::WindowPaths::BattleHud::kMenuShopButtonLabel), "Магазин");
  pixels = Shot("announcement-next-stage-russian.png");
  EXPECT_LT(Matching(pixels, card, cardColour, 6), card.Area() / 20) << "a card on the next stage";
}

// The banner still plays when the pause or the results open: it goes under them and leaves their panels
// and titles whole.
TEST_F(BattleLayersWindowed, TheBannerGoesUnderThePauseAndTheResults) {
  StartBattle(true);
  if (HasFatalFailure()) return;
  const struct {
    const char* shot;
    std::function<std::shared_ptr<SL::Battle::Types::IWindowData>()> data;
    std::string panel;
    std::string title;
    std::string titleText;
  } cases[] = {
      {"banner-under-pause.png", [] { return std::make_shared<SL::Battle::Types::PauseWindowData>(); },
       Tests::WindowPaths::PauseWindow::kPanel, Tests::WindowPaths::PauseWindow::kPanelTitle, "Pause"},
      {"banner-under-results.png",
       [] { return std::make_shared<SL::Battle::Types::FinishBattleWindowData>(); },
       Tests::WindowPaths::FinishBattleWindow::kFinishViewPanel,
       Tests::WindowPaths::FinishBattleWindow::kFinishViewPanelTitle, "Results"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    LevelUpWindow* levelUp = LevelUp();
    ASSERT_NE(levelUp, nullptr) << "the choice never opened";
    ASSERT_TRUE(driver_->Click(std::string(kLevelUp) + "/Panel/Cards/Card0"));
    ASSERT_TRUE(RunUntil([&] { return !Shown(kLevelUp); }, 120));
    loop_->Step(30);
    ASSERT_TRUE(levelUp->Banner()->IsVisible());
    Open(c.data());
    ASSERT_TRUE(RunUntil([&] { return Shown(c.title); }, 120));
    loop_->Step(30);  // past the fade-in
    ASSERT_TRUE(levelUp->Banner()->IsVisible()) << "the paused battle holds the banner";
    EXPECT_EQ(driver_->Text(c.title), c.titleText);
    const auto pixels = Shot(c.shot);
    const Box banner = OnScreen(levelUp->Banner()->Banner());
    const Box panel = OnScreen(c.panel);
    const Box covered = banner.Intersect(panel);
    ASSERT_GT(covered.Area(), 1000) << "the case must put the banner over the panel";
    EXPECT_LT(Matching(pixels, covered, Hex(0xFFD447), 30), 10) << "the banner shows through the window";
    EXPECT_GT(Matching(pixels, OnScreen(c.title), Hex(0xF2F2F2), 40), 40) << "no title";
    CoreLogic::Container::GlobalServiceProvider::GetProvider()
        ->GetService<CoreLogic::Events::EventManager>()
        ->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
    ASSERT_TRUE(RunUntil([&] { return !Shown(c.title); }, 240));
    loop_->Step(30);
  }
}

// Two abilities taken in the run: the pause window lists them by their names, each with its icon.
TEST_F(BattleLayersWindowed, ThePauseWindowListsAbilitiesByNameAndIcon) {
  StartBattle(false);
  if (HasFatalFailure()) return;
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto abilities = provider->GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
  const struct {
    const char* id;
    const char* name;
  } taken[] = {{"thunder_arrows", "Thunder Arrows"}, {"headshot_at_death", "Last Shot"}};
  for (const auto& ability : taken)
    Battle()->AbilitySystem()->ApplyAbility(abilities->AbilityDataById().at(ability.id), false);
  const size_t before = Battle()->AbilitySystem()->AppliedAbilities().size();
  ASSERT_GE(before, 2u);

  Open(std::make_shared<SL::Battle::Types::PauseWindowData>());
  ASSERT_TRUE(RunUntil([&] { return Shown(Tests::WindowPaths::PauseWindow::kPanelTitle); }, 120));
  loop_->Step(static_cast<int>(before) * 6 + 30);  // one view every 0.1 s, and its pop
  const auto pixels = Shot("pause-abilities.png");

  const std::string content = Tests::WindowPaths::PauseWindow::kPanelAbilitiesPanelScrollViewportContent;
  Engine::Ui::Element& list = driver_->Get(content);
  for (const auto& ability : taken) {
    SCOPED_TRACE(ability.id);
    const Engine::Ui::Element* view = nullptr;
    for (size_t i = 0; i < list.ChildCount(); ++i) {
      const Engine::Ui::Element& child = list.Child(i);
      if (child.ActiveInHierarchy() && child.Find("text")->Get<Engine::Ui::Text>()->Value() == ability.name)
        view = &child;
    }
    ASSERT_NE(view, nullptr) << "no view reads " << ability.name;
    const Engine::Ui::Element& icon = *view->Find("icon");
    EXPECT_EQ(icon.Get<Engine::Ui::Image>()->Sprite(), std::string("Abilities/") + ability.id);
    // The icon sheet's cells: a shape on a dark slate ground, not a plain square of one colour.
    const Box box = OnScreen(icon);
    EXPECT_GT(Matching(pixels, box, {38 / 255.0f, 42 / 255.0f, 58 / 255.0f, 1.0f}, 10), box.Area() / 5)
        << "no icon ground in " << Describe(box);
    EXPECT_GT(box.Area() - Matching(pixels, box, {38 / 255.0f, 42 / 255.0f, 58 / 255.0f, 1.0f}, 30),
              box.Area() / 8)
        << "no shape on the ground";
  }
  for (size_t i = 0; i < list.ChildCount(); ++i) {
    if (!list.Child(i).ActiveInHierarchy()) continue;
    const std::string& shown = list.Child(i).Find("text")->Get<Engine::Ui::Text>()->Value();
    EXPECT_EQ(shown.find('_'), std::string::npos) << "an id on screen: " << shown;
  }
}

// The level-up choice's advert in the played window: the local network's panel stands above the modal
// blocker over the stopped battle with the placement's name; watched to the end, the battle runs again
// and the choice is drawn anew.
TEST_F(BattleLayersWindowed, TheLocalAdPanelStandsAboveTheBlockerOverTheStoppedBattle) {
  StartBattle(true);
  if (HasFatalFailure()) return;
  auto* ads = host_->Core().AdsProvider();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(RunUntil([&] { return ads->IsInitialized(); }, 600)) << "the SDK starts 4 s after the core";
  const std::string advert = std::string(kLevelUp) + "/Panel/AdButton";
  bool offered = false;
  for (int attempt = 0; attempt < 4 && !offered; ++attempt) {
    ASSERT_NE(LevelUp(), nullptr) << "the choice never opened";
    offered = Shown(advert);
    if (!offered) {
      ASSERT_TRUE(driver_->Click(std::string(kLevelUp) + "/Panel/Cards/Card1"));
      ASSERT_TRUE(RunUntil([&] { return !Shown(kLevelUp); }, 120));
    }
  }
  ASSERT_TRUE(offered) << "no level-up offered its advert";
  ASSERT_TRUE(driver_->Click(advert));
  loop_->Step(3);
  EXPECT_FLOAT_EQ(loop_->GetTime().TimeScale(), 0.0f) << "the battle stands still";
  EXPECT_TRUE(Shown("ModalBlocker/Blocker"));
  ASSERT_TRUE(Shown("LocalAdPanel/Panel"));
  EXPECT_EQ(driver_->Text("LocalAdPanel/Panel/placement"), "VideoRewarded");
  const auto pixels = Shot("local-ad-panel.png");
  const Box panel{0, 0, kGameWidth, kGameHeight};
  EXPECT_GT(Matching(pixels, panel, Hex(0x1E6B3A), 12), panel.Area() / 2) << "the panel covers the battle";
  EXPECT_GT(Matching(pixels, OnScreen("LocalAdPanel/Panel/watchButton"), Hex(0x3F6FC4), 12), 1000);
  EXPECT_GT(Matching(pixels, OnScreen("LocalAdPanel/Panel/closeButton"), Hex(0x4A5068), 12), 1000);

  ClickAt(OnScreen("LocalAdPanel/Panel/watchButton"));
  loop_->Step(2);
  EXPECT_FALSE(Shown("LocalAdPanel/Panel"));
  EXPECT_FALSE(Shown("ModalBlocker/Blocker"));
  EXPECT_TRUE(Shown(kLevelUp)) << "the choice is drawn anew";
  EXPECT_FALSE(Shown(advert)) << "one advert a choice";
}

// The banner in a country of its group from its level on: the local network's strip at the bottom, as high
// as an adaptive banner (15% of the screen's 720, at most 90), and the battle interface keeps its room clear.
TEST_F(BattleLayersWindowed, TheBannerStripReservesItsRoomAtTheBottom) {
  StartBattle(false);
  if (HasFatalFailure()) return;
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  provider->GetService<CoreLogic::UserIP::UserIpManager>()->SetUserCountryInfo("DE");
  auto& progression = *Battle()->Progression();
  while (progression.Level() < 3)
    progression.AddExperience(progression.GetExperienceForLevel(progression.Level() + 1) -
                              progression.Experience());
  provider->GetService<CoreLogic::Events::EventManager>()->PushEvent(
      CoreLogic::LevelChangedEvent{.OldLevel = 2, .NewLevel = 3});
  loop_->Step(5);
  ASSERT_NE(host_->Core().AdNetwork(), nullptr);
  EXPECT_TRUE(host_->Core().AdNetwork()->BannerShown());
  ASSERT_TRUE(Shown("LocalAdBanner/Strip"));
  const auto pixels = Shot("banner-strip.png");
  const Box strip = OnScreen("LocalAdBanner/Strip");
  EXPECT_EQ(strip.y1, kGameHeight) << "at the bottom";
  EXPECT_EQ(strip.y0, kGameHeight - 90);
  EXPECT_EQ(host_->Ui().Find("BattleHud")->LocalPosition().y, static_cast<float>(kGameHeight - strip.y0))
      << "the HUD's lower edge is the strip's upper one";
  EXPECT_GT(Matching(pixels, strip, Hex(0x202020), 10), strip.Area() / 2);
}

}  // namespace
}  // namespace TW::RH::Tests::BattleLayers
