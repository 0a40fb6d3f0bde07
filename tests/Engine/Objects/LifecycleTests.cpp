/*
 * Tabulates the life of a component: each case scripts a few steps on a World and lists the exact
 * hooks they must cause. One parameterized test builds a new world, loop and trace, runs the
 * script through a Stage and compares the whole trace, so a missing, repeated or misplaced hook
 * fails the case. Marks in the trace separate the setup from the step under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "Probe.h"

namespace TW::RH::Engine::Tests {
namespace {

// Holds references to the test body's locals, so a script must not keep a Stage or its objects
// beyond its own run.
struct Stage {
  World& world;
  TestLoop& loop;
  Trace& trace;
  // Leaves a divider in the trace, which shows whether a hook ran before or after this point in
  // the script and not just in which order.
  void Mark() { trace.push_back("|"); }
  Probe& Add(GameObject& object, const char* label) { return object.AddComponent<Probe>(trace, label); }
};

struct LifecycleCase {
  const char* name;
  std::function<void(Stage&)> run;
  Trace expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
  *os << c.name;
}

class LifecycleTest : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksRunInOrderAndOnce) {
  World world;
  TestLoop loop(world);
  Trace trace;
  Stage stage{world, loop, trace};
  GetParam().run(stage);
  EXPECT_EQ(trace, GetParam().expected);
}

// What one full frame adds for an enabled, started component labelled "a". Start is left out
// because it comes just once, before the first of these.
const char* const kFrame[] = {"a.FixedUpdate", "a.Update", "a.LateUpdate"};

INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleTest,
    testing::Values(LifecycleCase{"CreateOnActiveObject",
                                  [](Stage& s) {
                                    // Awake and OnEnable run inside AddComponent, ahead of the
                                    // mark, while Start waits for the first frame. Two frames give
                                    // one Start and two sets of frame hooks.
                                    s.Add(s.world.CreateGameObject("o"), "a");
                                    s.Mark();
                                    s.loop.Step(2);
                                  },
                                  {"a.Awake", "a.OnEnable", "|", "a.Start", kFrame[0], kFrame[1], kFrame[2],
                                   kFrame[0], kFrame[1], kFrame[2]}},
                    LifecycleCase{"CreateOnInactiveObjectWaitsForActivation",
                                  [](Stage& s) {
                                    GameObject& o = s.world.CreateGameObject("o");
                                    o.SetActive(false);
                                    s.Add(o, "a");
                                    // A whole frame passes while the object is hidden and adds
                                    // nothing, so the mark comes first in the trace. Activation
                                    // then brings Awake and OnEnable at once, and the next frame
                                    // brings Start.
                                    s.loop.Step();
                                    s.Mark();
                                    o.SetActive(true);
                                    s.loop.Step();
                                  },
                                  {"|", "a.Awake", "a.OnEnable", "a.Start", kFrame[0], kFrame[1], kFrame[2]}},
                    LifecycleCase{"DisabledComponentIsAwokenButNotEnabledOrStarted",
                                  [](Stage& s) {
                                    GameObject& o = s.world.CreateGameObject("o");
                                    o.SetActive(false);
                                    // Disabled while the object is still hidden, so OnEnable has
                                    // not run and no OnDisable is due. Awake depends on the object
                                    // being active, not on the component being enabled, and
                                    // therefore comes with the activation below.
                                    s.Add(o, "a").SetEnabled(false);
                                    o.SetActive(true);
                                    s.loop.Step();
                                    s.Mark();
                                    o.GetComponent<Probe>()->SetEnabled(true);
                                    s.loop.Step();
                                  },
                                  {"a.Awake", "|", "a.OnEnable", "a.Start", kFrame[0], kFrame[1], kFrame[2]}},
                    LifecycleCase{"DisableAndEnableAgainDoesNotRestart",
                                  [](Stage& s) {
                                    Probe& a = s.Add(s.world.CreateGameObject("o"), "a");
                                    s.loop.Step();
                                    s.Mark();
                                    // OnDisable and OnEnable answer each change at once, and the
                                    // frame between them adds nothing. Start belongs to the
                                    // component's whole life, so the last frame goes straight to
                                    // FixedUpdate.
                                    a.SetEnabled(false);
                                    s.loop.Step();
                                    a.SetEnabled(true);
                                    s.loop.Step();
                                  },
                                  {"a.Awake", "a.OnEnable", "a.Start", kFrame[0], kFrame[1], kFrame[2], "|",
                                   "a.OnDisable", "a.OnEnable", kFrame[0], kFrame[1], kFrame[2]}},
                    LifecycleCase{"DeactivatingTheParentDisablesTheChild",
                                  [](Stage& s) {
                                    GameObject& parent = s.world.CreateGameObject("p");
                                    GameObject& child = s.world.CreateGameObject("c", &parent.GetTransform());
                                    s.Add(child, "a");
                                    s.Mark();
                                    // The child's own active flag is untouched; its component is
                                    // disabled because an ancestor is hidden.
                                    parent.SetActive(false);
                                    s.loop.Step();
                                    // The child is already hidden through its parent, so clearing
                                    // its own flag calls no hook. Showing the parent then calls
                                    // none either, since the child now hides itself. OnEnable
                                    // comes after the second mark, when both flags are set.
                                    child.SetActive(false);
                                    parent.SetActive(true);
                                    s.Mark();
                                    child.SetActive(true);
                                  },
                                  {"a.Awake", "a.OnEnable", "|", "a.OnDisable", "|", "a.OnEnable"}},
                    LifecycleCase{"ReparentingFollowsTheNewParentsActiveState",
                                  [](Stage& s) {
                                    GameObject& hidden = s.world.CreateGameObject("hidden");
                                    hidden.SetActive(false);
                                    // Created under a hidden parent, the object is active itself
                                    // but not in the hierarchy, so adding the probe does not wake
                                    // it.
                                    GameObject& o = s.world.CreateGameObject("o", &hidden.GetTransform());
                                    s.Add(o, "a");
                                    s.Mark();
                                    // Moving to the root takes away the hidden ancestor, and the
                                    // overdue Awake and OnEnable run inside this call. Moving back
                                    // below gives OnDisable in the same way.
                                    o.GetTransform().SetParent(nullptr);
                                    s.Mark();
                                    o.GetTransform().SetParent(&hidden.GetTransform(), false);
                                  },
                                  {"|", "a.Awake", "a.OnEnable", "|", "a.OnDisable"}},
                    LifecycleCase{"DestroyRunsDisableThenDestroyAndStopsFrames",
                                  [](Stage& s) {
                                    GameObject& o = s.world.CreateGameObject("o");
                                    s.Add(o, "a");
                                    s.loop.Step();
                                    s.Mark();
                                    o.Destroy();
                                    // A second Destroy must do nothing: OnDisable and OnDestroy
                                    // appear once each, and the frame that follows adds no hooks.
                                    o.Destroy();
                                    s.loop.Step();
                                  },
                                  {"a.Awake", "a.OnEnable", "a.Start", kFrame[0], kFrame[1], kFrame[2], "|",
                                   "a.OnDisable", "a.OnDestroy"}},
                    LifecycleCase{"DestroyingAParentDisablesAllBeforeDestroyingAny",
                                  [](Stage& s) {
                                    GameObject& parent = s.world.CreateGameObject("p");
                                    s.Add(parent, "p");
                                    s.Add(s.world.CreateGameObject("c", &parent.GetTransform()), "c");
                                    s.Mark();
                                    // Destruction goes over the tree twice, first disabling and
                                    // then destroying. When p gets its OnDestroy, c has already
                                    // been disabled but has not yet had its own OnDestroy. Both
                                    // passes finish inside this call, without a frame.
                                    parent.Destroy();
                                  },
                                  {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "|", "p.OnDisable",
                                   "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
                    LifecycleCase{"NeverAwokenComponentGetsNoDestroy",
                                  [](Stage& s) {
                                    GameObject& o = s.world.CreateGameObject("o");
                                    o.SetActive(false);
                                    s.Add(o, "a");
                                    // OnDestroy pairs with Awake. The object was hidden before the
                                    // probe was added, so Awake never ran and the trace stays
                                    // empty, even after a frame.
                                    o.Destroy();
                                    s.loop.Step();
                                  },
                                  {}},
                    LifecycleCase{"DisabledComponentIsDestroyedWithoutDisable",
                                  [](Stage& s) {
                                    Probe& a = s.Add(s.world.CreateGameObject("o"), "a");
                                    // OnDisable is spent here, so the later Destroy calls
                                    // OnDestroy alone; a component gets no second OnDisable
                                    // without an OnEnable between them.
                                    a.SetEnabled(false);
                                    s.Mark();
                                    a.Destroy();
                                  },
                                  {"a.Awake", "a.OnEnable", "a.OnDisable", "|", "a.OnDestroy"}},
                    LifecycleCase{"ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled",
                                  [](Stage& s) {
                                    Probe& a = s.Add(s.world.CreateGameObject("o"), "a");
                                    a.SetEnabled(false);
                                    // Start was still pending when the component was disabled, and
                                    // this frame must neither run it nor lose it: it comes in the
                                    // first frame after enabling.
                                    s.loop.Step();
                                    s.Mark();
                                    a.SetEnabled(true);
                                    s.loop.Step();
                                  },
                                  {"a.Awake", "a.OnEnable", "a.OnDisable", "|", "a.OnEnable", "a.Start",
                                   kFrame[0], kFrame[1], kFrame[2]}},
                    LifecycleCase{"DestroyInsideUpdateEndsTheObjectThatFrame",
                                  [](Stage& s) {
                                    GameObject& o = s.world.CreateGameObject("o");
                                    Probe& a = s.Add(o, "a");
                                    Probe& b = s.Add(o, "b");
                                    // The action runs within a's Update, after the hook is traced.
                                    // Since a comes before b, the object is gone before b's turn:
                                    // b has no Update, neither has a LateUpdate, and the second
                                    // frame adds nothing.
                                    a.OnNext("Update", [&o] { o.Destroy(); });
                                    (void)b;
                                    s.loop.Step(2);
                                  },
                                  {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                   "a.FixedUpdate", "b.FixedUpdate", "a.Update", "a.OnDisable", "b.OnDisable",
                                   "a.OnDestroy", "b.OnDestroy"}},
                    LifecycleCase{"ObjectCreatedDuringUpdateStartsOnTheNextPhase",
                                  [](Stage& s) {
                                    Probe& a = s.Add(s.world.CreateGameObject("o"), "a");
                                    // The new component gets Awake and OnEnable at once, inside
                                    // a's Update, but does not join the Update phase in progress.
                                    // It starts before LateUpdate and takes part there, and its
                                    // first Update comes in frame two. The action is used up after
                                    // one call, so the second frame creates no further object.
                                    a.OnNext("Update", [&s] { s.Add(s.world.CreateGameObject("n"), "n"); });
                                    s.loop.Step(2);
                                  },
                                  {"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "n.Awake",
                                   "n.OnEnable", "n.Start", "a.LateUpdate", "n.LateUpdate", "a.FixedUpdate",
                                   "n.FixedUpdate", "a.Update", "n.Update", "a.LateUpdate", "n.LateUpdate"}}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TW::RH::Engine::Tests
