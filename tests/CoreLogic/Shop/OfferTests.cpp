// Offers at game moments: the pacing gate, the walk that chooses one, limits and cooldowns, conditions,
// date windows, the icon offer and the saved entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Offer/Events/OfferEvents.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/StoreWorld.h"

namespace TW::RH::Tests::Store {
namespace {

using CL::Offer::OfferTriggers;
constexpr int64_t kCooldown = 600;  // seconds between offers at moments

// Offers "a", "b" (on Start, both met at level 1), "hp" (high priority, met only while `hp` is on) and
// "base" (on Base, at level 5 or more), each with an offer pack of its id lasting 100 s.
nlohmann::ordered_json OfferRecord() {
  // The text goes through fmt::format, so each brace of the JSON is doubled, and the single pair
  // left takes kCooldown.
  return nlohmann::ordered_json::parse(
      fmt::format(R"({{"$type":"TW.RH.CoreLogic.Offer.Data.OfferDataContainer",
    "commonData":{{"offerShowingCooldown":{}}},
    "colors":[{{"id":"HIT","r":255,"g":0,"b":51}},{{"id":"HIT","r":0,"g":0,"b":0}},{{"id":"Nope","r":1,"g":1,"b":1}}],
    "offers":[{{"id":"a","triggerId":"t_start","isActive":true}},
              {{"id":"b","triggerId":"t_start","isActive":true}},
              {{"id":"base","triggerId":"t_base","isActive":true}}],
    "specialOffers":[],
    "conditions":[{{"offerId":"a","conditionType":1,"compareCounter":1,"compareType":3}},
                  {{"offerId":"b","conditionType":1,"compareCounter":1,"compareType":3}},
                  {{"offerId":"base","conditionType":1,"compareCounter":5,"compareType":5}}],
    "triggers":[{{"id":"t_start","triggerType":3}},{{"id":"t_start2","triggerType":3}},{{"id":"t_base","triggerType":1}}]}})",
                  kCooldown));
}

// Adds the offers record to the store's definitions. The packs are added for all eight ids,
// whether or not an offer uses them, so a test that adds an offer under one of these ids needs no
// pack of its own.
std::string OfferDefinitions(const std::function<void(nlohmann::ordered_json&)>& change = {}) {
  auto doc = nlohmann::ordered_json::parse(StoreDefinitions());
  for (auto& record : doc["container"]) {
    if (record["$type"] != "TW.RH.CoreLogic.Data.IapDataContainer") continue;
    for (const char* id : {"a", "b", "c", "hp", "hp2", "base", "icon", "icon2"})
      record["offerPacks"].push_back({{"id", id},
                                      {"store_id", std::string("offer_") + id},
                                      {"time", 100},
                                      {"parameters", {{"SoftCurrency", 1}}}});
  }
  auto offers = OfferRecord();
  // The change has to run before the record is pushed: the container gets a copy, and later edits
  // of `offers` would not reach it.
  if (change) change(offers);
  doc["container"].push_back(offers);
  return doc.dump();
}

struct OfferWorld {
  explicit OfferWorld(StoreDevice& device) : world(device) { world.Started(); }
  [[nodiscard]] CL::Offer::OfferManager& Offers() const { return *world.Get<CL::Offer::OfferManager>(); }
  // The offer chosen at the moment, or "".
  std::string At(OfferTriggers moment) const {
    std::string id;
    // This is more than a question: a chosen offer is recorded as shown, which raises its
    // ShowingCount and moves LastOfferShowingTime. Each call of At() can therefore change the
    // answer of the next. When nothing is chosen the id stays empty.
    Offers().CanShowAnyOffer(moment, id);
    return id;
  }
  // Waits add up, since `now` is kept between calls. The argument is in seconds and the clock in
  // milliseconds: Wait(600) moves it by 600000.
  void Wait(int64_t seconds) {
    now += seconds * 1000;
    world.SetNow(now);
  }
  StoreWorld world;
  int64_t now = kStart;
};

// Appends one offer and its conditions to the record. Rows are added at the end, so the order of
// the calls is the order in which the walk meets the offers.
void AddOffer(nlohmann::ordered_json& offers, const std::string& id, nlohmann::ordered_json config,
              std::vector<nlohmann::ordered_json> conditions) {
  config["id"] = id;
  // The defaults fill only what the caller left out, so an offer can name another trigger, such as
  // "t_base".
  if (!config.contains("triggerId")) config["triggerId"] = "t_start";
  if (!config.contains("isActive")) config["isActive"] = true;
  offers["offers"].push_back(config);
  for (auto& c : conditions) {
    c["offerId"] = id;
    offers["conditions"].push_back(c);
  }
}

// A new world is at level 1, so the tests use this as a condition that is met and kLevel2 as one
// that is not.
const nlohmann::ordered_json kLevel1 = {{"conditionType", 1}, {"compareCounter", 1}, {"compareType", 3}};
const nlohmann::ordered_json kLevel2 = {{"conditionType", 1}, {"compareCounter", 2}, {"compareType", 3}};

TEST(Offers, ThePacingGateIsOpenAtFirstAndClosedAtExactlyTheLastTimePlusTheCooldown) {
  StoreDevice device;
  device.definitions = OfferDefinitions();
  OfferWorld game(device);
  EXPECT_EQ(game.Offers().State().LastOfferShowingTime, 0);
  EXPECT_EQ(game.At(OfferTriggers::Start), "b") << "the later of two qualifying offers";
  // The time is saved in milliseconds while the cooldown is defined in seconds, so the gate stays
  // closed up to and including kStart + 600000.
  EXPECT_EQ(game.Offers().State().LastOfferShowingTime, kStart);
  game.Wait(kCooldown);
  EXPECT_EQ(game.At(OfferTriggers::Start), "") << "closed at exactly the cooldown";
  // Wait() moves by whole seconds, so the clock is set by hand to reach the first open
  // millisecond.
  game.now += 1;
  game.world.SetNow(game.now);
  EXPECT_EQ(game.At(OfferTriggers::Start), "b") << "cooldown 0: the offer comes again";
  EXPECT_EQ(game.Offers().GetOfferState("b")->ShowingCount, 2);
  EXPECT_EQ(game.At(OfferTriggers::Base), "") << "level 1 is below the base offer's 5";
}

TEST(Offers, AQualifyingHighPriorityOfferWinsWhileTheGateIsClosedAndEndsTheWalk) {
  StoreDevice device;
  device.definitions = OfferDefinitions([](auto& offers) {
    AddOffer(offers, "hp", {{"highPriority", true}}, {kLevel1});
    // Both rows stand after "hp" and qualify too. If the walk went on past it, a later offer could
    // take its place, as "b" does with "a" in the plain case.
    AddOffer(offers, "hp2", {{"highPriority", true}}, {kLevel1});
    AddOffer(offers, "c", {}, {kLevel1});
  });
  OfferWorld game(device);
  EXPECT_EQ(game.At(OfferTriggers::Start), "hp") << "the first high-priority offer ends the walk";
  // No time has passed since the first showing, so the cooldown of 600 seconds is still running.
  EXPECT_EQ(game.At(OfferTriggers::Start), "hp") << "the gate is closed, a high-priority offer still comes";
  EXPECT_EQ(game.Offers().GetOfferState("c")->ShowingCount, 0);
}

// The offers stand in the order a, b, c and the later qualifying one wins, so c comes first, then
// b, then a, as each in turn is held back by its own limit or cooldown.
TEST(Offers, LimitsAndCooldownsKeepAnOfferAway) {
  StoreDevice device;
  device.definitions = OfferDefinitions([](auto& offers) {
    // With a cooldown of 0 the gate is still closed at the very instant of the last showing, which
    // is why the test waits a second before each further moment.
    offers["commonData"]["offerShowingCooldown"] = 0;
    // Only the offers and conditions are emptied. The triggers stay, and the added offers refer to
    // them.
    offers["offers"] = nlohmann::ordered_json::array();
    offers["conditions"] = nlohmann::ordered_json::array();
    AddOffer(offers, "a", {{"buyLimit", 2}}, {kLevel1});
    AddOffer(offers, "b", {{"showLimit", 1}}, {kLevel1});
    AddOffer(offers, "c", {{"cooldown", 50}}, {kLevel1});
  });
  OfferWorld game(device);
  auto& offers = game.Offers();
  EXPECT_EQ(game.At(OfferTriggers::Start), "c");
  EXPECT_EQ(offers.GetOfferState("c")->NextActivationTime, kStart + (50 + 100) * 1000)
      << "the cooldown counts from the end of the pack's own time";
  game.Wait(1);
  EXPECT_EQ(game.At(OfferTriggers::Start), "b");
  game.Wait(1);
  EXPECT_EQ(game.At(OfferTriggers::Start), "a") << "b reached its show limit";
  const auto& pack = game.world.Shop().OfferPacks().GetData("a");
  // Starts at a value that IsLimitedToBuy would not give, so the checks show that it was written.
  int32_t left = -1;
  EXPECT_TRUE(offers.IsLimitedToBuy("a", left));
  EXPECT_EQ(left, 2);
  // The events are pushed straight to the bus, without a store purchase. Two of them use up the
  // buy limit of 2.
  game.world.bus->PushEvent(CL::Shop::Events::OfferBoughtEvent{&pack});
  game.world.bus->PushEvent(CL::Shop::Events::OfferBoughtEvent{&pack});
  // True says that the offer has a limit, not that purchases are left: it stays true with 0 left.
  // For "c", which has no limit, the answer is false and the count is 0 as well.
  EXPECT_TRUE(offers.IsLimitedToBuy("a", left));
  EXPECT_EQ(left, 0);
  game.Wait(1);
  EXPECT_EQ(game.At(OfferTriggers::Start), "") << "a bought twice, b shown once, c cooling down";
  // Together with the three single seconds, 153 seconds have passed since c was shown, which is
  // beyond its 50 + 100.
  game.Wait(150);
  EXPECT_EQ(game.At(OfferTriggers::Start), "c");
  EXPECT_FALSE(offers.IsLimitedToBuy("c", left));
  EXPECT_EQ(left, 0);
}

// The conditions are taken from left to right, each joined to the result so far by its own
// andOrOrType, here 1 for "or" and 0 for "and". The row {true, true, false} tells this from other
// readings: (a || b) && c is false, while a || (b && c), or stopping at the first met condition,
// would give true.
TEST(Offers, ConditionsCombineInTableOrderWithoutShortCut) {
  struct Case {
    bool a, b, c;
  };
  for (const auto& row : std::vector<Case>{
           {true, false, true}, {false, true, true}, {true, true, false}, {false, false, true}}) {
    const bool a = row.a, b = row.b, c = row.c;
    StoreDevice device;
    device.definitions = OfferDefinitions([&](auto& offers) {
      offers["offers"] = nlohmann::ordered_json::array();
      offers["conditions"] = nlohmann::ordered_json::array();
      // `auto` makes a copy, so the join type is set on this condition and not on the shared
      // constants.
      auto second = b ? kLevel1 : kLevel2;
      second["andOrOrType"] = 1;
      auto third = c ? kLevel1 : kLevel2;
      third["andOrOrType"] = 0;
      AddOffer(offers, "a", {}, {a ? kLevel1 : kLevel2, second, third});
    });
    OfferWorld game(device);
    EXPECT_EQ(game.At(OfferTriggers::Start) == "a", (a || b) && c) << a << b << c;
  }
}

TEST(Offers, ConditionKindsReadTheirCounters) {
  struct Case {
    const char* what;
    nlohmann::ordered_json condition;
    bool met;
  };
  // The rows without a compareType are the battle pass ones, where the counter itself says which
  // state is wanted: 0 for not bought, 1 for bought. A counter of 0 meets neither "multiple of"
  // nor "not multiple of".
  const std::vector<Case> cases = {
      {"battle pass not bought, counter 0", {{"conditionType", 4}, {"compareCounter", 0}}, true},
      {"battle pass bought, counter 1", {{"conditionType", 4}, {"compareCounter", 1}}, false},
      {"killed by another enemy",
       {{"conditionType", 8}, {"compareId", "wolf"}, {"compareCounter", 1}, {"compareType", 5}},
       false},
      {"killed by that enemy",
       {{"conditionType", 8}, {"compareId", "bat"}, {"compareCounter", 1}, {"compareType", 5}},
       true},
      {"any purchase", {{"conditionType", 3}, {"compareCounter", 1}, {"compareType", 5}}, true},
      {"multiple of 0", {{"conditionType", 3}, {"compareCounter", 0}, {"compareType", 7}}, false},
      {"not multiple of 0", {{"conditionType", 3}, {"compareCounter", 0}, {"compareType", 8}}, false},
      {"a store product bought",
       {{"conditionType", 2}, {"compareId", "coins_a"}, {"compareCounter", 1}, {"compareType", 3}},
       true},
      {"a subscription condition", {{"conditionType", 5}, {"compareCounter", 0}, {"compareType", 3}}, false},
  };
  // Every case gets a new world with the same history: one coin pack bought, then a death by
  // "wolf" and one by "bat". The offer "a" is the only one in the table, so its coming depends on
  // the condition alone.
  for (const auto& c : cases) {
    StoreDevice device;
    device.definitions = OfferDefinitions([&](auto& offers) {
      offers["offers"] = nlohmann::ordered_json::array();
      offers["conditions"] = nlohmann::ordered_json::array();
      AddOffer(offers, "a", {}, {c.condition});
    });
    OfferWorld game(device);
    game.world.Shop().TryToBuyCoinPack(game.world.Catalogue().CoinPacks.at("coins_a"), {});
    game.world.bus->PushEvent(CL::BattleLogic::Events::PlayerDeath{.EnemyId = "wolf"});
    // The order of the two deaths matters: the later enemy replaces the earlier one, so "bat"
    // meets its condition and "wolf" no longer does.
    game.world.bus->PushEvent(CL::BattleLogic::Events::PlayerDeath{.EnemyId = "bat"});
    EXPECT_EQ(game.At(OfferTriggers::Start) == "a", c.met) << c.what;
  }
}

// Offer "b" gets the date window and "a" has none. Both meet their level condition, so "b" wins as
// the later one while its window is open, and "a" comes when it is closed.
TEST(Offers, ASpecialOffersDateWindowIsClosedAtItsBounds) {
  struct Case {
    const char* what;
    int64_t startOffset;  // minutes from now, or none
    int64_t endOffset;
    bool open;
  };
  // A marker for a bound that is not set, far away from the offsets the cases use.
  constexpr int64_t kNone = 1'000'000;
  const std::vector<Case> cases = {
      {"at the start instant", 0, kNone, false},   {"a minute after the start", -1, kNone, true},
      {"a minute before the end", kNone, 1, true}, {"at the end instant", kNone, 0, false},
      {"after the end", kNone, -1, false},
  };
  for (const auto& c : cases) {
    StoreDevice device;
    // Whatever the machine's zone, the bounds are written in its local time.
    const auto clockTime = std::make_shared<CL::TimeManagement::SharedLogicTime>();
    clockTime->LockTime(kStart);
    const CL::TimeManagement::LocalClock clock(clockTime);
    const auto text = [&clock](int64_t minutes) {
      // An empty date leaves that side of the window open, so each case tests one bound alone.
      if (minutes == kNone) return std::string();
      const auto local = clock.ToLocal(CL::TimeManagement::Timestamp(kStart + minutes * 60000));
      // The local time is split into its date and the rest since midnight, because the two are
      // written from different calendar types.
      const auto day = std::chrono::floor<std::chrono::days>(local);
      const std::chrono::year_month_day date(day);
      const auto time = std::chrono::hh_mm_ss(local - day);
      // The text has no seconds, so a bound falls on whole minutes. The cases at the exact instant
      // rely on kStart being a whole minute too: otherwise the written start would lie before it
      // and the window would already be open.
      return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}", static_cast<unsigned>(date.day()),
                         static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                         time.hours().count(), time.minutes().count());
    };
    device.definitions = OfferDefinitions([&](auto& offers) {
      offers["specialOffers"].push_back(
          {{"id", "b"}, {"startDate", text(c.startOffset)}, {"endDate", text(c.endOffset)}});
    });
    OfferWorld game(device);
    EXPECT_EQ(game.At(OfferTriggers::Start), c.open ? "b" : "a") << c.what;
  }
}

TEST(Offers, AnIconOfferWithoutTimerNeverEndsAndANewOneReplacesItWithoutAHide) {
  StoreDevice device;
  device.definitions = OfferDefinitions([](auto& offers) {
    offers["commonData"]["offerShowingCooldown"] = 0;
    offers["offers"] = nlohmann::ordered_json::array();
    offers["conditions"] = nlohmann::ordered_json::array();
    // The limit of one showing keeps "icon" from being chosen a second time. "icon2" waits for
    // another trigger, so the test decides when the replacement happens.
    AddOffer(offers, "icon", {{"showLimit", 1}}, {kLevel1});
    AddOffer(offers, "icon2", {{"triggerId", "t_base"}}, {kLevel1});
    offers["specialOffers"].push_back({{"id", "icon"}, {"isIconOffer", true}, {"iconOfferTimer", 0}});
    offers["specialOffers"].push_back({{"id", "icon2"}, {"isIconOffer", true}, {"iconOfferTimer", 60}});
  });
  OfferWorld game(device);
  std::vector<std::string> icons;
  // Writes the icon events down in the order they come. It has to be subscribed before the first
  // offer is chosen, or the first "show" would be missed.
  struct Icons : CL::Events::Receiver {
    explicit Icons(std::vector<std::string>& out) : out(out) {}
    void Show(const CL::Offer::Events::ShowOfferIconEvent& e) {
      out.push_back("show " + e.OfferId + (e.UseTimer ? " timer" : ""));
    }
    void Hide(const CL::Offer::Events::HideOfferIconEvent& e) { out.push_back("hide " + e.OfferId); }
    std::vector<std::string>& out;
  } listener(icons);
  game.world.bus->SubscribeTo<&Icons::Show>(&listener);
  game.world.bus->SubscribeTo<&Icons::Hide>(&listener);
  auto& offers = game.Offers();
  ASSERT_EQ(game.At(OfferTriggers::Start), "icon");
  // Far longer than the 100 seconds of the offer's pack, so the icon does not end with the pack's
  // time either.
  game.Wait(100000);
  // The timer's end is handled in Tick, which gets the time as an argument, so the clock and the
  // tick are moved together.
  offers.Tick(CL::TimeManagement::Timestamp(game.now));
  std::string active;
  EXPECT_TRUE(offers.TryGetIconOffer(active));
  EXPECT_EQ(active, "icon") << "no timer: it stays";
  ASSERT_EQ(game.At(OfferTriggers::Base), "icon2");
  EXPECT_TRUE(offers.TryGetIconOffer(active));
  EXPECT_EQ(active, "icon2");
  // The definition gives 60 seconds and the answer is in milliseconds.
  EXPECT_EQ(offers.GetIconOfferTimer("icon2"), 60000);
  // Only the icon that is active now has a timer to ask for. The replaced one throws rather than
  // answering 0.
  EXPECT_THROW((void)offers.GetIconOfferTimer("icon"), std::runtime_error);
  // Exactly the timer's length: the icon is already gone at that instant.
  game.Wait(60);
  offers.Tick(CL::TimeManagement::Timestamp(game.now));
  EXPECT_FALSE(offers.TryGetIconOffer(active));
  EXPECT_EQ(offers.GetOfferState("icon2")->DiscardCount, 1) << "a timer run out counts as a discard";
  // There is no "hide icon" between the two shows, so a listener has to treat a new show as the
  // end of the old icon.
  EXPECT_EQ(icons, (std::vector<std::string>{"show icon", "show icon2 timer", "hide icon2"}));
}

// The saved entries are matched to the definitions by id at the next start: "b" and "base" are
// kept, "a" goes with its offer and "c" gets a new entry with zero counts.
TEST(Offers, EntriesFollowTheDefinitionsAcrossRestartsAndColoursReadTheirFirstRecord) {
  StoreDevice device;
  device.definitions = OfferDefinitions();
  {
    OfferWorld game(device);
    EXPECT_EQ(game.At(OfferTriggers::Start), "b");
    game.world.bus->PushEvent(CL::Offer::Events::DiscardOfferEvent{"b"});
    const auto hit = game.Offers().GetTitleColor(CL::Offer::OfferStatus::HIT);
    // The channels are divided by 255, so 51 becomes 0.2, and alpha is 1. The second "HIT" row,
    // which is black, is not used.
    EXPECT_EQ(hit, (TW::RH::Common::Color{1.0f, 0.0f, 0.2f, 1.0f}));
    // No row names NEW, so its colour is white.
    EXPECT_EQ(game.Offers().GetTitleColor(CL::Offer::OfferStatus::NEW), (TW::RH::Common::Color{1, 1, 1, 1}));
    (void)device.saves->Save(false, {});
  }
  device.definitions = OfferDefinitions([](auto& offers) {
    // Removes "a", the first row. The condition rows that name it stay in the table.
    offers["offers"].erase(0);
    AddOffer(offers, "c", {}, {kLevel2});
  });
  OfferWorld next(device);
  const auto& saved = next.Offers().State().Offers;
  std::vector<std::string> ids;
  for (const auto& offer : saved) ids.push_back(offer.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "base", "c"}));
  EXPECT_EQ(next.Offers().GetOfferState("b")->DiscardCount, 1);
  EXPECT_EQ(next.Offers().GetOfferState("b")->ShowingCount, 1);
  EXPECT_EQ(next.Offers().GetOfferState("c")->ShowingCount, 0);
  EXPECT_EQ(next.Offers().State().LastOfferShowingTime, kStart);
}

}  // namespace
}  // namespace TW::RH::Tests::Store
