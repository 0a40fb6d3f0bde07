// The shop's purchases in game currency: chest openings and their guarantee, waits and the repeat
// discount, premium chests for hard currency or keys, crystal restocks and special-pack prices.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Shop/State/PackTimerData.h"
#include "CoreLogic/StoreWorld.h"

namespace TW::RH::Tests::Store {
namespace {

using Bundle = CL::Shop::ShopManager::Bundle;

// An iron chest free after 240 minutes with a guarantee every 4th opening, opened with common keys too;
// a chest for an advert; a free crystal pack of 3 every 4 hours; a hard-only special pack of one box
// with prices 50, 100, 200. Ordinary prizes are soft currency, guaranteed ones hard currency.
std::string InGameDefinitions(int chestDelayMinutes = 240) {
  // Starts from the shared store definitions and changes only what these tests need, so other
  // records stay as they are. The ordered JSON type keeps the keys in their original order when
  // the text is written out again.
  auto doc = nlohmann::ordered_json::parse(StoreDefinitions());
  for (auto& record : doc["container"]) {
    const std::string type = record["$type"];
    if (type == "TW.RH.CoreLogic.Data.IapDataContainer") {
      record["premiumChestPacks"][0]["key"] = 1;
      record["premiumChestPacks"][0]["hard_price"] = 30;
    } else if (type == "CoreLogic.ShopSpawn.Data.SpecialPacksDataContainer") {
      // The whole record is replaced, not merged, so packs from the shared definitions do not
      // remain beside the ones listed here.
      record = nlohmann::ordered_json::parse(R"({"$type":"CoreLogic.ShopSpawn.Data.SpecialPacksDataContainer",
        "crystalPacks":[{"id":"crystals","player_level":100,"base_soft_reward":700,"time":4,"hard_price":20,
                         "open_type":2,"max_open":3},
                        {"id":"crystals_hard","player_level":100,"base_soft_reward":900,"time":4,)"
                                             R"("hard_price":20,
                         "open_type":0,"max_open":1}],
        "chestPacks":[{"id":"iron","count":1,"parameters":{"SoftCurrency":1},"time_delay":240,)"
                                             R"("free_open_type":2,
                       "key":1,"is_sale":0,"hard_price":60,"hard_price_sale":40,
                       "guaranteed_rewards":{"HardCurrency":1},"guaranteed_count":3},
                      {"id":"advert","count":1,"parameters":{"SoftCurrency":1},"time_delay":30,)"
                                             R"("free_open_type":1,
                       "key":0,"hard_price":10,"hard_price_sale":5,"guaranteed_count":0}],
        "specialPacks":[{"id":"daily","first_open_from_ads":0,"max_open":3,"boxes":{"box_a":1,"box_b":1}}],
        "specialPacksCost":[{"id":"daily","level":0,"cost":50},{"id":"daily","level":1,"cost":100},
                            {"id":"daily","level":2,"cost":200}],
        "specialBoxes":[{"id":"box_a","positions":{"pos":1}},{"id":"box_b","positions":{"pos":1}}],
        "specialBoxPositions":[{"id":"pos","items":{"soft":1}}],
        "specialBoxItems":[{"id":"soft","item":"SoftCurrency","amount":5}]})");
      // Overrides the 240 in the text above for "iron", the first chest; "advert" keeps its 30
      // minutes.
      record["chestPacks"][0]["time_delay"] = chestDelayMinutes;
    }
  }
  return doc.dump();
}

// Wraps a started store with shortcuts for the tests. Building another world over the same device
// after saving acts as a restart, because the saves and the clock belong to the device.
struct InGameWorld {
  explicit InGameWorld(StoreDevice& device) : world(device) { world.Started(); }
  [[nodiscard]] CL::Shop::ShopManager& Shop() const { return world.Shop(); }
  [[nodiscard]] const CL::Shop::Data::ChestPackData& Chest(const char* id) const {
    // Returns a reference into the shop's own data, valid while this world exists; a new world
    // needs its own lookup.
    return Shop().ChestPacks().GetData(id);
  }
  void GiveHard(int64_t amount) const {
    world.Get<CL::Currency::CurrencyManager>()->AddCurrencyAmount(CL::Currency::CurrencyType::Hard, amount);
  }
  StoreWorld world;
};

struct InGameDevice : StoreDevice {
  // The definitions are set while the device is built, before a world reads them. A test that
  // changes them later has to build a new world to see the effect.
  InGameDevice() { definitions = InGameDefinitions(); }
};

// Whether an opening paid from the guaranteed table.
bool Guaranteed(const Bundle& roll) {
  // A refused purchase hands over a null bundle and counts as not guaranteed. The check works
  // because hard currency appears in the guaranteed rewards of the iron chest and not in its
  // ordinary ones.
  return roll && roll->HardCurrency > 0;
}

TEST(InGamePurchases, EveryFourthChestOpeningIsGuaranteedWhateverPaysForIt) {
  InGameDevice device;
  InGameWorld game(device);
  auto& shop = game.Shop();
  const auto& iron = game.Chest("iron");
  game.GiveHard(10000);
  shop.AddChestKey(CL::Shop::ChestKeyType::Old, 20);
  std::vector<int> guaranteed;
  // The payment goes round in threes: key for 1, 4, 7, 10, hard currency for 2, 5, 8, 11, and free
  // for 3, 6, 9, 12. The guaranteed openings 4, 8 and 12 are then paid by key, by hard currency
  // and by waiting, so the list shows one counter shared by all three ways.
  for (int opening = 1; opening <= 12; ++opening) {
    Bundle roll;
    const auto keep = [&roll](const auto&, Bundle b) { roll = std::move(b); };
    switch (opening % 3) {
      case 0:
        // The wait has run out each time.
        device.now += 241 * 60000;
        // 241 minutes is one more than the wait. The time is added to the device as well, so the
        // store loaded at the end continues from the same clock.
        game.world.SetNow(device.now);
        ASSERT_TRUE(shop.TryToBuyChestPackFree(iron, keep));
        break;
      case 1:
        ASSERT_TRUE(shop.TryToBuyChestPackForKey(iron, keep));
        break;
      default:
        ASSERT_TRUE(shop.TryToBuyChestPackForHard(iron, keep));
    }
    ASSERT_TRUE(roll) << "opening " << opening;
    if (Guaranteed(roll)) guaranteed.push_back(opening);
  }
  EXPECT_EQ(guaranteed, (std::vector<int>{4, 8, 12}));
  (void)device.saves->Save(false, {});
  StoreWorld next(device);
  next.Started();
  // Opening 12 was a guaranteed one, after which the counter stands at the defined
  // guaranteed_count of 3 again.
  EXPECT_EQ(next.Shop().GetGuaranteedCount(next.Shop().ChestPacks().GetData("iron")), 3)
      << "the counter is saved";
}

TEST(InGamePurchases, APremiumChestStaysOnItsGuaranteeFromTheThirdPurchaseAndNeedsAllItsKeys) {
  InGameDevice device;
  InGameWorld game(device);
  auto& shop = game.Shop();
  const auto& premium = shop.PremiumChestPacks().GetData("premium");
  shop.AddChestKey(CL::Shop::ChestKeyType::Old, 9);
  // Three outcomes are told apart: nullopt for a handler called with no bundle, false for an
  // ordinary prize and true for a guaranteed one.
  std::vector<std::optional<bool>> purchases;
  const auto record = [&purchases](const auto&, Bundle b) {
    purchases.push_back(b ? std::optional<bool>(Guaranteed(b)) : std::nullopt);
  };
  shop.TryToBuyPremiumChestPackForKey(premium, record);
  EXPECT_EQ(shop.GetChestKeyAmount(CL::Shop::ChestKeyType::Old), 9) << "9 keys do not buy a chest of 10";
  // Short of currency: the handler hears it with nothing.
  shop.TryToBuyPremiumChestPackForHard(premium, record);
  // Pays for exactly four purchases at the hard_price of 30.
  game.GiveHard(30 * 4);
  for (int i = 0; i < 4; ++i) shop.TryToBuyPremiumChestPackForHard(premium, record);
  // Brings the keys from 9 to 10, the amount needed, and the purchase uses them all up.
  shop.AddChestKey(CL::Shop::ChestKeyType::Old, 1);
  shop.TryToBuyPremiumChestPackForKey(premium, record);
  EXPECT_EQ(shop.GetChestKeyAmount(CL::Shop::ChestKeyType::Old), 0);
  // In order: too few keys, no hard currency, four hard purchases and one by key. The two refusals
  // do not move the counter, so the third successful purchase is the first guaranteed one. Unlike
  // the iron chest, it does not fall back to ordinary prizes afterwards.
  EXPECT_EQ(purchases,
            (std::vector<std::optional<bool>>{std::nullopt, std::nullopt, false, false, true, true, true}));
}

TEST(InGamePurchases, AChestWaitReadsInMillisecondsAndAShorterDefinitionCountsFromTheOpeningNotTheLoad) {
  struct Case {
    const char* name;
    int delayMinutes;  // the definitions' wait at the next load
    int64_t loadedAt;  // the clock at the next load
    int64_t leftMinutes;
  };
  // Opened again at t + 240 min with a 240-minute wait: it ends at t + 480 min.
  const std::vector<Case> cases = {
      {"a 60-minute wait, loaded 10 minutes after the opening", 60, kStart + 250 * 60000, 50},
      {"a 60-minute wait, loaded after it ran out", 60, kStart + 320 * 60000, 0},
      {"the same wait, loaded with the clock set back 230 minutes", 240, kStart + 10 * 60000, 470},
      {"a longer wait keeps the one the opening started", 480, kStart + 250 * 60000, 230},
  };
  // The second opening happens at 240 minutes. With the wait cut to 60 it ends at 300, leaving 50
  // at 250 and 0 at 320. With 240 it ends at 480, so a clock at 10 reads 470. With 480 it still
  // ends at 480 and leaves 230 at 250, because a longer definition does not stretch a wait that is
  // already running.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InGameDevice device;
    {
      // The inner block ends the first store before the definitions and the clock change, so the
      // next one depends on the save alone.
      InGameWorld game(device);
      auto& shop = game.Shop();
      const auto& iron = game.Chest("iron");
      EXPECT_TRUE(shop.CanBuyChestPackForFree(iron));
      EXPECT_EQ(shop.PackAvailableForPurchase(iron), 1);
      ASSERT_TRUE(shop.TryToBuyChestPackFree(iron, {}));
      // 240 minutes times 60,000 ms.
      EXPECT_EQ(shop.TimeLeftToOpen("iron"), 14'400'000);
      EXPECT_FALSE(shop.TryToBuyChestPackFree(iron, {})) << "the wait runs";
      // One millisecond before the end the wait still reads 1; at the end itself it reads 0 and
      // the chest opens, so the boundary belongs to the open side.
      game.world.SetNow(kStart + 240 * 60000 - 1);
      EXPECT_EQ(shop.TimeLeftToOpen("iron"), 1);
      game.world.SetNow(kStart + 240 * 60000);
      EXPECT_EQ(shop.TimeLeftToOpen("iron"), 0);
      EXPECT_TRUE(shop.TryToBuyChestPackFree(iron, {}));
      (void)device.saves->Save(false, {});
    }
    device.definitions = InGameDefinitions(c.delayMinutes);
    device.now = c.loadedAt;
    InGameWorld next(device);
    EXPECT_EQ(next.Shop().TimeLeftToOpen("iron"), c.leftMinutes * 60000);
    // The shortened wait is the one saved: the load after it changes nothing more.
    (void)device.saves->Save(false, {});
    // Loads once more with the same definitions and clock. A shortening applied afresh at each
    // load would give a different time here.
    InGameWorld again(device);
    EXPECT_EQ(again.Shop().TimeLeftToOpen("iron"), c.leftMinutes * 60000);
  }
}

TEST(InGamePurchases, TheSecondHardChestCostsItsSalePriceUntilTheViewCloses) {
  InGameDevice device;
  InGameWorld game(device);
  auto& shop = game.Shop();
  const auto& iron = game.Chest("iron");
  // Exactly enough for three purchases at 60, 40 and 60, so a wrong price at any step shows up as
  // an early refusal or as money left for the fourth.
  game.GiveHard(60 + 40 + 60);
  EXPECT_EQ(shop.ChestPackPrice(iron), 60);
  ASSERT_TRUE(shop.TryToBuyChestPackForHard(iron, {}));
  EXPECT_TRUE(shop.IsDiscountOnPack(iron));
  EXPECT_EQ(shop.ChestPackPrice(iron), 40);
  ASSERT_TRUE(shop.TryToBuyChestPackForHard(iron, {}));
  // Stands for the closing of the view: the sale price of 40 goes and the next chest costs 60
  // again.
  shop.SetDiscountAvailable(false);
  EXPECT_EQ(shop.ChestPackPrice(iron), 60);
  ASSERT_TRUE(shop.TryToBuyChestPackForHard(iron, {}));
  EXPECT_FALSE(shop.TryToBuyChestPackForHard(iron, {})) << "nothing left to pay with";
  (void)device.saves->Save(false, {});
  StoreWorld next(device);
  next.Started();
  EXPECT_EQ(next.Shop().ChestPackPrice(next.Shop().ChestPacks().GetData("iron")), 60)
      << "the discount is not saved";
}

TEST(InGamePurchases, ChestsOpenedFreeWithAKeyOrForHardAnnounceTheirOpeningAndRefusalsGrantNothing) {
  InGameDevice device;
  InGameWorld game(device);
  auto& shop = game.Shop();
  std::vector<std::string> opened;
  // Writes into a list that belongs to the test, and is subscribed before the first purchase so
  // that no opening is missed.
  struct Opened : CL::Events::Receiver {
    explicit Opened(std::vector<std::string>& out) : out(out) {}
    void On(const CL::Shop::Events::ChestOpenedEvent& e) {
      out.push_back(e.ChestId + " x" + std::to_string(e.Amount));
    }
    std::vector<std::string>& out;
  } listener(opened);
  game.world.bus->SubscribeTo<&Opened::On>(&listener);
  const auto& iron = game.Chest("iron");
  const auto& advert = game.Chest("advert");
  struct Case {
    const char* what;
    std::function<bool(CL::Shop::ShopManager::ChestHandler)> buy;
    bool granted;
  };
  // The order matters: the first row opens the iron chest and starts its wait, which is what makes
  // the second row fail. The other rows fail because the player has neither keys nor hard
  // currency, or because the advert chest cannot be opened free or with a key.
  const std::vector<Case> cases = {
      {"free", [&](auto h) { return shop.TryToBuyChestPackFree(iron, h); }, true},
      {"free while waiting", [&](auto h) { return shop.TryToBuyChestPackFree(iron, h); }, false},
      {"no key", [&](auto h) { return shop.TryToBuyChestPackForKey(iron, h); }, false},
      {"an advert chest for free", [&](auto h) { return shop.TryToBuyChestPackFree(advert, h); }, false},
      {"a chest without key", [&](auto h) { return shop.TryToBuyChestPackForKey(advert, h); }, false},
      {"no hard currency", [&](auto h) { return shop.TryToBuyChestPackForHard(iron, h); }, false},
  };
  // Calls are counted per case, since a handler must hear of a refusal too, once and with a null
  // bundle, or a waiting window would get no answer.
  for (const auto& c : cases) {
    int calls = 0;
    Bundle got;
    const bool result = c.buy([&](const auto&, Bundle b) {
      ++calls;
      got = std::move(b);
    });
    EXPECT_EQ(result, c.granted) << c.what;
    EXPECT_EQ(calls, 1) << c.what << ": the handler is called either way";
    EXPECT_EQ(got != nullptr, c.granted) << c.what;
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"iron x1"}));
  // The single soft coin is the ordinary prize of the one opening that succeeded, so the five
  // refusals added nothing.
  EXPECT_EQ(game.world.Soft(), 1);
}

TEST(InGamePurchases, AnAdvertChestPaysTheRollMadeBeforeTheAdvertOnlyWhenItWasWatched) {
  InGameDevice device;
  InGameWorld game(device);
  auto& shop = game.Shop();
  const auto& advert = game.Chest("advert");
  // No advert provider: the advert fails and nothing changes.
  std::optional<bool> got;
  // The optional separates a handler that was not called, which leaves it empty, from one called
  // without a bundle, which sets it to false.
  EXPECT_FALSE(shop.TryToBuyChestPackForAds(advert, [&got](const auto&, Bundle b) { got = b != nullptr; }));
  EXPECT_EQ(got, false);
  EXPECT_EQ(shop.TimeLeftToOpen("advert"), 0) << "the wait does not start";
  EXPECT_EQ(game.world.Soft(), 0);
}

TEST(InGamePurchases, ACrystalPackRestocksWholePeriodsAndDropsTheRest) {
  struct Case {
    const char* what;
    int64_t firstAsk;
    std::vector<std::pair<int64_t, int64_t>> counts;  // time after emptying -> available
  };
  // One item returns per full 4 hours. Asked at 7 h, one is back and the 3 hours left over are
  // dropped, so the next is due at 7 + 4 = 11 h and not at 8 h. After 100 h, 25 periods have
  // passed, but the count stops at max_open, which is 3.
  const std::vector<Case> cases = {
      {"two back after 8 h", 8 * kHour, {{8 * kHour, 2}}},
      {"one at 7 h, the next at 11 h", 7 * kHour, {{7 * kHour, 1}, {11 * kHour - 1, 1}, {11 * kHour, 2}}},
      {"never above the maximum", 100 * kHour, {{100 * kHour, 3}}},
  };
  for (const auto& c : cases) {
    InGameDevice device;
    InGameWorld game(device);
    auto& shop = game.Shop();
    const auto& row = shop.CrystalPacks().Packs().at("crystals").front();
    int granted = 0;
    // Empties the pack of 3 at the starting time; the fourth try shows the refusal and gives the
    // point from which the times in the cases count.
    for (int i = 0; i < 4; ++i)
      shop.TryToBuyCrystalPack(row, [&granted](const auto&, Bundle b) { granted += b ? 1 : 0; });
    EXPECT_EQ(granted, 3) << c.what << ": three openings, the fourth refused";
    EXPECT_EQ(shop.GetCrystalPackTimer(row).AvailableCount, 0);
    // The times have to be asked in rising order, because asking also sets where the next period
    // starts: the answer at 11 h depends on the earlier question at 7 h.
    for (const auto& [after, available] : c.counts) {
      game.world.SetNow(kStart + after);
      EXPECT_EQ(shop.GetCrystalPackTimer(row).AvailableCount, available)
          << c.what << " at +" << after / kHour << " h";
    }
  }
}

TEST(InGamePurchases, ACrystalPackCreditsThePromisedRewardAndAHardOneSpends) {
  InGameDevice device;
  InGameWorld game(device);
  auto& shop = game.Shop();
  std::vector<std::string> kinds;
  // Records the kind of each purchase event, so the list at the end shows both how many were
  // announced and what paid for them.
  struct Bought : CL::Events::Receiver {
    explicit Bought(std::vector<std::string>& out) : out(out) {}
    void On(const CL::Shop::Events::BoughtSoftInStoreEvent& e) {
      out.emplace_back(TW::RH::Common::EnumToString(e.Kind));
    }
    std::vector<std::string>& out;
  } listener(kinds);
  game.world.bus->SubscribeTo<&Bought::On>(&listener);
  const auto& free = shop.CrystalPacks().Packs().at("crystals").front();
  const auto& hard = shop.CrystalPacks().Packs().at("crystals_hard").front();
  auto promised = std::make_shared<CL::Rewards::RewardItems>();
  promised->SoftCurrency = 123;
  // The reward passed in replaces the pack's own: the balance becomes 123, not the 700 of
  // base_soft_reward. What the player was shown beforehand is what is credited.
  shop.TryToBuyCrystalPack(free, {}, promised);
  EXPECT_EQ(game.world.Soft(), 123);
  Bundle got;
  shop.TryToBuyCrystalPack(hard, [&got](const auto&, Bundle b) { got = b; });
  EXPECT_EQ(got, nullptr) << "no hard currency";
  game.GiveHard(20);
  shop.TryToBuyCrystalPack(hard, [&got](const auto&, Bundle b) { got = b; });
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(game.world.Hard(), 0);
  // No promised reward is passed for the hard pack, so its base_soft_reward of 900 is added to the
  // 123.
  EXPECT_EQ(game.world.Soft(), 123 + 900);
  // Three purchases were tried after the subscription but two are listed, because the refused one
  // announces nothing.
  EXPECT_EQ(kinds, (std::vector<std::string>{"free", "hard"}));
}

TEST(InGamePurchases, SpecialPackPricesRiseToTheirLastLevelAndStartAgainAfterTheDailyRefresh) {
  InGameDevice device;
  InGameWorld game(device);
  auto& shop = game.Shop();
  const auto& pack = shop.SpecialPacks().GetData("daily");
  game.GiveHard(50 + 100 + 200 + 200 + 50);
  std::vector<int32_t> prices;
  // The price is read before each purchase. It goes 50, 100, 200 and then stays at 200, since the
  // cost table has no row after level 2.
  for (int i = 0; i < 4; ++i) {
    prices.push_back(shop.SpecialPackPrice(pack));
    Bundle got;
    shop.TryToBuySpecialPackForHard(pack, [&got](const auto&, Bundle b) { got = b; });
    ASSERT_NE(got, nullptr);
  }
  EXPECT_FALSE(shop.CanBuySpecialPackForFree(pack)) << "a hard-only pack";
  // The box is remembered so that the reloaded store can be compared with it; a box drawn again at
  // loading could differ.
  const std::string box = shop.GetSpecialPackBox(pack).Data.ID();
  (void)device.saves->Save(false, {});
  {
    StoreWorld next(device);
    next.Started();
    const auto& again = next.Shop().SpecialPacks().GetData("daily");
    EXPECT_EQ(next.Shop().SpecialPackPrice(again), 200) << "the count is saved";
    EXPECT_EQ(next.Shop().GetSpecialPackBox(again).Data.ID(), box) << "and the box";
  }
  // Goes back to the first store, which is still running, and moves its clock forward by exactly
  // one update period.
  game.world.SetNow(kStart + CL::Shop::ShopManager::SpecialPackUpdatePeriod);
  prices.push_back(shop.SpecialPackPrice(pack));
  // The last entry was read after the refresh and is back at the first level's 50.
  EXPECT_EQ(prices, (std::vector<int32_t>{50, 100, 200, 200, 50}));
  EXPECT_EQ(shop.TimeToUpdateSpecialPack(), CL::Shop::ShopManager::SpecialPackUpdatePeriod);
  // Four openings gave 5 soft each; reading the price after the refresh bought nothing.
  EXPECT_EQ(game.world.Soft(), 4 * 5);
}

TEST(InGamePurchases, ChestKeysWonAsPrizesReachTheShopAndCountInTheBadge) {
  InGameDevice device;
  InGameWorld game(device);
  auto& shop = game.Shop();
  auto keys = std::make_shared<CL::Rewards::RewardItems>();
  keys->AddChestKey(CL::Shop::ChestKeyType::Old, 2);
  // The keys arrive through the general reward path and not through the shop, yet they must show
  // up in the shop's own key count.
  game.world.Get<CL::Rewards::RewardsManager>()->ApplyReward(*keys, "free");
  EXPECT_EQ(shop.GetChestKeyAmount(CL::Shop::ChestKeyType::Old), 2);
  // The badge adds up different things: chests that can be opened now and keys held, with one
  // point for each of the two keys.
  EXPECT_EQ(shop.TotalPackAvailableForPurchase(), 1 + 2 + 1)
      << "the free iron chest, two keys, the advert chest";
  (void)device.saves->Save(false, {});
  StoreWorld next(device);
  next.Started();
  EXPECT_EQ(next.Shop().GetChestKeyAmount(CL::Shop::ChestKeyType::Old), 2) << "after a restart";
}

}  // namespace
}  // namespace TW::RH::Tests::Store
