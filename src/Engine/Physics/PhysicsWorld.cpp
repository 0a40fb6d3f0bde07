#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/World.h"

namespace TW::RH::Engine::Physics {

using Common::Quaternion;
using Common::Vector2;
using Common::Vector3;

namespace {

// Box2D refuses boxes thinner than this.
constexpr float kMinHalfExtent = b2_linearSlop;
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

Collider* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Box2D turns counter-clockwise in (x, z); a yaw turns +z towards +x, which is clockwise there.
float AngleOfYaw(float yawDegrees) {
  return -glm::radians(yawDegrees);
}

// `local` turned by `angle` (Box2D's sense).
b2Vec2 Turn(float angle, b2Vec2 local) {
  return b2Mul(b2Rot(angle), local);
}

// Calls `visit(fixture)` for every fixture whose box overlaps; `visit` returns false to stop.
template <class Visit>
class QueryVisitor final : public b2QueryCallback {
 public:
  explicit QueryVisitor(Visit& visit) : visit_(visit) {}
  bool ReportFixture(b2Fixture* fixture) override { return visit_(fixture); }

 private:
  Visit& visit_;
};

template <class Visit>
void Query(const b2World& world, const b2AABB& box, Visit&& visit) {
  QueryVisitor<std::remove_reference_t<Visit>> visitor(visit);
  world.QueryAABB(&visitor, box);
}

template <class Report>
class RayVisitor final : public b2RayCastCallback {
 public:
  explicit RayVisitor(Report& report) : report_(report) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    return report_(fixture, point, normal, fraction);
  }

 private:
  Report& report_;
};

// A unit direction and the distance a query runs; false when it cannot run.
bool PrepareRay(const Vector3& direction, float maxDistance, Vector3& unit, float& distance) {
  const float length = glm::length(direction);
  if (!(length > 1e-9f)) return false;
  unit = direction / length;
  distance = std::min(maxDistance, kMaxQueryDistance);
  // Only the ground-plane part moves through Box2D; a vertical ray has none.
  return distance > 0.0f && unit.x * unit.x + unit.z * unit.z > 1e-12f;
}

RaycastHit MakeHit(Collider& collider, const Vector3& point, b2Vec2 normal, float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = {normal.x, 0.0f, normal.y};
  hit.distance = distance;
  hit.collider = &collider;
  hit.rigidbody = collider.AttachedRigidbody();
  hit.layer = collider.GetGameObject().Layer();
  return hit;
}

Collision Flipped(const Collision& collision) {
  Collision flipped = collision;
  std::swap(flipped.collider, flipped.thisCollider);
  flipped.rigidbody = flipped.collider != nullptr ? flipped.collider->AttachedRigidbody() : nullptr;
  flipped.relativeVelocity = -collision.relativeVelocity;
  for (auto& contact : flipped.contacts) contact.normal = -contact.normal;
  return flipped;
}

Vector3 VelocityOf(const b2Body* body) {
  const b2Vec2 v = body->GetLinearVelocity();
  return {v.x, 0.0f, v.y};
}

// Whether a query on `layerMask` meets a collider on `layer`.
bool AcceptsLayer(int layer, bool isTrigger, uint32_t layerMask, QueryTriggers triggers) {
  if (((layerMask >> layer) & 1u) == 0) return false;
  return !(isTrigger && triggers == QueryTriggers::Ignore);
}

}  // namespace

// What a ray asks of the coarse grid: the segment in the ground plane, the layers it meets and its height
// along it (at fraction f of the segment, y + yTravel f).
struct PhysicsWorld::RayFilter {
  b2Vec2 from;
  b2Vec2 to;
  uint32_t layerMask;
  QueryTriggers triggers;
  float y;
  float yTravel;
};

// The nearest fixture a ray meets, at `fraction` of its segment; none when it meets nothing.
struct PhysicsWorld::RayMeeting {
  b2Fixture* fixture = nullptr;
  b2Vec2 normal{0.0f, 0.0f};
  float fraction = 1.0f;
};

// Every fixture as of the last change of the world (its box, layer and heights, a circle's centre and
// radius), binned on a coarse grid, so that a ray casts against the few shapes near its segment rather
// than walking Box2D's tree. Each cell holds, side by side, copies of what passes most fixtures by (the
// box and layer, 24 bytes); a ray reads the rest, and for a circle (what most actors are) nothing more,
// only of the few it may meet. A fixture leaves the grid as it goes; one made or moved makes the grid stale
// until it is rebuilt (see coarseDirty_).
class PhysicsWorld::CoarseGrid {
 public:
  void Rebuild(b2World& world) {
    items_.clear();
    entries_.clear();
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
      for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        Collider& collider = *ColliderOf(fixture);
        collider.coarseItem_ = static_cast<int>(items_.size());
        entries_.push_back({.box = fixture->GetAABB(0),
                            .item = static_cast<int>(items_.size()),
                            .layer = static_cast<uint8_t>(collider.layer_),
                            .trigger = collider.isTrigger_});
        Item& item = items_.emplace_back();
        item.fixture = fixture;
        item.yMin = collider.yMin_;
        item.yMax = collider.yMax_;
        if (fixture->GetType() == b2Shape::e_circle) {
          // Where b2CircleShape::RayCast puts it.
          const auto& circle = static_cast<const b2CircleShape&>(*fixture->GetShape());
          const b2Transform& transform = body->GetTransform();
          item.centre = transform.p + b2Mul(transform.q, circle.m_p);
          item.radius = circle.m_radius;
          item.circle = true;
        }
      }
    }
    cellStart_.clear();
    if (items_.empty()) return;
    lower_ = entries_.front().box.lowerBound;
    b2Vec2 upper = entries_.front().box.upperBound;
    for (const Entry& entry : entries_) {
      lower_ = b2Min(lower_, entry.box.lowerBound);
      upper = b2Max(upper, entry.box.upperBound);
    }
    const b2Vec2 size = upper - lower_;
    cell_ = std::max({kCell, size.x / kMaxCells, size.y / kMaxCells});
    perCell_ = 1.0f / cell_;
    columns_ = static_cast<int>(size.x / cell_) + 1;
    rows_ = static_cast<int>(size.y / cell_) + 1;
    cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    // Two passes over the cells each fixture covers, worked out once: count per cell, then place.
    spans_.clear();
    for (const Entry& entry : entries_) {
      const Span span = SpanOf(entry.box);
      spans_.push_back(span);
      ForCells(span, [&](int index) { ++cellStart_[index + 1]; });
    }
    for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    // Grown only: every place up to the count is written below.
    if (cells_.size() < static_cast<size_t>(cellStart_.back())) cells_.resize(cellStart_.back());
    next_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < entries_.size(); ++i)
      ForCells(spans_[i], [&](int index) { cells_[next_[index]++] = entries_[i]; });
  }

  // The collider's fixture is going: the grid no longer holds it.
  void Forget(Collider& collider) {
    if (collider.coarseItem_ < 0) return;
    items_[static_cast<size_t>(collider.coarseItem_)].fixture = nullptr;
    collider.coarseItem_ = -1;
  }

  // The nearest fixture the ray meets; of fixtures met at the same fraction, the one whose collider was
  // made first. Every fixture is cast against the whole segment, whatever was met before it, so that
  // neither the order the cells are visited in nor the tree's shape can change the answer.
  [[nodiscard, gnu::always_inline]] RayMeeting Cast(const RayFilter& ray) const {
    RayMeeting nearest;
    if (cellStart_.empty()) return nearest;
    b2AABB box;
    box.lowerBound = b2Min(ray.from, ray.to);
    box.upperBound = b2Max(ray.from, ray.to);
    const float yLow = std::min(ray.y, ray.y + ray.yTravel);
    const float yHigh = std::max(ray.y, ray.y + ray.yTravel);
    b2RayCastInput input;
    input.p1 = ray.from;
    input.p2 = ray.to;
    input.maxFraction = 1.0f;
    // The cells the segment passes through (with the margin), row by row, clamped to the grid: a long
    // slanting ray visits a band of cells rather than its whole bounding box.
    const b2Vec2 travel = ray.to - ray.from;
    const int y0 = std::max(Row(box.lowerBound.y - kMargin), 0);
    const int y1 = std::min(Row(box.upperBound.y + kMargin), rows_ - 1);
    for (int y = y0; y <= y1; ++y) {
      int x0 = 0;
      int x1 = 0;
      RowColumns(ray.from, travel, box, y, y0 == y1, x0, x1);
      for (int index = y * columns_ + x0; index <= y * columns_ + x1; ++index) {
        for (int i = cellStart_[index]; i < cellStart_[index + 1]; ++i) {
          const Entry& entry = cells_[static_cast<size_t>(i)];
          if (!Touches(entry.box, box) ||
              !AcceptsLayer(entry.layer, entry.trigger, ray.layerMask, ray.triggers))
            continue;
          const Item& item = items_[static_cast<size_t>(entry.item)];
          if (item.fixture == nullptr || yLow > item.yMax || item.yMin > yHigh) continue;
          b2RayCastOutput output;
          if (!(item.circle ? CastCircle(item, input, output) : item.fixture->RayCast(&output, input, 0)))
            continue;
          const float fraction = output.fraction;
          if (fraction > nearest.fraction || item.fixture == nearest.fixture) continue;
          const float height = ray.y + ray.yTravel * fraction;
          if (height < item.yMin || height > item.yMax) continue;
          if (fraction == nearest.fraction && nearest.fixture != nullptr &&
              ColliderOf(nearest.fixture)->InstanceId() < ColliderOf(item.fixture)->InstanceId())
            continue;
          nearest = {item.fixture, output.normal, fraction};
        }
      }
    }
    return nearest;
  }

 private:
  static constexpr float kCell = 2.0f;
  static constexpr float kMaxCells = 256.0f;
  static constexpr float kMargin = 1e-3f;
  // Of a segment's length across: covers the rounding of where it crosses a row's edges.
  static constexpr float kSlack = 1e-5f;

  struct Entry {
    b2AABB box;
    int item = 0;  // in items_
    uint8_t layer = 0;
    bool trigger = false;
  };
  static_assert(sizeof(Entry) == 24);
  struct Item {
    b2Fixture* fixture = nullptr;  // none once it has gone
    b2Vec2 centre{0.0f, 0.0f};
    float radius = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
    bool circle = false;
  };

  // b2CircleShape::RayCast on the kept centre, step for step, so that its answer is the fixture's own to
  // the bit without reaching the fixture, its shape and its body.
  [[gnu::always_inline]] static bool CastCircle(const Item& item, const b2RayCastInput& input,
                                                b2RayCastOutput& output) {
    const b2Vec2 s = input.p1 - item.centre;
    const float b = b2Dot(s, s) - item.radius * item.radius;
    const b2Vec2 r = input.p2 - input.p1;
    const float c = b2Dot(s, r);
    const float rr = b2Dot(r, r);
    const float sigma = c * c - rr * b;
    if (sigma < 0.0f || rr < b2_epsilon) return false;
    float a = -(c + b2Sqrt(sigma));
    if (!(0.0f <= a && a <= input.maxFraction * rr)) return false;
    a /= rr;
    output.fraction = a;
    output.normal = s + a * r;
    output.normal.Normalize();
    return true;
  }

  static bool Touches(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x <= b.upperBound.x + kMargin && b.lowerBound.x <= a.upperBound.x + kMargin &&
           a.lowerBound.y <= b.upperBound.y + kMargin && b.lowerBound.y <= a.upperBound.y + kMargin;
  }
  // The columns of row `y` the segment from `from` along `travel` (whose box is `box`) passes through
  // (with the margin), clamped to the grid.
  [[gnu::always_inline]] void RowColumns(const b2Vec2& from, const b2Vec2& travel, const b2AABB& box, int y,
                                         bool oneRow, int& x0, int& x1) const {
    float xLow = box.lowerBound.x - kMargin;
    float xHigh = box.upperBound.x + kMargin;
    // Most rays are short and lie in one row, whose band then holds the whole segment. Else the part of
    // the segment within the row's band, widened by the margin, and by a slack for the rounding of where
    // it crosses the band's edges.
    if (travel.y != 0.0f && !oneRow) {
      const float bottom = lower_.y + static_cast<float>(y) * cell_ - kMargin;
      const float enter = (bottom - from.y) / travel.y;
      const float leave = (bottom + cell_ + 2.0f * kMargin - from.y) / travel.y;
      const float low = std::max(std::min(enter, leave), 0.0f);
      const float high = std::min(std::max(enter, leave), 1.0f);
      const float atLow = from.x + travel.x * low;
      const float atHigh = from.x + travel.x * high;
      const float slack = kMargin + kSlack * std::abs(travel.x);
      xLow = std::min(atLow, atHigh) - slack;
      xHigh = std::max(atLow, atHigh) + slack;
    }
    x0 = std::max(Column(xLow), 0);
    x1 = std::min(Column(xHigh), columns_ - 1);
  }
  // By the reciprocal: a division would stand between a ray and its first cell. Binning and rays both go
  // through these, so that their rounding agrees.
  [[nodiscard]] int Column(float x) const { return FloorToInt((x - lower_.x) * perCell_); }
  [[nodiscard]] int Row(float y) const { return FloorToInt((y - lower_.y) * perCell_); }
  // std::floor is a library call on the base x86-64 instruction set; a ray asks for four.
  [[nodiscard]] static int FloorToInt(float value) {
    const int truncated = static_cast<int>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
  }
  // The cells a box covers (with the margin), clamped to the grid (a box outside it touches no fixture).
  struct Span {
    int x0, x1, y0, y1;
  };
  [[nodiscard]] Span SpanOf(const b2AABB& box) const {
    return {std::max(Column(box.lowerBound.x - kMargin), 0),
            std::min(Column(box.upperBound.x + kMargin), columns_ - 1),
            std::max(Row(box.lowerBound.y - kMargin), 0),
            std::min(Row(box.upperBound.y + kMargin), rows_ - 1)};
  }
  template <class Visit>
  void ForCells(const Span& span, Visit&& visit) const {
    for (int y = span.y0; y <= span.y1; ++y)
      for (int x = span.x0; x <= span.x1; ++x) visit(y * columns_ + x);
  }

  std::vector<Item> items_;
  std::vector<Entry> entries_;  // of items_, one each
  std::vector<int> cellStart_;
  std::vector<Entry> cells_;  // copies of entries_, cell by cell (up to cellStart_'s last)
  std::vector<int> next_;     // kept, so that a rebuild does not allocate
  std::vector<Span> spans_;   // of entries_, likewise
  b2Vec2 lower_{0.0f, 0.0f};
  float cell_ = kCell;
  float perCell_ = 1.0f / kCell;
  int columns_ = 0;
  int rows_ = 0;
};

// Layers decide which solid fixtures touch; triggers are the facade's own business (they never make
// Box2D contacts), so that their pairs follow heights and do not depend on the bodies' kinds.
class PhysicsWorld::Listener final : public b2ContactFilter, public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld& physics) : physics_(physics) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;
    return physics_.matrix_.Collides(ColliderOf(a)->layer_, ColliderOf(b)->layer_);
  }

  void BeginContact(b2Contact* contact) override {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Touch touch{a, b, {}};
    Collision& collision = touch.collision;
    collision.collider = b;
    collision.rigidbody = b->AttachedRigidbody();
    collision.thisCollider = a;
    collision.relativeVelocity =
        VelocityOf(contact->GetFixtureB()->GetBody()) - VelocityOf(contact->GetFixtureA()->GetBody());
    // Box2D's normal points from A to B; A's receivers hear the one pointing at A.
    const float height = (std::max(a->yMin_, b->yMin_) + std::min(a->yMax_, b->yMax_)) * 0.5f;
    collision.contactCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < collision.contactCount; ++i) {
      collision.contacts[static_cast<size_t>(i)] = {{manifold.points[i].x, height, manifold.points[i].y},
                                                    {-manifold.normal.x, 0.0f, -manifold.normal.y}};
    }
    physics_.touches_.push_back(touch);
  }

 private:
  PhysicsWorld& physics_;
};

PhysicsWorld::PhysicsWorld(World& world)
    : owner_(world),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      listener_(std::make_unique<Listener>(*this)),
      coarse_(std::make_unique<CoarseGrid>()) {
  world_->SetContactFilter(listener_.get());
  world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Components may outlive the world's physics (the World frees them after); they must not reach back.
  for (Collider* collider : colliders_) {
    collider->physics_ = nullptr;
    collider->coarseItem_ = -1;
    collider->fixture_ = nullptr;
    collider->ownBody_ = nullptr;
    collider->body_ = nullptr;
  }
  for (Rigidbody* body : bodies_) {
    body->physics_ = nullptr;
    body->body_ = nullptr;
    body->colliders_.clear();
  }
  colliders_.clear();
  bodies_.clear();
  exits_.clear();
  events_.clear();
}

void PhysicsWorld::SetMatrix(const CollisionMatrix& matrix) {
  matrix_ = matrix;
  for (Collider* collider : colliders_) {
    if (collider->fixture_ != nullptr) collider->fixture_->Refilter();
  }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  CollisionMatrix matrix = matrix_;
  matrix.Set(layerA, layerB, !ignore);
  SetMatrix(matrix);
}

// ---- membership ------------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
  if (collider.physics_ == this) return;
  collider.physics_ = this;
  collider.index_ = colliders_.size();
  colliders_.push_back(&collider);
  collider.layer_ = collider.GetGameObject().Layer();
  collider.needsBuild_ = true;
  pendingBuild_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  EndPairsOf(collider);
  Forget(collider);
}

void PhysicsWorld::Forget(Collider& collider) {
  if (collider.physics_ != this) return;
  DropFixture(collider);
  std::erase(pendingBuild_, &collider);
  std::erase_if(pairs_, [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; });
  Collider* last = colliders_.back();
  colliders_[collider.index_] = last;
  last->index_ = collider.index_;
  colliders_.pop_back();
  collider.physics_ = nullptr;
  collider.needsBuild_ = false;
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.physics_ == this) return;
  body.physics_ = this;
  body.index_ = bodies_.size();
  bodies_.push_back(&body);
  const Transform& transform = body.GetTransform();
  const Vector3 position = transform.Position();
  const float yaw = transform.Yaw();
  b2BodyDef def;
  def.type = body.isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
  def.position = {position.x, position.z};
  def.angle = AngleOfYaw(yaw);
  if (!body.isKinematic_) {
    def.linearVelocity = {body.velocity_.x, body.velocity_.y};
    def.angularVelocity = -body.angularVelocity_;
  }
  def.linearDamping = body.drag_;
  def.angularDamping = body.angularDrag_;
  def.fixedRotation = body.freezeRotation_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  body.body_ = world_->CreateBody(&def);
  body.syncedPosition_ = position;
  body.syncedRotation_ = transform.Rotation();
  body.syncedYaw_ = yaw;
  ApplyMass(body);
  // Colliders beneath may belong to it now.
  std::vector<Collider*> below;
  body.GetGameObject().GetComponentsInChildren(below);
  for (Collider* collider : below) ShapeChanged(*collider);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (body.physics_ != this) return;
  body.velocity_ = {body.body_->GetLinearVelocity().x, body.body_->GetLinearVelocity().y};
  body.angularVelocity_ = -body.body_->GetAngularVelocity();
  Forget(body);
}

void PhysicsWorld::Forget(Rigidbody& body) {
  if (body.physics_ != this) return;
  // Its fixtures go with its Box2D body; its colliders find their new home at the next build.
  for (Collider* collider : body.colliders_) {
    coarse_->Forget(*collider);
    collider->fixture_ = nullptr;
    collider->body_ = nullptr;
    ShapeChanged(*collider);
  }
  body.colliders_.clear();
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
  Rigidbody* last = bodies_.back();
  bodies_[body.index_] = last;
  last->index_ = body.index_;
  bodies_.pop_back();
  body.physics_ = nullptr;
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
  if (collider.physics_ != this || collider.needsBuild_) return;
  collider.needsBuild_ = true;
  pendingBuild_.push_back(&collider);
}

// ---- fixtures --------------------------------------------------------------------------------------

void PhysicsWorld::DropFixture(Collider& collider) {
  coarse_->Forget(collider);
  if (collider.ownBody_ != nullptr) {
    world_->DestroyBody(collider.ownBody_);
  } else if (collider.fixture_ != nullptr) {
    collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
  }
  collider.fixture_ = nullptr;
  collider.ownBody_ = nullptr;
  if (Rigidbody* body = std::exchange(collider.body_, nullptr)) {
    std::erase(body->colliders_, &collider);
    ApplyMass(*body);
  }
}

void PhysicsWorld::BuildPending() {
  if (pendingBuild_.empty()) return;
  // Building never adds to the list.
  for (Collider* collider : pendingBuild_) {
    if (collider->needsBuild_) Build(*collider);
  }
  pendingBuild_.clear();
}

void PhysicsWorld::Build(Collider& collider) {
  coarseDirty_ = true;
  DropFixture(collider);
  collider.needsBuild_ = false;
  const Transform& transform = collider.GetTransform();
  const Vector3 scale = transform.LossyScale();
  const Vector3 position = transform.Position();
  const float yaw = transform.Yaw();
  const ColliderShape shape = collider.Shape(scale);
  collider.layer_ = collider.GetGameObject().Layer();

  // The nearest body taking part, on the object or above it.
  Rigidbody* owner = nullptr;
  for (const GameObject* object = &collider.GetGameObject(); object != nullptr && owner == nullptr;) {
    for (const auto& component : object->Components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      if (body != nullptr && body->physics_ == this) {
        owner = body;
        break;
      }
    }
    const Transform* parent = object->GetTransform().Parent();
    object = parent != nullptr ? &parent->GetGameObject() : nullptr;
  }

  b2Body* target = nullptr;
  b2Vec2 offset(0.0f, 0.0f);
  float angle = 0.0f;
  if (owner != nullptr) {
    target = owner->body_;
    const Transform& bodyTransform = owner->GetTransform();
    if (&bodyTransform != &transform) {
      const Vector3 bodyPosition = bodyTransform.Position();
      const float bodyAngle = AngleOfYaw(bodyTransform.Yaw());
      offset = Turn(-bodyAngle, {position.x - bodyPosition.x, position.z - bodyPosition.z});
      angle = AngleOfYaw(yaw) - bodyAngle;
    }
    collider.builtOffset_ = {offset.x, offset.y};
    collider.builtAngle_ = angle;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {position.x, position.z};
    def.angle = AngleOfYaw(yaw);
    target = collider.ownBody_ = world_->CreateBody(&def);
    collider.builtOffset_ = {position.x, position.z};
    collider.builtAngle_ = def.angle;
  }

  const b2Vec2 center = offset + Turn(angle, {shape.center.x, shape.center.y});
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (shape.circle) {
    circle.m_p = center;
    circle.m_radius = shape.radius;
    def.shape = &circle;
  } else {
    box.SetAsBox(std::max(shape.halfExtents.x, kMinHalfExtent), std::max(shape.halfExtents.y, kMinHalfExtent),
                 center, angle);
    def.shape = &box;
  }
  def.isSensor = collider.isTrigger_;
  // Triggers carry no mass; the body's mass is set whole by ApplyMass.
  def.density = collider.isTrigger_ ? 0.0f : 1.0f;
  def.friction = 0.0f;
  def.restitution = 0.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  collider.fixture_ = target->CreateFixture(&def);
  fixtureMade_ = true;
  collider.builtScale_ = scale;
  collider.builtYCenter_ = shape.yCenter;
  collider.builtYHalf_ = shape.yHalf;
  collider.yMin_ = position.y + shape.yCenter - shape.yHalf;
  collider.yMax_ = position.y + shape.yCenter + shape.yHalf;
  if (owner != nullptr) {
    collider.body_ = owner;
    owner->colliders_.push_back(&collider);
    ApplyMass(*owner);
  }
}

void PhysicsWorld::ApplyMass(Rigidbody& body) const {
  if (body.body_ == nullptr || body.body_->GetType() != b2_dynamicBody) return;
  body.body_->ResetMassData();
  b2MassData mass;
  body.body_->GetMassData(&mass);
  if (mass.mass > 0.0f) {
    mass.I *= body.mass_ / mass.mass;
  } else {
    mass.center.SetZero();
    mass.I = body.mass_ * 0.125f;
  }
  mass.mass = body.mass_;
  body.body_->SetMassData(&mass);
}

// ---- stepping --------------------------------------------------------------------------------------

void PhysicsWorld::SyncBodiesBefore(float seconds) {
  for (Rigidbody* body : bodies_) {
    b2Body& b = *body->body_;
    const Transform& transform = body->GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const float yaw = rotation == body->syncedRotation_ ? body->syncedYaw_ : transform.Yaw();
    if (position.x != body->syncedPosition_.x || position.z != body->syncedPosition_.z ||
        yaw != body->syncedYaw_) {
      b.SetTransform({position.x, position.z}, AngleOfYaw(yaw));
    }
    body->syncedPosition_ = position;
    body->syncedRotation_ = rotation;
    body->syncedYaw_ = yaw;
    if (seconds <= 0.0f) continue;  // forces and moves wait for a step that moves

    b2Vec2 velocity = b.GetLinearVelocity();
    const b2Vec2 before = velocity;
    if (!body->isKinematic_) {
      const Vector2 change = body->pendingVelocityChange_ + body->pendingAcceleration_ * seconds;
      velocity += b2Vec2(change.x, change.y);
    }
    body->pendingVelocityChange_ = body->pendingAcceleration_ = {0.0f, 0.0f};
    body->moved_ = false;
    if (body->moveTarget_) {
      body->velocityBeforeMove_ = body->isKinematic_ ? Vector2{0.0f} : Vector2{velocity.x, velocity.y};
      velocity = {(body->moveTarget_->x - position.x) / seconds,
                  (body->moveTarget_->y - position.z) / seconds};
      body->moveTarget_.reset();
      body->moved_ = true;
    } else if (body->isKinematic_) {
      velocity.SetZero();
    }
    // Only short moves: a longer one could meet a body within the step, which Box2D's sweep would find.
    if (body->isKinematic_ && body->moved_ && b.GetAngularVelocity() == 0.0f &&
        b2Dot(velocity, velocity) * seconds * seconds <= b2_aabbExtension * b2_aabbExtension) {
      gliders_.push_back({body, {velocity.x, velocity.y}});
      continue;
    }
    body->gliding_ = false;
    if (velocity.x != before.x || velocity.y != before.y) b.SetLinearVelocity(velocity);
  }
}

void PhysicsWorld::ChooseGliders() {
  if (gliders_.empty()) return;
  // Box2D's step finds the contacts of new fixtures before anything else; found here, they keep the
  // bodies they touch in its islands.
  if (fixtureMade_) const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
  std::erase_if(gliders_, [](const Glider& glider) {
    Rigidbody& body = *glider.body;
    b2Body& b = *body.body_;
    body.gliding_ = b.GetContactList() == nullptr;
    if (body.gliding_) {
      b.SetAwake(false);
      return false;
    }
    if (b.GetLinearVelocity().x != glider.velocity.x || b.GetLinearVelocity().y != glider.velocity.y)
      b.SetLinearVelocity({glider.velocity.x, glider.velocity.y});
    return true;
  });
}

// Where Box2D's step puts a kinematic body alone in its island, bit for bit: one step of its velocity
// from its centre (a glider's move is far below the longest move Box2D allows a step). Its fixtures go
// into the broad phase as the step would move them: the box of the whole move, fattened ahead of it, so
// that a glider is put back into the tree no more often than a body the step moves.
void PhysicsWorld::Glide(float seconds) {
  if (gliders_.empty()) return;
  b2BroadPhase& broadPhase = const_cast<b2ContactManager&>(world_->GetContactManager()).m_broadPhase;
  for (const Glider& glider : gliders_) {
    b2Body& b = *glider.body->body_;
    b2Vec2 center = b.GetWorldCenter();
    center += seconds * b2Vec2(glider.velocity.x, glider.velocity.y);
    const b2Transform from = b.GetTransform();
    b2Transform to = from;
    to.p = center;
    for (b2Fixture* fixture = b.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
      // A fixture's box is the first member of its broad-phase proxy, which Box2D keeps to itself.
      const auto& proxy = reinterpret_cast<const b2FixtureProxy&>(fixture->GetAABB(0));
      b2AABB before;
      b2AABB after;
      fixture->GetShape()->ComputeAABB(&before, from, proxy.childIndex);
      fixture->GetShape()->ComputeAABB(&after, to, proxy.childIndex);
      b2AABB swept;
      swept.Combine(before, after);
      broadPhase.MoveProxy(proxy.proxyId, swept, after.GetCenter() - before.GetCenter());
    }
    // Within the box just given, so the broad phase keeps it.
    b.SetTransform(center, b.GetAngle());
  }
  gliders_.clear();
  // As Box2D's step does for the bodies it moved: the contacts of their new places are there for the
  // next step.
  const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

void PhysicsWorld::SyncCollidersBefore() {
  for (Collider* collider : colliders_) {
    if (collider->needsBuild_ || collider->fixture_ == nullptr) continue;
    const int layer = collider->GetGameObject().Layer();
    if (layer != collider->layer_) {
      collider->layer_ = layer;
      collider->fixture_->Refilter();
    }
    const Transform& transform = collider->GetTransform();
    if (transform.LossyScale() != collider->builtScale_) {
      ShapeChanged(*collider);
      continue;
    }
    const Vector3 position = transform.Position();
    collider->yMin_ = position.y + collider->builtYCenter_ - collider->builtYHalf_;
    collider->yMax_ = position.y + collider->builtYCenter_ + collider->builtYHalf_;
    if (collider->ownBody_ != nullptr) {
      const float angle = AngleOfYaw(transform.Yaw());
      if (position.x != collider->builtOffset_.x || position.z != collider->builtOffset_.y ||
          angle != collider->builtAngle_) {
        collider->ownBody_->SetTransform({position.x, position.z}, angle);
        collider->builtOffset_ = {position.x, position.z};
        collider->builtAngle_ = angle;
      }
      continue;
    }
    const Transform& bodyTransform = collider->body_->GetTransform();
    if (&bodyTransform == &transform) continue;
    // A collider on a child of its body: rebuilt when the child moved within the body.
    const Vector3 bodyPosition = bodyTransform.Position();
    const float bodyAngle = AngleOfYaw(bodyTransform.Yaw());
    const b2Vec2 offset = Turn(-bodyAngle, {position.x - bodyPosition.x, position.z - bodyPosition.z});
    const float angle = AngleOfYaw(transform.Yaw()) - bodyAngle;
    constexpr float kTolerance = 1e-5f;
    if (std::abs(offset.x - collider->builtOffset_.x) > kTolerance ||
        std::abs(offset.y - collider->builtOffset_.y) > kTolerance ||
        std::abs(angle - collider->builtAngle_) > kTolerance) {
      ShapeChanged(*collider);
    }
  }
}

void PhysicsWorld::SyncBodiesAfter() {
  for (Rigidbody* body : bodies_) {
    b2Body& b = *body->body_;
    if (body->moved_) {
      b.SetLinearVelocity({body->velocityBeforeMove_.x, body->velocityBeforeMove_.y});
      body->moved_ = false;
    }
    const b2Vec2 position = b.GetPosition();
    Transform& transform = body->GetTransform();
    bool changed = false;
    if (position.x != body->syncedPosition_.x || position.y != body->syncedPosition_.z) {
      transform.SetPosition({position.x, body->syncedPosition_.y, position.y});
      changed = true;
    }
    if (!body->freezeRotation_) {
      const float yaw = -glm::degrees(b.GetAngle());
      const float delta = yaw - body->syncedYaw_;
      if (std::abs(delta) > 1e-4f && std::abs(std::abs(delta) - 360.0f) > 1e-4f) {
        transform.SetRotation(glm::angleAxis(glm::radians(delta), Vector3(0, 1, 0)) * transform.Rotation());
        changed = true;
      }
    }
    if (!changed) continue;
    // Read back, so that the next step tells our own write from someone else's.
    body->syncedPosition_ = transform.Position();
    if (const Quaternion rotation = transform.Rotation(); rotation != body->syncedRotation_) {
      body->syncedRotation_ = rotation;
      body->syncedYaw_ = transform.Yaw();
    }
  }
}

void PhysicsWorld::Step(float seconds) {
  // Bodies and colliders move only here (and fixtures are made only in Build).
  coarseDirty_ = true;
  SyncBodiesBefore(seconds);
  SyncCollidersBefore();
  BuildPending();
  touches_.clear();
  if (seconds > 0.0f) {
    ChooseGliders();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    fixtureMade_ = false;
    Glide(seconds);
  }
  SyncBodiesAfter();

  std::move(exits_.begin(), exits_.end(), std::back_inserter(events_));
  exits_.clear();
  FindTriggerPairs();
  for (const Touch& touch : touches_) {
    Event event;
    event.kind = EventKind::CollisionEnter;
    event.a = SideOf(*touch.a);
    event.b = SideOf(*touch.b);
    event.collision = touch.collision;
    events_.push_back(std::move(event));
  }
  touches_.clear();
}

void PhysicsWorld::FindTriggerPairs() {
  foundPairs_.clear();
  for (Collider* trigger : colliders_) {
    if (!trigger->isTrigger_ || trigger->fixture_ == nullptr) continue;
    const b2Fixture& fixture = *trigger->fixture_;
    Query(*world_, fixture.GetAABB(0), [&](b2Fixture* found) {
      Collider* other = ColliderOf(found);
      if (other == trigger) return true;
      // Two triggers are found from both; the lower id records the pair.
      if (other->isTrigger_ && other->InstanceId() < trigger->InstanceId()) return true;
      if (&other->GetGameObject() == &trigger->GetGameObject()) return true;
      if (trigger->body_ != nullptr && trigger->body_ == other->body_) return true;
      if (!matrix_.Collides(trigger->layer_, other->layer_)) return true;
      if (trigger->yMax_ < other->yMin_ || other->yMax_ < trigger->yMin_) return true;
      if (!b2TestOverlap(fixture.GetShape(), 0, found->GetShape(), 0, fixture.GetBody()->GetTransform(),
                         found->GetBody()->GetTransform())) {
        return true;
      }
      const bool triggerFirst = trigger->InstanceId() < other->InstanceId();
      Collider* a = triggerFirst ? trigger : other;
      Collider* b = triggerFirst ? other : trigger;
      foundPairs_.push_back({a->InstanceId(), b->InstanceId(), a, b});
      return true;
    });
  }
  std::sort(foundPairs_.begin(), foundPairs_.end());
  foundPairs_.erase(std::unique(foundPairs_.begin(), foundPairs_.end()), foundPairs_.end());

  auto add = [&](EventKind kind, const Pair& pair) {
    Event event;
    event.kind = kind;
    event.a = SideOf(*pair.a);
    event.b = SideOf(*pair.b);
    events_.push_back(std::move(event));
  };
  // Both lists are sorted: one merge gives the pairs that parted and those that began.
  std::vector<const Pair*> began;
  auto previous = pairs_.begin();
  auto found = foundPairs_.begin();
  while (previous != pairs_.end() || found != foundPairs_.end()) {
    if (found == foundPairs_.end() || (previous != pairs_.end() && *previous < *found)) {
      add(EventKind::TriggerExit, *previous++);
    } else if (previous == pairs_.end() || *found < *previous) {
      began.push_back(&*found++);
    } else {
      ++previous;
      ++found;
    }
  }
  for (const Pair* pair : began) add(EventKind::TriggerEnter, *pair);
  pairs_.swap(foundPairs_);
}

void PhysicsWorld::EndPairsOf(Collider& collider) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->a != &collider && it->b != &collider) {
      ++it;
      continue;
    }
    Event event;
    event.kind = EventKind::TriggerExit;
    event.a = SideOf(*it->a);
    event.b = SideOf(*it->b);
    exits_.push_back(std::move(event));
    it = pairs_.erase(it);
  }
}

PhysicsWorld::Side PhysicsWorld::SideOf(Collider& collider) {
  Side side;
  side.collider = std::static_pointer_cast<Collider>(collider.shared_from_this());
  side.object = std::static_pointer_cast<GameObject>(collider.GetGameObject().shared_from_this());
  if (const Rigidbody* body = collider.AttachedRigidbody();
      body != nullptr && &body->GetGameObject() != side.object.get()) {
    side.bodyObject = std::static_pointer_cast<GameObject>(body->GetGameObject().shared_from_this());
  }
  return side;
}

// ---- callbacks -------------------------------------------------------------------------------------

void PhysicsWorld::DeliverCallbacks() {
  const std::vector<Event> events = std::move(events_);
  events_.clear();
  for (const Event& event : events) {
    Deliver(event.a, *event.b.collider, event, true);
    Deliver(event.b, *event.a.collider, event, false);
  }
}

void PhysicsWorld::Deliver(const Side& self, Collider& other, const Event& event, bool first) {
  if (self.collider->IsDestroyed()) return;
  const Collision collision = event.kind == EventKind::CollisionEnter
                                  ? (first ? event.collision : Flipped(event.collision))
                                  : Collision{};
  for (GameObject* object : {self.object.get(), self.bodyObject.get()}) {
    if (object == nullptr) continue;
    // By index: a callback may add components to the object.
    for (size_t i = 0; i < object->Components().size(); ++i) {
      Component* component = object->Components()[i].get();
      if (!component->IsActiveAndEnabled()) continue;
      auto* receiver = dynamic_cast<IContactReceiver*>(component);
      if (receiver == nullptr) continue;
      try {
        switch (event.kind) {
          case EventKind::TriggerExit:
            receiver->OnTriggerExit(other);
            break;
          case EventKind::TriggerEnter:
            receiver->OnTriggerEnter(other);
            break;
          case EventKind::CollisionEnter:
            receiver->OnCollisionEnter(collision);
            break;
        }
      } catch (const std::exception& error) {
        Log* log = owner_.GetLog();
        if (log == nullptr) throw;
        log->Exception(error);
      }
    }
  }
}

// ---- queries ---------------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider& collider, uint32_t layerMask, QueryTriggers triggers) const {
  return AcceptsLayer(collider.layer_, collider.isTrigger_, layerMask, triggers);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  BuildPending();
  Vector3 unit;
  float distance = 0.0f;
  if (!PrepareRay(direction, maxDistance, unit, distance)) return false;
  if (coarseDirty_) {
    coarse_->Rebuild(*world_);
    coarseDirty_ = false;
  }
  const b2Vec2 from(origin.x, origin.z);
  const b2Vec2 to(origin.x + unit.x * distance, origin.z + unit.z * distance);
  const RayMeeting met = coarse_->Cast({from, to, layerMask, triggers, origin.y, unit.y * distance});
  if (met.fixture == nullptr) return false;
  const b2Vec2 point = (1.0f - met.fraction) * from + met.fraction * to;
  const float travelled = met.fraction * distance;
  hit = MakeHit(*ColliderOf(met.fixture), {point.x, origin.y + unit.y * travelled, point.y}, met.normal,
                travelled);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 QueryTriggers triggers) {
  BuildPending();
  std::vector<RaycastHit> hits;
  Vector3 unit;
  float distance = 0.0f;
  if (!PrepareRay(direction, maxDistance, unit, distance)) return hits;
  auto report = [&](b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
    Collider* collider = ColliderOf(fixture);
    if (!Accepts(*collider, layerMask, triggers)) return -1.0f;
    const float travelled = distance * fraction;
    const float y = origin.y + unit.y * travelled;
    if (y < collider->yMin_ || y > collider->yMax_) return -1.0f;
    hits.push_back(MakeHit(*collider, {point.x, y, point.y}, normal, travelled));
    return 1.0f;
  };
  RayVisitor visitor(report);
  world_->RayCast(&visitor, {origin.x, origin.z},
                  {origin.x + unit.x * distance, origin.z + unit.z * distance});
  // Equal distances keep the order of colliders' creation.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->InstanceId() < b.collider->InstanceId();
  });
  return hits;
}

int PhysicsWorld::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance, uint32_t layerMask,
                                  QueryTriggers triggers) {
  const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
  const size_t count = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), count, results.begin());
  return static_cast<int>(count);
}

bool PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, uint32_t layerMask,
                            QueryTriggers triggers) {
  return Raycast(start, end - start, hit, glm::length(end - start), layerMask, triggers);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  if (!(radius > 0.0f)) return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
  BuildPending();
  Vector3 unit;
  float distance = 0.0f;
  if (!PrepareRay(direction, maxDistance, unit, distance)) return false;
  const b2Vec2 start(origin.x, origin.z);
  const b2Vec2 travel(unit.x * distance, unit.z * distance);
  b2CircleShape probe;
  probe.m_radius = radius;
  b2AABB box;
  box.lowerBound = b2Min(start, start + travel) - b2Vec2(radius, radius);
  box.upperBound = b2Max(start, start + travel) + b2Vec2(radius, radius);
  Collider* best = nullptr;
  b2ShapeCastOutput bestOutput{};
  bestOutput.lambda = 2.0f;
  Query(*world_, box, [&](b2Fixture* fixture) {
    Collider* collider = ColliderOf(fixture);
    if (!Accepts(*collider, layerMask, triggers)) return true;
    b2ShapeCastInput input;
    input.proxyA.Set(fixture->GetShape(), 0);
    input.transformA = fixture->GetBody()->GetTransform();
    input.proxyB.Set(&probe, 0);
    input.transformB.Set(start, 0.0f);
    input.translationB = travel;
    // What the sphere overlaps at its start is not met (Box2D may report it at lambda 0).
    if (b2TestOverlap(&probe, 0, fixture->GetShape(), 0, input.transformB, input.transformA)) return true;
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return true;
    const float y = origin.y + unit.y * distance * output.lambda;
    if (y + radius < collider->yMin_ || y - radius > collider->yMax_) return true;
    if (output.lambda < bestOutput.lambda ||
        (output.lambda == bestOutput.lambda && collider->InstanceId() < best->InstanceId())) {
      best = collider;
      bestOutput = output;
    }
    return true;
  });
  if (best == nullptr) return false;
  const float travelled = bestOutput.lambda * distance;
  hit = MakeHit(*best, {bestOutput.point.x, origin.y + unit.y * travelled, bestOutput.point.y},
                bestOutput.normal, travelled);
  return true;
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                        uint32_t layerMask, QueryTriggers triggers) {
  BuildPending();
  if (results.empty() || !(radius >= 0.0f)) return 0;
  b2CircleShape probe;
  probe.m_radius = radius;
  b2Transform at;
  at.Set({center.x, center.z}, 0.0f);
  b2AABB box;
  box.lowerBound = {center.x - radius, center.z - radius};
  box.upperBound = {center.x + radius, center.z + radius};
  size_t count = 0;
  Query(*world_, box, [&](b2Fixture* fixture) {
    Collider* collider = ColliderOf(fixture);
    if (!Accepts(*collider, layerMask, triggers)) return true;
    if (center.y + radius < collider->yMin_ || center.y - radius > collider->yMax_) return true;
    if (!b2TestOverlap(&probe, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform()))
      return true;
    results[count++] = collider;
    return count < results.size();
  });
  return static_cast<int>(count);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> found(colliders_.size());
  found.resize(static_cast<size_t>(OverlapSphereNonAlloc(center, radius, found, layerMask, triggers)));
  return found;
}

}  // namespace TW::RH::Engine::Physics
