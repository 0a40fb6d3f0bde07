// The battle HUD's linear quest tracker and the recurring-events character of the first stage, through
// the test loop from a new save: the tracker shows the line's first goal, turns into its reward button
// once the goal is reached, pays on a tap and brings the next goal; the character shows at the events'
// level with its badge and opens the events window when the hero walks in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/LinearQuests/State/LinearQuestsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/RecurringEvents/RecurringEventsNPC.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Battle::RecurringEvents::RecurringEventsNPC;

const std::string kTracker = "BattleHud/LinearQuests";

class LinearQuestTrackerPlayed : public PlayedWorldBed {
 protected:
  [[nodiscard]] TW::RH::Engine::Ui::UiTestDriver Ui() const { return TW::RH::Engine::Ui::UiTestDriver(host_->Ui()); }
  void Kill(const std::string& enemy, int count) {
    for (int i = 0; i < count; ++i)
      Service<CL::Events::EventManager>()->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent(enemy, false, false));
  }
  [[nodiscard]] RecurringEventsNPC* Npc() const {
    return host_->World().FindObjectOfType<RecurringEventsNPC>(true);
  }
};

TEST_F(LinearQuestTrackerPlayed, TheTrackerShowsTheGoalPaysItsRewardOnATapAndBringsTheNextGoal) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  ASSERT_TRUE(EnterStage());
  auto ui = Ui();
  ASSERT_TRUE(ui.Exists(kTracker));
  Run(60);
  ASSERT_TRUE(ui.IsActive(kTracker + "/Goal"));
  EXPECT_FALSE(ui.IsActive(kTracker + "/Reward"));
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Description"), "Defeat monsters");
  EXPECT_TRUE(ui.IsActive(kTracker + "/Goal/Slider"));
  const auto line = Service<CL::LinearQuests::State::LinearQuestsManager>();
  const int32_t before = line->Observer().Progress();
  Kill("enemy_bat", 2);
  Run(40);
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Slider/Bar/label"), std::to_string(before + 2) + "/5");

  Kill("enemy_bat", 5);
  Run(90);
  ASSERT_TRUE(ui.IsActive(kTracker + "/Reward")) << "the reward replaces the goal";
  EXPECT_FALSE(ui.IsActive(kTracker + "/Goal"));
  EXPECT_EQ(ui.Text(kTracker + "/Reward/Amount"), "100");
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const int64_t soft = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  ASSERT_TRUE(ui.Click(kTracker + "/Reward"));
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft + 100) << "\"linear_quest\"";
  ui.Click(kTracker + "/Reward");
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft + 100) << "a second tap pays nothing";
  Run(90);
  EXPECT_TRUE(ui.IsActive(kTracker + "/Goal"));
  EXPECT_FALSE(ui.IsActive(kTracker + "/Reward"));
  EXPECT_EQ(ui.Text(kTracker + "/Goal/Description"), "Defeat slimes");
  EXPECT_EQ(line->CurrentQuestIndex(), 1);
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
  EventRecorder<SL::Battle::BattleShowWindowEvent> windows(*Service<CL::Events::EventManager>());
  const Vector3 at = npc->GetTransform().Position();
  Place(at + Vector3(0.0f, 0.0f, -3.0f));
  Place(at);
  // The hero's colliders may each enter; the window manager drops a repeat of a shown window.
  ASSERT_GE(windows.Of<SL::Battle::BattleShowWindowEvent>().size(), 1u);
  for (const auto& request : windows.Of<SL::Battle::BattleShowWindowEvent>())
    EXPECT_EQ(request.windowData->WindowName(), "RecurringEventsAchievementsWindow");
  EXPECT_FALSE(npc->IsNotificationShown()) << "looked at, no reward waiting";
}

}  // namespace
}  // namespace TW::RH::Tests::World
