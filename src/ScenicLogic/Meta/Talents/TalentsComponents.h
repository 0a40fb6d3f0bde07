// The component and widget types of Meta/Talents that content may name; MetaComponents.cpp calls these.
#pragma once

namespace TW::RH::Engine::Ui {
class WidgetRegistry;
}

namespace TW::RH::ScenicLogic::Meta::Talents {

void RegisterTalentsWidgets(Engine::Ui::WidgetRegistry& registry);

}  // namespace TW::RH::ScenicLogic::Meta::Talents
