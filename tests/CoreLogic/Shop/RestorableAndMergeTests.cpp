// Restorable packs on their grid of periods, the return reward after an absence, and the merge offer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/MergeOfferModule/MergeOfferManager.h"
#include "CoreLogic/RestorableRewards/RestorableRewardsManager.h"
#include "CoreLogic/ReturnReward/ReturnRewardManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/StoreWorld.h"

namespace TW::RH::Tests::Store {
namespace {

namespace RR = CL::RestorableRewards;
// Milliseconds, like kHour, whereas the restore and return times in the definition rows are
// seconds: 86400 there equals one kDay here.
constexpr int64_t kDay = 24 * kHour;

// Daily (1 day), weekly (7 days) and first-purchase packs; return rewards after 1 h and 24 h; the merge
// offer for Rare and Epic weapons and armour every hour.
constexpr const char* kRestorableRows =
    R"([{"_category":0,"_packs":["daily_pack"],"_name":"Restorable_daily","_restoreTime":86400},
        {"_category":1,"_packs":["weekly_pack"],"_name":"Restorable_weekly","_restoreTime":604800},
        {"_category":2,"_packs":["first_pack"],"_name":"Restorable_first","_restoreTime":86400}])";

// Builds on StoreDefinitions() by parsing it, editing the records found by their "$type", lowering
// one priority, appending the merge offer container and dumping the whole back to text. The
// restorable rows are a parameter so that a test can put in a broken table while everything else
// stays the same.
std::string RestorableDefinitions(const char* restorableRows = kRestorableRows) {
  auto doc = nlohmann::ordered_json::parse(StoreDefinitions());
  for (auto& record : doc["container"]) {
    const std::string type = record["$type"];
    if (type == "TW.RH.CoreLogic.Data.IapDataContainer") {
      // These packs must exist in the catalogue because the restorable and return rows below refer
      // to them by id. return_big holds 500 soft currency and the others 50, so a payout shows
      // which row was chosen.
      for (const char* id : {"daily_pack", "weekly_pack", "first_pack", "return_small", "return_big"})
        record["packsData"].push_back(
            {{"id", id}, {"_values", {{"SoftCurrency", std::string(id) == "return_big" ? 500 : 50}}}});
      // The rarity numbers line up with the enum used in the tests: the row with 2 is the one
      // found for Rarity::Rare. There is no row for Legendary, which the out_of_range check relies
      // on.
      record["mergeOfferData"] = nlohmann::ordered_json::parse(
          R"([{"id":"merge_rare","store_id":"merge_rare","rarity":2},{"id":"merge_epic","store_id":"merge_epic","rarity":3}])");
    } else if (type == "TW.RH.CoreLogic.Defaults.Data.CommonData") {
      record["restorablePacksData"] = nlohmann::ordered_json::parse(restorableRows);
      // _time is in seconds: an absence of 3600 s reaches the small row, one of 86400 s reaches
      // both rows.
      record["returnRewardData"] = nlohmann::ordered_json::parse(
          R"([{"_name":"Return_small","_packId":"return_small","_time":3600},
              {"_name":"Return_big","_packId":"return_big","_time":86400}])");
    }
  }
  // The revolvers come before the bow (priority 5).
  const std::function<void(nlohmann::ordered_json&)> walk = [&walk](nlohmann::ordered_json& node) {
    // Both keys are checked first, so nodes that merely carry the same id without a priority are
    // left as they are. With 3 against the bow's 5, the revolvers have the smaller value.
    if (node.is_object() && node.contains("priority") && node.contains("id") &&
        node["id"] == "heavy_revolvers_1")
      node["priority"] = 3;
    // is_structured covers arrays as well as objects, so the walk reaches equipment rows at any
    // depth without knowing which container holds them.
    if (node.is_structured())
      for (auto& child : node) walk(child);
  };
  walk(doc);
  // The type list holds an unknown name and a repeated one on purpose: the merge tests still have
  // to find Weapon candidates with them present. Cooldown is in seconds, so 3600 is the 3600 *
  // 1000 ms the tests count with.
  doc["container"].push_back(
      nlohmann::ordered_json::parse(R"({"$type":"CoreLogic.MergeOfferModule.Data.MergeOfferDataContainer",
    "commonData":{"Cooldown":3600,"EquipmentTypes":["Weapon","Armor","Nope","Weapon"],"Rarities":["Rare","Epic"]}})"));
  return doc.dump();
}

// A device outlives the worlds built on it and carries what a restart keeps: the saves, the
// store's ledger and the clock. The definitions are set in the constructor because a world built
// on the device needs them from the start.
struct RestorableDevice : StoreDevice {
  explicit RestorableDevice(const char* restorableRows = kRestorableRows) {
    definitions = RestorableDefinitions(restorableRows);
  }
};

// One run of the game: the constructor builds the world and calls Started(), so catch-up on
// restores, absences and postponed purchases has happened by the time a test looks. Building a
// second one on the same device is a restart.
struct RestorableWorld {
  explicit RestorableWorld(StoreDevice& device) : world(device) { world.Started(); }
  [[nodiscard]] RR::RestorableRewardsManager& Restorable() const {
    return *world.Get<RR::RestorableRewardsManager>();
  }
  [[nodiscard]] CL::ReturnReward::ReturnRewardManager& Return() const {
    return *world.Get<CL::ReturnReward::ReturnRewardManager>();
  }
  [[nodiscard]] CL::MergeOfferModule::MergeOfferManager& Merge() const {
    return *world.Get<CL::MergeOfferModule::MergeOfferManager>();
  }
  StoreWorld world;
};

// What one start after `away` ms does to a category restored at its time: claimed packs, the next time.
TEST(RestorablePacks, ACategoryLateByPeriodsRestoresOnceAndKeepsItsGrid) {
  RestorableDevice device;
  int64_t daily = 0;
  {
    RestorableWorld game(device);
    daily = game.Restorable().State().TimeLeftByCategories.at(RR::RestorablePackCategory::Daily);
    // A first start makes the daily pack ready at once and sets the next restore one full period
    // ahead, not at the start itself.
    EXPECT_EQ(daily, kStart + kDay);
    EXPECT_EQ(game.Restorable().GetPackState("daily_pack"), RR::PackStateKind::ReadyToClaim);
    EXPECT_EQ(game.Restorable().GetPackState("first_pack"), RR::PackStateKind::Recharge)
        << "first-purchase packs wait for a first purchase";
    (void)device.saves->Save(false, {});
  }
  // The device clock has to move before the next world is built, since the start does the catching
  // up. The restore was due at kStart + 1 day and the clock now stands at kStart + 3.5 days, so
  // three due times have passed.
  device.now = daily + 2 * kDay + kDay / 2;
  RestorableWorld game(device);
  // The next time stays on the old grid: due times at kStart + 1, 2 and 3 days are behind, so it
  // becomes kStart + 4 days. Counting a period from the clock instead would give kStart + 4.5 days
  // and let the grid drift.
  EXPECT_EQ(game.Restorable().State().TimeLeftByCategories.at(RR::RestorablePackCategory::Daily),
            daily + 3 * kDay);
  EXPECT_EQ(game.Restorable().GetPackState("first_pack"), RR::PackStateKind::Recharge);
  // Any coin pack serves here; what matters is that it is the first purchase on this device. The
  // pack has to change state without a tick or a restart.
  game.world.Shop().TryToBuyCoinPack(game.world.Catalogue().CoinPacks.at("coins_a"), {});
  EXPECT_EQ(game.Restorable().GetPackState("first_pack"), RR::PackStateKind::ReadyToClaim)
      << "at the purchase";
}

TEST(RestorablePacks, ADailyCategoryNotDueKeepsTheWeeklyOneWaiting) {
  RestorableDevice device;
  // Every first-purchase pack claimed: the weekly category takes its place.
  device.saves->texts["TW.RH.CoreLogic.RestorableRewards.RestorableRewardsManager"] =
      nlohmann::json({{"FirstPurchasePackTaken", true},
                      {"TimeLeftByCategories", {{"0", kStart + kHour}, {"1", kStart - kHour}}},
                      {"PacksStateByCategory", {{"daily_pack", 3}, {"weekly_pack", 3}, {"first_pack", 3}}}})
          .dump();
  // The save has to be in place before this world is built. It holds all packs as 3, which reads
  // back as Claimed, the weekly time an hour overdue and the daily time an hour ahead.
  RestorableWorld game(device);
  auto& restorable = game.Restorable();
  EXPECT_EQ(restorable.GetPackState("weekly_pack"), RR::PackStateKind::Claimed) << "the daily one is not due";
  // The world's clock and the tick's timestamp are moved together, so code that reads either one
  // sees the same moment.
  game.world.SetNow(kStart + kHour);
  restorable.Tick(CL::TimeManagement::Timestamp(kStart + kHour));
  EXPECT_EQ(restorable.GetPackState("daily_pack"), RR::PackStateKind::ReadyToClaim);
  // The weekly time passed two hours earlier, but the pack is restored only by the tick at which
  // the daily category is due as well.
  EXPECT_EQ(restorable.GetPackState("weekly_pack"), RR::PackStateKind::ReadyToClaim);
  // A time equal to now counts as due, and the new one must lie after now: kStart + 1 h becomes
  // kStart + 25 h. Staying at kStart + 1 h would restore the category again on the next tick.
  EXPECT_EQ(restorable.State().TimeLeftByCategories.at(RR::RestorablePackCategory::Daily),
            kStart + kHour + kDay)
      << "exactly due: the next time is a period on";
}

TEST(RestorablePacks, ABadTableIsReportedAtStartAndItsCategoryLeftOutWhileTheOthersRestore) {
  struct Case {
    const char* name;
    const char* rows;
    std::vector<std::string> errors;
    // Each pack's state after a start and a tick ten days later, which must not divide by a period of 0.
    RR::PackStateKind daily, weekly, first;
  };
  using K = RR::PackStateKind;
  // A pack reads Unknown when no usable row lists it, either because its row was rejected or
  // because the table has none. In the duplicate case both rows of category 0 are dropped, so
  // weekly_pack, listed only there, is Unknown too, and the lost Daily category adds a third
  // error.
  const std::vector<Case> cases = {
      {"no Daily row",
       R"([{"_category":1,"_packs":["weekly_pack"],"_restoreTime":604800},
           {"_category":2,"_packs":["first_pack"],"_restoreTime":86400}])",
       {"restorablePacksData: no Daily row; no pack restores"},
       K::Unknown,
       K::ReadyToClaim,
       K::Recharge},
      {"two Daily rows",
       R"([{"_category":0,"_packs":["daily_pack"],"_restoreTime":86400},
           {"_category":0,"_packs":["weekly_pack"],"_restoreTime":3600},
           {"_category":2,"_packs":["first_pack"],"_restoreTime":86400}])",
       {"restorablePacksData: two rows of category 0; the category is left out",
        "restorablePacksData: two rows of category 0; the category is left out",
        "restorablePacksData: no Daily row; no pack restores"},
       K::Unknown,
       K::Unknown,
       K::Recharge},
      {"a Daily restore time of 0",
       R"([{"_category":0,"_packs":["daily_pack"],"_restoreTime":0},
           {"_category":1,"_packs":["weekly_pack"],"_restoreTime":604800}])",
       {"restorablePacksData: category 0 restores every 0 s; the category is left out",
        "restorablePacksData: no Daily row; no pack restores"},
       K::Unknown,
       K::ReadyToClaim,
       K::Unknown},
      {"a negative Weekly restore time",
       R"([{"_category":0,"_packs":["daily_pack"],"_restoreTime":86400},
           {"_category":1,"_packs":["weekly_pack"],"_restoreTime":-5}])",
       {"restorablePacksData: category 1 restores every -5 s; the category is left out"},
       K::ReadyToClaim,
       K::Unknown,
       K::Unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RestorableDevice device(c.rows);
    // The log has to exist before the world, because the table is checked during the start that
    // the world's constructor runs.
    StoreLog log;
    RestorableWorld game(device);
    std::vector<std::string> tableErrors;
    // Only errors about this table are compared, so messages from other parts of the start don't
    // matter. Their order does, since the vectors are compared whole.
    for (const auto& error : log.errors)
      if (error.starts_with("restorablePacksData")) tableErrors.push_back(error);
    EXPECT_EQ(tableErrors, c.errors);
    auto& restorable = game.Restorable();
    game.world.SetNow(kStart + 10 * kDay);
    restorable.Tick(CL::TimeManagement::Timestamp(kStart + 10 * kDay));
    EXPECT_EQ(restorable.GetPackState("daily_pack"), c.daily);
    EXPECT_EQ(restorable.GetPackState("weekly_pack"), c.weekly);
    EXPECT_EQ(restorable.GetPackState("first_pack"), c.first);
    // A category left out gets no entry among the times either. Daily has one exactly in the case
    // where its row is usable.
    EXPECT_EQ(restorable.State().TimeLeftByCategories.contains(RR::RestorablePackCategory::Daily),
              c.daily != K::Unknown);
  }
}

TEST(ReturnReward, TheLongestRowTheAbsenceReachesIsSelectedAndPaidOnce) {
  struct Case {
    const char* what;
    int64_t away;
    const char* selected;
  };
  // The cases sit around the limits: 30 h reaches both rows and the longer one wins, 1 h equals
  // the small row's time and still counts, and 59 min is 3,540,000 ms against the 3,600,000
  // needed.
  const std::vector<Case> cases = {
      {"30 h", 30 * kHour, "return_big"},
      {"exactly 1 h", kHour, "return_small"},
      {"59 min", kHour - 60000, ""},
  };
  for (const auto& c : cases) {
    RestorableDevice device;
    {
      // This first run only leaves a saved visit at kStart, from which the absence is measured.
      RestorableWorld first(device);
      (void)device.saves->Save(false, {});
    }
    device.now = kStart + c.away;
    RestorableWorld game(device);
    auto& rewards = game.Return();
    const auto& selected = rewards.SelectedData();
    EXPECT_EQ(selected ? selected->_packId : std::string(), c.selected) << c.what;
    // The first HasReward call uses up the notice, so this line must stay ahead of the
    // EXPECT_FALSE below. The selected row itself remains, and ClaimReward still pays it
    // afterwards.
    EXPECT_EQ(rewards.HasReward(), selected.has_value()) << c.what;
    EXPECT_FALSE(rewards.HasReward()) << c.what << ": a second query reports none";
    if (!selected) continue;
    const int64_t soft = game.world.Soft();
    std::shared_ptr<const CL::Rewards::RewardItems> paid;
    // The callback runs before ClaimReward returns, which is why paid can be checked on the next
    // line.
    EXPECT_TRUE(rewards.ClaimReward([&paid](const auto&, auto reward) { paid = reward; }));
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(game.world.Soft() - soft, paid->SoftCurrency);
    EXPECT_FALSE(rewards.ClaimReward({})) << c.what << ": claimed once";
    (void)device.saves->Save(false, {});
    // The clock has not moved since the claim, so this start sees no new absence, and the saved
    // state must not bring the paid reward back.
    RestorableWorld next(device);
    EXPECT_FALSE(next.Return().SelectedData().has_value()) << c.what << ": after a restart";
    EXPECT_EQ(next.world.Soft(), soft + paid->SoftCurrency);
  }
}

TEST(ReturnReward, AStartWithTheClockSetBackIsNoAbsenceAndTheNextCountsFromTheLatestVisit) {
  RestorableDevice device;
  {
    RestorableWorld first(device);
    (void)device.saves->Save(false, {});
  }
  // The middle start runs two days before the saved visit, which gives a negative time away.
  device.now = kStart - 2 * kDay;
  {
    RestorableWorld back(device);
    EXPECT_FALSE(back.Return().SelectedData().has_value()) << "a clock set back is no time away";
    (void)device.saves->Save(false, {});
  }
  // The latest visit remains kStart, so the absence is 2 h and selects the small row. Had the
  // set-back start replaced it, the absence would be 50 h and return_big would be selected.
  device.now = kStart + 2 * kHour;
  RestorableWorld later(device);
  const auto& selected = later.Return().SelectedData();
  ASSERT_TRUE(selected.has_value());
  EXPECT_EQ(selected->_packId, "return_small") << "two hours away, not two days and two hours";
}

TEST(MergeOffer, DueAtTheFirstStartAndAtExactlyTheCooldownForAnEquipmentHeldTwice) {
  RestorableDevice device;
  RestorableWorld game(device);
  auto& merge = game.Merge();
  auto& inventory = *game.world.Get<CL::Inventory::InventoryManager>();
  std::shared_ptr<const CL::Equipment::EquipmentData> offered;
  EXPECT_TRUE(merge.CanShowByCooldown()) << "due at the first start";
  EXPECT_FALSE(merge.CanShowMergeOffer(offered)) << "nothing held";
  // The starting value lies exactly one cooldown before kStart, which is what makes the first
  // offer due. A check that finds no candidate must leave it alone, or the player would wait an
  // hour without having seen an offer.
  EXPECT_EQ(merge.State().LastOfferShowTime, kStart - 3600 * 1000) << "no candidate: the cooldown stays";
  const auto add = [&inventory](const char* id) {
    inventory.AddItem(CL::Inventory::InventoryItem(id, 1), true);
  };
  add("heavy_revolvers_1");  // Rare weapon, priority 5
  EXPECT_FALSE(merge.CanShowMergeOffer(offered)) << "one piece";
  add("heavy_revolvers_1");
  add("red_cloak_armor");  // Epic armour
  add("red_cloak_armor");
  add("red_cloak_armor");
  // Exactly two pieces make a candidate. The armour is Epic and allowed by type, but with three
  // pieces it is passed over, so the revolvers are the one choice left.
  ASSERT_TRUE(merge.CanShowMergeOffer(offered)) << "two pieces";
  EXPECT_EQ(offered->ID(), "heavy_revolvers_1") << "three pieces are no candidate";
  // A successful check also starts the cooldown, so asking again at the same moment is refused
  // although the two pieces are still held. Callers should ask only when they are going to show
  // the offer.
  EXPECT_FALSE(merge.CanShowMergeOffer(offered));
  // One millisecond short of the hour is still too early; the hour itself is enough.
  game.world.SetNow(kStart + 3600 * 1000 - 1);
  EXPECT_FALSE(merge.CanShowByCooldown());
  game.world.SetNow(kStart + 3600 * 1000);
  EXPECT_TRUE(merge.CanShowByCooldown());
  EXPECT_EQ(merge.GetPackStoreEntity(CL::Equipment::Rarity::Rare).ID(), "merge_rare");
  EXPECT_THROW((void)merge.GetPackStoreEntity(CL::Equipment::Rarity::Legendary), std::out_of_range);
}

TEST(MergeOffer, TheSmallerPriorityIsOfferedAndAPostponedPackGrantsItsPieceOnce) {
  RestorableDevice device;
  {
    RestorableWorld game(device);
    auto& inventory = *game.world.Get<CL::Inventory::InventoryManager>();
    // The bows are added first, so the order of arrival would favour them and only the priority
    // can put the revolvers ahead.
    for (const char* id : {"flame_bow", "flame_bow", "heavy_revolvers_1", "heavy_revolvers_1"})
      inventory.AddItem(CL::Inventory::InventoryItem(id, 1), true);
    std::shared_ptr<const CL::Equipment::EquipmentData> offered;
    ASSERT_TRUE(game.Merge().CanShowMergeOffer(offered));
    EXPECT_EQ(offered->ID(), "heavy_revolvers_1") << "priority 3 before the bow's 5";
    // The outcome must be queued before the purchase that is to receive it.
    game.world.store->QueueOutcome(StoreOutcome::Pending);
    auto piece = std::make_shared<CL::Rewards::RewardItems>();
    // No save after it: the purchase writes its pending piece before the store can take the payment.
    game.world.Shop().TryToBuyMergePack(game.Merge().GetPackStoreEntity(offered->Rarity), piece, {},
                                        offered->ID());
  }
  {
    // A store opened on the same ledger with no world alive plays the payment going through while
    // the game is closed.
    CL::Shop::LocalStore store(device.settings, device.LedgerPath(), [&device] { return device.now; });
    ASSERT_TRUE(store.SettlePending(true));
  }
  // The first start delivers the third piece on top of the two held; the second proves that the
  // acknowledged transaction is not delivered again.
  for (int start = 0; start < 2; ++start) {
    RestorableWorld game(device);
    EXPECT_EQ(game.world.Get<CL::Inventory::InventoryManager>()->ItemCount("heavy_revolvers_1"), 3)
        << "start " << start;
    EXPECT_EQ(game.world.store->Ledger().back().State, CL::Shop::TransactionState::Acknowledged);
  }
}

TEST(MergeOffer, APostponedPackWithNoPiecePendingGrantsNothingAndIsLeftWithTheStore) {
  RestorableDevice device;
  {
    RestorableWorld game(device);
    game.world.store->QueueOutcome(StoreOutcome::Pending);
    game.world.Shop().TryToBuyMergePack(game.Merge().GetPackStoreEntity(CL::Equipment::Rarity::Rare),
                                        std::make_shared<CL::Rewards::RewardItems>(), {}, "");
    // Here the payment is settled while the game runs, so the shop handles it straight away
    // instead of at the next start.
    ASSERT_TRUE(game.world.store->SettlePending(true));
    EXPECT_EQ(game.world.store->Ledger().back().State, CL::Shop::TransactionState::Paid)
        << "not acknowledged: nothing was granted for it";
  }
  RestorableWorld next(device);
  // The restart sees the paid transaction again and must neither acknowledge it nor count it as a
  // purchase, because there is still no piece to grant for it.
  EXPECT_EQ(next.world.store->Ledger().back().State, CL::Shop::TransactionState::Paid);
  EXPECT_EQ(next.world.Shop().TotalPurchasesCount(), 0);
}

}  // namespace
}  // namespace TW::RH::Tests::Store
