// The battle HUD's linear quest tracker and the recurring-events character of the first stage, through
// the test loop from a new save: the tracker shows the line's first goal, turns into its reward button
// once the goal is reached (only after a running pop-in and its idle), pays on a tap, brings the next
// goal and follows a language change; the character shows at the events' level with its badge, opens
// the events window when the hero walks in, lights the badge for a goal reached away from it and puts
// it out when the event ends. The two panels' animations are also sampled step by step on their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/LinearQuests/State/LinearQuestsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringInGameEvents.h"
#include "Engine/Ui/Graphic.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Festivals/RecurringEventController.h"
#include "ScenicLogic/Battle/RecurringEvents/RecurringEventsNPC.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestRewardView.h"
#include "ScenicLogic/Battle/UI/Controllers/LinearQuests/LinearQuestView.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/WidgetFixture.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Battle::RecurringEvents::RecurringEventsNPC;

// Both panels are addressed by adding a child path to this, such as "/Goal" or "/Reward/Amount",
// so the tests depend on the names of the tracker's children as well as on its own path.
const std::string kTracker = Tests::WindowPaths::BattleHud::kLinearQuests;

// These tests read the tracker through the UI driver but advance quests and events through the
// event bus and the services, so no fight has to be played to reach a goal.
class LinearQuestTrackerPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] TW::RH::Engine::Ui::UiTestDriver Ui() const {
    return TW::RH::Engine::Ui::UiTestDriver(host_->Ui());
  }
  // Puts one kill event per count straight on the event bus, with no enemy in the world. The
  // linear quest and the recurring event are both advanced this way, so a kill meant for one may
  // count for the other too.
  void Kill(const std::string& enemy, int count) {
    for (int i = 0; i < count; ++i)
      Service<CL::Events::EventManager>()->PushEvent(
          CL::BattleLogic::Events::MonsterKilledEvent(enemy, false, false));
  }
  // The first check on the character is made while IsActive() is still false, so the lookup has to
  // find it before it shows.
  [[nodiscard]] RecurringEventsNPC* Npc() const {
    return host_->World().FindObjectOfType<RecurringEventsNPC>(true);
  }
};

TEST_F(LinearQuestTrackerPlayed, TheTrackerShowsTheGoalPaysItsRewardOnATapAndBringsTheNextGoal) {
  // The hub has to be up before the stage can be entered. The wait is handed the loop's own step,
  // so game time advances while it waits.
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  auto ui = Ui();
  ASSERT_TRUE(ui.Exists(kTracker));
  // The tests count 90 frames as 1.5 s, so 60 are about one second, longer than the 0.73 s in
  // which the goal panel settles.
  Run(60);
  ASSERT_TRUE(ui.IsActive(kTracker + "/Goal"));
  EXPECT_FALSE(ui.IsActive(kTracker + "/Reward"));
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Description"), "Defeat monsters");
  EXPECT_TRUE(ui.IsActive(kTracker + "/Goal/Slider"));
  EXPECT_EQ(ui.Get(kTracker + "/Goal/Icon").Get<TW::RH::Engine::Ui::Image>()->Sprite(), "Quests/kill")
      << "the goal's icon key in the tracker's icon table";
  const auto line = Service<CL::LinearQuests::State::LinearQuestsManager>();
  // The progress is read, not taken as zero, so the label check holds whatever was counted before.
  // From 0, two kills give "2/5".
  const int32_t before = line->Observer().Progress();
  Kill("enemy_bat", 2);
  Run(40);
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Slider/Bar/label"), std::to_string(before + 2) + "/5");

  // With the two kills above this makes seven, more than the five needed, so the reward must also
  // appear when the count overshoots the goal.
  Kill("enemy_bat", 5);
  Run(90);
  ASSERT_TRUE(ui.IsActive(kTracker + "/Reward")) << "the reward replaces the goal";
  EXPECT_FALSE(ui.IsActive(kTracker + "/Goal"));
  EXPECT_EQ(ui.Text(kTracker + "/Reward/Amount"), "100");
  EXPECT_EQ(ui.Get(kTracker + "/Reward/Icon").Get<TW::RH::Engine::Ui::Image>()->Sprite(), "Items/Soft")
      << "the crystals' picture, as the wallet shows it";
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  // Read just before the tap, so that the difference below is the quest's payment alone.
  const int64_t soft = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  ASSERT_TRUE(ui.Click(kTracker + "/Reward"));
  // No frame runs between the tap and this check: the payment has to happen within the click, not
  // at the end of the button's hide animation.
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft + 100) << "\"linear_quest\"";
  // The click's result is left unchecked, since it does not matter whether the leaving button
  // still takes a tap. What counts is that the balance stays at one payment.
  ui.Click(kTracker + "/Reward");
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft + 100)
      << "a second tap pays nothing";
  // 1.5 s covers the reward button's 0.32 s exit and the 0.73 s entry of the next goal's panel,
  // about 1.05 s together.
  Run(90);
  EXPECT_TRUE(ui.IsActive(kTracker + "/Goal"));
  EXPECT_FALSE(ui.IsActive(kTracker + "/Reward"));
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Description"), "Defeat slimes");
  EXPECT_EQ(line->CurrentQuestIndex(), 1);
}

TEST_F(LinearQuestTrackerPlayed, AGoalReachedWhileItsPanelPopsInShowsItsRewardOnlyAfterThePopAndTheIdle) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  auto ui = Ui();
  Kill("enemy_bat", 5);
  Run(90);
  // The tap has to come before the slime kills: it brings the slimes' goal, and the kills then
  // reach that goal while its panel is still on the way in.
  ASSERT_TRUE(ui.Click(kTracker + "/Reward"));
  // The slimes' goal pops in (the reward button goes in 0.32 s, the panel in 0.64 s, then 0.7 s idle).
  Kill("enemy_slime", 3);
  // The three times above add up to 0.32 + 0.64 + 0.7 = 1.66 s, so this check at 1.5 s falls just
  // before the reward may show. A shorter pop or idle would make it fail.
  Run(90);
  EXPECT_FALSE(ui.IsActive(kTracker + "/Reward")) << "1.5 s in: the pop and its idle are not over";
  EXPECT_TRUE(ui.IsActive(kTracker + "/Goal"));
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Description"), "Defeat slimes");
  // This brings the total to 3 s, well past the 1.66 s and the goal panel's 0.14 s hide.
  Run(90);
  EXPECT_TRUE(ui.IsActive(kTracker + "/Reward")) << "the reached goal's reward once the panel has settled";
  EXPECT_FALSE(ui.IsActive(kTracker + "/Goal"));
  EXPECT_EQ(ui.Text(kTracker + "/Reward/Amount"), "5");
  EXPECT_EQ(ui.Get(kTracker + "/Reward/Icon").Get<TW::RH::Engine::Ui::Image>()->Sprite(), "Items/Hard");
}

TEST_F(LinearQuestTrackerPlayed, ALanguageChangeRetranslatesTheGoalShownAtOnce) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  auto ui = Ui();
  ASSERT_EQ(ui.Text(kTracker + "/Goal/Description"), "Defeat monsters");
  const auto localization = Service<SL::Localization::LocalizationManager>();
  // No frame is run before the text is read, so the label must be rewritten during the switch
  // itself. Switching back then shows that it follows the language in both directions.
  localization->SwitchLanguage(SL::Localization::DeviceLanguage::Russian);
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Description"), "Победи монстров");
  localization->SwitchLanguage(SL::Localization::DeviceLanguage::English);
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Description"), "Defeat monsters");
}

TEST_F(LinearQuestTrackerPlayed, TheEventsCharacterShowsAtItsLevelWithItsBadgeAndOpensTheEventsWindow) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  RecurringEventsNPC* npc = Npc();
  ASSERT_NE(npc, nullptr);
  EXPECT_FALSE(npc->IsActive()) << "below level 2";
  Battle()->Progression()->SetLevel(2);
  Run(10);
  ASSERT_TRUE(npc->IsActive());
  EXPECT_TRUE(Service<CL::RecurringInGameEvents::RecurringEventsManager>()->HasActiveEvent());
  EXPECT_TRUE(npc->IsNotificationShown()) << "a new event";
  // Created only after the level-up, so that it holds just the window requests made from here on.
  // The loop below demands the same window of each one.
  EventRecorder<SL::Battle::BattleShowWindowEvent> windows(*Service<CL::Events::EventManager>());
  const Vector3 at = npc->GetTransform().Position();
  // He is first put three units away, so that the next placement is an entry into the character's
  // zone and not a stay inside it.
  Place(at + Vector3(0.0f, 0.0f, -3.0f));
  Place(at);
  // The hero's colliders may each enter; the window manager drops a repeat of a shown window.
  ASSERT_GE(windows.Of<SL::Battle::BattleShowWindowEvent>().size(), 1u);
  // An empty list would pass this loop without checking anything, which is why at least one
  // request is asserted first.
  for (const auto& request : windows.Of<SL::Battle::BattleShowWindowEvent>())
    EXPECT_EQ(request.windowData->WindowName(), "RecurringEventsAchievementsWindow");
  EXPECT_FALSE(npc->IsNotificationShown()) << "looked at, no reward waiting";
}

// The character's badge at the moment the running event ends, before anything after the end runs.
class BadgeAtTheEnd : public CL::Events::Receiver {
 public:
  // The character is held by reference and the receiver subscribes by its own address, so the
  // character must outlive it and the receiver must stay where it was built.
  BadgeAtTheEnd(CL::Events::EventManager& bus, const RecurringEventsNPC& npc) : npc_(npc) {
    bus.SubscribeTo<&BadgeAtTheEnd::OnEnd>(this);
  }
  // One entry per ended event: empty means that none has ended yet, and a second end would add a
  // second entry.
  std::vector<bool> shown;

 private:
  // The badge is read while the event is being delivered. The next event starts at once and a new
  // event lights the badge again, so a look after the frame could see the wrong state.
  void OnEnd(const CL::RecurringInGameEvents::CompleteRecurringInGameEvent&) {
    shown.push_back(npc_.IsNotificationShown());
  }
  const RecurringEventsNPC& npc_;
};

TEST_F(LinearQuestTrackerPlayed, AGoalReachedAwayFromTheCharacterLightsItsBadgeAndTheEventsEndPutsItOut) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  Battle()->Progression()->SetLevel(2);
  Run(10);
  RecurringEventsNPC* npc = Npc();
  ASSERT_NE(npc, nullptr);
  ASSERT_TRUE(npc->IsActive());
  const auto events = Service<CL::RecurringInGameEvents::RecurringEventsManager>();
  // The kill counts below fit this event's goal of 50, so the test stops here if another event is
  // running.
  ASSERT_EQ(events->CurrentEventId(), "event_hunt");
  // Marks the event as looked at. Without this the badge would still be lit for the new event, and
  // a reached goal could not be told apart from it.
  events->WatchEvent();
  Kill("enemy_bat", 1);
  Run(2);
  ASSERT_FALSE(npc->IsNotificationShown()) << "looked at, no goal reached";
  // 1 + 48 = 49 kills, one short of the goal. The single kill after this makes 50, which pins the
  // exact count at which the badge lights.
  Kill("enemy_bat", 48);
  Run(2);
  EXPECT_FALSE(npc->IsNotificationShown()) << "49 of 50";
  Kill("enemy_bat", 1);
  Run(2);
  EXPECT_TRUE(npc->IsNotificationShown()) << "the hunt's 50 kills wait to be claimed";

  // The hunt ends with its reward unclaimed (the treasure event follows it at once).
  BadgeAtTheEnd end(*Service<CL::Events::EventManager>(), *npc);
  // Moving the clock by 170 days (14,688,000 s) is followed by loop steps, up to 120 frames, for
  // the end to be announced. The receiver is built before the move so that it cannot miss it.
  loop_->WallClock().AdvanceSeconds(170.0 * 24 * 3600);
  ASSERT_TRUE(RunUntil([&end] { return !end.shown.empty(); }, 120));
  // Comparing the whole list also checks that exactly one event ended in that time.
  EXPECT_EQ(end.shown, std::vector<bool>{false}) << "the end puts the badge out even with a reward left";
}

TEST_F(LinearQuestTrackerPlayed,
       TheScenesIconServiceGivesTheEventCurrenciesAndRewardIconsFromTheInventoryTable) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  // Taken only after the stage is entered, as the instance comes with the stage's scene.
  auto* icons = SL::Battle::Festivals::RecurringEventController::Instance();
  ASSERT_NE(icons, nullptr);
  const auto festival = icons->GetFestivalCurrencyIcon();
  ASSERT_TRUE(festival.has_value()) << "the festival's currency key";
  EXPECT_EQ(*festival, "Items/Festival_currency") << "icon_festival_coin in the inventory table";
  const auto recurring = icons->GetRecurringCurrencyIcon();
  ASSERT_TRUE(recurring.has_value());
  EXPECT_EQ(*recurring, "Items/RecurringEvent_currency");
  std::string sprite;
  EXPECT_TRUE(icons->TryGetRewardIcon("Legendary", sprite));
  EXPECT_FALSE(icons->TryGetRewardIcon("no_such_icon", sprite));
  EXPECT_FALSE(icons->TryGetRewardIcon("", sprite));
}

// The panels' animations sampled where each step ends (and halfway through some, where the in-out ease
// is at half the way), against the timing and values the tracker is drawn with.
class LinearQuestPanelSequences : public WidgetTest {
 protected:
  struct Sample {
    // Seconds since the start of the Check call. Samples must be listed in rising order, as time
    // is never turned back: an earlier one would be compared with the state at the later time.
    double at;
    const char* element;  // below the panel; "" for the panel itself
    bool rotation;
    float value;
  };
  // Both panels start switched off, so a test also sees that Show turns its panel on. The child
  // names must match those the widgets' fields give and those the samples use.
  void SetUp() override {
    Build(R"({"name": "Tracker", "children": [
      {"name": "Goal", "active": false, "rect": {"size": [270, 64]},
       "widgets": [{"type": "LinearQuestView", "main": "", "iconContainer": "Icon", "description": )"
          R"("Description",
                    "slider": "Slider", "animatedSlider": "Slider"}],
       "children": [{"name": "Icon"}, {"name": "Description", "widgets": [{"type": "Text"}]}, {"name": )"
          R"("Slider"}]},
      {"name": "Reward", "active": false, "rect": {"size": [270, 64]},
       "widgets": [{"type": "LinearQuestRewardView", "main": "", "notification": "Notification", )"
          R"("rewardIcon": "Icon"}],
       "children": [{"name": "Icon"}, {"name": "Notification"}, {"name": "Amount", "widgets": [{"type": )"
          R"("Text"}]}]}]})");
  }
  // Steps the loop to each sample's time, counted from now, and compares.
  void Check(const std::string& panel, const std::vector<Sample>& samples) {
    double now = 0.0;
    for (const Sample& sample : samples) {
      // Samples with equal times are read from the same state without a step, and those at 0.0 see
      // the panel just as Show or Hide left it.
      if (sample.at > now) {
        // One step of exactly the missing time, for example 0.03 s from 0.22 to 0.25, so a sample
        // lands on the end of an animation step and not on the nearest frame.
        scenic_.loop.StepWith(sample.at - now);
        now = sample.at;
      }
      const std::string path = "Tracker/" + panel + (*sample.element ? "/" : "") + sample.element;
      const auto& element = scenic_.driver.Get(path);
      // Only y is compared with the sample. The check of x against y below lets one number stand
      // for the whole scale.
      const float value = sample.rotation ? element.Rotation() : element.LocalScale().y;
      EXPECT_NEAR(value, sample.value, 0.01f)
          << path << (sample.rotation ? " rotation" : " scale") << " at " << sample.at << " s";
      if (!sample.rotation)
        EXPECT_FLOAT_EQ(element.LocalScale().x, element.LocalScale().y) << path << ": uniform";
    }
  }
};

TEST_F(LinearQuestPanelSequences, TheGoalPanelPopsInWithItsIconTextAndWobblingBarAndShrinksAway) {
  auto& goal = Widget<SL::Battle::UI::Controllers::LinearQuests::LinearQuestView>("Tracker/Goal");
  bool shown = false;
  goal.Show([&] { shown = true; });
  EXPECT_TRUE(goal.IsActive());
  // Some samples sit halfway through a step: 0.6 at 0.11 s is half of the 1.2 reached at 0.22 s,
  // and 1.0 at 0.25 s lies midway between 1.2 and the 0.8 of 0.28 s. A changed duration or peak
  // therefore shows up in more than one row.
  Check("Goal", {{0.0, "", false, 0.0f},
                 {0.0, "Icon", false, 0.0f},
                 {0.0, "Description", false, 0.0f},
                 {0.0, "Slider", true, 0.0f},
                 {0.11, "", false, 0.6f},
                 {0.17, "Slider", true, -1.0f},
                 {0.22, "", false, 1.2f},
                 {0.25, "", false, 1.0f},
                 {0.25, "Icon", false, 1.3f},
                 {0.25, "Description", false, 1.15f},
                 {0.28, "", false, 0.8f},
                 {0.33, "Icon", false, 0.8f},
                 {0.33, "Description", false, 0.8f},
                 {0.34, "Slider", true, -2.0f},
                 {0.35, "", false, 1.0f},
                 {0.39, "Icon", false, 1.0f},
                 {0.40, "Description", false, 1.0f},
                 {0.43, "Slider", true, 2.0f},
                 {0.49, "Slider", true, -1.0f},
                 {0.56, "Slider", true, 1.0f},
                 {0.64, "Slider", true, -0.5f},
                 {0.73, "Slider", true, 0.0f}});
  // The last sample stops right at the end of the animation, so one more step is given for the
  // callback to be called.
  scenic_.loop.Step();
  EXPECT_TRUE(shown) << "the show reports its end";

  bool hidden = false;
  goal.Hide([&] { hidden = true; });
  Check("Goal", {{0.0, "", false, 1.0f}, {0.07, "", false, 0.5f}, {0.14, "", false, 0.0f}});
  scenic_.loop.Step();
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(goal.IsActive()) << "off after its hide";
}

TEST_F(LinearQuestPanelSequences, TheRewardButtonBouncesInAndItsIconSwellsAsItGoes) {
  auto& reward = Widget<SL::Battle::UI::Controllers::LinearQuests::LinearQuestRewardView>("Tracker/Reward");
  reward.Show({});
  Check("Reward", {{0.0, "", false, 0.0f},
                   {0.06, "", false, 0.55f},
                   {0.12, "", false, 1.1f},
                   {0.12, "Notification", false, 1.0f},
                   {0.16, "", false, 1.0f},
                   {0.2, "", false, 0.9f},
                   {0.29, "", false, 1.0f}});
  // Lets the show finish first, so that the hide starts from rest with every part at scale 1.
  scenic_.loop.Step();
  bool hidden = false;
  reward.Hide([&] { hidden = true; });
  // The icon swells until 0.32 s although the panel is already at zero by 0.27 s. The hide thus
  // lasts as long as its longest part, the 0.32 s that the tracker's timing above counts on.
  Check("Reward", {{0.0, "", false, 1.0f},
                   {0.0, "Notification", false, 1.0f},
                   {0.0, "Icon", false, 1.0f},
                   {0.06, "Notification", false, 0.5f},
                   {0.12, "Notification", false, 0.0f},
                   {0.16, "Icon", false, 1.1f},
                   {0.17, "", false, 0.9f},
                   {0.27, "", false, 0.0f},
                   {0.32, "Icon", false, 1.2f}});
  scenic_.loop.Step();
  EXPECT_TRUE(hidden);
  EXPECT_FALSE(reward.IsActive());
  // Shown again after a hide: the notification grows back from nothing and the icon settles from its swell.
  reward.Show({});
  // The same widget is used again on purpose: the icon starts at the 1.2 its hide left, passes 1.1
  // halfway and rests at 1.0, so a Show that reset it at once would fail the first rows.
  Check("Reward", {{0.0, "Notification", false, 0.0f},
                   {0.0, "Icon", false, 1.2f},
                   {0.06, "Notification", false, 0.5f},
                   {0.06, "Icon", false, 1.1f},
                   {0.12, "Notification", false, 1.0f},
                   {0.12, "Icon", false, 1.0f}});
}

}  // namespace
}  // namespace TW::RH::Tests::World
