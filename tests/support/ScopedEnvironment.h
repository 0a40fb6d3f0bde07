// `ScopedEnvironment` sets variables of the process's environment for its life and, when it ends, puts
// back what each held before (or removes one that was not there); the C library re-reads the zone (TZ)
// both times. A test's zone or locale so never reaches the next test in the process.
//
//   TEST(Clock, LocalDates) {
//     const Tests::ScopedEnvironment zone({{"TZ", "UTC+3"}});
//   }
#pragma once

#include <stdlib.h>
#include <time.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TW::RH::Tests {

class ScopedEnvironment {
 public:
  // Each pair names a variable and its value; a null value removes the variable.
  explicit ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> variables) {
    for (const auto& [name, value] : variables) {
      const char* before = ::getenv(name);
      previous_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
      Put(name, value);
    }
    ::tzset();
  }
  ~ScopedEnvironment() {
    // Backwards, so that a variable named twice ends as it was before the first.
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it)
      Put(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    ::tzset();
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  static void Put(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> previous_;
};

}  // namespace TW::RH::Tests
