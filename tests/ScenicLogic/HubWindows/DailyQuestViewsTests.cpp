// The daily quests window's pieces on quests and chests of their own: the rows reused, made from the
// first and hidden, their order and looks, the chests' places on the bar, what a press on a chest does,
// and the punch of the opened chests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/DailyQuests/DailyQuest.h"
#include "CoreLogic/DailyQuests/Progress/DailyQuestProgress.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AnimatedRewardItemsController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestViews.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestsWindow.h"
#include "ScenicLogic/Common/UI/ErrorController.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::HubWindows {
namespace {

namespace DQ = CoreLogic::DailyQuests;
namespace W = ScenicLogic::Battle::UI::WindowManagement::Windows;
using DQ::Progress::RewardStatus;

// A quest whose state follows from its numbers. The fields are open so that a test can move the
// progress on and set up the list again with the same object.
struct Quest final : DQ::IDailyQuest {
  Quest(int32_t index, int64_t current, int64_t required, bool taken = false, int32_t experience = 25)
      : index_(index), current_(current), required_(required), taken_(taken), experience_(experience) {}
  [[nodiscard]] int32_t Index() const override { return index_; }
  [[nodiscard]] bool IsCompleted() const override { return current_ >= required_; }
  // Reached and claimable are different things: 10 of 10 is claimable until it is taken, and then
  // it stays completed without being available.
  [[nodiscard]] bool IsRewardAvailable() const override { return IsCompleted() && !taken_; }
  [[nodiscard]] bool IsRewardTaken() const override { return taken_; }
  [[nodiscard]] int64_t RequiredAmount() const override { return required_; }
  [[nodiscard]] int64_t CurrentAmount() const override { return current_; }
  [[nodiscard]] const std::string& Description() const override { return description_; }
  [[nodiscard]] int32_t RewardExperience() const override { return experience_; }
  [[nodiscard]] CoreLogic::Tasks::TaskType TaskType() const override { return {}; }

  int32_t index_;
  int64_t current_;
  int64_t required_;
  bool taken_;
  int32_t experience_;
  // A localization key and not display text. With the English table the rows show it as "Defeat 10
  // monsters".
  std::string description_ = "DailyQuest_kill_monsters_10";
};

// Here the status is stored and not worked out from the experience, so a test can put a chest in
// any state whatever the bar's total is.
struct Chest final : DQ::Progress::IProgressReward {
  Chest(int32_t experience, RewardStatus status) : experience_(experience), status_(status) {}
  [[nodiscard]] RewardStatus Status() const override { return status_; }
  [[nodiscard]] int32_t RequiredExperience() const override { return experience_; }
  int32_t experience_;
  RewardStatus status_;
};

// The layout of one quest row, numbered by its index. The names Row0 to Row2 have to agree with
// the list's "items" paths in the fixture, and the child names with the paths the tests read.
std::string Row(int i) {
  return R"({"name": "Row)" + std::to_string(i) +
         R"(", "widgets": [{"type": "Image"}, {"type": "QuestItem",
      "experienceText": "exp", "notCompletedTitle": "title", "completedTitle": "doneTitle", "getButton": )"
         R"("get",
      "goOverButton": "go", "progressSlider": "progress", "progressText": "progress/text",
      "activeQuestObjects": ["progress"], "inactiveQuestObjects": ["done"], )"
         R"("completionColorizingObjects": ["", "exp"]}],
    "children": [{"name": "exp", "widgets": [{"type": "Text"}]}, {"name": "title", "widgets": [{"type": )"
         R"("Text"}]},
      {"name": "doneTitle", "widgets": [{"type": "Text"}]}, {"name": "done"},
      {"name": "get", "widgets": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "go", "widgets": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "progress", "widgets": [{"type": "Slider"}], "children": [{"name": "text", "widgets": )"
         R"([{"type": "Text"}]}]}]})";
}

// The anchors and the offset of 3 and 5 are chosen to be recognisable: placing a chest moves only
// its horizontal anchors, and the test checks that the rest survives. The "box" child is the part
// that the punch animates.
std::string ChestJson(int i) {
  return R"({"name": "Chest)" + std::to_string(i) +
         R"(", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [3, 5],
      "size": [40, 40]}, "widgets": [{"type": "Image"}, {"type": "Button"}, {"type": "RewardItem", )"
         R"("button": "",
      "container": "box", "closedChest": "box/closed", "openedChest": "box/opened", "expText": "exp"}],
    "children": [{"name": "box", "children": [{"name": "closed", "widgets": [{"type": "Image"}]},
      {"name": "opened", "widgets": [{"type": "Image"}]}]}, {"name": "exp", "widgets": [{"type": )"
         R"("Text"}]}]})";
}

// Holds the quest list and the reward bar side by side. Three rows but only one chest are
// authored, so the list has to make rows from the fourth quest on and the bar has to make chests
// from the second on.
class DailyQuestViews : public WidgetTest {
 protected:
  DailyQuestViews() {
    // Kept in a field because the list is given the same manager below.
    localization_ = scenic_.AddLocalization(ScenicLogic::Localization::DeviceLanguage::English);
    BuildInScreen(R"({"name": "List", "widgets": [{"type": "QuestsListController", "scroll": "Scroll",
        "items": ["Scroll/Viewport/Content/Row0", "Scroll/Viewport/Content/Row1", )"
                  R"("Scroll/Viewport/Content/Row2"]}],
      "children": [{"name": "Scroll", "widgets": [{"type": "ScrollArea", "content": "Viewport/Content", )"
                  R"("viewport": "Viewport"}],
        "children": [{"name": "Viewport", "children": [{"name": "Content", "children": [)" +
                  Row(0) + "," + Row(1) + "," + Row(2) +
                  R"(]}]}]}]},
      {"name": "Bar", "rect": {"size": [500, 30]}, "widgets": [{"type": "RewardsProgressController", )"
                  R"("errorController": "Error",
        "items": ["Chest0"]}, {"type": "AnimatedRewardItemsController"}],
       "children": [)" +
                  ChestJson(0) +
                  R"(, {"name": "Error", "widgets": [{"type": "Canvas"}, {"type": "CanvasGroup"},
         {"type": "RewardErrorController"}]}]})");
    list_ = &Widget<W::QuestsListController>("Screen/List");
    list_->Inject(localization_);
    bar_ = &Widget<W::RewardsProgressController>("Screen/Bar");
    bar_->Inject();
    // The chest animation sits on the same object as the bar and runs on the fixture's tweens,
    // which is why advancing the fixture's loop moves it.
    Widget<W::AnimatedRewardItemsController>("Screen/Bar").Use(scenic_.tweens);
  }
  // The parent of the authored rows and of the made ones, so its child count shows how many rows
  // exist, hidden ones included.
  [[nodiscard]] Engine::Ui::Element& Content() const {
    return scenic_.driver.Get("Screen/List/Scroll/Viewport/Content");
  }
  // A path that does not exist counts as inactive and does not reach Get, so false can mean either
  // hidden or absent.
  [[nodiscard]] bool Active(const std::string& path) const {
    return scenic_.driver.Exists(path) && scenic_.driver.Get(path).ActiveSelf();
  }

  std::shared_ptr<ScenicLogic::Localization::LocalizationManager> localization_;
  W::QuestsListController* list_ = nullptr;
  W::RewardsProgressController* bar_ = nullptr;
};

// Grows the list from three rows to five, shrinks it to two and grows it again, checking that rows
// are kept and reused throughout.
TEST_F(DailyQuestViews, RowsAreReusedMadeFromTheFirstAndHiddenWhenTheListShrinks) {
  std::vector<Quest> quests{{1, 0, 10}, {2, 0, 10}, {3, 0, 10}, {4, 0, 10}, {5, 0, 10}};
  std::vector<const DQ::IDailyQuest*> five;
  // The rows keep these pointers, so the vector of quests must not grow once they have been taken.
  for (const Quest& quest : quests) five.push_back(&quest);
  list_->SetupQuests(five);
  ASSERT_EQ(Content().ChildCount(), 5u) << "two rows made under the scroll content";
  EXPECT_EQ(list_->Items().size(), 5u);
  // Rows take the quests in the order given, compared by address and not by content.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(list_->Items()[i]->Quest(), five[i]);
  EXPECT_TRUE(Content().Child(4).ActiveSelf());
  list_->SetupQuests({five[0], five[1]});
  EXPECT_EQ(Content().ChildCount(), 5u) << "no row is destroyed";
  int shown = 0;
  for (size_t i = 0; i < 5; ++i) shown += Content().Child(i).ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 2) << "three rows hidden";

  // A made row claims through the list, as the authored ones do.
  quests[3].current_ = 10;
  // Quest 4 is now claimable but stays in the fourth row: the list does not sort what it is given.
  // That row is the first one made from a copy, so the press tests a row that was not authored.
  list_->SetupQuests(five);
  std::vector<int32_t> claimed;
  auto claims = list_->GetRewardRequest.Connect(
      [&](const DQ::IDailyQuest& quest) { claimed.push_back(quest.Index()); });
  scenic_.driver.Press(Content().Child(3).Path() + "/get");
  // The claim carries the quest's own index, 4, and not the row's position, 3.
  EXPECT_EQ(claimed, std::vector<int32_t>{4});
}

// The state outranks the index: takenLow has the lowest index of all and still comes after the
// quests in progress.
TEST_F(DailyQuestViews, ClaimableQuestsComeFirstThenThoseInProgressThenTheTakenOnesEachByIndex) {
  const Quest takenLow{1, 10, 10, true};
  const Quest progressLow{2, 3, 10};
  const Quest claimableHigh{5, 10, 10};
  const Quest progressHigh{4, 0, 10};
  const Quest claimableLow{3, 12, 10};
  // The null entry checks that the comparer accepts a missing quest and puts it last, since the
  // sort passes it in like the others.
  std::vector<const DQ::IDailyQuest*> quests{&takenLow,      nullptr,       &progressLow,
                                             &claimableHigh, &progressHigh, &claimableLow};
  std::stable_sort(quests.begin(), quests.end(), W::CompletionQuestComparer{});
  EXPECT_EQ(quests, (std::vector<const DQ::IDailyQuest*>{&claimableLow, &claimableHigh, &progressLow,
                                                         &progressHigh, &takenLow, nullptr}));
  // An element must not come before itself. Standard sorting relies on this, and a comparer that
  // breaks it makes the sort undefined.
  EXPECT_FALSE(W::CompletionQuestComparer{}(&takenLow, &takenLow));
}

TEST_F(DailyQuestViews, ARowShowsItsQuestsStateAndProgress) {
  const std::string row = "Screen/List/Scroll/Viewport/Content/Row0";
  // One state of a quest and what the row should show for it. The two titles and the done mark
  // follow from completedTitle, so they need no fields of their own.
  struct Case {
    const char* name;
    Quest quest;
    bool completedTitle;
    bool go;
    bool get;
    float alpha;
    std::string progress;
  };
  // The three cases go through the same row one after another, so each also checks that the
  // objects shown by the case before are switched off again.
  for (const Case& c : {Case{"in progress", {1, 3, 10}, false, true, false, 1.0f, "3/10"},
                        Case{"reached, not claimed", {1, 10, 10}, false, false, true, 1.0f, "10/10"},
                        Case{"taken", {1, 10, 10, true}, true, false, false, 0.8f, "10/10"}}) {
    SCOPED_TRACE(c.name);
    list_->SetupQuests({&c.quest});
    EXPECT_EQ(Widget<Engine::Ui::Text>(row + "/exp").Value(), "x25");
    EXPECT_EQ(Active(row + "/doneTitle"), c.completedTitle);
    EXPECT_EQ(Active(row + "/title"), !c.completedTitle);
    EXPECT_EQ(Widget<Engine::Ui::Text>(row + (c.completedTitle ? "/doneTitle" : "/title")).Value(),
              "Defeat 10 monsters");
    // An unfinished quest offers the go button and a reached one the claim button. A taken quest
    // offers neither.
    EXPECT_EQ(Active(row + "/go"), c.go);
    EXPECT_EQ(Active(row + "/get"), c.get);
    EXPECT_EQ(Active(row + "/done"), c.completedTitle);
    EXPECT_EQ(Active(row + "/progress"), !c.completedTitle);
    EXPECT_FLOAT_EQ(Widget<Engine::Ui::Image>(row).GetColor().a, c.alpha);
    EXPECT_EQ(Widget<Engine::Ui::Text>(row + "/progress/text").Value(), c.progress)
        << "a taken quest keeps its last";
  }
}

// A chest's place is its experience divided by the bar's total, written to both horizontal
// anchors: 40 of 100 gives 0.4, and 100 of 100 gives the far end.
TEST_F(DailyQuestViews, ChestsSitAtTheirShareOfTheBarAndAnEmptyBarPutsThemAtItsStart) {
  const Chest forty{40, RewardStatus::Closed};
  const Chest hundred{100, RewardStatus::Closed};
  bar_->SetupRewards({&forty, &hundred}, 100);
  ASSERT_EQ(bar_->Items().size(), 2u) << "one chest made beside the first";
  EXPECT_FLOAT_EQ(bar_->Items()[0]->Owner().AnchorMin().x, 0.4f);
  EXPECT_FLOAT_EQ(bar_->Items()[0]->Owner().AnchorMax().x, 0.4f);
  EXPECT_FLOAT_EQ(bar_->Items()[0]->Owner().AnchorMin().y, 0.5f) << "the vertical anchors stay";
  EXPECT_EQ(bar_->Items()[0]->Owner().AnchoredPosition(), (TW::RH::Common::Vector2{3.0f, 5.0f}));
  EXPECT_FLOAT_EQ(bar_->Items()[1]->Owner().AnchorMin().x, 1.0f);
  EXPECT_EQ(Widget<Engine::Ui::Text>("Screen/Bar/Chest0/exp").Value(), "40");
  // A total of 0 would mean dividing by zero. The expected place is then the start of the bar, a
  // plain 0.
  bar_->SetupRewards({&forty}, 0);
  EXPECT_FLOAT_EQ(bar_->Items()[0]->Owner().AnchorMin().x, 0.0f);
  EXPECT_FALSE(bar_->Items()[1]->Owner().ActiveSelf()) << "a surplus chest is hidden";
}

// Takes one chest through its three states and clicks it in each. The handler collects the
// requests, so the list staying empty shows that the first two clicks ask for nothing.
TEST_F(DailyQuestViews, AClosedChestPlaysTheHintACollectedOneNothingAndAnOpenedOneAsksForItsReward) {
  // Game time stands still for the whole test, so a hint that ran on scaled time would never end.
  scenic_.world.GetTime().SetTimeScale(0.0f);  // under the paused window
  Chest chest{20, RewardStatus::Closed};
  bar_->SetupRewards({&chest}, 100);
  std::vector<const DQ::Progress::IProgressReward*> asked;
  auto requests =
      bar_->TakeRewardRequest.Connect([&](const DQ::Progress::IProgressReward& r) { asked.push_back(&r); });
  auto& hint = Widget<ScenicLogic::Common::UI::RewardErrorController>("Screen/Bar/Error");
  ASSERT_TRUE(scenic_.driver.Click("Screen/Bar/Chest0"));
  EXPECT_TRUE(hint.IsPlaying());
  EXPECT_TRUE(asked.empty());
  scenic_.loop.Advance(1.0);
  EXPECT_FALSE(hint.IsPlaying()) << "the hint plays on real time";

  chest.status_ = RewardStatus::Collected;
  // Reads the status again from the chest it was already given, so the bar needs no new setup
  // after a change. A collected chest keeps the opened picture.
  bar_->UpdateRewards();
  EXPECT_TRUE(Active("Screen/Bar/Chest0/box/opened"));
  EXPECT_FALSE(Active("Screen/Bar/Chest0/box/closed"));
  ASSERT_TRUE(scenic_.driver.Click("Screen/Bar/Chest0"));
  // The first hint had already ended, so this shows that the click did not start another.
  EXPECT_FALSE(hint.IsPlaying());
  EXPECT_TRUE(asked.empty());

  chest.status_ = RewardStatus::Opened;
  bar_->UpdateRewards();
  ASSERT_TRUE(scenic_.driver.Click("Screen/Bar/Chest0"));
  // Compares addresses: the request hands over the very chest passed to SetupRewards, not a copy.
  EXPECT_EQ(asked, std::vector<const DQ::Progress::IProgressReward*>{&chest});
}

// Samples the punch animation at fixed moments with game time stopped. Only the first chest is
// authored, so the movement of the third also shows that made chests take part.
TEST_F(DailyQuestViews, OpenedChestsPunchOneAfterAnotherAfterTheStartDelayAndRestAfterTheLoopStops) {
  scenic_.world.GetTime().SetTimeScale(0.0f);
  const Chest first{20, RewardStatus::Opened};
  const Chest closed{40, RewardStatus::Closed};
  const Chest second{60, RewardStatus::Opened};
  bar_->SetupRewards({&first, &closed, &second}, 100);
  // A chest counts as moved when its box differs from rest in scale or rotation, so the check does
  // not depend on the exact shape of the punch.
  const auto moved = [this](size_t chest) {
    const auto& box = *bar_->Items()[chest]->Owner().Find("box");
    return box.LocalScale() != TW::RH::Common::Vector3(1.0f) || box.Rotation() != 0.0f;
  };
  // The start delay ends between 0.40 and 0.50. The first chest is moving at 0.50 and 1.00 and at
  // rest by 1.30, and only then does the other opened one move, at 1.40 and 1.90.
  const struct {
    double at;
    bool first, second;
  } moments[] = {{0.40, false, false}, {0.50, true, false}, {1.00, true, false},
                 {1.30, false, false}, {1.40, false, true}, {1.90, false, true}};
  double now = 0.0;
  for (const auto& m : moments) {
    SCOPED_TRACE(m.at);
    // The moments are absolute but Advance takes a step, so each one moves on by the difference:
    // from 0.40 to 0.50 is a step of 0.10.
    scenic_.loop.Advance(m.at - now);
    now = m.at;
    EXPECT_EQ(moved(0), m.first);
    EXPECT_FALSE(moved(1)) << "a closed chest never punches";
    EXPECT_EQ(moved(2), m.second);
  }
  // The loop starts again from its first pause, without the start delay.
  scenic_.loop.Advance(2.5 - now);
  EXPECT_TRUE(moved(0));
  // Closing has two effects, checked in turn: the boxes go back to rest at once, even in the
  // middle of a punch, and a further second of time does not set them moving again.
  bar_->OnClose();
  EXPECT_FALSE(moved(0));
  EXPECT_FALSE(moved(2));
  scenic_.loop.Advance(1.0);
  EXPECT_FALSE(moved(0)) << "stopped";
}

}  // namespace
}  // namespace TW::RH::Tests::HubWindows
