/*
 * Turns the tarot cards among the equipment into a deck that pairs each shown card with its common
 * copies, its upgrade rows and whether it can be upgraded now. The inventory and id queries
 * collect cards and hand them to CreateCardsDict; the other queries filter or test the deck that
 * GetCardsData returns. The deck is built anew on each call, so it follows the inventory and the
 * soft currency. Its entries point to the items' own states, which is how ToggleCardsNewState
 * changes them.
 */
#include "CoreLogic/TaroCards/TaroCardsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Equipment/RarityExtensions.h"

namespace TW::RH::CoreLogic::TaroCards {

namespace {

bool IsCard(const Equipment::EquipmentItemInfo& item) {
  return item.Data && item.Data->Kind() == Equipment::EquipmentType::Taro;
}

// An item without data counts as Common.
Equipment::Rarity RarityOf(const Equipment::EquipmentItemInfo& item) {
  return item.Data ? item.Data->Rarity : Equipment::Rarity::Common;
}

}  // namespace

TaroCardsManager::TaroCardsManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                   std::shared_ptr<ILog> log,
                                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                   std::shared_ptr<Defaults::DefsManager> defs,
                                   std::shared_ptr<Inventory::InventoryManager> inventory,
                                   std::shared_ptr<Currency::CurrencyManager> currency)
    : Manager(std::move(state), std::move(log), std::move(eventManager)),
      common_(defs ? defs->CommonData() : nullptr),
      inventory_(std::move(inventory)),
      currency_(std::move(currency)) {
  // The rows are copied once, in table order, and that order matters: the row after a card's own
  // is taken as its next rarity. Without common data the list stays empty and no card can be
  // upgraded.
  if (common_ && common_->TaroUpgradeData()) upgradeRows_ = *common_->TaroUpgradeData();
}

std::optional<std::string> TaroCardsManager::GetCommonCardId(const std::string& id,
                                                             Equipment::Rarity rarity) const {
  const std::string commonId =
      Equipment::RarityExtensions::ReplaceRarityInId(id, rarity, Equipment::Rarity::Common);
  // The swapped id is only text until the equipment table confirms it, so a card without a common
  // version gives nullopt.
  if (!common_ || !common_->Equipment().contains(commonId)) return std::nullopt;
  return commonId;
}

// Works in three passes: fold equal common cards, attach parts and upgrade rows, then drop the
// entries that serve as parts of a higher card. Every card must have a State, which is read
// without a check.
TaroDeck TaroCardsManager::CreateCardsDict(const std::vector<Equipment::EquipmentItemInfo>& cards) const {
  std::vector<Equipment::EquipmentItemInfo> shown;
  for (const auto& card : cards) {
    const bool sameIdShown = std::any_of(shown.begin(), shown.end(),
                                         [&card](const auto& s) { return s.State->ID == card.State->ID; });
    // Common cards with one id fold into the first of them, while each card of a higher rarity
    // keeps its own entry. Three equal commons and two equal rares leave three entries.
    if (RarityOf(card) != Equipment::Rarity::Common || !sameIdShown) shown.push_back(card);
  }

  TaroDeck deck;
  std::vector<const Equipment::EquipmentState*> removed;
  for (const auto& card : shown) {
    const auto commonId = GetCommonCardId(card.State->ID, RarityOf(card));
    TaroCardItemInfo info;
    if (commonId) {
      // Searches all the cards, not the folded list, so every copy counts. A common card whose
      // common id is its own is among its own parts.
      for (const auto& other : cards) {
        if (other.State->ID == *commonId) info.UpgradeParts.push_back(other);
      }
    }
    const auto current = std::find_if(upgradeRows_.begin(), upgradeRows_.end(), [&card](const auto& row) {
      // The two rarities are different enum types, so they are compared by number.
      return static_cast<int32_t>(row.Rareness) == static_cast<int32_t>(RarityOf(card));
    });
    if (current != upgradeRows_.end()) {
      info.UpgradeData = *current;
      // The price and the number of parts come from the card's current row; the next row tells
      // what it becomes and stays empty at the end of the table.
      if (current + 1 != upgradeRows_.end()) info.NextUpgradeData = *(current + 1);
      // The last rarity has nothing to become.
      info.CanBeUpgraded = info.NextUpgradeData &&
                           currency_->CanSpend(Currency::CurrencyType::Soft, current->Cost) &&
                           static_cast<int64_t>(info.UpgradeParts.size()) >= current->CardsToUpgrade;
    } else {
      Debug::LogError(fmt::format("Tarot card {} has a rarity without an upgrade row", card.State->ID));
    }
    // A higher card takes its common copies out of the deck as separate entries. A common card is
    // left out of this, or it would remove itself, and an EnchantedLegendary leaves the commons
    // visible.
    if (commonId && *commonId != card.State->ID && RarityOf(card) != Equipment::Rarity::EnchantedLegendary) {
      for (const auto& part : info.UpgradeParts) removed.push_back(part.State.get());
    }
    deck.emplace_back(card, std::move(info));
  }
  // Done after the loop because a common card can come before the higher card that claims it. With
  // four commons and one Rare of the same card, the folded common's state is among the Rare's
  // parts, so only the Rare remains. Comparing states rather than ids hits exactly the claimed
  // items.
  std::erase_if(deck, [&removed](const auto& entry) {
    return std::find(removed.begin(), removed.end(), entry.first.State.get()) != removed.end();
  });
  return deck;
}

TaroDeck TaroCardsManager::GetCardsData() const {
  std::vector<Equipment::EquipmentItemInfo> cards;
  for (auto& item : inventory_->GetEquipmentSorting(true)) {
    // Items without a State are left out here because CreateCardsDict reads it.
    if (IsCard(item) && item.State) cards.push_back(std::move(item));
  }
  return CreateCardsDict(cards);
}

TaroDeck TaroCardsManager::GetCardsDict(bool isEquipped) const {
  auto deck = GetCardsData();
  // Filtered after the deck is built, so the parts and the folding still take equipped and
  // unequipped cards into account.
  std::erase_if(deck, [isEquipped](const auto& entry) { return entry.first.State->IsEquiped != isEquipped; });
  return deck;
}

TaroDeck TaroCardsManager::GetCardsDataByIds(const std::vector<std::string>& ids) const {
  std::vector<Equipment::EquipmentItemInfo> cards;
  // Only the listed cards take part, so a common card that is not in ids does not count as an
  // upgrade part.
  for (const auto& id : ids) {
    auto item = inventory_->CreateEquipmentItemInfo(id);
    if (IsCard(item)) cards.push_back(std::move(item));
  }
  return CreateCardsDict(cards);
}

bool TaroCardsManager::HasUpgradableCards() const {
  const auto deck = GetCardsData();
  return std::any_of(deck.begin(), deck.end(), [](const auto& entry) { return entry.second.CanBeUpgraded; });
}

bool TaroCardsManager::HasNewCards() const {
  const auto deck = GetCardsData();
  return std::any_of(deck.begin(), deck.end(), [](const auto& entry) { return entry.first.State->IsNew; });
}

// Can be const because it writes through the state pointers and leaves the manager's own members
// alone.
void TaroCardsManager::ToggleCardsNewState(bool state) const {
  for (const auto& [card, info] : GetCardsData()) {
    card.State->IsNew = state;
    // Parts include copies without an entry of their own, which would otherwise keep their old
    // flag.
    for (const auto& part : info.UpgradeParts) part.State->IsNew = state;
  }
}

}  // namespace TW::RH::CoreLogic::TaroCards

namespace TW::RH::CoreLogic::Container {

// One shared manager serves the whole collection, so the upgrade rows are read once.
void RegisterTaroCardsManager(ServiceCollection& services) {
  services.AddSingleton<TaroCards::TaroCardsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
