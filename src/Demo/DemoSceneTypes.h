// The types of the demonstration scene (content/Scenes/Demo.json): its test components and the menu's
// button. The game's own registries leave them out; what loads the scene registers them with its host
// (GameHostDef::registerSceneTypes).
#pragma once

namespace TW::RH::Engine {
class ComponentRegistry;
}
namespace TW::RH::Engine::Ui {
class WidgetRegistry;
}

namespace TW::RH {

void RegisterDemoSceneTypes(Engine::ComponentRegistry& components, Engine::Ui::WidgetRegistry& widgets);
// The widget of the scene's menu alone, for what reads every window template without loading the scene.
void RegisterDemoWidgets(Engine::Ui::WidgetRegistry& widgets);

}  // namespace TW::RH
