/*
 * Keeps the interface tree and works out its geometry. A parent owns its children while each child
 * holds a plain pointer back, and Adopt and Detach change the two links together. The rect setters
 * only store values: sizes, positions and matrices are computed anew at each call, walking up to
 * the root, so a change to an ancestor shows at the next query without any update step. Widgets
 * enter through AttachInertWidget, which also keeps the kind bits that Get relies on.
 */
#include "Engine/Ui/Element.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/scalar_constants.hpp>
#include <glm/matrix.hpp>

namespace TW::RH::Engine::Ui {

using Common::Vector2;
using Common::Vector3;

Element::Element(std::string name) : name_(std::move(name)) {}
Element::~Element() = default;

Element& Element::AddChild(std::string name, int index) {
  return Adopt(std::make_unique<Element>(std::move(name)), index);
}

Element& Element::Adopt(std::unique_ptr<Element> child, int index) {
  Element& ref = *child;
  ref.parent_ = this;
  // The default -1 and an index at or past the end both append.
  if (index < 0 || index >= static_cast<int>(children_.size())) {
    children_.push_back(std::move(child));
  } else {
    children_.insert(children_.begin() + index, std::move(child));
  }
  return ref;
}

std::unique_ptr<Element> Element::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out before the erase; erasing a slot that still held the element would free
  // it in the middle of its own method.
  std::unique_ptr<Element> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Element::SetParent(Element& parent) {
  if (&parent == parent_) return;
  // The walk starts at `parent` itself, so an element is refused as its own parent as well as
  // under one of its descendants. A refused move leaves the tree as it was.
  for (const Element* e = &parent; e; e = e->parent_)
    if (e == this) return;  // would make a cycle
  auto self = Detach();
  if (!self) return;  // a root is owned by whoever made it
  parent.Adopt(std::move(self));
}

int Element::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Element::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  // The list holds at least this element, so the upper bound is never negative. SetAsLastSibling
  // relies on the clamp: among 3 siblings it passes 3 and gets 2.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // `to` is the place in the finished list, so it needs no shift after the erase: moving A to 2 in
  // A, B, C leaves B, C, and inserting at 2 gives B, C, A.
  siblings.insert(siblings.begin() + to, std::move(self));
}

// An empty path gives this element, and empty parts are skipped, so "Panel//ok" equals "Panel/ok".
// Where siblings share a name the first one is followed, with no return to the others if the rest
// of the path fails there. Inactive elements are found too.
Element* Element::Find(std::string_view path) const {
  const Element* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Element* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Element*>(current);
}

Element* Element::FindByName(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children_)
    if (auto* found = child->FindByName(name)) return found;
  return nullptr;
}

std::string Element::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

bool Element::ActiveInHierarchy() const {
  // A destroyed element counts as inactive at once, together with its subtree, although it is
  // still in the tree until it is freed.
  for (const Element* e = this; e; e = e->parent_)
    if (!e->active_ || e->destroyed_) return false;
  return true;
}

void Element::SetActive(bool active) {
  active_ = active;
}

void Element::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}
void Element::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
}
void Element::SetAnchoredPosition(Vector2 position) {
  anchoredPosition_ = position;
}
void Element::SetSizeDelta(Vector2 size) {
  sizeDelta_ = size;
}
void Element::SetLocalScale(Vector3 scale) {
  scale_ = scale;
}
void Element::SetRotation(float degrees) {
  rotation_ = degrees;
}

// The inverse of Size for the parent's present size. Under a parent 400 wide with anchors 0.25 to
// 0.75, asking for 300 stores 300 - 200 = 100; if the parent grows to 600, the width becomes 300 +
// 100 = 400.
void Element::SetSize(Vector2 size) {
  const Vector2 parentSize = parent_ ? parent_->Size() : Vector2{0.0f};
  sizeDelta_ = size - (anchorMax_ - anchorMin_) * parentSize;
}

Vector2 Element::Size() const {
  if (!parent_) return sizeDelta_;
  return (anchorMax_ - anchorMin_) * parent_->Size() + sizeDelta_;
}

Rect Element::LocalRect() const {
  const Vector2 size = Size();
  // With a width of 100 and a pivot of 0.25, x runs from -25 to 75.
  return {-size * pivot_, size * (Vector2{1.0f} - pivot_)};
}

Vector2 Element::LocalPosition() const {
  if (!parent_) return anchoredPosition_;
  const Rect parentRect = parent_->LocalRect();
  // The reference point lies between the anchors at the pivot's fraction. For a parent 200 wide
  // with pivot 0.5, anchors 0 to 0.5 and an own pivot of 0.5 give 0.25, so x is -100 + 50 plus the
  // anchored position.
  const Vector2 anchorAtPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parentRect.min + parentRect.Size() * anchorAtPivot + anchoredPosition_;
}

glm::mat3 Element::LocalMatrix() const {
  const Vector2 t = LocalPosition();
  const float radians = rotation_ * glm::pi<float>() / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // Column-major: columns are the images of x, y and the translation.
  return glm::mat3(c * scale_.x, s * scale_.x, 0.0f, -s * scale_.y, c * scale_.y, 0.0f, t.x, t.y, 1.0f);
}

glm::mat3 Element::WorldMatrix() const {
  if (!parent_) return LocalMatrix();
  return parent_->WorldMatrix() * LocalMatrix();
}

// Needs a non-zero x and y scale on this element and its ancestors, since otherwise the matrix has
// no inverse.
Vector2 Element::WorldToLocal(Vector2 point) const {
  return TransformPoint(glm::inverse(WorldMatrix()), point);
}

Vector2 Element::WorldCenter() const {
  return TransformPoint(WorldMatrix(), LocalRect().Center());
}

Widget& Element::AttachWidget(std::unique_ptr<Widget> widget) {
  Widget& attached = *widget;
  AttachInertWidget(std::move(widget));
  // Called last, when the widget already has its owner and can be found through Get.
  attached.OnAttached();
  return attached;
}

void Element::AttachInertWidget(std::unique_ptr<Widget> widget) {
  widget->owner_ = this;
  kinds_ |= widget->Kinds();
  widgets_.push_back(std::move(widget));
}

// The destroyed mark and the life token are not carried over: a copy starts alive with a token of
// its own. Its widgets are attached before its children are added and before it has a parent, so
// OnAttached can't count on either.
std::unique_ptr<Element> Element::Clone() const {
  auto copy = std::make_unique<Element>(name_);
  copy->active_ = active_;
  copy->anchorMin_ = anchorMin_;
  copy->anchorMax_ = anchorMax_;
  copy->pivot_ = pivot_;
  copy->anchoredPosition_ = anchoredPosition_;
  copy->sizeDelta_ = sizeDelta_;
  copy->scale_ = scale_;
  copy->rotation_ = rotation_;
  copy->widgets_.reserve(widgets_.size());
  copy->children_.reserve(children_.size());
  for (const auto& widget : widgets_) copy->AttachWidget(widget->Clone());
  for (const auto& child : children_) copy->Adopt(child->Clone());
  return copy;
}

}  // namespace TW::RH::Engine::Ui
