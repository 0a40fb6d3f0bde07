/*
 * Checks where elements end up when anchors, pivots, layout groups and size fitters decide their
 * rects. Most tests build a small tree under a root pinned to the origin, run ForceRebuild if a
 * group or fitter has to act, and compare a child's corners in the root's space. That space has y
 * pointing up, while the layout group cases give their expectations from the top down, so those
 * subtract max.y from the root's height. Further tests cover sibling order, reparenting and active
 * state, and a panel that takes another rect when a tick follows a change of screen size.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"

#include <nlohmann/json.hpp>

namespace {

using namespace TW::RH::Engine::Ui;
using TW::RH::Common::Vector2;

// The rect of `e` in its root's space (no rotation in these cases).
Rect WorldRect(const Element& e) {
  // Transforming just the two corners gives a proper rect as long as nothing is rotated or scaled
  // by a negative factor; otherwise min and max would no longer be the lower and upper corners.
  const Rect local = e.LocalRect();
  return {TransformPoint(e.WorldMatrix(), local.min), TransformPoint(e.WorldMatrix(), local.max)};
}

void ExpectRect(const Rect& actual, Vector2 min, Vector2 max, const std::string& label) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f) << label;
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f) << label;
  EXPECT_NEAR(actual.max.x, max.x, 1e-3f) << label;
  EXPECT_NEAR(actual.max.y, max.y, 1e-3f) << label;
}

// With zero anchors and pivot the root's lower left corner sits at (0, 0), so a child's world
// coordinates can be read as positions inside the root. The caller must keep the pointer, since
// the children it refers to live in this tree.
std::unique_ptr<Element> Root(Vector2 size) {
  auto root = std::make_unique<Element>("Root");
  root->SetAnchors(Vector2{0}, Vector2{0});
  root->SetPivot(Vector2{0});
  root->SetSizeDelta(size);
  return root;
}

TEST(RectLayout, AnchorsPivotPositionAndSizeGiveTheRect) {
  struct Case {
    const char* name;
    // The size is the anchor span times the parent's size plus sizeDelta, and the pivot lands on
    // the anchor point plus position. For "stretch with insets" the width is 400 - 20 = 380 around
    // x 200, which gives 10 to 390. For "right pivot moved" the pivot lies at (400 - 10, 150 + 20)
    // = (390, 170), and the 80 x 20 rect reaches left from there to 310.
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vector2 min, max;
  };
  // Parent: 400 x 300 at the origin.
  const Case cases[] = {
      {"centred fixed", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 125}, {250, 175}},
      {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {400, 300}},
      {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {390, 280}},
      {"top-left pinned", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 30}, {10, 260}, {60, 290}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {0, 5}, {400, 45}},
      {"right pivot moved", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 20}, {80, 20}, {310, 160}, {390, 180}},
  };
  for (const auto& c : cases) {
    auto root = Root({400, 300});
    Element& child = root->AddChild("child");
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetAnchoredPosition(c.position);
    child.SetSizeDelta(c.sizeDelta);
    // No rebuild is run first: a rect that depends on anchors alone is current as soon as the
    // setters return.
    ExpectRect(WorldRect(child), c.min, c.max, c.name);
  }
}

TEST(RectLayout, ScaleAndRotationTurnAboutThePivot) {
  auto root = Root({400, 300});
  Element& child = root->AddChild("child");
  // Anchors and pivot keep their defaults, which centre the child on (200, 150). Doubled, 100 x 20
  // becomes 200 x 40, from (100, 130) to (300, 170).
  child.SetSizeDelta({100, 20});
  child.SetLocalScale({2, 2, 1});
  ExpectRect(WorldRect(child), {100, 130}, {300, 170}, "scaled about the centre");
  // The scale goes back to one before the turn, or the end point checked below would lie 100 from
  // the pivot instead of 50.
  child.SetLocalScale({1, 1, 1});
  child.SetRotation(90);
  // A 90-degree turn maps the local x axis onto y: the rect's far right end is now on top.
  const Vector2 right = TransformPoint(child.WorldMatrix(), {50, 0});
  // The local point (50, 0) is measured from the pivot at (200, 150), so after the turn it lies 50
  // above it, at (200, 200).
  EXPECT_NEAR(right.x, 200, 1e-3f);
  EXPECT_NEAR(right.y, 200, 1e-3f);
  // The way back must undo the same rotation and return the local x of 50.
  EXPECT_NEAR(child.WorldToLocal({200, 200}).x, 50, 1e-3f);
}

struct GridCase {
  const char* name;
  float width;
  GridConstraint constraint;
  // Columns or rows, depending on the constraint; the flexible cases pass 0.
  int count;
  // The order is left, right, top, bottom: {30, 30, 5, 7} leaves 350 - 60 = 290 for cells, hence
  // two columns, and starts the first cell at (30, 5).
  Padding padding;
  Vector2 spacing;
  int children;
  // For a flexible grid this is how many cells fit with spacing between them, but at least one: at
  // width 320 and spacing 20, two cells need 220 and three would need 340, so it is 2. Fixed rows
  // derive it from the children: 5 cells in 2 rows need 3 columns.
  int expectedColumns;
  // Top-left of the last child from the container's top-left (y down).
  Vector2 lastTopLeft;
  // The room the cells need with spacing and padding, whatever width the grid really has: four
  // fixed columns with spacing 5 want 4 * 100 + 3 * 5 = 415 although the grid is 100 wide.
  Vector2 preferred;
};

TEST(GridLayout, CellsFollowWidthConstraintPaddingAndSpacing) {
  const GridCase cases[] = {
      {"flexible fills the width", 350, GridConstraint::Flexible, 0, {}, {0, 0}, 7, 3, {0, 200}, {300, 300}},
      {"spacing costs a column", 320, GridConstraint::Flexible, 0, {}, {20, 10}, 5, 2, {0, 220}, {220, 320}},
      {"padding narrows and offsets",
       350,
       GridConstraint::Flexible,
       0,
       {30, 30, 5, 7},
       {0, 0},
       4,
       2,
       {130, 105},
       {260, 212}},
      {"fixed columns ignore width",
       100,
       GridConstraint::FixedColumnCount,
       4,
       {},
       {5, 5},
       6,
       4,
       {105, 105},
       {415, 205}},
      {"fixed rows", 1000, GridConstraint::FixedRowCount, 2, {}, {0, 0}, 5, 3, {100, 100}, {300, 200}},
      {"one child never zero columns", 50, GridConstraint::Flexible, 0, {}, {0, 0}, 1, 1, {0, 0}, {100, 100}},
  };
  for (const auto& c : cases) {
    auto root = Root({1000, 1000});
    Element& grid = root->AddChild("grid");
    // Pinned by its top-left corner, so that the offsets of the cells can be measured from one
    // fixed point in all cases.
    grid.SetAnchors({0, 1}, {0, 1});
    grid.SetPivot({0, 1});
    grid.SetSizeDelta({c.width, 500});
    auto& group = grid.Add<GridLayoutGroup>();
    group.SetCellSize({100, 100});
    group.SetSpacing(c.spacing);
    group.SetPadding(c.padding);
    group.SetConstraint(c.constraint, c.count);
    // The off-centre pivot makes sure the group allows for it: the cell's rect has to land on the
    // grid slot, not its pivot point.
    for (int i = 0; i < c.children; ++i) grid.AddChild("cell" + std::to_string(i)).SetPivot({0.3f, 0.7f});
    ForceRebuild(*root);
    EXPECT_EQ(group.ColumnCount(), c.expectedColumns) << c.name;
    // The last cell stands for the others, as its place depends on the column count, the spacing
    // and the padding together.
    const Rect last = WorldRect(grid.Child(grid.ChildCount() - 1));
    // The grid's top-left is (0, 1000) in root space.
    EXPECT_NEAR(last.min.x, c.lastTopLeft.x, 1e-3f) << c.name;
    EXPECT_NEAR(1000 - last.max.y, c.lastTopLeft.y, 1e-3f) << c.name;
    EXPECT_NEAR(last.Size().x, 100, 1e-3f) << c.name;
    EXPECT_EQ(group.PreferredSize(), c.preferred) << c.name;
  }
}

TEST(LinearLayout, RowsAndColumnsWithPaddingSpacingAndControl) {
  struct Case {
    const char* name;
    bool horizontal;
    bool control, expand;
    // Each child's top-left and size from the group's top-left (y down).
    std::vector<std::pair<Vector2, Vector2>> expected;
  };
  // Group 300 x 200, padding l10 r20 t5 b15, spacing 10; children 50x40, 60x30 (second has preferred 80x20).
  const Case cases[] = {
      {"row keeps sizes", true, false, false, {{{10, 5}, {50, 40}}, {{70, 5}, {60, 30}}}},
      {"column keeps sizes", false, false, false, {{{10, 5}, {50, 40}}, {{10, 55}, {60, 30}}}},
      {"row with preferred sizes", true, true, false, {{{10, 5}, {50, 40}}, {{70, 5}, {80, 20}}}},
      // Inner 270 x 180: the free room past sizes and spacing is shared equally; across, children fill.
      {"row expands", true, true, true, {{{10, 5}, {115, 180}}, {{135, 5}, {145, 180}}}},
      {"column expands", false, true, true, {{{10, 5}, {270, 95}}, {{10, 110}, {270, 75}}}},
  };
  for (const auto& c : cases) {
    auto root = Root({300, 200});
    Element& box = root->AddChild("box");
    box.SetAnchors({0, 0}, {1, 1});
    box.SetSizeDelta({0, 0});
    // The conditional operator needs one common type for its two branches, so one of them is cast
    // to the shared base and the other converts to it.
    LinearLayoutGroup& group = c.horizontal
                                   ? static_cast<LinearLayoutGroup&>(box.Add<HorizontalLayoutGroup>())
                                   : box.Add<VerticalLayoutGroup>();
    group.SetPadding({10, 20, 5, 15});
    group.SetSpacing(10);
    group.SetControlChildSize(c.control, c.control);
    // In "row expands" the inner width is 300 - 30 = 270. Preferred widths 50 and 80 plus spacing
    // 10 take 140, and the remaining 130 is split into 65 each, giving 115 and 145. The second
    // child then starts at 10 + 115 + 10 = 135.
    group.SetForceExpand(c.expand, c.expand);
    box.AddChild("a").SetSizeDelta({50, 40});
    Element& b = box.AddChild("b");
    b.SetSizeDelta({60, 30});
    // The preferred size counts only when the group controls its children; otherwise b keeps its
    // 60 x 30.
    b.Add<LayoutElement>().preferredSize = {80, 20};
    Element& ignored = box.AddChild("ignored");
    ignored.Add<LayoutElement>().ignoreLayout = true;
    // Neither this child nor the ignored one may take a share of the room or add a spacing, or the
    // expanded sizes above would come out smaller.
    box.AddChild("hidden").SetActive(false);
    ForceRebuild(*root);
    for (size_t i = 0; i < c.expected.size(); ++i) {
      const Rect r = WorldRect(box.Child(i));
      const auto& [topLeft, size] = c.expected[i];
      EXPECT_NEAR(r.min.x, topLeft.x, 1e-3f) << c.name << " child " << i;
      // 200 is the height of the root, which the group fills, so this turns an upward y into a
      // distance from the top.
      EXPECT_NEAR(200 - r.max.y, topLeft.y, 1e-3f) << c.name << " child " << i;
      EXPECT_NEAR(r.Size().x, size.x, 1e-3f) << c.name << " child " << i;
      EXPECT_NEAR(r.Size().y, size.y, 1e-3f) << c.name << " child " << i;
    }
    EXPECT_EQ(box.Child(2).AnchoredPosition(), Vector2{0}) << c.name << ": ignored child untouched";
  }
}

TEST(LinearLayout, ForcedRebuildPlacesNewChildrenAndFitsContentAtOnce) {
  auto root = Root({300, 1000});
  Element& content = root->AddChild("content");
  content.SetAnchors({0, 1}, {1, 1});
  // The top edge is the fixed one, so the content grows downwards and its top stays at y 1000.
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, 10});
  auto& group = content.Add<VerticalLayoutGroup>();
  group.SetPadding({0, 0, 8, 8});
  group.SetSpacing(4);
  content.Add<ContentSizeFitter>().fitHeight = true;
  ForceRebuild(*root);
  // Without children just the padding is left, 8 + 8, and it replaces the height of 10 set above.
  EXPECT_FLOAT_EQ(content.Size().y, 16);

  for (int i = 0; i < 3; ++i) content.AddChild("row" + std::to_string(i)).SetSizeDelta({300, 50});
  // Until the layout runs the rows sit where they were made.
  EXPECT_EQ(content.Child(2).AnchoredPosition(), Vector2{0});
  ForceRebuild(*root);
  EXPECT_FLOAT_EQ(content.Size().y, 8 + 3 * 50 + 2 * 4 + 8);
  const Rect third = WorldRect(content.Child(2));
  // Two rows of 50 with their spacing of 4 come before the third, so its top is 8 + 2 * 54 = 116
  // down.
  EXPECT_NEAR(1000 - third.max.y, 8 + 2 * 54, 1e-3f);

  // A hidden row keeps its index in the child list but gives up its height and one spacing, so
  // Child(1) moves up to the padding.
  content.Child(0).SetActive(false);
  ForceRebuild(*root);
  EXPECT_FLOAT_EQ(content.Size().y, 8 + 2 * 50 + 4 + 8);
  EXPECT_NEAR(1000 - WorldRect(content.Child(1)).max.y, 8, 1e-3f);
}

TEST(ElementTree, SiblingOrderPathsAndReparenting) {
  auto root = Root({100, 100});
  Element& panel = root->AddChild("Panel");
  for (const char* name : {"a", "b", "c", "d"}) panel.AddChild(name);
  // The order goes from abcd to dabc, then a moves to index 2 for dbac, and b, whose index 99 is
  // past the end, goes last: dacb.
  panel.Find("d")->SetAsFirstSibling();
  panel.Find("a")->SetSiblingIndex(2);
  panel.Find("b")->SetSiblingIndex(99);
  std::string order;
  for (const auto& child : panel.Children()) order += child->Name();
  EXPECT_EQ(order, "dacb");
  EXPECT_EQ(panel.Find("c")->SiblingIndex(), 2);

  Element& other = root->AddChild("Other");
  // Moving a child takes it out of the old parent's list, so its path changes and the old path
  // finds nothing.
  panel.Find("a")->SetParent(other);
  EXPECT_EQ(root->Find("Other/a")->Path(), "Root/Other/a");
  EXPECT_EQ(root->Find("Panel/a"), nullptr);
  EXPECT_EQ(root->FindByName("a"), root->Find("Other/a"));
  panel.SetParent(*panel.Find("c"));  // into its own child: refused
  // Accepting the move would have cut the panel and its child off from the root in a cycle.
  EXPECT_EQ(panel.Parent(), root.get());

  panel.SetActive(false);
  // Deactivating a parent leaves the child's own flag alone; just the combined state changes.
  EXPECT_TRUE(panel.Find("c")->ActiveSelf());
  EXPECT_FALSE(panel.Find("c")->ActiveInHierarchy());
}

}  // namespace

// A panel authored for the landscape screen, moved on a portrait phone's and on a wide strip, and back when
// the window turns landscape again; what a shape does not name stays as authored.
TEST(ScreenShapeRect, PlacesItsElementByTheScreensShapeAndFollowsItsChanges) {
  UiSystem ui;
  ui.SetScreen({1280, 720});
  auto& root = ui.AddRoot(BuildElement(nlohmann::json::parse(R"({
    "name": "Screen", "widgets": [{"type": "Canvas"}],
    "children": [{"name": "Panel",
                  "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "position": [0, 100], )"
                                                             R"("size": [400, 280]},
                  "widgets": [{"type": "ScreenShapeRect",
                               "tall": {"position": [0, 180], "size": [380, 240], "scale": 0.75},
                               "wide": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                        "position": [16, 0]}}]}]})"),
                                       WidgetRegistry::WithBuiltins()));
  // The same element is watched through all the cases, so what one shape changed is still in place
  // when the next one comes.
  const Element& panel = *root.Find("Panel");
  struct Case {
    Vector2 screen;
    Vector2 anchorMin, pivot, position, size;
    float scale;
  };
  // The order matters: the wide case follows the tall one and names neither size nor scale, so it
  // must get back the authored 400 x 280 and 1.0, not keep 380 x 240 and 0.75.
  const Case cases[] = {
      {{1280, 720}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {400, 280}, 1.0f},
      {{400, 720}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180}, {380, 240}, 0.75f},
      {{1280, 260}, {0.0f, 0.5f}, {0.0f, 0.5f}, {16, 0}, {400, 280}, 1.0f},
      {{1920, 1080}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {400, 280}, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    ui.SetScreen(c.screen);
    // The new screen size is followed by a tick before the rect is read.
    ui.Tick(0.0f);
    EXPECT_EQ(panel.AnchorMin(), c.anchorMin);
    EXPECT_EQ(panel.Pivot(), c.pivot);
    EXPECT_EQ(panel.AnchoredPosition(), c.position);
    EXPECT_EQ(panel.SizeDelta(), c.size);
    EXPECT_EQ(panel.LocalScale().x, c.scale);
  }
}

TEST(ScreenShapeRect, NamesTheShapeOfAScreen) {
  EXPECT_EQ(ScreenShapeRect::ShapeOf({400, 720}), ScreenShapeRect::Shape::Tall);
  // A square is not tall: equal sides already count as landscape.
  EXPECT_EQ(ScreenShapeRect::ShapeOf({720, 720}), ScreenShapeRect::Shape::Landscape);
  EXPECT_EQ(ScreenShapeRect::ShapeOf({1280, 720}), ScreenShapeRect::Shape::Landscape);
  EXPECT_EQ(ScreenShapeRect::ShapeOf({1280, 260}), ScreenShapeRect::Shape::Wide);
}
