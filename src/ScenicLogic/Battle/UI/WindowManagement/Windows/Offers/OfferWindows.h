// Registration of the offer windows: the offering characters' (the engineer, the mercenaries, the altar
// and the merchants), the free-currency window and the offer pack windows with their pieces.
#pragma once

#include "Engine/ComponentRegistry.h"
#include "Engine/Ui/UiTemplate.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

void RegisterOfferWindows(Engine::ComponentRegistry& registry);
void RegisterOfferWidgets(Engine::Ui::WidgetRegistry& registry);

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
