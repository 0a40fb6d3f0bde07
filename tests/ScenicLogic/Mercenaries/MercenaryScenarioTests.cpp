/*
 * Takes one hired post from hiring through patrol, shooting, income and collection to a second
 * stage load, then checks the hire window on a bed of its own. The first test is a single chain:
 * each part starts from the state the previous one left, so moving a block changes what the later
 * ones measure. Patrol and shooting advance by stepping the scene loop. Hits are read from
 * HitWatch, and collections and windows from the bed's journals.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScenicLogic/MercenaryBed.h"

namespace TW::RH::Tests::Mercenaries {
namespace {

using SL::Battle::UI::Mercenaries::MercenaryCollectingInfoBar;

// Writes down who dealt each hit an enemy takes.
struct HitWatch {
  // Both handlers capture this, so the watch must stay at one address while they can still fire;
  // copying or moving it would leave them writing to the old object.
  void Watch(En::EnemyController& enemy) {
    auto& health = *enemy.Character()->BaseHealthCharacteristic();
    connections.push_back(health.DamageReceived().Connect(
        [this](float, float, HitType, const HitInfo& hit) { attackers.push_back(hit.Character()); }));
    connections.push_back(
        health.Died().Connect([this](HitType, const HitInfo& hit) { killers.push_back(hit.Character()); }));
  }
  std::vector<const CL::Characters::ICharacter*> attackers;
  std::vector<const CL::Characters::ICharacter*> killers;
  std::vector<TW::RH::Common::Connection> connections;
};

TEST(MercenaryScenario, AHiredPostsPatrolmanPatrolsShootsAnEnemyItsIncomeGathersAndTheHeroCollectsIt) {
  MercenaryBed bed;
  Ent::MercenaryController& post = bed.Post("miner");
  MercenaryCollectingInfoBar* bar = post.InfoBar();
  ASSERT_NE(bar, nullptr) << "every post shows its label once the stage has loaded";
  EXPECT_EQ(bar->Text(), "0");
  EXPECT_TRUE(bar->IsShown());
  EXPECT_EQ(bed.Patrolmen(), 0u) << "nobody is hired yet";

  bed.Hire("miner");
  Ent::PatrolmanController* patrolman = bed.Patrolman("miner");
  ASSERT_NE(patrolman, nullptr) << "the first hire makes the patrolman";
  EXPECT_TRUE(patrolman->IsPatrolBehaviour());
  EXPECT_EQ(patrolman->CurrentPattern()->Name(), "AI/Patrolmen/Patterns/Patrol");
  EXPECT_TRUE(MercenaryBed::ChildActive(patrolman->GetTransform().GetChild(0).GetGameObject(), "GhostSkin"));

  // It walks its path: the point it heads for changes and it moves.
  const Vector3 start = patrolman->GetTransform().Position();
  std::vector<int32_t> indices;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    bed.scene.loop.Step();
    const int32_t index = patrolman->Data()->CurrentMovePointIndex();
    // Records changes only: 0, 0, 1, 1, 2 becomes 0, 1, 2, so three entries mean the target point
    // changed twice.
    if (indices.empty() || indices.back() != index) indices.push_back(index);
  }
  EXPECT_GT(glm::length(patrolman->GetTransform().Position() - start), 0.5f) << "it walked";
  EXPECT_GE(indices.size(), 3u) << "each behaviour start heads for the next point";
  EXPECT_EQ(bed.enemyJournal->Count("killed"), 0);

  // An enemy within its range (and far from the hero) is shot down by the patrolman's damage.
  HitWatch watch;
  En::EnemyController& enemy = bed.Registered(post.GetTransform().Position() + Vector3(0.0f, 0.0f, 5.0f));
  // Connected before the loop runs again, so the first hit cannot be missed.
  watch.Watch(enemy);
  for (int frame = 0; frame < 60 * 15 && watch.killers.empty(); ++frame) bed.scene.loop.Step();
  ASSERT_FALSE(watch.attackers.empty()) << "the patrolman hit the enemy";
  // all_of is true for an empty list, which is why the assertion above it must stop the test when
  // no hit was recorded.
  EXPECT_TRUE(std::all_of(watch.attackers.begin(), watch.attackers.end(), [patrolman](auto* attacker) {
    return attacker == patrolman->Model();
  })) << "every hit came from the patrolman";
  ASSERT_EQ(watch.killers.size(), 1u);
  EXPECT_EQ(bed.enemyJournal->Count("killed"), 0) << "a patrolman's kill raises no kill record";

  // Income gathers online and shows on the label.
  bed.Gather();
  bed.Gather();
  // Two gatherings of 5 each make 10.
  EXPECT_EQ(bar->Text(), "10");
  // Held by reference, so the same name shows the emptied counters after the hero has collected.
  const Merc::MercenaryState& state = *bed.mercenaries->GetMercenaryStateByType("miner");
  EXPECT_EQ(state.OnlineCollect, 10);

  // The hero walks onto the post and collects.
  const int64_t soft = bed.session.currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  bed.PutHero(post.GetTransform().Position());
  ASSERT_EQ(bed.mercenaryJournal->collected.size(), 1u);
  const auto& collected = bed.mercenaryJournal->collected.front();
  EXPECT_EQ(collected.From, "mercenary_cross");
  EXPECT_EQ(collected.Id, "miner");
  EXPECT_EQ(collected.Amount, 10);
  EXPECT_EQ(bar->Text(), "0");
  EXPECT_EQ(state.OnlineCollect + state.OfflineCollect, 0);
  EXPECT_EQ(bed.session.currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft + 10);

  // Walking onto it again with nothing gathered raises nothing.
  bed.PutHero(post.GetTransform().Position() + Vector3(0.0f, 0.0f, -4.0f));
  bed.PutHero(post.GetTransform().Position());
  EXPECT_EQ(bed.mercenaryJournal->collected.size(), 1u);

  // A further stage load keeps the one label and the one patrolman.
  const size_t labels = bed.Labels();
  bed.LoadStageAgain();
  // Comparing the pointer catches a label that was replaced, and the count below catches one that
  // was added beside it.
  EXPECT_EQ(post.InfoBar(), bar);
  EXPECT_EQ(bed.Labels(), labels);
  EXPECT_EQ(bed.Patrolmen(), 1u);
}

TEST(MercenaryScenario, TheHireZoneOpensTheHireWindowOfItsMercenary) {
  MercenaryBed bed;
  auto& post = bed.Post("herbalist");
  Vector3 shop{};
  for (const auto& child : post.GetTransform().Children())
    if (child->Name() == "ShopTrigger") shop = child->GetTransform().Position();
  // Cleared just before the move, so the count of one belongs to this entry into the zone.
  bed.journal->lines.clear();
  bed.PutHero(shop);
  EXPECT_EQ(std::count(bed.journal->lines.begin(), bed.journal->lines.end(),
                       "BattleShowWindowEvent MercenaryWindow"),
            1);
}

}  // namespace
}  // namespace TW::RH::Tests::Mercenaries
