#include "ScenicLogic/Battle/BattleController.h"

#include "CoreLogic/Chapters/StageData.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"

namespace TW::RH::ScenicLogic::Battle {

void BattleController::Inject() {
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider())
    scheduler_ = provider->GetService<Engine::Tasks::TaskScheduler>();
}

void BattleController::Start() {
  Engine::Tasks::Forget(InitAsync());
}

Engine::Tasks::Task<void> BattleController::InitAsync() {
  AcquireAssets();
  Player::PlayerController* hero = playerController_.Get();
  if (hero == nullptr) throw std::logic_error("the battle scene has no hero");
  if (UI::BattleUIController* ui = uiController_.Get()) ui->Initialize(*hero);
  InitManagers();
  if (scheduler_) co_await scheduler_->NextFrame(DestroyCancellationToken());
  SetupControllers();
  if (Player::PlayerController* placed = playerController_.Get()) placed->GetGameObject().SetActive(true);
  if (scheduler_) co_await scheduler_->NextFrame(DestroyCancellationToken());
  LoadLevel();
  if (eventManager_) {
    subscribed_ = true;
    eventManager_->SubscribeTo<&BattleController::OnBattleComplete>(this);
    eventManager_->PushEvent(CoreLogic::Characters::ReloadCharacterEvent{});
  }
}

void BattleController::AcquireAssets() {
  auto* resources = GetWorld().FindObjectOfType<GameResources::CoreResourceManager>(true);
  if (resources == nullptr)
    throw std::logic_error("the battle scene is loaded without the chapter's resource root");
  Engine::GameObject* hero = resources->PlayerController();
  playerController_ = Engine::Handle<Player::PlayerController>(
      hero != nullptr ? hero->GetComponent<Player::PlayerController>() : nullptr);
}

void BattleController::InitManagers() {
  if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider()) {
    eventManager_ = provider->GetService<CoreLogic::Events::EventManager>();
    battleManager_ = provider->GetService<CoreLogic::BattleLogic::BattleManager>();
  }
}

void BattleController::SetupControllers() {
  Levels::StageLoader* loader = stageLoader_.Get();
  Player::PlayerController* hero = playerController_.Get();
  if (loader != nullptr && hero != nullptr) loader->Init(*hero);
}

void BattleController::LoadLevel() {
  const CoreLogic::BattleLogic::BattleStageData* stage =
      battleManager_ ? battleManager_->CurrentStageData() : nullptr;
  const int32_t stageId = stage != nullptr ? stage->StageData.ID : 0;
  if (Levels::StageLoader* loader = stageLoader_.Get()) loader->LoadLevel(stageId);
  if (battleManager_) battleManager_->OnStageLoaded();
  stageLoaded_ = true;
}

void BattleController::OnBattleComplete(const BattleCompletedEvent& /*event*/) {
  if (!spawner_)
    spawner_ = Engine::Handle<Levels::PlayerSpawner>(GetWorld().FindObjectOfType<Levels::PlayerSpawner>());
  Player::PlayerController* hero = playerController_.Get();
  if (hero == nullptr || hero->BaseHealthCharacteristic() == nullptr) return;
  hero->BaseHealthCharacteristic()->TryToRise();
  if (Levels::PlayerSpawner* spawner = spawner_.Get()) spawner->SpawnPlayer(false);
}

void BattleController::Unsubscribe() {
  if (eventManager_ && subscribed_) eventManager_->UnSubscribeFrom<&BattleController::OnBattleComplete>(this);
}

}  // namespace TW::RH::ScenicLogic::Battle
