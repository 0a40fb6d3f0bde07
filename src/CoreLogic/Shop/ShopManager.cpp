#include "CoreLogic/Shop/ShopManager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"

namespace TW::RH::CoreLogic::Shop {

using Rewards::RewardItems;

ShopManager::ShopManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager, Services services)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      services_(std::move(services)),
      iap_(services_.Iap),
      random_(std::make_shared<TW::RH::Common::SystemRandom>(static_cast<int32_t>(
          std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff))) {}

ShopManager::~ShopManager() = default;

int64_t ShopManager::Now() const { return services_.Time ? services_.Time->GetTimestamp().value : 0; }

ItemTables ShopManager::Tables() const {
  const auto items = services_.Items.Value();
  if (!items) return {};
  return {items->InventoryItemsData(), items->RandomItemsData()};
}

void ShopManager::OnSetup() {
  if (iap_) {
    pricesConnection_ = iap_->OnPricesUpdated.Connect([this] {
      // Forwarded once: later notices reach nobody.
      pricesConnection_.Disconnect();
      OnPricesUpdated.Emit();
    });
    postponedConnection_ = iap_->OnPostponedPurchase.Connect(
        [this](const std::string& id, const IapResult& transaction) { ApplyPostponedPurchaseReward(id, transaction); });
    succeedConnection_ = iap_->OnPurchaseSucceed.Connect([this](const std::string& id) { PurchaseSucceeded.Emit(id); });
    failedConnection_ = iap_->OnPurchasingFailed.Connect([this](const std::string& id) { OnPurchaseFailed.Emit(id); });
  }

  const auto defs = services_.Defs;
  const auto iap = defs ? defs->IapDataContainer() : nullptr;
  const auto special = defs ? defs->SpecialPacksDataContainer() : nullptr;
  const auto tables = Tables();
  // The tables hold the definitions' own maps, kept alive with their record.
  const auto part = [](const auto& owner, const auto& member) {
    using Map = std::remove_cvref_t<decltype(member)>;
    return owner ? std::shared_ptr<const Map>(owner, &member) : nullptr;
  };
  coinPacks_ = std::make_unique<CoinPackSystem>(iap ? part(iap, iap->CoinPacks) : nullptr);
  premiumChestPacks_ =
      std::make_unique<PremiumChestPackSystem>(iap ? part(iap, iap->PremiumChestPacks) : nullptr, random_, tables);
  const auto heroes = services_.Heroes;
  const auto skins = services_.Skins;
  offerPacks_ = std::make_unique<OfferPackSystem>(
      iap ? part(iap, iap->OfferPacks) : nullptr, tables,
      [heroes] { return heroes ? heroes->GetHeroesId() : std::vector<std::string>{}; },
      [skins] { return skins ? skins->GetSkinsId() : std::vector<std::string>{}; });
  commonPacks_ = std::make_unique<CommonPackSystem>(iap ? part(iap, iap->PacksData) : nullptr, tables);
  Rewards::RewardTable instant;
  if (iap && iap->SubscriptionCommonData) {
    for (const auto& [key, amount] : iap->SubscriptionCommonData->InstantReward) instant[key] = amount;
  }
  subscriptions_ =
      std::make_unique<SubscriptionSystem>(iap ? part(iap, iap->Subscriptions) : nullptr, std::move(instant), tables);
  const auto talents = services_.Talents;
  const auto battle = services_.Battle;
  crystalPacks_ = std::make_unique<CrystalPackSystem>(
      special ? part(special, special->CrystalPacks) : nullptr,
      [talents] { return talents ? talents->SoftCurrencyTimeReward() : 0.0f; },
      [battle] { return BattleLogic::HeroLevelOf(battle.Value().get()); });
  chestPacks_ = std::make_unique<ChestPackSystem>(special ? part(special, special->ChestPacks) : nullptr, random_, tables);
  specialPacks_ =
      std::make_unique<SpecialPackSystem>(special ? part(special, special->SpecialPacks) : nullptr, tables, random_);
}

void ShopManager::CreateNewState() { state_ = std::make_shared<State::ShopState>(); state_->GuaranteedCount.emplace(); }

void ShopManager::OnStateLoaded() {
  if (!state_->GuaranteedCount) state_->GuaranteedCount.emplace();
  if (!state_->CrystalPacTimerkData) state_->CrystalPacTimerkData.emplace();
  if (!state_->OfferPackTimerData) state_->OfferPackTimerData.emplace();
  if (!state_->ExpiredOffers) state_->ExpiredOffers.emplace();
  // A wait shortened in the definitions takes effect at once.
  const int64_t now = Now();
  for (const auto& [id, pack] : chestPacks_->Packs()) {
    const auto it = state_->OpeningTime.find(id);
    if (it == state_->OpeningTime.end()) continue;
    const int64_t delay = int64_t{pack.TimeDelay} * 60000;
    if (it->second - now > delay) it->second = now + delay;
  }
}

void ShopManager::Dispose() {
  pricesConnection_.Disconnect();
  postponedConnection_.Disconnect();
  succeedConnection_.Disconnect();
  failedConnection_.Disconnect();
  alive_.reset();
}

// ---- queries ---------------------------------------------------------------------------------------

int64_t ShopManager::TimeLeftToOpen(const std::string& packId) const {
  if (!state_) return 0;
  const auto it = state_->OpeningTime.find(packId);
  if (it == state_->OpeningTime.end()) return 0;
  return std::max<int64_t>(it->second - Now(), 0);
}

int32_t ShopManager::TotalPurchasesCount() const {
  if (!state_ || !state_->PurchasedProducts) return 0;
  int32_t total = 0;
  for (const auto& [id, count] : *state_->PurchasedProducts) total += count;
  return total;
}

int32_t ShopManager::GetPurchaseCount(const std::string& productId) const {
  if (!state_->PurchasedProducts) return 0;
  const auto it = state_->PurchasedProducts->find(productId);
  return it == state_->PurchasedProducts->end() ? 0 : it->second;
}

int32_t ShopManager::PurchasesCount(const Data::StoreEntity& storeEntity) const {
  return GetPurchaseCount(iap_ ? iap_->GetStoreProductId(storeEntity.productStoreId_) : storeEntity.productStoreId_);
}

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

void ShopManager::OnPremiumChestPackBought() { InvokeBoughtHardInStoreEvent(Events::PurchaseCurrencyKind::inapp); }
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
  const Offer::Data::OfferPackData* pack = nullptr;
  return offerPacks_->TryGetData(offerId, pack) && pack->Time > 0;
}

void ShopManager::StartOfferTimer(const std::string& offerId) {
  (*state_->OfferPackTimerData)[offerId].StartTime = Now();
  std::erase(*state_->ExpiredOffers, offerId);
  state_->NeedsToShowStarterPack = true;
  Save();
}

int64_t ShopManager::GetLeftTime(const Offer::Data::OfferPackData& offerPack) const {
  const auto it = state_->OfferPackTimerData->find(offerPack.ID());
  if (offerPack.Time <= 0 || it == state_->OfferPackTimerData->end()) return 0;
  return offerPack.Time * 1000 - (Now() - it->second.StartTime);
}

bool ShopManager::IsEnableOffer(const Offer::Data::OfferPackData& offerPack, bool checkTime,
                                bool checkPurchaseCount) const {
  if (checkPurchaseCount && PurchasesCount(offerPack) > 0) return false;
  if (services_.Heroes) {
    const auto reward = offerPacks_->GetReward(offerPack);
    for (const auto& hero : reward->Heroes) {
      const auto* state = services_.Heroes->GetHeroState(hero);
      if (state != nullptr && state->IsBought) return false;
    }
  }
  if (!checkTime || offerPack.Time <= 0) return true;
  const auto& expired = *state_->ExpiredOffers;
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
    if (std::find(expired.begin(), expired.end(), id) != expired.end()) continue;
    if (GetLeftTime(*pack) <= 0) {
      expired.push_back(id);
      PushEvent(Events::OfferTimeIsOverEvent{pack});
    }
  }
}

// ---- grants ----------------------------------------------------------------------------------------

void ShopManager::Record(const std::string& storeProductId) {
  if (!state_->PurchasedProducts) state_->PurchasedProducts.emplace();
  (*state_->PurchasedProducts)[storeProductId] += 1;
  Save();
}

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
  const bool guaranteed = data.GuaranteedCount >= 1 && counter == 0;
  auto roll = guaranteed ? premiumChestPacks_->GetGuaranteedReward(data, data.MultipleBuysCount)
                         : premiumChestPacks_->GetReward(data, data.MultipleBuysCount);
  counters[data.ID()] = std::max(counter - 1, 0);
  return roll;
}

std::optional<std::string> ShopManager::Verify(const IapResult& result, const std::string& storeProductId) {
  if (!services_.Receipts) return std::string("no receipt check: the store's key is missing");
  if (auto reason = services_.Receipts->Check(result.ProductReceipt, storeProductId, result.TransactionId))
    return reason;
  if (state_->AppliedTransactions && state_->AppliedTransactions->contains(result.TransactionId)) {
    // Granted and written before: the store may forget it.
    iap_->Acknowledge(result.TransactionId);
    return std::string("the transaction was granted already");
  }
  return std::nullopt;
}

void ShopManager::Settle(const IapResult& result) {
  if (!state_->AppliedTransactions) state_->AppliedTransactions.emplace();
  state_->AppliedTransactions->insert(result.TransactionId);
  Save();
  // Credit, then every save file, then the store: a grant that did not reach the disk is delivered again.
  const auto status = StateProvider ? StateProvider->Save(false) : StateLoading::SaveStatus::Failed;
  if (status == StateLoading::SaveStatus::Written) {
    iap_->Acknowledge(result.TransactionId);
  } else {
    Debug::LogError("The grant of transaction " + result.TransactionId +
                    " is not written; the store will deliver it again");
  }
  if (services_.Revenue) services_.Revenue->ReportPurchase(result);
}

// ---- purchases -------------------------------------------------------------------------------------

void ShopManager::Request(Kind kind, const Data::StoreEntity& entity, std::function<void(const IapResult&)> onSuccess,
                          std::function<void(const IapResult&)> onFailure, bool raiseStarted) {
  if (raiseStarted) OnPurchaseStarted.Emit();
  if (kind == Kind::NoAds) OnNoAdsPurchaseStarted.Emit();
  if (!iap_) {
    IapResult failure;
    failure.StoreEntity = &entity;
    failure.ErrorMessage = "PurchasingUnavailable";
    Debug::LogWarning("Failed to purchase: " + *failure.ErrorMessage);
    return onFailure(failure);
  }
  iap_->Purchase(entity, [this, alive = std::weak_ptr<int>(alive_), &entity, onSuccess = std::move(onSuccess),
                          onFailure = std::move(onFailure)](const IapResult& result) {
    if (alive.expired()) return;
    if (result.IsSuccess()) {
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

namespace {
void LogSuccess(const Data::StoreEntity& entity) {
  Debug::Log("Successfully purchased product '" + entity.productStoreId_ + "'");
}
}  // namespace

void ShopManager::TryToPurchase(const Data::StoreEntity& storeEntity, PurchaseCallback callback) {
  Request(
      Kind::Generic, storeEntity,
      [this, &storeEntity, callback](const IapResult& result) {
        LogSuccess(storeEntity);
        Record(iap_->GetStoreProductId(storeEntity.productStoreId_));
        if (dynamic_cast<const Subscription::SubscriptionData*>(&storeEntity) != nullptr) {
          // The instant reward is paid once per subscription: renewals and restores do not pay it again.
          if (!state_->RewardedSubscriptions) state_->RewardedSubscriptions.emplace();
          state_->RewardedSubscriptions->insert(result.OriginalTransactionId.empty() ? result.TransactionId
                                                                                     : result.OriginalTransactionId);
        }
        if (callback) callback(result);
        Settle(result);
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        PushEvent(Events::InAppPurchaseFailedEvent{result});
        if (callback) callback(result);
      });
}

void ShopManager::TryToBuyCoinPack(const Data::CoinPackData& data, RewardCallback callback) {
  Request(
      Kind::Coin, data,
      [this, &data, callback](const IapResult& result) {
        LogSuccess(data);
        const auto reward = coinPacks_->GetReward(data, IsFirstCoinPackBuy(data) ? 2 : 1);
        PushEvent(Currency::Events::HardCurrencyBoughtEvent{data.CoinReward});
        Credit(*reward);
        RecordCoinPack(data);
        Settle(result);
        if (callback) callback(result, reward);
        PushEvent(Events::BoughtHardInStoreEvent{Events::PurchaseCurrencyKind::inapp});
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        PushEvent(Events::InAppPurchaseFailedEvent{result});
        if (callback) callback(result, nullptr);
      });
}

void ShopManager::TryToBuyOfferPack(const Offer::Data::OfferPackData& data, RewardCallback callback) {
  Request(
      Kind::Coin, data,
      [this, &data, callback](const IapResult& result) {
        LogSuccess(data);
        Record(iap_->GetStoreProductId(data.productStoreId_));
        const auto reward = offerPacks_->GetReward(data);
        Credit(*reward);
        Settle(result);
        if (callback) callback(result, reward);
        PushEvent(Events::BoughtHardInStoreEvent{Events::PurchaseCurrencyKind::inapp});
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        PushEvent(Events::InAppPurchaseFailedEvent{result});
        if (callback) callback(result, nullptr);
      });
}

void ShopManager::TryToBuyMergePack(const MergeOfferModule::Data::MergeOfferStoreEntity& data,
                                    std::shared_ptr<const RewardItems> rewardItems, RewardCallback callback) {
  Request(
      Kind::Coin, data,
      [this, &data, rewardItems, callback](const IapResult& result) {
        LogSuccess(data);
        Record(iap_->GetStoreProductId(data.productStoreId_));
        if (rewardItems) Credit(*rewardItems);
        Settle(result);
        if (callback) callback(result, rewardItems);
        PushEvent(Events::BoughtHardInStoreEvent{Events::PurchaseCurrencyKind::inapp});
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        PushEvent(Events::InAppPurchaseFailedEvent{result});
        if (callback) callback(result, nullptr);
      },
      false);
}

void ShopManager::TryToBuyPremiumChestPackForReal(const Data::PremiumChestPackData& data, RewardCallback callback) {
  Request(
      Kind::PremiumChest, data,
      [this, &data, callback](const IapResult& result) {
        LogSuccess(data);
        Record(iap_->GetStoreProductId(data.productStoreId_));
        const auto reward = RollPremiumChest(data);
        Credit(*reward);
        Settle(result);
        if (callback) callback(result, reward);
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        if (callback) callback(result, nullptr);
        PushEvent(Events::InAppPurchaseFailedEvent{result});
      });
}

namespace {
template <class T>
const Data::StoreEntity* AsRequested(const IapResult& result) {
  return dynamic_cast<const T*>(result.StoreEntity) != nullptr ? result.StoreEntity : nullptr;
}
}  // namespace

void ShopManager::TryToBuyBattlePass(const BattlePass::BattlePassStoreEntity& storeEntity, EntityCallback callback) {
  Request(
      Kind::Battlepass, storeEntity,
      [this, &storeEntity, callback](const IapResult& result) {
        LogSuccess(storeEntity);
        Record(iap_->GetStoreProductId(storeEntity.productStoreId_));
        Settle(result);
        if (callback) callback(AsRequested<BattlePass::BattlePassStoreEntity>(result), true, std::nullopt);
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        if (callback) callback(AsRequested<BattlePass::BattlePassStoreEntity>(result), false, result.ErrorMessage);
        PushEvent(Events::InAppPurchaseFailedEvent{result});
      });
}

void ShopManager::TryToBuyHero(const Heroes::HeroPriceData& storeEntity, EntityCallback callback) {
  Request(
      Kind::Hero, storeEntity,
      [this, &storeEntity, callback](const IapResult& result) {
        Record(iap_->GetStoreProductId(storeEntity.productStoreId_));
        Settle(result);
        if (callback) callback(AsRequested<Heroes::HeroPriceData>(result), true, std::nullopt);
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        if (callback) callback(AsRequested<Heroes::HeroPriceData>(result), false, result.ErrorMessage);
        PushEvent(Events::InAppPurchaseFailedEvent{result});
      });
}

void ShopManager::TryToBuySkin(const Data::StoreEntity& storeEntity, EntityCallback callback) {
  Request(
      Kind::Skin, storeEntity,
      [this, &storeEntity, callback](const IapResult& result) {
        Record(iap_->GetStoreProductId(storeEntity.productStoreId_));
        Settle(result);
        if (callback) callback(result.StoreEntity, true, std::nullopt);
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        PushEvent(Events::BoughtHardInStoreEvent{Events::PurchaseCurrencyKind::inapp});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        if (callback) callback(result.StoreEntity, false, result.ErrorMessage);
        PushEvent(Events::InAppPurchaseFailedEvent{result});
      });
}

void ShopManager::TryToBuyNoAd(const NoAds::Data::NoAdsStoreEntity& storeEntity, PurchaseCallback callback) {
  Request(
      Kind::NoAds, storeEntity,
      [this, &storeEntity, callback](const IapResult& result) {
        LogSuccess(storeEntity);
        Record(iap_->GetStoreProductId(storeEntity.productStoreId_));
        if (callback) callback(result);
        Settle(result);
        PushEvent(Events::InAppPurchaseCompletedEvent{result});
        onPurchased_.Emit();
      },
      [this, callback](const IapResult& result) {
        if (callback) callback(result);
        PushEvent(Events::InAppPurchaseFailedEvent{result});
      });
}

// ---- postponed purchases ---------------------------------------------------------------------------

void ShopManager::ApplyPostponedPurchaseReward(const std::string& storeProductId, const IapResult& transaction) {
  const std::string configId = iap_->GetConfigProductId(storeProductId);
  LogDebug("applying postponed purchase storeProductId='" + storeProductId + "', configProductId='" + configId + "'");
  if (const auto reason = Verify(transaction, storeProductId)) {
    // A delivery already granted is the usual case at start (restored products); anything else is logged.
    if (!(state_->AppliedTransactions && state_->AppliedTransactions->contains(transaction.TransactionId)))
      Debug::LogError("The postponed purchase " + transaction.TransactionId + " is refused: " + *reason);
    return;
  }
  const auto grant = [&](const std::function<void()>& apply) {
    apply();
    Settle(transaction);
  };
  const auto findIn = [&configId](const auto& map) -> const auto* {
    using Row = std::remove_cvref_t<decltype(map.begin()->second)>;
    for (const auto& [id, row] : map) {
      if (row.productStoreId_ == configId) return &row;
    }
    return static_cast<const Row*>(nullptr);
  };
  if (const auto* coin = coinPacks_->GetItemByProductId(configId)) {
    return grant([&] {
      RecordCoinPack(*coin);
      Credit(*coinPacks_->GetReward(*coin, 1));
    });
  }
  if (const auto* offer = offerPacks_->GetItemByProductId(configId)) {
    return grant([&] {
      Record(storeProductId);
      Credit(*offerPacks_->GetReward(*offer));
    });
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
    if (const auto it = iap->BattlePassPacks.find(configId); it != iap->BattlePassPacks.end()) {
      return grant([&] {
        Record(storeProductId);
        OnPostponedItemApplied.Emit(configId);
      });
    }
  }
  if (services_.Heroes) {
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
      const std::string original =
          transaction.OriginalTransactionId.empty() ? transaction.TransactionId : transaction.OriginalTransactionId;
      if (!state_->RewardedSubscriptions) state_->RewardedSubscriptions.emplace();
      // A renewal or a restore activates without paying the instant reward again.
      if (state_->RewardedSubscriptions->insert(original).second) Credit(*subscriptions_->GetReward(*subscription));
      if (const auto manager = services_.Subscriptions.Value()) manager->ApplyPostponedPurchase(*subscription);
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
  Debug::LogError("No pack system containing pack with ProductStoreId=" + storeProductId +
                  " and configProductId=" + configId);
}

}  // namespace TW::RH::CoreLogic::Shop
