/*
 * Checks that a seeded world replays exactly and that the random generator keeps to its ranges. A
 * spawner creates walkers at random, and both draw from the world's single generator and append to
 * one shared trace, so a change in update order or in the number of draws shifts what follows. Two
 * runs with one seed must give equal traces, and a run with another seed a different one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <fmt/format.h>

#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"

namespace TW::RH::Engine {
namespace {

using Trace = std::vector<std::string>;

// Wanders for a random number of frames, then destroys its object.
class Walker : public Component {
 public:
  explicit Walker(Trace& trace) : trace_(trace) {}
  void Start() override { lifetime_ = GetWorld().GetRandom().Range(5, 120); }
  // Draws from the shared generator on every fixed step, so the number of fixed steps in a frame
  // also affects what the spawner draws next.
  void FixedUpdate() override {
    const Common::Vector2 step = GetWorld().GetRandom().InsideUnitCircle();
    Transform& t = GetTransform();
    t.SetPosition(t.Position() +
                  Common::Vector3(step.x, 0, step.y) * (6.0f * GetWorld().GetTime().DeltaTime()));
  }
  void Update() override {
    // The count drops before the test, so a lifetime of 5 ends on the fifth update. The position
    // is logged before the object is destroyed.
    if (--lifetime_ > 0) return;
    const Common::Vector3 p = GetTransform().Position();
    trace_.push_back(fmt::format("end {} {:.4f} {:.4f}", GetGameObject().Name(), p.x, p.z));
    GetGameObject().Destroy();
  }

 private:
  Trace& trace_;
  int lifetime_ = 0;
};

// Spawns walkers at random moments and places, some under other walkers.
class Spawner : public Component {
 public:
  explicit Spawner(Trace& trace) : trace_(trace) {}
  void Update() override {
    Random& random = GetWorld().GetRandom();
    // About three frames in ten go on to spawn, so 1000 frames yield some 300 walkers.
    if (random.Value() > 0.3f) return;
    std::vector<Walker*> walkers;
    GetWorld().FindObjectsOfType(walkers);
    // With no walkers the one-in-four draw is skipped altogether, so the number of draws depends
    // on the state of the world. The parent is picked by index, which makes the order of the found
    // objects part of what must repeat.
    Transform* parent =
        !walkers.empty() && random.Range(0, 4) == 0
            ? &walkers[static_cast<size_t>(random.Range(0, static_cast<int>(walkers.size())))]->GetTransform()
            : nullptr;
    GameObject& object = GetWorld().CreateGameObject(fmt::format("w{}", next_++), parent);
    // Expressions in a braced list are evaluated from left to right, so x is drawn before z with
    // any compiler. Plain function arguments would not promise that order.
    object.GetTransform().SetPosition({random.Range(-10.0f, 10.0f), 0, random.Range(-10.0f, 10.0f)});
    object.AddComponent<Walker>(trace_);
    // The number printed after "frame" is one more draw, not a frame count; it puts the state of
    // the generator into the trace.
    trace_.push_back(fmt::format("spawn {} under {} frame {}", object.Name(),
                                 parent ? parent->GetGameObject().Name() : "-",
                                 GetWorld().GetRandom().Range(0, 1000)));
  }

 private:
  Trace& trace_;
  int next_ = 0;
};

Trace RunSession(uint32_t seed) {
  World world;
  // Seeding comes before the first step, so that every draw of the session starts from the given
  // seed.
  world.GetRandom().InitState(seed);
  TestLoop loop(world);
  Trace trace;
  world.CreateGameObject("spawner").AddComponent<Spawner>(trace);
  loop.Step(1000);
  std::vector<Walker*> alive;
  world.FindObjectsOfType(alive);
  trace.push_back(fmt::format("alive {}", alive.size()));
  return trace;
}

TEST(DeterminismTest, ThousandFramesWithOneSeedRepeatExactly) {
  const Trace first = RunSession(1234);
  const Trace second = RunSession(1234);
  EXPECT_EQ(first, second);
  size_t ends = 0;
  for (const auto& line : first) ends += line.starts_with("end ") ? 1 : 0;
  // Equal traces would prove little if hardly anything happened, so the run must contain more than
  // 50 finished walkers.
  EXPECT_GT(ends, 50u) << "the run should spawn and destroy plenty";
  EXPECT_NE(RunSession(4321), first);
}

TEST(RandomTest, RangesStayInBoundsAndReachEveryValue) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // For integers the upper bound is excluded, so -3 to 4 gives the seven values from -3 to 3,
    // all of which must turn up. The float range is allowed to reach its upper bound.
    const int v = random.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
    const float f = random.Range(2.0f, 2.5f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 2.5f);
    ASSERT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(random.Range(5, 5), 5);
  // An empty or reversed range gives the lower argument instead of failing.
  EXPECT_EQ(random.Range(5, -1), 5);
  // The width of this range, 2^32 - 1, does not fit in a signed 32-bit int, so it must be computed
  // in a wider or unsigned type.
  const int wide = random.Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
  Random a(99);
  Random b(99);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
  b.InitState(100);
  EXPECT_NE(a.NextUInt(), b.NextUInt());
}

}  // namespace
}  // namespace TW::RH::Engine
