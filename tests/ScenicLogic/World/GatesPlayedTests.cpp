// The gates of chapter_1 and its home base, in the played game: a gate's require-level popup, its
// highlight and its opening, and the home zone's announcements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/SceneLoader.h"
#include "EventRecorder.h"
#include "PlayedWorldBed.h"
#include "ScenicLogic/Battle/Levels/StageMarkers.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Battle/WorldEvents.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/HomeExchangeZone.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::World {
namespace {

using SL::Battle::BattleRequireLevelWindowEvent;
using SL::Battle::LeaveFromBaseEvent;
using SL::Battle::OpenGate;
using SL::Battle::ReturnToBaseEvent;

class Gates : public PlayedWorldBed {
 protected:
  using Recorder =
      EventRecorder<ReturnToBaseEvent, LeaveFromBaseEvent, OpenGate, BattleRequireLevelWindowEvent>;

  void SetUp() override {
    PlayedWorldBed::SetUp();
    ASSERT_TRUE(EnterStage());
    recorder_ = std::make_unique<Recorder>(*Service<CL::Events::EventManager>());
  }
  void TearDown() override {
    recorder_.reset();
    PlayedWorldBed::TearDown();
  }
  // A copy of a gate block's template standing on the stage at `position`, its level set before it starts.
  SL::Gate& AddGate(const std::string& block, const Vector3& position, int32_t level) {
    auto* loader = Service<TW::RH::Engine::SceneLoader>().get();
    TW::RH::Engine::GameObject& root = loader->Instantiate(*loader->LoadTemplate("Levels/Blocks/" + block));
    root.GetTransform().SetPosition(position);
    auto* gate = root.GetComponentInChildren<SL::Gate>();
    gate->requireLevelForOpen = level;
    // As the stage builder stretches it over a gate of three cells.
    root.GetComponentInChildren<TW::RH::Engine::Physics::BoxCollider>()->SetSize({4.0f, 2.0f, 2.2f});
    Run(2);
    return *gate;
  }
  [[nodiscard]] bool ObstacleAt(const Vector3& position) const {
    TW::RH::Engine::Physics::RaycastHit hit;
    return host_->World().GetPhysics().Raycast(position + Vector3(0, 0.8f, -3.0f), {0, 0, 1}, hit, 3.0f,
                                               SL::Common::Layers::ObstacleMask(),
                                               TW::RH::Engine::Physics::QueryTriggers::Ignore);
  }

  std::unique_ptr<Recorder> recorder_;
};

TEST_F(Gates, TheFirstStagesGatesAreNamedByTheirRootsAndHighlightedFromTheirLevels) {
  SL::Gate* first = FindGate("GateRoot_1_1");
  SL::Gate* second = FindGate("GateRoot_1_2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->RequireLevelForOpen(), 1);
  EXPECT_EQ(second->RequireLevelForOpen(), 3);
  EXPECT_TRUE(first->IsHighlighted()) << "level 1 is reached from the start";
  EXPECT_FALSE(second->IsHighlighted());
  // The obstacle cells are the gate's: three cubes under it, drawn with the highlight once it glows.
  std::vector<TW::RH::Engine::Rendering::MeshRenderer*> meshes;
  first->GetGameObject().GetComponentsInChildren(meshes);
  ASSERT_EQ(meshes.size(), 3u);
  for (const auto* mesh : meshes) EXPECT_EQ(mesh->material.name, "GateHighlight");
  meshes.clear();
  second->GetGameObject().GetComponentsInChildren(meshes);
  for (const auto* mesh : meshes) EXPECT_EQ(mesh->material.name, "Gate");
  EXPECT_TRUE(ObstacleAt(first->GetTransform().Position())) << "closed, it stands in the way";
}

// Level 5 at level 4: the popup names 5 and goes when he leaves; a level-up to 5 while inside highlights
// the gate and hides the popup without opening it; out and in again opens it.
TEST_F(Gates, AGateAboveTheHerosLevelShowsItsLevelAndOpensOnlyWhenWalkedIntoAgainAfterTheLevelUp) {
  auto& progression = *Battle()->Progression();
  progression.SetLevel(4);
  SL::Gate& gate = AddGate("gate_level_5", {0.0f, 0.0f, 2.0f}, 5);
  const Vector3 away = gate.GetTransform().Position() + Vector3(0.0f, 0.0f, -3.0f);
  Place(away);
  EXPECT_EQ(PopupText(), "");

  Place(InFrontOf(gate));
  EXPECT_EQ(PopupText(), "Reach level 5 to pass");
  ASSERT_FALSE(recorder_->Of<BattleRequireLevelWindowEvent>().empty());
  EXPECT_EQ(recorder_->Of<BattleRequireLevelWindowEvent>().back(), BattleRequireLevelWindowEvent(true, 5));
  Place(away);
  EXPECT_EQ(PopupText(), "");
  EXPECT_FALSE(host_->Ui().Find(Tests::WindowPaths::BattleHud::kRequireLevelWindow) != nullptr &&
               !host_->Ui().Find(Tests::WindowPaths::BattleHud::kRequireLevelWindow)->IsDestroyed())
      << "leaving destroys the popup";

  Place(InFrontOf(gate));
  ASSERT_EQ(PopupText(), "Reach level 5 to pass");
  EXPECT_FALSE(gate.IsHighlighted());
  progression.SetLevel(5);
  Run(2);
  EXPECT_TRUE(gate.IsHighlighted());
  EXPECT_EQ(PopupText(), "") << "the level-up hides the popup";
  EXPECT_TRUE(gate.GetGameObject().ActiveSelf()) << "and does not open the gate";
  EXPECT_TRUE(recorder_->Of<OpenGate>().empty());

  Place(away);
  Place(InFrontOf(gate));
  EXPECT_FALSE(gate.GetGameObject().ActiveSelf()) << "walking in again opens it";
  ASSERT_EQ(recorder_->Of<OpenGate>().size(), 1u);
  EXPECT_EQ(recorder_->Of<OpenGate>()[0].Name, "GateRoot_1_3") << "the template's root names it";
  EXPECT_FALSE(ObstacleAt(gate.GetTransform().Position())) << "the way is free";
}

TEST_F(Gates, AGateOfNegativeLevelNeverGlowsShowsNothingAndNeverOpens) {
  SL::Gate& gate = AddGate("gate_level_3", {0.0f, 0.0f, 2.0f}, -1);
  const size_t requests = recorder_->Of<BattleRequireLevelWindowEvent>().size();
  Place(InFrontOf(gate));
  Place(InFrontOf(gate) + Vector3(0.0f, 0.0f, -3.0f));
  Place(InFrontOf(gate));
  Battle()->Progression()->SetLevel(Battle()->Progression()->Level() + 5);
  Run(2);
  EXPECT_FALSE(gate.IsHighlighted());
  EXPECT_TRUE(gate.GetGameObject().ActiveSelf());
  EXPECT_EQ(PopupText(), "");
  EXPECT_TRUE(recorder_->Of<OpenGate>().empty());
  // The other gates of the stage answer the level-up, this one adds nothing of its own.
  for (size_t i = requests; i < recorder_->Of<BattleRequireLevelWindowEvent>().size(); ++i)
    EXPECT_FALSE(recorder_->Of<BattleRequireLevelWindowEvent>()[i].Active);
}

// A level gained far below the gate's own still hides its popup.
TEST_F(Gates, EveryLevelUpHidesThePopupEvenOneThatConcernsNoGate) {
  SL::Gate* far = FindGate("GateRoot_1_2");
  ASSERT_NE(far, nullptr);
  ASSERT_EQ(Battle()->Progression()->Level(), 1);
  Place(InFrontOf(*far));
  ASSERT_EQ(PopupText(), "Reach level 3 to pass");
  Battle()->Progression()->SetLevel(2);
  Run(1);
  EXPECT_EQ(PopupText(), "");
  EXPECT_FALSE(far->IsHighlighted());
  EXPECT_TRUE(far->GetGameObject().ActiveSelf());
}

TEST_F(Gates, TheHeroStartsInTheHomeBaseAndEveryCrossingOfItIsAnnounced) {
  auto* zone = host_->World().FindObjectOfType<SL::HomeExchangeZone>();
  ASSERT_NE(zone, nullptr);
  auto* start = host_->World().FindObjectOfType<SL::Battle::Levels::PlayerStartPoint>();
  ASSERT_NE(start, nullptr);
  const Vector3 home = start->GetTransform().Position();
  SL::Gate* first = FindGate("GateRoot_1_1");
  ASSERT_NE(first, nullptr);
  // Between the base and the gate, clear of both.
  const Vector3 field = first->GetTransform().Position() + Vector3(3.5f, 0.0f, -1.0f);

  Place(field);
  EXPECT_EQ(recorder_->Of<LeaveFromBaseEvent>().size(), 1u) << "he started inside and walked out";
  EXPECT_TRUE(recorder_->Of<ReturnToBaseEvent>().empty());
  Place(home);
  EXPECT_EQ(recorder_->Of<ReturnToBaseEvent>().size(), 1u);
  // Entering twice without leaving is announced twice.
  zone->OnTriggerEnter(HeroCollider());
  EXPECT_EQ(recorder_->Of<ReturnToBaseEvent>().size(), 2u);
  Place(field);
  EXPECT_EQ(recorder_->Of<LeaveFromBaseEvent>().size(), 2u);
  // Switched off while he is outside, the zone still says he left.
  zone->GetGameObject().SetActive(false);
  EXPECT_EQ(recorder_->Of<LeaveFromBaseEvent>().size(), 3u);
  Run(2);
  EXPECT_EQ(recorder_->Of<LeaveFromBaseEvent>().size(), 3u) << "and nothing more";
}

}  // namespace
}  // namespace TW::RH::Tests::World
