// The achievement rows and the list's own rules: what a row shows for a tier in progress, reached and
// completed, the order of event challenges, and the reward icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Slider.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsViewController.h"
#include "ScenicLogic/Localization/DeviceLanguage.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::HubWindows {
namespace {

namespace W = ScenicLogic::Battle::UI::WindowManagement::Windows;
using CoreLogic::Currency::CurrencyType;

// Builds a row's data from two amounts and two flags. Id stays unset, so a test that reads it has
// to fill it in first. The fixed reward of 20 is what the row later prints as "x20", and a
// required amount of 100 gives the text "Defeat 100 monsters".
W::AchievementViewHolder Holder(int64_t current, int64_t required, bool taken = false,
                                bool completed = false) {
  W::AchievementViewHolder holder;
  holder.CurrentAmount = current;
  holder.RequiredAmount = required;
  holder.IsRewardTaken = taken;
  // Availability looks at the amounts alone, so a taken tier at 10 of 10 has both flags set. Code
  // that sorts or draws these holders has to let the taken flag win.
  holder.IsRewardAvailable = current >= required;
  holder.IsCompleted = completed;
  holder.RewardAmount = 20;
  holder.Description = "Defeat " + std::to_string(required) + " monsters";
  return holder;
}

// One list with a single authored row, built under a screen. The row is reached both as a widget
// through row_ and by its path, so renaming a child in the layout means changing the paths in the
// tests as well.
class AchievementViews : public WidgetTest {
 protected:
  AchievementViews() {
    scenic_.AddLocalization(ScenicLogic::Localization::DeviceLanguage::English);
    // Both currency pairs name the sprite "Hard", while the festival icon has a name of its own.
    // That lets the icon test tell a festival icon taken from its own field from one looked up in
    // the pairs.
    BuildInScreen(R"({"name": "List", "widgets": [{"type": "AchievementsViewController", "scroll": "",
        "iconItems": "Settings/ItemIcons", "festivalCurrencyIcon": "Festival_currency",
        "recurringCurrencyIcon": "RecurringEvent_currency", "items": ["Row"],
        "spritesByCurrencyTypes": [{"CurrencyType": "Hard", "Sprite": "Hard"}, {"CurrencyType": )"
                  R"("FestivalCurrency", "Sprite": "Hard"}]}],
      "children": [{"name": "Row", "widgets": [{"type": "Image"}, {"type": "AchievementView", )"
                  R"("rewardIcon": "icon",
        "rewardText": "reward", "notCompletedTitle": "title", "completedTitle": "doneTitle", "getButton": )"
                  R"("get",
        "progressSlider": "progress", "progressText": "progress/text", "activeAchievementObjects": )"
                  R"(["progress", "get"],
        "inactiveAchievementObjects": ["done"], "completionColorizingObjects": [""]}],
        "children": [{"name": "icon", "widgets": [{"type": "Image"}]}, {"name": "reward", "widgets": )"
                  R"([{"type": "Text"}]},
          {"name": "title", "widgets": [{"type": "Text"}]}, {"name": "doneTitle", "widgets": [{"type": )"
                  R"("Text"}]},
          {"name": "done"}, {"name": "get", "widgets": [{"type": "Image"}, {"type": "CanvasGroup"}, )"
                  R"({"type": "Button"}]},
          {"name": "progress", "widgets": [{"type": "Slider"}], "children": [{"name": "text", "widgets": )"
                  R"([{"type": "Text"}]}]}]}]})");
    list_ = &Widget<W::AchievementsViewController>("Screen/List");
    list_->Use({});
    list_->SubscribeAchievementViews();
    row_ = &Widget<W::AchievementView>("Screen/List/Row");
  }
  // Reads the object's own flag and not its parents', so a child of a hidden object can still
  // count as active.
  [[nodiscard]] bool Active(const std::string& path) const { return scenic_.driver.Get(path).ActiveSelf(); }
  [[nodiscard]] std::string Text(const std::string& path) const { return scenic_.driver.Text(path); }

  W::AchievementsViewController* list_ = nullptr;
  W::AchievementView* row_ = nullptr;
};

// The states are applied to one row in sequence and the order matters: the completed step checks
// text that the step before it wrote.
TEST_F(AchievementViews, ARowShowsItsTierInProgressReachedOrCompleted) {
  const std::string row = "Screen/List/Row";
  row_->UpdateState(Holder(30, 100));
  EXPECT_EQ(Text(row + "/progress/text"), "30/100");
  // Short of the goal the claim button stays on screen, but it takes no press and is drawn at the
  // reduced alpha.
  EXPECT_FALSE(Widget<Engine::Ui::Button>(row + "/get").IsInteractable());
  EXPECT_FLOAT_EQ(Widget<Engine::Ui::CanvasGroup>(row + "/get").Alpha(),
                  W::AchievementView::kUnavailableClaimAlpha);

  row_->UpdateState(Holder(150, 100));
  // The text shows the raw amounts even past the goal, while the bar stops at full: 150 of 100
  // reads "150/100", yet the slider stands at 1.0 and not 1.5.
  EXPECT_EQ(Text(row + "/progress/text"), "150/100");
  EXPECT_FLOAT_EQ(Widget<Engine::Ui::Slider>(row + "/progress").NormalizedValue(), 1.0f) << "a full bar";
  EXPECT_TRUE(Widget<Engine::Ui::Button>(row + "/get").IsInteractable());
  EXPECT_FLOAT_EQ(Widget<Engine::Ui::CanvasGroup>(row + "/get").Alpha(), 1.0f);
  EXPECT_EQ(Text(row + "/reward"), "x20");
  EXPECT_EQ(Text(row + "/title"), "Defeat 100 monsters");
  EXPECT_FLOAT_EQ(Widget<Engine::Ui::Image>(row).GetColor().a, 1.0f);

  // The last tier paid: completed, with its claim button among the objects it hides.
  row_->UpdateState(Holder(200, 200, true, true));
  EXPECT_TRUE(Active(row + "/doneTitle"));
  EXPECT_FALSE(Active(row + "/title"));
  EXPECT_TRUE(Active(row + "/done"));
  EXPECT_FALSE(Active(row + "/get"));
  EXPECT_FLOAT_EQ(Widget<Engine::Ui::Image>(row).GetColor().a, 0.8f);
  // The holder says 200 of 200, so "200/200" here would mean that the completed branch had started
  // to write the progress text.
  EXPECT_EQ(Text(row + "/progress/text"), "150/100") << "the progress is left as it was";

  // An event challenge capped at its goal, and taken: shown in progress colours but done.
  row_->UpdateState(Holder(10, 10, true, false));
  // Taken is true and completed is false here, which shows that the titles are switched by
  // IsCompleted and not by IsRewardTaken.
  EXPECT_FALSE(Active(row + "/doneTitle")) << "not completed while the goal has no tier after it";
  EXPECT_EQ(Text(row + "/progress/text"), "10/10");

  // An empty optional means there is no tier to show, and the row hides its whole object.
  row_->UpdateState(std::nullopt);
  EXPECT_FALSE(Active(row));
}

TEST_F(AchievementViews, EventChallengesListAvailableThenInProgressThenTakenEachInSourceOrder) {
  // The three states are interleaved in the source, so the expected result needs both the grouping
  // and a stable order inside each group.
  std::vector<W::AchievementViewHolder> holders;
  const struct {
    const char* id;
    int64_t current, required;
    bool taken;
  } source[] = {{"taken_a", 10, 10, true},   {"progress_a", 3, 10, false}, {"available_a", 10, 10, false},
                {"progress_b", 0, 5, false}, {"available_b", 7, 5, false}, {"taken_b", 5, 5, true}};
  for (const auto& s : source) {
    // The taken flag is passed as completed too, so the two taken entries carry both. Their
    // amounts also make them available, and they still have to come last.
    W::AchievementViewHolder holder = Holder(s.current, s.required, s.taken, s.taken);
    holder.Id = s.id;
    holders.push_back(holder);
  }
  std::vector<std::string> order;
  for (const auto& holder : W::AchievementsViewController::SortEventAchievements(holders))
    order.push_back(*holder.Id);
  EXPECT_EQ(order, (std::vector<std::string>{"available_a", "available_b", "progress_a", "progress_b",
                                             "taken_a", "taken_b"}));
}

TEST_F(AchievementViews, TheFestivalCurrencyShowsTheFestivalIconWhateverThePairsSay) {
  list_->SetupQuests();  // takes the icon sheet
  const std::string festival = list_->GetIcon(CurrencyType::FestivalCurrency);
  const std::string hard = list_->GetIcon(CurrencyType::Hard);
  EXPECT_FALSE(festival.empty());
  EXPECT_FALSE(hard.empty());
  // The pair for the festival currency points at the same sprite as Hard, so equal icons would
  // mean that the pair had been used.
  EXPECT_NE(festival, hard);
  EXPECT_NE(list_->GetIcon(CurrencyType::RecurringCurrency), festival);
  EXPECT_EQ(list_->GetIcon(CurrencyType::Soft), "") << "no pair, no icon";
}

}  // namespace
}  // namespace TW::RH::Tests::HubWindows
