// The festival's pinata entrance in the played game, on chapter_1's first stage while the packed
// festival runs: hidden below the entry level and shown by the level-up that reaches it, the panel asked
// for on walking in, a start that puts the hero and his pets into the arena once per local day, the
// fight's countdown, the way back to the exit point, and today's start kept across a restart until the
// next day; the mini-games window a player sees on the way: the info panel, its Enter, the countdown
// label, the boss's loot at its thresholds, the kill's pay and the result panels of each end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/HitInfo.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "Engine/GameObject.h"
#include "Engine/Rendering/WorldLabel.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/Pinata/FestivalPinataBossController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Localization/TimeLeftText.h"
#include "ScenicLogic/UI/HUD/FestivalMiniGames/FestivalMiniGamesInfoWindow.h"
#include "ScenicLogic/UI/NavigationArrow.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

namespace FE = CL::Festivals;
using SL::Battle::Festivals::MiniGames::FestivalMiniGameController;
using SL::Battle::Festivals::MiniGames::FestivalMiniGameEnter;
namespace Pinata = SL::Battle::Festivals::MiniGames::Pinata;
using Recorded = EventRecorder<FE::ShowFestivalMiniGamesPanelEvent, FE::StartFestivalMiniGameEvent,
                               FE::ShowTimerForPinataEvent, FE::CompleteFestivalPinataMiniGameEvent>;
using Complete = FE::CompleteFestivalPinataMiniGameEvent;

constexpr int64_t kDayMs = 86'400'000;
constexpr const char* kMiniGamesWindow = Tests::WindowPaths::FestivalMiniGamesWindow::kWindow;

class FestivalMiniGamesPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] FestivalMiniGameEnter* Entrance() const {
    return host_->World().FindObjectOfType<FestivalMiniGameEnter>(true);
  }
  [[nodiscard]] Vector3 Point(const char* name) const {
    auto* controller = FestivalMiniGameController::Instance();
    auto* point = controller != nullptr ? controller->GetTransform().Find(name) : nullptr;
    return point != nullptr ? point->Position() : Vector3{};
  }
  [[nodiscard]] bool Shown(const char* child) const {
    auto* part = Entrance()->GetTransform().Find(child);
    return part != nullptr && part->GetGameObject().ActiveSelf();
  }
  [[nodiscard]] bool PinataOpen() const {
    return Service<FE::FestivalMiniGamesManager>()->IsMiniGameEnterAvailable(FE::MiniGameType::Pinata);
  }
  void ReachEntryLevel() {
    Battle()->Progression()->SetLevel(
        Service<FE::FestivalMiniGamesManager>()->GetEntryLevelToFestivalMiniGames());
    Run(2);
  }
  // The panel's Enter, as the player presses it.
  void PressEnter() const {
    TW::RH::Engine::Ui::UiTestDriver(host_->Ui())
        .Press(std::string(kMiniGamesWindow) + "/InfoWindow/Panel/enterButton");
  }
  // In the arena's far corner, beyond the boss's aim and the hero's: a fight that nobody fights.
  void StandOutOfReach() { Place(Point("PinataArena") + Vector3(-7.0f, 0.0f, -12.0f)); }
  // Off the entrance and onto it again.
  void WalkIn() {
    Place(Entrance()->GetTransform().Position() + Vector3(0.0f, 0.0f, 4.0f));
    Place(Entrance()->GetTransform().Position());
  }
  [[nodiscard]] std::vector<TW::RH::Engine::GameObject*> Pets() const {
    std::vector<TW::RH::Engine::GameObject*> pets;
    host_->World().FindGameObjectsWithTag("Pet", pets);
    return pets;
  }
};

TEST_F(FestivalMiniGamesPlayed, TheEntryLevelShowsTheEntranceWhoseStartTakesTheHeroToTheArenaOncePerDay) {
  ASSERT_TRUE(EnterStage());
  ASSERT_NE(Entrance(), nullptr);
  ASSERT_LT(Battle()->Progression()->Level(),
            Service<FE::FestivalMiniGamesManager>()->GetEntryLevelToFestivalMiniGames());
  EXPECT_FALSE(Entrance()->GetGameObject().ActiveSelf()) << "below the entry level";
  ReachEntryLevel();
  ASSERT_TRUE(Entrance()->GetGameObject().ActiveSelf()) << "the level-up shows it";
  EXPECT_TRUE(Shown("Npc"));
  EXPECT_TRUE(Shown("ActivityIcon"));

  Recorded events(*Service<CL::Events::EventManager>());
  WalkIn();
  ASSERT_EQ(events.Of<FE::ShowFestivalMiniGamesPanelEvent>().size(), 1u);
  EXPECT_TRUE(events.Of<FE::StartFestivalMiniGameEvent>().empty()) << "the panel's Enter starts";
  PressEnter();
  ASSERT_FALSE(Pets().empty());
  for (auto* pet : Pets())
    EXPECT_EQ(pet->GetTransform().Position(), Hero().Position()) << "pets put on the hero";
  Run(2);
  EXPECT_EQ(events.Of<FE::StartFestivalMiniGameEvent>(),
            (std::vector<FE::StartFestivalMiniGameEvent>{{FE::MiniGameType::Pinata}}));
  EXPECT_EQ(events.Of<FE::ShowTimerForPinataEvent>(), (std::vector<FE::ShowTimerForPinataEvent>{{60.0f}}));
  EXPECT_LT(glm::length(Hero().Position() - Point("PinataArena/HeroPoint")), 0.01f) << "in the arena";
  EXPECT_FALSE(PinataOpen());
  EXPECT_FALSE(Shown("Npc"));
  EXPECT_FALSE(Shown("ActivityIcon"));

  // The packed fight lasts 60 s: 00:00 after them, over a second later.
  StandOutOfReach();
  auto& controller = *FestivalMiniGameController::Instance();
  ASSERT_TRUE(controller.PinataTimeLeft());
  EXPECT_EQ(FestivalMiniGameController::FormatPinataTime(*controller.PinataTimeLeft()), "01:00");
  Run(60 * 60 + 2);
  ASSERT_TRUE(controller.PinataTimeLeft());
  EXPECT_EQ(FestivalMiniGameController::FormatPinataTime(*controller.PinataTimeLeft()), "00:00");
  EXPECT_TRUE(events.Of<Complete>().empty());
  Run(60);
  EXPECT_EQ(events.Of<Complete>(),
            (std::vector<Complete>{Complete(false, Complete::CompleteType::TimeIsUp)}));
  EXPECT_TRUE(events.Of<Complete>()[0].IsPlayerAlive);
  EXPECT_FALSE(controller.PinataTimeLeft()) << "the countdown stops";
  // The fail panel holds the game until its close takes the hero back to the exit point.
  TW::RH::Engine::Ui::UiTestDriver(host_->Ui())
      .Press(std::string(kMiniGamesWindow) + "/RewardPanel/Panel/closeButton");
  Run(2);
  EXPECT_LT(glm::length(Hero().Position() - Point("ExitPoint")), 0.01f) << "back at the exit point";

  // A phrase stays its 2.5 s; a second hit meanwhile does not renew it.
  auto* phrase = controller.GetTransform().Find("PinataArena/BossPhrase");
  ASSERT_NE(phrase, nullptr);
  auto* label = phrase->GetGameObject().GetComponent<TW::RH::Engine::Rendering::WorldLabel>();
  Service<CL::Events::EventManager>()->PushEvent(FE::TryShowPinataBossPhraseEvent{});
  EXPECT_TRUE(label->text == "Hit me if you can!" || label->text == "My sweets are mine!") << label->text;
  Run(90);
  Service<CL::Events::EventManager>()->PushEvent(FE::TryShowPinataBossPhraseEvent{});
  Run(70);
  EXPECT_EQ(label->text, "");

  // Played today: the panel still opens, its Enter starts nothing.
  WalkIn();
  ASSERT_EQ(events.Of<FE::ShowFestivalMiniGamesPanelEvent>().size(), 2u);
  PressEnter();
  Run(2);
  EXPECT_EQ(events.Of<FE::StartFestivalMiniGameEvent>().size(), 1u);
  EXPECT_GT(glm::length(Hero().Position() - Point("PinataArena/HeroPoint")), 1.0f) << "not moved";

  Stop();
  Start();
  ASSERT_TRUE(EnterStage());
  EXPECT_TRUE(Entrance()->GetGameObject().ActiveSelf()) << "the level is kept";
  EXPECT_FALSE(PinataOpen()) << "today's start survives the restart";
  EXPECT_FALSE(Shown("Npc"));

  Stop();
  StartLater(kDayMs);
  ASSERT_TRUE(EnterStage());
  EXPECT_TRUE(PinataOpen()) << "the next local day";
  EXPECT_TRUE(Shown("Npc"));
}

// The player's road: the pad opens the panel over a paused game, Enter puts him into the arena against
// the boss with the countdown showing, hits drop loot at 800, 500 and 200 health, the kill pays 30 and
// the success panel's close takes him back. The next day the hero dies in a fight: the fail panel's close
// leaves him where the death flow put him, and a death after the fight reports nothing.
TEST_F(FestivalMiniGamesPlayed, ThePanelsEnterStartsAFightWhoseBossDropsAtItsThresholdsAndPaysItsKill) {
  using Loot = EventRecorder<FE::GetFestivalCurrencyEvent, FE::KillPinataFestivalMiniGameEvent, Complete>;
  ASSERT_TRUE(EnterStage());
  ReachEntryLevel();
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const auto pause = Service<CL::TimeManagement::PauseManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const std::string window = kMiniGamesWindow;
  EXPECT_FALSE(ui.Exists(window)) << "no window before the pad";

  WalkIn();
  ASSERT_TRUE(ui.Exists(window + "/InfoWindow"));
  EXPECT_TRUE(ui.IsActive(window + "/InfoWindow"));
  EXPECT_TRUE(pause->IsPaused());
  EXPECT_EQ(ui.Text(window + "/InfoWindow/Panel/pinata/progress"), "0/1");
  EXPECT_EQ(ui.Text(window + "/InfoWindow/Panel/pinata/title"), "Pinata");
  // Days, hours and minutes, each named: the festival runs for years, and bare "1248:14:40" reads as hours.
  const std::string left = ui.Text(window + "/InfoWindow/Panel/festivalTimer");
  EXPECT_NE(left.find("d "), std::string::npos) << left;
  EXPECT_EQ(left.back(), 'm') << left;
  EXPECT_EQ(ui.Text(window + "/InfoWindow/Panel/timerLabel"), "Festival ends in");

  Loot events(*Service<CL::Events::EventManager>());
  const int64_t festivalBefore = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency);
  ui.Press(window + "/InfoWindow/Panel/enterButton");
  Run(2);
  EXPECT_FALSE(pause->IsPaused()) << "the fight runs";
  EXPECT_LT(glm::length(Hero().Position() - Point("PinataArena/HeroPoint")), 0.5f) << "in the arena";
  ASSERT_TRUE(ui.Exists(window + "/Timer")) << "a window holds the countdown";
  EXPECT_TRUE(ui.IsActive(window + "/Timer"));
  EXPECT_FALSE(ui.IsActive(window + "/InfoWindow"));
  EXPECT_EQ(ui.Text(window + "/Timer"), "01:00");
  // Off the stage the way to the next gate points nowhere: the arrow hides.
  auto* guide = host_->World().FindObjectOfType<SL::UI::NavigationArrow>();
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(guide->Arrow.Get(), nullptr);
  EXPECT_FALSE(guide->Arrow.Get()->ActiveSelf()) << "the yellow arrow points off the arena's floor";
  // The hits below are the test's own.
  StandOutOfReach();
  Run(58);
  EXPECT_EQ(ui.Text(window + "/Timer"), "00:59");

  auto& controller = *FestivalMiniGameController::Instance();
  auto* boss = controller.PinataBoss();
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(RunUntil([&] { return boss->Enemy() != nullptr; }));
  auto* enemy = boss->Enemy();
  ASSERT_FLOAT_EQ(enemy->GetHealth(), 1000.0f);
  EXPECT_LT(glm::length(enemy->GetTransform().Position() - Point("PinataArena/Boss")), 1.5f)
      << "called in at its point";
  const auto hit = [&](float damage) {
    enemy->Model()->BaseHealthCharacteristic()->ApplyDamage(
        damage, CL::BattleLogic::HitType::Normal,
        CL::BattleLogic::HitInfo(CL::BattleLogic::HitType::Normal, damage));
  };
  const auto freeDrops = [&] {
    size_t count = 0;
    for (const auto& e : events.Of<FE::GetFestivalCurrencyEvent>()) count += e.Source == "free" ? 1 : 0;
    return count;
  };
  hit(400.0f);
  EXPECT_EQ(boss->PassedThresholds(), 1u) << "1000 to 600 passes 800";
  EXPECT_EQ(freeDrops(), 1u) << "the drop's festival coins";
  hit(450.0f);
  EXPECT_EQ(boss->PassedThresholds(), 3u) << "600 to 150 passes 500 and 200";
  EXPECT_EQ(freeDrops(), 3u);
  EXPECT_TRUE(events.Of<FE::KillPinataFestivalMiniGameEvent>().empty());
  hit(150.0f);
  ASSERT_EQ(events.Of<FE::KillPinataFestivalMiniGameEvent>().size(), 1u);
  EXPECT_EQ(
      events.Of<FE::GetFestivalCurrencyEvent>().back(),
      (FE::GetFestivalCurrencyEvent{std::string(Pinata::FestivalPinataBossController::kRewardSource), 30}));
  EXPECT_FALSE(ui.IsActive(window + "/Timer")) << "the kill stops the countdown";
  ASSERT_TRUE(RunUntil([&] { return !events.Of<Complete>().empty(); }, 1200)) << "after the death has played";
  EXPECT_EQ(events.Of<Complete>(), (std::vector<Complete>{Complete(true, Complete::CompleteType::Win)}));
  EXPECT_GE(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency), festivalBefore + 30 + 3);
  EXPECT_FALSE(boss->GetGameObject().ActiveSelf()) << "the boss goes with the fight";
  EXPECT_TRUE(ui.IsActive(window + "/RewardPanel/Panel/SuccessPanel"));
  EXPECT_FALSE(ui.IsActive(window + "/RewardPanel/Panel/FailPanel"));
  EXPECT_EQ(ui.Text(window + "/RewardPanel/Panel/SuccessPanel/rewardAmount"), "x30");
  EXPECT_EQ(ui.Sprite(window + "/RewardPanel/Panel/SuccessPanel/rewardIcon"), "Items/Festival_currency");
  EXPECT_TRUE(pause->IsPaused());
  ui.Press(window + "/RewardPanel/Panel/closeButton");
  Run(2);
  EXPECT_FALSE(pause->IsPaused());
  EXPECT_FALSE(ui.IsActive(window + "/RewardPanel"));
  EXPECT_LT(glm::length(Hero().Position() - Point("ExitPoint")), 0.5f) << "back at the exit point";

  // Played today: the panel shows the spent game and its Enter starts nothing.
  WalkIn();
  EXPECT_EQ(ui.Text(window + "/InfoWindow/Panel/pinata/progress"), "1/1");
  ui.Press(window + "/InfoWindow/Panel/enterButton");
  Run(2);
  EXPECT_GT(glm::length(Hero().Position() - Point("PinataArena/HeroPoint")), 1.0f) << "not moved";
  EXPECT_FALSE(boss->GetGameObject().ActiveSelf());

  Stop();
  StartLater(kDayMs);
  ASSERT_TRUE(EnterStage());
  // The new day's offer comes first; no pad opens over it.
  (void)Tests::CloseStageOffer(*host_, [this] { loop_->Step(); });
  Loot later(*Service<CL::Events::EventManager>());
  WalkIn();
  TW::RH::Engine::Ui::UiTestDriver nextUi(host_->Ui());
  nextUi.Press(window + "/InfoWindow/Panel/enterButton");
  Run(2);
  ASSERT_TRUE(
      RunUntil([] { return FestivalMiniGameController::Instance()->PinataBoss()->Enemy() != nullptr; }));
  Root()->PlayerController()->Kill();
  Run(2);
  EXPECT_EQ(later.Of<Complete>(),
            (std::vector<Complete>{Complete(false, Complete::CompleteType::DeathFromBoss)}));
  EXPECT_FALSE(later.Of<Complete>()[0].IsPlayerAlive);
  EXPECT_TRUE(nextUi.IsActive(window + "/RewardPanel/Panel/FailPanel"));
  EXPECT_FALSE(nextUi.IsActive(window + "/RewardPanel/Panel/SuccessPanel"));
  EXPECT_FALSE(nextUi.IsActive(window + "/Timer"));
  const Vector3 fallen = Hero().Position();
  nextUi.Press(window + "/RewardPanel/Panel/closeButton");
  Run(2);
  EXPECT_LT(glm::length(Hero().Position() - fallen), 0.01f) << "the close after a death moves no one";
  EXPECT_FALSE(FestivalMiniGameController::Instance()->PinataBoss()->GetGameObject().ActiveSelf());
  Service<CL::Events::EventManager>()->PushEvent(CL::BattleLogic::Events::PlayerDeath{});
  EXPECT_EQ(later.Of<Complete>().size(), 1u) << "a death outside a fight is no pinata loss";
}

TEST(FestivalMiniGamesTimeLeft, ShowsDaysHoursAndMinutesWithTheirUnitsAndRefreshesOnTheMinute) {
  using SL::UI::HUD::FestivalMiniGames::FestivalMiniGamesInfoWindow;
  constexpr int64_t kMinute = 60'000;
  const struct {
    int64_t milliseconds;
    const char* shown;
  } cases[] = {{(24 * 60 + 3 * 60 + 5) * kMinute, "1d 03h 05m"},
               {(24 * 60 + 3 * 60 + 5) * kMinute + 59'999, "1d 03h 05m"},
               {(1248 * 24 * 60 + 14 * 60 + 40) * kMinute, "1248d 14h 40m"},
               {59'999, "0d 00h 00m"},
               {0, ""},
               {-kMinute, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(SL::Localization::DaysHoursMinutesLeft(c.milliseconds, nullptr), c.shown) << c.milliseconds;
  EXPECT_DOUBLE_EQ(FestivalMiniGamesInfoWindow::SecondsToNextMinute(45), 15.0) << "opened at 12:00:45";
  EXPECT_DOUBLE_EQ(FestivalMiniGamesInfoWindow::SecondsToNextMinute(0), 60.0);
}

TEST(PinataCountdown, ShowsMinutesAndWholeSecondsWithoutHours) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{90.0f, "01:30"}, {3.0f, "00:03"},    {2.5f, "00:02"},
               {0.0f, "00:00"},  {3599.0f, "59:59"}, {3600.0f, "00:00"}};
  for (const auto& c : cases)
    EXPECT_EQ(FestivalMiniGameController::FormatPinataTime(c.seconds), c.shown) << c.seconds;
}

// The entrance's panel never comes over a battle window (a level-up choice, a prompt): walked onto while one
// is up, the pad opens nothing; once it has gone, walking onto the pad again opens the panel.
TEST_F(FestivalMiniGamesPlayed, ThePanelWaitsForTheBattleWindowUp) {
  ASSERT_TRUE(EnterStage());
  ReachEntryLevel();
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string prompt = Tests::WindowPaths::RateUsWindow::kWindow;
  Service<CL::Events::EventManager>()->PushEvent(
      SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::RateUsBattleWindowData>(), true));
  ASSERT_TRUE(RunUntil([&] { return ui.Exists(prompt) && ui.IsActive(prompt); }));
  WalkIn();
  Run(10);
  EXPECT_FALSE(ui.Exists(std::string(kMiniGamesWindow) + "/InfoWindow") &&
               ui.IsActive(std::string(kMiniGamesWindow) + "/InfoWindow"))
      << "the festival's panel came over the prompt";
  Service<CL::Events::EventManager>()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
  ASSERT_TRUE(RunUntil([&] { return !ui.Exists(prompt) || !ui.IsActive(prompt); }));
  WalkIn();
  ASSERT_TRUE(RunUntil([&] { return ui.Exists(std::string(kMiniGamesWindow) + "/InfoWindow"); }));
  EXPECT_TRUE(ui.IsActive(std::string(kMiniGamesWindow) + "/InfoWindow"));
}

}  // namespace
}  // namespace TW::RH::Tests::World
