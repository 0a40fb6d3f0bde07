/*
 * Fixes what a push on the event bus does: who is called, in which order, and how many slots the
 * type's list keeps afterwards. The reentry suites are tables: a case supplies an action that a
 * receiver runs inside its handler, and one shared routine pushes twice and compares log and list
 * length after each push. The remaining tests end receivers' lives before, between and during
 * pushes. Throughout, a list's length counts emptied and dead slots too, while the subscribed
 * count covers live ones, and the gap between them shows when a push has cleaned up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BusFixture.h"

namespace BusTests {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Order belongs to the subscription, not the receiver: receiver 1 subscribes a second member after
// 2, so value 5 is logged as 1, 2, 10, 3, where 10 is the second member's id times ten.
TEST_F(BusTest, DeliversInSubscriptionOrderAndNothingWithoutSubscribers) {
  bus_.PushEvent(Ping{.Value = 1});
  EXPECT_FALSE(bus_.HasList<Ping>()) << "a push never makes a list";

  Recorder& first = AddSubscribed(1);
  AddSubscribed(2);
  bus_.SubscribeTo<&Recorder::OnPingTwice>(&first);  // a second member of the first receiver
  AddSubscribed(3);
  bus_.PushEvent(Ping{.Value = 5});
  bus_.PushEvent(Pong{.Value = 6});  // nobody listens to Pong
  EXPECT_THAT(TakeLog(), ElementsAre(Pair(1, 5), Pair(2, 5), Pair(10, 5), Pair(3, 5)));
  EXPECT_FALSE(bus_.HasList<Pong>());

  // Subscribing again does not give the old place back: value 7 goes to 2, 10, 3 and only then to
  // 1.
  bus_.UnSubscribeFrom<&Recorder::OnPing>(&first);
  bus_.SubscribeTo<&Recorder::OnPing>(&first);  // back at the end
  bus_.PushEvent(Ping{.Value = 7});
  EXPECT_THAT(TakeLog(), ElementsAre(Pair(2, 7), Pair(10, 7), Pair(3, 7), Pair(1, 7)));
}

// What a push does while one of its handlers changes the list, pushes, or throws. Receivers 1, 2 and 3 are
// subscribed in that order; receiver 2 acts once, during the first push; then a second push follows.
struct ReentryCase {
  // Also becomes the last part of the test's name, so it must be unique within its suite and made
  // of letters, digits or underscores.
  const char* name;
  // Takes the base fixture because the derived ones are declared further down; an action casts to
  // the fixture of its own suite.
  std::function<void(BusTest&, Recorder& self)> act;
  // Expected (id, value) pairs in call order, those of pushes nested in the action included.
  Log firstPush;
  // Slots in the Ping list, emptied ones included, so it can exceed the number of live receivers.
  std::size_t lengthAfterFirst;
  Log secondPush;
  std::size_t lengthAfterSecond;
  bool throws = false;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// otherwise a failing case is shown as raw bytes.
void PrintTo(const ReentryCase& c, std::ostream* os) {
  *os << c.name;
}

// A case's two pushes: in the first one receiver acts, once; then a second push follows.
class PushCaseTest : public BusTest, public ::testing::WithParamInterface<ReentryCase> {
 public:
  // The bus and Add are protected in the base fixture, and the actions in the tables are not
  // members, so they go through these public forwarders.
  TW::RH::CoreLogic::Events::EventManager& Bus() { return bus_; }
  Recorder& NewRecorder(int id) { return Add(id); }

 protected:
  // The caller must have subscribed the receivers already, the actor to Ping among them, or the
  // action never runs.
  void PushTwice(Recorder& actor) {
    const ReentryCase& c = GetParam();
    // The references captured here suffice because the recorder takes the action out before
    // running it, during the first push below. So a nested Ping does not start it again, and a
    // throwing action is not left armed for the second push.
    actor.once = [&](Recorder& self) { c.act(*this, self); };
    if (c.throws) {
      EXPECT_THROW(bus_.PushEvent(Ping{.Value = 1}), std::runtime_error);
    } else {
      bus_.PushEvent(Ping{.Value = 1});
    }
    // Taking the log also empties it, so the second comparison sees the second push alone.
    EXPECT_EQ(TakeLog(), c.firstPush);
    EXPECT_EQ(bus_.ListLength<Ping>(), c.lengthAfterFirst);

    bus_.PushEvent(Ping{.Value = 2});
    EXPECT_EQ(TakeLog(), c.secondPush);
    EXPECT_EQ(bus_.ListLength<Ping>(), c.lengthAfterSecond);
  }
};

// Actions are handed only the acting receiver, 2; its neighbours are reached through these
// pointers, which the test body sets before pushing. After KillRecorder the matching pointer
// dangles and must not be used again.
class ReentryTest : public PushCaseTest {
 public:
  Recorder* r1 = nullptr;
  Recorder* r3 = nullptr;
  void KillRecorder(Recorder& r) { Kill(r); }
};

TEST_P(ReentryTest, ActionDuringPush) {
  r1 = &AddSubscribed(1);
  Recorder& r2 = AddSubscribed(2);
  r3 = &AddSubscribed(3);
  // Receiver 9 listens to Pong alone, so it shows up just in the case that pushes Pong, and the
  // Ping list still starts with three slots.
  Recorder& pong = Add(9);
  bus_.SubscribeTo<&Recorder::OnPong>(&pong);
  PushTwice(r2);
}

// Reading a row: name, action, log of the first push, length after it, log of the second push,
// length after that. {2, 1} in a log means receiver 2 got value 1.
INSTANTIATE_TEST_SUITE_P(
    Bus, ReentryTest,
    ::testing::Values(
        ReentryCase{
            "Nothing", [](BusTest&, Recorder&) {}, {{1, 1}, {2, 1}, {3, 1}}, 3, {{1, 2}, {2, 2}, {3, 2}}, 3},
        ReentryCase{"SubscribesNewReceiver",
                    [](BusTest& t, Recorder&) {
                      // A receiver added during a push waits for the next one: 4 misses value 1
                      // although the list already has four slots, and gets value 2. Recorders are
                      // held by pointer, so creating one here does not move the receiver that is
                      // running.
                      auto& self = static_cast<ReentryTest&>(t);
                      self.Bus().SubscribeTo<&Recorder::OnPing>(&self.NewRecorder(4));
                    },
                    {{1, 1}, {2, 1}, {3, 1}},
                    4,
                    {{1, 2}, {2, 2}, {3, 2}, {4, 2}},
                    4},
        ReentryCase{"UnsubscribesLaterOne",
                    [](BusTest& t, Recorder&) {
                      // Receiver 3 is still ahead of the running push, so it is not called, and
                      // its emptied slot is met and dropped in the same push: the length goes from
                      // 3 to 2.
                      auto& self = static_cast<ReentryTest&>(t);
                      self.Bus().UnSubscribeFrom<&Recorder::OnPing>(self.r3);
                    },
                    {{1, 1}, {2, 1}},
                    2,
                    {{1, 2}, {2, 2}},
                    2},
        ReentryCase{"UnsubscribesItself",
                    [](BusTest& t, Recorder& me) {
                      // The slot being served is emptied behind the push's back, so it stays:
                      // length 3 after the first push, 2 once the second has passed over it.
                      static_cast<ReentryTest&>(t).Bus().UnSubscribeFrom<&Recorder::OnPing>(&me);
                    },
                    {{1, 1}, {2, 1}, {3, 1}},
                    3,
                    {{1, 2}, {3, 2}},
                    2},
        ReentryCase{"UnsubscribesEarlierOne",
                    [](BusTest& t, Recorder&) {
                      // As with the receiver removing itself, the slot has already been passed and
                      // is dropped one push later; 1 has had value 1 by then and misses value 2.
                      auto& self = static_cast<ReentryTest&>(t);
                      self.Bus().UnSubscribeFrom<&Recorder::OnPing>(self.r1);
                    },
                    {{1, 1}, {2, 1}, {3, 1}},
                    3,
                    {{2, 2}, {3, 2}},
                    2},
        ReentryCase{
            "PushesAnotherType",
            [](BusTest& t, Recorder&) { static_cast<ReentryTest&>(t).Bus().PushEvent(Pong{.Value = 8}); },
            {{1, 1}, {2, 1}, {9, 8}, {3, 1}},
            3,
            {{1, 2}, {2, 2}, {3, 2}},
            3},
        ReentryCase{
            "PushesSameType",
            [](BusTest& t, Recorder&) { static_cast<ReentryTest&>(t).Bus().PushEvent(Ping{.Value = 7}); },
            {{1, 1}, {2, 1}, {1, 7}, {2, 7}, {3, 7}, {3, 1}},
            3,
            {{1, 2}, {2, 2}, {3, 2}},
            3},
        // The nested push drops the dead first entry; the outer push must still reach 3 once, and not 4,
        // which came during it.
        ReentryCase{"PushesSameTypeAfterAnEarlierReceiverDied",
                    [](BusTest& t, Recorder&) {
                      // Receiver 4 is added before the nested push starts, so it gets 7, but after
                      // the outer one started, so it misses 1. Four slots less the dead one leave
                      // a length of 3.
                      auto& self = static_cast<ReentryTest&>(t);
                      self.KillRecorder(*self.r1);
                      self.Bus().SubscribeTo<&Recorder::OnPing>(&self.NewRecorder(4));
                      self.Bus().PushEvent(Ping{.Value = 7});
                    },
                    {{1, 1}, {2, 1}, {2, 7}, {3, 7}, {4, 7}, {3, 1}},
                    3,
                    {{2, 2}, {3, 2}, {4, 2}},
                    3},
        ReentryCase{"UnsubscribesLaterOneThenPushesSameType",
                    [](BusTest& t, Recorder&) {
                      // The order counts: with 3 removed first, neither the nested push nor the
                      // rest of the outer one reaches it. Receiver 2 handles 7 as well but does
                      // not act again, as its action is used up.
                      auto& self = static_cast<ReentryTest&>(t);
                      self.Bus().UnSubscribeFrom<&Recorder::OnPing>(self.r3);
                      self.Bus().PushEvent(Ping{.Value = 7});
                    },
                    {{1, 1}, {2, 1}, {1, 7}, {2, 7}},
                    2,
                    {{1, 2}, {2, 2}},
                    2},
        ReentryCase{"Throws",
                    [](BusTest&, Recorder&) { throw std::runtime_error("handler failed"); },
                    {{1, 1}, {2, 1}},
                    3,
                    {{1, 2}, {2, 2}, {3, 2}},
                    3,
                    true},
        // The slot emptied before the throw stays until a push finishes.
        ReentryCase{"UnsubscribesLaterOneThenThrows",
                    [](BusTest& t, Recorder&) {
                      // Compare the case without the throw, which ends at length 2. Here the
                      // exception leaves the push before it gets to 3's slot, so the length is
                      // still 3, and the second push brings it to 2.
                      auto& self = static_cast<ReentryTest&>(t);
                      self.Bus().UnSubscribeFrom<&Recorder::OnPing>(self.r3);
                      throw std::runtime_error("handler failed");
                    },
                    {{1, 1}, {2, 1}},
                    3,
                    {{1, 2}, {2, 2}},
                    2,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// The same turns with a lone receiver (1), which acts once during the first push: a record type with one
// handler takes a shorter way through the push, with the same rules.
class LoneReceiverTest : public PushCaseTest {};

// Has the signature of a case's action, so a row can name it directly. The cast holds only for
// cases run by the lone receiver suite.
void UnsubscribeSelf(BusTest& t, Recorder& me) {
  static_cast<LoneReceiverTest&>(t).Bus().UnSubscribeFrom<&Recorder::OnPing>(&me);
}
void PushSeven(BusTest& t) {
  static_cast<LoneReceiverTest&>(t).Bus().PushEvent(Ping{.Value = 7});
}

// The only subscriber is also the one that acts, so whatever it changes affects the slot being
// served.
TEST_P(LoneReceiverTest, ActionDuringPush) {
  PushTwice(AddSubscribed(1));
}

INSTANTIATE_TEST_SUITE_P(
    Bus, LoneReceiverTest,
    ::testing::Values(
        ReentryCase{"Nothing", [](BusTest&, Recorder&) {}, {{1, 1}}, 1, {{1, 2}}, 1},
        ReentryCase{"SubscribesNewReceiver",
                    [](BusTest& t, Recorder&) {
                      // The list grows from one slot to two while its only handler runs: 4 misses
                      // value 1, and the second push serves both in order.
                      auto& self = static_cast<LoneReceiverTest&>(t);
                      self.Bus().SubscribeTo<&Recorder::OnPing>(&self.NewRecorder(4));
                    },
                    {{1, 1}},
                    2,
                    {{1, 2}, {4, 2}},
                    2},
        ReentryCase{"UnsubscribesItself", UnsubscribeSelf, {{1, 1}}, 1, {}, 0},
        ReentryCase{"IsDestroyed", [](BusTest&, Recorder& me) { me.Destroy(); }, {{1, 1}}, 1, {}, 0},
        ReentryCase{
            "PushesSameType", [](BusTest& t, Recorder&) { PushSeven(t); }, {{1, 1}, {1, 7}}, 1, {{1, 2}}, 1},
        // The nested push meets the emptied slot; the outer one, the outermost, then drops it.
        ReentryCase{"UnsubscribesItselfThenPushesSameType",
                    [](BusTest& t, Recorder& me) {
                      // Without the nested push, a lone receiver that unsubscribes leaves length 1
                      // until the next push; with it, the list is already empty when the first
                      // push returns. Nobody hears 7, since the slot was emptied beforehand.
                      UnsubscribeSelf(t, me);
                      PushSeven(t);
                    },
                    {{1, 1}},
                    0,
                    {},
                    0},
        ReentryCase{"Throws",
                    [](BusTest&, Recorder&) { throw std::runtime_error("handler failed"); },
                    {{1, 1}},
                    1,
                    {{1, 2}},
                    1,
                    true},
        // Dropped by the next push only if the failed one no longer counts as running.
        ReentryCase{"UnsubscribesItselfThenThrows",
                    [](BusTest& t, Recorder& me) {
                      // Must come before the throw, or the receiver would stay subscribed and log
                      // {1, 2}.
                      UnsubscribeSelf(t, me);
                      throw std::runtime_error("handler failed");
                    },
                    {{1, 1}},
                    1,
                    {},
                    0,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// Receivers that are gone, or destroyed while still referenced, stop receiving without unsubscribing.
struct DeathCase {
  const char* name;
  // A plain function pointer, so a case's lambda cannot capture; whatever it needs comes in as
  // arguments.
  void (*kill)(BusTest&, Recorder&);
};
void PrintTo(const DeathCase& c, std::ostream* os) {
  *os << c.name;
}

class DeathTest : public BusTest, public ::testing::WithParamInterface<DeathCase> {
 public:
  // Opens the protected Kill to the case table. It deletes the recorder, so references to it
  // dangle afterwards.
  void KillRecorder(Recorder& r) { Kill(r); }
};

// Two receivers, the first dead before the push: live count 1 but length 2, then value 4 reaches
// only 2 and the length falls to 1. In the deleting case the first reference is invalid after the
// kill, so the test does not touch it again.
TEST_P(DeathTest, DeadReceiverIsSkippedAndDroppedAtTheNextPush) {
  Recorder& a = AddSubscribed(1);
  AddSubscribed(2);
  GetParam().kill(*this, a);

  EXPECT_EQ(bus_.SubscribedCount<Ping>(), 1);
  EXPECT_EQ(bus_.ListLength<Ping>(), 2u) << "nothing is removed before a push";
  bus_.PushEvent(Ping{.Value = 4});
  EXPECT_THAT(TakeLog(), ElementsAre(Pair(2, 4)));
  EXPECT_EQ(bus_.ListLength<Ping>(), 1u);

  AddSubscribed(3);  // a new receiver of the same class is no duplicate
  bus_.PushEvent(Ping{.Value = 5});
  EXPECT_THAT(TakeLog(), ElementsAre(Pair(2, 5), Pair(3, 5)));
}

// The first way really deletes the object; the second leaves it in memory and only marks it, and
// the bus must treat both alike.
INSTANTIATE_TEST_SUITE_P(
    Bus, DeathTest,
    ::testing::Values(DeathCase{"Deleted",
                                [](BusTest& t, Recorder& r) { static_cast<DeathTest&>(t).KillRecorder(r); }},
                      DeathCase{"MarkedDestroyed", [](BusTest&, Recorder& r) { r.Destroy(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the length through one dead receiver: 1 after subscribing, still 1 after an unsubscribe
// that matches nothing, 2 after subscribing the dead object again, and 0 after a push that calls
// neither entry.
TEST_F(BusTest, DestroyedButReferencedReceiverIsNeitherMatchedNorCalled) {
  Recorder& a = AddSubscribed(1);
  a.Destroy();
  EXPECT_FALSE(bus_.IsSubscribed<&Recorder::OnPing>(&a));
  bus_.UnSubscribeFrom<&Recorder::OnPing>(&a);  // finds no live entry: changes nothing
  EXPECT_EQ(bus_.ListLength<Ping>(), 1u);
  EXPECT_NO_THROW(bus_.SubscribeTo<&Recorder::OnPing>(&a)) << "a dead entry is no duplicate";
  EXPECT_EQ(bus_.ListLength<Ping>(), 2u);
  bus_.PushEvent(Ping{.Value = 1});
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(bus_.ListLength<Ping>(), 0u);
  EXPECT_TRUE(bus_.HasList<Ping>()) << "a list stays once made";
}

// Written without the shared fixture, whose members are destroyed in one fixed order, receivers
// before bus. Here one receiver ends before the bus and the other after it. The log is declared
// first because both recorders hold a reference to it.
TEST(BusLifetime, BusAndReceiversMayEndInEitherOrder) {
  Log log;
  auto early = std::make_unique<Recorder>(1, log);
  auto late = std::make_unique<Recorder>(2, log);
  {
    TW::RH::CoreLogic::Events::EventManager bus;
    bus.SubscribeTo<&Recorder::OnPing>(early.get());
    bus.SubscribeTo<&Recorder::OnPing>(late.get());
    early.reset();
    bus.PushEvent(Ping{.Value = 1});
  }
  EXPECT_THAT(log, ElementsAre(Pair(2, 1)));
  late.reset();  // its subscription outlived the bus; nothing dangles
}

// A copy takes over the fields, including the counter pointer, but not the subscription or the
// identity the bus knows.
TEST(BusLifetime, CopyOfAReceiverIsANewReceiver) {
  struct Tally : TW::RH::CoreLogic::Events::Receiver {
    int* hits = nullptr;
    void OnPing(const Ping&) { ++*hits; }
  };
  int originalHits = 0;
  int otherHits = 0;
  TW::RH::CoreLogic::Events::EventManager bus;
  Tally original;
  original.hits = &originalHits;
  bus.SubscribeTo<&Tally::OnPing>(&original);
  {
    Tally copy(original);
    Tally assigned;
    assigned = original;
    EXPECT_FALSE(bus.IsSubscribed<&Tally::OnPing>(&copy));
    EXPECT_FALSE(bus.IsSubscribed<&Tally::OnPing>(&assigned));
    // Would throw as a second subscription if the bus took the copy for the original.
    bus.SubscribeTo<&Tally::OnPing>(&copy);  // no duplicate of the original
    // Redirected so that the two can be told apart. The copy dies at the end of this block, so the
    // push of 3 raises the original's counter to 1 and leaves this one at 0.
    copy.hits = &otherHits;
  }
  bus.PushEvent(Ping{.Value = 3});
  EXPECT_EQ(originalHits, 1) << "the copies' end does not end the original's subscription";
  EXPECT_EQ(otherHits, 0);
}

// A receiver made by MakeReceiver whose last owner lets go inside its own handler.
class SelfReleasing : public TW::RH::CoreLogic::Events::Receiver {
 public:
  // The owner is taken by reference to the test's own pointer, so the handler can drop the last
  // ownership of the object it is running on.
  SelfReleasing(std::shared_ptr<SelfReleasing>& owner, TW::RH::CoreLogic::Events::EventManager& bus,
                std::vector<std::string>& log)
      : owner_(owner), bus_(bus), log_(log) {}
  // Marks the moment of deletion in a log that lives outside the object; its place after the
  // handler's last entry is what the test checks.
  ~SelfReleasing() override { log_.push_back("deleted"); }
  void OnPing(const Ping& e) {
    log_.push_back("ping " + std::to_string(e.Value));
    if (e.Value != 1) return;
    owner_.reset();
    bus_.PushEvent(Ping{.Value = 2});  // reaches only the other receiver: this one reads as gone already
    log_.push_back(name_);             // still a whole object until the handler returns
  }

 private:
  std::shared_ptr<SelfReleasing>& owner_;
  TW::RH::CoreLogic::Events::EventManager& bus_;
  std::vector<std::string>& log_;
  // A member rather than a literal, so that logging it after the release reads the object itself.
  std::string name_ = "handler returned on a live object";
};

// With another receiver and alone: a lone handler's push takes the shorter way.
TEST(BusLifetime, SharedReceiverReleasedInItsHandlerLivesUntilTheHandlerReturns) {
  for (const bool alone : {false, true}) {
    SCOPED_TRACE(alone ? "alone" : "with another receiver");
    std::vector<std::string> log;
    TW::RH::CoreLogic::Events::EventManager bus;
    std::shared_ptr<SelfReleasing> owner;
    // The pointer has to exist, empty, before this call, because the constructor stores a
    // reference to it; the assignment then fills it.
    owner = Events::MakeReceiver<SelfReleasing>(owner, bus, log);
    bus.SubscribeTo<&SelfReleasing::OnPing>(owner.get());
    Log otherLog;
    Recorder other(7, otherLog);
    if (!alone) bus.SubscribeTo<&Recorder::OnPing>(&other);

    bus.PushEvent(Ping{.Value = 1});
    EXPECT_THAT(log, ElementsAre("ping 1", "handler returned on a live object", "deleted"));
    // With the other receiver present, 2 comes before 1: the nested push finishes inside the first
    // handler, before the outer push moves on to receiver 7.
    EXPECT_EQ(otherLog, (alone ? Log{} : Log{{7, 2}, {7, 1}}));
    EXPECT_EQ(bus.SubscribedCount<Ping>(), alone ? 0 : 1);
    EXPECT_EQ(bus.ListLength<Ping>(), alone ? 0u : 1u);

    std::weak_ptr<SelfReleasing> watch;
    {
      std::shared_ptr<SelfReleasing> plain;
      plain = Events::MakeReceiver<SelfReleasing>(plain, bus, log);
      // The weak pointer owns nothing, so the end of this block lets go of the last owner with no
      // push running.
      watch = plain;
    }
    EXPECT_TRUE(watch.expired()) << "outside a handler the delete is immediate";
  }
}

}  // namespace
}  // namespace BusTests
