// The simulated arena's duel, one per battle scene: the hero fights one bot standing in for another
// player. Starting a duel spawns a bot template (balanced on the hero) at the bot's point, heals the
// hero and moves him and his pets into the arena; the bot wakes after a random delay. The first death
// ends the duel: the other death no longer counts, the hero's strength is kept for the next bot, the
// end is announced (FinishArenaBattle, then ArenaFightEndedEvent) and the rating moves. After
// finishBattleDelaySec of game time a winner is healed and goes back to where he started; a loser
// goes to the home point and the bot is killed.
//
// Idle -> spawning -> armed (bot frozen, wake-up timer running) -> fighting -> ended -> idle. The
// wake-up timer belongs to its duel and is cancelled when the duel ends; every timer ends with the
// controller.
//
// Fields: "fakePlayersSpawnPoint", "playerArenaSpawnPoint", "playerHomeSpawnPoint" (transform refs),
// "finishBattleDelaySec" (seconds), "fakePlayerWakeUpSec" ({"x": shortest, "y": longest} seconds).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "Engine/Object.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/FakePlayerController.h"
#include "ScenicLogic/Injection/SceneSingletone.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Timers {
class TimerService;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemiesManager;
}
namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerController;
}

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer {

enum class DuelState { Idle, Spawning, Armed, Fighting, Ended };

class ArenaController final : public Injection::SceneSingletone<ArenaController> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.GameModes.FakeMultiplayer.ArenaController";
  static constexpr std::string_view kMissingBotError = "Missing FakePlayerController: ";

  // Keys: ScenicLogic/Battle/GameModes/GameModesFields.cpp
  static const Json::Fields<ArenaController>& JsonFields();

  ArenaController();
  ~ArenaController() override;

  // Starts a duel unless one is going on; a failure is reported by the task runner.
  void StartBattle();
  // The same, for a caller that waits: ends once the bot stands armed in the arena. Fails with
  // kMissingBotError and the id when the spawned enemy has no FakePlayerController (the hero stays).
  Engine::Tasks::Task<> StartBattleAsync();
  // The bot died first.
  void PlayerWin();
  // The hero died first.
  void PlayerLost();

  void TeleportPlayerToArena();
  void TeleportPlayerToHome();
  void TeleportPlayerToLastPosition();
  [[nodiscard]] Vector3 GetFakePlayerSpawnPosition() const;

  [[nodiscard]] DuelState State() const { return state_; }
  // The bot of the current or last duel; none before the first or once it is gone.
  [[nodiscard]] FakePlayerController* LastRandomFakePlayer() const { return lastRandomFakePlayer_.Get(); }

 protected:
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Unsubscribe() override;

 private:
  void OnAnyDie(bool playerWin);
  void WakeUp();
  [[nodiscard]] Player::PlayerController* Hero() const;
  // The hero still stands in the arena, within kArenaReach of its spawn point: one who has left it (by
  // the map's teleport, say) is not pulled back when the duel's end moves everyone out.
  [[nodiscard]] bool HeroInArena() const;
  void MoveHeroTo(const Engine::Transform* point);

  // World units from the arena's spawn point that the arena's walls enclose.
  static constexpr float kArenaReach = 20.0f;

  Engine::Handle<Engine::Transform> fakePlayersSpawnPoint_;
  Engine::Handle<Engine::Transform> playerArenaSpawnPoint_;
  Engine::Handle<Engine::Transform> playerHomeSpawnPoint_;
  float finishBattleDelaySec_ = 2.0f;
  TW::RH::Common::Vector2 fakePlayerWakeUpSec_{0.7f, 1.3f};

  Engine::Handle<FakePlayerController> lastRandomFakePlayer_;
  Vector3 playerLastPosition_{0.0f};
  std::string fakePlayerAssetName_;
  DuelState state_ = DuelState::Idle;

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::shared_ptr<CoreLogic::FakeMultiplayer::FakeMultiplayerManager> multiplayer_;
  std::shared_ptr<Engine::Timers::TimerService> timers_;
  Connection heroDied_;
  Connection botDied_;
  TW::RH::Common::Reactive::Disposable wakeUp_;
  TW::RH::Common::Reactive::Disposable finish_;
};

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer
