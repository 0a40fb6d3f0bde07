// A widget member that a copy of the widget does not share: the copy starts afresh, as
// `CoreLogic::Events::Receiver` copies. For what a live widget makes for itself (subscriptions,
// connections, tweens, the services it was given, its state while shown), so a template's copy keeps only
// the template's settings and the widget's copy constructor can be the default one.
//
// The copy constructor is explicit, so a plain `auto x = member_;` or a lambda's `[x = member_]` (which
// would silently take an empty value) does not compile; read the value through it instead
// (`std::shared_ptr<T> x = member_;`, `bool done = done_;`). Assigning one Fresh handle to another does
// not compile either; scalars assign their values.
#pragma once

#include <type_traits>
#include <utility>

namespace TW::RH::Engine::Ui {

template <class T, bool = std::is_class_v<T>>
class Fresh;

// Class types (handles, smart pointers, containers) keep their whole interface; a copy starts as T().
template <class T>
class Fresh<T, true> : public T {
 public:
  using T::operator=;
  Fresh() = default;
  Fresh(T&& value) noexcept(std::is_nothrow_move_constructible_v<T>) : T(std::move(value)) {}
  explicit Fresh(const Fresh&) : T() {}
  Fresh(Fresh&&) noexcept = default;
  Fresh& operator=(const Fresh&) = delete;
  ~Fresh() = default;
};

// Scalars (flags, counters, pointers, enums): a value that converts to and from T. A copy starts from the
// value the member was made with (its initializer), as a widget built anew would.
template <class T>
class Fresh<T, false> {
 public:
  Fresh() = default;
  Fresh(T value) : value_(value), start_(value) {}
  explicit Fresh(const Fresh& other) : value_(other.start_), start_(other.start_) {}
  Fresh(Fresh&&) noexcept = default;
  // Assigning takes the other's value (a member set from another); only construction starts afresh.
  Fresh& operator=(const Fresh& other) {
    value_ = other.value_;
    return *this;
  }
  Fresh& operator=(T value) {
    value_ = value;
    return *this;
  }
  ~Fresh() = default;

  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T operator->() const requires std::is_pointer_v<T> { return value_; }
  template <class U>
  Fresh& operator+=(U delta) requires std::is_arithmetic_v<T> && std::is_arithmetic_v<U> {
    value_ += delta;
    return *this;
  }
  template <class U>
  Fresh& operator-=(U delta) requires std::is_arithmetic_v<T> && std::is_arithmetic_v<U> {
    value_ -= delta;
    return *this;
  }

 private:
  T value_{};
  T start_{};
};

}  // namespace TW::RH::Engine::Ui
