// A generator that hands out scripted draws and counts them; running out of script fails the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "Common/SystemRandom.h"

namespace TW::RH::Tests {

// Replays two independent queues, one for unit draws and one for ranged draws, each consumed from
// the front. An empty queue records a non-fatal test failure and returns a fallback, so the code
// under test runs on.
class ScriptedRandom : public TW::RH::Common::SystemRandom {
 public:
  explicit ScriptedRandom(std::deque<double> unitDraws = {}, std::deque<int32_t> rangedDraws = {})
      : unitDraws_(std::move(unitDraws)), rangedDraws_(std::move(rangedDraws)) {}

  double NextDouble() override {
    ++draws;
    if (unitDraws_.empty()) {
      ADD_FAILURE() << "unscripted unit draw";
      return 0.0;
    }
    const double value = unitDraws_.front();
    unitDraws_.pop_front();
    return value;
  }
  int32_t Next(int32_t minValue, int32_t maxValue) override {
    ++draws;
    // Scripted values are returned without a range check, so tests compare the requested bounds
    // here.
    lastRange = {minValue, maxValue};
    if (rangedDraws_.empty()) {
      ADD_FAILURE() << "unscripted ranged draw";
      return minValue;
    }
    const int32_t value = rangedDraws_.front();
    rangedDraws_.pop_front();
    return value;
  }
  int32_t Next() override {
    ADD_FAILURE() << "unexpected integer draw";
    return 0;
  }
  int32_t Next(int32_t) override {
    ADD_FAILURE() << "unexpected bounded draw";
    return 0;
  }

  // Counts unit and ranged draws together, unscripted ones included; the two unexpected overloads
  // leave it unchanged.
  int draws = 0;
  std::pair<int32_t, int32_t> lastRange{};

 private:
  std::deque<double> unitDraws_;
  std::deque<int32_t> rangedDraws_;
};

}  // namespace TW::RH::Tests
