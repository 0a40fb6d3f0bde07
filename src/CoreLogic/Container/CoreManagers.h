// The rules layer's managers in three parts compiled apart (each includes its managers' headers), which
// CoreAssembly registers in this order: one line per manager, in the layer's declaration order.
#pragma once

namespace TW::RH::CoreLogic::Container {

class ServiceCollection;

// The shop, resistances, saves, time, talents, rewards, the rating prompt and the offering characters.
void RegisterMetaManagers(ServiceCollection& services);
// Chapter selection, loot, levels, items and inventory, heroes, fusion, equipment, energy, the
// definitions and currency.
void RegisterItemsManagers(ServiceCollection& services);
// Characters, chapters, the battle and its upgrades, audio, adverts, timed effects, the account,
// abilities, the device clock and the store.
void RegisterBattleManagers(ServiceCollection& services);

}  // namespace TW::RH::CoreLogic::Container
