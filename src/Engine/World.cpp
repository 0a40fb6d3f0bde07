/*
 * Owns the scenes with their object trees and drives the life cycle of components. Attaching and
 * refreshing end in Reconcile, which compares a component's flags with the state it should have
 * and calls Awake, OnEnable or OnDisable as due; while a batch is open they only record the object
 * for FlushBatch. A newly live component waits in pendingStart_ until RunStarts calls Start and
 * lists it in its phases, which RunPhase then walks. Destroy runs the closing hooks at once but
 * only marks things; FreeDestroyed later drops the pointers and must not run inside a phase.
 */
#include "Engine/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "Engine/Log.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace TW::RH::Engine {

namespace {

// The instance id breaks ties, so equal execution orders still sort the same way under std::sort,
// which is not stable. Both pointers must be non-null: holes have to be gone from a range before
// it is merged with this.
bool RunsBefore(const Component* a, const Component* b) {
  if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
  return a->InstanceId() < b->InstanceId();
}

// Compares the execution order alone, so equals keep the order they were collected in: orders 5,
// 0, 5 become 0, 5, 5 with the first 5 still ahead of the second.
void StableSortByOrder(std::vector<std::shared_ptr<Component>>& components) {
  const auto before = [](const auto& a, const auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); };
  // An object's own few components are sorted in place: stable_sort takes a buffer from the heap.
  constexpr size_t kInPlace = 32;
  if (components.size() > kInPlace) {
    std::stable_sort(components.begin(), components.end(), before);
    return;
  }
  // Insertion sort: everything before `it` is sorted already. upper_bound lands after equal
  // entries, which keeps the sort stable: with 1, 3, 3 sorted and another 1 next, the new 1 goes
  // in second place.
  for (auto it = components.begin(); it != components.end(); ++it)
    std::rotate(std::upper_bound(components.begin(), it, *it, before), it, it + 1);
}

template <class T>
void EraseFirst(std::vector<std::shared_ptr<T>>& list, const T* item) {
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == item; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

// The survivors' scene is held apart from scenes_, so replacing or unloading scenes leaves it
// alone. The first scene is made here because CreateGameObject needs an active scene for its
// roots.
World::World()
    : survivors_(std::make_unique<Scene>("DontDestroyOnLoad")),
      physics_(std::make_unique<Physics::PhysicsWorld>(*this)) {
  CreateScene("Untitled");
}

World::~World() = default;

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  auto transform = std::make_shared<Transform>();
  transform->gameObject_ = object.get();
  // The raw pointer is taken before the list takes over ownership. The Transform is the first
  // component of its object, so it comes first among equal execution orders.
  object->transform_ = transform.get();
  object->components_.push_back(std::move(transform));
  object->tag_ = TagTable::kUntagged;
  GameObject& result = *object;
  // A parent under destruction is passed over and the object becomes a root of the active scene;
  // as its child it would be freed along with it without ever getting its own OnDestroy.
  if (parent != nullptr && !parent->GetGameObject().destroying_) {
    object->scene_ = parent->GetGameObject().scene_;
    object->transform_->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    object->scene_ = activeScene_;
    activeScene_->roots_.push_back(std::move(object));
  }
  Refresh(result);
  return result;
}

void World::SetActiveScene(Scene& scene) {
  // Ignored for an unloaded scene, whose roots are about to be freed, and for the survivors'
  // scene, which objects enter through MoveToSurvivors.
  if (!scene.loaded_ || &scene == survivors_.get()) return;
  activeScene_ = &scene;
}

Scene& World::CreateScene(std::string name, LoadSceneMode mode) {
  auto scene = std::make_unique<Scene>(std::move(name));
  Scene& result = *scene;
  if (mode == LoadSceneMode::Single) {
    // The new scene is in place before the old ones go, so objects made by their OnDestroy land in it.
    auto old = std::move(scenes_);
    scenes_.clear();
    scenes_.push_back(std::move(scene));
    activeScene_ = &result;
    for (auto& previous : old) {
      // Cleared before the hooks run, so that an OnDestroy can't make this scene active again.
      previous->loaded_ = false;
      // Walks a copy of the roots, since hooks may add or move roots and so invalidate iterators
      // into the real list.
      for (const auto& root : std::vector(previous->roots_)) Destroy(*root);
      // The scene outlives its objects' hooks: they still point to it, and FreeDestroyed has to
      // erase them from its root list.
      unloaded_.push_back(std::move(previous));
    }
    return result;
  }
  scenes_.push_back(std::move(scene));
  // An additional scene becomes active only when there is none yet.
  if (activeScene_ == nullptr) activeScene_ = &result;
  return result;
}

// Returns false for a scene that isn't in the list, the survivors' scene included, and for the
// last one left, so that an active scene remains.
bool World::UnloadScene(Scene& scene) {
  const auto it =
      std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& entry) { return entry.get() == &scene; });
  if (it == scenes_.end() || scenes_.size() == 1) return false;
  auto owned = std::move(*it);
  scenes_.erase(it);
  // Switched before the hooks run, so objects they create go to a scene that stays loaded.
  if (activeScene_ == &scene) activeScene_ = scenes_.front().get();
  scene.loaded_ = false;
  for (const auto& root : std::vector(scene.roots_)) Destroy(*root);
  unloaded_.push_back(std::move(owned));
  return true;
}

// Returns the earliest listed scene of that name, or null. The survivors' scene and unloaded
// scenes are not searched.
Scene* World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes_) {
    if (scene->Name() == name) return scene.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  VisitObjects(false, [&](const GameObject& object) {
    if (object.CompareTag(tag)) found = const_cast<GameObject*>(&object);
    // Returning false ends the visit, so the first match is the one kept.
    return found == nullptr;
  });
  return found;
}

// Appends to `out` without clearing it, and goes on after a match.
void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  VisitObjects(false, [&](const GameObject& object) {
    if (object.CompareTag(tag)) out.push_back(const_cast<GameObject*>(&object));
    return true;
  });
}

void World::Attach(GameObject& object, std::shared_ptr<Component> component, int executionOrder,
                   uint8_t phases, LiveList liveList) {
  // Checked before anything is changed, so a refused component is not left half attached.
  if (object.destroying_)
    throw std::logic_error("AddComponent on a destroyed object '" + object.Name() + "'");
  component->gameObject_ = &object;
  component->executionOrder_ = executionOrder;
  component->phases_ = phases;
  component->liveList_ = liveList;
  Component& added = *component;
  // Copied, not moved, so the local pointer also holds the component while Reconcile runs its
  // hooks. The fields above must be set by then, because SetLive reads the phases and the live
  // list.
  object.components_.push_back(component);
  if (batchDepth_ > 0) {
    batchObjects_.push_back(std::static_pointer_cast<GameObject>(object.shared_from_this()));
    return;
  }
  Reconcile(added);
}

// Brings a whole subtree up to date after a change. All active flags are settled before the first
// hook runs, so a hook never sees a half-updated subtree; the components are collected up front
// because hooks may change the tree.
void World::Refresh(GameObject& object) {
  if (object.destroying_) return;
  if (batchDepth_ > 0) {
    batchObjects_.push_back(std::static_pointer_cast<GameObject>(object.shared_from_this()));
    return;
  }
  UpdateActiveInHierarchy(object);
  auto components = TakeList();
  CollectSubtree(object, components);
  StableSortByOrder(components);
  for (const auto& component : components) Reconcile(*component);
  GiveBack(std::move(components));
}

// Hands out a reusable buffer. A hook may cause another Refresh while the outer one is still
// walking its list, so each call needs its own; the pool grows to the deepest nesting reached.
std::vector<std::shared_ptr<Component>> World::TakeList() {
  if (spareLists_.empty()) return {};
  auto list = std::move(spareLists_.back());
  spareLists_.pop_back();
  return list;
}

void World::GiveBack(std::vector<std::shared_ptr<Component>>&& list) {
  // Drops the shared references, which would otherwise keep freed components alive in the pool,
  // while the list's storage stays for the next user.
  list.clear();
  spareLists_.push_back(std::move(list));
}

void World::Refresh(Component& component) {
  if (batchDepth_ > 0) {
    batchObjects_.push_back(std::static_pointer_cast<GameObject>(component.gameObject_->shared_from_this()));
    return;
  }
  // Keeps the component alive if one of its own hooks destroys it.
  const auto keep = component.shared_from_this();
  Reconcile(component);
}

void World::FlushBatch() {
  // Taken out first, so that changes recorded by a hook during the flush go to a fresh list.
  auto objects = std::move(batchObjects_);
  batchObjects_.clear();
  // An object is recorded once per change; its subtree is taken once, at its first record, unless an
  // ancestor's subtree (recorded too) already holds it.
  std::unordered_set<const GameObject*> recorded;
  for (const auto& object : objects) recorded.insert(object.get());
  auto coveredByAncestor = [&](const GameObject& object) {
    for (const Transform* up = object.transform_->parent_; up != nullptr; up = up->parent_) {
      if (recorded.contains(&up->GetGameObject())) return true;
    }
    return false;
  };
  std::unordered_set<const GameObject*> taken;
  std::vector<std::shared_ptr<Component>> components;
  for (const auto& object : objects) {
    // With records A, its child B, and A again, the first A is taken, B is skipped because A's
    // subtree holds it, and the second A fails the insert.
    if (object->destroying_ || !taken.insert(object.get()).second || coveredByAncestor(*object)) continue;
    UpdateActiveInHierarchy(*object);
    CollectSubtree(*object, components);
  }
  // One sort over all the subtrees, so execution order holds across the whole batch and not just
  // within each object.
  StableSortByOrder(components);
  for (const auto& component : components) Reconcile(*component);
}

// Reads the parent's flag as already settled, hence the walk from the top down. It calls no hooks;
// components keep their old live state until Reconcile.
void World::UpdateActiveInHierarchy(GameObject& object) {
  const Transform* parent = object.transform_->parent_;
  const bool parentActive = parent == nullptr || parent->GetGameObject().activeInHierarchy_;
  object.activeInHierarchy_ = parentActive && object.activeSelf_;
  for (const auto& child : object.transform_->children_) UpdateActiveInHierarchy(*child);
}

// Lists an object's components before those of its children. Anything already being destroyed is
// left out, so Destroy has to collect before it marks.
void World::CollectSubtree(GameObject& object, std::vector<std::shared_ptr<Component>>& out) {
  if (object.destroying_) return;
  for (const auto& component : object.components_) {
    if (!component->destroying_) out.push_back(component);
  }
  for (const auto& child : object.transform_->children_) CollectSubtree(*child, out);
}

// Calls the hooks that are due and does nothing when the state already fits, so repeated calls are
// harmless. Awake comes once, when the object is first active, even if the component itself is
// disabled; OnEnable also needs the component enabled.
void World::Reconcile(Component& component) {
  if (component.destroying_) return;
  const GameObject& object = *component.gameObject_;
  if (object.activeInHierarchy_ && !component.awoken_) {
    // Set before the hook, so a Refresh from within Awake doesn't call it a second time.
    component.awoken_ = true;
    Call(component, &Component::Awake);
    if (component.destroying_) return;
  }
  // Worked out after Awake, which may have disabled the component or its object.
  const bool wanted = component.enabled_ && object.activeInHierarchy_;
  if (wanted && !component.live_) {
    SetLive(component, true);
    // Enabling, disabling and enabling again before the next RunStarts leaves a single entry in
    // the queue.
    if (!component.started_ && !component.startQueued_) {
      component.startQueued_ = true;
      pendingStart_.push_back(&component);
    }
    Call(component, &Component::OnEnable);
  } else if (!wanted && component.live_) {
    SetLive(component, false);
    Call(component, &Component::OnDisable);
  }
}

void World::SetLive(Component& component, bool live) {
  component.live_ = live;
  if (component.started_) {
    for (int phase = 0; phase < kPhaseCount; ++phase) {
      // Bit n of the mask stands for phase n: a mask of 5 takes part in phases 0 and 2.
      if ((component.phases_ & (1u << phase)) == 0) continue;
      PhaseList& list = phaseLists_[phase];
      // A destroyed component has left the lists when it was freed.
      const uint32_t slot = component.phaseSlots_[phase];
      // The pointer check keeps a stale slot from switching a hole or another component's flag.
      if (slot < list.components.size() && list.components[slot] == &component)
        list.live[slot] = live ? 1 : 0;
    }
  }
  if (component.liveList_ == LiveList::None) return;
  auto& list = liveLists_[static_cast<size_t>(component.liveList_)];
  if (live) {
    list.push_back(&component);
  } else if (const auto at = std::find(list.begin(), list.end(), &component); at != list.end()) {
    list.erase(at);
  }
}

// With a log, a std::exception from a hook is logged and the caller carries on with the next
// component; without one it propagates. The life cycle flags are set before the call, so a hook
// that throws is not tried again.
void World::Call(Component& component, void (Component::*hook)()) {
  if (log_ == nullptr) {
    (component.*hook)();
    return;
  }
  try {
    (component.*hook)();
  } catch (const std::exception& error) {
    log_->Exception(error);
  }
}

void World::RunStarts() {
  // Loops because a Start may enable further components, which are then started in this same call.
  while (!pendingStart_.empty()) {
    // The swap leaves pendingStart_ empty for components queued during the batch, and both buffers
    // are reused.
    startBatch_.swap(pendingStart_);
    std::stable_sort(startBatch_.begin(), startBatch_.end(), RunsBefore);
    size_t firstNew[kPhaseCount];
    for (int phase = 0; phase < kPhaseCount; ++phase) firstNew[phase] = phaseLists_[phase].components.size();
    for (Component* component : startBatch_) {
      component->startQueued_ = false;
      // A component disabled since it was queued is dropped here. Its queue flag is already
      // cleared, so enabling it later queues it again.
      if (!component->live_ || component->started_) continue;
      component->started_ = true;
      // Listed at the end until the batch is sorted in, so that hooks run meanwhile find its slot.
      for (int phase = 0; phase < kPhaseCount; ++phase) {
        if ((component->phases_ & (1u << phase)) == 0) continue;
        PhaseList& list = phaseLists_[phase];
        component->phaseSlots_[phase] = static_cast<uint32_t>(list.components.size());
        list.components.push_back(component);
        list.live.push_back(component->live_ ? 1 : 0);
      }
      Call(*component, &Component::Start);
    }
    startBatch_.clear();
    for (int phase = 0; phase < kPhaseCount; ++phase) {
      auto& list = phaseLists_[phase].components;
      if (list.size() == firstNew[phase]) continue;
      auto middle = list.begin() + static_cast<std::ptrdiff_t>(firstNew[phase]);
      std::sort(middle, list.end(), RunsBefore);
      // New components usually run after every listed one: they are then in place, holes and all.
      const auto last = std::find_if(std::make_reverse_iterator(middle), list.rend(),
                                     [](const Component* component) { return component != nullptr; });
      // When the last listed component runs before the first new one, the list is already in
      // order. With equal orders and ids 40 and 57, only the new tail needs its slots written.
      if (last == list.rend() || RunsBefore(*last, *middle)) {
        Reindex(static_cast<Phase>(phase), firstNew[phase]);
        continue;
      }
      // Otherwise the holes go first, as the merge can't compare null. Orders 0, hole, 10 with a
      // new 5 become 0, 10, 5 and then merge to 0, 5, 10; since entries moved, all slots are
      // rewritten.
      const size_t listed = Compact(static_cast<Phase>(phase), firstNew[phase]);
      middle = list.begin() + static_cast<std::ptrdiff_t>(listed);
      std::inplace_merge(list.begin(), middle, list.end(), RunsBefore);
      Reindex(static_cast<Phase>(phase), 0);
    }
  }
}

// Closes the holes among the first `end` entries, keeping the order, and returns how many remain:
// a, null, b, null with an end of 4 gives 2. Slots and live flags are stale afterwards, so a
// Reindex must follow before any hook runs.
size_t World::Compact(Phase phase, size_t end) {
  PhaseList& list = phaseLists_[phase];
  const auto first = list.components.begin();
  const auto kept = std::remove(first, first + static_cast<std::ptrdiff_t>(end), nullptr);
  const auto listed = static_cast<size_t>(kept - first);
  list.components.erase(kept, first + static_cast<std::ptrdiff_t>(end));
  list.holes = 0;
  return listed;
}

// Rewrites slots and live flags from `from` onwards, taking the flags from the components. Entries
// before `from` must not have moved.
void World::Reindex(Phase phase, size_t from) {
  PhaseList& list = phaseLists_[phase];
  list.live.resize(list.components.size());
  for (size_t i = from; i < list.components.size(); ++i) {
    Component* component = list.components[i];
    if (component == nullptr) {
      list.live[i] = 0;
      continue;
    }
    component->phaseSlots_[phase] = static_cast<uint32_t>(i);
    list.live[i] = component->live_ ? 1 : 0;
  }
}

void World::RunPhase(Phase phase, void (Component::*hook)()) {
  // Lists only grow in RunStarts and shrink in FreeDestroyed, never while a phase runs; hooks that
  // enable or disable components change only the live flags.
  const PhaseList& list = phaseLists_[phase];
  const size_t count = list.components.size();
  // Components lie scattered over the heap: the one a few places ahead is asked for while this one runs.
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < count; ++i) {
    // A hole gives a null address here, which is harmless: a prefetch is only a hint and doesn't
    // fault.
    if (i + kAhead < count) __builtin_prefetch(list.components[i + kAhead]);
    // The flag is read just before the call, so a component disabled by an earlier one in this
    // phase is skipped. Holes have the flag at 0, so null is never called.
    if (list.live[i] != 0) Call(*list.components[i], hook);
  }
}

// Starts run ahead of the phase, as in the two methods below, so that a component gets its Start
// before its first update of any kind.
void World::RunFixedUpdate() {
  RunStarts();
  RunPhase(kFixedPhase, &Component::FixedUpdate);
}

void World::RunUpdate() {
  RunStarts();
  RunPhase(kUpdatePhase, &Component::Update);
}

void World::RunLateUpdate() {
  RunStarts();
  RunPhase(kLatePhase, &Component::LateUpdate);
}

void World::Destroy(GameObject& object) {
  if (object.destroying_) return;
  std::vector<std::shared_ptr<Component>> components;
  CollectSubtree(object, components);
  std::vector<GameObject*> objects;
  auto mark = [&](auto& self, GameObject& node) -> void {
    if (node.destroying_) return;
    node.destroying_ = true;
    objects.push_back(&node);
    for (const auto& child : node.transform_->children_) self(self, *child);
  };
  // The whole subtree is marked before any hook runs: a Destroy on part of it from a hook then
  // returns at once, and Attach refuses new components.
  mark(mark, object);
  for (const auto& component : components) component->destroying_ = true;
  // Only the top object is recorded, because dropping it from its sibling list releases everything
  // below it.
  destroyedObjects_.push_back(std::static_pointer_cast<GameObject>(object.shared_from_this()));
  StableSortByOrder(components);
  // Every OnDisable comes before the first OnDestroy, so no component of the subtree is live by
  // the time OnDestroy runs. One that never had Awake gets no OnDestroy.
  for (const auto& component : components) {
    if (!component->live_) continue;
    SetLive(*component, false);
    Call(*component, &Component::OnDisable);
  }
  for (const auto& component : components) {
    if (component->awoken_) Call(*component, &Component::OnDestroy);
  }
  for (GameObject* node : objects) node->MarkDestroyed();
  for (const auto& component : components) component->MarkDestroyed();
  // Tokens are cancelled last, so whatever a cancellation sets off finds the whole subtree marked
  // as destroyed.
  for (const auto& component : components) component->CancelDestroyToken();
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  // The Transform holds the object's place in the tree and must last as long as the object does.
  if (&component == component.gameObject_->transform_) {
    if (log_ != nullptr)
      log_->Error("Can't destroy the Transform of '" + component.gameObject_->Name() + "'");
    return;
  }
  const auto keep = component.shared_from_this();
  component.destroying_ = true;
  destroyedComponents_.push_back(std::static_pointer_cast<Component>(keep));
  if (component.live_) {
    SetLive(component, false);
    Call(component, &Component::OnDisable);
  }
  if (component.awoken_) Call(component, &Component::OnDestroy);
  component.MarkDestroyed();
  component.CancelDestroyToken();
}

// The second half of destruction. Phase lists and the start queue hold raw pointers, so they are
// cleared of dead components before the owning references go.
void World::FreeDestroyed() {
  if (destroyedObjects_.empty() && destroyedComponents_.empty() && unloaded_.empty()) return;
  auto dead = [](const Component* component) { return component->destroying_; };
  // A freed component leaves a hole, so that the others keep their slots; the holes go once they are
  // half the list, or when a started component has to be merged in among the listed ones.
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    PhaseList& list = phaseLists_[phase];
    for (size_t i = 0; i < list.components.size(); ++i) {
      if (list.components[i] == nullptr || !dead(list.components[i])) continue;
      list.components[i] = nullptr;
      list.live[i] = 0;
      ++list.holes;
    }
    // Integer division: of 10 entries, 5 holes are left as they are and 6 trigger the compaction.
    if (list.holes > list.components.size() / 2) {
      Compact(static_cast<Phase>(phase), list.components.size());
      Reindex(static_cast<Phase>(phase), 0);
    }
  }
  std::erase_if(pendingStart_, dead);
  // Hooks run while freeing (none should) could destroy more; take the lists first.
  auto objects = std::move(destroyedObjects_);
  auto components = std::move(destroyedComponents_);
  // Held until the function returns, because the root lists cleaned below may belong to these
  // scenes.
  auto scenes = std::move(unloaded_);
  destroyedObjects_.clear();
  destroyedComponents_.clear();
  unloaded_.clear();
  for (const auto& component : components) EraseFirst(component->gameObject_->components_, component.get());
  // One pass per sibling list, however many of its objects went: a scene of thousands of roots losing a
  // hundred a frame stays linear.
  std::vector<std::vector<std::shared_ptr<GameObject>>*> lists;
  for (const auto& object : objects) {
    Transform* parent = object->transform_->parent_;
    // The parent is still there even if it was destroyed too, since `objects` holds the top of
    // each destroyed subtree until the end.
    auto* list = parent != nullptr ? &parent->children_ : &object->scene_->roots_;
    if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
  }
  for (auto* list : lists) std::erase_if(*list, [](const auto& object) { return object->destroying_; });
}

void World::Shutdown() {
  auto anyLeft = [&] {
    for (const auto& scene : scenes_) {
      if (!scene->roots_.empty()) return true;
    }
    return !survivors_->roots_.empty();
  };
  // OnDestroy may create objects; a few rounds catch those, a hook that always does cannot hang us.
  for (int round = 0; round < 8 && anyLeft(); ++round) {
    for (const auto& scene : scenes_) {
      for (const auto& root : std::vector(scene->roots_)) Destroy(*root);
    }
    for (const auto& root : std::vector(survivors_->roots_)) Destroy(*root);
    // Empties the root lists of what this round destroyed, so the next check finds only objects
    // that hooks created meanwhile.
    FreeDestroyed();
  }
}

// Changes only the scene pointers of the subtree; moving the root between root lists is the
// caller's part.
void World::SetScene(GameObject& object, Scene& scene) {
  object.scene_ = &scene;
  for (const auto& child : object.transform_->children_) SetScene(*child, scene);
}

void World::MoveToSurvivors(GameObject& object) {
  // Climbs to the root, because a scene lists roots only: asking for a child moves its whole tree.
  GameObject* root = &object;
  while (root->transform_->parent_ != nullptr) root = &root->transform_->parent_->GetGameObject();
  if (root->destroying_ || root->scene_ == survivors_.get()) return;
  auto& roots = root->scene_->roots_;
  const auto it =
      std::find_if(roots.begin(), roots.end(), [&](const auto& entry) { return entry.get() == root; });
  // The two root lists differ, as the check above ensures, so the push leaves `it` valid for the
  // erase. No hooks run, and the components stay live throughout.
  survivors_->roots_.push_back(std::move(*it));
  roots.erase(it);
  SetScene(*root, *survivors_);
}

}  // namespace TW::RH::Engine
