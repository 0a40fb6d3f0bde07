// What the frame draws comes from the world's live lists instead of a walk of the scenes: the lists must
// follow every way a component starts or stops being live (added, enabled, its object or a parent
// activated, destroyed alone or with its object, its scene unloaded), or the frame draws the wrong things.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/WorldBar.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"

namespace TW::RH::Engine::Rendering {
namespace {

// How many meshes the frame would draw now.
size_t DrawnMeshes(const World& world) {
  // A new list for each call, so that the count is what this one pass collected.
  SceneDrawList list;
  CollectScene(world, list, nullptr);
  size_t count = 0;
  // Cubes with equal materials may share a batch, so the instances are summed and not the batches.
  for (const MeshBatch& batch : list.Batches()) count += batch.instances.size();
  return count;
}

// Asks the world's live list directly, with no collector in between, so a wrong count here points
// at the list itself.
size_t LiveBars(const World& world) {
  size_t count = 0;
  world.ForEachLive<WorldBar>([&](const WorldBar&) { ++count; });
  return count;
}

// An object needs both parts to be drawn: the filter holds the mesh and the renderer makes it
// show. Without a parent the object becomes a root of the active scene.
GameObject& Cube(World& world, const std::string& name, Transform* parent = nullptr) {
  GameObject& object = world.CreateGameObject(name, parent);
  object.AddComponent<MeshFilter>().SetSharedMesh(
      std::make_shared<Mesh>(Mesh::Primitive(PrimitiveMesh::Cube)));
  object.AddComponent<MeshRenderer>();
  return object;
}

TEST(LiveLists, FollowEveryWayAComponentStartsOrStopsBeingLive) {
  World world;
  TestLoop loop{world};
  GameObject& parent = world.CreateGameObject("parent");
  GameObject& child = Cube(world, "child", &parent.GetTransform());
  GameObject& loose = Cube(world, "loose");
  GameObject& hidden = world.CreateGameObject("hidden");
  hidden.SetActive(false);
  // Added under a parent that is already inactive, so its renderer must stay off the live list
  // although neither it nor its own object was switched off.
  Cube(world, "pooled", &hidden.GetTransform());
  EXPECT_EQ(DrawnMeshes(world), 2u) << "the one under an inactive parent is not drawn";

  struct Step {
    const char* what;
    std::function<void()> act;
    size_t drawn;
  };
  // The steps build on each other, so their order matters. Starting from 2 drawn (child and
  // loose), the count goes 1, 2, 1, 2, then 3 with the pooled cube, 2 without loose, 1 without
  // child, and 2 with the late one. No step after the parent's destruction may touch parent or
  // child, as the lambdas hold plain references to them.
  const Step steps[] = {
      {"parent hidden", [&] { parent.SetActive(false); }, 1},
      {"parent shown", [&] { parent.SetActive(true); }, 2},
      {"renderer disabled", [&] { child.GetComponent<MeshRenderer>()->SetEnabled(false); }, 1},
      {"renderer enabled", [&] { child.GetComponent<MeshRenderer>()->SetEnabled(true); }, 2},
      {"pool's parent shown", [&] { hidden.SetActive(true); }, 3},
      {"renderer destroyed alone", [&] { loose.GetComponent<MeshRenderer>()->Destroy(); }, 2},
      {"object destroyed with its children", [&] { parent.Destroy(); }, 1},
      {"a new one added to a shown object", [&] { Cube(world, "late"); }, 2},
  };
  for (const Step& step : steps) {
    step.act();
    // Checked before the loop steps: a destroyed component must be off the list at once, not when
    // its memory is freed.
    EXPECT_EQ(DrawnMeshes(world), step.drawn) << step.what;
    loop.Step();  // freeing the destroyed at the end of the frame changes nothing more
    EXPECT_EQ(DrawnMeshes(world), step.drawn) << step.what << ", a frame later";
  }
}

TEST(LiveLists, AnUnloadedSceneTakesItsComponentsAlongAndEachListKeepsToItsType) {
  World world;
  TestLoop loop{world};
  Scene& extra = world.CreateScene("Extra");
  // New objects without a parent go to the active scene, so this puts the bar and the cube into
  // the scene that is unloaded below.
  world.SetActiveScene(extra);
  world.CreateGameObject("bar").AddComponent<WorldBar>();
  Cube(world, "cube");
  // One bar and one mesh, although both components live in the same world: each lookup by type
  // sees its own kind.
  EXPECT_EQ(LiveBars(world), 1u);
  EXPECT_EQ(DrawnMeshes(world), 1u);
  ASSERT_TRUE(world.UnloadScene(extra));
  EXPECT_EQ(LiveBars(world), 0u);
  EXPECT_EQ(DrawnMeshes(world), 0u);
  loop.Step();
  EXPECT_EQ(DrawnMeshes(world), 0u);
}

TEST(LiveLists, TheMainCameraFollowsActivationAndTheTagAtOnce) {
  World world;
  TestLoop loop{world};
  GameObject& rig = world.CreateGameObject("rig");
  GameObject& object = world.CreateGameObject("camera", &rig.GetTransform());
  auto& camera = object.AddComponent<SceneCamera>();
  EXPECT_EQ(SceneCamera::Main(world), nullptr) << "untagged";
  // The tag is set when the camera is already live, so the lookup must read the tag as it is now
  // instead of keeping what it saw when the camera was added.
  object.SetTag("MainCamera");
  EXPECT_EQ(SceneCamera::Main(world), &camera) << "tagged after it went live";
  // The camera's own object and component stay switched on; the inactive parent alone takes it
  // out.
  rig.SetActive(false);
  EXPECT_EQ(SceneCamera::Main(world), nullptr) << "under a hidden rig";
  rig.SetActive(true);
  EXPECT_EQ(SceneCamera::Main(world), &camera);
  GameObject& second = world.CreateGameObject("second");
  second.SetTag("MainCamera");
  auto& other = second.AddComponent<SceneCamera>();
  EXPECT_EQ(SceneCamera::Main(world), &camera) << "the first live one stays the main camera";
  // The second camera must take over before the frame ends, while the destroyed one may still be
  // in memory.
  object.Destroy();
  EXPECT_EQ(SceneCamera::Main(world), &other);
  loop.Step();
  EXPECT_EQ(SceneCamera::Main(world), &other);
}

}  // namespace
}  // namespace TW::RH::Engine::Rendering
