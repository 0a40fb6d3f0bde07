// Automatic layout: horizontal, vertical and grid groups place their active children with padding and
// spacing; layout elements give preferred sizes; content fitters size an element to its group.
// The interface system lays out every frame before drawing; ForceRebuild does it at once, for code that
// reads sizes right after changing children.
#pragma once

#include <optional>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Where a block of children smaller than the group sits: fractions from the top-left (0,0) to the
// bottom-right (1,1) corner.
using Alignment = Common::Vector2;

class LayoutGroup : public Widget {
 public:
  static constexpr uint32_t kKind = kLayoutGroupKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
  [[nodiscard]] const Padding& GetPadding() const { return padding_; }
  void SetPadding(Padding padding) { padding_ = padding; }
  [[nodiscard]] Alignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment alignment) { alignment_ = alignment; }

  // Positions (and for groups that control them, sizes) the owner's children.
  virtual void Arrange() = 0;
  // The size the group needs for its children, padding included.
  [[nodiscard]] virtual Common::Vector2 PreferredSize() const = 0;

  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<LayoutGroup>& JsonFields();
  void Read(const nlohmann::json& fields) override;

 protected:
  // Places `child`'s rect with its top-left corner at `topLeft` (from the owner's top-left, y down).
  void Place(Element& child, Common::Vector2 topLeft, Common::Vector2 size) const;

 private:
  Padding padding_;
  Alignment alignment_{0.0f, 0.0f};
};

// Lays children out in a row (horizontal) or a column (vertical).
class LinearLayoutGroup : public LayoutGroup {
 public:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

  [[nodiscard]] bool IsHorizontal() const { return horizontal_; }
  [[nodiscard]] float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  // With control on an axis the group sets the children's sizes: their preferred size, or with force
  // expand the full inner size across, and an equal share of the free room along the group's axis.
  void SetControlChildSize(bool width, bool height) { control_ = {width, height}; }
  void SetForceExpand(bool width, bool height) { expand_ = {width, height}; }

  void Arrange() override;
  [[nodiscard]] Common::Vector2 PreferredSize() const override;
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<LinearLayoutGroup>& JsonFields();
  void Read(const nlohmann::json& fields) override;

 private:
  bool horizontal_;
  float spacing_ = 0.0f;
  glm::bvec2 control_{false, false};
  glm::bvec2 expand_{false, false};
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static constexpr const char* kTypeName = "HorizontalLayoutGroup";
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override {
    return std::make_unique<HorizontalLayoutGroup>(*this);
  }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static constexpr const char* kTypeName = "VerticalLayoutGroup";
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override {
    return std::make_unique<VerticalLayoutGroup>(*this);
  }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Lays children out in equal cells, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
 public:
  static constexpr const char* kTypeName = "GridLayoutGroup";
  [[nodiscard]] std::unique_ptr<Widget> Clone() const override {
    return std::make_unique<GridLayoutGroup>(*this);
  }

  [[nodiscard]] Common::Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Common::Vector2 size) { cellSize_ = size; }
  [[nodiscard]] Common::Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Common::Vector2 spacing) { spacing_ = spacing; }
  void SetConstraint(GridConstraint constraint, int count);
  // The fixed column or row count (1 for a flexible grid).
  [[nodiscard]] int ConstraintCount() const { return constraintCount_; }
  // Columns the group uses for its current width and child count.
  [[nodiscard]] int ColumnCount() const;

  void Arrange() override;
  [[nodiscard]] Common::Vector2 PreferredSize() const override;
  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<GridLayoutGroup>& JsonFields();
  void Read(const nlohmann::json& fields) override;

 private:
  Common::Vector2 cellSize_{100.0f};
  Common::Vector2 spacing_{0.0f};
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 1;
};

// Overrides the size a layout group gives this element, or takes it out of layout altogether.
class LayoutElement : public WidgetOf<LayoutElement> {
 public:
  static constexpr const char* kTypeName = "LayoutElement";
  static constexpr uint32_t kKind = kLayoutElementKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
  // Negative means "not set": the element's current size is used.
  Common::Vector2 preferredSize{-1.0f};
  bool ignoreLayout = false;

  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<LayoutElement>& JsonFields();
};

// Sets the owner's width and/or height to what its layout group needs (scroll contents, growing lists).
class ContentSizeFitter : public WidgetOf<ContentSizeFitter> {
 public:
  static constexpr const char* kTypeName = "ContentSizeFitter";
  static constexpr uint32_t kKind = kContentSizeFitterKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
  bool fitWidth = false;
  bool fitHeight = false;

  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<ContentSizeFitter>& JsonFields();
};

// Shrinks the owner evenly, never above its own size, until its rect and `margin` on every side fit
// inside its parent's: a window laid out for the landscape screen stays whole on a portrait one.
class ScaleToFitParent : public WidgetOf<ScaleToFitParent> {
 public:
  static constexpr const char* kTypeName = "ScaleToFitParent";
  float margin = 0.0f;

  // Keys: Engine/Ui/UiFields.cpp
  static const Json::Fields<ScaleToFitParent>& JsonFields();
  void OnAttached() override { Fit(); }
  void Tick(float /*seconds*/) override { Fit(); }

 private:
  void Fit();
};

// Places its owner by the screen's shape. The template's rect is the landscape screen's; `tall` (a portrait
// phone's, narrower than 3:4) and `wide` (a strip more than two and a half times as wide as it is high) give
// the anchors, pivot, position, size and (even) scale that differ there, each one left out keeping the
// template's. The
// shape is followed from the first frame on, whenever it changes (a window resized). Put it before the
// element's safe-area offset, which then moves the placed element once.
//
// Template fields: {"tall": {"anchorMin": [x, y], "anchorMax": .., "pivot": .., "position": .., "size": ..,
//                            "scale": s}, "wide": {...}}
class ScreenShapeRect : public WidgetOf<ScreenShapeRect> {
 public:
  static constexpr const char* kTypeName = "ScreenShapeRect";
  enum class Shape { Landscape, Tall, Wide };
  // The shape of a screen `size` wide and high.
  [[nodiscard]] static Shape ShapeOf(Common::Vector2 size);

  struct Placement {
    std::optional<Common::Vector2> anchorMin, anchorMax, pivot, position, size;
    std::optional<float> scale;
  };

  ScreenShapeRect() = default;
  // A copy places its own element afresh.
  ScreenShapeRect(const ScreenShapeRect&) = default;
  ScreenShapeRect& operator=(const ScreenShapeRect&) = delete;

  void Read(const nlohmann::json& fields) override;
  void Tick(float /*seconds*/) override { Place(); }

 private:
  void Place();

  Placement tall_;
  Placement wide_;
  // The template's rect, taken before the first placement.
  Engine::Ui::Fresh<std::optional<Placement>> authored_;
  Engine::Ui::Fresh<std::optional<Shape>> placed_;
};

// Children drawn or hit outside this element's rect are cut off (scroll viewports).
class Mask : public WidgetOf<Mask> {
 public:
  static constexpr const char* kTypeName = "Mask";
  static constexpr uint32_t kKind = kMaskKind;
  [[nodiscard]] uint32_t Kinds() const override { return kKind; }
};

// The size a layout group gives `element` when it controls it.
[[nodiscard]] Common::Vector2 PreferredSizeOf(const Element& element);

// Fits and arranges every group in `root`'s subtree now: sizes bottom-up, then positions top-down.
void ForceRebuild(Element& root);

}  // namespace TW::RH::Engine::Ui
