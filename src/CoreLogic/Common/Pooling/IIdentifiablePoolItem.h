// What a named pool needs of the items it keeps: a way back to the pool, showing and hiding, and
// destroying for good.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace TW::RH::CoreLogic::Common::Pooling {

class IIdentifiablePoolItem;

// Called by an item that goes back, with the name of its pool and the item itself.
using IdentifiableReturnCallback =
    std::function<void(const std::string& poolName, const std::shared_ptr<IIdentifiablePoolItem>& item)>;

class IIdentifiablePoolItem {
 public:
  virtual ~IIdentifiablePoolItem() = default;

  // Replaces any earlier callback.
  virtual void SetReturnCallback(IdentifiableReturnCallback callback) = 0;
  virtual void ReturnToPool() = 0;
  virtual void SetActive(bool value) = 0;
  virtual void Destroy() = 0;

  // False once the item was destroyed, by its pool or from outside; pools never hand out a dead item.
  [[nodiscard]] virtual bool IsAlive() const { return true; }
  // How the item is named in the pools' messages.
  [[nodiscard]] virtual std::string ToString() const = 0;
};

}  // namespace TW::RH::CoreLogic::Common::Pooling
