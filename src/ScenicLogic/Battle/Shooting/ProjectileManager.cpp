/*
 * Steps every live projectile once per physics step and keeps two arrays, controllers and flight
 * states, so that one index serves both. AddProjectile and RemoveProjectile change the two
 * together, and FixedUpdate hands each projectile its own flight state to move with. Both arrays
 * are vectors, so a pointer from FlightOf holds only until a projectile is added or removed.
 */
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"

#include <algorithm>
#include <cstdint>

#include "Engine/GameObject.h"
#include "Engine/World.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

void ProjectileManager::FixedUpdate() {
  int64_t count = static_cast<int64_t>(allProjectiles_.size());
  for (int64_t i = 0; i < count && i < static_cast<int64_t>(allProjectiles_.size()); ++i) {
    moving_ = static_cast<size_t>(i);
    ProjectileFlight& flight = flights_[moving_];
    ProjectileController* projectile = flight.controller;
    if (projectile->IsDestroyed()) continue;
    if (projectile->Move(flight)) {
      // True means the projectile has left the list, so its successor now sits at this index. With
      // three listed and index 1 ending, i returns to 1 for the former third and count drops to 2.
      --i;
      --count;
    }
  }
}

EnvironmentEffect::IEnvironmentEffectMetaController* ProjectileManager::EnvironmentEffects() {
  if (auto* live = environmentEffects_.Get()) return live;
  const int64_t frame = GetWorld().GetTime().FrameCount();
  if (frame == environmentEffectsSearchFrame_) return nullptr;
  // Noted before the search, so a search that finds nothing is not repeated this frame.
  environmentEffectsSearchFrame_ = frame;
  environmentEffects_ = GetWorld().FindObjectOfType<EnvironmentEffect::IEnvironmentEffectMetaController>();
  return environmentEffects_.Get();
}

void ProjectileManager::AddProjectile(ProjectileController& controller) {
  allProjectiles_.push_back(&controller);
  controller.FillFlight(flights_.emplace_back());
}

void ProjectileManager::RemoveProjectile(const ProjectileController& controller) {
  const auto found = std::find(allProjectiles_.begin(), allProjectiles_.end(), &controller);
  if (found == allProjectiles_.end()) return;
  // Erased first, because the index comes from `found`, which the next erase invalidates.
  flights_.erase(flights_.begin() + (found - allProjectiles_.begin()));
  allProjectiles_.erase(found);
}

ProjectileFlight* ProjectileManager::FlightOf(const ProjectileController& controller) {
  if (moving_ < flights_.size() && flights_[moving_].controller == &controller) return &flights_[moving_];
  const auto found = std::find(allProjectiles_.begin(), allProjectiles_.end(), &controller);
  if (found == allProjectiles_.end()) return nullptr;
  return &flights_[static_cast<size_t>(found - allProjectiles_.begin())];
}

void ProjectileManager::DeSpawnAll() {
  const size_t count = allProjectiles_.size();
  for (size_t i = 0; i < count && !allProjectiles_.empty(); ++i) allProjectiles_.front()->Despawn();
}

void ProjectileManager::Unsubscribe() {
  // Emptied before anything is destroyed, so a RemoveProjectile call meanwhile finds nothing and
  // cannot disturb the loop.
  const auto projectiles = std::move(allProjectiles_);
  allProjectiles_.clear();
  flights_.clear();
  for (ProjectileController* projectile : projectiles) {
    if (!projectile->IsDestroyed()) projectile->GetGameObject().Destroy();
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
