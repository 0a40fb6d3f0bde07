// Developer operations that drive the managers in ways the game itself never does. Only the debug panel
// and the debug console call them, and those exist only with cheats on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Talents/TalentManager.h"

namespace TamberWorks::CheatExtensions {

namespace CL = TW::RH::CoreLogic;

// The source of currency given by the developer tools.
inline constexpr std::string_view kCheatsSource = "cheats";

void Cheat_AddChestKey(CL::Shop::ShopManager& shop, CL::Shop::ChestKeyType type, int32_t amount);
// Every item id of the item table but "knife", sorted so the lists read the same every run.
[[nodiscard]] std::vector<std::string> Cheat_GetItems(const CL::Items::ItemsManager& items);
// Opens a locked chapter and raises its completed stages to at least `completedCount`; an open chapter
// with a count of 0 stays as it is; an unknown id does nothing.
void Unlock(CL::Chapters::ChaptersManager& chapters, const std::string& chapterId, int32_t completedCount);
// Moves the account to `level`, bounded by 1 and the maximum; a lower level passes a negative amount.
void Cheat_SetLevel(CL::Account::AccountManager& account, int32_t level);
// Puts the run's level track at `level`, bounded by 1 and the progression table's last, with exactly
// that level's experience.
void Cheat_SetLevel(CL::Characters::Progression& progression, int32_t level);
// Takes every remaining talent step for free, each a random pick of the offered talents.
void Cheat_UnlockAll(CL::Talents::TalentManager& talents);
// The adds below cut an amount to what the currency's stored type still holds.
// Adds `amount` of one currency with the source "cheats".
void Cheat_AddCurrencyValue(CL::Currency::CurrencyManager& currency, CL::Currency::CurrencyType type,
                            int64_t amount);
// Adds `amount` of every currency in value order, with the source "cheats".
void Cheat_AddAllCurrencies(CL::Currency::CurrencyManager& currency, int64_t amount);
void Cheat_ResetAllCurrencies(CL::Currency::CurrencyManager& currency);
void Cheat_AddSoftValue(CL::Currency::CurrencyManager& currency, int64_t amount);
void Cheat_AddHardValue(CL::Currency::CurrencyManager& currency, int64_t amount);
// Amethysts and hero progress currency go in without a source record.
void Cheat_AddAmethystValue(CL::Currency::CurrencyManager& currency, int64_t amount);
void Cheat_AddHeroProgressCurrency(CL::Currency::CurrencyManager& currency, int64_t amount);

}  // namespace TamberWorks::CheatExtensions
