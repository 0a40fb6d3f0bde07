// The chapter row's layout, snapping and selection, on a row of plain views (no chapter rules behind them).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Ui/ScrollArea.h"
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"
#include "ScenicLogic/WidgetFixture.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Meta::ChapterSelectWindow::ChapterViewsScrollRectController;

// Views of 256 in a viewport of 256: view i sits at 128 + 256 i, so positions and norms are exact.
class ChapterRow : public Tests::WidgetTest {
 protected:
  // Builds the whole row from JSON and must run first in a test, since row_ is null until then. A
  // test that needs another list of ids calls SetupChapterViews on the same row instead of
  // building a second one.
  void Make(const std::vector<std::string>& ids) {
    BuildInScreen(
        R"({"name": "Row", "rect": {"size": [256, 200]},
            "widgets": [{"type": "Image"}, {"type": "ScrollArea", "content": "Viewport/Content", )"
        R"("viewport": "Viewport",
                         "horizontal": true, "vertical": false, "inertia": false},
                        {"type": "UiActionsNotifier"},
                        {"type": "ChapterViewsScrollRectController", "template": )"
        R"("Viewport/Content/Template"}],
            "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": )"
        R"([0, 0]},
              "widgets": [{"type": "Mask"}],
              "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], )"
        R"("pivot": [0, 0.5],
                                                        "size": [256, 0]},
                "children": [{"name": "Template", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                           "pivot": [0.5, 0.5], "size": [256, 180]},
                              "widgets": [{"type": "ChapterViewController"}]}]}]}]})");
    row_ = &Widget<ChapterViewsScrollRectController>("Screen/Row");
    row_->SetupChapterViews(ids);
    // Subscribed after the first SetupChapterViews, so raised_ holds what the test itself causes.
    // An empty optional in it means that the selection was dropped.
    subscription_ = row_->OnViewSelectionChanged().Subscribe(
        [this](const std::optional<std::string>& id) { raised_.push_back(id); });
  }
  Engine::Ui::ScrollArea& Scroll() { return *row_->ScrollRect(); }
  // The position is the content point to bring to the viewport's middle. With three views the
  // range is 512 and starts at 128, so 400 becomes (400 - 128) / 512 = 0.53125.
  void ScrollToAbsolute(float position) {
    Scroll().SetHorizontalNormalizedPosition(row_->GetNormScrollPosition(position));
  }
  // Frames of `seconds` until the snap is done (at most `frames`); returns the frames run.
  int RunSnap(float seconds, int frames = 100) {
    int run = 0;
    // The cap keeps a snap that does not end from hanging the test. A result equal to `frames` can
    // therefore mean a snap that was cut off, and 0 means that none was running.
    while (row_->IsFinishingScrollingNow() && run < frames) {
      row_->Tick(seconds);
      ++run;
    }
    return run;
  }

  ChapterViewsScrollRectController* row_ = nullptr;
  std::vector<std::optional<std::string>> raised_;
  Engine::Ui::Subscription subscription_;
};

TEST_F(ChapterRow, OneViewHasNoRangeAndSitsCentredByThePaddings) {
  Make({"a"});
  EXPECT_EQ(row_->ScrollRange(), 0.0f);
  // With a range of 0 there is no distance to take a share of, so even a position far outside the
  // row has to give 0.
  EXPECT_EQ(row_->GetNormScrollPosition(5000.0f), 0.0f);
  EXPECT_EQ(row_->ChapterViews().front()->AnchoredPosition().x, 128.0f) << "the viewport's middle";
  row_->SelectChapterViewInstantly("a");
  EXPECT_EQ(row_->SelectedViewChapterId(), std::optional<std::string>("a"));
}

TEST_F(ChapterRow, ARowReusesItsViewsAndHidesThoseBeyondTheIds) {
  Make({"a", "b", "c"});
  ASSERT_EQ(row_->ChapterViews().size(), 3u);
  EXPECT_EQ(row_->ScrollRange(), 512.0f);
  row_->SetupChapterViews({"x", "y"});
  ASSERT_EQ(row_->ChapterViews().size(), 3u) << "no new views for a shorter list";
  // The third view is kept but inactive, so the size of ChapterViews() is the number of views
  // made, not of ids shown. The range follows the ids: (2 - 1) * 256 = 256.
  EXPECT_FALSE(row_->ChapterViews()[2]->ActiveSelf());
  EXPECT_EQ(row_->ScrollRange(), 256.0f);
  row_->SelectChapterViewInstantly("c");
  EXPECT_FALSE(row_->SelectedViewChapterId().has_value()) << "an id not shown selects nothing";
}

TEST_F(ChapterRow, AFastDragCoastsThenSnapsToTheClosestViewInTheSnapTime) {
  Make({"a", "b", "c"});
  ScrollToAbsolute(400.0f);  // nearest: b at 384
  Scroll().SetVelocity({900.0f, 0.0f});
  row_->OnDragEnd();
  // The ticks add up to 0.1 s and leave the speed alone. Inertia is off in the JSON, so the test
  // has to lower the velocity by hand to end the coasting.
  for (int i = 0; i < 5; ++i) row_->Tick(0.02f);
  EXPECT_TRUE(row_->IsFinishingScrollingNow());
  EXPECT_EQ(Scroll().Velocity().x, 900.0f) << "left to coast while faster than 400";
  // Exactly 400 and leftwards checks two things at once: the limit itself counts as slow, and
  // speed is compared by size, not by sign. The tick of zero length then starts the snap without
  // using any of its time, which is why 0.2 s at 0.05 s a frame comes to 4 frames below.
  Scroll().SetVelocity({-400.0f, 0.0f});
  row_->Tick(0.0f);  // slow enough: stopped, and the snap starts
  EXPECT_EQ(Scroll().Velocity().x, 0.0f);
  row_->OnDragEnd();  // a second drag end during the snap is ignored
  EXPECT_EQ(RunSnap(0.05f), 4) << "0.2 s of snapping";
  EXPECT_EQ(row_->SelectedViewChapterId(), std::optional<std::string>("b"));
  EXPECT_NEAR(row_->AbsoluteScrollPosition(), 384.0f, 1e-3f);
  EXPECT_EQ(raised_.back(), std::optional<std::string>("b"));
}

TEST_F(ChapterRow, OnATieTheEarlierViewIsChosen) {
  Make({"a", "b", "c"});
  // 256 lies 128 from both views. The expected norm is that of view a, (128 - 128) / 512 = 0, and
  // not the 0.25 at which the row stands.
  ScrollToAbsolute(256.0f);  // between a (128) and b (384)
  const auto [view, norm] = row_->QueryClosestView();
  EXPECT_EQ(view, row_->ChapterViews()[0]);
  EXPECT_EQ(norm, 0.0f);
}

TEST_F(ChapterRow, ScrollingTenUnitsFromTheSelectionDropsItNineKeepIt) {
  struct Case {
    float away;
    bool kept;
  };
  Make({"a", "b", "c"});
  // View b is centred at 384, so the cases stand at 393, 375, 394 and 374. A distance of exactly
  // 10 already drops the selection, on either side.
  for (const Case c : {Case{9.0f, true}, Case{-9.0f, true}, Case{10.0f, false}, Case{-10.0f, false}}) {
    SCOPED_TRACE(c.away);
    row_->SelectChapterViewInstantly("b");
    // Selecting b may raise events of its own. Clearing them lets the check below demand exactly
    // one event, the empty one of the drop.
    raised_.clear();
    ScrollToAbsolute(384.0f + c.away);
    EXPECT_EQ(row_->SelectedViewChapterId().has_value(), c.kept);
    if (!c.kept) {
      EXPECT_EQ(raised_, (std::vector<std::optional<std::string>>{std::nullopt}));
    }
  }
}

TEST_F(ChapterRow, ViewsScaleWithTheirDistanceFromTheMiddle) {
  Make({"a", "b", "c", "d", "e"});
  row_->SelectChapterViewInstantly("a");
  const auto& views = row_->ChapterViews();
  EXPECT_FLOAT_EQ(views[0]->LocalScale().x, 1.0f);
  // The scale falls in a line from 1 at the middle to 0.7 at 700 units. At 256 units it is 0.7 +
  // 0.3 * (1 - 0.3657), about 0.89; beyond 700 it stays at 0.7, as view 3 shows.
  EXPECT_FLOAT_EQ(views[1]->LocalScale().x, 0.7f + 0.3f * (1.0f - 256.0f / 700.0f));
  EXPECT_FLOAT_EQ(views[3]->LocalScale().x, 0.7f) << "768 away: fully small";
}

}  // namespace
