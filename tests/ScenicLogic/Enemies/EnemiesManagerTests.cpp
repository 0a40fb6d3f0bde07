/*
 * Drives the enemies manager through a direct call, a bus event or the hero's own death and rise,
 * then reads the outcome from the recorded spawns, the runners' call log or the enemies' state.
 * Registering an enemy adds an entry to the spawn list too, so the split and summon tests allow
 * for the entries already there. Splits and summons get frames to run before their results are
 * read. Beds are not shared between tests, so the logs start fresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScenicLogic/ManagerBed.h"

namespace TW::RH::Tests::Enemies {
namespace {

TEST(EnemiesManager, ASplitSpawnsItsChildrenInOrderAroundTheParent) {
  ManagerBed bed;
  const Vector3 at = bed.Position() + Vector3(4, 0, 0);
  En::EnemyController& parent = bed.Registered(at);
  ManagerBed::Settings(parent).isDividing = true;
  ManagerBed::Settings(parent).dividingResultEnemiesId = {"a", "a", "b"};
  int divided = 0;
  auto connection = parent.OnDivided.Connect([&divided](En::EnemyController&) { ++divided; });

  auto task = bed.manager->TryToDivide(parent);
  // The split may take several frames; the limit of 30 turns a task that does not end into a
  // failed assertion instead of a hang.
  for (int frame = 0; frame < 30 && !task.IsDone(); ++frame) bed.scene.loop.Step();
  ASSERT_TRUE(task.IsDone());

  const auto& spawns = bed.views->spawns;
  ASSERT_EQ(spawns.size(), 4u);
  std::vector<std::string> ids;
  // Entry 0 is the parent's own registration, so the children start at 1.
  for (size_t i = 1; i < spawns.size(); ++i) {
    ids.push_back(spawns[i].id);
    EXPECT_EQ(spawns[i].multiplier, 1.0f);
    EXPECT_EQ(spawns[i].position.y, at.y);
    EXPECT_LE(glm::length(Vector3(spawns[i].position.x - at.x, 0, spawns[i].position.z - at.z)),
              0.5f + 1e-5f);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"a", "a", "b"}));
  // Raised once per child, not once for the whole split.
  EXPECT_EQ(divided, 3);
  EXPECT_EQ(parent.DividedEnemies().size(), 3u);

  En::EnemyController& plain = bed.Registered(at);
  auto nothing = bed.manager->TryToDivide(plain);
  EXPECT_TRUE(nothing.IsDone());
  EXPECT_EQ(bed.views->spawns.size(), 5u) << "a view that does not divide spawns nothing";
}

TEST(EnemiesManager, ASummonSpawnsOnlyTheKindsBelowTheCap) {
  struct Case {
    int cap;
    std::vector<std::string> spawned;
  };
  // Two enemies of kind mob_a are registered, the caller included. With a cap of 2 that kind is
  // full and one imp comes; with 3 there is room for one of each; with 0 even a kind with none
  // alive is not below the cap.
  const Case cases[] = {{2, {"imp"}}, {3, {"mob_a", "imp"}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cap);
    ManagerBed bed;
    En::EnemyController& caller = bed.Registered(bed.Position() + Vector3(4, 0, 0));
    bed.Registered(bed.Position() + Vector3(-4, 0, 0));
    ManagerBed::Settings(caller).isCallMinions = true;
    ManagerBed::Settings(caller).dividingResultEnemiesId = {"mob_a", "imp"};
    const size_t before = bed.views->spawns.size();
    bed.scene.bus->PushEvent(SL::Battle::SummonMonsterEvent{c.cap, bed.Position()});
    bed.scene.loop.Step(5);
    std::vector<std::string> spawned;
    const auto& spawns = bed.views->spawns;
    for (size_t i = before; i < spawns.size(); ++i) spawned.push_back(spawns[i].id);
    EXPECT_EQ(spawned, c.spawned);
  }
  ManagerBed nobody;
  nobody.Registered(nobody.Position() + Vector3(4, 0, 0));
  nobody.scene.bus->PushEvent(SL::Battle::SummonMonsterEvent{5, nobody.Position()});
  nobody.scene.loop.Step(5);
  EXPECT_EQ(nobody.views->spawns.size(), 1u) << "no calling enemy: nothing is summoned";
}

TEST(EnemiesManager, TheHerosDeathFreezesAndHealsEveryEnemyAndHisRiseReleasesThem) {
  ManagerBed bed;
  En::EnemyController& near = bed.Registered(bed.Position() + Vector3(3, 0, 0));
  En::EnemyController& far = bed.Registered(bed.Position() + Vector3(-6, 0, 2));
  // The wounds differ, so equal health afterwards means healing to full, not by a fixed amount.
  EnemyBed::Hit(near, 30.0f);
  EnemyBed::Hit(far, 55.0f);
  bed.runners->log->calls.clear();

  bed.view->Kill();
  EXPECT_FLOAT_EQ(near.GetHealth(), 100.0f);
  EXPECT_FLOAT_EQ(far.GetHealth(), 100.0f);
  EXPECT_EQ(bed.runners->log->calls, (std::vector<std::string>{"pause", "pause"}));
  EXPECT_FALSE(near.Data()->IsPlaying);

  bed.scene.loop.Step(30);
  // Brought back as a revive brings him.
  bed.view->BaseHealthCharacteristic()->TryToRise();
  // The release may come some frames after the rise, so this waits for the fourth log entry, 300
  // frames at most.
  for (int frame = 0; frame < 300 && bed.runners->log->calls.size() < 4; ++frame) bed.scene.loop.Step();
  EXPECT_EQ(bed.runners->log->calls, (std::vector<std::string>{"pause", "pause", "resume", "resume"}));
}

TEST(EnemiesManager, TheTargetQueryFindsTheNearestRegisteredEnemyInSight) {
  ManagerBed bed;
  const Vector3 hero = bed.Position() + Vector3(0, 0.5f, 0);
  bed.Registered(bed.Position() + Vector3(5, 0, 0));
  // Registered second, so that registration order cannot be what selects it: it stands 3 units
  // away against 5, and a range of 2 reaches neither.
  En::EnemyController& nearer = bed.Registered(bed.Position() + Vector3(0, 0, 3));
  bed.scene.loop.Step();
  EXPECT_EQ(bed.manager->GetClosestEnemyView(hero, 8.0f), &nearer);
  EXPECT_EQ(bed.manager->GetClosestEnemyView(hero, 2.0f), nullptr);
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
