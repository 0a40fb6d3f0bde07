// `ProjectileAbilityEffects`: the looks a projectile carries for the timed effects its shot applies (a
// burning arrow, a poisoned one): per effect kind, the effect players shown while a shot of that kind
// flies.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectKind.h"
#include "Engine/Object.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {
class ActiveEffectsManager;
}
namespace TW::RH::CoreLogic::Characteristics {
struct WeaponInfo;
}

namespace TW::RH::ScenicLogic::Battle::Shooting {

struct AbilityEffect {
  CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind kind =
      CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind::Fire;
  // Effect players (components implementing IFxController).
  std::vector<Engine::Handle<Engine::Component>> effects;

  [[nodiscard]] CoreLogic::BattleLogic::ActiveEffects::ActiveEffectKind Kind() const { return kind; }
  [[nodiscard]] const std::vector<Engine::Handle<Engine::Component>>& Effects() const { return effects; }

  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<AbilityEffect>& JsonFields();
};

class ProjectileAbilityEffects final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Shooting.ProjectileAbilityEffects";
  // Keys: ScenicLogic/Battle/Shooting/ShootingFields.cpp
  static const Json::Fields<ProjectileAbilityEffects>& JsonFields();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // Shows and plays the looks of the first entry of each kind the weapon's effects have (weapon may be
  // none); an effect id the definitions lack is logged and skipped.
  void ActivateEffects(const CoreLogic::Characteristics::WeaponInfo* weaponInfo);
  // Stops every look without its end callback and hides it.
  void StopAll();

 private:
  std::vector<AbilityEffect> effects_;
  std::shared_ptr<CoreLogic::BattleLogic::ActiveEffects::ActiveEffectsManager> activeEffectsManager_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Shooting
