// Named object pools: one pool per name (an asset id), made on the first request for it, with new
// items from an asynchronous spawn factory. A sweep every 10 s of game time destroys the idle items of
// each pool nobody asked for in the last 15 s of real time (of every pool while RAM is short).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/Common/Pooling/IIdentifiablePoolItem.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/Common/Pooling/PoolServices.h"
#include "ScenicLogic/TamberWorks/IdentifiablePool.h"

namespace TW::RH::ScenicLogic::Common::Pooling {

template <class T>
class IdentifiablePoolTable {
 public:
  using Item = std::shared_ptr<T>;
  using Pool = TamberWorks::IdentifiablePool<T>;

  static constexpr double kSweepPeriodSeconds = 10.0;

  // Starts the sweep, which runs until `token` is cancelled or the table is destroyed. `services`
  // needs a scheduler, a clock and a log.
  IdentifiablePoolTable(std::shared_ptr<IIdentifiableSpawnFactory<T>> factory, PoolServices services,
                        Engine::Tasks::CancellationToken token, int capacity = -1)
      : factory_(std::move(factory)),
        services_(std::move(services)),
        sweep_(Engine::Tasks::CancellationSource::LinkedTo({token})),
        capacity_(capacity) {
    Engine::Tasks::Forget(TryClearPoolsAsync(kSweepPeriodSeconds, sweep_.Token()));
  }
  virtual ~IdentifiablePoolTable() {
    *alive_ = false;
    sweep_.Cancel();
  }
  IdentifiablePoolTable(const IdentifiablePoolTable&) = delete;
  IdentifiablePoolTable& operator=(const IdentifiablePoolTable&) = delete;

  // An active item of that name, reused or new; none when none could be made.
  Engine::Tasks::Task<Item> GetItemAsync(std::string name) {
    // Found or made before anything is awaited, so a second request in the same frame shares the pool.
    Pool& pool = PoolFor(name);
    co_return co_await pool.GetAsync();
  }

  // Hides the item and makes sure its pool no longer holds it (before its owner destroys it).
  // Nothing happens under a name without a pool.
  void RemoveItemFromPool(const std::string& name, const Item& item) {
    const auto found = index_.find(name);
    if (found == index_.end()) return;
    Pool& pool = *pools_[found->second].second;
    pool.Release(item);
    pool.RemoveItem(item);
  }

  // "Empty", else one "<name>: <idle count>\n" line per pool in creation order.
  [[nodiscard]] virtual std::string ToString() const {
    if (pools_.empty()) return "Empty";
    std::string text;
    for (const auto& [name, pool] : pools_) text += fmt::format("{0}: {1}\n", name, pool->InactiveCount());
    return text;
  }

  [[nodiscard]] const PoolServices& Services() const { return services_; }

 protected:
  // Runs on every new item before the get shows it.
  virtual void PrepareNewItem(T& item) { (void)item; }

 private:
  Pool& PoolFor(const std::string& name) {
    const auto found = index_.find(name);
    if (found != index_.end()) return *pools_[found->second].second;
    auto pool =
        std::make_unique<Pool>([this, name] { return CreateNewItemAsync(name); }, services_, capacity_);
    index_.emplace(name, pools_.size());
    pools_.emplace_back(name, std::move(pool));
    return *pools_.back().second;
  }

  Engine::Tasks::Task<Item> CreateNewItemAsync(std::string name) {
    Item item = co_await factory_->SpawnAsync(name);
    if (item) {
      item->SetReturnCallback(
          [this, alive = std::weak_ptr<bool>(alive_)](
              const std::string& poolName,
              const std::shared_ptr<CoreLogic::Common::Pooling::IIdentifiablePoolItem>& returned) {
            const auto live = alive.lock();
            if (live && *live) ReturnItem(poolName, returned);
          });
      PrepareNewItem(*item);
    }
    co_return item;
  }

  // Throws std::out_of_range for a name without a pool: an item reports only the name it came from.
  void ReturnItem(const std::string& name,
                  const std::shared_ptr<CoreLogic::Common::Pooling::IIdentifiablePoolItem>& returned) {
    auto item = std::dynamic_pointer_cast<T>(returned);
    if (!item) return;
    pools_[index_.at(name)].second->Release(item);
  }

  Engine::Tasks::Task<> TryClearPoolsAsync(double delay, Engine::Tasks::CancellationToken ct) {
    while (!ct.IsCancellationRequested()) {
      co_await services_.scheduler->Delay(delay, Engine::Tasks::TimeKind::Game, ct);
      if (ct.IsCancellationRequested()) break;
      co_await ClearPoolsAsync(ct);
    }
  }

  // One pool per frame; pools added meanwhile wait for the next sweep.
  Engine::Tasks::Task<> ClearPoolsAsync(Engine::Tasks::CancellationToken ct) {
    // A member, so that a sweep allocates nothing once it has run; one sweep runs at a time.
    auto& snapshot = sweepSnapshot_;
    snapshot.clear();
    for (const auto& entry : pools_) snapshot.push_back(entry.second.get());
    for (size_t i = 0; i < snapshot.size(); ++i) {
      Pool* pool = snapshot[i];
      pool->ClearOnTimeout(ct);
      co_await services_.scheduler->NextFrame(ct);
    }
  }

  std::shared_ptr<IIdentifiableSpawnFactory<T>> factory_;
  PoolServices services_;
  Engine::Tasks::CancellationSource sweep_;
  int capacity_;
  std::vector<std::pair<std::string, std::unique_ptr<Pool>>> pools_;
  std::unordered_map<std::string, size_t> index_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Pool*> sweepSnapshot_;
};

}  // namespace TW::RH::ScenicLogic::Common::Pooling
