/*
 * Drives the spawn factories and the spawn preloader in a simulated world whose frames advance
 * when a test steps them, so a request can be looked at before, during and after its load. The
 * lazy factory's tests read a copy's id, pool name and fallback id to tell which source its
 * template came from. The battle factories work from a resource table packed into one services
 * record, and their tests fix what a missing or unsuitable id gives: null or an exception. The
 * preloader test plays the server itself and hands over the bundle the preload asks for. Log texts
 * are compared too, so rewording a message breaks tests here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChapterWorldBed.h"
#include "Engine/Transform.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/LevelBuilder/BattleSpawnFactories.h"
#include "ScenicLogic/LevelBuilder/LazyAssetFactory.h"
#include "ScenicLogic/SpawnSystem/SpawnsPreloader.h"

namespace TW::RH::ScenicLogic::LevelBuilder {
namespace {

// Tags, cached bundle and Start come before the factory is built, because it is built from the
// bed's loader, resources, scheduler and log. The factory is a member of the derived class, so it
// is destroyed before the bed it draws on.
class LazyAssetFactoryTest : public ::testing::Test, protected Tests::ChapterWorldBed {
 protected:
  LazyAssetFactoryTest() {
    // The monsters carry the game's tags.
    ScenicLogic::Common::Layers::DefineTags(world.Tags());
    // With the bundle already in the cache, mob_b can be served without a download. The preloader
    // test at the end leaves this out and has to deliver the same bundle over HTTP.
    PutInCache("spawns");
    Start();
    factory = std::make_unique<LazyAssetFactory>(*sceneLoader, *resources, *scheduler, loader, *log);
  }
  // The copy a finished request gave.
  std::shared_ptr<AssetItem> Finish(Engine::Tasks::Task<std::shared_ptr<AssetItem>>& request) {
    // EXPECT does not stop the helper, so an unfinished or failed request falls through to null
    // instead of calling Result(), which throws for a canceled one. Callers assert on the pointer
    // before using it.
    EXPECT_TRUE(FrameUntilDone(request));
    return request.IsDone() && !request.IsFailed() ? request.Result() : nullptr;
  }

  // Held by pointer so that a test can destroy the factory while a request is still pending.
  std::unique_ptr<LazyAssetFactory> factory;
};

TEST_F(LazyAssetFactoryTest, TemplatesComeFromThePackedContentThenTheBundlesThenTheFallbacks) {
  const struct {
    std::string id;
    bool kept;              // a second request is served at once from the kept template
    std::string itemId;     // the copy's own id
    std::string poolName;   // first copy
    std::string laterPool;  // a copy made afterwards
  } cases[] = {
      {"mob_a", true, "mob_a", "mob_a", "mob_a"},                         // packed
      {"mob_b", true, "mob_b", "mob_b", "mob_b"},                         // a downloaded bundle
      {"mob_boss_1", false, "mob_fallback", "mob_boss_1", "mob_boss_1"},  // the fallback table
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto first = factory->SpawnAsync(c.id);
    const auto copy = Finish(first);
    ASSERT_NE(copy, nullptr);
    // For mob_boss_1 the copy's own id stays mob_fallback, while its pool name and fallback id are
    // the id that was asked for. Pooling by the template's id would mix different monsters in one
    // pool.
    EXPECT_EQ(copy->Id(), c.itemId);
    EXPECT_EQ(copy->PoolName(), c.poolName);
    EXPECT_EQ(copy->FallbackId(), c.id == "mob_a" ? "" : c.id)
        << "only a packed copy keeps its own pool name";

    auto second = factory->SpawnAsync(c.id);
    // No frame is stepped between the request and this check, so a request that is done here was
    // served from the kept template. The fallback is not kept, and its id goes through the whole
    // load again.
    EXPECT_EQ(second.IsDone(), c.kept);
    const auto again = Finish(second);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again.get(), copy.get()) << "every request is a new copy";
    EXPECT_EQ(again->PoolName(), c.laterPool);
  }
  EXPECT_TRUE(Logged(Engine::LogType::Log, "Started to load spawn: mob_b from AssetBundle synchronously"));
  EXPECT_TRUE(Logged(Engine::LogType::Log,
                     "Getting Fallback prefab for id: mob_boss_1, failed to get from Bundle synchronously"));
  EXPECT_TRUE(Logged(Engine::LogType::Warning,
                     "Failed to load asset with name: mob_b at folder: Prefabs/Spawns/mob_b"));
}

TEST_F(LazyAssetFactoryTest, AnIdWithNoTemplateAnywhereGivesNoneAndTheFactoryGoesOn) {
  // Each literal becomes a std::string so that the expected messages below can be joined with +.
  for (const std::string id : {"nothing", "not_a_spawn"}) {
    auto request = factory->SpawnAsync(id);
    ASSERT_TRUE(FrameUntilDone(request));
    // A missing template is an ordinary null result, not a failed task, so callers must test the
    // result and cannot rely on an exception.
    EXPECT_FALSE(request.IsFailed());
    EXPECT_EQ(request.Result(), nullptr) << id;
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Can't load AssetBundle with name: " + id));
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Failed to get Fallback Prefab for: " + id));
  }
  EXPECT_TRUE(Logged(Engine::LogType::Log,
                     "Getting Fallback prefab for id: not_a_spawn, failed to get from Bundle "
                     "synchronously , but downloaded"));
  // Loads take turns, so a failed load that kept its turn would leave this request waiting.
  auto next = factory->SpawnAsync("mob_a");
  EXPECT_NE(Finish(next), nullptr) << "the gate was released";
  // The synchronous call gives null as well, but logs its own message, with the folder in it.
  EXPECT_EQ(factory->Spawn("nothing"), nullptr);
  EXPECT_TRUE(Logged(Engine::LogType::Error,
                     "Can't load asset with name: nothing at folder: Prefabs/Spawns/nothing"));
}

TEST_F(LazyAssetFactoryTest, LoadsRunOneAtATimeAndOverlappingRequestsShareTheTemplate) {
  // All three requests are made before the first frame, so the second is already waiting when the
  // first one's load keeps the template.
  auto first = factory->SpawnAsync("mob_b");
  auto second = factory->SpawnAsync("mob_b");
  auto other = factory->SpawnAsync("mob_boss_1");
  loop.Step();
  EXPECT_FALSE(second.IsDone());
  const auto a = Finish(first);
  const auto b = Finish(second);
  const auto c = Finish(other);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->FallbackId(), "mob_b");
  EXPECT_EQ(b->FallbackId(), "") << "the second request took the template the first one kept";
  EXPECT_EQ(c->Id(), "mob_fallback");

  factory->ClearCache();
  auto afterClear = factory->SpawnAsync("mob_a");
  EXPECT_FALSE(afterClear.IsDone()) << "a forgotten template is loaded again";
  EXPECT_NE(Finish(afterClear), nullptr);
}

TEST_F(LazyAssetFactoryTest, ARequestWhoseLoadIsStillQueuedWhenTheFactoryGoesEndsCanceled) {
  auto request = factory->SpawnAsync("mob_a");
  ASSERT_FALSE(request.IsDone()) << "the packed load waits on the main-thread queue";
  // Destroying the factory has to settle the queued request within this call; no frame runs before
  // the next check.
  factory.reset();
  ASSERT_TRUE(request.IsDone()) << "no request waits for good";
  EXPECT_TRUE(request.IsFailed());
  EXPECT_THROW((void)request.Result(), Engine::Tasks::TaskCanceled);
  // Two more frames let whatever is left on the main-thread queue run with the factory gone.
  loop.Step(2);
}

TEST_F(LazyAssetFactoryTest, ASpawnAtAPointTakesItsPlaceAndParentWithoutRotation) {
  Engine::GameObject& parent = world.CreateGameObject("Spawns");
  parent.GetTransform().SetPosition({10, 0, 0});
  // The point is in world space. With the parent at x = 10, a spawn at x = 12 gets the local x of
  // 12 - 10 = 2; taken as a local position it would end up at 22.
  const auto copy = factory->Spawn("mob_a", Common::Pooling::SpawnPoint{{12, 0, 5}, &parent.GetTransform()});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
  EXPECT_FLOAT_EQ(copy->GetTransform().Position().x, 12.0f);
  EXPECT_FLOAT_EQ(copy->GetTransform().LocalPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(copy->GetTransform().Position().z, 5.0f);
  EXPECT_TRUE(copy->GetGameObject().ActiveSelf());
}

// Fills the services record by hand from the scene bed. The table is moved into shared ownership,
// while loader, scheduler and log are plain pointers into the bed, which outlives the record
// because it is a base class.
class BattleSpawnFactoriesTest : public ::testing::Test, protected Tests::SceneTestBed {
 protected:
  BattleSpawnFactoriesTest() {
    auto table = resources->Load<GameResources::BattleCommonResources>("GameResources/BattleCommonResources");
    services.resources = std::make_shared<GameResources::BattleCommonResources>(std::move(*table));
    services.sceneLoader = sceneLoader.get();
    services.scheduler = scheduler.get();
    services.log = log.get();
  }
  BattleSpawnServices services;
};

TEST_F(BattleSpawnFactoriesTest, ProjectilesComeFromTheTableNamedAfterTheirId) {
  ProjectileSpawnFactory projectiles(services);
  const auto arrow = projectiles.Spawn("projectile_arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->GetGameObject().Name(), "projectile_arrow");
  EXPECT_EQ(arrow->PoolName(), "projectile_arrow");
  const auto placed = projectiles.Spawn("projectile_arrow", Common::Pooling::SpawnPoint{{1, 2, 3}, nullptr});
  ASSERT_NE(placed, nullptr);
  EXPECT_FLOAT_EQ(placed->GetTransform().Position().y, 2.0f);
  EXPECT_EQ(placed->GetTransform().Parent(), nullptr);

  // The message is what matters here, and EXPECT_THROW does not compare it. FAIL() is reached when
  // nothing was thrown and ends the test.
  try {
    (void)projectiles.Spawn("missing");
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "missing") << "the bare id";
  }
  // The two overloads differ for a template of the wrong kind: without a point the result is null,
  // with a point it is an exception naming the id.
  EXPECT_EQ(projectiles.Spawn("loot_crystal"), nullptr) << "a template without a projectile";
  try {
    (void)projectiles.Spawn("loot_crystal", Common::Pooling::SpawnPoint{});
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "No projectile loot_crystal");
  }
  auto later = projectiles.SpawnAsync("projectile_arrow");
  EXPECT_FALSE(later.IsDone()) << "on the next frame";
  loop.Step();
  ASSERT_TRUE(later.IsDone());
  EXPECT_NE(later.Result(), nullptr);
}

TEST_F(BattleSpawnFactoriesTest, AssetObjectsCarryTheIdTheyWereAskedForOrAreNoneWithAnError) {
  BattleAssetItemsSpawnFactory<> effects(services);
  const auto hit = effects.Spawn("effect_hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Id(), "effect_hit");
  EXPECT_EQ(hit->PoolName(), "effect_hit");
  EXPECT_EQ(effects.Spawn("missing"), nullptr);
  EXPECT_TRUE(Logged(Engine::LogType::Error, "Не найден эффект: missing"));
  EXPECT_EQ(effects.Spawn("missing", Common::Pooling::SpawnPoint{}), nullptr);

  ParticleLootSpawnFactory loot(services);
  const auto crystal = loot.Spawn("loot_crystal", Common::Pooling::SpawnPoint{{0, 1, 0}, nullptr});
  ASSERT_NE(crystal, nullptr);
  EXPECT_EQ(crystal->Id(), "loot_crystal");
  // The same id gave the effects factory a copy from the same table, so the null comes from the
  // missing loot component and not from a missing entry.
  EXPECT_EQ(loot.Spawn("effect_hit"), nullptr) << "an effect is no loot particle";

  BattleAssetItemsSpawnFactory<Battle::Loot::EquipmentLootController> equipment(services);
  EXPECT_NE(equipment.Spawn("equipment_drop"), nullptr);

  bool told = false;
  // Comparing addresses proves that the event passes the very item being destroyed. It has to fire
  // inside Destroy(), as no frame is stepped before the check.
  const auto connection =
      hit->DestroyAssetItem.Connect([&](BattleAssetItem& item) { told = &item == hit.get(); });
  hit->GetGameObject().Destroy();
  EXPECT_TRUE(told);
}

// Starts without the cached bundle, so preloading has to go through an HTTP transfer.
class SpawnsPreloaderTest : public ::testing::Test, protected Tests::ChapterWorldBed {};

TEST_F(SpawnsPreloaderTest, CollectsEveryPointBelowItAndPreloadsTheirBundles) {
  Start();
  ASSERT_NE(sceneLoader->LoadScene("Core_ResourceManagement_Chapter_1"), nullptr);
  auto* preloader = world.FindObjectOfType<SpawnSystem::SpawnsPreloader>(true);
  ASSERT_NE(preloader, nullptr);
  // The ids are gathered into a set, so an id used by several points counts once and the expected
  // list is independent of scene order.
  preloader->CollectSpawnIds();
  // Plain points, an inactive one, and three progressive ones with their two stages each (the forest's
  // second point follows the hero's level to the slimes; the forest boss comes after a mob of his point).
  EXPECT_EQ(preloader->SpawnIds(), (std::set<std::string>{"enemy_archer", "enemy_slime", "mob_a", "mob_b",
                                                          "mob_boss_1", "mob_boss_forest"}));

  // The request goes out during the next frame, hence the single step before the transfers are
  // counted. Six ids were collected, yet one transfer is expected.
  auto preload = world.FindObjectOfType<GameResources::CoreResourceManager>()->PreloadAssetsAsync();
  loop.Step();
  ASSERT_EQ(http.transfers.size(), 1u) << "only mob_b is in a bundle";
  EXPECT_NE(http.transfers[0].request->Def().url.find("/spawns."), std::string::npos);
  EXPECT_FALSE(preload.IsDone());
  // Answers the transfer at index 0; until then the preload stays pending.
  Deliver(0, "spawns");
  ASSERT_TRUE(FrameUntilDone(preload));
  EXPECT_TRUE(loader->IsDownloaded("mob_b"));
  EXPECT_TRUE(Logged(Engine::LogType::Log, "RESOURCES: Spawns assets preloaded"));
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::LevelBuilder
