// The component and widget types of Meta/UI that content may name; MetaComponents.cpp calls these.
#pragma once

namespace TW::RH::Engine {
class ComponentRegistry;
namespace Ui {
class WidgetRegistry;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Meta::UI {

void RegisterUIComponents(Engine::ComponentRegistry& registry);
void RegisterUIWidgets(Engine::Ui::WidgetRegistry& registry);

}  // namespace TW::RH::ScenicLogic::Meta::UI
