// Named pools of scene components: items live under one container object ("Pool_<name>") and are
// placed at a spawn point when handed out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Common/IdentifiableSceneBehaviourPoolItem.h"
#include "ScenicLogic/Common/Pooling/IdentifiablePoolTable.h"

namespace TW::RH::ScenicLogic::Common::Pooling {

// T names itself with `static constexpr std::string_view kTypeName` for tables made without a name.
template <class T>
class IdentifiableSceneBehaviourPoolTable : public IdentifiablePoolTable<T> {
  static_assert(std::is_base_of_v<IdentifiableSceneBehaviourPoolItem, T>,
                "scene pool items derive from IdentifiableSceneBehaviourPoolItem");

 public:
  using Item = typename IdentifiablePoolTable<T>::Item;

  // Makes the container as a new root of the world's active scene at the origin.
  IdentifiableSceneBehaviourPoolTable(Engine::World& world,
                                      std::shared_ptr<IIdentifiableSpawnFactory<T>> factory,
                                      std::optional<std::string> poolName, PoolServices services,
                                      Engine::Tasks::CancellationToken token, int capacity = -1)
      : IdentifiablePoolTable<T>(std::move(factory), std::move(services), std::move(token), capacity),
        container_(world.CreateGameObject("Pool_" + poolName.value_or(std::string(T::kTypeName)))) {}

  // The item placed at `spawnPoint.position` (its parent is not used), or none.
  Engine::Tasks::Task<Item> GetItemAsync(std::string id, SpawnPoint spawnPoint) {
    Item item = co_await IdentifiablePoolTable<T>::GetItemAsync(std::move(id));
    if (!item) co_return nullptr;
    item->GetTransform().SetPosition(spawnPoint.position);
    PrepareNewItem(*item);
    co_return item;
  }

  // None once the container was destroyed (its scene unloaded).
  [[nodiscard]] Engine::Transform* Container() const {
    auto* container = container_.Get();
    return container ? &container->GetTransform() : nullptr;
  }

 protected:
  // Moves the item under the container, keeping its local values.
  void PrepareNewItem(T& item) override {
    IdentifiablePoolTable<T>::PrepareNewItem(item);
    if (Engine::Transform* container = Container(); container && !item.IsDestroyed())
      item.GetTransform().SetParent(container, false);
  }

 private:
  Engine::Handle<Engine::GameObject> container_;
};

}  // namespace TW::RH::ScenicLogic::Common::Pooling
