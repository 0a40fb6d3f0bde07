#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"

#include <algorithm>
#include <utility>

#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characters/Enemy.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/ResistSystem/ResistSystemEvents.h"
#include "Engine/Random.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

using TW::RH::Common::Vector3;

EnemiesManager::EnemiesManager() = default;
EnemiesManager::~EnemiesManager() = default;

void EnemiesManager::Initialize(Player::PlayerController& hero) {
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider()) {
    eventManager_ = provider->GetService<CoreLogic::Events::EventManager>();
    spawnManagers_ = provider->GetService<IEnemySpawnManagerFactory>();
  }
  diedConnection_.Disconnect();
  risenConnection_.Disconnect();
  playerController_ = hero;
  enemySpawnManager_ = spawnManagers_ ? spawnManagers_->Create(*this) : nullptr;
  closestTargetSelector_ =
      std::make_unique<EnemyTargetSelector>(GetWorld().GetPhysics(), GetWorld().GetTime());
  SetFullHealthToAllEnemy();
  if (auto* health = hero.BaseHealthCharacteristic()) {
    diedConnection_ = health->Died().Connect(
        [this](CoreLogic::BattleLogic::HitType type, const CoreLogic::BattleLogic::HitInfo& hit) {
          OnPlayerDied(type, hit);
        });
    risenConnection_ = health->RiseFinished().Connect([this] { OnPlayerRisen(); });
  }
  if (eventManager_ && !summonSubscribed_) {
    summonSubscribed_ = true;
    eventManager_->SubscribeTo<&EnemiesManager::OnSummonEnemy>(this);
  }
  if (eventManager_) eventManager_->PushEvent<EnemyMetaControllerInitialized>();
  isInitialized_ = true;
}

std::span<EnemyController* const> EnemiesManager::Enemies() const {
  if (!enemySpawnManager_) return {};
  return enemySpawnManager_->Controllers();
}

Characters::CharacterController* EnemiesManager::GetClosestEnemy(const Vector3& position, float range) {
  return GetClosestEnemyView(position, range);
}

EnemyController* EnemiesManager::GetClosestEnemyView(const Vector3& position, float range) {
  if (!closestTargetSelector_) return nullptr;
  return closestTargetSelector_->GetClosestTargetFrom(Enemies(), position, range);
}

Engine::Tasks::Task<EnemyController*> EnemiesManager::SpawnAsync(const std::string& id, Vector3 position,
                                                                 float multiplier) {
  if (!enemySpawnManager_) co_return nullptr;
  co_return co_await enemySpawnManager_->SpawnAsync(id, position, multiplier);
}

// Children use the multiplier 1, not the parent's; a child that divides splits again when it dies.
Engine::Tasks::Task<> EnemiesManager::TryToDivide(EnemyController& enemy) {
  if (!enemy.EnemySetting().IsDividing()) co_return;
  Engine::Handle<EnemyController> parent(enemy);
  enemy.Divide();
  const std::vector<std::string> children = enemy.EnemySetting().DividingResultEnemiesId();
  for (const std::string& id : children) {
    EnemyController* dividing = parent.Get();
    if (dividing == nullptr) co_return;
    const TW::RH::Common::Vector2 disc = GetWorld().GetRandom().InsideUnitCircle();
    const Vector3 position =
        dividing->GetTransform().Position() + Vector3(kDivideRadius * disc.x, 0.0f, kDivideRadius * disc.y);
    EnemyController* child = co_await SpawnAsync(id, position, 1.0f);
    dividing = parent.Get();
    if (child != nullptr && dividing != nullptr) dividing->DivideOnEnemy(*child);
  }
}

void EnemiesManager::OnSummonEnemy(const SummonMonsterEvent& event) {
  EnemyController* summoner = nullptr;
  for (EnemyController* view : Enemies())
    if (view != nullptr && view->EnemySetting().IsCallMinions()) {
      summoner = view;
      break;
    }
  if (summoner == nullptr) return;
  const std::vector<std::string> ids = summoner->EnemySetting().DividingResultEnemiesId();
  for (const std::string& id : ids) {
    const auto views = Enemies();
    const auto count = std::count_if(views.begin(), views.end(), [&id](const EnemyController* view) {
      const auto* data = view != nullptr ? view->Data() : nullptr;
      const auto* item = data != nullptr ? data->AssetItem() : nullptr;
      return item != nullptr && item->Id() == id;
    });
    if (count < event.MaxAmountOnScene) Engine::Tasks::Forget(SpawnAsync(id, event.Position, 1.0f));
  }
}

void EnemiesManager::ToggleFreeze(bool state) {
  for (EnemyController* view : Enemies())
    if (view != nullptr) view->ToggleFreeze(state);
}

void EnemiesManager::StopMovement() {
  for (EnemyController* view : Enemies())
    if (view != nullptr) view->StopMovement();
}

void EnemiesManager::RemoveEffectsFromEnemies() {
  for (EnemyController* view : Enemies())
    if (view != nullptr) view->RemoveEffects();
}

void EnemiesManager::SetFullHealthToAllEnemy() {
  for (EnemyController* view : Enemies())
    if (view != nullptr && view->IsAlive()) view->SetFullHealth();
}

void EnemiesManager::OnPlayerDied(CoreLogic::BattleLogic::HitType /*type*/,
                                  const CoreLogic::BattleLogic::HitInfo& hit) {
  StopMovement();
  ToggleFreeze(true);
  SetFullHealthToAllEnemy();
  RemoveEffectsFromEnemies();
  auto* boss = dynamic_cast<CoreLogic::Characters::Enemy*>(hit.Character());
  if (boss == nullptr || !boss->IsBoss() || !eventManager_) return;
  auto& matches = boss->ResistsWeaponMatchCharacteristic();
  eventManager_->PushEvent(CoreLogic::ResistSystem::ResistibleBossEncounterFinishedEvent{
      boss->Data().CommonData().ID(), boss->ResistsParams(), matches.ResistsWeaponMatches(),
      matches.WeaknessWeaponMatches(), false});
  boss->ResetCharacteristics();
}

void EnemiesManager::OnPlayerRisen() {
  ToggleFreeze(false);
}

void EnemiesManager::Update() {
  Player::PlayerController* hero = playerController_.Get();
  if (hero == nullptr || !enemySpawnManager_) return;
  enemySpawnManager_->Update(hero->GetTransform().Position());
}

void EnemiesManager::Release() {
  if (enemySpawnManager_) enemySpawnManager_->ClearEnemies();
  diedConnection_.Disconnect();
  risenConnection_.Disconnect();
  if (eventManager_ && summonSubscribed_)
    eventManager_->UnSubscribeFrom<&EnemiesManager::OnSummonEnemy>(this);
  summonSubscribed_ = false;
  isInitialized_ = false;
}

void EnemiesManager::Unsubscribe() {
  Release();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
