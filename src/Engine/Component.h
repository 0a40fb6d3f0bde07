// The base of behaviour attached to a game object. The world calls the lifecycle hooks below; derived
// types override the ones they need and keep the overrides public (the world reads which per-frame hooks
// a type overrides, so that components without them cost nothing per frame).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Tasks/Cancellation.h"

namespace TW::RH::Engine {

class GameObject;
class Transform;
class World;

// The kinds of component the world lists while they are live (enabled on an active object), so that
// what runs every frame (drawing, the main camera) finds them without walking the scenes. A component
// type joins one list by declaring `kLiveList`; derived types inherit it.
enum class LiveList : int8_t {
  None = -1,
  Camera,
  MeshRenderer,
  StaticBatch,
  Line,
  Trail,
  Particles,
  Sprite,
  WorldBar,
  WorldLabel,
  Count
};

class Component : public Object {
 public:
  // Lower runs first, in every hook and phase; equal orders run in creation order. A derived type
  // redeclares it to move; a type that does not inherits its nearest base's value.
  static constexpr int kExecutionOrder = 0;
  // The world's list of live components this type joins; none unless a type declares one.
  static constexpr LiveList kLiveList = LiveList::None;

  // Once, when the object is first active in the hierarchy (whether or not this component is enabled).
  virtual void Awake() {}
  // Each time the component becomes enabled on an object active in the hierarchy.
  virtual void OnEnable() {}
  // Once, before the first per-frame hook, on the first frame the component is enabled.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Each time it stops being enabled and active, and before OnDestroy.
  virtual void OnDisable() {}
  // Once, when destroyed, if Awake ran.
  virtual void OnDestroy() {}

  [[nodiscard]] GameObject& GetGameObject() const { return *gameObject_; }
  // Shortcuts to the same calls on the object.
  template <class T>
  [[nodiscard]] T* GetComponent() const;
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
  [[nodiscard]] bool CompareTag(std::string_view tag) const;
  [[nodiscard]] Transform& GetTransform() const;
  [[nodiscard]] World& GetWorld() const;

  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  [[nodiscard]] bool IsActiveAndEnabled() const { return live_; }
  [[nodiscard]] int ExecutionOrder() const { return executionOrder_; }

  // Marks the component destroyed at once and runs OnDisable/OnDestroy; the transform cannot be destroyed.
  void Destroy();

  // Cancelled when the component is destroyed (alone or with its object), right after its OnDestroy:
  // work awaiting with it ends then. Already cancelled once destroyed.
  [[nodiscard]] Tasks::CancellationToken DestroyCancellationToken();

 protected:
  Component() : Object({}) {}

 private:
  friend class World;
  friend class GameObject;

  enum PhaseBits : uint8_t { kFixedBit = 1, kUpdateBit = 2, kLateBit = 4 };

  void CancelDestroyToken();

  GameObject* gameObject_ = nullptr;
  // Where the world lists it in the fixed, update and late phases, once it has started.
  uint32_t phaseSlots_[3] = {0, 0, 0};
  std::unique_ptr<Tasks::CancellationSource> destroySource_;
  int executionOrder_ = 0;
  uint8_t phases_ = 0;
  LiveList liveList_ = LiveList::None;
  bool enabled_ = true;
  bool live_ = false;  // OnEnable ran and OnDisable has not since
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
};

}  // namespace TW::RH::Engine
