// `Handler<T>` names one member function of one receiver as a handler of records of type T. It is what the
// event bus subscribes, matches and unsubscribes; most code never spells it (EventManager.h has shortcuts).
#pragma once

#include <type_traits>

#include "Common/Events/IEvent.h"
#include "Common/Events/Receiver.h"

namespace TW::RH::CoreLogic::Events {

class EventManager;

namespace Detail {

// Calls the member on a receiver that the bus holds untyped; the bus passes the record untyped too.
using Thunk = void (*)(void* receiver, const void* record);

template <class Member>
struct MemberTraits;
template <class C, class A>
struct MemberTraits<void (C::*)(A)> {
  using Class = C;
  using Arg = A;
};
template <class C, class A>
struct MemberTraits<void (C::*)(A) const> : MemberTraits<void (C::*)(A)> {};
template <class C, class A>
struct MemberTraits<void (C::*)(A) noexcept> : MemberTraits<void (C::*)(A)> {};
template <class C, class A>
struct MemberTraits<void (C::*)(A) const noexcept> : MemberTraits<void (C::*)(A)> {};

// One distinct address per member: the member's identity. Not const, so the linker cannot fold two of them.
template <auto Member>
struct MethodTag {
  static inline char id = 0;
};

template <auto Member>
void CallMember(void* receiver, const void* record) {
  using Traits = MemberTraits<decltype(Member)>;
  using Record = std::remove_cvref_t<typename Traits::Arg>;
  (static_cast<typename Traits::Class*>(receiver)->*Member)(*static_cast<const Record*>(record));
}

inline char freeFunctionTag = 0;

}  // namespace Detail

// The record type a handler member takes: `void (C::*)(const T&)` (the norm) or `void (C::*)(T)` (a copy of
// its own per call).
template <auto Member>
using EventOf = std::remove_cvref_t<typename Detail::MemberTraits<decltype(Member)>::Arg>;

template <EventRecord T>
class Handler {
 public:
  // The absent handler; the bus refuses it with NullReferenceError.
  Handler() = default;

  // `Member` on `receiver`. A null receiver makes a handler without a receiver, which the bus refuses.
  // A member that the class inherits may be named through the base or the derived class (both are the same
  // member), but an override is a different member from the one it overrides: subscribe and unsubscribe
  // must name a virtual member through the same class.
  template <auto Member, class R>
  [[nodiscard]] static Handler Of(R* receiver) {
    using Traits = Detail::MemberTraits<decltype(Member)>;
    using Class = typename Traits::Class;
    static_assert(std::is_same_v<EventOf<Member>, T>, "the member does not take this record type");
    static_assert(std::is_same_v<typename Traits::Arg, T> || std::is_same_v<typename Traits::Arg, const T&>,
                  "a handler takes its record as `const T&` or by value");
    static_assert(std::is_base_of_v<Class, R>, "the member does not belong to the receiver's class");
    static_assert(std::is_base_of_v<Receiver, R>, "a receiver derives from Events::Receiver");
    Handler handler;
    handler.method_ = &Detail::MethodTag<Member>::id;
    handler.thunk_ = &Detail::CallMember<Member>;
    if (receiver != nullptr) {
      handler.receiver_ = static_cast<Class*>(receiver);
      handler.token_ = Detail::TokenOf(*receiver);
    }
    return handler;
  }

  // A free function: a handler without a receiver, which the bus refuses. A null function is the absent
  // handler.
  [[nodiscard]] static Handler Free(void (*function)(const T&)) {
    Handler handler;
    if (function != nullptr) handler.method_ = &Detail::freeFunctionTag;
    return handler;
  }

 private:
  friend class EventManager;
  void* receiver_ = nullptr;
  Detail::LifeToken* token_ = nullptr;
  const void* method_ = nullptr;
  Detail::Thunk thunk_ = nullptr;
};

}  // namespace TW::RH::CoreLogic::Events
