// The chapter world played from a committed save of a hero of level 16 with bones and currency, so that
// every gate and mode is open: the arrow and the level-3 gate, a mob-wave run to its first checkpoint, the
// crypt, an arena duel, the festival's pinata fight and one stage of hide-and-seek, one advert watched and
// one closed early, the map's teleports to a dungeon, to the hub (where the base's offer comes up) and to
// chapter_2, the walk-in teleport back, the level-5 gate of the next stage, and the device clock moved
// across the daily reset and the end of a recurring event.
//
// The session is a list of legs. Where the way to a leg's place is short and clear, the harness walks the
// hero there with the stick, straight at each turn of the way, as a thumb steers; where it is long or
// crosses zones that would open other windows, it puts him there (each such place says why). In a fight
// it stands in for his aim: it brings the enemies down. The player's part of each leg (the presses, the
// clock's jumps, the ad network's answers) is the script in tests/fixtures/ScriptedWorld/second/input.json.
// Two runs, each in a fresh process, give the same bus records, saves, analytics lines and store ledger,
// and these match the golden files beside the script:
//
//   RH_UPDATE_GOLDEN=1 ./build/release/tests/ScenicLogicTests --gtest_filter='ScriptedWorldSecondPart.*'
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "CoreLogic/Festivals/FestivalMiniGameType.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/GameModes/MobsWave/MobsWaveEvents.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/QuestEvents.h"
#include "CoreLogic/RecurringInGameEvents/RecurringInGameEvents.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "Engine/GameObject.h"
#include "Engine/InputAxes.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Golden.h"
#include "InputScript.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlWindow.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectBase.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/FakePlayerController.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/UI/FakeMultiplayerTrigger.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveController.h"
#include "ScenicLogic/Battle/GameModes/MobsWave/MobsWaveEnter.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonPlace.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/BattleEventLog.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/LocationMap/Markers/DungeonMapMarker.h"
#include "ScenicLogic/LocationMap/Markers/HubMapMarker.h"
#include "ScenicLogic/Meta/UI/Windows/ChapterSelectWindow/ChapterTeleport.h"
#include "ScenicLogic/ScreenBox.h"
#include "ScenicLogic/TamberWorks/LocationMapEvents.h"
#include "ScenicLogic/UI/NavigationArrow.h"
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using SL::Battle::Dungeons::DungeonsController;
using SL::Battle::Entities::Enemies::EnemyController;
using SL::Battle::GameModes::FakeMultiplayer::ArenaController;
using SL::Battle::GameModes::FakeMultiplayer::DuelState;
using SL::Battle::UI::WindowManagement::Windows::Dungeons::DungeonPlace;

fs::path SecondPartFixtures() {
  return FixturesDir() / "ScriptedWorld" / "second";
}

// The world's records beside the battle's, as the session's log lines describe them.
struct WorldRecords : Scripted::BattleRecords {
  using BattleRecords::Fields;
  static Json Fields(const SL::Battle::OpenGate& e) { return {{"event", "OpenGate"}, {"Name", e.Name}}; }
  static Json Fields(const SL::Battle::ReturnToBaseEvent&) { return {{"event", "ReturnToBaseEvent"}}; }
  static Json Fields(const SL::Battle::LeaveFromBaseEvent&) { return {{"event", "LeaveFromBaseEvent"}}; }
  static Json Fields(const CL::GameModes::MobsWave::StartWaveEvent& e) {
    return {{"event", "StartWaveEvent"}, {"WaveIndex", e.WaveIndex}, {"BossWave", e.BossWave}};
  }
  static Json Fields(const CL::GameModes::MobsWave::CompleteWaveEvent& e) {
    return {{"event", "CompleteWaveEvent"},
            {"IsLastWave", e.IsLastWave},
            {"CheckpointWave", e.CheckpointWave},
            {"ResultPercent", e.ResultPercent}};
  }
  static Json Fields(const CL::Dungeons::Events::StartDungeonBattleEvent& e) {
    return {{"event", "StartDungeonBattleEvent"}, {"DungeonId", e.DungeonId}};
  }
  static Json Fields(const CL::Dungeons::Events::CompleteDungeonBattleEvent& e) {
    return {{"event", "CompleteDungeonBattleEvent"}, {"DungeonId", e.DungeonId}};
  }
  static Json Fields(const CL::ArenaFightEndedEvent& e) {
    return {{"event", "ArenaFightEndedEvent"}, {"HasPlayerWin", e.HasPlayerWin}, {"AssetName", e.AssetName}};
  }
  static Json Fields(const ::TamberWorks::MapLocationTeleportEvent& e) {
    return {{"event", "MapLocationTeleportEvent"}, {"LocationType", e.LocationType}};
  }
  static Json Fields(const CL::Advertisement::Events::RewardedAdComplete& e) {
    return {{"event", "RewardedAdComplete"}, {"Placement", e.Placement}, {"Amount", e.Amount}};
  }
  static Json Fields(const SL::Advertisement::LocalAdShownEvent& e) {
    return {{"event", "LocalAdShownEvent"}, {"Shown", e.Shown}, {"Placement", e.Placement}};
  }
  static Json Fields(const CL::OfferWindowShowedEvent& e) {
    return {{"event", "OfferWindowShowedEvent"}, {"WindowName", e.WindowName}};
  }
  static Json Fields(const CL::DailyQuests::Events::DailyQuestsReloadedEvent&) {
    return {{"event", "DailyQuestsReloadedEvent"}};
  }
  static Json Fields(const CL::RecurringInGameEvents::StartRecurringInGameEvent& e) {
    return {{"event", "StartRecurringInGameEvent"}, {"EventId", e.EventId}};
  }
  static Json Fields(const CL::RecurringInGameEvents::CompleteRecurringInGameEvent& e) {
    return {{"event", "CompleteRecurringInGameEvent"}, {"EventId", e.EventId}};
  }
  static Json Fields(const CL::Festivals::StartFestivalMiniGameEvent& e) {
    return {
        {"event", "StartFestivalMiniGameEvent"},
        {"MiniGameType", e.MiniGameType == CL::Festivals::MiniGameType::Pinata ? "Pinata" : "HideAndSeek"}};
  }
  static Json Fields(const CL::Festivals::CompleteFestivalPinataMiniGameEvent& e) {
    return {{"event", "CompleteFestivalPinataMiniGameEvent"},
            {"Result", e.Result},
            {"IsPlayerAlive", e.IsPlayerAlive},
            {"Type", std::string(TW::RH::Common::EnumToString(e.Type))}};
  }
  static Json Fields(const CL::Festivals::CompleteFestivalHideAndSeekStageEvent& e) {
    return {{"event", "CompleteFestivalHideAndSeekStageEvent"}, {"StageIndex", e.StageIndex}};
  }
};

using WorldEventLog = Scripted::EventLogWith<
    WorldRecords, CL::BattleLogic::Events::BattleStartedEvent, TW::RH::ScenicLogic::StageLoadedEvent,
    CL::LevelChangedEvent, CL::BattleLogic::Events::MonsterKilledEvent, CL::BattleLogic::Events::PlayerDeath,
    SL::Battle::BattleShowWindowEvent, SL::Battle::OpenGate, SL::Battle::ReturnToBaseEvent,
    SL::Battle::LeaveFromBaseEvent, CL::GameModes::MobsWave::StartWaveEvent,
    CL::GameModes::MobsWave::CompleteWaveEvent, CL::Dungeons::Events::StartDungeonBattleEvent,
    CL::Dungeons::Events::CompleteDungeonBattleEvent, CL::ArenaFightEndedEvent,
    ::TamberWorks::MapLocationTeleportEvent, CL::Advertisement::Events::RewardedAdComplete,
    SL::Advertisement::LocalAdShownEvent, CL::OfferWindowShowedEvent,
    CL::DailyQuests::Events::DailyQuestsReloadedEvent, CL::RecurringInGameEvents::StartRecurringInGameEvent,
    CL::RecurringInGameEvents::CompleteRecurringInGameEvent, CL::Festivals::StartFestivalMiniGameEvent,
    CL::Festivals::CompleteFestivalPinataMiniGameEvent, CL::Festivals::CompleteFestivalHideAndSeekStageEvent>;

// What a run leaves: file name (below the data folder) -> its text.
using RunFiles = std::map<std::string, std::string>;

class ScriptedWorldSecondPart : public PlayedWorldBed {
 protected:
  // Each run starts its own game, in a child process.
  void SetUp() override { utcOffsetMinutes_ = 10 * 60; }

  // The legs' scripts, by leg name.
  static std::map<std::string, InputScript> LoadLegs() {
    const Json document = Json::parse(ReadText(SecondPartFixtures() / "input.json"));
    std::map<std::string, InputScript> legs;
    for (const auto& [name, leg] : document.at("legs").items())
      legs.emplace(name, InputScript::Parse(leg.dump()));
    return legs;
  }

  [[nodiscard]] TW::RH::Engine::Ui::UiTestDriver Ui() const {
    return TW::RH::Engine::Ui::UiTestDriver(host_->Ui());
  }
  [[nodiscard]] bool Shown(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  template <class T>
  [[nodiscard]] std::vector<T*> All() const {
    std::vector<T*> found;
    host_->World().FindObjectsOfType(found, true);
    return found;
  }
  [[nodiscard]] size_t Logged(std::string_view what) const {
    size_t count = 0;
    for (const auto& line : log_->Lines()) count += line.find(what) != std::string::npos ? 1 : 0;
    return count;
  }
  [[nodiscard]] DungeonPlace* Dungeon(const std::string& id) const {
    for (DungeonPlace* place : All<DungeonPlace>())
      if (place->DungeonId() == id) return place;
    return nullptr;
  }
  [[nodiscard]] SL::LocationMap::Markers::DungeonMapMarker* DungeonMarker(const std::string& id) const {
    for (auto* marker : All<SL::LocationMap::Markers::DungeonMapMarker>()) {
      const auto* parent = marker->GetTransform().Parent();
      const auto* place = parent != nullptr ? parent->GetGameObject().GetComponent<DungeonPlace>() : nullptr;
      if (place != nullptr && place->DungeonId() == id) return marker;
    }
    return nullptr;
  }
  [[nodiscard]] SL::Meta::UI::Windows::ChapterSelectWindow::ChapterTeleport* Teleport(
      const std::string& chapter) const {
    for (auto* teleport : All<SL::Meta::UI::Windows::ChapterSelectWindow::ChapterTeleport>())
      if (teleport->chapterId == chapter && teleport->GetGameObject().ActiveInHierarchy()) return teleport;
    return nullptr;
  }
  [[nodiscard]] std::string WindowsUp() const {
    std::string names;
    if (const auto* root = host_->Ui().Find("BattleWindows"))
      for (const auto& child : root->Children())
        if (child->ActiveInHierarchy()) {
          names += child->Name() + " (";
          for (const auto& part : child->Children())
            if (part->ActiveInHierarchy()) names += part->Name() + " ";
          names += ") ";
        }
    return names;
  }
  [[nodiscard]] std::string StageLevel() const {
    const auto* stage = Battle()->CurrentStageData();
    return Battle()->CurrentChapterId() + "/" +
           (stage != nullptr && stage->LevelData ? stage->LevelData->Id() : "-");
  }
  [[nodiscard]] bool OnStageOf(const std::string& chapter) const {
    return Battle()->CurrentChapterId() == chapter && Tests::StageIsLoaded(*host_) &&
           Tests::LoadingScreenIsGone(*host_);
  }
  // The harness's stand-in for the hero's aim: the live enemies within `radius` of `centre` fall, and
  // the hero keeps his health, so that a leg does not hang on his dodging.
  void BringDown(const Vector3& centre, float radius) {
    if (auto* hero = Root() != nullptr ? Root()->PlayerController() : nullptr;
        hero != nullptr && hero->BaseHealthCharacteristic() != nullptr &&
        hero->BaseHealthCharacteristic()->IsAlive())
      hero->SetFullHealth();
    for (auto* enemy : All<EnemyController>()) {
      const Vector3 at = enemy->GetTransform().Position();
      if (enemy->IsAlive() && enemy->GetGameObject().ActiveInHierarchy() &&
          std::hypot(at.x - centre.x, at.z - centre.z) < radius)
        enemy->Kill();
    }
  }

  [[nodiscard]] SL::Battle::Festivals::MiniGames::FestivalMiniGameEnter* FestivalEntrance(
      CL::Festivals::MiniGameType type) const {
    for (auto* entrance : All<SL::Battle::Festivals::MiniGames::FestivalMiniGameEnter>())
      if (entrance->Type() == type) return entrance;
    return nullptr;
  }
  // Walks the hero with the stick, as a thumb steers him: straight at each of `stops` in turn until he
  // is within a step of it, then the stick is let go. Ends early once `arrived` holds (a zone he walks
  // into can hold the game before he reaches its middle). Throws when a stop takes over 10 s.
  void WalkThrough(const std::vector<Vector3>& stops, const std::function<bool()>& arrived = {}) {
    auto& axes = host_->InputAxes();
    const auto steer = [&axes](float x, float z) {
      axes.SetRaw(TW::RH::Engine::InputAxes::kStickHorizontal, x);
      axes.SetRaw(TW::RH::Engine::InputAxes::kStickVertical, z);
    };
    for (const Vector3& stop : stops) {
      for (int frame = 0;; ++frame) {
        if ((arrived && arrived()) || Root() == nullptr || Root()->PlayerController() == nullptr) break;
        const Vector3 to = stop - Hero().Position();
        const float distance = std::hypot(to.x, to.z);
        if (distance < 0.25f) break;
        if (frame > 600) {
          steer(0.0f, 0.0f);
          throw InputScriptError("the hero walked 10 s towards (" + std::to_string(stop.x) + ", " +
                                 std::to_string(stop.z) + ") and stands at (" +
                                 std::to_string(Hero().Position().x) + ", " +
                                 std::to_string(Hero().Position().z) + "); windows up: " + WindowsUp());
        }
        steer(to.x / distance, to.z / distance);
        loop_->Step();
      }
      if ((arrived && arrived()) || Root() == nullptr) break;
    }
    steer(0.0f, 0.0f);
    Run(2);
  }

  // Plays the leg's script from its start while the harness helps each frame, until the script has run
  // and `done` holds. Throws when it does not within `seconds`.
  void PlayLeg(const std::string& name, const std::function<bool()>& done, double seconds,
               const std::function<void(int frame)>& help = {}) {
    const auto found = legs_.find(name);
    if (found == legs_.end()) throw InputScriptError("the script has no leg \"" + name + "\"");
    TW::RH::Engine::Ui::UiTestDriver driver(host_->Ui());
    InputScriptHooks hooks;
    hooks.moveClock = [this](int64_t milliseconds) {
      loop_->WallClock().Set(loop_->WallClock().NowMilliseconds() + milliseconds);
    };
    hooks.adsAnswer = [this](const std::string& outcome) {
      const auto answer = SL::Advertisement::LocalAdNetwork::OutcomeNamed(outcome);
      if (!answer) throw InputScriptError("no ad outcome \"" + outcome + "\"");
      host_->Core().AdNetwork()->SetOutcome(*answer);
    };
    hooks.storeAnswers = [](const std::string& outcome) {
      for (const auto& known : TW::RH::Common::kEnumNames<CL::Shop::StoreOutcome>)
        if (known.name == outcome) {
          Service<CL::Shop::LocalStore>()->SetOutcome(known.value);
          return;
        }
      throw InputScriptError("no store outcome \"" + outcome + "\"");
    };
    InputScriptPlayer player(found->second, host_->InputAxes(), driver, hooks);
    const int frames = static_cast<int>(seconds * 60.0);
    for (int frame = 0; frame <= frames; ++frame) {
      try {
        player.Play(frame * loop_->FrameSeconds());
      } catch (const InputScriptError& error) {
        throw InputScriptError("in the leg \"" + name + "\" " + error.what() +
                               "; windows up: " + WindowsUp());
      }
      if (player.Finished() && done()) {
        notes_.push_back(name + " ends at frame " + std::to_string(loop_->GetTime().FrameCount()) + " on " +
                         StageLevel());
        return;
      }
      if (help) help(frame);
      loop_->Step();
    }
    throw InputScriptError("the leg \"" + name + "\" did not end within " + std::to_string(seconds) + " s" +
                           (player.Finished() ? "" : " (its script did not finish)") +
                           "; windows up: " + WindowsUp());
  }
  void OpenMap(const std::string& leg) {
    PlayLeg(
        leg, [this] { return Shown(Tests::WindowPaths::LocationMapWindow::kTopBar); }, 5.0);
  }

  // The whole session, on the game the bed starts over `dir_`.
  void PlaySession() {
    legs_ = LoadLegs();
    Start();
    log_ = std::make_unique<WorldEventLog>(*host_->Bus(), loop_->GetTime());
    if (!EnterStage()) throw InputScriptError("the stage never loaded");

    // The arrow leads past the opened first gate to the level-3 one, which opens as he walks up.
    const auto* arrow = host_->World().FindObjectOfType<SL::UI::NavigationArrow>();
    notes_.push_back("the arrow points at " +
                     (arrow != nullptr ? arrow->CurrentGateName().value_or("nothing") : "-"));
    SL::Gate* levelThree = FindGate("GateRoot_1_2");
    if (levelThree == nullptr) throw InputScriptError("no level-3 gate on " + StageLevel());
    // From the base the way up is long and crosses the giver's, the crypt's and the wheel's zones: he
    // is put beside the wheel, then at the gate.
    Place(InFrontOf(*levelThree) + Vector3(-2.25f, 0.0f, -1.6f));
    PlayLeg(
        "level-3 gate", [this] { return Logged("\"GateRoot_1_2\"") == 1; }, 5.0,
        [&](int frame) {
          if (frame == 0) Place(InFrontOf(*levelThree));
        });
    // Out of the gate's bay and down beside the wheel to the fortune teller below it, who holds the
    // stick under his wheel until it is spun.
    const std::string tellersWheel = Tests::WindowPaths::FortuneTellerWindow::kWindow;
    WalkThrough({Vector3(1.75f, 0.0f, 7.8f), Vector3(1.75f, 0.0f, 6.2f), Vector3(0.0f, 0.0f, 6.2f)},
                [&] { return Shown(tellersWheel); });
    PlayLeg(
        "fortune teller", [&] { return !Shown(tellersWheel); }, 30.0);

    // The mob-wave run: from the entry window to the first checkpoint, then out with its reward.
    using SL::Battle::GameModes::MobsWave::MobsWaveController;
    auto* entrance = host_->World().FindObjectOfType<SL::Battle::GameModes::MobsWave::MobsWaveEnter>();
    if (entrance == nullptr) throw InputScriptError("no mob-wave entrance");
    const Vector3 waveEntry = entrance->GetTransform().Position();
    // Below the wheel and up the lane beside the fusion apparatus.
    WalkThrough({Vector3(-2.0f, 0.0f, 6.2f), Vector3(-2.0f, 0.0f, 8.5f), waveEntry},
                [this] { return Shown(Tests::WindowPaths::MobsWaveScreen::kWindow); });
    PlayLeg(
        "mob-wave checkpoint", [this] { return Logged("\"CheckpointWave\":true") == 1; }, 240.0,
        [this](int frame) {
          if (frame == 60) Mark("mob-wave screen");
          if (frame == 600) Mark("mob-wave run");
          if (frame % 30 == 0) BringDown(Vector3(200.0f, 0.0f, 180.0f), 12.0f);
        });
    PlayLeg(
        "mob-wave exit",
        [&] {
          return !MobsWaveController::Instance()->IsPlaying() &&
                 glm::length(Hero().Position() - waveEntry) < 6.0f;
        },
        30.0);

    // The crypt: entered from its window, cleared, left through its exit.
    DungeonPlace* crypt = Dungeon("crypt");
    if (crypt == nullptr) throw InputScriptError("no crypt");
    // Down the lane between the fusion apparatus and the wheel, then into the crypt's door.
    const Vector3 cryptDoor = crypt->Entrance()->GetTransform().Position();
    WalkThrough({Vector3(cryptDoor.x - 2.0f, 0.0f, Hero().Position().z),
                 Vector3(cryptDoor.x - 2.0f, 0.0f, cryptDoor.z + 3.2f), cryptDoor},
                [this] { return Shown(Tests::WindowPaths::DungeonEnterWindow::kWindow); });
    PlayLeg(
        "crypt",
        [] {
          const auto* dungeon = DungeonsController::Instance()->CurrentDungeon();
          return dungeon != nullptr && dungeon->IsCompleted();
        },
        60.0,
        [this](int frame) {
          if (frame == 60) Mark("dungeon entry");
          if (frame % 30 == 0) BringDown(Vector3(300.0f, 0.0f, 0.0f), 40.0f);
        });
    // Across the cleared hall to its exit.
    WalkThrough({DungeonsController::Instance()->CurrentDungeon()->GetTransform().Position() +
                 Vector3(0.0f, 0.0f, 11.5f)},
                [this] { return Logged("\"CompleteDungeonBattleEvent\"") == 1; });
    PlayLeg(
        "crypt exit",
        [this] {
          return Logged("\"CompleteDungeonBattleEvent\"") == 1 &&
                 DungeonsController::Instance()->CurrentDungeon() == nullptr;
        },
        20.0);

    // The arena: a duel from its window, won, and the leaderboard it then shows.
    using SL::Battle::GameModes::FakeMultiplayer::UI::FakeMultiplayerTrigger;
    auto* pad = host_->World().FindObjectOfType<FakeMultiplayerTrigger>();
    if (pad == nullptr) throw InputScriptError("no arena pad");
    // The pad stands in the bay behind the level-3 gate: from the crypt's door he walks up between the
    // wheel and the altar, past the game-modes board, through the opened gate and onto it.
    const Vector3 padAt = pad->GetTransform().Position();
    const std::string arenaWindow = Tests::WindowPaths::FakeMultiplayerWindow::kWindow;
    WalkThrough({Vector3(1.75f, 0.0f, Hero().Position().z), Vector3(1.75f, 0.0f, 7.8f),
                 Vector3(3.0f, 0.0f, 8.0f), Vector3(3.0f, 0.0f, 9.5f), padAt},
                [&] { return Shown(arenaWindow); });
    // Two seconds after the win he is back beside the pad.
    PlayLeg(
        "arena duel",
        [this] {
          return Logged("\"ArenaFightEndedEvent\"") == 1 &&
                 ArenaController::Instance()->State() == DuelState::Idle;
        },
        90.0,
        [](int frame) {
          auto& arena = *ArenaController::Instance();
          auto* fake = arena.LastRandomFakePlayer();
          if (frame % 30 == 0 && arena.State() == DuelState::Fighting && fake != nullptr &&
              fake->Enemy() != nullptr && fake->Enemy()->IsAlive())
            fake->Enemy()->Kill();
        });
    // Off the pad into the gateway and back on, the window opens on the leaderboard; the player closes it.
    WalkThrough({Vector3(padAt.x, 0.0f, 8.6f), padAt}, [&] { return Shown(arenaWindow); });
    PlayLeg(
        "arena leaderboard", [&] { return !Shown(arenaWindow); }, 10.0,
        [&](int frame) {
          if (frame != 60) return;
          notes_.push_back(Shown(arenaWindow + "/Panel/LeaderboardView") ? "the leaderboard is up"
                                                                         : "no leaderboard");
          Mark("arena leaderboard");
        });

    // The festival beside the base: the pinata's fight from its panel, won, then one stage of
    // hide-and-seek. From the arena the way down is long and crosses the crypt's zone: he is put at
    // the pinata's exit point, a few steps above its pad, and walks on.
    using SL::Battle::Festivals::MiniGames::FestivalMiniGameController;
    auto* pinataPad = FestivalEntrance(CL::Festivals::MiniGameType::Pinata);
    auto* hidingPad = FestivalEntrance(CL::Festivals::MiniGameType::HideAndSeek);
    auto* festival = FestivalMiniGameController::Instance();
    if (pinataPad == nullptr || hidingPad == nullptr || festival == nullptr)
      throw InputScriptError("no festival entrances on " + StageLevel());
    const Vector3 pinataExit = festival->GetTransform().Find("ExitPoint")->Position();
    const Vector3 pinataArena = festival->GetTransform().Find("PinataArena")->Position();
    const std::string games = Tests::WindowPaths::FestivalMiniGamesWindow::kWindow;
    Place(pinataExit);
    WalkThrough({pinataPad->GetTransform().Position()}, [&] { return Shown(games + "/InfoWindow"); });
    PlayLeg(
        "pinata fight",
        [&] {
          return Logged("\"CompleteFestivalPinataMiniGameEvent\"") == 1 && !Shown(games + "/RewardPanel");
        },
        90.0,
        [&](int frame) {
          if (frame == 120) Mark("pinata countdown");
          if (frame > 120 && frame % 30 == 0) BringDown(pinataArena, 12.0f);
        });
    // Hide-and-seek's pad stands above the wheel: from the pinata's exit he walks round the rock and
    // up the lane beside the talent dealer, the fusion apparatus and the mob-wave entrance. The gift
    // hides at a point drawn among the opened rooms', most of them inside or between other zones: he is
    // put on it.
    const Vector3 hidingAt = hidingPad->GetTransform().Position();
    const auto hider = [festival] {
      auto* runner = festival->HideAndSeekRunner();
      return runner != nullptr ? runner->CurrentHider() : nullptr;
    };
    WalkThrough({Vector3(-2.0f, 0.0f, Hero().Position().z), Vector3(-2.0f, 0.0f, 10.0f), hidingAt},
                [&] { return hider() != nullptr; });
    if (!RunUntil([&] { return hider() != nullptr; })) throw InputScriptError("nothing hides");
    Place(hider()->GetTransform().Position());
    PlayLeg(
        "hide-and-seek stage", [this] { return Logged("\"CompleteFestivalHideAndSeekStageEvent\"") == 1; },
        10.0);

    // Home in the base, on the map: one advert watched for bones and one closed early; then the
    // teleports.
    // Wherever the gift hid, the way home is long or crosses other zones: he is put at the base's point.
    auto hubs = All<SL::LocationMap::Markers::HubMapMarker>();
    if (hubs.empty()) throw InputScriptError("no hub on the map");
    Place(hubs.front()->TeleportTransform()->Position());
    const auto ads = Service<CL::Advertisement::AdvertisementManager>();
    OpenMap("map for adverts");
    Mark("map");
    const auto* network = host_->Core().AdNetwork();
    const size_t shownBefore = network->ShownPlacements().size();
    PlayLeg(
        "advert watched",
        [&] { return Logged("\"RewardedAdComplete\"") == 1 && ads->IsRewardedAdsAvailable("VideoRewarded"); },
        30.0);
    PlayLeg(
        "advert closed early",
        [&] { return network->ShownPlacements().size() == shownBefore + 2 && !network->IsShowing(); }, 30.0);
    auto* lair = DungeonMarker("lair");
    if (lair == nullptr) throw InputScriptError("no lair on the map");
    TapOnMap(lair->TeleportButton()->GetTransform().Position());
    PlayLeg(
        "map to the lair", [this] { return Logged("\"LocationType\":\"dungeon\"") == 1; }, 10.0);
    OpenMap("map for the hub");
    TapOnMap(hubs.front()->TeleportButton()->GetTransform().Position());
    const size_t offersBefore = Logged("\"OfferWindowShowedEvent\"");
    PlayLeg(
        "map to the hub", [this] { return Logged("\"LocationType\":\"hub\"") == 1; }, 10.0);
    PlayLeg(
        "the base's offer",
        [&] {
          return Logged("\"OfferWindowShowedEvent\"") == offersBefore + 1 &&
                 !Shown(Tests::WindowPaths::StarterPackWindow::kWindow);
        },
        20.0);
    OpenMap("map for chapter_2");
    PlayLeg(
        "map to chapter_2", [this] { return Logged("\"chapter_2\"") >= 1 && OnStageOf("chapter_2"); }, 30.0);
    Run(120);
    Mark("chapter_2 ground");

    // The walk-in teleport back to chapter_1.
    auto* back = Teleport("chapter_1");
    if (back == nullptr) throw InputScriptError("no teleport back in chapter_2");
    // Straight ahead across the open sand from where the map put him; the fortune teller he meets on
    // the way holds the stick under his wheel until it is spun.
    const Vector3 backAt = back->GetTransform().Position();
    const std::string wheel = Tests::WindowPaths::FortuneTellerWindow::kWindow;
    WalkThrough({backAt}, [&] { return Shown(wheel); });
    PlayLeg(
        "chapter_2's fortune teller", [&] { return !Shown(wheel); }, 30.0);
    WalkThrough({backAt}, [this] { return !OnStageOf("chapter_2"); });
    PlayLeg(
        "walk back to chapter_1", [this] { return OnStageOf("chapter_1"); }, 30.0);
    Run(120);

    // The next stage of the chapter, and its level-5 gate.
    Battle()->CompleteStage();
    Root()->GoToNextStage();
    if (!RunUntil([this] { return !Battle()->IsChapterLoaded(); })) throw InputScriptError("the stage stays");
    if (!EnterStage()) throw InputScriptError("the next stage never loaded");
    SL::Gate* levelFive = FindGate("GateRoot_1_3");
    if (levelFive == nullptr) throw InputScriptError("no level-5 gate");
    // From the stage's start the way runs past a rock and between both dungeons' zones: he is put a
    // few steps below the gate and walks up to it.
    Place(InFrontOf(*levelFive) + Vector3(0.0f, 0.0f, -3.0f));
    WalkThrough({InFrontOf(*levelFive)}, [this] { return Logged("\"GateRoot_1_3\"") == 1; });
    PlayLeg(
        "level-5 gate", [this] { return Logged("\"GateRoot_1_3\"") == 1; }, 5.0);

    // The device clock: past the daily quests' reset, then past the end of the running recurring event.
    PlayLeg(
        "past the daily reset", [this] { return Logged("\"DailyQuestsReloadedEvent\"") >= 1; }, 10.0);
    PlayLeg(
        "past the event's end", [this] { return Logged("\"CompleteRecurringInGameEvent\"") >= 1; }, 10.0);
    Stop();
    std::ofstream(dir_.Path() / "events.jsonl", std::ios::binary) << log_->Text();
    std::ofstream notes(dir_.Path() / "notes.txt", std::ios::binary);
    for (const auto& note : notes_) notes << note << "\n";
  }

  // The data folder holds the committed save alone.
  void FreshFromSave() {
    fs::remove_all(dir_.Path());
    fs::create_directories(dir_.Path());
    fs::copy(SecondPartFixtures() / "start", dir_.Path(), fs::copy_options::recursive);
  }
  // Plays the session in a child process over a copy of the committed save, and returns what it left.
  RunFiles PlayInChild(std::string& failure) {
    FreshFromSave();
    const pid_t child = ::fork();
    if (child < 0) {
      failure = "no child process";
      return {};
    }
    if (child == 0) {
      int code = 0;
      try {
        PlaySession();
      } catch (const std::exception& error) {
        std::cerr << "the session failed: " << error.what() << "\n";
        // Its last records, to see where it stood.
        if (log_) {
          const auto& lines = log_->Lines();
          for (size_t i = lines.size() > 25 ? lines.size() - 25 : 0; i < lines.size(); ++i)
            std::cerr << lines[i] << "\n";
        }
        code = 4;
      }
      ::_exit(code);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      failure = WIFEXITED(status) ? "the session ended with " + std::to_string(WEXITSTATUS(status))
                                  : "the session was killed";
      return {};
    }
    RunFiles files;
    for (const auto& entry : fs::recursive_directory_iterator(dir_.Path())) {
      // The kept good copies hold whichever write came before the last one: the writer's timing. In the
      // save folder only the records count (IsSaveRecord).
      const bool saves = entry.path().parent_path().filename() == "SaveData";
      if (!entry.is_regular_file() || entry.path().extension() == ".last" ||
          (saves && !IsSaveRecord(entry.path())))
        continue;
      const std::string name = fs::relative(entry.path(), dir_.Path()).generic_string();
      if (name == "main.json") continue;
      files[name] = ReadText(entry.path());
    }
    return files;
  }

  void Mark(const std::string& step) {
    if (atStep_) atStep_(step);
  }

  std::map<std::string, InputScript> legs_;
  // Called at the session's named steps: the windowed run looks at the screen there.
  std::function<void(const std::string& step)> atStep_;
  std::unique_ptr<WorldEventLog> log_;
  std::vector<std::string> notes_;
};

// True when every text of `expected` is found in `text`, each after the one before.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& expected) {
  size_t at = 0;
  for (const auto& what : expected) {
    const size_t found = text.find(what, at);
    if (found == std::string::npos)
      return ::testing::AssertionFailure() << what << " is missing after offset " << at;
    at = found + what.size();
  }
  return ::testing::AssertionSuccess();
}

TEST_F(ScriptedWorldSecondPart,
       TwoRunsOfTheScriptFromTheCommittedSaveGiveTheSameRecordsSavesAndLedgerAsTheGoldens) {
  std::string failure;
  const RunFiles first = PlayInChild(failure);
  ASSERT_EQ(failure, "");
  const RunFiles second = PlayInChild(failure);
  ASSERT_EQ(failure, "");

  ASSERT_TRUE(first.contains("events.jsonl"));
  const std::string& events = first.at("events.jsonl");
  EXPECT_TRUE(
      InOrder(events, {
                          "\"OpenGate\",\"Name\":\"GateRoot_1_2\"",
                          "\"StartWaveEvent\",\"WaveIndex\":1",
                          "\"StartWaveEvent\",\"WaveIndex\":5,\"BossWave\":true",
                          "\"CompleteWaveEvent\",\"IsLastWave\":false,\"CheckpointWave\":true",
                          "\"StartDungeonBattleEvent\",\"DungeonId\":\"crypt\"",
                          "\"CompleteDungeonBattleEvent\",\"DungeonId\":\"crypt\"",
                          "\"ArenaFightEndedEvent\",\"HasPlayerWin\":true",
                          "\"StartFestivalMiniGameEvent\",\"MiniGameType\":\"Pinata\"",
                          "\"CompleteFestivalPinataMiniGameEvent\",\"Result\":true,\"IsPlayerAlive\":true,"
                          "\"Type\":\"Win\"",
                          "\"StartFestivalMiniGameEvent\",\"MiniGameType\":\"HideAndSeek\"",
                          "\"CompleteFestivalHideAndSeekStageEvent\",\"StageIndex\":1",
                          "\"RewardedAdComplete\"",
                          "\"LocationType\":\"dungeon\"",
                          "\"LocationType\":\"hub\"",
                          "\"OfferWindowShowedEvent\"",
                          "\"LocationType\":\"chapter_2\"",
                          "\"StageLoadedEvent\"",
                          "\"StageLoadedEvent\"",
                          "\"OpenGate\",\"Name\":\"GateRoot_1_3\"",
                          "\"DailyQuestsReloadedEvent\"",
                          "\"CompleteRecurringInGameEvent\",\"EventId\":\"event_hunt\"",
                      }));
  size_t waves = 0, adverts = 0;
  for (size_t at = events.find("\"StartWaveEvent\""); at != std::string::npos;
       at = events.find("\"StartWaveEvent\"", at + 1))
    ++waves;
  for (size_t at = events.find("\"RewardedAdComplete\""); at != std::string::npos;
       at = events.find("\"RewardedAdComplete\"", at + 1))
    ++adverts;
  EXPECT_EQ(waves, 5u) << "the run leaves at its first checkpoint";
  EXPECT_EQ(adverts, 1u) << "the advert closed early pays nothing";
  ASSERT_TRUE(first.contains("notes.txt"));
  const std::string& notes = first.at("notes.txt");
  EXPECT_TRUE(InOrder(notes, {"the arrow points at GateRoot_1_2\n", "the leaderboard is up",
                              "pinata fight ends at frame", "hide-and-seek stage ends at frame",
                              "map to chapter_2 ends at frame", "on chapter_2/Chapter1_Stage1_Map1\n",
                              "walk back to chapter_1 ends at frame", "on chapter_1/Chapter1_Stage1_Map1\n",
                              "level-5 gate ends at frame", "on chapter_1/Chapter1_Stage2_Map1\n"}))
      << notes;

  // The same session twice: every file alike.
  for (const auto& [name, text] : first) {
    const auto other = second.find(name);
    ASSERT_NE(other, second.end()) << name << " was not written by the second run";
    const std::string difference = FirstDifference(text, other->second);
    EXPECT_TRUE(difference.empty()) << "the second run's " << name << ": " << difference;
  }
  EXPECT_EQ(first.size(), second.size());

  const fs::path golden = SecondPartFixtures() / "golden";
  if (UpdatingGoldens()) fs::remove_all(golden);
  for (const auto& [name, text] : first) ExpectMatchesGolden(text, golden / name);
  if (UpdatingGoldens()) return;
  for (const auto& entry : fs::recursive_directory_iterator(golden)) {
    if (!entry.is_regular_file()) continue;
    const auto name = fs::relative(entry.path(), golden).generic_string();
    EXPECT_TRUE(first.contains(name)) << "the run wrote no " << name << " (RH_UPDATE_GOLDEN=1 rewrites)";
  }
}

// The same session in a portrait window, its screen looked at in the named steps: each window reads by its
// panel's and its main button's colours, and chapter_2 by its sand.
class ScriptedWorldSecondPartInWindow : public ScriptedWorldSecondPart {
 protected:
  // A point of the screen at a step: the centre of the element at `path` moved by (dx, dy) canvas units (with
  // no path, the window's pixel (dx, dy)), and the colour seen there.
  struct Seen {
    std::string step;
    std::string path;
    float dx = 0.0f;
    float dy = 0.0f;
    const char* colour = "";
  };

  void SetUp() override {
    ScriptedWorldSecondPart::SetUp();
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    window_ = std::make_unique<TW::RH::Platform::Sdl::SdlWindow>(TW::RH::Platform::Sdl::WindowDef{
        "RH chapter world session", kPortraitWidth, kPortraitHeight, false, false});
    renderer_ = std::make_unique<TW::RH::Platform::Sdl::GlRenderer>(*window_, ContentDir());
    LoadEverySheet(icons_);
    started_ = [this](SL::GameHost& host) {
      host.Ui().SetFontMetrics(&renderer_->Ui());
      host.Ui().SetScreen(renderer_->ScreenPixels());
    };
    atStep_ = [this](const std::string& step) { Look(step); };
  }
  void TearDown() override {
    Stop();
    renderer_.reset();
    window_.reset();
  }

  // The step's shot saved, and each of its points compared with the colour it should show.
  void Look(const std::string& step) {
    const auto* drawn = TW::RH::Engine::Rendering::SceneCamera::Drawn(host_->World());
    const auto pixels =
        DrawWorld(*renderer_, host_->World(), host_->Ui(),
                  drawn != nullptr ? drawn->ToCamera() : TW::RH::Engine::Rendering::Camera{}, &icons_);
    std::string file = step;
    std::replace(file.begin(), file.end(), ' ', '-');
    EXPECT_TRUE(SaveShot(pixels, "chapter-world-session", file + ".png"));
    looked_.push_back(step);
    for (const Seen& seen : kSeen) {
      if (seen.step != step) continue;
      const auto* element = seen.path.empty() ? nullptr : host_->Ui().Find(seen.path);
      if (!seen.path.empty() && (element == nullptr || !element->ActiveInHierarchy())) {
        ADD_FAILURE() << step << ": " << seen.path << " is not up; windows up: " << WindowsUp();
        continue;
      }
      const TW::RH::Common::Vector2 offset{seen.dx, seen.dy};
      const auto at =
          element != nullptr ? host_->Ui().CanvasToScreen(element->WorldCenter() + offset) : offset;
      const auto pixel = pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
      EXPECT_TRUE(Near(pixel, Hex(seen.colour), 24))
          << step << ": " << seen.path << " (" << seen.dx << ", " << seen.dy << ") shows " << Describe(pixel)
          << ", not " << seen.colour;
    }
    for (const Inked& inked : kInked) {
      if (inked.step != step) continue;
      const auto* element = host_->Ui().Find(inked.path);
      if (element == nullptr || !element->ActiveInHierarchy()) {
        ADD_FAILURE() << step << ": " << inked.path << " is not up; windows up: " << WindowsUp();
        continue;
      }
      const ScreenBox box = BoxOf(host_->Ui(), *element);
      int matching = 0;
      for (int y = std::max(0, static_cast<int>(box.top));
           y < std::min(pixels.height, static_cast<int>(box.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(box.left));
             x < std::min(pixels.width, static_cast<int>(box.right)); ++x)
          matching += Near(pixels.At(x, y), Hex(inked.colour), 24) ? 1 : 0;
      EXPECT_GE(matching, inked.atLeast)
          << step << ": " << inked.path << " holds " << matching << " pixels of " << inked.colour;
    }
  }

  inline static const std::vector<Seen> kSeen = {
      {"mob-wave screen", Tests::WindowPaths::MobsWaveScreen::kPanel, -200.0f, 0.0f, "#2A2032FF"},
      {"mob-wave screen", Tests::WindowPaths::MobsWaveScreen::kPanelStartButton, 0.0f, 24.0f, "#C0403AFF"},
      {"dungeon entry", Tests::WindowPaths::DungeonEnterWindow::kPanel, -200.0f, 0.0f, "#241E2EFF"},
      {"dungeon entry", Tests::WindowPaths::DungeonEnterWindow::kPanelEnterButton, 0.0f, 24.0f, "#3F9C5AFF"},
      {"arena leaderboard", Tests::WindowPaths::FakeMultiplayerWindow::kPanel, -205.0f, 0.0f, "#1C2838FF"},
      {"map", Tests::WindowPaths::LocationMapWindow::kBar, -190.0f, 0.0f, "#1B1E26FF"},
      // The advert's offer, above the chapters' bar (over it, it hid chapter_2's button in portrait).
      {"map", Tests::WindowPaths::LocationMapWindow::kOfferButton, -62.0f, 0.0f, "#3FA05AFF"},
      {"chapter_2 ground", "", 40.0f, 770.0f, "#DBB86BFF"},
      {"chapter_2 ground", "", 420.0f, 770.0f, "#DBB86BFF"},
      // The countdown's plate at its left end, over the arena's floor.
      {"pinata countdown", Tests::WindowPaths::FestivalMiniGamesWindow::kTimer, -80.0f, 0.0f, "#30203AFF"},
  };
  // An element whose box holds at least `atLeast` pixels of a colour at a step: a text's glyphs, which
  // no one point is sure to hit.
  struct Inked {
    std::string step;
    std::string path;
    const char* colour = "";
    int atLeast = 0;
  };
  inline static const std::vector<Inked> kInked = {
      {"pinata countdown", Tests::WindowPaths::FestivalMiniGamesWindow::kTimer, "#FFE633FF", 80},
  };

  std::unique_ptr<TW::RH::Platform::Sdl::SdlWindow> window_;
  std::unique_ptr<TW::RH::Platform::Sdl::GlRenderer> renderer_;
  TW::RH::Engine::Ui::SpriteAtlas icons_;
  std::vector<std::string> looked_;
};

TEST_F(ScriptedWorldSecondPartInWindow, TheScriptPlaysInAWindowAndEachNamedStepReadsByItsColours) {
  FreshFromSave();
  try {
    PlaySession();
  } catch (const std::exception& error) {
    FAIL() << "the session failed: " << error.what();
  }
  EXPECT_EQ(looked_,
            (std::vector<std::string>{"mob-wave screen", "mob-wave run", "dungeon entry", "arena leaderboard",
                                      "pinata countdown", "map", "chapter_2 ground"}));
}

}  // namespace
}  // namespace TW::RH::Tests::World
