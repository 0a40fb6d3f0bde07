// A node of the retained interface tree: a named rect (anchors, pivot, anchored position, size, scale,
// z rotation) with an active flag, ordered children and the widgets attached to it.
// Coordinates are canvas units with y pointing up; a child's anchors are fractions of its parent's rect.
#pragma once

#include <glm/mat3x3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Math/Vector.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {

struct Rect {
  Common::Vector2 min{0.0f};
  Common::Vector2 max{0.0f};

  [[nodiscard]] Common::Vector2 Size() const { return max - min; }
  [[nodiscard]] Common::Vector2 Center() const { return (min + max) * 0.5f; }
  [[nodiscard]] bool Contains(Common::Vector2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

class Element {
 public:
  explicit Element(std::string name);
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // --- hierarchy ---
  // Creates a child at the end of the sibling list (or at `index` when it is in range).
  Element& AddChild(std::string name, int index = -1);
  // Takes ownership of `child` (which must have no parent) and inserts it like AddChild.
  Element& Adopt(std::unique_ptr<Element> child, int index = -1);
  // Removes this element from its parent and hands it to the caller; nullptr for a root.
  std::unique_ptr<Element> Detach();
  // Moves this element under `parent` (end of its children), keeping its own rect values.
  void SetParent(Element& parent);

  [[nodiscard]] Element* Parent() const { return parent_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Element>>& Children() const { return children_; }
  [[nodiscard]] size_t ChildCount() const { return children_.size(); }
  [[nodiscard]] Element& Child(size_t index) const { return *children_.at(index); }
  [[nodiscard]] int SiblingIndex() const;
  // Clamped to the valid range; the other siblings keep their relative order.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

  // Finds a descendant by a '/'-separated path of names relative to this element ("Panel/okButton").
  [[nodiscard]] Element* Find(std::string_view path) const;
  // Finds the first descendant (depth first, in sibling order) with this name; this element included.
  [[nodiscard]] Element* FindByName(std::string_view name);
  // Names from the root down to this element, joined by '/'.
  [[nodiscard]] std::string Path() const;

  // --- activity ---
  [[nodiscard]] bool ActiveSelf() const { return active_; }
  [[nodiscard]] bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Marks the element for destruction; the interface system frees it at the end of the frame.
  void Destroy() { destroyed_ = true; }
  [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
  // Expires when the element is freed: tweens and late callbacks hold it to know the element is gone.
  [[nodiscard]] std::weak_ptr<const void> LifeToken() const { return life_; }

  // --- rect ---
  [[nodiscard]] Common::Vector2 AnchorMin() const { return anchorMin_; }
  [[nodiscard]] Common::Vector2 AnchorMax() const { return anchorMax_; }
  [[nodiscard]] Common::Vector2 Pivot() const { return pivot_; }
  [[nodiscard]] Common::Vector2 AnchoredPosition() const { return anchoredPosition_; }
  // Size added to the span of the anchors (the full size when both anchors coincide).
  [[nodiscard]] Common::Vector2 SizeDelta() const { return sizeDelta_; }
  [[nodiscard]] Common::Vector3 LocalScale() const { return scale_; }
  // Rotation about the z axis in degrees, counter-clockwise.
  [[nodiscard]] float Rotation() const { return rotation_; }

  void SetAnchors(Common::Vector2 min, Common::Vector2 max);
  void SetPivot(Common::Vector2 pivot);
  void SetAnchoredPosition(Common::Vector2 position);
  void SetSizeDelta(Common::Vector2 size);
  void SetLocalScale(Common::Vector3 scale);
  void SetRotation(float degrees);
  // Sets the size along the axes, whatever the anchors (the size delta absorbs the anchor span).
  void SetSize(Common::Vector2 size);

  // The rect's width and height in its own units.
  [[nodiscard]] Common::Vector2 Size() const;
  // The rect in its own space: the pivot is the origin.
  [[nodiscard]] Rect LocalRect() const;
  // The pivot's position in the parent's space (parent pivot at the origin).
  [[nodiscard]] Common::Vector2 LocalPosition() const;
  // Own space to parent space: translation, z rotation, scale.
  [[nodiscard]] glm::mat3 LocalMatrix() const;
  // Own space to the root's space (canvas units).
  [[nodiscard]] glm::mat3 WorldMatrix() const;
  // Maps a point of the root's space into this element's space.
  [[nodiscard]] Common::Vector2 WorldToLocal(Common::Vector2 point) const;
  // The rect's centre in the root's space.
  [[nodiscard]] Common::Vector2 WorldCenter() const;

  // --- widgets ---
  template <class T>
  [[nodiscard]] T* Get() const {
    if constexpr (requires { T::kKind; }) {
      if ((kinds_ & T::kKind) == 0) return nullptr;
    }
    for (const auto& widget : widgets_)
      if (auto* typed = dynamic_cast<T*>(widget.get())) return typed;
    return nullptr;
  }
  // Nearest widget of type T on this element or an ancestor.
  template <class T>
  [[nodiscard]] T* GetInParent() const {
    for (const Element* e = this; e; e = e->parent_)
      if (auto* found = e->Get<T>()) return found;
    return nullptr;
  }
  template <class T, class... A>
  T& Add(A&&... args) {
    auto widget = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *widget;
    AttachWidget(std::move(widget));
    return ref;
  }
  Widget& AttachWidget(std::unique_ptr<Widget> widget);
  // Attaches without OnAttached: for a kept template tree, which comes to life only in its copies
  // (Clone attaches each copied widget as usual).
  void AttachInertWidget(std::unique_ptr<Widget> widget);
  // True when a widget of one of these WidgetKind bits is attached.
  [[nodiscard]] bool HasKind(uint32_t kinds) const { return (kinds_ & kinds) != 0; }
  [[nodiscard]] const std::vector<std::unique_ptr<Widget>>& Widgets() const { return widgets_; }

  // A deep copy of this element, its widgets and its children (streams start without subscribers).
  [[nodiscard]] std::unique_ptr<Element> Clone() const;

 private:
  std::string name_;
  Element* parent_ = nullptr;
  std::vector<std::unique_ptr<Element>> children_;
  std::vector<std::unique_ptr<Widget>> widgets_;
  uint32_t kinds_ = 0;  // the union of the widgets' kinds
  bool active_ = true;
  bool destroyed_ = false;
  std::shared_ptr<const void> life_ = std::make_shared<char>(0);
  Common::Vector2 anchorMin_{0.5f};
  Common::Vector2 anchorMax_{0.5f};
  Common::Vector2 pivot_{0.5f};
  Common::Vector2 anchoredPosition_{0.0f};
  Common::Vector2 sizeDelta_{100.0f};
  Common::Vector3 scale_{1.0f};
  float rotation_ = 0.0f;
};

// Transforms a point by a 2D affine matrix.
[[nodiscard]] inline Common::Vector2 TransformPoint(const glm::mat3& m, Common::Vector2 p) {
  const glm::vec3 r = m * glm::vec3(p, 1.0f);
  return {r.x, r.y};
}

}  // namespace TW::RH::Engine::Ui
