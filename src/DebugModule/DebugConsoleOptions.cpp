/*
 * Turns developer options into calls on the game's managers and cheat hooks. Experience and level
 * options reach the run's level track through the battle manager, while currency, item and clock
 * options go to their own managers. Between calls the object holds just the service provider and
 * the chosen currency type, so a type has to be picked before an amount is written for it.
 */
#include "DebugModule/DebugConsoleOptions.h"

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/TamberWorks/CheatExtensions.h"
#include "CoreLogic/TamberWorks/TimeToolCheat.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "DebugModule/CheatPanel.h"

namespace TW::RH::Project::Scripts::Debug {

namespace {

namespace Cheat = TamberWorks::CheatExtensions;

}  // namespace

// The bare pointer carries no ownership: callers test it for null, use it within their own call
// and do not store it.
CoreLogic::Characters::Progression* DebugConsoleOptions::RunTrack() const {
  const auto battle = Manager<CoreLogic::BattleLogic::BattleManager>();
  return battle ? battle->Progression() : nullptr;
}

void DebugConsoleOptions::SetAddExperience(int32_t amount) {
  if (auto* track = RunTrack()) track->AddExperience(static_cast<float>(amount));
}

int32_t DebugConsoleOptions::SetLevel() const {
  const auto* track = RunTrack();
  return track ? track->Level() : 0;
}

void DebugConsoleOptions::SetSetLevel(int32_t level) {
  if (auto* track = RunTrack()) Cheat::Cheat_SetLevel(*track, level);
}

// The amount is added, not assigned: writing 100 twice asks for 100 twice. It goes to whichever
// type is stored at that moment.
void DebugConsoleOptions::SetCurrencyValue(int32_t amount) {
  if (const auto currency = Manager<CoreLogic::Currency::CurrencyManager>())
    Cheat::Cheat_AddCurrencyValue(*currency, currencyType_, amount);
}

void DebugConsoleOptions::AddAllItems() {
  const auto items = Manager<CoreLogic::Items::ItemsManager>();
  const auto inventory = Manager<CoreLogic::Inventory::InventoryManager>();
  // Both managers are checked before anything is gathered, so the items are granted in one batch
  // or not at all.
  if (!items || !inventory) return;
  std::vector<CoreLogic::Inventory::InventoryItem> list;
  for (const auto& id : Cheat::Cheat_GetItems(*items)) list.emplace_back(id, 1);
  for (const char* scroll : {"scroll_armor", "scroll_ring", "scroll_weapon", "scroll_pet"})
    list.emplace_back(scroll, 5000);
  inventory->AddItems(list);
}

void DebugConsoleOptions::ItemsForOffers() {
  const auto inventory = Manager<CoreLogic::Inventory::InventoryManager>();
  if (!inventory) return;
  std::vector<CoreLogic::Inventory::InventoryItem> list;
  for (const char* id :
       {"revolvers_uncommon", "chakram_uncommon", "crossbow_uncommon", "winchester_rifle_uncommon"})
    list.emplace_back(id, 1);
  inventory->AddItems(list);
}

void DebugConsoleOptions::SetAddHours(int32_t hours) {
  if (const auto clock = Manager<CoreLogic::TimeManagement::TimeTool>())
    TamberWorks::TimeToolCheat::CheatsAppendTime(*clock, hours);
}

void DebugConsoleOptions::ResetTime() {
  if (const auto clock = Manager<CoreLogic::TimeManagement::TimeTool>())
    TamberWorks::TimeToolCheat::CheatsResetTime(*clock);
}

void DebugConsoleOptions::Hesoyam() {
  // The shared pointer returned here is a temporary that lasts until the call ends, which keeps
  // the raw currency pointer valid throughout it.
  Debug::Hesoyam(RunTrack(), Manager<CoreLogic::Currency::CurrencyManager>().get(),
                 {1231231.0f, 10000000, 10000});
}

void DebugConsoleOptions::ResetAllCurrency() {
  if (const auto currency = Manager<CoreLogic::Currency::CurrencyManager>())
    Cheat::Cheat_ResetAllCurrencies(*currency);
}

void DebugConsoleOptions::MaxHealth() {
  // A switch rather than a refill: the first use flips the immortality flag and the next one flips
  // it back.
  if (const auto battle = Manager<CoreLogic::BattleLogic::BattleManager>())
    battle->CheatManager().IsImmortal = !battle->CheatManager().IsImmortal;
}

void DebugConsoleOptions::MaxDamage() {
  if (const auto battle = Manager<CoreLogic::BattleLogic::BattleManager>())
    battle->CheatManager().IsMaxDamage = !battle->CheatManager().IsMaxDamage;
}

}  // namespace TW::RH::Project::Scripts::Debug
