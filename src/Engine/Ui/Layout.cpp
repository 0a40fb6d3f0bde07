/*
 * Sizes and places elements by their layout components. A rebuild runs two passes over the active
 * tree: sizes are fitted from the leaves up, then groups arrange their children from the root
 * down. Groups and PreferredSizeOf call each other, so a nested group's wish reaches its
 * ancestors. Placement is worked out in offsets from the owner's top-left with y down, and
 * LayoutGroup::Place turns these into anchored positions. Two further components work on their own
 * owner: one shrinks it to its parent, the other swaps its placement by screen shape.
 */
#include "Engine/Ui/Layout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Json/JsonRead.h"

namespace TW::RH::Engine::Ui {

using Common::Vector2;

namespace {

// Children that fail this test take no slot, no spacing and no share of free space; both group
// kinds count and place by it, so their measured and arranged sizes agree.
bool IsLaidOut(const Element& child) {
  if (!child.ActiveSelf()) return false;
  const auto* element = child.Get<LayoutElement>();
  return element == nullptr || !element->ignoreLayout;
}

std::vector<Element*> LaidOutChildren(const Element& owner) {
  std::vector<Element*> children;
  for (const auto& child : owner.Children())
    if (IsLaidOut(*child)) children.push_back(child.get());
  return children;
}

// Counted without a list: a grid of pooled cells is laid out every refill.
int LaidOutCount(const Element& owner) {
  int count = 0;
  for (const auto& child : owner.Children())
    if (IsLaidOut(*child)) ++count;
  return count;
}

}  // namespace

void LayoutGroup::Read(const nlohmann::json& fields) {
  if (const auto it = fields.find("padding"); it != fields.end() && it->is_array() && it->size() == 4) {
    using Common::Json::GetInRange;
    padding_ = {GetInRange<float>((*it)[0]), GetInRange<float>((*it)[1]), GetInRange<float>((*it)[2]),
                GetInRange<float>((*it)[3])};
  }
}

// Pins the child to the parent's top-left corner, then moves from that corner to the child's pivot
// and flips y. Top-left (10, 20), size 100 x 40 and a centred pivot give the anchored position
// (60, -40).
void LayoutGroup::Place(Element& child, Vector2 topLeft, Vector2 size) const {
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  child.SetSizeDelta(size);
  const Vector2 pivot = child.Pivot();
  child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1.0f - pivot.y))});
}

void LinearLayoutGroup::Arrange() {
  const auto children = LaidOutChildren(Owner());
  const int main = horizontal_ ? 0 : 1;
  const int cross = 1 - main;
  const Padding& pad = GetPadding();
  const Vector2 inner = Owner().Size() - Vector2{pad.left + pad.right, pad.top + pad.bottom};

  std::vector<Vector2> sizes;
  float total = 0.0f;
  for (Element* child : children) {
    Vector2 size = child->Size();
    const Vector2 preferred = PreferredSizeOf(*child);
    for (int axis = 0; axis < 2; ++axis)
      if (control_[axis]) size[axis] = preferred[axis];
    // Across the main axis each child can take the whole inner extent, since children do not share
    // that axis.
    if (control_[cross] && expand_[cross]) size[cross] = inner[cross];
    sizes.push_back(size);
    total += size[main];
  }
  // The empty case is split off because size() - 1 is unsigned and would wrap.
  const float gaps = children.empty() ? 0.0f : spacing_ * static_cast<float>(children.size() - 1);
  const float free = inner[main] - total - gaps;
  // Free space is shared equally on top of each child's size. With 300 inside, two children of 100
  // and spacing 20, 80 is free, so each child grows by 40 to 140.
  if (control_[main] && expand_[main] && free > 0.0f && !children.empty()) {
    const float share = free / static_cast<float>(children.size());
    for (auto& size : sizes) size[main] += share;
    // The total takes in the space handed out, which leaves the alignment below nothing to shift
    // by.
    total += free;
  }

  // Offsets from the owner's top-left, y down; alignment places the block and each child across.
  const Alignment align = ChildAlignment();
  // Clamped at zero, so children that overflow start at the padding edge whatever the alignment.
  float cursor = (main == 0 ? pad.left : pad.top) + std::max(0.0f, inner[main] - total - gaps) * align[main];
  for (size_t i = 0; i < children.size(); ++i) {
    const Vector2 size = sizes[i];
    Vector2 topLeft;
    topLeft[main] = cursor;
    topLeft[cross] = (cross == 0 ? pad.left : pad.top) + (inner[cross] - size[cross]) * align[cross];
    Place(*children[i], topLeft, size);
    cursor += size[main] + spacing_;
  }
}

// Measures by the same child sizes as Arrange but leaves expansion out, since that depends on the
// owner's size. Along the main axis sizes and gaps add up; across it the largest child counts.
// Children of 100 x 30 and 50 x 40 in a row with spacing 10 need 160 x 40 plus padding.
Vector2 LinearLayoutGroup::PreferredSize() const {
  const auto children = LaidOutChildren(Owner());
  const int main = horizontal_ ? 0 : 1;
  const int cross = 1 - main;
  Vector2 result{0.0f};
  for (Element* child : children) {
    Vector2 size = child->Size();
    const Vector2 preferred = PreferredSizeOf(*child);
    for (int axis = 0; axis < 2; ++axis)
      if (control_[axis]) size[axis] = preferred[axis];
    result[main] += size[main];
    result[cross] = std::max(result[cross], size[cross]);
  }
  if (!children.empty()) result[main] += spacing_ * static_cast<float>(children.size() - 1);
  const Padding& pad = GetPadding();
  return result + Vector2{pad.left + pad.right, pad.top + pad.bottom};
}

void LinearLayoutGroup::Read(const nlohmann::json& fields) {
  LayoutGroup::Read(fields);
  control_ = {Common::Json::ValueOr(fields, "controlWidth", control_.x),
              Common::Json::ValueOr(fields, "controlHeight", control_.y)};
  expand_ = {Common::Json::ValueOr(fields, "expandWidth", expand_.x),
             Common::Json::ValueOr(fields, "expandHeight", expand_.y)};
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
  constraint_ = constraint;
  // At least 1, because the row and column counts divide by it.
  constraintCount_ = std::max(count, 1);
}

int GridLayoutGroup::ColumnCount() const {
  const int count = LaidOutCount(Owner());
  if (constraint_ == GridConstraint::FixedColumnCount) return constraintCount_;
  // Rounds up so the last column may be part full: 7 children in 3 rows need (7 + 2) / 3 = 3
  // columns.
  if (constraint_ == GridConstraint::FixedRowCount)
    return std::max(1, (count + constraintCount_ - 1) / constraintCount_);
  const Padding& pad = GetPadding();
  const float width = Owner().Size().x - pad.left - pad.right;
  // n cells have only n - 1 gaps, so one spacing is added to the width to make this a plain
  // division. Width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small term keeps
  // float error from turning such an exact fit into 2.
  const int fit = static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
  return std::max(1, fit);
}

void GridLayoutGroup::Arrange() {
  const int count = LaidOutCount(Owner());
  const int columns = ColumnCount();
  const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  // The block to align covers only filled columns: 2 children in a 4-column grid are aligned as a
  // block two cells wide.
  const int usedColumns = std::min(columns, count);
  const Padding& pad = GetPadding();
  const Vector2 inner = Owner().Size() - Vector2{pad.left + pad.right, pad.top + pad.bottom};
  const Vector2 block{usedColumns * cellSize_.x + std::max(0, usedColumns - 1) * spacing_.x,
                      rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y};
  const Vector2 start =
      Vector2{pad.left, pad.top} + glm::max(inner - block, Vector2{0.0f}) * ChildAlignment();
  // Counts laid-out children only, so a skipped child leaves no hole. In 3 columns, index 5 lands
  // in column 2 of row 1.
  int i = 0;
  for (const auto& child : Owner().Children()) {
    if (!IsLaidOut(*child)) continue;
    const int column = i % columns;
    const int row = i / columns;
    Place(*child, start + Vector2{column, row} * (cellSize_ + spacing_), cellSize_);
    ++i;
  }
}

Vector2 GridLayoutGroup::PreferredSize() const {
  const int count = LaidOutCount(Owner());
  // Without a fixed constraint this depends on the owner's current width, so the height returned
  // is the one needed at that width.
  const int columns = ColumnCount();
  const int usedColumns = std::min(columns, count);
  const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  const Padding& pad = GetPadding();
  return {pad.left + pad.right + usedColumns * cellSize_.x + std::max(0, usedColumns - 1) * spacing_.x,
          pad.top + pad.bottom + rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y};
}

void GridLayoutGroup::Read(const nlohmann::json& fields) {
  LayoutGroup::Read(fields);
  // An absent key gives an empty string, which matches none of the names below and leaves the
  // constraint as it was.
  const std::string constraint = Common::Json::ValueOr(fields, "constraint", std::string{});
  const int count = Common::Json::ValueOr(fields, "constraintCount", constraintCount_);
  if (constraint == "FixedColumnCount") SetConstraint(GridConstraint::FixedColumnCount, count);
  if (constraint == "FixedRowCount") SetConstraint(GridConstraint::FixedRowCount, count);
  if (constraint == "Flexible") SetConstraint(GridConstraint::Flexible, count);
}

void ScaleToFitParent::Fit() {
  const Element* parent = Owner().Parent();
  const Vector2 size = Owner().Size();
  if (parent == nullptr || size.x <= 0.0f || size.y <= 0.0f) return;
  const Vector2 room = parent->Size() - Vector2{2.0f * margin};
  // A parent not yet sized to the screen (a window still being built) says nothing of the room.
  if (room.x <= 0.0f || room.y <= 0.0f) return;
  // The 1 in the list means the owner is shrunk but never enlarged. A 1000 x 500 owner in a room
  // of 800 x 600 gets min(1, 0.8, 1.2) = 0.8.
  const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
  if (Owner().LocalScale() != Common::Vector3(scale, scale, 1.0f))
    Owner().SetLocalScale({scale, scale, 1.0f});
}

// The limits themselves count as Landscape, as does a size with no area. 1080 x 1920 (0.56) is
// Tall, 1920 x 1080 (1.78) Landscape and 2600 x 1000 (2.6) Wide.
ScreenShapeRect::Shape ScreenShapeRect::ShapeOf(Vector2 size) {
  if (size.x <= 0.0f || size.y <= 0.0f) return Shape::Landscape;
  const float aspect = size.x / size.y;
  if (aspect < 0.75f) return Shape::Tall;
  if (aspect > 2.5f) return Shape::Wide;
  return Shape::Landscape;
}

namespace {

// A missing key gives no value, which Place later fills from the authored rect; a key that is
// present but malformed throws.
std::optional<Vector2> ReadPlacementPair(const nlohmann::json& rect, const char* key) {
  const auto it = rect.find(key);
  if (it == rect.end()) return std::nullopt;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    throw Common::Json::JsonReadError(std::string(key) + " must be two numbers");
  return Vector2{Common::Json::GetInRange<float>((*it)[0]), Common::Json::GetInRange<float>((*it)[1])};
}

ScreenShapeRect::Placement ReadPlacement(const nlohmann::json& fields, const char* key) {
  ScreenShapeRect::Placement placement;
  const auto it = fields.find(key);
  if (it == fields.end()) return placement;
  if (!it->is_object()) throw Common::Json::JsonReadError(std::string(key) + " must be a rect");
  placement.anchorMin = ReadPlacementPair(*it, "anchorMin");
  placement.anchorMax = ReadPlacementPair(*it, "anchorMax");
  placement.pivot = ReadPlacementPair(*it, "pivot");
  placement.position = ReadPlacementPair(*it, "position");
  placement.size = ReadPlacementPair(*it, "size");
  if (const auto scale = it->find("scale"); scale != it->end())
    placement.scale = Common::Json::GetInRange<float>(*scale);
  return placement;
}

}  // namespace

void ScreenShapeRect::Read(const nlohmann::json& fields) {
  Widget::Read(fields);
  tall_ = ReadPlacement(fields, "tall");
  wide_ = ReadPlacement(fields, "wide");
}

void ScreenShapeRect::Place() {
  const Element* root = &Owner();
  while (root->Parent() != nullptr) root = root->Parent();
  // Not yet on a screen-sized root: nothing says the shape.
  if (root == &Owner() || root->Size().x <= 0.0f || root->Size().y <= 0.0f) return;
  const Shape shape = ShapeOf(root->Size());
  // Nothing is written while the shape stays the same, so changes made to the rect in between are
  // kept.
  if (placed_ == shape) return;
  Element& owner = Owner();
  // Captured once, before the first write. Taken later, it would hold the values of the previous
  // shape, and a switch from Tall to Wide would build on the tall rect.
  if (!authored_)
    authored_ = Placement{owner.AnchorMin(),        owner.AnchorMax(), owner.Pivot(),
                          owner.AnchoredPosition(), owner.SizeDelta(), owner.LocalScale().x};
  // Landscape uses an empty placement, so every value falls back to the authored one. The
  // expression yields a temporary, which the const reference keeps alive to the end of the
  // function.
  const Placement& change = shape == Shape::Tall ? tall_ : shape == Shape::Wide ? wide_ : Placement{};
  owner.SetAnchors(change.anchorMin.value_or(*authored_->anchorMin),
                   change.anchorMax.value_or(*authored_->anchorMax));
  owner.SetPivot(change.pivot.value_or(*authored_->pivot));
  owner.SetAnchoredPosition(change.position.value_or(*authored_->position));
  owner.SetSizeDelta(change.size.value_or(*authored_->size));
  const float scale = change.scale.value_or(*authored_->scale);
  owner.SetLocalScale({scale, scale, 1.0f});
  placed_.emplace(shape);
}

// Later sources override earlier ones: the current size, then an enabled group's wish, then the
// layout element, axis by axis. A negative preferred size means no wish, so a group asking for 200
// x 80 with an element of (-1, 50) gives 200 x 50.
Vector2 PreferredSizeOf(const Element& element) {
  Vector2 size = element.Size();
  if (const auto* group = element.Get<LayoutGroup>(); group && group->Enabled())
    size = group->PreferredSize();
  if (const auto* layout = element.Get<LayoutElement>(); layout && layout->Enabled()) {
    for (int axis = 0; axis < 2; ++axis)
      if (layout->preferredSize[axis] >= 0.0f) size[axis] = layout->preferredSize[axis];
  }
  return size;
}

namespace {

void FitBottomUp(Element& element) {
  // Children come first because this element's preferred size is measured from theirs.
  for (const auto& child : element.Children())
    if (child->ActiveSelf()) FitBottomUp(*child);
  const auto* fitter = element.Get<ContentSizeFitter>();
  const auto* group = element.Get<LayoutGroup>();
  if (!fitter || !fitter->Enabled() || !group || !group->Enabled()) return;
  Vector2 size = element.Size();
  const Vector2 preferred = group->PreferredSize();
  if (fitter->fitWidth) size.x = preferred.x;
  if (fitter->fitHeight) size.y = preferred.y;
  element.SetSize(size);
}

void ArrangeTopDown(Element& element) {
  // The parent goes first because arranging can resize the children, and their own groups must
  // work with the final size.
  if (auto* group = element.Get<LayoutGroup>(); group && group->Enabled()) group->Arrange();
  for (const auto& child : element.Children())
    if (child->ActiveSelf()) ArrangeTopDown(*child);
}

}  // namespace

// Fitting must come before arranging: the groups divide up the owner sizes that the first pass
// sets.
void ForceRebuild(Element& root) {
  FitBottomUp(root);
  ArrangeTopDown(root);
}

}  // namespace TW::RH::Engine::Ui
