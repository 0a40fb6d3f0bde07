// Real-money purchases through the local store: one row per way a purchase can end, each checked for what
// is granted, the records raised in order, the ledger, and the screen given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CoreLogic/StoreWorld.h"

#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/SpecialItemSale/SpecialItemSaleManager.h"

namespace TW::RH::Tests::Store {
namespace {

using CL::Shop::TransactionState;
using Texts = std::vector<std::string>;

// The store knows the coin pack by this package-prefixed id, while the catalogue and the journal's
// "completed" line use plain "coins_a". Expectations must pick the right one of the two.
const std::string kCoinsA = std::string(kPackage) + ".coins_a";

// Keeps the ledger's own order and gives one state per entry, so comparing the result also catches
// a missing or an extra transaction.
std::vector<TransactionState> States(const CL::Shop::LocalStore& store) {
  std::vector<TransactionState> states;
  for (const auto& entry : store.Ledger()) states.push_back(entry.State);
  return states;
}

// What one row does and what must hold afterwards. The same expectations are partly reused after a
// restart, so `hard` and `ledger` must describe a settled result and not a passing one.
struct OutcomeRow {
  const char* name;
  // Runs the purchase (and whatever follows it) on a started world; may restart through `restart`.
  std::function<void(StoreDevice&, std::unique_ptr<StoreWorld>&)> act;
  // The balance after `act`: 0 where nothing is granted and 998 after a paid coins_a, although the
  // journal line for that purchase says 499. Both numbers are checked, each in its own place.
  int64_t hard;
  // The whole journal of the world that `act` leaves in place, compared in order, so an unexpected
  // extra line fails the row as well.
  Texts lines;
  // Empty where the purchase ends without a recorded transaction, as after a cancel, an error or a
  // duplicate. A payment that is recorded but not granted still has its entry here.
  std::vector<TransactionState> ledger;
  bool heroOwned = false;
};

// Passes an empty callback, so the outcome can be seen only through the balance, the journal and
// the ledger.
void BuyCoinsA(StoreWorld& world) {
  world.Shop().TryToBuyCoinPack(world.Catalogue().CoinPacks.at("coins_a"), {});
}

// Each row gets a fresh device and a started world, runs its `act`, and is checked twice: on the
// world `act` leaves and on a second one started from the same device. A grant that was not saved,
// or a transaction applied again at start, shows only in the second check.
TEST(Store, EveryWayAPurchaseEndsGrantsOnceOrNothingAndGivesTheScreenBack) {
  const OutcomeRow rows[] = {
      {"success",
       [](StoreDevice&, auto& world) { BuyCoinsA(*world); },
       998,
       {"hard bought 499", "bought in store", "completed coins_a"},
       {TransactionState::Acknowledged}},
      {"user cancel",
       [](StoreDevice&, auto& world) {
         // The outcome must be queued before the purchase, since the store takes it when the
         // request arrives. The success row queues nothing and still ends Acknowledged, so paying
         // is what the store does by default.
         world->store->QueueOutcome(StoreOutcome::UserCancelled);
         BuyCoinsA(*world);
       },
       0,
       {"failed UserCancelled"},
       {}},
      {"error reason",
       [](StoreDevice&, auto& world) {
         // The store's general Error reaches the journal as PaymentDeclined, so the text expected
         // below differs from the outcome's name.
         world->store->QueueOutcome(StoreOutcome::Error);
         BuyCoinsA(*world);
       },
       0,
       {"failed PaymentDeclined"},
       {}},
      {"duplicate of a hero product",
       [](StoreDevice&, auto& world) {
         // A duplicate is reported as a failure and yet leaves the hero owned: the "duplicate
         // hero_3" line comes first, then the failure, with no coins and no ledger entry. This is
         // the one row that sets `heroOwned`.
         world->store->QueueOutcome(StoreOutcome::DuplicateTransaction);
         // `world` is an `auto` parameter, so `Get` is a dependent name and needs the `template`
         // keyword to be parsed as a template call.
         const auto heroes = world->template Get<CL::Heroes::HeroesManager>();
         world->Shop().TryToBuyHero(heroes->GetPriceData("hero_3"), {});
       },
       0,
       {"duplicate hero_3", "failed DuplicateTransaction"},
       {},
       true},
      {"product unavailable",
       [](StoreDevice&, auto& world) {
         // The store still lists the product but will not sell it. The message carries the
         // prefixed store id, unlike the one for a product it does not know.
         world->store->SetUnavailable(kCoinsA, true);
         BuyCoinsA(*world);
       },
       0,
       {"failed Product '" + kCoinsA + "' is unavailable to purchase"},
       {}},
      {"product unknown",
       [](StoreDevice&, auto& world) {
         // Here the store has no such product at all, and the message names the config id
         // "coins_a" instead of the store id.
         world->store->Forget(kCoinsA);
         BuyCoinsA(*world);
       },
       0,
       {"failed Cannot find product: coins_a in store controller"},
       {}},
      {"second request while one is with the store",
       [](StoreDevice&, auto& world) {
         // Wait leaves the first request open, so the second is refused at once. That is why its
         // failure line stands before the grant of the first, and why there is one ledger entry
         // and not two.
         world->store->QueueOutcome(StoreOutcome::Wait);
         BuyCoinsA(*world);
         BuyCoinsA(*world);
         // A failed ASSERT returns from this lambda only; the checks in the loop below still run
         // for the row.
         ASSERT_TRUE(world->store->AnswerWaiting(StoreOutcome::Success));
       },
       998,
       {"failed Multiple simultaneous purchases!", "hard bought 499", "bought in store", "completed coins_a"},
       {TransactionState::Acknowledged}},
      {"pending, then paid",
       [](StoreDevice&, auto& world) {
         // The purchase first ends as a failure with PaymentPending, which frees the screen.
         // Settling it later grants through the same three journal lines as a purchase paid at
         // once.
         world->store->QueueOutcome(StoreOutcome::Pending);
         BuyCoinsA(*world);
         ASSERT_TRUE(world->store->SettlePending(true));
       },
       998,
       {"failed PaymentPending", "hard bought 499", "bought in store", "completed coins_a"},
       {TransactionState::Acknowledged}},
      {"pending, then refunded",
       [](StoreDevice&, auto& world) {
         // A pending payment that falls through adds no second journal line, but its entry stays
         // in the ledger as Refunded, so a later start finds nothing to grant.
         world->store->QueueOutcome(StoreOutcome::Pending);
         BuyCoinsA(*world);
         ASSERT_TRUE(world->store->SettlePending(false));
       },
       0,
       {"failed PaymentPending"},
       {TransactionState::Refunded}},
      {"killed after the payment, before the save",
       [](StoreDevice& device, auto& world) {
         // With saves dead the grant cannot be stored, so the store must not be told that it was.
         // The entry stays at Paid, and that state is what lets the next start pick the purchase
         // up again.
         device.saves->killed = true;
         BuyCoinsA(*world);
         EXPECT_EQ(States(*world->store), std::vector{TransactionState::Paid}) << "not acknowledged";
         // The old world goes while saves are still dead, so nothing it might write on the way out
         // reaches the device. Reviving saves first could let the lost grant through and spoil the
         // row.
         world.reset();
         device.saves->killed = false;
         world = std::make_unique<StoreWorld>(device);
         // Starting finds the Paid entry, grants it and acknowledges it, with the journal lines of
         // an ordinary purchase.
         world->Started();
       },
       998,
       {"hard bought 499", "bought in store", "completed coins_a"},
       {TransactionState::Acknowledged}},
      {"tampered receipt",
       [](StoreDevice& device, auto& world) {
         // The key is changed before the world is rebuilt, so the new world checks receipts with a
         // key they were not signed with. The payment stays at Paid with nothing granted, and the
         // restart below agrees because the device keeps the changed key.
         device.validatorKey = "another-key";
         world = std::make_unique<StoreWorld>(device);
         world->Started();
         BuyCoinsA(*world);
       },
       0,
       {"failed the receipt's signature is wrong"},
       {TransactionState::Paid}},
      {"replayed transaction",
       [](StoreDevice&, auto& world) {
         // Keeps the result of a real purchase so that the very same transaction can be announced
         // a second time.
         CL::Shop::IapResult paid;
         world->Shop().TryToBuyCoinPack(world->Catalogue().CoinPacks.at("coins_a"),
                                        [&paid](const CL::Shop::IapResult& r, auto) { paid = r; });
         // Emits the finished purchase again as a postponed one. A second grant would show as a
         // higher balance and as repeated journal lines, neither of which the row allows.
         world->Iap().OnPostponedPurchase.Emit(kCoinsA, paid);
       },
       998,
       {"hard bought 499", "bought in store", "completed coins_a"},
       {TransactionState::Acknowledged}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The device holds the saves, the ledger and the screen, so it is declared before the worlds
    // and outlives each of them.
    StoreDevice device;
    StoreLog log;
    // Held by pointer because a row may end this world and put another in its place; the checks
    // below read whichever one is current.
    auto world = std::make_unique<StoreWorld>(device);
    world->Started();
    row.act(device, world);
    EXPECT_EQ(world->Hard(), row.hard);
    EXPECT_EQ(world->journal->lines, row.lines);
    EXPECT_EQ(States(*world->store), row.ledger);
    // Read from the device's screen and not from the world, so the check also holds for rows that
    // replaced the world halfway.
    EXPECT_EQ(device.screen->timeScale, 1.0f) << "time scale restored";
    EXPECT_FALSE(device.screen->blocker) << "blocker hidden";
    // A purchase left open here would make the next request fail as a simultaneous one.
    EXPECT_FALSE(world->Iap().HasCurrentPurchase());
    // Checked in every row, so a coin purchase that handed out the hero by mistake would fail too.
    EXPECT_EQ(world->Get<CL::Heroes::HeroesManager>()->GetHeroState("hero_3")->IsBought, row.heroOwned);
    // The next start from the save files and the ledger agrees, and grants nothing again.
    world.reset();
    // Built from the same device once the old world is gone, so what it knows comes from the
    // device alone. For the success row that means 998 again: less would be a lost save, more a
    // second grant.
    StoreWorld next(device);
    next.Started();
    EXPECT_EQ(next.Hard(), row.hard) << "after a restart";
    EXPECT_EQ(States(*next.store), row.ledger) << "after a restart";
  }
}

// The store's catalogue with an offer for the plain pack and the sale's rows.
std::string CommitDefinitions() {
  // An ordered document keeps keys as they were inserted, so "$type" stays the first key of the
  // added container when it is dumped. The offer's id "plain" has to match the offer pack of that
  // name, since the rows look up both by it.
  auto doc = nlohmann::ordered_json::parse(SaleDefinitions());
  doc["container"].push_back(
      nlohmann::ordered_json::parse(R"({"$type":"TW.RH.CoreLogic.Offer.Data.OfferDataContainer",
    "commonData":{"offerShowingCooldown":600},"colors":[],
    "offers":[{"id":"plain","triggerId":"t_start","isActive":true}],"specialOffers":[],"conditions":[],
    "triggers":[{"id":"t_start","triggerType":3}]})"));
  return doc.dump();
}

// The process dies right after the save that is the purchase's commit, the one the store is told after:
// every record the purchase changed is in it (what the handler grants and what its notices keep, such as the
// analytics counters and an offer's purchase count), so the next start has all of it once.
TEST(Store, APurchaseCommitsEverythingItChangesInTheSetTheStoreIsToldAfter) {
  // `buy` runs in the world whose saves stop after the commit; `granted` is asked only of the next
  // world. A row therefore passes on what reached the save, not on what memory held.
  struct Row {
    const char* name;
    std::function<void(StoreWorld&)> buy;
    std::function<bool(StoreWorld&)> granted;
    // Saves the purchase writes before the store is asked (the sale's pending item).
    int savesBefore = 0;
  };
  const Row rows[] = {
      {"coin pack", BuyCoinsA, [](StoreWorld& w) { return w.Hard() == 998; }},
      {"offer pack",
       [](StoreWorld& w) { w.Shop().TryToBuyOfferPack(w.Catalogue().OfferPacks.at("plain"), {}); },
       [](StoreWorld& w) { return w.Soft() == 10; }},
      {"premium chest",
       [](StoreWorld& w) {
         w.Shop().TryToBuyPremiumChestPackForReal(w.Catalogue().PremiumChestPacks.at("premium"), {});
       },
       [](StoreWorld& w) { return w.Soft() > 0; }},
      {"subscription",
       [](StoreWorld& w) {
         // Subscriptions and the removal of ads are bought through their own managers and not
         // directly through the shop, so these rows cover their commits as well.
         w.Get<CL::Subscription::SubscriptionStateManager>()->Buy(
             w.Catalogue().Subscriptions.at("sub_month"));
       },
       [](StoreWorld& w) {
         // Both effects are needed: the subscription itself and the 100 hard currency that comes
         // with it must sit in the same commit.
         return w.Get<CL::Subscription::SubscriptionStateManager>()->HasSubscription() && w.Hard() == 100;
       }},
      {"no ads", [](StoreWorld& w) { w.Get<CL::NoAds::NoAdsManager>()->BuyNoAdsInAppPurchase("no_ads"); },
       [](StoreWorld& w) { return w.Get<CL::NoAds::NoAdsManager>()->IsBoughtInApp(); }},
      {"an entity its handler grants",
       [](StoreWorld& w) {
         // Here the purchase's callback does the granting. The commit must come after the callback
         // has run, or the hero would be paid for and acknowledged but absent after the restart.
         const auto heroes = w.Get<CL::Heroes::HeroesManager>();
         for (const auto* hero : heroes->GetStoreEntities()) {
           if (hero->ID() != "hero_3") continue;
           w.Shop().TryToBuyHero(*hero, [heroes, hero](const auto*, bool paid, const auto&) {
             // The callback also hears of failures, so it grants only when `paid` is true.
             if (paid) heroes->ApplyPostponedPurchase(*hero);
           });
         }
       },
       [](StoreWorld& w) { return w.Get<CL::Heroes::HeroesManager>()->GetHeroState("hero_3")->IsBought; }},
      {"an offer pack from its window, which shows the reward once told",
       [](StoreWorld& w) {
         // The callback only shows the reward and grants nothing. The row checks that the purchase
         // count is in the commit along with the currency.
         w.Shop().TryToBuyOfferPack(
             w.Catalogue().OfferPacks.at("plain"), [&w](const auto& result, auto reward) {
               if (result.IsSuccess())
                 w.bus->PushEvent(CL::Rewards::RewardPopupEvent{std::move(reward), false, {}, {}});
             });
       },
       [](StoreWorld& w) {
         // The offer's state may be absent, so the pointer is tested before its count is read.
         const auto* offer = w.Get<CL::Offer::OfferManager>()->GetOfferState("plain");
         return w.Soft() == 10 && offer != nullptr && offer->BuyCount == 1;
       }},
      {"the sale item",
       [](StoreWorld& w) {
         auto& sale = *w.Get<CL::SpecialItemSale::SpecialItemSaleManager>();
         // By the time the buyer is told, the sale must already be over, so that its end belongs
         // to the commit and not to something done afterwards.
         sale.TryToBuySaleItem(
             [&sale](bool ok) { EXPECT_TRUE(ok && !sale.HasActiveSale()) << "told after the end"; });
       },
       [](StoreWorld& w) {
         // The worn item, the one found again and the one bought make 3. The ended sale and the
         // emptied pending list must be saved with them, or the next start would still see an
         // unfinished purchase.
         const auto& sale = *w.Get<CL::SpecialItemSale::SpecialItemSaleManager>();
         return w.Get<CL::Inventory::InventoryManager>()->ItemCount(kRare) == 3 && !sale.HasActiveSale() &&
                sale.State().PurchasingItems.empty();
       },
       1},
  };
  // Order matters in this loop: set up the sale, start the countdown to the kill, buy, compare the
  // saves, drop the world, revive the saves, and only then start the next world.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    StoreDevice device;
    device.definitions = CommitDefinitions();
    auto world = std::make_unique<StoreWorld>(device);
    world->Started();
    // The sale runs for a worn item found a second time.
    WearSaleItem(*world, kRare);
    world->Get<CL::Inventory::InventoryManager>()->AddItem(CL::Inventory::InventoryItem(kRare, 1), true);
    // Without a running sale the last row would have nothing to buy, so the setup is asserted
    // before the countdown begins.
    ASSERT_TRUE(world->Get<CL::SpecialItemSale::SpecialItemSaleManager>()->HasActiveSale());
    // Lets just the purchase's own saves through: 1 for most rows, and 1 + 1 = 2 for the sale,
    // whose pending item is saved before the store is asked. It is set after the setup above, so
    // that saves made there do not use up the count.
    device.saves->savesBeforeKill = 1 + row.savesBefore;
    row.buy(*world);
    // Acknowledged although saves are dead by now: the commit landed first and the store was told
    // after it.
    EXPECT_EQ(States(*world->store), std::vector{TransactionState::Acknowledged});
    // Compares each registered record's saved text with its present one. A record changed after
    // the commit differs here, and the message names its key even if `granted` would not have
    // noticed.
    for (const auto& [key, state] : device.saves->registered)
      EXPECT_EQ(device.saves->texts[key], device.saves->CurrentText(key))
          << key << " changed after the commit";
    world.reset();
    device.saves->killed = false;
    // Minus one switches the countdown off, so the next world can save freely.
    device.saves->savesBeforeKill = -1;
    StoreWorld next(device);
    next.Started();
    EXPECT_TRUE(row.granted(next));
    EXPECT_EQ(States(*next.store), std::vector{TransactionState::Acknowledged});
  }
}

// An offer paid while the game was closed counts against its limit as one bought at once.
TEST(Store, AnOfferPaidWhileTheGameWasClosedCountsAgainstItsLimitOnce) {
  StoreDevice device;
  device.definitions = CommitDefinitions();
  {
    StoreWorld world(device);
    world.Started();
    // The payment is still open when this world ends, and the callback of the purchase ends with
    // it.
    world.store->QueueOutcome(StoreOutcome::Pending);
    world.Shop().TryToBuyOfferPack(world.Catalogue().OfferPacks.at("plain"), {});
  }
  StoreWorld next(device);
  next.Started();
  // Settled in a world that never asked for this purchase, so the reward and the count have to
  // come from the transaction's product alone.
  ASSERT_TRUE(next.store->SettlePending(true));
  EXPECT_EQ(next.Soft(), 10);
  const auto* offer = next.Get<CL::Offer::OfferManager>()->GetOfferState("plain");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->BuyCount, 1);
}

TEST(Store, APurchaseStandsTheGameStillBehindTheBlockerUntilTheStoreAnswers) {
  StoreDevice device;
  // A scale other than 1 tells restoring the earlier value apart from simply setting normal speed.
  device.screen->timeScale = 0.5f;
  StoreWorld world(device);
  world.Started();
  // Wait holds the purchase open, so the stopped state can be looked at before the store answers.
  world.store->QueueOutcome(StoreOutcome::Wait);
  BuyCoinsA(world);
  EXPECT_TRUE(device.screen->blocker);
  EXPECT_EQ(device.screen->timeScale, 0.0f);
  ASSERT_TRUE(world.store->AnswerWaiting(StoreOutcome::UserCancelled));
  // The blocker covers the screen before time stops and leaves only after time runs again. The
  // restored 0.5 is recorded as "scale 5".
  EXPECT_EQ(device.screen->history, (Texts{"blocker on", "scale 0", "scale 5", "blocker off"}));
}

TEST(Store, ARefundAfterTheGrantIsMarkedAndTakesNothingBack) {
  StoreDevice device;
  {
    StoreWorld world(device);
    world.Started();
    BuyCoinsA(world);
    // The ledger has one entry, so its front is the purchase just granted. The state expected
    // below is RefundedAfterGrant and not plain Refunded, which keeps it apart from payments that
    // were never granted.
    ASSERT_TRUE(world.store->Refund(world.store->Ledger().front().TransactionId));
    EXPECT_EQ(world.Hard(), 998);
  }
  StoreWorld next(device);
  next.Started();
  EXPECT_EQ(next.Hard(), 998);
  EXPECT_EQ(States(*next.store), std::vector{TransactionState::RefundedAfterGrant});
}

TEST(Store, APurchaseRefundedWhileTheGameWasClosedGrantsNothing) {
  StoreDevice device;
  {
    StoreWorld world(device);
    world.Started();
    // Dead saves leave the payment recorded in the ledger at Paid, with no grant stored.
    device.saves->killed = true;
    BuyCoinsA(world);
  }
  device.saves->killed = false;
  {
    // The store takes the payment back while the game is closed.
    CL::Shop::LocalStore store(device.settings, device.LedgerPath(), [] { return kStart; });
    // A store opened alone on the same ledger file stands in for the closed game. It is gone
    // before the next world opens that file, which then finds Refunded where it would have found a
    // Paid entry to grant.
    ASSERT_TRUE(store.Refund(store.Ledger().front().TransactionId));
  }
  StoreWorld next(device);
  next.Started();
  EXPECT_EQ(next.Hard(), 0);
  EXPECT_EQ(States(*next.store), std::vector{TransactionState::Refunded});
}

TEST(Store, ProductIdsGoBothWaysAndAConfigIdComesBackUnchanged) {
  StoreDevice device;
  // The world is not started: ids are translated without the store being ready.
  StoreWorld world(device);
  auto& iap = world.Iap();
  EXPECT_EQ(iap.GetStoreProductId("coins_a"), kCoinsA);
  EXPECT_EQ(iap.GetConfigProductId(kCoinsA), "coins_a");
  // An id that is already a config id passes through, so callers may convert without knowing which
  // kind they hold.
  EXPECT_EQ(iap.GetConfigProductId("coins_a"), "coins_a");
}

TEST(Store, PricesComeFromTheStoreOnceReadyElseTheDefaultWithoutALogLine) {
  StoreDevice device;
  StoreLog log;
  StoreWorld world(device);
  const auto& a = world.Catalogue().CoinPacks.at("coins_a");
  const auto& b = world.Catalogue().CoinPacks.at("coins_b");
  // Before the start both prices come from defaults, and a missing one falls back to "99,99 $".
  // Asking this early is normal and must not log.
  EXPECT_EQ(world.Shop().GetCost(b), "1,99 $") << "before the store is ready";
  EXPECT_EQ(world.Shop().GetCost(a), "99,99 $") << "an empty default price";
  EXPECT_TRUE(log.errors.empty());
  world.Started();
  EXPECT_EQ(world.Shop().GetCost(b), "2,49 EUR");
  // Once the store is ready, a product it cannot find keeps the fallback price but now logs an
  // error, exactly one, as the price of coins_b was found.
  EXPECT_EQ(world.Shop().GetCost(a), "99,99 $");
  EXPECT_EQ(log.errors, Texts{"Cannot find product: 'coins_a' in store controller"});
}

TEST(Store, AStoreThatCannotStartRefusesEveryPurchaseWithAResult) {
  StoreDevice device;
  // Set before the world is made, so the store begins with the failure in its settings.
  device.settings.FailToStart = true;
  StoreWorld world(device);
  world.Started();
  EXPECT_FALSE(world.Shop().IsActive());
  // Starts empty and is filled only by the callback, so the comparison below also proves that the
  // buyer was answered at all.
  std::optional<std::string> error;
  world.Shop().TryToBuyCoinPack(world.Catalogue().CoinPacks.at("coins_a"),
                                [&error](const CL::Shop::IapResult& r, auto) { error = r.ErrorMessage; });
  EXPECT_EQ(error, "PurchasingUnavailable");
  EXPECT_EQ(world.Hard(), 0);
}

TEST(Store, ADamagedLedgerIsReportedAndReadAsFarAsItIsValid) {
  StoreDevice device;
  {
    StoreWorld world(device);
    world.Started();
    BuyCoinsA(world);
    // The second purchase is paid while saves are dead, which leaves a first line for coins_a that
    // is acknowledged and a second for coins_b that is not.
    device.saves->killed = true;
    world.Shop().TryToBuyCoinPack(world.Catalogue().CoinPacks.at("coins_b"), {});
  }
  device.saves->killed = false;
  // The last line loses its end, as a write cut short would leave it.
  auto text = ReadFile(device.LedgerPath());
  // Two line ends for two transactions: the cut below must fall inside the second line and leave
  // the first whole.
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  {
    std::ofstream out(device.LedgerPath(), std::ios::binary | std::ios::trunc);
    out << text.substr(0, text.size() - 10);
  }
  StoreLog log;
  StoreWorld next(device);
  next.Started();
  ASSERT_TRUE(next.store->LedgerProblem().has_value());
  EXPECT_NE(next.store->LedgerProblem()->find("line 2"), std::string::npos);
  // The damage is logged once for the whole start, not once per reader or per check.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(next.Hard(), 998) << "the applied purchase is not applied again";
  EXPECT_EQ(States(*next.store), std::vector{TransactionState::Acknowledged});
  // The damaged file is kept aside, not overwritten.
  next.Shop().TryToBuyCoinPack(next.Catalogue().CoinPacks.at("coins_b"), {});
  // Looked for only after another purchase, since that is what makes the store write a ledger
  // again. The copy keeps the ledger's full file name with ".damaged" added.
  EXPECT_TRUE(std::filesystem::exists(device.LedgerPath().string() + ".damaged"));
}

TEST(Store, ReceiptsNameTheirTransactionAndProduct) {
  // The receipt binds a transaction, a product and a time under one key. Each check below spoils a
  // single one of these and expects the message for that one.
  const std::string receipt = CL::Shop::StoreReceipt::Sign("key", "t1", kCoinsA, 5);
  const CL::Shop::ReceiptValidator validator("key");
  EXPECT_EQ(validator.Check(receipt, kCoinsA, "t1"), std::nullopt);
  EXPECT_EQ(validator.Check(receipt, kCoinsA + "x", "t1"), "the receipt is for another product");
  EXPECT_EQ(validator.Check(receipt, kCoinsA, "t2"), "the receipt is for another transaction");
  // An empty key refuses even a well-signed receipt instead of skipping the check.
  EXPECT_EQ(CL::Shop::ReceiptValidator("").Check(receipt, kCoinsA, "t1"), "no key to check receipts with");
  std::string forged = receipt;
  // The searched text is 16 characters long and so is its replacement, so a single digit changes
  // and the JSON stays valid. Only the signature can give the change away.
  forged.replace(forged.find("\"PurchaseTime\":5"), 16, "\"PurchaseTime\":6");
  EXPECT_EQ(validator.Check(forged, kCoinsA, "t1"), "the receipt's signature is wrong");
}

}  // namespace
}  // namespace TW::RH::Tests::Store

namespace TW::RH::Tests::Store {
namespace {

TEST(StoreLedger, EveryLineReadsBackAsWrittenWhateverItsTexts) {
  // Untouched fields keep their defaults, and whole entries are compared, so these lines cover the
  // round trip of default values too.
  std::vector<CL::Shop::LedgerEntry> entries(3);
  entries[0].TransactionId = "t1";
  entries[0].ProductId = kCoinsA;
  entries[0].Receipt = CL::Shop::StoreReceipt::Sign("key", "t1", kCoinsA, 5);
  entries[0].Price = 0.99;
  // Quotes and backslashes must be escaped on writing, or the text would end early when read. The
  // euro sign and the tab in the third entry do the same for multi-byte and control characters.
  entries[1].TransactionId = "t2 \"quoted\" \\ back";
  entries[1].Kind = CL::Shop::ProductKind::Subscription;
  entries[1].State = CL::Shop::TransactionState::RefundedAfterGrant;
  entries[1].ExpiryTime = 1798372800000;
  entries[2].TransactionId = "t3";
  entries[2].CurrencyCode = "\xe2\x82\xac tab\there";
  std::optional<std::string> problem;
  const auto text = CL::Shop::LocalStore::WriteLedger(entries);
  EXPECT_EQ(CL::Shop::LocalStore::ReadLedger(text, problem), entries);
  EXPECT_EQ(problem, std::nullopt);
  // A line the writer would not write (an escaped character, an unknown key) still reads fully.
  const std::string other =
      R"({"TransactionId":"t\u0034","ProductId":"p","Kind":0,"State":1,"PurchaseTime":1,"ExpiryTime":0,)"
      R"("OriginalTransactionId":"","Price":1e0,"CurrencyCode":"","Receipt":"","Extra":true})"
      "\n";
  const auto read = CL::Shop::LocalStore::ReadLedger(other, problem);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].TransactionId, "t4");
  EXPECT_EQ(read[0].Price, 1.0);
}

}  // namespace
}  // namespace TW::RH::Tests::Store

namespace TW::RH::Tests::Store {
namespace {

// A line of the ledger as WriteLedger writes it, with one field's text replaced.
std::string LedgerLine(const std::string& field, const std::string& value) {
  std::string line =
      R"({"TransactionId":"t9","ProductId":"p","Kind":0,"State":1,"PurchaseTime":5,"ExpiryTime":0,)"
      R"("OriginalTransactionId":"t9","Price":0.99,"CurrencyCode":"USD","Receipt":"r"})";
  if (field.empty()) return line;
  // Skips the name, its two quotes and the colon, hence + 3, to reach the value's first character.
  // The opening quote in the search keeps "TransactionId" from matching inside
  // "OriginalTransactionId".
  const size_t at = line.find("\"" + field + "\":") + field.size() + 3;
  // For a text the search for the end starts at its closing quote, so a comma inside it would not
  // cut it short. For a number it starts at the value: with "Price", 0.99 runs up to the next
  // comma.
  const size_t end = line.find_first_of(",}", line[at] == '"' ? line.find('"', at + 1) : at);
  return line.replace(at, end - at, value);
}

TEST(StoreLedger, ALineItsWriterCouldNotWriteBackIsSetAsideAndEveryOtherLineIsKept) {
  struct Case {
    const char* name;
    std::string line;
  };
  // Several values sit just past a limit: 9223372036854775808 is one above the largest int64, and
  // 4294967296 is 2^32, which would become the valid kind 0 if cut to 32 bits. "1.0" is refused
  // for its form, though its value is whole.
  const std::vector<Case> cases = {
      {"a NaN price", LedgerLine("Price", "NaN")},
      {"an infinite price", LedgerLine("Price", "Infinity")},
      {"a price out of range", LedgerLine("Price", "1e400")},
      {"a fast reader's nan", LedgerLine("Price", "nan")},
      {"a fast reader's inf", LedgerLine("Price", "-inf")},
      {"invalid UTF-8 in a text", LedgerLine("ProductId", "\"p\xff\xfe\"")},
      {"a cut UTF-8 sequence", LedgerLine("CurrencyCode", "\"\xe2\x82\"")},
      {"an escaped lone surrogate", LedgerLine("Receipt", "\"\\ud800\"")},
      {"a kind out of range", LedgerLine("Kind", "3")},
      {"a huge kind", LedgerLine("Kind", "4294967296")},
      {"a kind as a fraction", LedgerLine("Kind", "1.0")},
      {"a state out of range", LedgerLine("State", "-1")},
      {"a purchase time out of range", LedgerLine("PurchaseTime", "1e300")},
      {"a purchase time above int64", LedgerLine("PurchaseTime", "9223372036854775808")},
      {"an expiry time below int64", LedgerLine("ExpiryTime", "-9223372036854775809")},
      {"an expiry time as a fraction", LedgerLine("ExpiryTime", "5.5")},
      {"a leading zero", LedgerLine("PurchaseTime", "05")},
      {"a text where a number goes", LedgerLine("State", "\"1\"")},
      {"no transaction id", LedgerLine("TransactionId", "\"\"")},
      {"not JSON", "{\"TransactionId\":"},
  };
  std::vector<CL::Shop::LedgerEntry> good(2);
  good[0].TransactionId = "first";
  good[1].TransactionId = "last";
  good[1].State = CL::Shop::TransactionState::Paid;
  const std::string text = CL::Shop::LocalStore::WriteLedger(good);
  const size_t cut = text.find('\n') + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> problem;
    const auto read =
        CL::Shop::LocalStore::ReadLedger(text.substr(0, cut) + c.line + "\n" + text.substr(cut), problem);
    EXPECT_EQ(read, good) << "the damaged line alone is set aside";
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("line 2"), std::string::npos) << *problem;
    // Neither reader takes it.
    using Reader = CL::Shop::LocalStore::LineReader;
    // Each reader is asked on its own, because ReadLedger's result alone would not show which of
    // the two had refused the line.
    EXPECT_EQ(CL::Shop::LocalStore::ReadLedgerLine(c.line, Reader::Fast), std::nullopt);
    EXPECT_EQ(CL::Shop::LocalStore::ReadLedgerLine(c.line, Reader::Full), std::nullopt);
  }
}

TEST(StoreLedger, ExtremeValuesTheWriterWritesReadBackTheSame) {
  CL::Shop::LedgerEntry entry;
  entry.TransactionId = "t";
  // The outermost int64 values, together with the largest finite double below: one step further is
  // what the reader has to refuse.
  entry.PurchaseTime = std::numeric_limits<int64_t>::min();
  entry.ExpiryTime = std::numeric_limits<int64_t>::max();
  entry.Kind = CL::Shop::ProductKind::Subscription;
  entry.State = CL::Shop::TransactionState::RefundedAfterGrant;
  entry.Price = 1.7976931348623157e308;
  // A four-byte character, then a backslash followed by u0041 as plain text. It must come back as
  // those six characters and not as the letter A.
  entry.Receipt = "\xf0\x9f\x8e\xb2 \\u0041 \"";
  std::optional<std::string> problem;
  const auto text = CL::Shop::LocalStore::WriteLedger({entry});
  EXPECT_EQ(CL::Shop::LocalStore::ReadLedger(text, problem), std::vector{entry});
  EXPECT_EQ(problem, std::nullopt);
  // Both readers give the line the same.
  const std::string_view line(text.data(), text.size() - 1);
  EXPECT_EQ(CL::Shop::LocalStore::ReadLedgerLine(line, CL::Shop::LocalStore::LineReader::Fast), entry);
  EXPECT_EQ(CL::Shop::LocalStore::ReadLedgerLine(line, CL::Shop::LocalStore::LineReader::Full), entry);
}

}  // namespace
}  // namespace TW::RH::Tests::Store
