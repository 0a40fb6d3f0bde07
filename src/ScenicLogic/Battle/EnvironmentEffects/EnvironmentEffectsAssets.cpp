/*
 * Loads effect sequences, effect groups and aiming sequences through one cache per type, and turns
 * the paths inside them into shared assets. Each loader passes a function that resolves the
 * references of its asset. Those of a sequence go through LoadEnvironmentEffect, which asks the
 * shooting assets for shot sequences, so one LoadSequence call can reach down the whole chain.
 */
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsAssets.h"

#include <utility>

#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "ScenicLogic/Battle/Shooting/CachedAssetLoad.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {

// The shooting assets must not be null, since the resolvers call them unchecked. The log may be
// null; missing assets then go unreported.
EnvironmentEffectsAssets::EnvironmentEffectsAssets(const Engine::Resources& resources,
                                                   std::shared_ptr<Shooting::ShootingAssets> shootingAssets,
                                                   Engine::Log* log)
    : resources_(resources), shootingAssets_(std::move(shootingAssets)), log_(log) {}

template <class T, class ResolveAll>
std::shared_ptr<const T> EnvironmentEffectsAssets::Load(std::string_view path, Cache<T>& cache,
                                                        ResolveAll&& resolve) {
  return Shooting::LoadCached<T>(resources_, path, cache, std::forward<ResolveAll>(resolve));
}

template <class T, class Loader>
void EnvironmentEffectsAssets::Resolve(Shooting::AssetReference<T>& reference, Loader&& loader,
                                       std::string_view owner) {
  // An empty path means that nothing is referenced, which is no error.
  if (reference.path.empty()) return;
  reference.asset = loader(reference.path);
  // A failed load is only logged, with the owner's path to find the culprit. The reference stays
  // null and the asset holding it still loads, so users of a reference have to expect null.
  if (!reference.asset && log_ != nullptr)
    log_->Error("Missing asset " + reference.path + " referenced by " + std::string(owner));
}

std::shared_ptr<const EnvironmentEffectsSequence> EnvironmentEffectsAssets::LoadSequence(
    std::string_view path) {
  return Load<EnvironmentEffectsSequence>(path, sequences_, [&](EnvironmentEffectsSequence& sequence) {
    for (auto& step : sequence.settings)
      Resolve(
          step.environmentEffect, [this](std::string_view p) { return LoadEnvironmentEffect(p); }, path);
  });
}

std::shared_ptr<const EnvironmentEffect> EnvironmentEffectsAssets::LoadEnvironmentEffect(
    std::string_view path) {
  return Load<EnvironmentEffect>(path, effects_, [&](EnvironmentEffect& group) {
    for (auto& entry : group.environmentEffectSettings)
      Resolve(
          entry.shotSequence, [this](std::string_view p) { return shootingAssets_->LoadShotSequence(p); },
          path);
  });
}

std::shared_ptr<const Aiming::AimingSequence> EnvironmentEffectsAssets::LoadAimingSequence(
    std::string_view path) {
  // An aiming sequence holds a single shot reference, so there is no list to walk here.
  return Load<Aiming::AimingSequence>(path, aimings_, [&](Aiming::AimingSequence& aiming) {
    Resolve(
        aiming.AimingSettings.shot, [this](std::string_view p) { return shootingAssets_->LoadShot(p); },
        path);
  });
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects
