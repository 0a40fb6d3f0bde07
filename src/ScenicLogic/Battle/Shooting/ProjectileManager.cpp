#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"

#include <algorithm>
#include <cstdint>

#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

void ProjectileManager::FixedUpdate() {
  int64_t count = static_cast<int64_t>(allProjectiles_.size());
  for (int64_t i = 0; i < count && i < static_cast<int64_t>(allProjectiles_.size()); ++i) {
    ProjectileController* projectile = allProjectiles_[static_cast<size_t>(i)];
    if (projectile->IsDestroyed()) continue;
    if (projectile->Move()) {
      --i;
      --count;
    }
  }
}

EnvironmentEffect::IEnvironmentEffectMetaController* ProjectileManager::EnvironmentEffects() {
  if (auto* live = environmentEffects_.Get()) return live;
  const int64_t frame = GetWorld().GetTime().FrameCount();
  if (frame == environmentEffectsSearchFrame_) return nullptr;
  environmentEffectsSearchFrame_ = frame;
  environmentEffects_ = GetWorld().FindObjectOfType<EnvironmentEffect::IEnvironmentEffectMetaController>();
  return environmentEffects_.Get();
}

void ProjectileManager::AddProjectile(ProjectileController& controller) {
  allProjectiles_.push_back(&controller);
}

void ProjectileManager::RemoveProjectile(const ProjectileController& controller) {
  const auto found = std::find(allProjectiles_.begin(), allProjectiles_.end(), &controller);
  if (found != allProjectiles_.end()) allProjectiles_.erase(found);
}

void ProjectileManager::DeSpawnAll() {
  const size_t count = allProjectiles_.size();
  for (size_t i = 0; i < count && !allProjectiles_.empty(); ++i) allProjectiles_.front()->Despawn();
}

void ProjectileManager::Unsubscribe() {
  const auto projectiles = std::move(allProjectiles_);
  allProjectiles_.clear();
  for (ProjectileController* projectile : projectiles) {
    if (!projectile->IsDestroyed()) projectile->GetGameObject().Destroy();
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
