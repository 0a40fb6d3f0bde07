// The plain pool for scene components: new items are put under a root object, and an item is placed
// at a spawn point when handed out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "CoreLogic/Common/Pooling/Pool.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/SceneLoader.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"

namespace TW::RH::ScenicLogic::Common::Pooling {

template <class T>
using ISceneBehaviourSpawnFactory = CoreLogic::Common::Pooling::ISpawnFactory<T>;

// A scene component kept in a plain pool.
class SceneBehaviourPoolItem : public Engine::Component, public CoreLogic::Common::Pooling::IPoolItem {
 public:
  void SetReturnCallback(CoreLogic::Common::Pooling::PoolReturnCallback callback) final {
    callback_ = std::move(callback);
  }
  void ReturnToPool() final {
    if (!callback_) return;
    const auto callback = callback_;
    callback(std::dynamic_pointer_cast<CoreLogic::Common::Pooling::IPoolItem>(shared_from_this()));
  }
  // Nothing once the object is gone: a dangling object must not be touched.
  void SetActive(bool value) final {
    if (!IsDestroyed()) GetGameObject().SetActive(value);
  }

 private:
  CoreLogic::Common::Pooling::PoolReturnCallback callback_;
};

// Copies one template (its own placement, no parent) and hands out its component T.
template <class T>
class SceneBehaviourSpawnFactory : public ISceneBehaviourSpawnFactory<T> {
 public:
  // `loader` and `source` must outlive the factory.
  SceneBehaviourSpawnFactory(Engine::SceneLoader& loader, const Engine::Template& source)
      : loader_(loader), source_(source) {}

  // None when the template has no T.
  [[nodiscard]] std::shared_ptr<T> Spawn() override {
    T* component = loader_.Instantiate(source_).template GetComponent<T>();
    if (component == nullptr) return nullptr;
    return std::static_pointer_cast<T>(component->shared_from_this());
  }

 private:
  Engine::SceneLoader& loader_;
  const Engine::Template& source_;
};

// T names itself with `static constexpr std::string_view kTypeName` for pools made without a name.
template <class T>
class SceneBehaviourPool : public CoreLogic::Common::Pooling::Pool<T> {
 public:
  // New items go under `root`; with none they stay where the factory put them.
  SceneBehaviourPool(std::shared_ptr<ISceneBehaviourSpawnFactory<T>> factory, Engine::Transform* root)
      : CoreLogic::Common::Pooling::Pool<T>(std::move(factory)), root_(root) {}
  // Makes the root "~<name>_Pool" at the world origin of the active scene.
  SceneBehaviourPool(std::shared_ptr<ISceneBehaviourSpawnFactory<T>> factory, Engine::World& world,
                     std::optional<std::string> poolName)
      : CoreLogic::Common::Pooling::Pool<T>(std::move(factory)),
        root_(&world.CreateGameObject("~" + poolName.value_or(std::string(T::kTypeName)) + "_Pool")
                   .GetTransform()) {}

  // The item placed at `spawnPoint.position` (its parent is not used).
  [[nodiscard]] std::shared_ptr<T> GetItem(const SpawnPoint& spawnPoint) {
    auto item = CoreLogic::Common::Pooling::Pool<T>::GetItem();
    if (item && !item->IsDestroyed()) item->GetTransform().SetPosition(spawnPoint.position);
    return item;
  }

 protected:
  void PrepareNewItem(T& item) override {
    CoreLogic::Common::Pooling::Pool<T>::PrepareNewItem(item);
    if (Engine::Transform* root = root_.Get()) item.GetTransform().SetParent(root, false);
  }

 private:
  Engine::Handle<Engine::Transform> root_;
};

}  // namespace TW::RH::ScenicLogic::Common::Pooling
