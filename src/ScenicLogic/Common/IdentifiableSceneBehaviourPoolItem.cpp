#include "ScenicLogic/Common/IdentifiableSceneBehaviourPoolItem.h"

#include "Engine/GameObject.h"

namespace TW::RH::ScenicLogic::Common {

void IdentifiableSceneBehaviourPoolItem::ReturnToPool() {
  if (!callback_) return;
  // A copy: the callback may replace itself while it runs.
  const auto callback = callback_;
  callback(PoolName(),
           std::dynamic_pointer_cast<CoreLogic::Common::Pooling::IIdentifiablePoolItem>(shared_from_this()));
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
