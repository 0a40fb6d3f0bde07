/*
 * Runs one boss fight from OnEnable to OnDisable and reports its outcome as events. Damage events
 * pass through OnEnemyDamaged to TryGetStageReward, which walks currentDamageStageIndex_ along the
 * threshold list and pays for the steps passed. The enemy's Died signal leads to the kill reward
 * and its DieFinished signal to the win. Because the enemy arrives asynchronously, fight_ tells
 * whether the fight that asked for it is still on.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/Pinata/FestivalPinataBossController.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Currency/CurrencyChanged.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Festivals/FestivalMiniGamesManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesEvents.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::Pinata {

namespace FE = CoreLogic::Festivals;
using Entities::Enemies::EnemyController;

FestivalPinataBossController::FestivalPinataBossController() = default;
FestivalPinataBossController::~FestivalPinataBossController() = default;

void FestivalPinataBossController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  miniGames_ = provider.GetService<FE::FestivalMiniGamesManager>();
  loot_ = provider.GetService<CoreLogic::Loot::LootSystem>();
  currency_ = provider.GetService<CoreLogic::Currency::CurrencyManager>();
}

void FestivalPinataBossController::Awake() {
  // The lookup below reads miniGames_, so it depends on injection having run by then; with no
  // service the list stays empty.
  Injection::InjectableSceneNode::EnsureOn(GetGameObject());
  // A boss the festival does not define drops nothing on hits; its kill still pays.
  if (const std::vector<float>* thresholds =
          miniGames_ ? miniGames_->GetPinataBossLootOnDamageData(id_) : nullptr)
    onDamageLootData_ = *thresholds;
}

void FestivalPinataBossController::OnEnable() {
  currentDamageStageIndex_ = 0;
  // Enable and disable both count up: a spawn asked for in fight 1 that lands after a disable (2)
  // and a new enable (3) no longer matches and is sent back.
  ++fight_;
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&FestivalPinataBossController::OnEnemyDamaged>(this);
    eventManager_->SubscribeTo<&FestivalPinataBossController::OnPlayerDeath>(this);
    subscribed_ = true;
  }
  CallBoss();
}

void FestivalPinataBossController::OnDisable() {
  ++fight_;
  if (subscribed_ && eventManager_) {
    eventManager_->UnSubscribeFrom<&FestivalPinataBossController::OnEnemyDamaged>(this);
    eventManager_->UnSubscribeFrom<&FestivalPinataBossController::OnPlayerDeath>(this);
  }
  subscribed_ = false;
  // Cut before the boss is sent away, so its leaving cannot be taken for a kill and pay the
  // reward.
  died_.Disconnect();
  dieFinished_.Disconnect();
  // A dead boss finishes its death and goes back to its pool by itself.
  if (EnemyController* enemy = enemy_.Get(); enemy != nullptr && enemy->IsAlive())
    enemy->DisableAndReturnToPool();
  enemy_ = {};
}

void FestivalPinataBossController::CallBoss() {
  auto* enemies = Entities::Enemies::EnemiesManager::Instance();
  if (enemies == nullptr || enemyId_.empty()) return;
  const Engine::Handle<FestivalPinataBossController> self(*this);
  const uint64_t fight = fight_;
  // The lambda captures nothing and takes all it needs as parameters: those are kept in the
  // coroutine's frame, while captures would die with the closure when CallBoss returns.
  auto spawn = [](Engine::Handle<FestivalPinataBossController> boss, uint64_t number,
                  Engine::Tasks::Task<EnemyController*> spawning) -> Engine::Tasks::Task<> {
    EnemyController* enemy = co_await std::move(spawning);
    if (enemy == nullptr) co_return;
    FestivalPinataBossController* controller = boss.Get();
    if (controller == nullptr || controller->fight_ != number) {
      enemy->DisableAndReturnToPool();
      co_return;
    }
    controller->Follow(*enemy);
  };
  Engine::Tasks::Forget(spawn(self, fight, enemies->SpawnAsync(enemyId_, GetTransform().Position(), 1.0f)));
}

void FestivalPinataBossController::Follow(EnemyController& enemy) {
  enemy_ = Engine::Handle<EnemyController>(enemy);
  enemy.SetBossHpBar();
  // Two moments of one death: Died pays while enemy_ is still set, DieFinished ends the fight once
  // the death has played.
  died_ = enemy.Died.Connect([this] { CompleteMiniGame(); });
  dieFinished_ = enemy.DieFinished.Connect([this](EnemyController&) { ShowMiniGameResult(); });
}

void FestivalPinataBossController::OnEnemyDamaged(const Entities::Enemies::EnemyReceivedDamageEvent& e) {
  EnemyController* enemy = enemy_.Get();
  // Hits on other enemies are dropped here, and so are hits on a boss already dead, whose
  // remaining thresholds CompleteMiniGame settles.
  if (enemy == nullptr || e.Controller != enemy || !enemy->IsAlive()) return;
  // The hit is told before it comes off the health.
  TryGetStageReward(enemy->GetHealth() - e.RealDamage);
  TryShowBossDialog();
}

void FestivalPinataBossController::TryShowBossDialog() {
  if (eventManager_) eventManager_->PushEvent(FE::TryShowPinataBossPhraseEvent{});
}

void FestivalPinataBossController::TryGetStageReward(float health) {
  EnemyController* enemy = enemy_.Get();
  if (enemy == nullptr || currentDamageStageIndex_ >= onDamageLootData_.size()) return;
  const CoreLogic::Characters::EnemyData* data = enemy->EnemyData();
  // One hit can pass several thresholds. With 300, 200 and 100, a hit that leaves 180 health pays
  // for 300 and 200 and stops at 100, index 2. The walk stops at the first threshold below the
  // health, so the list has to run from high to low for the steps to pay in time.
  while (currentDamageStageIndex_ < onDamageLootData_.size() &&
         onDamageLootData_[currentDamageStageIndex_] >= health) {
    // Moved on before the checks, so a threshold without enemy data or a loot service still counts
    // as passed and the loop always ends.
    ++currentDamageStageIndex_;
    if (data == nullptr || !loot_) continue;
    const CoreLogic::Loot::Loot loot = loot_->GetRandomizedLoot(*data);
    enemy->DropLoot(loot);
    if (battle_) battle_->ApplyLoot(loot, std::string(kDamageLootSource));
    if (loot.Festival >= 1 && eventManager_)
      eventManager_->PushEvent(
          FE::GetFestivalCurrencyEvent{std::string(kFestivalCurrencySource), loot.Festival});
  }
}

void FestivalPinataBossController::CompleteMiniGame() {
  // Zero health passes the thresholds still open, so a boss killed in one blow from full health
  // drops the loot of them all. It needs enemy_, which ShowMiniGameResult empties later.
  TryGetStageReward(0.0f);
  if (currency_ && miniGames_) {
    const CoreLogic::Currency::CurrencyChanged source{std::string(kRewardSource)};
    currency_->AddCurrencyAmount(CoreLogic::Currency::CurrencyType::FestivalCurrency,
                                 miniGames_->GetPinataMiniGameReward(), &source);
  }
  if (eventManager_) eventManager_->PushEvent(FE::KillPinataFestivalMiniGameEvent{});
}

void FestivalPinataBossController::ShowMiniGameResult() {
  // Emptied before the event, so if a listener turns this object off, OnDisable finds no boss to
  // send away.
  enemy_ = {};
  if (eventManager_)
    eventManager_->PushEvent(FE::CompleteFestivalPinataMiniGameEvent(
        true, FE::CompleteFestivalPinataMiniGameEvent::CompleteType::Win));
}

// Only reports the loss; the boss stays until OnDisable lets it go.
void FestivalPinataBossController::OnPlayerDeath(const CoreLogic::BattleLogic::Events::PlayerDeath&) {
  if (eventManager_)
    eventManager_->PushEvent(FE::CompleteFestivalPinataMiniGameEvent(
        false, FE::CompleteFestivalPinataMiniGameEvent::CompleteType::DeathFromBoss));
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::Pinata
