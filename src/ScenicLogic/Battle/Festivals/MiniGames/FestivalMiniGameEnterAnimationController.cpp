/*
 * Runs the entrance NPC's floating and leaving as one sequence that can be cancelled. running_
 * holds the source of the latest start, and both of its waits take that token. ResetAnimation and
 * a new start cancel it first, so that an older sequence does not go on to hide an NPC that is
 * shown again.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnterAnimationController.h"

#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

void FestivalMiniGameEnterAnimationController::InjectServices(
    CoreLogic::Container::IServiceProvider& provider) {
  library_ = provider.GetService<Engine::Animation::AnimationSetLibrary>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
}

void FestivalMiniGameEnterAnimationController::OnAwake() {
  const auto& library = library_;
  Engine::Animation::Animator* animator = animationPlayer_.Get();
  // With no animator, library or set name, the animator keeps the set it has.
  if (animator == nullptr || !library || animationSet_.empty()) return;
  if (auto set = library->Load(animationSet_)) animator->SetAnimationSet(std::move(set));
}

void FestivalMiniGameEnterAnimationController::ResetAnimation() {
  if (running_) running_->Cancel();
  running_.reset();
  if (auto* animator = animationPlayer_.Get()) animator->Play(DefaultAnimation);
  if (auto* label = dialogText_.Get()) label->text.clear();
}

void FestivalMiniGameEnterAnimationController::StartMiniGameAnimation() {
  if (running_) running_->Cancel();
  running_ = std::make_unique<Engine::Tasks::CancellationSource>();
  Engine::Tasks::Forget(StartMiniGameAnimationAsync(running_->Token()));
}

Engine::Tasks::Task<> FestivalMiniGameEnterAnimationController::StartMiniGameAnimationAsync(
    Engine::Tasks::CancellationToken token) {
  if (auto* label = dialogText_.Get()) {
    if (const auto& localization = localization_) {
      // An empty font name leaves the label's own font in place.
      if (!localization->CurrentFontName().empty()) label->font = localization->CurrentFontName();
      label->text = localization->GetTranslation(dialogKey_);
    }
  }
  // Not owned by the wait: the scheduler outlives it, and a wait that owned it would keep both alive.
  Engine::Tasks::TaskScheduler* const scheduler = scheduler_.get();
  if (!scheduler) co_return;
  // The NPC may be destroyed during either wait, so after each one it is looked up again through
  // this handle, and its fields are read only from the result.
  const Engine::Handle<FestivalMiniGameEnterAnimationController> self(*this);
  // The field is in milliseconds and the delay in seconds: 1500 / 1000.0 gives 1.5, where
  // whole-number division would give 1.
  co_await scheduler->Delay(delayBeforeStartShowAnimationInMs_ / 1000.0, Engine::Tasks::TimeKind::Game,
                            token);
  FestivalMiniGameEnterAnimationController* npc = self.Get();
  if (npc == nullptr) co_return;
  if (auto* animator = npc->animationPlayer_.Get()) animator->Play(StartMiniGameAnimationName);
  co_await scheduler->Delay(npc->animationDurationInMs_ / 1000.0, Engine::Tasks::TimeKind::Game, token);
  npc = self.Get();
  if (npc == nullptr) co_return;
  if (auto* container = npc->npcContainer_.Get()) container->SetActive(false);
}

void FestivalMiniGameEnterAnimationController::OnDisable() {
  // Clears the line here too, so that an NPC enabled again does not float with old text.
  if (auto* label = dialogText_.Get()) label->text.clear();
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames
