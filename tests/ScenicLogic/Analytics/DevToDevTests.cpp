// The DevToDev back-end: learned parameter sets, typed values, the level-up, the start's checks and
// its queues, read from the records of its sink.
#include <gtest/gtest.h>

#include "AnalyticsFixture.h"
#include "ScenicLogic/Analytics/Impl/DevToDevAnalyticsProvider.h"

namespace DevToDevTests {

using namespace TW::RH;
using ScenicLogic::Analytics::AdRevenue;
using ScenicLogic::Analytics::AnalyticsParams;
using ScenicLogic::Analytics::AnalyticsSinks;
using ScenicLogic::Analytics::AnalyticsSinksOptions;
using ScenicLogic::Analytics::SinkRecord;
using ScenicLogic::Analytics::SinkValue;
using ScenicLogic::Analytics::Impl::DevToDevAnalyticsProvider;
using ScenicLogic::Analytics::Impl::DevToDevServices;
using ScenicLogic::Analytics::Impl::TypedValue;

// Each test owns its own loop and sink, and the back-end holds raw pointers to both. Back-ends are
// made inside the test body, so they are destroyed before the members they point to.
class DevToDev : public ::testing::Test {
 protected:
  // Builds a back-end that has not been started. Events sent before Initialize are therefore
  // queued, which the queue tests rely on.
  std::unique_ptr<DevToDevAnalyticsProvider> Make(bool network = true, bool reportsStart = true) {
    DevToDevServices services;
    services.client = &sink;
    services.scheduler = t.scheduler.get();
    services.log = &t.log;
    // Captured by value because the callback outlives this call. The answer is fixed for the
    // back-end, so a test that changes the network midway has to build its own services.
    services.networkReachable = [network] { return network; };
    services.clientReportsStart = reportsStart;
    return std::make_unique<DevToDevAnalyticsProvider>(std::move(services),
                                                       CoreLogic::Analytics::Data::DevToDevCommonData{true});
  }
  // Runs the start to its end by stepping the loop. The coroutine gets its references as
  // parameters, which are kept in its frame; captures would belong to the temporary lambda, which
  // is gone before the first resume.
  void Initialize(DevToDevAnalyticsProvider& backend) {
    bool done = false;
    Engine::Tasks::Forget([](DevToDevAnalyticsProvider& b, bool& d) -> Engine::Tasks::Task<> {
      co_await b.Initialize();
      d = true;
    }(backend, done));
    // The start waits about three seconds of loop time, so many steps are needed. The bound turns
    // a start that never ends into a failed check instead of a hang.
    for (int i = 0; i < 600 && !done; ++i) t.loop.Step();
    ASSERT_TRUE(done);
  }
  // "<op> <key> k=v ..." of every record after `from`.
  std::vector<std::string> Lines(size_t from = 0) const {
    // The first record after a successful start is the init one, so tests pass 1 to see only what
    // was sent afterwards.
    std::vector<std::string> lines;
    for (size_t i = from; i < sink.Records().size(); ++i) {
      const SinkRecord& r = sink.Records()[i];
      std::string line = r.op + (r.key.empty() ? "" : " " + r.key);
      // Values appear in their text form, so the integer 12 and the text "12" look alike here. A
      // test about types has to compare the SinkValues themselves.
      for (const auto& p : r.params) line += " " + p.key + "=" + r.Param(p.key);
      lines.push_back(line);
    }
    return lines;
  }

  Tests::AnalyticsLoop t;
  // Must stay above the sink reference below: members are initialized in declaration order, and
  // Open is called on this object.
  AnalyticsSinks sinks{AnalyticsSinksOptions{{}, "id", AnalyticsSinksOptions::kDefaultMaxFileBytes, true}};
  ScenicLogic::Analytics::AnalyticsSink& sink = sinks.Open("devtodev", "DevToDev");
};

TEST(DevToDevTyping, ValuesAreSentAsIntegersDoublesOrTexts) {
  struct Case {
    const char* value;
    bool leaveAsString;
    SinkValue expected;
  };
  // An integer may have blanks around it, group commas, a trailing minus or a fraction of zeros:
  // "5-" gives -5 and "12.00" gives 12. An exponent makes a double even for a whole number.
  // 9223372036854775808 is one above the largest int64, so it falls through to a double. Commas
  // are accepted in integers only, which leaves "1,5e3" a text, and the flag keeps any number as
  // text.
  const Case cases[] = {
      {"12", false, SinkValue::Int(12)},
      {"-3", false, SinkValue::Int(-3)},
      {"1,000", false, SinkValue::Int(1000)},
      {" 7 ", false, SinkValue::Int(7)},
      {"5-", false, SinkValue::Int(-5)},
      {"12.00", false, SinkValue::Int(12)},
      {"2.5", false, SinkValue::Double(2.5)},
      {"1e3", false, SinkValue::Double(1000.0)},
      {"-0.25", false, SinkValue::Double(-0.25)},
      {"9223372036854775808", false, SinkValue::Double(9223372036854775808.0)},
      {"abc", false, SinkValue::Text("abc")},
      {"1,5e3", false, SinkValue::Text("1,5e3")},
      {"", false, SinkValue::Text("")},
      {"12", true, SinkValue::Text("12")},
      {"2.5", true, SinkValue::Text("2.5")},
  };
  // The quotes in the failure message make the empty and the blank-padded values visible.
  for (const auto& c : cases)
    EXPECT_EQ(TypedValue(c.value, c.leaveAsString), c.expected) << '"' << c.value << '"';
}

// The first "quest" fixes the set {a, b}. Later events lose whatever is outside it, while a
// missing parameter is neither filled in nor complained about: {c, a} is sent as a=5 alone.
TEST_F(DevToDev, TheFirstEventOfAKeyFixesItsParametersAndEveryOtherOneIsWarnedAboutEachTime) {
  auto backend = Make();
  Initialize(*backend);
  backend->SendEvent("quest", {{"a", "1"}, {"b", "x"}});
  backend->SendEvent("quest", {{"a", "2"}, {"b", "y"}, {"c", "3"}});
  backend->SendEvent("quest", {{"c", "4"}, {"a", "5"}});
  EXPECT_EQ(Lines(1),
            (std::vector<std::string>{"event quest a=1 b=x", "event quest a=2 b=y", "event quest a=5"}));
  // One warning for each of the two events that carried c, so the warning is not limited to once
  // per key.
  EXPECT_EQ(t.Count("Warning: [DevToDev]: parameter c of the event quest failed to validate"), 2);
}

// The third field of item_id asks for text, so "12" stays a text although it would parse as an
// integer. The two dropped names leave no gap: the remaining parameters keep their order.
TEST_F(DevToDev, UserIdAndDateAreNeverSentAndTypesFollowTheValues) {
  auto backend = Make();
  Initialize(*backend);
  backend->SendEvent("buy", {{"item_id", "12", true},
                             {"price", "4.99"},
                             {"count", "1,000"},
                             {"userID", "u"},
                             {"date", "d"},
                             {"name", "sword"}});
  const SinkRecord& r = sink.Records().back();
  // Compares typed values instead of the printed line, where Int(1000) and Text("1000") could not
  // be told apart.
  std::vector<std::pair<std::string, SinkValue>> params;
  for (const auto& p : r.params) params.emplace_back(p.key, p.value);
  EXPECT_EQ(params, (std::vector<std::pair<std::string, SinkValue>>{{"item_id", SinkValue::Text("12")},
                                                                    {"price", SinkValue::Double(4.99)},
                                                                    {"count", SinkValue::Int(1000)},
                                                                    {"name", SinkValue::Text("sword")}}));
}

// The level record is an addition to the event and follows it directly. With "seven" the event
// still goes out as it is, and only the level record is left out.
TEST_F(DevToDev, AHeroLevelUpAlsoReportsTheLevelWhenItIsANumber) {
  auto backend = Make();
  Initialize(*backend);
  backend->SendEvent("am_hero_level_up", {{"lvl_num", "7"}});
  backend->SendEvent("am_hero_level_up", {{"lvl_num", "seven"}});
  EXPECT_EQ(Lines(1), (std::vector<std::string>{"event am_hero_level_up lvl_num=7", "level_up level=7",
                                                "event am_hero_level_up lvl_num=seven"}));
}

// The network is judged at the start and its later return changes nothing. Neither the event
// queued before the start nor the calls after it reach the sink.
TEST_F(DevToDev, WithoutNetworkAtTheStartNothingIsSentForTheWholeRun) {
  bool network = false;
  DevToDevServices services;
  services.client = &sink;
  services.scheduler = t.scheduler.get();
  services.log = &t.log;
  // Captured by reference, unlike in Make, so that the test can bring the network back after the
  // failed start.
  services.networkReachable = [&network] { return network; };
  DevToDevAnalyticsProvider backend(std::move(services), {true});
  backend.SendEvent("early", {{"a", "1"}});
  Initialize(backend);
  network = true;
  backend.SendEvent("late", {{"a", "1"}});
  backend.SendRevenue("p", 1.0f, "t", "USD", "");
  backend.SendAdRevenue(AdRevenue{.Revenue = 1.0});
  // Longer than the three seconds a start takes, so a delayed second start or a late flush would
  // show up.
  t.loop.Advance(5.0);
  EXPECT_TRUE(backend.IsFailInitialized());
  // Not even the init record is written, so the client was never touched.
  EXPECT_TRUE(sink.Records().empty());
  EXPECT_EQ(t.Count("[DevToDev]: Initialization Failed: Network Not Reachable"), 1);
}

TEST_F(DevToDev, TooLittleMemoryAtTheStartFailsItToo) {
  DevToDevServices services;
  services.client = &sink;
  services.scheduler = t.scheduler.get();
  services.log = &t.log;
  // Only the memory check is supplied. The network check stays unset, and the reported reason is
  // still the memory.
  services.enoughRam = [] { return false; };
  DevToDevAnalyticsProvider backend(std::move(services), {true});
  Initialize(backend);
  EXPECT_TRUE(backend.IsFailInitialized());
  EXPECT_EQ(t.Count("[DevToDev]: Initialization Failed: Low RAM Memory on Device"), 1);
}

// The end of the start does not empty the queue; the next event does. That call sends the oldest
// entry at once, each following frame sends one more, and the new event waits behind them all, so
// the order of the calls is kept.
TEST_F(DevToDev, QueuedEventsLeaveOnePerFrameOldestFirstBeforeTheNextEvent) {
  auto backend = Make();
  backend->SendEvent("e1", {{"n", "1"}});
  backend->SendEvent("e2", {{"n", "2"}});
  // Same key as the first event, whose set is {n}, so "extra" is missing when this one finally
  // leaves.
  backend->SendEvent("e1", {{"n", "3"}, {"extra", "x"}});
  Initialize(*backend);
  t.loop.Step(3);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"init app_key_set=false log_level=no_logs"}))
      << "without a fourth event they stay queued";
  backend->SendEvent("e4", {{"n", "4"}});
  EXPECT_EQ(Lines(1), (std::vector<std::string>{"event e1 n=1"}));
  t.loop.Step();
  EXPECT_EQ(Lines(1), (std::vector<std::string>{"event e1 n=1", "event e2 n=2"}));
  // The first of these two frames sends the last queued event, the second sends e4 itself.
  t.loop.Step();
  t.loop.Step();
  EXPECT_EQ(Lines(1),
            (std::vector<std::string>{"event e1 n=1", "event e2 n=2", "event e1 n=3", "event e4 n=4"}));
  // The init record and four events make five. Further frames must not send anything twice.
  t.loop.Step(3);
  EXPECT_EQ(sink.Records().size(), 5u);
}

// Unlike events, these queues are emptied within a single call, without a frame in between.
// Purchases and impressions have separate queues: after p3 the impression n1 is still waiting, and
// only the next impression releases it.
TEST_F(DevToDev, QueuedPurchasesAndImpressionsLeaveJustBeforeTheNextOfTheirKind) {
  auto backend = Make();
  backend->SendRevenue("p1", 1.0f, "t1", "USD", "");
  backend->SendRevenue("p2", 2.0f, "t2", "USD", "");
  backend->SendAdRevenue(
      AdRevenue{.Revenue = 0.5, .NetworkName = "n1", .AdUnitIdentifier = "u", .Placement = "pl"});
  Initialize(*backend);
  backend->SendRevenue("p3", 3.0f, "t3", "EUR", "receipt");
  EXPECT_EQ(Lines(1), (std::vector<std::string>{"payment order_id=t1 price=1 product_id=p1 currency=USD",
                                                "payment order_id=t2 price=2 product_id=p2 currency=USD",
                                                "payment order_id=t3 price=3 product_id=p3 currency=EUR"}));
  backend->SendAdRevenue(AdRevenue{.Revenue = 0.25, .NetworkName = "n2"});
  // Skips the init record and the three payments. Empty texts are still written as parameters,
  // hence the bare "placement=" and "ad_unit=".
  EXPECT_EQ(Lines(4),
            (std::vector<std::string>{"ad_impression network=n1 revenue=0.5 placement=pl ad_unit=u",
                                      "ad_impression network=n2 revenue=0.25 placement= ad_unit="}));
}

TEST_F(DevToDev, AClientThatNeverReportsItsStartKeepsEverythingQueuedWithinItsBound) {
  auto backend = Make(true, false);
  // The start task ends even though the client stays silent, which leaves the back-end neither
  // initialized nor failed.
  Initialize(*backend);
  for (int i = 0; i < 1003; ++i) backend->SendEvent("e", {{"i", std::to_string(i)}});
  EXPECT_FALSE(backend->IsInitialized());
  EXPECT_FALSE(backend->IsFailInitialized());
  // 1003 events against a bound of 1000 leave 1000 queued and 3 dropped. The message about the
  // full queue comes once, not once per dropped event.
  EXPECT_EQ(backend->QueuedEvents(), DevToDevAnalyticsProvider::kMaxQueued);
  EXPECT_EQ(backend->DroppedCount(), 3);
  EXPECT_EQ(t.Count("the event queue is full at 1000"), 1);
}

TEST_F(DevToDev, TheStartWaitsThreeSecondsOfRealTime) {
  auto backend = Make();
  // Started without the Initialize helper, which would step the loop until the wait was over.
  Engine::Tasks::Forget(backend->Initialize());
  // Scaled time stands still from here on, so only a wait on unscaled time can end: not yet at 2.9
  // s, but at 3.1 s.
  t.loop.GetTime().SetTimeScale(0.0f);
  t.loop.Advance(2.9);
  EXPECT_FALSE(backend->IsInitialized());
  t.loop.Advance(0.2);
  EXPECT_TRUE(backend->IsInitialized());
}

}  // namespace DevToDevTests
