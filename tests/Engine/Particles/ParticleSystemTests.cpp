/*
 * Runs particle effects frame by frame through a TestLoop and checks when they play, pause, stop
 * and report their stop. The fixture owns one world and one loop, and a test adds effects to that
 * world, steps the loop and reads the state back. Timing is counted in frames at 60 to the second,
 * so durations, rates and lifetimes turn into frame counts that can be checked. Effects begin to
 * play when their object becomes active, which is why some tests set them up on an inactive object
 * or stop them first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

#include "Common/Json/JsonIo.h"
#include "Engine/FrameLoop.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"

namespace TW::RH::Engine::Particles {
namespace {

class ParticleTest : public ::testing::Test {
 protected:
  // A one-shot effect: a burst of 20 at the start, nothing more, particles living half a second.
  ParticleSystem& Burst(const std::string& name, Transform* parent = nullptr) {
    GameObject& object = world.CreateGameObject(name, parent);
    auto& system = object.AddComponent<ParticleSystem>();
    system.SetLoop(false);
    system.SetDuration(1.0f);
    system.SetStartLifetime(0.5f);
    system.SetRateOverTime(0.0f);
    return system;
  }
  // Frames until `done` holds, at most ten seconds' worth.
  int FramesUntil(const std::function<bool()>& done) {
    // The condition is tested before the first step, so one that already holds gives 0. One that
    // never holds gives 600, which falls outside the ranges the callers accept.
    int frames = 0;
    while (!done() && frames < 600) {
      loop.Step();
      ++frames;
    }
    return frames;
  }

  // The loop is built on the world, so the world has to be declared first: members are built in
  // this order and destroyed in reverse.
  World world;
  TestLoop loop{world};
};

TEST_F(ParticleTest, AOneShotEffectPlaysForItsDurationAndItsParticlesLives) {
  ParticleSystem& effect = Burst("hit");
  effect.SetStopAction(StopAction::Callback);
  int stops = 0;
  auto connection = effect.Stopped.Connect([&] { ++stops; });
  EXPECT_TRUE(effect.IsPlaying()) << "plays when enabled";
  loop.Step();
  EXPECT_EQ(effect.ParticleCount(), 0u) << "no burst authored, no rate";
  effect.Stop(true, StopBehavior::StopEmittingAndClear);
  loop.Step();
  EXPECT_EQ(stops, 1);

  // Emitting for 1 s, then the last particles die 0.5 s later.
  GameObject& object = world.CreateGameObject("loot");
  auto& loot = object.AddComponent<ParticleSystem>();
  loot.SetLoop(false);
  loot.SetDuration(1.0f);
  loot.SetStartLifetime(0.5f);
  loot.SetRateOverTime(20.0f);
  loot.SetStopAction(StopAction::Callback);
  int lootStops = 0;
  auto lootConnection = loot.Stopped.Connect([&] { ++lootStops; });
  const int frames = FramesUntil([&] { return !loot.IsPlaying(); });
  // 1 s of emission plus the life of the last particle, born within the last birth interval (3 frames).
  EXPECT_GE(frames, 87);
  EXPECT_LE(frames, 91);
  EXPECT_TRUE(loot.IsStopped());
  EXPECT_EQ(lootStops, 1) << "the callback runs once, at the full stop";
  loop.Step(30);
  EXPECT_EQ(lootStops, 1);
}

TEST_F(ParticleTest, StopEndsPlayingAtOnceWhileParticlesLiveOn) {
  GameObject& object = world.CreateGameObject("fire");
  auto& fire = object.AddComponent<ParticleSystem>();
  fire.SetStartLifetime(0.5f);
  fire.SetRateOverTime(60.0f);
  fire.SetStopAction(StopAction::Callback);
  int stops = 0;
  auto connection = fire.Stopped.Connect([&] { ++stops; });
  loop.Advance(2.0);
  EXPECT_TRUE(fire.IsPlaying()) << "a looping effect plays until stopped";
  EXPECT_NEAR(static_cast<double>(fire.ParticleCount()), 30.0, 2.0) << "rate x lifetime";
  // Stopping ends emission but leaves the particles alone. The youngest still has its 0.5 s to
  // live, about 30 frames, and the stop is reported once that has passed.
  fire.Stop();
  EXPECT_FALSE(fire.IsPlaying());
  EXPECT_FALSE(fire.IsEmitting());
  EXPECT_TRUE(fire.IsAlive());
  const int frames = FramesUntil([&] { return !fire.IsAlive(); });
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, PauseFreezesTheEffectAndPlayResumesIt) {
  GameObject& object = world.CreateGameObject("settle");
  auto& loot = object.AddComponent<ParticleSystem>();
  loot.SetLoop(false);
  loot.SetDuration(1.0f);
  loot.SetRateOverTime(30.0f);
  loop.Advance(0.5);
  // Time and count are later compared for exact equality, since a paused effect must not advance
  // at all. After Play, one frame has to take the time past this value; a restart would leave it
  // at about 0.017 instead of above 0.5.
  const float time = loot.Time();
  const size_t count = loot.ParticleCount();
  loot.Pause();
  EXPECT_TRUE(loot.IsPaused());
  EXPECT_FALSE(loot.IsPlaying());
  loop.Advance(3.0);
  EXPECT_EQ(loot.Time(), time);
  EXPECT_EQ(loot.ParticleCount(), count);
  loot.Play();
  EXPECT_TRUE(loot.IsPlaying());
  loop.Step();
  EXPECT_GT(loot.Time(), time) << "resumed where it was, not restarted";
}

TEST_F(ParticleTest, ChildrenFollowPlayPauseAndStop) {
  ParticleSystem& parent = Burst("parent");
  ParticleSystem& child = Burst("child", &parent.GetTransform());
  // Both effects are already playing, so they are stopped together first. Otherwise Play(false)
  // could not show that it leaves the child alone.
  parent.Stop(true);
  EXPECT_FALSE(child.IsPlaying());
  parent.Play(false);
  EXPECT_FALSE(child.IsPlaying()) << "without children";
  parent.Play(true);
  EXPECT_TRUE(child.IsPlaying());
  parent.Pause(true);
  EXPECT_TRUE(child.IsPaused());
  parent.Stop(false);
  EXPECT_TRUE(parent.IsAlive(true)) << "its child still plays (paused)";
  EXPECT_FALSE(parent.IsAlive(false));
}

TEST_F(ParticleTest, StopActionsDeactivateOrDestroyTheObject) {
  ParticleSystem& disable = Burst("disable");
  disable.SetStopAction(StopAction::Disable);
  ParticleSystem& destroy = Burst("destroy");
  destroy.SetStopAction(StopAction::Destroy);
  // The handle is taken while the object exists, because the reference to the system must not be
  // used once the object is destroyed.
  const Handle<GameObject> destroyed(destroy.GetGameObject());
  loop.Advance(1.1);
  EXPECT_FALSE(disable.GetGameObject().ActiveSelf());
  EXPECT_FALSE(destroyed.IsAlive());
  disable.GetGameObject().SetActive(true);
  EXPECT_TRUE(disable.IsPlaying()) << "an effect that plays on awake plays each time it is activated";
}

TEST_F(ParticleTest, AnInactiveEffectNeverReportsItsStop) {
  ParticleSystem& effect = Burst("fx");
  effect.SetStopAction(StopAction::Callback);
  int stops = 0;
  auto connection = effect.Stopped.Connect([&] { ++stops; });
  effect.GetGameObject().SetActive(false);
  loop.Advance(3.0);
  EXPECT_EQ(stops, 0);
}

TEST_F(ParticleTest, BurstsRepeatEachCycleAndTheirCountsCanBeReplaced) {
  const auto document = nlohmann::ordered_json::parse(
      R"({"duration": 0.5, "loop": true, "rateOverTime": 0, "startLifetime": 10, "bursts": [{"time": 0, )"
      R"("count": 3}]})");
  GameObject& object = world.CreateGameObject("coins");
  // Inactive while the component is added and read, so that the effect starts with the values from
  // the document and not with the defaults.
  object.SetActive(false);
  auto& coins = object.AddComponent<ParticleSystem>();
  Common::Json::Read(document, coins);
  object.SetActive(true);
  // Cycles start at 0, 0.5, 1 and 1.5 s, so 1.9 s holds four bursts of 3. A lifetime of 10 s keeps
  // all 12 particles alive to be counted.
  loop.Advance(1.9);
  EXPECT_EQ(coins.ParticleCount(), 12u) << "a burst of 3 at the start of each of four cycles";
  // A new count applies to later bursts, and an index without a burst is ignored. The 12 particles
  // are cleared, and the next half second, from 1.9 to 2.4 s, crosses one cycle start at 2 s,
  // which leaves exactly 7.
  coins.SetBurstCount(0, 7);
  coins.SetBurstCount(5, 100);  // no such burst
  coins.Clear();
  loop.Advance(0.5);
  EXPECT_EQ(coins.ParticleCount(), 7u) << "the next cycle's burst";
}

TEST_F(ParticleTest, TheSameSeedPlacesTheSameParticles) {
  auto positions = [] {
    World other;
    TestLoop otherLoop(other);
    auto& system = other.CreateGameObject("fx").AddComponent<ParticleSystem>();
    system.SetRateOverTime(30.0f);
    otherLoop.Advance(0.5);
    std::vector<Common::Vector3> out;
    for (const auto& particle : system.LiveParticles()) out.push_back(particle.position);
    return out;
  };
  const auto first = positions();
  // Two empty lists would be equal as well, so the first run has to have produced particles.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, positions());
}

}  // namespace
}  // namespace TW::RH::Engine::Particles
