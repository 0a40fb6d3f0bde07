/*
 * Registers the demonstration scene's components and its menu widget with the registries the
 * caller passes in.
 */
#include "Demo/DemoSceneTypes.h"

#include "Demo/AngelTestFX.h"
#include "Demo/Flythrough.h"
#include "Demo/FuriousWerewolf_Death.h"
#include "Demo/MenuButton.h"
#include "Demo/ObjectFogController.h"
#include "Demo/Test.h"
#include "Demo/TestCompression.h"
#include "Demo/TestDieSpawn.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"

namespace TW::RH {

void RegisterDemoSceneTypes(Engine::ComponentRegistry& components, Engine::Ui::WidgetRegistry& widgets) {
  components.Register<TestCompression>();
  components.Register<FuriousWerewolf_Death>();
  components.Register<AngelTestFX>();
  components.Register<DestroyPS>();
  components.Register<MobAnimateStateManager>();
  components.Register<TestDieSpawn>();
  components.Register<Flythrough>();
  components.Register<Test>();
  components.Register<ObjectFogController>();
  components.Register<GlobalObjectFogController>();
  // Delegated so that loading the scene and reading templates alone register the same widgets. A
  // caller of this function should not also call RegisterDemoWidgets on the same registry, as
  // MenuButton would then be registered twice.
  RegisterDemoWidgets(widgets);
}

void RegisterDemoWidgets(Engine::Ui::WidgetRegistry& widgets) {
  widgets.Register<MenuButton>();
}

}  // namespace TW::RH
