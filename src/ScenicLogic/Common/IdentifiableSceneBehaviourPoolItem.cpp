#include "ScenicLogic/Common/IdentifiableSceneBehaviourPoolItem.h"

#include <utility>

#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Common {

void IdentifiableSceneBehaviourPoolItem::ReturnToPool() {
  if (!callback_) return;
  // Moved out while it runs, since it may replace itself; put back unless it did. Not copied: a copy
  // of a callback that holds more than a pointer allocates.
  const auto self =
      std::dynamic_pointer_cast<CoreLogic::Common::Pooling::IIdentifiablePoolItem>(shared_from_this());
  auto callback = std::exchange(callback_, nullptr);
  callback(PoolName(), self);
  if (!callback_) callback_ = std::move(callback);
}

void IdentifiableSceneBehaviourPoolItem::SetActive(bool value) {
  if (IsDestroyed()) return;
  GetGameObject().SetActive(value);
}

void IdentifiableSceneBehaviourPoolItem::Destroy() {
  if (IsDestroyed()) return;
  GetGameObject().Destroy();
}

std::string IdentifiableSceneBehaviourPoolItem::ToString() const {
  if (IsDestroyed()) return "null";
  return GetGameObject().Name();
}

}  // namespace TW::RH::ScenicLogic::Common
