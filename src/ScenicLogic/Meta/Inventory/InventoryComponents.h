// The component and widget types of Meta/Inventory that content may name; MetaComponents.cpp calls these.
#pragma once

namespace TW::RH::Engine {
class ComponentRegistry;
namespace Ui {
class WidgetRegistry;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Meta::Inventory {

void RegisterInventoryComponents(Engine::ComponentRegistry& registry);
void RegisterInventoryWidgets(Engine::Ui::WidgetRegistry& registry);

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
