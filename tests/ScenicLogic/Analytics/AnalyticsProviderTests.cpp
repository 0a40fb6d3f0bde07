// The fan-out: held events, the back-end order, containment of failing back-ends, unique keys, the
// bounded hold queue and the start's time-out; the device parameters.
#include <gtest/gtest.h>

#include <stdexcept>

#include <fmt/format.h>

#include "AnalyticsFixture.h"
#include "ScenicLogic/Analytics/AnalyticsProvider.h"
#include "ScenicLogic/Analytics/DeviceParameters.h"

namespace FanOutTests {

using namespace TW::RH;
using ScenicLogic::Analytics::AdRevenue;
using ScenicLogic::Analytics::AnalyticsBackendStep;
using ScenicLogic::Analytics::AnalyticsParams;
using ScenicLogic::Analytics::AnalyticsProvider;
using ScenicLogic::Analytics::AnalyticsProviderServices;
using ScenicLogic::Analytics::IAnalyticsProvider;

// Writes "<name> <call> <key> <parameter keys joined by ,>" for each call it gets.
class Recorder final : public IAnalyticsProvider {
 public:
  // Every recorder of a test writes to the same list, held by reference, so the order of calls
  // across back-ends can be compared. The list has to outlive the recorders.
  Recorder(std::string name, std::vector<std::string>& calls, bool throws = false)
      : name_(std::move(name)), calls_(calls), throws_(throws) {}
  void OnConversionDataSuccess(const ScenicLogic::ConversionDataEvent& e) override {
    // The network name takes the key's place. With no parameters the line ends in a space, as in
    // "A conversion network ".
    Note("conversion", e.ADNetwork, {});
  }
  void SendEvent(const std::string& key, const AnalyticsParams& params) override {
    Note("event", key, params);
  }
  void SendRevenue(const std::string& productId, float, const std::string&, const std::string&,
                   const std::string&) override {
    Note("revenue", productId, {});
  }
  void SendAdRevenue(const AdRevenue& adRevenue) override { Note("ad", adRevenue.NetworkName, {}); }
  [[nodiscard]] std::string_view Name() const override { return name_; }

 private:
  void Note(std::string_view call, std::string_view key, const AnalyticsParams& params) {
    // The throw comes before the line is added, so a failing back-end leaves no trace in the list
    // and shows up only in the log.
    if (throws_) throw std::runtime_error("client down");
    std::string keys;
    // Only the keys are kept, in the order received, so a test sees which parameters arrived but
    // not their values: a, then platform gives "a,platform".
    for (const auto& p : params) keys += (keys.empty() ? "" : ",") + p.Key;
    calls_.push_back(fmt::format("{} {} {} {}", name_, call, key, keys));
  }
  std::string name_;
  std::vector<std::string>& calls_;
  bool throws_;
};

// Gives each test a fresh loop, log and call list. The provider is local to the test body, so it
// is gone before the scheduler and the log that it points to.
class FanOut : public ::testing::Test {
 protected:
  AnalyticsProvider Make() {
    AnalyticsProviderServices services;
    services.scheduler = t.scheduler.get();
    services.log = &t.log;
    // These two device parameters are added to each event, which is why the expected lines end in
    // platform,userID.
    services.deviceParams = {{"platform", "android"}, {"userID", "abcdef"}};
    return AnalyticsProvider(std::move(services));
  }
  AnalyticsBackendStep Step(std::string name, bool throws = false) {
    // The factory runs when the start reaches this step, not here, so it captures the name by
    // copy. The step's own start function is left empty, which means there is nothing to wait for
    // once the back-end is built.
    return {name, 0.0, [this, name, throws] { return std::make_shared<Recorder>(name, calls, throws); }, {}};
  }
  // Steps frames until the start is over; the frame limit ends the loop when it never is. A failed
  // ASSERT leaves only this helper, and the test body carries on.
  void RunUntilReady(AnalyticsProvider& provider, int frames = 600) {
    for (int i = 0; i < frames && !provider.IsInitialized(); ++i) t.loop.Step();
    ASSERT_TRUE(provider.IsInitialized());
  }

  Tests::AnalyticsLoop t;
  std::vector<std::string> calls;
};

TEST_F(FanOut, HeldEventsLeaveInArrivalOrderAheadOfTheNextEventWithAllTheirParameters) {
  auto provider = Make();
  provider.SendEvent("first", {{"a", "1"}});
  // The start is not awaited, so it makes progress only when the test steps frames.
  Engine::Tasks::Forget(provider.InitializeAnalyticsProvider({Step("A"), Step("B")}));
  // No frame has run since the start was called, so this event is held just like the one sent
  // before it.
  provider.SendEvent("second", {{"b", "2"}});
  RunUntilReady(provider);
  EXPECT_TRUE(calls.empty()) << "held events stay held until the next event";
  EXPECT_EQ(provider.HeldEvents(), 2u);
  // Getting ready does not empty the queue; this call does, and sends the held events before its
  // own.
  provider.SendEvent("third", {});
  // An event reaches both back-ends before the next event goes out, and its own parameters come
  // before the device's.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"A event first a,platform,userID", "B event first a,platform,userID",
                                      "A event second b,platform,userID", "B event second b,platform,userID",
                                      "A event third platform,userID", "B event third platform,userID"}));
}

TEST_F(FanOut, RevenueAdRevenueAndAttributionReachOnlyTheBackEndsAddedSoFar) {
  auto provider = Make();
  Engine::Tasks::Forget(provider.InitializeAnalyticsProvider({Step("A"), Step("B")}));
  // No back-end has been added yet. Unlike an event, revenue is not held for later, so "before" is
  // absent from the expected calls.
  provider.SendRevenue("before", 1.0f, "t", "USD", "");
  t.loop.Step();  // A is added at this frame, B at the next
  ASSERT_EQ(provider.Providers().size(), 1u);
  provider.SendRevenue("between", 1.0f, "t", "USD", "");
  provider.SendAdRevenue(AdRevenue{.Revenue = 0.1, .NetworkName = "net"});
  provider.OnConversionDataSuccess(ScenicLogic::ConversionDataEvent("network", "c", "{}"));
  RunUntilReady(provider);
  provider.SendRevenue("after", 1.0f, "t", "USD", "");
  EXPECT_EQ(calls, (std::vector<std::string>{"A revenue between ", "A ad net ", "A conversion network ",
                                             "A revenue after ", "B revenue after "}));
}

TEST_F(FanOut, AFailingBackEndIsLoggedAndTheOthersAndTheQueuedEventsStillGetTheirCalls) {
  auto provider = Make();
  // Two events are held so that a throw on the first would show if it cost the second its
  // delivery.
  provider.SendEvent("held_1", {});
  provider.SendEvent("held_2", {});
  Engine::Tasks::Forget(provider.InitializeAnalyticsProvider({Step("Broken", true), Step("B")}));
  RunUntilReady(provider);
  // The failing back-end comes first in the order, so the second gets its calls only if each throw
  // is caught for that back-end alone, both while the queue is emptied and for the new event.
  EXPECT_NO_THROW(provider.SendEvent("now", {}));
  EXPECT_NO_THROW(provider.SendRevenue("p", 1.0f, "t", "USD", ""));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"B event held_1 platform,userID", "B event held_2 platform,userID",
                                      "B event now platform,userID", "B revenue p "}));
  // For events the log names the event's key, for revenue it names the method.
  EXPECT_EQ(t.Count("Error: Analytics: Broken failed in held_1: client down"), 1);
  EXPECT_EQ(t.Count("Error: Analytics: Broken failed in now: client down"), 1);
  EXPECT_EQ(t.Count("Error: Analytics: Broken failed in SendRevenue: client down"), 1);
}

TEST_F(FanOut, ABackEndThatCannotBeBuiltIsLeftOutAndTheStartGoesOn) {
  auto provider = Make();
  // Here the factory itself throws, so there is no back-end object at all, unlike a recorder that
  // is built and then fails in its calls.
  AnalyticsBackendStep broken{
      "Broken",
      0.0,
      []() -> std::shared_ptr<IAnalyticsProvider> { throw std::runtime_error("no client"); },
      {}};
  Engine::Tasks::Forget(provider.InitializeAnalyticsProvider({Step("A"), std::move(broken), Step("B")}));
  RunUntilReady(provider);
  // The broken step leaves no empty slot behind: three steps give two providers, with B at index
  // 1.
  ASSERT_EQ(provider.Providers().size(), 2u);
  EXPECT_EQ(provider.Providers()[0]->Name(), "A");
  EXPECT_EQ(provider.Providers()[1]->Name(), "B");
  EXPECT_EQ(t.Count("Error: Analytics: Broken cannot be started: no client"), 1);
}

TEST_F(FanOut, AStartStillNotOverAfterSixtySecondsGoesOnWithTheBackEndsItHas) {
  auto provider = Make();
  AnalyticsBackendStep hanging = Step("Hanging");
  // The condition is never true, so only the time-out can end this start.
  hanging.start = [this](IAnalyticsProvider&) -> Engine::Tasks::Task<> {
    co_await t.scheduler->WaitUntil([] { return false; });
  };
  provider.SendEvent("held", {});
  Engine::Tasks::Forget(provider.InitializeAnalyticsProvider({Step("A"), std::move(hanging), Step("B")}));
  // 59 s is still inside the 60 s limit; the next advance brings the total to 60.5 s and passes
  // it.
  t.loop.Advance(59.0);
  EXPECT_FALSE(provider.IsInitialized());
  t.loop.Advance(1.5);
  ASSERT_TRUE(provider.IsInitialized());
  provider.SendEvent("now", {});
  // The hanging back-end receives events because it is added before its start function is waited
  // for. B comes after it in the list and is not reached.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"A event held platform,userID", "Hanging event held platform,userID",
                                      "A event now platform,userID", "Hanging event now platform,userID"}));
  EXPECT_EQ(t.Count("not ready 60 s after the start; going on with 2 back-ends"), 1);
}

TEST_F(FanOut, TheHoldQueueKeepsTheNewestThousandAndSaysOnceThatItDrops) {
  auto provider = Make();
  // With room for 1000 events, 1005 push out the five oldest, e0 to e4, so e5 is the first one
  // delivered.
  for (int i = 0; i < 1005; ++i) provider.SendEvent(fmt::format("e{}", i), {});
  EXPECT_EQ(provider.HeldEvents(), AnalyticsProvider::kMaxHeldEvents);
  EXPECT_EQ(provider.DroppedEvents(), 5);
  // Five drops give one log line, so a long wait does not flood the log.
  EXPECT_EQ(t.Count("the oldest are dropped"), 1);
  Engine::Tasks::Forget(provider.InitializeAnalyticsProvider({Step("A")}));
  RunUntilReady(provider);
  provider.SendEvent("last", {});
  // The 1000 held events plus "last", each sent to the one back-end.
  ASSERT_EQ(calls.size(), 1001u);
  EXPECT_EQ(calls.front(), "A event e5 platform,userID");
}

// The first use of a key keeps its name and later ones get a number from 2 up. A number already
// taken is passed over: in a, a_2, a the last becomes a_3, since a_2 is in use.
TEST(FanOutKeys, RepeatedKeysGetNumberedSuffixesInOrder) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"a", "b"}, {"a", "b"}},
      {{"a", "a", "a"}, {"a", "a_2", "a_3"}},
      {{"a", "a_2", "a"}, {"a", "a_2", "a_3"}},
      {{"resist_1", "x", "resist_1", "x"}, {"resist_1", "x", "resist_1_2", "x_2"}},
  };
  for (const auto& c : cases) {
    AnalyticsParams params;
    for (const auto& key : c.keys) params.push_back({key, "v"});
    const bool changed = AnalyticsProvider::MakeKeysUnique(params);
    std::vector<std::string> keys;
    for (const auto& p : params) keys.push_back(p.Key);
    EXPECT_EQ(keys, c.expected);
    // The return value tells whether a key was renamed: false for a, b and true for a, a, a.
    EXPECT_EQ(changed, c.keys != c.expected);
  }
}

TEST_F(FanOut, AnEventWithRepeatedKeysReachesTheBackEndsWithUniqueOnes) {
  auto provider = Make();
  Engine::Tasks::Forget(provider.InitializeAnalyticsProvider({Step("A")}));
  RunUntilReady(provider);
  // The device's parameters are added before the keys are made unique, and they come last. The
  // event's own userID therefore keeps its name and the device's becomes userID_2.
  provider.SendEvent("boss", {{"resist", "fire"}, {"resist", "ice"}, {"userID", "again"}});
  EXPECT_EQ(calls, (std::vector<std::string>{"A event boss resist,resist_2,userID,platform,userID_2"}));
}

TEST(DeviceParameters, TheDeviceTypeFollowsTheSidesRatioAndTheDiagonal) {
  struct Case {
    int width, height;
    float dpi;
    const char* expected;
  };
  // The ratio is the long side over the short one, cut to a whole number: 2400 / 1080 gives 2 and
  // 2560 / 1600 gives 1. A ratio of 2 decides alone, even at 100 dpi, where that screen measures
  // about 26 inches. With ratio 1 the diagonal decides. A screen without a size must still give an
  // answer.
  const Case cases[] = {
      {1080, 2400, 100.0f, "Phone"},                                  // ratio 2, whatever the size
      {2400, 1080, 100.0f, "Phone"}, {1600, 2560, 300.0f, "Tablet"},  // about 10 inches, ratio 1
      {1200, 1920, 400.0f, "Phone"},                                  // about 5.7 inches
      {1920, 1080, 96.0f, "Tablet"},  // the headless screen: 23 inches, ratio 1
      {0, 0, 96.0f, "Phone"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScenicLogic::Analytics::DeviceType({c.width, c.height, c.dpi}), c.expected)
        << c.width << " x " << c.height << " at " << c.dpi;
}

TEST(DeviceParameters, TheCountryIsTheTerritoryOfTheFirstLocaleVariableSet) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
  };
  // LC_ALL wins over LC_MESSAGES, which wins over LANG. Only the part after the underscore counts,
  // without an encoding such as ".UTF-8". A locale with no territory, or with one that is not
  // known, gives "Unknown".
  const Case cases[] = {
      {nullptr, nullptr, "en_GB.UTF-8", "United Kingdom"},
      {"ru_RU.UTF-8", "de_DE", "en_US", "Russia"},
      {"", "de_DE@euro", "en_US", "Germany"},
      {nullptr, nullptr, "C.UTF-8", "Unknown"},
      {nullptr, nullptr, "xx_ZZ", "Unknown"},
      {nullptr, nullptr, nullptr, "Unknown"},
  };
  for (const auto& c : cases) {
    // The lookup is passed in, so the test neither reads nor changes the environment of the
    // process.
    const auto getenv = [&c](const char* name) -> const char* {
      const std::string_view n = name;
      return n == "LC_ALL" ? c.all : n == "LC_MESSAGES" ? c.messages : n == "LANG" ? c.lang : nullptr;
    };
    EXPECT_EQ(ScenicLogic::Analytics::CountryFromLocale(getenv), c.expected) << (c.lang ? c.lang : "-");
  }
}

TEST(DeviceParameters, TheSevenParametersComeInTheirOrderAndTheLogShowsFourCharactersOfAnId) {
  // The tester flag is written as the word "true" here, while a bool given to AnalyticsParam
  // becomes "1".
  ScenicLogic::Analytics::DeviceParameters device{"1.2.3", "Russia", "Phone", true, "0123456789", "b"};
  std::vector<std::string> texts;
  for (const auto& p : device.Params()) texts.push_back(p.Key + "=" + p.Value);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"platform=android", "app_version=1.2.3", "country=Russia",
                                      "device=Phone", "tester=true", "userID=0123456789", "ab_group=b"}));
  EXPECT_EQ(ScenicLogic::Analytics::RedactedId("0123456789"), "0123…");
}

TEST(AnalyticsParam, ValuesAreWrittenInTheInvariantGeneralForm) {
  using ScenicLogic::Analytics::AnalyticsParam;
  // The nearest float is 123456792; eight digits are enough to read the same float back, so no
  // more are written.
  EXPECT_EQ(AnalyticsParam("k", 123456789.0f).Value, "1.2345679E+08");
  EXPECT_EQ(AnalyticsParam("k", 2.5f).Value, "2.5");
  // A float is written with a float's precision. Widened to double first, it would come out as
  // 0.10000000149011612.
  EXPECT_EQ(AnalyticsParam("k", 0.1f).Value, "0.1");
  EXPECT_EQ(AnalyticsParam("k", 1e-5f).Value, "1E-05");
  EXPECT_EQ(AnalyticsParam("k", 1000000.0f).Value, "1000000");
  // 0.0001 is still written plainly, while 1E-05 above already has an exponent, of at least two
  // digits.
  EXPECT_EQ(AnalyticsParam("k", 0.0001).Value, "0.0001");
  EXPECT_EQ(AnalyticsParam("k", 1e15).Value, "1E+15");
  EXPECT_EQ(AnalyticsParam("k", -0.5).Value, "-0.5");
  EXPECT_EQ(AnalyticsParam("k", true).Value, "1");
  EXPECT_EQ(AnalyticsParam("k", int32_t{-7}).Value, "-7");
  // The third argument sets the LeaveAsString mark, which a test can read back from the parameter.
  EXPECT_TRUE(AnalyticsParam("k", "x", true).LeaveAsString);
}

}  // namespace FanOutTests
