// An object in a scene: a name, its own active flag and the derived active-in-hierarchy, a tag, a layer,
// an ordered list of components (the transform first) and the scene it belongs to. Created by the World.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/ComponentCast.h"
#include "Engine/Object.h"

namespace TW::RH::Engine {

class Scene;
class Transform;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  // Components that outlive their object (held by someone's shared_ptr) no longer point at it.
  ~GameObject() override;

  [[nodiscard]] World& GetWorld() const { return *world_; }
  // The scene holding this object (the survivors' scene for objects that survive scene loads).
  [[nodiscard]] Scene& GetScene() const { return *scene_; }
  [[nodiscard]] Transform& GetTransform() const { return *transform_; }

  [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every ancestor active.
  [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  [[nodiscard]] const std::string& Tag() const { return tag_; }
  // `tag` must be in the world's tag table.
  void SetTag(std::string_view tag);
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // 0..31.
  [[nodiscard]] int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Adds a component built from `args`. On an active object its Awake and OnEnable run before this returns.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component), T::kExecutionOrder, PhasesOf<T>(), T::kLiveList);
    return result;
  }

  // The first component of type T (or derived), or none. Destroyed components are skipped.
  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& component : components_) {
      if (component->IsDestroyed()) continue;
      if (auto* typed = Detail::ComponentCast<T>::From(component.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
      if (component->IsDestroyed()) continue;
      if (auto* typed = Detail::ComponentCast<T>::From(component.get())) out.push_back(typed);
    }
  }
  // Searches this object, then its descendants depth first; inactive objects only when asked.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    VisitSubtree(includeInactive, [&](const GameObject& object) {
      object.GetComponents(out);
      return true;
    });
  }
  // Searches this object, then its ancestors up to the root.
  template <class T>
  [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* object = this; object != nullptr; object = object->Parent()) {
      if (!includeInactive && !object->activeInHierarchy_) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Marks this object, its components and its descendants destroyed at once and runs their
  // OnDisable/OnDestroy; they are freed at the end of the frame.
  void Destroy();

  // Keeps this root object (with its descendants) when scenes are loaded alone.
  void SetSurvivesSceneLoad();

 private:
  friend class World;
  friend class Transform;

  template <class T>
  static constexpr uint8_t PhasesOf() {
    uint8_t phases = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
      phases |= Component::kFixedBit;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
      phases |= Component::kUpdateBit;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
      phases |= Component::kLateBit;
    return phases;
  }

  void Attach(std::shared_ptr<Component> component, int executionOrder, uint8_t phases, LiveList liveList);
  [[nodiscard]] GameObject* Parent() const;
  // Calls `visit(object)` on this object and its descendants depth first while it returns true.
  template <class Visit>
  bool VisitSubtree(bool includeInactive, Visit&& visit) const;

  World* world_;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
};

}  // namespace TW::RH::Engine

#include "Engine/Transform.h"

namespace TW::RH::Engine {

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class Visit>
bool GameObject::VisitSubtree(bool includeInactive, Visit&& visit) const {
  if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) return true;
  if (!visit(*this)) return false;
  for (const auto& child : transform_->Children()) {
    if (!child->VisitSubtree(includeInactive, visit)) return false;
  }
  return true;
}

}  // namespace TW::RH::Engine
