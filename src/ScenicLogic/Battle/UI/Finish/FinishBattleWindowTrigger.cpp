/*
 * The stage-completed handler only raises a flag and takes a snapshot of the account, and Update
 * later turns the two into one show event. Services must be injected before Start, which connects
 * through them. OnDestroy drops the connection because the handler captures this object.
 */
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"

#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::ScenicLogic::Battle::UI::Finish {

void FinishBattleWindowTrigger::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  account_ = provider.GetService<CoreLogic::Account::AccountManager>();
}

void FinishBattleWindowTrigger::Start() {
  // Without both services nothing is connected, so the flag stays false and Update never reaches
  // eventManager_.
  if (!battleManager_ || !eventManager_) return;
  stageCompleted_ = battleManager_->StageCompleted().Connect([this] {
    // A second completion before the results came keeps the first start.
    if (!requestPending_ && account_)
      accountStart_ = Types::FinishBattleWindowData::AccountStart{account_->ReachedLevel(),
                                                                  account_->ProgressToNextLevelNormalized()};
    // Raised even with no account service; the window data then carries no account start.
    requestPending_ = true;
  });
}

void FinishBattleWindowTrigger::Update() {
  if (!requestPending_) return;
  const auto* levelUps = GetGameObject().GetComponent<WindowManagement::Windows::LevelUpWindowTrigger>();
  // Returning with the flag still raised puts the request off to a later Update instead of losing
  // it.
  if (levelUps != nullptr && levelUps->IsChoiceUnderway()) return;
  // A window the player has open (a character's offer, the pause) keeps it: the results would close it.
  const auto* windows = GetGameObject().GetComponent<WindowManagement::BattleWindowManagementController>();
  if (windows != nullptr && windows->IsBusy()) return;
  requestPending_ = false;
  // Closing the results takes the run on to the next stage.
  auto data = std::make_shared<Types::FinishBattleWindowData>([&world = GetWorld()] {
    // The controller is looked up when the results close, not now; if there is none by then,
    // closing advances nothing.
    if (auto* root = world.FindObjectOfType<BattleController>()) root->GoToNextStage();
  });
  // Empties the snapshot as it is handed over, so a later request cannot reuse this stage's start.
  data->Account = std::exchange(accountStart_, std::nullopt);
  eventManager_->PushEvent(BattleShowWindowEvent(std::move(data), true));
}

void FinishBattleWindowTrigger::OnDestroy() {
  stageCompleted_.Disconnect();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Finish
