// `EnemyTargetSelector`: picks the enemy a shooter aims at among the registered enemy views: the nearest
// one that is alive, not untouchable, strictly within the range and in sight. Several shooters ask from
// the same place in one frame, so answers are kept for the rest of the frame by exact query position.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Time.h"

namespace TamberWorks {

// What the selector reads of an enemy view.
template <class View>
concept TargetCandidate = requires(const View& view) {
  { view.IsIgnoring() } -> std::convertible_to<bool>;
  { view.IsAlive() } -> std::convertible_to<bool>;
  { view.Transform().Position() } -> std::convertible_to<TW::RH::Common::Vector3>;
};

// True when the enemy at `enemyPosition` is out of sight from `emitterPosition`: the horizontal ray
// towards it, `range` long at the emitter's height, meets nothing or meets a non-enemy collider first.
// The first collider met need not be that enemy: an enemy behind another one is in sight.
[[nodiscard]] bool CheckForObstacle(TW::RH::Engine::Physics::PhysicsWorld& physics,
                                    const TW::RH::Common::Vector3& emitterPosition,
                                    const TW::RH::Common::Vector3& enemyPosition, float range);

template <TargetCandidate View>
class BasicEnemyTargetSelector {
 public:
  using Vector3 = TW::RH::Common::Vector3;

  // Both must outlive the selector.
  BasicEnemyTargetSelector(TW::RH::Engine::Physics::PhysicsWorld& physics, const TW::RH::Engine::Time& time)
      : physics_(physics), time_(time) {
    cache_.reserve(kCacheCapacity);
  }

  // The answer given from exactly this position and range earlier in this frame (also a none), else a
  // new one.
  // An empty list answers none and leaves the cache alone.
  [[nodiscard]] View* GetClosestTargetFrom(std::span<View* const> enemies, const Vector3& position,
                                           float range) {
    if (enemies.empty()) return nullptr;
    const int64_t frame = time_.FrameCount();
    if (frame != lastFrame_) {
      cache_.clear();
    } else {
      for (const auto& entry : cache_)
        if (entry.position == position && entry.range == range) return entry.answer;
    }
    lastFrame_ = frame;
    View* answer = GetNewClosest(enemies, position, range);
    cache_.push_back({position, range, answer});
    return answer;
  }

  // The nearest visible candidate, without the cache. Candidates within the range are tried nearest
  // first (equally near ones in the order they were registered), so that rays are cast only until one
  // is in sight: tried in the list's order, every candidate nearer than the best so far cost a ray, and a
  // list in spawn order (rows across the arena) made that most of them.
  [[nodiscard]] View* GetNewClosest(std::span<View* const> enemies, const Vector3& position, float range) {
    candidates_.clear();
    const float reach = range * range;
    for (size_t i = 0; i < enemies.size(); ++i) {
      const View* view = enemies[i];
      if (view == nullptr || view->IsIgnoring() || !view->IsAlive()) continue;
      const Vector3 offset = view->Transform().Position() - position;
      const float squared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
      if (squared < reach) candidates_.push_back({squared, i});
    }
    // Taken off a heap rather than sorted: the nearest is mostly in sight, and the rest need no order.
    const auto farther = [](const Candidate& a, const Candidate& b) { return b < a; };
    std::make_heap(candidates_.begin(), candidates_.end(), farther);
    for (auto end = candidates_.end(); end != candidates_.begin(); --end) {
      std::pop_heap(candidates_.begin(), end, farther);
      View* view = enemies[(end - 1)->index];
      if (!CheckForObstacle(physics_, position, view->Transform().Position(), range)) return view;
    }
    return nullptr;
  }

 private:
  // Distinct query positions in one frame: the hero, his pets and the patrolmen.
  static constexpr size_t kCacheCapacity = 16;
  struct Entry {
    Vector3 position;
    float range;
    View* answer;
  };
  struct Candidate {
    float squared;
    size_t index;
    bool operator<(const Candidate& other) const {
      return squared != other.squared ? squared < other.squared : index < other.index;
    }
  };

  TW::RH::Engine::Physics::PhysicsWorld& physics_;
  const TW::RH::Engine::Time& time_;
  int64_t lastFrame_ = 0;
  std::vector<Entry> cache_;
  // Kept between queries, so that a query does not allocate.
  std::vector<Candidate> candidates_;
};

}  // namespace TamberWorks
