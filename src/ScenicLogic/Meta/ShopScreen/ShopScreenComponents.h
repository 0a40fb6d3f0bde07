// The component and widget types of Meta/ShopScreen that content may name; MetaComponents.cpp calls these.
#pragma once

namespace TW::RH::Engine {
class ComponentRegistry;
namespace Ui {
class WidgetRegistry;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

void RegisterShopScreenComponents(Engine::ComponentRegistry& registry);
void RegisterShopScreenWidgets(Engine::Ui::WidgetRegistry& registry);

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
