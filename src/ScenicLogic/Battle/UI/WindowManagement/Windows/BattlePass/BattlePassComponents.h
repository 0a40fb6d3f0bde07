// Registration of the battle pass window and of the widget its bundle pop-up names.
#pragma once

#include "Engine/ComponentRegistry.h"

namespace TW::RH::Engine::Ui {
class WidgetRegistry;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass {

void RegisterBattlePassWindows(Engine::ComponentRegistry& registry);
void RegisterBattlePassWidgets(Engine::Ui::WidgetRegistry& registry);

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::BattlePass
