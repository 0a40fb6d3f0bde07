/*
 * Enters the offer types in two separate registries: the windows as engine components, and the
 * parts of the offer packs as UI widgets. Neither function keeps state here or relies on the other
 * having run.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/OfferWindows.h"

#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FreeHardCurrencyWindow/FreeCurrencyWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/MergeOfferWindow/MergePackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/EngineerWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/MercenaryAltarWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/MercenaryWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopSpawnWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Offers/ShopWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/OfferPackWindow.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackRewardPanel.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/StarterPackWindow/StarterPackWindow.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers {

void RegisterOfferWindows(Engine::ComponentRegistry& registry) {
  registry.Register<EngineerWindow>();
  registry.Register<MercenaryWindow>();
  registry.Register<MercenaryAltarWindow>();
  registry.Register<MercenaryAltarBannerWindow>();
  registry.Register<ShopWindow>();
  registry.Register<ShopSpawnWindow>();
  registry.Register<FreeHardCurrencyWindow::FreeCurrencyWindow>();
  // The first StarterPackWindow is a namespace and the second the class inside it, so the
  // qualifier cannot be dropped; the same pattern applies to the other qualified names here.
  registry.Register<StarterPackWindow::StarterPackWindow>();
  registry.Register<MergeOfferWindow::MergePackWindow>();
}

void RegisterOfferWidgets(Engine::Ui::WidgetRegistry& registry) {
  // Despite its name, OfferPackWindow is entered as a widget and is absent from the component list
  // above. Check which of the two registries a type belongs to before moving it.
  registry.Register<StarterPackWindow::OfferPackWindow>();
  registry.Register<StarterPackWindow::StarterPackCloseConfirm>();
  registry.Register<StarterPackWindow::StarterPackRewardPanel>();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Offers
