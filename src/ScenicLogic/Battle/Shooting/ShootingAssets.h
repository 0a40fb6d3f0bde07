// Loads the shooting authoring assets by content path and keeps each once: a projectile asset is shared
// by every shooter that fires it. References inside an asset are loaded with it; one that names nothing
// stays empty and is logged (a shooter then fires nothing for it).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ScenicLogic/Battle/Shooting/Projectile.h"
#include "ScenicLogic/Battle/Shooting/ShotAssets.h"

namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::Shooting {

class ShootingAssets {
 public:
  // Both must outlive this; `log` may be null.
  ShootingAssets(const Engine::Resources& resources, Engine::Log* log);

  // None when the path names nothing or does not read as that asset (logged by the resources).
  [[nodiscard]] std::shared_ptr<const Projectile> LoadProjectile(std::string_view path);
  [[nodiscard]] std::shared_ptr<const Shot> LoadShot(std::string_view path);
  [[nodiscard]] std::shared_ptr<const FXShot> LoadFXShot(std::string_view path);
  [[nodiscard]] std::shared_ptr<const ShotSequence> LoadShotSequence(std::string_view path);
  [[nodiscard]] std::shared_ptr<const Weapon> LoadWeapon(std::string_view path);

 private:
  template <class T>
  using Cache = std::unordered_map<std::string, std::shared_ptr<const T>>;

  template <class T, class Resolve>
  std::shared_ptr<const T> Load(std::string_view path, Cache<T>& cache, Resolve&& resolve);
  template <class T, class Loader>
  void ResolveReference(AssetReference<T>& reference, Loader loader, std::string_view owner);

  const Engine::Resources& resources_;
  Engine::Log* log_;
  Cache<Projectile> projectiles_;
  Cache<Shot> shots_;
  Cache<FXShot> fxShots_;
  Cache<ShotSequence> sequences_;
  Cache<Weapon> weapons_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
