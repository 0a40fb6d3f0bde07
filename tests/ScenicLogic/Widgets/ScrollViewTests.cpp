/*
 * Checks three scroll views through simulated pointer input: a list nested in pages, a carousel
 * that snaps to cards, and a page scroll that events can block. Drags go through the driver or raw
 * pointer events, and content positions are read back from the element tree. The carousel selects
 * on release, by swipe speed or by nearest card, and then glides there, so its position is final
 * only after the loop has advanced, unlike the selection, which changes at once. Inertia is off in
 * the other two, so a drag moves the content by exactly its own length.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Ui/ScrollArea.h"
#include "ScenicLogic/Common/UI/ControlledScrollRect.h"
#include "ScenicLogic/Common/UI/NestedScrollView.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/WidgetFixture.h"

namespace {

using namespace TW::RH;
using Common::Vector2;
using ScenicLogic::Common::UI::StablePositionScrollView;

// Horizontal pages (a plain scroll area) holding a vertical list that scrolls on its own.
class NestedTest : public Tests::WidgetTest {
 protected:
  // Both ranges leave room for the drags: the pages can travel 1200 - 400 = 800 and the list 1600
  // - 400 = 1200, so no case runs into an end.
  NestedTest() {
    BuildInScreen(
        R"({"name": "Pages", "rect": {"size": [400, 400]}, "widgets": [{"type": "Image"}, {"type": "Mask"},
              {"type": "ScrollArea", "horizontal": true, "vertical": false, "inertia": false}],
      "children": [{"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0,)"
        R"( 0.5],
                                                "size": [1200, 400]},
        "children": [{"name": "List", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, )"
        R"(0.5],
                                                "position": [0, 0], "size": [400, 400]},
                      "widgets": [{"type": "Image"}, {"type": "Mask"},
                                  {"type": "NestedScrollView", "horizontal": false, "vertical": true, )"
        R"("inertia": false}],
          "children": [{"name": "Content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], )"
        R"("pivot": [0.5, 1],
                                                    "size": [400, 1600]}}]}]}]})");
  }
  [[nodiscard]] Vector2 PagesAt() const {
    return scenic_.driver.Get("Screen/Pages/Content").AnchoredPosition();
  }
  [[nodiscard]] Vector2 ListAt() const {
    return scenic_.driver.Get("Screen/Pages/Content/List/Content").AnchoredPosition();
  }
};

TEST_F(NestedTest, EachDragGoesToTheViewThatScrollsAlongItsMainDirection) {
  struct Case {
    const char* what;
    Vector2 drag;
    Vector2 pagesMove;
    Vector2 listMove;
  };
  const Case cases[] = {
      {"mostly horizontal: the pages", {-120, 40}, {-120, 0}, {0, 0}},
      {"mostly vertical: the list", {30, 150}, {0, 0}, {0, 150}},
      {"exactly diagonal: the list", {-60, 60}, {0, 0}, {0, 60}},
  };
  // The cases share one tree and their movements add up, so each is measured from the position
  // just before its drag.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vector2 pages = PagesAt();
    const Vector2 list = ListAt();
    scenic_.driver.Drag("Screen/Pages/Content/List", c.drag, 6);
    // Only the component along the view's own axis counts: a drag of (-120, 40) moves the pages by
    // -120 and drops the 40.
    EXPECT_EQ(PagesAt() - pages, c.pagesMove);
    EXPECT_EQ(ListAt() - list, c.listMove);
    EXPECT_FALSE(
        Widget<ScenicLogic::Common::UI::NestedScrollView>("Screen/Pages/Content/List").RouteToParent())
        << "the routing ends with the drag";
  }
}

TEST_F(NestedTest, APressStopsBothViewsFromCoasting) {
  auto& pages = Widget<Engine::Ui::ScrollArea>("Screen/Pages");
  auto& list = Widget<ScenicLogic::Common::UI::NestedScrollView>("Screen/Pages/Content/List");
  // Speeds are set by hand and no step runs before the check, so only the press can have cleared
  // them. The press lands on the list and still has to reach the pages behind it.
  pages.SetVelocity({-500, 0});
  list.SetVelocity({0, 500});
  scenic_.ui->Events().PointerDown(Center("Screen/Pages/Content/List"));
  EXPECT_EQ(pages.Velocity(), Vector2(0.0f));
  EXPECT_EQ(list.Velocity(), Vector2(0.0f));
  scenic_.ui->Events().PointerUp(Center("Screen/Pages/Content/List"));
}

// Four cards of 200 in a viewport of 200, after a left padding of 20: card i rests at content x -200 i.
class CarouselTest : public Tests::WidgetTest {
 protected:
  // The content is 20 + 4 * 200 = 820 wide, so it can travel to -620 and the last card's -600
  // stays reachable. The inactive child between c0 and c1 must take neither an index nor a place.
  CarouselTest() {
    BuildInScreen(R"({"name": "Cards", "rect": {"size": [200, 300]},
      "widgets": [{"type": "Image"}, {"type": "Mask"}, {"type": "ScrollArea", "horizontal": true, )"
                  R"("vertical": false},
                  {"type": "StablePositionScrollView"}],
      "children": [{"name": "Content", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0,)"
                  R"( 0.5],
                                                "size": [820, 300]},
        "widgets": [{"type": "HorizontalLayoutGroup", "padding": [20, 0, 0, 0], "controlWidth": true,
                     "controlHeight": true, "expandHeight": true}],
        "children": [
          {"name": "c0", "widgets": [{"type": "LayoutElement", "preferredSize": [200, 300]}]},
          {"name": "hidden", "active": false, "widgets": [{"type": "LayoutElement", "preferredSize": [200,)"
                  R"( 300]}]},
          {"name": "c1", "widgets": [{"type": "LayoutElement", "preferredSize": [200, 300]}]},
          {"name": "c2", "widgets": [{"type": "LayoutElement", "preferredSize": [200, 300]}]},
          {"name": "c3", "widgets": [{"type": "LayoutElement", "preferredSize": [200, 300]}]}]}]})");
    // Subscribing before the two calls below means they may already raise changed_, so a test
    // compares it with a count taken beforehand, not with zero.
    changes_ = Carousel().ChangeSelectItem().Subscribe([this] { ++changed_; });
    Carousel().SelectChild(2);  // somewhere else first: UpdateViews must jump back
    Carousel().UpdateViews();
  }
  StablePositionScrollView& Carousel() { return Widget<StablePositionScrollView>("Screen/Cards"); }
  Engine::Ui::ScrollArea& Scroll() { return Widget<Engine::Ui::ScrollArea>("Screen/Cards"); }
  [[nodiscard]] float ContentX() const {
    return scenic_.driver.Get("Screen/Cards/Content").AnchoredPosition().x;
  }
  void Settle() { scenic_.loop.Advance(1.0); }
  // A release at exactly this speed, as the scroll view reports its end of drag.
  void ReleaseAt(float speed) {
    // The speed has to be in place before the stream emits, because the release is judged by it. A
    // simulated drag could not hit a threshold this precisely.
    Scroll().SetVelocity({speed, 0});
    Scroll().OnEndDragStream().Emit(Engine::Ui::PointerEvent{});
  }

  int changed_ = 0;
  Engine::Ui::Subscription changes_;
};

TEST_F(CarouselTest, UpdateViewsCountsTheActiveCardsAndSelectsTheFirst) {
  EXPECT_EQ(Carousel().ChildCount, 4);
  EXPECT_EQ(Carousel().Select, 0);
  EXPECT_EQ(ContentX(), 0.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Carousel().GetChildPosition(i), 200.0f * static_cast<float>(i)) << i;
  Carousel().SelectNextChild(2);
  EXPECT_EQ(Carousel().Select, 2);
  EXPECT_EQ(ContentX(), -400.0f);
  // The offset is how far the content must still move: from -400 to card 3's rest at -600 is -200.
  EXPECT_EQ(Carousel().GetChildOffset(3), -200.0f);
  Carousel().SelectChild(9);
  EXPECT_EQ(Carousel().Select, 3);
  EXPECT_EQ(ContentX(), -600.0f);
}

TEST_F(CarouselTest, AFastSwipeMovesOneCardAndStopsAtTheEnds) {
  struct Case {
    const char* what;
    int from;
    float drag;
    int expected;
  };
  // A drag of 90 is less than half a card, so the nearest card would be the starting one; the move
  // to a neighbour comes from speed alone. At 60 steps per second, 90 units in 3 steps is about
  // 1800 per second, over the limit of 1000.
  const Case cases[] = {{"left: the next card", 1, -90, 2},
                        {"right: the previous card", 1, 90, 0},
                        {"left on the last card", 3, -90, 3},
                        {"right on the first card", 0, 90, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Carousel().SelectChild(c.from);
    const int before = changed_;
    scenic_.driver.Drag("Screen/Cards", {c.drag, 0}, 3);
    EXPECT_EQ(Carousel().Select, c.expected);
    // The event is raised once per release even at the ends, where the selected card stays the
    // same.
    EXPECT_EQ(changed_, before + 1) << "the change is announced at once";
    Settle();
    EXPECT_FLOAT_EQ(ContentX(), -200.0f * static_cast<float>(c.expected));
    EXPECT_EQ(Scroll().Velocity(), Vector2(0.0f)) << "the snap took over from the coasting";
  }
}

TEST_F(CarouselTest, ASlowReleaseSelectsTheNearestCardAndATieTheLowerOne) {
  struct Case {
    const char* what;
    float contentX;
    float speed;
    int expected;
  };
  // Half a card is 100: at -101 the first card is 101 away and the second 99, so the second wins.
  // Speeds up to 1000 select by distance; at -1000.5 the distance is ignored and the next card is
  // taken.
  const Case cases[] = {{"half-way between the first two", -100, 0, 0},
                        {"just past half-way", -101, 0, 1},
                        {"near the third", -380, -200, 2},
                        {"at the swipe speed exactly: not a swipe", -10, -1000, 0},
                        {"just above it: a swipe", -10, -1000.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A swipe counts from the selected card, so the selection is put back before the content is
    // placed by hand.
    Carousel().SelectChild(0);
    scenic_.driver.Get("Screen/Cards/Content").SetAnchoredPosition({c.contentX, 0});
    // FindNearest looks at position alone, so the swipe case expects 0 here and 1 after the
    // release.
    EXPECT_EQ(Carousel().FindNearest(), c.speed < -1000 ? 0 : c.expected) << "finding moves nothing";
    EXPECT_EQ(ContentX(), c.contentX);
    ReleaseAt(c.speed);
    EXPECT_EQ(Carousel().Select, c.expected);
    Settle();
    EXPECT_FLOAT_EQ(ContentX(), -200.0f * static_cast<float>(c.expected));
  }
}

TEST_F(CarouselTest, ASlowDragEndingHalfWayKeepsTheLowerCard) {
  scenic_.driver.Drag("Screen/Cards", {-100, 0}, 40);  // 150 units per second
  EXPECT_EQ(ContentX(), -100.0f) << "released exactly between the first two cards";
  EXPECT_EQ(Carousel().Select, 0);
  Settle();
  EXPECT_EQ(ContentX(), 0.0f);
  scenic_.driver.Drag("Screen/Cards", {-110, 0}, 40);
  EXPECT_EQ(Carousel().Select, 1) << "past half-way the next card is nearer";
}

TEST_F(CarouselTest, ADragHaltsTheSnap) {
  int begun = 0;
  const auto subscription = Carousel().BeginDrag().Subscribe([&] { ++begun; });
  Carousel().SelectChild(3, 100.0f);  // a slow glide of 6 s
  scenic_.loop.Advance(0.5);
  const float gliding = ContentX();
  EXPECT_LT(gliding, 0.0f);
  EXPECT_GT(gliding, -600.0f);
  scenic_.ui->Events().PointerDown(Center("Screen/Cards"));
  scenic_.ui->Events().PointerMove(Center("Screen/Cards") + Vector2{-4, 0});
  scenic_.ui->Events().PointerMove(Center("Screen/Cards") + Vector2{-12, 0});
  EXPECT_EQ(begun, 1);
  // Read after the moves, because the drag itself may shift the content; from here the held
  // pointer does not move.
  const float held = ContentX();
  scenic_.loop.Advance(0.5);
  EXPECT_EQ(ContentX(), held) << "the glide stopped when the drag began";
  scenic_.ui->Events().PointerUp(Center("Screen/Cards") + Vector2{-12, 0});
}

using WidgetTest = Tests::WidgetTest;

TEST_F(WidgetTest, ABlockedPageScrollIgnoresDragsUntilUnblocked) {
  BuildInScreen(R"({"name": "Shop", "rect": {"size": [300, 300]}, "widgets": [{"type": "Image"},
            {"type": "ControlledScrollRect", "horizontal": false, "vertical": true, "inertia": false}],
            "children": [{"name": "Content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], )"
                R"("pivot": [0.5, 1],
                                                      "size": [300, 900]}}]})");
  const auto y = [&] { return scenic_.driver.Get("Screen/Shop/Content").AnchoredPosition().y; };
  // Two blocks in a row tell a flag from a counter: with a counter, the single unblock below would
  // leave the scroll blocked.
  scenic_.bus->PushEvent(ScenicLogic::Meta::Meta_BlockPageScrollEvent{});
  scenic_.bus->PushEvent(ScenicLogic::Meta::Meta_BlockPageScrollEvent{});
  scenic_.driver.Drag("Screen/Shop", {0, 100});
  EXPECT_EQ(y(), 0.0f);
  scenic_.bus->PushEvent(ScenicLogic::Meta::Meta_UnblockPageScrollEvent{});
  scenic_.driver.Drag("Screen/Shop", {0, 100});
  EXPECT_EQ(y(), 100.0f) << "one unblock undoes any number of blocks";
}

}  // namespace
