// The tarot deck the inventory's card screen shows: which owned cards appear, which common copies each
// would consume when enhanced, its price and next rarity, and whether it can be enhanced now. Nothing
// is kept between calls; the cards' flags live in the inventory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentItemInfo.h"
#include "CoreLogic/Equipment/Rarity.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/TaroCards/TaroUpgradeData.h"

namespace TW::RH::CoreLogic::TaroCards {

using TaroUpgradeData = TW::RH::ScenicLogic::TaroCards::TaroUpgradeData;

// The deck's view of one card.
struct TaroCardItemInfo {
  // Every owned copy of the card's common version (for a common card, every copy of itself).
  std::vector<Equipment::EquipmentItemInfo> UpgradeParts;
  // The row of the card's rarity; none when the table has no row for it (the card cannot be enhanced).
  std::optional<TaroUpgradeData> UpgradeData;
  // The row after it; none for the last row.
  std::optional<TaroUpgradeData> NextUpgradeData;
  // A next row exists, the wallet can pay the row's price and there are enough common copies.
  bool CanBeUpgraded = false;
};

// The deck in display order: each shown card with its view.
using TaroDeck = std::vector<std::pair<Equipment::EquipmentItemInfo, TaroCardItemInfo>>;

class TaroCardsManager final : public Manager {
 public:
  TaroCardsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::shared_ptr<Defaults::DefsManager> defs,
                   std::shared_ptr<Inventory::InventoryManager> inventory,
                   std::shared_ptr<Currency::CurrencyManager> currency);

  // The deck of the owned cards, in the inventory's rarity-first order.
  [[nodiscard]] TaroDeck GetCardsData() const;
  // The entries whose card is (or is not) equipped.
  [[nodiscard]] TaroDeck GetCardsDict(bool isEquipped) const;
  // The deck of fresh cards of the ids that name tarot cards, in the ids' order; other ids are skipped.
  [[nodiscard]] TaroDeck GetCardsDataByIds(const std::vector<std::string>& ids) const;
  [[nodiscard]] bool HasUpgradableCards() const;
  [[nodiscard]] bool HasNewCards() const;
  // Sets the new flag of every card of the deck and of their parts; no save hook.
  void ToggleCardsNewState(bool state) const;
  // The id with the rarity's underscored name ("enchanted_epic") replaced by "common", when an
  // equipment item of that id exists; otherwise none.
  [[nodiscard]] std::optional<std::string> GetCommonCardId(const std::string& id,
                                                           Equipment::Rarity rarity) const;

  void Dispose() override {}

 private:
  [[nodiscard]] TaroDeck CreateCardsDict(const std::vector<Equipment::EquipmentItemInfo>& cards) const;

  std::shared_ptr<const Defaults::Data::CommonData> common_;
  std::vector<TaroUpgradeData> upgradeRows_;
  std::shared_ptr<Inventory::InventoryManager> inventory_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
};

}  // namespace TW::RH::CoreLogic::TaroCards
