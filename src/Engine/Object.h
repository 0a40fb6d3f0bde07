// The base of everything that lives in a scene (game objects and their components): a name, an
// instance id, and the destroyed flag by which a destroyed object reads as none while references remain.
// Every object can subscribe on the event bus; the bus stops delivering to it the moment it is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Common/Events/Receiver.h"

namespace TW::RH::Engine {

class Object : public CoreLogic::Events::Receiver, public std::enable_shared_from_this<Object> {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Unique among all objects of the process, increasing in creation order.
  [[nodiscard]] int64_t InstanceId() const { return instanceId_; }
  // True from the moment `Destroy` returns; the memory stays until the end of the frame.
  [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

 protected:
  explicit Object(std::string name);
  void MarkDestroyed() noexcept {
    destroyed_ = true;
    Receiver::MarkDestroyed();
  }

 private:
  std::string name_;
  int64_t instanceId_;
  bool destroyed_ = false;
};

// A weak reference to an object that answers whether it still exists: `Get()` is none once the object
// is destroyed, even before its memory is freed. A pointer from `Get()` stays valid until the frame ends.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& object) : object_(object.weak_from_this()), raw_(&object) {}
  Handle(T* object) {
    if (object != nullptr) *this = Handle(*object);
  }

  [[nodiscard]] T* Get() const {
    // Checked here rather than on the class, so that a type may hold handles to its own kind.
    static_assert(std::is_base_of_v<Object, T>, "Handle refers to engine objects");
    // Main thread only, so no lock: a look at the count is enough, where lock() and its release would
    // cost two atomic updates on every call.
    if (raw_ == nullptr || object_.expired()) return nullptr;
    return static_cast<const Object*>(raw_)->IsDestroyed() ? nullptr : raw_;
  }
  [[nodiscard]] std::shared_ptr<T> Lock() const {
    auto locked = object_.lock();
    if (!locked || locked->IsDestroyed()) return nullptr;
    return std::shared_ptr<T>(std::move(locked), raw_);
  }
  [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return Get(); }

 private:
  std::weak_ptr<Object> object_;
  T* raw_ = nullptr;
};

}  // namespace TW::RH::Engine
