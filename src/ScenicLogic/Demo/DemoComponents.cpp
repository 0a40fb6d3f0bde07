// The demonstration and test components: only scenes made for them carry them, never the game's own.
#include "Engine/ComponentRegistry.h"
#include "ScenicLogic/Demo/AngelTestFX.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Demo/Flythrough.h"
#include "ScenicLogic/Demo/FuriousWerewolf_Death.h"
#include "ScenicLogic/Demo/MenuButton.h"
#include "ScenicLogic/Demo/ObjectFogController.h"
#include "ScenicLogic/Demo/Test.h"
#include "ScenicLogic/Demo/TestCompression.h"
#include "ScenicLogic/Demo/TestDieSpawn.h"
#include "ScenicLogic/FeatureComponents.h"

namespace TW::RH::ScenicLogic {

// Registration is explicit: a type reaches the registry only through its own line here, so a new
// demo component needs its header included above as well as a line in this body.
void RegisterDemoComponents(Engine::ComponentRegistry& registry) {
  registry.Register<TestCompression>();
  registry.Register<FuriousWerewolf_Death>();
  registry.Register<AngelTestFX>();
  // DestroyPS, and MobAnimateStateManager on the next line, have no header of their own name in
  // the list above; they arrive through one of the others.
  registry.Register<DestroyPS>();
  registry.Register<MobAnimateStateManager>();
  registry.Register<TestDieSpawn>();
  registry.Register<Flythrough>();
  registry.Register<Test>();
  registry.Register<ObjectFogController>();
  registry.Register<GlobalObjectFogController>();
}

// Widgets go into a WidgetRegistry, a different type from the registry above, so a demo widget
// cannot be added in RegisterDemoComponents.
void RegisterDemoWidgets(Engine::Ui::WidgetRegistry& registry) {
  registry.Register<MenuButton>();
}

}  // namespace TW::RH::ScenicLogic
