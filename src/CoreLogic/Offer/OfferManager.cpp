/*
 * Chooses at most one offer for a game moment, records its showing in the player's state and keeps
 * the counts that later choices depend on. The constructor groups the trigger rows by moment, and
 * OnStateLoaded must then match the saved offers to the definitions before any choice is made.
 * CanShowAnyOffer filters the offers by date, limits, cooldowns and conditions, and ActivateOffer
 * stamps the winner. Shop and discard events feed the purchase and discard counts, which
 * conditions read back. Tick ends an icon offer whose timer has run out.
 */
#include "CoreLogic/Offer/OfferManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Offer/Events/OfferEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Offer {

namespace {

// Definitions give durations in seconds and the state holds milliseconds, so each duration is
// multiplied by this before it meets a timestamp.
constexpr int64_t kSecond = 1000;

// "dd/MM/yyyy HH:mm" exactly; none for any other text.
std::optional<TimeManagement::LocalDateTime> ParseOfferDate(std::string_view text) {
  // The length is tested first, which keeps the fixed positions read here and below inside the
  // text.
  if (text.size() != 16 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':')
    return std::nullopt;
  // Reads exactly `count` digits into `out`; a sign or a space makes it fail, so " 5" is no day.
  const auto number = [&text](size_t from, size_t count, int& out) {
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
      // The cast is needed because isdigit has undefined behaviour for negative char values.
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  int day = 0, month = 0, year = 0, hour = 0, minute = 0;
  if (!number(0, 2, day) || !number(3, 2, month) || !number(6, 4, year) || !number(11, 2, hour) ||
      !number(14, 2, minute))
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // Digits alone do not make a date: day 31 of month 02 gets this far and is refused by ok(). Hour
  // 24 and minute 60 are refused too.
  if (!date.ok() || hour > 23 || minute > 59) return std::nullopt;
  return TimeManagement::LocalDateTime(std::chrono::local_days(date).time_since_epoch() +
                                       std::chrono::hours(hour) + std::chrono::minutes(minute));
}

// True for empty text as well, since all_of holds on an empty range.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

// Missing definitions are replaced by an empty container, so data_ is never null and the lookups
// need no check for it.
OfferManager::OfferManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                           std::shared_ptr<const Data::OfferDataContainer> data, Services services)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      data_(data ? std::move(data) : std::make_shared<const Data::OfferDataContainer>()),
      services_(std::move(services)) {
  // Several trigger rows may name the same moment; an offer then qualifies through the id of any
  // of them.
  for (const auto& [id, trigger] : data_->Triggers) moments_[trigger.TriggerType].push_back(id);
  EventManager->SubscribeTo<&OfferManager::BoughtOffer>(this);
  EventManager->SubscribeTo<&OfferManager::OnOfferTimeIsOver>(this);
  EventManager->SubscribeTo<&OfferManager::DiscardOffer>(this);
}

OfferManager::~OfferManager() = default;

// Takes back the three subscriptions made in the constructor. The destructor does not do this, so
// Dispose has to run before the manager goes away; a new subscription needs its counterpart here.
void OfferManager::Dispose() {
  EventManager->UnSubscribeFrom<&OfferManager::BoughtOffer>(this);
  EventManager->UnSubscribeFrom<&OfferManager::OnOfferTimeIsOver>(this);
  EventManager->UnSubscribeFrom<&OfferManager::DiscardOffer>(this);
}

// Milliseconds; 0 when there is no time service.
int64_t OfferManager::Now() const {
  return services_.Time ? services_.Time->GetTimestamp().value : 0;
}

// Brings the saved offers in line with the definitions: a new offer gets a fresh record, and a
// record whose offer is no longer defined is dropped with its counts.
void OfferManager::OnStateLoaded() {
  for (const auto& [id, config] : data_->Offers) {
    if (FindOffer(id) == nullptr) state_->Offers.push_back(Offer{.Id = id});
  }
  index_.clear();
  // Walks backwards so that an erase shifts only records already visited.
  for (auto i = state_->Offers.size(); i-- > 0;) {
    if (!data_->Offers.contains(state_->Offers[i].Id)) state_->Offers.erase(state_->Offers.begin() + i);
  }
  // Offers whose pack is missing are never chosen; moments that offers use need their trigger row.
  withoutPack_.clear();
  // Without a shop the pack check is skipped and no offer is put on the withoutPack_ list.
  const auto shop = services_.Shop.Value();
  for (const auto& [id, config] : data_->Offers) {
    const Data::OfferPackData* pack = nullptr;
    if (shop && !shop->OfferPacks().TryGetData(id, pack)) {
      withoutPack_.push_back(id);
      Debug::LogError("OfferDataContainer \"" + id +
                      "\": no offer pack of that id; the offer is never chosen");
    }
    if (!config.TriggerId.empty() && !data_->Triggers.contains(config.TriggerId))
      Debug::LogError("OfferDataContainer \"" + id + "\": its trigger \"" + config.TriggerId +
                      "\" has no row");
  }
  // Positions are taken only now, after the additions and erasures that would have shifted them.
  index_.clear();
  for (size_t i = 0; i < state_->Offers.size(); ++i) index_[state_->Offers[i].Id] = i;
  // Comes last because it looks offers up; an icon whose time ran out while the game was closed is
  // ended here.
  CheckIconOffer();
}

// The index is used only while it has as many entries as there are records; otherwise, as while
// OnStateLoaded is adding offers, the records are scanned. The pointer leads into state_->Offers,
// so do not keep it across an addition or an erase.
Offer* OfferManager::FindOffer(const std::string& offerId) {
  if (index_.size() == state_->Offers.size()) {
    const auto it = index_.find(offerId);
    return it == index_.end() ? nullptr : &state_->Offers[it->second];
  }
  for (auto& offer : state_->Offers) {
    if (offer.Id == offerId) return &offer;
  }
  return nullptr;
}

// The const_cast lets both versions share one lookup; FindOffer changes nothing itself, and the
// result is const again.
const Offer* OfferManager::GetOfferState(const std::string& offerId) const {
  return const_cast<OfferManager*>(this)->FindOffer(offerId);
}

const Data::OfferConfig* OfferManager::TryGetOfferConfig(const std::string& offerId) const {
  const auto it = data_->Offers.find(offerId);
  return it == data_->Offers.end() ? nullptr : &it->second;
}

const Data::SpecialOfferConfig* OfferManager::SpecialOffer(const std::string& offerId) const {
  const auto it = data_->SpecialOffers.find(offerId);
  return it == data_->SpecialOffers.end() ? nullptr : &it->second;
}

// On false, `config` is set to null, not left as it was.
bool OfferManager::TryGetSpecialOfferConfig(const std::string& offerId,
                                            const Data::SpecialOfferConfig*& config) const {
  config = SpecialOffer(offerId);
  return config != nullptr;
}

bool OfferManager::IsCloseConfirmOffer(const std::string& offerId) const {
  const auto* special = SpecialOffer(offerId);
  return special != nullptr && special->CloseConfirm;
}

bool OfferManager::IsOnlyNowOffer(const std::string& offerId) const {
  const auto* special = SpecialOffer(offerId);
  return special != nullptr && special->OnlyNow;
}

// A status without a colour row gets opaque white.
TW::RH::Common::Color OfferManager::GetTitleColor(OfferStatus status) const {
  const auto it = data_->TitleColors.find(status);
  return it == data_->TitleColors.end() ? TW::RH::Common::Color{1, 1, 1, 1} : it->second;
}

// Both bounds are exclusive: with a start of 12:00, exactly 12:00 is still too early. A bound that
// is blank or cannot be parsed does not restrict, and without a local clock the offer counts as
// available.
bool OfferManager::IsSpecialOfferAvailableByDate(const Data::SpecialOfferConfig& config) const {
  if (IsBlank(config.StartDate) && IsBlank(config.EndDate)) return true;
  if (!services_.LocalTime) return true;
  const auto now = services_.LocalTime->Now();
  if (const auto start = ParseOfferDate(config.StartDate); start && !(now > *start)) return false;
  if (const auto end = ParseOfferDate(config.EndDate); end && !(now < *end)) return false;
  return true;
}

bool OfferManager::CheckCondition(const Data::OfferCondition& condition) const {
  using CommonModules::CompareType;
  const int32_t c = condition.CompareCounter;
  // Puts the player's count on the left and CompareCounter on the right of the configured
  // comparison.
  const auto compare = [&condition, c](int64_t count) {
    // A "multiple of 0" is never met, either way round.
    if (c == 0 &&
        (condition.Compare == CompareType::MultipleOf || condition.Compare == CompareType::NotMultipleOf))
      return false;
    return CommonModules::ConfigUtils::CompareByType(condition.Compare, count, c);
  };
  // Each kind asks only for the manager it reads: the walk reads every condition of every offer.
  switch (condition.Action) {
    case ActionType::PlayerLevel:
      return compare(BattleLogic::HeroLevelOf(services_.Battle.Value().get()));
    // Three sources are tried in order: an owned skin counts as one purchase, then an offer's own
    // nonzero BuyCount is used, and only then the store's count for the product.
    case ActionType::ItemBought: {
      const auto shop = services_.Shop.Value();
      const auto skins = services_.Skins.Value();
      if (skins && skins->IsBought(condition.CompareId)) return compare(1);
      if (const auto* offer = GetOfferState(condition.CompareId); offer != nullptr && offer->BuyCount != 0)
        return compare(offer->BuyCount);
      if (!shop) return compare(0);
      return compare(shop->GetPurchaseCount(shop->StoreProductId(condition.CompareId)));
    }
    case ActionType::AnyBuy: {
      const auto shop = services_.Shop.Value();
      return compare(shop ? shop->TotalPurchasesCount() : 0);
    }
    // The counter serves as a yes/no flag and Compare is ignored: 1 asks for a bought pass, 0 for
    // one not bought. With 0 and no pass, false == false, so the condition is met.
    case ActionType::BattlePass: {
      const bool bought = services_.IsPremiumPassBought && services_.IsPremiumPassBought();
      return bought == (c > 0);
    }
    // Reads the counter as a flag in the same way; without an inventory the item counts as not
    // dressed.
    case ActionType::ItemDressed: {
      const auto inventory = services_.Inventory.Value();
      const bool dressed = inventory && inventory->IsEquippedBy(condition.CompareId);
      return dressed == (c > 0);
    }
    case ActionType::ItemInInventory: {
      const auto inventory = services_.Inventory.Value();
      // An item being worn fails the condition whatever the counter says; only an unworn one is
      // counted.
      if (inventory && inventory->IsEquippedBy(condition.CompareId)) return false;
      return compare(inventory ? inventory->ItemCount(condition.CompareId) : 0);
    }
    case ActionType::KilledBy: {
      const auto statistics = services_.Statistics.Value();
      if (!statistics) return false;
      const auto& last = statistics->GetLastKilledByEnemyId();
      // The enemy must be the latest killer; earlier deaths by it are counted only once that
      // holds.
      if (!last || *last != condition.CompareId) return false;
      return compare(statistics->GetCount(PlayerStatistics::GameStatistics::KilledBy, condition.CompareId));
    }
    case ActionType::OfferDiscard: {
      const auto* offer = GetOfferState(condition.CompareId);
      // An unknown offer fails outright and is not compared as a count of 0.
      return offer != nullptr && compare(offer->DiscardCount);
    }
    case ActionType::Kill: {
      const auto statistics = services_.Statistics.Value();
      if (!statistics) return compare(0);
      // The id may be a boss or a monster, so the larger count is taken, not the sum: 0 as boss
      // and 7 as monster gives 7.
      return compare(
          std::max(statistics->GetCount(PlayerStatistics::GameStatistics::KillBoss, condition.CompareId),
                   statistics->GetCount(PlayerStatistics::GameStatistics::KillMonster, condition.CompareId)));
    }
    // Never met, so such a row makes an And chain false and leaves the result so far unchanged
    // under Or.
    case ActionType::None:
    case ActionType::Subscription:
      return false;
  }
  return false;
}

// Joins the rows strictly from left to right, without And binding tighter than Or. Rows A, Or B,
// And C mean (A or B) and C: with A true, B and C false the result is false. The first row's
// AndOrOr is not read, and an empty list is never met.
bool OfferManager::CheckOfferConditions(const std::vector<Data::OfferCondition>& conditions) const {
  if (conditions.empty()) return false;
  bool result = CheckCondition(conditions.front());
  for (size_t i = 1; i < conditions.size(); ++i) {
    // Every condition is evaluated: no short cut.
    const bool value = CheckCondition(conditions[i]);
    result = conditions[i].AndOrOr == CommonModules::ComparerType::Or ? (result || value) : (result && value);
  }
  return result;
}

// Records one showing and saves. It throws when the shop or the pack is missing, since the pack's
// time is part of the cooldown.
void OfferManager::ActivateOffer(Offer& offer, const Data::OfferConfig& config) {
  offer.ShowTime = Now();
  const auto shop = services_.Shop.Value();
  const Data::OfferPackData* pack = nullptr;
  if (!shop || !shop->OfferPacks().TryGetData(offer.Id, pack))
    throw std::runtime_error("No Shop Offer Data for offer with id = " + offer.Id);
  // Shown at 1,000,000 with a cooldown of 3600 and a pack time of 600, the offer may return at
  // 1,000,000 + 4200 * 1000 = 5,200,000. Without a cooldown the old value stays.
  if (config.Cooldown > 0)
    offer.NextActivationTime = offer.ShowTime + (config.Cooldown + pack->Time) * kSecond;
  offer.ShowingCount += 1;
  offer.IsShowing = true;
  Save();
}

// More than a query: on true the offer in `offerId` has already been activated and saved, so call
// it only when the offer will really be shown. On false `offerId` is empty.
bool OfferManager::CanShowAnyOffer(OfferTriggers moment, std::string& offerId) {
  offerId.clear();
  const int64_t now = Now();
  // A last time of 0 means that no offer has been shown yet. With a last showing at 1,000,000 and
  // a cooldown of 60, the gate opens after 1,060,000.
  const bool gateOpen = state_->LastOfferShowingTime == 0 ||
                        now > state_->LastOfferShowingTime + data_->CommonData.OfferShowingCooldown * kSecond;
  const Data::OfferConfig* candidate = nullptr;
  Offer* candidateState = nullptr;
  const auto triggers = moments_.find(moment);
  // Walks offers in the order of their first condition row, so an offer without conditions is
  // never considered. A later ordinary match replaces an earlier one, while the first
  // high-priority match ends the walk: of ordinary A and B and high-priority C, C wins, and
  // without C it is B.
  for (const auto& [id, conditions] : data_->Conditions) {
    if (const auto* special = SpecialOffer(id);
        special != nullptr && !IsSpecialOfferAvailableByDate(*special))
      continue;
    const auto* config = TryGetOfferConfig(id);
    if (config == nullptr || !config->IsActive) continue;
    if (std::find(withoutPack_.begin(), withoutPack_.end(), id) != withoutPack_.end()) continue;
    if (triggers == moments_.end()) {
      // The moment is not configured: nothing can be chosen for it.
      Debug::LogError("Offers: no trigger row names the moment " +
                      std::to_string(static_cast<int32_t>(moment)));
      return false;
    }
    if (std::find(triggers->second.begin(), triggers->second.end(), config->TriggerId) ==
        triggers->second.end())
      continue;
    Offer* offer = FindOffer(id);
    if (offer == nullptr) continue;
    if (config->BuyLimit >= 1 && offer->BuyCount >= config->BuyLimit) continue;
    if (config->ShowLimit >= 1 && offer->ShowingCount >= config->ShowLimit) continue;
    // High priority passes the common gate, but the offer's own cooldown on the next line still
    // applies.
    if (!gateOpen && !config->HighPriority) continue;
    if (now < offer->NextActivationTime) continue;
    if (!CheckOfferConditions(conditions)) continue;
    candidate = config;
    candidateState = offer;
    if (config->HighPriority) break;
  }
  if (candidate == nullptr) return false;
  offerId = candidate->ID();
  ActivateOffer(*candidateState, *candidate);
  if (const auto* special = SpecialOffer(offerId); special != nullptr && special->IsIconOffer) {
    // There is one slot for an icon offer, so the new one takes the place of whatever was there.
    state_->ActiveIconOffer = SpecialIconOffer{offerId};
    PushEvent(Events::ShowOfferIconEvent{offerId, special->IconOfferTimer > 0});
  }
  // High-priority showings restart the common gate too. The Save below is needed because
  // ActivateOffer saved before this time and the icon were set.
  state_->LastOfferShowingTime = now;
  Save();
  return true;
}

// May change state: a quiet active offer, or one with an ItemBought condition, is judged anew on
// each call, and when its conditions hold it is activated, which adds to ShowingCount. Other
// offers just report IsShowing. Show limits and the common gate are not consulted here.
bool OfferManager::CanShowOfferInShop(const std::string& offerId) {
  const auto* special = SpecialOffer(offerId);
  if (special == nullptr || special->OnlyNow || !IsSpecialOfferAvailableByDate(*special)) return false;
  Offer* offer = FindOffer(offerId);
  if (offer == nullptr) return false;
  const auto conditions = data_->Conditions.find(offerId);
  if (conditions != data_->Conditions.end()) {
    const auto* config = TryGetOfferConfig(offerId);
    const bool quiet = special->QuietOffer && config != nullptr && config->IsActive;
    const bool onPurchase = std::any_of(conditions->second.begin(), conditions->second.end(),
                                        [](const auto& c) { return c.Action == ActionType::ItemBought; });
    if (quiet || onPurchase) {
      if (CheckOfferConditions(conditions->second) && config != nullptr) {
        ActivateOffer(*offer, *config);
      } else {
        offer->IsShowing = false;
      }
    }
  }
  return offer->IsShowing;
}

// Returns whether a limit exists, not whether it is reached; `left` has meaning only on true. A
// limit of 3 with 1 bought leaves 2, and with 5 bought it is held at 0.
bool OfferManager::IsLimitedToBuy(const std::string& offerId, int32_t& left) const {
  left = 0;
  const auto* config = TryGetOfferConfig(offerId);
  if (config == nullptr || config->BuyLimit <= 0) return false;
  const auto* offer = GetOfferState(offerId);
  left = std::max(config->BuyLimit - (offer ? offer->BuyCount : 0), 0);
  return true;
}

bool OfferManager::TryGetIconOffer(std::string& offerId) const {
  if (!state_->ActiveIconOffer) {
    offerId.clear();
    return false;
  }
  offerId = state_->ActiveIconOffer->Id;
  return true;
}

bool OfferManager::IsTimerIconOffer(const std::string& offerId) const {
  const auto* special = SpecialOffer(offerId);
  return special != nullptr && special->IconOfferTimer > 0;
}

// Milliseconds left for the active icon offer; throws for any other id, so check TryGetIconOffer
// first. Shown at 1,000,000 with a timer of 60, at 1,030,000 it gives 30,000. It can reach 0 or
// less before the next tick ends the offer.
int64_t OfferManager::GetIconOfferTimer(const std::string& offerId) const {
  const auto* special = SpecialOffer(offerId);
  const auto* offer = GetOfferState(offerId);
  if (!state_->ActiveIconOffer || state_->ActiveIconOffer->Id != offerId || special == nullptr ||
      offer == nullptr)
    throw std::runtime_error("Error on get timer for " + offerId + " timer");
  return offer->ShowTime + special->IconOfferTimer * kSecond - Now();
}

// Does nothing unless this offer holds the icon slot. Unlike a timeout, hiding it this way adds no
// discard.
void OfferManager::TryHideSpecialIconOffer(const std::string& offerId) {
  if (!state_->ActiveIconOffer || state_->ActiveIconOffer->Id != offerId) return;
  PushEvent(Events::HideOfferIconEvent{offerId});
  state_->ActiveIconOffer.reset();
  Save();
}

void OfferManager::CheckIconOffer() {
  if (!state_->ActiveIconOffer) return;
  // A copy, so the id does not depend on the slot that is reset below.
  const std::string id = state_->ActiveIconOffer->Id;
  const auto* special = SpecialOffer(id);
  Offer* offer = FindOffer(id);
  // An icon offer without a timer never ends here; it stays until it is hidden or replaced.
  if (special == nullptr || special->IconOfferTimer <= 0 || offer == nullptr) return;
  if (Now() < offer->ShowTime + special->IconOfferTimer * kSecond) return;
  PushEvent(Events::HideOfferIconEvent{id});
  state_->ActiveIconOffer.reset();
  // Running out counts as a discard, which OfferDiscard conditions then see.
  offer->DiscardCount += 1;
  Save();
}

// The timestamp passed in is unused; expiry is judged by Now(), the clock that also stamped
// ShowTime.
void OfferManager::Tick(TimeManagement::Timestamp) {
  CheckIconOffer();
}

void OfferManager::BoughtOffer(const Shop::Events::OfferBoughtEvent& e) {
  if (e.Data == nullptr) return;
  if (Offer* offer = FindOffer(e.Data->ID())) {
    // This count is what BuyLimit, IsLimitedToBuy and ItemBought conditions read.
    offer->BuyCount += 1;
    Save();
  }
}

void OfferManager::OnOfferTimeIsOver(const Shop::Events::OfferTimeIsOverEvent& e) {
  if (e.Data == nullptr) return;
  if (Offer* offer = FindOffer(e.Data->ID())) {
    // Ends the showing that the shop reads through CanShowOfferInShop, and counts as a discard as
    // well.
    offer->IsShowing = false;
    offer->DiscardCount += 1;
    Save();
  }
}

// Only the count changes; IsShowing stays, so dismissing an offer does not by itself withdraw it
// from the shop.
void OfferManager::DiscardOffer(const Events::DiscardOfferEvent& e) {
  if (Offer* offer = FindOffer(e.OfferId)) {
    offer->DiscardCount += 1;
    Save();
  }
}

}  // namespace TW::RH::CoreLogic::Offer

namespace TW::RH::CoreLogic::Container {

// The managers are wrapped as lazy dependencies over a weak pointer, so they are looked up on use
// and this singleton does not keep its own provider alive. The local clock and the definitions are
// optional, and the manager copes with null for both.
void RegisterOfferManager(ServiceCollection& services) {
  services.AddSingleton<Offer::OfferManager>([](ServiceProvider& provider) {
    Offer::OfferManager::Services offers;
    offers.Time = provider.GetRequiredService<TimeManagement::TimeTool>();
    offers.LocalTime = provider.GetService<TimeManagement::LocalClock>();
    offers.Battle = Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this());
    offers.Statistics =
        Container::LazyDependency<PlayerStatistics::StatisticsManager>(provider.weak_from_this());
    offers.Inventory = Container::LazyDependency<Inventory::InventoryManager>(provider.weak_from_this());
    offers.Shop = Container::LazyDependency<Shop::ShopManager>(provider.weak_from_this());
    offers.Skins = Container::LazyDependency<Heroes::HeroesSkinsManager>(provider.weak_from_this());
    offers.IsPremiumPassBought =
        [pass = Container::LazyDependency<BattlePass::BattlePassManager>(provider.weak_from_this())] {
          const auto manager = pass.Value();
          return manager && manager->HasBoughtBattlePass();
        };
    return std::make_shared<Offer::OfferManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetService<const Offer::Data::OfferDataContainer>(), std::move(offers));
  });
}

}  // namespace TW::RH::CoreLogic::Container
