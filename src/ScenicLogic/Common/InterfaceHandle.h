// A weak reference to a scene component seen through one of its interfaces: none once the component is
// destroyed (see Engine::Handle), so that code holding a character or an effect by its interface never
// reaches a destroyed one.
#pragma once

#include "Engine/Component.h"
#include "Engine/Object.h"

namespace TW::RH::ScenicLogic::Common {

template <class I>
class InterfaceHandle {
 public:
  InterfaceHandle() = default;
  InterfaceHandle(std::nullptr_t) {}
  // `value` must be a component, or none; anything else reads as none.
  InterfaceHandle(I* value) {
    auto* component = dynamic_cast<Engine::Component*>(value);
    if (component == nullptr) return;
    value_ = value;
    component_ = Engine::Handle<Engine::Component>(component);
  }

  [[nodiscard]] I* Get() const { return component_.IsAlive() ? value_ : nullptr; }
  // The same component as a component, for its object and transform; none once destroyed.
  [[nodiscard]] Engine::Component* Component() const { return component_.Get(); }
  explicit operator bool() const { return component_.IsAlive(); }
  I* operator->() const { return Get(); }
  [[nodiscard]] bool operator==(const I* other) const { return Get() == other; }

 private:
  I* value_ = nullptr;
  Engine::Handle<Engine::Component> component_;
};

}  // namespace TW::RH::ScenicLogic::Common
