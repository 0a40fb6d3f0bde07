/*
 * Switches a projectile's effect players on and off to match the active effects of its weapon.
 * ActivateEffects clears the previous look, turns each effect id into a kind through the manager,
 * and plays the players listed for that kind.
 */
#include "ScenicLogic/Battle/Shooting/ProjectileAbilityEffects.h"

#include <stdexcept>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectsManager.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "Engine/Log.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/IFxController.h"

namespace TW::RH::ScenicLogic::Battle::Shooting {

void ProjectileAbilityEffects::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  activeEffectsManager_ = provider.GetService<CoreLogic::BattleLogic::ActiveEffects::ActiveEffectsManager>();
}

void ProjectileAbilityEffects::ActivateEffects(const CoreLogic::Characteristics::WeaponInfo* weaponInfo) {
  // Runs before the null check, so arming without a weapon also clears the looks of the previous
  // flight.
  StopAll();
  if (weaponInfo == nullptr || !activeEffectsManager_) return;
  for (const auto& entry : weaponInfo->ActiveEffects) {
    CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind kind;
    try {
      // GetData reports an unknown id by throwing; catching it here lets the weapon's remaining
      // effects still play.
      kind = activeEffectsManager_->GetData(entry.Effect).Kind();
    } catch (const std::out_of_range&) {
      if (auto* log = GetWorld().GetLog())
        log->Error("No active effect " + entry.Effect + " for a projectile's look");
      continue;
    }
    for (const auto& effect : effects_) {
      if (effect.kind != kind) continue;
      for (const auto& handle : effect.effects) {
        auto* fx = dynamic_cast<Characters::IFxController*>(handle.Get());
        if (fx == nullptr) continue;
        fx->SetActive(true);
        fx->Play(nullptr);
      }
      // Only the first entry of a kind is used; later entries with the same kind are ignored.
      break;
    }
  }
}

void ProjectileAbilityEffects::StopAll() {
  for (const auto& effect : effects_) {
    for (const auto& handle : effect.effects) {
      auto* fx = dynamic_cast<Characters::IFxController*>(handle.Get());
      if (fx == nullptr) continue;
      // Handles that yield no effect player were skipped above; the others are stopped first and
      // then hidden.
      fx->Stop(false);
      fx->SetActive(false);
    }
  }
}

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
