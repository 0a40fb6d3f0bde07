/*
 * Checks how scenes and templates in JSON become live objects. A build creates the objects and
 * components, fills in fields and references, and runs the Awake hooks last; the spinner
 * components log their labels in Awake, which makes that order visible. Loading alone replaces the
 * loaded scenes except for objects marked as survivors, while additive loading leaves the active
 * scene as it is. Broken content throws ContentError from BuildScene, but an asynchronous load
 * reports it through the failure hook and calls back with null. Destroyed objects and scenes leave
 * their lists by the next Step(), so the tests step before they look for leftovers.
 */
#include <gtest/gtest.h>

#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/Tasks/UnobservedFailures.h"
#include "EngineTesting/TestLoop.h"
#include "SpinnerComponents.h"
#include "TestPaths.h"

namespace TW::RH::Engine::Tests {
namespace {

using nlohmann::ordered_json;

// Members are built in the order they are declared, and the loader takes the world, the registry
// and the resources, so it has to stay last. Both asynchronous paths post to the same loop, so one
// Step() delivers them.
class SceneLoaderTest : public testing::Test {
 protected:
  SceneLoaderTest()
      : resources_(TW::RH::Tests::FixturesDir() / "Engine",
                   [this](auto work) { loop_.Post(std::move(work)); }),
        loader_(world_, registry_, resources_, [this](auto work) { loop_.Post(std::move(work)); }) {
    RegisterSpinners(registry_);
    // The log is static and outlives the fixture, so entries from an earlier test would otherwise
    // show up in this one.
    Spinner::awakeLog().clear();
  }

  // The object must carry a Spinner; the expectation prints the object's name if it does not.
  Spinner& SpinnerOn(GameObject& object) {
    Spinner* spinner = object.GetComponent<Spinner>();
    EXPECT_NE(spinner, nullptr) << object.Name();
    return *spinner;
  }

  World world_;
  TestLoop loop_{world_};
  ComponentRegistry registry_;
  Resources resources_;
  SceneLoader loader_;
};

TEST_F(SceneLoaderTest, TemplateBuildsNestedObjectsWithFieldsAndReferencesBeforeAwake) {
  GameObject* first = loader_.Instantiate("Units/Turret");
  GameObject* second = loader_.Instantiate("Units/Turret");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  Transform& barrel = *first->GetTransform().Find("Barrel");
  GameObject& muzzle = first->GetTransform().Find("Barrel/Muzzle")->GetGameObject();
  Spinner& base = SpinnerOn(*first);
  Spinner* gun = muzzle.GetComponent<Spinner>();
  ASSERT_NE(gun, nullptr);

  EXPECT_EQ(first->Name(), "Turret");
  EXPECT_EQ(first->Tag(), "Player");
  EXPECT_EQ(first->Layer(), 5);
  EXPECT_FLOAT_EQ(base.speed, 2.5f);
  // References in the template may point at a transform, a component or an object, depending on
  // the type of the field. They also work in both directions: the base knows the gun and the gun
  // knows the base.
  EXPECT_EQ(base.target.Get(), &barrel);
  EXPECT_EQ(base.buddy.Get(), gun);
  EXPECT_EQ(base.owner.Get(), first);
  EXPECT_EQ(gun->buddy.Get(), &base);
  EXPECT_FLOAT_EQ(gun->speed, 1.0f) << "absent fields keep their defaults";
  EXPECT_EQ(base.labelAtAwake, "base");
  // The spinner noted its target while Awake ran, so this proves that references were in place by
  // then and not just after the build.
  EXPECT_EQ(base.targetAtAwake, &barrel);

  EXPECT_FALSE(muzzle.ActiveSelf());
  EXPECT_FALSE(gun->Enabled());
  // One entry for each of the two copies. The gun sits on the inactive muzzle, so it was built and
  // linked but its Awake has not run.
  EXPECT_EQ(Spinner::awakeLog(), (std::vector<std::string>{"base", "base"}))
      << "the inactive muzzle is not awoken";
  EXPECT_NEAR(barrel.Position().y, 1.0f, 1e-5f);
  EXPECT_NEAR(barrel.Yaw(), 90.0f, 1e-3f);
  // The expected scale is 1 in x and z, the default, with 3 in y from the template.
  EXPECT_EQ(barrel.LocalScale(), Common::Vector3(1, 3, 1)) << "a partial vector keeps the other components";

  // Each copy refers within itself.
  EXPECT_EQ(SpinnerOn(*second).target.Get(), second->GetTransform().Find("Barrel"));
  // A template is read once: the same path gives the same pointer, which also lets callers compare
  // templates by address.
  EXPECT_EQ(loader_.LoadTemplate("Units/Turret"), loader_.LoadTemplate("Units/Turret"));

  const Template* turret = loader_.LoadTemplate("Units/Turret");
  // The barrel is itself moved, turned by 90 degrees and stretched. Even so, the position and yaw
  // passed in are the ones read back, so having a parent does not shift the pose.
  GameObject& placed = loader_.Instantiate(*turret, {0, 0, 9}, FromEulerAngles({0, 180, 0}), &barrel);
  EXPECT_NEAR(placed.GetTransform().Position().z, 9.0f, 1e-4f);
  EXPECT_NEAR(placed.GetTransform().Yaw(), 180.0f, 1e-3f);
  EXPECT_EQ(placed.GetTransform().Parent(), &barrel);
}

TEST_F(SceneLoaderTest, ScenesLoadAloneOrOnTopAndSurvivorsStay) {
  Scene* chapter = loader_.LoadScene("Chapter");
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(&world_.ActiveScene(), chapter);
  ASSERT_EQ(chapter->RootGameObjects().size(), 3u);
  GameObject& turret = *chapter->RootGameObjects()[1];
  EXPECT_EQ(turret.Name(), "Turret A") << "scene keys override the template's";
  EXPECT_NEAR(turret.GetTransform().Position().x, 5.0f, 1e-5f);
  EXPECT_EQ(SpinnerOn(*chapter->RootGameObjects()[2]).owner.Get(), &turret);

  GameObject& keeper = world_.CreateGameObject("keeper");
  // Made in the active scene, the keeper would go down with it; the mark moves it to the
  // survivors' scene.
  keeper.SetSurvivesSceneLoad();
  // A handle turns empty when its object is destroyed, so it can be tested after the load, where
  // the plain reference could not.
  const Handle<GameObject> oldTurret(turret);

  Spinner::awakeLog().clear();
  Scene* core = loader_.LoadScene("Core", LoadSceneMode::Additive);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(&world_.ActiveScene(), chapter) << "a scene loaded on top does not become active";
  EXPECT_EQ(world_.Scenes().size(), 2u);
  EXPECT_NE(world_.FindObjectOfType<RootSpinner>(), nullptr);

  // The default mode loads alone, so both the chapter and the scene on top of it are unloaded,
  // even though the new scene has the same name as an old one.
  Scene* next = loader_.LoadScene("Chapter");
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(oldTurret) << "loading alone destroys the other scenes' objects";
  EXPECT_FALSE(chapter->IsLoaded() || core->IsLoaded());
  // The survivors' scene is not counted here, although it holds the keeper.
  EXPECT_EQ(world_.Scenes().size(), 1u);
  EXPECT_EQ(Handle<GameObject>(keeper).Get(), &keeper);
  EXPECT_EQ(&keeper.GetScene(), &world_.SurvivorsScene());
  loop_.Step();
  EXPECT_EQ(world_.SurvivorsScene().RootGameObjects().size(), 1u);
  EXPECT_EQ(world_.FindObjectOfType<RootSpinner>(), nullptr);

  EXPECT_EQ(loader_.LoadScene("Nowhere"), nullptr);
  EXPECT_EQ(&world_.ActiveScene(), next) << "a missing scene changes nothing";
  EXPECT_EQ(loader_.Instantiate("Units/Nothing"), nullptr);
}

TEST_F(SceneLoaderTest, ExecutionOrderHoldsAcrossAWholeScene) {
  ordered_json scene = ordered_json::parse(R"({"objects": [
      {"name": "a", "components": [{"type": "TW.RH.Engine.Tests.Spinner", "fields": {"label": "a"}}]},
      {"name": "b", "children": [{"name": "c", "components": [
          {"type": "TW.RH.Engine.Tests.RootSpinner", "fields": {"label": "root"}}]}]}]})");
  // The root spinner comes later in the document and one level deeper, yet it wakes first. So the
  // order is applied over the whole build, after every component exists, and not object by object.
  loader_.BuildScene(scene, world_.ActiveScene(), "inline");
  EXPECT_EQ(Spinner::awakeLog(), (std::vector<std::string>{"root", "a"}));
}

TEST_F(SceneLoaderTest, AsynchronousLoadsCompleteOnALaterFrame) {
  Scene* loaded = nullptr;
  const Template* turret = nullptr;
  int calls = 0;
  loader_.LoadSceneAsync("Core", LoadSceneMode::Additive, [&](Scene* scene) {
    ++calls;
    loaded = scene;
  });
  loader_.LoadTemplateAsync("Units/Turret", [&](const Template* t) {
    ++calls;
    turret = t;
  });
  EXPECT_EQ(calls, 0);
  loop_.Step();
  ASSERT_EQ(calls, 2);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Name(), "Core");
  // The asynchronous load fills the same store as the direct one, so both give the same pointer.
  EXPECT_EQ(turret, loader_.LoadTemplate("Units/Turret"));

  std::vector<std::string> failures;
  // The hook is shared by the whole program and this one refers to a local vector, so the previous
  // hook has to be put back before the test ends.
  const auto previous = Tasks::SetUnobservedFailureHook(
      [&](std::exception_ptr failure) { failures.push_back(Tasks::DescribeFailure(failure)); });
  bool brokenDone = false;
  loader_.LoadSceneAsync("Broken", LoadSceneMode::Additive, [&](Scene* scene) {
    brokenDone = true;
    // A failed load still calls back, with null, so a caller that waits for it is not left
    // hanging; the reason goes to the hook.
    EXPECT_EQ(scene, nullptr);
  });
  loop_.Step();
  Tasks::SetUnobservedFailureHook(previous);
  EXPECT_TRUE(brokenDone);
  EXPECT_EQ(world_.FindScene("Broken"), nullptr);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("unknown component type"), std::string::npos);
}

TEST_F(SceneLoaderTest, UnloadingASceneDestroysOnlyItsObjects) {
  Scene& first = world_.ActiveScene();
  GameObject& stays = world_.CreateGameObject("stays");
  Scene* core = loader_.LoadScene("Core", LoadSceneMode::Additive);
  ASSERT_NE(core, nullptr);
  world_.SetActiveScene(*core);
  const Handle<GameObject> root(core->RootGameObjects().front().get());
  // Made while the other scene is active, but the parent decides where a child belongs. It
  // therefore stays when that scene is unloaded.
  GameObject& child = world_.CreateGameObject("child", &stays.GetTransform());
  EXPECT_EQ(&child.GetScene(), &first) << "a child lives in its parent's scene";

  // This unloads the active scene, so the world has to pick another one; new objects need an
  // active scene to go to.
  EXPECT_TRUE(world_.UnloadScene(*core));
  EXPECT_FALSE(root);
  EXPECT_FALSE(core->IsLoaded());
  EXPECT_EQ(&world_.ActiveScene(), &first) << "the active scene moves to a loaded one";
  loop_.Step();
  EXPECT_EQ(world_.FindScene("Core"), nullptr);
  EXPECT_EQ(Handle<GameObject>(stays).Get(), &stays);
  // For the same reason the last loaded scene cannot be unloaded, and the call returns false.
  EXPECT_FALSE(world_.UnloadScene(first)) << "the last scene stays";
}

// One broken object and the error it must cause. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits; the message needs to be just a part of the full
// error text.
struct BrokenCase {
  const char* name;
  const char* object;
  const char* message;
};

// GoogleTest finds this by its name and parameter types and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.name;
}

class BrokenContentTest : public SceneLoaderTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentTest, FailsWithTheReasonAndLeavesNothingBehind) {
  // The broken object follows a good one, so the build fails with work already done. That gives
  // the checks below something that could be left behind.
  const ordered_json scene =
      ordered_json::parse(std::string(R"({"objects": [{"name": "fine"}, )") + GetParam().object + "]}");
  try {
    loader_.BuildScene(scene, world_.ActiveScene(), "inline");
    // Reached when nothing was thrown. An exception of another type is not caught here and fails
    // the test as well.
    FAIL() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
  // Hooks run after the whole build has succeeded, so even the good object's components must not
  // have woken.
  EXPECT_TRUE(Spinner::awakeLog().empty()) << "no hook ran on a failed build";
  loop_.Step();
  EXPECT_TRUE(world_.ActiveScene().RootGameObjects().empty());
}

// Some cases guard a less obvious rule. 4294967299 is 2^32 + 3, which cut down to 32 bits would
// pass as layer 3. The wrong-type reference finds its id, but "me" is an object and the field
// wants a spinner. A cycle must be reported with its full chain, whether a template includes
// itself directly or through others. The limits of 20000 objects and 256 levels count across
// nested templates, so splitting content over several files does not get past them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentTest,
    testing::Values(
        BrokenCase{"UnknownType", R"({"components": [{"type": "Nope"}]})", "unknown component type 'Nope'"},
        BrokenCase{"BadFieldValue",
                   R"({"components": [{"type": "TW.RH.Engine.Tests.Spinner", "fields": {"speed": "fast"}}]})",
                   "speed"},
        BrokenCase{
            "MissingReference",
            R"({"components": [{"type": "TW.RH.Engine.Tests.Spinner", "fields": {"target": {"ref": "x"}}}]})",
            "no object or component with id 'x'"},
        BrokenCase{"ReferenceOfWrongType",
                   R"({"id": "me", "children": [{"components": [
                       {"type": "TW.RH.Engine.Tests.Spinner", "fields": {"buddy": {"ref": "me"}}}]}]})",
                   "'me' is not of the field's type"},
        BrokenCase{"DuplicateId", R"({"id": "x", "children": [{"id": "x"}]})", "the id 'x' is used twice"},
        BrokenCase{"UndefinedTag", R"({"tag": "Nobody"})", "undefined tag"},
        BrokenCase{"UndefinedLayer", R"({"layer": "Nowhere"})", "undefined layer"},
        BrokenCase{"LayerBeyondInt", R"({"layer": 4294967299})", "undefined layer"},
        BrokenCase{"MissingTemplate", R"({"template": "Units/Ghost"})", "no template 'Units/Ghost'"},
        BrokenCase{"BadPosition", R"({"position": {"x": "left"}})", "position"},
        BrokenCase{"TemplateIncludingItself", R"({"template": "Broken/Self"})",
                   "Templates/Broken/Self: the template includes itself (Broken/Self -> Broken/Self)"},
        BrokenCase{"TemplateCycleThroughOthers", R"({"template": "Broken/CycleA"})",
                   "includes itself (Broken/CycleA -> Broken/CycleB -> Broken/CycleC -> Broken/CycleA)"},
        BrokenCase{"AMillionObjectsFromThreeSmallTemplates", R"({"template": "Broken/Fan3"})",
                   "one load may build at most 20000 objects"},
        BrokenCase{"NestingAcrossTemplates", R"({"template": "Broken/DeepA"})",
                   "objects nest more than 256 deep"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TW::RH::Engine::Tests
