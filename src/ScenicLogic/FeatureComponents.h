// Each feature folder registers the component and widget types of its own that content may name; the
// layer's RegisterComponents and WidgetTypes (ScenicComponents.h) call every one of these.
#pragma once

namespace TW::RH::Engine {
// A forward declaration is enough because the functions below take the registry by reference. A
// source file that defines one of them must include the full registry header itself, since it
// calls members of it.
class ComponentRegistry;
namespace Ui {
// Declared in its own nested namespace so that Engine::Ui::WidgetRegistry below names the same
// type as the engine's definition; a declaration one level up would create a second, unrelated
// class.
class WidgetRegistry;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic {

// Declaring a function here registers nothing. A new feature needs three things: its declaration
// in this list, a definition in its own folder, and a call from the layer's registration code. A
// name that is called but not defined shows up only when the program is linked.
void RegisterAudioComponents(Engine::ComponentRegistry& registry);
// A feature with both kinds of types has two functions, because components and widgets go to
// different registries.
void RegisterAudioWidgets(Engine::Ui::WidgetRegistry& registry);
// WindowManagement here and Windows further down are separate features with separate functions, in
// spite of the similar names.
void RegisterWindowManagementComponents(Engine::ComponentRegistry& registry);
void RegisterWindowManagementWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterSceneManagementComponents(Engine::ComponentRegistry& registry);
void RegisterGameResourcesComponents(Engine::ComponentRegistry& registry);
void RegisterSpawnSystemComponents(Engine::ComponentRegistry& registry);
void RegisterLevelBuilderComponents(Engine::ComponentRegistry& registry);
void RegisterLootComponents(Engine::ComponentRegistry& registry);
void RegisterPlayerComponents(Engine::ComponentRegistry& registry);
void RegisterHapticComponents(Engine::ComponentRegistry& registry);
void RegisterABTestingComponents(Engine::ComponentRegistry& registry);
void RegisterBattleUIComponents(Engine::ComponentRegistry& registry);
void RegisterBattleUIWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterShootingComponents(Engine::ComponentRegistry& registry);
void RegisterBattleComponents(Engine::ComponentRegistry& registry);
void RegisterCommonComponents(Engine::ComponentRegistry& registry);
void RegisterCommonWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterLevelsComponents(Engine::ComponentRegistry& registry);
void RegisterInjectionComponents(Engine::ComponentRegistry& registry);
void RegisterEnvironmentEffectComponents(Engine::ComponentRegistry& registry);
void RegisterDamageEffectComponents(Engine::ComponentRegistry& registry);
void RegisterEnemiesComponents(Engine::ComponentRegistry& registry);
void RegisterEntitiesComponents(Engine::ComponentRegistry& registry);
void RegisterTamberWorksComponents(Engine::ComponentRegistry& registry);
void RegisterTamberWorksWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterUIComponents(Engine::ComponentRegistry& registry);
void RegisterUIWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterAbilitiesComponents(Engine::ComponentRegistry& registry);
void RegisterMercenaryComponents(Engine::ComponentRegistry& registry);
// Some features, such as Localization, Talents and Heroes, have a widget function only; there is
// no component counterpart to look for.
void RegisterLocalizationWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterMetaWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterInventoryWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterShopScreenWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterTalentsWidgets(Engine::Ui::WidgetRegistry& registry);
// MetaUI is distinct from Meta, and each of the two has its own pair of functions in this list.
void RegisterMetaUIWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterHeroesWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterMetaComponents(Engine::ComponentRegistry& registry);
void RegisterInventoryComponents(Engine::ComponentRegistry& registry);
void RegisterShopScreenComponents(Engine::ComponentRegistry& registry);
void RegisterMetaUIComponents(Engine::ComponentRegistry& registry);
void RegisterAdvertisementWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterAnalyticsWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterDungeonsComponents(Engine::ComponentRegistry& registry);
void RegisterLocationMapComponents(Engine::ComponentRegistry& registry);
void RegisterLocationMapWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterWorldComponents(Engine::ComponentRegistry& registry);
void RegisterGameModesComponents(Engine::ComponentRegistry& registry);
void RegisterGameModesWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterWindowsWidgets(Engine::Ui::WidgetRegistry& registry);
void RegisterTutorialComponents(Engine::ComponentRegistry& registry);
void RegisterTutorialWidgets(Engine::Ui::WidgetRegistry& registry);

}  // namespace TW::RH::ScenicLogic
