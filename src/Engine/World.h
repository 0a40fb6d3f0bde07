// Every loaded scene and its objects, and the bookkeeping of their lifecycle: which component is due
// which hook, the per-frame lists in execution order, and the objects to free at the end of the frame.
// The frame loop drives it; main thread only.
#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/LayerTable.h"
#include "Engine/Random.h"
#include "Engine/Scene.h"
#include "Engine/TagTable.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace TW::RH::Engine {

class Log;
namespace Physics {
class PhysicsWorld;
}

enum class LoadSceneMode { Single, Additive };

class World {
 public:
  // Starts with one empty active scene named "Untitled".
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Frees everything without calling hooks; call Shutdown first for OnDisable/OnDestroy.
  ~World();

  // A new active root object in the active scene, or the last child of `parent`.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

  [[nodiscard]] Scene& ActiveScene() const { return *activeScene_; }
  // `scene` must be loaded and not the survivors' scene.
  void SetActiveScene(Scene& scene);
  // A new empty scene, loaded on top of the others (or alone, destroying all but the survivors).
  Scene& CreateScene(std::string name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Destroys the scene's objects; the last remaining scene cannot be unloaded (returns false).
  bool UnloadScene(Scene& scene);
  [[nodiscard]] Scene* FindScene(std::string_view name) const;
  // Loaded scenes in load order, without the survivors' scene.
  [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  // Holds the objects that survive loading a scene alone.
  [[nodiscard]] Scene& SurvivorsScene() const { return *survivors_; }

  // The first component of type T on an active object across the loaded scenes (depth first, scenes in
  // load order, the survivors last), or none.
  template <class T>
  [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    VisitObjects(includeInactive, [&](const GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    VisitObjects(includeInactive, [&](const GameObject& object) {
      object.GetComponents(out);
      return true;
    });
  }
  // Calls `visit(T&)` on every live component of T's live list (T declares `kLiveList`), in the order they
  // became live; walks no scene. `visit` must not enable, disable or destroy components of that list.
  template <class T, class Visit>
  void ForEachLive(Visit&& visit) const {
    static_assert(T::kLiveList != LiveList::None, "T declares the live list it joins");
    for (Component* component : liveLists_[static_cast<size_t>(T::kLiveList)])
      visit(*static_cast<T*>(component));
  }
  // Active objects only.
  [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

  [[nodiscard]] TagTable& Tags() { return tags_; }
  [[nodiscard]] const TagTable& Tags() const { return tags_; }
  [[nodiscard]] LayerTable& Layers() { return layers_; }
  [[nodiscard]] const LayerTable& Layers() const { return layers_; }
  // The frame clock the loop advances; components read their deltas here.
  [[nodiscard]] Time& GetTime() { return time_; }
  [[nodiscard]] const Time& GetTime() const { return time_; }
  // The engine random source every scene object draws from; seed it for a repeatable run.
  [[nodiscard]] Random& GetRandom() { return random_; }
  // The world's physics: colliders and bodies of its objects, queries, contact callbacks.
  [[nodiscard]] Physics::PhysicsWorld& GetPhysics() { return *physics_; }

  // Where exceptions thrown by hooks go: with a log they are logged and the frame goes on; without one
  // they propagate to the caller of the frame.
  void SetLog(Log* log) { log_ = log; }
  [[nodiscard]] Log* GetLog() const { return log_; }

  // While one lives, creation and activation only record what changed; when the outermost one ends, the
  // Awake/OnEnable of everything recorded run together in execution order. Used to build scenes and
  // templates whose fields are set before any hook runs.
  class ActivationBatch {
   public:
    explicit ActivationBatch(World& world) : world_(world), exceptions_(std::uncaught_exceptions()) {
      ++world_.batchDepth_;
    }
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
    // Unwinding from a failed build drops what was recorded instead of running hooks on half an object tree.
    ~ActivationBatch() noexcept(false) {
      if (--world_.batchDepth_ != 0) return;
      if (std::uncaught_exceptions() > exceptions_) {
        world_.batchObjects_.clear();
        return;
      }
      world_.FlushBatch();
    }

   private:
    World& world_;
    int exceptions_;
  };

  // The frame loop's steps. Each phase first starts the components due to start.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  // Frees the objects and components destroyed since the last call.
  void FreeDestroyed();
  // Destroys every object of every scene, with their hooks, and frees them.
  void Shutdown();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  void Attach(GameObject& object, std::shared_ptr<Component> component, int executionOrder, uint8_t phases,
              LiveList liveList);
  // Keeps the live lists in step with a component's live flag; called where the flag changes.
  void SetLive(Component& component, bool live);
  // Brings the hooks of `object`'s subtree in line with its active and enabled flags.
  void Refresh(GameObject& object);
  void Refresh(Component& component);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void MoveToSurvivors(GameObject& object);

  void FlushBatch();
  void UpdateActiveInHierarchy(GameObject& object);
  void CollectSubtree(GameObject& object, std::vector<std::shared_ptr<Component>>& out);
  // An empty list for a walk over components, from the spares when there is one.
  std::vector<std::shared_ptr<Component>> TakeList();
  void GiveBack(std::vector<std::shared_ptr<Component>>&& list);
  void Reconcile(Component& component);
  // A phase's components in execution order, and beside them whether each is live (its live_ flag), so
  // that the walk reads one dense array and touches only the components it calls.
  // A freed component leaves a hole (none, not live) until the holes are compacted away.
  struct PhaseList {
    std::vector<Component*> components;
    std::vector<uint8_t> live;
    size_t holes = 0;
  };
  enum Phase : int { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
  // Brings the slots and live flags of the list's components from `from` on in line with the list.
  void Reindex(Phase phase, size_t from);
  // Drops the holes among the first `end` entries (the components only: Reindex brings the flags along);
  // returns how many of them are left.
  size_t Compact(Phase phase, size_t end);
  void RunPhase(Phase phase, void (Component::*hook)());
  void Call(Component& component, void (Component::*hook)());
  void SetScene(GameObject& object, Scene& scene);
  template <class Visit>
  void VisitObjects(bool includeInactive, Visit&& visit) const;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> survivors_;
  Scene* activeScene_ = nullptr;
  std::vector<std::unique_ptr<Scene>> unloaded_;  // kept until their objects are freed

  std::array<std::vector<Component*>, static_cast<size_t>(LiveList::Count)> liveLists_;
  std::array<PhaseList, kPhaseCount> phaseLists_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;
  std::vector<std::shared_ptr<GameObject>> destroyedObjects_;
  std::vector<std::shared_ptr<Component>> destroyedComponents_;

  int batchDepth_ = 0;
  std::vector<std::shared_ptr<GameObject>> batchObjects_;
  // Lists of finished walks, kept so that an object shown and hidden every frame (a pooled effect)
  // allocates nothing; several, since a hook may refresh another object during a walk.
  std::vector<std::vector<std::shared_ptr<Component>>> spareLists_;

  TagTable tags_;
  LayerTable layers_;
  Random random_;
  Time time_;
  Log* log_ = nullptr;
  // Last, so that it goes first: colliders freed after it no longer reach it.
  std::unique_ptr<Physics::PhysicsWorld> physics_;
};

template <class Visit>
void World::VisitObjects(bool includeInactive, Visit&& visit) const {
  auto visitScene = [&](const Scene& scene) {
    for (const auto& root : scene.RootGameObjects()) {
      if (!root->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
  };
  for (const auto& scene : scenes_) {
    if (!visitScene(*scene)) return;
  }
  visitScene(*survivors_);
}

}  // namespace TW::RH::Engine
