// The container built from a ServiceCollection: singletons made on first lookup, a single lookup of a
// type registered more than once answers the last registration, and an enumeration answers every
// registration in order. A cycle of constructor arguments is refused with ServiceResolutionError naming
// the cycle; a LazyDependency argument breaks it. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/TypeName.h"

namespace TW::RH::CoreLogic::Container {

// A required service that is not registered, or a cycle of constructor arguments.
class ServiceResolutionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ServiceProvider final : public IServiceProvider, public std::enable_shared_from_this<ServiceProvider> {
  struct BuildKey {
    explicit BuildKey() = default;
  };

 public:
  // Copies the registrations; nothing is created until it is looked up.
  [[nodiscard]] static std::shared_ptr<ServiceProvider> Build(const ServiceCollection& services);

  // Use Build: the container must be owned by a shared_ptr.
  ServiceProvider(BuildKey key, const ServiceCollection& services);
  ServiceProvider(const ServiceProvider&) = delete;
  ServiceProvider& operator=(const ServiceProvider&) = delete;
  // Disposes the objects it created, the last created first.
  ~ServiceProvider() override;

  // The last registration of `type`, created if needed; none when not registered. IServiceProvider
  // answers the container itself, without ownership (it must not outlive the container). Whatever a
  // constructor throws passes through.
  [[nodiscard]] std::shared_ptr<void> GetService(std::type_index type) override;
  // The same, typed. LazyDependency<X> is known for every X and never shared: each lookup gives a new
  // wrapper over this container.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetService() {
    if constexpr (IsLazyDependency<std::remove_const_t<T>>) {
      return std::make_shared<std::remove_const_t<T>>(weak_from_this());
    } else {
      return IServiceProvider::GetService<T>();
    }
  }

  // As GetService, but a type nobody registered throws ServiceResolutionError.
  [[nodiscard]] std::shared_ptr<void> GetRequiredService(std::type_index type, std::string_view name);
  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetRequiredService() {
    if constexpr (IsLazyDependency<std::remove_const_t<T>>) {
      return GetService<T>();
    } else {
      return std::static_pointer_cast<T>(GetRequiredService(typeid(T), TypeName<std::remove_const_t<T>>()));
    }
  }

  template <class T>
  struct Entry {
    std::shared_ptr<T> Service;
    const ServiceRegistration* Registration;
  };
  // Every registration of T in registration order, each created if needed.
  template <class T>
  [[nodiscard]] std::vector<Entry<T>> GetServiceEntries() {
    std::vector<Entry<T>> entries;
    for (const std::size_t index : IndicesOf(typeid(T))) {
      const auto& descriptor = descriptors_[index];
      entries.push_back({std::static_pointer_cast<T>(Resolve(descriptor)), descriptor.Registration.get()});
    }
    return entries;
  }
  template <class T>
  [[nodiscard]] std::vector<std::shared_ptr<T>> GetServices() {
    std::vector<std::shared_ptr<T>> services;
    for (auto& entry : GetServiceEntries<T>()) services.push_back(std::move(entry.Service));
    return services;
  }

 private:
  struct Slot {
    std::shared_ptr<void> instance;
    bool constructing = false;
  };

  [[nodiscard]] const std::vector<std::size_t>& IndicesOf(std::type_index type) const;
  [[nodiscard]] std::shared_ptr<void> Resolve(const ServiceDescriptor& descriptor);
  [[nodiscard]] std::shared_ptr<void> Instance(const ServiceRegistration& registration);
  [[nodiscard]] std::shared_ptr<void> Self();

  std::vector<ServiceDescriptor> descriptors_;
  std::unordered_map<std::type_index, std::vector<std::size_t>> byType_;
  std::unordered_map<const ServiceRegistration*, Slot> slots_;
  // What is being constructed, outermost first: the path a cycle message names.
  std::vector<const ServiceRegistration*> constructing_;
  std::vector<const ServiceRegistration*> created_;
};

namespace Detail {

// Converts to whatever service a constructor parameter asks for. `Owner` keeps it from looking like a
// copy of the class being built.
template <class Owner>
struct AnyDependency {
  ServiceProvider* provider;

  template <class U>
  operator std::shared_ptr<U>() const {
    return provider->GetRequiredService<U>();
  }
  template <class U>
  operator LazyDependency<U>() const {
    return LazyDependency<U>(provider->weak_from_this());
  }
};

template <class T, std::size_t>
using IndexedDependency = AnyDependency<T>;

template <class T, std::size_t... I>
constexpr bool ConstructibleFrom(std::index_sequence<I...>) {
  return std::is_constructible_v<T, IndexedDependency<T, I>...>;
}

inline constexpr std::size_t kMaxConstructorArguments = 12;

template <class T, std::size_t N = kMaxConstructorArguments>
constexpr std::size_t ConstructorArity() {
  if constexpr (ConstructibleFrom<T>(std::make_index_sequence<N>{})) {
    return N;
  } else if constexpr (N == 0) {
    static_assert(N != 0, "no constructor whose every argument is a service");
    return 0;
  } else {
    return ConstructorArity<T, N - 1>();
  }
}

template <class T, std::size_t... I>
std::shared_ptr<T> ConstructWith(ServiceProvider& provider, std::index_sequence<I...>) {
  return std::make_shared<T>(IndexedDependency<T, I>{&provider}...);
}

template <class T>
std::shared_ptr<void> ConstructWithDependencies(ServiceProvider& provider) {
  static_assert(!std::is_abstract_v<T>, "an abstract class cannot be built");
  return ConstructWith<T>(provider, std::make_index_sequence<ConstructorArity<T>()>{});
}

}  // namespace Detail

}  // namespace TW::RH::CoreLogic::Container
