#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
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

// The frame keeps its order and follows enabling and disabling while components are freed around the
// ones that run, and while new ones join before them or after them.
TEST(ExecutionOrderTest, FreeingJoiningAndDisablingKeepTheFrameInStep) {
  World world;
  TestLoop loop(world);
  Trace trace;
  std::vector<Probe*> probes;
  for (const char* label : {"a", "b", "c", "d", "e"})
    probes.push_back(&world.CreateGameObject(label).AddComponent<Probe>(trace, label));
  loop.Step();
  probes[1]->GetGameObject().Destroy();
  probes[3]->Destroy();
  loop.Step();  // frees b and d

  // a hides c in its Update, before c's turn; a component joining after the others comes in order.
  probes[0]->OnNext("Update", [&] { probes[2]->SetEnabled(false); });
  world.CreateGameObject("f").AddComponent<Probe>(trace, "f");
  trace.clear();
  loop.Step();
  EXPECT_EQ(Only(trace, "Update"), (Trace{"a", "e", "f"}));

  // One joining before all the listed ones, and c shown again by e's Update, after c's turn.
  world.CreateGameObject("root").AddComponent<RootProbe>(trace, "root");
  probes[4]->OnNext("Update", [&] { probes[2]->SetEnabled(true); });
  trace.clear();
  loop.Step();
  EXPECT_EQ(Only(trace, "Update"), (Trace{"root", "a", "e", "f"}));
  trace.clear();
  loop.Step();
  EXPECT_EQ(Only(trace, "Update"), (Trace{"root", "a", "c", "e", "f"}));
}

// A component started earlier in the same batch and hidden by a later one's Start is not updated.
TEST(ExecutionOrderTest, HiddenByAStartOfTheSameBatchSkipsTheFrame) {
  World world;
  TestLoop loop(world);
  Trace trace;
  auto& first = world.CreateGameObject("first").AddComponent<Probe>(trace, "first");
  auto& second = world.CreateGameObject("second").AddComponent<Probe>(trace, "second");
  second.OnNext("Start", [&] { first.GetGameObject().SetActive(false); });
  loop.Step();
  EXPECT_EQ(Only(trace, "Start"), (Trace{"first", "second"}));
  EXPECT_EQ(Only(trace, "Update"), (Trace{"second"}));
  first.GetGameObject().SetActive(true);
  trace.clear();
  loop.Step();
  EXPECT_EQ(Only(trace, "Update"), (Trace{"first", "second"}));
}

// Freeing more than half the listed components at once leaves the rest in order.
TEST(ExecutionOrderTest, FreeingMostComponentsKeepsTheRestInOrder) {
  World world;
  TestLoop loop(world);
  Trace trace;
  std::vector<Probe*> probes;
  for (int i = 0; i < 10; ++i)
    probes.push_back(&world.CreateGameObject("o").AddComponent<Probe>(trace, std::to_string(i)));
  loop.Step();
  for (int i = 0; i < 10; ++i) {
    if (i % 4 != 1) probes[static_cast<size_t>(i)]->GetGameObject().Destroy();
  }
  loop.Step();
  world.CreateGameObject("root").AddComponent<RootProbe>(trace, "root");
  probes[5]->OnNext("Update", [&] { probes[9]->SetEnabled(false); });
  trace.clear();
  loop.Step();
  EXPECT_EQ(Only(trace, "Update"), (Trace{"root", "1", "5"}));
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
