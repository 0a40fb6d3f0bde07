/*
 * Checks that layer names and collision rules can be read from JSON, and that a scene document can
 * build colliders and bodies. The settings reach the same targets, a layer table and the physics
 * world's matrix, by two routes: as a named resource from the content directory, or parsed here
 * from inline text and then applied. The last test registers the component types, builds a scene
 * from text and casts rays at it, so the authored fields are judged by where the rays meet the
 * shapes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonIo.h"
#include "Engine/ComponentRegistry.h"
#include "Engine/LayerTable.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "PhysicsFixture.h"
#include "TestPaths.h"

namespace TW::RH::Engine::Physics::Tests {
namespace {

TEST_F(PhysicsTest, TheAuthoredSettingsNameTheLayersAndKeepPlayerTriggersForTheHero) {
  Resources resources(TW::RH::Tests::ContentDir());
  LoadPhysicsSettings(resources, "Settings/Physics", world.Layers(), Physics());
  const LayerTable& layers = world.Layers();
  EXPECT_EQ(layers.NameToLayer("PlayerTrigger"), 21);
  EXPECT_EQ(layers.NameToLayer("Default"), 0) << "built-in names stay";
  const CollisionMatrix& matrix = Physics().Matrix();
  const int trigger = layers.NameToLayer("PlayerTrigger");
  for (int layer = 0; layer < LayerTable::kCount; ++layer) {
    // Slots without a name are skipped, so the expectation covers named layers only.
    const auto name = layers.LayerToName(layer);
    if (name.empty()) continue;
    // rfind with position 0 is a prefix test. "PlayerWallWalking" passes it and must meet the
    // trigger; "Enemy" fails it. The two excluded names share the prefix but must not collide with
    // the trigger layer, which therefore does not meet itself either.
    const bool hero = name.rfind("Player", 0) == 0 && name != "PlayerTrigger" && name != "PlayerProjectile";
    EXPECT_EQ(matrix.Collides(trigger, layer), hero) << name;
  }
  EXPECT_FALSE(matrix.Collides(layers.NameToLayer("PlayerWallWalking"), layers.NameToLayer("Obstacle")));
  EXPECT_TRUE(matrix.Collides(layers.NameToLayer("PlayerWallWalking"), layers.NameToLayer("Frame")));
  EXPECT_TRUE(matrix.Collides(layers.NameToLayer("PlayerProjectile"), layers.NameToLayer("Enemy")));
  EXPECT_FALSE(matrix.Collides(layers.NameToLayer("EnemyProjectile"), layers.NameToLayer("Enemy")));
}

TEST_F(PhysicsTest, BrokenSettingsChangeNothing) {
  const struct {
    const char* name;
    const char* document;
  } cases[] = {
      {"index out of range", R"({"layers": [{"index": 32, "name": "Far"}], "ignore": []})"},
      {"named twice", R"({"layers": [{"index": 8, "name": "A"}, {"index": 8, "name": "B"}], "ignore": []})"},
      {"name taken", R"({"layers": [{"index": 8, "name": "Water"}], "ignore": []})"},
      {"empty name", R"({"layers": [{"index": 8, "name": ""}], "ignore": []})"},
      {"unknown layer",
       R"({"layers": [{"index": 8, "name": "A"}], "ignore": [{"layer": "A", "with": ["Nope"]}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsSettings settings;
    Common::Json::Read(nlohmann::ordered_json::parse(c.document), settings);
    // A fresh table for each case, so a name left by one case cannot affect the next. The physics
    // world is shared by all the cases, and its matrix must still equal a default one after each
    // of them.
    LayerTable layers;
    EXPECT_THROW(ApplyPhysicsSettings(settings, layers, Physics()), PhysicsSettingsError);
    // In "named twice" and "unknown layer" the entry for "A" is valid by itself and comes before
    // the bad one. Finding no "A" afterwards shows that the settings are not applied entry by
    // entry up to the failure.
    EXPECT_EQ(layers.NameToLayer("A"), -1);
    EXPECT_EQ(Physics().Matrix(), CollisionMatrix());
  }
  Resources resources(TW::RH::Tests::ContentDir());
  // A resource that does not exist is reported with the same exception type as bad content.
  EXPECT_THROW(LoadPhysicsSettings(resources, "Settings/Nothing", world.Layers(), Physics()),
               PhysicsSettingsError);
}

TEST_F(PhysicsTest, TemplatesDeclareCollidersAndBodies) {
  // The document names its component types by string, so every type it uses is registered before
  // the scene is built.
  ComponentRegistry registry;
  registry.Register<BoxCollider>();
  registry.Register<SphereCollider>();
  registry.Register<CapsuleCollider>();
  registry.Register<Rigidbody>();
  Resources resources(TW::RH::Tests::ContentDir());
  SceneLoader loader(world, registry, resources);
  const auto document = nlohmann::ordered_json::parse(R"({"objects": [
    {"name": "Enemy", "position": {"x": 0, "y": 0, "z": 4}, "components": [
      {"type": "TW.RH.Engine.Physics.CapsuleCollider", "fields": {"radius": 0.6, "height": 2, "center": )"
                                                      R"({"y": 1}}},
      {"type": "TW.RH.Engine.Physics.Rigidbody", "fields": {"mass": 3, "drag": 2, "isKinematic": true}}],
     "children": [{"name": "Detector", "components": [
       {"type": "TW.RH.Engine.Physics.SphereCollider", "fields": {"radius": 2, "isTrigger": true}}]}]},
    {"name": "Wall", "position": {"x": 5, "y": 1, "z": 0}, "components": [
      {"type": "TW.RH.Engine.Physics.BoxCollider", "fields": {"size": {"x": 1, "y": 2, "z": 10}}}]}
  ]})");
  loader.BuildScene(document, world.ActiveScene(), "test");
  auto* enemy = world.ActiveScene().RootGameObjects()[0].get();
  auto* body = enemy->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Mass(), 3.0f);
  EXPECT_TRUE(body->IsKinematic());
  auto* detector = enemy->GetTransform().Find("Detector")->GetGameObject().GetComponent<SphereCollider>();
  EXPECT_TRUE(detector->IsTrigger());
  RaycastHit hit;
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit, kInfinity, kAllLayers, QueryTriggers::Ignore));
  // The capsule stands at z 4 with radius 0.6, so its near side is at 4 - 0.6 = 3.4. The document
  // gives only y for its center, and this distance also shows that z stayed 0.
  EXPECT_NEAR(hit.distance, 3.4f, 1e-4f);
  EXPECT_EQ(hit.rigidbody, body);
  // Without the Ignore argument the ray meets the child's trigger first: at height 1 a sphere of
  // radius 2 around (0, 0, 4) begins at about 4 - sqrt(3) = 2.27, ahead of the capsule at 3.4.
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, detector);
  EXPECT_EQ(hit.rigidbody, body) << "the child's sensor moves with the enemy's body";
  ASSERT_TRUE(Physics().Raycast({0, 1, 0}, {1, 0, 0}, hit));
  // The wall is 1 thick around x 5, so its near face is at 4.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

}  // namespace
}  // namespace TW::RH::Engine::Physics::Tests
