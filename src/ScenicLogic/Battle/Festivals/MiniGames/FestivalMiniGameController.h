// The festival mini-games of the battle scene, one per scene: it shows the entrances while the
// festival's challenges run and the hero has the entry level, starts a game when an entrance asks, and
// puts the hero and his pets into the pinata arena and back to its exit point. It owns the pinata
// fight's countdown, in game time from the start, so that a fight times out whatever shows it: each
// second the remaining whole seconds drop by one, and a second after they reached 0 the fight ends with
// TimeIsUp. Any end of the fight (or the hero's death) stops it. The boss stands only during a fight:
// its object is turned on at the start and off at any end. A hit on the boss shows one of its phrases
// for the configured time; hits meanwhile change nothing.
//
// Fields: "pinataEnter" (the pinata's entrance), "pinataPlayerSpawnPoint" (where the hero stands in
// the arena), "pinataExitSpawnPoint" (where he is put when he leaves it alive), "bossPhrases" (the
// label of the boss's phrase), "pinataBoss" (the arena's boss), "hideAndSeekEnter" (hide-and-seek's
// entrance), "hideAndSeekConfig" (its stages), "hideAndSeekSceneDependencies" (the rooms it hides in).
//
// Hide-and-seek's run is made on first use and lives with the controller; a stage load breaks a run
// that has found at least one hider (its progress stays) and shows the entrances.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/Festivals/FestivalMiniGameType.h"
#include "Engine/Object.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekConfig.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekMediator.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/Pinata/FestivalPinataBossController.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::Characters {
class Progression;
}
namespace TW::RH::CoreLogic::BattleLogic::Events {
struct PlayerDeath;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::CoreLogic::Festivals {
class FestivalManager;
class FestivalMiniGamesManager;
struct CompleteFestivalPinataMiniGameEvent;
struct FestivalNewDayStartedEvent;
struct KillPinataFestivalMiniGameEvent;
struct ReturnToBaseAfterPinataEvent;
struct TryShowPinataBossPhraseEvent;
}  // namespace TW::RH::CoreLogic::Festivals
namespace TW::RH::ScenicLogic {
struct StageLoadedEvent;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

class FestivalMiniGameController final : public Injection::SceneSingletone<FestivalMiniGameController> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Festivals.MiniGames.FestivalMiniGameController";

  // Keys: ScenicLogic/Battle/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalMiniGameController>& JsonFields();

  FestivalMiniGameController();
  ~FestivalMiniGameController() override;

  // A pinata start does something only while the pinata is open today; StartFestivalMiniGameEvent is
  // raised for every request.
  void StartMiniGame(CoreLogic::Festivals::MiniGameType type);
  // The hero goes to `position` at once and his pets onto him.
  void MovePlayerAndPetsToPosition(const Vector3& position);
  void SetEntersActivity(bool active);
  [[nodiscard]] bool EntersActive() const { return isEntersActive_; }
  void SetupEnters();
  // The seconds left of the pinata fight; none outside a fight.
  [[nodiscard]] std::optional<float> PinataTimeLeft() const { return pinataTimeLeft_; }
  // "found/stages" of today's hide-and-seek: the run's stage once it has started, else the saved count.
  [[nodiscard]] std::string GetHideAndSeekProgressText() const;
  [[nodiscard]] bool IsHideAndSeekCompleted() const;
  // Stops a run that has found a hider (the count stays) and shows the entrances; nothing at a count of 0.
  void BreakHideAndSeek();
  // None before the first hide-and-seek start.
  [[nodiscard]] HideAndSeek::HideAndSeekMediator* HideAndSeekRunner() const {
    return hideAndSeekMediator_.get();
  }
  // The arena's boss; none when the scene has none.
  [[nodiscard]] Pinata::FestivalPinataBossController* PinataBoss() const { return pinataBoss_.Get(); }
  // "mm:ss" of the whole seconds left; hours are not shown.
  [[nodiscard]] static std::string FormatPinataTime(float seconds);

  void OnStageLoaded(const StageLoadedEvent& e);
  void OnNewDay(const CoreLogic::Festivals::FestivalNewDayStartedEvent& e);
  void ReturnToBase(const CoreLogic::Festivals::ReturnToBaseAfterPinataEvent& e);
  void OnPinataCompleted(const CoreLogic::Festivals::CompleteFestivalPinataMiniGameEvent& e);
  void OnPinataKilled(const CoreLogic::Festivals::KillPinataFestivalMiniGameEvent& e);
  void OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath& e);
  void TryShowPinataBossPhrase(const CoreLogic::Festivals::TryShowPinataBossPhraseEvent& e);

  void Start() override;

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  [[nodiscard]] bool FestivalOpen() const;
  [[nodiscard]] bool HasEntryLevel(int32_t level) const;
  void UpdateMiniGamesEnters(int32_t level);
  // Follows the level-ups of the battle's level track; none before the battle has one.
  CoreLogic::Characters::Progression* WatchLevel();
  void StartPinataMiniGame();
  void StartPinataCountdown(float seconds);
  void PinataCountdownTick();
  void StopPinataCountdown();
  void EndPinataFight();
  void StartHideAndSeekMiniGame();

  Engine::Handle<FestivalMiniGameEnter> pinataEnter_;
  Engine::Handle<Engine::Transform> pinataPlayerSpawnPoint_;
  Engine::Handle<Engine::Transform> pinataExitSpawnPoint_;
  Engine::Handle<Engine::Rendering::WorldLabel> bossPhrases_;
  Engine::Handle<Pinata::FestivalPinataBossController> pinataBoss_;
  Engine::Handle<FestivalMiniGameEnter> hideAndSeekEnter_;
  HideAndSeek::HideAndSeekConfig hideAndSeekConfig_;
  HideAndSeek::HideAndSeekSceneDependencies hideAndSeekSceneDependencies_;
  std::unique_ptr<HideAndSeek::HideAndSeekMediator> hideAndSeekMediator_;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<CoreLogic::Festivals::FestivalManager> festival_;
  std::shared_ptr<CoreLogic::Festivals::FestivalMiniGamesManager> miniGames_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler_;
  std::shared_ptr<Engine::SceneLoader> sceneLoader_;
  Connection levelUp_;
  CoreLogic::Characters::Progression* watched_ = nullptr;
  TW::RH::Common::Reactive::Disposable countdown_;
  std::optional<float> pinataTimeLeft_;
  TW::RH::Common::Reactive::Disposable phrase_;
  bool phraseShown_ = false;
  Vector3 lastPlayerSpawnPoint_{};
  bool isEntersActive_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames
