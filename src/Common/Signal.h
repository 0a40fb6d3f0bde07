// A typed callback list (the C++ form of an `event Action<T>` on a model): listeners connect and receive
// every emission until their `Connection` is disconnected or destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Common/FeatureNames.h"

namespace TW::RH::Common {

namespace SignalDetail {

class SlotListBase {
 public:
  virtual ~SlotListBase() = default;
  virtual void Disconnect(uint64_t id) = 0;
  [[nodiscard]] virtual bool IsConnected(uint64_t id) const = 0;
};

}  // namespace SignalDetail

// Keeps one listener connected while it lives. Movable, not copyable; outliving the signal is safe.
class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<SignalDetail::SlotListBase> list, uint64_t id) : list_(std::move(list)), id_(id) {}
  Connection(Connection&& other) noexcept : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this == &other) return *this;
    Disconnect();
    list_ = std::move(other.list_);
    id_ = std::exchange(other.id_, 0);
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  // Stops delivery to the listener. A listener disconnected during an emission is not called again by it.
  void Disconnect() {
    if (id_ == 0) return;
    if (auto list = list_.lock()) list->Disconnect(id_);
    list_.reset();
    id_ = 0;
  }
  [[nodiscard]] bool IsConnected() const {
    auto list = list_.lock();
    return list && list->IsConnected(id_);
  }

 private:
  std::weak_ptr<SignalDetail::SlotListBase> list_;
  uint64_t id_ = 0;
};

// Emission calls the listeners connected when it began, in the order they connected. Listeners may connect,
// disconnect, emit again or destroy the signal while being called; an emission allocates nothing.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() : list_(std::make_shared<SlotList>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // `listener` must not be empty. Keep the returned connection for as long as the listener should be called.
  [[nodiscard]] Connection Connect(Listener listener) {
    const uint64_t id = ++list_->lastId;
    list_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(listener), true}));
    return Connection(list_, id);
  }

  void Emit(Args... args) const {
    // Holding the list keeps it alive if a listener destroys this signal.
    const std::shared_ptr<SlotList> list = list_;
    const size_t count = list->slots.size();
    ++list->emitDepth;
    struct DepthGuard {
      SlotList& list;
      ~DepthGuard() {
        if (--list.emitDepth == 0) list.Compact();
      }
    } guard{*list};
    for (size_t i = 0; i < count; ++i) {
      // Slots are heap nodes, so a listener that connects (and grows the vector) leaves this one in place.
      Slot& slot = *list->slots[i];
      if (slot.connected) slot.listener(args...);
    }
  }

  [[nodiscard]] size_t ListenerCount() const {
    size_t count = 0;
    for (const auto& slot : list_->slots) count += slot->connected ? 1 : 0;
    return count;
  }

 private:
  struct Slot {
    uint64_t id;
    Listener listener;
    bool connected;
  };

  struct SlotList final : SignalDetail::SlotListBase {
    std::vector<std::unique_ptr<Slot>> slots;
    uint64_t lastId = 0;
    int emitDepth = 0;
    bool hasDisconnected = false;

    void Disconnect(uint64_t id) override {
      for (auto& slot : slots) {
        if (slot->id != id || !slot->connected) continue;
        slot->connected = false;
        hasDisconnected = true;
        break;
      }
      if (emitDepth == 0) Compact();
    }
    [[nodiscard]] bool IsConnected(uint64_t id) const override {
      for (const auto& slot : slots) {
        if (slot->id == id) return slot->connected;
      }
      return false;
    }
    // Removes disconnected slots; never while an emission may still be calling one of them.
    void Compact() {
      if (!hasDisconnected) return;
      hasDisconnected = false;
      // Listeners are destroyed after the list is consistent again: their captures may disconnect others.
      std::vector<std::unique_ptr<Slot>> removed;
      auto kept = slots.begin();
      for (auto& slot : slots) {
        if (slot->connected) {
          *kept++ = std::move(slot);
        } else {
          removed.push_back(std::move(slot));
        }
      }
      slots.erase(kept, slots.end());
    }
  };

  std::shared_ptr<SlotList> list_;
};

}  // namespace TW::RH::Common

namespace TW::RH::Common::FeatureNames {
using TW::RH::Common::Connection;
using TW::RH::Common::Signal;
}  // namespace TW::RH::Common::FeatureNames
