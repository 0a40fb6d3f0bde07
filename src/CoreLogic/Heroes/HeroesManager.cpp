/*
 * Answers questions about heroes by joining fixed definitions from heroesData_ with the player's
 * record in state_, and changes that record when heroes are obtained, levelled or dressed. The
 * ways of obtaining a hero meet in MarkOwned, which sets ownership and applies level effects;
 * Claim adds the event and the save. Level purchases go through CanBuyLevel, then spend, raise the
 * level and apply its effects. Battle values start from the definitions, pass through effects_
 * and, for health and attack, gain the level rows. OnStateLoaded must run before effects are
 * applied or stat values read, because it creates effects_.
 */
#include "CoreLogic/Heroes/HeroesManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManagerState.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"

namespace TW::RH::CoreLogic {
// Matches the extern template declaration in the header. It stands here because HeroesManagerState
// is complete in this file, while the header only forward-declares it.
template class StateManager<Heroes::HeroesManagerState>;
}

namespace TW::RH::CoreLogic::Heroes {

using BattleLogic::UpgradeStats::UpgradeType;
using BattleLogic::UpgradeStats::Events::StatsUpgradedEvent;
using Currency::CurrencyType;

namespace {

std::string NoStateMessage(const std::string& heroId) {
  return fmt::format("No state for hero id {0}!", heroId);
}

}  // namespace

// The lazy dependencies are only stored here; Value() is first called in the methods that need
// them. effects_ stays null until OnStateLoaded.
HeroesManager::HeroesManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                             std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                             std::shared_ptr<const Data::HeroesData> heroesData,
                             std::shared_ptr<const Data::SkinsCommonData> skinsData,
                             std::shared_ptr<Currency::CurrencyManager> currency,
                             Container::LazyDependency<BattleLogic::BattleManager> battle,
                             Container::LazyDependency<Chapters::IChaptersManager> chapters,
                             Container::LazyDependency<Shop::IIapManager> store)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      heroesData_(std::move(heroesData)),
      skinsData_(std::move(skinsData)),
      currency_(std::move(currency)),
      battle_(std::move(battle)),
      chapters_(std::move(chapters)),
      store_(std::move(store)) {}

HeroesManager::~HeroesManager() = default;

// ---- life cycle ------------------------------------------------------------------------------------------

void HeroesManager::OnSetup() {
  EventManager->SubscribeTo<&HeroesManager::OnDuplicateTransaction>(this);
}

void HeroesManager::Dispose() {
  // Mirrors the subscription made in OnSetup, so that the event manager stops calling this object.
  EventManager->UnSubscribeFrom<&HeroesManager::OnDuplicateTransaction>(this);
}

// Sets only the selected hero. HeroStatesById stays empty here; OnStateLoaded adds the entries.
void HeroesManager::CreateNewState() {
  state_ = std::make_shared<HeroesManagerState>();
  state_->SelectedHero = heroesData_->DefaultData().DefaultHero;
}

// Brings the record in line with the definitions: each configured hero gets an entry, while
// entries of heroes no longer configured are left alone.
void HeroesManager::OnStateLoaded() {
  const std::string& defaultHero = heroesData_->DefaultData().DefaultHero;
  for (const auto& [id, hero] : heroesData_->HeroStats()) {
    if (!state_->HeroStatesById.contains(id)) {
      const bool isDefault = id == defaultHero;
      // A new entry starts at level 1 with the hero's default skin, and both of its flags are true
      // only for the default hero.
      state_->HeroStatesById.insert_or_assign(id, HeroState{id, 1, isDefault, hero.DefaultSkin, isDefault});
    }
    // The entry exists by now, so operator[] finds it and does not add an empty one.
    auto& entry = state_->HeroStatesById[id];
    // Entries that were already in the record can lack a skin; a skin already chosen is kept.
    if (entry.SelectedSkin.empty()) entry.SelectedSkin = hero.DefaultSkin;
  }
  // Built after the loop, so that the processor receives a record with an entry for each
  // configured hero.
  effects_ = std::make_unique<StatsEffectsProcessor>(*heroesData_, *state_);
}

// ---- heroes and their definitions
// --------------------------------------------------------------------------

const Data::HeroStatsData& HeroesManager::GetHeroData(const std::string& id) const {
  const auto it = heroesData_->HeroStats().find(id);
  if (it == heroesData_->HeroStats().end())
    throw std::out_of_range(fmt::format("No hero data for id {0}", id));
  return it->second;
}

// Points into the definitions that heroesData_ keeps alive, so the result can outlast this call,
// as the store callback in TryToBuyHero needs.
const HeroPriceData* HeroesManager::FindPrice(const std::string& heroId) const {
  const auto it = heroesData_->PriceData().find(heroId);
  return it == heroesData_->PriceData().end() ? nullptr : &it->second;
}

const HeroPriceData& HeroesManager::GetPriceData(const std::string& heroId) const {
  const auto* price = FindPrice(heroId);
  if (!price) throw std::out_of_range(fmt::format("No price data for hero id {0}!", heroId));
  return *price;
}

const std::vector<Data::HeroProgressData>& HeroesManager::GetHeroProgressData(const std::string& id) const {
  // Static, so that the reference returned for a hero without rows stays valid after the call.
  static const std::vector<Data::HeroProgressData> kNone;
  const auto it = heroesData_->HeroProgressById().find(id);
  return it == heroesData_->HeroProgressById().end() ? kNone : it->second;
}

// Refers to the live field, so a kept reference reads the new id after SelectHero.
const std::string& HeroesManager::CurrentHero() const {
  return state_->SelectedHero;
}

const HeroState* HeroesManager::GetHeroState(const std::string& heroId) const {
  const auto it = state_->HeroStatesById.find(heroId);
  return it == state_->HeroStatesById.end() ? nullptr : &it->second;
}

// Same lookup as GetHeroState, but writable; it never inserts, so an unknown id cannot create a
// state.
HeroState* HeroesManager::FindState(const std::string& heroId) {
  const auto it = state_->HeroStatesById.find(heroId);
  return it == state_->HeroStatesById.end() ? nullptr : &it->second;
}

std::vector<std::string> HeroesManager::GetHeroesId() const {
  std::vector<std::string> ids;
  for (const auto& [id, hero] : heroesData_->HeroStats()) ids.push_back(id);
  return ids;
}

std::vector<const HeroPriceData*> HeroesManager::GetStoreEntities() const {
  std::vector<const HeroPriceData*> entities;
  for (const auto& [id, price] : heroesData_->PriceData()) entities.push_back(&price);
  return entities;
}

int32_t HeroesManager::GetHeroesMaxProgress() const {
  return static_cast<int32_t>(heroesData_->ProgressDataByLevel().size());
}

// An id without a definition is ignored, because GetCurrentHeroData would throw for it later.
// Selecting the current hero again still raises the event and saves.
void HeroesManager::SelectHero(const std::string& heroId) {
  if (!heroesData_->HeroStats().contains(heroId)) return;
  state_->SelectedHero = heroId;
  PushEvent(Events::HeroChangedEvent{heroId});
  Save();
}

// Saves only on a real change; an unknown hero or an unchanged flag ends here.
void HeroesManager::HeroDiscoverState(const std::string& heroId, bool isDiscovered) {
  auto* hero = FindState(heroId);
  if (!hero || hero->IsDiscovered == isDiscovered) return;
  hero->IsDiscovered = isDiscovered;
  Save();
}

// ---- obtaining
// -----------------------------------------------------------------------------------------------

void HeroesManager::Refuse(const HeroPriceData* price) {
  PushEvent(Events::HeroBuyingRefusedEvent{price});
}

// IsBought is not tested here: a call for an owned hero would run ApplyLevel again, so ownership
// has to be settled by the caller.
bool HeroesManager::MarkOwned(const std::string& heroId) {
  auto* hero = FindState(heroId);
  if (!hero) {
    Debug::LogError(NoStateMessage(heroId));
    return false;
  }
  hero->IsBought = true;
  effects_->ApplyLevel(heroId, hero->Level);
  return true;
}

// For a hero without state, MarkOwned has already logged the reason, and neither the event nor the
// save follows.
void HeroesManager::Claim(const std::string& heroId) {
  if (!MarkOwned(heroId)) return;
  PushEvent(Events::HeroBoughtEvent{heroId});
  Save();
}

int32_t HeroesManager::BattleLevel() const {
  return BattleLogic::HeroLevelOf(battle_.Value().get());
}

// The chapter must be unlocked and enough of its stages completed. With OpeningStage 5, 4
// completed stages give false and 5 give true. A price without a chapter id or a missing chapters
// manager counts as not reached.
bool HeroesManager::ChapterProgressReached(const HeroPriceData& price) const {
  if (price.OpeningChapter.empty()) {
    Debug::LogError(fmt::format("Price {0} does not contain chapter id!", price.ID()));
    return false;
  }
  const auto chapters = chapters_.Value();
  if (!chapters) {
    Debug::LogWarning(fmt::format("No chapters manager: hero {0} stays closed", price.ID()));
    return false;
  }
  return !chapters->IsChapterLocked(price.OpeningChapter) &&
         chapters->GetChapterCompletedStages(price.OpeningChapter) >= price.OpeningStage;
}

// Price, state and ownership are checked before the price kind is looked at, so no currency is
// spent and no store purchase started for a hero that cannot be claimed. These three early
// refusals carry no price; the later ones pass it on.
void HeroesManager::TryToBuyHero(const std::string& heroId) {
  const auto* price = FindPrice(heroId);
  if (!price) {
    Debug::LogError(fmt::format("No price data for hero id {0}!", heroId));
    return Refuse(nullptr);
  }
  const auto* hero = GetHeroState(heroId);
  if (!hero) {
    Debug::LogError(NoStateMessage(heroId));
    return Refuse(nullptr);
  }
  if (hero->IsBought) {
    Debug::LogWarning(fmt::format("Hero id {0} is already claimed!", heroId));
    return Refuse(nullptr);
  }
  switch (price->PriceKind) {
    case HeroPriceKind::Free:
      return Claim(heroId);
    case HeroPriceKind::ChapterProgress:
      return ChapterProgressReached(*price) ? Claim(heroId) : Refuse(price);
    case HeroPriceKind::Soft:
    case HeroPriceKind::Hard: {
      const auto currency = price->PriceKind == HeroPriceKind::Soft ? CurrencyType::Soft : CurrencyType::Hard;
      // TryToSpendCurrency checks and spends in one step, so Claim runs only once the price is
      // paid.
      return currency_->TryToSpendCurrency(currency, price->InGameCurrencyPrice) ? Claim(heroId)
                                                                                 : Refuse(price);
    }
    case HeroPriceKind::RealCurrency: {
      const auto store = store_.Value();
      if (!store) {
        Debug::LogError(fmt::format("No store: hero {0} cannot be bought", heroId));
        return Refuse(price);
      }
      // The answer comes through the callback, so this method returns with the hero still unowned.
      // The callback holds alive_ weakly; a strong copy would keep it from ever expiring.
      store->Purchase(
          *price, [this, alive = std::weak_ptr<int>(alive_), price](const Shop::IapResult& result) {
            // Must come before any use of this or price: price points into definitions that the
            // manager keeps alive.
            if (alive.expired()) return;
            if (!result.IsSuccess()) return Refuse(price);
            // Raised before Claim, so listeners hear of the store payment ahead of
            // HeroBoughtEvent.
            PushEvent(Shop::Events::BoughtHardInStoreEvent{Shop::Events::PurchaseCurrencyKind::inapp});
            Claim(price->ID());
          });
      return;
    }
    case HeroPriceKind::LevelProgress:
      // Reaching the level exactly is enough: with OpeningLevel 5, battle level 5 claims the hero
      // and 4 is refused.
      return BattleLevel() >= price->OpeningLevel ? Claim(heroId) : Refuse(price);
    case HeroPriceKind::Unknown:
      return;
  }
}

// An id listed twice is applied once, since the first pass sets IsBought. An id without state goes
// on to MarkOwned, which logs it, and the loop continues.
void HeroesManager::ApplyReward(const std::vector<std::string>& heroesId) {
  for (const auto& id : heroesId) {
    const auto* hero = GetHeroState(id);
    if (hero && hero->IsBought) continue;
    MarkOwned(id);
  }
}

void HeroesManager::ApplyPostponedPurchase(const HeroPriceData& heroPriceData) {
  const auto* hero = GetHeroState(heroPriceData.ID());
  if (hero && hero->IsBought) return;
  Claim(heroPriceData.ID());
}

void HeroesManager::OnDuplicateTransaction(const DuplicateTransactionEvent& event) {
  // The store names the product; the hero is the one sold under it (or, for older callers, the id itself).
  std::string heroId = event.ProductId;
  for (const auto* price : GetStoreEntities()) {
    // Prices without a store product id are passed over. The loop does not stop at a match, so if
    // several prices share a product, the last one decides.
    if (!price->productStoreId_.empty() && price->productStoreId_ == event.ProductId) heroId = price->ID();
  }
  const auto* hero = GetHeroState(heroId);
  // Does nothing when the hero is already owned or the id matches no hero state, so a repeated
  // report of one transaction claims the hero once.
  if (hero && !hero->IsBought) Claim(heroId);
}

// ---- levels
// ----------------------------------------------------------------------------------------------------

const Data::HeroesProgressData* HeroesManager::GetNextLevelData(const std::string& heroId) const {
  const auto* hero = GetHeroState(heroId);
  if (!hero) return nullptr;
  const auto& rows = heroesData_->ProgressDataByLevel();
  // Rows are keyed by the level they lead to: a hero at level 3 gets row 4.
  const auto it = rows.find(hero->Level + 1);
  return it == rows.end() ? nullptr : &it->second;
}

// For a hero at level 3, row 4 must exist, both balances must be at least its prices, and the
// battle level must be 4 or more. Only a missing state is logged; the other reasons return false
// silently.
bool HeroesManager::CanBuyLevel(const std::string& heroId) const {
  const auto* hero = GetHeroState(heroId);
  if (!hero) {
    Debug::LogError(NoStateMessage(heroId));
    return false;
  }
  if (!hero->IsBought) return false;
  const auto* row = GetNextLevelData(heroId);
  if (!row) return false;
  return currency_->GetCurrencyAmount(CurrencyType::Soft) >= row->SoftCurrencyPrice &&
         currency_->GetCurrencyAmount(CurrencyType::HeroProgress) >= row->ProgressCurrencyPrice &&
         BattleLevel() >= hero->Level + 1;
}

void HeroesManager::BuyLevel(const std::string& heroId) {
  if (!CanBuyLevel(heroId)) return;
  // Fetched before the level is raised; afterwards the same call would return the row of the
  // following level.
  const auto* row = GetNextLevelData(heroId);
  if (!row) {
    Debug::LogError(fmt::format("No progress data for hero id {0}!", heroId));
    return;
  }
  // Both balances were checked, so neither spend is refused.
  currency_->TryToSpendCurrency(CurrencyType::Soft, row->SoftCurrencyPrice);
  currency_->TryToSpendCurrency(CurrencyType::HeroProgress, row->ProgressCurrencyPrice);
  auto* hero = FindState(heroId);
  // FindState cannot return null here, since CanBuyLevel already found this hero's state.
  hero->Level += 1;
  effects_->ApplyLevel(heroId, hero->Level);
  // Both events carry the amounts of the row just bought, not the hero's new totals.
  PushEvent(StatsUpgradedEvent{UpgradeType::Attack, static_cast<float>(row->Damage), -1});
  PushEvent(StatsUpgradedEvent{UpgradeType::Health, static_cast<float>(row->Hp), -1});
  Save();
  PushEvent(
      Events::HeroUpgradedEvent{heroId, hero->Level, row->SoftCurrencyPrice, row->ProgressCurrencyPrice});
}

bool HeroesManager::CanUpgradeAnyHero() const {
  for (const auto& [id, hero] : heroesData_->HeroStats()) {
    // The state is tested first because CanBuyLevel logs an error for a hero without one.
    if (GetHeroState(id) && CanBuyLevel(id)) return true;
  }
  return false;
}

// On false, value is left untouched, so the caller must check the result before reading it.
bool HeroesManager::TryGetNextHeroHp(const std::string& id, int32_t& value) const {
  const auto* hero = GetHeroState(id);
  const auto* row = GetNextLevelData(id);
  if (!hero || !hero->IsBought || !row) return false;
  value = row->Hp;
  return true;
}

bool HeroesManager::TryGetNextHeroAttack(const std::string& id, int32_t& value) const {
  const auto* hero = GetHeroState(id);
  const auto* row = GetNextLevelData(id);
  if (!hero || !hero->IsBought || !row) return false;
  value = row->Damage;
  return true;
}

// ---- values for battle
// ---------------------------------------------------------------------------------------

float HeroesManager::GetStatValue(const std::string& heroId, Stats::Stat stat) const {
  // GetHeroData throws std::out_of_range for an id without a definition, so the stat lookup and
  // the health and attack totals built on it do too.
  const auto& stats = GetHeroData(heroId).Stats();
  const auto it = stats.find(stat);
  // A stat the hero lacks still goes through the effects, with 0 as its base.
  return GetStatValue(heroId, stat, it == stats.end() ? 0.0f : it->second);
}

float HeroesManager::GetStatValue(const std::string& heroId, Stats::Stat stat, float damageTotal) const {
  return effects_->Apply(heroId, stat, damageTotal);
}

// Adds up the rows from the first to the hero's level, inclusive. With Hp 10, 20 and 30 for levels
// 1 to 3, a hero at level 2 gets 30. A hero without state counts as level 1.
float HeroesManager::LevelRowsSum(const std::string& heroId, bool health) const {
  const auto* hero = GetHeroState(heroId);
  const int32_t level = hero ? hero->Level : 1;
  float sum = 0.0f;
  for (const auto& [rowLevel, row] : heroesData_->ProgressDataByLevel()) {
    // Relies on the rows coming in ascending level order; a higher row placed earlier would cut
    // off the lower ones after it.
    if (rowLevel > level) break;
    sum += static_cast<float>(health ? row.Hp : row.Damage);
  }
  return sum;
}

float HeroesManager::GetHeroHp(const std::string& heroId) const {
  // The rows are added after the effects, so effects do not change them: a stat of 110 after
  // effects plus rows of 30 gives 140.
  return GetStatValue(heroId, Stats::Stat::HP) + LevelRowsSum(heroId, true);
}

float HeroesManager::GetHeroAttack(const std::string& heroId) const {
  return GetStatValue(heroId, Stats::Stat::Damage) + LevelRowsSum(heroId, false);
}

// Throws std::out_of_range, through GetHeroData, if the selected hero has no definition.
std::string HeroesManager::GetCurrentCharacterDefaultAbilityId() const {
  return GetCurrentHeroData().DefaultAbility;
}

IHeroesManager::StartingEquipment HeroesManager::GetCurrentHeroEquipments() const {
  return GetCurrentHeroData().Equipments;
}

// ---- skins
// -------------------------------------------------------------------------------------------------------

std::string HeroesManager::GetCurrentHeroSkin() const {
  const auto* hero = GetHeroState(CurrentHero());
  // Without a state for the selected hero the result is an empty string.
  return hero ? hero->SelectedSkin : std::string();
}

void HeroesManager::SelectSkin(const std::string& skinId, const std::string& heroId) {
  auto* hero = FindState(heroId);
  // The skin definitions decide whether the skin fits this hero; a refusal leaves the old skin in
  // place, with no event and no save.
  if (!hero || !skinsData_->CanSkinBeApplied(skinId, heroId)) return;
  hero->SelectedSkin = skinId;
  PushEvent(Events::SkinChangedEvent{});
  Save();
}

// Reads only definitions, not state_, so HeroesSkinsManager can call it while loading its own
// state. A skin whose target hero is not configured is not a default skin.
bool HeroesManager::IsDefaultSkin(const Data::SkinData& skinData) const {
  const auto it = heroesData_->HeroStats().find(skinData.TargetHeroId);
  return it != heroesData_->HeroStats().end() && it->second.DefaultSkin == skinData.ID();
}

}  // namespace TW::RH::CoreLogic::Heroes

namespace TW::RH::CoreLogic::Container {

void RegisterHeroesManager(ServiceCollection& services) {
  services.AddSingleton<Heroes::HeroesManager, Heroes::IHeroesManager>();
}

}  // namespace TW::RH::CoreLogic::Container
