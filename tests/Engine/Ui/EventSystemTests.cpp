/*
 * Drives the interface through its event system and checks which element a pointer or back press
 * reaches. Elements form trees under roots; draw order, masks, groups and the active state decide
 * what is hit, and a press on a child can bubble up to the button that holds it. Pointer calls act
 * at once, while EndFrame closes a frame: it removes destroyed elements and lets the back key
 * count again. A typical test builds a small UiSystem, sends input by position or path, and reads
 * counters or logs filled by subscriptions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"
#include "EngineTesting/Ui/UiTestDriver.h"

namespace {

using namespace TW::RH::Engine::Ui;
using TW::RH::Common::Vector2;

// A 200 x 200 image centred at `center` on `parent`.
Element& Panel(Element& parent, const std::string& name, Vector2 center) {
  // With both anchors at (0, 0) the position is counted from the parent's corner and the size
  // delta is the full size. The Image gives the pointer something to hit.
  Element& e = parent.AddChild(name);
  e.SetAnchors({0, 0}, {0, 0});
  e.SetAnchoredPosition(center);
  e.SetSizeDelta({200, 200});
  e.Add<Image>();
  return e;
}

struct HitCase {
  const char* name;
  std::function<void(UiSystem&)> change;
  const char* expected;  // nullptr: nothing hit
};

// Two canvases: "Back" (sort 0) with panels A then B, and "Front" (sort 5) with panel C, all covering
// (400, 300). A mask element clips panel M.
TEST(EventSystem, HitTestFollowsDrawOrderGroupsAndMasks) {
  // Left alone, C wins at (400, 300), so a row that expects A or B has to take C out of the way or
  // raise Back above Front.
  const HitCase cases[] = {
      {"higher canvas wins", [](UiSystem&) {}, "C"},
      {"front canvas hidden", [](UiSystem& ui) { ui.Find("Front")->Get<Canvas>()->SetEnabled(false); }, "B"},
      {"front raycaster off",
       [](UiSystem& ui) { ui.Find("Front")->Get<Canvas>()->SetRaycasterEnabled(false); }, "B"},
      {"sort order swapped", [](UiSystem& ui) { ui.Find("Back")->Get<Canvas>()->SetSortOrder(9); }, "B"},
      {"later sibling on top", [](UiSystem& ui) { ui.Find("Front")->SetActive(false); }, "B"},
      {"sibling moved to front",
       [](UiSystem& ui) {
         ui.Find("Front")->SetActive(false);
         ui.Find("Back/A")->SetAsLastSibling();
       },
       "A"},
      {"group lets hits through",
       [](UiSystem& ui) {
         // Both groups are needed: if only Front let the pointer through, the hit would be B.
         ui.Find("Front")->Add<CanvasGroup>().SetBlocksPointer(false);
         ui.Find("Back/B")->Add<CanvasGroup>().SetBlocksPointer(false);
       },
       "A"},
      {"non-interactable group still blocks",
       [](UiSystem& ui) { ui.Find("Front")->Add<CanvasGroup>().SetInteractable(false); }, "C"},
      {"image without hits",
       [](UiSystem& ui) {
         // B is switched off as well, so the element under C is A.
         ui.Find("Front/C")->Get<Image>()->SetPointerHits(false);
         ui.Find("Back/B")->SetActive(false);
       },
       "A"},
      {"child of a mask outside it",
       [](UiSystem& ui) {
         // With Back and C gone, the only image left near the point is M, and the mask cuts it off
         // there.
         ui.Find("Back")->SetActive(false);
         ui.Find("Front/C")->SetActive(false);
         ui.Find("Front/Mask")->SetActive(true);
       },
       nullptr},
      {"nested canvas above its parent's later siblings",
       [](UiSystem& ui) {
         ui.Find("Front")->SetActive(false);
         // Its own canvas makes A draw after the rest of Back, so it beats B although B is the
         // later sibling.
         ui.Find("Back/A")->Add<Canvas>().SetSortOrder(1);
       },
       "A"},
      // A window's own canvas, whatever its sort order, stays in its root's layer.
      {"nested canvas cannot climb over a higher root",
       [](UiSystem& ui) { ui.Find("Back/A")->Add<Canvas>().SetSortOrder(9); }, "C"},
      {"nested canvas cannot sink under a lower root",
       [](UiSystem& ui) { ui.Find("Front/C")->Add<Canvas>().SetSortOrder(-5); }, "C"},
  };
  for (const auto& c : cases) {
    UiSystem ui;
    ui.SetScreen({800, 600});
    Element& back = ui.CreateRoot("Back", 0);
    Panel(back, "A", {400, 300});
    Panel(back, "B", {400, 300});
    Element& front = ui.CreateRoot("Front", 5);
    Panel(front, "C", {400, 300});
    Element& mask = Panel(front, "Mask", {100, 100});
    mask.Add<Mask>();
    mask.Get<Image>()->SetPointerHits(false);
    Panel(mask, "M", {0, 0}).SetAnchoredPosition({300, 200});  // reaches (400, 300), outside the mask
    // Off by default, so that only the row about the mask brings it in.
    mask.SetActive(false);
    c.change(ui);
    // No frame ends between the change and this call, so the hit test must already see the new
    // state.
    Element* hit = ui.Events().Raycast({400, 300});
    if (c.expected == nullptr) {
      EXPECT_EQ(hit, nullptr) << c.name;
    } else {
      // ASSERT leaves the test before a null hit is read through; the remaining rows are then not
      // run.
      ASSERT_NE(hit, nullptr) << c.name;
      EXPECT_EQ(hit->Name(), c.expected) << c.name;
    }
  }
}

// Roots order by their layers; the canvases inside a root order among themselves, after the canvas
// that holds them, whatever their own numbers say.
TEST(EventSystem, LayersKeepNestedCanvasesInsideTheirRoots) {
  UiSystem ui;
  // The roots are created in an order unlike the expected one, so the result has to come from
  // sorting.
  Element& windows = ui.CreateRoot("Windows", SortOrderOf(UiLayer::Windows));
  // Added before GameModes but expected after it, because 100 is greater than 0.
  windows.AddChild("Pause").Add<Canvas>().SetSortOrder(100);
  windows.AddChild("GameModes").Add<Canvas>().SetSortOrder(0);
  Element& hud = ui.CreateRoot("Hud", SortOrderOf(UiLayer::Hud));
  // Has no canvas, so it forms no layer and is absent from the expected list.
  hud.AddChild("Stick");
  // The 500 counts only inside Hud: Card comes after Hud, yet still before Overlay and Windows.
  hud.AddChild("Card").Add<Canvas>().SetSortOrder(500);
  ui.CreateRoot("World", SortOrderOf(UiLayer::World));
  ui.CreateRoot("Overlay", SortOrderOf(UiLayer::HudOverlay))
      .AddChild("Banner")
      .Add<Canvas>()
      .SetSortOrder(110);

  std::vector<std::string> order;
  for (const auto& layer : CollectLayers(ui.Roots())) order.push_back(layer.root->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"World", "Hud", "Card", "Overlay", "Banner", "Windows",
                                             "GameModes", "Pause"}));
}

// The subscriptions capture this, so a fixture must stay where it was built; in a copy they would
// still count into the first object.
struct ButtonFixture {
  UiSystem ui;
  Element* button = nullptr;
  int clicks = 0;
  int disabledClicks = 0;
  Subscription a, b;

  ButtonFixture() {
    ui.SetScreen({800, 600});
    Element& root = ui.CreateRoot("Hud");
    Element& panel = root.AddChild("Panel");
    // Stretched over the whole root, so positions inside Panel equal canvas positions and the
    // button covers x 300 to 500 and y 200 to 400.
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    button = &Panel(panel, "okButton", {400, 300});
    auto& b1 = button->Add<Button>();
    a = b1.OnClick().Subscribe([this] { ++clicks; });
    b = b1.OnClickDisabled().Subscribe([this] { ++disabledClicks; });
    // Sits on the button's centre: the button's corner (300, 200) plus (100, 100) is (400, 300). A
    // press there hits the icon, which draws after the button, and reaches the button by bubbling.
    Panel(*button, "icon", {100, 100}).SetSizeDelta({50, 50});
  }
};

TEST(Buttons, ClicksReachEnabledButtonsAndDisabledOnesReportThem) {
  struct Case {
    const char* name;
    std::function<void(ButtonFixture&)> change;
    const char* target;  // where the press lands
    int clicks, disabledClicks;
  };
  // A button made non-interactable, by itself or by a group above it, still receives the press and
  // reports a disabled click. If it is covered, blocked or inactive, the press does not get to it
  // and neither counter moves.
  const Case cases[] = {
      {"enabled", [](ButtonFixture&) {}, "Hud/Panel/okButton", 1, 0},
      {"press on a child image bubbles up", [](ButtonFixture&) {}, "Hud/Panel/okButton/icon", 1, 0},
      {"not interactable", [](ButtonFixture& f) { f.button->Get<Button>()->SetInteractable(false); },
       "Hud/Panel/okButton", 0, 1},
      {"group above not interactable",
       [](ButtonFixture& f) { f.ui.Find("Hud/Panel")->Add<CanvasGroup>().SetInteractable(false); },
       "Hud/Panel/okButton", 0, 1},
      {"covered by a later panel",
       [](ButtonFixture& f) {
         // Added to Hud after Panel, so it draws over the button. It is not a child of the button,
         // so its presses do not bubble there.
         Panel(*f.ui.Find("Hud"), "blocker", {400, 300});
       },
       "Hud/Panel/okButton", 0, 0},
      {"input blocked", [](ButtonFixture& f) { f.ui.Events().Block(); }, "Hud/Panel/okButton", 0, 0},
      {"blocked then unblocked",
       [](ButtonFixture& f) {
         f.ui.Events().Block();
         f.ui.Events().Unblock();
       },
       "Hud/Panel/okButton", 1, 0},
      {"inactive", [](ButtonFixture& f) { f.button->SetActive(false); }, "Hud/Panel/okButton", 0, 0},
  };
  for (const auto& c : cases) {
    ButtonFixture f;
    c.change(f);
    UiTestDriver driver(f.ui);
    driver.Click(c.target);
    EXPECT_EQ(f.clicks, c.clicks) << c.name;
    EXPECT_EQ(f.disabledClicks, c.disabledClicks) << c.name;
  }
}

TEST(Buttons, PressUpElsewhereOrADragAwayCancelsTheClick) {
  ButtonFixture f;
  auto& events = f.ui.Events();
  events.PointerDown({400, 300});
  // Outside the button, which begins at x 300 and y 200.
  events.PointerUp({50, 50});
  EXPECT_EQ(f.clicks, 0);

  // A small wobble stays a click; the button takes no drags, so a long move still clicks if it ends on it.
  events.PointerDown({400, 300});
  events.PointerMove({404, 302});
  events.PointerUp({404, 302});
  EXPECT_EQ(f.clicks, 1);

  events.PointerDown({400, 300});
  events.Block();  // blocking mid-press drops the press
  // Unblocked before the release, so the missing click can only come from the dropped press and
  // not from a blocked PointerUp.
  events.Unblock();
  events.PointerUp({400, 300});
  EXPECT_EQ(f.clicks, 1);
}

TEST(Buttons, ASecondaryPressReachesPointerDownButNeverClicks) {
  ButtonFixture f;
  auto& down = f.button->Add<PointerEvents>();
  std::vector<PointerButton> buttons;
  Subscription downs = down.OnDown().Subscribe([&](const PointerEvent& e) { buttons.push_back(e.button); });
  auto& events = f.ui.Events();
  events.PointerDown({400, 300}, PointerButton::Right);
  // The release names no button, so the system has to remember that this press was a right one.
  events.PointerUp({400, 300});
  EXPECT_EQ(f.clicks, 0);
  events.PointerDown({400, 300});
  events.PointerUp({400, 300});
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(buttons, (std::vector<PointerButton>{PointerButton::Right, PointerButton::Left}));
}

TEST(Buttons, ClickStreamsFeedTheReactiveOperators) {
  ButtonFixture f;
  double now = 0.0;
  int passed = 0;
  // ThrottleFirst passes one click and drops those that follow within 1.0 on the clock it is
  // given, here the variable now. The clicks at 0.4 and 0.99 fall in the window opened at 0.0 and
  // 1.2 lies past it, so two get through.
  auto throttled =
      TW::RH::Common::Reactive::ThrottleFirst(f.button->Get<Button>()->OnClick().AsObservable(), 1.0, [&] {
        return now;
      }).Subscribe([&](const Unit&) { ++passed; });
  UiTestDriver driver(f.ui);
  for (double t : {0.0, 0.4, 0.99, 1.2}) {
    // Set before the click, since the operator reads the clock when a click arrives.
    now = t;
    driver.Click("Hud/Panel/okButton");
  }
  // The fixture's own subscription is on the stream before throttling and sees each click.
  EXPECT_EQ(f.clicks, 4);
  EXPECT_EQ(passed, 2) << "first clicks of each second";

  // A copied button (a pooled cell, a template instance) starts with no listeners.
  auto copy = f.button->Clone();
  // Presses the copy directly, without a pointer. Had the listeners been copied, the count would
  // go to 5.
  copy->Get<Button>()->Press();
  EXPECT_EQ(f.clicks, 4);
}

TEST(PointerStreams, DownUpEnterExitInOrder) {
  UiSystem ui;
  ui.SetScreen({800, 600});
  Element& star = Panel(ui.CreateRoot("Hud"), "star", {400, 300});
  auto& pointer = star.Add<PointerEvents>();
  std::string log;
  auto s1 = pointer.OnEnter().Subscribe([&](const PointerEvent&) { log += "enter "; });
  auto s2 =
      pointer.OnDown().Subscribe([&](const PointerEvent& e) { log += "down(" + e.pressed->Name() + ") "; });
  auto s3 = pointer.OnUp().Subscribe([&](const PointerEvent&) { log += "up "; });
  auto s4 = pointer.OnExit().Subscribe([&](const PointerEvent&) { log += "exit "; });
  // Starts outside the star, which covers x 300 to 500, so that the next move is an entry. The
  // move to x 410 stays inside and must not log a second one.
  ui.Events().PointerMove({10, 10});
  ui.Events().PointerMove({400, 300});
  ui.Events().PointerMove({410, 300});
  ui.Events().PointerDown({410, 300});
  ui.Events().PointerUp({410, 300});
  ui.Events().PointerMove({10, 10});
  EXPECT_EQ(log, "enter down(star) up exit ");
}

TEST(BackKey, EmitsOncePerFrameAndIgnoresTheInputBlock) {
  UiSystem ui;
  int backs = 0;
  auto subscription = ui.Events().OnBack().Subscribe([&] { ++backs; });
  // Not lifted in this test, so the presses that count do so while input is blocked.
  ui.Events().Block();
  ui.Events().PressBack();
  // Falls in the same frame as the press before it and is dropped; EndFrame lets the next one
  // count.
  ui.Events().PressBack();
  EXPECT_EQ(backs, 1);
  ui.EndFrame();
  ui.Events().PressBack();
  EXPECT_EQ(backs, 2);
  subscription.Dispose();
  ui.EndFrame();
  ui.Events().PressBack();
  EXPECT_EQ(backs, 2);
}

// Takers of the back key over two canvases: "Back" (sort 0) holds the window W with its popup P drawn
// after it; "Front" (sort 5) holds the notice N. Each press goes to the topmost taker that takes it.
TEST(BackKey, TheTopmostTakerInDrawOrderTakesThePressAndTheStreamGetsOnlyWhatNobodyTook) {
  UiSystem ui;
  Element& back = ui.CreateRoot("Back", 0);
  Element& front = ui.CreateRoot("Front", 5);
  Element& window = back.AddChild("W");
  Element& popup = window.AddChild("P");
  Element& notice = front.AddChild("N");
  // Belongs to no root, so it has no place in the draw order.
  Element detached("Detached");
  std::string log;
  // The N taker reads this through a reference on each press, so the test can change its answer
  // without registering it again.
  bool noticeTakes = true;
  int streamed = 0;
  auto stream = ui.Events().OnBack().Subscribe([&] { ++streamed; });
  // Registered in an order unlike the drawing's.
  auto takeNotice = ui.Events().TakeBack([&] { return &notice; },
                                         [&] {
                                           log += "N ";
                                           return noticeTakes;
                                         });
  // The first function names the element that places the taker in the draw order; the second runs
  // on a press and returns whether it took it.
  auto takePopup = ui.Events().TakeBack([&] { return &popup; },
                                        [&] {
                                          log += "P ";
                                          return true;
                                        });
  auto takeWindow = ui.Events().TakeBack([&] { return &window; },
                                         [&] {
                                           log += "W ";
                                           return true;
                                         });
  auto takeDetached = ui.Events().TakeBack([&] { return &detached; },
                                           [&] {
                                             log += "D ";
                                             return false;
                                           });
  // A null element keeps the taker out of the press, so X must not show up in the log.
  auto notAsking = ui.Events().TakeBack([]() -> Element* { return nullptr; },
                                        [&] {
                                          log += "X ";
                                          return true;
                                        });
  // Ending the frame is part of the helper because the back key counts once per frame; without it
  // the second press would be dropped.
  const auto press = [&] {
    log.clear();
    ui.Events().PressBack();
    ui.EndFrame();
    return log;
  };
  EXPECT_EQ(press(), "N ") << "the front canvas is on top";
  noticeTakes = false;
  EXPECT_EQ(press(), "N P ") << "a taker that does not take passes the press down";
  // The taker of P stays registered; the inactive element alone keeps it out, and the press goes
  // on to W.
  popup.SetActive(false);
  EXPECT_EQ(press(), "N W ") << "an inactive element is not asked";
  takeWindow.Dispose();
  EXPECT_EQ(press(), "N D ") << "an element the interface does not hold comes last";
  EXPECT_EQ(streamed, 1) << "only the press nobody took";
  takeNotice.Dispose();
  takeDetached.Dispose();
  // Still registered are P, which is inactive, and X, which names no element, so no taker runs and
  // the stream gets the press.
  EXPECT_EQ(press(), "");
  EXPECT_EQ(streamed, 2);
}

TEST(BackKey, ATakeThatEndsAnotherTakerIsSafeAndThatTakerIsNotAsked) {
  UiSystem ui;
  Element& root = ui.CreateRoot("Root");
  Element& lower = root.AddChild("Lower");
  Element& upper = root.AddChild("Upper");
  int lowerAsked = 0;
  // The comma expression counts the call and then returns true, so if Lower were asked it would
  // take the press and streamed would stay 0.
  TW::RH::Engine::Ui::Subscription takeLower =
      ui.Events().TakeBack([&] { return &lower; }, [&] { return ++lowerAsked, true; });
  auto takeUpper = ui.Events().TakeBack([&] { return &upper; },
                                        [&] {
                                          // Runs while the press is being passed down. Upper draws
                                          // later and is asked first, at a moment when Lower is
                                          // still registered.
                                          takeLower.Dispose();
                                          return false;
                                        });
  int streamed = 0;
  auto stream = ui.Events().OnBack().Subscribe([&] { ++streamed; });
  ui.Events().PressBack();
  EXPECT_EQ(lowerAsked, 0);
  EXPECT_EQ(streamed, 1);
}

TEST(UiSystem, DestroyedElementsGoAtTheEndOfTheFrameAndReleaseThePress) {
  ButtonFixture f;
  f.ui.Events().PointerDown({400, 300});
  f.button->Destroy();
  EXPECT_NE(f.ui.Find("Hud/Panel/okButton"), nullptr) << "still there until the frame ends";
  EXPECT_FALSE(f.button->ActiveInHierarchy());
  f.ui.EndFrame();
  EXPECT_EQ(f.ui.Find("Hud/Panel/okButton"), nullptr);
  // Released where the button was. The press has to be forgotten along with the element, so no
  // click follows.
  f.ui.Events().PointerUp({400, 300});
  EXPECT_EQ(f.clicks, 0);
  EXPECT_FALSE(f.ui.Events().PointerPressed());
}

TEST(UiSystem, ScreenPixelsMapToCanvasUnits) {
  UiSystem ui;
  // With a scale of 2 one canvas unit is two pixels, hence 1600 / 2 = 800 by 1200 / 2 = 600.
  ui.SetScreen({1600, 1200}, 2.0f);
  Element& root = ui.CreateRoot("Hud");
  EXPECT_EQ(root.Size(), Vector2(800, 600));
  // Screen y grows downwards and canvas y upwards, so screen y 0 maps to the canvas top, 600.
  EXPECT_EQ(ui.ScreenToCanvas({0, 0}), Vector2(0, 600));
  EXPECT_EQ(ui.ScreenToCanvas({1600, 1200}), Vector2(800, 0));
  // (123, 456) becomes (61.5, 600 - 228 = 372) and then comes back. These values are exact in
  // floating point, so plain equality works.
  EXPECT_EQ(ui.CanvasToScreen(ui.ScreenToCanvas({123, 456})), Vector2(123, 456));
}

}  // namespace
