// A plain free list over a synchronous spawn factory: returned items are hidden and kept for reuse,
// first returned, first reused, without limit, timeout or memory test.
#pragma once

#include <deque>
#include <memory>
#include <type_traits>
#include <utility>

#include "Common/Events/EventErrors.h"
#include "CoreLogic/Common/Pooling/IPoolItem.h"

namespace TW::RH::CoreLogic::Common::Pooling {

class FactoryIsNullError : public TW::RH::CoreLogic::Events::NullReferenceError {
 public:
  [[nodiscard]] const char* what() const noexcept override { return "Factory is null"; }
};

template <class T>
class Pool {
  static_assert(std::is_base_of_v<IPoolItem, T>, "pool items implement IPoolItem");

 public:
  // Throws FactoryIsNullError ("Factory is null") for a factory of none.
  explicit Pool(std::shared_ptr<ISpawnFactory<T>> factory) : factory_(std::move(factory)) {
    if (!factory_) throw FactoryIsNullError();
  }
  virtual ~Pool() = default;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  // A reused item (shown again), else a new one as the factory made it.
  [[nodiscard]] std::shared_ptr<T> GetItem() {
    if (items_->empty()) return CreateNewItem();
    auto item = items_->front();
    item->SetActive(true);
    items_->pop_front();
    return item;
  }

  [[nodiscard]] size_t IdleCount() const { return items_->size(); }

 protected:
  // Runs on every new item before it is handed out.
  virtual void PrepareNewItem(T& item) { (void)item; }

 private:
  using Items = std::deque<std::shared_ptr<T>>;

  std::shared_ptr<T> CreateNewItem() {
    auto item = factory_->Spawn();
    if (!item) return nullptr;
    // The callback must not keep the pool alive, and does nothing once the pool is gone.
    item->SetReturnCallback(
        [weak = std::weak_ptr<Items>(items_)](const std::shared_ptr<IPoolItem>& returned) {
          const auto items = weak.lock();
          auto typed = std::dynamic_pointer_cast<T>(returned);
          if (!items || !typed) return;
          typed->SetActive(false);
          items->push_back(std::move(typed));
        });
    PrepareNewItem(*item);
    return item;
  }

  std::shared_ptr<ISpawnFactory<T>> factory_;
  std::shared_ptr<Items> items_ = std::make_shared<Items>();
};

}  // namespace TW::RH::CoreLogic::Common::Pooling
