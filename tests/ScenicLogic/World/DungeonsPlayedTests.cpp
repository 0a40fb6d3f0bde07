// The dungeons of chapter_1, in the played game: the hero walks through an entrance's preload trigger and
// into the entrance, enters the crypt from its window, clears it and walks out through the opened exit;
// the entrance is then on cooldown until the clock passes it. In the lair he dies, restarts for an advert
// at its start, dies again and loses the run. A quit inside the crypt restarts it after the next load.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "Engine/GameObject.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"
#include "ScenicLogic/Battle/Dungeons/DungeonRespawnTimer.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsCache.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonPlace.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/ScreenBox.h"
#include "ScenicLogic/UI/NavigationArrow.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Battle::Dungeons::Dungeon;
using SL::Battle::Dungeons::DungeonsController;
using SL::Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace;

// The tests drive the game through its windows: they poll these panel paths with Shown, and reach
// a child by appending its name, as in kEnter plus "/enterButton". The fixture's helpers look up
// the entrance, controller, rules and hero's health on demand, so they stay usable after a revive
// or a restart of the game. Waits are counted in frames at 60 to the second, and cooldowns pass by
// moving the wall clock.
constexpr const char* kEnter = Tests::WindowPaths::DungeonEnterWindow::kPanel;
constexpr const char* kRestart = Tests::WindowPaths::DungeonRestartWindow::kPanel;
constexpr const char* kRevive = Tests::WindowPaths::ReviveWindow::kPanel;

// Where the hero stands and faces at the moment a run is won, after the controller has moved him (it
// hears the event first); his aim may turn him towards an enemy on the next frame.
struct ExitWatch : TW::RH::CoreLogic::Events::Receiver {
  // Takes a function instead of a transform, so the hero is looked up when the event arrives and
  // not when the watch is built.
  explicit ExitWatch(std::function<TW::RH::Engine::Transform&()> hero) : hero(std::move(hero)) {}
  // Copies both values during the event, since the transform itself goes on changing in the frames
  // that follow.
  void OnComplete(const CL::Dungeons::Events::CompleteDungeonBattleEvent& /*event*/) {
    position = hero().Position();
    rotation = hero().Rotation();
  }
  std::function<TW::RH::Engine::Transform&()> hero;
  Vector3 position{0.0f};
  // The identity rotation, with w first. It and the zero position remain until a run is won, so
  // wait for the win before comparing them.
  TW::RH::Common::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class PlayedDungeons : public PlayedWorldBed {
 protected:
  // Searches the world on each call and returns null if no place has the id. A pointer from it
  // belongs to the loaded stage, so fetch it again after the stage may have been re-entered.
  [[nodiscard]] DungeonPlace* Entrance(const std::string& id) const {
    std::vector<DungeonPlace*> places;
    host_->World().FindObjectsOfType(places);
    for (DungeonPlace* place : places)
      if (place->DungeonId() == id) return place;
    return nullptr;
  }
  // Dereferences the instance unchecked, so a stage must be loaded first; the tests begin with
  // EnterStage for that reason.
  [[nodiscard]] static DungeonsController& Controller() { return *DungeonsController::Instance(); }
  [[nodiscard]] CL::Dungeons::DungeonsManager& Rules() const {
    return *Service<CL::Dungeons::DungeonsManager>();
  }
  // Exists comes first so that IsActive is asked about a present element. False therefore means
  // either not built or built but hidden, and a negative check passes in both cases.
  [[nodiscard]] bool Shown(const std::string& path) const {
    const TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
    return ui.Exists(path) && ui.IsActive(path);
  }
  // True does not mean that the button acted: during the cooldown the click on the switched-off
  // enter button also returns true and yields just a message.
  bool Click(const std::string& path) { return TW::RH::Engine::Ui::UiTestDriver(host_->Ui()).Click(path); }
  [[nodiscard]] bool Interactable(const std::string& path) const {
    return TW::RH::Engine::Ui::UiTestDriver(host_->Ui()).Interactable(path);
  }
  [[nodiscard]] std::string Text(const std::string& path) const {
    return TW::RH::Engine::Ui::UiTestDriver(host_->Ui()).Text(path);
  }
  // Goes through the current player on each call, so no characteristic is kept from a hero of an
  // earlier load.
  [[nodiscard]] std::shared_ptr<CL::Characteristics::IBaseHealthCharacteristic> Health() const {
    return Battle()->Player()->HealthCharacteristic();
  }
  [[nodiscard]] bool Alive() const { return Health()->IsAlive(); }
  // The hero walks through the preload trigger (beside the entrance) and into the entrance.
  void WalkIn(DungeonPlace& place) {
    // The order matters: the first stop, 1.2 units short, is where the preload is expected to
    // begin, and the second is the entrance itself, which opens the window.
    Place(place.GetTransform().Position() + Vector3(0.0f, 0.0f, -1.2f));
    Place(place.Entrance()->GetTransform().Position());
  }
  // The hero steps off the entrance, to its side.
  void StepAside(DungeonPlace& place) { Place(place.GetTransform().Position() + Vector3(0.0f, 0.0f, -3.0f)); }
  // Opens the entry window at the entrance and enters; true once the hero stands in the dungeon.
  ::testing::AssertionResult EnterDungeon(DungeonPlace& place) {
    // Asks for the enter button to be on before clicking, because a click during the cooldown
    // would be accepted without starting a run and would show up later as a missing dungeon.
    WalkIn(place);
    if (!RunUntil([&] { return Shown(kEnter); }, 120))
      return ::testing::AssertionFailure() << "no entry window";
    if (!Interactable(std::string(kEnter) + "/enterButton"))
      return ::testing::AssertionFailure() << "the enter button is off";
    Click(std::string(kEnter) + "/enterButton");
    // Both conditions are needed: the dungeon may be placed while the entry window is still up,
    // and callers go on to act in the dungeon.
    if (!RunUntil([&] { return Controller().CurrentDungeon() != nullptr && !Shown(kEnter); }, 120))
      return ::testing::AssertionFailure() << "no dungeon placed";
    // Two further frames before callers read the hero's position or move him.
    Run(2);
    return ::testing::AssertionSuccess();
  }
  // The live enemies of the dungeon area.
  [[nodiscard]] std::vector<SL::Battle::Entities::Enemies::EnemyController*> DungeonEnemies() const {
    std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies, found;
    host_->World().FindObjectsOfType(enemies);
    // Tells dungeon enemies from the stage's by position alone. The crypt puts the hero near x =
    // 300, so a limit of 200 lies well short of it; a dungeon placed at a lower x would need
    // another limit.
    for (auto* enemy : enemies)
      if (enemy->IsAlive() && enemy->GetTransform().Position().x > 200.0f) found.push_back(enemy);
    return found;
  }
  // Kills what spawns until `done`.
  bool KillUntil(const std::function<bool()>& done, int frames = 1200) {
    // The killing happens inside the polled condition, and before done() is asked, so the answer
    // already reflects this check's kills. Enemies are collected anew each time, which catches
    // later spawns. The default 1200 frames are 20 seconds.
    return RunUntil(
        [&] {
          // DungeonEnemies returns its own vector, so whatever a kill adds to or removes from the
          // world does not disturb this loop.
          for (auto* enemy : DungeonEnemies()) enemy->Kill();
          return done();
        },
        frames);
  }
  // The battle windows up, by name, for failure messages.
  [[nodiscard]] std::string ActiveWindows() const {
    std::string names;
    // Without the root the result is an empty string, so this can be used in a failure message at
    // any moment.
    if (const auto* root = host_->Ui().Find("BattleWindows"))
      for (const auto& child : root->Children())
        if (child->ActiveInHierarchy()) names += child->Name() + " ";
    return names;
  }
  // After a lost run the death goes on as anywhere in the chapter: the revive offer (taken here, for an
  // advert), or, as the session's first death offers none, the end of the run and a new one from the hub.
  ::testing::AssertionResult RiseAgain() {
    // Waits for whichever ending comes first, up to 10 seconds. The unloaded chapter is the sign
    // that no revive was offered.
    if (!RunUntil([&] { return Shown(kRevive) || !Battle()->IsChapterLoaded(); }, 600))
      return ::testing::AssertionFailure()
             << "neither the revive offer nor the end of the run; " << ActiveWindows();
    // This branch loads the stage anew, so entrance and enemy pointers taken before RiseAgain must
    // not be used after it.
    if (!Shown(kRevive)) return EnterStage();
    // This way back depends on the advert being rewarded, so a test that made adverts fail has to
    // restore the outcome before calling RiseAgain.
    Click(std::string(kRevive) + "/ads/button");
    if (!RunUntil([&] { return Alive() && !Shown(kRevive); }, 600))
      return ::testing::AssertionFailure() << "the revive advert did not bring him back";
    return ::testing::AssertionSuccess();
  }
  void SetAdverts(SL::Advertisement::LocalAdOutcome outcome) {
    host_->Core().AdNetwork()->SetOutcome(outcome);
  }
};

// Enters step by step instead of through EnterDungeon, because it checks the preload between the
// two moves and the window's contents before the click.
TEST_F(PlayedDungeons, TheHeroClearsTheCryptWalksOutAndFindsTheEntranceOnCooldownUntilTheClockPassesIt) {
  ASSERT_TRUE(EnterStage());
  DungeonPlace* place = Entrance("crypt");
  ASSERT_NE(place, nullptr);
  // Listens from before the entry, so the start count of 1 checked further down covers the whole
  // test: reopening the window or pressing Enter during the cooldown must not add to it.
  EventRecorder<CL::Dungeons::Events::StartDungeonBattleEvent,
                CL::Dungeons::Events::CompleteDungeonBattleEvent>
      events(*host_->Core().EventManager());
  Place(place->GetTransform().Position() + Vector3(0.0f, 0.0f, -1.2f));
  EXPECT_TRUE(place->IsDungeonPreloaded()) << "the wider trigger loads the template ahead";
  // The preload flag is expected at once, while the template itself gets up to 60 frames to reach
  // the cache.
  ASSERT_TRUE(RunUntil([&] { return Controller().Cache().IsLoaded("crypt"); }, 60));

  Place(place->Entrance()->GetTransform().Position());
  ASSERT_TRUE(RunUntil([&] { return Shown(kEnter); }, 120));
  EXPECT_EQ(Text(std::string(kEnter) + "/timer"), "");
  EXPECT_TRUE(Shown(std::string(kEnter) + "/Difficulty/step0/flame")) << "the first step is the current one";
  EXPECT_FALSE(Shown(std::string(kEnter) + "/Difficulty/step1/item"));
  EXPECT_FALSE(Shown(std::string(kEnter) + "/BossDifficulty"));
  Click(std::string(kEnter) + "/enterButton");
  ASSERT_TRUE(RunUntil([&] { return Controller().CurrentDungeon() != nullptr; }, 60));
  Run(2);
  Dungeon* crypt = Controller().CurrentDungeon();
  EXPECT_EQ(crypt->Id(), "crypt");
  EXPECT_EQ(Rules().CurrentDungeon(), "crypt");
  EXPECT_NEAR(Hero().Position().x, 300.0f, 0.5f);
  EXPECT_NEAR(Hero().Position().z, -7.0f, 0.5f);
  // Clearing may take many frames among live enemies; a death would bring up the restart offer and
  // clear the saved run.
  Health()->SetIsDamageEnabled(false);
  // The true lets the search find the arrow although it is inactive here, as the next check
  // expects.
  auto* guide = host_->World().FindObjectOfType<SL::UI::NavigationArrow>(true);
  ASSERT_NE(guide, nullptr);
  EXPECT_FALSE(guide->GetGameObject().ActiveSelf()) << "the chapter's arrow hides in the dungeon";

  ExitWatch watch([this]() -> TW::RH::Engine::Transform& { return Hero(); });
  host_->Core().EventManager()->SubscribeTo<&ExitWatch::OnComplete>(&watch);
  ASSERT_TRUE(KillUntil([&] { return crypt->IsCompleted(); }));
  // Completion is reached with the hero still inside. He is then put 11.5 units along z from the
  // dungeon's centre, into the opened exit, and the win is awaited in the rules' count.
  Place(crypt->GetTransform().Position() + Vector3(0.0f, 0.0f, 11.5f));
  ASSERT_TRUE(RunUntil([&] { return Rules().GetDungeonCompletingCount("crypt") == 1; }, 30));
  Run(2);
  const auto& exit = *place->ExitPoint();
  // The watched position is held to a thousandth, while the live hero below gets 0.3, since he has
  // had frames to move since the event.
  EXPECT_NEAR(watch.position.x, exit.Position().x, 1e-3f);
  EXPECT_NEAR(watch.position.z, exit.Position().z, 1e-3f);
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1. The tolerance of 0.001 allows a turn of about 5 degrees; facing the opposite way would
  // give 0.
  EXPECT_NEAR(std::abs(glm::dot(watch.rotation, exit.Rotation())), 1.0f, 1e-3f) << "facing the exit's way";
  EXPECT_NEAR(Hero().Position().z, exit.Position().z, 0.3f);
  // One win takes the crypt from 1.0 to 1.2.
  EXPECT_FLOAT_EQ(Rules().GetDungeonStatsMultiplier("crypt"), 1.2f);
  EXPECT_EQ(Rules().CurrentDungeon(), "");
  EXPECT_TRUE(guide->GetGameObject().ActiveSelf()) << "and shows again outside";
  EXPECT_EQ(events.Of<CL::Dungeons::Events::CompleteDungeonBattleEvent>().size(), 1u);
  // The instance outlives the win for a while. Once this wait ends, the crypt pointer is no longer
  // to be used.
  ASSERT_TRUE(RunUntil([&] { return Controller().CurrentDungeon() == nullptr; }, 200))
      << ActiveWindows() << " scale " << loop_->GetTime().TimeScale() << " at " << Hero().Position().x << ","
      << Hero().Position().z << " exit " << place->ExitPoint()->Position().x << ","
      << place->ExitPoint()->Position().z << " watched " << watch.position.z;

  // The countdown over the entrance, and the window's, while the cooldown runs.
  Run(240);
  EXPECT_FALSE(place->Timer()->Text().empty())
      << ActiveWindows() << Hero().Position().x << "," << Hero().Position().z;
  EXPECT_EQ(place->Timer()->Text().substr(0, 5), "00:29");
  StepAside(*place);
  WalkIn(*place);
  ASSERT_TRUE(RunUntil([&] { return Shown(kEnter); }, 120));
  EXPECT_FALSE(Interactable(std::string(kEnter) + "/enterButton"));
  EXPECT_EQ(Text(std::string(kEnter) + "/timer").substr(0, 5), "00:29");
  {
    // Enter, pressed while the entrance rests, says why and starts nothing; the countdown lies clear of it.
    const TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
    EXPECT_TRUE(Apart(BoxOf(host_->Ui(), ui.Get(std::string(kEnter) + "/timer")),
                      BoxOf(host_->Ui(), ui.Get(std::string(kEnter) + "/enterButton"))));
    // Created right before the click, so messages sent earlier in the test are not counted.
    EventRecorder<SL::Meta::Meta_SystemMessageEvent> said(*host_->Core().EventManager());
    ASSERT_TRUE(Click(std::string(kEnter) + "/enterButton"));
    Run(2);
    ASSERT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>().size(), 1u);
    EXPECT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>()[0].message, "Window_dungeon_resting");
    EXPECT_TRUE(Shown(kEnter));
    EXPECT_EQ(events.Of<CL::Dungeons::Events::StartDungeonBattleEvent>().size(), 1u);
  }
  EXPECT_TRUE(Shown(std::string(kEnter) + "/Difficulty/step0/item")) << "one completion shows";
  EXPECT_TRUE(Shown(std::string(kEnter) + "/Difficulty/step1/start")) << "the next step opens";
  EXPECT_FALSE(Shown(std::string(kEnter) + "/Difficulty/step1/item"));
  // A full cooldown is added on top of the seconds already gone, so the end is surely passed. The
  // 90 frames after it cover the one-second delay before the next step's item is revealed.
  loop_->WallClock().AdvanceSeconds(1800.0);
  Run(90);
  EXPECT_TRUE(Interactable(std::string(kEnter) + "/enterButton"))
      << "on when the countdown ends, in the window";
  EXPECT_EQ(Text(std::string(kEnter) + "/timer"), "");
  EXPECT_TRUE(Shown(std::string(kEnter) + "/Difficulty/step1/item")) << "revealed a second later";
  EXPECT_TRUE(Shown(std::string(kEnter) + "/Difficulty/step1/flame"));
  Click(std::string(kEnter) + "/closeButton");
  Run(90);
  EXPECT_TRUE(place->IsDungeonAvailable());
  EXPECT_EQ(place->Timer()->Text(), "");
  EXPECT_EQ(events.Of<CL::Dungeons::Events::StartDungeonBattleEvent>().size(), 1u);

  StepAside(*place);
  WalkIn(*place);
  ASSERT_TRUE(RunUntil([&] { return Shown(kEnter); }, 120));
  // Read as soon as the window is up, with no frames in between, so a reveal that played its delay
  // again would fail here.
  EXPECT_TRUE(Shown(std::string(kEnter) + "/Difficulty/step1/item")) << "at once the next time";
  EXPECT_FALSE(Shown(std::string(kEnter) + "/Difficulty/step1/start"));
  Click(std::string(kEnter) + "/closeButton");
  Run(30);
  // Four raises made directly in the rules join the one real win to make five. The window was
  // closed first, and is opened again below to show the new count.
  for (int win = 0; win < 4; ++win) Rules().IncreaseDungeonMonstersStatsMultiplier("crypt");
  StepAside(*place);
  WalkIn(*place);
  ASSERT_TRUE(RunUntil([&] { return Shown(kEnter); }, 120));
  EXPECT_TRUE(Shown(std::string(kEnter) + "/BossDifficulty")) << "five wins: every step is behind";
  EXPECT_FALSE(Shown(std::string(kEnter) + "/Difficulty"));
}

TEST_F(PlayedDungeons, InTheLairTheHeroDiesRestartsForAnAdvertAtItsStartDiesAgainAndLosesTheRun) {
  ASSERT_TRUE(EnterStage());
  DungeonPlace* place = Entrance("lair");
  ASSERT_NE(place, nullptr);
  EventRecorder<CL::Dungeons::Events::FailDungeonBattleEvent> fails(*host_->Core().EventManager());
  ASSERT_TRUE(EnterDungeon(*place));
  Dungeon* lair = Controller().CurrentDungeon();
  ASSERT_NE(lair, nullptr);
  const Vector3 start = lair->PlayerSpawnPoint()->Position();
  // Moves him about 2.2 units off the start, far beyond the 0.3 tolerance used later, so standing
  // at the start after the restart proves that he was put back.
  Place(start + Vector3(1.0f, 0.0f, 2.0f));

  Health()->SetHealth(0.0f);
  // Half a second: too early for the offer. The wait below then allows one second more.
  Run(30);
  EXPECT_FALSE(Shown(kRestart)) << "the offer waits a second";
  ASSERT_TRUE(RunUntil([&] { return Shown(kRestart); }, 60));
  EXPECT_FALSE(Shown(kRevive)) << "the dungeon's offer comes instead of the revive window";
  EXPECT_EQ(Rules().CurrentDungeon(), "") << "a death clears the saved run";
  Click(std::string(kRestart) + "/acceptButton");
  ASSERT_TRUE(RunUntil([&] { return Alive() && !Shown(kRestart); }, 300));
  Run(5);
  EXPECT_NEAR(Hero().Position().x, start.x, 0.3f);
  EXPECT_NEAR(Hero().Position().z, start.z, 0.3f);
  EXPECT_EQ(Controller().CurrentDungeon(), lair) << "the instance stays as it was";
  EXPECT_TRUE(fails.Of<CL::Dungeons::Events::FailDungeonBattleEvent>().empty());

  ASSERT_TRUE(RunUntil([&] { return !Health()->IsRising(); }, 300));
  Health()->SetHealth(0.0f);
  // Two frames are far fewer than the second the first offer took, so a failure recorded by now
  // did not go through another offer.
  Run(2);
  ASSERT_EQ(fails.Of<CL::Dungeons::Events::FailDungeonBattleEvent>().size(), 1u)
      << "a second death fails at once";
  EXPECT_EQ(fails.Of<CL::Dungeons::Events::FailDungeonBattleEvent>()[0].DungeonId, "lair");
  EXPECT_NEAR(Hero().Position().z, place->ExitPoint()->Position().z, 0.3f);
  EXPECT_FLOAT_EQ(Rules().GetDungeonStatsMultiplier("lair"), 1.0f) << "the lair's difficulty never falls";
  // A second and a half, longer than the first offer's delay, so a second offer would have
  // appeared by now.
  Run(90);
  EXPECT_FALSE(Shown(kRestart)) << "no second offer";
  // The restart was this session's first way back: the revive window now offers its own, and stays.
  ASSERT_TRUE(RunUntil([&] { return Shown(kRevive); }, 300)) << ActiveWindows();
  Run(60);
  EXPECT_TRUE(Shown(kRevive)) << "the revive offer closed at once";
  // The first stage's mobs, still about, would shove the risen hero from the exit onto the waves' pad
  // beside it, whose window stops game time: they stand still.
  std::vector<SL::Battle::Entities::Enemies::EnemyController*> mobs;
  host_->World().FindObjectsOfType(mobs);
  for (auto* mob : mobs) mob->StopAI();
  ASSERT_TRUE(RiseAgain());
  // Checked after the hero has risen, because an open window can stop game time and with it the
  // dungeon's removal.
  ASSERT_TRUE(RunUntil([&] { return Controller().CurrentDungeon() == nullptr; }, 200))
      << "removed in game time; windows up: " << ActiveWindows();
}

// Both cases run in one session, so the losses add up: the multiplier goes from 1.0 to 0.9 and
// then to 0.8.
TEST_F(PlayedDungeons, ADeclinedOrFailedRestartLosesTheRunAndLowersTheCrypt) {
  const struct {
    const char* name;
    bool accept;
    SL::Advertisement::LocalAdOutcome advert;
    // Whether the connection message is expected as the last system message.
    bool message;
  } cases[] = {{"declined", false, SL::Advertisement::LocalAdOutcome::RewardThenHidden, false},
               {"failed advert", true, SL::Advertisement::LocalAdOutcome::DisplayFailure, true}};
  ASSERT_TRUE(EnterStage());
  float expected = 1.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fetched on each pass, as RiseAgain may have loaded the stage anew since the last one.
    DungeonPlace* place = Entrance("crypt");
    ASSERT_NE(place, nullptr);
    // A fresh recorder per pass, so the wait for exactly one failure concerns this run alone.
    EventRecorder<CL::Dungeons::Events::FailDungeonBattleEvent, SL::Meta::Meta_SystemMessageEvent> events(
        *host_->Core().EventManager());
    SetAdverts(c.advert);
    StepAside(*place);
    // Moves the clock by the whole cooldown, so nothing from an earlier run can keep the enter
    // button off; the 70 frames give the entrance over a second to notice.
    loop_->WallClock().AdvanceSeconds(1800.0);
    Run(70);
    ASSERT_TRUE(EnterDungeon(*place));
    // After the previous pass the hero may still be rising, so the next death waits for that to
    // end.
    ASSERT_TRUE(RunUntil([&] { return !Health()->IsRising(); }, 300));
    Health()->SetHealth(0.0f);
    ASSERT_TRUE(RunUntil([&] { return Shown(kRestart); }, 120))
        << ActiveWindows() << " alive " << Alive() << " offering " << Controller().IsOfferingRestart();
    Click(std::string(kRestart) + (c.accept ? "/acceptButton" : "/rejectButton"));
    ASSERT_TRUE(RunUntil(
        [&] { return events.Of<CL::Dungeons::Events::FailDungeonBattleEvent>().size() == 1u; }, 300));
    expected -= 0.1f;
    EXPECT_NEAR(Rules().GetDungeonStatsMultiplier("crypt"), expected, 1e-5f);
    const auto& messages = events.Of<SL::Meta::Meta_SystemMessageEvent>();
    // Compares two truth values, so the message must appear in the failed case and must not be the
    // last one in the declined case. No messages at all counts as false, and back() is not reached
    // then.
    EXPECT_EQ(!messages.empty() && messages.back().message == "Window_shop_system_connection", c.message);
    // Must come before RiseAgain, whose revive may itself need a rewarded advert; with the display
    // failure still set he would not get up.
    SetAdverts(SL::Advertisement::LocalAdOutcome::RewardThenHidden);
    ASSERT_TRUE(RiseAgain());
    SetAdverts(SL::Advertisement::LocalAdOutcome::RewardThenHidden);
  }
}

TEST_F(PlayedDungeons, AQuitInsideTheCryptRestartsItAfterTheNextLoad) {
  ASSERT_TRUE(EnterStage());
  ASSERT_TRUE(EnterDungeon(*Entrance("crypt")));
  // A death before the quit would clear the saved run, leaving nothing to restart.
  Health()->SetIsDamageEnabled(false);
  Stop();
  // Starts again with the clock one minute on, given in milliseconds.
  StartLater(60'000);
  ASSERT_TRUE(EnterStage());
  // Nobody walks to the entrance or presses Enter here: the dungeon has to appear from the saved
  // run alone.
  ASSERT_TRUE(RunUntil([&] { return Controller().CurrentDungeon() != nullptr; }, 120))
      << "saved " << Rules().CurrentDungeon() << " windows " << ActiveWindows() << " place "
      << (Entrance("crypt") != nullptr);
  Run(5);
  EXPECT_EQ(Controller().CurrentDungeon()->Id(), "crypt");
  EXPECT_NEAR(Hero().Position().x, 300.0f, 0.5f);
  // The restarted run is still saved, so the id is expected to remain after the dungeon is back.
  EXPECT_EQ(Rules().CurrentDungeon(), "crypt");
}

}  // namespace
}  // namespace TW::RH::Tests::World
