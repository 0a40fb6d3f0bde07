// Where a game object sits: local position, rotation and scale relative to its parent, the world values
// derived from them, and the ordered children. Every game object has exactly one, as its first component.
// Axes: +x right, +y up, +z forward; angles in degrees.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "Common/Math/Vector.h"
#include "Engine/Component.h"

namespace TW::RH::Engine {

class GameObject;

// The rotation whose forward is `forward` and whose up lies in the plane of `forward` and `up`.
// A zero `forward` gives the identity; an `up` parallel to `forward` picks another up.
[[nodiscard]] Common::Quaternion LookRotation(const Common::Vector3& forward,
                                              const Common::Vector3& up = Common::Vector3(0, 1, 0));
// Euler angles (x, y, z) in [0, 360), applied z first, then x, then y.
[[nodiscard]] Common::Vector3 ToEulerAngles(const Common::Quaternion& rotation);
[[nodiscard]] Common::Quaternion FromEulerAngles(const Common::Vector3& degrees);

class Transform final : public Component {
 public:
  // Runs nothing per frame and is never destroyed on its own.
  [[nodiscard]] const Common::Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Common::Vector3& position) { localPosition_ = position; }
  [[nodiscard]] const Common::Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Common::Quaternion& rotation) { localRotation_ = glm::normalize(rotation); }
  [[nodiscard]] const Common::Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Common::Vector3& scale) { localScale_ = scale; }
  [[nodiscard]] Common::Vector3 LocalEulerAngles() const { return ToEulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Common::Vector3& degrees) { localRotation_ = FromEulerAngles(degrees); }

  // Inline for a root object (most of what moves every frame: projectiles, characters).
  [[nodiscard]] Common::Vector3 Position() const {
    return parent_ == nullptr ? localPosition_ : ParentedPosition();
  }
  void SetPosition(const Common::Vector3& position) {
    if (parent_ == nullptr) {
      localPosition_ = position;
      return;
    }
    SetParentedPosition(position);
  }
  [[nodiscard]] Common::Quaternion Rotation() const {
    return parent_ == nullptr ? localRotation_ : ParentedRotation();
  }
  void SetRotation(const Common::Quaternion& rotation) {
    if (parent_ == nullptr) {
      localRotation_ = glm::normalize(rotation);
      return;
    }
    SetParentedRotation(rotation);
  }
  [[nodiscard]] Common::Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
  void SetEulerAngles(const Common::Vector3& degrees) { SetRotation(FromEulerAngles(degrees)); }
  // The product of the scales up the chain (exact only without rotated, non-uniform parents).
  [[nodiscard]] Common::Vector3 LossyScale() const;
  // World heading in [0, 360): the angle of the forward axis in the ground plane, from +z towards +x.
  [[nodiscard]] float Yaw() const;

  [[nodiscard]] Common::Vector3 Forward() const { return Rotation() * Common::Vector3(0, 0, 1); }
  [[nodiscard]] Common::Vector3 Right() const { return Rotation() * Common::Vector3(1, 0, 0); }
  [[nodiscard]] Common::Vector3 Up() const { return Rotation() * Common::Vector3(0, 1, 0); }
  // Turns the forward axis towards the world point `target`.
  void LookAt(const Common::Vector3& target, const Common::Vector3& up = Common::Vector3(0, 1, 0));

  [[nodiscard]] glm::mat4 LocalToWorldMatrix() const;
  [[nodiscard]] Common::Vector3 TransformPoint(const Common::Vector3& local) const;
  [[nodiscard]] Common::Vector3 InverseTransformPoint(const Common::Vector3& world) const;
  [[nodiscard]] Common::Vector3 TransformDirection(const Common::Vector3& local) const {
    return Rotation() * local;
  }
  [[nodiscard]] Common::Vector3 InverseTransformDirection(const Common::Vector3& world) const {
    return glm::inverse(Rotation()) * world;
  }

  [[nodiscard]] Transform* Parent() const { return parent_; }
  // Moves this object under `parent` (none: a root of its scene), as the last child.
  // With `worldPositionStays` the world position, rotation and scale are kept, else the local ones.
  // A parent inside this object's own subtree, or a destroyed one, is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

  [[nodiscard]] size_t ChildCount() const { return children_.size(); }
  [[nodiscard]] Transform& GetChild(size_t index) const;
  [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
  // The child (or deeper descendant, "a/b/c") with that name path, or none.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  // Position among its siblings (or among its scene's roots).
  [[nodiscard]] size_t SiblingIndex() const;
  // Clamped to the sibling range.
  void SetSiblingIndex(size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class World;

  [[nodiscard]] std::vector<std::shared_ptr<GameObject>>& SiblingList() const;
  [[nodiscard]] Common::Vector3 ParentedPosition() const;
  void SetParentedPosition(const Common::Vector3& position);
  [[nodiscard]] Common::Quaternion ParentedRotation() const;
  void SetParentedRotation(const Common::Quaternion& rotation);

  Transform* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  Common::Vector3 localPosition_{0, 0, 0};
  Common::Quaternion localRotation_{1, 0, 0, 0};
  Common::Vector3 localScale_{1, 1, 1};
};

}  // namespace TW::RH::Engine
