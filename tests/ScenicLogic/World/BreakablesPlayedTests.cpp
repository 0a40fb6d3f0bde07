// The breakable objects of chapter_1, in the played game: the crates and pots of the stage show on a new
// save, a crate breaks when the hero walks in (its loot credited once, its pieces gone at the end of the
// break) and stands again when its cooldown has run out, also across a restart; two spawners of one name
// under one parent keep their own records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/BreakableObjects/BreakableObjectManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/SceneLoader.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectAnimation.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectSpawner.h"

namespace TW::RH::Tests::World {
namespace {

using SL::BreakableObjects::BreakableObjectController;
using SL::BreakableObjects::BreakableObjectSpawner;

// The fixture looks at a breakable from two sides: the spawner and its controller tell what stands
// in the world, and the manager behind Rules() tells whether the record under that spawner's id is
// active. The tests enter the stage, move the hero with Place or call BreakObject, let frames pass
// with Run, and then compare the two sides and the Soft balance. A spawner's Controller() is null
// while nothing stands there, so the helpers check it before looking at pieces.
class Breakables : public PlayedWorldBed {
 protected:
  [[nodiscard]] std::vector<BreakableObjectSpawner*> Spawners() const {
    std::vector<BreakableObjectSpawner*> spawners;
    host_->World().FindObjectsOfType(spawners);
    return spawners;
  }
  // Gives null when no spawner has the id, which the tests assert against before they use the
  // result.
  [[nodiscard]] BreakableObjectSpawner* Spawner(const std::string& id) const {
    for (BreakableObjectSpawner* spawner : Spawners())
      if (spawner->SpawnerId() == id) return spawner;
    return nullptr;
  }
  [[nodiscard]] CL::BreakableObjects::BreakableObjectManager& Rules() const {
    return *Service<CL::BreakableObjects::BreakableObjectManager>();
  }
  [[nodiscard]] int64_t Soft() const {
    return Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  }
  // Every piece of the object shown.
  [[nodiscard]] static bool Standing(const BreakableObjectSpawner& spawner) {
    const BreakableObjectController* object = spawner.Controller();
    if (object == nullptr || object->IsBroken()) return false;
    // One missing or hidden piece is enough to fail. ActiveInHierarchy also counts a piece as
    // hidden when only its parent is switched off.
    for (const auto& piece : object->nestedObjects)
      if (piece.Get() == nullptr || !piece.Get()->ActiveInHierarchy()) return false;
    return object->GetComponent<TW::RH::Engine::Physics::Collider>()->Enabled();
  }
  [[nodiscard]] static bool PiecesHidden(const BreakableObjectSpawner& spawner) {
    const BreakableObjectController* object = spawner.Controller();
    // With no object there is nothing that finished breaking, so an empty spawner must not pass as
    // one whose pieces have gone.
    if (object == nullptr) return false;
    // Unlike in Standing, a null piece is accepted here. ActiveSelf asks for the piece's own flag,
    // so a hidden parent alone does not satisfy this check.
    for (const auto& piece : object->nestedObjects)
      if (piece.Get() != nullptr && piece.Get()->ActiveSelf()) return false;
    return true;
  }
  static constexpr const char* kCrate = "Stage_Chapter1_Stage1_Map1_CrateSpawner_6";
};

TEST_F(Breakables, ANewSaveShowsEveryCrateAndPotOfTheStage) {
  ASSERT_TRUE(EnterStage());
  const auto spawners = Spawners();
  ASSERT_EQ(spawners.size(), 3u) << "two crates and a pot on chapter_1's first stage";
  std::vector<std::string> ids;
  for (const BreakableObjectSpawner* spawner : spawners) {
    ids.push_back(spawner->SpawnerId());
    EXPECT_TRUE(Standing(*spawner)) << spawner->SpawnerId();
    EXPECT_TRUE(Rules().IsActive(spawner->SpawnerId()));
    EXPECT_EQ(spawner->Controller()->GetGameObject().Name(), spawner->objectContainerId);
  }
  // Comparing whole vectors checks the order too: the ids must come in the order the world search
  // returns the spawners.
  EXPECT_EQ(ids, (std::vector<std::string>{kCrate, "Stage_Chapter1_Stage1_Map1_CrateSpawner_7",
                                           "Stage_Chapter1_Stage1_Map1_PotSpawner_8"}));
}

// Registered when made; shown by the tick of the very next frame.
TEST_F(Breakables, TwoSpawnersOfOneNameUnderOneParentShowOnTheFirstFrameAndKeepTheirOwnRecords) {
  ASSERT_TRUE(EnterStage());
  auto* loader = Service<TW::RH::Engine::SceneLoader>().get();
  TW::RH::Engine::GameObject& yard = host_->World().CreateGameObject("Yard");
  yard.GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
  TW::RH::Engine::GameObject* first =
      loader->Instantiate("Levels/Blocks/breakable_crate", &yard.GetTransform());
  TW::RH::Engine::GameObject* second =
      loader->Instantiate("Levels/Blocks/breakable_crate", &yard.GetTransform());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  auto* a = first->GetComponent<BreakableObjectSpawner>();
  auto* b = second->GetComponent<BreakableObjectSpawner>();
  // Parent and name give both ids the same start, so only the closing 0 or 1 keeps the two records
  // apart.
  EXPECT_EQ(a->SpawnerId(), "Yard_CrateSpawner_0");
  EXPECT_EQ(b->SpawnerId(), "Yard_CrateSpawner_1");
  EXPECT_EQ(a->Controller(), nullptr) << "a new record is broken long ago";
  Run(1);
  EXPECT_TRUE(Standing(*a));
  EXPECT_TRUE(Standing(*b));
  // Broken directly, without the hero, so that only b's record may change.
  ASSERT_TRUE(b->BreakObject());
  EXPECT_TRUE(Rules().IsActive("Yard_CrateSpawner_0"));
  EXPECT_FALSE(Rules().IsActive("Yard_CrateSpawner_1"));
}

TEST_F(Breakables, ACrateBreaksOnceWhenTheHeroWalksInAndItsPiecesGoAtTheEndOfTheBreak) {
  ASSERT_TRUE(EnterStage());
  BreakableObjectSpawner* crate = Spawner(kCrate);
  ASSERT_NE(crate, nullptr);
  ASSERT_TRUE(Standing(*crate));
  // Read before Place, because the loot is already credited when Place returns.
  const int64_t before = Soft();
  Place(crate->GetTransform().Position());
  EXPECT_TRUE(crate->Controller()->IsBroken());
  EXPECT_FALSE(Rules().IsActive(kCrate));
  EXPECT_GT(Soft(), before) << "its crystals credited";
  const int64_t paid = Soft();
  EXPECT_FALSE(crate->Controller()->GetComponent<TW::RH::Engine::Physics::Collider>()->Enabled());
  EXPECT_TRUE(
      crate->Controller()->GetComponent<SL::BreakableObjects::BreakableObjectAnimation>()->IsPlaying());
  // The break is still playing just above, with the collider already off; these 40 frames let it
  // end before the pieces are checked.
  Run(40);
  EXPECT_TRUE(PiecesHidden(*crate));
  // Stepping 3 units off and back makes a second entry, which must not pay again.
  Place(crate->GetTransform().Position() + Vector3(3.0f, 0.0f, 0.0f));
  Place(crate->GetTransform().Position());
  EXPECT_FALSE(crate->BreakObject()) << "a broken crate does not break again";
  Run(30);
  EXPECT_EQ(Soft(), paid) << "credited once";
}

// The crate's cooldown is 600 s: five minutes after the break a restart finds it broken; once the clock
// passes ten minutes it stands again.
TEST_F(Breakables, ABrokenCrateIsStillBrokenAfterARestartFiveMinutesLaterAndBackAtTenMinutes) {
  ASSERT_TRUE(EnterStage());
  ASSERT_NE(Spawner(kCrate), nullptr);
  Place(Spawner(kCrate)->GetTransform().Position());
  ASSERT_FALSE(Rules().IsActive(kCrate));
  Place(Spawner(kCrate)->GetTransform().Position() + Vector3(3.0f, 0.0f, 0.0f));
  const int64_t paid = Soft();
  Stop();
  // The argument is in milliseconds: 300'000 is 300 s of the 600 s cooldown.
  StartLater(300'000);
  ASSERT_TRUE(EnterStage());
  // Looked up again, since the spawner found before Stop() belonged to the world that was shut
  // down.
  BreakableObjectSpawner* crate = Spawner(kCrate);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->Controller(), nullptr) << "still broken: nothing stands there";
  EXPECT_FALSE(Rules().IsActive(kCrate));
  EXPECT_TRUE(Standing(*Spawner("Stage_Chapter1_Stage1_Map1_CrateSpawner_7"))) << "the other crate stands";
  EXPECT_EQ(Soft(), paid) << "the break was paid once";
  // 300 + 240 = 540 s since the break, so 60 s are left.
  loop_->WallClock().AdvanceSeconds(240.0);
  Run(2);
  EXPECT_EQ(crate->Controller(), nullptr) << "a minute short";
  // 540 + 61 = 601 s, just past the cooldown. The two frames after it give the spawner time to
  // show the crate again.
  loop_->WallClock().AdvanceSeconds(61.0);
  Run(2);
  EXPECT_TRUE(Standing(*crate));
  EXPECT_TRUE(Rules().IsActive(kCrate));
}

}  // namespace
}  // namespace TW::RH::Tests::World
