// `EventManager` is the game's one publish/subscribe bus: a record pushed on it reaches, synchronously and in
// subscription order, every live handler subscribed to the record's type.
//
//   struct LevelChangedEvent { using event_tag = Events::IEvent; int32_t Level = 0; };
//
//   bus.SubscribeTo<&HudView::OnLevel>(this);       // in a class deriving from Events::Receiver
//   bus.PushEvent(LevelChangedEvent{.Level = 3});    // OnLevel(const LevelChangedEvent&) runs before this
//   returns bus.PushEvent<GameStartedEvent>();               // pushes a default record
//   bus.UnSubscribeFrom<&HudView::OnLevel>(this);    // optional: a destroyed receiver stops receiving anyway
//
// - A handler is a member `void OnX(const T&)` (or `void OnX(T)` for a private copy) of a class deriving from
//   Receiver (Receiver.h has the lifetime rules). It is identified by its receiver object and its member.
// - Name a handler the same way when subscribing and unsubscribing: an override (`&Derived::OnX`) is not the
//   member it overrides (`&Base::OnX`), so a mismatched unsubscribe is silently ignored and subscribing both
//   calls the override twice. An inherited member that is not overridden is one member under either name.
// - During a push a handler may subscribe (the new handler gets the next push, not this one), unsubscribe
//   (a handler not yet reached is skipped) and push, also the same record type: the nested push reaches every
//   live handler, and the outer push then goes on with the handlers it had not reached.
// - Errors thrown by a handler are not caught: they leave the push, and later handlers miss that record.
// - Main thread only; no locks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Events/EventErrors.h"
#include "Common/Events/Handler.h"
#include "Common/Events/IEvent.h"

namespace TW::RH::CoreLogic::Events {

namespace Detail {

// One subscription entry; an empty slot (no token) is a removed subscription not yet compacted away.
struct Slot {
  void* receiver = nullptr;
  LifeToken* token = nullptr;
  const void* method = nullptr;
  Thunk thunk = nullptr;
};

struct SlotList {
  std::vector<Slot> slots;
  std::uint32_t pushDepth = 0;  // pushes of this type running now, nested ones included
  bool dirty = false;           // a push met an empty slot or a dead entry
};

[[nodiscard]] std::size_t NextEventTypeId() noexcept;

// The rare turns of a push, out of line so that the loop stays small: a slot found empty or dead, the
// deferred delete of a MakeReceiver receiver let go inside its own handler, and the compaction at the end
// of the outermost push.
void ClearDeadSlot(SlotList& list, Slot& slot) noexcept;
void DeleteIdleReceiver(LifeToken& token) noexcept;
void RemoveEmptySlots(SlotList& list);

// Counts the push as running for as long as it is on the stack, also when a handler throws. Nested
// scopes end in reverse order, so each puts back the count it found: a store of a value at hand rather
// than a second read-modify-write, which keeps back-to-back pushes from waiting on each other.
class PushScope {
 public:
  explicit PushScope(SlotList& list) noexcept : list_(list), outer_(list.pushDepth) {
    list_.pushDepth = outer_ + 1;
  }
  ~PushScope() { list_.pushDepth = outer_; }
  PushScope(const PushScope&) = delete;
  PushScope& operator=(const PushScope&) = delete;
  // Pushes of this type that were running when this one began.
  [[nodiscard]] std::uint32_t Outer() const noexcept { return outer_; }

 private:
  SlotList& list_;
  const std::uint32_t outer_;
};

// Marks the receiver as running a handler, so that MakeReceiver's delete waits for the handler to return.
// Puts back the count it found, like PushScope.
class DeliveryScope {
 public:
  explicit DeliveryScope(LifeToken& token) noexcept : token_(token), outer_(token.delivering) {
    token_.delivering = outer_ + 1;
  }
  ~DeliveryScope() {
    token_.delivering = outer_;
    if (token_.deleteWhenIdle && outer_ == 0) [[unlikely]]
      DeleteIdleReceiver(token_);
  }
  DeliveryScope(const DeliveryScope&) = delete;
  DeliveryScope& operator=(const DeliveryScope&) = delete;

 private:
  LifeToken& token_;
  const std::uint32_t outer_;
};

// Dense per-type index into the bus's lists; two records of the same name in different namespaces differ.
template <class T>
[[nodiscard, gnu::always_inline]] inline std::size_t EventTypeId() noexcept {
  static const std::size_t id = NextEventTypeId();
  return id;
}

}  // namespace Detail

class EventManager {
 public:
  EventManager() = default;
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;
  ~EventManager();

  // Delivers `eventData` to every live handler of T. Each handler gets it as `const T&` (or its own copy), so
  // no handler sees another's changes. Pass a temporary or std::move: the push then allocates nothing.
  template <EventRecord T>
  void PushEvent(T eventData) {
    Detail::SlotList* list = Find(Detail::EventTypeId<T>());
    if (list == nullptr) return;
    if (list->slots.size() == 1) {
      DeliverToOne(*list, &eventData);
    } else if (!list->slots.empty()) {
      Deliver(*list, &eventData);
    }
  }

  // Pushes T's default value: every field zero, false or empty unless the record says otherwise.
  template <EventRecord T>
  void PushEvent() {
    PushEvent(T{});
  }

  // Throws NullReferenceError for an absent handler, NotImplementedError (kReceiverlessHandlerMessage) for
  // one without a receiver, EventBusError (kAlreadySubscribedMessage) when the handler is subscribed and
  // alive.
  template <EventRecord T>
  void SubscribeTo(const Handler<T>& handler) {
    Check(handler);
    Subscribe(Detail::EventTypeId<T>(), ToSlot(handler));
  }
  template <auto Member, class R>
  void SubscribeTo(R* receiver) {
    SubscribeTo(Handler<EventOf<Member>>::template Of<Member>(receiver));
  }

  // Ends the handler's subscription to T; silent when there is none. Throws like SubscribeTo for an absent
  // handler or one without a receiver.
  template <EventRecord T>
  void UnSubscribeFrom(const Handler<T>& handler) {
    Check(handler);
    Unsubscribe(Detail::EventTypeId<T>(), ToSlot(handler));
  }
  template <auto Member, class R>
  void UnSubscribeFrom(R* receiver) {
    UnSubscribeFrom(Handler<EventOf<Member>>::template Of<Member>(receiver));
  }

  // Whether the handler has a live subscription to T.
  template <EventRecord T>
  [[nodiscard]] bool IsSubscribed(const Handler<T>& handler) const {
    return Contains(Detail::EventTypeId<T>(), ToSlot(handler));
  }
  template <auto Member, class R>
  [[nodiscard]] bool IsSubscribed(R* receiver) const {
    return IsSubscribed(Handler<EventOf<Member>>::template Of<Member>(receiver));
  }

  // The number of live subscriptions to T.
  template <EventRecord T>
  [[nodiscard]] std::int32_t SubscribedCount() const {
    return LiveCount(Detail::EventTypeId<T>());
  }

  // Diagnostics: whether T has a subscription list (made by its first subscription, never removed), and that
  // list's length, removed and dead entries not yet compacted away included.
  template <EventRecord T>
  [[nodiscard]] bool HasList() const {
    return Find(Detail::EventTypeId<T>()) != nullptr;
  }
  template <EventRecord T>
  [[nodiscard]] std::size_t ListLength() const {
    const Detail::SlotList* list = Find(Detail::EventTypeId<T>());
    return list == nullptr ? 0 : list->slots.size();
  }

 private:
  template <EventRecord T>
  static void Check(const Handler<T>& handler) {
    if (handler.method_ == nullptr) throw NullReferenceError();
    if (handler.token_ == nullptr) throw NotImplementedError(kReceiverlessHandlerMessage);
  }
  template <EventRecord T>
  [[nodiscard]] static Detail::Slot ToSlot(const Handler<T>& handler) noexcept {
    return {handler.receiver_, handler.token_, handler.method_, handler.thunk_};
  }

  [[nodiscard]] Detail::SlotList* Find(std::size_t typeId) const noexcept {
    return typeId < lists_.size() ? lists_[typeId].get() : nullptr;
  }
  // Most record types have one handler, so its delivery is written out in the push: the push then costs
  // little more than the handler call. Deliver takes the rare turn (a dead handler) for it. With no loop
  // to keep its place in, this push need not count as running: compaction only waits for the loops.
  [[gnu::always_inline]] static void DeliverToOne(Detail::SlotList& list, const void* record) {
    const Detail::Slot& slot = list.slots.front();
    Detail::LifeToken* const token = slot.token;
    if (token == nullptr || !token->IsLive()) [[unlikely]] {
      Deliver(list, record);
      return;
    }
    {
      // The call's arguments are read before it runs: a handler that subscribes may move the slot.
      Detail::DeliveryScope delivery(*token);
      slot.thunk(slot.receiver, record);
    }
    if (list.dirty && list.pushDepth == 0) [[unlikely]]
      Detail::RemoveEmptySlots(list);
  }
  // Every live handler of the list, in order.
  static void Deliver(Detail::SlotList& list, const void* record);
  void Subscribe(std::size_t typeId, const Detail::Slot& entry);
  void Unsubscribe(std::size_t typeId, const Detail::Slot& entry) noexcept;
  [[nodiscard]] bool Contains(std::size_t typeId, const Detail::Slot& entry) const noexcept;
  [[nodiscard]] std::int32_t LiveCount(std::size_t typeId) const noexcept;

  // Indexed by EventTypeId; each list sits in its own allocation so that a list made inside a handler cannot
  // move the one a push is walking.
  std::vector<std::unique_ptr<Detail::SlotList>> lists_;
};

}  // namespace TW::RH::CoreLogic::Events
