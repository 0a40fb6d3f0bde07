// A new player's tutorial in the played game, from a fresh data folder, pressed by path: the arrow on
// Play, the first stage's texts and world arrow, the dictated level-up cards, the results, then the hub's
// talents button and the talents window's upgrade; after that, and after a restart, nothing more. A game
// killed during the battle's steps resumes after its last saving step.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Ui/Graphic.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "KilledGame.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindow.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Tutorial/TutorialBlockers.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialPointers.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"
#include "TempDir.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Tutorial {
namespace {
namespace SL = TW::RH::ScenicLogic;
namespace SLT = TW::RH::ScenicLogic::Tutorial;
namespace CL = TW::RH::CoreLogic;
using LevelUpWindow = SL::Battle::UI::WindowManagement::Windows::LevelUpWindow;

constexpr std::string_view kPlayArrow = Tests::WindowPaths::MainScreen::kPlayTutorialSelectArrow;
constexpr std::string_view kTalentsButton = Tests::WindowPaths::MainScreen::kSideButtonsTalents;
constexpr std::string_view kTalentsArrow =
    Tests::WindowPaths::MainScreen::kSideButtonsTalentsTutorialSelectArrow;
constexpr std::string_view kLevelUp = Tests::WindowPaths::LevelUpWindow::kWindow;
constexpr std::string_view kLevelUpAdvert = Tests::WindowPaths::LevelUpWindow::kPanelAdButton;
// The results close with a tap anywhere on them.
constexpr std::string_view kFinishClose = Tests::WindowPaths::FinishBattleWindow::kFinishViewBackground;
constexpr std::string_view kOfferClose = Tests::WindowPaths::StarterPackWindow::kPanelCloseButton;
constexpr std::string_view kTalentsUpgrade =
    Tests::WindowPaths::TalentsWindow::kPanelTalentsUpgradePanelUpgradeButton;

// What a played test of the tutorial looks at, over any running game.
class TutorialPlay {
 public:
  TutorialPlay(SL::GameHost& host, std::function<void()> step)
      : host_(host), step_(std::move(step)), ui_(host.Ui()) {}

  bool RunUntil(const std::function<bool()>& done, int frames = 900) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      step_();
    }
    return done();
  }
  std::string Current() const {
    const auto tutorial = Service<SLT::TutorialManager>();
    return tutorial && tutorial->CurrentStep() != nullptr ? tutorial->CurrentStep()->StepName()
                                                          : std::string();
  }
  bool Shown(std::string_view path) const { return ui_.Exists(path) && ui_.IsActive(path); }
  // The texts of the tutorial's world texts standing now.
  std::vector<std::string> WorldTexts() const {
    std::vector<SLT::TutorialWorldText*> texts;
    host_.World().FindObjectsOfType(texts);
    std::vector<std::string> shown;
    for (auto* text : texts)
      if (auto* label = text->textMesh.Get()) shown.push_back(label->text);
    return shown;
  }
  int WorldArrows() const {
    std::vector<SLT::TutorialWorldArrow*> arrows;
    host_.World().FindObjectsOfType(arrows);
    return static_cast<int>(arrows.size());
  }
  // The ids on the level-up cards, once the window is up and its cards settled.
  std::vector<std::string> LevelUpOffer() {
    LevelUpWindow* window = nullptr;
    if (!RunUntil([&] {
          window = host_.World().FindObjectOfType<LevelUpWindow>();
          return Shown(kLevelUp) && window != nullptr && !window->IsWaitingForSpin() &&
                 window->Interactable();
        }))
      return {};
    std::vector<std::string> ids;
    for (const auto& card : window->Cards())
      if (card->Card().ActiveInHierarchy()) ids.push_back(card->AbilityId());
    return ids;
  }
  // Raises the hero by one level.
  void GainLevel() const {
    auto& progression = *Service<CL::BattleLogic::BattleManager>()->Progression();
    progression.AddExperience(progression.GetExperienceForLevel(progression.Level() + 1) -
                              progression.Experience());
  }
  // Fells one enemy that is not the boss; false when none stands.
  bool KillOne() const {
    std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies;
    host_.World().FindObjectsOfType(enemies);
    for (auto* enemy : enemies) {
      if (enemy->IsBoss() || enemy->Model() == nullptr ||
          !enemy->Model()->BaseHealthCharacteristic()->IsAlive())
        continue;
      enemy->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
      return true;
    }
    return false;
  }
  // What the player does with the windows that stop the fight: takes a level-up's first card, closes the
  // offer.
  void KeepFighting() {
    if (Shown(kLevelUp)) (void)ui_.Click(std::string(kLevelUp) + "/Panel/Cards/Card0");
    if (Shown(kOfferClose)) (void)ui_.Click(kOfferClose);
  }
  // The boss standing alive now; none before he comes.
  SL::Battle::Entities::Enemies::EnemyController* LiveBoss() const {
    std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies;
    host_.World().FindObjectsOfType(enemies);
    for (auto* enemy : enemies)
      if (enemy->IsBoss() && enemy->Model() != nullptr &&
          enemy->Model()->BaseHealthCharacteristic()->IsAlive())
        return enemy;
    return nullptr;
  }
  // Fells the boss once he has come, fighting on until then.
  bool KillBoss() {
    SL::Battle::Entities::Enemies::EnemyController* boss = nullptr;
    if (!RunUntil(
            [&] {
              KeepFighting();
              return (boss = LiveBoss()) != nullptr;
            },
            60 * 60))
      return false;
    boss->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
    return true;
  }
  // Taps the results until they have gone: a tap before they have counted up is one they wait for, so the
  // player taps again, on the close button when the results offer their advert.
  bool TapTheResultsAway() {
    int taps = 0;
    const std::string closeButton = Tests::WindowPaths::FinishBattleWindow::kFinishViewButtonsClose;
    return RunUntil(
        [&] {
          if (!Shown(Tests::WindowPaths::FinishBattleWindow::kWindow)) return true;
          if (++taps % 20 == 0) (void)ui_.Click(Shown(closeButton) ? closeButton : std::string(kFinishClose));
          return false;
        },
        1800);
  }
  // Past the windows that stop the fight, the pause, its exit and the question's yes: the stage is left
  // for its results.
  bool LeaveThroughThePause() {
    const std::string exit = Tests::WindowPaths::PauseWindow::kPanelExitButton;
    const auto fightOn = [&] {
      KeepFighting();
      return !Shown(kLevelUp) && !Shown(kOfferClose);
    };
    return RunUntil(fightOn) && ClickWhenShown(Tests::WindowPaths::BattleHud::kPauseButton) &&
           RunUntil([&] { return Shown(exit) && ui_.Interactable(exit); }) && ui_.Click(exit) &&
           ClickWhenShown(Tests::WindowPaths::PauseWindow::kPanelExitPanelOkButton);
  }
  // Clicks `path` once a click reaches it.
  bool ClickWhenShown(std::string_view path) {
    return RunUntil([&] { return Shown(path) && ui_.Click(path); });
  }

  SL::GameHost& host_;
  std::function<void()> step_;
  Engine::Ui::UiTestDriver ui_;
};

TEST(TutorialPlayed, ANewPlayerIsLedThroughTheFirstStageAndTheTalentsOnce) {
  HeadlessGame game(12345, true);
  TutorialPlay play(game.Host(), [&game] { game.Loop().Step(); });
  ASSERT_TRUE(WaitForHub(game.Host(), [&game] { game.Loop().Step(); }));

  // The hub: the arrow on Play; the talents button kept locked by its blocker.
  ASSERT_TRUE(play.RunUntil([&] { return play.Shown(kPlayArrow); })) << "no arrow on Play";
  EXPECT_EQ(play.Current(), "Step_Play");
  auto* talents = game.Host().Ui().Find(kTalentsButton);
  ASSERT_NE(talents, nullptr);
  EXPECT_TRUE(talents->Get<SLT::TutorialBlockerBottomButton>()->IsLocked());
  EXPECT_FALSE(talents->Get<Engine::Ui::Image>()->PointerHits());

  // Play loads the first stage: the movement text.
  ASSERT_TRUE(PlayFromHub(game.Host(), [&game] { game.Loop().Step(); }));
  ASSERT_TRUE(play.RunUntil([&] { return play.Current() == "Step_Move"; })) << play.Current();
  ASSERT_TRUE(play.RunUntil([&] { return !play.WorldTexts().empty(); }));
  EXPECT_EQ(play.WorldTexts(), std::vector<std::string>{"Move with WASD or the stick"});

  // The first crystals picked up: the arrow to the enemies and its text.
  int frame = 0;
  ASSERT_TRUE(play.RunUntil(
      [&] {
        if (++frame % 30 == 0) (void)play.KillOne();
        return play.Current() == "Step_Enemies";
      },
      3600))
      << play.Current();
  play.RunUntil([] { return false; }, 2);
  EXPECT_EQ(play.WorldArrows(), 1);
  EXPECT_EQ(play.WorldTexts(), std::vector<std::string>{"Enemies ahead! Go to the ring"});

  // The first two level-ups offer the dictated cards.
  play.GainLevel();
  EXPECT_EQ(play.LevelUpOffer(), (std::vector<std::string>{"front_arrow", "strength", "multishot"}));
  EXPECT_FALSE(play.Shown(kLevelUpAdvert)) << "no re-roll of dictated cards";
  ASSERT_TRUE(play.RunUntil([&] { return play.Current() == "Step_LevelUp"; }));
  EXPECT_EQ(play.WorldArrows(), 0) << "the arrow went with its step";
  ASSERT_TRUE(play.ClickWhenShown(std::string(kLevelUp) + "/Panel/Cards/Card0"));
  play.RunUntil([&] { return !play.Shown(kLevelUp); });
  const auto tutorial = Service<SLT::TutorialManager>();
  EXPECT_EQ(tutorial->ReceivedAbilities().at(1).AbilityId, "front_arrow");
  EXPECT_TRUE(tutorial->IsStepCompleted("Step_LevelUp"));
  play.GainLevel();
  EXPECT_EQ(play.LevelUpOffer(), (std::vector<std::string>{"multishot", "ricochet", "swiftness"}));
  ASSERT_TRUE(play.ClickWhenShown(std::string(kLevelUp) + "/Panel/Cards/Card0"));
  play.RunUntil([&] { return !play.Shown(kLevelUp); });

  // The stage ends; the arrow points at the results' "tap to continue".
  ASSERT_TRUE(play.KillBoss());
  ASSERT_TRUE(play.RunUntil(
      [&] {
        if (play.Shown(kLevelUp)) (void)play.ui_.Click(std::string(kLevelUp) + "/Panel/Cards/Card0");
        return play.Current() == "Step_Finish";
      },
      1800))
      << play.Current();
  ASSERT_TRUE(play.RunUntil([&] { return play.Shown(std::string(kFinishClose) + "/TutorialSelectArrow"); }));
  // Whatever the battle drew, these results offer no advert: their tap is the way on, as the arrow says.
  EXPECT_FALSE(play.Shown(Tests::WindowPaths::FinishBattleWindow::kFinishViewButtons));
  ASSERT_TRUE(play.ClickWhenShown(kFinishClose));
  EXPECT_TRUE(Service<SLT::TutorialManager>()->IsStepCompleted("Step_Finish"));
  ASSERT_TRUE(play.TapTheResultsAway());

  // Back in the hub: the arrow on the talents side button, which its blocker opened at the step's start.
  ASSERT_TRUE(WaitForHub(
      game.Host(), [&game] { game.Loop().Step(); }, 1800));
  ASSERT_TRUE(play.RunUntil([&] { return play.Shown(kTalentsArrow); })) << play.Current();
  EXPECT_EQ(play.Current(), "Step_Talent_1");
  talents = game.Host().Ui().Find(kTalentsButton);
  EXPECT_FALSE(talents->Get<SLT::TutorialBlockerBottomButton>()->IsLocked());
  EXPECT_FALSE(play.Shown(kPlayArrow));
  ASSERT_TRUE(play.ClickWhenShown(kTalentsButton));
  ASSERT_TRUE(play.RunUntil([&] {
    return play.Shown(std::string(kTalentsUpgrade) + "/TutorialSelectArrow");
  })) << play.Current();
  EXPECT_EQ(play.Current(), "Step_Talent_2");
  EXPECT_TRUE(Service<SLT::TutorialManager>()->IsEnable()) << "a step is still to be done";
  // The crystals earned on the way pay for the upgrade the arrow points at.
  const auto talentRules = Service<CL::Talents::TalentManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  ASSERT_EQ(talentRules->Level(), 0);
  ASSERT_EQ(talentRules->CurrencyType(), CL::Currency::CurrencyType::Soft);
  const int64_t earned = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  const int32_t price = talentRules->CurrencyCost();
  EXPECT_GE(earned, price) << "the first stage pays for the first talent";
  ASSERT_TRUE(play.ClickWhenShown(kTalentsUpgrade));
  ASSERT_TRUE(play.RunUntil([&] { return !Service<SLT::TutorialManager>()->IsEnable(); }));
  EXPECT_EQ(play.Current(), "");
  EXPECT_EQ(talentRules->Level(), 1) << "the press the step waited for bought the upgrade";
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), earned - price);
  for (const auto& step : Service<SLT::TutorialManager>()->Steps())
    EXPECT_TRUE(step->IsCompleted()) << step->StepName();

  // The next start: every step loads completed, none starts, no pointer shows.
  game.Restart();
  TutorialPlay again(game.Host(), [&game] { game.Loop().Step(); });
  ASSERT_TRUE(WaitForHub(game.Host(), [&game] { game.Loop().Step(); }));
  game.Run(120);
  EXPECT_EQ(again.Current(), "");
  EXPECT_FALSE(again.Shown(kPlayArrow));
  EXPECT_FALSE(again.Shown(kTalentsArrow));
  EXPECT_FALSE(game.Host().Ui().Find(kTalentsButton)->Get<SLT::TutorialBlockerBottomButton>()->IsLocked());
}

// A new player who leaves the first stage from the pause after his first level-up, short of the first
// talent's price: the results' step is done, but the hub leads him to no talent he cannot pay; the talents
// step starts once the wallet holds the price.
TEST(TutorialPlayed, AStageLeftFromThePauseShortOfTheFirstTalentsPriceLeadsToTheTalentsOnlyOnceItIsThere) {
  HeadlessGame game(12345, true);
  TutorialPlay play(game.Host(), [&game] { game.Loop().Step(); });
  ASSERT_TRUE(PlayFromHub(game.Host(), [&game] { game.Loop().Step(); }));
  int frame = 0;
  ASSERT_TRUE(play.RunUntil(
      [&] {
        if (++frame % 30 == 0) (void)play.KillOne();
        return play.Current() == "Step_Enemies";
      },
      3600))
      << play.Current();
  play.GainLevel();
  ASSERT_FALSE(play.LevelUpOffer().empty());
  ASSERT_TRUE(play.ClickWhenShown(std::string(kLevelUp) + "/Panel/Cards/Card0"));
  ASSERT_TRUE(
      play.RunUntil([&] { return Service<SLT::TutorialManager>()->IsStepCompleted("Step_LevelUp"); }));
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const int64_t price = Service<CL::Talents::TalentManager>()->CurrencyCost();
  const int64_t held = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  if (held >= price)
    ASSERT_TRUE(wallet->TryToSpendCurrency(CL::Currency::CurrencyType::Soft, held - price + 1));

  // Out through the pause and its question, then the results.
  ASSERT_TRUE(play.LeaveThroughThePause());
  ASSERT_TRUE(play.RunUntil([&] { return play.Current() == "Step_Finish"; }, 1800)) << play.Current();
  ASSERT_TRUE(play.TapTheResultsAway());
  ASSERT_TRUE(WaitForHub(
      game.Host(), [&game] { game.Loop().Step(); }, 1800));
  ASSERT_LT(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), price);
  EXPECT_TRUE(Service<SLT::TutorialManager>()->IsStepCompleted("Step_Finish"));
  play.RunUntil([] { return false; }, 120);
  EXPECT_NE(play.Current(), "Step_Talent_1");
  EXPECT_FALSE(play.Shown(kTalentsArrow)) << "no arrow to a talent he cannot pay";

  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, price);
  ASSERT_TRUE(play.RunUntil([&] { return play.Shown(kTalentsArrow); })) << play.Current();
  EXPECT_EQ(play.Current(), "Step_Talent_1");
}

// The child: plays a new player's first stage up to the first level-up's pick (the first saving step), then
// goes on fighting and tells the parent once per frame, until it is killed.
[[noreturn]] void PlayPastTheFirstSaveUntilKilled(const std::filesystem::path& dataDir, int out) {
  Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = dataDir});
  Engine::TestLoop* loop = nullptr;
  auto host = MakeGameHost(application, loop);
  TutorialPlay play(*host, [&loop] { loop->Step(); });
  if (!PlayFromHub(*host, [&loop] { loop->Step(); })) ::_exit(3);
  int frame = 0;
  if (!play.RunUntil(
          [&] {
            if (++frame % 30 == 0) (void)play.KillOne();
            return play.Current() == "Step_Enemies";
          },
          3600))
    ::_exit(4);
  play.GainLevel();
  if (play.LevelUpOffer().empty() || !play.ClickWhenShown(std::string(kLevelUp) + "/Panel/Cards/Card0"))
    ::_exit(5);
  if (!play.RunUntil([&] { return Service<SLT::TutorialManager>()->IsStepCompleted("Step_LevelUp"); }))
    ::_exit(6);
  for (;;) {
    if (++frame % 30 == 0) (void)play.KillOne();
    loop->Step();
    const char tick = 'f';
    if (::write(out, &tick, 1) != 1) ::_exit(7);
  }
}

TEST(TutorialPlayed, AGameKilledDuringTheBattleStepsResumesAfterItsLastSavingStep) {
  const TempDir temp;
  KilledChild child([&temp](int out) { PlayPastTheFirstSaveUntilKilled(temp.Path(), out); });
  ASSERT_TRUE(child.Started());
  char tick = 0;
  int seen = 0;
  while (seen < 45 && ::read(child.In(), &tick, 1) == 1) ++seen;
  const int status = child.Kill();
  ASSERT_EQ(seen, 45) << "the child stopped on its own, status " << WEXITSTATUS(status);

  Engine::Application application({.gameName = "RH", .version = "test", .dataFolder = temp.Path()});
  Engine::TestLoop* loop = nullptr;
  auto host = MakeGameHost(application, loop);
  TutorialPlay play(*host, [&loop] { loop->Step(); });
  ASSERT_TRUE(WaitForHub(*host, [&loop] { loop->Step(); }));
  const auto tutorial = Service<SLT::TutorialManager>();
  for (const char* saved : {"Step_Play", "Step_Move", "Step_Enemies", "Step_LevelUp"})
    EXPECT_TRUE(tutorial->IsStepCompleted(saved)) << saved;
  EXPECT_FALSE(tutorial->IsStepCompleted("Step_Finish"));
  EXPECT_EQ(play.Current(), "") << "no step of the hub before the results";
  EXPECT_FALSE(play.Shown(kPlayArrow));
  ASSERT_TRUE(PlayFromHub(*host, [&loop] { loop->Step(); }));
  // The first pool was picked: the next level-up offers the second.
  play.GainLevel();
  EXPECT_EQ(play.LevelUpOffer(), (std::vector<std::string>{"multishot", "ricochet", "swiftness"}));
  ASSERT_TRUE(play.ClickWhenShown(std::string(kLevelUp) + "/Panel/Cards/Card0"));
  // The stage's end brings the results' step: this game runs on the wall clock, on which the boss is still
  // far off, so the player leaves through the pause.
  ASSERT_TRUE(play.LeaveThroughThePause());
  ASSERT_TRUE(play.RunUntil([&] { return play.Current() == "Step_Finish"; }, 1800)) << play.Current();
}

// A player whose level-up cards the tutorial does not dictate (here: a game with the tutorial off) is
// offered one advertised re-roll in the process; watched, it draws a new offer of three.
TEST(TutorialPlayed, ALevelUpTheTutorialDoesNotDictateOffersTheAdvertisedReroll) {
  HeadlessGame game(12345, false);
  TutorialPlay play(game.Host(), [&game] { game.Loop().Step(); });
  ASSERT_TRUE(PlayFromHub(game.Host(), [&game] { game.Loop().Step(); }));
  auto* ads = game.Host().Core().AdsProvider();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(play.RunUntil([&] { return ads->IsInitialized(); })) << "the advertising SDK never started";

  play.GainLevel();
  ASSERT_EQ(play.LevelUpOffer().size(), 3u);
  ASSERT_TRUE(play.Shown(kLevelUpAdvert)) << "no re-roll offered";
  auto* window = game.Host().World().FindObjectOfType<LevelUpWindow>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(play.ClickWhenShown(kLevelUpAdvert));
  ASSERT_TRUE(play.RunUntil([&] { return window->IsWaitingForSpin(); }, 1800))
      << "the advert drew no new offer";
  EXPECT_EQ(play.LevelUpOffer().size(), 3u);
  EXPECT_TRUE(play.Shown(kLevelUp));
  EXPECT_FALSE(play.Shown(kLevelUpAdvert)) << "one re-roll a process";
}

// The first stage of a new player: the movement step and a first fight with ordinary mobs come before its
// boss, who arrives later, in view but clear of the hero, and whose kill wins the stage.
TEST(TutorialPlayed, TheFirstStagesBossComesAfterTheMovementStepAndTheFirstFightAndItsKillWinsTheStage) {
  HeadlessGame game(12345, true);
  TutorialPlay play(game.Host(), [&game] { game.Loop().Step(); });
  ASSERT_TRUE(PlayFromHub(game.Host(), [&game] { game.Loop().Step(); }));
  using Killed = CL::BattleLogic::Events::MonsterKilledEvent;
  EventRecorder<Killed> kills(*Service<CL::Events::EventManager>());
  const auto hero = [&] {
    return game.Host().World().FindObjectOfType<SL::Battle::Player::PlayerController>();
  };
  // The player fights on through the windows; the frames count the stage's time.
  int frames = 0;
  const auto step = [&] {
    play.KeepFighting();
    game.Loop().Step();
    ++frames;
  };
  TutorialPlay stage(game.Host(), step);

  ASSERT_TRUE(stage.RunUntil([&] { return play.Current() == "Step_Move" && !play.WorldTexts().empty(); }));
  EXPECT_EQ(play.WorldTexts(), std::vector<std::string>{"Move with WASD or the stick"});
  EXPECT_EQ(stage.LiveBoss(), nullptr) << "the boss is up with the movement text";
  // The stick moves the hero half a second forward, with no boss about.
  ASSERT_NE(hero(), nullptr);
  const Common::Vector3 start = hero()->GetTransform().Position();
  game.Host().InputAxes().SetRaw(Engine::InputAxes::kStickVertical, 1.0f);
  stage.RunUntil([] { return false; }, 30);
  game.Host().InputAxes().SetRaw(Engine::InputAxes::kStickVertical, 0.0f);
  EXPECT_GT(glm::distance(start, hero()->GetTransform().Position()), 1.0f);
  EXPECT_EQ(stage.LiveBoss(), nullptr) << "the boss came while the hero learned to move";

  // The first mobs fall to the hero's fire before any boss is up.
  ASSERT_TRUE(
      stage.RunUntil([&] { return stage.LiveBoss() != nullptr || kills.Of<Killed>().size() >= 3; }, 60 * 60));
  ASSERT_EQ(stage.LiveBoss(), nullptr) << "the boss came before the first fight, " << frames / 60 << " s in";
  for (const auto& kill : kills.Of<Killed>()) EXPECT_FALSE(kill.IsBoss) << kill.Name;

  // The boss comes later, clear of the hero.
  ASSERT_TRUE(stage.RunUntil([&] { return stage.LiveBoss() != nullptr; }, 60 * 60)) << "no boss in a minute";
  EXPECT_GE(frames, 20 * 60) << "the boss came " << frames / 60 << " s into the stage";
  const float away =
      glm::distance(stage.LiveBoss()->GetTransform().Position(), hero()->GetTransform().Position());
  EXPECT_GE(away, 2.0f) << "the boss arrived on top of the hero";

  // The hero's fire fells him, and that kill wins the stage: the results show.
  const auto bossKilled = [&] {
    const auto& all = kills.Of<Killed>();
    return std::any_of(all.begin(), all.end(), [](const Killed& kill) { return kill.IsBoss; });
  };
  ASSERT_TRUE(stage.RunUntil(bossKilled, 60 * 60)) << "the boss never fell";
  ASSERT_TRUE(
      stage.RunUntil([&] { return play.Shown(Tests::WindowPaths::FinishBattleWindow::kWindow); }, 1800));
  EXPECT_EQ(Service<SLT::TutorialManager>()->StageCompleted(), 0);
}

}  // namespace
}  // namespace TW::RH::Tests::Tutorial
