// The whole rules layer over the packed definitions with a small store catalogue, the local store with its
// ledger in a temporary folder, and a screen that records what purchases do to it. A new StoreWorld over
// the same device is the next start of the game: the saves and the ledger carry over.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Advertisement/INetworkReachability.h"
#include "CoreLogic/AppOpen/AppOpenManager.h"
#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Container/CoreAssembly.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/NoLevels.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/StoreReceipt.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "RulesLogSink.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests::Store {

namespace CL = TW::RH::CoreLogic;
using CL::Shop::StoreOutcome;

// Edits the packed definitions JSON into a test catalogue and wires a full set of managers, store
// and clock over it. State is split by lifetime: a StoreDevice holds what survives a start, while
// a StoreWorld borrows it and builds everything else anew. The constructor sets the managers up,
// and Started then runs the store's own start, so a test can look at the world between the two.
// Purchases leave their trace in three places: the journal's lines, the device's screen history
// and the currency amounts. Changes to a device's definitions or validator key count only for
// worlds built afterwards.
inline constexpr const char* kPackage = "com.tamberworks.roguehero";
inline constexpr int64_t kStart = 1798372800000;  // 2026-12-27 12:00 UTC
// In milliseconds like kStart and the clocks; the catalogue's offer times are in seconds, so the
// starter offer's 3600 is one kHour.
inline constexpr int64_t kHour = 3600000;

// Coin packs A (499, no price text) and B (100); a timed starter offer (50 hard, 1000 soft, one hour), an
// offer of the default hero and an untimed plain offer (10 soft); a premium chest of 10 soft prizes with a
// guarantee after 2; two plans of a subscription (instant 100 hard, daily 50 soft every 24 h); the no-ads
// product. A store hero (hero_3) joins the packed heroes.
inline std::string StoreDefinitions(bool noAdsOffered = true) {
  // The file is read and parsed on each call, so the edits below touch only this call's copy.
  auto doc = nlohmann::ordered_json::parse(ReadFile(ContentDir() / "Definitions" / "Definitions.json"));
  for (auto& record : doc["container"]) {
    // A record without a "$type" string throws here, as null does not convert to a string.
    const std::string type = record["$type"];
    if (type == "TW.RH.CoreLogic.Data.IapDataContainer") {
      // The whole record is replaced, so no packed product stays on sale, and the new text has to
      // bring its own "$type" to be recognised again.
      record = nlohmann::ordered_json::parse(R"({"$type":"TW.RH.CoreLogic.Data.IapDataContainer",
        "coinPacks":[{"id":"coins_a","store_id":"coins_a","coin_reward":499},
                     {"id":"coins_b","store_id":"coins_b","default_store_price":"1,99 $","coin_reward":100}],
        "offerPacks":[{"id":"starter","store_id":"offer_starter","parameters":{"HardCurrency":50,"SoftCurrency":1000},"time":3600},
                      {"id":"hero_offer","store_id":"offer_hero","parameters":{"hero_1":1},"time":0},
                      {"id":"plain","store_id":"offer_plain","parameters":{"SoftCurrency":10},"time":0}],
        "premiumChestPacks":[{"id":"premium","store_id":"premium_chest","count":1,"multiple_buys_count":10,
                              "parameters":{"SoftCurrency":1},"guaranteed_count":2,"guaranteed_rewards":{"HardCurrency":1}}],
        "battlePassPacks":[],"packsData":[],
        "subscriptions":[{"id":"sub_month","store_id":"sub_month"},{"id":"sub_year","store_id":"sub_year"}],
        "subscriptionCommonData":{"InstantReward":{"HardCurrency":100},"DailyReward":{"SoftCurrency":50},
          "DailyRewardUpdateHours":24,"InstantRewardLocalizationKey":"Subscription_instant","DailyRewardLocalizationKey":"Subscription_daily"},
        "noAdsInAppDatas":[{"id":"no_ads","store_id":"no_ads"}],"noAdsCommonData":{"isActive":true},
        "mergeOfferData":[],"specialItemSaleData":{"probability":0,"duration":0,"excludedItems":[]},
        "specialItemsSaleItemsData":[]})");
      // With noAdsOffered false the product stays in noAdsInAppDatas and only the common switch
      // goes off.
      record["noAdsCommonData"]["isActive"] = noAdsOffered;
    } else if (type == "TW.RH.CoreLogic.Heroes.Data.HeroesData") {
      // A copy, not a reference, because push_back below may move the array's rows. The packed
      // data needs at least two rows: indexing past the end of a mutable array adds nulls instead
      // of failing.
      auto stats = record["heroStats"][1];
      stats["id"] = "hero_3";
      stats["defaultSkin"] = "hero_3_default";
      record["heroStats"].push_back(stats);
      // The inner pairs each begin with a string, so the list becomes an object and not an array
      // of arrays.
      record["priceData"].push_back({{"id", "hero_3"}, {"store_id", "hero_3"}, {"priceKind", 5}});
    } else if (type == "TW.RH.CoreLogic.Heroes.Data.SkinsCommonData") {
      // The same id as defaultSkin in the hero's stats above; the two must change together.
      record["skins"].push_back({{"id", "hero_3_default"}, {"targetHeroId", "hero_3"}});
    }
  }
  // The packed offers name the packed offer packs, which this catalogue replaces.
  auto& records = doc["container"];
  for (auto it = records.begin(); it != records.end();) {
    // erase already returns the record after the removed one, so the step forward is taken only
    // for a kept record; otherwise the second of two neighbouring matches would be skipped.
    it = (*it)["$type"] == "TW.RH.CoreLogic.Offer.Data.OfferDataContainer" ? records.erase(it) : it + 1;
  }
  // Appended once the loops are over, as growing the array could invalidate the iterators and
  // references they use.
  doc["container"].push_back(
      nlohmann::ordered_json::parse(R"({"$type":"CoreLogic.AppOpen.Data.AppOpenDataContainer",
    "loadingData":{"Cooldown":3600,"ShowAfterReEntryForTheDay":0,"IsActive":true},
    "reOpenData":{"Cooldown":30,"ReOpenCountBeforeShowing":2,"IsActive":true}})"));
  return doc.dump();
}

// What a purchase does to the screen, in order.
class FakeScreen : public CL::Shop::IPurchaseScreen {
 public:
  [[nodiscard]] float TimeScale() const override { return timeScale; }
  // The scale is written in tenths, cut to a whole number, to keep the text short and exact: 1.0
  // gives "scale 10", 0 gives "scale 0".
  void SetTimeScale(float scale) override {
    timeScale = scale;
    history.push_back("scale " + std::to_string(static_cast<int>(scale * 10)));
  }
  void ShowBlocker() override {
    blocker = true;
    history.push_back("blocker on");
  }
  void HideBlocker() override {
    blocker = false;
    history.push_back("blocker off");
  }
  float timeScale = 1.0f;
  bool blocker = false;
  // Belongs to the device's screen, so a second world on the same device adds to the lines of the
  // first.
  std::vector<std::string> history;
};

// What outlives a start: the saves, the store's ledger and settings, the clock and the screen.
// The device's network as the shop's payment attempts read it.
struct FakeNetwork final : CL::Advertisement::INetworkReachability {
  [[nodiscard]] CL::Advertisement::Events::NetworkReachability Reachability() const override {
    return reachability;
  }
  // Read afresh at each call, so a test can change it while a world is running.
  CL::Advertisement::Events::NetworkReachability reachability =
      CL::Advertisement::Events::NetworkReachability::LocalNetwork;
};

// Must outlive each StoreWorld built on it. Members are initialised in the order declared, and
// validatorKey copies the signing key, so settings has to stay above it. As a copy it does not
// follow a later change to settings.SigningKey.
struct StoreDevice {
  std::shared_ptr<TextStateProvider> saves = std::make_shared<TextStateProvider>();
  TempDir dir{"store"};
  CL::Shop::LocalStoreSettings settings = [] {
    CL::Shop::LocalStoreSettings s;
    s.SigningKey = "test-signing-key";
    // Keyed by the package, a dot and the store id. It differs from the catalogue's "1,99 $" for
    // the same pack, so a test can tell which of the two prices is shown.
    s.Prices["com.tamberworks.roguehero.coins_b"] = "2,49 EUR";
    return s;
  }();
  int64_t now = kStart;
  std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
  std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
  // To use another catalogue, assign StoreDefinitions(false) or SaleDefinitions() here before
  // building the world, which parses this text in its constructor.
  std::string definitions = StoreDefinitions();
  // The key the game checks receipts with; the store's own unless a test forges.
  std::string validatorKey = settings.SigningKey;

  [[nodiscard]] std::filesystem::path LedgerPath() const { return dir.Path() / "LocalStoreLedger.jsonl"; }
};

// Every bus record of purchases, in the order raised.
class StoreJournal : public CL::Events::Receiver {
 public:
  // The handlers are bound to this object's address, so it must not move while subscribed;
  // StoreWorld keeps it behind a unique_ptr.
  explicit StoreJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&StoreJournal::OnHard>(this);
    bus.SubscribeTo<&StoreJournal::OnBoughtHard>(this);
    bus.SubscribeTo<&StoreJournal::OnCompleted>(this);
    bus.SubscribeTo<&StoreJournal::OnFailed>(this);
    bus.SubscribeTo<&StoreJournal::OnDuplicate>(this);
    bus.SubscribeTo<&StoreJournal::OnNoAds>(this);
    bus.SubscribeTo<&StoreJournal::OnSubscription>(this);
    bus.SubscribeTo<&StoreJournal::OnPopup>(this);
    bus.SubscribeTo<&StoreJournal::OnOfferOver>(this);
  }
  std::vector<std::string> lines;
  // The full events behind the "popup" lines, in the same order, for checks that need more than
  // the localization key.
  std::vector<CL::Rewards::RewardPopupEvent> popups;

 private:
  void OnHard(const CL::Currency::Events::HardCurrencyBoughtEvent& e) {
    lines.push_back("hard bought " + std::to_string(e.Amount));
  }
  void OnBoughtHard(const CL::Shop::Events::BoughtHardInStoreEvent&) { lines.push_back("bought in store"); }
  void OnCompleted(const CL::Shop::Events::InAppPurchaseCompletedEvent& e) {
    lines.push_back("completed " + (e.Iap.StoreEntity ? e.Iap.StoreEntity->ID() : std::string("?")));
  }
  void OnFailed(const CL::Shop::Events::InAppPurchaseFailedEvent& e) {
    // Without an error message the line is "failed " with its trailing space, which an expected
    // text has to include.
    lines.push_back("failed " + e.Iap.ErrorMessage.value_or(""));
  }
  void OnDuplicate(const CL::DuplicateTransactionEvent& e) { lines.push_back("duplicate " + e.ProductId); }
  void OnNoAds(const CL::NoAds::NoAdsInAppActivatedEvent&) { lines.push_back("no ads"); }
  void OnSubscription(const CL::SubscriptionEvent& e) {
    lines.push_back("subscribed " + (e.SubscriptionData ? e.SubscriptionData->ID() : std::string("?")));
  }
  void OnPopup(const CL::Rewards::RewardPopupEvent& e) {
    lines.push_back("popup " + e.LocalizationKey);
    popups.push_back(e);
  }
  void OnOfferOver(const CL::Shop::Events::OfferTimeIsOverEvent& e) {
    lines.push_back("offer over " + (e.Data ? e.Data->ID() : std::string("?")));
  }
};

// Collects the rules layer's error and warning lines.
class StoreLog {
 public:
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

 private:
  // Declared after the two vectors, so it is built last and destroyed first, and the callback
  // never reaches a vector that is gone. Other log types are dropped.
  const TW::RH::Tests::RulesLogSink sink_{[this](TW::RH::Common::LogType type, std::string_view message) {
    if (type == TW::RH::Common::LogType::Error) errors.emplace_back(message);
    if (type == TW::RH::Common::LogType::Warning) warnings.emplace_back(message);
  }};
};

class StoreWorld {
 public:
  explicit StoreWorld(StoreDevice& device) : device_(device) {
    definitions_ = std::make_shared<const CL::Common::Definitions>(
        CL::Common::Definitions::FromJson(device.definitions));
    bus = std::make_shared<CL::Events::EventManager>();
    // Subscribed before the core exists, so events raised while the managers are set up are
    // recorded too.
    journal = std::make_unique<StoreJournal>(*bus);
    time_ = std::make_shared<CL::TimeManagement::SharedLogicTime>();
    time_->LockTime(device.now);
    // The store's clock reads device.now through the reference at each call, while the rules use
    // time_, which has to be locked to the same moment separately.
    store = std::make_shared<CL::Shop::LocalStore>(device.settings, device.LedgerPath(),
                                                   [&device] { return device.now; });
    CL::Container::CoreLogicSettings settings;
    settings.Assemblies = {&CL::Container::CoreAssembly::Get()};
    settings.AllData = definitions_;
    settings.Config = std::make_shared<CL::Configurations::MainConfig>();
    settings.Time = std::make_shared<CL::TimeManagement::TimeTool>(time_, settings.Config, nullptr);
    settings.EventManager = bus;
    settings.StateProvider = device.saves;
    CL::Container::ServiceCollection presentation;
    presentation.AddInstance<CL::DataLoading::ILevelDataLoader>(std::make_shared<NoLevels>());
    // The same instance as the public member, so what a test does to store is what the managers
    // see.
    presentation.AddInstance<CL::Shop::LocalStore>(store);
    // Takes validatorKey rather than the store's signing key; giving the device a different one
    // makes the two sides disagree about a receipt's signature.
    presentation.AddInstance<const CL::Shop::ReceiptValidator>(
        std::make_shared<const CL::Shop::ReceiptValidator>(device.validatorKey));
    presentation.AddInstance<const CL::Shop::StoreIdentity>(
        std::make_shared<const CL::Shop::StoreIdentity>(CL::Shop::StoreIdentity{kPackage}));
    presentation.AddInstance<CL::Shop::IPurchaseScreen>(device.screen);
    presentation.AddInstance<CL::Advertisement::INetworkReachability>(device.network);
    core = std::make_unique<CL::Container::CoreLogicManager>(std::move(settings), presentation);
    // EXPECT and not ASSERT, since a fatal assertion returns and does not compile in a
    // constructor. The set-up below therefore still runs after a failure here.
    EXPECT_FALSE(core->FailedToGetManagerServices);
    core->SetupManagers();
  }

  // The end of start-up: the store starts and delivers what was paid and not granted.
  StoreWorld& Started() {
    // The callback writes the device's saves, which the next world on it reads. It captures this,
    // so the world has to be alive whenever it is called.
    core->PostInitPurchases([this](const std::string&) { (void)device_.saves->Save(false, {}); });
    return *this;
  }

  template <class T>
  [[nodiscard]] std::shared_ptr<T> Get() const {
    return core->GetServiceProvider()->GetRequiredService<T>();
  }
  // The shared pointer ends with this call, so the reference rests on the container's own hold on
  // the manager; do not keep it beyond the world.
  [[nodiscard]] CL::Shop::ShopManager& Shop() const { return *Get<CL::Shop::ShopManager>(); }
  [[nodiscard]] CL::Shop::IAPManager& Iap() const { return *Get<CL::Shop::IAPManager>(); }
  [[nodiscard]] int64_t Hard() const {
    return Get<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  }
  [[nodiscard]] int64_t Soft() const {
    return Get<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  }
  // Moves both clocks together. Setting device.now alone would leave the rules at the old time.
  // SetNow(kStart + kHour) passes the whole length of a starter offer begun at kStart.
  void SetNow(int64_t ms) {
    device_.now = ms;
    time_->LockTime(ms);
  }
  [[nodiscard]] const CL::Data::IapDataContainer& Catalogue() const {
    // Not checked for null, so the definitions have to contain the record; StoreDefinitions
    // replaces it in place and never removes it.
    return *definitions_->Find<CL::Data::IapDataContainer>();
  }

  // Destruction runs in reverse: the core goes first, then the store and the journal, and this
  // pointer to the bus last.
  std::shared_ptr<CL::Events::EventManager> bus;
  std::unique_ptr<StoreJournal> journal;
  std::shared_ptr<CL::Shop::LocalStore> store;
  std::unique_ptr<CL::Container::CoreLogicManager> core;

 private:
  StoreDevice& device_;
  std::shared_ptr<const CL::Common::Definitions> definitions_;
  std::shared_ptr<CL::TimeManagement::SharedLogicTime> time_;
};

inline constexpr const char* kRare = "heavy_revolvers_1";  // a Rare weapon

// Sale rows for Rare and Epic items, sold under store ids that differ from the rows' ids.
inline std::string SaleDefinitions(float probability = 0.3f) {
  // Starts from the store catalogue, whose sale probability is 0 and sale rows empty, and fills in
  // just those two parts.
  auto doc = nlohmann::ordered_json::parse(StoreDefinitions());
  for (auto& record : doc["container"]) {
    if (record["$type"] != "TW.RH.CoreLogic.Data.IapDataContainer") continue;
    record["specialItemSaleData"] = {
        {"probability", probability}, {"duration", 3600}, {"excludedItems", {"flame_bow"}}};
    // Only the rare row carries a price text and an analytics index; the epic one leaves both out,
    // so both shapes are present.
    record["specialItemsSaleItemsData"] = nlohmann::ordered_json::parse(
        R"([{"id":"sale_rare","store_id":"sale_item_rare","rarity":2,"multiplier":1,"default_store_price":"4,99 EUR",
             "analytics_index":"7"},
            {"id":"sale_epic","store_id":"sale_item_epic","rarity":3,"multiplier":1}])");
  }
  return doc.dump();
}

// The item worn in the first place of its kind, whatever was worn there.
inline void WearSaleItem(const StoreWorld& world, const char* id) {
  auto& inventory = *world.Get<CL::Inventory::InventoryManager>();
  auto view = inventory.CreateEquipmentItemInfo(
      inventory.AddItem(CL::Inventory::InventoryItem(id, 1), true).Equipment);
  auto equipment = world.Get<CL::Equipment::EquipmentManager>();
  const auto place = CL::Equipment::EquipmentManager::PlacesOf(view.Data->Kind()).front();
  // Clears the place first, so that the new item does not meet one worn there before.
  equipment->Unequip(place);
  equipment->Equip(view, place);
  // Looks the item up by id, not by this one copy. A failure ends only this function; the calling
  // test carries on.
  ASSERT_TRUE(inventory.IsEquippedBy(id)) << id;
}

}  // namespace TW::RH::Tests::Store
