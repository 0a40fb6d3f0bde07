// The rules-layer shop: it owns the pack tables, the saved shop state, the chest keys and the count of
// purchases per store product, and carries out the real-money purchases through the purchase contract.
// A store success is credited only once its receipt checks (signature, product, transaction not applied
// yet); the grant is then written to every save file before the store hears that it may forget the
// transaction, so a purchase paid just before the game was killed is granted at the next start, once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Signal.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattlePass/BattlePassStoreEntity.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferStoreEntity.h"
#include "CoreLogic/NoAds/Data/NoAdsStoreEntity.h"
#include "CoreLogic/Rewards/RewardsManager.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/IIapManager.h"
#include "CoreLogic/Shop/IShopManager.h"
#include "CoreLogic/Shop/IShopPurchases.h"
#include "CoreLogic/Shop/PackSystems.h"
#include "CoreLogic/Shop/State/ShopState.h"
#include "CoreLogic/Shop/StoreReceipt.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Subscription {
class SubscriptionStateManager;
}

namespace TW::RH::CoreLogic::Shop {

// Where revenue goes once the analytics back-ends exist; for now it does nothing.
class IRevenueReport {
 public:
  virtual ~IRevenueReport() = default;
  virtual void ReportPurchase(const IapResult& result) = 0;
};

class ShopManager final : public StateManager<State::ShopState>,
                          public ITickable,
                          public IShopManager,
                          public IShopPurchases {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::ShopManager;
  static constexpr const char* kSource = "store_purchased";
  static constexpr int64_t SpecialPackUpdatePeriod = 86400000;

  using RewardCallback = std::function<void(const IapResult&, std::shared_ptr<const Rewards::RewardItems>)>;
  using EntityCallback =
      std::function<void(const Data::StoreEntity*, bool success, const std::optional<std::string>& error)>;

  struct Services {
    std::shared_ptr<Rewards::RewardsManager> Rewards;
    std::shared_ptr<TimeManagement::TimeTool> Time;
    std::shared_ptr<Talents::TalentManager> Talents;
    std::shared_ptr<Defaults::DefsManager> Defs;
    std::shared_ptr<Heroes::HeroesManager> Heroes;
    std::shared_ptr<Heroes::HeroesSkinsManager> Skins;
    std::shared_ptr<IIapManager> Iap;
    // None: every receipt is refused.
    std::shared_ptr<const ReceiptValidator> Receipts;
    std::shared_ptr<IRevenueReport> Revenue;
    Container::LazyDependency<BattleLogic::BattleManager> Battle{std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Items::ItemsManager> Items{std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Subscription::SubscriptionStateManager> Subscriptions{
        std::weak_ptr<Container::IServiceProvider>()};
  };

  ShopManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
              std::shared_ptr<CoreLogic::Events::EventManager> eventManager, Services services);
  ~ShopManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // ---- tables
  [[nodiscard]] const CoinPackSystem& CoinPacks() const { return *coinPacks_; }
  [[nodiscard]] const ChestPackSystem& ChestPacks() const { return *chestPacks_; }
  [[nodiscard]] const PremiumChestPackSystem& PremiumChestPacks() const { return *premiumChestPacks_; }
  [[nodiscard]] const CrystalPackSystem& CrystalPacks() const { return *crystalPacks_; }
  [[nodiscard]] const OfferPackSystem& OfferPacks() const { return *offerPacks_; }
  [[nodiscard]] const SpecialPackSystem& SpecialPacks() const { return *specialPacks_; }
  [[nodiscard]] const CommonPackSystem& CommonPacks() const { return *commonPacks_; }
  [[nodiscard]] const SubscriptionSystem& Subscriptions() const { return *subscriptions_; }

  // ---- queries
  [[nodiscard]] bool IsActive() const { return iap_ && iap_->IsInitialized(); }
  [[nodiscard]] std::string GetCost(const Data::StoreEntity& entity) const {
    return iap_ ? iap_->GetPrice(entity) : entity.DefaultStorePrice();
  }
  [[nodiscard]] int32_t TotalPurchasesCount() const override;
  [[nodiscard]] int32_t GetPurchasesCount() const { return TotalPurchasesCount(); }
  [[nodiscard]] int32_t PurchasesCount(const Data::StoreEntity& storeEntity) const;
  [[nodiscard]] int32_t GetPurchaseCount(const std::string& productId) const;
  [[nodiscard]] bool IsFirstCoinPackBuy(const Data::StoreEntity& storeEntity) const;
  [[nodiscard]] bool IsDailyQuestOnceAvailable() const { return state_->IsDailyQuestOnceAvailable; }
  void SetIsDailyQuestOnceAvailable(bool value) { state_->IsDailyQuestOnceAvailable = value; }
  void SetIsChestsOnceAvailable(bool value) { state_->IsChestsOnceAvailable = value; }
  void OfferShowed(const std::string& offerId);
  void StarterPackShowed();
  void OnPremiumChestPackBought();
  void InvokeBoughtHardInStoreEvent(Shop::Events::PurchaseCurrencyKind kind);
  void InvokeBoughtSoftInStoreEvent(Shop::Events::PurchaseCurrencyKind kind);
  void InvokeChestOpenedEvent(const std::string& chestId, int32_t count);
  void AddChestKey(ChestKeyType keyType, int32_t amount) override { state_->ChestKeys[keyType] += amount; }
  [[nodiscard]] int64_t TimeLeftToOpen(const std::string& packId) const override;
  [[nodiscard]] const State::ShopState& State() const { return *state_; }

  // ---- timed offers
  [[nodiscard]] bool IsOfferWithTimer(const std::string& offerId) const;
  void StartOfferTimer(const std::string& offerId);
  // Milliseconds left; 0 without a timer, negative once passed.
  [[nodiscard]] int64_t GetLeftTime(const Offer::Data::OfferPackData& offerPack) const;
  [[nodiscard]] bool IsEnableOffer(const Offer::Data::OfferPackData& offerPack, bool checkTime,
                                   bool checkPurchaseCount) const;
  void Tick(TimeManagement::Timestamp now) override;

  // ---- real-money purchases: every request ends with a call of its handler
  void TryToPurchase(const Data::StoreEntity& storeEntity, PurchaseCallback callback);
  void TryToBuyCoinPack(const Data::CoinPackData& data, RewardCallback callback);
  void TryToBuyOfferPack(const Offer::Data::OfferPackData& data, RewardCallback callback);
  void TryToBuyMergePack(const MergeOfferModule::Data::MergeOfferStoreEntity& data,
                         std::shared_ptr<const Rewards::RewardItems> rewardItems, RewardCallback callback);
  void TryToBuyPremiumChestPackForReal(const Data::PremiumChestPackData& data, RewardCallback callback);
  void TryToBuyBattlePass(const BattlePass::BattlePassStoreEntity& storeEntity, EntityCallback callback);
  void TryToBuyHero(const Heroes::HeroPriceData& storeEntity, EntityCallback callback);
  void TryToBuySkin(const Data::StoreEntity& storeEntity, EntityCallback callback);
  void TryToBuyNoAd(const NoAds::Data::NoAdsStoreEntity& storeEntity, PurchaseCallback callback);

  // A purchase the store completed while none was waited for.
  void ApplyPostponedPurchaseReward(const std::string& storeProductId, const IapResult& transaction);

  // ---- listeners
  TW::RH::Common::Signal<> OnPurchaseStarted;
  TW::RH::Common::Signal<> OnNoAdsPurchaseStarted;
  TW::RH::Common::Signal<const std::string&> PurchaseSucceeded;
  TW::RH::Common::Signal<const std::string&> OnPurchaseFailed;
  TW::RH::Common::Signal<> OnPricesUpdated;
  TW::RH::Common::Signal<const std::string&> OnPostponedItemApplied;
  // A postponed no-ads purchase: the no-ads rules activate it.
  TW::RH::Common::Signal<const NoAds::Data::NoAdsStoreEntity&> OnPostponedNoAds;
  [[nodiscard]] TW::RH::Common::Signal<>& OnPurchased() override { return onPurchased_; }

  void Dispose() override;

 protected:
  void OnSetup() override;
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  enum class Kind { Generic, PremiumChest, Coin, Battlepass, Hero, Skin, NoAds };

  // Checks the receipt of a success; the reason it is refused, or none. A replayed transaction is
  // acknowledged again (its grant is already written).
  [[nodiscard]] std::optional<std::string> Verify(const IapResult& result, const std::string& storeProductId);
  // After the credit: the transaction is applied, every save file written, then the store told.
  void Settle(const IapResult& result);
  void Record(const std::string& storeProductId);
  void RecordCoinPack(const Data::CoinPackData& data);
  void Credit(const Rewards::RewardItems& reward);
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> RollPremiumChest(const Data::PremiumChestPackData& data);
  // Runs one request: raises the start, asks the store and routes the outcome to the success or failure
  // branch, the receipt check first.
  void Request(Kind kind, const Data::StoreEntity& entity, std::function<void(const IapResult&)> onSuccess,
               std::function<void(const IapResult&)> onFailure, bool raiseStarted = true);
  [[nodiscard]] ItemTables Tables() const;
  [[nodiscard]] int64_t Now() const;

  Services services_;
  std::shared_ptr<IIapManager> iap_;
  // Shared by the chest, premium chest and special pack tables; seeded from the clock at construction.
  std::shared_ptr<TW::RH::Common::SystemRandom> random_;
  std::unique_ptr<CoinPackSystem> coinPacks_;
  std::unique_ptr<ChestPackSystem> chestPacks_;
  std::unique_ptr<PremiumChestPackSystem> premiumChestPacks_;
  std::unique_ptr<CrystalPackSystem> crystalPacks_;
  std::unique_ptr<OfferPackSystem> offerPacks_;
  std::unique_ptr<SpecialPackSystem> specialPacks_;
  std::unique_ptr<CommonPackSystem> commonPacks_;
  std::unique_ptr<SubscriptionSystem> subscriptions_;
  TW::RH::Common::Signal<> onPurchased_;
  TW::RH::Common::Connection pricesConnection_;
  TW::RH::Common::Connection postponedConnection_;
  TW::RH::Common::Connection succeedConnection_;
  TW::RH::Common::Connection failedConnection_;
  // Cleared when the manager goes, so that a late store answer finds nobody.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::CoreLogic::Shop
