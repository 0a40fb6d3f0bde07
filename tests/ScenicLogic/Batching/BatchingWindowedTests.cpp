/*
 * Draws one small scene twice through the real GL renderer, before and after its static parts are
 * merged, and compares draw calls and pixels. The same world, camera and window serve both frames,
 * so the batching component added between them is the one intended difference. Without a usable
 * display the test is skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/TamberRender/Runtime/Batching/RealTimeStaticBatching.h"
#include "TestPaths.h"

namespace TamberRender::Runtime::Batching {
namespace {

using namespace TW::RH;
using Engine::Rendering::PrimitiveMesh;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Keeps the picture together with the number of scene draw calls that produced it.
struct Frame {
  Platform::Sdl::Pixels pixels;
  int drawCalls = 0;
};

// Collects the scene afresh on each call, so the second frame sees what the batching changed.
// Pixels and call count are read right after Draw, before another frame can replace them.
Frame Draw(Platform::Sdl::GlRenderer& renderer, const Engine::World& world,
           const Engine::Rendering::Camera& camera) {
  Engine::Rendering::SceneDrawList list;
  Engine::Rendering::CollectScene(world, list);
  renderer.Draw({&camera, &list, nullptr});
  return {renderer.ReadPixels(), renderer.SceneDrawCalls()};
}

// A level of static parts in three shapes and two materials, and one moving part outside it.
TEST(BatchingWindowed, MergedStaticPartsDrawTheSamePictureInFewerCalls) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window({"RH batching", kWidth, kHeight, true, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Engine::World world;
  Engine::TestLoop loop{world};
  Engine::GameObject& level = world.CreateGameObject("Level");
  const Engine::Rendering::Material flat{"Flat", false, 0.0f};
  const Engine::Rendering::Material lit{"Lit", true, 0.0f};
  // The seven rows are seven different pairs of shape and material, so instancing can't join any
  // two of them in the separate frame. Differing positions, angles, scales and colours mean that a
  // merge which drops one of these changes the picture.
  const struct {
    PrimitiveMesh mesh;
    const Engine::Rendering::Material* material;
    Common::Vector3 at;
    Common::Vector3 euler;
    float scale;
    Common::Color color;
  } parts[] = {
      {PrimitiveMesh::Cube, &flat, {-2.5f, 0, 0}, {0, 30, 0}, 1.0f, {1, 0, 0, 1}},
      {PrimitiveMesh::Cube, &lit, {2.5f, 0, 0}, {20, 45, 0}, 1.5f, {0, 1, 0, 1}},
      {PrimitiveMesh::Sphere, &flat, {0, 0, 2}, {0, 0, 0}, 1.0f, {1, 1, 0, 1}},
      {PrimitiveMesh::Sphere, &lit, {0, 1.5f, 0}, {0, 0, 0}, 0.8f, {0, 0.6f, 1, 1}},
      {PrimitiveMesh::Cylinder, &lit, {-2.5f, 0, 4}, {0, 0, 15}, 1.0f, {1, 1, 1, 1}},
      {PrimitiveMesh::Cylinder, &flat, {2.5f, 0, 4}, {0, 0, 0}, 0.7f, {1, 0.5f, 0, 1}},
      {PrimitiveMesh::Plane, &flat, {0, -1.2f, 0}, {0, 0, 0}, 10.0f, {0.3f, 0.3f, 0.3f, 1}},
  };
  for (const auto& p : parts) {
    Engine::GameObject& part = world.CreateGameObject("part", &level.GetTransform());
    part.GetTransform().SetLocalPosition(p.at);
    part.GetTransform().SetLocalEulerAngles(p.euler);
    part.GetTransform().SetLocalScale(Common::Vector3(p.scale));
    // Each part gets a mesh object of its own, even where two parts have the same shape.
    part.AddComponent<Engine::Rendering::MeshFilter>(
        std::make_shared<Engine::Rendering::Mesh>(Engine::Rendering::Mesh::Primitive(p.mesh)));
    auto& meshRenderer = part.AddComponent<Engine::Rendering::MeshRenderer>();
    meshRenderer.material = *p.material;
    meshRenderer.color = p.color;
  }
  // A bar that fills along its length is drawn on its own even inside the level.
  Engine::GameObject& bar = world.CreateGameObject("bar", &level.GetTransform());
  bar.GetTransform().SetLocalPosition({0, 2.5f, 2});
  bar.GetTransform().SetLocalScale({3, 0.3f, 0.3f});
  bar.AddComponent<Engine::Rendering::MeshFilter>(
      std::make_shared<Engine::Rendering::Mesh>(Engine::Rendering::Mesh::Primitive(PrimitiveMesh::Cube)));
  auto& barRenderer = bar.AddComponent<Engine::Rendering::MeshRenderer>();
  barRenderer.material = {"Fill", false, 0.0f, true};
  barRenderer.color = {0, 1, 0.5f, 1};
  barRenderer.values = {0.6f, 0, 0, 0};
  // Created without a parent, so it lies outside the level's subtree and keeps its own draw call
  // after the merge.
  Engine::GameObject& mover = world.CreateGameObject("mover");
  mover.GetTransform().SetLocalPosition({0, 0.5f, -2});
  mover.AddComponent<Engine::Rendering::MeshFilter>(
      std::make_shared<Engine::Rendering::Mesh>(Engine::Rendering::Mesh::Primitive(PrimitiveMesh::Capsule)));
  mover.AddComponent<Engine::Rendering::MeshRenderer>().color = {1, 0, 1, 1};

  Engine::Rendering::Camera camera = Engine::Rendering::Camera::LookAt({0, 4, -8}, {0, 0, 1});
  camera.background = {0.1f, 0.1f, 0.1f, 1};

  // Has to be drawn before the component is added; the step after that starts the batching.
  const Frame separate = Draw(renderer, world, camera);
  level.AddComponent<RealTimeStaticBatching>();
  loop.Step();
  const Frame merged = Draw(renderer, world, camera);

  // Separate: one instanced call per shape and material (7 pairs), the bar and the mover. Merged: one
  // per material, the bar and the mover.
  EXPECT_EQ(separate.drawCalls, 9);
  EXPECT_EQ(merged.drawCalls, 4);
  RecordProperty("DrawCallsSeparate", separate.drawCalls);
  RecordProperty("DrawCallsMerged", merged.drawCalls);

  // The loop below reads both pictures at the same coordinates, so a size mismatch ends the test
  // here.
  ASSERT_EQ(separate.pixels.rgba.size(), merged.pixels.rgba.size());
  int differing = 0, background = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto a = separate.pixels.At(x, y);
      const auto b = merged.pixels.At(x, y);
      // The camera's background of 0.1 becomes 0.1 * 255 = 25.5, which is 26 when rounded to a
      // byte.
      if (a[0] == 26 && a[1] == 26 && a[2] == 26) ++background;
      for (int c = 0; c < 3; ++c) {
        // A difference of up to 2 out of 255 in a channel counts as rounding. The break counts a
        // pixel once even when several channels differ.
        if (std::abs(a[c] - b[c]) > 2) {
          ++differing;
          break;
        }
      }
    }
  }
  // Not an empty picture, and the same one up to rounding at a few edge pixels.
  EXPECT_LT(background, kWidth * kHeight * 3 / 4);
  // The picture has 320 * 240 = 76800 pixels. Background must cover fewer than 57600 of them, and
  // integer division allows at most 76 differing ones.
  EXPECT_LE(differing, kWidth * kHeight / 1000) << differing << " pixels differ";
  std::printf("draw calls: separate %d, merged %d; pixels differing %d of %d\n", separate.drawCalls,
              merged.drawCalls, differing, kWidth * kHeight);
}

}  // namespace
}  // namespace TamberRender::Runtime::Batching
