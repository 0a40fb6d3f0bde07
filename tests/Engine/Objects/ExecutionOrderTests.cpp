#include <gtest/gtest.h>

#include "Engine/TestLoop.h"
#include "Engine/World.h"
#include "Probe.h"

namespace TW::RH::Engine::Tests {
namespace {

class RootProbe : public Probe {
 public:
  static constexpr int kExecutionOrder = -10001;
  using Probe::Probe;
};
class InjectionProbe : public Probe {
 public:
  static constexpr int kExecutionOrder = -10000;
  using Probe::Probe;
};
// Declares no order of its own: runs at its nearest base's.
class DerivedInjectionProbe : public InjectionProbe {
 public:
  using InjectionProbe::InjectionProbe;
};
class LateProbe : public Probe {
 public:
  static constexpr int kExecutionOrder = 5;
  using Probe::Probe;
};

// Hooks of one kind, in the order they ran.
Trace Only(const Trace& trace, const std::string& hook) {
  Trace out;
  for (const auto& entry : trace) {
    if (entry.ends_with("." + hook)) out.push_back(entry.substr(0, entry.find('.')));
  }
  return out;
}

TEST(ExecutionOrderTest, NearestBaseOrderDecidesEveryHookAcrossObjects) {
  EXPECT_EQ(DerivedInjectionProbe::kExecutionOrder, -10000);
  World world;
  TestLoop loop(world);
  Trace trace;
  {
    // Built the way a scene is: hooks run once the whole tree exists.
    World::ActivationBatch batch(world);
    GameObject& first = world.CreateGameObject("first");
    first.AddComponent<LateProbe>(trace, "late");
    first.AddComponent<Probe>(trace, "plain1");
    first.AddComponent<DerivedInjectionProbe>(trace, "inject1");
    GameObject& second = world.CreateGameObject("second", &first.GetTransform());
    second.AddComponent<Probe>(trace, "plain2");
    second.AddComponent<InjectionProbe>(trace, "inject2");
    world.CreateGameObject("root").AddComponent<RootProbe>(trace, "root");
    EXPECT_TRUE(trace.empty());
  }
  loop.Step();
  const Trace expected{"root", "inject1", "inject2", "plain1", "plain2", "late"};
  for (const char* hook : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}) {
    EXPECT_EQ(Only(trace, hook), expected) << hook;
  }
}

TEST(ExecutionOrderTest, ComponentsAddedLaterJoinTheFrameAtTheirOrder) {
  World world;
  TestLoop loop(world);
  Trace trace;
  GameObject& object = world.CreateGameObject("o");
  object.AddComponent<LateProbe>(trace, "late");
  object.AddComponent<Probe>(trace, "plain");
  loop.Step();
  object.AddComponent<RootProbe>(trace, "root");
  world.CreateGameObject("p").AddComponent<Probe>(trace, "plain2");
  trace.clear();
  loop.Step();
  EXPECT_EQ(Only(trace, "Update"), (Trace{"root", "plain", "plain2", "late"}));
}

TEST(ExecutionOrderTest, ShowingAnObjectEnablesItsTreeInOrderWhileAHookShowsAnother) {
  World world;
  TestLoop loop(world);
  Trace trace;
  GameObject& shown = world.CreateGameObject("shown");
  shown.AddComponent<LateProbe>(trace, "late");
  auto& plain = shown.AddComponent<Probe>(trace, "plain");
  GameObject& child = world.CreateGameObject("child", &shown.GetTransform());
  child.AddComponent<Probe>(trace, "childPlain");
  child.AddComponent<RootProbe>(trace, "childRoot");
  GameObject& other = world.CreateGameObject("other");
  other.AddComponent<LateProbe>(trace, "otherLate");
  other.AddComponent<InjectionProbe>(trace, "otherInject");
  loop.Step();
  // Hidden and shown again, as a pooled object is; the second round walks with the lists of the first.
  for (int round = 0; round < 2; ++round) {
    other.SetActive(false);
    shown.SetActive(false);
    trace.clear();
    plain.OnNext("OnEnable", [&] { other.SetActive(true); });
    shown.SetActive(true);
    EXPECT_EQ(Only(trace, "OnEnable"),
              (Trace{"childRoot", "plain", "otherInject", "otherLate", "childPlain", "late"}))
        << round;
  }
}

}  // namespace
}  // namespace TW::RH::Engine::Tests
