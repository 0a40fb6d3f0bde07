// The hero's area abilities on his model, his walking layers and his effects, on the played first stage.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "CoreLogic/BattleFakes.h"
#include "Engine/Particles/ParticleSystem.h"
#include "ScenicLogic/Battle/Abilities/EffectContainer.h"
#include "ScenicLogic/Battle/Player/PlayerAbilitiesController.h"
#include "ScenicLogic/Battle/Player/PlayerEnvironmentEffectsController.h"
#include "ScenicLogic/Battle/Player/PlayerFxController.h"
#include "ScenicLogic/Common/Layers.h"
#include "UltimateBed.h"

namespace TW::RH::Tests::Ultimate {
namespace {

using CL::BattleLogic::Abilities::EffectKind;
using CL::Characteristics::EnvironmentObjectType;
using SL::Battle::Abilities::ActiveEffectContainerKind;
using SL::Battle::Abilities::ActiveEffectKind;
using SL::Common::Layers;
using TW::RH::Common::Vector3;

// Loads the played battle once per test and finds the abilities controller under the hero's
// object. The tests grant an ability, call a controller directly or move enemies by hand, then
// step the scene's loop where a result needs frames. A check that follows a call with no step
// between them demands that the result is there in the same step.
class HeroAreas : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.LoadBattle();
    bed.StepUntilLoaded();
    abilities = bed.heroObject->GetComponentInChildren<SL::Battle::Player::PlayerAbilitiesController>(true);
    // A fatal failure in SetUp keeps the test body from running, so the tests use `abilities`
    // without checking it again.
    ASSERT_NE(abilities, nullptr);
  }
  // Gives the hero an area ability of `container` that applies "burn".
  void Grant(const char* container, const char* id) {
    bed.Player().AddEffects({Battle::BuildEffect(
        EffectKind::Activator,
        {{"effect_container", container}, {"effect_type", "burn"}, {"multiplier", "0.5"}}, id)});
  }
  // The angle of a quaternion carries neither axis nor sign, so a blade turned by -60 degrees also
  // reads as 60.
  [[nodiscard]] static float Yaw(const TW::RH::Engine::GameObject& blade) {
    return glm::degrees(glm::angle(blade.GetTransform().LocalRotation()));
  }

  UltimateBed bed;
  SL::Battle::Player::PlayerAbilitiesController* abilities = nullptr;
};

TEST_F(HeroAreas, AnAreaIsOnExactlyWhileTheHeroHoldsItsAbility) {
  // Both areas are looked up before anything is granted: they exist from the start and are only
  // switched on.
  auto* circle = abilities->Find(ActiveEffectContainerKind::Circle, ActiveEffectKind::Fire);
  auto* swords = abilities->Find(ActiveEffectContainerKind::Swords, ActiveEffectKind::Fire);
  ASSERT_NE(circle, nullptr);
  ASSERT_NE(swords, nullptr);
  EXPECT_FALSE(circle->GetGameObject().ActiveSelf());
  Grant("Circle", "fire_blades");
  EXPECT_TRUE(circle->GetGameObject().ActiveSelf());
  // Both areas carry the fire kind, so the container alone has to tell them apart.
  EXPECT_FALSE(swords->GetGameObject().ActiveSelf());
  Grant("Swords", "fire_swords");
  EXPECT_TRUE(swords->GetGameObject().ActiveSelf());
}

TEST_F(HeroAreas, TheActiveBladesOfAGroupSpreadOverHalfATurn) {
  Grant("Swords", "fire_swords");
  // The blades are the children of the container's first child, not of the container itself.
  const auto& blades =
      abilities->Find(ActiveEffectContainerKind::Swords, ActiveEffectKind::Fire)->GetTransform().GetChild(0);
  ASSERT_EQ(blades.ChildCount(), 3u);
  struct Case {
    std::vector<bool> active;
    std::vector<float> yaws;
  };
  // The spacing is 180 degrees divided by the number of active blades: three give 60, two give 90.
  // The order of the cases matters, because the 60 of the middle blade in the second case is left
  // over from the first.
  for (const Case& c : {Case{{true, true, true}, {0, 60, 120}}, Case{{true, false, true}, {0, 60, 90}},
                        Case{{false, true, true}, {0, 0, 90}}}) {
    for (size_t i = 0; i < 3; ++i) blades.GetChild(i).GetGameObject().SetActive(c.active[i]);
    // Switching blades is followed by an explicit fan-out, which gives the active ones their new
    // angles.
    abilities->FanOut();
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      // An inactive blade keeps the turn it had.
      EXPECT_NEAR(Yaw(blades.GetChild(i).GetGameObject()), c.yaws[i], 1e-3f);
    }
  }
}

TEST_F(HeroAreas, EachEnemyEnteringTheCircleTakesTheEffectAndOneHitUnlessTheHeroIsDown) {
  const auto enemies = bed.WaitForEnemies(2);
  ASSERT_GE(enemies.size(), 2u);
  const Vector3 hero = bed.Position();
  // The pass with the hero down comes first because it expects no applied effects at all; effects
  // from the other pass could still be on the enemies.
  for (const bool heroDown : {true, false}) {
    SCOPED_TRACE(heroDown);
    std::vector<float> health;
    for (size_t i = 0; i < 2; ++i) {
      // Out of reach first, so that the next step is an entry.
      enemies[i]->GetTransform().SetPosition(hero + Vector3(20.0f + 3.0f * static_cast<float>(i), 0, 0));
      // Health is read anew in each pass, so a loss in one pass does not count in the other.
      health.push_back(enemies[i]->Character()->Health());
    }
    // Being down is simulated by the rising flag alone; the hero's health is not touched.
    if (heroDown) bed.Player().HealthCharacteristic()->SetIsRising(true);
    Grant("Circle", heroDown ? "fire_blades_down" : "fire_blades");
    // Lets the world see the enemies outside. In the second pass they start where the first one
    // left them, about one unit from the hero, and without these steps they would never have left.
    bed.scene.loop.Step(2);
    enemies[0]->GetTransform().SetPosition(hero + Vector3(1.0f, 0, 0));
    enemies[1]->GetTransform().SetPosition(hero + Vector3(-1.0f, 0, 0.5f));
    // The entry is noticed while the loop steps, not when the position is written.
    bed.scene.loop.Step(2);
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const auto applied = enemies[i]->Character()->AppliedActiveEffects();
      if (heroDown) {
        EXPECT_EQ(enemies[i]->Character()->Health(), health[i]);
        EXPECT_TRUE(applied.empty());
      } else {
        EXPECT_LT(enemies[i]->Character()->Health(), health[i]);
        EXPECT_FALSE(applied.empty());
      }
    }
    // Stands the hero up again, so the next pass runs with a hero who can strike.
    bed.Player().HealthCharacteristic()->SetIsRising(false);
  }
}

// The obstacle kinds are ignored in the listed order, and `layer` names where the collider must be
// after the last one.
struct WalkCase {
  std::vector<EnvironmentObjectType> ignored;
  std::string_view layer;
};

class WalkingLayers : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkingLayers, TheMovementColliderMovesToTheLayerOfWhatTheHeroWalksThrough) {
  UltimateBed bed;
  bed.LoadBattle();
  bed.StepUntilLoaded();
  auto environment = bed.Player().EnvironmentInteractionCharacteristic();
  // The kinds are ignored after the battle has loaded, so the collider has to follow a change
  // during play, and at once, as no step comes before the check.
  for (const EnvironmentObjectType type : GetParam().ignored) environment->Ignore(type);
  const int expected = bed.scene.world.Layers().NameToLayer(GetParam().layer);
  // A negative index ends the test here instead of being compared with the collider's layer.
  ASSERT_GE(expected, 0);
  EXPECT_EQ(bed.view->MovingCollider()->Layer(), expected);
}

// With nothing ignored the collider stays on the plain layer. The last case lists Water twice, so
// a repeat must not undo the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkingLayers,
    ::testing::Values(
        WalkCase{{}, "Player"}, WalkCase{{EnvironmentObjectType::Wall}, "PlayerWallWalking"},
        WalkCase{{EnvironmentObjectType::Water}, "PlayerWaterWalking"},
        WalkCase{{EnvironmentObjectType::Wall, EnvironmentObjectType::Water}, "PlayerWallAndWaterWalking"},
        // Gained one after the other, the hero ends on the combined layer.
        WalkCase{{EnvironmentObjectType::Water, EnvironmentObjectType::Wall, EnvironmentObjectType::Water},
                 "PlayerWallAndWaterWalking"}));

// Reads the collision matrix alone, without loading the battle or moving a collider. The layer
// test relies on this matrix: changing layer only helps if the pairs are set here.
TEST(WalkingLayerMatrix, TheAuthoredMatrixLetsEachWalkingLayerPassWhatItWalksThrough) {
  UltimateBed bed;
  const auto& layers = bed.scene.world.Layers();
  auto& physics = bed.scene.world.GetPhysics();
  const int obstacle = layers.NameToLayer("Obstacle");
  const int water = layers.NameToLayer("Water");
  struct Case {
    const char* layer;
    bool obstacle;
    bool water;
  };
  // True means that the pair collides. "PlayerWallWalking", for example, passes "Obstacle" but is
  // still stopped by "Water".
  for (const Case& c :
       {Case{"Player", true, true}, Case{"PlayerWallWalking", false, true},
        Case{"PlayerWaterWalking", true, false}, Case{"PlayerWallAndWaterWalking", false, false}}) {
    SCOPED_TRACE(c.layer);
    const int layer = layers.NameToLayer(c.layer);
    EXPECT_EQ(physics.Matrix().Collides(layer, obstacle), c.obstacle);
    EXPECT_EQ(physics.Matrix().Collides(layer, water), c.water);
  }
}

// ---- the hero's effects ----

TEST_F(HeroAreas, TheLevelUpAnnouncesItselfAsItStartsAndARiseWithoutEffectEndsAtOnce) {
  auto* fx = bed.heroObject->GetComponentInChildren<SL::Battle::Player::PlayerFxController>(true);
  ASSERT_NE(fx, nullptr);
  bed.journal->lines.clear();
  size_t finished = 0;
  // Counts the finish events on the scene's bus into `finished`, which is declared first and so
  // outlives the reference held here.
  struct Counter final : CL::Events::Receiver {
    explicit Counter(CL::Events::EventManager& bus, size_t& count) : count_(count) {
      bus.SubscribeTo<&Counter::On>(this);
    }
    void On(const SL::Battle::BattleLevelUpFxFinishedEvent&) { ++count_; }
    size_t& count_;
  } counter(*bed.scene.bus, finished);
  fx->ShowLevelUp();
  EXPECT_EQ(finished, 1u) << "in the same step as the effect starts";

  // The played hero has no rise effect: his rise ends in the same step.
  bool risen = false;
  fx->ShowResurrection([&] { risen = true; });
  EXPECT_TRUE(risen);
}

TEST_F(HeroAreas, AHitFlashesTheRimAndItEasesBackEvenWhenHitAgain) {
  auto* fx = bed.heroObject->GetComponentInChildren<SL::Battle::Player::PlayerFxController>(true);
  ASSERT_NE(fx, nullptr);
  // The checks run from hit to hit: -0.5 at once, partly eased after 0.2 s, then -0.5 again, since
  // a new hit restarts the flash instead of adding to what is left of it.
  fx->OnDamageReceived(CL::Equipment::WeaponType::None);
  EXPECT_FLOAT_EQ(fx->RimValue(), -0.5f);
  bed.scene.loop.Advance(0.2);
  EXPECT_GT(fx->RimValue(), -0.5f);
  fx->OnDamageReceived(CL::Equipment::WeaponType::None);
  EXPECT_FLOAT_EQ(fx->RimValue(), -0.5f);
  // Half a second after the second hit the ease must be over, with the rim back at zero.
  bed.scene.loop.Advance(0.5);
  EXPECT_NEAR(fx->RimValue(), 0.0f, 1e-4f);
}

TEST_F(HeroAreas, TheHealShowsItsNodeUntilItsEffectEnds) {
  auto* fx = bed.heroObject->GetComponentInChildren<SL::Battle::Player::PlayerFxController>(true);
  ASSERT_NE(fx, nullptr);
  auto& node = bed.heroObject->GetTransform().Find("Effects/HealFx")->GetGameObject();
  EXPECT_FALSE(node.ActiveSelf());
  fx->ShowHeal();
  EXPECT_TRUE(node.ActiveSelf());
  // Long enough for the heal effect to run out; the node must then switch itself off without
  // another call.
  bed.scene.loop.Advance(2.5);
  EXPECT_FALSE(node.ActiveSelf());
}

}  // namespace
}  // namespace TW::RH::Tests::Ultimate
