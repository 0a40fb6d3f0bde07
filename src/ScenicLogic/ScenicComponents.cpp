/*
 * Gathers the types that content can name into two registries, one for scene components and one
 * for interface widgets. The component registry belongs to the caller and is filled in place,
 * while the widget registry is built here on first use and shared from then on. A feature takes
 * part through its own register function, called from the matching list.
 */
#include "ScenicLogic/ScenicComponents.h"

#include "Engine/EngineComponents.h"
#include "ScenicLogic/FeatureComponents.h"

namespace TW::RH::ScenicLogic {

// A new feature's components need a call here, or content that names them finds no such type. The
// loading screen controller, for one, comes in through RegisterSceneManagementComponents.
void RegisterComponents(Engine::ComponentRegistry& registry) {
  Engine::RegisterEngineComponents(registry);
  RegisterAudioComponents(registry);
  RegisterWindowManagementComponents(registry);
  RegisterSceneManagementComponents(registry);
  RegisterGameResourcesComponents(registry);
  RegisterSpawnSystemComponents(registry);
  RegisterLevelBuilderComponents(registry);
  RegisterLootComponents(registry);
  RegisterPlayerComponents(registry);
  RegisterHapticComponents(registry);
  RegisterBattleUIComponents(registry);
  RegisterShootingComponents(registry);
  RegisterBattleComponents(registry);
  RegisterCommonComponents(registry);
  RegisterLevelsComponents(registry);
  RegisterWorldComponents(registry);
  RegisterGameModesComponents(registry);
  RegisterDungeonsComponents(registry);
  RegisterLocationMapComponents(registry);
  RegisterInjectionComponents(registry);
  RegisterEnvironmentEffectComponents(registry);
  RegisterDamageEffectComponents(registry);
  RegisterEnemiesComponents(registry);
  RegisterEntitiesComponents(registry);
  RegisterTamberWorksComponents(registry);
  RegisterUIComponents(registry);
  RegisterAbilitiesComponents(registry);
  RegisterMercenaryComponents(registry);
  RegisterMetaComponents(registry);
  RegisterInventoryComponents(registry);
  RegisterShopScreenComponents(registry);
  RegisterMetaUIComponents(registry);
  RegisterABTestingComponents(registry);
  RegisterTutorialComponents(registry);
}

namespace {

// Starts from the engine's built-in widgets and adds the features' own. This list is separate from
// the component list: talents and heroes, for example, appear only here, and shooting only there.
Engine::Ui::WidgetRegistry MakeWidgetTypes() {
  auto registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  RegisterAudioWidgets(registry);
  RegisterWindowManagementWidgets(registry);
  RegisterBattleUIWidgets(registry);
  RegisterCommonWidgets(registry);
  RegisterTamberWorksWidgets(registry);
  RegisterUIWidgets(registry);
  RegisterLocalizationWidgets(registry);
  RegisterMetaWidgets(registry);
  RegisterInventoryWidgets(registry);
  RegisterShopScreenWidgets(registry);
  RegisterTalentsWidgets(registry);
  RegisterMetaUIWidgets(registry);
  RegisterHeroesWidgets(registry);
  RegisterAdvertisementWidgets(registry);
  RegisterAnalyticsWidgets(registry);
  RegisterWindowsWidgets(registry);
  RegisterGameModesWidgets(registry);
  RegisterTutorialWidgets(registry);
  RegisterLocationMapWidgets(registry);
  return registry;
}

}  // namespace

const Engine::Ui::WidgetRegistry& WidgetTypes() {
  // A function-local static is built once, on the first call, even when threads race for it, and
  // later calls return the same object.
  static const Engine::Ui::WidgetRegistry registry = MakeWidgetTypes();
  return registry;
}

}  // namespace TW::RH::ScenicLogic
