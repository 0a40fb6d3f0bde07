/*
 * Builds small worlds from components or JSON, runs the collectors over them and checks what ends
 * up in the draw lists. Scene components go through CollectScene into a SceneDrawList, which sorts
 * them into mesh batches, quads, trails and particle batches. World labels go into a UiDrawList
 * and showcase cameras into views with a scene list of their own. Trails and particles depend on
 * time, so their tests run the loop before collecting. Tests that collect repeatedly into the same
 * list clear it in between, so that later counts belong to one pass.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/EngineComponents.h"
#include "Engine/FrameLoop.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Rendering/WorldBar.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "TestPaths.h"

namespace TW::RH::Engine::Rendering {
namespace {

using Common::Vector3;

// The order of the members matters: the loop is built on the world, so the world has to be
// declared first and is destroyed after it. GoogleTest makes a new fixture for each test, so no
// objects or draw data carry over.
class CollectorTest : public ::testing::Test {
 protected:
  World world;
  TestLoop loop{world};
  SceneDrawList list;
};

// The width picks the form: a line of width 0 goes to Trails() with its points as given, while a
// wider one becomes one quad per segment in Quads(). Here the three-point hairline gives one trail
// of 3 points and the two-point bolt gives one quad.
TEST_F(CollectorTest, LinesAreHairlinesOrCameraFacingStrips) {
  auto& hairline = world.CreateGameObject("aim").AddComponent<LineRenderer>();
  hairline.width = 0.0f;
  hairline.SetPositions({{0, 0, 0}, {0, 0, 4}, {2, 0, 4}});
  auto& lightning = world.CreateGameObject("bolt").AddComponent<LineRenderer>();
  lightning.width = 0.5f;
  lightning.startColor = {1, 0, 0, 1};
  lightning.endColor = {0, 0, 1, 1};
  lightning.SetPositionCount(2);
  lightning.SetPosition(1, {4, 0, 0});
  lightning.SetPosition(7, {9, 9, 9});  // out of range: ignored
  lightning.material.SetFloat("_Move", -0.1f);

  // The up vector is z because the view runs along -y; an up vector along y would be parallel to
  // it and leave the camera's roll undefined.
  Camera camera = Camera::LookAt({0, 10, 0}, {0, 0, 0}, {0, 0, 1});  // straight down
  CollectScene(world, list, &camera);
  ASSERT_EQ(list.Trails().size(), 1u);
  EXPECT_EQ(list.Trails()[0].points.size(), 3u);
  ASSERT_EQ(list.Quads().size(), 1u);
  const Quad& strip = list.Quads()[0];
  // Corners 0 and 3 share the start of the strip. The bolt runs along x and is seen along -y, so
  // its width spreads along z: 0.25 to each side, 0.5 in all.
  EXPECT_NEAR(std::abs(strip.corners[0].z - strip.corners[3].z), 0.5f, 1e-5f)
      << "half a unit across, seen from above";
  EXPECT_NEAR(strip.corners[0].y, 0.0f, 1e-5f);
  // Corner 0 lies at the start and corner 1 at the end of the line, so the two colours show which
  // way the gradient runs.
  EXPECT_EQ(strip.colors[0], (Common::Color{1, 0, 0, 1}));
  EXPECT_EQ(strip.colors[1], (Common::Color{0, 0, 1, 1}));
  EXPECT_EQ(lightning.material.GetFloat("_Move"), -0.1f) << "the line's own material copy";
}

TEST_F(CollectorTest, TrailsFollowTheirObjectAndForgetOldPoints) {
  GameObject& shot = world.CreateGameObject("shot");
  auto& trail = shot.AddComponent<TrailRenderer>();
  trail.time = 0.25f;
  trail.width = 0.0f;
  // Moving before each step gives every frame a new position to record. The expected 15 points are
  // 0.25 s at 60 steps a second, with one point of slack for the one right at the age limit. The
  // last move is to 0.1 * 29 = 2.9, which the newest point must show.
  for (int i = 0; i < 30; ++i) {
    shot.GetTransform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
    loop.Step();
  }
  EXPECT_NEAR(static_cast<double>(trail.Points().size()), 15.0, 1.0) << "a quarter second of points";
  EXPECT_NEAR(trail.Points().front().position.x, 2.9f, 1e-5f) << "newest first";
  trail.Clear();
  CollectScene(world, list);
  EXPECT_TRUE(list.Trails().empty()) << "a trail of one point draws nothing";
}

TEST_F(CollectorTest, ParticlesAreBatchedByTextureAndFadeOverTheirLives) {
  auto& sparks = world.CreateGameObject("sparks").AddComponent<Particles::ParticleSystem>();
  sparks.SetRateOverTime(60.0f);
  auto& smoke = world.CreateGameObject("smoke").AddComponent<Particles::ParticleSystem>();
  const auto document =
      nlohmann::ordered_json::parse(R"({"texture": "Particles/Smoke.png", "rateOverTime": 30})");
  Common::Json::Read(document, smoke);
  // Half a second at 60 and 30 particles a second means roughly 30 sparks and 15 puffs of smoke.
  // The check below compares the list's total with the systems' own counts, so it does not hang on
  // exact emission times.
  loop.Advance(0.5);
  CollectScene(world, list);
  ASSERT_EQ(list.ParticleBatches().size(), 2u);
  EXPECT_EQ(list.ParticleBatches()[0].texture, "");
  EXPECT_EQ(list.ParticleBatches()[1].texture, "Particles/Smoke.png");
  EXPECT_EQ(list.ParticleCount(), sparks.ParticleCount() + smoke.ParticleCount());
  for (const Particle& particle : list.ParticleBatches()[0].particles) EXPECT_LE(particle.color.a, 1.0f);
  // Particles stay in order of birth within a batch, so the front one is the oldest and its alpha
  // must be the lowest.
  EXPECT_LT(list.ParticleBatches()[0].particles.front().color.a,
            list.ParticleBatches()[0].particles.back().color.a)
      << "the oldest has faded most";
  list.Clear();
  EXPECT_EQ(list.ParticleCount(), 0u);
}

TEST_F(CollectorTest, BarsFillFromTheLeftAndFaceTheCamera) {
  GameObject& actor = world.CreateGameObject("enemy");
  actor.GetTransform().SetPosition({3, 0, 1});
  auto& bar = actor.AddComponent<WorldBar>();
  bar.size = {2.0f, 0.2f};
  bar.offset = {0, 2.5f, 0};
  bar.SetFill(0.25f);
  Camera camera = Camera::LookAt({3, 10, -5}, {3, 0, 1});
  CollectScene(world, list, &camera);
  // The background comes first and the fill second; the indices below rely on that order.
  ASSERT_EQ(list.Quads().size(), 2u);
  const Quad& back = list.Quads()[0];
  const Quad& fill = list.Quads()[1];
  EXPECT_NEAR(glm::distance(back.corners[0], back.corners[1]), 2.0f, 1e-5f);
  // The fill's width is the bar's width times the fraction: 2.0 * 0.25 = 0.5.
  EXPECT_NEAR(glm::distance(fill.corners[0], fill.corners[1]), 0.5f, 1e-5f);
  // The fill sits 0.01 closer to the camera than the background, so the two do not lie in one
  // plane and fight over depth. Taking that shift off the background's corner must give the fill's
  // corner.
  EXPECT_NEAR(glm::distance(back.corners[0] - camera.Forward() * 0.01f, fill.corners[0]), 0.0f, 1e-4f)
      << "both start at the left edge";
  EXPECT_NEAR(glm::dot(back.corners[1] - back.corners[0], camera.Forward()), 0.0f, 1e-5f)
      << "facing the camera";
  // A fraction below zero is clamped to 0 when it is set, so collecting cannot produce a fill of
  // negative width.
  bar.SetFill(-3.0f);
  EXPECT_EQ(bar.Fill(), 0.0f);
  list.Clear();
  CollectScene(world, list, &camera);
  EXPECT_EQ(list.Quads().size(), 1u) << "an empty bar draws its background only";
}

TEST_F(CollectorTest, LabelsAreCentredOnTheirProjectedPoint) {
  GameObject& hero = world.CreateGameObject("hero");
  auto& label = hero.AddComponent<WorldLabel>();
  label.text = "Hero";
  label.fontSize = 20.0f;
  label.offset = {0, 0, 0};
  world.CreateGameObject("nameless").AddComponent<WorldLabel>();
  Camera camera = Camera::LookAt({0, 0, -10}, {0, 0, 0});
  UiDrawList ui;
  // The hero stands where the camera looks, so it projects to the middle of the 400 by 300 screen,
  // (200, 150). The run's origin is its top left corner: the four letters at size 20 are estimated
  // 40 wide, which moves it 20 to the left, and half the font size moves it up by 10.
  CollectWorldLabels(world, camera, {400, 300}, nullptr, ui);
  ASSERT_EQ(ui.commands.size(), 1u) << "empty labels draw nothing";
  const auto& run = std::get<UiTextRun>(ui.commands[0]);
  EXPECT_EQ(run.text, "Hero");
  EXPECT_NEAR(run.origin.x, 200.0f - 20.0f, 1e-3f) << "half of the estimated width left of the centre";
  EXPECT_NEAR(run.origin.y, 150.0f - 10.0f, 1e-3f);
  // The camera stands at z = -10 and looks towards +z, so z = -20 is behind it. Such a point must
  // be dropped, as a plain perspective divide would mirror it back onto the screen.
  hero.GetTransform().SetPosition({0, 0, -20});  // behind the camera
  ui.Clear();
  CollectWorldLabels(world, camera, {400, 300}, nullptr, ui);
  EXPECT_TRUE(ui.commands.empty());
}

TEST_F(CollectorTest, TheMainCameraIsTheEnabledOneTaggedSo) {
  EXPECT_EQ(SceneCamera::Main(world), nullptr);
  GameObject& other = world.CreateGameObject("other");
  other.AddComponent<SceneCamera>();
  EXPECT_EQ(SceneCamera::Main(world), nullptr) << "untagged";
  GameObject& main = world.CreateGameObject("main");
  main.SetTag("MainCamera");
  auto& camera = main.AddComponent<SceneCamera>();
  camera.lens.orthographic = true;
  // The orthographic size is half the height of the view. Dividing 5.90625 by 16:9 gives about
  // 3.322, so on a 16:9 screen the view reaches 5.90625 units to either side.
  camera.lens.orthographicSize = 5.90625f / (16.0f / 9.0f);
  main.GetTransform().SetPosition({0, 16, -9.7f});
  main.GetTransform().LookAt({0, 0, 0});
  ASSERT_EQ(SceneCamera::Main(world), &camera);
  const auto centre = camera.WorldToScreenPoint({0, 0, 0}, {1600, 900});
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 800.0f, 1e-2f);
  EXPECT_NEAR(centre->y, 450.0f, 1e-2f);
  // One unit to the right covers half the screen height divided by the orthographic size.
  const auto right = camera.WorldToScreenPoint({1, 0, 0}, {1600, 900});
  // With these numbers one unit is 450 / 3.322, about 135.5 pixels, the same as 800 / 5.90625
  // across. The camera has no sideways turn, so world x maps straight to screen x.
  EXPECT_NEAR(right->x - 800.0f, 450.0f / camera.lens.orthographicSize, 1e-2f);
  camera.SetEnabled(false);
  EXPECT_EQ(SceneCamera::Main(world), nullptr);
}

// Counts instances rather than batches, because objects with the same mesh and material can share
// a batch.
size_t MeshInstances(const SceneDrawList& list) {
  size_t count = 0;
  for (const MeshBatch& batch : list.Batches()) count += batch.instances.size();
  return count;
}

TEST_F(CollectorTest, AShowcaseCameraDrawsOnlyItsLayersIntoItsTextureWhileItIsLive) {
  world.Layers().SetName(8, "Player");
  world.Layers().SetName(22, "Pet");
  const auto shape = [&](const char* name, int layer) -> GameObject& {
    GameObject& object = world.CreateGameObject(name);
    object.SetLayer(layer);
    object.AddComponent<MeshFilter>().SetSharedMesh(
        std::make_shared<Mesh>(Mesh::Primitive(PrimitiveMesh::Capsule)));
    object.AddComponent<MeshRenderer>();
    return object;
  };
  shape("hero", 8);
  shape("wolf", 22);
  shape("stage", 0);

  // The mask has one bit per layer number, so 1u << 8 lets through layer 8 and leaves out the wolf
  // on 22 and the stage on 0.
  CollectScene(world, list, nullptr, 1u << 8);
  EXPECT_EQ(MeshInstances(list), 1u) << "the hero alone";
  list.Clear();
  CollectScene(world, list);
  EXPECT_EQ(MeshInstances(list), 3u) << "every layer by default";

  std::vector<ShowcaseView> views;
  CollectShowcases(world, views);
  EXPECT_TRUE(views.empty()) << "no showcase camera";
  GameObject& rig = world.CreateGameObject("showcase");
  auto& camera = rig.AddComponent<SceneCamera>();
  camera.targetTexture = "Showcases/HeroView";
  camera.layers = {"Player", "Pet", "Nowhere"};
  // Layer names become bits through the world's layer table, where 8 and 22 were named above. A
  // name missing from the table adds no bit and raises no error.
  EXPECT_EQ(camera.CullingMask(), (1u << 8) | (1u << 22)) << "an unknown name adds no layer";
  CollectShowcases(world, views);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].texture, "Showcases/HeroView");
  EXPECT_EQ(MeshInstances(views[0].scene), 2u);
  camera.layers = {"Player"};
  // The vector still holds the view from the last call. It must be refilled and not added to, or
  // there would be two views, or three instances in one.
  CollectShowcases(world, views);
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(MeshInstances(views[0].scene), 1u) << "the same view, refilled";
  EXPECT_EQ(SceneCamera::Main(world), nullptr) << "a showcase is no main camera";
  rig.SetActive(false);
  CollectShowcases(world, views);
  EXPECT_TRUE(views.empty()) << "an inactive showcase draws nothing";
}

TEST_F(CollectorTest, TemplatesDeclareMeshesMaterialsAndEffects) {
  ComponentRegistry registry;
  // The loader finds component types by name in the registry, so they have to be registered before
  // BuildScene runs.
  RegisterEngineComponents(registry);
  Resources resources(TW::RH::Tests::ContentDir());
  SceneLoader loader(world, registry, resources);
  const auto document = nlohmann::ordered_json::parse(R"({"objects": [
    {"name": "Rock", "components": [
      {"type": "TW.RH.Engine.Rendering.MeshFilter", "fields": {"mesh": "Capsule"}},
      {"type": "TW.RH.Engine.Rendering.MeshRenderer", "fields": {"color": {"r": 1, "g": 0.5, "b": 0, "a": 1},
        "material": {"name": "Enemy", "floats": [{"name": "_DisolveValue", "value": 0}]}}}]},
    {"name": "Coin", "components": [
      {"type": "TW.RH.Engine.Rendering.SpriteRenderer", "fields": {"texture": "Ui/Coin.png", "billboard": )"
                                                      R"(true}}]}
  ]})");
  loader.BuildScene(document, world.ActiveScene(), "test");
  GameObject& rock = *world.ActiveScene().RootGameObjects()[0];
  auto* renderer = rock.GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // Having a property is separate from its value: it is declared here with 0 and still counts as
  // present.
  EXPECT_TRUE(renderer->material.HasProperty("_DisolveValue"));
  EXPECT_FALSE(renderer->material.HasProperty("_RimHitPower"));
  MaterialPropertyBlock block;
  // A property block belongs to one renderer and lies over its material. GetFloat on the renderer
  // gives the block's 0.7, while the material keeps its 0.
  block.SetFloat("_DisolveValue", 0.7f);
  renderer->SetPropertyBlock(block);
  EXPECT_EQ(renderer->GetFloat("_DisolveValue"), 0.7f) << "the block overrides the material";
  EXPECT_EQ(renderer->material.GetFloat("_DisolveValue"), 0.0f);
  CollectScene(world, list);
  ASSERT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Batches()[0].mesh, PrimitiveMesh::Capsule);
  // A batch refers to its material by a key into the draw list, so the material has to be looked
  // up in the same list that holds the batch.
  EXPECT_EQ(list.GetMaterial(list.Batches()[0].material).name, "Enemy");
  ASSERT_EQ(list.Quads().size(), 1u);
  EXPECT_EQ(list.Quads()[0].texture, "Ui/Coin.png");
}

}  // namespace
}  // namespace TW::RH::Engine::Rendering
