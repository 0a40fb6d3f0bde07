/*
 * Drives a PlayerAnimationController on a game object with an Animator and checks both the
 * controller's own fields and the parameters it writes to the animator. Initialize takes an
 * animation set and picks up clip lengths from it; SetAttackSpeed then turns an interval and a
 * weapon time into speeds and mode flags. Sets come from the content directory through HeroSet, or
 * from memory through ClipsOnly when a test needs exact lengths. Tests that check the current
 * state run the loop first, so that the animator can act on what was written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"
#include "Engine/Animation/AnimationSet.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Resources.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Targeting {
namespace {

using ScenicLogic::Battle::Player::PlayerAnimationController;
using P = PlayerAnimationController;

// Both statics are built on the first call and shared by later ones; the library is constructed
// from the resources, so it has to come second.
std::shared_ptr<const Engine::Animation::AnimationSet> HeroSet(const std::string& weapon) {
  static Engine::Resources resources{ContentDir()};
  static Engine::Animation::AnimationSetLibrary library{resources};
  return library.Load("Animations/Hero/" + weapon);
}

// A set whose only clips are the given names and lengths.
std::shared_ptr<const Engine::Animation::AnimationSet> ClipsOnly(
    const std::vector<std::pair<std::string, float>>& clips) {
  // No parameters are declared, so a test that reads them back must give the animator a full set
  // afterwards.
  nlohmann::ordered_json document = {{"parameters", nlohmann::ordered_json::array()},
                                     {"clips", nlohmann::ordered_json::array()},
                                     {"states", nlohmann::ordered_json::array()},
                                     {"defaultState", "S"},
                                     {"transitions", nlohmann::ordered_json::array()}};
  // Clips keep the order of the list, which matters because the first matching name supplies a
  // length.
  for (const auto& [name, length] : clips)
    document["clips"].push_back(
        {{"name", name}, {"length", length}, {"events", nlohmann::ordered_json::array()}});
  // The single state plays the first clip, so the list must not be empty.
  document["states"].push_back({{"name", "S"}, {"clip", clips.front().first}});
  auto set = std::make_shared<Engine::Animation::AnimationSet>();
  Common::Json::Read(document, *set);
  return set;
}

struct AnimationBed {
  AnimationBed() {
    object.AddComponent<Engine::Animation::Animator>();
    animation = &object.AddComponent<PlayerAnimationController>();
    object.SetActive(true);
  }
  // Goes through the controller, so tests read the very animator it writes to.
  Engine::Animation::Animator& Animator() const { return *animation->Animator(); }

  Engine::World world;
  Engine::TestLoop loop{world};
  Engine::GameObject& object = world.CreateGameObject("hero model");
  PlayerAnimationController* animation = nullptr;
};

TEST(HeroAnimation, TheAttackIntervalSetsTheClipSpeedsAndTheAttackMode) {
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, float>> clips;  // none: the default lengths
    float interval;
    float weapon;
    float attackSpeed;
    bool fast;
    bool superFast;
    float aimSpeed;
  };
  // The figures fit an attack clip of 0.8 s with 0.2 s set aside for aiming. An interval of 0.6
  // leaves 0.4, and 0.8 / 0.4 gives speed 2; 0.35 leaves 0.15, which is raised to 0.2 and gives 4.
  // At 3 s the clip's own length is the limit, so the speed stays 1. In the last row the 0.4 s aim
  // clip must fit into 0.2 s, hence aim speed 2.
  const std::vector<Case> cases = {
      {"0.6 s leaves 0.4 s for the attack", {}, 0.6f, 1.0f, 2.0f, true, false, 1.0f},
      {"0.35 s squeezes it to the shortest attack", {}, 0.35f, 1.0f, 4.0f, true, true, 1.0f},
      {"0.4 s is the longest super fast interval", {}, 0.4f, 1.0f, 4.0f, true, true, 1.0f},
      {"a slow hero is held by the clip's length", {}, 3.0f, 1.0f, 1.0f, false, false, 1.0f},
      {"a weapon below 0.2 s counts as 0.2 s", {}, 1.0f, 0.1f, 4.0f, false, true, 1.0f},
      {"a clip shorter than 0.2 s makes any hero super fast",
       {{"AimStart", 0.4f}, {"ShootEnd", 0.15f}},
       3.0f,
       1.0f,
       1.0f,
       false,
       true,
       2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationBed bed;
    bed.animation->Initialize(HeroSet("Dual_Revolvers"));
    // This replaces the clip lengths. The full set then goes back on the animator alone, because
    // another Initialize would read the lengths from that set again.
    if (!c.clips.empty()) bed.animation->Initialize(ClipsOnly(c.clips));
    bed.Animator().SetAnimationSet(HeroSet("Dual_Revolvers"));  // keep the vocabulary, keep the lengths
    bed.animation->SetAttackSpeed(c.interval, c.weapon);
    EXPECT_NEAR(bed.Animator().GetFloat(P::AttackSpeedHash), c.attackSpeed, 1e-4f);
    EXPECT_EQ(bed.Animator().GetBool(P::FastAttackSpeedHash), c.fast);
    EXPECT_EQ(bed.animation->SuperFast(), c.superFast);
    EXPECT_NEAR(bed.Animator().GetFloat(P::AimSpeedKeyHash), c.aimSpeed, 1e-4f);
  }
}

TEST(HeroAnimation, ClipLengthsComeFromTheFirstStartAndEndClipsAndStayWhenMissing) {
  AnimationBed bed;
  bed.animation->Initialize(
      ClipsOnly({{"Idle", 1.0f}, {"AimStart", 0.3f}, {"ShootEnd", 0.5f}, {"ReloadEnd", 0.9f}}));
  EXPECT_FLOAT_EQ(bed.animation->AimClipLength(), 0.3f);
  EXPECT_FLOAT_EQ(bed.animation->AttackClipLength(), 0.5f) << "the first clip ending End";
  // This set has an End clip but no Start clip, so only the attack length may change, from 0.5 to
  // 0.7.
  bed.animation->Initialize(ClipsOnly({{"Idle", 1.0f}, {"SwingEnd", 0.7f}}));
  EXPECT_FLOAT_EQ(bed.animation->AimClipLength(), 0.3f) << "no Start clip keeps the last aim length";
  EXPECT_FLOAT_EQ(bed.animation->AttackClipLength(), 0.7f);
}

TEST(HeroAnimation, AnInactiveModelTakesNoWritesButKeepsTheFields) {
  AnimationBed bed;
  bed.animation->Initialize(HeroSet("Dual_Revolvers"));
  bed.object.SetActive(false);
  bed.animation->SetCanShoot(true);
  bed.animation->SetRun();
  // On an active model this interval would write an attack speed of 4, so the 1.0 read below shows
  // that the write was held back while SuperFast still changed.
  bed.animation->SetAttackSpeed(0.35f, 1.0f);
  EXPECT_TRUE(bed.animation->CanShoot());
  EXPECT_TRUE(bed.animation->SuperFast());
  EXPECT_FALSE(bed.Animator().GetBool(P::CanShootKeyHash));
  EXPECT_FLOAT_EQ(bed.Animator().GetFloat(P::MoveSpeedKeyHash), 0.0f);
  EXPECT_FLOAT_EQ(bed.Animator().GetFloat(P::AttackSpeedHash), 1.0f) << "the set's default";
  bed.object.SetActive(true);
  bed.animation->SetRun();
  EXPECT_FLOAT_EQ(bed.Animator().GetFloat(P::MoveSpeedKeyHash), 1.0f);
}

TEST(HeroAnimation, AnAttackAimsThenShootsAndIdleCancelsAPendingOne) {
  AnimationBed bed;
  bed.animation->Initialize(HeroSet("Dual_Revolvers"));
  bed.loop.Step();
  bed.animation->SetAttackSpeed(0.6f, 1.0f);
  bed.animation->SetAttack();
  bed.loop.Step();
  EXPECT_EQ(bed.Animator().CurrentStateName(), "Aim");
  // Longer than the 0.2 s aim, so the animator has moved on to the attack.
  bed.loop.Advance(0.25);
  EXPECT_EQ(bed.Animator().CurrentStateName(), "Attack");

  AnimationBed idle;
  idle.animation->Initialize(HeroSet("Dual_Revolvers"));
  idle.loop.Step();
  idle.animation->SetRun();
  idle.animation->SetAttackSpeed(0.6f, 1.0f);
  idle.animation->SetAttack();
  // Comes before any step, while the attack trigger is still waiting to be consumed; it also
  // undoes the move speed from SetRun.
  idle.animation->SetIdle();
  idle.loop.Step();
  EXPECT_EQ(idle.Animator().CurrentStateName(), "Idle") << "the attack trigger was dropped";
  EXPECT_FLOAT_EQ(idle.Animator().GetFloat(P::MoveSpeedKeyHash), 0.0f);
}

TEST(HeroAnimation, ASuperFastAttackFiresNoTrigger) {
  AnimationBed bed;
  bed.animation->Initialize(HeroSet("Knife"));
  bed.loop.Step();
  bed.animation->SetAttackSpeed(0.3f, 1.0f);
  // Shooting is allowed here, so staying in Idle comes from the super fast mode that the 0.3 s
  // interval sets.
  bed.animation->SetCanShoot(true);
  bed.animation->SetAttack();
  bed.loop.Step();
  EXPECT_EQ(bed.Animator().CurrentStateName(), "Idle");
}

}  // namespace
}  // namespace TW::RH::Tests::Targeting
