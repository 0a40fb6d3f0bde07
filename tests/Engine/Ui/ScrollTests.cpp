/*
 * Drives scroll areas and a carousel with positions set in code, simulated drags and wheel turns,
 * and checks the offset of their content. Drags and wheel turns start at the element under the
 * pointer, and one that does not match its axis goes to a scroll area further up. After a release
 * the motion continues over later ticks, so tests step frames until it has coasted out or snapped.
 * The pager fixture builds on the list fixture and moves its list into a horizontal page.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Carousel.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"
#include "EngineTesting/Ui/UiTestDriver.h"

namespace {

using namespace TW::RH::Engine::Ui;
using TW::RH::Common::Vector2;

constexpr float kFrame = 1.0f / 60.0f;

// A 300 x 400 viewport (centred on the 800 x 600 screen) over a 300 x 1400 list, top-aligned.
struct ListFixture {
  UiSystem ui;
  Element* view = nullptr;
  Element* content = nullptr;
  ScrollArea* scroll = nullptr;

  ListFixture() {
    ui.SetScreen({800, 600});
    Element& root = ui.CreateRoot("Hud");
    view = &root.AddChild("List");
    view->SetSizeDelta({300, 400});
    view->Add<Image>();
    view->Add<Mask>();
    scroll = &view->Add<ScrollArea>();
    content = &view->AddChild("Content");
    // Anchored and pivoted at the top, the content has a y offset equal to the distance scrolled,
    // from 0 to 1400 - 400 = 1000.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1400});
  }
};

TEST(ScrollArea, NormalizedPositionMovesTheContentWithinItsRange) {
  struct Case {
    float set;
    float expected;
    // Equals (1 - position) * 1000 once the position is clamped to 0 to 1: 0.25 gives 750, and -3
    // counts as 0 and gives 1000.
    float contentTopOffset;  // how far the content's top sits above the viewport's top
  };
  const Case cases[] = {{1.0f, 1.0f, 0.0f},
                        {0.0f, 0.0f, 1000.0f},
                        {0.25f, 0.25f, 750.0f},
                        {-3.0f, 0.0f, 1000.0f},
                        {7.0f, 1.0f, 0.0f}};
  for (const auto& c : cases) {
    ListFixture f;
    int changes = 0;
    auto s = f.scroll->OnValueChanged().Subscribe([&](const Vector2&) { ++changes; });
    f.scroll->SetVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(f.scroll->NormalizedPosition().y, c.expected, 1e-4f) << c.set;
    EXPECT_NEAR(f.content->AnchoredPosition().y, c.contentTopOffset, 1e-3f) << c.set;
    // A list starts at the top, so setting a position that is or clamps to 1 moves nothing and
    // reports no change.
    EXPECT_EQ(changes, c.contentTopOffset == 0.0f ? 0 : 1) << c.set;
    EXPECT_EQ(f.scroll->NormalizedPosition().x, 0.0f) << "nothing hidden across";
  }
}

TEST(ScrollArea, DragsMoveAndClampThenInertiaCoastsAndDecays) {
  ListFixture f;
  UiTestDriver driver(f.ui);
  driver.Drag("Hud/List", {0, 200}, 10);
  EXPECT_NEAR(f.content->AnchoredPosition().y, 200, 1e-3f);
  const float speed = f.scroll->Velocity().y;
  EXPECT_GT(speed, 500.0f) << "200 units in 10 frames";

  float last = f.content->AnchoredPosition().y;
  f.ui.Tick(kFrame);
  EXPECT_GT(f.content->AnchoredPosition().y, last) << "keeps moving after release";
  EXPECT_LT(f.scroll->Velocity().y, speed) << "and slows down";
  // At most 600 frames, or ten seconds. The speed has to reach exactly zero, not just become
  // small, for the content to rest.
  for (int i = 0; i < 600 && f.scroll->Velocity().y != 0.0f; ++i) f.ui.Tick(kFrame);
  EXPECT_EQ(f.scroll->Velocity().y, 0.0f);
  last = f.content->AnchoredPosition().y;
  f.ui.Tick(kFrame);
  EXPECT_EQ(f.content->AnchoredPosition().y, last);

  // Far more than the 1000 units there are to scroll, so the offset must stop at the end of the
  // range.
  driver.Drag("Hud/List", {0, 5000}, 5);
  EXPECT_NEAR(f.scroll->NormalizedPosition().y, 0.0f, 1e-4f) << "clamped at the bottom";
  driver.Drag("Hud/List", {0, -99999}, 5);
  EXPECT_NEAR(f.scroll->NormalizedPosition().y, 1.0f, 1e-4f) << "clamped at the top";

  // Without inertia the release leaves no speed behind, so nothing coasts.
  f.scroll->SetInertia(false);
  driver.Drag("Hud/List", {0, 100}, 5);
  EXPECT_EQ(f.scroll->Velocity(), Vector2(0.0f));
}

TEST(ScrollArea, DragsAcrossANestedListGoToTheScrollAbove) {
  UiSystem ui;
  ui.SetScreen({800, 600});
  Element& root = ui.CreateRoot("Hud");
  Element& page = root.AddChild("Page");
  page.SetSizeDelta({600, 400});
  page.Add<Image>();
  auto& pageScroll = page.Add<ScrollArea>();
  // The page moves sideways only, while the list inside it keeps its vertical axis; the direction
  // of a drag can therefore decide between them.
  pageScroll.SetAxes(true, false);
  pageScroll.SetInertia(false);  // no coasting between the two drags
  Element& pageContent = page.AddChild("Content");
  pageContent.SetAnchors({0, 0}, {0, 1});
  pageContent.SetPivot({0, 0.5f});
  // Three times the page's width, which leaves 1200 units to scroll, well beyond the 150 dragged.
  pageContent.SetSizeDelta({1800, 0});
  Element& list = pageContent.AddChild("List");
  list.SetAnchors({0, 0}, {0, 0});
  list.SetPivot({0, 0});
  list.SetSizeDelta({600, 400});
  list.Add<Image>();
  auto& listScroll = list.Add<ScrollArea>();
  Element& listContent = list.AddChild("Content");
  listContent.SetAnchors({0, 1}, {1, 1});
  listContent.SetPivot({0.5f, 1});
  listContent.SetSizeDelta({0, 2000});

  UiTestDriver driver(ui);
  int listDrags = 0;
  int pageDrags = 0;
  auto a = listScroll.OnBeginDragStream().Subscribe([&](const auto&) { ++listDrags; });
  auto b = pageScroll.OnBeginDragStream().Subscribe([&](const auto&) { ++pageDrags; });

  driver.Drag("Hud/Page/Content/List", {-150, 20});
  EXPECT_NEAR(pageContent.AnchoredPosition().x, -150, 1e-3f) << "mostly sideways: the page moves";
  // The 20 units of upward movement are dropped, not shared with the list.
  EXPECT_EQ(listContent.AnchoredPosition().y, 0.0f);
  EXPECT_EQ(pageDrags, 1);
  EXPECT_EQ(listDrags, 0);

  driver.Drag("Hud/Page/Content/List", {20, 150});
  EXPECT_NEAR(listContent.AnchoredPosition().y, 150, 1e-3f) << "mostly along: the list moves";
  // Still where the first drag left it: the 20 units sideways did not reach the page.
  EXPECT_NEAR(pageContent.AnchoredPosition().x, -150, 1e-3f);
  EXPECT_EQ(listDrags, 1);
}

// Five 200-wide slides in a 200-wide carousel.
struct CarouselFixture {
  UiSystem ui;
  Carousel* carousel = nullptr;
  std::vector<int> changes;
  // Declared last and so destroyed first, before the vector its callback writes to and the UI it
  // listens to.
  Subscription subscription;

  CarouselFixture() {
    ui.SetScreen({800, 600});
    Element& view = ui.CreateRoot("Hud").AddChild("Offers");
    view.SetSizeDelta({200, 300});
    view.Add<Image>();
    carousel = &view.Add<Carousel>();
    Element& content = view.AddChild("Content");
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({1000, 0});
    content.Add<HorizontalLayoutGroup>();
    for (int i = 0; i < 5; ++i) content.AddChild("slide" + std::to_string(i)).SetSizeDelta({200, 300});
    // Lays the slides out before the subscription below, so that changes starts out empty.
    ui.Tick(0.0f);
    subscription = carousel->OnSelectionChanged().Subscribe([this](const int& i) { changes.push_back(i); });
  }

  void Settle() {
    // Gives a snap up to 300 frames, five seconds, so one that never ends shows up as a failed
    // check and not as a hang.
    for (int i = 0; i < 300 && carousel->Snapping(); ++i) ui.Tick(kFrame);
  }
};

TEST(Carousel, ReleaseSnapsToTheNearestOrTheNextSlide) {
  struct Case {
    const char* name;
    float dragX;
    // The same 60 units are 2 a step over 30 steps but 30 a step over 2. The slow drag falls back
    // since it is under half a slide of 200, and the fast one moves on by its speed.
    int steps;  // fewer steps over the same distance is a faster swipe
    int expected;
  };
  // A slow release goes to the nearest slide: -130 is past half of the first, and -390 is closest
  // to slide 2 at -400. A swipe backwards from slide 0 has nowhere to go and stays.
  const Case cases[] = {
      {"short slow drag falls back", -60, 30, 0},      {"slow drag past half goes on", -130, 30, 1},
      {"fast short swipe goes on", -60, 2, 1},         {"fast swipe back at the start stays", 60, 2, 0},
      {"long slow drag over two slides", -390, 40, 2},
  };
  for (const auto& c : cases) {
    CarouselFixture f;
    UiTestDriver driver(f.ui);
    driver.Drag("Hud/Offers", {c.dragX, 0}, c.steps);
    f.Settle();
    EXPECT_EQ(f.carousel->SelectedIndex(), c.expected) << c.name;
    EXPECT_EQ(f.carousel->NearestIndex(), c.expected) << c.name;
    const float contentX = f.ui.Find("Hud/Offers/Content")->AnchoredPosition().x;
    EXPECT_NEAR(contentX, -200.0f * c.expected, 1e-3f) << c.name << ": centred exactly";
    EXPECT_FALSE(f.carousel->Snapping()) << c.name;
  }
}

TEST(Carousel, SelectAndStepEmitChangesAndClampAtTheEnds) {
  CarouselFixture f;
  EXPECT_EQ(f.carousel->ChildCount(), 5);
  f.carousel->Select(3, false);
  // Checked without a tick: a selection that is not animated moves the content at once, 3 * 200 to
  // the left.
  EXPECT_NEAR(f.ui.Find("Hud/Offers/Content")->AnchoredPosition().x, -600, 1e-3f);
  // The steps count from the selected index and not from where the content is, as no frame runs
  // between them. They lead from 3 to 4, stay at 4 because it is the last, then go from 4 - 9 to
  // the clamped 0. The step that changes nothing reports nothing, hence {3, 4, 0}.
  f.carousel->SelectNextChild(1);
  f.carousel->SelectNextChild(1);
  f.carousel->SelectNextChild(-9);
  f.Settle();
  EXPECT_EQ(f.carousel->SelectedIndex(), 0);
  EXPECT_EQ(f.changes, (std::vector<int>{3, 4, 0}));
  // A hidden slide no longer counts, although it remains a child of the content.
  f.ui.Find("Hud/Offers/Content/slide4")->SetActive(false);
  EXPECT_EQ(f.carousel->ChildCount(), 4);
}

}  // namespace

namespace {

// The vertical list of ListFixture inside a horizontal pager as wide as the screen, its page 1600 wide.
struct PagerFixture : ListFixture {
  Element* page = nullptr;
  ScrollArea* pager = nullptr;

  PagerFixture() {
    // The base constructor has already run, so Hud and the list exist by now.
    Element& root = *ui.Find("Hud");
    Element& pages = root.AddChild("Pages");
    pages.SetAnchors({0, 0}, {1, 1});
    pages.SetSizeDelta({0, 0});
    pages.Add<Image>();
    pager = &pages.Add<ScrollArea>();
    pager->SetAxes(true, false);
    page = &pages.AddChild("Content");
    page->SetAnchors({0, 0}, {0, 1});
    page->SetPivot({0, 0.5f});
    page->SetSizeDelta({1600, 0});
    // Detaching hands over ownership of the list with its whole subtree, so content and scroll
    // still point to live elements after the page adopts it.
    std::unique_ptr<Element> list = view->Detach();
    view = &page->Adopt(std::move(list));
    view->SetAnchors({0, 0.5f}, {0, 0.5f});
    // At page offset 0 this centres the list on the 800-wide screen, from x 250 to 550, and leaves
    // the pager free on both sides.
    view->SetAnchoredPosition({400, 0});
  }
};

TEST(ScrollArea, AWheelTurnScrollsTheAreaUnderThePointerAlongItsAxisOrHandsItUp) {
  const struct {
    const char* name;
    Vector2 at;
    Vector2 delta;
    // What Scroll returns: whether an area under the pointer accepted the turn. The pager has no
    // vertical axis, so a downward turn beside the list finds no taker and gives false.
    bool taken;
    float listY;   // the list's content offset after the turn
    float pagesX;  // the pager's content offset after the turn
  } cases[] = {
      {"down over the list", {400, 300}, {0, 120}, true, 120, 0},
      {"across over the list goes to the pager", {400, 300}, {-300, 0}, true, 0, -300},
      {"down over the pager beside the list is nobody's", {100, 300}, {0, 120}, false, 0, 0},
      {"past the end stops at the end", {400, 300}, {0, 5000}, true, 1000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, so the offsets count from zero.
    PagerFixture f;
    EXPECT_EQ(f.ui.Events().Scroll(c.at, c.delta), c.taken);
    EXPECT_NEAR(f.content->AnchoredPosition().y, c.listY, 1e-3f);
    EXPECT_NEAR(f.page->AnchoredPosition().x, c.pagesX, 1e-3f);
  }
  PagerFixture blocked;
  blocked.ui.Events().Block();
  EXPECT_FALSE(blocked.ui.Events().Scroll({400, 300}, {0, 120}));
  EXPECT_EQ(blocked.content->AnchoredPosition().y, 0.0f) << "no turn while input is blocked";
}

}  // namespace
