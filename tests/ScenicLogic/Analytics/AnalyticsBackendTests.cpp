// The four service back-ends behind the fan-out, read from their sinks' records: the order they start
// in, their ignore lists, the editor switch, AppMetrica's revenue, referral and profile, AppsFlyer's
// attribution and Firebase's ad revenue.
#include <gtest/gtest.h>

#include <set>

#include "AnalyticsFixture.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "ScenicLogic/Analytics/Impl/AppmetricaAnalyticsProvider.h"
#include "ScenicLogic/Analytics/Impl/AppsFlyerAnalyticsProvider.h"
#include "ScenicLogic/Analytics/Impl/FirebaseAnalyticsProvider.h"
#include "TextStateProvider.h"

namespace BackendTests {

using namespace TW::RH;
using ScenicLogic::Analytics::AdRevenue;
using ScenicLogic::Analytics::AnalyticsServices;
using ScenicLogic::Analytics::SinkRecord;
using ScenicLogic::Analytics::SinkValue;

// Builds the analytics services over an in-memory loop and compares what reaches each service's
// sink. Start prepares the environment, creates AnalyticsServices and steps the loop until the
// fan-out is initialized; a test then sends events, revenue or attribution through the provider
// and reads the records back by sink name, usually flattened to text lines. The loop, the save
// texts and the quick-save manager belong to the fixture and outlive the analytics object, so a
// test can drop it and call Start again as a second launch. Ops reduces each record to its
// operation, followed by the key when there is one.
std::vector<std::string> Ops(const std::vector<SinkRecord>& records) {
  std::vector<std::string> ops;
  for (const auto& r : records) ops.push_back(r.key.empty() ? r.op : r.op + " " + r.key);
  return ops;
}

class Backends : public ::testing::Test {
 protected:
  void Start(bool devToDev, bool inEditor = false) {
    auto environment = Tests::TestEnvironment(t, devToDev);
    environment.inEditor = inEditor;
    environment.world = &t.world;
    // Reads the member at the moment of the call, so a quick-save manager swapped in between two
    // starts is the one the next start sees.
    environment.quickSave = [this] { return quickSave.get(); };
    // The reference taken below points inside this optional, so the value has to exist first, and
    // the edits have to be finished before the environment is moved away.
    environment.platformSetting.emplace();
    auto& deeplinks = environment.platformSetting->analytics.appmetrica.appmetricaDeeplinks;
    deeplinks.sendUnknownDeeplink = true;
    deeplinks.unknownDeeplink = "https://link/unknown?x=1";
    // Network names are listed in lower case without spaces; the referral test sends "Blocked" and
    // "Good Net" and expects both to match.
    deeplinks.disabledAdNetworks = {"blocked"};
    deeplinks.deeplinkByAdNetworks = {{"https://link/good?x=1", "goodnet"}};
    analytics = std::make_unique<AnalyticsServices>(std::move(environment));
    Engine::Tasks::Forget(analytics->Initialize());
    // Initialize runs as a task that advances with the loop. The bound of 600 steps turns a
    // stalled start into a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !analytics->Provider().IsInitialized(); ++i) t.loop.Step();
    ASSERT_TRUE(analytics->Provider().IsInitialized());
  }
  // Returns a reference into the sink, so it must not be kept across ClearAll or the destruction
  // of analytics.
  const std::vector<SinkRecord>& Records(std::string_view name) {
    return analytics->Sinks().Open(name, "").Records();
  }
  // Empties the sinks between cases so that start-up records and those of the previous case don't
  // enter the next comparison.
  void ClearAll() {
    for (const char* name : {"appmetrica", "facebook", "appsflyer", "firebase", "devtodev"})
      analytics->Sinks().Open(name, "").ClearRecords();
  }
  std::shared_ptr<Tests::TextStateProvider> saves = std::make_shared<Tests::TextStateProvider>();
  // Built and set up while the fixture is constructed. Members are initialized in declaration
  // order, so saves has to stay above this one.
  std::shared_ptr<CoreLogic::QuickSave::QuickSaveManager> quickSave = [this] {
    auto manager = std::make_shared<CoreLogic::QuickSave::QuickSaveManager>(saves, nullptr, nullptr);
    manager->Setup();
    return manager;
  }();
  // Has to stay above analytics: the environment holds raw pointers to this loop's world,
  // scheduler and log, and members are destroyed in reverse order.
  Tests::AnalyticsLoop t;
  std::unique_ptr<AnalyticsServices> analytics;
};

TEST_F(Backends, TheyStartInTheFanOutsOrderWithDevToDevFirstWhenSwitchedOn) {
  for (const bool devToDev : {true, false}) {
    SCOPED_TRACE(devToDev);
    Start(devToDev);
    std::vector<std::string> names;
    for (const auto& provider : analytics->Provider().Providers()) names.emplace_back(provider->Name());
    std::vector<std::string> expected{"Appmetrica analytics", "FB analytics", "AppsFlyer analytics",
                                      "Firebase analytics"};
    if (devToDev) expected.insert(expected.begin(), "DevToDev analytics");
    EXPECT_EQ(names, expected);
    // Nothing has been sent yet, so these records come from start-up alone.
    EXPECT_EQ(Ops(Records("appmetrica")), (std::vector<std::string>{"activate", "session_resume"}));
    EXPECT_EQ(Ops(Records("facebook")), (std::vector<std::string>{"init", "activate"}));
    EXPECT_EQ(Ops(Records("appsflyer")), (std::vector<std::string>{"init", "customer_user_id", "activate"}));
    EXPECT_EQ(Ops(Records("firebase")), (std::vector<std::string>{"init", "event login"}));
    EXPECT_EQ(Ops(Records("devtodev")),
              devToDev ? std::vector<std::string>{"init"} : std::vector<std::string>{});
    EXPECT_EQ(t.Count("Setting Custom User Id: 0123…"), 1) << "the install id is shown by its start only";
    // The abbreviated id stands in one log line, while the first sixteen characters of the full id
    // stand in none.
    EXPECT_EQ(t.Count("0123456789abcdef"), 0);
    analytics.reset();
    // Count looks through all lines kept so far; without clearing them the second round would find
    // the user id line twice and fail.
    t.lines.clear();
  }
}

TEST_F(Backends, WithTheEditorFlagNothingLeavesAndFirebaseStillKnowsItsIgnoredKeys) {
  Start(true, true);
  analytics->Provider().SendEvent("am_session_start", {{"session_number", "0"}});
  analytics->Provider().SendRevenue("p", 1.0f, "t", "USD", "");
  analytics->Provider().SendAdRevenue(AdRevenue{.Revenue = 0.5});
  analytics->Provider().OnConversionDataSuccess(ScenicLogic::ConversionDataEvent("goodnet", "c", "{}"));
  // Gives delayed sends five seconds to come out, so that empty sinks mean nothing was sent and
  // not that the test looked too early.
  t.loop.Advance(5.0);
  for (const char* name : {"appmetrica", "facebook", "appsflyer", "firebase", "devtodev"})
    EXPECT_TRUE(Records(name).empty()) << name;
  for (const auto& provider : analytics->Provider().Providers())
    EXPECT_FALSE(static_cast<ScenicLogic::Analytics::BaseAnalyticsProvider&>(*provider).Enable());
  // Firebase stands last in the fan-out's order, with or without DevToDev, hence back().
  const auto* firebase = dynamic_cast<ScenicLogic::Analytics::Impl::FirebaseAnalyticsProvider*>(
      analytics->Provider().Providers().back().get());
  ASSERT_NE(firebase, nullptr);
  EXPECT_EQ(firebase->IgnoringEvents().size(), 7u);
}

TEST_F(Backends, EachIgnoreListDropsOnlyItsOwnKeys) {
  Start(true);
  t.loop.Advance(1.0);
  using Firebase = ScenicLogic::Analytics::Impl::FirebaseAnalyticsProvider;
  // Firebase's whole list is tried, plus one key that AppsFlyer drops and one that no service
  // drops.
  std::vector<std::string> keys(Firebase::kIgnoredEvents.begin(), Firebase::kIgnoredEvents.end());
  keys.push_back("af_purchase");
  keys.push_back("rewarded_done");
  for (const auto& key : keys) {
    ClearAll();
    analytics->Provider().SendEvent(key, {{"p", "1"}});
    t.loop.Step();
    std::set<std::string> reached;
    for (const char* name : {"appmetrica", "appsflyer", "firebase", "devtodev"})
      for (const auto& record : Records(name))
        if (record.op == "event" && record.key == key) reached.insert(name);
    std::set<std::string> expected{"appmetrica", "appsflyer", "firebase", "devtodev"};
    if (key == "af_purchase") expected.erase("appsflyer");
    // Whatever is not one of the two added keys came from Firebase's own list. So af_purchase is
    // expected in AppMetrica, Firebase and DevToDev, rewarded_done in all four, and the rest
    // everywhere but Firebase.
    if (key != "af_purchase" && key != "rewarded_done") expected.erase("firebase");
    EXPECT_EQ(reached, expected) << key;
    EXPECT_TRUE(Records("facebook").empty()) << "Facebook forwards nothing";
  }
}

TEST_F(Backends, AnEventCarriesItsParametersAndTheSevenDeviceOnesInOrder) {
  Start(false);
  analytics->Provider().SendEvent("am_session_start", {{"session_number", "0"}});
  const SinkRecord& record = Records("appmetrica").back();
  std::vector<std::string> pairs;
  for (const auto& p : record.params) pairs.push_back(p.key + "=" + p.value.text);
  // The event's own parameter comes first. The user id is the full install id here, unlike in the
  // log, where it is shortened.
  EXPECT_EQ(pairs, (std::vector<std::string>{"session_number=0", "platform=android", "app_version=1.2.3",
                                             "country=United Kingdom", "device=Tablet", "tester=false",
                                             "userID=0123456789abcdef0123456789abcdef", "ab_group=default"}));
}

TEST_F(Backends, AppMetricaReportsReferralAndProfileUnlessTheNetworkIsExcluded) {
  Start(false);
  struct Case {
    const char* network;
    const char* campaign;
    std::vector<std::string> lines;
  };
  // The configured link already has a query, so the campaign is joined with "&" and escaped:
  // "spring sale&co" becomes spring%20sale%26co. The profile keeps the raw text. The excluded
  // network gets no referral at all, although sending an unknown deeplink is switched on.
  const Case cases[] = {
      {"Good Net",
       "spring sale&co",
       {"referral url=https://link/good?x=1&campaign_name=spring%20sale%26co",
        "profile Marketing network=Good Net", "profile Marketing campaing=spring sale&co"}},
      {"Blocked", "c", {}},
  };
  for (const auto& c : cases) {
    ClearAll();
    analytics->Provider().OnConversionDataSuccess(
        ScenicLogic::ConversionDataEvent(c.network, c.campaign, "{}"));
    std::vector<std::string> lines;
    for (const auto& r : Records("appmetrica"))
      for (const auto& p : r.params) lines.push_back(r.op + " " + p.key + "=" + p.value.text);
    EXPECT_EQ(lines, c.lines) << c.network;
  }
}

TEST_F(Backends, AppMetricaRevenueCarriesTheReceiptOrGoesWithoutItAndLogsAnError) {
  Start(false);
  // The payload is JSON stored as a string inside JSON, so it takes two rounds of parsing to reach
  // the purchase data and the signature.
  const std::string receipt = R"({"Payload":"{\"json\":\"purchase-data\",\"signature\":\"sig\"}"})";
  analytics->Provider().SendRevenue("pack_1", 4.99f, "tx-1", "USD", receipt);
  // This receipt has no payload. The revenue is still reported, but without the three receipt
  // fields, and one error is logged.
  analytics->Provider().SendRevenue("pack_2", 1.5f, "tx-2", "EUR", R"({"Store":"x"})");
  std::vector<std::string> lines;
  for (const auto& r : Records("appmetrica")) {
    if (r.op != "revenue") continue;
    std::string line = r.key;
    for (const auto& p : r.params) line += " " + p.key + "=" + p.value.text;
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "pack_1 price=4.99 currency=USD product_id=pack_1 receipt_data=purchase-data "
                       "receipt_signature=sig receipt_transaction_id=tx-1",
                       "pack_2 price=1.5 currency=EUR product_id=pack_2"}));
  EXPECT_EQ(t.Count("Error: [Appmetrica analytics]: the receipt cannot be read"), 1);
}

TEST_F(Backends, AdRevenueTakesEachServicesForm) {
  Start(false);
  // The fields are filled by position, so changing their order in the struct would move values
  // between parameters without a compile error where the types agree.
  analytics->Provider().SendAdRevenue(
      AdRevenue{0.25, "USD", "Mediation", "net", "unit", "Rewarded", "place", "cr", "np", "exact"});
  const SinkRecord& appsFlyer = Records("appsflyer").back();
  EXPECT_EQ(appsFlyer.key, "af_ad_revenue_IAE");
  EXPECT_EQ(appsFlyer.Param("af_revenue"), "0.250000000000000000000000000000");
  const SinkRecord& firebase = Records("firebase").back();
  EXPECT_EQ(firebase.key, "mediation_purchase");
  // Fatal on purpose: the value is read by index 4 further down.
  ASSERT_EQ(firebase.params.size(), 6u);
  std::vector<std::string> keys;
  for (const auto& p : firebase.params) keys.push_back(p.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                            "currency"}));
  // Firebase gets the amount as a typed double, while AppsFlyer gets fixed-point text with
  // trailing zeros and AppMetrica the short form 0.25.
  EXPECT_EQ(firebase.params[4].value, SinkValue::Double(0.25));
  EXPECT_EQ(firebase.Param("ad_source"), "net");
  const SinkRecord& metrica = Records("appmetrica").back();
  EXPECT_EQ(metrica.op, "ad_revenue");
  EXPECT_EQ(metrica.Param("amount"), "0.25");
  EXPECT_EQ(metrica.Param("precision"), "exact");
}

// The attribution callbacks as the bus announces their result.
struct Conversions : CoreLogic::Events::Receiver {
  // Folds both outcomes into one line. A success without a campaign ends in a bare slash, as in
  // "success Organic/".
  void On(const ScenicLogic::ConversionDataEvent& e) {
    seen.push_back(e.IsSuccess ? "success " + e.ADNetwork + "/" + e.CampaignName : "failure " + e.Error);
  }
  std::vector<std::string> seen;
};

TEST_F(Backends, AppsFlyerReadsTheNetworkAndCampaignAndAnnouncesASuccessOncePerInstall) {
  Start(false);
  Conversions conversions;
  t.bus->SubscribeTo<&Conversions::On>(&conversions);
  // Index 2 holds while DevToDev is off; switched on, it goes in front and moves AppsFlyer to 3.
  auto* appsFlyer = dynamic_cast<ScenicLogic::Analytics::Impl::AppsFlyerAnalyticsProvider*>(
      analytics->Provider().Providers()[2].get());
  ASSERT_NE(appsFlyer, nullptr);
  ASSERT_NE(appsFlyer->Adapter(), nullptr) << "the callbacks' object exists";
  const char* const channelAndStatus = R"({"af_status":"Organic","af_channel":"chan","campaign":"camp"})";
  const char* const statusOnly = R"({"af_status":"Organic"})";
  const char* const campaignOnly = R"({"campaign":"camp"})";
  // Reading alone, before anything is remembered.
  std::string network;
  std::string campaign;
  // The channel wins over the status, whichever comes first in the text; the status serves as the
  // network when there is no channel.
  EXPECT_TRUE(appsFlyer->TryGetAdNetworkAndCampaignName(channelAndStatus, network, campaign));
  EXPECT_EQ(network + "/" + campaign, "chan/camp");
  EXPECT_TRUE(appsFlyer->TryGetAdNetworkAndCampaignName(R"({"af_channel":"chan","af_status":"Organic"})",
                                                        network, campaign));
  EXPECT_EQ(network, "chan");
  EXPECT_TRUE(appsFlyer->TryGetAdNetworkAndCampaignName(statusOnly, network, campaign));
  EXPECT_EQ(network, "Organic");

  // The order matters. The first three texts fail without using up the one success, statusOnly is
  // then announced, and channelAndStatus, valid in itself, is refused as already sent.
  for (const char* text : {campaignOnly, "{}", "not json", statusOnly, channelAndStatus})
    appsFlyer->Adapter()->onConversionDataSuccess(text);
  // The text passed in is not what gets announced: "timeout" comes out as "failure unknown".
  appsFlyer->Adapter()->onConversionDataFail("timeout");
  EXPECT_EQ(conversions.seen, (std::vector<std::string>{
                                  "failure hasn't ad network", "failure TryGetAdNetworkAndCampaignName error",
                                  "failure TryGetAdNetworkAndCampaignName error", "success Organic/",
                                  "failure already sent", "failure unknown"}));

  // The next start of the game: the remembered key comes back from the save.
  saves->Save(false, {});
  // Goes before the quick-save manager is replaced, because the environment's getter hands out a
  // raw pointer to that manager.
  analytics.reset();
  quickSave = std::make_shared<CoreLogic::QuickSave::QuickSaveManager>(saves, nullptr, nullptr);
  quickSave->Setup();
  // The listener stays subscribed on the fixture's bus across both starts, so the first start's
  // lines have to go.
  conversions.seen.clear();
  Start(false);
  auto* again = dynamic_cast<ScenicLogic::Analytics::Impl::AppsFlyerAnalyticsProvider*>(
      analytics->Provider().Providers()[2].get());
  again->onConversionDataSuccess(channelAndStatus);
  EXPECT_EQ(conversions.seen, (std::vector<std::string>{"failure already sent"}));
}

}  // namespace BackendTests
