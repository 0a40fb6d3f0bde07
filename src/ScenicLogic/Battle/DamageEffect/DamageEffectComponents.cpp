// The component and widget types of this folder that content may name.
#include "ScenicLogic/FeatureComponents.h"

#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Battle/DamageEffect/ChainLightning.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectController.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffectMetaController.h"
#include "ScenicLogic/Battle/DamageEffect/FreezeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/ScanEnemies.h"
#include "ScenicLogic/Battle/DamageEffect/ShieldEffects.h"

namespace TW::RH::ScenicLogic {

// Classes derived from `DamageEffect`, such as `SlowProjectileEffect`, do not belong in this list:
// they are built from prototypes by the effects builder, not named by content as components. A new
// component type of this folder needs its own line here and its header among the includes above.
void RegisterDamageEffectComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Battle::DamageEffect::DamageEffectController>();
  registry.Register<Battle::DamageEffect::DamageEffectMetaController>();
  registry.Register<Battle::DamageEffect::ShieldDown>();
  registry.Register<Battle::DamageEffect::FX_Freeze_Controller>();
  registry.Register<Battle::DamageEffect::FX_ChainLightning>();
  registry.Register<Battle::DamageEffect::ScanEnemies>();
}

}  // namespace TW::RH::ScenicLogic
