/*
 * Turns local values into world values and back by climbing the parent_ chain, and edits the
 * ordered lists that hold the object tree. No world value is stored: a read recurses to the root,
 * so its cost grows with depth and it reflects any change made above. The inline accessors in the
 * class handle roots and pass parented objects to the Parented methods. The owning pointer of an
 * object sits in its parent's children_ or in its scene's roots_, and SiblingList picks between
 * them by parent_, so the pointer and the list have to change together, as SetParent does.
 */
#include "Engine/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/World.h"

namespace TW::RH::Engine {

using Common::Quaternion;
using Common::Vector3;

namespace {

constexpr float kEpsilon = 1e-6f;

// fmod keeps the sign of its input, so -90 stays -90 and is then lifted to 270, while 450 gives 90
// directly.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod of a value just below 0 can round up to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::length(forward) < kEpsilon) return Quaternion(1, 0, 0, 0);
  const Vector3 z = glm::normalize(forward);
  Vector3 x = glm::cross(up, z);
  // The cross product vanishes when up is zero or parallel to forward. The substitute axis is
  // chosen to lie well away from z, so the new cross product has a length of at least about 0.43
  // and can be normalized. Looking straight up, z = (0, 1, 0), gives x = (-1, 0, 0) and an up of
  // +z.
  if (glm::length(x) < kEpsilon) {
    x = glm::cross(std::abs(z.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(1, 0, 0), z);
  }
  x = glm::normalize(x);
  // z and x are perpendicular unit vectors, so y needs no normalizing of its own.
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Vector3 ToEulerAngles(const Quaternion& rotation) {
  // glm matrices are column-major: m[column][row]. The rotation is Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Column 2 is the forward axis and its y is -sin(x), so a positive x tilts forward downwards.
  // The clamp matters because rounding can push the value past 1, where asin returns NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll and heading turn about the same axis; put it all in the heading.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  // asin covers only -90 to 90, so angles may come back in another form of the same rotation:
  // (120, 0, 0) returns as (60, 180, 180).
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quaternion FromEulerAngles(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  // The rightmost factor acts first. ToEulerAngles takes apart this same product, so the two must
  // change together.
  return glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
         glm::angleAxis(r.z, Vector3(0, 0, 1));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  // Read right to left: scale, then rotate, then move, so the scale acts along the object's own
  // axes and leaves its position alone.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ != nullptr ? parent_->LocalToWorldMatrix() * local : local;
}

// Needs a parent; Position() has already dealt with roots. The same holds for the other three
// Parented methods.
Vector3 Transform::ParentedPosition() const {
  return parent_->TransformPoint(localPosition_);
}

void Transform::SetParentedPosition(const Vector3& position) {
  localPosition_ = parent_->InverseTransformPoint(position);
}

Quaternion Transform::ParentedRotation() const {
  return parent_->Rotation() * localRotation_;
}

void Transform::SetParentedRotation(const Quaternion& rotation) {
  const Quaternion world = glm::normalize(rotation);
  // Since world = parent * local, local = inverse(parent) * world. Normalizing afterwards keeps
  // rounding errors from building up over repeated sets.
  localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * world);
}

Vector3 Transform::LossyScale() const {
  return parent_ != nullptr ? parent_->LossyScale() * localScale_ : localScale_;
}

float Transform::Yaw() const {
  const Vector3 forward = Forward();
  return WrapDegrees(glm::degrees(std::atan2(forward.x, forward.z)));
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  SetRotation(LookRotation(target - Position(), up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Relies on an invertible matrix, which means no zero scale on this object or above it.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.0f));
}

// Gives the list that owns this object according to the current parent_, so the answer changes as
// soon as parent_ does.
std::vector<std::shared_ptr<GameObject>>& Transform::SiblingList() const {
  return parent_ != nullptr ? parent_->children_ : GetGameObject().scene_->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject& self = GetGameObject();
  if (parent == parent_ || self.destroying_) return;
  // IsChildOf counts the object itself, so this also refuses making an object its own parent. A
  // cycle would make the recursive world reads endless.
  if (parent != nullptr && (parent->IsChildOf(*this) || parent->GetGameObject().destroying_)) return;
  // World values have to be read before parent_ changes, since they are computed through it.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();

  auto& from = SiblingList();
  const auto it =
      std::find_if(from.begin(), from.end(), [&](const auto& entry) { return entry.get() == &self; });
  // Taking the pointer out before the erase keeps the object owned while it is in no list.
  std::shared_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  parent_ = parent;
  if (parent != nullptr) {
    Scene& scene = *parent->GetGameObject().scene_;
    if (self.scene_ != &scene) self.GetWorld().SetScene(self, scene);
    parent->children_.push_back(std::move(owned));
  } else {
    self.scene_->roots_.push_back(std::move(owned));
  }

  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3(1, 1, 1);
    for (int axis = 0; axis < 3; ++axis) {
      // Undoes the parent's scale per axis: a world scale of 6 under a parent scale of 2 becomes a
      // local 3. An axis the parent flattens to nearly zero keeps its old local scale instead of
      // dividing by it.
      if (std::abs(parentScale[axis]) > kEpsilon) localScale_[axis] = scale[axis] / parentScale[axis];
    }
  }
  // Runs last, when links, lists and local values agree again.
  self.GetWorld().Refresh(self);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* node = this; node != nullptr; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

Transform& Transform::GetChild(size_t index) const {
  return children_.at(index)->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    // Takes the first live child with the name and never backtracks: with two children "a", the
    // path "a/b" fails if only the second holds "b".
    for (const auto& child : node->children_) {
      if (!child->IsDestroyed() && child->Name() == name) {
        next = &child->GetTransform();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path leaves node at the start and yields null. A trailing slash is harmless: "a/"
  // finds "a".
  return node == this ? nullptr : const_cast<Transform*>(node);
}

size_t Transform::SiblingIndex() const {
  const auto& siblings = SiblingList();
  const GameObject* self = &GetGameObject();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == self) return i;
  }
  return 0;
}

void Transform::SetSiblingIndex(size_t index) {
  auto& siblings = SiblingList();
  const size_t from = SiblingIndex();
  const size_t to = std::min(index, siblings.size() - 1);
  if (from < to) {
    // Moving later: in A B C D, taking B from 1 to 3 shifts C and D down one, giving A C D B.
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
  } else if (to < from) {
    // Moving earlier: in A B C D, taking D from 3 to 1 shifts B and C up one, giving A D B C.
    std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                siblings.begin() + static_cast<std::ptrdiff_t>(from),
                siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  }
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(SiblingList().size() - 1);
}

}  // namespace TW::RH::Engine
