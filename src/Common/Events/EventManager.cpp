#include "Common/Events/EventManager.h"

#include <algorithm>

namespace TW::RH::CoreLogic::Events {

namespace Detail {

std::size_t NextEventTypeId() noexcept {
  static std::size_t next = 0;
  return next++;
}

namespace {

[[nodiscard]] bool IsTargetAlive(const Slot& slot) noexcept {
  return slot.token != nullptr && slot.token->IsLive();
}

[[nodiscard]] bool IsEqual(const Slot& entry, const Slot& handler) noexcept {
  return entry.token == handler.token && entry.method == handler.method;
}

void Clear(Slot& slot) noexcept {
  if (slot.token == nullptr) return;
  Release(slot.token);
  slot = {};
}

}  // namespace

void ClearDeadSlot(SlotList& list, Slot& slot) noexcept {
  Clear(slot);
  list.dirty = true;
}

void DeleteIdleReceiver(LifeToken& token) noexcept {
  token.deleteWhenIdle = false;
  std::unique_ptr<Receiver> released(token.receiver);
}

void RemoveEmptySlots(SlotList& list) {
  std::erase_if(list.slots, [](const Slot& slot) { return slot.token == nullptr; });
  list.dirty = false;
}

}  // namespace Detail

EventManager::~EventManager() {
  for (auto& list : lists_) {
    if (list == nullptr) continue;
    for (Detail::Slot& slot : list->slots) Detail::Clear(slot);
  }
}

void EventManager::Deliver(Detail::SlotList& list, const void* record) {
  // Positions stay put while any push of this type runs: unsubscribing only empties a slot, subscribing
  // appends, and compaction waits for the outermost push. So `count` never exceeds the list's length.
  const std::size_t count = list.slots.size();
  Detail::PushScope scope(list);
  for (std::size_t i = 0; i < count; ++i) {
    // Take what the call needs before making it: a handler that subscribes may grow the vector under us.
    Detail::Slot& slot = list.slots[i];
    Detail::LifeToken* const token = slot.token;
    if (token == nullptr || !token->IsLive()) [[unlikely]] {
      Detail::ClearDeadSlot(list, slot);
      continue;
    }
    void* const receiver = slot.receiver;
    const Detail::Thunk thunk = slot.thunk;
    Detail::DeliveryScope delivery(*token);
    thunk(receiver, record);
  }
  if (list.dirty && scope.Outer() == 0) [[unlikely]]
    Detail::RemoveEmptySlots(list);
}

void EventManager::Subscribe(std::size_t typeId, const Detail::Slot& entry) {
  if (typeId >= lists_.size()) lists_.resize(typeId + 1);
  auto& owned = lists_[typeId];
  if (owned == nullptr) owned = std::make_unique<Detail::SlotList>();
  Detail::SlotList& list = *owned;

  std::size_t stale = 0;
  for (std::size_t i = 0; i < list.slots.size(); ++i) {
    const Detail::Slot& slot = list.slots[i];
    if (!Detail::IsTargetAlive(slot)) {
      ++stale;
      continue;
    }
    if (Detail::IsEqual(slot, entry)) throw EventBusError(kAlreadySubscribedMessage);
  }
  // A type that is subscribed and unsubscribed often but seldom pushed would otherwise keep every removed
  // or dead entry for good. Only when no push of it runs, so that no push loses its place.
  if (list.pushDepth == 0 && stale >= std::max<std::size_t>(8, list.slots.size() / 2)) {
    for (Detail::Slot& slot : list.slots) {
      if (!Detail::IsTargetAlive(slot)) Detail::Clear(slot);
    }
    Detail::RemoveEmptySlots(list);
  }
  list.slots.push_back(entry);
  Detail::AddRef(entry.token);
}

void EventManager::Unsubscribe(std::size_t typeId, const Detail::Slot& entry) noexcept {
  Detail::SlotList* list = Find(typeId);
  if (list == nullptr) return;
  for (Detail::Slot& slot : list->slots) {
    if (Detail::IsTargetAlive(slot) && Detail::IsEqual(slot, entry)) {
      Detail::Clear(slot);
      return;
    }
  }
}

bool EventManager::Contains(std::size_t typeId, const Detail::Slot& entry) const noexcept {
  const Detail::SlotList* list = Find(typeId);
  if (list == nullptr) return false;
  return std::any_of(list->slots.begin(), list->slots.end(), [&](const Detail::Slot& slot) {
    return Detail::IsTargetAlive(slot) && Detail::IsEqual(slot, entry);
  });
}

std::int32_t EventManager::LiveCount(std::size_t typeId) const noexcept {
  const Detail::SlotList* list = Find(typeId);
  if (list == nullptr) return 0;
  return static_cast<std::int32_t>(
      std::count_if(list->slots.begin(), list->slots.end(), Detail::IsTargetAlive));
}

}  // namespace TW::RH::CoreLogic::Events
