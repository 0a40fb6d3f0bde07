// A dependency looked up on first use instead of at construction: a manager takes a LazyDependency of
// another manager where a direct constructor argument would close a cycle of constructors.
#pragma once

#include <memory>
#include <utility>

#include "CoreLogic/Container/IServiceProvider.h"

namespace TW::RH::CoreLogic::Container {

template <class T>
class LazyDependency {
 public:
  explicit LazyDependency(std::weak_ptr<IServiceProvider> provider) : provider_(std::move(provider)) {}

  // The first read looks T up with a plain lookup (none when T is not registered) and keeps the answer;
  // later reads give the kept one. Kept weakly, so two managers that reach each other this way do not
  // keep each other alive past their container; once the container is gone the answer is none.
  [[nodiscard]] std::shared_ptr<T> Value() const {
    if (!resolved_) {
      const auto provider = provider_.lock();
      if (!provider) return nullptr;
      value_ = provider->template GetService<T>();
      resolved_ = true;
    }
    return value_.lock();
  }

 private:
  std::weak_ptr<IServiceProvider> provider_;
  mutable std::weak_ptr<T> value_;
  mutable bool resolved_ = false;
};

template <class T>
inline constexpr bool IsLazyDependency = false;
template <class T>
inline constexpr bool IsLazyDependency<LazyDependency<T>> = true;

}  // namespace TW::RH::CoreLogic::Container
