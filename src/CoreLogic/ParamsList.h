// Pooled parameter lists: analytics events carry their parameters in lists taken from a shared pool
// of the element type and give them back once sent, instead of allocating a list per event.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace TW::RH::CoreLogic {

// The shared free list of std::vector<T>; unbounded, main thread only.
template <class T>
class ListPool {
 public:
  [[nodiscard]] static std::shared_ptr<std::vector<T>> Take() {
    auto& free = Free();
    if (free.empty()) return std::make_shared<std::vector<T>>();
    auto list = std::move(free.back());
    free.pop_back();
    return list;
  }
  static void Return(std::shared_ptr<std::vector<T>> list) {
    list->clear();
    Free().push_back(std::move(list));
  }
  [[nodiscard]] static size_t FreeCount() { return Free().size(); }

 private:
  static std::vector<std::shared_ptr<std::vector<T>>>& Free() {
    static std::vector<std::shared_ptr<std::vector<T>>> free;
    return free;
  }
};

// A handle on one pooled list. Copies share the list; the receiver calls Dispose exactly once, after
// which no copy may be used.
template <class T>
class ParamsList {
 public:
  explicit ParamsList(std::shared_ptr<std::vector<T>> inner) : inner_(std::move(inner)) {}

  [[nodiscard]] static ParamsList Create() { return ParamsList(ListPool<T>::Take()); }
  // A pooled list holding the values in argument order.
  template <class... Args>
  [[nodiscard]] static ParamsList Params(Args&&... values) {
    ParamsList list = Create();
    (list.Add(T(std::forward<Args>(values))), ...);
    return list;
  }
  [[nodiscard]] static ParamsList Params(std::span<const T> values) {
    ParamsList list = Create();
    list.AddRange(values);
    return list;
  }

  ParamsList& Add(T value) {
    inner_->push_back(std::move(value));
    return *this;
  }
  template <class Range>
  ParamsList& AddRange(const Range& values) {
    inner_->insert(inner_->end(), std::begin(values), std::end(values));
    return *this;
  }
  void Clear() { inner_->clear(); }
  // Clears the list and gives it back to the pool.
  void Dispose() {
    if (inner_) ListPool<T>::Return(std::move(inner_));
    inner_.reset();
  }
  [[nodiscard]] std::vector<T>& GetList() const { return *inner_; }

 private:
  std::shared_ptr<std::vector<T>> inner_;
};

}  // namespace TW::RH::CoreLogic
