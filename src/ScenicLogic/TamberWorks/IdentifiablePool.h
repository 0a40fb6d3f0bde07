// The pool of one name: the idle items, first released, first reused; new items come from an
// asynchronous factory. Items in use are not recorded: the pool knows only its idle items.
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/Common/Pooling/IIdentifiablePoolItem.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time.h"
#include "ScenicLogic/Common/Pooling/PoolServices.h"

namespace TamberWorks {

template <class T>
class IdentifiablePool {
  static_assert(std::is_base_of_v<TW::RH::CoreLogic::Common::Pooling::IIdentifiablePoolItem, T>,
                "pool items implement IIdentifiablePoolItem");

 public:
  using Item = std::shared_ptr<T>;
  using Factory = std::function<TW::RH::Engine::Tasks::Task<Item>()>;

  // Seconds of real time without a request after which the sweep destroys the idle items.
  static constexpr float UnusedTimeToClean = 15.0f;

  // `capacity` below 1 keeps any number of idle items. `services` must outlive the pool.
  IdentifiablePool(Factory factory, const TW::RH::ScenicLogic::Common::Pooling::PoolServices& services,
                   int capacity = -1)
      : factory_(std::move(factory)), services_(services), capacity_(capacity) {}
  IdentifiablePool(const IdentifiablePool&) = delete;
  IdentifiablePool& operator=(const IdentifiablePool&) = delete;

  // An idle item shown again, else a new one; none when the factory yields none (logged).
  TW::RH::Engine::Tasks::Task<Item> GetAsync() {
    lastTimeRequested_ = Now();
    while (InactiveCount() > 0) {
      Item item = TakeFirst();
      // Destroyed from outside while idle: dropped, never handed out.
      if (!item || !item->IsAlive()) continue;
      item->SetActive(true);
      co_return item;
    }
    Item item = co_await factory_();
    if (!item) {
      services_.log->Error("Identifiable pool failed to create object");
      co_return nullptr;
    }
    item->SetActive(true);
    co_return item;
  }

  // Hides the item and keeps it, or destroys it while RAM is short, without a memory watch, or when
  // the pool is full. An item already idle is logged and kept once.
  void Release(const Item& item) {
    if (!item) return;
    item->SetActive(false);
    if (std::find(IdleBegin(), inactiveItems_.end(), item) != inactiveItems_.end()) {
      services_.log->Info(fmt::format("Pool item {0} has already been released", item->ToString()));
      return;
    }
    if (!item->IsAlive()) return;
    const auto enoughRam = services_.EnoughRam();
    if (!enoughRam || !*enoughRam) {
      item->Destroy();
      return;
    }
    if (capacity_ < 1 || InactiveCount() < capacity_) {
      Keep(item);
      return;
    }
    item->Destroy();
  }

  // Forgets the item's first idle occurrence, if any.
  void RemoveItem(const Item& item) {
    const auto found = std::find(IdleBegin(), inactiveItems_.end(), item);
    if (found != inactiveItems_.end()) inactiveItems_.erase(found);
  }

  // Destroys the idle items when nobody asked for 15 s of real time or RAM is short; nothing without
  // a memory watch. Stops as soon as `ct` is cancelled. A failure is logged.
  void ClearOnTimeout(const TW::RH::Engine::Tasks::CancellationToken& ct) {
    const auto enoughRam = services_.EnoughRam();
    if (!enoughRam) return;
    try {
      if (!(Now() - lastTimeRequested_ >= UnusedTimeToClean) && *enoughRam) return;
      while (InactiveCount() >= 1 && !ct.IsCancellationRequested()) {
        Item item = TakeFirst();
        if (item) item->Destroy();
      }
    } catch (const std::exception& error) {
      services_.log->Exception(error);
    }
  }

  [[nodiscard]] int InactiveCount() const { return static_cast<int>(inactiveItems_.size() - first_); }

 private:
  // The idle items are inactiveItems_[first_...]: taking the first moves first_ on, and the taken
  // slots are reused once the list empties or they make half of it, so that items going round
  // allocate nothing.
  [[nodiscard]] auto IdleBegin() { return inactiveItems_.begin() + static_cast<std::ptrdiff_t>(first_); }
  Item TakeFirst() {
    Item item = std::move(inactiveItems_[first_++]);
    if (first_ == inactiveItems_.size()) {
      inactiveItems_.clear();
      first_ = 0;
    }
    return item;
  }
  void Keep(const Item& item) {
    if (first_ > 0 && first_ * 2 >= inactiveItems_.size()) {
      inactiveItems_.erase(inactiveItems_.begin(), IdleBegin());
      first_ = 0;
    }
    inactiveItems_.push_back(item);
  }

  [[nodiscard]] float Now() const { return static_cast<float>(services_.time->RealtimeSinceStartup()); }

  std::vector<Item> inactiveItems_;
  size_t first_ = 0;
  Factory factory_;
  const TW::RH::ScenicLogic::Common::Pooling::PoolServices& services_;
  int capacity_;
  float lastTimeRequested_ = 0.0f;
};

}  // namespace TamberWorks
