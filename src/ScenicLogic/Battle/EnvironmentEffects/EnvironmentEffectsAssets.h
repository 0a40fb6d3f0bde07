// Loads the authored attack records (effect sequences, effect groups, aimed attacks) by content path and
// keeps each once; the shot sequences and shots they name come from the shooting assets. A reference
// that names nothing stays empty and is logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ScenicLogic/Battle/Aiming/AimingSettings.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsSettings.h"

namespace TW::RH::Engine {
class Log;
class Resources;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Battle::Shooting {
class ShootingAssets;
}

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {

class EnvironmentEffectsAssets {
 public:
  // `resources` and `log` must outlive this; `log` may be null.
  EnvironmentEffectsAssets(const Engine::Resources& resources,
                           std::shared_ptr<Shooting::ShootingAssets> shootingAssets, Engine::Log* log);

  // None when the path names nothing or does not read as that record (logged by the resources).
  [[nodiscard]] std::shared_ptr<const EnvironmentEffectsSequence> LoadSequence(std::string_view path);
  [[nodiscard]] std::shared_ptr<const EnvironmentEffect> LoadEnvironmentEffect(std::string_view path);
  [[nodiscard]] std::shared_ptr<const Aiming::AimingSequence> LoadAimingSequence(std::string_view path);

 private:
  template <class T>
  using Cache = std::unordered_map<std::string, std::shared_ptr<const T>>;
  template <class T, class Resolve>
  std::shared_ptr<const T> Load(std::string_view path, Cache<T>& cache, Resolve&& resolve);
  template <class T, class Loader>
  void Resolve(Shooting::AssetReference<T>& reference, Loader&& loader, std::string_view owner);

  const Engine::Resources& resources_;
  std::shared_ptr<Shooting::ShootingAssets> shootingAssets_;
  Engine::Log* log_;
  Cache<EnvironmentEffectsSequence> sequences_;
  Cache<EnvironmentEffect> effects_;
  Cache<Aiming::AimingSequence> aimings_;
};

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects
