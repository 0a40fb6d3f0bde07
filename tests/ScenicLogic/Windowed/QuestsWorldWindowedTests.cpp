// The quests of the chapter world in the packed game's window: the elder with his yellow mark and, once
// his quest is taken, his task over him; the HUD tracker's goal panel and its green reward button; the
// recurring-events character with its red badge. Each is found by its colours on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "PixelChecks.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/RecurringEvents/RecurringEventsNPC.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"
#include "StageWindowedBed.h"

namespace {

using namespace TW::RH;
using TW::RH::Common::Color;
using TW::RH::Common::Vector3;

// The tracker's rows on the portrait screen: 64 high, 110 above the bottom.
constexpr int kTrackerTop = Tests::kPortraitHeight - 110 - 64 - 4;
constexpr int kTrackerBottom = Tests::kPortraitHeight - 110 + 4;

class QuestsWorldWindowed : public Tests::StageWindowedBed {
 protected:
  // A replaying run: a seeded battle and a device clock that moves with the frames, so that the stage's
  // monsters, their respawns and the rules' timers come at the same frames however slow the machine.
  QuestsWorldWindowed() : StageWindowedBed("RH quests in the world", "quests-world") {
    def_.seed = 4242;
    def_.startMilliseconds = Tests::HeadlessGame::kStartMilliseconds;
  }
  [[nodiscard]] ScenicLogic::LocalQuests::Entities::LocalQuestSender* Elder() const {
    return host_->World().FindObjectOfType<ScenicLogic::LocalQuests::Entities::LocalQuestSender>();
  }
  // The stage's monsters go, so that the hero stays alive and the shots show the quests alone.
  void ClearMonsters() {
    std::vector<ScenicLogic::Battle::Entities::Enemies::EnemyController*> enemies;
    host_->World().FindObjectsOfType(enemies);
    for (auto* enemy : enemies) enemy->DisableAndReturnToPool();
    loop_->Step(2);
  }
  void Kill(int count) {
    auto bus = CoreLogic::Container::GlobalServiceProvider::GetProvider()
                   ->GetService<CoreLogic::Events::EventManager>();
    for (int i = 0; i < count; ++i)
      bus->PushEvent(CoreLogic::BattleLogic::Events::MonsterKilledEvent("enemy_bat", false, false));
  }
};

TEST_F(QuestsWorldWindowed, TheElderHisTaskTheTrackerAndItsRewardShowInTheirColours) {
  auto* elder = Elder();
  ASSERT_NE(elder, nullptr);
  ClearMonsters();
  const Color robe{0.35f, 0.25f, 0.6f, 1.0f};
  const Color mark{1.0f, 0.85f, 0.1f, 1.0f};
  // Near the elder, so the camera frames him.
  Hero().SetPosition(elder->GetTransform().Position() + Vector3(0.0f, 0.0f, -2.5f));
  loop_->Step(60);
  const auto ready = Shot("elder-ready.png");
  EXPECT_GT(Matching(ready, robe, 25), 200) << "the elder's robe";
  EXPECT_GT(Matching(ready, mark, 30), 60) << "his mark: a quest to take";
  // The tracker's goal panel at the bottom left: its progress bar's dark back.
  const Color bar{0.043f, 0.055f, 0.086f, 1.0f};
  EXPECT_GT(Matching(ready, bar, 12, 0, kTrackerTop, 300, kTrackerBottom), 2500) << "the tracker's bar";

  Hero().SetPosition(elder->GetTransform().Position());
  loop_->Step(30);
  Hero().SetPosition(elder->GetTransform().Position() + Vector3(0.0f, 0.0f, -2.5f));
  loop_->Step(30);
  const auto taken = Shot("elder-task.png");
  const Color grey{0.6f, 0.6f, 0.6f, 1.0f};
  EXPECT_GT(Matching(taken, grey, 20), 60) << "his mark: the quest runs";
  EXPECT_GT(Matching(taken, {1.0f, 1.0f, 1.0f, 1.0f}, 30), 40) << "the task's text";

  ClearMonsters();
  Kill(6);
  loop_->Step(120);
  const auto reward = Shot("tracker-reward.png");
  const Color button{0.18f, 0.545f, 0.227f, 1.0f};
  EXPECT_GT(Matching(reward, button, 40, 0, kTrackerTop, 300, kTrackerBottom), 3000)
      << "the tracker's reward button";
  EXPECT_GT(Matching(reward, {0.98f, 0.82f, 0.24f, 1.0f}, 20, 0, kTrackerTop, 300, kTrackerBottom), 450)
      << "its coin: the crystals' yellow disc";
  EXPECT_GT(Matching(reward, {0.2f, 0.9f, 0.2f, 1.0f}, 30), 60) << "the elder's mark: ready to pay";
}

TEST_F(QuestsWorldWindowed, TheEventsCharacterStandsWithItsBadgeFromItsLevel) {
  auto* npc = host_->World().FindObjectOfType<ScenicLogic::Battle::RecurringEvents::RecurringEventsNPC>(true);
  ASSERT_NE(npc, nullptr);
  Battle()->Progression()->SetLevel(2);
  loop_->Step(10);
  ASSERT_TRUE(npc->IsActive());
  Hero().SetPosition(npc->GetTransform().Position() + Vector3(0.0f, 0.0f, -3.0f));
  loop_->Step(60);
  // The monsters the hero's arrival woke go, and their hits' numbers fade, so that none stands in front.
  ClearMonsters();
  loop_->Step(60);
  const auto shot = Shot("events-character.png");
  EXPECT_GT(Matching(shot, {0.85f, 0.35f, 0.75f, 1.0f}, 25), 200) << "the character";
  EXPECT_GT(Matching(shot, {1.0f, 0.23f, 0.19f, 1.0f}, 30), 60) << "its badge";
}

}  // namespace
