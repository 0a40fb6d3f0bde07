// Waits for every task of a list. The tasks already run side by side (tasks start at once); this
// only gathers them. All are awaited even when one fails; then the first failure in list order is
// rethrown, and the other failures count as observed.
#pragma once

#include <exception>
#include <type_traits>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace TW::RH::Engine::Tasks {

// The results in list order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> results;
  results.reserve(tasks.size());
  std::exception_ptr first;
  for (auto& task : tasks) {
    try {
      results.push_back(co_await task);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return results;
}

inline Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

template <class T, class... More>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<T>>> WhenAll(Task<T> first, Task<More>... more) {
  static_assert((std::is_same_v<T, More> && ...), "WhenAll gathers tasks of one result type");
  std::vector<Task<T>> tasks;
  tasks.reserve(1 + sizeof...(More));
  tasks.push_back(std::move(first));
  (tasks.push_back(std::move(more)), ...);
  return WhenAll(std::move(tasks));
}

}  // namespace TW::RH::Engine::Tasks
