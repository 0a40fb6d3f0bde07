// The physics of one World: Box2D in the ground plane (world x, z are Box2D x, y), without gravity, stepped
// once per frame by the frame loop. Colliders and bodies join and leave it as their components are
// enabled and disabled; this class steps them, answers queries and delivers contact callbacks.
//
// Within a frame (FrameLoop):
//   FixedUpdate of every component  ->  Step  ->  DeliverCallbacks  ->  services at FixedStep  ->  Update...
// Step syncs transforms to bodies (see Rigidbody.h), advances the world by the fixed delta times the time
// scale (a paused game steps by 0: nothing moves, overlaps of enabled or disabled colliders still change),
// writes bodies back to transforms, then finds which trigger overlaps began and ended.
// DeliverCallbacks then calls IContactReceiver on the components of both sides, in this order:
//   1. trigger exits: of overlaps a disabled, deactivated or destroyed collider was in (in the order they
//      left), then of overlaps that parted in the step;
//   2. trigger enters of the step;
//   3. collision enters of the step (solid colliders that began to touch, with contact normals).
// Work done by a callback (enabling, disabling, moving) takes effect at the next step; its exits come with
// the next delivery. A collider created or enabled during a frame meets others at the next step.
//
// Which pairs meet: two colliders on different objects and not on the same body, whose layers collide in
// the collision matrix, whose outlines overlap in the ground plane and whose vertical ranges overlap (for
// triggers). At least one side must be a trigger for trigger callbacks; any two solid colliders with a
// dynamic body among them touch (solid contacts ignore heights: actors stand on one ground).
//
// Queries: a ray meets a collider where it crosses its outline in the ground plane, if the ray's height
// there lies within the collider's vertical range (rays enter through the sides, never through the top or
// the bottom; a ray with no ground-plane direction meets nothing). A ray starting inside a collider does not
// meet it. The layer mask selects the layers of the colliders met; triggers are met unless asked otherwise.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/PhysicsTypes.h"

class b2World;
struct b2Vec2;
class b2Fixture;

namespace TW::RH::Engine {
class GameObject;
class World;
}  // namespace TW::RH::Engine

namespace TW::RH::Engine::Physics {

class Collider;
class Rigidbody;

class PhysicsWorld {
 public:
  // Exceptions thrown by contact callbacks go to `world`'s log when it has one.
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Which layers meet; changing it refilters the colliders at once.
  [[nodiscard]] const CollisionMatrix& Matrix() const { return matrix_; }
  void SetMatrix(const CollisionMatrix& matrix);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);

  // The first collider along the ray from `origin` in `direction` (need not be unit length) within
  // `maxDistance`, on a layer of `layerMask`; of colliders met at the same distance, the one made first.
  bool Raycast(const Common::Vector3& origin, const Common::Vector3& direction, RaycastHit& hit,
               float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
               QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider along the ray, nearest first, into `results`; those beyond its size are dropped.
  // Returns how many were written.
  int RaycastNonAlloc(const Common::Vector3& origin, const Common::Vector3& direction,
                      std::span<RaycastHit> results, float maxDistance = kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Collide);
  [[nodiscard]] std::vector<RaycastHit> RaycastAll(const Common::Vector3& origin,
                                                   const Common::Vector3& direction,
                                                   float maxDistance = kInfinity,
                                                   uint32_t layerMask = kDefaultRaycastLayers,
                                                   QueryTriggers triggers = QueryTriggers::Collide);
  // The first collider on the segment from `start` to `end`.
  bool Linecast(const Common::Vector3& start, const Common::Vector3& end, RaycastHit& hit,
                uint32_t layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  // The first collider a sphere of `radius` meets as its centre travels from `origin` along `direction`
  // up to `maxDistance`; colliders it overlaps at the start are not met. The hit's point is on the
  // collider, its distance how far the centre travelled.
  bool SphereCast(const Common::Vector3& origin, float radius, const Common::Vector3& direction,
                  RaycastHit& hit, float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                  QueryTriggers triggers = QueryTriggers::Collide);
  // The colliders overlapping the sphere (outline and vertical range), into `results`; those beyond its
  // size are dropped. Returns how many were written.
  int OverlapSphereNonAlloc(const Common::Vector3& center, float radius, std::span<Collider*> results,
                            uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  [[nodiscard]] std::vector<Collider*> OverlapSphere(const Common::Vector3& center, float radius,
                                                     uint32_t layerMask = kAllLayers,
                                                     QueryTriggers triggers = QueryTriggers::Collide);

  // The frame loop's two calls (see above). `seconds` may be 0.
  void Step(float seconds);
  void DeliverCallbacks();

  // Colliders and bodies taking part.
  [[nodiscard]] size_t ColliderCount() const { return colliders_.size(); }
  [[nodiscard]] size_t BodyCount() const { return bodies_.size(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  class Listener;

  struct Side {
    std::shared_ptr<Collider> collider;
    std::shared_ptr<GameObject> object;
    std::shared_ptr<GameObject> bodyObject;  // the attached body's object, when another
  };
  enum class EventKind : uint8_t { TriggerExit, TriggerEnter, CollisionEnter };
  struct Event {
    EventKind kind = EventKind::TriggerEnter;
    Side a;
    Side b;
    Collision collision;  // as `a` receives it
  };
  struct Pair {
    int64_t first = 0;  // instance ids, first < second
    int64_t second = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool operator<(const Pair& other) const {
      return first != other.first ? first < other.first : second < other.second;
    }
    bool operator==(const Pair& other) const { return first == other.first && second == other.second; }
  };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  // Drops every tie to the collider without events (its world is going away).
  void Forget(Collider& collider);
  void Forget(Rigidbody& body);
  void ShapeChanged(Collider& collider);

  // Builds the fixtures of colliders that joined or changed since, so that queries meet them.
  void BuildPending();
  void Build(Collider& collider);
  void DropFixture(Collider& collider);
  void SyncBodiesBefore(float seconds);
  void SyncCollidersBefore();
  void ChooseGliders();
  void Glide(float seconds);
  void SyncBodiesAfter();
  void FindTriggerPairs();
  void ApplyMass(Rigidbody& body) const;
  void EndPairsOf(Collider& collider);
  [[nodiscard]] static Side SideOf(Collider& collider);
  void Deliver(const Side& self, Collider& other, const Event& event, bool first);

  [[nodiscard]] bool Accepts(const Collider& collider, uint32_t layerMask, QueryTriggers triggers) const;
  struct RayFilter;
  struct RayMeeting;
  class CoarseGrid;

  World& owner_;
  CollisionMatrix matrix_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> pendingBuild_;
  std::vector<Pair> pairs_;
  std::vector<Pair> foundPairs_;
  std::vector<Event> exits_;  // of colliders that left, for the next delivery
  std::vector<Event> events_;
  struct Touch {
    Collider* a;
    Collider* b;
    Collision collision;
  };
  std::vector<Touch> touches_;  // solid contacts begun in the step
  // Kinematic bodies moving this step that touch nothing: Box2D would solve each as an island of its own,
  // so they sleep through its step and are put where its step would have put them (see Glide).
  struct Glider {
    Rigidbody* body;
    Common::Vector2 velocity;
  };
  std::vector<Glider> gliders_;
  // A fixture was made since Box2D's last step, which then finds new contacts first.
  bool fixtureMade_ = false;
  std::unique_ptr<CoarseGrid> coarse_;
  // Fixtures were made or moved since the grid was built.
  bool coarseDirty_ = true;
};

}  // namespace TW::RH::Engine::Physics
