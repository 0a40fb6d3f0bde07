/*
 * Runs one dungeon at a time, driven by the start, completion and player death events. A start
 * replaces the placed instance; a won or lost run moves the hero to the saved exit point and
 * leaves the instance to a delayed removal. A death before any restart leads to an offer, whose
 * answer comes back through TryRestartDungeonAfterRv; a death after the restart loses the run at
 * once. The removal and the offer wait on timers, which a new start and OnDisable both cancel.
 */
#include "ScenicLogic/Battle/Dungeons/DungeonsController.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/ResurrectionManager.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Dungeons/DungeonsManager.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Dungeons/Dungeon.h"
#include "ScenicLogic/Battle/Dungeons/DungeonsCache.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::Dungeons {

DungeonsController::DungeonsController()
    : cache_(std::make_unique<DungeonsCache>(Vector3(300.0f, 0.0f, 0.0f))) {}

// Defined here because the header only declares DungeonsCache, and the unique_ptr needs the full
// type to delete it.
DungeonsController::~DungeonsController() = default;

void DungeonsController::OnEnable() {
  ImmortalSceneSingleton::OnEnable();
  manager_ = Services().GetService<CoreLogic::Dungeons::DungeonsManager>();
  eventManager_ = Services().GetService<CoreLogic::Events::EventManager>();
  timers_ = Services().GetService<Engine::Timers::TimerService>();
  // The flag keeps a repeated enable from subscribing the handlers twice; OnDisable clears it so
  // that the next enable subscribes again.
  if (!eventManager_ || subscribed_) return;
  subscribed_ = true;
  eventManager_->SubscribeTo<&DungeonsController::StartDungeonBattle>(this);
  eventManager_->SubscribeTo<&DungeonsController::CompleteDungeonBattle>(this);
  eventManager_->SubscribeTo<&DungeonsController::FailDungeonOnPlayerDied>(this);
}

void DungeonsController::OnDisable() {
  ImmortalSceneSingleton::OnDisable();
  // The timers are cancelled ahead of the early return, so this happens even when there is nothing
  // to unsubscribe.
  removal_.Dispose();
  offer_.Dispose();
  if (!eventManager_ || !subscribed_) return;
  subscribed_ = false;
  eventManager_->UnSubscribeFrom<&DungeonsController::StartDungeonBattle>(this);
  eventManager_->UnSubscribeFrom<&DungeonsController::CompleteDungeonBattle>(this);
  eventManager_->UnSubscribeFrom<&DungeonsController::FailDungeonOnPlayerDied>(this);
}

Dungeon* DungeonsController::CurrentDungeon() const {
  return currentDungeon_.Get();
}

Engine::Transform* DungeonsController::Hero() const {
  const auto* root = GetWorld().FindObjectOfType<BattleController>();
  Player::PlayerController* hero = root != nullptr ? root->PlayerController() : nullptr;
  return hero != nullptr ? &hero->GetTransform() : nullptr;
}

void DungeonsController::PreloadDungeon(const std::string& id, std::function<void()> done) {
  const auto loader = Services().GetService<Engine::SceneLoader>();
  if (!loader) return;
  cache_->TryLoadAsyncDungeon(*loader, id, std::move(done));
}

void DungeonsController::SaveExitTransform(Engine::Transform& transform) {
  // Only a handle is kept, and its users test it: with no exit saved, the hero is not moved at the
  // end of a run.
  exitTransform_ = Engine::Handle<Engine::Transform>(transform);
}

void DungeonsController::ResetCurrentDungeon() {
  Dungeon* dungeon = currentDungeon_.Get();
  // The handle is emptied before the teardown, so code reached through the deactivation already
  // finds no current dungeon.
  currentDungeon_ = nullptr;
  if (dungeon == nullptr) return;
  DungeonsCache::Reset(*dungeon);
  dungeon->GetGameObject().Destroy();
}

void DungeonsController::MovePlayerAndPetsToPosition(const Vector3& position) {
  const auto* root = GetWorld().FindObjectOfType<BattleController>();
  if (Player::PlayerController* hero = root != nullptr ? root->PlayerController() : nullptr)
    hero->TeleportWithPets(position);
}

void DungeonsController::ResetPlayerOnDungeon() {
  Dungeon* dungeon = currentDungeon_.Get();
  Engine::Transform* start = dungeon != nullptr ? dungeon->PlayerSpawnPoint() : nullptr;
  if (start != nullptr) MovePlayerAndPetsToPosition(start->Position());
}

void DungeonsController::RemoveLater() {
  if (!timers_) return;
  // The timer's callback holds a handle rather than this, so it does nothing once the controller
  // is gone.
  const Engine::Handle<DungeonsController> self(*this);
  removal_ = timers_->After(DelayToTeleportPlayerOnDeath, Engine::Tasks::TimeKind::Game, [self] {
    if (DungeonsController* me = self.Get()) me->ResetCurrentDungeon();
  });
}

void DungeonsController::StartDungeonBattle(
    const CoreLogic::Dungeons::Events::StartDungeonBattleEvent& event) {
  // Any placed instance goes, also one of the same id still waiting for its removal.
  removal_.Dispose();
  // An offer left from the previous run must not open its window in the new one; clearing the flag
  // below also makes a late answer to that window count for nothing.
  offer_.Dispose();
  offeringRestart_ = false;
  ResetCurrentDungeon();
  const auto loader = Services().GetService<Engine::SceneLoader>();
  // The template has to be loaded by now, through PreloadDungeon; otherwise this gives null and no
  // run begins.
  Dungeon* dungeon = loader ? cache_->Get(*loader, event.DungeonId) : nullptr;
  currentDungeon_ = Engine::Handle<Dungeon>(dungeon);
  if (manager_) manager_->UpdateDungeonActivationTime(event.DungeonId);
  if (dungeon == nullptr) {
    CoreLogic::Debug::LogError("Current dungeon " + event.DungeonId + " is NULL");
    return;
  }
  // Kept apart from the instance, because FailDungeon reports the id and has no event to take it
  // from.
  currentId_ = event.DungeonId;
  isRisingOnDungeon_ = false;
  restarted_ = false;
  ResetPlayerOnDungeon();
  if (auto* root = GetWorld().FindObjectOfType<BattleController>())
    if (Player::PlayerController* hero = root->PlayerController()) hero->SetFullHealth();
}

void DungeonsController::CompleteDungeonBattle(
    const CoreLogic::Dungeons::Events::CompleteDungeonBattleEvent& event) {
  if (Engine::Transform* exit = exitTransform_.Get()) {
    MovePlayerAndPetsToPosition(exit->Position());
    if (Engine::Transform* hero = Hero()) hero->SetRotation(exit->Rotation());
  }
  // Uses the event's id, not currentId_, so the dungeon named by the sender gets harder.
  if (manager_) manager_->IncreaseDungeonMonstersStatsMultiplier(event.DungeonId);
  isRisingOnDungeon_ = false;
  RemoveLater();
}

void DungeonsController::FailDungeonOnPlayerDied(const CoreLogic::BattleLogic::Events::PlayerDeath& event) {
  if (currentDungeon_.Get() == nullptr) return;
  // Stored because the failure event may be sent much later, after the restart window is answered.
  enemyId_ = event.EnemyId;
  // This is the manager's method, not the one of the same name in this class: the instance stays
  // placed, as a restart needs it.
  if (manager_) manager_->ResetCurrentDungeon();
  // One restart a run: an accepted offer sets this flag and the next successful start clears it.
  if (restarted_) {
    isRisingOnDungeon_ = false;
    FailDungeon();
    return;
  }
  // Set before the delay, so IsOfferingRestart already holds during the second between the death
  // and the window.
  offeringRestart_ = true;
  // The restart offered here is the way back of this first death: the revive window after a death to come
  // offers its own ways back, rather than showing nothing and ending the run.
  if (const auto resurrection = Services().GetService<CoreLogic::BattleLogic::ResurrectionManager>())
    resurrection->SetIsFirstResurrection(false);
  if (!timers_) return;
  const Engine::Handle<DungeonsController> self(*this);
  offer_ = timers_->After(DelayToRisePlayer, Engine::Tasks::TimeKind::Game, [self] {
    DungeonsController* me = self.Get();
    if (me == nullptr || !me->eventManager_) return;
    me->eventManager_->PushEvent(
        BattleShowWindowEvent(std::make_shared<Types::DungeonRestartWindowData>([self](bool answer) {
                                if (DungeonsController* controller = self.Get())
                                  controller->TryRestartDungeonAfterRv(answer);
                              }),
                              true));
  });
}

void DungeonsController::TryRestartDungeonAfterRv(bool answer) {
  // Each offer takes one answer. A second one finds the flag cleared and is ignored.
  if (!offeringRestart_) return;
  offeringRestart_ = false;
  if (!answer) {
    // The run is closed before the revive window is requested, so the hero has already been moved
    // to the exit point, if there is one.
    FailDungeon();
    // The death goes on as anywhere else in the chapter: the game's revive offer.
    if (eventManager_)
      eventManager_->PushEvent(BattleShowWindowEvent(std::make_shared<Types::ReviveWindowData>(), true));
    return;
  }
  // Both flags are set ahead of RevivePlayer, so code reached by the revival already sees that
  // this rise belongs to the dungeon.
  isRisingOnDungeon_ = true;
  restarted_ = true;
  if (const auto battle = Services().GetService<CoreLogic::BattleLogic::BattleManager>())
    battle->RevivePlayer();
}

void DungeonsController::FailDungeon() {
  if (manager_) manager_->TryDecreaseMonsterStatsMultiplier(currentId_);
  if (eventManager_)
    eventManager_->PushEvent(CoreLogic::Dungeons::Events::FailDungeonBattleEvent{currentId_, enemyId_});
  if (Engine::Transform* exit = exitTransform_.Get()) MovePlayerAndPetsToPosition(exit->Position());
  // The delay runs from this call, not from the death: an offer refused 4 game seconds after the
  // death has the instance removed at 6.5.
  RemoveLater();
}

}  // namespace TW::RH::ScenicLogic::Battle::Dungeons
