/*
 * Pins down how an ObservableVariable tells its listeners about writes and which messages Debug
 * lets through in each build mode. Listeners get the new value in the order they were added, and
 * the list in force when a write begins decides who is called. The logging test catches output in
 * a sink and compares type and text for both modes.
 */
#include "CoreLogic/Utils/ObservableVariable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/Debug.h"
#include "RulesLogSink.h"

namespace {

using TW::RH::CoreLogic::Debug;
using TW::RH::CoreLogic::LogType;
using TW::RH::CoreLogic::Utils::ObservableVariable;

TEST(ObservableVariable, EveryWriteNotifiesInOrderOfAddition) {
  ObservableVariable<bool> flag;
  std::vector<std::string> calls;
  const auto first = flag.AddListener([&](bool v) { calls.push_back(std::string("a") + (v ? "1" : "0")); });
  flag.AddListener([&](bool v) { calls.push_back(std::string("b") + (v ? "1" : "0")); });
  // Calls the new listener at once with the current value, here the default false, and leaves the
  // two earlier ones alone; hence the single "c0".
  flag.AddListenerWithInvoke([&](bool v) { calls.push_back(std::string("c") + (v ? "1" : "0")); });
  EXPECT_EQ(calls, (std::vector<std::string>{"c0"}));
  calls.clear();
  flag.SetValue(true);
  // Writing the same value again still notifies, so listeners cannot take a call as proof of a
  // change.
  flag.SetValue(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a1", "b1", "c1"}));
  calls.clear();
  flag.RemoveListener(first);
  // An id that is already gone is ignored, so the second removal leaves b and c in place.
  flag.RemoveListener(first);
  flag.SetValue(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"b0", "c0"}));
}

TEST(ObservableVariable, ChangesDuringANotificationTakeEffectNextWrite) {
  ObservableVariable<int> value;
  int late = 0;
  int early = 0;
  // Declared ahead of the first listener, which captures it by reference and needs the id that is
  // assigned further down.
  ObservableVariable<int>::ListenerId earlyId = 0;
  value.AddListener([&](int) {
    value.AddListener([&](int) { ++late; });
    value.RemoveListener(earlyId);
  });
  earlyId = value.AddListener([&](int) { ++early; });
  // The first listener adds one and removes another while this write is being announced; the
  // removed one still runs once and the added one does not run yet.
  value.SetValue(1);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
}

TEST(ObservableVariable, AThrowingListenerStopsTheRestButTheValueStays) {
  ObservableVariable<int> value;
  int after = 0;
  value.AddListener([](int) { throw std::runtime_error("boom"); });
  value.AddListener([&](int) { ++after; });
  // The value is stored before the listeners run, so it reads 4 although the first one throws. The
  // exception reaches the writer and the second listener is skipped.
  EXPECT_THROW(value.SetValue(4), std::runtime_error);
  EXPECT_EQ(value.Value(), 4);
  EXPECT_EQ(after, 0);
}

TEST(Debug, ReleaseBuildsWriteOnlyErrors) {
  std::vector<std::pair<LogType, std::string>> lines;
  const TW::RH::Tests::RulesLogSink sink(
      [&](LogType type, std::string_view text) { lines.emplace_back(type, text); });
  for (const bool debugBuild : {false, true}) {
    lines.clear();
    Debug::SetDebugBuild(debugBuild);
    Debug::Log("info");
    Debug::Log(42);
    Debug::LogWarning("warn");
    Debug::LogError("err");
    Debug::LogException(std::runtime_error("oops"));
    // Outside a debug build the exception is left out as well, and just the LogError line remains.
    // The integer 42 arrives at the sink as text.
    const std::vector<std::pair<LogType, std::string>> expected =
        debugBuild ? std::vector<std::pair<LogType, std::string>>{{LogType::Log, "info"},
                                                                  {LogType::Log, "42"},
                                                                  {LogType::Warning, "warn"},
                                                                  {LogType::Error, "err"},
                                                                  {LogType::Exception, "oops"}}
                   : std::vector<std::pair<LogType, std::string>>{{LogType::Error, "err"}};
    EXPECT_EQ(lines, expected) << debugBuild;
  }
}

}  // namespace
