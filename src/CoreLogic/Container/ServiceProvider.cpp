/*
 * Resolves a type to a shared object: byType_ leads to a descriptor, its registration yields the
 * concrete object, and its cast turns that into the requested type. Created objects are cached in
 * slots_ by registration, so a class and its interfaces lead to one object. Factories call back
 * into the provider for their arguments, so constructing_ works as a stack of nested creations,
 * while created_ keeps the order in which they finished.
 */
#include "CoreLogic/Container/ServiceProvider.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::Container {

std::shared_ptr<ServiceProvider> ServiceProvider::Build(const ServiceCollection& services) {
  return std::make_shared<ServiceProvider>(BuildKey{}, services);
}

ServiceProvider::ServiceProvider(BuildKey /*key*/, const ServiceCollection& services)
    : descriptors_(services.Descriptors()) {
  // Indices go in by registration order: a type registered at 0 and 4 gets {0, 4}, and a single
  // lookup takes the 4.
  for (std::size_t i = 0; i < descriptors_.size(); ++i) byType_[descriptors_[i].ServiceType].push_back(i);
}

ServiceProvider::~ServiceProvider() {
  // A constructor argument is finished before the object that asked for it, so going backwards
  // disposes the dependent first.
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
    const ServiceRegistration& registration = **it;
    if (registration.Dispose == nullptr) continue;
    // An exception leaving the destructor would end the program; catching it also lets the
    // remaining objects be disposed.
    try {
      registration.Dispose(slots_[&registration].instance.get());
    } catch (const std::exception& e) {
      Debug::LogError(fmt::format("Failed to dispose {0}: {1}", registration.Name, e.what()));
    }
  }
}

std::shared_ptr<void> ServiceProvider::GetService(std::type_index type) {
  if (type == std::type_index(typeid(IServiceProvider))) return Self();
  const auto& indices = IndicesOf(type);
  if (indices.empty()) return nullptr;
  return Resolve(descriptors_[indices.back()]);
}

std::shared_ptr<void> ServiceProvider::GetRequiredService(std::type_index type, std::string_view name) {
  // Only a missing registration throws; a registered null instance still comes back as null.
  if (type != std::type_index(typeid(IServiceProvider)) && IndicesOf(type).empty()) {
    std::string message = fmt::format("No service for type '{0}' has been registered", name);
    if (!constructing_.empty()) message += fmt::format(" (needed by {0})", constructing_.back()->Name);
    throw ServiceResolutionError(message);
  }
  return GetService(type);
}

const std::vector<std::size_t>& ServiceProvider::IndicesOf(std::type_index type) const {
  static const std::vector<std::size_t> kNone;
  const auto found = byType_.find(type);
  return found == byType_.end() ? kNone : found->second;
}

std::shared_ptr<void> ServiceProvider::Resolve(const ServiceDescriptor& descriptor) {
  return descriptor.Cast(Instance(*descriptor.Registration));
}

std::shared_ptr<void> ServiceProvider::Instance(const ServiceRegistration& registration) {
  if (!registration.Factory) return registration.Instance;
  // Nested creations may add slots while this reference is held; unordered_map keeps references to
  // its elements valid through a rehash.
  Slot& slot = slots_[&registration];
  if (slot.instance) return slot.instance;
  if (slot.constructing) {
    std::string cycle;
    bool inCycle = false;
    for (const ServiceRegistration* entry : constructing_) {
      // Skips the path leading into the cycle: with A, B, C under construction and C asking for B,
      // the message shows "B -> C -> B".
      inCycle = inCycle || entry == &registration;
      if (inCycle) cycle += fmt::format("{0} -> ", entry->Name);
    }
    throw ServiceResolutionError(
        fmt::format("A circular dependency was detected for the service of type '{0}': {1}{0}",
                    registration.Name, cycle));
  }

  slot.constructing = true;
  constructing_.push_back(&registration);
  // Runs on a throw too, so a failed creation can be tried again without being taken for a cycle.
  struct Unwind {
    ServiceProvider& provider;
    const ServiceRegistration& registration;
    ~Unwind() {
      provider.constructing_.pop_back();
      provider.slots_[&registration].constructing = false;
    }
  } unwind{*this, registration};

  auto made = registration.Factory(*this);
  if (!made)
    throw ServiceResolutionError(fmt::format("The factory of '{0}' made nothing", registration.Name));
  slot.instance = made;
  created_.push_back(&registration);
  return made;
}

// Services ask for the container itself, and the container keeps its services: an owning reference
// here would be a cycle that never frees either. The pointer shares no ownership and is valid while the
// container lives, which every service it made is bound to.
std::shared_ptr<void> ServiceProvider::Self() {
  // The cast to IServiceProvider comes before the type is erased, because callers read the void
  // pointer back as that type.
  return std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<IServiceProvider*>(this));
}

}  // namespace TW::RH::CoreLogic::Container
