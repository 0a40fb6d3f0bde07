// A new save through the test loop: the hero leaves the home base, the arrow leads him to the gates,
// which open by his level, and after a restart from the save files the arrow skips the opened ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Events/EventManager.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/UI/NavigationArrow.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Battle::LeaveFromBaseEvent;
using SL::Battle::OpenGate;
using SL::Battle::ReturnToBaseEvent;

using ChapterWorldScenario = PlayedWorldBed;

TEST_F(ChapterWorldScenario, FromANewSaveTheArrowLeadsThroughTheGatesWhichStayVisitedAfterARestart) {
  ASSERT_TRUE(Tests::WaitForHub(*host_, [this] { loop_->Step(); }));
  auto recorder = std::make_unique<EventRecorder<ReturnToBaseEvent, LeaveFromBaseEvent, OpenGate>>(
      *Service<CL::Events::EventManager>());
  auto& bus = *recorder;
  ASSERT_TRUE(EnterStage());
  EXPECT_GE(bus.Of<ReturnToBaseEvent>().size(), 1u) << "he starts in the home base";
  const auto* arrow = host_->World().FindObjectOfType<SL::UI::NavigationArrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->CurrentGateName().value_or(""), "GateRoot_1_1");

  // Out of the base and into the first gate, which he has the level for.
  SL::Gate* first = FindGate("GateRoot_1_1");
  ASSERT_NE(first, nullptr);
  Place(first->GetTransform().Position() + Vector3(3.5f, 0.0f, -1.0f));
  EXPECT_EQ(bus.Of<LeaveFromBaseEvent>().size(), 1u);
  Place(InFrontOf(*first));
  ASSERT_EQ(bus.Of<OpenGate>().size(), 1u);
  EXPECT_EQ(bus.Of<OpenGate>()[0].Name, "GateRoot_1_1");
  const auto tutorial = Service<SL::Tutorial::TutorialManager>();
  EXPECT_TRUE(tutorial->IsNpcVisited("GateRoot_1_1"));

  // The level-3 gate says what it needs until he has it, then opens.
  SL::Gate* second = FindGate("GateRoot_1_2");
  ASSERT_NE(second, nullptr);
  Place(InFrontOf(*second));
  EXPECT_EQ(PopupText(), "Reach level 3 to pass");
  EXPECT_FALSE(arrow->CurrentGateName().has_value() && arrow->Arrow.Get()->ActiveSelf())
      << "no gate within his level is left to point at";
  Battle()->Progression()->SetLevel(3);
  Run(1);
  EXPECT_EQ(PopupText(), "");
  EXPECT_EQ(arrow->CurrentGateName().value_or(""), "GateRoot_1_2");
  Place(InFrontOf(*second) + Vector3(0.0f, 0.0f, -3.0f));
  Place(InFrontOf(*second));
  ASSERT_EQ(bus.Of<OpenGate>().size(), 2u);
  EXPECT_EQ(bus.Of<OpenGate>()[1].Name, "GateRoot_1_2");

  // After a restart the gates stand closed again, and the arrow points at neither.
  recorder.reset();
  Stop();
  Start();
  ASSERT_TRUE(EnterStage());
  ASSERT_NE(FindGate("GateRoot_1_1"), nullptr) << "closed again after the load";
  const auto* again = host_->World().FindObjectOfType<SL::UI::NavigationArrow>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(Service<SL::Tutorial::TutorialManager>()->IsNpcVisited("GateRoot_1_2"));
  EXPECT_FALSE(again->Arrow.Get()->ActiveSelf()) << "both opened gates are skipped";
}

}  // namespace
}  // namespace TW::RH::Tests::World
