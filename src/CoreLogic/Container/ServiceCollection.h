// The registrations a container is built from, in order. Every registration is a singleton: either an
// object handed over, or one the container creates on its first lookup, passing each constructor
// argument by type. A class is registered under itself and under the interfaces it names (IManager,
// ISetup and ITickable are named automatically), all of them one instance.
//
//   services.AddSingleton<Haptic::HapticManager>();                  // constructor arguments by type
//   services.AddSingleton<IapManager, IIapManager>();                 // also found as IIapManager
//   services.AddSingleton<RateUsManager>([](ServiceProvider& p) {     // arguments that are not services
//     return std::make_shared<RateUsManager>(p.GetRequiredService<const MainConfig>()->StoreUrl, ...);
//   });
//   services.AddInstance<ILog>(log);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "CoreLogic/Container/TypeName.h"
#include "CoreLogic/ISetup.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::Container {

class ServiceProvider;

// One object the container holds or makes, with the class markers that order set-up and ticks.
struct ServiceRegistration {
  // The class's simple name ("HapticManager"), for messages and for listing the managers in order.
  std::string_view Name;
  // Makes the object, pointing at the concrete class; empty for an object handed over.
  std::function<std::shared_ptr<void>(ServiceProvider&)> Factory;
  std::shared_ptr<void> Instance;
  int32_t SetupOrder = 0;
  int32_t CoreExecutionPriority = 0;
  // Releases a created object's resources before the container lets go of it; may be null.
  void (*Dispose)(void* concrete) = nullptr;
};

// One name a registration is found under.
struct ServiceDescriptor {
  std::type_index ServiceType;
  std::shared_ptr<const ServiceRegistration> Registration;
  // Turns a pointer to the concrete object into one to the service type.
  std::shared_ptr<void> (*Cast)(const std::shared_ptr<void>& concrete);
};

namespace Detail {
// Defined in ServiceProvider.h: makes a T passing every constructor argument by type.
template <class T>
std::shared_ptr<void> ConstructWithDependencies(ServiceProvider& provider);

template <class Concrete, class Service>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& concrete) {
  return std::const_pointer_cast<void>(std::static_pointer_cast<const void>(
      std::static_pointer_cast<const Service>(std::static_pointer_cast<const Concrete>(concrete))));
}
}  // namespace Detail

class ServiceCollection {
 public:
  // T is created on its first lookup, the constructor with the most arguments the container can supply
  // being used (up to 12 arguments: services as std::shared_ptr, or LazyDependency).
  template <class T, class... Interfaces>
  ServiceCollection& AddSingleton() {
    return Add<T, Interfaces...>(&Detail::ConstructWithDependencies<T>, nullptr);
  }
  // T is made by `factory(ServiceProvider&)`, which returns a std::shared_ptr<T>.
  template <class T, class... Interfaces, class Factory>
  ServiceCollection& AddSingleton(Factory factory) {
    return Add<T, Interfaces...>(
        [factory = std::move(factory)](ServiceProvider& provider) -> std::shared_ptr<void> {
          std::shared_ptr<T> made = factory(provider);
          return std::const_pointer_cast<std::remove_const_t<T>>(std::move(made));
        },
        nullptr);
  }
  // An object handed over; the container does not dispose it. May be null: lookups then answer none.
  template <class T, class... Interfaces>
  ServiceCollection& AddInstance(std::shared_ptr<T> instance) {
    return Add<T, Interfaces...>(nullptr,
                                 std::const_pointer_cast<std::remove_const_t<T>>(std::move(instance)));
  }
  // An object whose type is known only at run time; `instance` must point at an object of exactly `type`.
  ServiceCollection& AddInstance(std::type_index type, std::shared_ptr<void> instance, std::string_view name);

  // Appends every registration of `other`, in order; objects it holds are shared, objects it would
  // create are created anew by each container.
  void AddRange(const ServiceCollection& other);

  [[nodiscard]] const std::vector<ServiceDescriptor>& Descriptors() const { return descriptors_; }

 private:
  template <class T, class... Interfaces>
  ServiceCollection& Add(std::function<std::shared_ptr<void>(ServiceProvider&)> factory,
                         std::shared_ptr<void> instance) {
    using Concrete = std::remove_const_t<T>;
    static_assert((std::is_base_of_v<Interfaces, Concrete> && ...),
                  "a class is found only under its own bases");
    static_assert(((!std::is_same_v<Interfaces, IManager> && !std::is_same_v<Interfaces, ISetup> &&
                    !std::is_same_v<Interfaces, ITickable>)&&...),
                  "IManager, ISetup and ITickable are named automatically");
    auto registration = std::make_shared<ServiceRegistration>();
    registration->Name = SimpleTypeName<Concrete>();
    registration->Factory = std::move(factory);
    registration->Instance = std::move(instance);
    registration->SetupOrder = SetupOrderOf<Concrete>();
    registration->CoreExecutionPriority = CoreExecutionPriorityOf<Concrete>();
    if constexpr (requires(Concrete & object) { object.Dispose(); }) {
      if (registration->Factory)
        registration->Dispose = [](void* object) { static_cast<Concrete*>(object)->Dispose(); };
    }
    std::shared_ptr<const ServiceRegistration> shared = std::move(registration);
    descriptors_.push_back({typeid(Concrete), shared, &Detail::CastTo<Concrete, Concrete>});
    if constexpr (std::is_base_of_v<IManager, Concrete>) AddAlias<Concrete, IManager>(shared);
    if constexpr (std::is_base_of_v<ISetup, Concrete>) AddAlias<Concrete, ISetup>(shared);
    if constexpr (std::is_base_of_v<ITickable, Concrete>) AddAlias<Concrete, ITickable>(shared);
    (AddAlias<Concrete, Interfaces>(shared), ...);
    return *this;
  }

  template <class Concrete, class Service>
  void AddAlias(const std::shared_ptr<const ServiceRegistration>& registration) {
    descriptors_.push_back({typeid(Service), registration, &Detail::CastTo<Concrete, Service>});
  }

  std::vector<ServiceDescriptor> descriptors_;
};

}  // namespace TW::RH::CoreLogic::Container

// Every user of AddSingleton needs the provider's definition of ConstructWithDependencies.
#include "CoreLogic/Container/ServiceProvider.h"
