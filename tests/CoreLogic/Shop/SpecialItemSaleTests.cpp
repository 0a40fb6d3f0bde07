// The special item sale: what starts it, its end by time, its purchase and a purchase paid while the game
// was not waiting for it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/SpecialItemSale/Events/SpecialItemSaleEvents.h"
#include "CoreLogic/SpecialItemSale/SpecialItemSaleManager.h"
#include "CoreLogic/StoreWorld.h"

namespace TW::RH::Tests::Store {
namespace {

constexpr const char* kEpic = "red_cloak_armor";  // an Epic armour

struct SaleDevice : StoreDevice {
  explicit SaleDevice(float probability = 0.3f) { definitions = SaleDefinitions(probability); }
};

// A running game with a journal of sale events. The bus and the SaleEnded handler keep the address
// of this object's members, so it must not be copied or moved. The subscriptions come after
// Started(), so anything raised during the start is not in the journal.
struct SaleWorld {
  explicit SaleWorld(StoreDevice& device) : world(device) {
    world.Started();
    world.bus->SubscribeTo<&SaleWorld::Journal::OnStarted>(&journal);
    world.bus->SubscribeTo<&SaleWorld::Journal::OnAttempt>(&journal);
    ended = sale().SaleEnded.Connect([this] { journal.lines.push_back("ended"); });
  }
  [[nodiscard]] CL::SpecialItemSale::SpecialItemSaleManager& sale() const {
    return *world.Get<CL::SpecialItemSale::SpecialItemSaleManager>();
  }
  [[nodiscard]] CL::Inventory::InventoryManager& Inventory() const {
    return *world.Get<CL::Inventory::InventoryManager>();
  }
  void Add(const char* id) { Inventory().AddItem(CL::Inventory::InventoryItem(id, 1), true); }
  // The items whose purchase waits, in the order asked.
  [[nodiscard]] std::vector<std::string> Pending() const {
    std::vector<std::string> ids;
    for (const auto& p : sale().State().PurchasingItems) ids.push_back(p.ItemId);
    return ids;
  }
  void Wear(const char* id) { WearSaleItem(world, id); }
  // The journal is declared before the world and therefore destroyed after it, so the bus never
  // outlives the receiver it points to.
  struct Journal : CL::Events::Receiver {
    void OnStarted(const CL::SpecialItemSale::Events::SpecialItemSaleStartedEvent& e) {
      // An event without item data is written as "?" instead of being dereferenced, so the test
      // fails on the text and doesn't crash.
      lines.push_back("started " + e.Id + " " + (e.SaleItemData ? e.SaleItemData->ID() : std::string("?")));
    }
    void OnAttempt(const CL::Advertisement::Events::PaymentAttempt& e) {
      lines.push_back(fmt::format("attempt {} {} {} {} {}", e.ItemId, e.ItemName, e.Price, e.PaymentNumber,
                                  e.HasInternetConnection ? "online" : "offline"));
    }
    std::vector<std::string> lines;
  } journal;
  StoreWorld world;
  TW::RH::Common::Connection ended;
};

TEST(SpecialItemSale, OnlyASecondCopyOfAnEquippedItemArrivingAloneStartsASale) {
  SaleDevice device;
  {
    SaleWorld game(device);
    game.Add(kRare);
    game.Add(kRare);
    // Holding two copies isn't enough; without one of them equipped no sale starts.
    EXPECT_FALSE(game.sale().HasActiveSale()) << "two copies, none equipped";
  }
  SaleDevice second;
  SaleWorld game(second);
  // Wear leaves exactly one copy, equipped. The Add that follows brings the second and starts the
  // sale.
  game.Wear(kRare);
  EXPECT_FALSE(game.sale().HasActiveSale()) << "one copy";
  game.Add(kRare);
  ASSERT_TRUE(game.sale().HasActiveSale());
  // The sale is known by the item it sells, while GetSaleItemData gives the row for its price and
  // product: heavy_revolvers_1 is sold through sale_rare.
  EXPECT_EQ(game.sale().SaleItemId(), kRare);
  EXPECT_EQ(game.sale().TimeLeft(), 3600 * 1000);
  ASSERT_NE(game.sale().GetSaleItemData(), nullptr);
  EXPECT_EQ(game.sale().GetSaleItemData()->ID(), "sale_rare");
  EXPECT_EQ(game.journal.lines, (std::vector<std::string>{"started heavy_revolvers_1 sale_rare"}));
  // Ended by time, then a third copy starts nothing.
  game.world.SetNow(kStart + 3600 * 1000);
  // The sale lasts one hour, and a tick at exactly that hour ends it. The second tick, 1 ms later,
  // must not raise SaleEnded again.
  game.sale().Tick(CL::TimeManagement::Timestamp(kStart + 3600 * 1000));
  game.sale().Tick(CL::TimeManagement::Timestamp(kStart + 3600 * 1000 + 1));
  EXPECT_FALSE(game.sale().HasActiveSale());
  game.Add(kRare);
  EXPECT_FALSE(game.sale().HasActiveSale()) << "three copies";
  EXPECT_EQ(game.journal.lines, (std::vector<std::string>{"started heavy_revolvers_1 sale_rare", "ended"}))
      << "ended once";
}

TEST(SpecialItemSale, SeveralItemsAtOnceStartASaleAsOftenAsTheDrawsSayChoosingTheHigherRarity) {
  int started = 0;
  int expected = 0;
  for (int run = 0; run < 10; ++run) {
    SaleDevice device;
    SaleWorld game(device);
    // Set before any item is added, with the same seed as the mirror, so both produce the same
    // sequence. Wearing the items must use up no draw, or the sale's decision would no longer
    // match the mirror's first number.
    game.sale().SetRandom(std::make_shared<TW::RH::Common::SystemRandom>(77 + run));
    TW::RH::Common::SystemRandom mirror(77 + run);
    // A sale is expected when the first draw is at most 0.3: a draw of 0.25 counts and one of 0.35
    // doesn't.
    expected += mirror.NextDouble() <= 0.3 ? 1 : 0;
    game.Wear(kRare);
    game.Wear(kEpic);
    // Both second copies arrive in a single call, which is what makes this a case of several items
    // at once and brings the draw into play.
    game.Inventory().AddItems(
        {CL::Inventory::InventoryItem(kRare, 1), CL::Inventory::InventoryItem(kEpic, 1)});
    if (!game.sale().HasActiveSale()) continue;
    ++started;
    EXPECT_EQ(game.sale().SaleItemId(), kEpic) << "the higher rarity";
  }
  EXPECT_EQ(started, expected);
  // The seeds 77 to 86 have to give both results; if all runs went the same way, the comparison
  // with the mirror would say little.
  EXPECT_GT(started, 0);
  EXPECT_LT(started, 10);
}

TEST(SpecialItemSale, ABoughtSaleGrantsTheItemOnceAndAFailedOneKeepsRunning) {
  SaleDevice device;
  SaleWorld game(device);
  game.Wear(kRare);
  game.Add(kRare);
  ASSERT_TRUE(game.sale().HasActiveSale());
  std::vector<bool> answers;
  game.world.store->QueueOutcome(StoreOutcome::UserCancelled);
  game.sale().TryToBuySaleItem([&answers](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(game.sale().HasActiveSale()) << "a failed purchase leaves the sale running";
  // A cancelled payment will never be delivered, so its entry must be gone from the waiting items
  // while the sale itself stays open for another try.
  EXPECT_TRUE(game.Pending().empty());
  std::vector<int64_t> claimed;
  const auto claims = game.sale().RewardClaimed.Connect([&claimed](const auto&) { claimed.push_back(1); });
  game.sale().TryToBuySaleItem([&answers](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  // Two copies were held, one worn and one added, and the purchase adds the third.
  EXPECT_EQ(game.Inventory().ItemCount(kRare), 3);
  EXPECT_FALSE(game.sale().HasActiveSale());
  EXPECT_TRUE(game.Pending().empty());
  EXPECT_EQ(claimed.size(), 1u);
  EXPECT_EQ(game.world.journal->lines.back(), "completed sale_rare");
  // The sale ended with the purchase, so this call must do nothing: no answer, not even false.
  game.sale().TryToBuySaleItem([&answers](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers.size(), 2u) << "without a sale nothing is called back";
}

TEST(SpecialItemSale, EachPurchaseAskedOfTheStoreIsRecordedAsOnePaymentAttemptWithTheDevicesNetwork) {
  SaleDevice device;
  SaleWorld game(device);
  game.Wear(kRare);
  game.Add(kRare);
  ASSERT_TRUE(game.sale().HasActiveSale());
  // Drops the line about the sale's start, leaving only what the purchases write.
  game.journal.lines.clear();
  game.world.store->QueueOutcome(StoreOutcome::UserCancelled);
  game.sale().TryToBuySaleItem({});
  // Changed between two purchases in the same run, so the network state has to be read at each
  // attempt and not once at the start.
  device.network->reachability = CL::Advertisement::Events::NetworkReachability::None;
  game.sale().TryToBuySaleItem({});
  game.sale().TryToBuySaleItem({});
  // The row's id, its store id, its price text and its analytics index; raised once the store was asked,
  // so after an answer the store gives at once (the sale ends with the completed purchase).
  EXPECT_EQ(game.journal.lines,
            (std::vector<std::string>{"attempt sale_rare sale_item_rare 4,99 EUR 7 online", "ended",
                                      "attempt sale_rare sale_item_rare 4,99 EUR 7 offline"}))
      << "a cancelled and a completed purchase each once; none without a sale";
}

// The save text of the sale's state as older versions wrote it: a pending purchase as its bare item id.
std::string AsOlderSave(const std::string& text) {
  auto doc = nlohmann::ordered_json::parse(text);
  // Assignment takes its value by copy, so the id is read out before the object that holds it is
  // replaced. The transaction id is lost here, and the game must match such an entry to its
  // payment without it.
  for (auto& item : doc["PurchasingItems"]) item = item["ItemId"];
  return doc.dump();
}

TEST(SpecialItemSale, ADeferredPaymentGrantsItsPendingItemOnceAtTheNextStartAndOtherProductsLeaveIt) {
  for (const bool olderSave : {false, true}) {
    SCOPED_TRACE(olderSave ? "read from an older save" : "as saved");
    SaleDevice device;
    {
      SaleWorld game(device);
      game.Wear(kRare);
      game.Add(kRare);
      game.world.store->QueueOutcome(StoreOutcome::Pending);
      std::vector<bool> answers;
      game.sale().TryToBuySaleItem([&answers](bool ok) { answers.push_back(ok); });
      // A deferred payment answers false at once, just like a failure. What sets it apart is the
      // entry that stays among the waiting items.
      EXPECT_EQ(answers, (std::vector<bool>{false}));
      EXPECT_EQ(game.Pending(), (std::vector<std::string>{kRare}));
      // The entry carries the store's transaction id, so that a later settlement can find the item
      // it belongs to.
      EXPECT_EQ(game.sale().State().PurchasingItems.front().TransactionId,
                game.world.store->Ledger().back().TransactionId)
          << "tied to the transaction that waits";
      // Another product's purchase settles nothing of the sale.
      game.world.Shop().TryToBuyCoinPack(game.world.Catalogue().CoinPacks.at("coins_b"), {});
      EXPECT_EQ(game.Pending(), (std::vector<std::string>{kRare}));
      (void)device.saves->Save(false, {});
    }
    if (olderSave) {
      const std::string key(CL::SpecialItemSale::SpecialItemSaleManager::kFullTypeName);
      ASSERT_TRUE(device.saves->texts.contains(key));
      // The rewrite has to happen between the two runs: after the first has saved and before the
      // next loads the text.
      device.saves->texts[key] = AsOlderSave(device.saves->texts[key]);
    }
    {
      // Paid while the game was closed.
      CL::Shop::LocalStore store(device.settings, device.LedgerPath(), [&device] { return device.now; });
      ASSERT_TRUE(store.SettlePending(true));
    }
    // The first start grants the third copy and the second must leave it at three. The purchase
    // count stays at 1 for the same reason: a handled transaction isn't counted again.
    for (int start = 0; start < 2; ++start) {
      SaleWorld game(device);
      EXPECT_EQ(game.Inventory().ItemCount(kRare), 3) << "start " << start;
      EXPECT_TRUE(game.Pending().empty());
      EXPECT_EQ(game.world.Shop().GetPurchaseCount(std::string(kPackage) + ".sale_item_rare"), 1);
    }
  }
}

TEST(SpecialItemSale, AWaitingPaymentTheStoreTakesBackWhileTheGameRunsLeavesNothingPending) {
  SaleDevice device;
  {
    SaleWorld game(device);
    game.Wear(kRare);
    game.Add(kRare);
    game.world.store->QueueOutcome(StoreOutcome::Pending);
    game.sale().TryToBuySaleItem({});
    ASSERT_EQ(game.Pending(), (std::vector<std::string>{kRare}));
    // Settling with false means the payment did not go through. The running game must hear of it
    // and drop the entry without granting the item or waiting for a restart.
    ASSERT_TRUE(game.world.store->SettlePending(false));
    EXPECT_TRUE(game.Pending().empty()) << "nothing will be delivered for it";
    EXPECT_EQ(game.Inventory().ItemCount(kRare), 2);
    (void)device.saves->Save(false, {});
  }
  // The restart checks that the dropped entry doesn't come back from the save and that the
  // inventory still holds just the two copies.
  SaleWorld next(device);
  EXPECT_TRUE(next.Pending().empty());
  EXPECT_EQ(next.Inventory().ItemCount(kRare), 2);
}

// Both items are Epic armour, so looking up a waiting item by rarity would find red_cloak_armor
// first. Only the transaction id leads to the right one.
TEST(SpecialItemSale, APostponedPaymentGrantsTheItemOfItsOwnTransactionNotTheFirstOfItsRarity) {
  constexpr const char* kOtherEpic = "flame_armor";
  SaleDevice device;
  std::string firstTransaction;
  {
    SaleWorld game(device);
    // Two sales of Epic armour one after the other, each bought with a payment left waiting.
    for (const char* item : {kEpic, kOtherEpic}) {
      game.Wear(item);
      game.Add(item);
      ASSERT_EQ(game.sale().SaleItemId(), item);
      game.world.store->QueueOutcome(StoreOutcome::Pending);
      game.sale().TryToBuySaleItem({});
      // Kept from the first pass only; the second purchase must not overwrite it, as the refund
      // below needs the older transaction.
      if (firstTransaction.empty()) firstTransaction = game.world.store->Ledger().back().TransactionId;
      // The first sale ends at kStart + 1 h and the second, started then, at kStart + 2 h. The
      // comparison is of pointers, which works because the loop's list holds kEpic itself; an
      // equal text from elsewhere might not match.
      const int64_t end = kStart + 3600 * 1000 * (item == kEpic ? 1 : 2);
      game.world.SetNow(end);
      // The sale has to be over before the next item is added, so that the second item can start a
      // sale of its own.
      game.sale().Tick(CL::TimeManagement::Timestamp(end));
      ASSERT_FALSE(game.sale().HasActiveSale());
    }
    EXPECT_EQ(game.Pending(), (std::vector<std::string>{kEpic, kOtherEpic}));
    (void)device.saves->Save(false, {});
  }
  {
    // The first payment is taken back, the second goes through while the game is closed.
    CL::Shop::LocalStore store(device.settings, device.LedgerPath(), [&device] { return device.now; });
    // The refund comes first, so the payment settled next is the one for flame_armor.
    ASSERT_TRUE(store.Refund(firstTransaction));
    ASSERT_TRUE(store.SettlePending(true));
  }
  SaleWorld game(device);
  // Only flame_armor goes from two copies to three. The other item stays at two, and its entry is
  // cleared at this start even though the refund happened while the game was closed.
  EXPECT_EQ(game.Inventory().ItemCount(kOtherEpic), 3) << "the item its own transaction paid for";
  EXPECT_EQ(game.Inventory().ItemCount(kEpic), 2);
  EXPECT_TRUE(game.Pending().empty()) << "the refunded payment's item no longer waits";
}

}  // namespace
}  // namespace TW::RH::Tests::Store
