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
#include "CoreLogic/Advertisement/AdvertisingPlacementType.h"
#include "CoreLogic/Advertisement/TypeReward.h"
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
#include "CoreLogic/Shop/ChestKeyType.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/IIapManager.h"
#include "CoreLogic/Shop/IShopManager.h"
#include "CoreLogic/Shop/IShopPurchases.h"
#include "CoreLogic/Shop/PackSystems.h"
#include "CoreLogic/Shop/StoreReceipt.h"
#include "CoreLogic/SpecialItemSale/Data/SpecialItemSaleData.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Subscription {
class SubscriptionStateManager;
}
namespace TW::RH::CoreLogic::Advertisement {
class AdvertisementManager;
class INetworkReachability;
}  // namespace TW::RH::CoreLogic::Advertisement
namespace TW::RH::CoreLogic::Shop::State {
struct ShopState;
struct CrystalPackTimerData;
struct SpecialPackCurrentBoxData;
}  // namespace TW::RH::CoreLogic::Shop::State

namespace TW::RH::CoreLogic {
extern template class StateManager<Shop::State::ShopState>;
}

namespace TW::RH::CoreLogic::Shop {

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
    // None: payment attempts report no network.
    std::shared_ptr<const Advertisement::INetworkReachability> Network;
    Container::LazyDependency<BattleLogic::BattleManager> Battle{
        std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Items::ItemsManager> Items{std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Subscription::SubscriptionStateManager> Subscriptions{
        std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Currency::CurrencyManager> Currency{
        std::weak_ptr<Container::IServiceProvider>()};
    Container::LazyDependency<Advertisement::AdvertisementManager> Ads{
        std::weak_ptr<Container::IServiceProvider>()};
  };

  // In-game purchases: each handler gets the pack and the credited bundle, or none when nothing was granted.
  using Bundle = std::shared_ptr<const Rewards::RewardItems>;
  using ChestHandler = std::function<void(const Data::ChestPackData&, Bundle)>;
  using PremiumChestHandler = std::function<void(const Data::PremiumChestPackData&, Bundle)>;
  using CrystalHandler = std::function<void(const Data::CrystalPackData&, Bundle)>;
  using SpecialHandler = std::function<void(const Data::SpecialPack&, Bundle)>;
  using PackHandler = std::function<void(const Data::PackData&, Bundle)>;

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
  // The store's id of a product: the package identifier, a point and `productId`.
  [[nodiscard]] std::string StoreProductId(const std::string& productId) const {
    return iap_ ? iap_->GetStoreProductId(productId) : productId;
  }
  [[nodiscard]] bool IsFirstCoinPackBuy(const Data::StoreEntity& storeEntity) const;
  [[nodiscard]] bool IsDailyQuestOnceAvailable() const;
  void SetIsDailyQuestOnceAvailable(bool value);
  void SetIsChestsOnceAvailable(bool value);
  void OfferShowed(const std::string& offerId);
  void StarterPackShowed();
  void OnPremiumChestPackBought();
  void InvokeBoughtHardInStoreEvent(Shop::Events::PurchaseCurrencyKind kind);
  void InvokeBoughtSoftInStoreEvent(Shop::Events::PurchaseCurrencyKind kind);
  void InvokeChestOpenedEvent(const std::string& chestId, int32_t count);
  // Adds `amount` keys (negative takes them).
  void AddChestKey(ChestKeyType keyType, int32_t amount) override;
  [[nodiscard]] int32_t GetChestKeyAmount(ChestKeyType keyType) const;
  [[nodiscard]] const State::ShopState& State() const { return *state_; }

  // ---- timed offers
  [[nodiscard]] bool IsOfferWithTimer(const std::string& offerId) const;
  void StartOfferTimer(const std::string& offerId);
  // Whether the offer's countdown has started (its pop-up showed it); a timed offer the shop lists before
  // that has no time to show.
  [[nodiscard]] bool IsOfferTimerStarted(const std::string& offerId) const;
  // Milliseconds left; 0 without a timer, negative once passed.
  [[nodiscard]] int64_t GetLeftTime(const Offer::Data::OfferPackData& offerPack) const;
  [[nodiscard]] bool IsEnableOffer(const Offer::Data::OfferPackData& offerPack, bool checkTime,
                                   bool checkPurchaseCount) const;
  void Tick(TimeManagement::Timestamp now) override;

  // ---- real-money purchases: every request ends with a call of its handler
  void TryToPurchase(const Data::StoreEntity& storeEntity, PurchaseCallback callback);
  void TryToBuyCoinPack(const Data::CoinPackData& data, RewardCallback callback);
  void TryToBuyOfferPack(const Offer::Data::OfferPackData& data, RewardCallback callback);
  // With `equipmentId`, the piece is kept with the pending purchase so that a payment completed later grants
  // it.
  void TryToBuyMergePack(const MergeOfferModule::Data::MergeOfferStoreEntity& data,
                         std::shared_ptr<const Rewards::RewardItems> rewardItems, RewardCallback callback,
                         const std::string& equipmentId = {});
  void TryToBuyPremiumChestPackForReal(const Data::PremiumChestPackData& data, RewardCallback callback);
  void TryToBuyBattlePass(const BattlePass::BattlePassStoreEntity& storeEntity, EntityCallback callback);
  void TryToBuyHero(const Heroes::HeroPriceData& storeEntity, EntityCallback callback);
  void TryToBuySkin(const Data::StoreEntity& storeEntity, EntityCallback callback);
  void TryToBuyNoAd(const NoAds::Data::NoAdsStoreEntity& storeEntity, PurchaseCallback callback);
  // The item on sale, `itemId`, for the sale row of its rarity; the sale raises the completion itself.
  // `records` keeps the sale's own records of the outcome: on a success they go into the purchase's
  // commit; `callback` follows and tells the player.
  using SaleRecords = std::function<void(const IapResult&)>;
  void TryToBuyItemForRealCurrency(const SpecialItemSale::Data::SpecialItemSaleItemData& data,
                                   const std::string& itemId, SaleRecords records, RewardCallback callback);
  // One unit of the item, credited under "store_purchased".
  void ApplySaleItemReward(const std::string& itemId);

  // ---- chest packs: free or for an advert after their wait, with a key, or for hard currency
  // Milliseconds until the chest opens without paying, never below 0.
  [[nodiscard]] int64_t TimeLeftToOpen(const std::string& chestId) const override;
  [[nodiscard]] int64_t GetTimeToOpen(const std::string& chestId) const;
  void SetTimeToOpen(const std::string& chestId, int64_t time);
  [[nodiscard]] static int64_t ConvertPackTimeToMillisecond(const Data::ChestPackData& pack) {
    return int64_t{pack.TimeDelay} * 60000;
  }
  [[nodiscard]] bool CanBuyChestPackForFree(const Data::ChestPackData& pack) const;
  [[nodiscard]] bool CanBuyChestPackForAds(const Data::ChestPackData& pack) const;
  [[nodiscard]] bool CanBuyChestPackForKey(ChestKeyType keyType) const {
    return GetChestKeyAmount(keyType) > 0;
  }
  [[nodiscard]] bool CanBuyChestPackForHard(const Data::ChestPackData& pack) const;
  // `HardPriceSale` after a hard-currency chest until the opening view closes, or while the pack is on sale.
  [[nodiscard]] int32_t ChestPackPrice(const Data::ChestPackData& pack) const;
  [[nodiscard]] bool IsDiscountOnPack(const Data::ChestPackData& pack) const;
  // The opening view clears it when it closes; it is never saved.
  void SetDiscountAvailable(bool value) { discountAvailable_ = value; }
  bool TryToBuyChestPackFree(const Data::ChestPackData& pack, ChestHandler handler);
  // The prize is rolled before the advert; true when the advert was asked for.
  bool TryToBuyChestPackForAds(const Data::ChestPackData& pack, ChestHandler handler);
  bool TryToBuyChestPackForKey(const Data::ChestPackData& pack, ChestHandler handler);
  bool TryToBuyChestPackForHard(const Data::ChestPackData& pack, ChestHandler handler);
  [[nodiscard]] bool CanOpenChestPackWithGuaranteedReward(const Data::ChestPackData& pack) const;
  [[nodiscard]] int32_t GetGuaranteedCount(const Data::ChestPackData& pack) const;
  void DecreaseGuaranteedCount(const Data::ChestPackData& pack);
  // Openings available now: free, for an advert, and one per key held (the shop button's badge sums them).
  [[nodiscard]] int32_t PackAvailableForPurchase(const Data::ChestPackData& pack) const;
  [[nodiscard]] int32_t TotalPackAvailableForPurchase() const;

  // ---- premium chests for hard currency or keys
  [[nodiscard]] bool CanBuyPremiumChestPackForHard(const Data::PremiumChestPackData& pack) const;
  void TryToBuyPremiumChestPackForHard(const Data::PremiumChestPackData& pack, PremiumChestHandler handler);
  void TryToBuyPremiumChestPackForKey(const Data::PremiumChestPackData& pack, PremiumChestHandler handler);
  [[nodiscard]] bool CanOpenPremiumChestPackWithGuaranteedReward(
      const Data::PremiumChestPackData& pack) const;
  [[nodiscard]] int32_t GetPremiumChestGuaranteedCount(const Data::PremiumChestPackData& pack) const;
  void DecreasePremiumChestGuaranteedCount(const Data::PremiumChestPackData& pack);

  // ---- crystal packs: one level band's row
  // The row's restock timer, restocked first; made full at the first ask.
  State::CrystalPackTimerData& GetCrystalPackTimer(const Data::CrystalPackData& row);
  void UpdateCrystalPackTimer(const Data::CrystalPackData& row, State::CrystalPackTimerData& timer) const;
  [[nodiscard]] Bundle GetCrystalPackReward(const Data::CrystalPackData& row) const {
    return crystalPacks_->GetReward(row);
  }
  // `reward`, when given, is what is credited (what an advert promised).
  void TryToBuyCrystalPack(const Data::CrystalPackData& row, CrystalHandler handler, Bundle reward = nullptr);

  // ---- special packs: a box a day per pack, rising hard-currency prices
  void UpdateSpecialPackTimer();
  [[nodiscard]] int64_t TimeToUpdateSpecialPack();
  const Data::SpecialPackBox& GetSpecialPackBox(const Data::SpecialPack& pack);
  [[nodiscard]] int32_t GetSpecialPackOpenCount(const Data::SpecialPack& pack);
  void IncreaseSpecialPackOpenCount(const Data::SpecialPack& pack);
  [[nodiscard]] int32_t SpecialPackPrice(const Data::SpecialPack& pack);
  [[nodiscard]] bool CanBuySpecialPackForAds(const Data::SpecialPack& pack);
  [[nodiscard]] bool CanBuySpecialPackForFree(const Data::SpecialPack& pack);
  [[nodiscard]] bool CanBuySpecialPackForHard(const Data::SpecialPack& pack);
  void TryToBuySpecialPackForAds(const Data::SpecialPack& pack, SpecialHandler handler);
  void TryToBuySpecialPackForFree(const Data::SpecialPack& pack, SpecialHandler handler);
  void TryToBuySpecialPackForHard(const Data::SpecialPack& pack, SpecialHandler handler);

  // ---- the free common pack
  void TryToGetFreePack(const Data::PackData& pack, PackHandler handler);

  // A purchase the store completed while none was waited for.
  void ApplyPostponedPurchaseReward(const std::string& storeProductId, const IapResult& transaction);

  // ---- listeners
  Signal<> OnPurchaseStarted;
  Signal<> OnNoAdsPurchaseStarted;
  Signal<const std::string&> PurchaseSucceeded;
  Signal<const std::string&> OnPurchaseFailed;
  Signal<> OnPricesUpdated;
  Signal<const std::string&> OnPostponedItemApplied;
  // A postponed no-ads purchase: the no-ads rules activate it.
  Signal<const NoAds::Data::NoAdsStoreEntity&> OnPostponedNoAds;
  // A postponed purchase of a sale row, with the transaction that paid it: the sale grants the pending item
  // of that transaction, before the grant is written, and sets `granted`. A delivery nobody granted is not
  // settled with the store.
  Signal<const SpecialItemSale::Data::SpecialItemSaleItemData&, const std::string&, bool&>
      OnPostponedSaleItem;
  // A deferred payment the store took back: its transaction id (IIapManager::OnPaymentRefunded).
  Signal<const std::string&> OnPaymentRefunded;
  [[nodiscard]] Signal<>& OnPurchased() override { return onPurchased_; }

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
  // After the grant: the transaction is marked applied, `notices` raised (what their listeners change goes
  // with the grant), every changed record committed in one set, then the store told.
  void Settle(const IapResult& result, const std::function<void()>& notices);
  void Record(const std::string& storeProductId);
  void RecordCoinPack(const Data::CoinPackData& data);
  void Credit(const Rewards::RewardItems& reward);
  [[nodiscard]] std::shared_ptr<Rewards::RewardItems> RollPremiumChest(
      const Data::PremiumChestPackData& data);
  // Runs one request: raises the start, asks the store and routes the outcome to the success or failure
  // branch, the receipt check first.
  void Request(Kind kind, const Data::StoreEntity& entity, std::function<void(const IapResult&)> onSuccess,
               std::function<void(const IapResult&)> onFailure, bool raiseStarted = true);
  // What one kind of purchase adds to the common end of a success.
  struct SuccessSteps {
    // Records and credits; runs before the grant is written.
    std::function<void()> Grant;
    // The caller's handler.
    std::function<void()> Answer;
    // The handler grants (another manager's record: a subscription, no ads, the battle pass), so it runs
    // before the commit; a handler handed the bundle tells the player, once the commit is written.
    bool AnswerGrants = false;
    // BoughtHardInStoreEvent before or after InAppPurchaseCompletedEvent.
    enum class Hard { None, BeforeCompleted, AfterCompleted } BoughtHard = Hard::None;
    // The sale raises its own completion.
    bool RaiseCompleted = true;
    // The row's own notice (an offer pack or the merge pack bought), raised after the completion so its
    // listeners' records (the offer's purchase count) are in the purchase's commit.
    std::function<void()> Bought;
  };
  void Succeed(const Data::StoreEntity& entity, const IapResult& result, const SuccessSteps& steps);
  void Fail(const IapResult& result, const std::function<void()>& answer, bool raiseFailed = true);
  // A purchase that credits the bundle `roll` gives (none: nothing).
  void BuyBundle(Kind kind, const Data::StoreEntity& entity,
                 std::function<std::shared_ptr<const Rewards::RewardItems>()> roll, RewardCallback callback,
                 bool boughtHard, bool raiseStarted = true, std::function<void()> bought = {});
  // A purchase whose grant belongs to another manager: only recorded here.
  void BuyEntity(Kind kind, const Data::StoreEntity& entity, EntityCallback callback, bool boughtHard,
                 const Data::StoreEntity* (*requested)(const IapResult&));
  [[nodiscard]] ItemTables Tables() const;
  [[nodiscard]] int64_t Hard() const;
  bool SpendHard(int64_t amount);
  // Asks for a rewarded advert; the callback may come later, after the shop is gone it comes to nobody.
  bool ShowRewarded(Advertisement::AdvertisingPlacementType placement, Advertisement::TypeReward rewardType,
                    std::function<void(bool)> callback);
  [[nodiscard]] Bundle RollChest(const Data::ChestPackData& pack) const;
  // Credit, step the counter, announce: one opening of a chest pack, whatever paid for it.
  void OpenChest(const Data::ChestPackData& pack, const Bundle& roll);
  // The chest's next free or advert opening: now plus its wait, with the wait kept beside it.
  void StartChestWait(const Data::ChestPackData& pack);
  State::SpecialPackCurrentBoxData& SpecialPackEntry(const Data::SpecialPack& pack);
  void OpenSpecialPack(const Data::SpecialPack& pack, const SpecialHandler& handler);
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
  Signal<> onPurchased_;
  bool discountAvailable_ = false;
  Connection pricesConnection_;
  Connection postponedConnection_;
  Connection refundedConnection_;
  Connection succeedConnection_;
  Connection failedConnection_;
  // Cleared when the manager goes, so that a late store answer finds nobody.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace TW::RH::CoreLogic::Shop
