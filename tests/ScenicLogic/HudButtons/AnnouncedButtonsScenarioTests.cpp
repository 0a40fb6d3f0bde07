// The packed game, headless: the hero levels up past two unlock levels in battle, the two window buttons
// are announced in order and tapped, and after a restart over the same saves nothing is announced twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/LevelUpSystem.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Application.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "LoopClock.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/SpawnButtonByLevel.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/GameHost.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::HudButtons {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using SL::Battle::UI::Controllers::BattleWindowButtons::BattleWindowType;
using SL::Battle::UI::Controllers::BattleWindowButtons::SpawnButtonByLevel;

constexpr uint32_t kSeed = 12345;
// 2026-01-01 09:00 UTC.
constexpr int64_t kStartMilliseconds = 1'767'258'000'000;

class AnnouncedButtonsScenario : public ::testing::Test {
 protected:
  // Seeded and on the loop's clock, so every run plays the same battle (with some seeds the hero kills the
  // boss while the buttons are announced, and the results stop the battle); a restart goes on from the time
  // the last run stopped at.
  void Start() {
    const int64_t now = clock_.NowMilliseconds();
    host_.reset();
    clock_ = LoopClock(now);
    application_ = std::make_unique<Engine::Application>(
        Engine::ApplicationDef{.gameName = "RH", .version = "test", .dataFolder = dir_.Path()});
    TW::RH::Tests::SwitchTutorialOff(dir_.Path());
    SL::GameHostDef def;
    def.content = ContentDir();
    def.application = application_.get();
    def.clock = &clock_;
    def.seed = kSeed;
    def.makeLoop = [this](Engine::World& world) {
      auto loop = std::make_unique<Engine::TestLoop>(world, 1.0 / 60.0, clock_.StartMilliseconds());
      clock_.loop = loop.get();
      loop_ = loop.get();
      return loop;
    };
    host_ = std::make_unique<SL::GameHost>(std::move(def));
    ASSERT_TRUE(TW::RH::Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
    Run(120);  // past the entrance
    ui_ = std::make_unique<Engine::Ui::UiTestDriver>(host_->Ui());
    spawner_ = host_->World().FindObjectOfType<SpawnButtonByLevel>();
    ASSERT_NE(spawner_, nullptr);
    battle_ =
        CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::BattleLogic::BattleManager>();
  }
  void TearDown() override {
    host_.reset();
    application_.reset();
  }

  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 900; ++frame) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }
  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) loop_->Step();
  }
  // Raises the hero to `level` and takes the first card of every ability choice that opens.
  void LevelUpTo(int32_t level) {
    auto& progression = *battle_->Progression();
    if (progression.Level() < level)
      progression.AddExperience(progression.GetExperienceForLevel(level) - progression.Experience());
    ASSERT_GE(progression.Level(), level);
    const std::string window = Tests::WindowPaths::LevelUpWindow::kWindow;
    while (RunUntil([&] {
      const auto* levelUp =
          host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
      return ui_->Exists(window) && ui_->IsActive(window) && levelUp != nullptr &&
             !levelUp->IsWaitingForSpin();
    })) {
      ASSERT_TRUE(ui_->Click(window + "/Panel/Cards/Card0"));
      Run(30);
      if (!battle_->LevelUpSystem() || battle_->LevelUpSystem()->LastTakenLevel() >= level) break;
    }
    Run(30);
  }
  // The battle goes on while the test waits: a level the hero gains on his own pauses it behind an
  // ability choice, which is answered so that the announcement can go on.
  bool RunAnsweringChoices(const std::function<bool()>& done) {
    const std::string window = Tests::WindowPaths::LevelUpWindow::kWindow;
    return RunUntil([&] {
      if (done()) return true;
      const auto* levelUp =
          host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindow>();
      if (ui_->Exists(window) && ui_->IsActive(window) && levelUp != nullptr && !levelUp->IsWaitingForSpin())
        ui_->Click(window + "/Panel/Cards/Card0");
      return false;
    });
  }
  // Taps the announced copy of `copy` and lets it fly into the menu.
  void TapAnnounced(const std::string& copy) {
    const std::string path = "BattleHud/Announcements/" + copy;
    ASSERT_TRUE(RunAnsweringChoices([&] {
      return ui_->Exists(path) && ui_->Get(path).LocalScale().x > 0.99f;
    })) << path;
    ASSERT_TRUE(ui_->Click(path));
    ASSERT_TRUE(RunAnsweringChoices(
        [&] { return !spawner_->HasSpawnedButton() || spawner_->Announced().size() > 1; }));
  }

  TempDir dir_;
  LoopClock clock_{kStartMilliseconds};
  std::unique_ptr<Engine::Application> application_;
  std::unique_ptr<SL::GameHost> host_;
  Engine::TestLoop* loop_ = nullptr;
  std::unique_ptr<Engine::Ui::UiTestDriver> ui_;
  SpawnButtonByLevel* spawner_ = nullptr;
  std::shared_ptr<CL::BattleLogic::BattleManager> battle_;
};

TEST_F(AnnouncedButtonsScenario, TwoUnlockLevelsAnnounceTwoButtonsInOrderAndARestartAnnouncesNeither) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_EQ(battle_->Progression()->Level(), 1);
  EXPECT_FALSE(ui_->IsActive(Tests::WindowPaths::BattleHud::kMenuShopButton));
  EXPECT_TRUE(spawner_->Announced().empty());

  ASSERT_NO_FATAL_FAILURE(LevelUpTo(3));  // the shop opens at 2, the daily quests at 3
  EXPECT_TRUE(ui_->IsActive(Tests::WindowPaths::BattleHud::kMenuShopButton));
  EXPECT_TRUE(ui_->IsActive(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButton));
  EXPECT_FALSE(ui_->IsActive(Tests::WindowPaths::BattleHud::kMenuAchievementsButton));
  ASSERT_EQ(spawner_->Announced(), std::vector<BattleWindowType>{BattleWindowType::Shop})
      << "one announcement at a time";
  ASSERT_NO_FATAL_FAILURE(TapAnnounced("ShopAnnounce"));
  ASSERT_EQ(spawner_->Announced(),
            (std::vector<BattleWindowType>{BattleWindowType::Shop, BattleWindowType::DailyQuest}));
  ASSERT_NO_FATAL_FAILURE(TapAnnounced("DailyQuestsAnnounce"));
  Run(120);
  // The battle goes on meanwhile and may raise the hero further: later kinds may follow, never these again.
  const auto announcedOnce = [this](BattleWindowType type) {
    return std::count(spawner_->Announced().begin(), spawner_->Announced().end(), type) == 1;
  };
  EXPECT_TRUE(announcedOnce(BattleWindowType::Shop));
  EXPECT_TRUE(announcedOnce(BattleWindowType::DailyQuest));
  host_->Core().OnApplicationFocus(false);  // the game goes to the background: everything is written
  Run(5);

  ASSERT_NO_FATAL_FAILURE(Start());
  const int32_t level = battle_->Progression()->Level();
  ASSERT_GE(level, 3) << "the session came back";
  Run(60);
  for (const BattleWindowType type : spawner_->Announced()) {
    EXPECT_NE(type, BattleWindowType::Shop) << "saved as announced";
    EXPECT_NE(type, BattleWindowType::DailyQuest) << "saved as announced";
  }
  EXPECT_TRUE(ui_->IsActive(Tests::WindowPaths::BattleHud::kMenuShopButton))
      << "the restored level shows its buttons";
  EXPECT_TRUE(ui_->IsActive(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButton));
  if (level < 4) {
    ASSERT_NO_FATAL_FAILURE(LevelUpTo(4));
  }
  ASSERT_FALSE(spawner_->Announced().empty());
  EXPECT_EQ(spawner_->Announced().front(), BattleWindowType::Achievements) << "only the newly unlocked kind";
}

}  // namespace
}  // namespace TW::RH::Tests::HudButtons
