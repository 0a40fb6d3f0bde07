/*
 * Puts an enemy at the hiding place and treats its death as the find. InternalSpawn connects the
 * death signal, Die stands in the result NPC and starts FoundAsync, and FoundAsync shows the line,
 * waits and completes the stage. InternalDestroy serves both a broken run and the cleanup after a
 * find. The component can go away during a wait, so the coroutines keep a handle to it and look it
 * up again before touching members.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectAsEnemy.h"

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

void HideObjectAsEnemy::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  HideObjectBase::InjectServices(provider);
  loader_ = provider.GetService<Engine::SceneLoader>();
}

using Entities::Enemies::EnemyController;

Engine::Tasks::Task<> HideObjectAsEnemy::InternalSpawn() {
  const Engine::Handle<HideObjectAsEnemy> self(*this);
  auto* enemies = Entities::Enemies::EnemiesManager::Instance();
  if (enemies == nullptr) co_return;
  EnemyController* enemy = co_await enemies->SpawnAsync(id_, GetTransform().Position(), 1.0f);
  HideObjectAsEnemy* hider = self.Get();
  // The hider went away while the enemy was being spawned; nobody would own the enemy, so it goes
  // straight back to the pool.
  if (hider == nullptr) {
    if (enemy != nullptr) enemy->DisableAndReturnToPool();
    co_return;
  }
  if (enemy != nullptr) {
    hider->enemy_ = Engine::Handle<EnemyController>(*enemy);
    hider->died_ = enemy->Died.Connect([hider] { hider->Die(); });
  }
  if (hider->scheduler_) co_await hider->scheduler_->NextFrame();
}

void HideObjectAsEnemy::Die() {
  died_.Disconnect();
  EnemyController* enemy = enemy_.Get();
  // Kept in a field because CompleteStage asks RewardPosition only after the delay, when enemy_
  // has long been emptied.
  deathPosition_ = enemy != nullptr ? enemy->GetTransform().Position() : GetTransform().Position();
  // The dead view goes back to its pool and may serve another enemy next.
  enemy_ = {};
  const auto& loader = loader_;
  if (const Engine::Template* npc =
          loader && !resultNpcTemplate_.empty() ? loader->LoadTemplate(resultNpcTemplate_) : nullptr) {
    // Half a turn about the vertical axis: an enemy facing 30 degrees gives an NPC facing 210.
    const TW::RH::Common::Quaternion facing =
        (enemy != nullptr ? enemy->GetTransform().Rotation() : GetTransform().Rotation()) *
        Engine::FromEulerAngles({0.0f, 180.0f, 0.0f});
    resultNpc_ = Engine::Handle<Engine::GameObject>(loader->Instantiate(*npc, deathPosition_, facing));
  }
  Engine::Tasks::Forget(FoundAsync());
}

Engine::Tasks::Task<> HideObjectAsEnemy::FoundAsync() {
  ShowCompleteReaction();
  if (Engine::GameObject* npc = resultNpc_.Get()) {
    std::vector<Engine::Rendering::WorldLabel*> labels;
    npc->GetComponentsInChildren(labels);
    if (!labels.empty()) SetLabel(labels.front(), CompleteText(), localization_.get());
  }
  const Engine::Handle<HideObjectAsEnemy> self(*this);
  // With no scheduler, or a delay of zero or less, the leave follows at once.
  if (scheduler_ && delayBtwAnimationHide_ > 0.0f)
    co_await scheduler_->Delay(delayBtwAnimationHide_, Engine::Tasks::TimeKind::Game);
  HideObjectAsEnemy* hider = self.Get();
  if (hider == nullptr) co_return;
  if (Engine::GameObject* npc = hider->resultNpc_.Get()) {
    if (auto* animation = npc->GetComponent<HideObjectAnimationController>())
      co_await animation->SetDestroy();
    // The animation is a wait too, so both the hider and the NPC are looked up afresh.
    hider = self.Get();
    if (hider == nullptr) co_return;
    if (Engine::GameObject* shown = hider->resultNpc_.Get()) shown->Destroy();
  }
  hider->CompleteStage();
}

Engine::Tasks::Task<> HideObjectAsEnemy::InternalDestroy() {
  const Engine::Handle<HideObjectAsEnemy> self(*this);
  // Cut before ProcessDie, so a death caused here cannot run Die and count as a find.
  died_.Disconnect();
  if (EnemyController* enemy = enemy_.Get(); enemy != nullptr && enemy->IsAlive()) {
    enemy_ = {};
    enemy->ProcessDie();
    if (auto* enemies = Entities::Enemies::EnemiesManager::Instance()) co_await enemies->TryToDivide(*enemy);
  }
  HideObjectAsEnemy* hider = self.Get();
  if (hider == nullptr) co_return;
  // A run broken during the found delay still has its NPC standing; after a finished find the
  // handle gives none.
  if (Engine::GameObject* npc = hider->resultNpc_.Get()) npc->Destroy();
  hider->GetGameObject().Destroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders
