// The mob-wave arena in the played game: the hero walks onto the entrance of chapter_1's first stage,
// starts a run and fights its waves with his own shooting in the arena far from the chapter; the fifth
// wave banks its level and pays the group once, the healing offer and the reward view answer their
// adverts, and leaving takes him back to the entrance. The banked level survives a restart, and a run
// ended by death shows the fail view and the death offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/UiSystem.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/ArenaMobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveEnter.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/UI/MobsWaveWindow.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

namespace MW = CL::GameModes::MobsWave;
using SL::Battle::GameModes::MobsWave::MobsWaveController;
using SL::Battle::GameModes::MobsWave::MobsWaveEnter;
using SL::Battle::GameModes::MobsWave::UI::MobsWaveWindow;
using Waves = EventRecorder<MW::StartWaveEvent, MW::CompleteWaveEvent, MW::FailWaveEvent,
                            MW::MobsWaveWinWindowClosedEvent, MW::MobsWaveDefeatEvent>;

// The roots of the two windows' element paths. The tests wrap them in std::string before adding
// "/Panel/..." because two C strings can't be joined with a plus.
constexpr const char* kEntry = Tests::WindowPaths::MobsWaveScreen::kWindow;
constexpr const char* kDisplay = Tests::WindowPaths::MobsWaveWindow::kWindow;

// Drives the mode through its windows and the hero, and judges it by the recorded wave events, the
// display and the wallet's credits. Enter the stage first: the accessors below dereference their
// instances unchecked.
class MobsWavePlayed : public PlayedWorldBed {
 protected:
  // Looked up on each call, not kept, so after a Stop and Start the tests reach the new game's
  // service.
  [[nodiscard]] MW::MobsWavesManager& Rules() const { return *Service<MW::MobsWavesManager>(); }
  [[nodiscard]] MobsWaveController& Mode() const { return *MobsWaveController::Instance(); }
  [[nodiscard]] MobsWaveWindow& Display() const { return *MobsWaveWindow::Instance(); }
  [[nodiscard]] TW::RH::Engine::Ui::UiTestDriver Ui() const {
    return TW::RH::Engine::Ui::UiTestDriver(host_->Ui());
  }
  // Existence is asked first, so a path that isn't there simply reads as not shown.
  [[nodiscard]] bool Shown(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  // A missing element, or one without a Button, reads as not interactable.
  [[nodiscard]] bool Interactable(const std::string& path) const {
    auto* element = host_->Ui().Find(path);
    auto* button = element != nullptr ? element->Get<TW::RH::Engine::Ui::Button>() : nullptr;
    return button != nullptr && button->IsInteractable();
  }
  // Gives the zero vector when the world has no entrance.
  [[nodiscard]] Vector3 Entrance() const {
    auto* entrance = host_->World().FindObjectOfType<MobsWaveEnter>();
    return entrance != nullptr ? entrance->GetTransform().Position() : Vector3{};
  }
  // Walks off the entrance and back onto it, then waits for the entry window.
  bool OpenEntry() {
    // He is first set down beside the entrance so that the next placement is a fresh arrival, even
    // if he was already standing on it. The window then has 120 frames to appear.
    Place(ClearSpotBeside(Entrance()));
    Place(Entrance());
    return RunUntil([this] { return Shown(kEntry); }, 120);
  }
  // Frames of the run while the hero shoots by himself; every half second he walks up to the nearest
  // enemy out of his reach, and his health is topped up so that the test does not depend on his dodging.
  bool Fight(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // The condition is tested before each step and once more after the loop, so one met by the
      // very last frame still counts.
      if (done()) return true;
      auto* hero = Root()->PlayerController();
      // Only a living hero is healed and moved, so a death isn't undone by the top-up.
      if (hero != nullptr && hero->BaseHealthCharacteristic() != nullptr &&
          hero->BaseHealthCharacteristic()->IsAlive()) {
        hero->SetFullHealth();
        if (frame % 30 == 0) WalkUpToTheNearestEnemy();
      }
      // The prompt can come up in the middle of a fight, so it is looked for before every step.
      DismissRatingPrompt();
      loop_->Step();
    }
    return done();
  }
  // Finds the nearest living enemy and puts the hero 3.5 units from it, on the side he comes from.
  // With the arena's middle at x 5, the hero at x 0 and the enemy at x 10 on the same z, he lands
  // at x 6.5.
  void WalkUpToTheNearestEnemy() {
    auto* arena = host_->World().FindObjectOfType<SL::Battle::GameModes::MobsWave::ArenaMobsWaveController>();
    if (arena == nullptr) return;
    const Vector3 at = Hero().Position();
    // Tells whether an enemy has been found yet. The zero vector in best can't say so, as it would
    // pass for a real position.
    const Vector3* nearest = nullptr;
    Vector3 best{};
    const Vector3 middle = arena->GetTransform().Position();
    for (auto* enemy : arena->Enemies()) {
      if (enemy == nullptr || !enemy->IsAlive()) continue;
      // Knocked back through a wall, an enemy is brought back in: the fight stays inside the arena.
      const Vector3 was = enemy->GetTransform().Position();
      // More than 8.5 units from the middle on either axis counts as outside. The enemy returns 3
      // units off the middle at its own height, before its distance is measured, so the choice
      // below uses the new place.
      if (std::abs(was.x - middle.x) > 8.5f || std::abs(was.z - middle.z) > 8.5f)
        enemy->GetTransform().SetPosition(Vector3(middle.x, was.y, middle.z + 3.0f));
      const Vector3 position = enemy->GetTransform().Position();
      if (nearest == nullptr || glm::length(position - at) < glm::length(best - at)) {
        best = position;
        nearest = &best;
      }
    }
    // Within 5 units he stays where he is. This also keeps the direction below from being taken
    // between two coinciding points.
    if (nearest == nullptr || glm::length(best - at) < 5.0f) return;
    const Vector3 centre = arena->GetTransform().Position();
    Vector3 to = best + glm::normalize(Vector3(at.x - best.x, 0.0f, at.z - best.z)) * 3.5f;
    // Keeps him within 7.5 units of the middle on each axis. An enemy 8 units off in x, with the
    // hero straight along z from it, would put him at 8, and he is held at 7.5.
    to.x = std::clamp(to.x, centre.x - 7.5f, centre.x + 7.5f);
    to.z = std::clamp(to.z, centre.z - 7.5f, centre.z + 7.5f);
    Hero().SetPosition(to);
  }
  // What the wallet was credited, by currency and source, since the start of the test.
  void FollowCredits() {
    // Clearing makes the count start at the latest call, so a test can measure one group of waves
    // apart from the one before.
    credits_.clear();
    creditsConnection_ = Service<CL::Currency::CurrencyManager>()->CurrencyAdded().Connect(
        [this](CL::Currency::CurrencyType type, int64_t amount, const std::string& source) {
          // The key joins the currency's number and the source, as in "1/mobs_wave_reward".
          // Credits of one currency from different sources stay apart, while repeated ones add up
          // and so betray a double payment.
          credits_[std::to_string(static_cast<int>(type)) + "/" + source] += amount;
        });
  }
  [[nodiscard]] int64_t Credited(CL::Currency::CurrencyType type, const std::string& source) const {
    // Must build the key exactly as the callback does. A key never credited gives 0 and is not
    // inserted.
    const auto it = credits_.find(std::to_string(static_cast<int>(type)) + "/" + source);
    return it == credits_.end() ? 0 : it->second;
  }
  // Frames in which the rating prompt that the first boss of the day brings is answered "later".
  void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      DismissRatingPrompt();
      loop_->Step();
    }
  }
  void DismissRatingPrompt() {
    const std::string later = Tests::WindowPaths::RateUsWindow::kPanelLaterButton;
    // The click's result is dropped on purpose: the tests don't depend on this prompt.
    if (Shown(later)) (void)Ui().Click(later);
  }
  std::map<std::string, int64_t> credits_;
  // Holds the subscription whose callback writes into credits_. Being declared after the map, it
  // is destroyed before it.
  TW::RH::Common::Connection creditsConnection_;
  [[nodiscard]] bool InArena() const {
    const Vector3 at = Hero().Position();
    // A square reaching 12 units each way from x 200, z 180. Height is ignored.
    return std::abs(at.x - 200.0f) < 12.0f && std::abs(at.z - 180.0f) < 12.0f;
  }
};

TEST_F(MobsWavePlayed, TheHeroPlaysTwoGroupsBanksEachCheckpointOnceAndLeavesBackToTheEntrance) {
  ASSERT_TRUE(EnterStage());
  // Level 2 opens two groups of five waves, so the run ends by itself after the tenth.
  Battle()->Progression()->SetLevel(2);
  // The recorder is made before the run starts, so that the counts below include its first events.
  Waves waves(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(OpenEntry());
  EXPECT_TRUE(Interactable(std::string(kEntry) + "/Panel/startButton"));
  EXPECT_FALSE(Shown(std::string(kEntry) + "/Panel/offers")) << "no offer before the first run";
  EXPECT_FALSE(Shown(std::string(kEntry) + "/Panel/notEnoughLevel"));
  // Kept to compare with where he stands after leaving.
  const Vector3 entrance = Hero().Position();
  ASSERT_TRUE(Ui().Click(std::string(kEntry) + "/Panel/startButton"));
  ASSERT_TRUE(RunUntil([this] { return InArena(); }, 30)) << "taken to the arena";
  Run(3);
  EXPECT_TRUE(Mode().IsPlaying());
  EXPECT_TRUE(Shown(std::string(kDisplay) + "/WaveAnnouncement"));
  EXPECT_EQ(Ui().Text(std::string(kDisplay) + "/WaveAnnouncement"), "Wave 1");
  EXPECT_TRUE(Shown(std::string(kDisplay) + "/Timer/Clips/Count5"));
  // With the frames above this is about two seconds at 60 frames a second, well short of the 300
  // frames the wave waits. The 200 allowed next carry it past them.
  Run(120);
  EXPECT_TRUE(waves.Of<MW::StartWaveEvent>().empty()) << "the first wave waits 5 s";
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::StartWaveEvent>().empty(); }, 200));

  // Counting starts before any wave is cleared, so it covers the whole first group.
  FollowCredits();
  // Gives the five waves up to 14400 frames, four minutes of play. The condition asks for an event
  // before reading the last one, as the list is empty at first.
  ASSERT_TRUE(Fight(
      [&] {
        return !waves.Of<MW::CompleteWaveEvent>().empty() &&
               waves.Of<MW::CompleteWaveEvent>().back().CheckpointWave;
      },
      60 * 240))
      << waves.Of<MW::StartWaveEvent>().size() << " started, " << waves.Of<MW::CompleteWaveEvent>().size()
      << " cleared, " << Display().KilledEnemiesCount() << " of " << Display().TotalEnemiesCount()
      << " killed";
  ASSERT_EQ(waves.Of<MW::StartWaveEvent>().size(), 5u);
  EXPECT_TRUE(waves.Of<MW::StartWaveEvent>().back().BossWave);
  EXPECT_EQ(Rules().MaxAchievedLevel(), 1) << "the fifth wave banked";
  // Five of fifteen is 33.3 percent, given as 33.
  EXPECT_EQ(waves.Of<MW::CompleteWaveEvent>().back().ResultPercent, 33) << "5 of 10 + 5";
  EXPECT_EQ(Credited(CL::Currency::CurrencyType::Hard, "mobs_wave_reward"), 2) << "the group's gems, once";
  EXPECT_GT(Credited(CL::Currency::CurrencyType::Soft, "mobs_wave_reward"), 0) << "and its crystals";
  // Once banked, the group's reward is emptied, so nothing is left that could be paid again.
  EXPECT_TRUE(Rules().WavesGroupReward().empty());
  Run(30);
  ASSERT_TRUE(Shown(std::string(kDisplay) + "/ContinueView")) << "a wave of level 2 is left";
  EXPECT_TRUE(Display().IsWaitingPlayer());
  EXPECT_EQ(Ui().Text(std::string(kDisplay) + "/ContinueView/Panel/title"), "You beat 33% of the players");

  // The healing view must be up right after the click, with no frame run in between.
  ASSERT_TRUE(Ui().Click(std::string(kDisplay) + "/ContinueView/Panel/continueButton"));
  ASSERT_TRUE(Shown(std::string(kDisplay) + "/HealingView"));
  ASSERT_TRUE(Ui().Click(std::string(kDisplay) + "/HealingView/Panel/healButton"));
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::MobsWaveWinWindowClosedEvent>().empty(); }, 300));
  EXPECT_EQ(waves.Of<MW::MobsWaveWinWindowClosedEvent>().back(),
            (MW::MobsWaveWinWindowClosedEvent{"resume", true}));
  EXPECT_FALSE(Display().IsWaitingPlayer());
  // Play is used here in place of Run because the boss wave just beaten can bring the rating
  // prompt.
  Play(30);
  // The announcement numbers waves within their group of five, so wave 6 reads "Wave 1" while the
  // event below carries the index 6.
  EXPECT_EQ(Ui().Text(std::string(kDisplay) + "/WaveAnnouncement"), "Wave 1") << "the sixth wave played";
  // 30 frames and these 510 make 540, nine seconds, one short of the ten-second wait. The 120
  // after the checks reach eleven seconds, when the wave must have started.
  Play(60 * 9 - 30);
  EXPECT_EQ(waves.Of<MW::StartWaveEvent>().size(), 5u) << "10 s after a checkpoint";
  EXPECT_TRUE(Shown(std::string(kDisplay) + "/Timer/Clips/Count10"));
  Play(120);
  ASSERT_EQ(waves.Of<MW::StartWaveEvent>().size(), 6u);
  EXPECT_EQ(waves.Of<MW::StartWaveEvent>().back().WaveIndex, 6);

  // Counted afresh, so the gems checked below are the second group's alone.
  FollowCredits();
  // The recorder still holds the first five clears, so ten means five more.
  ASSERT_TRUE(Fight([&] { return waves.Of<MW::CompleteWaveEvent>().size() == 10u; }, 60 * 300))
      << waves.Of<MW::StartWaveEvent>().size() << " started, " << waves.Of<MW::CompleteWaveEvent>().size()
      << " cleared, " << Display().KilledEnemiesCount() << " of " << Display().TotalEnemiesCount()
      << " killed, level " << Battle()->Progression()->Level()
      << (Shown(std::string(kDisplay) + "/ContinueView") ? ", continue view" : "")
      << (Shown(std::string(kDisplay) + "/RewardView") ? ", reward view" : "");
  EXPECT_TRUE(waves.Of<MW::CompleteWaveEvent>().back().IsLastWave);
  EXPECT_EQ(Rules().MaxAchievedLevel(), 2);
  Run(30);
  // No wave is left within his level: the reward view opens at once, the group already paid.
  ASSERT_TRUE(Shown(std::string(kDisplay) + "/RewardView"));
  EXPECT_FALSE(Shown(std::string(kDisplay) + "/ContinueView"));
  const auto collected = Rules().CollectedReward();
  EXPECT_EQ(collected.at("Soft"), 216);
  // The run's total: 2 gems from the first group and 4 from the second.
  EXPECT_EQ(collected.at("Hard"), 6);
  EXPECT_EQ(Ui().Text(std::string(kDisplay) + "/RewardView/Panel/reward/Soft/amount"), "216");
  EXPECT_TRUE(Shown(std::string(kDisplay) + "/RewardView/Panel/reward/Hard"));
  EXPECT_FALSE(Shown(std::string(kDisplay) + "/RewardView/Panel/reward/Amethyst"));
  EXPECT_EQ(Credited(CL::Currency::CurrencyType::Hard, "mobs_wave_reward"), 4)
      << "the second group's gems, once";
  ASSERT_TRUE(Ui().Click(std::string(kDisplay) + "/RewardView/Panel/adsButton"));
  ASSERT_TRUE(RunUntil([&] { return waves.Of<MW::MobsWaveWinWindowClosedEvent>().size() == 2u; }, 300));
  EXPECT_EQ(waves.Of<MW::MobsWaveWinWindowClosedEvent>().back(),
            (MW::MobsWaveWinWindowClosedEvent{"exit", true}));
  // The advert's payment has a source of its own and equals all 6 gems of the run, not just the
  // last group's 4.
  EXPECT_EQ(Credited(CL::Currency::CurrencyType::Hard, "mobs_wave_extra_reward"), 6)
      << "the advert pays the run's reward once more";
  EXPECT_GT(Credited(CL::Currency::CurrencyType::Soft, "mobs_wave_extra_reward"), 0);
  Run(2);
  EXPECT_LT(glm::length(Hero().Position() - entrance), 0.5f) << "back where he entered";
  EXPECT_TRUE(Mode().IsPlaying()) << "cleared a second later";
  // With the two frames above this makes 72, just over the second after which the mode is cleared.
  Run(70);
  EXPECT_FALSE(Mode().IsPlaying());
  EXPECT_FALSE(Shown(kDisplay)) << "with nothing on it the display is not among the windows up";

  // Every wave banked: the entry window offers no start, and the winner's offer.
  Stop();
  Start();
  ASSERT_TRUE(EnterStage());
  EXPECT_EQ(Rules().MaxAchievedLevel(), 2) << "banked across the restart";
  // The starter pack the second start offers is closed first: the entrance opens nothing over it.
  ASSERT_TRUE(CloseStageOffer(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(OpenEntry());
  EXPECT_FALSE(Interactable(std::string(kEntry) + "/Panel/startButton"));
  EXPECT_TRUE(Shown(std::string(kEntry) + "/Panel/notEnoughLevel"));
  // The expected level is worked out from the hero's maximum plus ten, so the check holds if the
  // maximum changes.
  EXPECT_EQ(
      Ui().Text(std::string(kEntry) + "/Panel/notEnoughLevel"),
      "Reach level " + std::to_string(Battle()->Progression()->MaxLevel() + 10) + " to fight the next wave");
  EXPECT_TRUE(Shown(std::string(kEntry) + "/Panel/offers/winner"));
  EXPECT_FALSE(Shown(std::string(kEntry) + "/Panel/offers/loser"));
}

TEST_F(MobsWavePlayed, ARestartKeepsTheBankedLevelAndADeathShowsTheFailViewAndTheDeathOffer) {
  ASSERT_TRUE(EnterStage());
  // The first group is banked directly through the rules, which spares the test playing five
  // waves.
  Rules().SetMaxAchievedLevel(1);
  Battle()->Progression()->SetLevel(2);
  Stop();
  Start();
  ASSERT_TRUE(EnterStage());
  ASSERT_EQ(Rules().MaxAchievedLevel(), 1);
  // The level is set again in the restarted game, since the waves after the banked group are of
  // level 2.
  Battle()->Progression()->SetLevel(2);
  Waves waves(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(CloseStageOffer(*host_, [this] { loop_->Step(); })) << "the second start's starter pack";
  ASSERT_TRUE(OpenEntry());
  ASSERT_TRUE(Ui().Click(std::string(kEntry) + "/Panel/startButton"));
  // Up to 400 frames, enough to cover the five-second wait before a run's first wave.
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::StartWaveEvent>().empty(); }, 400));
  EXPECT_EQ(Ui().Text(std::string(kDisplay) + "/WaveAnnouncement"), "Wave 1")
      << "the sixth wave opens the run";
  ASSERT_TRUE(Fight([&] { return !waves.Of<MW::CompleteWaveEvent>().empty(); }, 60 * 120));
  ASSERT_TRUE(RunUntil([&] { return waves.Of<MW::StartWaveEvent>().size() == 2u; }, 600));
  // From here on only RunUntil is used, not Fight, so nothing tops up his health again.
  Root()->PlayerController()->Kill();
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::FailWaveEvent>().empty(); }, 180));
  // The run opened with wave 6 and cleared it, so he dies in wave 7.
  EXPECT_EQ(waves.Of<MW::FailWaveEvent>().back().WaveIndex, 7);
  EXPECT_EQ(waves.Of<MW::FailWaveEvent>().back().WaveLevel, 2);
  // The wave he fell in is counted, giving 2 of 15, 13.3 percent, shown as 13. Taking the index 7
  // would give 46.
  EXPECT_EQ(waves.Of<MW::FailWaveEvent>().back().ResultPercent, 13) << "2 of 15";
  Run(2);
  ASSERT_TRUE(Shown(std::string(kDisplay) + "/FailView"));
  EXPECT_FALSE(Rules().IsLastTrySuccessful());
  EXPECT_TRUE(Rules().WavesGroupReward().empty()) << "forfeited at the death";
  ASSERT_TRUE(Ui().Click(std::string(kDisplay) + "/FailView/Panel/exitButton"));
  // Leaving the fail view leads to the offer here because one wave was cleared; the defeat event
  // comes only when the offer is closed.
  ASSERT_TRUE(Shown(std::string(kDisplay) + "/DeathOfferView"))
      << "the first wave's reward is there to double";
  EXPECT_EQ(Ui().Text(std::string(kDisplay) + "/DeathOfferView/Panel/reward/Soft/amount"), "18");
  ASSERT_TRUE(Ui().Click(std::string(kDisplay) + "/DeathOfferView/Panel/closeButton"));
  ASSERT_EQ(waves.Of<MW::MobsWaveDefeatEvent>().size(), 1u);
  // The offer was closed without being taken, so RvDone stays false.
  EXPECT_FALSE(waves.Of<MW::MobsWaveDefeatEvent>().back().RvDone);
  EXPECT_FALSE(Shown(std::string(kDisplay) + "/DeathOfferView"));
  EXPECT_EQ(Rules().MaxAchievedLevel(), 1) << "a death banks nothing";
  // The kill bar shrinks away first.
  EXPECT_TRUE(RunUntil([this] { return !Shown(kDisplay); }, 60))
      << "the run over, the empty display is not up";
}

TEST_F(MobsWavePlayed, ADeathBeforeAnyWaveIsClearedRaisesTheDefeatWithoutTheOfferAndTheEntranceStaysQuiet) {
  ASSERT_TRUE(EnterStage());
  Waves waves(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(OpenEntry());
  ASSERT_TRUE(Ui().Click(std::string(kEntry) + "/Panel/startButton"));
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::StartWaveEvent>().empty(); }, 400));
  Root()->PlayerController()->Kill();
  ASSERT_TRUE(RunUntil([this] { return Shown(std::string(kDisplay) + "/FailView"); }, 180));
  // One of fifteen is 6.67 percent and 6 is expected, so the result is cut down, not rounded.
  EXPECT_EQ(waves.Of<MW::FailWaveEvent>().back().ResultPercent, 6) << "1 of 15";
  // With no wave cleared there is no offer in between, so this click must raise the defeat event
  // itself.
  ASSERT_TRUE(Ui().Click(std::string(kDisplay) + "/FailView/Panel/closeButton"));
  EXPECT_FALSE(Shown(std::string(kDisplay) + "/DeathOfferView"));
  ASSERT_EQ(waves.Of<MW::MobsWaveDefeatEvent>().size(), 1u);
  EXPECT_FALSE(waves.Of<MW::MobsWaveDefeatEvent>().back().RvDone);
  EXPECT_EQ(waves.Of<MW::MobsWaveDefeatEvent>().back().WaveLevel, 1);
  // Waves and levels both count from 1.
  EXPECT_EQ(waves.Of<MW::MobsWaveDefeatEvent>().back().WaveIndex, 1);
}

// The HUD's menu, festival and map buttons, the goal tracker and the announcements ("Quests / New!") have no
// part in a run: they go while it lasts and come back as they were when it ends, here by the hero's death.
// The pause, the stick, the ultimate and the top bar stay.
TEST_F(MobsWavePlayed, ARunHidesTheHudsButtonsAndPanelsItHasNoUseForAndItsEndGivesThemBack) {
  ASSERT_TRUE(EnterStage());
  Waves waves(*Service<CL::Events::EventManager>());
  const std::vector<std::string> apart = {
      Tests::WindowPaths::BattleHud::kMenu, Tests::WindowPaths::BattleHud::kFestivalButton,
      Tests::WindowPaths::BattleHud::kMapButton, Tests::WindowPaths::BattleHud::kLinearQuests,
      Tests::WindowPaths::BattleHud::kAnnouncements};
  const std::vector<std::string> kept = {
      Tests::WindowPaths::BattleHud::kPauseButton, Tests::WindowPaths::BattleHud::kControlsJoystick,
      Tests::WindowPaths::BattleHud::kControlsUltimateButton, Tests::WindowPaths::BattleHud::kTopBar};
  std::map<std::string, bool> before;
  // The state before the run is noted for each path because not all of them need to be up on the
  // stage. The end of the run must bring back that state, not simply show everything.
  for (const auto& path : apart) before[path] = Shown(path);
  // Without these three known to be up, finding them hidden later would prove nothing.
  EXPECT_TRUE(before[Tests::WindowPaths::BattleHud::kMenu] &&
              before[Tests::WindowPaths::BattleHud::kMapButton] &&
              before[Tests::WindowPaths::BattleHud::kLinearQuests])
      << "the menu, the map and the goal tracker are up on the stage";
  ASSERT_TRUE(OpenEntry());
  ASSERT_TRUE(Ui().Click(std::string(kEntry) + "/Panel/startButton"));
  ASSERT_TRUE(RunUntil([this] { return InArena(); }, 30)) << "taken to the arena";
  Run(3);
  // Checked once during the countdown and again after the first wave starts, so that neither
  // moment brings the buttons back.
  for (const auto& path : apart) EXPECT_FALSE(Shown(path)) << path << " over the arena";
  for (const auto& path : kept) EXPECT_TRUE(Shown(path)) << path << " in the run";
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::StartWaveEvent>().empty(); }, 400));
  for (const auto& path : apart) EXPECT_FALSE(Shown(path)) << path << " once the waves come";

  Root()->PlayerController()->Kill();
  ASSERT_TRUE(RunUntil([this] { return Shown(std::string(kDisplay) + "/FailView"); }, 180));
  ASSERT_TRUE(Ui().Click(std::string(kDisplay) + "/FailView/Panel/closeButton"));
  Run(2);
  for (const auto& path : apart) EXPECT_EQ(Shown(path), before[path]) << path << " after the run";
}

TEST_F(MobsWavePlayed, AnEnemySplittingInTwoRaisesTheTotalByTwoAndTheWaveWaitsForAllThree) {
  ASSERT_TRUE(EnterStage());
  Waves waves(*Service<CL::Events::EventManager>());
  ASSERT_TRUE(OpenEntry());
  ASSERT_TRUE(Ui().Click(std::string(kEntry) + "/Panel/startButton"));
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::StartWaveEvent>().empty(); }, 400));
  auto* arena = host_->World().FindObjectOfType<SL::Battle::GameModes::MobsWave::ArenaMobsWaveController>();
  ASSERT_NE(arena, nullptr);
  // The display's total must reach the wave's three before the split, or the rise by two couldn't
  // be told from the wave still arriving.
  ASSERT_TRUE(RunUntil([&] { return Display().TotalEnemiesCount() == 3; }, 60)) << "the first wave's three";
  auto* enemies = host_->World().FindObjectOfType<SL::Battle::Entities::Enemies::EnemiesManager>();
  ASSERT_NE(enemies, nullptr);
  SL::Battle::Entities::Enemies::EnemyController* parent = arena->Enemies().front();
  // A copy of the position, so both parts are placed from the same point even if the parent moves
  // while frames run.
  const TW::RH::Common::Vector3 at = parent->GetTransform().Position();
  for (int part = 0; part < 2; ++part) {
    // The parts appear half a unit along z from the parent and half a unit from each other along
    // x. Spawning takes time, so frames are run until it is done.
    auto spawning =
        enemies->SpawnAsync("mob_a", at + Vector3(0.5f * static_cast<float>(part), 0.0f, 0.5f), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return spawning.IsDone(); }, 30));
    SL::Battle::Entities::Enemies::EnemyController* child = spawning.Result();
    ASSERT_NE(child, nullptr);
    // Spawning alone doesn't make the enemy a part; this call ties it to its parent, and 3 enemies
    // become 5 in the total.
    parent->DivideOnEnemy(*child);
  }
  EXPECT_EQ(Display().TotalEnemiesCount(), 5) << "raised by two";
  // Compares objects, not names, so that other enemies of the wave aren't taken for parts.
  const auto isPart = [&](const SL::Battle::Entities::Enemies::EnemyController* enemy) {
    return std::any_of(parent->DividedEnemies().begin(), parent->DividedEnemies().end(),
                       [&](const auto& part) { return part.Get() == enemy; });
  };
  // The parent and the wave's other two fall; the parts are kept standing against the hero's shots.
  for (int frame = 0; frame < 90; ++frame) {
    // Repeated on every one of the 90 frames: the parts are healed against the hero's shots, and
    // anyone else still alive is brought to zero health.
    for (auto* enemy : arena->Enemies()) {
      if (enemy == nullptr || !enemy->IsAlive()) continue;
      if (isPart(enemy)) {
        enemy->SetFullHealth();
      } else {
        enemy->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
      }
    }
    loop_->Step();
  }
  EXPECT_TRUE(waves.Of<MW::CompleteWaveEvent>().empty()) << "the two parts still stand";
  // The handles are checked for null, and a part already dead is left alone.
  for (const auto& part : parent->DividedEnemies())
    if (auto* enemy = part.Get(); enemy != nullptr && enemy->IsAlive())
      enemy->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
  ASSERT_TRUE(RunUntil([&] { return !waves.Of<MW::CompleteWaveEvent>().empty(); }, 180));
  // The original three and the two parts all count as kills, matching the raised total.
  EXPECT_EQ(Display().KilledEnemiesCount(), 5);
}

}  // namespace
}  // namespace TW::RH::Tests::World
