// The whole start-up of the packed game, headless: the game lands in the hub, Play takes the hero to
// chapter_1's first stage and the platform's named stick axes steer him.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitySystem.h"
#include "CoreLogic/BattleLogic/BattleInventorySystem.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/LevelUpSystem.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Meta/StageReward/StageRewardManager.h"
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/Application.h"
#include "Engine/InputAxes.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "LoopClock.h"
#include "ScenicLogic/ApplicationEvents.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Triggers/ShopSpawnWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Common/UI/EventSystemController.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Settings/CreatorText.h"
#include "ScenicLogic/Meta/Settings/CreatorsWindow.h"
#include "ScenicLogic/Meta/UI/Windows/LanguageSelectWindow/LanguageSelectWindow.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/LevelSpawnGroup.h"
#include "ScenicLogic/SpawnSystem/MonsterWavesSpawner.h"
#include "ScenicLogic/Windows/LootView.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Hero {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;

constexpr uint32_t kSeed = 12345;
// 2026-01-01 09:00 UTC.
constexpr int64_t kStartMilliseconds = 1'767'258'000'000;
using TW::RH::Common::Vector3;

class PlayedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    application_ = std::make_unique<TW::RH::Engine::Application>(
        TW::RH::Engine::ApplicationDef{.gameName = "RH", .version = "test", .dataFolder = dir_.Path()});
    TW::RH::Tests::SwitchTutorialOff(dir_.Path());
    // Seeded and on the loop's clock: the battle goes on around the checks, the same in every run.
    host_ = std::make_unique<SL::GameHost>(Tests::SeededHostDef(*application_, clock_, kSeed));
    loop_ = clock_.loop;
  }
  void TearDown() override {
    // A spawn still waiting on its spawn effect or the end of its frame when the game goes stays suspended:
    // a few more frames let a test's last spawns finish first.
    if (host_ && loop_ != nullptr) Run(60);
    host_.reset();
    application_.reset();
  }

  // Frames until `done` holds; false after ten seconds of frames.
  bool RunUntil(const std::function<bool()>& done, int frames = 600) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }
  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) loop_->Step();
  }
  // From the hub, Play pressed, until the stage has loaded; a failed start-up names its reason.
  ::testing::AssertionResult PlayFromHub() {
    return Tests::PlayFromHub(*host_, [this] { loop_->Step(); });
  }
  void WaitForStage() { ASSERT_TRUE(PlayFromHub()); }
  // The stage entered and past the entrance, with no level-up choice to come between a test's presses.
  void EnterStageWithoutChoices() {
    ASSERT_NO_FATAL_FAILURE(WaitForStage());
    Run(120);
    if (auto* levelUps =
            host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                true))
      levelUps->Destroy();
  }
  // The stage entered as above, then the settings opened from the HUD and taking presses.
  void OpenSettingsInTheStage(TW::RH::Engine::Ui::UiTestDriver& ui) {
    ASSERT_NO_FATAL_FAILURE(EnterStageWithoutChoices());
    ASSERT_TRUE(ui.Click(Tests::WindowPaths::BattleHud::kSettingsButton));
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kSettings) && ui.IsActive(kSettings); }));
    Run(2);
  }
  static constexpr const char* kSettings = Tests::WindowPaths::SettingsWindow::kWindow;
  // Found, never made: the root's own accessor would make one where none is loaded yet.
  [[nodiscard]] SL::Battle::BattleController* Root() const {
    return host_->World().FindObjectOfType<SL::Battle::BattleController>();
  }
  [[nodiscard]] Vector3 HeroPosition() const { return Root()->PlayerController()->GetTransform().Position(); }
  // Frames until a living boss stands on the stage (he comes a while after the first mob of his point
  // fell); none after a minute of frames.
  SL::Battle::Entities::Enemies::EnemyController* WaitForLiveBoss() {
    SL::Battle::Entities::Enemies::EnemyController* boss = nullptr;
    RunUntil(
        [&] {
          std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies;
          host_->World().FindObjectsOfType(enemies);
          for (auto* enemy : enemies)
            if (enemy->IsBoss() && enemy->Model() != nullptr &&
                enemy->Model()->BaseHealthCharacteristic()->IsAlive())
              boss = enemy;
          return boss != nullptr;
        },
        60 * 60);
    return boss;
  }

  TempDir dir_;
  LoopClock clock_{kStartMilliseconds};
  std::unique_ptr<TW::RH::Engine::Application> application_;
  std::unique_ptr<SL::GameHost> host_;
  TW::RH::Engine::TestLoop* loop_ = nullptr;
};

// The text of the shown loot tile of the finish window whose icon is `icon`, or "<none>".
std::string LootTileText(TW::RH::Engine::Ui::UiSystem& ui, const std::string& finish,
                         const std::string& icon) {
  const auto* content = ui.Find(finish + "/FinishView/loot/list/content");
  if (content == nullptr) return "<no list>";
  for (const auto& child : content->Children()) {
    const auto* view = child->Get<TW::RH::ScenicLogic::Windows::LootView>();
    if (!child->ActiveSelf() || view == nullptr) continue;
    const auto* image = view->IsMaterial() ? view->BigIcon() : view->FramedImage(view->frameIconIcon);
    if (image != nullptr && image->Sprite() == icon) return view->TextFiled();
  }
  return "<none>";
}

// The settings' language list has grown in and takes input.
bool LanguageListShown(const TW::RH::Engine::Ui::UiTestDriver& ui, const std::string& settings) {
  const auto* list =
      ui.Get(settings + "/LanguagePopup")
          .Get<TW::RH::ScenicLogic::Meta::UI::Windows::LanguageSelectWindow::LanguageSelectWindow>();
  return list != nullptr && list->IsShownNow();
}

TEST_F(PlayedGame, TheHeroLandsOnTheFirstStageAndTheStickAxesSteerHimUntilInputIsBlocked) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  auto* marker = host_->World().FindObjectOfType<SL::Battle::Levels::PlayerStartPoint>();
  ASSERT_NE(marker, nullptr);
  Run(120);  // past the entrance
  // On his start point, give or take the jostling of the enemies that come at him.
  const Vector3 landed = HeroPosition();
  EXPECT_NEAR(landed.x, marker->GetTransform().Position().x, 0.5f);
  EXPECT_NEAR(landed.z, marker->GetTransform().Position().z, 0.5f);

  host_->InputAxes().SetRaw(TW::RH::Engine::InputAxes::kStickHorizontal, 1.0f);
  Run(30);
  const Vector3 steered = HeroPosition();
  EXPECT_GT(steered.x, landed.x + 0.5f) << "a held right axis walks him right";
  // Mostly sideways: the stage's enemies come at him and may jostle him a little.
  EXPECT_LT(std::abs(steered.z - landed.z), (steered.x - landed.x) / 2);

  auto* input = host_->World().FindObjectOfType<SL::Common::UI::EventSystemController>(true);
  ASSERT_NE(input, nullptr);
  host_->Bus()->PushEvent(SL::BlockEventSystemEvent{});
  EXPECT_FALSE(input->EnableEventSystem());
  Run(30);
  const Vector3 blocked = HeroPosition();
  Run(30);
  EXPECT_NEAR(HeroPosition().x, blocked.x, 1e-3) << "a blocked interface feeds the stick nothing";
  host_->Bus()->PushEvent(SL::UnblockEventSystemEvent{});
  Run(30);
  EXPECT_GT(HeroPosition().x, blocked.x + 0.3f) << "unblocked, the held axis steers again";
}

TEST_F(PlayedGame, TheHeroCarriesHisHealthBarAndTheTopBarShowsHisLevel) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);  // past the entrance
  auto& ui = host_->Ui();
  TW::RH::Engine::Ui::Element* bar = ui.Find("WorldCanvas/PlayerWorldHealthBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->ActiveInHierarchy());
  EXPECT_TRUE(bar->Find("Container")->ActiveSelf());
  auto& health = *Root()->PlayerController()->Model()->BaseHealthCharacteristic();
  const auto* amount = bar->Find("Container/Amount")->Get<TW::RH::Engine::Ui::Text>();
  EXPECT_EQ(amount->Value(), fmt::format("{:.0f}", health.Health()));
  const TW::RH::Common::Vector2 onScreen = bar->AnchoredPosition();
  EXPECT_GT(onScreen.x, 0.0f);
  EXPECT_LT(onScreen.x, ui.ScreenToCanvas(ui.ScreenPixels()).x);

  // The stage's enemies come at him: their hits float over him and the bar follows his health.
  ASSERT_TRUE(RunUntil([&] { return health.Health() < health.MaxHealth(); })) << "no enemy reached him";
  const auto* numbers = bar->Find("DamageCanvas");
  bool floats = false;
  for (size_t i = 0; i < numbers->ChildCount(); ++i) {
    const auto& number = numbers->Child(i);
    floats =
        floats || (number.ActiveSelf() && number.Get<TW::RH::Engine::Ui::Text>()->Value().starts_with("-"));
  }
  EXPECT_TRUE(floats) << "the hit floats over him";
  EXPECT_EQ(amount->Value(), fmt::format("{:.0f}", health.Health()));

  const auto* level =
      ui.Find(Tests::WindowPaths::BattleHud::kTopBarExperienceLevel)->Get<TW::RH::Engine::Ui::Text>();
  EXPECT_EQ(level->Value(), "Lvl 1");
}

TEST_F(PlayedGame, EveryLevelGainedOpensTheAbilityChoiceAndTwoLevelsAtOnceGiveTwoChoices) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);  // past the entrance
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  const auto battle = provider->GetService<CL::BattleLogic::BattleManager>();
  const auto pause = provider->GetService<CL::TimeManagement::PauseManager>();
  ASSERT_NE(battle->LevelUpSystem(), nullptr);
  ASSERT_EQ(battle->LevelUpSystem()->TotalLevelUpCount(), 0);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string window = Tests::WindowPaths::LevelUpWindow::kWindow;
  const auto windowUp = [&] { return ui.Exists(window) && ui.IsActive(window); };
  ASSERT_FALSE(windowUp());

  // Two levels at once: each gets its own choice, one after the other.
  auto& progression = *battle->Progression();
  const int32_t level = progression.Level();
  progression.AddExperience(progression.GetExperienceForLevel(level + 2) - progression.Experience());
  ASSERT_EQ(progression.Level(), level + 2);
  for (int32_t choice = 0; choice < 2; ++choice) {
    SCOPED_TRACE(choice);
    SL::Battle::UI::WindowManagement::Windows::LevelUpWindow* levelUp = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      levelUp = host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
      return windowUp() && levelUp != nullptr && !levelUp->IsWaitingForSpin();
    })) << "the choice window never opened or its reels never landed";
    EXPECT_TRUE(pause->IsPaused());
    ASSERT_NE(levelUp->Banner(), nullptr);
    EXPECT_FALSE(levelUp->Banner()->IsVisible()) << "a new choice ends the last one's banner";
    EXPECT_NEAR(ui.Get(window + "/Backdrop").Get<TW::RH::Engine::Ui::Image>()->Alpha(), 0.63f, 0.01f)
        << "the battle is dimmed behind the window";
    EXPECT_EQ(ui.Text(window + "/Panel/title"), fmt::format("Level {}!", level + 1 + choice));
    // The right card's info button describes its ability at the right.
    ASSERT_TRUE(ui.Click(window + "/Panel/Cards/Card2/InfoButton"));
    EXPECT_TRUE(ui.IsActive(window + "/Tooltips/Right"));
    EXPECT_FALSE(ui.IsActive(window + "/Tooltips/Left"));
    EXPECT_EQ(ui.Text(window + "/Tooltips/Right/title"), levelUp->Cards()[2]->NameText()->Value());
    const std::string offered = levelUp->Cards()[1]->AbilityId();
    const std::string offeredName = levelUp->Cards()[1]->NameText()->Value();
    ASSERT_FALSE(offered.empty());
    EXPECT_NE(offeredName, offered) << "cards show the translated name";
    const size_t applied = battle->AbilitySystem()->AppliedAbilities().size();
    ASSERT_TRUE(ui.Click(window + "/Panel/Cards/Card1"));
    ASSERT_EQ(battle->AbilitySystem()->AppliedAbilities().size(), applied + 1);
    EXPECT_EQ(battle->AbilitySystem()->AppliedAbilities().back().Data().ID(), offered);
    EXPECT_EQ(battle->LevelUpSystem()->LastTakenLevel(), level + 1 + choice);
    EXPECT_FALSE(windowUp());
    ASSERT_NE(levelUp->Banner(), nullptr);
    EXPECT_TRUE(levelUp->Banner()->IsVisible()) << "the banner names the choice after the window has gone";
    EXPECT_EQ(ui.Text("HudOverlay/AbilityInfo/Name"), offeredName);
  }
  Run(10);
  EXPECT_FALSE(windowUp()) << "no choice is left";
  EXPECT_FALSE(pause->IsPaused());

  // A level gained while the window is up waits for its own choice.
  progression.AddExperience(progression.GetExperienceForLevel(level + 3) - progression.Experience());
  ASSERT_TRUE(RunUntil(windowUp));
  progression.AddExperience(progression.GetExperienceForLevel(level + 4) - progression.Experience());
  for (int32_t choice = 0; choice < 2; ++choice) {
    SCOPED_TRACE(choice);
    ASSERT_TRUE(RunUntil([&] {
      const auto* levelUp =
          host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
      return windowUp() && levelUp != nullptr && !levelUp->IsWaitingForSpin();
    }));
    ASSERT_TRUE(ui.Click(window + "/Panel/Cards/Card0"));
  }
  EXPECT_EQ(battle->LevelUpSystem()->LastTakenLevel(), level + 4);
  Run(10);
  EXPECT_FALSE(windowUp());
  EXPECT_FALSE(pause->IsPaused());
}

// The boss's kill pays the experience of a level: the choice comes first, the results after it; the
// stage counts as completed, and closing the results goes on to the next stage.
// Experience enough for the last level at once: the top bar says "Max" only once the last of the choices on
// the way is made, and names each window's level before that.
TEST_F(PlayedGame, ReachingTheLastLevelAtOnceTheTopBarCountsUpWithTheChoicesBeforeItSaysMax) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);
  const auto battle =
      CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::BattleLogic::BattleManager>();
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string levelUpWindow = Tests::WindowPaths::LevelUpWindow::kWindow;
  const auto up = [&](const std::string& window) { return ui.Exists(window) && ui.IsActive(window); };
  auto& progression = *battle->Progression();
  progression.AddExperience(progression.MaxExperience());
  ASSERT_EQ(progression.Level(), progression.MaxLevel());
  for (int32_t level = 2; level <= progression.MaxLevel(); ++level) {
    SCOPED_TRACE(level);
    SL::Battle::UI::WindowManagement::Windows::LevelUpWindow* levelUp = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      levelUp = host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
      return up(levelUpWindow) && levelUp != nullptr && !levelUp->IsWaitingForSpin();
    }));
    EXPECT_EQ(ui.Text(levelUpWindow + "/Panel/title"), fmt::format("Level {}!", level));
    EXPECT_EQ(ui.Text(Tests::WindowPaths::BattleHud::kTopBarExperienceLevel),
              level < progression.MaxLevel() ? fmt::format("Lvl {}", level) : std::string("Max"));
    ASSERT_TRUE(ui.Click(levelUpWindow + "/Panel/Cards/Card0"));
    Run(1);
  }
  ASSERT_TRUE(RunUntil([&] { return !up(levelUpWindow); }));
  EXPECT_EQ(ui.Text(Tests::WindowPaths::BattleHud::kTopBarExperienceLevel), "Max");
}

TEST_F(PlayedGame, ABossKillThatGainsALevelShowsTheResultsAfterTheChoiceThenTheNextStage) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);  // past the entrance
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  const auto battle = provider->GetService<CL::BattleLogic::BattleManager>();
  SL::Battle::Entities::Enemies::EnemyController* boss = WaitForLiveBoss();
  ASSERT_NE(boss, nullptr) << "no boss on the stage";
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string levelUpWindow = Tests::WindowPaths::LevelUpWindow::kWindow;
  const std::string finishWindow = Tests::WindowPaths::FinishBattleWindow::kWindow;
  const auto up = [&](const std::string& window) { return ui.Exists(window) && ui.IsActive(window); };
  const auto choose = [&] {
    SL::Battle::UI::WindowManagement::Windows::LevelUpWindow* levelUp = nullptr;
    return RunUntil([&] {
             levelUp =
                 host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
             return up(levelUpWindow) && levelUp != nullptr && !levelUp->IsWaitingForSpin();
           }) &&
           ui.Click(levelUpWindow + "/Panel/Cards/Card0");
  };
  // An earlier level's choice, as in a played run: the kept window then opens a frame sooner than the
  // results, which are built on their first showing.
  auto& progression = *battle->Progression();
  progression.AddExperience(progression.GetExperienceForLevel(progression.Level() + 1) -
                            progression.Experience());
  // A window still closing after a choice ignores clicks: a frame passes after each.
  for (int clicks = 0; battle->LevelUpSystem()->TotalLevelUpCount() > 0; ++clicks) {
    ASSERT_LT(clicks, 600) << "the choices never end";
    ASSERT_TRUE(choose());
    Run(1);
  }
  Run(10);
  ASSERT_FALSE(up(levelUpWindow));

  int completed = 0;
  const auto connection = battle->StageCompleted().Connect([&] { ++completed; });
  const int32_t level = progression.Level();
  // One point short of the next level: the boss's experience pays it.
  progression.AddExperience(progression.GetExperienceForLevel(level + 1) - progression.Experience() - 1.0f);
  ASSERT_EQ(progression.Level(), level);
  boss->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
  const int32_t gained = progression.Level() - level;
  ASSERT_GE(gained, 1) << "the kill gains a level";
  ASSERT_EQ(completed, 1);

  for (int32_t choice = 0; choice < gained; ++choice) {
    SCOPED_TRACE(choice);
    ASSERT_TRUE(choose()) << "the choice never opened";
    EXPECT_FALSE(up(finishWindow)) << "the results wait behind the choice";
  }
  EXPECT_EQ(battle->LevelUpSystem()->LastTakenLevel(), level + gained);
  ASSERT_TRUE(RunUntil([&] { return up(finishWindow); })) << "the results never came back";
  Run(60);
  EXPECT_TRUE(up(finishWindow)) << "the results stay up";
  EXPECT_FALSE(up(levelUpWindow));
  EXPECT_EQ(completed, 1);
  const auto pause = provider->GetService<CL::TimeManagement::PauseManager>();
  EXPECT_TRUE(pause->IsPaused()) << "the results hold the battle";
  const auto chapters = provider->GetService<CL::Chapters::ChaptersManager>();
  EXPECT_EQ(chapters->GetChapterCompletedStages("chapter_1"), 1) << "the first stage counts as completed";

  // Closing the results once they have played takes the run on to the next stage, on its own level.
  ASSERT_TRUE(RunUntil([&] {
    // A tap anywhere, or the close button when the results offer loot for an advert.
    for (const std::string control : {"/FinishView/background", "/FinishView/buttons/close"}) {
      if (!ui.IsActive(finishWindow + control) || !ui.Interactable(finishWindow + control)) continue;
      ui.Press(finishWindow + control);
      return true;
    }
    return false;
  }));
  ASSERT_TRUE(RunUntil([&] { return !up(finishWindow); })) << "the results never close";
  ASSERT_TRUE(RunUntil([&] { return !battle->IsChapterLoaded(); })) << "the battle is never rebuilt";
  // The hero is past level 1 now: the next stage's load brings the starter offer, which the player closes.
  ASSERT_TRUE(Tests::PlayFromHub(
      *host_, [this] { loop_->Step(); }, 900, /*closeOffer=*/true));
  ASSERT_TRUE(battle->IsChapterLoaded());
  const auto* stage = battle->CurrentStageData();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->StageData.ID, 2);
  ASSERT_NE(stage->LevelData, nullptr);
  EXPECT_EQ(stage->LevelData->Id(), "Chapter1_Stage2_Map1");
  // The day's first boss fell: the rating prompt asks once the next stage is up, and is put off.
  const std::string rateUs = Tests::WindowPaths::RateUsWindow::kWindow;
  ASSERT_TRUE(RunUntil([&] { return up(rateUs) && ui.Interactable(rateUs + "/Panel/laterButton"); }));
  ui.Press(rateUs + "/Panel/laterButton");
  Run(60);
  EXPECT_FALSE(up(finishWindow));
  EXPECT_FALSE(pause->IsPaused()) << "the next stage is played; the active window: " << [&] {
    const auto* windows =
        host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::BattleWindowManagementController>();
    const auto* active = windows != nullptr ? windows->ActiveWindow() : nullptr;
    return active != nullptr ? active->GetGameObject().Name() : std::string("none");
  }();
  auto* respawn = host_->World().FindObjectOfType<SL::Battle::Levels::PlayerRespawnPoint>();
  ASSERT_NE(respawn, nullptr);
  EXPECT_NEAR(HeroPosition().x, respawn->GetTransform().Position().x, 1.0f);
  EXPECT_NEAR(HeroPosition().z, respawn->GetTransform().Position().z, 1.0f);
}

// The stage's last kill gains a hero level and its prize an account level, as a player meets it: the
// choice is taken, the results' bar fills up and the account's new level is celebrated; a tap there lets
// the bar fill on, and a tap on the results closes them and goes on to the next stage.
TEST_F(PlayedGame, ALastKillThatGainsHeroAndAccountLevelsLetsTheResultsCelebrateThenClose) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  const auto battle = provider->GetService<CL::BattleLogic::BattleManager>();
  const auto account = provider->GetService<CL::Account::AccountManager>();
  SL::Battle::Entities::Enemies::EnemyController* boss = WaitForLiveBoss();
  ASSERT_NE(boss, nullptr) << "no boss on the stage";
  // The hero one point short of his next level, the account half-way to its next: the boss's
  // experience pays the one, the stage's prize the other.
  auto& progression = *battle->Progression();
  progression.AddExperience(progression.GetExperienceForLevel(progression.Level() + 1) -
                            progression.Experience() - 1.0f);
  ASSERT_EQ(account->ReachedLevel(), 1);
  account->AddExperience(50.0f);
  ASSERT_EQ(account->ReachedLevel(), 1);

  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string finish = Tests::WindowPaths::FinishBattleWindow::kWindow;
  const std::string levelUp = Tests::WindowPaths::LevelUpWindow::kWindow;
  const std::string celebration = finish + "/AccountLevelUp";
  const auto up = [&](const std::string& window) { return ui.Exists(window) && ui.IsActive(window); };
  // A tap as the player's finger makes it: only where the control is on top and input is not held.
  const auto tap = [&](const std::string& path) {
    return up(path) && ui.Interactable(path) && ui.TakesPointer(path) && ui.Click(path);
  };
  boss->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
  ASSERT_GE(account->ReachedLevel(), 2) << "the prize gains an account level";
  // The hero's choices come first, then the results.
  int choices = 0;
  ASSERT_TRUE(RunUntil([&] {
    const auto* window =
        host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
    if (up(levelUp) && window != nullptr && !window->IsWaitingForSpin() &&
        tap(levelUp + "/Panel/Cards/Card0"))
      ++choices;
    return up(finish);
  })) << "the results never came";
  ASSERT_GE(choices, 1) << "the kill gains a hero level";

  ASSERT_TRUE(RunUntil([&] { return tap(celebration + "/background"); }))
      << "the account's new level is never celebrated";
  EXPECT_EQ(ui.Text(celebration + "/levelPart/level"), "2");
  ASSERT_TRUE(RunUntil([&] { return !up(celebration); })) << "the celebration never goes";
  ASSERT_TRUE(RunUntil([&] {
    return tap(finish + "/FinishView/background") || tap(finish + "/FinishView/buttons/close");
  })) << "the results never take a tap";
  ASSERT_TRUE(RunUntil([&] { return !up(finish); })) << "the results never close";
  EXPECT_TRUE(RunUntil([&] { return !battle->IsChapterLoaded(); })) << "the run never goes on";
}

// A stage's prize carries account experience, and the results' bar runs over it from where the account
// stood; the results' advert pays the run's soft currency once more and rounds its materials up, into
// the wallet and the inventory, once: the next stage, a restart from the save files and another start
// neither lose nor repeat it.
TEST_F(PlayedGame, TheResultsBarRunsOverTheStagePrizeAndTheirAdvertPaysOnceAcrossTheNextStageAndARestart) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  const auto battle = provider->GetService<CL::BattleLogic::BattleManager>();
  const auto account = provider->GetService<CL::Account::AccountManager>();
  const auto wallet = provider->GetService<CL::Currency::CurrencyManager>();
  const auto inventory = provider->GetService<CL::Inventory::InventoryManager>();
  const auto iron = [&inventory] {
    for (const auto& material : inventory->GetMaterials())
      if (material.State && material.State->ID == "material_iron") return material.State->Quantity;
    return 0;
  };
  SL::Battle::Entities::Enemies::EnemyController* boss = WaitForLiveBoss();
  ASSERT_NE(boss, nullptr);
  // The run's own loot as the fortune teller's prize and a pick-up leave it in the session.
  battle->CollectNpcLoot(40, 0);
  const auto ironData = std::dynamic_pointer_cast<const CL::Items::MaterialData>(
      provider->GetService<CL::Items::ItemsManager>()->GetItemDataById("material_iron"));
  ASSERT_NE(ironData, nullptr);
  battle->InventorySystem()->AddMaterials(ironData, 7);
  ASSERT_EQ(account->ReachedLevel(), 1);
  const float progressBefore = account->ProgressToNextLevelNormalized();

  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string finish = Tests::WindowPaths::FinishBattleWindow::kWindow;
  const std::string levelUp = Tests::WindowPaths::LevelUpWindow::kWindow;
  const auto up = [&](const std::string& window) { return ui.Exists(window) && ui.IsActive(window); };
  // A run whose roll offers the advert: the session's next draw is one that passes.
  const auto offerTheAdvert = [&battle] {
    auto& random = *battle->Random();
    for (TW::RH::Common::SystemRandom peek = random; peek.NextDouble() >= 0.5; peek = random)
      (void)random.NextDouble();
  };
  boss->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
  EXPECT_EQ(account->Progression().Experience(), 60.0f) << "the first stage's prize";
  EXPECT_FLOAT_EQ(account->ProgressToNextLevelNormalized(), 0.6f);
  // The boss's experience may pay hero levels: their choices come first.
  ASSERT_TRUE(RunUntil([&] {
    if (up(levelUp) && ui.IsActive(levelUp + "/Panel/Cards/Card0")) {
      const auto* window =
          host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
      if (window != nullptr && !window->IsWaitingForSpin()) ui.Click(levelUp + "/Panel/Cards/Card0");
    }
    offerTheAdvert();
    return up(finish);
  })) << "the results never came";
  const auto* bar = host_->Ui().Find(finish + "/FinishView/progressBar");
  ASSERT_NE(bar, nullptr);
  const auto fill = [bar] { return bar->Get<TW::RH::Engine::Ui::Image>()->FillAmount(); };
  EXPECT_NEAR(fill(), progressBefore, 1e-4f) << "the bar starts where the account stood";
  ASSERT_TRUE(RunUntil([&] { return fill() >= 0.6f - 1e-4f; })) << "the bar stays at " << fill();
  EXPECT_NEAR(fill(), 0.6f, 1e-4f);

  const int64_t softBefore = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  const int32_t ironBefore = iron();
  const std::string ads = finish + "/FinishView/buttons/ads";
  ASSERT_TRUE(RunUntil([&] { return ui.IsActive(ads) && ui.Interactable(ads); })) << "no advert offered";
  EXPECT_EQ(LootTileText(host_->Ui(), finish, "Items/Material_iron"), "x7");
  const int64_t runSoft = battle->CurrencySystem()->SoftCurrencyAmount();
  ASSERT_GT(runSoft, 0) << "the run collected soft currency";
  ui.Press(ads);
  // The battle stands still behind the blocker until the local ad network answers, half a second later.
  Run(60);
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), softBefore + runSoft);
  EXPECT_EQ(iron(), ironBefore + 3) << "seven rounds up to ten";
  EXPECT_TRUE(RunUntil([&] { return LootTileText(host_->Ui(), finish, "Items/Material_iron") == "10"; }))
      << "the extra is counted up: " << LootTileText(host_->Ui(), finish, "Items/Material_iron");
  EXPECT_EQ(battle->CurrencySystem()->SoftCurrencyAmount(), runSoft) << "the run's own counter is left";
  // By now the paid advert's button may be gone; a press that still reaches it pays nothing.
  if (ui.IsActive(ads)) ui.Press(ads);
  Run(60);
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), softBefore + runSoft) << "paid once";

  ASSERT_TRUE(RunUntil([&] { return !up(finish); }));
  ASSERT_TRUE(PlayFromHub()) << "the next stage never came";
  ASSERT_TRUE(battle->IsChapterLoaded() && battle->CurrentStageData() != nullptr &&
              battle->CurrentStageData()->StageData.ID == 2);
  Run(60);
  const int64_t soft = softBefore + runSoft;
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft);
  EXPECT_EQ(iron(), ironBefore + 3);
  EXPECT_EQ(account->Progression().Experience(), 60.0f);

  // The player quits; the next start reads what was saved.
  application_->Quit();
  host_.reset();
  SetUp();
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(60);
  const auto again = CL::Container::GlobalServiceProvider::GetProvider();
  EXPECT_EQ(
      again->GetService<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Soft),
      soft);
  for (const auto& material : again->GetService<CL::Inventory::InventoryManager>()->GetMaterials()) {
    if (material.State && material.State->ID == "material_iron") {
      EXPECT_EQ(material.State->Quantity, ironBefore + 3);
    }
  }
  EXPECT_EQ(again->GetService<CL::Account::AccountManager>()->Progression().Experience(), 60.0f);
  EXPECT_EQ(again->GetService<CL::Meta::StageReward::StageRewardManager>()->State().CollectedRewards,
            std::vector<std::string>{"chapter_1_stage_1"});
}

// The next stage is played on its own level: the chapter world's points placed for the first stage stay
// off, the level's first wave comes instead, and a hero still at level 1 makes his entrance to the
// stage's respawn point (the start marker is the first stage's alone).
TEST_F(PlayedGame, TheNextStageBringsItsOwnWavesAndAnEntranceToItsRespawnPoint) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);
  const auto battle =
      CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::BattleLogic::BattleManager>();
  const auto activeEnemies = [this] {
    std::vector<std::string> kinds;
    std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies;
    host_->World().FindObjectsOfType(enemies);
    for (auto* enemy : enemies)
      if (enemy->IsAlive()) kinds.emplace_back(enemy->EnemyAssetId());
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  };
  ASSERT_TRUE(RunUntil([&] { return !activeEnemies().empty(); })) << "the first stage has enemies";
  ASSERT_EQ(battle->Progression()->Level(), 1);
  ASSERT_TRUE(battle->HasSpawnOnEntry());

  // Away from where the next stage puts him.
  Root()->PlayerController()->Set({3.0f, 0.0f, 2.0f});
  battle->CompleteStage();
  Root()->GoToNextStage();
  ASSERT_TRUE(RunUntil([&] { return !battle->IsChapterLoaded(); })) << "the battle is never rebuilt";
  ASSERT_TRUE(PlayFromHub());
  ASSERT_TRUE(battle->IsChapterLoaded());
  ASSERT_EQ(battle->CurrentStageData()->LevelData->Id(), "Chapter1_Stage2_Map1");

  std::vector<SL::SpawnSystem::EnemySpawnPoint*> points;
  host_->World().FindObjectsOfType(points);
  for (const auto* point : points)
    EXPECT_TRUE(point->PointName().starts_with("Chapter1_Stage2_Map1_Wave0_")) << point->PointName();
  std::vector<SL::SpawnSystem::LevelSpawnGroup*> groups;
  host_->World().FindObjectsOfType(groups, true);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_FALSE(groups[0]->GetGameObject().ActiveInHierarchy()) << "the first stage's points are off";
  const auto* waves = host_->World().FindObjectOfType<SL::SpawnSystem::MonsterWavesSpawner>();
  ASSERT_NE(waves, nullptr);
  EXPECT_EQ(waves->WavesCount(), 4);
  EXPECT_EQ(waves->CurrentWave(), 0);

  const std::vector<std::string> firstWave{"enemy_slime", "enemy_slime"};
  ASSERT_TRUE(RunUntil([&] { return activeEnemies() == firstWave; }))
      << fmt::format("enemies: {}", fmt::join(activeEnemies(), ", "));
  Run(120);  // past the entrance
  auto* respawn = host_->World().FindObjectOfType<SL::Battle::Levels::PlayerRespawnPoint>();
  ASSERT_NE(respawn, nullptr);
  EXPECT_NEAR(HeroPosition().x, respawn->GetTransform().Position().x, 1.0f);
  EXPECT_NEAR(HeroPosition().z, respawn->GetTransform().Position().z, 1.0f);
  EXPECT_EQ(activeEnemies(), firstWave) << "the next wave waits for this one";

  // Wave after wave falls; the last brings the stage's boss, whose fall completes the stage.
  if (auto* levelUps =
          host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
              true))
    levelUps->Destroy();  // the choices would hold the battle
  int completed = 0;
  const auto connection = battle->StageCompleted().Connect([&] { ++completed; });
  const std::vector<std::vector<std::string>> laterWaves{{"enemy_archer", "enemy_bat", "enemy_bat"},
                                                         {"enemy_archer", "enemy_archer", "enemy_slime"},
                                                         {"miniboss_ogre"}};
  for (const auto& wave : laterWaves) {
    std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies;
    host_->World().FindObjectsOfType(enemies);
    for (auto* enemy : enemies)
      if (enemy->IsAlive() && enemy->Model() != nullptr)
        enemy->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
    ASSERT_TRUE(RunUntil([&] { return activeEnemies() == wave; })) << fmt::format(
        "wave {} never came; enemies: {}", fmt::join(wave, ", "), fmt::join(activeEnemies(), ", "));
  }
  EXPECT_EQ(completed, 0);
  std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies;
  host_->World().FindObjectsOfType(enemies);
  const auto boss =
      std::find_if(enemies.begin(), enemies.end(), [](auto* enemy) { return enemy->IsAlive(); });
  ASSERT_NE(boss, enemies.end());
  EXPECT_TRUE((*boss)->IsBoss());
  (*boss)->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
  EXPECT_EQ(completed, 1) << "the boss's fall completes the stage";
  Run(60);
  EXPECT_EQ(waves->CurrentWave(), waves->WavesCount());
}

// Another window asked for around a level gained (the pause, the revive) may close the choice the very
// frame it opens: once that window has gone, the choice comes back.
TEST_F(PlayedGame, AChoiceClosedByAnotherWindowAsItOpensComesBackAfterIt) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);  // past the entrance
  const auto battle =
      CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::BattleLogic::BattleManager>();
  auto& progression = *battle->Progression();
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string levelUpWindow = Tests::WindowPaths::LevelUpWindow::kWindow;
  const std::string pauseWindow = Tests::WindowPaths::PauseWindow::kWindow;
  const auto up = [&](const std::string& window) { return ui.Exists(window) && ui.IsActive(window); };
  const auto chooseAll = [&] {
    // A window still closing after a choice ignores clicks: a frame passes after each, and a few hundred
    // clicks without the choices ending fail.
    for (int clicks = 0; battle->LevelUpSystem()->TotalLevelUpCount() > 0; ++clicks) {
      SL::Battle::UI::WindowManagement::Windows::LevelUpWindow* levelUp = nullptr;
      if (clicks == 600 || !RunUntil([&] {
            levelUp =
                host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
            return up(levelUpWindow) && levelUp != nullptr && !levelUp->IsWaitingForSpin();
          }) ||
          !ui.Click(levelUpWindow + "/Panel/Cards/Card0"))
        return false;
      Run(1);
    }
    return true;
  };
  // Both windows kept alive and built, as later in a run.
  progression.AddExperience(progression.GetExperienceForLevel(progression.Level() + 1) -
                            progression.Experience());
  ASSERT_TRUE(chooseAll());
  host_->Bus()->PushEvent(
      SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::PauseWindowData>(), true));
  ASSERT_TRUE(RunUntil([&] { return up(pauseWindow); }));
  host_->Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
  ASSERT_TRUE(RunUntil([&] { return !up(pauseWindow); }));
  Run(30);

  for (int delay = 0; delay < 4; ++delay) {
    SCOPED_TRACE(delay);
    progression.AddExperience(progression.GetExperienceForLevel(progression.Level() + 1) -
                              progression.Experience());
    Run(delay);
    host_->Bus()->PushEvent(
        SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::PauseWindowData>(), true));
    ASSERT_TRUE(RunUntil([&] { return up(pauseWindow); }));
    host_->Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
    ASSERT_TRUE(RunUntil([&] { return !up(pauseWindow); }));
    EXPECT_TRUE(chooseAll()) << "the choice never came back";
    Run(30);
  }
}

TEST_F(PlayedGame, WalkingOntoTheBlacksmithsSpotOpensItsWindowWhichSellsTheSpotOnce) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);  // past the entrance
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  const auto battle = provider->GetService<CL::BattleLogic::BattleManager>();
  const auto spots = provider->GetService<CL::ShopSpawn::ShopSpawnsManager>();
  const auto wallet = provider->GetService<CL::Currency::CurrencyManager>();
  ASSERT_NE(spots, nullptr);
  auto* zone = host_->World().FindObjectOfType<SL::Battle::UI::Triggers::ShopSpawnWindowTrigger>();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->GetTransform().Parent()->GetGameObject().Name(), "ShopSpawn_blacksmith");
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string window = Tests::WindowPaths::ShopSpawnWindow::kWindow;
  const auto up = [&] { return ui.Exists(window) && ui.IsActive(window); };
  auto& hero = Root()->PlayerController()->GetTransform();
  const Vector3 away = hero.Position();
  const auto walkIn = [&] {
    hero.SetPosition(away);
    Run(2);
    hero.SetPosition(zone->GetTransform().Position());
    return RunUntil(up);
  };

  // At level 1 the spot is locked: the window says from when, and closes on its button.
  ASSERT_TRUE(walkIn()) << "the spot's window never opened";
  EXPECT_EQ(ui.Text(window + "/Panel/title"), "Blacksmith");
  EXPECT_TRUE(ui.IsActive(window + "/Panel/Cards/Card0/Lock"));
  EXPECT_EQ(ui.Text(window + "/Panel/Cards/Card0/Lock/NeedLevel"), "Opens at level 2");
  ASSERT_TRUE(ui.Click(window + "/Panel/declineButton"));
  ASSERT_TRUE(RunUntil([&] { return !up(); }));

  // At level 2 with the price in the wallet, the card buys the spot and the window goes.
  ASSERT_TRUE(battle->State()->ProgressionState);
  battle->State()->ProgressionState->level = 2;
  const int64_t soft = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft) + 150;
  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, 150);
  ASSERT_TRUE(walkIn());
  EXPECT_FALSE(ui.IsActive(window + "/Panel/Cards/Card0/Lock"));
  ASSERT_TRUE(ui.Click(window + "/Panel/Cards/Card0/BuyButton"));
  ASSERT_TRUE(RunUntil([&] { return !up(); }));
  EXPECT_TRUE(spots->GetShopSpawnStateByType("blacksmith").IsBought);
  EXPECT_FALSE(zone->GetGameObject().ActiveInHierarchy()) << "the bought spot's zone is off";
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft - 150);
}

// The forest's second spawn point follows the hero up his level track: mob_a until three quarters of
// it, slimes from there (level 15 of 20), whatever was killed at it.
TEST_F(PlayedGame, TheForestsSecondPointSendsSlimesFromThreeQuartersOfTheHerosLevelTrack) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  std::vector<SL::SpawnSystem::ProgressiveEnemySpawnPoint*> points;
  host_->World().FindObjectsOfType(points);
  const auto found = std::find_if(points.begin(), points.end(),
                                  [](const auto* point) { return point->PointName() == "ForestSpawn_2"; });
  ASSERT_NE(found, points.end());
  SL::SpawnSystem::ProgressiveEnemySpawnPoint& point = **found;
  ASSERT_TRUE(point.AdjustToPlayerLevel());
  const auto battle =
      CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::BattleLogic::BattleManager>();
  auto& progression = *battle->Progression();
  ASSERT_EQ(progression.MaxLevel(), 20);
  EXPECT_EQ(point.Id(), "mob_a");
  for (const auto& [level, kind] : {std::pair{14, "mob_a"}, std::pair{15, "enemy_slime"}}) {
    progression.AddExperience(progression.GetExperienceForLevel(level) - progression.Experience());
    ASSERT_EQ(progression.Level(), level);
    EXPECT_EQ(point.Id(), kind) << "at level " << level;
  }
  point.OnEnemyDead();
  EXPECT_EQ(point.Id(), "enemy_slime") << "a kill does not move it on";
}

// Leaving from the pause menu ends the run: the results show what it brought and how far it came, the top
// bar counts up with the level choices on the way, and the next run starts on the same stage with a new
// hero, while the wallet keeps what was collected.
TEST_F(PlayedGame, LeavingShowsTheRunsLootAndShareThenANewRunStartsWithANewHero) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(120);  // past the entrance
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  const auto battle = provider->GetService<CL::BattleLogic::BattleManager>();
  const auto wallet = provider->GetService<CL::Currency::CurrencyManager>();
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string levelUpWindow = Tests::WindowPaths::LevelUpWindow::kWindow;
  const std::string finishWindow = Tests::WindowPaths::FinishBattleWindow::kWindow;
  const auto up = [&](const std::string& window) { return ui.Exists(window) && ui.IsActive(window); };

  // Two levels at once; the top bar names the level whose choice is being made, as the window does.
  auto& progression = *battle->Progression();
  progression.AddExperience(progression.GetExperienceForLevel(3) - progression.Experience());
  ASSERT_EQ(progression.Level(), 3);
  for (int32_t choice = 0; choice < 2; ++choice) {
    SCOPED_TRACE(choice);
    SL::Battle::UI::WindowManagement::Windows::LevelUpWindow* levelUp = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      levelUp = host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
      return up(levelUpWindow) && levelUp != nullptr && !levelUp->IsWaitingForSpin();
    }));
    EXPECT_EQ(ui.Text(levelUpWindow + "/Panel/title"), fmt::format("Level {}!", 2 + choice));
    EXPECT_EQ(ui.Text(Tests::WindowPaths::BattleHud::kTopBarExperienceLevel),
              fmt::format("Lvl {}", 2 + choice));
    ASSERT_TRUE(ui.Click(levelUpWindow + "/Panel/Cards/Card0"));
    Run(1);
  }
  ASSERT_TRUE(RunUntil([&] { return !up(levelUpWindow); }));
  ASSERT_EQ(battle->AbilitySystem()->AppliedAbilities().size(), 2u);
  EXPECT_EQ(ui.Text(Tests::WindowPaths::BattleHud::kTopBarExperienceLevel), "Lvl 3") << "every choice made";

  // The hero shoots what comes at him; the kills pay crystals.
  ASSERT_TRUE(RunUntil([&] { return battle->CurrencySystem()->SoftCurrencyAmount() > 0; }))
      << "no kill paid any crystals";
  const int64_t collected = battle->CurrencySystem()->SoftCurrencyAmount();
  const int64_t owned = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);

  ASSERT_TRUE(ui.Click(Tests::WindowPaths::BattleHud::kPauseButton));
  ASSERT_TRUE(RunUntil([&] { return up(Tests::WindowPaths::PauseWindow::kWindow); }));
  ASSERT_TRUE(RunUntil([&] { return ui.Interactable(Tests::WindowPaths::PauseWindow::kPanelExitButton); }));
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::PauseWindow::kPanelExitButton));
  ASSERT_TRUE(RunUntil([&] { return ui.IsActive(Tests::WindowPaths::PauseWindow::kPanelExitPanel); }));
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::PauseWindow::kPanelExitPanelOkButton));
  ASSERT_TRUE(RunUntil([&] { return up(finishWindow); })) << "leaving shows no results";
  Run(30);
  EXPECT_EQ(ui.Text(finishWindow + "/FinishView/statistic/stage"), "1");
  EXPECT_EQ(ui.Text(finishWindow + "/FinishView/statistic/dropoutRate"), "Only 62% of players got this far");
  EXPECT_EQ(LootTileText(host_->Ui(), finishWindow, "Items/Soft"),
            collected > 1 ? fmt::format("x{}", collected) : "");

  ASSERT_TRUE(RunUntil([&] {
    for (const std::string control : {"/FinishView/background", "/FinishView/buttons/close"}) {
      if (!ui.IsActive(finishWindow + control) || !ui.Interactable(finishWindow + control)) continue;
      ui.Press(finishWindow + control);
      return true;
    }
    return false;
  }));
  ASSERT_TRUE(RunUntil([&] { return !battle->IsChapterLoaded(); })) << "the battle is never rebuilt";
  ASSERT_TRUE(PlayFromHub());
  ASSERT_TRUE(battle->IsChapterLoaded());
  EXPECT_EQ(battle->Progression()->Level(), 1) << "a new hero";
  EXPECT_TRUE(battle->AbilitySystem()->AppliedAbilities().empty());
  EXPECT_EQ(battle->CurrencySystem()->SoftCurrencyAmount(), 0) << "the new run has collected nothing";
  EXPECT_GE(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), owned) << "the wallet keeps it";
  EXPECT_EQ(battle->CurrentStageData()->StageData.ID, 1) << "the stage the chapter has reached";
  Run(120);
  EXPECT_EQ(ui.Text(Tests::WindowPaths::BattleHud::kTopBarExperienceLevel), "Lvl 1");
  EXPECT_FALSE(provider->GetService<CL::TimeManagement::PauseManager>()->IsPaused()) << "the run is played";
  auto* marker = host_->World().FindObjectOfType<SL::Battle::Levels::PlayerStartPoint>();
  ASSERT_NE(marker, nullptr);
  EXPECT_NEAR(HeroPosition().x, marker->GetTransform().Position().x, 1.0f) << "he makes his entrance";
  EXPECT_NEAR(HeroPosition().z, marker->GetTransform().Position().z, 1.0f);
}

// Escape closes the topmost window that can be closed, one a press: the settings' popup before the
// settings, the exit question before the pause window; the rating prompt is answered "later".
TEST_F(PlayedGame, EscapeClosesTheTopmostClosableWindowOneAPress) {
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_NO_FATAL_FAILURE(OpenSettingsInTheStage(ui));
  const auto pause =
      CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::TimeManagement::PauseManager>();
  const auto up = [&](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  const auto escape = [&] {
    ui.PressBack();
    Run(30);
  };
  const std::string settings = kSettings;
  const std::string pauseWindow = Tests::WindowPaths::PauseWindow::kWindow;

  ASSERT_TRUE(ui.Click(settings + "/Panel/LanguageButton"));
  // Once the list has grown in, the back key is its.
  ASSERT_TRUE(RunUntil([&] { return up(settings + "/LanguagePopup") && LanguageListShown(ui, settings); }))
      << "the language row opens its popup";
  escape();
  EXPECT_FALSE(up(settings + "/LanguagePopup"));
  EXPECT_TRUE(up(settings)) << "one window a press";
  escape();
  EXPECT_FALSE(up(settings));
  EXPECT_FALSE(up(pauseWindow)) << "the press that closed the settings does not pause";
  Run(30);
  EXPECT_FALSE(pause->IsPaused());

  escape();
  ASSERT_TRUE(up(pauseWindow)) << "with nothing up, Escape pauses";
  ASSERT_TRUE(RunUntil([&] { return ui.Interactable(pauseWindow + "/Panel/exitButton"); }));
  ASSERT_TRUE(ui.Click(pauseWindow + "/Panel/exitButton"));
  ASSERT_TRUE(RunUntil([&] { return up(pauseWindow + "/Panel/ExitPanel"); }));
  escape();
  EXPECT_FALSE(up(pauseWindow + "/Panel/ExitPanel"));
  EXPECT_TRUE(up(pauseWindow)) << "the question goes first";
  escape();
  EXPECT_FALSE(up(pauseWindow));
  Run(60);
  EXPECT_FALSE(pause->IsPaused());

  host_->Bus()->PushEvent(
      SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::RateUsBattleWindowData>(), true));
  ASSERT_TRUE(RunUntil([&] { return up(Tests::WindowPaths::RateUsWindow::kWindow); }));
  Run(30);
  escape();
  EXPECT_FALSE(up(Tests::WindowPaths::RateUsWindow::kWindow))
      << "the back key answers the rating prompt later";
  EXPECT_FALSE(up(pauseWindow));
}

// The back key leaves each battle window that has a way out by that way, as a tap on it would: the
// engineer's and the demon's offers are declined, the game-modes board closed.
TEST_F(PlayedGame, TheBackKeyLeavesEachBattleWindowByItsWayOut) {
  ASSERT_NO_FATAL_FAILURE(EnterStageWithoutChoices());
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const auto up = [&](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  const struct {
    std::function<std::shared_ptr<SL::Battle::Types::IWindowData>()> data;
    std::string window;
    std::string way;
  } cases[] = {
      {[] { return std::make_shared<SL::Battle::Types::EngineerWindowData>(); }, "EngineerWindow",
       "Panel/declineButton"},
      {[] { return std::make_shared<SL::Battle::Types::DemonWindowData>(); }, "DemonWindow",
       "Panel/declineButton"},
      {[] { return std::make_shared<SL::Battle::Types::GameModesWindowData>(); }, "GameModesWindow",
       "Panel/closeButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    const std::string window = "BattleWindows/" + c.window;
    host_->Bus()->PushEvent(SL::Battle::BattleShowWindowEvent(c.data(), true));
    ASSERT_TRUE(RunUntil([&] { return up(window + "/" + c.way) && ui.Interactable(window + "/" + c.way); }));
    Run(2);
    ui.PressBack();
    Run(60);
    EXPECT_FALSE(up(window)) << "the back key left it open";
  }
}

// The settings from the battle's HUD: the sound and vibration toggles flip their state, show it and
// announce each change once; the creators' button opens the credits, whose text is a CreatorText.
TEST_F(PlayedGame, TheSettingsTogglesAnnounceEachChangeAndTheCreatorsButtonOpensTheCredits) {
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_NO_FATAL_FAILURE(OpenSettingsInTheStage(ui));
  const auto up = [&](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  const std::string settings = kSettings;

  EventRecorder<SL::AudioSettingsChangedEvent, SL::HapticSettingsChangedEvent> announced(*host_->Bus());
  for (const std::string toggle : {"SoundToggle", "HapticToggle"}) {
    SCOPED_TRACE(toggle);
    const std::string path = settings + "/Panel/" + toggle;
    ASSERT_TRUE(up(path + "/On")) << "on in a new game";
    ASSERT_TRUE(ui.Click(path));
    Run(2);
    EXPECT_TRUE(up(path + "/Off"));
    EXPECT_FALSE(up(path + "/On"));
    ASSERT_TRUE(ui.Click(path));
    Run(2);
    EXPECT_TRUE(up(path + "/On"));
  }
  const auto values = [](const auto& events) {
    std::vector<bool> out;
    for (const auto& e : events) out.push_back(e.Value);
    return out;
  };
  EXPECT_EQ(values(announced.Of<SL::AudioSettingsChangedEvent>()), (std::vector<bool>{false, true}));
  EXPECT_EQ(values(announced.Of<SL::HapticSettingsChangedEvent>()), (std::vector<bool>{false, true}));

  const std::string credits = settings + "/CreatorsPopup";
  ASSERT_TRUE(ui.Click(settings + "/Panel/CreatorsButton"));
  ASSERT_TRUE(RunUntil([&] {
    const auto* window = ui.Get(credits).Get<SL::Meta::Settings::CreatorsWindow>();
    return up(credits) && window != nullptr && window->IsShownNow();
  })) << "the creators' button opens the credits";
  const std::string text = credits + "/Panel/Scroll/Viewport/Content/text";
  EXPECT_NE(ui.Get(text).Get<SL::Meta::Settings::CreatorText>(), nullptr);
  EXPECT_NE(ui.Text(text).find("SDL2"), std::string::npos) << ui.Text(text);
}

TEST_F(PlayedGame, TheLanguageChosenInTheSettingsIsKeptAfterARestart) {
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_NO_FATAL_FAILURE(OpenSettingsInTheStage(ui));
  const auto up = [&](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  const std::string settings = kSettings;
  ASSERT_TRUE(ui.Click(settings + "/Panel/LanguageButton"));
  ASSERT_TRUE(RunUntil([&] { return up(settings + "/LanguagePopup") && LanguageListShown(ui, settings); }));
  ASSERT_TRUE(ui.Click(settings + "/LanguagePopup/Panel/buttons/Russian"));
  const auto language = [] {
    return CL::Container::GlobalServiceProvider::GetProvider()
        ->GetService<SL::Localization::LocalizationManager>()
        ->CurrentLanguage();
  };
  ASSERT_TRUE(RunUntil([&] { return language() == SL::Localization::DeviceLanguage::Russian; }));

  // The window is closed with the game: nothing else is saved after the choice.
  application_->Quit();
  host_.reset();
  SetUp();
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  Run(10);
  EXPECT_EQ(language(), SL::Localization::DeviceLanguage::Russian);
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
