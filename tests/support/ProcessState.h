// Every test program compares the parts of the process that a test may change (the environment, the
// working folder, the locale, the process-wide hooks and providers) before and after each test, and fails
// the test that leaves one changed, naming the part and the lines that differ. So the tests pass in one
// process in any order, as they do one per process under ctest.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace TW::RH::Tests {

// Adds a part of the process to compare around every test. `read` describes it as text, one line per
// item; it runs on the main thread before and after each test and must not change what it reads.
// Called from a static initialiser in a file linked into the test program.
void WatchProcessState(std::string part, std::function<std::string()> read);

// The listener every program installs: reads each watched part when a test starts and adds a failure to
// the test for each part that reads otherwise when it ends.
class ProcessStateCheck : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& test) override;
  void OnTestEnd(const ::testing::TestInfo& test) override;

 private:
  std::vector<std::string> before_;
};

}  // namespace TW::RH::Tests
