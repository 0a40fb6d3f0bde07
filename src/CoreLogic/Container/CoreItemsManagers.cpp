/*
 * Adds the managers for chapter selection, loot, levels, items, heroes, equipment, energy,
 * definitions and currency to a service collection as singletons. No entry has a factory, so a
 * change to one of these constructors needs no edit here, unlike the hand-written argument lists
 * for the battle and meta managers.
 */
#include "CoreLogic/Container/CoreManagers.h"

#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Chapters/ChapterSelectionManager.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Fusion/DeconstructManager.h"
#include "CoreLogic/Fusion/FusionManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/DefaultInventoryManager.h"
#include "CoreLogic/Items/FreeResurrectionManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Levels/LevelManager.h"
#include "CoreLogic/License/LicenseManager.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/Meta/TimeReward/TimeRewardManager.h"

namespace TW::RH::CoreLogic::Container {

void RegisterItemsManagers(ServiceCollection& services) {
  services.AddSingleton<Chapters::ChapterSelectionManager>();
  services.AddSingleton<Meta::TimeReward::TimeRewardManager>();
  services.AddSingleton<BattleLogic::Mercenary::MercenaryManager>();
  services.AddSingleton<Loot::LootSystem>();
  services.AddSingleton<License::LicenseManager>();
  services.AddSingleton<Levels::LevelManager>();
  services.AddSingleton<Items::ItemsManager>();
  services.AddSingleton<Items::DefaultInventoryManager>();
  services.AddSingleton<Inventory::InventoryManager>();
  // The concrete class comes first and the interface after it; the interface is an additional
  // service type for callers that do not name the class.
  services.AddSingleton<Heroes::HeroesManager, Heroes::IHeroesManager>();
  services.AddSingleton<Heroes::HeroesSkinsManager, Heroes::IHeroesSkinsManager>();
  services.AddSingleton<Items::FreeResurrectionManager>();
  services.AddSingleton<Fusion::DeconstructManager>();
  services.AddSingleton<Equipment::EquipmentManager, Equipment::IEquipmentManager>();
  services.AddSingleton<Fusion::FusionManager>();
  services.AddSingleton<Energy::EnergyManager, Energy::IEnergyManager>();
  // Factories in the other two lists ask for DefsManager by its concrete type, so that type must
  // stay resolvable.
  services.AddSingleton<Defaults::DefsManager>();
  // BattleManager's factory asks for CurrencyManager itself, so registering it under
  // ICurrencyManager alone would not be enough.
  services.AddSingleton<Currency::CurrencyManager, Currency::ICurrencyManager>();
}

}  // namespace TW::RH::CoreLogic::Container
