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

void RegisterHeroesWidgets(Engine::Ui::WidgetRegistry& registry) {
  namespace Select = Meta::Inventory::CharacterSelect;
  namespace Skins = Meta::UI::Screens::InventoryScreen::HeroesSkins;
  registry.Register<Select::HeroLevelViewController>("HeroLevelViewController");
  registry.Register<Select::HeroMainStatViewController>("HeroMainStatViewController");
  registry.Register<Select::AbilityViewController>("AbilityViewController");
  registry.Register<Select::HeroInfoController>("HeroInfoController");
  registry.Register<Select::UpgradePriceController>("UpgradePriceController");
  registry.Register<Select::UpgradeButton>("UpgradeButton");
  registry.Register<Select::UpgradeCharacteristicsViewController>("UpgradeCharacteristicsViewController");
  registry.Register<Select::HeroProgressCharacteristicsController>("HeroProgressCharacteristicsController");
  registry.Register<Select::UpgradeLayoutUpgradeMessage>("UpgradeLayoutUpgradeMessage");
  registry.Register<Select::HeroUpgradeLayoutController>("HeroUpgradeLayoutController");
  registry.Register<Select::HeroSelectionViewController>("HeroSelectionViewController");
  registry.Register<Select::HeroesSelectorController>("HeroesSelectorController");
  registry.Register<Select::HeroSelectionButtonsController>("HeroSelectionButtonsController");
  registry.Register<Select::HeroBuyingErrorController>("HeroBuyingErrorController");
  registry.Register<Select::CharacterSelectLayoutController>("CharacterSelectLayoutController");
  registry.Register<Meta::UI::Screens::InventoryScreen::CharacterSelect::SkinsLayoutButton>("SkinsLayoutButton");
  registry.Register<Skins::SkinSelectionView>("SkinSelectionView");
  registry.Register<Skins::HeroesSkinsSelectorController>("HeroesSkinsSelectorController");
  registry.Register<Skins::HeroSkinBuyingButton>("HeroSkinBuyingButton");
  registry.Register<Skins::HeroSkinInfoController>("HeroSkinInfoController");
  registry.Register<Skins::HeroesSkinsLayoutButtonsController>("HeroesSkinsLayoutButtonsController");
  registry.Register<Skins::HeroesSkinsLayoutController>("HeroesSkinsLayoutController");
}

}  // namespace TW::RH::ScenicLogic
