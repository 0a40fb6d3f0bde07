// What a plain pool needs of its items: a way back to the pool, and showing and hiding.
#pragma once

#include <functional>
#include <memory>

namespace TW::RH::CoreLogic::Common::Pooling {

class IPoolItem;

using PoolReturnCallback = std::function<void(const std::shared_ptr<IPoolItem>& item)>;

class IPoolItem {
 public:
  virtual ~IPoolItem() = default;

  // Replaces any earlier callback.
  virtual void SetReturnCallback(PoolReturnCallback callback) = 0;
  virtual void ReturnToPool() = 0;
  virtual void SetActive(bool value) = 0;
};

// Makes one new item on every call, never none.
template <class T>
class ISpawnFactory {
 public:
  virtual ~ISpawnFactory() = default;
  [[nodiscard]] virtual std::shared_ptr<T> Spawn() = 0;
};

}  // namespace TW::RH::CoreLogic::Common::Pooling
