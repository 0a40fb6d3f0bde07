// The navigation arrow on the hero, in the played game: the gate it points at among gates of the stage and
// gates a test adds, and the visited names it records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Common/Events/EventManager.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/UI/NavigationArrow.h"
#include "ScenicLogic/WorldEvents.h"

namespace TW::RH::Tests::World {
namespace {

// Runs the arrow against real gates in a freshly entered stage. Each test changes what the arrow
// chooses from (the gates present, the hero's level or the visited names), steps the loop so the
// change is taken up, then reads Target() and Shown(). Visited names are shared state in the
// tutorial manager: opening a gate adds its name, and tests add names directly to rule gates out.
// After AddGate, LookUpAgain has to run before the target is read.
class NavigationArrow : public PlayedWorldBed {
 protected:
  void SetUp() override {
    PlayedWorldBed::SetUp();
    // A fatal failure here makes gtest skip the test body, so the tests use arrow_ and tutorial_
    // without null checks.
    ASSERT_TRUE(EnterStage());
    arrow_ = host_->World().FindObjectOfType<SL::UI::NavigationArrow>();
    ASSERT_NE(arrow_, nullptr);
    tutorial_ = Service<SL::Tutorial::TutorialManager>();
    ASSERT_NE(tutorial_, nullptr);
  }
  // A gate made from a block template, renamed and of its own level, placed away from the stage's way.
  SL::Gate& AddGate(const std::string& name, int32_t level, const Vector3& position) {
    auto* loader = Service<TW::RH::Engine::SceneLoader>().get();
    TW::RH::Engine::GameObject& root =
        loader->Instantiate(*loader->LoadTemplate("Levels/Blocks/gate_level_3"));
    // The name goes on the root because Target() and the visited names are compared with the
    // root's name.
    root.SetName(name);
    root.GetTransform().SetPosition(position);
    auto* gate = root.GetComponentInChildren<SL::Gate>();
    gate->requireLevelForOpen = level;
    return *gate;
  }
  // The arrow looks the stage's gates up again, as after a stage load.
  void LookUpAgain() {
    Service<CL::Events::EventManager>()->PushEvent(SL::StageLoadedEvent{});
    Run(2);
  }
  // No current gate reads as an empty string, so a comparison with a gate's name fails instead of
  // throwing.
  [[nodiscard]] std::string Target() const { return arrow_->CurrentGateName().value_or(""); }
  [[nodiscard]] bool Shown() const {
    return arrow_->Arrow.Get() != nullptr && arrow_->Arrow.Get()->ActiveSelf();
  }

  SL::UI::NavigationArrow* arrow_ = nullptr;
  std::shared_ptr<SL::Tutorial::TutorialManager> tutorial_;
};

TEST_F(NavigationArrow, OnANewSaveItPointsAtTheFirstGateAndTurnsToTheNextReachedOneWhenItOpens) {
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Target(), "GateRoot_1_1");
  SL::Gate* first = FindGate("GateRoot_1_1");
  ASSERT_NE(first, nullptr);
  first->OpenGate();
  Run(1);
  EXPECT_TRUE(tutorial_->IsNpcVisited("GateRoot_1_1"));
  EXPECT_FALSE(Shown()) << "the level-3 gate is not reached yet";
  // The level change alone is enough; no new lookup is asked for.
  Battle()->Progression()->SetLevel(3);
  Run(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Target(), "GateRoot_1_2");
}

// Levels 3, 5 and 8 at level 5: 3, then 5, then hidden until 8. The stage's own gates are visited.
TEST_F(NavigationArrow, GatesAreTakenLowestLevelFirstAmongThoseReachedAndNotVisited) {
  tutorial_->VisitNpc("GateRoot_1_1");
  // Left unvisited, this level-3 gate would tie with Far_3.
  tutorial_->VisitNpc("GateRoot_1_2");
  Battle()->Progression()->SetLevel(5);
  // Added in the order 8, 3, 5, so creation order cannot pass for level order.
  SL::Gate& eight = AddGate("Far_8", 8, {-3.0f, 0.0f, 2.0f});
  SL::Gate& three = AddGate("Far_3", 3, {3.0f, 0.0f, 2.0f});
  SL::Gate& five = AddGate("Far_5", 5, {0.0f, 0.0f, 4.0f});
  LookUpAgain();
  EXPECT_EQ(Target(), "Far_3");
  three.OpenGate();
  Run(1);
  EXPECT_EQ(Target(), "Far_5");
  five.OpenGate();
  Run(1);
  EXPECT_FALSE(Shown());
  Battle()->Progression()->SetLevel(8);
  Run(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Target(), "Far_8");
  (void)eight;
}

TEST_F(NavigationArrow, ANegativeLevelCountsAsReachedAndComesFirstUntilVisited) {
  SL::Gate& never = AddGate("Never", -1, {3.0f, 0.0f, 2.0f});
  LookUpAgain();
  EXPECT_EQ(Target(), "Never");
  tutorial_->VisitNpc("Never");
  // Level 2 still leaves GateRoot_1_2 out of reach at 3.
  Battle()->Progression()->SetLevel(2);
  Run(1);
  EXPECT_EQ(Target(), "GateRoot_1_1");
  (void)never;
}

TEST_F(NavigationArrow, OpeningAnotherGateRecordsItAndLeavesTheArrowWhereItPoints) {
  // Both stage gates are now reached, and the lower level keeps the arrow.
  Battle()->Progression()->SetLevel(3);
  Run(1);
  ASSERT_EQ(Target(), "GateRoot_1_1");
  SL::Gate* second = FindGate("GateRoot_1_2");
  ASSERT_NE(second, nullptr);
  second->OpenGate();
  Run(1);
  EXPECT_TRUE(tutorial_->IsNpcVisited("GateRoot_1_2"));
  EXPECT_EQ(Target(), "GateRoot_1_1");
  EXPECT_TRUE(Shown());
}

TEST_F(NavigationArrow, AGateAboveOrBelowTheHeroGivesALevelArrowAlongTheGround) {
  tutorial_->VisitNpc("GateRoot_1_1");
  const Vector3 hero = Hero().Position();
  for (const float height : {6.0f, -4.0f}) {
    SCOPED_TRACE(height);
    const std::string name = height > 0 ? "High" : "Low";
    SL::Gate& gate = AddGate(name, 1, hero + Vector3(4.0f, height, 4.0f));
    LookUpAgain();
    ASSERT_EQ(Target(), name);
    const Vector3 forward = arrow_->Arrow.Get()->GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    const Vector3 toGate = gate.GetTransform().Position() - arrow_->GetTransform().Position();
    // Height is dropped before normalizing: an offset of (4, 6, 4) would otherwise give a y of
    // about 0.73.
    const Vector3 level = glm::normalize(Vector3(toGate.x, 0.0f, toGate.z));
    // A dot product above 0.999 allows roughly 2.5 degrees.
    EXPECT_GT(glm::dot(forward, level), 0.999f);
    // Rules High out, or it would tie with Low at level 1.
    tutorial_->VisitNpc(name);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::World
