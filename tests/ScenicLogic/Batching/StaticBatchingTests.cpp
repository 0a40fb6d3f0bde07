/*
 * Checks which meshes below an object the static batching component picks, when it frees their
 * data, and in what order it finds children. Rig supplies a world, a loop, a scheduler and a log
 * that keeps its messages; tests add parts under its root and then call Batch, which configures
 * the component and steps one frame. Results are read from the renderers' batched flag, the logged
 * texts and a newly collected draw list. The merge happens in the first frame and the meshes are
 * freed in the next, so the number of steps matters.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/StaticMesh.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/TamberRender/Runtime/Batching/RealTimeStaticBatching.h"

namespace TamberRender::Runtime::Batching {
namespace {

using namespace TW::RH::Engine;
using namespace TW::RH::Engine::Rendering;

// All vertices share one point and normal, since just the counts matter here. Whole triangles are
// indexed and a remainder stays unused: 300 vertices give 100 triangles, 299 give 99 with the last
// two left out. Writing the test as i + 2 < vertices avoids an unsigned underflow for tiny counts.
std::shared_ptr<Mesh> MeshOf(size_t vertices) {
  MeshData data;
  data.vertices.resize(vertices, MeshVertex{{0, 0, 0}, {0, 1, 0}});
  for (uint32_t i = 0; i + 2 < vertices; i += 3) data.indices.insert(data.indices.end(), {i, i + 1, i + 2});
  return std::make_shared<Mesh>(std::move(data));
}

// Member order is part of the design: the scheduler needs the loop's time, and the log connection
// comes after the log and the message list, so it is destroyed before them. Its handler captures
// this, so a Rig has to stay where it was built.
struct Rig {
  World world;
  TestLoop loop{world};
  std::shared_ptr<Tasks::TaskScheduler> scheduler = std::make_shared<Tasks::TaskScheduler>(loop.GetTime());
  Log log;
  std::vector<LogMessage> messages;
  TW::RH::Common::Connection logged =
      log.MessageLogged.Connect([this](const LogMessage& m) { messages.push_back(m); });
  GameObject& root = world.CreateGameObject("Level");

  Rig() { loop.AddService(scheduler); }

  // A null mesh is allowed and gives a filter without a mesh. Passing false for renderer leaves
  // room for another kind, such as a skinned one.
  GameObject& Part(const std::string& name, std::shared_ptr<Mesh> mesh, bool renderer = true) {
    GameObject& part = world.CreateGameObject(name, &root.GetTransform());
    part.AddComponent<MeshFilter>(std::move(mesh));
    if (renderer) part.AddComponent<MeshRenderer>();
    return part;
  }
  // The option and the injected services are set before the step, because the component does its
  // work when that step starts it. Parts have to be added beforehand.
  RealTimeStaticBatching& Batch(bool skipSmall) {
    auto& batching = root.AddComponent<RealTimeStaticBatching>();
    batching.skipMeshesWhichCanBeBatchedByDynamicBatching = skipSmall;
    batching.Inject(&log, scheduler.get());
    loop.Step();  // starts it
    return batching;
  }
  [[nodiscard]] bool Logged(LogType type, const std::string& text) const {
    for (const auto& m : messages)
      if (m.type == type && m.text == text) return true;
    return false;
  }
};

bool IsBatched(const GameObject& object) {
  const auto* renderer = object.GetComponent<MeshRenderer>();
  return renderer != nullptr && renderer->IsBatched();
}

TEST(StaticBatching, SelectsReadableRenderedUnskinnedMeshesOfTheSubtree) {
  const struct {
    const char* label;
    std::function<GameObject&(Rig&)> make;
    bool skipSmall;
    bool combined;
    // Chosen by the component; the engine's batching may still leave it out.
    bool selected = combined;
  } cases[] = {
      {"a cube",
       [](Rig& r) -> GameObject& {
         return r.Part("cube", std::make_shared<Mesh>(Mesh::Primitive(PrimitiveMesh::Cube)));
       },
       false, true},
      {"no mesh", [](Rig& r) -> GameObject& { return r.Part("empty", nullptr); }, false, false},
      {"no renderer", [](Rig& r) -> GameObject& { return r.Part("bare", MeshOf(300), false); }, false, false},
      {"not readable",
       [](Rig& r) -> GameObject& {
         auto mesh = MeshOf(300);
         // Uploading with true gives up the readable copy, so the vertices can no longer be
         // merged.
         mesh->UploadMeshData(true);
         return r.Part("uploaded", mesh);
       },
       false, false},
      {"skinned",
       [](Rig& r) -> GameObject& {
         GameObject& part = r.Part("skin", MeshOf(300), false);
         part.AddComponent<SkinnedMeshRenderer>();
         return part;
       },
       false, false},
      {"a fill material",
       [](Rig& r) -> GameObject& {
         GameObject& part = r.Part("bar", MeshOf(300));
         // The one case where the two results differ: the log counts the object as chosen, yet its
         // renderer isn't batched.
         part.GetComponent<MeshRenderer>()->material.fill = true;
         return part;
       },
       false, false, true},
      {"on an inactive child",
       [](Rig& r) -> GameObject& {
         GameObject& part = r.Part("hidden", MeshOf(300));
         part.SetActive(false);
         return part;
       },
       false, true},
      {"300 vertices, small ones skipped", [](Rig& r) -> GameObject& { return r.Part("v300", MeshOf(300)); },
       true, true},
      {"299 vertices, small ones skipped", [](Rig& r) -> GameObject& { return r.Part("v299", MeshOf(299)); },
       true, false},
      {"299 vertices, nothing skipped", [](Rig& r) -> GameObject& { return r.Part("v299", MeshOf(299)); },
       false, true},
  };
  // Each case gets a new Rig, so the logged count of 0 or 1 belongs to its own part.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Rig rig;
    GameObject& part = c.make(rig);
    // Would qualify by its 300 vertices and its renderer; being outside the root's subtree is what
    // keeps it out.
    GameObject& outside = rig.world.CreateGameObject("outside");
    outside.AddComponent<MeshFilter>(MeshOf(300));
    outside.AddComponent<MeshRenderer>();
    rig.Batch(c.skipSmall);
    EXPECT_EQ(IsBatched(part), c.combined);
    EXPECT_FALSE(IsBatched(outside));
    EXPECT_TRUE(rig.Logged(LogType::Log,
                           fmt::format("RealStatic batching now batch {} objects", c.selected ? 1 : 0)));
  }
}

TEST(StaticBatching, OneFrameLaterEveryCollectedMeshIsUploadedAndFreed) {
  Rig rig;
  auto small = MeshOf(30);
  auto large = MeshOf(600);
  // The part without a mesh sits between the other two, so the test also shows that its error
  // doesn't stop the large mesh after it from being freed.
  GameObject& a = rig.Part("small", small);
  rig.Part("none", nullptr);
  GameObject& b = rig.Part("large", large);
  rig.Batch(true);
  EXPECT_FALSE(IsBatched(a));
  EXPECT_TRUE(IsBatched(b));
  EXPECT_TRUE(small->IsReadable());
  EXPECT_TRUE(large->IsReadable());

  // The second frame is the one that frees the data. The checks above have just shown both meshes
  // still readable after the first.
  rig.loop.Step();
  EXPECT_FALSE(small->IsReadable());  // skipped, and still freed
  EXPECT_FALSE(large->IsReadable());
  // The count has to survive the loss of the vertex data itself.
  EXPECT_EQ(large->VertexCount(), 600u);
  EXPECT_TRUE(rig.Logged(LogType::Error, "The mesh filter of none has no mesh"));

  // The merged copy draws on; the separate draw of the batched part stops.
  SceneDrawList list;
  CollectScene(rig.world, list);
  ASSERT_EQ(list.StaticMeshes().size(), 1u);
  EXPECT_EQ(list.StaticMeshes()[0].mesh->vertices.size(), 600u);
  EXPECT_EQ(list.MeshCount(), 0u);
}

TEST(StaticBatching, AnEmptySubtreeCombinesNothing) {
  Rig rig;
  rig.Batch(false);
  EXPECT_TRUE(rig.Logged(LogType::Log, "RealStatic batching now batch 0 objects"));
  SceneDrawList list;
  CollectScene(rig.world, list);
  EXPECT_TRUE(list.StaticMeshes().empty());
}

TEST(StaticBatching, ChildrenAreCollectedDepthFirstInOrderInactiveOnesToo) {
  World world;
  GameObject& root = world.CreateGameObject("root");
  auto add = [&](const char* name, GameObject& parent) -> GameObject& {
    GameObject& object = world.CreateGameObject(name, &parent.GetTransform());
    object.AddComponent<MeshFilter>();
    object.AddComponent<MeshFilter>();  // only the first of an object counts
    return object;
  };
  GameObject& a = add("a", root);
  add("a1", a).SetActive(false);
  add("a2", a);
  add("b", root);
  std::vector<std::string> names;
  // The inactive a1 keeps its place between its parent and a2, and b comes after the whole branch
  // of a. Two filters on an object still give one entry.
  for (auto* filter : RealTimeStaticBatching::GetAllChild<MeshFilter>(root))
    names.push_back(filter->GetGameObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "a1", "a2", "b"}));
}

}  // namespace
}  // namespace TamberRender::Runtime::Batching
