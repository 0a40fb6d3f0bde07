/*
 * Turns a content path into a shared, read-only shooting asset and fills in the references it
 * holds. Each public loader passes its own cache and a resolver to Load, which hands both to
 * LoadCached. The resolvers go back through the public loaders, so a nested asset passes through
 * the same cache as one asked for directly. The chain runs one way, from sequence to shot to
 * projectile and from weapon to projectile, so these loads cannot recurse in a circle.
 */
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"

#include <utility>

#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "ScenicLogic/Battle/Shooting/CachedAssetLoad.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

ShootingAssets::ShootingAssets(const Engine::Resources& resources, Engine::Log* log)
    : resources_(resources), log_(log) {}

template <class T, class Resolve>
std::shared_ptr<const T> ShootingAssets::Load(std::string_view path, Cache<T>& cache, Resolve&& resolve) {
  return LoadCached<T>(resources_, path, cache, std::forward<Resolve>(resolve));
}

template <class T, class Loader>
void ShootingAssets::ResolveReference(AssetReference<T>& reference, Loader loader, std::string_view owner) {
  // An empty path means that nothing is referenced. Returning here keeps it out of the log, so
  // only a path that was written but did not load is reported.
  if (reference.path.empty()) return;
  reference.asset = (this->*loader)(reference.path);
  // The owner is still loaded when a reference fails: its asset pointer stays null, and users of
  // Get() have to expect that.
  if (!reference.asset && log_ != nullptr)
    log_->Error("Missing asset " + reference.path + " referenced by " + std::string(owner));
}

std::shared_ptr<const Projectile> ShootingAssets::LoadProjectile(std::string_view path) {
  return Load<Projectile>(path, projectiles_, [](Projectile&) {});
}

std::shared_ptr<const Shot> ShootingAssets::LoadShot(std::string_view path) {
  // The resolver captures path by reference, so it may run only while this call is in progress.
  return Load<Shot>(path, shots_, [&](Shot& shot) {
    for (auto& settings : shot.ProjectileSettings)
      ResolveReference(settings.projectile, &ShootingAssets::LoadProjectile, path);
  });
}

std::shared_ptr<const FXShot> ShootingAssets::LoadFXShot(std::string_view path) {
  return Load<FXShot>(path, fxShots_, [](FXShot&) {});
}

std::shared_ptr<const ShotSequence> ShootingAssets::LoadShotSequence(std::string_view path) {
  return Load<ShotSequence>(path, sequences_, [&](ShotSequence& sequence) {
    // Loading a step's shot also resolves that shot's projectiles, so one sequence load reaches
    // three levels down.
    for (auto& step : sequence.ShotSettings) ResolveReference(step.shot, &ShootingAssets::LoadShot, path);
    for (auto& step : sequence.FXShotSettings)
      ResolveReference(step.fXShot, &ShootingAssets::LoadFXShot, path);
  });
}

std::shared_ptr<const Weapon> ShootingAssets::LoadWeapon(std::string_view path) {
  return Load<Weapon>(path, weapons_, [&](Weapon& weapon) {
    ResolveReference(weapon.projectile, &ShootingAssets::LoadProjectile, path);
  });
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
