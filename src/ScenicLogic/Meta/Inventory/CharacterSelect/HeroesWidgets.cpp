// The widget types of the inventory's hero panels: the hero selection, the hero upgrade and the skins.
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/FeatureComponents.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/CharacterSelectLayoutController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroInfoController.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/HeroUpgradeLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/SkinsLayoutButton.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutButtonsController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsLayoutController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsSelectorController.h"

namespace TW::RH::ScenicLogic {

// Adds the hero panels' widget types to the registry the caller passes in, one explicit call per
// type. Nothing is discovered by itself here, so a new widget of these panels needs its own
// Register line as well as its header. The function returns nothing and keeps no state; the
// registry carries the whole result.
void RegisterHeroesWidgets(Engine::Ui::WidgetRegistry& registry) {
  namespace Select = Meta::Inventory::CharacterSelect;
  namespace Skins = Meta::UI::Screens::InventoryScreen::HeroesSkins;
  // From here to the character select layout the types come through the Select alias, with the
  // smaller views and buttons ahead of the layout controller that closes the group.
  registry.Register<Select::HeroLevelViewController>();
  registry.Register<Select::HeroMainStatViewController>();
  registry.Register<Select::AbilityViewController>();
  registry.Register<Select::HeroInfoController>();
  registry.Register<Select::UpgradePriceController>();
  registry.Register<Select::UpgradeButton>();
  registry.Register<Select::UpgradeCharacteristicsViewController>();
  registry.Register<Select::HeroProgressCharacteristicsController>();
  registry.Register<Select::UpgradeLayoutUpgradeMessage>();
  registry.Register<Select::HeroUpgradeLayoutController>();
  registry.Register<Select::HeroSelectionViewController>();
  registry.Register<Select::HeroesSelectorController>();
  registry.Register<Select::HeroSelectionButtonsController>();
  registry.Register<Select::HeroBuyingErrorController>();
  registry.Register<Select::CharacterSelectLayoutController>();
  // Spelled out in full because neither alias reaches it: Select stands for
  // Meta::Inventory::CharacterSelect, while this button lives in a second CharacterSelect
  // namespace, under the inventory screen.
  registry.Register<Meta::UI::Screens::InventoryScreen::CharacterSelect::SkinsLayoutButton>();
  registry.Register<Skins::SkinSelectionView>();
  registry.Register<Skins::HeroesSkinsSelectorController>();
  registry.Register<Skins::HeroSkinBuyingButton>();
  registry.Register<Skins::HeroSkinInfoController>();
  registry.Register<Skins::HeroesSkinsLayoutButtonsController>();
  registry.Register<Skins::HeroesSkinsLayoutController>();
}

}  // namespace TW::RH::ScenicLogic
