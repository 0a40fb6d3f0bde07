// The base of scene components kept in named pools. It tolerates its scene object being destroyed
// from outside: showing, hiding and destroying then do nothing, and pools drop it.
#pragma once

#include <string>

#include "CoreLogic/Common/Pooling/IIdentifiablePoolItem.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::Common {

class IdentifiableSceneBehaviourPoolItem : public Engine::Component,
                                           public CoreLogic::Common::Pooling::IIdentifiablePoolItem {
 public:
  void SetReturnCallback(CoreLogic::Common::Pooling::IdentifiableReturnCallback callback) override {
    callback_ = std::move(callback);
  }
  // Goes back through the callback under `PoolName`; an item no table made goes nowhere.
  void ReturnToPool() override;
  void SetActive(bool value) override;
  void Destroy() override;
  [[nodiscard]] bool IsAlive() const override { return !IsDestroyed(); }
  [[nodiscard]] std::string ToString() const override;

  // The name the item was requested under (its asset id).
  [[nodiscard]] virtual const std::string& PoolName() const = 0;

 private:
  CoreLogic::Common::Pooling::IdentifiableReturnCallback callback_;
};

}  // namespace TW::RH::ScenicLogic::Common
