// Decides which inventory entries the hero wears and turns them into what the battle reads: stat totals,
// the weapon's parameters and kind, and the abilities the worn items grant. It also sells item levels
// (soft currency and the scroll of the item's kind) and enhances a tarot card to the next rarity: a new
// entry of the next rarity's card at the card's level replaces it (in its place when worn), for soft
// currency and a number of held cards, among which the card itself may count (see UpgradeTaroCard).
//
// Stat totals are computed lazily: every equip, unequip and upgrade marks them dirty and the next read
// recomputes them once. Change notifications run synchronously, `ItemChanged` first, so that a listener
// that reloads stats sees the new state. A talent can raise the key stats (the equipment enhancement):
// every `ReloadCharacterEvent`, which a talent purchase pushes before it announces itself, marks the
// totals dirty too. The manager subscribes at set-up, before any battle session builds its hero, so the
// bus (which keeps subscription order) reaches it before the hero reloads from these totals.
//
// Every purchase checks all of its costs before it changes anything, and a refused payment leaves the
// inventory, the wallet and the levels as they were.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "CoreLogic/Advertisement/IAdvertisementManager.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Equipment/EquipmentProgressionData.h"
#include "CoreLogic/Equipment/EquipmentUpgradeData.h"
#include "CoreLogic/Equipment/IEquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Stats/StatData.h"
#include "CoreLogic/Talents/ITalentManager.h"
#include "CoreLogic/TaroCards/TaroUpgradeData.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TW::RH::CoreLogic::Equipment {

// The saved record: the unique id of the inventory entry in each place. A place once used keeps its key,
// with null when emptied.
struct EquipmentManagerState : StateLoading::JsonState<EquipmentManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Equipment.EquipmentManagerState";

  OrderedMap<EquipmentPlace, std::optional<std::string>> EquipedItems;

  // Keys: CoreLogic/Equipment/EquipmentFields.cpp
  static const Json::Fields<EquipmentManagerState>& JsonFields();
};

class EquipmentManager final : public StateManager<EquipmentManagerState>, public IEquipmentManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::EquipmentManager;
  static constexpr int32_t kSetupOrder = 9990;
  // The weapon the hero fights with when the weapon place is empty.
  static constexpr std::string_view kDefaultWeaponId = "knife";

  // The talents, the advertisement manager and the battle session are looked up on first use; without
  // talents the equipment enhancement is 0, without the advertisement manager no upgrade advertisement
  // remains, without a battle session there are no battle abilities to rebuild.
  EquipmentManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::shared_ptr<Defaults::DefsManager> defs, std::shared_ptr<Items::ItemsManager> items,
                   std::shared_ptr<Inventory::InventoryManager> inventory,
                   std::shared_ptr<Currency::CurrencyManager> currency,
                   std::shared_ptr<const Configurations::MainConfig> config,
                   Container::LazyDependency<Talents::ITalentManager> talents,
                   Container::LazyDependency<Advertisement::IAdvertisementManager> advertisement,
                   Container::LazyDependency<BattleLogic::BattleManager> battle);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // ---- places ----------------------------------------------------------------------------------------
  // The places of a kind, in the order a free one is looked for; none for Quest and None.
  [[nodiscard]] static const std::vector<EquipmentPlace>& PlacesOf(EquipmentType kind);
  bool CanEquipment(EquipmentType kind, EquipmentPlace& place) const override;
  // Puts the item in the place when the place is empty (no entry, or one that no longer resolves). An
  // entry already worn in another place is not worn twice.
  void Equip(const EquipmentItemInfo& view, EquipmentPlace place) override;
  // Empties the place; nothing when it holds no entry that resolves.
  void Unequip(EquipmentPlace place);
  void Unequip(const std::string& uniqueID);
  bool TryToGetEquipmentPlace(const std::string& uniqueID, EquipmentPlace& place) const;
  // What occupies a place; none when empty or when its entry no longer resolves.
  [[nodiscard]] std::shared_ptr<EquipmentState> GetEquipmentState(EquipmentPlace place) const;
  [[nodiscard]] std::shared_ptr<const EquipmentData> GetEquipmentData(EquipmentPlace place) const;
  [[nodiscard]] std::vector<std::pair<EquipmentPlace, EquipmentItemInfo>> GetEquipedItems() const override;
  [[nodiscard]] bool IsExist(const std::string& id) const { return Definition(id) != nullptr; }

  // ---- stats and the weapon ----------------------------------------------------------------------------
  // The stat's default value plus its total over the worn items: values add, or for a Multiplier stat
  // combine as 1 - the product of (1 - v). A stat without a row in the stats table reads default 0.
  [[nodiscard]] float GetStatValue(Stats::Stat stat) const override;
  // One item's value of a stat at a level: the stat's default when the item has none; the key stat
  // grows to floor(a + a x t), a = value + LevelBonus x (level - 1), t the talents' enhancement.
  [[nodiscard]] float GetStatValue(const EquipmentData& data, Stats::Stat stat, int32_t level) const override;
  [[nodiscard]] float ItemHp() const { return GetStatValue(Stats::Stat::HP); }
  [[nodiscard]] float ItemHpBonus() const { return GetStatValue(Stats::Stat::HPBonus); }
  [[nodiscard]] float ItemDamage() const { return GetStatValue(Stats::Stat::Damage); }
  [[nodiscard]] float ItemDamageBonus() const { return GetStatValue(Stats::Stat::DamageBonus); }
  [[nodiscard]] float AttackSpeedBonus() const override {
    return GetStatValue(Stats::Stat::AttackSpeedBonus);
  }
  [[nodiscard]] float ItemDamageModifier() const override;
  [[nodiscard]] float AttackSpeedModifier() const override;
  // The worn weapon, else the default weapon. Throws std::out_of_range when neither is defined.
  [[nodiscard]] const EquipmentData& GetWeapon() const;
  [[nodiscard]] const std::string& GetWeaponId() const override { return GetWeapon().ID(); }
  [[nodiscard]] float AttackRange() const override;
  [[nodiscard]] float KnockBackDistance() const override;
  [[nodiscard]] bool IsReturnableWeapon() const override;
  // By the weapon's name; any other name is a Knife.
  [[nodiscard]] WeaponType GetWeaponType() const override;
  [[nodiscard]] static WeaponType WeaponTypeOf(std::string_view weaponName);
  [[nodiscard]] std::vector<std::string> GetEquipmentWithAbility(const std::string& abilityId) const override;
  // "+12" or, for the stats shown as shares, "+12%" of value x 100.
  [[nodiscard]] static std::string ConvertStatToString(Stats::Stat stat, float value);

  // Asks the battle session, in this order, to reset its abilities, apply the hero's default ability and
  // apply the abilities of the worn items. Nothing without a battle session.
  void UpdateStatsAndAbilities() override;

  // ---- upgrades ----------------------------------------------------------------------------------------
  // Throws std::out_of_range("Cannot find equipment progression data for level {level}") without a row.
  [[nodiscard]] const EquipmentProgressionData& GetProgressionData(int32_t level) const;
  [[nodiscard]] const EquipmentUpgradeData* GetUpgradeData(EquipmentType kind, Rarity rarity) const;
  [[nodiscard]] std::shared_ptr<const Items::MaterialData> GetScrollByType(EquipmentType kind) const;
  // Below the maximum level, with a price row for the next level.
  [[nodiscard]] bool CanUpgradeEquipment(const EquipmentItemInfo& item) const;
  [[nodiscard]] bool ConditionMaxLevel(const EquipmentItemInfo& item) const;
  // Enough scrolls of the kind for the price row of `level` (which must exist); false for a kind without
  // a scroll.
  [[nodiscard]] bool ConditionCostScroll(EquipmentType kind, int32_t level) const;
  [[nodiscard]] bool ConditionCostSoft(int32_t level) const;
  [[nodiscard]] bool IsPossibleShowAd(const EquipmentItemInfo& item) const;
  // The next level can be bought now, counting a possible advertisement as the soft currency.
  [[nodiscard]] bool ConditionAll(const EquipmentItemInfo& item) const;
  // The soft price of `level` less the balance; negative when the balance suffices.
  [[nodiscard]] int32_t GetShortageCoinsToUpgrade(int32_t level) const;
  // Buys the next level: true when bought. Refused, changing nothing, when the item cannot be upgraded,
  // its kind has no scroll, or the scrolls or the soft currency do not suffice.
  bool UpgradeEquipment(const EquipmentItemInfo& item);
  // Replaces a tarot card by a new entry of the next rarity's card (the card's id with its rarity part
  // exchanged) at the card's level, worn in the card's place when the card was worn, consuming the first
  // `CardsToUpgrade` cards of `commonCards` and `Cost` soft currency: true when done. The card itself may be
  // one of the consumed cards (the deck lists a common card among its own copies); it then counts as one of
  // them and is removed once. Refused, changing nothing, when the card lacks its definition or its entry, the
  // next card is not defined (logged as an error), `CardsToUpgrade` is negative or more than are listed, one
  // of the consumed cards is not held or is listed twice, or the soft currency cannot be spent. When done it
  // raises ItemUpgraded with the new card, both ItemUpgradedEvent records and TaroCardUpgradedEvent, and
  // saves.
  bool UpgradeTaroCard(const EquipmentItemInfo& upgradedCard,
                       const std::vector<EquipmentItemInfo>& commonCards,
                       const TW::RH::ScenicLogic::TaroCards::TaroUpgradeData& upgradeData,
                       TW::RH::ScenicLogic::TaroCards::TaroCardRareness nextRareness);
  // The id of the card that `cardId` (of `from`) becomes at `to`.
  [[nodiscard]] static std::string NextCardId(const std::string& cardId, Rarity from, Rarity to);

  // Mark the totals dirty and raise ItemChanged and the matching notification, changing nothing else.
  void InvokeItemEquipped(const EquipmentItemInfo& view, EquipmentPlace place);
  void InvokeItemUnequipped(const std::shared_ptr<EquipmentState>& entry, EquipmentPlace place);
  void InvokeItemUpgraded(const EquipmentItemInfo& view);

  // ---- notifications -------------------------------------------------------------------------------------
  [[nodiscard]] Signal<>& ItemChanged() override { return itemChanged_; }
  Signal<const EquipmentItemInfo&> ItemUpgraded;

  void Dispose() override;

 protected:
  void CreateNewState() override { state_ = std::make_shared<EquipmentManagerState>(); }
  void OnStateLoaded() override;

 private:
  void BuildUpgradeTables();
  void OnTalentsUpgraded(const TalentsUpgradedEvent& event);
  void OnReloadCharacter(const Characters::ReloadCharacterEvent& event);
  [[nodiscard]] std::shared_ptr<const EquipmentData> Definition(const std::string& id) const;
  [[nodiscard]] const Stats::StatData* StatRow(Stats::Stat stat) const;
  void RecomputeTotals() const;
  void Changed();
  [[nodiscard]] float WeaponPlaceParameter(const std::string& key) const;

  std::shared_ptr<Defaults::DefsManager> defs_;
  std::shared_ptr<Items::ItemsManager> items_;
  std::shared_ptr<Inventory::InventoryManager> inventory_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::shared_ptr<const Configurations::MainConfig> config_;
  Container::LazyDependency<Talents::ITalentManager> talents_;
  Container::LazyDependency<Advertisement::IAdvertisementManager> advertisement_;
  Container::LazyDependency<BattleLogic::BattleManager> battle_;

  std::unordered_map<EquipmentType, std::shared_ptr<const Items::MaterialData>> scrollByKind_;
  std::map<int32_t, EquipmentProgressionData> progressionByLevel_;
  std::map<std::pair<EquipmentType, Rarity>, EquipmentUpgradeData> upgradeRows_;

  mutable std::unordered_map<Stats::Stat, Stats::StatTotal> totals_;
  mutable bool dirty_ = true;
  mutable std::unordered_set<Stats::Stat> reportedMissingRows_;
  Signal<> itemChanged_;
};

}  // namespace TW::RH::CoreLogic::Equipment
