#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferWindows.h"

#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/EngineerWindow.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

void RegisterOfferWindows(Engine::ComponentRegistry& registry) {
  registry.Register<EngineerWindow>();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
