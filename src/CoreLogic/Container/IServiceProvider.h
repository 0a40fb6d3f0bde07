// Looks services up by type. Implemented by the rules container, the presentation-side container and
// the chain that asks both; scene objects are served through it.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace TW::RH::CoreLogic::Container {

class IServiceProvider {
 public:
  virtual ~IServiceProvider() = default;

  // The service registered under `type` (of several, the last registration), or none when nobody
  // registered it. The pointer addresses an object of exactly that type.
  [[nodiscard]] virtual std::shared_ptr<void> GetService(std::type_index type) = 0;

  // The same, typed; none when T is unknown. `T` may be const.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> GetService() {
    return std::static_pointer_cast<T>(GetService(std::type_index(typeid(T))));
  }
};

}  // namespace TW::RH::CoreLogic::Container
