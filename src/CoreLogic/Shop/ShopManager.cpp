/*
 * Charges for packs with real money, hard currency, keys, ads or nothing, credits what they pay
 * and keeps the counts and timers in one saved state. OnSetup builds the pack tables that
 * OnStateLoaded walks, so it must run first. Real-money buys pass through Request, Verify, Succeed
 * and Settle: the grant changes memory, one commit writes it, and the store is told last. Payments
 * delivered later enter at ApplyPostponedPurchaseReward and end in the same Settle. In-game buys
 * take the price, credit the bundle, save and answer a handler, which gets null when refused.
 */
#include "CoreLogic/Shop/ShopManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Common/MathUtils.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Advertisement/INetworkReachability.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/SharedTime.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TW::RH::CoreLogic::Shop {

using Rewards::RewardItems;

// iap_ reads services_ and not the parameter, which has been moved from by then. Members are
// initialised in declaration order, so services_ has to be declared before iap_. The generator
// made here is shared by the chest, premium chest and special pack tables, whose rolls draw from
// one sequence.
ShopManager::ShopManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager, Services services)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      services_(std::move(services)),
      iap_(services_.Iap),
      random_(std::make_shared<TW::RH::Common::SystemRandom>(SharedTime::NewSeed())) {}

ShopManager::~ShopManager() = default;

// Milliseconds, as the sums with Time * 1000 and kCrystalPeriod require. Without a time service it
// is 0, and a timer that was started does not run down.
int64_t ShopManager::Now() const {
  return services_.Time ? services_.Time->GetTimestamp().value : 0;
}

// The items manager is resolved at each call, so a bundle made later uses the tables of that
// moment. Without the manager both pointers are null.
ItemTables ShopManager::Tables() const {
  const auto items = services_.Items.Value();
  if (!items) return {};
  return {items->InventoryItemsData(), items->RandomItemsData()};
}

// Connects to the store and builds the pack tables. Without a store the tables are built all the
// same, since chests, crystals and special packs are also opened without real money.
void ShopManager::OnSetup() {
  if (iap_) {
    pricesConnection_ = iap_->OnPricesUpdated.Connect([this] {
      // Forwarded once: later notices reach nobody.
      pricesConnection_.Disconnect();
      OnPricesUpdated.Emit();
    });
    postponedConnection_ =
        iap_->OnPostponedPurchase.Connect([this](const std::string& id, const IapResult& transaction) {
          ApplyPostponedPurchaseReward(id, transaction);
        });
    refundedConnection_ = iap_->OnPaymentRefunded.Connect(
        [this](const std::string& transactionId) { OnPaymentRefunded.Emit(transactionId); });
    succeedConnection_ =
        iap_->OnPurchaseSucceed.Connect([this](const std::string& id) { PurchaseSucceeded.Emit(id); });
    failedConnection_ =
        iap_->OnPurchasingFailed.Connect([this](const std::string& id) { OnPurchaseFailed.Emit(id); });
  }

  const auto defs = services_.Defs;
  const auto iap = defs ? defs->IapDataContainer() : nullptr;
  const auto special = defs ? defs->SpecialPacksDataContainer() : nullptr;
  // Taken once: the pack systems keep this copy, whereas ApplySaleItemReward and the sale purchase
  // call Tables() again for their own bundles.
  const auto tables = Tables();
  // The tables hold the definitions' own maps, kept alive with their record.
  const auto part = [](const auto& owner, const auto& member) {
    using Map = std::remove_cvref_t<decltype(member)>;
    // The aliasing constructor: the pointer leads to the map inside the record but shares
    // ownership of the whole record. Nothing is copied, and the definitions live as long as a
    // table refers to them.
    return owner ? std::shared_ptr<const Map>(owner, &member) : nullptr;
  };
  // iap is tested before part is called because iap->CoinPacks cannot be named through a null
  // record. The null map passed instead gives an empty table, so coinPacks_ is set either way.
  coinPacks_ = std::make_unique<CoinPackSystem>(iap ? part(iap, iap->CoinPacks) : nullptr);
  premiumChestPacks_ = std::make_unique<PremiumChestPackSystem>(
      iap ? part(iap, iap->PremiumChestPacks) : nullptr, random_, tables);
  const auto heroes = services_.Heroes;
  const auto skins = services_.Skins;
  // Heroes and skins are passed as functions, so their ids can be read when a bundle is built and
  // are not frozen at set-up. The lambdas hold their own shared pointers and do not depend on this
  // object.
  offerPacks_ = std::make_unique<OfferPackSystem>(
      iap ? part(iap, iap->OfferPacks) : nullptr, tables,
      [heroes] { return heroes ? heroes->GetHeroesId() : std::vector<std::string>{}; },
      [skins] { return skins ? skins->GetSkinsId() : std::vector<std::string>{}; });
  commonPacks_ = std::make_unique<CommonPackSystem>(iap ? part(iap, iap->PacksData) : nullptr, tables);
  // The instant reward belongs to the common data and not to a plan, so it is copied out once and
  // given to the subscription table. It stays empty when there is no common data.
  Rewards::RewardTable instant;
  if (iap && iap->SubscriptionCommonData) {
    for (const auto& [key, amount] : iap->SubscriptionCommonData->InstantReward) instant[key] = amount;
  }
  subscriptions_ = std::make_unique<SubscriptionSystem>(iap ? part(iap, iap->Subscriptions) : nullptr,
                                                        std::move(instant), tables);
  const auto talents = services_.Talents;
  const auto battle = services_.Battle;
  // The talent value and the hero's level change during play, hence two callbacks. The battle
  // manager is resolved inside its callback, so it need not exist yet at set-up.
  crystalPacks_ = std::make_unique<CrystalPackSystem>(
      special ? part(special, special->CrystalPacks) : nullptr,
      [talents] { return talents ? talents->SoftCurrencyTimeReward() : 0.0f; },
      [battle] { return BattleLogic::HeroLevelOf(battle.Value().get()); });
  chestPacks_ = std::make_unique<ChestPackSystem>(special ? part(special, special->ChestPacks) : nullptr,
                                                  random_, tables);
  specialPacks_ = std::make_unique<SpecialPackSystem>(
      special ? part(special, special->SpecialPacks) : nullptr, tables, random_);
}

void ShopManager::CreateNewState() {
  state_ = std::make_shared<State::ShopState>();
  // The counters are dereferenced without a test by the chest and premium chest code, so a new
  // state starts with an empty map. A pack without an entry counts from its own GuaranteedCount.
  state_->GuaranteedCount.emplace();
}

void ShopManager::OnStateLoaded() {
  // A save may lack these five parts, and the code below dereferences them without a test, so they
  // are filled before use. PurchasedProducts, PurchasedCoinPacks, AppliedTransactions and the
  // other optional parts are tested or created where they are used.
  if (!state_->GuaranteedCount) state_->GuaranteedCount.emplace();
  if (!state_->CrystalPacTimerkData) state_->CrystalPacTimerkData.emplace();
  if (!state_->OfferPackTimerData) state_->OfferPackTimerData.emplace();
  if (!state_->ExpiredOffers) state_->ExpiredOffers.emplace();
  if (!state_->OpeningDelay) state_->OpeningDelay.emplace();
  // A wait shortened in the definitions takes effect at once, counted from the opening that started it,
  // never from now: a start with the clock set back must not shorten it. A wait saved without its delay
  // counts as one of today's delay.
  for (const auto& [id, pack] : chestPacks_->Packs()) {
    const auto it = state_->OpeningTime.find(id);
    if (it == state_->OpeningTime.end()) continue;
    const int64_t delay = ConvertPackTimeToMillisecond(pack);
    auto& used = state_->OpeningDelay->try_emplace(id, delay).first->second;
    // A wait that is unchanged or has become longer in the definitions keeps the end it was saved
    // with.
    if (used <= delay) continue;
    // With a wait cut from 8 h to 4 h, used - delay is 4 h, and an end saved as start + 8 h
    // becomes start + 4 h. The new delay is then stored through the reference, or the next load
    // would take off the same 4 h again.
    it->second -= used - delay;
    used = delay;
  }
}

void ShopManager::Dispose() {
  // The connected lambdas hold a bare this, so they must be cut off before the object goes.
  pricesConnection_.Disconnect();
  postponedConnection_.Disconnect();
  refundedConnection_.Disconnect();
  succeedConnection_.Disconnect();
  failedConnection_.Disconnect();
  // Purchases and ads still under way hold weak pointers to this token. Once it is dropped they
  // expire, and a late answer returns before it touches the manager.
  alive_.reset();
}

// ---- queries ---------------------------------------------------------------------------------------

int32_t ShopManager::TotalPurchasesCount() const {
  // May be asked before a state exists, unlike GetPurchaseCount. It adds up purchases, not
  // products: one product bought twice and another once give 3.
  if (!state_ || !state_->PurchasedProducts) return 0;
  int32_t total = 0;
  for (const auto& [id, count] : *state_->PurchasedProducts) total += count;
  return total;
}

// Takes the store's product id, the key under which Record counts. A product without an entry
// gives 0.
int32_t ShopManager::GetPurchaseCount(const std::string& productId) const {
  if (!state_->PurchasedProducts) return 0;
  const auto it = state_->PurchasedProducts->find(productId);
  return it == state_->PurchasedProducts->end() ? 0 : it->second;
}

// The entity carries the definitions' id while the counts are kept under the store's id, hence the
// translation. A lookup with the untranslated id would miss the count wherever the two differ.
int32_t ShopManager::PurchasesCount(const Data::StoreEntity& storeEntity) const {
  return GetPurchaseCount(iap_ ? iap_->GetStoreProductId(storeEntity.productStoreId_)
                               : storeEntity.productStoreId_);
}

// Compares the pack's own id, as RecordCoinPack lists data.ID() and not the store id. It turns
// false as soon as the pack is recorded, so a grant has to ask before it records.
bool ShopManager::IsFirstCoinPackBuy(const Data::StoreEntity& storeEntity) const {
  if (!state_->PurchasedCoinPacks) return true;
  const auto& list = *state_->PurchasedCoinPacks;
  return std::find(list.begin(), list.end(), storeEntity.ID()) == list.end();
}

void ShopManager::OfferShowed(const std::string& offerId) {
  if (offerId.empty()) return;
  if (!state_->ShowedOffers) state_->ShowedOffers.emplace();
  state_->ShowedOffers->insert(offerId);
  Save();
}

void ShopManager::StarterPackShowed() {
  state_->NeedsToShowStarterPack = false;
  Save();
}

void ShopManager::OnPremiumChestPackBought() {
  InvokeBoughtHardInStoreEvent(Events::PurchaseCurrencyKind::inapp);
}
void ShopManager::InvokeBoughtHardInStoreEvent(Events::PurchaseCurrencyKind kind) {
  PushEvent(Events::BoughtHardInStoreEvent{kind});
}
void ShopManager::InvokeBoughtSoftInStoreEvent(Events::PurchaseCurrencyKind kind) {
  PushEvent(Events::BoughtSoftInStoreEvent{kind});
}
void ShopManager::InvokeChestOpenedEvent(const std::string& chestId, int32_t count) {
  PushEvent(Events::ChestOpenedEvent{chestId, count});
}

// ---- timed offers ----------------------------------------------------------------------------------

bool ShopManager::IsOfferWithTimer(const std::string& offerId) const {
  // An unknown id gives false, like an offer without a time limit. The && also protects the read
  // of pack->Time, since pack is null when the lookup fails.
  const Offer::Data::OfferPackData* pack = nullptr;
  return offerPacks_->TryGetData(offerId, pack) && pack->Time > 0;
}

void ShopManager::StartOfferTimer(const std::string& offerId) {
  (*state_->OfferPackTimerData)[offerId].StartTime = Now();
  // Left on the expired list, the offer would stay closed in IsEnableOffer and be skipped by Tick
  // in spite of its new start. Calling this for a running offer gives it its full time again.
  std::erase(*state_->ExpiredOffers, offerId);
  state_->NeedsToShowStarterPack = true;
  Save();
}

bool ShopManager::IsOfferTimerStarted(const std::string& offerId) const {
  return state_->OfferPackTimerData->contains(offerId);
}

// Milliseconds left, from a duration in seconds: with Time 60 and a start 45 s ago it is 60000 -
// 45000 = 15000. It goes negative after the end, while an offer without a limit or without a
// started timer gives 0, so 0 alone does not mean that the time has run out.
int64_t ShopManager::GetLeftTime(const Offer::Data::OfferPackData& offerPack) const {
  const auto it = state_->OfferPackTimerData->find(offerPack.ID());
  if (offerPack.Time <= 0 || it == state_->OfferPackTimerData->end()) return 0;
  return offerPack.Time * 1000 - (Now() - it->second.StartTime);
}

bool ShopManager::IsEnableOffer(const Offer::Data::OfferPackData& offerPack, bool checkTime,
                                bool checkPurchaseCount) const {
  // One recorded purchase is enough to close the offer. Passing false for either flag leaves out
  // that test, but the test for heroes below is made regardless.
  if (checkPurchaseCount && PurchasesCount(offerPack) > 0) return false;
  if (services_.Heroes) {
    // The bundle is built just to learn which heroes the offer contains, and nothing is credited.
    // One hero already bought closes the whole offer, whatever else is in it.
    const auto reward = offerPacks_->GetReward(offerPack);
    for (const auto& hero : reward->Heroes) {
      const auto* state = services_.Heroes->GetHeroState(hero);
      if (state != nullptr && state->IsBought) return false;
    }
  }
  // From here on the offer has a time limit and the caller wants it respected. Such an offer is
  // closed until StartOfferTimer has been called for it.
  if (!checkTime || offerPack.Time <= 0) return true;
  const auto& expired = *state_->ExpiredOffers;
  // The list is consulted before the clock: an offer once marked as expired stays closed even if
  // Now() later falls back inside its period. StartOfferTimer is what takes it off the list.
  if (std::find(expired.begin(), expired.end(), offerPack.ID()) != expired.end()) return false;
  const auto it = state_->OfferPackTimerData->find(offerPack.ID());
  if (it == state_->OfferPackTimerData->end()) return false;
  return Now() - it->second.StartTime < offerPack.Time * 1000;
}

void ShopManager::Tick(TimeManagement::Timestamp) {
  for (const auto& [id, timer] : *state_->OfferPackTimerData) {
    const Offer::Data::OfferPackData* pack = nullptr;
    // A timer whose pack left the definitions is skipped and kept in the save.
    if (!offerPacks_->TryGetData(id, pack)) continue;
    auto& expired = *state_->ExpiredOffers;
    // Timers are not removed at their end, so without this test the event below would go out again
    // at each tick.
    if (std::find(expired.begin(), expired.end(), id) != expired.end()) continue;
    if (GetLeftTime(*pack) <= 0) {
      // Listed before the event is pushed, so a listener that asks IsEnableOffer with the time
      // check already finds the offer closed.
      expired.push_back(id);
      PushEvent(Events::OfferTimeIsOverEvent{pack});
    }
  }
}

// ---- grants ----------------------------------------------------------------------------------------

void ShopManager::Record(const std::string& storeProductId) {
  // The map appears with the first purchase, and a new product starts from the 0 that operator[]
  // creates. The key must be the store's product id, or PurchasesCount will not find the entry.
  if (!state_->PurchasedProducts) state_->PurchasedProducts.emplace();
  (*state_->PurchasedProducts)[storeProductId] += 1;
  Save();
}

// The list answers one question, whether the doubled first purchase has been used, so a pack is
// entered once however often it is bought. The number of purchases goes through Record. iap_ must
// be set, which holds on the purchase paths that lead here.
void ShopManager::RecordCoinPack(const Data::CoinPackData& data) {
  if (!state_->PurchasedCoinPacks) state_->PurchasedCoinPacks.emplace();
  auto& list = *state_->PurchasedCoinPacks;
  if (std::find(list.begin(), list.end(), data.ID()) == list.end()) list.push_back(data.ID());
  Record(iap_->GetStoreProductId(data.productStoreId_));
}

void ShopManager::Credit(const RewardItems& reward) {
  if (services_.Rewards) services_.Rewards->ApplyReward(reward, kSource);
}

std::shared_ptr<RewardItems> ShopManager::RollPremiumChest(const Data::PremiumChestPackData& data) {
  auto& counters = *state_->GuaranteedCount;
  const auto it = counters.find(data.ID());
  const int32_t counter = it == counters.end() ? data.GuaranteedCount : it->second;
  // Both tests are needed: a pack without guaranteed rewards has GuaranteedCount 0 and therefore
  // also a counter of 0, and the first test keeps it on the ordinary table.
  const bool guaranteed = data.GuaranteedCount >= 1 && counter == 0;
  // A purchase is one roll of MultipleBuysCount * Count prizes from a single table. With 10 and 1
  // that is ten prizes, all ten from the guaranteed table when the guarantee applies.
  auto roll = guaranteed ? premiumChestPacks_->GetGuaranteedReward(data, data.MultipleBuysCount)
                         : premiumChestPacks_->GetReward(data, data.MultipleBuysCount);
  counters[data.ID()] = std::max(counter - 1, 0);
  return roll;
}

// Returns the reason to refuse a success reported by the store, or nullopt when it may be granted.
// A missing validator refuses too, so without the key no payment is granted.
std::optional<std::string> ShopManager::Verify(const IapResult& result, const std::string& storeProductId) {
  if (!services_.Receipts) return std::string("no receipt check: the store's key is missing");
  // This comes before the look at the applied transactions, so Acknowledge below is reached just
  // for a receipt that passed the check for this product and transaction.
  if (auto reason = services_.Receipts->Check(result.ProductReceipt, storeProductId, result.TransactionId))
    return reason;
  if (state_->AppliedTransactions && state_->AppliedTransactions->contains(result.TransactionId)) {
    // Granted and written before: the store may forget it.
    iap_->Acknowledge(result.TransactionId);
    return std::string("the transaction was granted already");
  }
  return std::nullopt;
}

// Expects the grant to be made in memory already. The order is mark, notices, commit, acknowledge;
// acknowledging before the commit could lose a paid grant if the program stopped in between.
void ShopManager::Settle(const IapResult& result, const std::function<void()>& notices) {
  if (!state_->AppliedTransactions) state_->AppliedTransactions.emplace();
  state_->AppliedTransactions->insert(result.TransactionId);
  Save();
  // Marked first: a listener that saves on its own cannot write the grant without its mark.
  if (notices) notices();
  // One commit of every record the grant and its notices changed, then the store: the grant and the
  // applied transaction reach the disk together or not at all, so a grant that did not reach it is
  // delivered again.
  const auto status = StateProvider ? StateProvider->Save(false) : StateLoading::SaveStatus::Failed;
  // Without a state provider the status is Failed, so the transaction is not acknowledged in that
  // case either.
  if (status == StateLoading::SaveStatus::Written) {
    iap_->Acknowledge(result.TransactionId);
  } else {
    Debug::LogError("The grant of transaction " + result.TransactionId +
                    " is not written; the store will deliver it again");
  }
}

// ---- purchases -------------------------------------------------------------------------------------

void ShopManager::Request(Kind kind, const Data::StoreEntity& entity,
                          std::function<void(const IapResult&)> onSuccess,
                          std::function<void(const IapResult&)> onFailure, bool raiseStarted) {
  // Common entry of the real-money purchases. The kind changes one thing here: NoAds emits a
  // second started signal. Whatever the outcome, one of the two callbacks is called, unless the
  // manager has been disposed of by then.
  if (raiseStarted) OnPurchaseStarted.Emit();
  if (kind == Kind::NoAds) OnNoAdsPurchaseStarted.Emit();
  // The failure is delivered before Request returns and has the form of a failed store result, so
  // callers need no separate path for a missing store.
  if (!iap_) {
    IapResult failure;
    failure.StoreEntity = &entity;
    failure.ErrorMessage = "PurchasingUnavailable";
    Debug::LogWarning("Failed to purchase: " + *failure.ErrorMessage);
    return onFailure(failure);
  }
  // The answer may come long after this call. entity is captured by reference and must still exist
  // then, as a definitions row does; a temporary must not be passed.
  iap_->Purchase(entity, [this, alive = std::weak_ptr<int>(alive_), &entity, onSuccess = std::move(onSuccess),
                          onFailure = std::move(onFailure)](const IapResult& result) {
    if (alive.expired()) return;
    if (result.IsSuccess()) {
      // A success from the store counts once Verify gives no reason against it. Otherwise a copy
      // of the result gets that reason as its ErrorMessage and takes the failure path, so nothing
      // is recorded or credited for it.
      const auto reason = Verify(result, iap_->GetStoreProductId(entity.productStoreId_));
      if (!reason) return onSuccess(result);
      Debug::LogError("The store's success for " + entity.productStoreId_ + " is refused: " + *reason);
      IapResult refused = result;
      refused.ErrorMessage = *reason;
      Debug::LogWarning("Failed to purchase: " + *refused.ErrorMessage);
      return onFailure(refused);
    }
    Debug::LogWarning("Failed to purchase: " + result.ErrorMessage.value_or(""));
    onFailure(result);
  });
}

void ShopManager::Succeed(const Data::StoreEntity& entity, const IapResult& result,
                          const SuccessSteps& steps) {
  Debug::Log("Successfully purchased product '" + entity.productStoreId_ + "'");
  if (steps.Grant) steps.Grant();
  // AnswerGrants decides on which side of the commit the caller's callback runs. When set, the
  // callback counts as part of the grant and runs before Settle, so what it changes is in the same
  // commit. When not set, it just reports and is held back until Settle is done.
  if (steps.AnswerGrants && steps.Answer) steps.Answer();
  Settle(result, [&] {
    using Hard = SuccessSteps::Hard;
    // The order of these two events depends on the kind of purchase: coin packs and offers
    // announce the hard purchase before the completed event, skins after it. onPurchased_ comes
    // last in each case.
    if (steps.BoughtHard == Hard::BeforeCompleted)
      PushEvent(Events::BoughtHardInStoreEvent{Events::PurchaseCurrencyKind::inapp});
    if (steps.RaiseCompleted) PushEvent(Events::InAppPurchaseCompletedEvent{result});
    if (steps.BoughtHard == Hard::AfterCompleted)
      PushEvent(Events::BoughtHardInStoreEvent{Events::PurchaseCurrencyKind::inapp});
    if (steps.Bought) steps.Bought();
    onPurchased_.Emit();
  });
  // The player hears of it only once everything the purchase changed is on the disk.
  if (!steps.AnswerGrants && steps.Answer) steps.Answer();
}

void ShopManager::Fail(const IapResult& result, const std::function<void()>& answer, bool raiseFailed) {
  // Sale items pass false and raise no failed event; the callback is answered either way, after
  // the event.
  if (raiseFailed) PushEvent(Events::InAppPurchaseFailedEvent{result});
  if (answer) answer();
}

void ShopManager::TryToPurchase(const Data::StoreEntity& storeEntity, PurchaseCallback callback) {
  Request(
      Kind::Generic, storeEntity,
      [this, &storeEntity, callback](const IapResult& result) {
        Succeed(storeEntity, result,
                {.Grant =
                     [&] {
                       Record(iap_->GetStoreProductId(storeEntity.productStoreId_));
                       // The parameter's static type is the base, so the cast is what recognises a
                       // subscription. Other entities are finished once they are counted.
                       if (dynamic_cast<const Subscription::SubscriptionData*>(&storeEntity) == nullptr)
                         return;
                       // The instant reward is paid once per subscription: renewals and restores do not pay
                       // it again.
                       if (!state_->RewardedSubscriptions) state_->RewardedSubscriptions.emplace();
                       // A renewal has its own TransactionId but names the first one as its
                       // original. A first payment t1 without an original is stored as t1, and a
                       // later renewal t2 with original t1 leads to t1 again, which is how
                       // ApplyPostponedPurchaseReward knows that it was rewarded.
                       state_->RewardedSubscriptions->insert(result.OriginalTransactionId.empty()
                                                                 ? result.TransactionId
                                                                 : result.OriginalTransactionId);
                     },
                 .Answer =
                     [&] {
                       if (callback) callback(result);
                     },
                 .AnswerGrants = true});
      },
      [this, callback](const IapResult& result) {
        Fail(result, [&] {
          if (callback) callback(result);
        });
      });
}

void ShopManager::TryToBuyCoinPack(const Data::CoinPackData& data, RewardCallback callback) {
  Request(
      Kind::Coin, data,
      [this, &data, callback](const IapResult& result) {
        // Filled by Grant and read by Answer, both through references to this local. That works
        // because Succeed runs the two steps before it returns; neither may be kept for later.
        std::shared_ptr<const RewardItems> reward;
        Succeed(data, result,
                {.Grant =
                     [&] {
                       // Asked before RecordCoinPack below enters the pack in the list. With
                       // CoinReward 100 the first purchase pays 200 and later ones 100; recorded
                       // first, the pack would pay 100 from the start.
                       reward = coinPacks_->GetReward(data, IsFirstCoinPackBuy(data) ? 2 : 1);
                       PushEvent(Currency::Events::HardCurrencyBoughtEvent{data.CoinReward});
                       Credit(*reward);
                       RecordCoinPack(data);
                     },
                 .Answer =
                     [&] {
                       if (callback) callback(result, reward);
                     },
                 .BoughtHard = SuccessSteps::Hard::BeforeCompleted});
      },
      [this, callback](const IapResult& result) {
        Fail(result, [&] {
          if (callback) callback(result, nullptr);
        });
      });
}

// Shared path of offers, merge packs and premium chests: count the purchase, make the bundle,
// credit it, commit, then hand the same bundle to the callback. On failure the callback gets a
// null bundle.
void ShopManager::BuyBundle(Kind kind, const Data::StoreEntity& entity,
                            std::function<std::shared_ptr<const RewardItems>()> roll, RewardCallback callback,
                            bool boughtHard, bool raiseStarted, std::function<void()> bought) {
  Request(
      kind, entity,
      [this, &entity, roll = std::move(roll), callback, boughtHard,
       bought = std::move(bought)](const IapResult& result) {
        std::shared_ptr<const RewardItems> reward;
        Succeed(entity, result,
                {.Grant =
                     [&] {
                       Record(iap_->GetStoreProductId(entity.productStoreId_));
                       // The bundle is made here and not when the purchase is requested, so a
                       // cancelled or refused payment draws no prizes and moves no counter. A null
                       // bundle is passed over, and the purchase is still counted.
                       reward = roll();
                       if (reward) Credit(*reward);
                     },
                 .Answer =
                     [&] {
                       if (callback) callback(result, reward);
                     },
                 .BoughtHard = boughtHard ? SuccessSteps::Hard::BeforeCompleted : SuccessSteps::Hard::None,
                 .Bought = bought});
      },
      [this, callback](const IapResult& result) {
        Fail(result, [&] {
          if (callback) callback(result, nullptr);
        });
      },
      raiseStarted);
}

void ShopManager::TryToBuyOfferPack(const Offer::Data::OfferPackData& data, RewardCallback callback) {
  // Offers share Kind::Coin with coin packs, which Request treats alike. The last function runs
  // among the notices, so OfferBoughtEvent goes out before the commit.
  BuyBundle(
      Kind::Coin, data, [this, &data] { return offerPacks_->GetReward(data); }, std::move(callback), true,
      true, [this, &data] { PushEvent(Events::OfferBoughtEvent{&data}); });
}

void ShopManager::TryToBuyMergePack(const MergeOfferModule::Data::MergeOfferStoreEntity& data,
                                    std::shared_ptr<const RewardItems> rewardItems, RewardCallback callback,
                                    const std::string& equipmentId) {
  // The store's id is the key, because a payment delivered later is looked up in PendingMergePacks
  // by that id.
  const std::string product = StoreProductId(data.productStoreId_);
  // With an empty equipmentId there is no piece to remember, and the purchase starts without this
  // extra write.
  if (!equipmentId.empty()) {
    if (!state_->PendingMergePacks) state_->PendingMergePacks.emplace();
    (*state_->PendingMergePacks)[product] = equipmentId;
    Save();
    // On the disk before the store can take a payment: a payment delivered after a restart finds its piece.
    if (!StateProvider || StateProvider->Save(false) != StateLoading::SaveStatus::Written) {
      // No payment will follow this entry, so it is taken back. The store has not been asked yet,
      // and the caller gets an ordinary failed result.
      state_->PendingMergePacks->erase(product);
      IapResult failure;
      failure.StoreEntity = &data;
      failure.ErrorMessage = "The pending piece cannot be written";
      Debug::LogError("Failed to purchase: " + *failure.ErrorMessage);
      if (callback) callback(failure, nullptr);
      return;
    }
  }
  // The started signal is switched off for merge packs. The bundle comes ready from the caller;
  // the roll function just drops the pending piece inside the grant, so the removal and the reward
  // are committed together.
  BuyBundle(
      Kind::Coin, data,
      [this, rewardItems, product] {
        // Granted now: nothing is left pending.
        if (state_->PendingMergePacks) state_->PendingMergePacks->erase(product);
        return rewardItems;
      },
      [this, product, callback = std::move(callback)](const IapResult& result,
                                                      std::shared_ptr<const RewardItems> reward) {
        // A deferred payment keeps its piece pending; any other failure drops it.
        const bool deferred = result.ErrorMessage && *result.ErrorMessage == "PaymentPending";
        // This callback runs after a success too, when the roll above has already removed the
        // entry, so just real failures are handled here. If a deferred payment lost its entry, its
        // later delivery would find no piece to grant.
        if (!result.IsSuccess() && !deferred && state_->PendingMergePacks) {
          state_->PendingMergePacks->erase(product);
          Save();
        }
        if (callback) callback(result, std::move(reward));
      },
      true, false, [this, &data] { PushEvent(Events::MergeOfferBoughtEvent{&data}); });
}

void ShopManager::TryToBuyPremiumChestPackForReal(const Data::PremiumChestPackData& data,
                                                  RewardCallback callback) {
  // The guaranteed counter moves inside RollPremiumChest, thus after payment. No hard-purchase
  // event is sent from this path; OnPremiumChestPackBought is the separate call that pushes it.
  BuyBundle(
      Kind::PremiumChest, data, [this, &data] { return RollPremiumChest(data); }, std::move(callback), false);
}

namespace {
// Gives back the entity of the result if it really is a T, else null. A null entity is covered as
// well, since dynamic_cast of a null pointer yields null.
template <class T>
const Data::StoreEntity* AsRequested(const IapResult& result) {
  return dynamic_cast<const T*>(result.StoreEntity) != nullptr ? result.StoreEntity : nullptr;
}
}  // namespace

// For things the shop cannot credit as a bundle: the grant here is the count alone. The callback
// runs before the commit because AnswerGrants is set, so what the caller unlocks in it is written
// together with the count and the transaction.
void ShopManager::BuyEntity(Kind kind, const Data::StoreEntity& entity, EntityCallback callback,
                            bool boughtHardAfter, const Data::StoreEntity* (*requested)(const IapResult&)) {
  Request(
      kind, entity,
      [this, &entity, callback, boughtHardAfter, requested](const IapResult& result) {
        Succeed(
            entity, result,
            {.Grant = [&] { Record(iap_->GetStoreProductId(entity.productStoreId_)); },
             .Answer =
                 [&] {
                   if (callback) callback(requested(result), true, std::nullopt);
                 },
             .AnswerGrants = true,
             .BoughtHard = boughtHardAfter ? SuccessSteps::Hard::AfterCompleted : SuccessSteps::Hard::None});
      },
      [this, callback, requested](const IapResult& result) {
        Fail(result, [&] {
          if (callback) callback(requested(result), false, result.ErrorMessage);
        });
      });
}

void ShopManager::TryToBuyBattlePass(const BattlePass::BattlePassStoreEntity& storeEntity,
                                     EntityCallback callback) {
  BuyEntity(Kind::Battlepass, storeEntity, std::move(callback), false,
            &AsRequested<BattlePass::BattlePassStoreEntity>);
}

void ShopManager::TryToBuyHero(const Heroes::HeroPriceData& storeEntity, EntityCallback callback) {
  BuyEntity(Kind::Hero, storeEntity, std::move(callback), false, &AsRequested<Heroes::HeroPriceData>);
}

void ShopManager::TryToBuySkin(const Data::StoreEntity& storeEntity, EntityCallback callback) {
  // A skin may come as any StoreEntity, so the entity is returned without a type check, unlike
  // battle passes and heroes. true places the hard-purchase event after the completed one.
  BuyEntity(Kind::Skin, storeEntity, std::move(callback), true,
            [](const IapResult& result) { return result.StoreEntity; });
}

void ShopManager::TryToBuyNoAd(const NoAds::Data::NoAdsStoreEntity& storeEntity, PurchaseCallback callback) {
  // Besides the count nothing is granted here. The callback runs before the commit, so state
  // changed by the caller in it is saved with the applied transaction.
  Request(
      Kind::NoAds, storeEntity,
      [this, &storeEntity, callback](const IapResult& result) {
        Succeed(storeEntity, result,
                {.Grant = [&] { Record(iap_->GetStoreProductId(storeEntity.productStoreId_)); },
                 .Answer =
                     [&] {
                       if (callback) callback(result);
                     },
                 .AnswerGrants = true});
      },
      [this, callback](const IapResult& result) {
        Fail(result, [&] {
          if (callback) callback(result);
        });
      });
}

void ShopManager::TryToBuyItemForRealCurrency(const SpecialItemSale::Data::SpecialItemSaleItemData& data,
                                              const std::string& itemId, SaleRecords records,
                                              RewardCallback callback) {
  Request(
      Kind::Generic, data,
      [this, &data, itemId, records, callback](const IapResult& result) {
        std::shared_ptr<const RewardItems> reward;
        Succeed(data, result,
                {.Grant =
                     [&] {
                       Record(iap_->GetStoreProductId(data.productStoreId_));
                       // Built from the current item tables, one piece of itemId. The id is
                       // captured by value, as the caller's string may be gone when the store
                       // answers.
                       auto bundle = Tables().NewBundle();
                       bundle->AddReward(itemId, 1);
                       reward = bundle;
                       Credit(*reward);
                       // records runs on both outcomes: here inside the grant, so that what it
                       // writes belongs to the same commit, and on failure just before the
                       // callback.
                       if (records) records(result);
                     },
                 .Answer =
                     [&] {
                       if (callback) callback(result, reward);
                     },
                 .RaiseCompleted = false});
      },
      [this, records, callback](const IapResult& result) {
        Fail(
            result,
            [&] {
              if (records) records(result);
              if (callback) callback(result, nullptr);
            },
            false);
      });
  // Pushed once Request has returned, whatever became of the purchase. If the store answers at
  // once, as the missing-store failure does, this event follows the callback.
  PushEvent(Advertisement::Events::PaymentAttempt(
      data.ID(), data.productStoreId_, data.DefaultStorePrice(), data.analyticsIndex_,
      services_.Network ? services_.Network->Reachability()
                        : Advertisement::Events::NetworkReachability::None));
}

// Credits without counting or saving. In the postponed merge purchase it runs inside the grant,
// and Settle does the commit.
void ShopManager::ApplySaleItemReward(const std::string& itemId) {
  auto bundle = Tables().NewBundle();
  bundle->AddReward(itemId, 1);
  Credit(*bundle);
}

// ---- in-game purchases ----------------------------------------------------------------------------

namespace {
constexpr const char* kRewardedPlacement = "VideoRewarded";
// One hour in milliseconds, the unit in which a crystal pack's Time is given.
constexpr int64_t kCrystalPeriod = 3600000;
}  // namespace

int64_t ShopManager::Hard() const {
  // Without a currency manager the balance reads as 0, and any price above 0 is refused.
  const auto wallet = services_.Currency.Value();
  return wallet ? wallet->GetCurrencyAmount(Currency::CurrencyType::Hard) : 0;
}

// The answer decides whether something may be opened: Hard() is just a look at the balance, while
// this call takes the amount or reports that it did not.
bool ShopManager::SpendHard(int64_t amount) {
  const auto wallet = services_.Currency.Value();
  return wallet && wallet->TryToSpendCurrency(Currency::CurrencyType::Hard, amount);
}

bool ShopManager::ShowRewarded(Advertisement::AdvertisingPlacementType placement,
                               Advertisement::TypeReward rewardType, std::function<void(bool)> callback) {
  const auto ads = services_.Ads.Value();
  // callback is called without a test, so it must be set; both callers pass a lambda. The token
  // makes an ad that ends after Dispose do nothing.
  auto guarded = [alive = std::weak_ptr<int>(alive_), callback = std::move(callback)](bool shown) {
    if (!alive.expired()) callback(shown);
  };
  if (!ads) {
    // Without an ads manager the refusal arrives before this method returns, so the caller's
    // handler may already have run by then.
    guarded(false);
    return false;
  }
  return ads->TryToShowRewarded(kRewardedPlacement, std::move(guarded), placement, rewardType, 1);
}

void ShopManager::AddChestKey(ChestKeyType keyType, int32_t amount) {
  state_->ChestKeys[keyType] += amount;
  Save();
}

int32_t ShopManager::GetChestKeyAmount(ChestKeyType keyType) const {
  const auto it = state_->ChestKeys.find(keyType);
  return it == state_->ChestKeys.end() ? 0 : it->second;
}

// The moment at which the chest opens, not a duration. 0 means that no wait was ever started and
// lies in the past, so the chest counts as ready.
int64_t ShopManager::GetTimeToOpen(const std::string& chestId) const {
  const auto it = state_->OpeningTime.find(chestId);
  return it == state_->OpeningTime.end() ? 0 : it->second;
}

// Changes memory alone; in the chest openings OpenChest saves it afterwards.
void ShopManager::SetTimeToOpen(const std::string& chestId, int64_t time) {
  state_->OpeningTime[chestId] = time;
}

// At Now() 1000000 a delay of 4 h stores 15400000 as the end and 14400000 as the delay. The delay
// is kept beside the end so that OnStateLoaded can tell by how much the definitions have shortened
// it since.
void ShopManager::StartChestWait(const Data::ChestPackData& pack) {
  const int64_t delay = ConvertPackTimeToMillisecond(pack);
  SetTimeToOpen(pack.ID(), Now() + delay);
  (*state_->OpeningDelay)[pack.ID()] = delay;
}

int64_t ShopManager::TimeLeftToOpen(const std::string& chestId) const {
  // Clamped at 0, so a wait that ended long ago and one that was never started look the same; the
  // two tests below compare with 0.
  return std::max<int64_t>(GetTimeToOpen(chestId) - Now(), 0);
}

bool ShopManager::CanBuyChestPackForFree(const Data::ChestPackData& pack) const {
  return pack.FreeOpenType == Data::ChestFreeOpenType::Free && TimeLeftToOpen(pack.ID()) == 0;
}

bool ShopManager::CanBuyChestPackForAds(const Data::ChestPackData& pack) const {
  return pack.FreeOpenType == Data::ChestFreeOpenType::Ads && TimeLeftToOpen(pack.ID()) == 0;
}

bool ShopManager::CanBuyChestPackForHard(const Data::ChestPackData& pack) const {
  return Hard() >= ChestPackPrice(pack);
}

bool ShopManager::IsDiscountOnPack(const Data::ChestPackData& pack) const {
  // The flag applies to all chest packs at once, IsSale to a single one. While the flag is set,
  // ChestPackPrice gives the sale price even for a pack that is not on sale.
  return discountAvailable_ || pack.IsSale != 0;
}

int32_t ShopManager::ChestPackPrice(const Data::ChestPackData& pack) const {
  return IsDiscountOnPack(pack) ? pack.HardPriceSale : pack.HardPrice;
}

int32_t ShopManager::GetGuaranteedCount(const Data::ChestPackData& pack) const {
  // Chest and premium chest packs keep their counters in this one map by pack id, so an id used by
  // both kinds would share a counter.
  const auto& counters = *state_->GuaranteedCount;
  const auto it = counters.find(pack.ID());
  return it == counters.end() ? pack.GuaranteedCount : it->second;
}

bool ShopManager::CanOpenChestPackWithGuaranteedReward(const Data::ChestPackData& pack) const {
  // The first test keeps packs without guaranteed rewards off that table, since their counter is 0
  // as well.
  return pack.GuaranteedCount >= 1 && GetGuaranteedCount(pack) == 0;
}

void ShopManager::DecreaseGuaranteedCount(const Data::ChestPackData& pack) {
  // With GuaranteedCount 3 the counter goes 3, 2, 1, 0 over three ordinary openings; the fourth is
  // guaranteed, the value falls to -1 and starts again from 3. With GuaranteedCount 0 it stays at
  // 0.
  int32_t value = GetGuaranteedCount(pack) - 1;
  if (value < 0) value = pack.GuaranteedCount;
  (*state_->GuaranteedCount)[pack.ID()] = value;
}

// Reads the counter without moving it. It must run before DecreaseGuaranteedCount, or the
// guaranteed roll would come one opening too early.
ShopManager::Bundle ShopManager::RollChest(const Data::ChestPackData& pack) const {
  return CanOpenChestPackWithGuaranteedReward(pack) ? chestPacks_->GetGuaranteedReward(pack)
                                                    : chestPacks_->GetReward(pack.Parameters, pack.Count);
}

void ShopManager::OpenChest(const Data::ChestPackData& pack, const Bundle& roll) {
  // The roll must not be null. The payment, be it a key, currency or a new wait, is taken by the
  // caller beforehand, so the commit at the end holds both sides of the exchange.
  Credit(*roll);
  DecreaseGuaranteedCount(pack);
  Save();
  PushEvent(Events::ChestOpenedEvent{pack.ID(), pack.Count});
  // What was paid, what the chest gave and its counters reach the disk together, before the player sees it.
  if (!StateProvider || StateProvider->Save(false) != StateLoading::SaveStatus::Written)
    Debug::LogError("The opening of chest " + pack.ID() + " is not written");
}

bool ShopManager::TryToBuyChestPackFree(const Data::ChestPackData& pack, ChestHandler handler) {
  if (!CanBuyChestPackForFree(pack)) {
    if (handler) handler(pack, nullptr);
    return false;
  }
  // Started before OpenChest so that the new wait is in the same commit as the prizes.
  StartChestWait(pack);
  const auto roll = RollChest(pack);
  OpenChest(pack, roll);
  if (handler) handler(pack, roll);
  return true;
}

bool ShopManager::TryToBuyChestPackForAds(const Data::ChestPackData& pack, ChestHandler handler) {
  if (!CanBuyChestPackForAds(pack)) {
    if (handler) handler(pack, nullptr);
    return false;
  }
  // Rolled before the ad and captured, but credited just when the ad was shown. The guaranteed
  // counter moves in OpenChest, so an ad that was not shown costs the player nothing.
  const auto roll = RollChest(pack);
  // The returned value is the ads manager's answer to the request. Whether the chest was opened is
  // told by the handler, where a null roll means no.
  return ShowRewarded(Advertisement::AdvertisingPlacementType::None, Advertisement::TypeReward::Chest,
                      [this, &pack, roll, handler = std::move(handler)](bool shown) {
                        if (!shown) {
                          if (handler) handler(pack, nullptr);
                          return;
                        }
                        StartChestWait(pack);
                        OpenChest(pack, roll);
                        if (handler) handler(pack, roll);
                      });
}

bool ShopManager::TryToBuyChestPackForKey(const Data::ChestPackData& pack, ChestHandler handler) {
  // None means that the pack takes no key, and it is refused before the keys are counted.
  if (pack.Key == ChestKeyType::None || !CanBuyChestPackForKey(pack.Key)) {
    if (handler) handler(pack, nullptr);
    return false;
  }
  state_->ChestKeys[pack.Key] -= 1;
  const auto roll = RollChest(pack);
  OpenChest(pack, roll);
  if (handler) handler(pack, roll);
  return true;
}

bool ShopManager::TryToBuyChestPackForHard(const Data::ChestPackData& pack, ChestHandler handler) {
  const int32_t price = ChestPackPrice(pack);
  // The balance test comes first, and SpendHard still has the last word; nothing is rolled unless
  // the amount was really taken.
  if (Hard() < price || !SpendHard(price)) {
    if (handler) handler(pack, nullptr);
    return false;
  }
  const auto roll = RollChest(pack);
  OpenChest(pack, roll);
  // Set after the price was worked out and paid, so this opening is not affected, but the next
  // ChestPackPrice gives HardPriceSale.
  discountAvailable_ = true;
  if (handler) handler(pack, roll);
  return true;
}

int32_t ShopManager::PackAvailableForPurchase(const Data::ChestPackData& pack) const {
  // A pack has a single FreeOpenType, so at most one of these two terms is 1. A free opening that
  // is ready and two matching keys give 3.
  int32_t count = (CanBuyChestPackForFree(pack) ? 1 : 0) + (CanBuyChestPackForAds(pack) ? 1 : 0);
  if (pack.Key != ChestKeyType::None) count += GetChestKeyAmount(pack.Key);
  return count;
}

int32_t ShopManager::TotalPackAvailableForPurchase() const {
  int32_t total = 0;
  // Keys are added for each pack that takes them: two keys of a type used by two packs contribute
  // 4 to the total.
  for (const auto& [id, pack] : chestPacks_->Packs()) total += PackAvailableForPurchase(pack);
  return total;
}

bool ShopManager::CanBuyPremiumChestPackForHard(const Data::PremiumChestPackData& pack) const {
  return Hard() >= pack.HardPrice;
}

int32_t ShopManager::GetPremiumChestGuaranteedCount(const Data::PremiumChestPackData& pack) const {
  const auto& counters = *state_->GuaranteedCount;
  const auto it = counters.find(pack.ID());
  return it == counters.end() ? pack.GuaranteedCount : it->second;
}

bool ShopManager::CanOpenPremiumChestPackWithGuaranteedReward(const Data::PremiumChestPackData& pack) const {
  return pack.GuaranteedCount >= 1 && GetPremiumChestGuaranteedCount(pack) == 0;
}

void ShopManager::DecreasePremiumChestGuaranteedCount(const Data::PremiumChestPackData& pack) {
  (*state_->GuaranteedCount)[pack.ID()] = std::max(GetPremiumChestGuaranteedCount(pack) - 1, 0);
}

void ShopManager::TryToBuyPremiumChestPackForHard(const Data::PremiumChestPackData& pack,
                                                  PremiumChestHandler handler) {
  // Short of currency the handler hears it too, like every refused purchase.
  if (!CanBuyPremiumChestPackForHard(pack) || !SpendHard(pack.HardPrice)) {
    if (handler) handler(pack, nullptr);
    return;
  }
  const auto roll = RollPremiumChest(pack);
  Credit(*roll);
  Save();
  if (handler) handler(pack, roll);
}

void ShopManager::TryToBuyPremiumChestPackForKey(const Data::PremiumChestPackData& pack,
                                                 PremiumChestHandler handler) {
  const int32_t needed = pack.MultipleBuysCount;
  const int32_t held = GetChestKeyAmount(pack.Key);
  // held <= 0 is tested on its own so that a MultipleBuysCount of 0 does not open the chest for a
  // player without keys. With 10 needed and 9 held the purchase is refused whole; there is no
  // partial opening.
  if (pack.Key == ChestKeyType::None || held <= 0 || held < needed) {
    if (handler) handler(pack, nullptr);
    return;
  }
  state_->ChestKeys[pack.Key] -= needed;
  const auto roll = RollPremiumChest(pack);
  Credit(*roll);
  Save();
  if (handler) handler(pack, roll);
}

// Not a plain getter: it refills an existing timer up to now, or creates one with all MaxOpen
// openings for a pack seen for the first time. It does not save, and the reference leads into the
// saved state, so changes made through it are kept there.
State::CrystalPackTimerData& ShopManager::GetCrystalPackTimer(const Data::CrystalPackData& row) {
  auto& timers = *state_->CrystalPacTimerkData;
  const auto it = timers.find(row.ID());
  if (it != timers.end()) {
    UpdateCrystalPackTimer(row, it->second);
    return it->second;
  }
  auto& timer = timers[row.ID()];
  timer.AvailableCount = row.MaxOpen;
  timer.Time = Now();
  return timer;
}

void ShopManager::UpdateCrystalPackTimer(const Data::CrystalPackData& row,
                                         State::CrystalPackTimerData& timer) const {
  // While the pack is full nothing is counted and Time is left alone. The wait starts when
  // TryToBuyCrystalPack takes an opening and sets Time.
  if (timer.AvailableCount >= row.MaxOpen) return;
  const int64_t now = Now();
  // Whole periods since Time: with row.Time 4 the period is 14400000 ms, and 9 h (32400000 ms)
  // give 2.25, thus 2. The hours are widened to 64 bits before the product, which would pass the
  // 32-bit range from 597 hours on.
  const float periods = std::floor(static_cast<float>(now - timer.Time) /
                                   static_cast<float>(int64_t{row.Time} * kCrystalPeriod));
  // A period of 0 hours gives an infinite count (all back) or none; the clamp keeps the cast defined.
  const int64_t n = TW::RH::Common::ClampToInt64(std::isnan(periods) ? 0.0 : static_cast<double>(periods));
  if (n < 1) return;
  // n is capped at MaxOpen before the addition, so even a huge count cannot overflow the sum. With
  // MaxOpen 3 and none left, 2 periods give 2 and 30 periods give 3.
  timer.AvailableCount =
      std::clamp<int64_t>(timer.AvailableCount + std::min<int64_t>(n, row.MaxOpen), 0, row.MaxOpen);
  // The next period counts from this moment, so the quarter of a period left over in the example
  // above is not carried along.
  timer.Time = now;
}

// A bundle passed in is credited as it stands, so a caller can pay exactly what it has shown; with
// null the reward is computed after the price has been taken.
void ShopManager::TryToBuyCrystalPack(const Data::CrystalPackData& row, CrystalHandler handler,
                                      Bundle reward) {
  Events::PurchaseCurrencyKind kind = Events::PurchaseCurrencyKind::hard;
  if (row.OpenType == Data::CrystalOpenType::Hard) {
    if (!SpendHard(row.HardPrice)) {
      if (handler) handler(row, nullptr);
      return;
    }
  } else {
    // The refill happens in this call, so an opening that has just become due can be used. Rows of
    // type Ads take this path as well: the type sets the kind in the event, and no ad is shown by
    // this method.
    auto& timer = GetCrystalPackTimer(row);
    if (timer.AvailableCount <= 0) {
      if (handler) handler(row, nullptr);
      return;
    }
    timer.AvailableCount -= 1;
    // The wait for the next refill restarts with each opening taken, not just with the one that
    // empties the pack.
    timer.Time = Now();
    kind = row.OpenType == Data::CrystalOpenType::Ads ? Events::PurchaseCurrencyKind::ads
                                                      : Events::PurchaseCurrencyKind::free;
  }
  if (!reward) reward = GetCrystalPackReward(row);
  Credit(*reward);
  Save();
  PushEvent(Events::BoughtSoftInStoreEvent{kind});
  if (handler) handler(row, reward);
}

void ShopManager::UpdateSpecialPackTimer() {
  if (!state_->SpecialPackTimer) state_->SpecialPackTimer.emplace();
  auto& timer = *state_->SpecialPackTimer;
  const int64_t now = Now();
  // At exactly Time + SpecialPackUpdatePeriod the reset happens. It clears the boxes of all
  // special packs, and with them the opening counts that set the prices.
  if (now < timer.Time + SpecialPackUpdatePeriod) return;
  timer.Time = now;
  timer.Boxes.clear();
  Save();
}

int64_t ShopManager::TimeToUpdateSpecialPack() {
  // Refreshed first, so a period that has run out is restarted and the result is counted from its
  // new start, not from the old one.
  UpdateSpecialPackTimer();
  return state_->SpecialPackTimer->Time + SpecialPackUpdatePeriod - Now();
}

// Draws a box at the first question after a reset and keeps it, so the box shown is the one opened
// later. The reference leads into Boxes, which the next refresh may clear: use it at once and do
// not hold it across another call of these methods.
State::SpecialPackCurrentBoxData& ShopManager::SpecialPackEntry(const Data::SpecialPack& pack) {
  UpdateSpecialPackTimer();
  auto& boxes = state_->SpecialPackTimer->Boxes;
  const auto it = boxes.find(pack.Data.ID());
  if (it != boxes.end()) return it->second;
  auto& entry = boxes[pack.Data.ID()];
  entry.BoxName = specialPacks_->GetRandomBox(pack, std::string());
  entry.Count = 0;
  Save();
  return entry;
}

const Data::SpecialPackBox& ShopManager::GetSpecialPackBox(const Data::SpecialPack& pack) {
  return pack.GetBox(SpecialPackEntry(pack).BoxName);
}

int32_t ShopManager::GetSpecialPackOpenCount(const Data::SpecialPack& pack) {
  return SpecialPackEntry(pack).Count;
}

void ShopManager::IncreaseSpecialPackOpenCount(const Data::SpecialPack& pack) {
  SpecialPackEntry(pack).Count += 1;
  Save();
}

int32_t ShopManager::SpecialPackPrice(const Data::SpecialPack& pack) {
  // Limits the level to 0 .. MaxOpen - 1: with MaxOpen 3 the counts 0, 1, 2, 3 and 7 give the
  // levels 0, 1, 2, 2 and 2. The price stops rising there, and openings for hard currency are not
  // cut off.
  const int32_t level = std::min(std::max(GetSpecialPackOpenCount(pack), 0), pack.Data.MaxOpen - 1);
  return pack.Cost.GetCost(level);
}

bool ShopManager::CanBuySpecialPackForAds(const Data::SpecialPack& pack) {
  // Just the first opening after a reset can be had for an ad; once the count is 1, hard currency
  // is the way left until the boxes are cleared.
  return GetSpecialPackOpenCount(pack) == 0 && pack.Data.OpenType == Data::ChestFreeOpenType::Ads;
}

bool ShopManager::CanBuySpecialPackForFree(const Data::SpecialPack& pack) {
  return GetSpecialPackOpenCount(pack) == 0 && pack.Data.OpenType == Data::ChestFreeOpenType::Free;
}

bool ShopManager::CanBuySpecialPackForHard(const Data::SpecialPack& pack) {
  return Hard() >= SpecialPackPrice(pack);
}

void ShopManager::OpenSpecialPack(const Data::SpecialPack& pack, const SpecialHandler& handler) {
  // The reward comes from the box currently drawn for this pack. The count goes up after the
  // credit, so callers must work out and take the price before they call this.
  const auto roll = specialPacks_->GetReward(pack, GetSpecialPackBox(pack).Data.ID());
  Credit(*roll);
  IncreaseSpecialPackOpenCount(pack);
  if (handler) handler(pack, roll);
}

void ShopManager::TryToBuySpecialPackForAds(const Data::SpecialPack& pack, SpecialHandler handler) {
  if (!CanBuySpecialPackForAds(pack)) {
    if (handler) handler(pack, nullptr);
    return;
  }
  ShowRewarded(Advertisement::AdvertisingPlacementType::ShopManager, Advertisement::TypeReward::Unknown,
               [this, &pack, handler = std::move(handler)](bool shown) {
                 if (!shown) {
                   if (handler) handler(pack, nullptr);
                   return;
                 }
                 // Opened after the ad, with the box and the count as they are then; unlike the
                 // chest for an ad, nothing is rolled beforehand.
                 OpenSpecialPack(pack, handler);
               });
}

void ShopManager::TryToBuySpecialPackForFree(const Data::SpecialPack& pack, SpecialHandler handler) {
  if (!CanBuySpecialPackForFree(pack)) {
    if (handler) handler(pack, nullptr);
    return;
  }
  OpenSpecialPack(pack, handler);
}

void ShopManager::TryToBuySpecialPackForHard(const Data::SpecialPack& pack, SpecialHandler handler) {
  // -1 marks a pack the player cannot afford, so one test below covers that case and a failed
  // payment. A price of 0 is valid and goes on to SpendHard.
  const int32_t price = CanBuySpecialPackForHard(pack) ? SpecialPackPrice(pack) : -1;
  if (price < 0 || !SpendHard(price)) {
    if (handler) handler(pack, nullptr);
    return;
  }
  OpenSpecialPack(pack, handler);
}

void ShopManager::TryToGetFreePack(const Data::PackData& pack, PackHandler handler) {
  // No price, timer or limit is looked at and no purchase is counted, so a second call credits the
  // pack a second time.
  const auto reward = commonPacks_->GetReward(pack);
  Credit(*reward);
  Save();
  if (handler) handler(pack, reward);
}

// ---- postponed purchases ---------------------------------------------------------------------------

void ShopManager::ApplyPostponedPurchaseReward(const std::string& storeProductId,
                                               const IapResult& transaction) {
  // The store speaks in its own product ids and the definitions in theirs. The tables below are
  // searched by configId, while counts and pending pieces are kept under storeProductId.
  const std::string configId = iap_->GetConfigProductId(storeProductId);
  LogDebug("applying postponed purchase storeProductId='" + storeProductId + "', configProductId='" +
           configId + "'");
  if (const auto reason = Verify(transaction, storeProductId)) {
    // A delivery already granted is the usual case at start (restored products); anything else is logged.
    if (!(state_->AppliedTransactions && state_->AppliedTransactions->contains(transaction.TransactionId)))
      Debug::LogError("The postponed purchase " + transaction.TransactionId + " is refused: " + *reason);
    return;
  }
  // Applies one product and settles it in a single commit. The tables are tried in the order below
  // and the first match returns, so a product id that occurs in two of them is granted from the
  // earlier one.
  const auto grant = [&](const std::function<void()>& apply, const std::function<void()>& notices = {}) {
    apply();
    Settle(transaction, notices);
  };
  const auto findIn = [&configId](const auto& map) -> const auto* {
    using Row = std::remove_cvref_t<decltype(map.begin()->second)>;
    for (const auto& [id, row] : map) {
      if (row.productStoreId_ == configId) return &row;
    }
    // The cast gives both returns the same pointer type, which the deduced return type requires; a
    // bare nullptr would not compile.
    return static_cast<const Row*>(nullptr);
  };
  if (const auto* coin = coinPacks_->GetItemByProductId(configId)) {
    // As a pack paid at once: the first one pays twice, and the same notices go out.
    return grant(
        [&] {
          const auto reward = coinPacks_->GetReward(*coin, IsFirstCoinPackBuy(*coin) ? 2 : 1);
          PushEvent(Currency::Events::HardCurrencyBoughtEvent{coin->CoinReward});
          Credit(*reward);
          RecordCoinPack(*coin);
        },
        [&] {
          // The completed event should name the pack that was paid, so it is set on a copy; the
          // delivered transaction is const.
          IapResult completed = transaction;
          completed.StoreEntity = coin;
          PushEvent(Events::BoughtHardInStoreEvent{Events::PurchaseCurrencyKind::inapp});
          PushEvent(Events::InAppPurchaseCompletedEvent{completed});
        });
  }
  if (const auto* offer = offerPacks_->GetItemByProductId(configId)) {
    // Counted against the offer's limit as one bought at once, in the same commit.
    return grant(
        [&] {
          // The store's id is at hand here, so the count goes under it directly and
          // PurchasesCount, which translates to the same id, sees it.
          Record(storeProductId);
          Credit(*offerPacks_->GetReward(*offer));
        },
        [&] { PushEvent(Events::OfferBoughtEvent{offer}); });
  }
  if (const auto* chest = premiumChestPacks_->GetItemByProductId(configId)) {
    return grant([&] {
      Record(storeProductId);
      Credit(*RollPremiumChest(*chest));
    });
  }
  if (const auto* pack = commonPacks_->GetItemByProductId(configId)) {
    return grant([&] {
      Record(storeProductId);
      OnPostponedItemApplied.Emit(configId);
      Credit(*commonPacks_->GetReward(*pack));
    });
  }
  const auto iap = services_.Defs ? services_.Defs->IapDataContainer() : nullptr;
  if (iap) {
    for (const auto& entry : iap->SpecialSaleData.SaleItemsDataById) {
      const auto& row = entry.second;
      // Rows without a store id are skipped, so an empty configId cannot select one.
      if (row.productStoreId_.empty() || row.productStoreId_ != configId) continue;
      bool granted = false;
      // The listener does the granting and answers through the reference granted. That has to
      // happen before anything is recorded: if it stays false, the transaction is neither marked
      // as applied nor acknowledged.
      OnPostponedSaleItem.Emit(row, transaction.TransactionId, granted);
      if (!granted) {
        Debug::LogError("The postponed sale purchase " + transaction.TransactionId +
                        " grants nothing; it is left with the store");
        return;
      }
      return grant([&] {
        Record(storeProductId);
        OnPostponedItemApplied.Emit(configId);
      });
    }
    for (const auto& entry : iap->MergeOfferDatas) {
      if (entry.second.productStoreId_ != configId) continue;
      // Tested outside the grant, so a missing piece ends before anything is counted. It also
      // covers the two dereferences of PendingMergePacks inside.
      if (!state_->PendingMergePacks || !state_->PendingMergePacks->contains(storeProductId)) {
        Debug::LogError("A postponed merge pack " + storeProductId +
                        " has no piece pending; it is left with the store");
        return;
      }
      return grant([&] {
        Record(storeProductId);
        const auto pending = state_->PendingMergePacks->find(storeProductId);
        // The piece is read through the iterator, so it has to be credited before the entry is
        // erased. Both changes are in the commit that follows.
        ApplySaleItemReward(pending->second);
        state_->PendingMergePacks->erase(pending);
      });
    }
    // This map is searched by its key with the config id, unlike the others, which compare
    // productStoreId_ row by row.
    if (const auto it = iap->BattlePassPacks.find(configId); it != iap->BattlePassPacks.end()) {
      return grant([&] {
        Record(storeProductId);
        OnPostponedItemApplied.Emit(configId);
      });
    }
  }
  if (services_.Heroes) {
    // Hero entities come from the heroes manager and not from the purchase definitions. Its
    // ApplyPostponedPurchase runs inside the grant, before the commit; skins below follow the same
    // pattern.
    for (const auto* hero : services_.Heroes->GetStoreEntities()) {
      if (hero->productStoreId_ != configId) continue;
      return grant([&] {
        Record(storeProductId);
        OnPostponedItemApplied.Emit(storeProductId);
        services_.Heroes->ApplyPostponedPurchase(*hero);
      });
    }
  }
  if (services_.Skins) {
    for (const auto* skin : services_.Skins->GetStoreEntities()) {
      if (skin->productStoreId_ != configId) continue;
      return grant([&] {
        Record(storeProductId);
        OnPostponedItemApplied.Emit(storeProductId);
        services_.Skins->ApplyPostponedPurchase(*skin);
      });
    }
  }
  if (const auto* subscription = subscriptions_->GetItemByProductId(configId)) {
    return grant([&] {
      Record(storeProductId);
      OnPostponedItemApplied.Emit(configId);
      // The same key as in TryToPurchase, so a subscription first paid there is recognised here
      // and gets no second instant reward.
      const std::string original = transaction.OriginalTransactionId.empty()
                                       ? transaction.TransactionId
                                       : transaction.OriginalTransactionId;
      if (!state_->RewardedSubscriptions) state_->RewardedSubscriptions.emplace();
      // A renewal or a restore activates without paying the instant reward again.
      if (state_->RewardedSubscriptions->insert(original).second)
        Credit(*subscriptions_->GetReward(*subscription));
      if (const auto manager = services_.Subscriptions.Value())
        manager->ApplyPostponedPurchase(*subscription);
    });
  }
  if (iap) {
    if (const auto* noAds = findIn(iap->NoAdsInAppDatas)) {
      return grant([&] {
        Record(storeProductId);
        OnPostponedNoAds.Emit(*noAds);
      });
    }
  }
  // Reached when no table knows the product. Nothing is counted, marked or acknowledged, so the
  // transaction stays open with the store.
  Debug::LogError("No pack system containing pack with ProductStoreId=" + storeProductId +
                  " and configProductId=" + configId);
}

}  // namespace TW::RH::CoreLogic::Shop

namespace TW::RH::CoreLogic::Container {

void RegisterShopManager(ServiceCollection& services) {
  // One instance is registered for the class and its two interfaces.
  services.AddSingleton<Shop::ShopManager, Shop::IShopManager, Shop::IShopPurchases>(
      [](ServiceProvider& provider) {
        Shop::ShopManager::Services shop;
        shop.Rewards = provider.GetRequiredService<Rewards::RewardsManager>();
        shop.Time = provider.GetRequiredService<TimeManagement::TimeTool>();
        // The manager copes with a null from GetService: without Iap a purchase fails as
        // PurchasingUnavailable, without Receipts a reported success is refused, and without
        // Heroes an offer is not closed by a hero already bought.
        shop.Talents = provider.GetService<Talents::TalentManager>();
        shop.Defs = provider.GetRequiredService<Defaults::DefsManager>();
        shop.Heroes = provider.GetService<Heroes::HeroesManager>();
        shop.Skins = provider.GetService<Heroes::HeroesSkinsManager>();
        shop.Iap = provider.GetService<Shop::IIapManager>();
        shop.Receipts = provider.GetService<const Shop::ReceiptValidator>();
        shop.Network = provider.GetService<Advertisement::INetworkReachability>();
        // These five are looked up through a weak reference to the provider when Value() is
        // called, not while the shop is being created. They may therefore be missing at the time
        // of use, and the code tests for that.
        shop.Battle = Container::LazyDependency<BattleLogic::BattleManager>(provider.weak_from_this());
        shop.Items = Container::LazyDependency<Items::ItemsManager>(provider.weak_from_this());
        shop.Subscriptions =
            Container::LazyDependency<Subscription::SubscriptionStateManager>(provider.weak_from_this());
        shop.Currency = Container::LazyDependency<Currency::CurrencyManager>(provider.weak_from_this());
        shop.Ads = Container::LazyDependency<Advertisement::AdvertisementManager>(provider.weak_from_this());
        return std::make_shared<Shop::ShopManager>(
            provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
            provider.GetRequiredService<Events::EventManager>(), std::move(shop));
      });
}

}  // namespace TW::RH::CoreLogic::Container
