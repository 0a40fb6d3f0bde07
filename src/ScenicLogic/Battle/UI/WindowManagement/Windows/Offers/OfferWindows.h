// Registration of the offering characters' windows: the engineer, the mercenaries, the altar and the
// merchants.
#pragma once

#include "Engine/ComponentRegistry.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

void RegisterOfferWindows(Engine::ComponentRegistry& registry);

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
