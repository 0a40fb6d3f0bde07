/*
 * Checks who a Signal calls and when a Connection stops a listener. Connect returns a Connection
 * that owns the subscription: disconnecting, destroying or overwriting it removes the listener,
 * while moving it carries the listener along. Listeners write letters to a trace, which is
 * compared as a whole. The parameterised test lets a listener change the signal during an emission
 * and then emits again, to tell what takes effect at once from what waits for the next emission.
 */
#include "Common/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TW::RH::Common {
namespace {

using Trace = std::vector<std::string>;

TEST(SignalTest, DeliversToListenersInConnectOrderUntilDisconnected) {
  Signal<int> signal;
  Trace trace;
  Connection a = signal.Connect([&](int v) { trace.push_back("a" + std::to_string(v)); });
  Connection b = signal.Connect([&](int v) { trace.push_back("b" + std::to_string(v)); });
  {
    // The scope ends this connection, so c hears 1 and misses 2 without a call to Disconnect.
    Connection c = signal.Connect([&](int v) { trace.push_back("c" + std::to_string(v)); });
    signal.Emit(1);
  }
  b.Disconnect();
  signal.Emit(2);
  EXPECT_EQ(trace, (Trace{"a1", "b1", "c1", "a2"}));
  EXPECT_FALSE(b.IsConnected());
  EXPECT_TRUE(a.IsConnected());
  EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(SignalTest, MovedConnectionKeepsTheListenerAndAssignmentDropsTheOldOne) {
  Signal<> signal;
  int first = 0;
  int second = 0;
  Connection held;
  {
    Connection temp = signal.Connect([&] { ++first; });
    // The emptied temp is destroyed at the end of the block and must not take the listener with
    // it.
    held = std::move(temp);
  }
  signal.Emit();
  // Assigning over a live connection drops its listener, so the second emission raises `second`
  // alone.
  held = signal.Connect([&] { ++second; });
  signal.Emit();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(SignalTest, ConnectionOutlivingTheSignalIsHarmless) {
  // Declared outside the block so that it is destroyed after the signal.
  Connection connection;
  {
    Signal<> signal;
    connection = signal.Connect([] {});
    EXPECT_TRUE(connection.IsConnected());
  }
  EXPECT_FALSE(connection.IsConnected());
  connection.Disconnect();
}

// What listeners do to the signal while it emits, and who is called by that emission and the next.
struct ReentryCase {
  // Becomes the suffix of the test's name, so it is limited to the characters GoogleTest allows
  // there: letters, digits and underscores.
  const char* name;
  // Runs inside listener "a" (the first of a, b, c) during the first emission only.
  std::function<void(Signal<>&, std::vector<Connection>&, Trace&)> duringA;
  // A "|" entry separates the first emission from the second.
  Trace expected;
};

class SignalReentryTest : public testing::TestWithParam<ReentryCase> {};

TEST_P(SignalReentryTest, EmissionSeesOnlyListenersConnectedWhenItBegan) {
  auto signal = std::make_unique<Signal<>>();
  Trace trace;
  std::vector<Connection> connections;
  bool first = true;
  connections.push_back(signal->Connect([&] {
    trace.push_back("a");
    if (!first) return;
    // Cleared before the action runs: in NestedEmit listener "a" is entered again from inside
    // duringA, and would otherwise recurse without end.
    first = false;
    GetParam().duringA(*signal, connections, trace);
  }));
  connections.push_back(signal->Connect([&] { trace.push_back("b"); }));
  connections.push_back(signal->Connect([&] { trace.push_back("c"); }));
  signal->Emit();
  trace.push_back("|");
  signal->Emit();
  EXPECT_EQ(trace, GetParam().expected);
}

// A new listener waits for the next emission, while a removed one is skipped at once even if its
// turn was still to come. In NestedEmit the inner emission runs whole inside the outer "a", giving
// a, then a b c, then the outer's remaining b c.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignalReentryTest,
    testing::Values(ReentryCase{"ConnectDuringEmit",
                                [](Signal<>& s, std::vector<Connection>& cs, Trace& t) {
                                  // The lambda keeps a reference to the test's trace, which is
                                  // declared before `connections` and so outlives them.
                                  cs.push_back(s.Connect([&t] { t.push_back("d"); }));
                                },
                                {"a", "b", "c", "|", "a", "b", "c", "d"}},
                    ReentryCase{"DisconnectLaterListener",
                                [](Signal<>&, std::vector<Connection>& cs, Trace&) { cs[1].Disconnect(); },
                                {"a", "c", "|", "a", "c"}},
                    ReentryCase{"DisconnectSelf",
                                [](Signal<>&, std::vector<Connection>& cs, Trace&) { cs[0].Disconnect(); },
                                {"a", "b", "c", "|", "b", "c"}},
                    ReentryCase{"NestedEmit",
                                [](Signal<>& s, std::vector<Connection>&, Trace&) { s.Emit(); },
                                {"a", "a", "b", "c", "b", "c", "|", "a", "b", "c"}},
                    ReentryCase{"ConnectMany",
                                // Enough to grow the slot storage while listener "a" is running.
                                [](Signal<>& s, std::vector<Connection>& cs, Trace&) {
                                  for (int i = 0; i < 64; ++i) cs.push_back(s.Connect([] {}));
                                },
                                {"a", "b", "c", "|", "a", "b", "c"}}),
    [](const testing::TestParamInfo<ReentryCase>& info) { return std::string(info.param.name); });

TEST(SignalTest, ListenerMayDestroyTheSignalWhileItEmits) {
  // The optional lets a listener end the signal's life with reset().
  auto signal = std::make_optional<Signal<int>>();
  Trace trace;
  Connection a = signal->Connect([&](int) {
    trace.push_back("a");
    signal.reset();
  });
  Connection b = signal->Connect([&](int) { trace.push_back("b"); });
  signal->Emit(7);
  // b is still called after the signal is gone: the emission finishes with the listeners it began
  // with.
  EXPECT_EQ(trace, (Trace{"a", "b"}));
  EXPECT_FALSE(a.IsConnected());
}

TEST(SignalTest, ListenerWhoseCaptureDisconnectsAnotherIsDestroyedSafely) {
  Signal<> signal;
  int calls = 0;
  auto other = std::make_shared<Connection>(signal.Connect([&] { ++calls; }));
  // The first listener owns the second's connection: dropping the first drops the second.
  Connection owner = signal.Connect([keep = std::move(other)] {});
  // Destroying this listener's capture releases the other Connection, so a second disconnect
  // starts while the first is under way. Both must be gone afterwards.
  owner.Disconnect();
  signal.Emit();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(signal.ListenerCount(), 0u);
}

}  // namespace
}  // namespace TW::RH::Common
