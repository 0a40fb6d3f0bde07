/*
 * Ties a mercenary post to the rules' state for its mercenaryId. A stage load looks the state up,
 * refreshes the label and, for a hired mercenary, has the patrol controller make the patrolman; an
 * upgrade goes through the same patrol controller. isAltarPlaced_ is a copy of the manager's
 * answer, read again after each patrol call because that call may take an altar place. The copy
 * decides whether the post still collects and whether its models hide.
 */
#include "ScenicLogic/Battle/Entities/MercenaryController.h"

#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "ScenicLogic/Battle/Entities/MercenaryPatrolController.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenariesInfoController.h"
#include "ScenicLogic/Battle/UI/Mercenaries/MercenaryCollectingInfoBar.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::Entities {

using CoreLogic::BattleLogic::Mercenary::MercenaryManager;
using CoreLogic::BattleLogic::Mercenary::MercenaryState;
using UI::Mercenaries::MercenariesInfoController;
using UI::Mercenaries::MercenaryCollectingInfoBar;

// Defined here, where the classes the header only forward-declares are complete.
MercenaryController::MercenaryController() = default;
MercenaryController::~MercenaryController() = default;

// The override hides the base version, so PlayerTrigger has to be given its provider explicitly.
void MercenaryController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  PlayerTrigger::InjectServices(provider);
  mercenaryManager_ = provider.GetService<MercenaryManager>();
}

// Injects on demand when the manager has not arrived yet. The result can still be null, so callers
// check it.
MercenaryManager* MercenaryController::Manager() {
  if (!mercenaryManager_) Injection::ScenicInjector::Inject(*this);
  return mercenaryManager_.get();
}

// Only a state that was found is kept; after a failed lookup the next call tries again.
MercenaryState* MercenaryController::State() {
  if (mercenaryState_ == nullptr) {
    if (MercenaryManager* manager = Manager())
      mercenaryState_ = manager->GetMercenaryStateByType(mercenaryId);
  }
  return mercenaryState_;
}

MercenaryPatrolController* MercenaryController::PatrolController() const {
  return mercenaryPatrolController_.Get();
}

MercenaryCollectingInfoBar* MercenaryController::InfoBar() const {
  return mercenaryInfoBar_.Get();
}

void MercenaryController::OnStageLoaded() {
  MercenaryManager* manager = Manager();
  if (manager == nullptr) return;
  mercenaryState_ = manager->GetMercenaryStateByType(mercenaryId);
  // A post of a mercenary the rules do not know stays bare.
  if (mercenaryState_ == nullptr) {
    CoreLogic::Debug::LogError("The mercenary post " + GetGameObject().Name() +
                               " names the unknown mercenary \"" + mercenaryId + "\"");
    return;
  }
  UpdateInfoView();
  isAltarPlaced_ = manager->IsMercenaryPlacedAtAltar(mercenaryId);
  MercenaryPatrolController* patrol = mercenaryPatrolController_.Get();
  // Level 0 means there is no patrolman to show. The last check keeps a repeated stage load from
  // making a second one.
  if (patrol != nullptr && mercenaryState_->CurrentLevel != 0 && !patrol->IsPatrolmanInitiated()) {
    patrol->InitMercenary(mercenaryId, mercenaryState_->PatrolmanDamage, isAltarPlaced_);
    // InitMercenary may itself place a fully upgraded mercenary at the altar, so the flag passed
    // in can be out of date by now.
    isAltarPlaced_ = manager->IsMercenaryPlacedAtAltar(mercenaryId);
  }
  DeactivateOnAltarLevel();
}

void MercenaryController::UpdateInfoView() {
  MercenaryState* state = State();
  if (state == nullptr) return;
  MercenaryCollectingInfoBar* bar = mercenaryInfoBar_.Get();
  if (bar == nullptr) {
    // The label hangs on hudPoint_, or on the post itself when that is not set. Without a labels
    // controller the handle stays empty and the next update tries again.
    if (MercenariesInfoController* labels = MercenariesInfoController::Instance())
      bar = labels->GetMercenaryInfoBar(mercenaryId,
                                        hudPoint_.Get() != nullptr ? hudPoint_.Get() : &GetTransform(),
                                        state->CollectedCurrency);
    mercenaryInfoBar_ = bar;
  }
  // Offline 120 and online 30 show as 150.
  if (bar != nullptr) bar->UpdateView(state->OfflineCollect + state->OnlineCollect);
}

void MercenaryController::OnUpgrade(bool isMaxUpgrade) {
  MercenaryManager* manager = Manager();
  MercenaryState* state = State();
  MercenaryPatrolController* patrol = mercenaryPatrolController_.Get();
  // A post without a patrolman has nothing to send to the altar.
  if (manager == nullptr || state == nullptr || patrol == nullptr) return;
  int32_t freeIndex = 0;
  isAltarPlaced_ = isMaxUpgrade && manager->CanPlaceMercenaryAtAltar(freeIndex);
  const int32_t damage = state->PatrolmanDamage;
  // An existing patrolman gets the new damage; a first hire has to be created.
  if (patrol->IsPatrolmanInitiated()) {
    patrol->OnUpgraded(mercenaryId, damage, isMaxUpgrade);
  } else {
    patrol->CreateMercenaryAndStartBehaviour(mercenaryId, damage, isMaxUpgrade);
  }
  // The altar may have had no place on the scene for it after all.
  isAltarPlaced_ = manager->IsMercenaryPlacedAtAltar(mercenaryId);
  DeactivateOnAltarLevel();
}

// Nothing here shows the two objects again, so the change is one-way.
void MercenaryController::DeactivateOnAltarLevel() {
  if (!isAltarPlaced_) return;
  if (Engine::GameObject* headstone = headstoneModel_.Get()) headstone->SetActive(false);
  if (Engine::GameObject* shop = shopTriggerSceneNode_.Get()) shop->SetActive(false);
}

void MercenaryController::OnPlayerInTrigger() {
  if (isAltarPlaced_) return;
  MercenaryManager* manager = Manager();
  if (manager == nullptr || State() == nullptr) return;
  manager->CollectSpotByType(mercenaryId, GetTransform().Position());
  // Shows zero at once; the next update writes the amounts from the state again.
  if (MercenaryCollectingInfoBar* bar = mercenaryInfoBar_.Get()) bar->UpdateView(0);
}

// Destroys the label's whole game object, not just its component; a post without a label skips
// this.
void MercenaryController::OnDestroy() {
  // The post's label goes with it.
  if (MercenaryCollectingInfoBar* bar = mercenaryInfoBar_.Get()) bar->GetGameObject().Destroy();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities
