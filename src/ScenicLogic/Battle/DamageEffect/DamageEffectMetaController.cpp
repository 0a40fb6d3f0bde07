/*
 * Takes effect visuals from the pool table, places them, and keeps one record per visual with a
 * connection to its destruction signal. A record stays when its visual goes back to the pool, so a
 * visual handed out again keeps its single handler. Destruction removes the record and then the
 * pool entry, and unsubscribing clears the records.
 */
#include "ScenicLogic/Battle/DamageEffect/DamageEffectMetaController.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

using LevelBuilder::BattleAssetItem;

Engine::Tasks::Task<DamageEffectMetaController::Item> DamageEffectMetaController::SpawnAsync(
    std::string path, TW::RH::ScenicLogic::Common::Pooling::SpawnPoint spawnPoint) {
  if (!poolTable_) throw std::runtime_error("No pool table for the effect visual " + path);
  // Both may go while the item is on its way: the scene can unload meanwhile.
  const auto table = poolTable_;
  const Engine::Handle<DamageEffectMetaController> self(this);
  const Engine::Handle<Engine::Transform> parent(spawnPoint.parent);
  Item item = co_await table->GetItemAsync(path);
  if (!item) throw std::runtime_error("Failed to get effect visual " + path);
  // The controller went away during the wait, so no member may be touched. The item goes back to
  // its pool and the caller gets null, not an exception, so callers must test the result.
  if (!self) {
    item->ReturnToPool();
    co_return nullptr;
  }
  // A pool can hand out an item recorded on an earlier spawn. A second record would connect a
  // second handler and list the item twice in `AllEffects`.
  const auto known = std::find_if(allEffects_.begin(), allEffects_.end(),
                                  [&](const Tracked& tracked) { return tracked.item == item; });
  if (known == allEffects_.end()) {
    allEffects_.push_back({item, item->DestroyAssetItem.Connect(
                                     [this](BattleAssetItem& destroyed) { OnDestroyAssetItem(destroyed); })});
  }
  Engine::Transform& transform = item->GetTransform();
  // The handle gives null if the parent was destroyed during the wait.
  transform.SetParent(parent.Get(), true);
  transform.SetPosition(spawnPoint.position);
  transform.SetLocalScale({1.0f, 1.0f, 1.0f});
  co_return item;
}

std::vector<BattleAssetItem*> DamageEffectMetaController::AllEffects() const {
  std::vector<BattleAssetItem*> items;
  items.reserve(allEffects_.size());
  for (const Tracked& tracked : allEffects_) items.push_back(tracked.item.get());
  return items;
}

void DamageEffectMetaController::OnDestroyAssetItem(BattleAssetItem& item) {
  const auto found = std::find_if(allEffects_.begin(), allEffects_.end(),
                                  [&](const Tracked& tracked) { return tracked.item.get() == &item; });
  if (found == allEffects_.end()) return;
  // Kept through the erase: the handler runs inside the item's own signal.
  const Item held = found->item;
  auto connection = std::move(found->destroyed);
  allEffects_.erase(found);
  if (poolTable_) poolTable_->RemoveItemFromPool(held->Id(), held);
}

void DamageEffectMetaController::Unsubscribe() {
  allEffects_.clear();
}

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
