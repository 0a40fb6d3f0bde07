// The analytics manager over a recording fan-out and a save store kept as texts, so that a new manager
// over the same texts is the next start: the session and purchase counts, the once-per-run and
// once-per-install rules, the value forms, tester suppression, the catalogue's families, and the
// advertising counters and window stack.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/Files/AtomicFile.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Chapters/ChaptersManagerState.h"
#include "CoreLogic/Common/Definitions.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "CoreLogic/Shop/Data/StoreEntity.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Advertisement/LocalAdvertisementProvider.h"
#include "ScenicLogic/Analytics/AnalyticsEventCatalogue.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Analytics/AnalyticsProvider.h"
#include "ScenicLogic/Analytics/AnalyticsWindow.h"
#include "ScenicLogic/Analytics/Impl/FirebaseAnalyticsProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Events/EventCatalogue.h"
#include "ScenicLogic/Tester/TesterManager.h"
#include "TestPaths.h"
#include "TextStateProvider.h"

namespace AnalyticsManagerTests {

using namespace TW::RH;
using namespace TW::RH::ScenicLogic::Analytics;
namespace CL = TW::RH::CoreLogic;

// Drives the analytics manager with game events and compares what it hands to a recording fan-out.
// Start wires one launch around a locked clock, an event bus and a tester manager; a test pushes
// events on the bus or calls the manager directly, then reads the recorded keys, parameters and
// revenues. What has to survive a restart lives in a TextStateProvider, which a test saves and
// passes to a second Start. The later tests cover number formats, the event table, the counters
// behind Advertisement() and the window stack, which works without a Start. Sent keeps one event's
// key and parameters together.
struct Sent {
  std::string key;
  AnalyticsParams params;
};

// Takes the fan-out's place and keeps calls in the order they were made, with the parameters as
// the manager passed them. Repeated keys are still repeated here; the boss test applies
// MakeKeysUnique itself.
class RecordingFanOut final : public IAnalyticsProvider {
 public:
  void OnConversionDataSuccess(const ScenicLogic::ConversionDataEvent& e) override {
    conversions.push_back(e);
  }
  void SendEvent(const std::string& key, const AnalyticsParams& params) override {
    events.push_back({key, params});
  }
  // Leaves out the transaction id and the receipt, so a purchase reads like "com.game.gems_small
  // 4.99 EUR".
  void SendRevenue(const std::string& productId, float revenue, const std::string&,
                   const std::string& currency, const std::string&) override {
    revenues.push_back(productId + " " + FormatGeneral(revenue) + " " + currency);
  }
  void SendAdRevenue(const AdRevenue& adRevenue) override { adRevenues.push_back(adRevenue); }
  [[nodiscard]] std::string_view Name() const override { return "recorder"; }

  [[nodiscard]] std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& e : events) keys.push_back(e.key);
    return keys;
  }
  // The event's own parameters, without "account_level" and "date".
  [[nodiscard]] static std::vector<std::pair<std::string, std::string>> Own(const Sent& e) {
    // Drops the two by key, not by position, so the rest keep the order they were sent in and an
    // event sent without them comes through whole.
    std::vector<std::pair<std::string, std::string>> own;
    for (const auto& p : e.params)
      if (p.Key != "account_level" && p.Key != "date") own.emplace_back(p.Key, p.Value);
    return own;
  }

  std::vector<Sent> events;
  std::vector<std::string> revenues;
  std::vector<AdRevenue> adRevenues;
  std::vector<ScenicLogic::ConversionDataEvent> conversions;
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

// One start of the game over the same save texts.
struct Start {
  // The manager is set up at the end, once the clock, the testers and the environment it uses are
  // ready. A record already in the store plays the part of an earlier run's save.
  explicit Start(std::shared_ptr<Tests::TextStateProvider> saves, bool tester = false)
      : store(std::move(saves)) {
    time->LockTime(1715353200000);  // 2024-05-10 15:00:00 UTC
    timeTool = std::make_shared<CL::TimeManagement::TimeTool>(time, config, nullptr);
    testers = std::make_unique<ScenicLogic::Tester::TesterManager>(tester, false, "install", std::nullopt);
    AnalyticsManagerEnvironment environment;
    environment.fanOut = &fanOut;
    environment.testers = testers.get();
    // A fixed game time, which the lifetime test finds again as the saved SessionTime.
    environment.gameTimeSeconds = [] { return 12.5; };
    environment.lowMemory = &lowMemory;
    // Most game managers are null here, so values that depend on them fall back: the account level
    // reads 1 and the currency balances 0 in the expectations below.
    manager = std::make_shared<AnalyticsManager>(store, nullptr, bus, nullptr, nullptr, nullptr, timeTool,
                                                 nullptr, config, std::move(environment));
    manager->Setup();
  }
  // The manager holds raw pointers to the fan-out, the testers and the low-memory signal, all
  // members of this struct, so it is disposed before they go. Some tests dispose it themselves, so
  // Dispose has to bear a second call.
  ~Start() { manager->Dispose(); }

  std::shared_ptr<Tests::TextStateProvider> store;
  std::shared_ptr<CL::Events::EventManager> bus = std::make_shared<CL::Events::EventManager>();
  std::shared_ptr<CL::TimeManagement::SharedLogicTime> time =
      std::make_shared<CL::TimeManagement::SharedLogicTime>();
  std::shared_ptr<const CL::Configurations::MainConfig> config =
      std::make_shared<CL::Configurations::MainConfig>();
  std::shared_ptr<CL::TimeManagement::TimeTool> timeTool;
  std::unique_ptr<ScenicLogic::Tester::TesterManager> testers;
  TW::RH::Common::Signal<> lowMemory;
  RecordingFanOut fanOut;
  std::shared_ptr<AnalyticsManager> manager;
};

// Puts one record into an otherwise empty store under the manager's type name, so that the next
// Start loads it as its own save. Fields the record leaves out stay at their defaults.
std::shared_ptr<Tests::TextStateProvider> SavesWith(const std::string& record) {
  auto store = std::make_shared<Tests::TextStateProvider>();
  store->texts[std::string(AnalyticsManager::kFullTypeName)] = record;
  return store;
}

// ---- 18.101 ---------------------------------------------------------------------------------------

TEST(AnalyticsManager, SessionStartCountsOncePerRunAndGoesOnAfterARestart) {
  auto store = std::make_shared<Tests::TextStateProvider>();
  {
    Start run(store);
    run.bus->PushEvent<CL::Account::Events::GameStartedEvent>();
    run.bus->PushEvent<CL::Account::Events::GameStartedEvent>();
    ASSERT_EQ(run.fanOut.Keys(), (std::vector<std::string>{"am_session_start"}))
        << "a second start sends nothing";
    // The event carries the count from before this run: 0 is sent and RunNumber is 1 afterwards,
    // then 1 and 2 in the next start.
    EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[0]), (Pairs{{"session_number", "0"}}));
    EXPECT_EQ(run.manager->RunNumber(), 1) << "and does not count";
    // Writes the state into the texts; without this the second start would begin at 0 again.
    store->Save(false, {});
  }
  Start again(store);
  again.bus->PushEvent<CL::Account::Events::GameStartedEvent>();
  ASSERT_EQ(again.fanOut.events.size(), 1u);
  EXPECT_EQ(RecordingFanOut::Own(again.fanOut.events[0]), (Pairs{{"session_number", "1"}}));
  EXPECT_EQ(again.manager->RunNumber(), 2);
}

TEST(AnalyticsManager, StandardEventsEndWithTheLevelAndTheGameClockDate) {
  Start run(std::make_shared<Tests::TextStateProvider>());
  run.bus->PushEvent(CL::BattleLogic::Events::PlayerDeath{.EnemyId = "orc"});
  ASSERT_EQ(run.fanOut.events.size(), 1u);
  // The date is exact because the clock is locked to that moment.
  const AnalyticsParams expected{{"source", "orc"}, {"account_level", "1"}, {"date", "05/10/2024 15:00:00"}};
  EXPECT_EQ(run.fanOut.events[0].params, expected) << "no battle state: level 1";
  EXPECT_EQ(AnalyticsManager::FormatDate(0), "01/01/1970 00:00:00");
  // The argument is in milliseconds UTC. This is the last one of a leap day, and the 999
  // milliseconds are dropped, not rounded up into March.
  EXPECT_EQ(AnalyticsManager::FormatDate(951782400000 + 86399999), "02/29/2000 23:59:59");
}

TEST(AnalyticsManager, LoadingEndEventsFollowTheSessionNumber) {
  // Sessions 0 and 1 both count as the first, 2 as the second and 5 as the fifth; the others send
  // the loading time alone. No GameStartedEvent is pushed, so the saved number is used as it
  // stands.
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {0, {"am_session_loading_time", "first_session_loading_end"}},
      {1, {"am_session_loading_time", "first_session_loading_end"}},
      {2, {"am_session_loading_time", "second_session_loading_end"}},
      {3, {"am_session_loading_time"}},
      {4, {"am_session_loading_time"}},
      {5, {"am_session_loading_time", "fifth_session_loading_end"}},
      {6, {"am_session_loading_time"}}};
  for (const auto& [session, keys] : cases) {
    // Doubled braces are how fmt writes a literal one: session 5 gives {"SessionNumber": 5}.
    Start run(SavesWith(fmt::format(R"({{"SessionNumber": {}}})", session)));
    // The loading time goes in as milliseconds and comes out as seconds, 2500 as "2.5".
    run.bus->PushEvent(ScenicLogic::GameLoaded{CL::TimeManagement::Timestamp(2500)});
    run.bus->PushEvent(ScenicLogic::GameLoaded{CL::TimeManagement::Timestamp(100)});
    EXPECT_EQ(run.fanOut.Keys(), keys) << "session " << session << "; a second load sends nothing";
    EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[0]),
              (Pairs{{"time", "2.5"}, {"session_number", std::to_string(session)}}));
  }
}

TEST(AnalyticsManager, AdsWatchedMilestonesAreExactCounts) {
  // The count has to equal a milestone: 10 and 25 have a key, while 11 and 24 beside them send
  // nothing. A milestone that was jumped over is not made up for later.
  const std::vector<std::pair<int, std::string>> cases = {
      {10, "rh_10_ads_watched"},   {11, ""}, {24, ""}, {25, "rh_25_ads_watched"}, {50, "rh_50_ads_watched"},
      {100, "rh_100_ads_watched"}, {101, ""}};
  for (const auto& [count, key] : cases) {
    Start run(std::make_shared<Tests::TextStateProvider>());
    run.bus->PushEvent(CL::Advertisement::Events::AdsWatchedEvent{count});
    // Pushed twice because, unlike the loading event, this one has no once-per-run rule.
    run.bus->PushEvent(CL::Advertisement::Events::AdsWatchedEvent{count});
    EXPECT_EQ(run.fanOut.Keys(),
              (key.empty() ? std::vector<std::string>{} : std::vector<std::string>{key, key}))
        << count << " (every time it is raised)";
  }
}

TEST(AnalyticsManager, LongLifetimeIsReportedOncePerInstall) {
  auto store = std::make_shared<Tests::TextStateProvider>();
  using CL::TimeManagement::Events::LifetimeEvent;
  {
    Start run(store);
    // One below the threshold of 500: just the ordinary lifetime event goes out.
    run.bus->PushEvent(LifetimeEvent{499, 3});
    EXPECT_EQ(run.fanOut.Keys(), (std::vector<std::string>{"rh_lifetime_min"}));
    EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[0]),
              (Pairs{{"time", "499"}, {"session_number", "0"}, {"session_duration", "3"}}));
    run.bus->PushEvent(LifetimeEvent{500, 4});
    run.bus->PushEvent(LifetimeEvent{600, 5});
    // At 500 the ordinary event is followed by the long-lifetime one, which gives index 2 below.
    // At 600 the ordinary one comes alone, as the report has already been made.
    EXPECT_EQ(run.fanOut.Keys(), (std::vector<std::string>{"rh_lifetime_min", "rh_lifetime_min",
                                                           "FB_long_lifetime", "rh_lifetime_min"}));
    EXPECT_TRUE(run.fanOut.events[2].params.empty()) << "direct: no level, no date";
    EXPECT_FLOAT_EQ(run.manager->State().SessionTime, 12.5f) << "the save hook ran";
    store->Save(false, {});
  }
  Start again(store);
  // Well past 500, yet no second report: the mark came back with the saved state.
  again.bus->PushEvent(LifetimeEvent{700, 1});
  EXPECT_EQ(again.fanOut.Keys(), (std::vector<std::string>{"rh_lifetime_min"}));
}

TEST(AnalyticsManager, KillsReportBossesAlwaysAndMonstersWhenAsked) {
  using CL::BattleLogic::Events::MonsterKilledEvent;
  // The columns are boss, registered and expected key. The registered flag decides for monsters
  // alone; a boss is reported either way, and an empty key means that no event is expected.
  const std::vector<std::tuple<bool, bool, std::string>> cases = {{true, false, "boss_killed"},
                                                                  {true, true, "boss_killed"},
                                                                  {false, true, "monster_killed"},
                                                                  {false, false, ""}};
  for (const auto& [boss, registered, key] : cases) {
    Start run(std::make_shared<Tests::TextStateProvider>());
    run.bus->PushEvent(MonsterKilledEvent("skeleton", boss, registered));
    // Fatal, because the lines below read the first event by index.
    ASSERT_EQ(run.fanOut.events.size(), key.empty() ? 0u : 1u);
    if (key.empty()) continue;
    EXPECT_EQ(run.fanOut.events[0].key, key);
    EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[0]), (Pairs{{"monster_name", "skeleton"}}));
  }
}

TEST(AnalyticsManager, PricesAreCleanedOfDollarsAndCommas) {
  // Dollar signs go and commas turn into points, so "1,234,5" gives "1.234.5" with no distinction
  // between thousands and decimals. The space that a removed sign leaves at either end goes too,
  // but the one inside "US$ 1,99" stays, and a price without a dollar sign keeps its outer spaces.
  const std::vector<std::pair<std::string, std::string>> cases = {{"$ 4,99", "4.99"},
                                                                  {"99,99 $", "99.99"},
                                                                  {"US$ 1,99", "US 1.99"},
                                                                  {"  5.00 ", "  5.00 "},
                                                                  {"1,234,5", "1.234.5"}};
  for (const auto& [price, cleaned] : cases) EXPECT_EQ(AnalyticsManager::CleanPrice(price), cleaned) << price;
}

TEST(AnalyticsManager, PurchasesCountAndReportRevenueExceptForTesters) {
  CL::Shop::Data::StoreEntity product;
  // Three different names for one product: id_ is sent as item_name, analyticsIndex_ as item_id,
  // and productStoreId_ goes into the revenue report.
  product.id_ = "gems_small";
  product.analyticsIndex_ = "7";
  product.productStoreId_ = "com.game.gems_small";
  CL::Shop::IapResult result;
  // A plain pointer, so the product has to outlive the result and the events built from it.
  result.StoreEntity = &product;
  result.TransactionId = "t1";
  // The amount for the revenue report. The event's price does not come from here but from the
  // product's own price text, which is why the two differ below.
  result.Currency = 4.99;
  result.CurrencyCode = "EUR";
  for (const bool tester : {false, true}) {
    Start run(std::make_shared<Tests::TextStateProvider>(), tester);
    run.bus->PushEvent(CL::Shop::Events::InAppPurchaseCompletedEvent{result});
    ASSERT_EQ(run.fanOut.Keys(), (std::vector<std::string>{"am_payment_completed"})) << tester;
    EXPECT_EQ(
        RecordingFanOut::Own(run.fanOut.events[0]),
        (Pairs{{"item_id", "7"}, {"item_name", "gems_small"}, {"price", "99.99"}, {"payment_number", "1"}}))
        << "an unset price reads 99,99 $";
    // The id "7" looks like a number, so it is marked to stay text.
    EXPECT_TRUE(run.fanOut.events[0].params[0].LeaveAsString);
    // The count is raised before the event is sent, so the first payment reads 1, unlike the
    // session number, which starts at 0.
    EXPECT_EQ(run.manager->State().PaymentNumber, 1);
    // A tester's purchase is still counted and sent as an event; the revenue report alone is held
    // back.
    EXPECT_EQ(run.fanOut.revenues,
              tester ? std::vector<std::string>{} : std::vector<std::string>{"com.game.gems_small 4.99 EUR"});

    // An ad impression is stricter than a purchase: for a tester both the revenue and its event
    // are dropped. For others one call gives both, the report to the fan-out and an ad_revenue
    // event.
    run.manager->SendAdRevenue(AdRevenue{.Revenue = 0.0125, .Currency = "USD", .Placement = "RevivePlayer"});
    if (tester) {
      EXPECT_EQ(run.fanOut.events.size(), 1u) << "a tester's ad impression sends nothing";
      EXPECT_TRUE(run.fanOut.adRevenues.empty());
    } else {
      ASSERT_EQ(run.fanOut.adRevenues.size(), 1u);
      ASSERT_EQ(run.fanOut.events.size(), 2u);
      EXPECT_EQ(run.fanOut.events[1].key, "ad_revenue");
      EXPECT_EQ(run.fanOut.events[1].params[0], (AnalyticsParam{"revenue", "0.0125"}));
      EXPECT_TRUE(run.fanOut.events[1].params[8].LeaveAsString) << "network_placement";
    }
  }
  Start failed(std::make_shared<Tests::TextStateProvider>());
  // The same result is used again with an error text. The failed event carries that text in place
  // of a price and leaves the payment count at 0.
  result.ErrorMessage = "cancelled";
  failed.bus->PushEvent(CL::Shop::Events::InAppPurchaseFailedEvent{result});
  ASSERT_EQ(failed.fanOut.Keys(), (std::vector<std::string>{"am_payment_failed"}));
  EXPECT_EQ(RecordingFanOut::Own(failed.fanOut.events[0]),
            (Pairs{{"item_id", "7"}, {"item_name", "gems_small"}, {"error_message", "cancelled"}}));
  EXPECT_EQ(failed.manager->State().PaymentNumber, 0);
}

TEST(AnalyticsManager, TheAdvertisingStandInReportsPaidImpressionsExceptOnTestersInstalls) {
  for (const bool tester : {false, true}) {
    Start run(std::make_shared<Tests::TextStateProvider>(), tester);
    // The amount is set explicitly so that each shown ad counts as a paid impression.
    ScenicLogic::Advertisement::LocalAdvertisementProvider ads({.ImpressionRevenue = 0.02});
    ads.SetAnalytics(run.manager);
    ads.ShowRewarded({}, "RevivePlayer");
    ads.ShowInterstitial({}, "Interstitial");
    if (tester) {
      EXPECT_TRUE(run.fanOut.events.empty());
      EXPECT_TRUE(run.fanOut.adRevenues.empty());
      continue;
    }
    // One report per ad shown, in the order shown: the rewarded one first, the interstitial
    // second.
    ASSERT_EQ(run.fanOut.adRevenues.size(), 2u);
    EXPECT_EQ(run.fanOut.adRevenues[0].Currency, "USD");
    EXPECT_EQ(run.fanOut.adRevenues[1].AdFormat, "INTER");
    ASSERT_EQ(run.fanOut.Keys(), (std::vector<std::string>{"ad_revenue", "ad_revenue"}));
    EXPECT_EQ(run.fanOut.events[0].params[2], (AnalyticsParam{"placement", "RevivePlayer"}));
  }
}

TEST(AnalyticsManager, AttributionIsForwardedOncePerInstall) {
  auto store = std::make_shared<Tests::TextStateProvider>();
  {
    Start run(store);
    run.bus->PushEvent(ScenicLogic::ConversionDataEvent("network", "campaign", "{}"));
    // A different network makes no difference: the first attribution of an install wins, and later
    // ones are dropped whatever they hold.
    run.bus->PushEvent(ScenicLogic::ConversionDataEvent("other", "campaign", "{}"));
    ASSERT_EQ(run.fanOut.conversions.size(), 1u);
    EXPECT_EQ(run.fanOut.conversions[0].ADNetwork, "network");
    EXPECT_TRUE(run.fanOut.events.empty()) << "no event of its own";
    store->Save(false, {});
  }
  Start again(store);
  // Calls the manager directly instead of through the bus, which shows that the rule sits in the
  // manager's method and that the mark was saved.
  again.manager->OnConversionDataSuccess(ScenicLogic::ConversionDataEvent("network", "campaign", "{}"));
  EXPECT_TRUE(again.fanOut.conversions.empty());
}

TEST(AnalyticsManager, TheHeroLevelUpAndTheLowMemoryNoticeAreDirectCallbacks) {
  Start run(std::make_shared<Tests::TextStateProvider>());
  run.lowMemory.Emit();
  EXPECT_EQ(run.fanOut.Keys(), (std::vector<std::string>{"low_memory"}));
  // After this neither the signal nor the bus may reach the manager, so the count of events stays
  // at 1.
  run.manager->Dispose();
  run.lowMemory.Emit();
  run.bus->PushEvent(CL::BattleLogic::Events::PlayerDeath{});
  EXPECT_EQ(run.fanOut.events.size(), 1u) << "disposed: no subscription is left";
}

// ---- 18.102: forms and families ----------------------------------------------------------------------

TEST(AnalyticsCatalogue, RealAndDoubleFormsAreThoseOfOneFixedCulture) {
  // Seven significant digits. 1234567 still fits and is written out, 10000000 needs an eighth and
  // becomes 1E+07, and 123456789 is rounded to 1.234568E+08. On the small side 0.0001 stays plain
  // and 0.00001 turns to 1E-05.
  const std::vector<std::pair<float, std::string>> reals = {{123456789.0f, "1.234568E+08"},
                                                            {1234567.0f, "1234567"},
                                                            {10000000.0f, "1E+07"},
                                                            {0.5f, "0.5"},
                                                            {-2.25f, "-2.25"},
                                                            {0.0001f, "0.0001"},
                                                            {0.00001f, "1E-05"},
                                                            {0.1f, "0.1"},
                                                            {0.0f, "0"}};
  for (const auto& [value, text] : reals) EXPECT_EQ(FormatReal(value), text) << text;
  // Fifteen significant digits, enough to hide the binary error of 0.1 + 0.2. A whole number of
  // fifteen digits stays plain, and 1e15, with sixteen, takes the exponent.
  const std::vector<std::pair<double, std::string>> doubles = {{0.1 + 0.2, "0.3"},
                                                               {2.5, "2.5"},
                                                               {1e15, "1E+15"},
                                                               {123456789012345.0, "123456789012345"},
                                                               {1.0 / 3.0, "0.333333333333333"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(FormatDouble(value), text) << text;

  Start run(std::make_shared<Tests::TextStateProvider>());
  // A whole amount passes through the seven-digit form as well, so a large one loses its last
  // digits on the way.
  run.bus->PushEvent(TamberWorks::CrystalCurrencyCollectedEvent("chest", 123456789));
  ASSERT_EQ(run.fanOut.events.size(), 1u);
  EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[0]),
            (Pairs{{"source", "chest"}, {"amount", "1.234568E+08"}, {"current_balance", "0"}}));
}

TEST(AnalyticsCatalogue, WindowNamesDropWindowData) {
  // The ending goes as a whole: LootBoxWindowData becomes LootBox, while InventoryData, which ends
  // in Data without Window, keeps its name. The name can be taken from a window's data object or
  // from its type alone.
  EXPECT_EQ(
      AnalyticsEventCatalogue::WindowName(std::make_shared<ScenicLogic::Battle::Types::LootBoxWindowData>()),
      "LootBox");
  EXPECT_EQ(AnalyticsEventCatalogue::WindowName(typeid(ScenicLogic::Battle::Types::InventoryData)),
            "InventoryData");
  Start run(std::make_shared<Tests::TextStateProvider>());
  run.bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::SettingsWindowData>()));
  ASSERT_EQ(run.fanOut.events.size(), 1u);
  EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[0]), (Pairs{{"window_name", "Settings"},
                                                               {"crystal_currency_balance", "0"},
                                                               {"hard_currency_balance", "0"}}));
  // Closing is announced by type, as no data object is needed for the name.
  run.bus->PushEvent(ScenicLogic::Battle::BattleHiddenActiveWindowEvent{
      typeid(ScenicLogic::Battle::Types::SettingsWindowData)});
  EXPECT_EQ(run.fanOut.events.size(), 1u) << "no hero character: nothing on closing";
}

TEST(AnalyticsCatalogue, BossEncounterListsResistsWeaknessesAndMatches) {
  using CL::ResistSystem::ResistWeaponMatchParams;
  CL::ResistSystem::ResistibleBossEncounterFinishedEvent e;
  // The encounter is built to cover each form of match: a resistance with no weapon, one with a
  // single weapon, and a weakness with three.
  e.BossId = "lich";
  e.IsWin = true;
  e.ResistsParams.Resistance["fire"] = 0.5f;
  e.ResistsParams.Resistance["ice"] = 0.25f;
  e.ResistsParams.Weakness["holy"] = 0.5f;
  // An empty weapon list is still reported, as "none", so that the resistance itself is not lost.
  e.ResistsWeaponMatches = {ResistWeaponMatchParams{"fire", {}}, ResistWeaponMatchParams{"ice", {"staff"}}};
  e.WeaknessesWeaponMatches = {ResistWeaponMatchParams{"holy", {"mace", "hammer", "sword"}}};
  Start run(std::make_shared<Tests::TextStateProvider>());
  run.bus->PushEvent(e);
  ASSERT_EQ(run.fanOut.events.size(), 1u);
  AnalyticsParams params = run.fanOut.events[0].params;
  // Works on a copy, so the recorded event keeps its repeats. The first of the three holy matches
  // keeps its key, and the next two get _2 and _3.
  AnalyticsProvider::MakeKeysUnique(params);
  Pairs got;
  // All pairs are taken, not Own's selection, so a level or a date that slipped in would fail the
  // comparison.
  for (const auto& p : params) got.emplace_back(p.Key, p.Value);
  EXPECT_EQ(got, (Pairs{{"boss_id", "lich"},
                        {"is_win", "1"},
                        {"resist_1", "fire"},
                        {"resist_2", "ice"},
                        {"weakness_1", "holy"},
                        {"resist_fire_equipment_match", "none"},
                        {"resist_ice_equipment_match", "staff"},
                        {"weakness_holy_equipment_match", "mace"},
                        {"weakness_holy_equipment_match_2", "hammer"},
                        {"weakness_holy_equipment_match_3", "sword"}}))
      << "direct: no level or date; repeats reach the back-ends suffixed";

  // Without resistances, weaknesses or matches the event shrinks to its two fixed parameters; no
  // numbered keys appear for empty lists.
  CL::ResistSystem::ResistibleBossEncounterFinishedEvent bare;
  bare.BossId = "imp";
  run.bus->PushEvent(bare);
  EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[1]), (Pairs{{"boss_id", "imp"}, {"is_win", "0"}}));
  // An empty equipment list adds nothing here, unlike the boss matches, which would say "none".
  run.bus->PushEvent(CL::ResistSystem::TaroCardMatchedWithEquipmentEvent{.Id = "tower", .EquipmentIds = {}});
  EXPECT_EQ(run.fanOut.events[2].params, (AnalyticsParams{{"item_id", "tower"}}));
  run.bus->PushEvent(
      CL::ResistSystem::TaroCardMatchedWithEquipmentEvent{.Id = "sun", .EquipmentIds = {"a", "b"}});
  EXPECT_EQ(
      run.fanOut.events[3].params,
      (AnalyticsParams{{"item_id", "sun"}, {"matched_equipment_1", "a"}, {"matched_equipment_2", "b"}}));
}

TEST(AnalyticsCatalogue, FamiliesSendTheirKeysParametersAndConditions) {
  namespace ME = CL::BattleLogic::Mercenary::Events;
  Start run(std::make_shared<Tests::TextStateProvider>());
  auto& bus = *run.bus;
  bus.PushEvent(ME::MercenaryUpgradedEvent{.Id = "m1", .IsMaxUpgrade = false});
  // Reaching the highest upgrade sends two events, the level-up and then the status change; m1
  // above sends just the first.
  bus.PushEvent(ME::MercenaryUpgradedEvent{.Id = "m2", .IsMaxUpgrade = true, .MovedToAltar = true});
  bus.PushEvent(CL::Festivals::StartFestivalMiniGameEvent{CL::Festivals::MiniGameType::HideAndSeek});
  // A value outside the named mini-games sends nothing, so it leaves no key in the list below.
  bus.PushEvent(CL::Festivals::StartFestivalMiniGameEvent{static_cast<CL::Festivals::MiniGameType>(7)});
  bus.PushEvent(ScenicLogic::Battle::LootBoxOpenedEvent{
      .LootBoxID = "box", .OpenedType = ScenicLogic::Meta::ShopScreen::BuyButtonType::Ads});
  // No placement type is given, and the event reports it as "None".
  bus.PushEvent(CL::Advertisement::Events::RewardedAdComplete{
      .Placement = "RevivePlayer", .RewardType = CL::Advertisement::TypeReward::ExtraLife, .Amount = 1});
  bus.PushEvent(ScenicLogic::Battle::UI::WindowManagement::SendProblemFeedbackEvent{
      .Rate = 2, .FeedbackText = std::string(600, 'x')});
  bus.PushEvent(ScenicLogic::PushNotifications::PushNotificationShownEvent{
      .Id = "push_reminder_d1", .PushTime = "05/11/2024 19:00:00"});
  // Eight pushes and eight events, but not one for one: m2 gives two and mini-game 7 none. The
  // indices used below follow this list.
  const std::vector<std::string> keys = {
      "mercenary_level_up", "mercenary_level_up", "mercenary_status_changed", "festival_hide_and_seek_start",
      "lootbox_opened",     "rewarded_done",      "rate_us_feedback_text",    "push_shown"};
  ASSERT_EQ(run.fanOut.Keys(), keys);
  EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[2]),
            (Pairs{{"mercenary_id", "m2"}, {"moved_to_altar", "1"}}));
  EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[4]), (Pairs{{"lootbox_id", "box"}, {"open_type", "Ads"}}));
  EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[5]), (Pairs{{"placement", "RevivePlayer"},
                                                               {"placement_type", "None"},
                                                               {"reward_type", "ExtraLife"},
                                                               {"amount", "1"}}));
  // The text is plain ASCII, so its size in bytes equals its length in characters and can be
  // compared with the limit directly.
  EXPECT_EQ(run.fanOut.events[6].params[0].Value.size(), AnalyticsEventCatalogue::kMaxFeedbackLength);
  EXPECT_EQ(RecordingFanOut::Own(run.fanOut.events[7]),
            (Pairs{{"push_id", "push_reminder_d1"}, {"push_time", "05/11/2024 19:00:00"}}));
  EXPECT_EQ(AnalyticsEventCatalogue::CutFeedback("ééé"), "ééé");
  // The limit counts characters, not bytes: 499 letters and one é make 500 characters in 501 bytes
  // and are kept, and the second é is cut off whole.
  EXPECT_EQ(AnalyticsEventCatalogue::CutFeedback(std::string(499, 'a') + "éé"), std::string(499, 'a') + "é")
      << "cut at a character, not inside one";
}

TEST(AnalyticsCatalogue, TheTableAgreesWithFirebaseAndSubscribesEveryRow) {
  // Checked in one direction: a row not meant for Firebase must stand in Firebase's ignore list. A
  // row that changes its flag needs the list changed with it.
  std::vector<std::string> notToFirebase;
  for (const auto& row : AnalyticsEventCatalogue::Rows())
    if (!row.toFirebase) notToFirebase.emplace_back(row.key);
  for (const auto& key : notToFirebase) {
    const auto& ignored = Impl::FirebaseAnalyticsProvider::kIgnoredEvents;
    EXPECT_NE(std::find(ignored.begin(), ignored.end(), key), ignored.end()) << key;
  }
  EXPECT_EQ(notToFirebase.size(), 4u) << "the hero's level-up is the fifth, a direct callback";
  // A set drops repeats, so equal sizes mean that no key is listed twice.
  const auto keys = AnalyticsEventCatalogue::Keys();
  EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size()) << "every key once";

  Start run(std::make_shared<Tests::TextStateProvider>());
  EXPECT_EQ(run.bus->SubscribedCount<CL::Shop::Events::InAppPurchaseCompletedEvent>(), 1);
  EXPECT_EQ(run.bus->SubscribedCount<ScenicLogic::GameLoaded>(), 1) << "one subscription for two rows";
  run.manager->Dispose();
  // Dispose removes the shared subscription together with both rows that used it.
  EXPECT_EQ(run.bus->SubscribedCount<ScenicLogic::GameLoaded>(), 0);
  EXPECT_EQ(run.bus->SubscribedCount<ScenicLogic::ConversionDataEvent>(), 0);
}

// ---- 18.104 ------------------------------------------------------------------------------------------

TEST(AnalyticsAdvertisement, CountersSeedFromThePlacementTableAndResetKeepingEntries) {
  Start run(std::make_shared<Tests::TextStateProvider>());
  // A reference to the live state, so the changes made through the counters below show up in it.
  const auto& ads = run.manager->State().WatchedAds;
  ASSERT_EQ(ads.size(), CL::Advertisement::AdvertisementManager::kPlacements.size());
  // The entries stand in the order of the placement table, so indices 0 and 9 depend on that
  // order.
  EXPECT_EQ(ads[0], (AnalyticsAdData{"Default", CL::Advertisement::TypeReward::Miss, 0}));
  EXPECT_EQ(ads[9], (AnalyticsAdData{"RevivePlayer", CL::Advertisement::TypeReward::ExtraLife, 0}));
  auto& counters = run.manager->Advertisement();
  counters.IncreaseCounter("RevivePlayer");
  counters.IncreaseCounter("RevivePlayer");
  // This placement is not in the table, so the first count adds an entry at the end with the
  // reward kind Miss.
  counters.IncreaseCounter("Shop_daily");
  EXPECT_EQ(counters.NumberAds("RevivePlayer"), 2);
  EXPECT_EQ(ads.back(), (AnalyticsAdData{"Shop_daily", CL::Advertisement::TypeReward::Miss, 1}));
  EXPECT_EQ(counters.GetRewardType("RevivePlayer"), "ExtraLife");
  EXPECT_EQ(counters.GetRewardType("nowhere"), "Miss") << "the Default entry's kind";
  counters.ResetCounters();
  // Resetting sets the numbers to 0 but keeps the list, including the entry added for Shop_daily,
  // hence one more than the table.
  EXPECT_EQ(ads.size(), CL::Advertisement::AdvertisementManager::kPlacements.size() + 1);
  for (const auto& ad : ads) EXPECT_EQ(ad.NumberAds, 0) << ad.ID();
}

TEST(AnalyticsAdvertisement, AnUnknownPlacementTakesTheTablesKindAndTheDefaultRowsOtherwise) {
  // The saved list holds one entry and no Default, which leaves the lookups below without their
  // usual fallback.
  Start run(SavesWith(R"({"WatchedAds": [{"ID": "Custom", "TypeReward": 1, "NumberAds": 3}]})"));
  auto& counters = run.manager->Advertisement();
  ASSERT_EQ(run.manager->State().WatchedAds.size(), 1u) << "a saved list is not seeded again";
  EXPECT_EQ(counters.GetRewardType("GetEnergy"), "Miss") << "no entry and no Default entry";
  EXPECT_EQ(counters.NumberAds("GetEnergy"), 0);
  // Counting creates the entry, and its kind comes from the placement table. So GetEnergy answers
  // "Miss" before this line and "Energy" after it, while Elsewhere, which the table lacks, stays
  // at "Miss".
  counters.IncreaseCounter("GetEnergy");
  counters.IncreaseCounter("Elsewhere");
  EXPECT_EQ(counters.GetRewardType("GetEnergy"), "Energy");
  EXPECT_EQ(counters.GetRewardType("Elsewhere"), "Miss");
  EXPECT_EQ(counters.GetRewardType("Custom"), "Hard");
  EXPECT_EQ(counters.NumberAds("Custom"), 3);
  EXPECT_EQ(AnalyticsAdvertisement::ResultText(AnalyticsAdvertisement::StateAd::Fail), "video_ad_failed");
}

// The stack is static and shared by the whole process, so it is emptied on both sides of a test; a
// window left over from one would otherwise show up in the next.
class AnalyticsWindowStack : public ::testing::Test {
 protected:
  void SetUp() override { AnalyticsWindow::ResetStack(); }
  void TearDown() override { AnalyticsWindow::ResetStack(); }
};

TEST_F(AnalyticsWindowStack, OpensAndClosesInTurn) {
  AnalyticsWindow::SetOpenWindow("A");
  AnalyticsWindow::SetOpenWindow("B");
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "B");
  // Closing the top uncovers the window below it, and closing the last one leaves an empty name.
  AnalyticsWindow::SetCloseWindow("B");
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "A");
  AnalyticsWindow::SetCloseWindow("A");
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "");

  AnalyticsWindow::SetOpenWindow("A");
  // Opening the window that is already on top changes nothing, but A is pushed again once B lies
  // between, which gives A, B, A.
  AnalyticsWindow::SetOpenWindow("A");
  AnalyticsWindow::SetOpenWindow("B");
  AnalyticsWindow::SetOpenWindow("A");
  EXPECT_EQ(AnalyticsWindow::Windows(), (std::vector<std::string>{"A", "B", "A"}))
      << "the top is not pushed twice";
  // With A, B, A open, the search starts from the bottom: the first A is removed and B, A remain,
  // so the active window does not change.
  AnalyticsWindow::SetCloseWindow("A");
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "A") << "the older copy goes";
  // Closing a name that is not in the stack leaves it as it is.
  AnalyticsWindow::SetCloseWindow("Z");
  EXPECT_EQ(AnalyticsWindow::Windows(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(AnalyticsWindowStack, AWindowWithADisabledCanvasIsHiddenAndADestroyedOpenWindowCloses) {
  // Held by pointer so that the test can destroy the element while its window is still open.
  auto root = std::make_unique<Engine::Ui::Element>("SettingsWindow");
  auto& canvas = root->Add<Engine::Ui::Canvas>();
  auto& window = root->Add<AnalyticsWindow>();
  Engine::Ui::ReadWidget(window, nlohmann::json{{"windowName", "Settings_Screen"}});
  // The first tick puts the window on the stack under the name read above.
  window.Tick(0.0f);
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "Settings_Screen");
  canvas.SetEnabled(false);
  // Switching the canvas off is noticed when the window polls its own visibility, and that poll
  // takes it off the stack.
  window.Poll();
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "");
  canvas.SetEnabled(true);
  window.Poll();
  root->SetActive(false);
  // Visibility depends on the element being active as well as on the canvas, which is enabled at
  // this point.
  EXPECT_FALSE(window.IsVisible());
  root->SetActive(true);
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "Settings_Screen");
  // Destroying the element has to close its window, or the static stack would keep a name that
  // nothing could close any more.
  root.reset();
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "") << "destroyed while open";
}

TEST_F(AnalyticsWindowStack, AChapterModeWindowIsNamedForTheModeAndReportsAgainWhenItChanges) {
  // The chapters manager needs real chapter data, so the game's own definitions are read; if the
  // file can't be read, the test stops at the assertion.
  const auto text =
      TW::RH::Common::Files::ReadFile(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json");
  ASSERT_TRUE(text);
  const auto definitions =
      std::make_shared<const CL::Common::Definitions>(CL::Common::Definitions::FromJson(*text));
  auto store = std::make_shared<Tests::TextStateProvider>();
  auto bus = std::make_shared<CL::Events::EventManager>();
  const auto defs = std::make_shared<CL::Defaults::DefsManager>(
      store, nullptr, bus, nullptr, nullptr, nullptr, nullptr,
      definitions->Find<CL::LocationMap::LocationMapDataContainer>());
  auto chapters = std::make_shared<CL::Chapters::ChaptersManager>(
      store, nullptr, bus, definitions->Find<CL::Chapters::ChaptersCommonData>(),
      definitions->Find<CL::Chapters::ChaptersData>(), defs,
      CL::Container::LazyDependency<CL::BattleLogic::IBattleProgression>({}), nullptr);
  // Registers the manager's state with the store, where the next step looks it up; at() would
  // throw without it.
  chapters->Setup();
  // Reaches into the registered state to change the mode without the manager's own switching. No
  // event goes out that way, so the test pushes it by hand.
  auto& mode = static_cast<CL::Chapters::ChaptersManagerState&>(
                   *store->registered.at(std::string(CL::TypeNames::ChaptersManager)))
                   .SelectedMode;

  Engine::Ui::Element root("ShopPage");
  auto& window = root.Add<AnalyticsChapterModeWindow>();
  Engine::Ui::ReadWidget(window, nlohmann::json{{"windowName", "Shop"}});
  // Given before the first tick, since the window's name depends on the mode and its updates on
  // the bus.
  window.SetServices(chapters, bus);
  window.Tick(0.0f);
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "Shop");
  mode = CL::Chapters::ChapterKind::Heroic;
  bus->PushEvent<CL::Chapters::Events::ChapterModeChangedEvent>();
  EXPECT_EQ(window.WindowName(), "Shop_heroic");
  // The change adds the new name on top and leaves the old entry in place.
  EXPECT_EQ(AnalyticsWindow::Windows(), (std::vector<std::string>{"Shop", "Shop_heroic"}));
  root.SetActive(false);
  // The poll closes "Shop_heroic", the name the window has now, and the earlier "Shop" entry comes
  // to the top again.
  window.Poll();
  EXPECT_EQ(AnalyticsWindow::ActiveWindow(), "Shop") << "closed under the name in use";
}

}  // namespace AnalyticsManagerTests
