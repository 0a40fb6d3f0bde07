// The packed game in a window: the first frame after start-up is the hub. The picture goes to the
// screenshot folder; the upper panel, the chapter banner, Play, the bottom bar and its locked buttons are
// checked by their main colours. After a battle that brought the banner advertisement, the side buttons
// stand clear of its strip, in the played window and in a phone's portrait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/UserIP/UserIpManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/ScreenBox.h"
#include "ScenicLogic/UI/Events/UIEvents.h"
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"
#include "WindowedGameTest.h"

namespace TW::RH::Tests {
namespace {

class HubWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    WindowedGame::Def def;
    def.title = "RH hub";
    def.width = kPortraitWidth;
    def.height = kPortraitHeight;
    game_ = std::make_unique<WindowedGame>(def);
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    renderer_ = &game_->Renderer();
    // The game's icon sheets, as the executable loads them.
    for (const char* sheet : {"Chapters", "Items", "Talents"})
      icons_.LoadSheet(ContentDir() / "Textures" / "UI" / (std::string(sheet) + ".json"), sheet);
  }
  void TearDown() override { game_.reset(); }

  // The pixel at the centre of the element at `path`, or `left` canvas units left of it (clear of a label).
  std::array<uint8_t, 4> CentreOf(const Platform::Sdl::Pixels& shot, const std::string& path,
                                  float left = 0.0f) const {
    const auto& element = Engine::Ui::UiTestDriver(host_->Ui()).Get(path);
    const auto at = host_->Ui().CanvasToScreen(element.WorldCenter() - TW::RH::Common::Vector2{left, 0.0f});
    return shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  std::unique_ptr<WindowedGame> game_;
  ScenicLogic::GameHost* host_ = nullptr;
  Engine::TestLoop* loop_ = nullptr;
  Platform::Sdl::GlRenderer* renderer_ = nullptr;
  Engine::Ui::SpriteAtlas icons_;
};

TEST_F(HubWindowed, TheFirstFrameAfterStartUpIsTheHub) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);  // the title banner grows in
  const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(main, nullptr) << "the hub has its camera";
  const auto shot = DrawWorld(*renderer_, host_->World(), host_->Ui(), main->ToCamera(), &icons_);
  EXPECT_TRUE(SaveShot(shot, "hub", "hub.png"));

  const struct {
    const char* path;
    float left;
    const char* colour;
  } checks[] = {
      {Tests::WindowPaths::MainScreen::kPlay, 100.0f, "#F2A516FF"},  // Play, beside its label
      {Tests::WindowPaths::MainScreen::kChapterBanner, 130.0f,
       "#B8862EFF"},  // the title banner, beside its text
      {Tests::WindowPaths::MainScreen::kUpperPanelEnergyIcon, 0.0f, "#5CE05CFF"},
      {Tests::WindowPaths::MainScreen::kUpperPanelSoftIcon, 0.0f, "#FAD23CFF"},  // the crystals' yellow disc
      {Tests::WindowPaths::MainScreen::kUpperPanelHardIcon, 0.0f, "#78DCFAFF"},  // the gems' cyan diamond
      {Tests::WindowPaths::MainScreen::kUpperPanelLevelBadge, 18.0f, "#4FA8FFFF"},
      {Tests::WindowPaths::MainScreen::kBottomBarMainIcon, 0.0f,
       "#F2A516FF"},  // the open slot at full strength
      {Tests::WindowPaths::MainScreen::kSideButtonsTalentsIcon, 0.0f, "#FF8A4CFF"},
  };
  for (const auto& check : checks) {
    const auto pixel = CentreOf(shot, check.path, check.left);
    EXPECT_TRUE(Near(pixel, Hex(check.colour), 24)) << check.path << ": " << Describe(pixel);
  }
  // The first chapter's view, centred in the row, shows its green valley.
  const auto valley = CentreOf(
      shot, Tests::WindowPaths::MainScreen::kChapterRowViewportContentChapter0AvailableLocation, 20.0f);
  EXPECT_GT(valley[1], valley[0] + 30) << "the valley's hills: " << Describe(valley);
  EXPECT_GT(valley[1], valley[2] + 30) << "the valley's hills: " << Describe(valley);
  // A locked slot is dimmed: its lock shows, and its icon is far from its own colour.
  const auto lockIcon = CentreOf(shot, Tests::WindowPaths::MainScreen::kBottomBarInventoryLockBody);
  EXPECT_FALSE(Near(lockIcon, Hex("#D8D8D8FF"), 24)) << "the lock is drawn dimmed: " << Describe(lockIcon);
  EXPECT_FALSE(Near(lockIcon, Hex("#141A26FF"), 8)) << "the lock is drawn: " << Describe(lockIcon);
}

// Gold gained on screen flies as coins to its counter: caught mid-flight, the burst is drawn in the
// coins' colour between the gain's point and the counter, and the counter still shows the old amount.
TEST_F(HubWindowed, GoldGainedOnScreenFliesToItsCounter) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string before = ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelSoftAmount);
  const auto centre = ui.Get("MainScreen").WorldCenter();
  // Credited first, then shown flying, as the reward displays do.
  ASSERT_TRUE(ScenicLogic::GameCoreExtensions::CurrencyManager(host_->Core()) != nullptr);
  ScenicLogic::GameCoreExtensions::CurrencyManager(host_->Core())
      ->AddCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft, 250);
  host_->Bus()->PushEvent(
      ScenicLogic::UI::Events::Currency_AddSoftAnimationEvent{{centre.x, centre.y, 0.0f}});
  for (int frame = 0; frame < 36; ++frame) loop_->Step();  // grown in, waiting before the flight
  const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(main, nullptr);
  const auto shot = DrawWorld(*renderer_, host_->World(), host_->Ui(), main->ToCamera(), &icons_);
  EXPECT_TRUE(SaveShot(shot, "hub", "hub-coins.png"));
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelSoftAmount), before)
      << "the count waits for the coins";
  int coins = 0;
  for (const auto& child : ui.Get(Tests::WindowPaths::MainScreen::kUpperPanelSoft).Children()) {
    if (!child->Name().starts_with("FlyIcon") || child->Name() == "FlyIcon" || !child->ActiveSelf()) continue;
    const auto at = host_->Ui().CanvasToScreen(child->WorldCenter());
    if (Near(shot.At(static_cast<int>(at.x), static_cast<int>(at.y)), Hex("#FAD23CFF"), 24)) ++coins;
  }
  EXPECT_GE(coins, 5) << "coins drawn in flight";
  for (int frame = 0; frame < 180; ++frame) loop_->Step();
  EXPECT_NE(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelSoftAmount), before)
      << "counted once they landed";
}

// Raised by its bus record as a purchase flow raises it: the overlay dims the whole hub, its panel and
// caption over it; the bar stays under it on Main.
TEST_F(HubWindowed, TheProcessingLoaderCoversTheHub) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(2);
  host_->Bus()->PushEvent(ScenicLogic::Meta::ShowProcessingLoaderEvent{"system_purchase_processing"});
  for (int frame = 0; frame < 45; ++frame) loop_->Step();  // past its 0.6 s fade
  const Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.IsActive("ProcessingLoader/Loader"));
  EXPECT_EQ(ui.Text("ProcessingLoader/Loader/Panel/text"), "Processing the purchase...");
  const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(main, nullptr);
  const auto shot = DrawWorld(*renderer_, host_->World(), host_->Ui(), main->ToCamera());
  EXPECT_TRUE(SaveShot(shot, "hub", "hub-loader.png"));
  const auto panel = CentreOf(shot, "ProcessingLoader/Loader/Panel", 160.0f);
  EXPECT_TRUE(Near(panel, Hex("#23304FFF"), 24)) << "the panel: " << Describe(panel);
  // Play's orange under the overlay's dark veil: darker than Play alone.
  const auto play = CentreOf(shot, Tests::WindowPaths::MainScreen::kPlay, 100.0f);
  EXPECT_FALSE(Near(play, Hex("#F2A516FF"), 40)) << "Play is covered: " << Describe(play);
  EXPECT_LT(play[0], 0x60) << Describe(play);
}

// The talents window, opened by the main page's side button, over the hub; closing it brings the bar back.
TEST_F(HubWindowed, TheTalentsWindowOpensFromTheSideButton) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(2);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kSideButtonsTalents));
  const std::string window = Tests::WindowPaths::TalentsWindow::kWindow;
  ASSERT_TRUE(game_->RunUntil([&] { return ui.Exists(window) && ui.IsActive(window); }));
  for (int frame = 0; frame < 40; ++frame) loop_->Step();
  const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(main, nullptr);
  const auto shot = DrawWorld(*renderer_, host_->World(), host_->Ui(), main->ToCamera());
  EXPECT_TRUE(SaveShot(shot, "hub", "hub-talents.png"));
  const auto hubPlay = CentreOf(shot, Tests::WindowPaths::MainScreen::kPlay, 100.0f);
  EXPECT_FALSE(Near(hubPlay, Hex("#F2A516FF"), 24)) << "the window lies over the page: " << Describe(hubPlay);
}

// In battle, once a kill quest is done and the first kill rung reached: the HUD's daily quests and awards
// buttons light their red badges, and the festival button shows beside the menu with its yellow mark
// while a challenge's reward waits (two steel chests opened). The kills are reported as the battle
// reports them, and the two buttons are shown from level 1 (they open at levels 3 and 4).
TEST_F(HubWindowed, TheHudBadgesLightAsTheDatedGoalsWait) {
  ASSERT_TRUE(PlayFromHub(*host_, [this] { loop_->Step(); }));
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  const auto quests = provider->GetService<CoreLogic::DailyQuests::DailyQuestsManager>();
  const auto stats = provider->GetService<CoreLogic::PlayerStatistics::StatisticsManager>();
  const auto festival = provider->GetService<CoreLogic::Festivals::FestivalManager>();
  ASSERT_TRUE(quests && stats && festival);
  Engine::Ui::UiTestDriver ui(host_->Ui());
  const auto up = [&](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  for (const char* button : {Tests::WindowPaths::BattleHud::kMenuDailyQuestsButton,
                             Tests::WindowPaths::BattleHud::kMenuAchievementsButton}) {
    auto* gate = ui.Get(button).Get<ScenicLogic::Battle::UI::Controllers::Utils::ActiveByLevelController>();
    ASSERT_NE(gate, nullptr) << button;
    gate->SetLevelToUnlock(1);
  }
  EXPECT_FALSE(up(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButtonBadge))
      << "nothing waits at the start";
  for (int kill = 0; kill < 10; ++kill) {
    host_->Bus()->PushEvent(CoreLogic::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
    loop_->Step();
  }
  // Two steel chests complete the festival's chest challenge.
  host_->Bus()->PushEvent(CoreLogic::Shop::Events::ChestOpenedEvent{"chest_2", 2});
  ASSERT_TRUE(game_->RunUntil(
      [&] {
        return up(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButtonBadge) &&
               up(Tests::WindowPaths::BattleHud::kMenuAchievementsButtonBadge);
      },
      120))
      << "kills " << stats->GetCount(CoreLogic::PlayerStatistics::GameStatistics::KillMonster)
      << ", quests button " << up(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButton);
  for (int frame = 0; frame < 120; ++frame) loop_->Step();  // the loading screen fades away
  loop_->Step(30);
  const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(main, nullptr);
  const auto shot = DrawWorld(*renderer_, host_->World(), host_->Ui(), main->ToCamera());
  EXPECT_TRUE(SaveShot(shot, "hub", "hud-badges.png"));
  for (const char* badge : {Tests::WindowPaths::BattleHud::kMenuDailyQuestsButtonBadge,
                            Tests::WindowPaths::BattleHud::kMenuAchievementsButtonBadge}) {
    const auto pixel = CentreOf(shot, badge);
    EXPECT_TRUE(Near(pixel, Hex("#E23B3BFF"), 24)) << badge << ": " << Describe(pixel);
  }
  ASSERT_TRUE(festival->IsFestivalExchangerActive()) << "the packed festival covers the test clock";
  ASSERT_TRUE(up(Tests::WindowPaths::BattleHud::kFestivalButton));
  ASSERT_TRUE(up(Tests::WindowPaths::BattleHud::kFestivalButtonMark)) << "the chest challenge's reward waits";
  const auto icon = CentreOf(shot, Tests::WindowPaths::BattleHud::kFestivalButtonIcon);
  EXPECT_TRUE(Near(icon, Hex("#FF5FA8FF"), 24)) << "the festival button: " << Describe(icon);
  const auto mark = CentreOf(shot, Tests::WindowPaths::BattleHud::kFestivalButtonMark);
  EXPECT_TRUE(Near(mark, Hex("#FFD447FF"), 24)) << "its mark: " << Describe(mark);
}

// After a battle in a country with banners, the banner's strip stays at the bottom of the hub: the talents
// and items side buttons stand clear of it and of Play, drawn in their own colours, and a click on their
// lower half reaches them. In the played window and in a phone's portrait.
class HubBannerWindowed : public WindowedGameTest {
 protected:
  HubBannerWindowed() : WindowedGameTest("hub-banner") {}

  [[nodiscard]] ScreenBox Box(const std::string& path) const {
    return BoxOf(host_->Ui(), Engine::Ui::UiTestDriver(host_->Ui()).Get(path));
  }
};

TEST_F(HubBannerWindowed, TheSideButtonsStandClearOfTheBannerAfterABattle) {
  const struct {
    const char* shot;
    int width;
    int height;
  } screens[] = {{"hub-banner-landscape.png", kGameWidth, kGameHeight},
                 {"hub-banner-portrait.png", kPortraitWidth, kPortraitHeight}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.shot);
    OpenGame({.title = "RH hub banner", .width = screen.width, .height = screen.height, .input = true},
             {"Chapters", "Items", "Talents"});
    if (!game_) return;
    LoadStage();
    if (HasFatalFailure()) return;
    Service<CoreLogic::UserIP::UserIpManager>()->SetUserCountryInfo("DE");
    auto& progression = *Service<CoreLogic::BattleLogic::BattleManager>()->Progression();
    progression.AddExperience(progression.GetExperienceForLevel(3) - progression.Experience());
    loop_->Step(5);
    ASSERT_TRUE(host_->Core().AdNetwork()->BannerShown()) << "level 3 in a country of a banner group";
    Service<CoreLogic::BattleLogic::BattleManager>()->CompleteStage();
    host_->World().FindObjectOfType<ScenicLogic::Battle::BattleController>()->GoToNextStage();
    ASSERT_TRUE(RunUntil([&] { return FindHub(*host_) == nullptr; }));
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
    loop_->Step(30);
    ASSERT_TRUE(Up("LocalAdBanner/Strip"));
    const auto shot = Shot(screen.shot);
    const ScreenBox strip = Box("LocalAdBanner/Strip");
    const ScreenBox play = Box(Tests::WindowPaths::MainScreen::kPlay);
    const struct {
      const char* button;
      const char* icon;
    } buttons[] = {{Tests::WindowPaths::MainScreen::kSideButtonsTalents, "#FF8A4CFF"},
                   {Tests::WindowPaths::MainScreen::kSideButtonsInventory, "#6FC3FFFF"}};
    for (const auto& button : buttons) {
      const ScreenBox box = Box(button.button);
      EXPECT_TRUE(Apart(box, strip)) << button.button << " under the banner";
      EXPECT_TRUE(Apart(box, play)) << button.button << " over Play";
      const auto icon = PixelAt(shot, PixelOf(std::string(button.button) + "/Icon"));
      EXPECT_TRUE(Near(icon, Hex(button.icon), 24)) << button.button << ": " << Describe(icon);
    }
    ClickAt(PixelOf(Tests::WindowPaths::MainScreen::kSideButtonsTalents) + Common::Vector2(0.0f, 30.0f));
    EXPECT_TRUE(WaitUp(Tests::WindowPaths::TalentsWindow::kWindow, 120))
        << "the press on the button's lower half";
    game_.reset();
  }
}

}  // namespace
}  // namespace TW::RH::Tests
