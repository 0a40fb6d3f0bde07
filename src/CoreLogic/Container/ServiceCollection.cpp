/*
 * Appends run-time-typed objects and whole collections to the ordered descriptor list from which a
 * container is built.
 */
#include "CoreLogic/Container/ServiceCollection.h"

namespace TW::RH::CoreLogic::Container {

namespace {
// No conversion is needed, since the descriptor's type is the object's own concrete type.
std::shared_ptr<void> AsIs(const std::shared_ptr<void>& concrete) {
  return concrete;
}
}  // namespace

ServiceCollection& ServiceCollection::AddInstance(std::type_index type, std::shared_ptr<void> instance,
                                                  std::string_view name) {
  // Factory stays empty, so the provider returns Instance as it is.
  auto registration = std::make_shared<ServiceRegistration>();
  registration->Name = name;
  registration->Instance = std::move(instance);
  descriptors_.push_back({type, std::move(registration), &AsIs});
  return *this;
}

void ServiceCollection::AddRange(const ServiceCollection& other) {
  descriptors_.insert(descriptors_.end(), other.descriptors_.begin(), other.descriptors_.end());
}

}  // namespace TW::RH::CoreLogic::Container
