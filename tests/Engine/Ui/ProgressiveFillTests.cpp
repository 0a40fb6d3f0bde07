/*
 * Drives a fill that creates the cells of a scrolled grid in batches, and checks how many exist
 * after the start, after each frame and after a scroll. The fixture hands the fill a callback that
 * makes the cells and records the index range asked for, so tests can check both the children and
 * the order of the requests. Starting the fill makes what the view shows plus one view more, a
 * tick adds another view, and a scroll adds what it uncovers without waiting for a tick. A layout
 * must run between these steps, because the scroll range depends on the cells laid out so far.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ProgressiveFill.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/UiSystem.h"

namespace {

using namespace TW::RH::Engine::Ui;
using TW::RH::Common::Vector2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr size_t kColumns = 3;
constexpr float kCell = 100.0f;

// A 300 x 400 view scrolling a grid of 100 x 100 cells, three a row, that grows with its cells; the fill
// makes cell i as the grid's child named "i".
struct GridFixture {
  UiSystem ui;
  Element* view = nullptr;
  Element* grid = nullptr;
  // Stays null in the unscrolled variant, so tests may use it only on a scrolled fixture.
  ScrollArea* scroll = nullptr;
  ProgressiveFill fill;
  std::vector<std::pair<size_t, size_t>> ranges;

  explicit GridFixture(bool scrolled = true) {
    ui.SetScreen({800, 600});
    Element& root = ui.CreateRoot("Hud");
    view = &root.AddChild("List");
    view->SetSizeDelta({300, 400});
    view->Add<Mask>();
    if (scrolled) scroll = &view->Add<ScrollArea>();
    Element& content = view->AddChild("Content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    if (scroll) scroll->SetContentPath("Content");
    content.Add<VerticalLayoutGroup>();
    content.Add<ContentSizeFitter>().fitHeight = true;
    grid = &content.AddChild("grid");
    auto& layout = grid->Add<GridLayoutGroup>();
    layout.SetCellSize({kCell, kCell});
    layout.SetConstraint(GridConstraint::FixedColumnCount, static_cast<int>(kColumns));
    grid->Add<ContentSizeFitter>().fitHeight = true;
    // Gives the view its size before a fill starts.
    ui.Layout();
  }

  void Start(size_t count) {
    // Counting from the children already there lets a second start carry on behind them. The
    // callback keeps this, so the fixture must stay where it is while the fill can still call it.
    fill.Start(*grid, grid->ChildCount(), count, [this](size_t from, size_t to) {
      ranges.emplace_back(from, to);
      for (size_t i = from; i < to; ++i) grid->AddChild(std::to_string(i)).SetSizeDelta({kCell, kCell});
    });
    ui.Layout();
  }
  // A frame: the owner's tick, then the layout.
  void Frame() {
    fill.Tick();
    ui.Tick(kFrame);
  }
  // How many cells of a full grid lie (even in part) inside the view: those the player sees.
  [[nodiscard]] size_t CellsInViewOfAFullGrid() const {
    // The content hangs from the view's top by its own top edge, so its y offset is the distance
    // scrolled.
    const float scrolled = grid->Parent()->AnchoredPosition().y;
    // A row that is partly visible counts in full: scrolled by 250, (250 + 400) / 100 = 6.5
    // becomes 7 rows, or 21 cells.
    const auto rows = static_cast<size_t>(std::ceil((scrolled + view->Size().y) / kCell));
    return rows * kColumns;
  }
};

TEST(ProgressiveFill, FillsTheViewAndAViewBelowAtOnceThenAViewAFrameUntilAllAreMade) {
  GridFixture list;
  list.Start(100);
  const size_t viewCells = (4 + 1) * kColumns;
  EXPECT_EQ(list.fill.ViewCells(), viewCells) << "four rows in view, and the row a scroll cuts into";
  // Unscrolled, the view shows 4 rows or 12 cells; with 15 more the start makes 27.
  EXPECT_EQ(list.fill.Filled(), list.CellsInViewOfAFullGrid() + viewCells);
  EXPECT_EQ(list.grid->ChildCount(), list.fill.Filled());
  size_t frames = 0;
  // The frame limit ends the loop if the fill stops making progress.
  while (!list.fill.Done() && frames < 100) {
    const size_t before = list.fill.Filled();
    list.Frame();
    ++frames;
    EXPECT_EQ(list.fill.Filled(), std::min<size_t>(100, before + viewCells));
  }
  EXPECT_EQ(list.grid->ChildCount(), 100u);
  // From 27 the count goes 42, 57, 72, 87, 100: five frames, the last with a short batch.
  EXPECT_EQ(frames, static_cast<size_t>(std::ceil((100.0 - 27.0) / viewCells)));
  for (size_t i = 1; i < list.ranges.size(); ++i)
    EXPECT_EQ(list.ranges[i].first, list.ranges[i - 1].second) << "every cell once, in list order";
  list.Frame();
  EXPECT_EQ(list.ranges.size(), 1 + frames) << "nothing more once all are made";
}

TEST(ProgressiveFill, AScrollFillsDownToTheNewViewBeforeItIsDrawn) {
  struct Case {
    float scrollTo;  // normalised, 1 at the top
  };
  for (const Case c : {Case{0.0f}, Case{0.5f}, Case{0.9f}}) {
    GridFixture list;
    list.Start(300);
    // The grid grows as cells come, so scroll over what is laid out now and check against it.
    list.scroll->SetVerticalNormalizedPosition(c.scrollTo);
    // No frame has run since the scroll, so the scroll itself must have made these cells.
    EXPECT_GE(list.fill.Filled(), list.CellsInViewOfAFullGrid() + list.fill.ViewCells()) << c.scrollTo;
    // Lays out the new cells, so that the bottom the second scroll goes to is further down than
    // before.
    list.ui.Layout();
    list.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_GE(list.fill.Filled(), list.CellsInViewOfAFullGrid()) << "a second scroll, further down";
    EXPECT_LT(list.fill.Filled(), 300u) << "only what the view reaches";
  }
}

TEST(ProgressiveFill, WithoutAScrollViewOrAfterFinishEveryCellIsMadeAndARestartTakesTheMadeOnes) {
  // With no scroll area there is no view to measure, so the start makes all 40 cells and ViewCells
  // stays 0.
  GridFixture unscrolled(false);
  unscrolled.Start(40);
  EXPECT_EQ(unscrolled.grid->ChildCount(), 40u);
  EXPECT_EQ(unscrolled.fill.ViewCells(), 0u);

  GridFixture list;
  list.Start(100);
  list.fill.Finish();
  EXPECT_EQ(list.grid->ChildCount(), 100u);
  EXPECT_TRUE(list.fill.Done());
  // Forgets the ranges of the first run, so that what follows comes from the restart.
  list.ranges.clear();
  list.Start(130);
  EXPECT_TRUE(list.ranges.empty())
      << "the cells made already are the owner's to refill, and they fill the view";
  list.Frame();
  ASSERT_EQ(list.ranges.size(), 1u);
  // The 100 cells kept already cover the 27 a start wants, so the first new batch waits for a
  // frame and asks for 100 up to 115.
  EXPECT_EQ(list.ranges.front(), (std::pair<size_t, size_t>{100, 100 + list.fill.ViewCells()}));
  list.fill.Finish();
  EXPECT_EQ(list.grid->ChildCount(), 130u);
}

}  // namespace
