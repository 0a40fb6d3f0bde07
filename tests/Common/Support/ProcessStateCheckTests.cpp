/*
 * Tests a GoogleTest listener that compares the process at the start and end of a test and fails
 * the test if the environment, working folder or locale differs. Its OnTestStart and OnTestEnd are
 * called by hand with the running test's info, and the failures it raises are intercepted so that
 * they can be examined. Each change is undone afterwards, because these tests alter the real
 * process.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProcessState.h"
#include "TempDir.h"

namespace TW::RH::Tests {
namespace {

// The current test info is null outside a running test, so this may be called from a test body
// only.
const ::testing::TestInfo& ThisTest() {
  return *::testing::UnitTest::GetInstance()->current_test_info();
}

struct Change {
  // Names the case in the trace of a failure.
  const char* what;
  // What the process holds when the test starts; `undo` takes the process back to before it.
  std::function<void()> prepare;
  // Runs between the start and end calls, so its effect is what must be reported.
  std::function<void()> make;
  std::function<void()> undo;
  // What the one failure says.
  std::string reported;
};

TEST(ProcessStateCheck, FailsATestForEachPartItLeavesChangedAndNamesWhatChanged) {
  const TempDir dir;
  const std::string previousFolder = std::filesystem::current_path().string();
  // Copied into a string because a later setlocale call may overwrite the text returned here.
  const std::string previousNumeric = std::setlocale(LC_NUMERIC, nullptr);
  // In a report "-" marks what the process held at the start and "+" what it holds at the end; a
  // changed variable shows both.
  const std::vector<Change> changes = {
      {"a variable set", [] {}, [] { ::setenv("RH_PROCESS_STATE_PROBE", "1", 1); },
       [] { ::unsetenv("RH_PROCESS_STATE_PROBE"); },
       "the test left the process changed: environment\n  + RH_PROCESS_STATE_PROBE=1"},
      {"a variable removed", [] { ::setenv("RH_PROCESS_STATE_PROBE", "1", 1); },
       [] { ::unsetenv("RH_PROCESS_STATE_PROBE"); }, [] {},
       "the test left the process changed: environment\n  - RH_PROCESS_STATE_PROBE=1"},
      {"a variable changed", [] { ::setenv("RH_PROCESS_STATE_PROBE", "1", 1); },
       [] { ::setenv("RH_PROCESS_STATE_PROBE", "2", 1); }, [] { ::unsetenv("RH_PROCESS_STATE_PROBE"); },
       "environment\n  - RH_PROCESS_STATE_PROBE=1\n  + RH_PROCESS_STATE_PROBE=2"},
      {"the working folder", [] {}, [&] { std::filesystem::current_path(dir.Path()); },
       [&] { std::filesystem::current_path(previousFolder); }, "working folder\n  - " + previousFolder},
      {"the number format", [] {}, [] { std::setlocale(LC_NUMERIC, "C.UTF-8"); },
       [&] { std::setlocale(LC_NUMERIC, previousNumeric.c_str()); }, "the process changed: locale"},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    change.prepare();
    ProcessStateCheck check;
    // Passes if the block raises exactly one non-fatal failure containing the text, so a change
    // reported twice would fail too.
    EXPECT_NONFATAL_FAILURE(
        {
          check.OnTestStart(ThisTest());
          change.make();
          check.OnTestEnd(ThisTest());
        },
        change.reported);
    change.undo();
  }
}

TEST(ProcessStateCheck, APartPutBackBeforeTheEndIsNoFailure) {
  ::testing::TestPartResultArray failures;
  {
    // The inner block ends the interception before the final check, which must report to the real
    // test and not into the array.
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    ProcessStateCheck check;
    check.OnTestStart(ThisTest());
    ::setenv("RH_PROCESS_STATE_PROBE", "1", 1);
    ::unsetenv("RH_PROCESS_STATE_PROBE");
    check.OnTestEnd(ThisTest());
  }
  EXPECT_EQ(failures.size(), 0);
}

}  // namespace
}  // namespace TW::RH::Tests
