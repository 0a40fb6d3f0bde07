/*
 * Changes currencies, chest keys, chapters, levels and talents through the operations of the
 * managers passed in, and keeps no state of its own. Each currency add is first cut by
 * FittingAmount, and each requested level is clamped before use. The talent loop asks for the
 * offer, draws from it and upgrades, one step at a time.
 */
#include "CoreLogic/TamberWorks/CheatExtensions.h"

#include <algorithm>
#include <limits>

namespace TamberWorks::CheatExtensions {

namespace {

// Both the add to all and the reset of all walk this list, so a currency left out of it is touched
// by neither.
constexpr CL::Currency::CurrencyType kAllCurrencies[] = {CL::Currency::CurrencyType::Soft,
                                                         CL::Currency::CurrencyType::Hard,
                                                         CL::Currency::CurrencyType::HeroProgress,
                                                         CL::Currency::CurrencyType::Amethyst,
                                                         CL::Currency::CurrencyType::FestivalCurrency,
                                                         CL::Currency::CurrencyType::RecurringCurrency,
                                                         CL::Currency::CurrencyType::BloodEssence,
                                                         CL::Currency::CurrencyType::HomewardBone};

// The wallet wraps past its stored type, as the game's own sums never reach it: a typed amount is cut to
// what still fits.
int64_t FittingAmount(const CL::Currency::CurrencyManager& currency, CL::Currency::CurrencyType type,
                      int64_t amount) {
  // A negative balance counts as 0, because subtracting it from the maximum would overflow. With a
  // balance 10 below the maximum, an amount of 25 is cut to 10; a negative amount passes
  // unchanged, as the room left is never below 0.
  const int64_t balance = std::max<int64_t>(0, currency.GetCurrencyAmount(type));
  return std::min(amount, std::numeric_limits<int64_t>::max() - balance);
}

}  // namespace

void Cheat_AddCurrencyValue(CL::Currency::CurrencyManager& currency, CL::Currency::CurrencyType type,
                            int64_t amount) {
  // The record is a local passed by pointer, so it is valid only until this function returns.
  const CL::Currency::CurrencyChanged source{std::string(kCheatsSource)};
  currency.AddCurrencyAmount(type, FittingAmount(currency, type, amount), &source);
}

void Cheat_AddChestKey(CL::Shop::ShopManager& shop, CL::Shop::ChestKeyType type, int32_t amount) {
  shop.AddChestKey(type, amount);
}

std::vector<std::string> Cheat_GetItems(const CL::Items::ItemsManager& items) {
  std::vector<std::string> ids;
  // Without an item table the list stays empty.
  if (const auto& table = items.InventoryItemsData()) {
    for (const auto& [id, data] : *table)
      if (id != "knife") ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

void Unlock(CL::Chapters::ChaptersManager& chapters, const std::string& chapterId, int32_t completedCount) {
  if (!chapters.ChapterExists(chapterId)) return;
  // Only a count of 0 stops here for an open chapter; with any other count the call goes on, so
  // its completed stages can still be raised.
  if (completedCount == 0 && !chapters.IsChapterLocked(chapterId)) return;
  chapters.ChapterPassedToStage(chapterId, completedCount);
  chapters.ChapterUnlockShowed(chapterId);
}

void Cheat_SetLevel(CL::Account::AccountManager& account, int32_t level) {
  CL::Account::AccountProgression& progression = account.Progression();
  // std::clamp needs an upper bound that is not below the lower one. The inner max ensures that
  // even when the table's maximum is 0, and the target is then 1.
  const int32_t target = std::clamp(level, 1, std::max(1, progression.MaxLevel()));
  // The account takes a difference, not a total: with 800 experience and a target level that
  // starts at 500, it is given -300.
  progression.AddExperience(progression.GetExperienceForLevel(target) - progression.Experience());
}

void Cheat_SetLevel(CL::Characters::Progression& progression, int32_t level) {
  // Every level gained raises the level-up statistics once: a level past the table would take minutes.
  level = std::clamp(level, 1, std::max(1, progression.MaxLevel()));
  progression.SetLevel(level);
  // Written as a total, unlike the account's level, so experience gathered before the call has no
  // effect on the result.
  progression.SetExperience(progression.GetExperienceForLevel(level));
}

void Cheat_UnlockAll(CL::Talents::TalentManager& talents) {
  // At or above the maximum the count is 0 or negative and the loop does not run. At level 37 of
  // 40 it makes at most 3 upgrades.
  const int32_t steps = talents.MaxLevel() - talents.Level();
  CL::Talents::TalentProgression& progression = talents.Progression();
  for (int32_t i = 0; i < steps; ++i) {
    // Asked again for each step, because every upgrade raises the overall level, which can open
    // further rows or force a single kind.
    const auto offered = progression.GetAvailableTalent();
    // The offer can run out before the steps do, and GetRandomTalent needs a list that is not
    // empty.
    if (offered.empty()) return;
    progression.UpgradeTalent(progression.GetRandomTalent(offered));
  }
}

void Cheat_AddAllCurrencies(CL::Currency::CurrencyManager& currency, int64_t amount) {
  // The cut is worked out for each currency on its own, so one that is nearly full gets less while
  // the others get the whole amount.
  for (const auto type : kAllCurrencies) Cheat_AddCurrencyValue(currency, type, amount);
}

void Cheat_ResetAllCurrencies(CL::Currency::CurrencyManager& currency) {
  for (const auto type : kAllCurrencies) currency.Cheat_ResetCurrencyAmount(type);
}

void Cheat_AddSoftValue(CL::Currency::CurrencyManager& currency, int64_t amount) {
  Cheat_AddCurrencyValue(currency, CL::Currency::CurrencyType::Soft, amount);
}

void Cheat_AddHardValue(CL::Currency::CurrencyManager& currency, int64_t amount) {
  Cheat_AddCurrencyValue(currency, CL::Currency::CurrencyType::Hard, amount);
}

void Cheat_AddAmethystValue(CL::Currency::CurrencyManager& currency, int64_t amount) {
  // Calls the manager directly because Cheat_AddCurrencyValue would attach the source record.
  currency.AddCurrencyAmount(CL::Currency::CurrencyType::Amethyst,
                             FittingAmount(currency, CL::Currency::CurrencyType::Amethyst, amount));
}

void Cheat_AddHeroProgressCurrency(CL::Currency::CurrencyManager& currency, int64_t amount) {
  currency.AddCurrencyAmount(CL::Currency::CurrencyType::HeroProgress,
                             FittingAmount(currency, CL::Currency::CurrencyType::HeroProgress, amount));
}

}  // namespace TamberWorks::CheatExtensions
