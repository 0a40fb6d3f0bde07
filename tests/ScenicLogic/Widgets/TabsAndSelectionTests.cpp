/*
 * Checks tab pages, a star rating row, a switch group and a scale-animated element. Trees are
 * built from JSON and driven by clicks, raw pointer events or direct calls, and the result is read
 * back as visibility flags, sprite names or scale. The tab controller keeps an index with one page
 * and one indicator per tab; the star row follows the pointer until a pick fixes it and Clear
 * releases it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Battle/UI/Common/Active/Implementation/ScaleAnimationActiveUI.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/Implementation/TabsWithButtonsController.h"
#include "ScenicLogic/UI/Common/SelectElement.h"
#include "ScenicLogic/UI/Common/SwitchActiveGroup.h"
#include "ScenicLogic/UI/SelectingGroup.h"
#include "ScenicLogic/WidgetFixture.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Battle::UI::Common::Tabs::Implementation::TabsWithButtonsWithIndicatorController;

// Start goes into the JSON unchecked, so out-of-range values reach the controller. Indicators is
// spliced in as raw JSON and must be a complete array of paths. Only p0 is authored visible.
std::string TabsJson(int start, const std::string& indicators = R"(["Dots/dot"])") {
  return R"({"name": "Tabs", "widgets": [{"type": "TabsWithButtonsWithIndicatorController", )"
         R"("startFromTabNumber": )" +
         std::to_string(start) +
         R"(, "tabs": ["Pages/p0", "Pages/p1", "Pages/p2"], "left": "left", "right": "right",
          "tabsIndicator": )" +
         indicators +
         R"(}],
   "children": [
     {"name": "Pages", "children": [
       {"name": "p0", "widgets": [{"type": "TabView"}]},
       {"name": "p1", "active": false, "widgets": [{"type": "TabView"}]},
       {"name": "p2", "active": false, "widgets": [{"type": "TabView"}]}]},
     {"name": "Dots", "children": [{"name": "dot", "active": false, "widgets": [{"type": "ActiveUI"}]}]},
     {"name": "left", "rect": {"position": [-300, 0], "size": [80, 80]}, "widgets": [{"type": "Image"}, )"
         R"({"type": "Button"}]},
     {"name": "right", "rect": {"position": [300, 0], "size": [80, 80]}, "widgets": [{"type": "Image"}, )"
         R"({"type": "Button"}]}]})";
}

using WidgetTest = Tests::WidgetTest;

class TabsTest : public Tests::WidgetTest {
 protected:
  TabsWithButtonsWithIndicatorController& Tabs() {
    return Widget<TabsWithButtonsWithIndicatorController>("Tabs");
  }
  [[nodiscard]] std::vector<bool> Shown(const std::string& prefix,
                                        const std::vector<std::string>& names) const {
    std::vector<bool> shown;
    for (const auto& name : names) shown.push_back(scenic_.driver.Get(prefix + name).ActiveSelf());
    return shown;
  }
  [[nodiscard]] std::vector<bool> Pages() const { return Shown("Tabs/Pages/", {"p0", "p1", "p2"}); }
  // Only dot is authored; dot_1 and dot_2 are the names the copies get, so these lookups depend on
  // the copying having taken place.
  [[nodiscard]] std::vector<bool> Dots() const { return Shown("Tabs/Dots/", {"dot", "dot_1", "dot_2"}); }
};

TEST_F(TabsTest, TheStartTabIsClampedAndThePagesKeepTheirAuthoredVisibility) {
  const std::pair<int, int> cases[] = {{10, 2}, {-1, 0}, {1, 1}};
  for (const auto& [start, expected] : cases) {
    SCOPED_TRACE(start);
    Build(TabsJson(start));
    EXPECT_EQ(Tabs().CurrentTab(), expected);
    EXPECT_EQ(Tabs().TabCount(), 3);
    // The start tab moves the index and the indicator but not the pages: with tab 2 current, p0 is
    // still the one shown.
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));
    std::vector<bool> dots = {false, false, false};
    dots[static_cast<size_t>(expected)] = true;
    EXPECT_EQ(Dots(), dots) << "the one (hidden) indicator was copied to one per tab";
    // The next round builds another tree with the same name, so this one is destroyed and the loop
    // stepped first.
    scenic_.driver.Get("Tabs").Destroy();
    scenic_.loop.Step();
  }
}

TEST_F(TabsTest, StepsAreClampedAndAtAnEndTheSameTabIsHiddenAndShownAgain) {
  Build(TabsJson(0));
  ASSERT_TRUE(scenic_.driver.Click("Tabs/right"));
  EXPECT_EQ(Tabs().CurrentTab(), 1);
  EXPECT_EQ(Pages(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Dots(), (std::vector<bool>{false, true, false}));
  // The first call goes from 1 to 2, the second is clamped to 2 and repeats the switch on the same
  // page. Hiding has to come before showing, or the page would end up hidden.
  Tabs().GoRightTab();
  Tabs().GoRightTab();
  EXPECT_EQ(Tabs().CurrentTab(), 2);
  EXPECT_EQ(Pages(), (std::vector<bool>{false, false, true})) << "the last tab was hidden and shown again";
  EXPECT_EQ(Dots(), (std::vector<bool>{false, false, true}));
  ASSERT_TRUE(scenic_.driver.Click("Tabs/left"));
  Tabs().GoToTab(-5);
  EXPECT_EQ(Tabs().CurrentTab(), 0);
  EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));
  Tabs().DisableTab(0);
  Tabs().EnableTab(2);
  EXPECT_EQ(Pages(), (std::vector<bool>{false, false, true}));
  Tabs().SetCurrentTab(7);
  EXPECT_EQ(Tabs().CurrentTab(), 2);
}

// Five stars whose sprites light up to the hovered or picked one.
class StarsTest : public Tests::WidgetTest {
 protected:
  // Stars are 100 wide at a pitch of 120, from -120 for star1 to 360 for star5, so they do not
  // overlap and a centre belongs to one star.
  StarsTest() {
    std::string stars;
    for (int i = 1; i <= 5; ++i)
      stars += std::string(i > 1 ? "," : "") + R"({"name": "star)" + std::to_string(i) +
               R"(", "rect": {"position": [)" + std::to_string(-240 + 120 * i) +
               R"(, 0], "size": [100, 100]}, "widgets": [{"type": "Image", "sprite": "star_empty"},
                  {"type": "SelectElement", "hovered": "star_full"}]})";
    Build(R"({"name": "Rating", "widgets": [{"type": "SelectingGroup",
              "elements": ["star1", "star2", "star3", "star4", "star5"]}], "children": [)" +
          stars + "]}");
    // Names are recorded instead of pointers, together with the zero-based index: star4 arrives as
    // 3.
    picked_ = Group().Selected().Subscribe(
        [this](const std::pair<ScenicLogic::UI::Common::SelectElement*, int32_t>& pick) {
          picks_.emplace_back(pick.first->Owner().Name(), pick.second);
        });
  }
  ScenicLogic::UI::SelectingGroup& Group() { return Widget<ScenicLogic::UI::SelectingGroup>("Rating"); }
  // Reads the sprites back as one character per star, so a check covers the unlit stars as well as
  // the lit ones.
  [[nodiscard]] std::string Lit() const {
    std::string lit;
    for (int i = 1; i <= 5; ++i)
      lit += scenic_.driver.Sprite("Rating/star" + std::to_string(i)) == "star_full" ? '*' : '.';
    return lit;
  }
  void HoverStar(int star) { scenic_.ui->Events().PointerMove(Center("Rating/star" + std::to_string(star))); }
  void Press(int star, Engine::Ui::PointerButton button = Engine::Ui::PointerButton::Left) {
    const auto at = Center("Rating/star" + std::to_string(star));
    scenic_.ui->Events().PointerDown(at, button);
    scenic_.ui->Events().PointerUp(at);
  }

  std::vector<std::pair<std::string, int32_t>> picks_;
  Engine::Ui::Subscription picked_;
};

TEST_F(StarsTest, HoveringLightsUpToTheStarAndAPickFreezesTheRow) {
  HoverStar(3);
  EXPECT_EQ(Lit(), "***..");
  scenic_.ui->Events().PointerMove({5000, 5000});
  EXPECT_EQ(Lit(), ".....") << "leaving unlights all";

  Press(4, Engine::Ui::PointerButton::Right);
  EXPECT_EQ(Lit(), "****.") << "the secondary press only hovered it";
  EXPECT_TRUE(picks_.empty()) << "a secondary press picks nothing";
  EXPECT_EQ(Group().SelectedIndex(), -1);
  EXPECT_EQ(Group().Current(), nullptr);

  Press(4);
  EXPECT_EQ(picks_, (std::vector<std::pair<std::string, int32_t>>{{"star4", 3}}));
  EXPECT_EQ(Group().SelectedIndex(), 3);
  EXPECT_EQ(Group().Current()->Owner().Name(), "star4");
  // Hovering star 1 would cut the row to one star, and leaving would clear it; both have to be
  // ignored now.
  HoverStar(1);
  scenic_.ui->Events().PointerMove({5000, 5000});
  EXPECT_EQ(Lit(), "****.") << "after a pick hovering changes nothing";

  // The freeze holds back hovering only; another press still replaces the pick, here with a lower
  // one.
  Press(2);
  EXPECT_EQ(Lit(), "**...");
  EXPECT_EQ(Group().SelectedIndex(), 1);
  // Clear drops the pick and the freeze together; -1 stands for no selection.
  Group().Clear();
  EXPECT_EQ(Lit(), ".....");
  EXPECT_EQ(Group().SelectedIndex(), -1);
  HoverStar(5);
  EXPECT_EQ(Lit(), "*****") << "after Clear hovering lights again";
  Group().AllHover(nullptr, true);
  EXPECT_EQ(Lit(), ".....") << "an element outside the row only resets";
}

TEST_F(WidgetTest, ASwitchGroupShowsOneListAndHidesTheOther) {
  Build(R"({"name": "Offer", "widgets": [{"type": "SwitchActiveGroup", "enabledObjects": ["premium", "badge"],
            "disabledObjects": ["free"]}],
            "children": [{"name": "premium"}, {"name": "badge"}, {"name": "free"}]})");
  auto& group = Widget<ScenicLogic::UI::Common::SwitchActiveGroup>("Offer");
  // The elements start visible, so true proves that free gets hidden and false that it comes back.
  for (const bool on : {true, false}) {
    group.SetActive(on);
    EXPECT_EQ(scenic_.driver.Get("Offer/premium").ActiveSelf(), on);
    EXPECT_EQ(scenic_.driver.Get("Offer/badge").ActiveSelf(), on);
    EXPECT_EQ(scenic_.driver.Get("Offer/free").ActiveSelf(), !on);
  }
}

TEST_F(WidgetTest, AScaleAnimatedElementEndsWhereTheLastCallAsked) {
  Build(R"({"name": "Badge", "rect": {"scale": [0, 0]}, "widgets": [{"type": "ScaleAnimationActiveUI",
            "showParameters": {"scale": 1, "duration": 0.2}, "hideParameters": {"scale": 0, "duration": )"
        R"(0.1}}]})");
  auto& badge =
      Widget<ScenicLogic::Battle::UI::Common::Active::Implementation::ScaleAnimationActiveUI>("Badge");
  badge.SetIsActive(true);
  scenic_.loop.Advance(0.1);
  const float midway = scenic_.driver.Get("Badge").LocalScale().x;
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
  EXPECT_TRUE(badge.IsActive());
  badge.Hide();
  // IsActive answers with the last request, not with what is on screen: it is already false while
  // the element is still scaled up.
  EXPECT_FALSE(badge.IsActive());
  // 0.3 s covers the 0.1 s hide and the 0.1 s left of the show, so a show still running would have
  // ended at scale 1.
  scenic_.loop.Advance(0.3);
  EXPECT_EQ(scenic_.driver.Get("Badge").LocalScale().x, 0.0f) << "the show did not win over the later hide";
  // Hiding works through the scale alone; the element itself stays active.
  EXPECT_TRUE(scenic_.driver.Get("Badge").ActiveSelf());
}

}  // namespace
