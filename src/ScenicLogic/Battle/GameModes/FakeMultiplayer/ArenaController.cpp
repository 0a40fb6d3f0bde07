/*
 * Stages a duel between the hero and a spawned bot, then takes the hero out of the arena. state_
 * guards the path: StartBattleAsync leads from Idle through Spawning to Armed, WakeUp to Fighting,
 * the first death to Ended, and the delayed exit back to Idle, where a new duel can start. Deaths
 * and delays come in as callbacks, held in members so that they can be cancelled.
 */
#include "ScenicLogic/Battle/GameModes/FakeMultiplayer/ArenaController.h"

#include <stdexcept>

#include "Common/Events/EventManager.h"
#include "CoreLogic/FakeMultiplayer/Data/MultiplayerDataContainer.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerEvents.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerManager.h"
#include "CoreLogic/QuestEvents.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"

namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer {

using Entities::Enemies::EnemyController;

ArenaController::ArenaController() = default;
ArenaController::~ArenaController() = default;

void ArenaController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  multiplayer_ = provider.GetService<CoreLogic::FakeMultiplayer::FakeMultiplayerManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

// The callbacks hold a bare pointer to this controller, so they have to be cut before it goes
// away.
void ArenaController::Unsubscribe() {
  heroDied_.Disconnect();
  botDied_.Disconnect();
  wakeUp_.Dispose();
  finish_.Dispose();
}

Player::PlayerController* ArenaController::Hero() const {
  const auto* battle = GetWorld().FindObjectOfType<BattleController>();
  return battle != nullptr ? battle->PlayerController() : nullptr;
}

void ArenaController::StartBattle() {
  Engine::Tasks::Forget(StartBattleAsync());
}

Engine::Tasks::Task<> ArenaController::StartBattleAsync() {
  // A request made while a duel is spawning, running or waiting for its exit ends here without
  // effect.
  if (state_ != DuelState::Idle || !multiplayer_) co_return;
  Player::PlayerController* hero = Hero();
  auto* enemies = GetWorld().FindObjectOfType<Entities::Enemies::EnemiesManager>();
  const CoreLogic::FakeMultiplayer::Data::FakePlayerData* data = multiplayer_->GetRandomFakePlayerData();
  if (hero == nullptr || enemies == nullptr || data == nullptr) co_return;
  // Taken before the teleport to the arena; a won duel brings the hero back to this spot.
  playerLastPosition_ = hero->GetTransform().Position();
  fakePlayerAssetName_ = data->AssetName;
  // Copied because the pointer is the manager's and need not hold through the wait below.
  const CoreLogic::FakeMultiplayer::Data::FakePlayerData bot = *data;
  state_ = DuelState::Spawning;
  const Engine::Handle<ArenaController> self(*this);
  EnemyController* enemy = nullptr;
  try {
    enemy = co_await enemies->SpawnAsync(bot.AssetName, GetFakePlayerSpawnPosition(), 1.0f);
  } catch (...) {
    // Without this reset a failed spawn would leave the state at Spawning and block later duels;
    // the exception still goes on.
    if (self) state_ = DuelState::Idle;
    throw;
  }
  if (!self) co_return;
  // Idle again, so the early exits below leave the controller ready for another try. No wait lies
  // between here and Armed.
  state_ = DuelState::Idle;
  if (enemy == nullptr) co_return;
  FakePlayerController* fake = enemy->GetGameObject().GetComponent<FakePlayerController>();
  if (fake == nullptr) {
    enemy->DisableAndReturnToPool();
    throw std::runtime_error(std::string(kMissingBotError) + bot.AssetName);
  }
  // Looked up again, since the hero found before the wait may be gone by now.
  hero = Hero();
  if (hero == nullptr) {
    enemy->DisableAndReturnToPool();
    co_return;
  }
  // Frozen until its wake-up: the spawn starts every enemy's behaviours at once.
  enemy->StopAI();
  fake->Initialize(bot);
  lastRandomFakePlayer_ = Engine::Handle<FakePlayerController>(*fake);
  hero->SetFullHealth();
  TeleportPlayerToArena();
  heroDied_ = hero->Died.Connect([this] { PlayerLost(); });
  botDied_ = enemy->Died.Connect([this] { PlayerWin(); });
  state_ = DuelState::Armed;
  if (eventManager_) eventManager_->PushEvent(CoreLogic::FakeMultiplayer::StartArenaBattle{});
  // The bot stands still for a random time: with bounds of 1 and 3 it wakes between one and three
  // seconds after the start.
  const float delay = GetWorld().GetRandom().Range(fakePlayerWakeUpSec_.x, fakePlayerWakeUpSec_.y);
  if (timers_) wakeUp_ = timers_->After(delay, Engine::Tasks::TimeKind::Game, [this] { WakeUp(); });
}

void ArenaController::WakeUp() {
  FakePlayerController* fake = lastRandomFakePlayer_.Get();
  EnemyController* enemy = fake != nullptr ? fake->Enemy() : nullptr;
  // The timer may find the duel over or the bot gone; only an armed duel with a living bot goes on
  // to Fighting.
  if (state_ != DuelState::Armed || enemy == nullptr || !enemy->IsAlive()) return;
  state_ = DuelState::Fighting;
  enemy->StartAI();
}

// The first death decides: both connections are cut at once, so a second death in the same duel
// cannot report another outcome. The wake-up is dropped as well, as it may still be pending if the
// duel ends early.
void ArenaController::OnAnyDie(bool playerWin) {
  heroDied_.Disconnect();
  botDied_.Disconnect();
  wakeUp_.Dispose();
  state_ = DuelState::Ended;
  if (multiplayer_) multiplayer_->UpdateCharacteristics();
  if (!eventManager_) return;
  eventManager_->PushEvent(CoreLogic::FakeMultiplayer::FinishArenaBattle{playerWin});
  eventManager_->PushEvent(CoreLogic::ArenaFightEndedEvent{playerWin, fakePlayerAssetName_});
}

void ArenaController::PlayerWin() {
  OnAnyDie(true);
  if (multiplayer_) multiplayer_->PlayerWin();
  const auto out = [this] {
    state_ = DuelState::Idle;
    // A hero who left the arena during the delay is neither healed nor moved.
    if (!HeroInArena()) return;
    if (Player::PlayerController* hero = Hero()) hero->SetFullHealth();
    TeleportPlayerToLastPosition();
  };
  // With no timer service the exit runs at once instead of after the delay.
  if (!timers_) return out();
  finish_ = timers_->After(finishBattleDelaySec_, Engine::Tasks::TimeKind::Game, out);
}

void ArenaController::PlayerLost() {
  OnAnyDie(false);
  if (multiplayer_) multiplayer_->PlayerLost();
  const auto out = [this] {
    state_ = DuelState::Idle;
    if (HeroInArena()) TeleportPlayerToHome();
    FakePlayerController* fake = lastRandomFakePlayer_.Get();
    // The bot that won is still standing and is removed by killing it. OnAnyDie has already cut
    // botDied_, so this death does not count as the hero's win.
    if (EnemyController* enemy = fake != nullptr ? fake->Enemy() : nullptr;
        enemy != nullptr && enemy->IsAlive())
      enemy->Kill();
  };
  if (!timers_) return out();
  finish_ = timers_->After(finishBattleDelaySec_, Engine::Tasks::TimeKind::Game, out);
}

bool ArenaController::HeroInArena() const {
  const Player::PlayerController* hero = Hero();
  const Engine::Transform* arena = playerArenaSpawnPoint_.Get();
  // Without an arena point there is nothing to measure from, and a hero who exists counts as
  // inside.
  if (hero == nullptr || arena == nullptr) return hero != nullptr;
  Vector3 apart = hero->GetTransform().Position() - arena->Position();
  apart.y = 0.0f;
  // Height is left out and squares are compared, which saves the root: an offset of (3, 10, 4)
  // gives 25, inside for a reach of 5 or more.
  return apart.x * apart.x + apart.z * apart.z <= kArenaReach * kArenaReach;
}

// A point that is not set sends the hero to the controller's own position.
void ArenaController::MoveHeroTo(const Engine::Transform* point) {
  Player::PlayerController* hero = Hero();
  if (hero == nullptr) return;
  hero->TeleportWithPets(point != nullptr ? point->Position() : GetTransform().Position());
}

void ArenaController::TeleportPlayerToArena() {
  MoveHeroTo(playerArenaSpawnPoint_.Get());
}

void ArenaController::TeleportPlayerToHome() {
  MoveHeroTo(playerHomeSpawnPoint_.Get());
}

void ArenaController::TeleportPlayerToLastPosition() {
  Player::PlayerController* hero = Hero();
  if (hero != nullptr) hero->TeleportWithPets(playerLastPosition_);
}

// Falls back to the controller's own place, like MoveHeroTo, so a scene without the point still
// gets its bot.
Vector3 ArenaController::GetFakePlayerSpawnPosition() const {
  const Engine::Transform* point = fakePlayersSpawnPoint_.Get();
  return point != nullptr ? point->Position() : GetTransform().Position();
}

}  // namespace TW::RH::ScenicLogic::Battle::GameModes::FakeMultiplayer
