// The simulated arena in the played game: the hero walks onto the arena's pad on chapter_1's first
// stage, starts a duel from its window and fights the bot with his own shooting in the arena apart from
// the chapter. A win raises the rating, the next opening starts on the leaderboard, a reward is
// claimed, the next duel is lost, and the rating survives a restart. The duel's own edges: a bot killed
// before it wakes, two deaths in one frame, the pets, and the bot's balance.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerEvents.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerManager.h"
#include "CoreLogic/QuestEvents.h"
#include "Engine/GameObject.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiSystem.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/FakePlayerController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTrigger.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerWindow.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

namespace FM = CL::FakeMultiplayer;
using SL::Battle::Entities::Enemies::EnemyController;
using SL::Battle::GameModes::FakeMultiplayer::ArenaController;
using SL::Battle::GameModes::FakeMultiplayer::DuelState;
using SL::Battle::GameModes::FakeMultiplayer::UI::FakeMultiplayerTrigger;
using SL::Battle::GameModes::FakeMultiplayer::UI::FakeMultiplayerWindow;
using Duels = EventRecorder<FM::StartArenaBattle, FM::FinishArenaBattle, CL::ArenaFightEndedEvent,
                            CL::ArenaRewardReceivedEvent, CL::ArenaLeaderboardStatusEvent>;

constexpr const char* kWindow = Tests::WindowPaths::FakeMultiplayerWindow::kWindow;
const std::string kMain = std::string(kWindow) + "/Panel/MainView";
const std::string kBoard = std::string(kWindow) + "/Panel/LeaderboardView";

class ArenaPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] FM::FakeMultiplayerManager& Rating() const { return *Service<FM::FakeMultiplayerManager>(); }
  [[nodiscard]] ArenaController& Arena() const { return *ArenaController::Instance(); }
  [[nodiscard]] TW::RH::Engine::Ui::UiTestDriver Ui() const {
    return TW::RH::Engine::Ui::UiTestDriver(host_->Ui());
  }
  [[nodiscard]] bool Shown(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  [[nodiscard]] Vector3 Pad() const {
    auto* pad = host_->World().FindObjectOfType<FakeMultiplayerTrigger>();
    return pad != nullptr ? pad->GetTransform().Position() : Vector3{};
  }
  // Walks off the pad and back onto it, then waits for the arena window; a window already open (he
  // was brought back onto the pad) stays.
  bool OpenWindow() {
    if (Shown(kWindow)) return true;
    Place(ClearSpotBeside(Pad()));
    Place(Pad());
    return RunUntil([this] { return Shown(kWindow); }, 120);
  }
  [[nodiscard]] EnemyController* Bot() const {
    auto* fake = Arena().LastRandomFakePlayer();
    return fake != nullptr ? fake->Enemy() : nullptr;
  }
  [[nodiscard]] bool InArena() const {
    const Vector3 at = Hero().Position();
    return std::abs(at.x + 200.0f) < 10.0f && std::abs(at.z - 180.0f) < 10.0f;
  }
  // Opens the window at the pad, presses Fight and waits until the bot stands in the arena.
  bool StartDuel() {
    if (!OpenWindow()) return false;
    if (Shown(kBoard) && !Ui().Click(std::string(kWindow) + "/Panel/closeButton")) return false;
    if (!Ui().Click(kMain + "/startBattleButton")) return false;
    return RunUntil([this] { return Arena().State() == DuelState::Armed; }, 120);
  }
  // Frames of the duel while the hero shoots by himself, walking up to the bot when it is out of his
  // reach and kept at full health so that the test does not hang on his dodging.
  bool Fight(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      auto* hero = Root()->PlayerController();
      EnemyController* bot = Bot();
      if (hero != nullptr && hero->BaseHealthCharacteristic()->IsAlive()) hero->SetFullHealth();
      if (bot != nullptr && bot->IsAlive() && frame % 30 == 0) {
        const Vector3 to = bot->GetTransform().Position();
        const Vector3 at = Hero().Position();
        if (glm::length(to - at) > 4.0f)
          Hero().SetPosition(to + glm::normalize(Vector3(at.x - to.x, 0.0f, at.z - to.z)) * 3.5f);
      }
      loop_->Step();
    }
    return done();
  }
  [[nodiscard]] std::vector<TW::RH::Engine::GameObject*> Pets() const {
    std::vector<TW::RH::Engine::GameObject*> pets;
    host_->World().FindGameObjectsWithTag("Pet", pets);
    return pets;
  }
};

TEST_F(ArenaPlayed, TheHeroWinsADuelClaimsARewardLosesTheNextAndTheRatingSurvivesARestart) {
  ASSERT_TRUE(EnterStage());
  Duels duels(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(OpenWindow());
  // The window's views are its arena page's, under the page's tab; every press below acts once.
  const auto* window = host_->World().FindObjectOfType<FakeMultiplayerWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Tab(), nullptr);
  EXPECT_TRUE(Shown(std::string(kWindow) + "/Panel/TabBar/ArenaTab"));
  EXPECT_TRUE(Shown(kMain));
  EXPECT_FALSE(Shown(kBoard));
  EXPECT_EQ(Ui().Text(kMain + "/currentRating"), "Rating: 0");
  EXPECT_EQ(Ui().Text(kMain + "/rewardRequirement"), "Next reward at rating 100");
  EXPECT_TRUE(Shown(kMain + "/rewardSlot/inactiveView"));
  EXPECT_FALSE(Shown(kMain + "/rewardSlot/activeView"));
  ASSERT_TRUE(Ui().Click(std::string(kWindow) + "/Panel/closeButton"));
  Run(2);
  EXPECT_FALSE(Shown(kWindow));

  // Three wins before: this one reaches the first reward.
  Rating().SetPlayerRating(75);
  const Vector3 before = Pad();
  ASSERT_TRUE(StartDuel());
  EXPECT_TRUE(InArena()) << "taken to the arena";
  for (auto* pet : Pets())
    EXPECT_LT(glm::length(pet->GetTransform().Position() - Hero().Position()), 1.5f) << "his wolf with him";
  ASSERT_EQ(duels.Of<FM::StartArenaBattle>().size(), 1u);
  ASSERT_TRUE(Fight([&] { return !duels.Of<FM::FinishArenaBattle>().empty(); }, 60 * 60));
  EXPECT_TRUE(duels.Of<FM::FinishArenaBattle>().back().HasPlayerWin);
  EXPECT_EQ(duels.Of<CL::ArenaFightEndedEvent>().back(), (CL::ArenaFightEndedEvent{true, "fake_rival"}));
  EXPECT_EQ(Rating().PlayerRating(), 100) << "+25";
  EXPECT_TRUE(InArena()) << "for the moment after the duel";
  Run(60 * 2 + 5);
  EXPECT_EQ(Arena().State(), DuelState::Idle);
  EXPECT_LT(glm::length(Hero().Position() - before), 0.5f) << "back where he started";

  // Back on the pad after a win, the window opens by itself on the leaderboard; closing goes back to
  // the main view first.
  ASSERT_TRUE(Shown(kWindow));
  EXPECT_TRUE(Shown(kBoard));
  EXPECT_FALSE(Shown(kMain));
  ASSERT_FALSE(duels.Of<CL::ArenaLeaderboardStatusEvent>().empty());
  EXPECT_EQ(duels.Of<CL::ArenaLeaderboardStatusEvent>().back(), (CL::ArenaLeaderboardStatusEvent{100, 2}))
      << "below IronWolf (180) and Mira (120), above Thornback (60)";
  EXPECT_EQ(Ui().Text(kBoard + "/rows/row2/nickname"), "You");
  EXPECT_EQ(Ui().Text(kBoard + "/rows/row2/position"), "3");
  EXPECT_EQ(Ui().Text(kBoard + "/rows/row0/nickname"), "IronWolf");
  EXPECT_FALSE(Shown(kBoard + "/rows/row4")) << "four entries, four rows";
  EXPECT_FALSE(Shown(kBoard + "/rows/separator"));
  ASSERT_TRUE(Ui().Click(std::string(kWindow) + "/Panel/closeButton"));
  EXPECT_TRUE(Shown(kWindow));
  EXPECT_TRUE(Shown(kMain));

  // The claim: the row of 100 pays, and the requirement moves on by the offset.
  EXPECT_TRUE(Shown(kMain + "/rewardSlot/activeView"));
  const int64_t gold =
      Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  ASSERT_TRUE(Ui().Click(kMain + "/rewardSlot/rewardButton"));
  EXPECT_EQ(duels.Of<CL::ArenaRewardReceivedEvent>().size(), 1u);
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Soft),
            gold + 300);
  EXPECT_EQ(Ui().Text(kMain + "/rewardRequirement"), "Next reward at rating 200");
  EXPECT_TRUE(Shown(kMain + "/rewardSlot/inactiveView"));
  // The prize shows in the reward popup over the window.
  ASSERT_TRUE(RunUntil([this] { return Shown(Tests::WindowPaths::RewardPopup::kClose); }, 120));
  Run(60);
  ASSERT_TRUE(Ui().Click(Tests::WindowPaths::RewardPopup::kClose));
  ASSERT_TRUE(RunUntil([this] { return !Ui().Exists(Tests::WindowPaths::RewardPopup::kClose); }, 120));
  ASSERT_TRUE(Ui().Click(kMain + "/rewardSlot/rewardButton"));
  EXPECT_EQ(duels.Of<CL::ArenaRewardReceivedEvent>().size(), 1u) << "nothing more to claim";
  ASSERT_TRUE(Ui().Click(std::string(kWindow) + "/Panel/closeButton"));
  Run(5);
  EXPECT_FALSE(Shown(kWindow));

  // The next duel is lost: -25, and after the delay he stands at the home point.
  ASSERT_TRUE(StartDuel());
  Run(5);
  Root()->PlayerController()->Kill();
  ASSERT_TRUE(RunUntil([&] { return duels.Of<FM::FinishArenaBattle>().size() == 2u; }, 10));
  EXPECT_FALSE(duels.Of<FM::FinishArenaBattle>().back().HasPlayerWin);
  EXPECT_EQ(Rating().PlayerRating(), 75);
  Stop();
  Start();
  ASSERT_TRUE(EnterStage());
  EXPECT_EQ(Rating().PlayerRating(), 75) << "kept across the restart";
  EXPECT_EQ(Rating().NextRewardRequirement(), 200);
}

TEST_F(ArenaPlayed, ABotKilledBeforeItWakesIsAVictoryAndItNeverWakes) {
  ASSERT_TRUE(EnterStage());
  Duels duels(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(StartDuel());
  ASSERT_NE(Bot(), nullptr);
  Bot()->Kill();
  ASSERT_TRUE(RunUntil([&] { return !duels.Of<FM::FinishArenaBattle>().empty(); }, 10));
  EXPECT_TRUE(duels.Of<FM::FinishArenaBattle>().back().HasPlayerWin);
  EXPECT_EQ(Rating().PlayerRating(), 25);
  EXPECT_EQ(Arena().State(), DuelState::Ended);
  Run(60 * 2);
  EXPECT_NE(Arena().State(), DuelState::Fighting) << "the wake-up went with the duel";
}

TEST_F(ArenaPlayed, TwoDeathsInOneFrameCountTheFirstOnly) {
  ASSERT_TRUE(EnterStage());
  Duels duels(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(StartDuel());
  ASSERT_NE(Bot(), nullptr);
  Bot()->Kill();
  Root()->PlayerController()->Kill();
  Run(10);
  ASSERT_EQ(duels.Of<FM::FinishArenaBattle>().size(), 1u);
  EXPECT_TRUE(duels.Of<FM::FinishArenaBattle>().back().HasPlayerWin);
  EXPECT_EQ(duels.Of<CL::ArenaFightEndedEvent>().size(), 1u);
  EXPECT_EQ(Rating().PlayerRating(), 25);
}

TEST_F(ArenaPlayed, WithoutPetsOnlyTheHeroIsTakenToTheArena) {
  ASSERT_TRUE(EnterStage());
  for (auto* pet : Pets()) pet->Destroy();
  Run(2);
  ASSERT_TRUE(Pets().empty());
  ASSERT_TRUE(StartDuel());
  EXPECT_TRUE(InArena());
}

TEST_F(ArenaPlayed, TheBotIsBalancedOnTheHeroWithOneRandomFactorForHealthAndDamage) {
  ASSERT_TRUE(EnterStage());
  for (int duel = 0; duel < 4; ++duel) {
    const float coefficient = Rating().WinRateBalanceCoefficient();
    const float health = Rating().HealthCharacteristic();
    const float damage = Rating().DamageCharacteristic();
    ASSERT_TRUE(StartDuel()) << "duel " << duel;
    auto* fake = Arena().LastRandomFakePlayer();
    ASSERT_NE(fake, nullptr);
    const float factor = fake->RandomMultiplier();
    EXPECT_GE(factor, 0.8f);
    EXPECT_LE(factor, 1.2f);
    auto* model = Bot()->Model();
    EXPECT_FLOAT_EQ(model->BaseHealthCharacteristic()->MaxHealth(), health * 0.5f * coefficient * factor);
    EXPECT_FLOAT_EQ(model->BaseHealthCharacteristic()->Health(),
                    model->BaseHealthCharacteristic()->MaxHealth());
    EXPECT_FLOAT_EQ(model->BaseProjectileCharacteristic()->BaseDamage, damage * 0.05f * coefficient * factor);
    Bot()->Kill();
    Run(60 * 2 + 5);
  }
}

// A hero who leaves the arena in the moment after a won duel (here by the map's teleport to the base) is
// not pulled back onto the arena's pad when that moment ends.
TEST_F(ArenaPlayed, AHeroWhoLeftTheArenaAfterAWinIsNotPulledBack) {
  ASSERT_TRUE(EnterStage());
  Duels duels(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(StartDuel());
  ASSERT_TRUE(Fight([&] { return !duels.Of<FM::FinishArenaBattle>().empty(); }, 60 * 60));
  ASSERT_TRUE(duels.Of<FM::FinishArenaBattle>().back().HasPlayerWin);
  const Vector3 base(-2.0f, 0.0f, -10.0f);
  Root()->PlayerController()->TeleportWithPets(base);
  Run(60 * 2 + 5);
  EXPECT_EQ(Arena().State(), DuelState::Idle);
  EXPECT_FALSE(InArena());
  EXPECT_GT(glm::length(Hero().Position() - Pad()), 5.0f) << "pulled back to the pad";
  EXPECT_LT(glm::length(Hero().Position() - base), 2.0f) << "where he went";
  EXPECT_FALSE(Shown(kWindow));
}

}  // namespace
}  // namespace TW::RH::Tests::World
