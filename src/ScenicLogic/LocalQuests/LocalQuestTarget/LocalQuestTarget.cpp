/*
 * Switches an enemy's quest look from three sources: the state found on enabling, later changes of
 * the target set, and the enemy's death. All of them end in Apply, which drives the ring and the
 * heroic view from one flag. The signal connections last from OnEnable to OnDisable.
 */
#include "ScenicLogic/LocalQuests/LocalQuestTarget/LocalQuestTarget.h"

#include "CoreLogic/LocalQuests/State/LocalQuestsManager.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::LocalQuests::LocalQuestTarget {

// Returns a reference, so the empty fallback is static and outlives the call.
const std::string& LocalQuestTarget::EnemyId() const {
  static const std::string none;
  const LevelBuilder::AssetItem* asset = asset_.Get();
  return asset ? asset->Id() : none;
}

void LocalQuestTarget::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  manager_ = provider.GetService<CoreLogic::LocalQuests::State::LocalQuestsManager>();
}

void LocalQuestTarget::OnEnable() {
  // Apply leaves the ring alone when the ground target is off, so a ring left active in the scene
  // is hidden here.
  if (!useGroundTarget_)
    if (Engine::GameObject* ring = groundSelector_.Get()) ring->SetActive(false);
  // Has to run before the manager_ test below, as injection is what fills manager_.
  Injection::ScenicInjector::Inject(*this);
  if (manager_)
    targetsChanged_ = manager_->OnLocalQuestTargetsChanged.Connect(
        [this](const std::set<std::string>& targets) { UpdateTarget(targets); });
  if (auto* enemy = enemy_.Get()) died_ = enemy->Died.Connect([this] { HideTargetSelector(); });
  // The signal reports later changes, so the present state is asked for once.
  Apply(manager_ && manager_->IsQuestTarget(EnemyId()));
}

void LocalQuestTarget::OnDisable() {
  targetsChanged_.Disconnect();
  died_.Disconnect();
}

void LocalQuestTarget::UpdateTarget(const std::set<std::string>& targets) {
  const auto* enemy = enemy_.Get();
  Apply(enemy != nullptr && enemy->IsAlive() && targets.contains(EnemyId()));
}

void LocalQuestTarget::HideTargetSelector() {
  Apply(false);
}

void LocalQuestTarget::Apply(bool targeted) {
  if (useGroundTarget_)
    if (Engine::GameObject* ring = groundSelector_.Get()) ring->SetActive(targeted);
  if (useHeroicView_)
    if (auto* heroic = heroicView_.Get()) heroic->SetView(targeted);
}

}  // namespace TW::RH::ScenicLogic::LocalQuests::LocalQuestTarget
