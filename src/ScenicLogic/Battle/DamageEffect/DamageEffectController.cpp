/*
 * Keeps the carrier's running effects in one list and routes every new application either to a
 * fresh run or to a refresh of the listed effect of that kind. Each effect gets two callbacks into
 * this component, one for its natural end and one for the carrier's death. Both hold a weak
 * handle, so an effect that outlives the component calls into nothing.
 */
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/DamageEffect/EffectsBuilder.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

namespace {

// The passive kinds show where their plain kind shows.
ActiveEffectKind PlaceKindOf(ActiveEffectKind kind) {
  switch (kind) {
    case ActiveEffectKind::PassiveFreeze:
      return ActiveEffectKind::Ice;
    case ActiveEffectKind::PassiveBolt:
      return ActiveEffectKind::Bolt;
    case ActiveEffectKind::PassivePoison:
      return ActiveEffectKind::Poison;
    case ActiveEffectKind::PassiveFire:
      return ActiveEffectKind::Fire;
    // Every other kind is its own place, so a new passive kind needs a case above to share one.
    default:
      return kind;
  }
}

}  // namespace

void DamageEffectController::Awake() {
  Engine::Log* log = GetWorld().GetLog();
  if (log == nullptr) return;
  for (const DamageEffectParent& entry : effectParents_) {
    // A missing transform is only logged; `GetEffectParent` later falls back to this component's
    // own transform.
    if (entry.Parent() != nullptr) continue;
    log->Error(fmt::format("{0} {1} {2} parent is null", GetGameObject().Name(), "DamageEffectController",
                           TW::RH::Common::EnumToString(entry.Kind())));
  }
}

void DamageEffectController::AddEffect(const DamageEffectData& data) {
  AddEffect(EffectsBuilder::CreateInstance(data));
}

void DamageEffectController::AddEffect(const std::shared_ptr<DamageEffect>& effect) {
  // Effects kept from an earlier death are let go here, even when `effect` turns out to be null.
  departed_.clear();
  if (!effect) return;
  if (DamageEffect* listed = HasEffect(effect->Kind())) {
    listed->Update();
    effect->Discard();
    return;
  }
  // Looked up by the effect's own kind; the passive kinds are mapped to their place inside.
  Engine::Transform& parent = GetEffectParent(effect->Kind());
  const SpawnPoint spawnPoint{parent.Position(), &parent};
  const Engine::Handle<DamageEffectController> self(this);
  effect->Run(spawnPoint, [self](DamageEffect& ended) {
    if (DamageEffectController* controller = self.Get()) controller->RemoveEffect(ended);
  });
  // Run may already have ended it (an effect whose end comes at once): only a live one is listed.
  if (effect->IsFinished()) return;
  // Set only for an effect that goes on the list. One that ended inside `Run` has already passed
  // through `RemoveEffect`, where `Unlist` found nothing to erase.
  effect->unlist_ = [self](DamageEffect& died) {
    DamageEffectController* controller = self.Get();
    if (controller == nullptr) return;
    controller->departed_.push_back(died.shared_from_this());
    controller->Unlist(died);
  };
  allDamageEffects_.push_back(effect);
}

void DamageEffectController::RemoveEffect(DamageEffect& effect) {
  // Held through the call: unlisting drops the list's reference.
  const auto held = effect.shared_from_this();
  effect.Finish();
  effect.unlist_ = nullptr;
  Unlist(effect);
}

void DamageEffectController::RemoveAllEffects() {
  departed_.clear();
  // The list is moved to a local first, so a callback from `Finish` that changes
  // `allDamageEffects_` cannot disturb this loop, and each effect stays alive until the loop is
  // over.
  const auto listed = std::move(allDamageEffects_);
  allDamageEffects_.clear();
  for (const auto& effect : listed) {
    effect->unlist_ = nullptr;
    effect->Finish();
  }
}

void DamageEffectController::Unlist(DamageEffect& effect) {
  // Matched by address, not by kind, so an effect that is no longer listed cannot push out a newer
  // one of the same kind.
  const auto found =
      std::find_if(allDamageEffects_.begin(), allDamageEffects_.end(),
                   [&](const std::shared_ptr<DamageEffect>& listed) { return listed.get() == &effect; });
  if (found != allDamageEffects_.end()) allDamageEffects_.erase(found);
}

DamageEffect* DamageEffectController::HasEffect(ActiveEffectKind kind) const {
  for (const auto& effect : allDamageEffects_)
    if (effect->Kind() == kind) return effect.get();
  // The pointer returned above is borrowed: the list owns the effect, so it should not be kept
  // past a change of the list.
  return nullptr;
}

Engine::Transform& DamageEffectController::GetEffectParent(ActiveEffectKind kind) const {
  const ActiveEffectKind placeKind = PlaceKindOf(kind);
  for (const DamageEffectParent& entry : effectParents_) {
    // Entries are compared with the mapped kind: `PassiveFreeze` looks for an `Ice` entry, and an
    // entry written for `PassiveFreeze` itself is never matched.
    if (entry.Kind() != placeKind) continue;
    if (Engine::Transform* parent = entry.Parent()) return *parent;
    // The first entry of the kind decides. If its transform is none, a second entry of that kind
    // is not tried.
    break;
  }
  return GetTransform();
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
