/*
 * Keeps track of which inventory entry is worn in which place, adds up the stats of what is worn,
 * and raises item levels and card rarities in exchange for scrolls, cards and soft currency. The
 * state maps places to unique ids; entries are looked up in the inventory and definitions in the
 * item table when they are needed. Changes to worn items, levels and talents set dirty_, and the
 * next stat query rebuilds the totals. OnStateLoaded has to run before upgrades or key stat growth
 * are asked for, because it fills the lookup tables.
 */
#include "CoreLogic/Equipment/EquipmentManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Common/MathUtils.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Equipment/Events/EquipmentEvents.h"
#include "CoreLogic/Equipment/RarityExtensions.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"

namespace TW::RH::CoreLogic::Equipment {

using Stats::Stat;
using Stats::StatKind;

namespace {

// The scans over worn items walk this list: totals, the search by unique id, GetEquipedItems and
// the ability search. A place added to the enum must be added here too, or an item in it would
// give no stats and could not be found by its id. The order is also the order of the results.
constexpr EquipmentPlace kAllPlaces[] = {
    EquipmentPlace::Armor,   EquipmentPlace::Weapon,   EquipmentPlace::RingLeft, EquipmentPlace::RingRight,
    EquipmentPlace::PetLeft, EquipmentPlace::PetRight, EquipmentPlace::Card1,    EquipmentPlace::Card2,
    EquipmentPlace::Card3,   EquipmentPlace::Card4,    EquipmentPlace::Card5,    EquipmentPlace::Card6,
    EquipmentPlace::Card7,   EquipmentPlace::Card8,    EquipmentPlace::Amulet,   EquipmentPlace::Trophy,
};

// Names the stats held as fractions of one, which ConvertStatToString shows as percentages. A new
// stat falls to the default and is shown as a plain number until it is listed here.
bool ShownAsShare(Stat stat) {
  switch (stat) {
    case Stat::DamageResistance:
    case Stat::CollisionResistance:
    case Stat::Dodge:
    case Stat::ProjectileResistance:
    case Stat::HealingEffect:
    case Stat::AttackSpeedBonus:
    case Stat::HPBonus:
    case Stat::CritChance:
    case Stat::CritMultiplier:
    case Stat::DamageBonus:
    case Stat::CrystalsBattle:
    case Stat::PetAttackSpeed:
    case Stat::PetCritChance:
    case Stat::PetLeaderDamage:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Only stores its dependencies; the lookup tables stay empty until OnStateLoaded. Talents,
// advertisement and battle are lazy: they are fetched with Value() at the point of use, and each
// use allows for a null result.
EquipmentManager::EquipmentManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<Defaults::DefsManager> defs, std::shared_ptr<Items::ItemsManager> items,
    std::shared_ptr<Inventory::InventoryManager> inventory,
    std::shared_ptr<Currency::CurrencyManager> currency,
    std::shared_ptr<const Configurations::MainConfig> config,
    Container::LazyDependency<Talents::ITalentManager> talents,
    Container::LazyDependency<Advertisement::IAdvertisementManager> advertisement,
    Container::LazyDependency<BattleLogic::BattleManager> battle)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      defs_(std::move(defs)),
      items_(std::move(items)),
      inventory_(std::move(inventory)),
      currency_(std::move(currency)),
      config_(std::move(config)),
      talents_(std::move(talents)),
      advertisement_(std::move(advertisement)),
      battle_(std::move(battle)) {}

// ---- life cycle ------------------------------------------------------------------------------------------

void EquipmentManager::OnStateLoaded() {
  dirty_ = true;
  // Comes before the abilities are applied, since the growth of a key stat is read from these
  // tables.
  BuildUpgradeTables();
  UpdateStatsAndAbilities();
  EventManager->SubscribeTo<&EquipmentManager::OnReloadCharacter>(this);
  EventManager->SubscribeTo<&EquipmentManager::OnTalentsUpgraded>(this);
}

// Mirrors the subscriptions of OnStateLoaded. A handler added there needs its counterpart here, or
// events would go on reaching a disposed manager.
void EquipmentManager::Dispose() {
  EventManager->UnSubscribeFrom<&EquipmentManager::OnReloadCharacter>(this);
  EventManager->UnSubscribeFrom<&EquipmentManager::OnTalentsUpgraded>(this);
}

void EquipmentManager::OnReloadCharacter(const Characters::ReloadCharacterEvent&) {
  // The hero is about to take his characteristics anew, and a talent bought just now may have raised the
  // equipment enhancement.
  dirty_ = true;
}

void EquipmentManager::OnTalentsUpgraded(const TalentsUpgradedEvent&) {
  // The equipment enhancement may have grown with the talent. The battle's abilities are not applied
  // again here: the purchase's ReloadCharacterEvent has rebuilt the hero, and applying them on top of
  // that would count each of them twice.
  dirty_ = true;
}

// Rebuilds the three lookup tables from the definitions, clearing them first so that a second load
// does not collide with the rows of the first. Duplicates are treated differently: a second scroll
// for a kind or a second progression row for a level throws, while a second upgrade row for the
// same kind and rarity replaces the earlier one.
void EquipmentManager::BuildUpgradeTables() {
  scrollByKind_.clear();
  progressionByLevel_.clear();
  upgradeRows_.clear();
  const auto& common = *defs_->CommonData();
  // Ordered by id, so that the error names the same pair on every start.
  std::map<std::string, const Items::MaterialData*> materials;
  for (const auto& [id, material] : common.Materials()) materials.emplace(id, &material);
  for (const auto& [id, material] : materials) {
    // A material that serves no kind (a plain crafting material) is no scroll.
    if (material->Target == EquipmentType::None) continue;
    // Takes the shared pointer from the item table, so that scrollByKind_ shares ownership instead
    // of pointing into the definitions. An id missing from that table makes at() throw.
    auto data = std::dynamic_pointer_cast<const Items::MaterialData>(items_->InventoryItemsData()->at(id));
    // When the kind is already taken, emplace keeps the first scroll and returns its position,
    // which is how the error can name both ids.
    const auto [at, added] = scrollByKind_.emplace(material->Target, std::move(data));
    if (!added) {
      throw std::invalid_argument(fmt::format("Materials {0} and {1} are both the scroll of {2}",
                                              at->second->ID(), id,
                                              TW::RH::Common::EnumToString(material->Target)));
    }
  }
  if (common.EquipmentProgression()) {
    for (const auto& row : *common.EquipmentProgression()) {
      if (!progressionByLevel_.emplace(row.Level, row).second)
        throw std::invalid_argument(fmt::format("Two equipment progression rows for level {0}", row.Level));
    }
  }
  if (common.EquipmentUpgrade()) {
    for (const auto& row : *common.EquipmentUpgrade())
      upgradeRows_.insert_or_assign({row.Kind, row.Rarity}, row);
  }
}

// ---- places
// ------------------------------------------------------------------------------------------------

const std::vector<EquipmentPlace>& EquipmentManager::PlacesOf(EquipmentType kind) {
  using P = EquipmentPlace;
  // Function statics, because the method returns a reference. The order inside each list decides
  // which place CanEquipment offers first, for example RingLeft before RingRight.
  static const std::vector<P> kNone;
  static const std::vector<P> kArmor{P::Armor};
  static const std::vector<P> kWeapon{P::Weapon};
  static const std::vector<P> kRing{P::RingLeft, P::RingRight};
  static const std::vector<P> kPet{P::PetLeft, P::PetRight};
  static const std::vector<P> kTaro{P::Card1, P::Card2, P::Card3, P::Card4,
                                    P::Card5, P::Card6, P::Card7, P::Card8};
  static const std::vector<P> kAmulet{P::Amulet};
  static const std::vector<P> kTrophy{P::Trophy};
  switch (kind) {
    case EquipmentType::Armor:
      return kArmor;
    case EquipmentType::Weapon:
      return kWeapon;
    case EquipmentType::Ring:
      return kRing;
    case EquipmentType::Pet:
      return kPet;
    case EquipmentType::Taro:
      return kTaro;
    case EquipmentType::Amulet:
      return kAmulet;
    case EquipmentType::Trophy:
      return kTrophy;
    // Kinds without a place get the empty list, so CanEquipment answers false for them with no
    // special case.
    default:
      return kNone;
  }
}

// Resolves a place in two steps, from place to unique id and from id to inventory entry. Null
// covers a place never used, one that was emptied, and one whose id the inventory no longer knows.
std::shared_ptr<EquipmentState> EquipmentManager::GetEquipmentState(EquipmentPlace place) const {
  const auto it = state_->EquipedItems.find(place);
  if (it == state_->EquipedItems.end() || !it->second) return nullptr;
  return inventory_->GetEquipmentStateByUniqueID(*it->second);
}

std::shared_ptr<const EquipmentData> EquipmentManager::GetEquipmentData(EquipmentPlace place) const {
  const auto entry = GetEquipmentState(place);
  return entry ? Definition(entry->ID) : nullptr;
}

// Offers the first free place for the kind. With a ring on RingLeft it gives RingRight; with both
// taken it returns false and sets the place to None, so the caller never keeps an old value.
bool EquipmentManager::CanEquipment(EquipmentType kind, EquipmentPlace& place) const {
  for (const auto candidate : PlacesOf(kind)) {
    if (!GetEquipmentState(candidate)) {
      place = candidate;
      return true;
    }
  }
  place = EquipmentPlace::None;
  return false;
}

// Compares the stored ids alone and does not ask the inventory, so a place is found even if its
// entry is gone.
bool EquipmentManager::TryToGetEquipmentPlace(const std::string& uniqueID, EquipmentPlace& place) const {
  for (const auto candidate : kAllPlaces) {
    const auto it = state_->EquipedItems.find(candidate);
    if (it != state_->EquipedItems.end() && it->second && *it->second == uniqueID) {
      place = candidate;
      return true;
    }
  }
  place = EquipmentPlace::None;
  return false;
}

// Puts an entry into a free place; an occupied place is left as it is, so a swap needs Unequip
// first. The place is not compared with the item's kind here: callers pick one that suits, as
// CanEquipment does.
void EquipmentManager::Equip(const EquipmentItemInfo& view, EquipmentPlace place) {
  if (!view.State || place == EquipmentPlace::None) return;
  auto& slot = state_->EquipedItems[place];
  // A place whose entry is gone counts as empty, as CanEquipment says.
  if (GetEquipmentState(place)) return;
  EquipmentPlace worn = EquipmentPlace::None;
  // One entry may be worn in one place only. Without this check the same ring in both ring places
  // would have its stats added twice.
  if (TryToGetEquipmentPlace(view.State->UniqueID, worn)) {
    Debug::LogWarning(
        fmt::format("{0} is already worn in {1}", view.State->ID, TW::RH::Common::EnumToString(worn)));
    return;
  }
  inventory_->Equip(view.State);
  slot = view.State->UniqueID;
  // Set before the signals, so that a listener asking for a stat already gets totals that include
  // the new item.
  dirty_ = true;
  itemChanged_.Emit();
  ItemEquipped.Emit(view, place);
  Save();
  if (view.Data && (view.Data->Kind() == EquipmentType::Amulet || view.Data->Kind() == EquipmentType::Trophy))
    PushEvent(AmuletTrophyEquippedEvent(view.Data->ID(), view.Data->Kind()));
}

// Does nothing for an empty place. The local pointer keeps the entry alive until ItemUnequipped
// has been emitted, whatever the listeners of the first signal do.
void EquipmentManager::Unequip(EquipmentPlace place) {
  const auto entry = GetEquipmentState(place);
  if (!entry) return;
  inventory_->Unequip(entry);
  state_->EquipedItems[place] = std::nullopt;
  dirty_ = true;
  itemChanged_.Emit();
  ItemUnequipped.Emit(entry, place);
  Save();
}

void EquipmentManager::Unequip(const std::string& uniqueID) {
  EquipmentPlace place = EquipmentPlace::None;
  if (TryToGetEquipmentPlace(uniqueID, place)) Unequip(place);
}

std::vector<std::pair<EquipmentPlace, EquipmentItemInfo>> EquipmentManager::GetEquipedItems() const {
  std::vector<std::pair<EquipmentPlace, EquipmentItemInfo>> worn;
  for (const auto place : kAllPlaces) {
    if (auto entry = GetEquipmentState(place))
      worn.emplace_back(place, inventory_->CreateEquipmentItemInfo(entry));
  }
  return worn;
}

// Marks the totals and emits the same signals as Equip, but neither changes the places nor saves;
// both remain with the caller.
void EquipmentManager::InvokeItemEquipped(const EquipmentItemInfo& view, EquipmentPlace place) {
  dirty_ = true;
  itemChanged_.Emit();
  ItemEquipped.Emit(view, place);
}

void EquipmentManager::InvokeItemUnequipped(const std::shared_ptr<EquipmentState>& entry,
                                            EquipmentPlace place) {
  dirty_ = true;
  itemChanged_.Emit();
  ItemUnequipped.Emit(entry, place);
}

void EquipmentManager::InvokeItemUpgraded(const EquipmentItemInfo& view) {
  Changed();
  ItemUpgraded.Emit(view);
}

void EquipmentManager::Changed() {
  dirty_ = true;
  itemChanged_.Emit();
}

// ---- stats and the weapon --------------------------------------------------------------------------------

std::shared_ptr<const EquipmentData> EquipmentManager::Definition(const std::string& id) const {
  std::shared_ptr<const Items::IInventoryItemData> data;
  if (!items_->TryGetInventoryItemData(id, data)) return nullptr;
  return std::dynamic_pointer_cast<const EquipmentData>(data);
}

// The pointer leads into the definitions' stats table; null means the table has no row, and
// callers then use a default of 0.
const Stats::StatData* EquipmentManager::StatRow(Stat stat) const {
  const auto& stats = defs_->CommonData()->Stats();
  const auto it = stats.find(stat);
  return it == stats.end() ? nullptr : &it->second;
}

// Rebuilds the sums of all worn items if something changed since the last query. It is const
// because only caches are touched. The defaults of the stats table are left out here and added
// once in GetStatValue; adding them per item would count them as often as the stat is worn.
void EquipmentManager::RecomputeTotals() const {
  if (!dirty_) return;
  totals_.clear();
  dirty_ = false;
  for (const auto place : kAllPlaces) {
    const auto entry = GetEquipmentState(place);
    if (!entry) continue;
    const auto data = Definition(entry->ID);
    if (!data) continue;
    for (const auto& [stat, value] : data->Stats()) {
      const auto* row = StatRow(stat);
      // The insert succeeds only the first time a stat is seen, so the error is logged once per
      // stat and not at every rebuild.
      if (!row && reportedMissingRows_.insert(stat).second) {
        Debug::LogError(
            fmt::format("The stats table has no row for {0}, which {1} carries; it adds up from 0",
                        TW::RH::Common::EnumToString(stat), data->ID()));
      }
      auto it = totals_.find(stat);
      // The first item carrying a stat creates its total, and the row's kind decides how values
      // are combined. Without a row they are plain addends.
      if (it == totals_.end())
        it = totals_.emplace(stat, Stats::StatTotal(row ? row->Kind : StatKind::Addendum)).first;
      it->second.Add(GetStatValue(*data, stat, entry->Level));
    }
  }
}

// Gives the default of the stats table plus whatever the worn items contribute. A stat that nobody
// carries yields the default alone, and 0 if it has no row either.
float EquipmentManager::GetStatValue(Stat stat) const {
  RecomputeTotals();
  const auto* row = StatRow(stat);
  const float defaultValue = row ? row->DefaultValue : 0.0f;
  const auto it = totals_.find(stat);
  return it == totals_.end() ? defaultValue : defaultValue + it->second.Value();
}

// The value one item gives at a given level, whether worn or not. A stat the item lacks yields the
// table's default, so RecomputeTotals asks only for stats that the item lists.
float EquipmentManager::GetStatValue(const EquipmentData& data, Stat stat, int32_t level) const {
  const auto& stats = data.Stats();
  const auto it = stats.find(stat);
  if (it == stats.end()) {
    const auto* row = StatRow(stat);
    return row ? row->DefaultValue : 0.0f;
  }
  // Only the key stat grows with level and talents and is rounded down; the others are returned
  // exactly as defined.
  if (stat != data.KeyStat) return it->second;
  const auto* upgrade = GetUpgradeData(data.Kind(), data.Rarity);
  if (!upgrade && level > 1) {
    Debug::LogError(fmt::format(
        "No upgrade row for {0} {1}: the key stat of {2} does not grow with its level",
        TW::RH::Common::EnumToString(data.Kind()), TW::RH::Common::EnumToString(data.Rarity), data.ID()));
  }
  const float levelBonus = upgrade ? upgrade->LevelBonus : 0.0f;
  // Level 1 is the base, so the bonus counts the levels above it. With a base of 10, a bonus of 2,
  // level 4 and a talent share of 0.1, a is 10 + 2 * 3 = 16, then 16 + 1.6 = 17.6, and the result
  // is 17.
  const float a = it->second + levelBonus * static_cast<float>(level - 1);
  const auto talents = talents_.Value();
  const float t = talents ? talents->EquipmentCharacteristic() : 0.0f;
  return std::floor(a + a * t);
}

// With no weapon worn this gives 1 and does not consult the default weapon, unlike the readers
// that go through GetWeapon.
float EquipmentManager::WeaponPlaceParameter(const std::string& key) const {
  const auto weapon = GetEquipmentData(EquipmentPlace::Weapon);
  return weapon ? weapon->GetFloatParam(key) : 1.0f;
}

float EquipmentManager::ItemDamageModifier() const {
  return WeaponPlaceParameter("dmg_mod");
}

float EquipmentManager::AttackSpeedModifier() const {
  return WeaponPlaceParameter("attack_speed_mod");
}

// Returns the worn weapon or, if there is none, the default one, so range, knockback and return
// behaviour have a definition to read. It throws when the default weapon itself is not defined.
const EquipmentData& EquipmentManager::GetWeapon() const {
  if (const auto weapon = GetEquipmentData(EquipmentPlace::Weapon)) {
    // The definition outlives this call: the item table holds it for the manager's life.
    return *weapon;
  }
  const auto fallback = Definition(std::string(kDefaultWeaponId));
  if (!fallback)
    throw std::out_of_range(fmt::format("The default weapon {0} is not defined", kDefaultWeaponId));
  return *fallback;
}

float EquipmentManager::AttackRange() const {
  return GetWeapon().GetFloatParam("attack_range");
}

float EquipmentManager::KnockBackDistance() const {
  return GetWeapon().GetFloatParam("knockback");
}

bool EquipmentManager::IsReturnableWeapon() const {
  return GetWeapon().GetIntParam("can_return") == 1;
}

// Matches the definition's name, not its id, as a whole and with regard to case, so "revolvers"
// and "heavy_revolvers" stay apart. A name that is not listed becomes Knife, so a new weapon needs
// a row here.
WeaponType EquipmentManager::WeaponTypeOf(std::string_view weaponName) {
  static constexpr std::pair<std::string_view, WeaponType> kByName[] = {
      {"revolvers", WeaponType::Dual_Revolvers},
      {"winchester_rifle", WeaponType::Winchester},
      {"crossbow", WeaponType::Automatic_Crossbow},
      {"chakram", WeaponType::Chakram},
      {"tesla_gun", WeaponType::Tesla_Gun},
      {"drum_shotgun", WeaponType::Drum_Shotgun},
      {"heavy_revolvers", WeaponType::Dual_Revolvers_Type_2},
      {"crossbow_of_blood", WeaponType::Automatic_Crossbow_Type_2},
      {"battle_shotgun", WeaponType::Winchester_Type_2},
      {"disc_of_abyss", WeaponType::Chakram_Type_2},
  };
  for (const auto& [name, type] : kByName) {
    if (name == weaponName) return type;
  }
  return WeaponType::Knife;
}

WeaponType EquipmentManager::GetWeaponType() const {
  const auto weapon = GetEquipmentData(EquipmentPlace::Weapon);
  return weapon ? WeaponTypeOf(weapon->Name()) : WeaponType::Knife;
}

// Lists definition ids in the order of the places. Two worn copies of one ring share an id and are
// listed once.
std::vector<std::string> EquipmentManager::GetEquipmentWithAbility(const std::string& abilityId) const {
  std::vector<std::string> ids;
  for (const auto place : kAllPlaces) {
    const auto data = GetEquipmentData(place);
    if (!data || std::find(ids.begin(), ids.end(), data->ID()) != ids.end()) continue;
    for (const auto& [label, id] : data->Ability) {
      if (id == abilityId) {
        ids.push_back(data->ID());
        // One matching label is enough; going on could add the same id again if two labels grant
        // the same ability.
        break;
      }
    }
  }
  return ids;
}

// A share of 0.25 is shown as 25 percent, while other stats keep their value as it is.
std::string EquipmentManager::ConvertStatToString(Stat stat, float value) {
  return ShownAsShare(stat) ? fmt::format("+{}%", value * 100.0f) : fmt::format("+{}", value);
}

// Does nothing outside a battle. The reset has to come first, since the two calls after it apply
// the abilities afresh and would otherwise add to those already there.
void EquipmentManager::UpdateStatsAndAbilities() {
  const auto battle = battle_.Value();
  if (!battle) return;
  battle->ResetAbilities();
  battle->ApplyDefaultCharacterAbilities();
  battle->ApplyAbilitiesFromEquipment();
}

// ---- upgrades
// ----------------------------------------------------------------------------------------------

const EquipmentProgressionData& EquipmentManager::GetProgressionData(int32_t level) const {
  const auto it = progressionByLevel_.find(level);
  if (it == progressionByLevel_.end())
    throw std::out_of_range(fmt::format("Cannot find equipment progression data for level {0}", level));
  return it->second;
}

// Null is a normal answer here: such an item cannot be upgraded, and its key stat stays at its
// base apart from the talent share.
const EquipmentUpgradeData* EquipmentManager::GetUpgradeData(EquipmentType kind, Rarity rarity) const {
  const auto it = upgradeRows_.find({kind, rarity});
  return it == upgradeRows_.end() ? nullptr : &it->second;
}

std::shared_ptr<const Items::MaterialData> EquipmentManager::GetScrollByType(EquipmentType kind) const {
  const auto it = scrollByKind_.find(kind);
  return it == scrollByKind_.end() ? nullptr : it->second;
}

// Strictly below the maximum: with MaxLevel 20, level 19 passes and level 20 does not. True also
// guarantees that Data and State are set, which the callers rely on when they read them next.
bool EquipmentManager::ConditionMaxLevel(const EquipmentItemInfo& item) const {
  if (!item.Data || !item.State) return false;
  const auto* row = GetUpgradeData(item.Data->Kind(), item.Data->Rarity);
  return row && item.State->Level < row->MaxLevel;
}

// Besides the limit, the next level needs a progression row: an item at level 19 needs the row for
// 20. This is what keeps GetProgressionData from throwing in UpgradeEquipment.
bool EquipmentManager::CanUpgradeEquipment(const EquipmentItemInfo& item) const {
  return ConditionMaxLevel(item) && progressionByLevel_.contains(item.State->Level + 1);
}

// The level is the one to be reached, not the current one. A kind without a scroll fails even if
// the row asks for no scrolls.
bool EquipmentManager::ConditionCostScroll(EquipmentType kind, int32_t level) const {
  const auto& row = GetProgressionData(level);
  const auto scroll = GetScrollByType(kind);
  return scroll && inventory_->ItemCount(scroll->ID()) >= row.ScrollPrice;
}

bool EquipmentManager::ConditionCostSoft(int32_t level) const {
  return currency_->GetCurrencyAmount(Currency::CurrencyType::Soft) >= GetProgressionData(level).SoftPrice;
}

bool EquipmentManager::IsPossibleShowAd(const EquipmentItemInfo&) const {
  const auto advertisement = advertisement_.Value();
  return config_ && config_->AdditionalAds && advertisement && advertisement->CountAvailableAdsUpgrade() > 0;
}

// An available advertisement takes the place of the soft currency condition only; the level limit
// and the scrolls are still required.
bool EquipmentManager::ConditionAll(const EquipmentItemInfo& item) const {
  if (!ConditionMaxLevel(item)) return false;
  const int32_t next = item.State->Level + 1;
  if (!ConditionCostScroll(item.Data->Kind(), next)) return false;
  if (IsPossibleShowAd(item)) return true;
  return ConditionCostSoft(next);
}

// Price minus holdings, computed in 64 bits before narrowing. With a price of 500 and 120 held it
// gives 380; with 600 held the result is negative, so a caller must not take it for a missing
// amount.
int32_t EquipmentManager::GetShortageCoinsToUpgrade(int32_t level) const {
  const int64_t price = GetProgressionData(level).SoftPrice;
  return TW::RH::Common::ClampToInt32(
      static_cast<double>(price - currency_->GetCurrencyAmount(Currency::CurrencyType::Soft)));
}

// Raises the item by one level, paying in scrolls and soft currency. The checks run before any
// change, so a refusal returns false with the item, scrolls and currency untouched.
bool EquipmentManager::UpgradeEquipment(const EquipmentItemInfo& item) {
  if (!CanUpgradeEquipment(item)) {
    Debug::LogWarning(
        fmt::format("{0} cannot be upgraded further", item.State ? item.State->ID : std::string()));
    return false;
  }
  const int32_t next = item.State->Level + 1;
  const auto& row = GetProgressionData(next);
  const auto scroll = GetScrollByType(item.Data->Kind());
  if (!scroll || inventory_->ItemCount(scroll->ID()) < row.ScrollPrice) {
    Debug::LogWarning(fmt::format("Not enough scrolls to upgrade {0} to level {1}", item.State->ID, next));
    return false;
  }
  // The spend is the one step that can be refused, so it comes before anything is removed.
  if (!currency_->TryToSpendCurrency(Currency::CurrencyType::Soft, row.SoftPrice)) {
    Debug::LogWarning(
        fmt::format("Not enough soft currency to upgrade {0} to level {1}", item.State->ID, next));
    return false;
  }
  if (row.ScrollPrice > 0) inventory_->RemoveMaterials(scroll->ID(), row.ScrollPrice);
  // The entry is shared, so every view of it sees the new level. It is set before
  // InvokeItemUpgraded, so that listeners and rebuilt totals use it.
  item.State->Level = next;
  InvokeItemUpgraded(item);
  PushEvent(Events::ItemUpgradedEvent{});
  PushEvent(CoreLogic::ItemUpgradedEvent{item.State->ID, item.State->Level});
  Save();
  return true;
}

std::string EquipmentManager::NextCardId(const std::string& cardId, Rarity from, Rarity to) {
  return RarityExtensions::ReplaceRarityInId(cardId, from, to);
}

// Replaces a card with the definition of the next rarity: the new card is added as a separate
// entry, takes over the level and, if the old one was worn, its place. The checks and the payment
// come before the first change to the inventory.
bool EquipmentManager::UpgradeTaroCard(const EquipmentItemInfo& upgradedCard,
                                       const std::vector<EquipmentItemInfo>& commonCards,
                                       const TW::RH::ScenicLogic::TaroCards::TaroUpgradeData& upgradeData,
                                       TW::RH::ScenicLogic::TaroCards::TaroCardRareness nextRareness) {
  if (!upgradedCard.Data || !upgradedCard.State) return false;
  // The cast carries the number over, so the values of TaroCardRareness and Rarity have to agree.
  const auto toRarity = static_cast<Rarity>(nextRareness);
  const std::string nextId = NextCardId(upgradedCard.State->ID, upgradedCard.Data->Rarity, toRarity);
  const auto nextData = Definition(nextId);
  if (!nextData) {
    Debug::LogError("Can't upgradeData card because next state doesn't exist");
    return false;
  }
  if (upgradeData.CardsToUpgrade < 0 ||
      commonCards.size() < static_cast<size_t>(upgradeData.CardsToUpgrade)) {
    Debug::LogError("Failed to upgradeData Taro Cards: not enough common cards");
    return false;
  }
  // Only the first CardsToUpgrade cards are used: with 5 offered and 3 needed, the last two stay.
  // A count of 0 consumes nothing.
  const std::vector<EquipmentItemInfo> consumed(commonCards.begin(),
                                                commonCards.begin() + upgradeData.CardsToUpgrade);
  // Each consumed card must be a held entry, listed once; the card itself may be one of them.
  for (size_t i = 0; i < consumed.size(); ++i) {
    const auto& card = consumed[i];
    // Compares pointers as well as ids, so a view of a copied or outdated entry is turned down
    // even if its id is still known.
    const bool held =
        card.State && inventory_->GetEquipmentStateByUniqueID(card.State->UniqueID) == card.State;
    const bool repeated =
        std::any_of(consumed.begin(), consumed.begin() + static_cast<std::ptrdiff_t>(i),
                    [&card](const EquipmentItemInfo& other) { return other.State == card.State; });
    if (!held || repeated) {
      Debug::LogError("Failed to upgradeData Taro Cards: not enough common cards");
      return false;
    }
  }
  if (!currency_->TryToSpendCurrency(Currency::CurrencyType::Soft, upgradeData.Cost)) {
    Debug::LogWarning(fmt::format("Not enough soft currency to enhance {0}", upgradedCard.State->ID));
    return false;
  }

  const auto added = inventory_->AddResolvedItem(
      nextData, Inventory::InventoryItem(nextId, upgradedCard.State->Level), true);
  const EquipmentItemInfo nextView = inventory_->CreateEquipmentItemInfo(added.Equipment);
  EquipmentPlace place = EquipmentPlace::None;
  const bool wasWorn =
      upgradedCard.State->IsEquiped && TryToGetEquipmentPlace(upgradedCard.State->UniqueID, place);
  // Must come before the removal, since Unequip finds the entry through the inventory and does
  // nothing once it is gone. It also frees the place, without which Equip would refuse the new
  // card.
  if (wasWorn) Unequip(place);
  inventory_->RemoveEquipment(upgradedCard.State);
  if (wasWorn) Equip(nextView, place);
  for (const auto& card : consumed) inventory_->RemoveEquipment(card.State);

  InvokeItemUpgraded(nextView);
  // Two different event types share this name: the first carries no data, the second the id and
  // level. Listeners to either depend on its being pushed.
  PushEvent(Events::ItemUpgradedEvent{});
  PushEvent(CoreLogic::ItemUpgradedEvent{nextId, added.Equipment->Level});
  PushEvent(ResistSystem::TaroCardUpgradedEvent(nextId, toRarity));
  Save();
  return true;
}

}  // namespace TW::RH::CoreLogic::Equipment

namespace TW::RH::CoreLogic::Container {

// Registered as a single instance behind its interface, because the tables, totals and dirty_ live
// inside the object.
void RegisterEquipmentManager(ServiceCollection& services) {
  services.AddSingleton<Equipment::EquipmentManager, Equipment::IEquipmentManager>();
}

}  // namespace TW::RH::CoreLogic::Container
