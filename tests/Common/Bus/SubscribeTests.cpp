/*
 * Covers who the bus accepts as a subscriber and how it recognises one again when asked,
 * unsubscribed or subscribed twice. Refusals are checked by exception type and text and by the
 * absence of side effects. After a change, the tests compare the live count with the list length
 * and then push, so the log shows who is really left. The last test turns to the pushed record
 * itself: its default values and the separation of the handlers' copies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BusFixture.h"

namespace Stage::Rules {
// Two records with the same short name and no fields; the namespace is all that tells them apart.
struct StageLoadedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
};
}  // namespace Stage::Rules
namespace Stage::Scene {
struct StageLoadedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
};
}  // namespace Stage::Scene

namespace BusTests {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Compared character for character with the exception's text, so the odd wording and the spaces at
// the ends of the pieces must stay; the pieces join into one string.
constexpr const char* kReceiverless =
    "Delegate does not contain a reference to the Target.Events for static delegates that does not contains "
    "links "
    "for non-static objects not implemented.";

void FreePing(const Ping&) {}

// Handlers the bus refuses, at subscribing and at unsubscribing, before it makes a list for the type.
struct RefusalCase {
  const char* name;
  // Builds the handler when the test runs; a function pointer suffices because the cases capture
  // nothing.
  Events::Handler<Ping> (*make)();
  // Picks the expected exception: true for NotImplementedError with the text above, false for
  // NullReferenceError.
  bool receiverless;  // otherwise: absent
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusalTest : public BusTest, public ::testing::WithParamInterface<RefusalCase> {};

// Runs both directions on one bus and checks for a list after each, so a refused subscribe cannot
// leave one behind for the unsubscribe.
TEST_P(RefusalTest, RefusedWithoutMakingAList) {
  const RefusalCase& c = GetParam();
  const Events::Handler<Ping> handler = c.make();
  for (bool subscribing : {true, false}) {
    SCOPED_TRACE(subscribing ? "subscribe" : "unsubscribe");
    try {
      if (subscribing) {
        bus_.SubscribeTo(handler);
      } else {
        bus_.UnSubscribeFrom(handler);
      }
      // Reached only if the call above did not throw. It records a failure without throwing, so
      // the list check below still runs.
      ADD_FAILURE() << "accepted";
    } catch (const Events::NotImplementedError& e) {
      EXPECT_TRUE(c.receiverless);
      EXPECT_STREQ(e.what(), kReceiverless);
    } catch (const Events::NullReferenceError&) {
      EXPECT_FALSE(c.receiverless);
    }
    EXPECT_FALSE(bus_.HasList<Ping>());
  }
}

// A null function counts as an absent handler, but a member bound to a null receiver counts as
// receiverless, like a free function.
INSTANTIATE_TEST_SUITE_P(
    Bus, RefusalTest,
    ::testing::Values(
        RefusalCase{"Absent", [] { return Events::Handler<Ping>(); }, false},
        RefusalCase{"NullFunction", [] { return Events::Handler<Ping>::Free(nullptr); }, false},
        RefusalCase{"FreeFunction", [] { return Events::Handler<Ping>::Free(&FreePing); }, true},
        RefusalCase{
            "NullReceiver",
            [] { return Events::Handler<Ping>::Of<&Recorder::OnPing>(static_cast<Recorder*>(nullptr)); },
            true}),
    [](const auto& info) { return std::string(info.param.name); });

// The refused attempt must leave one slot and one delivery: value 3 is logged once, not twice.
TEST_F(BusTest, SecondLiveSubscriptionIsRefusedAndChangesNothing) {
  Recorder& a = AddSubscribed(1);
  try {
    bus_.SubscribeTo<&Recorder::OnPing>(&a);
    ADD_FAILURE() << "accepted";
  } catch (const Events::EventBusError& e) {
    EXPECT_STREQ(e.what(), "Already subscribed to this event");
  }
  EXPECT_EQ(bus_.ListLength<Ping>(), 1u);
  bus_.PushEvent(Ping{.Value = 3});
  EXPECT_THAT(TakeLog(), ElementsAre(Pair(1, 3)));

  // Unsubscribed, it may come back; until the next push the empty slot stays ahead of it.
  bus_.UnSubscribeFrom<&Recorder::OnPing>(&a);
  bus_.UnSubscribeFrom<&Recorder::OnPing>(&a);  // twice is silent
  // The emptied slot is not reused: length 2 with one live entry, then value 4 arrives once and
  // that push brings the length back to 1.
  bus_.SubscribeTo<&Recorder::OnPing>(&a);
  EXPECT_EQ(bus_.ListLength<Ping>(), 2u);
  EXPECT_EQ(bus_.SubscribedCount<Ping>(), 1);
  bus_.PushEvent(Ping{.Value = 4});
  EXPECT_THAT(TakeLog(), ElementsAre(Pair(1, 4)));
  EXPECT_EQ(bus_.ListLength<Ping>(), 1u);
}

// The Ping list starts with three entries: a's OnPing, b's OnPing and a's OnPingTwice. Removing
// the first leaves 2 live in 3 slots, so value 1 is logged by 2 and 10, and the Pong value 2 still
// reaches a.
TEST_F(BusTest, UnsubscribingRemovesOnlyTheMatchingHandler) {
  Recorder& a = AddSubscribed(1);
  Recorder& b = AddSubscribed(2);
  bus_.SubscribeTo<&Recorder::OnPingTwice>(&a);
  bus_.SubscribeTo<&Recorder::OnPong>(&a);

  bus_.UnSubscribeFrom<&Recorder::OnPong>(&b);  // never subscribed: nothing changes
  bus_.UnSubscribeFrom<&Recorder::OnPing>(&a);  // a's other member and other type stay
  EXPECT_EQ(bus_.SubscribedCount<Ping>(), 2);
  EXPECT_EQ(bus_.ListLength<Ping>(), 3u);
  EXPECT_TRUE(bus_.IsSubscribed<&Recorder::OnPing>(&b));
  EXPECT_FALSE(bus_.IsSubscribed<&Recorder::OnPing>(&a));

  bus_.PushEvent(Ping{.Value = 1});
  bus_.PushEvent(Pong{.Value = 2});
  EXPECT_THAT(TakeLog(), ElementsAre(Pair(2, 1), Pair(10, 1), Pair(1, 2)));
}

// A handler is its receiver object and its member, whatever the receiver's class says about equality.
class Base : public TW::RH::CoreLogic::Events::Receiver {
 public:
  explicit Base(Log& log) : log_(log) {}
  void OnPing(const Ping& e) { log_.emplace_back(1, e.Value); }
  // The base logs 2 and the override 3, so the log tells which body ran.
  virtual void OnVirtual(const Ping& e) { log_.emplace_back(2, e.Value); }
  // Makes two Base objects compare equal, so a bus that compared receivers by value would confuse
  // them.
  bool operator==(const Base&) const { return true; }  // must not matter to the bus

 protected:
  Log& log_;
};
class Derived : public Base {
 public:
  using Base::Base;
  void OnVirtual(const Ping& e) override { log_.emplace_back(3, e.Value); }
};

// An inherited member named through Derived is the same member pointer as through Base, so either
// spelling finds the subscription. The object must match as well, so unsubscribing the other
// receiver changes nothing.
TEST(BusIdentity, InheritedMembersAndEqualReceivers) {
  Log log;
  TW::RH::CoreLogic::Events::EventManager bus;
  Derived d(log);
  Base other(log);

  bus.SubscribeTo<&Base::OnPing>(&d);
  EXPECT_TRUE(bus.IsSubscribed<&Derived::OnPing>(&d)) << "an inherited member has one identity";
  EXPECT_FALSE(bus.IsSubscribed<&Base::OnPing>(&other)) << "equal receivers are still two receivers";
  bus.UnSubscribeFrom<&Base::OnPing>(&other);
  EXPECT_EQ(bus.SubscribedCount<Ping>(), 1);

  bus.SubscribeTo<&Base::OnVirtual>(&d);
  bus.PushEvent(Ping{.Value = 5});
  EXPECT_THAT(log, ElementsAre(Pair(1, 5), Pair(3, 5))) << "a virtual member runs the receiver's override";

  // Removes the entry made under the base's name; the virtual member's subscription on the same
  // object stays, hence a count of 1.
  bus.UnSubscribeFrom<&Derived::OnPing>(&d);
  EXPECT_EQ(bus.SubscribedCount<Ping>(), 1);
}

// Lists are kept per type, not per short name: subscribing to one record makes no list for the
// other, and pushing both raises only the first counter.
TEST(BusIdentity, SameNamedRecordsOfTwoNamespacesHaveTheirOwnLists) {
  struct Listener : TW::RH::CoreLogic::Events::Receiver {
    int rules = 0;
    int scene = 0;
    void OnRules(const Stage::Rules::StageLoadedEvent&) { ++rules; }
    void OnScene(const Stage::Scene::StageLoadedEvent&) { ++scene; }
  } listener;
  TW::RH::CoreLogic::Events::EventManager bus;
  bus.SubscribeTo<&Listener::OnRules>(&listener);
  EXPECT_FALSE(bus.HasList<Stage::Scene::StageLoadedEvent>());
  bus.PushEvent<Stage::Scene::StageLoadedEvent>();
  bus.PushEvent<Stage::Rules::StageLoadedEvent>();
  EXPECT_EQ(listener.rules, 1);
  EXPECT_EQ(listener.scene, 0);
}

// Subscribing and unsubscribing without pushes must not keep every removed slot for good.
TEST_F(BusTest, RemovedSlotsDoNotPileUpOnATypeThatIsNeverPushed) {
  Recorder& steady = AddSubscribed(1);
  Recorder& churn = Add(2);
  Recorder& last = Add(3);
  // If removed slots were never reclaimed, the list would hold 1002 after the last subscribe: the
  // steady one, 1000 empty ones and the last.
  for (int i = 0; i < 1000; ++i) {
    bus_.SubscribeTo<&Recorder::OnPing>(&churn);
    bus_.UnSubscribeFrom<&Recorder::OnPing>(&churn);
  }
  bus_.SubscribeTo<&Recorder::OnPing>(&last);
  // An upper bound, not an exact length, so the bus stays free to choose when it cleans up.
  EXPECT_LE(bus_.ListLength<Ping>(), 20u);
  EXPECT_EQ(bus_.SubscribedCount<Ping>(), 2);
  bus_.PushEvent(Ping{.Value = 1});
  EXPECT_THAT(TakeLog(), ElementsAre(Pair(1, 1), Pair(3, 1))) << "order is kept";
  EXPECT_TRUE(bus_.IsSubscribed<&Recorder::OnPing>(&steady));
}

// A record with fields of mixed kinds, to see defaults and copies.
struct Payload {
  using event_tag = Events::IEvent;
  // The plain fields have no initialisers, so they read as zero only if the bus value-initialises
  // the record it makes for a push without arguments.
  int32_t Count;
  bool Flag;
  int64_t Stamp;
  double Ratio;
  std::string Name;
  std::vector<int> Items;
  std::function<void()> Callback;
};

class PayloadReader : public TW::RH::CoreLogic::Events::Receiver {
 public:
  // Subscribed before Read, so a record shared between handlers would show "changed" and a third
  // item there.
  void TakeCopy(Payload e) {  // changes its own copy only
    copySeen = e.Name;
    e.Name = "changed";
    e.Items.push_back(9);
  }
  void Read(const Payload& e) { seen = e; }
  std::string copySeen;
  Payload seen{};
};

TEST(BusPayload, DefaultsAndPrivateCopies) {
  TW::RH::CoreLogic::Events::EventManager bus;
  PayloadReader reader;
  bus.SubscribeTo<&PayloadReader::TakeCopy>(&reader);
  bus.SubscribeTo<&PayloadReader::Read>(&reader);

  bus.PushEvent<Payload>();
  EXPECT_EQ(reader.seen.Count, 0);
  EXPECT_FALSE(reader.seen.Flag);
  EXPECT_EQ(reader.seen.Stamp, 0);
  EXPECT_EQ(reader.seen.Ratio, 0.0);
  EXPECT_TRUE(reader.seen.Name.empty());
  EXPECT_TRUE(reader.seen.Items.empty());
  EXPECT_FALSE(reader.seen.Callback);

  int calls = 0;
  Payload sent{.Count = 3,
               .Flag = true,
               .Stamp = 1LL << 40,
               .Ratio = 0.5,
               .Name = "original",
               .Items = {1, 2},
               .Callback = [&calls] { ++calls; }};
  // Pushed as a named object, so the publisher's record must come out unchanged, which the last
  // check confirms.
  bus.PushEvent(sent);
  EXPECT_EQ(reader.copySeen, "original");
  EXPECT_EQ(reader.seen.Name, "original") << "the next handler does not see the first one's changes";
  EXPECT_EQ(reader.seen.Items, (std::vector<int>{1, 2}));
  EXPECT_EQ(reader.seen.Stamp, 1LL << 40);
  // Copying the record copies the function, but its capture is a reference, so the call still
  // raises the local counter to 1.
  reader.seen.Callback();
  EXPECT_EQ(calls, 1) << "a callback field still reaches the publisher's function";
  EXPECT_EQ(sent.Name, "original");
}

}  // namespace
}  // namespace BusTests
