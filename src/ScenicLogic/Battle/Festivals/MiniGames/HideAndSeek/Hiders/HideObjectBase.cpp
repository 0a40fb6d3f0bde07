/*
 * Wraps a kind's own spawn and removal in the steps all hiders share. SpawnAsync runs
 * InternalSpawn before its animation, while DestroyAsync animates before InternalDestroy.
 * SetObjectData has to come before the find, since ShowCompleteReaction and CompleteStage read the
 * line and reward it stores; without it the line is empty and the reward 0.
 */
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectBase.h"

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Loot/Loot.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyCompanions.h"
#include "ScenicLogic/Injection/InjectableSceneNode.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

void HideObjectBase::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  scheduler_ = provider.GetService<Engine::Tasks::TaskScheduler>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  battle_ = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
}

void HideObjectBase::Awake() {
  Injection::InjectableSceneNode::EnsureOn(GetGameObject());
}

void HideObjectBase::SetLabel(Engine::Rendering::WorldLabel* label, const std::string& text,
                              const Localization::LocalizationManager* localization) {
  if (label == nullptr) return;
  // With no manager or an empty font name the label keeps the font it has.
  if (localization != nullptr && !localization->CurrentFontName().empty())
    label->font = localization->CurrentFontName();
  label->text = text;
}

Engine::Tasks::Task<> HideObjectBase::SpawnAsync() {
  // Blanks the label, so no text set in the template shows before the find.
  SetLabel(completeText_.Get(), {}, localization_.get());
  const Engine::Handle<HideObjectBase> self(*this);
  co_await InternalSpawn();
  HideObjectBase* hider = self.Get();
  if (hider == nullptr) co_return;
  if (HideObjectAnimationController* animation = hider->hideObjectAnimationController_.Get();
      hider->hasHideObjectAnimationController_ && animation != nullptr)
    co_await animation->SetSpawn();
}

Engine::Tasks::Task<> HideObjectBase::DestroyAsync() {
  const Engine::Handle<HideObjectBase> self(*this);
  if (HideObjectAnimationController* animation = hideObjectAnimationController_.Get();
      hasHideObjectAnimationController_ && animation != nullptr)
    co_await animation->SetDestroy();
  // The animation may outlast the hider, hence the handle; the kind's part goes only after the
  // animation has played on it.
  if (HideObjectBase* hider = self.Get()) co_await hider->InternalDestroy();
}

void HideObjectBase::SetObjectData(int64_t reward, std::string text) {
  rewardCount_ = reward;
  completeLine_ = std::move(text);
}

void HideObjectBase::ShowCompleteReaction() {
  SetLabel(completeText_.Get(), completeLine_, localization_.get());
}

Vector3 HideObjectBase::RewardPosition() const {
  return GetTransform().Position();
}

void HideObjectBase::CompleteStage() {
  // The flag is set before the signal, so a listener that calls back in returns here and a reward
  // of 5 is paid once, not twice.
  if (found_) return;
  found_ = true;
  IsComplete.Emit();
  CoreLogic::Loot::Loot loot;
  loot.Festival = rewardCount_;
  // Drop and credit do not depend on each other: without a spawner in the world nothing drops, but
  // the reward is still credited.
  if (auto* spawner = GetWorld().FindObjectOfType<Entities::Enemies::ILootSpawnController>(true))
    spawner->SpawnLoot(loot, RewardPosition());
  if (battle_) battle_->ApplyLoot(loot, std::string(kRewardSource));
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders
