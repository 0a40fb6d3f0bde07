// The runs of the dungeons, for the whole game (it survives scene loads). Starting a run places a fresh
// instance of the dungeon's template at (300, 0, 0), far from the chapter, and moves the hero (healed)
// and his pets to its start. The exit ends it as won: the hero stands at the entrance's exit point facing
// its way, the difficulty rises. A death ends it too, unless the restart window's advert brings him back
// to the dungeon's start (once a run); a lost run lowers the difficulty while the dungeon was never won,
// and the hero lies at the exit point, where the game's own revive offer takes over. An ended instance is
// removed 2.5 s of game time later.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Engine/Object.h"
#include "ScenicLogic/Injection/ImmortalSceneSingleton.h"

namespace TW::RH::CoreLogic::BattleLogic::Events {
struct PlayerDeath;
}
namespace TW::RH::CoreLogic::Dungeons {
class DungeonsManager;
}
namespace TW::RH::CoreLogic::Dungeons::Events {
struct StartDungeonBattleEvent;
struct CompleteDungeonBattleEvent;
}  // namespace TW::RH::CoreLogic::Dungeons::Events
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine {
class Transform;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}

namespace TW::RH::ScenicLogic::Battle::Dungeons {

class Dungeon;
class DungeonsCache;

class DungeonsController final : public Injection::ImmortalSceneSingleton<DungeonsController> {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Battle.Dungeons.DungeonsController";
  // Game seconds from the end of a run to the removal of its instance.
  static constexpr double DelayToTeleportPlayerOnDeath = 2.5;
  // Game seconds from a death to the restart offer.
  static constexpr double DelayToRisePlayer = 1.0;

  DungeonsController();
  ~DungeonsController() override;

  void OnEnable() override;
  void OnDisable() override;

  // Loads the dungeon's template unless loaded, then calls `done`.
  void PreloadDungeon(const std::string& id, std::function<void()> done);
  void SaveExitTransform(Engine::Transform& transform);
  // Deactivates and destroys the placed dungeon, if any.
  void ResetCurrentDungeon();
  // The hero and his pets to the placed dungeon's start.
  void ResetPlayerOnDungeon();
  void MovePlayerAndPetsToPosition(const Vector3& position);
  // The restart window's answer: true brings the hero back at the dungeon's start, false loses the run.
  void TryRestartDungeonAfterRv(bool answer);

  void StartDungeonBattle(const CoreLogic::Dungeons::Events::StartDungeonBattleEvent& event);
  void CompleteDungeonBattle(const CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent& event);
  void FailDungeonOnPlayerDied(const CoreLogic::BattleLogic::Events::PlayerDeath& event);

  // The hero's next rise is the dungeon's restart: the battle root puts him at the dungeon's start.
  [[nodiscard]] bool IsRisingOnDungeon() const { return isRisingOnDungeon_; }
  // A death in a dungeon waits for the restart offer's answer: the game's revive offer holds back.
  [[nodiscard]] bool IsOfferingRestart() const { return offeringRestart_; }
  // The placed dungeon; none between runs.
  [[nodiscard]] Dungeon* CurrentDungeon() const;
  [[nodiscard]] const DungeonsCache& Cache() const { return *cache_; }

 private:
  void FailDungeon();
  void RemoveLater();
  [[nodiscard]] Engine::Transform* Hero() const;

  std::unique_ptr<DungeonsCache> cache_;
  Engine::Handle<Dungeon> currentDungeon_;
  std::string currentId_;
  Engine::Handle<Engine::Transform> exitTransform_;
  bool restarted_ = false;
  bool isRisingOnDungeon_ = false;
  bool offeringRestart_ = false;
  std::string enemyId_;
  std::shared_ptr<CoreLogic::Dungeons::DungeonsManager> manager_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  TW::RH::Common::Reactive::Disposable removal_;
  TW::RH::Common::Reactive::Disposable offer_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
