/*
 * Runs the life of one character: a request is checked, stored and shown, the hero's touch emits
 * OnInteracted and starts the hide, and the object ends inactive. Show, Hide and
 * HideWithoutAnimation each begin a new appearance, and delayed or animation callbacks carry the
 * number of the one that made them. The services arrive with the first activation, so code that
 * needs the stage, timers or tweens has to cope without them before that.
 */
#include "ScenicLogic/Battle/Entities/Npcs/NpcController.h"

#include <algorithm>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "Engine/GameObject.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/PositionConverter.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Npcs {

using TW::RH::Common::Vector2Int;

// For example, offset (6, 3) on 10 rows gives (5, 7): a larger oy means a lower y.
Vector2Int NpcController::CellOf(Vector2Int offset, int32_t height) {
  return {offset.x - 1, height - offset.y};
}

void NpcController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  battleManager_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  timers_ = provider.GetService<Engine::Timers::TimerService>();
}

void NpcController::OnAwake() {
  if (ScenicLogic::Common::ObservableTrigger* trigger = trigger_.Get())
    triggerEnter_ = trigger->OnEnter.Connect([this](Engine::Physics::Collider& other) {
      condition_.InvokeOnMatch(&other, [this] { ExecuteAndHide(); });
    });
}

void NpcController::OnDestroy() {
  NewAppearance();
  triggerEnter_.Disconnect();
}

int32_t NpcController::GridHeight() const {
  const auto* stage = battleManager_ ? battleManager_->CurrentStageData() : nullptr;
  return stage != nullptr && stage->LevelData ? static_cast<int32_t>(stage->LevelData->Height()) : 0;
}

bool NpcController::IsInteractable() const {
  const Engine::Physics::Collider* collider = interactCollider_.Get();
  return collider != nullptr && collider->Enabled() && GetGameObject().ActiveInHierarchy();
}

size_t NpcController::PendingSteps() const {
  // Finished steps stay in the list until the next Delay prunes them, so its size alone would
  // count too many.
  return static_cast<size_t>(
      std::count_if(pending_.begin(), pending_.end(), [](const auto& step) { return step.IsActive(); }));
}

void NpcController::SetInteractable(bool value) const {
  if (Engine::Physics::Collider* collider = interactCollider_.Get()) collider->SetEnabled(value);
}

void NpcController::NewAppearance() {
  ++appearance_;
  pending_.clear();
}

// Clearing pending_ does not reach callbacks already handed to an animator or a particle effect,
// so the number is compared too: a step made in appearance 4 does nothing once a Show or Hide has
// raised it to 5. The handle covers an object destroyed in the meantime.
std::function<void()> NpcController::ForThisAppearance(std::function<void()> step) {
  return [self = Engine::Handle<NpcController>(this), appearance = appearance_, step = std::move(step)] {
    const NpcController* alive = self.Get();
    if (alive == nullptr || appearance != alive->appearance_) return;
    step();
  };
}

void NpcController::Delay(double seconds, std::function<void()> step) {
  if (!timers_) {
    step();
    return;
  }
  std::erase_if(pending_, [](const auto& pending) { return !pending.IsActive(); });
  pending_.push_back(
      timers_->After(seconds, Engine::Tasks::TimeKind::Game, ForThisAppearance(std::move(step))));
}

void NpcController::Show(const Request& request) {
  // Checked before NewAppearance so that a refused request leaves the running appearance and its
  // steps alone.
  if (!TrySetupFor(request)) return;
  NewAppearance();
  BaseShow(request);
}

void NpcController::BaseShow(const Request& request) {
  if (!TrySetupFor(request)) return;
  data_ = request;
  SetInteractable(true);
  // Woken (and given its services) by its first activation; placed before the physics step.
  GetGameObject().SetActive(true);
  // Needs data_ and the activation above: the cell can depend on the request, and the row count
  // comes from the injected battle manager.
  SetPosition();
  if (auto* animator = animator_.Get()) animator->Show();
  if (auto* audio = audioController_.Get()) audio->PlaySpawnSound();
}

void NpcController::SetPosition() {
  GetTransform().SetPosition(PositionConverter::Int2PosToVector3(SpawnPosition()));
}

void NpcController::Hide() {
  NewAppearance();
  BaseHide();
}

void NpcController::BaseHide() {
  SetInteractable(false);
  // If a new show begins during the hide animation, its late end must not deactivate the object
  // again.
  auto deactivate = ForThisAppearance([this] { GetGameObject().SetActive(false); });
  if (auto* animator = animator_.Get()) {
    animator->Hide(std::move(deactivate));
  } else {
    deactivate();
  }
}

void NpcController::HideWithoutAnimation() {
  NewAppearance();
  SetInteractable(false);
  GetGameObject().SetActive(false);
  if (auto* animator = animator_.Get()) animator->HideWithoutAnimation();
}

void NpcController::ExecuteAndHide() {
  // Emitted before Hide, so listeners run while the character is still active.
  OnInteracted.Emit(Type());
  Hide();
}

void NpcController::OnInteractionCompleted() {
  if (auto* audio = audioController_.Get()) audio->PlayUnspawnSound();
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Npcs
