/*
 * Checks pools of scene objects inside an Engine::World, a plain Pool with in-memory items, and
 * keyed lists that look a value up by its first matching key. The scene factories add a component
 * to a new game object and return shared ownership of it; the pools then place, show and hide that
 * object. The list tests need no world: they fill the pairs by hand or read them from JSON text,
 * then query them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Json/JsonText.h"
#include "CoreLogic/Common/Pooling/Pool.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Common/Pooling/IdentifiableSceneBehaviourPoolTable.h"
#include "ScenicLogic/Common/Pooling/SceneBehaviourPool.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/Data/TaroCardSlotsUnlockLevelsTable.h"
#include "ScenicLogic/Utility/AuthoredAssetUtils/AuthoredAssetList.h"
#include "ScenicLogic/Utility/AuthoredAssetUtils/ScriptableObjectListFields.h"

namespace TW::RH::ScenicLogic::Common::Pooling {
namespace {

using Vec3 = Vector3;

class Enemy : public IdentifiableSceneBehaviourPoolItem {
 public:
  static constexpr std::string_view kTypeName = "Enemy";
  // The object's name doubles as the pool's name, so EnemyFactory must create each object under
  // the name it was asked for.
  [[nodiscard]] const std::string& PoolName() const override { return GetGameObject().Name(); }
};

class EnemyFactory : public IIdentifiableSpawnFactory<Enemy> {
 public:
  explicit EnemyFactory(Engine::World& world) : world_(world) {}
  std::shared_ptr<Enemy> Spawn(const std::string& name) override {
    ++made;
    Enemy& enemy = world_.CreateGameObject(name).AddComponent<Enemy>();
    // shared_from_this() yields a pointer to a base type; the static cast fits because the
    // component was just created as an Enemy.
    return std::static_pointer_cast<Enemy>(enemy.shared_from_this());
  }
  Engine::Tasks::Task<std::shared_ptr<Enemy>> SpawnAsync(const std::string& name) override {
    co_return Spawn(name);
  }
  int made = 0;

 private:
  Engine::World& world_;
};

TEST(ScenePools, ItemsLiveUnderTheContainerAndObjectsDestroyedFromOutsideAreReplaced) {
  Engine::World world;
  Engine::TestLoop loop{world};
  auto scheduler = std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  loop.AddService(scheduler);
  Engine::Log log;
  auto factory = std::make_shared<EnemyFactory>(world);
  Engine::Tasks::CancellationSource owner;
  // With std::nullopt for the container the table makes its own. The memory check is left empty,
  // and returned items are still kept. Declared after the world, log and scheduler, the table is
  // destroyed before them.
  IdentifiableSceneBehaviourPoolTable<Enemy> table(
      world, factory, std::nullopt, PoolServices{scheduler.get(), &loop.GetTime(), &log, {}}, owner.Token());
  ASSERT_NE(table.Container(), nullptr);
  EXPECT_EQ(table.Container()->GetGameObject().Name(), "Pool_Enemy");

  auto get = [&](const char* id, Vec3 at) {
    auto task = table.GetItemAsync(id, SpawnPoint{at, nullptr});
    return task.Result();
  };
  auto first = get("slime", {1, 0, 2});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform().Parent(), table.Container());
  EXPECT_EQ(first->GetTransform().Position(), Vec3(1, 0, 2));
  EXPECT_TRUE(first->GetGameObject().ActiveSelf());

  first->ReturnToPool();
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
  EXPECT_EQ(table.ToString(), "slime: 1\n");
  EXPECT_EQ(get("slime", {3, 0, 0}), first);
  EXPECT_EQ(first->GetTransform().Position(), Vec3(3, 0, 0));

  first->ReturnToPool();
  // The object goes while its item is idle; first still keeps the component itself alive, so the
  // calls below run on a valid item that has lost its object.
  first->GetGameObject().Destroy();
  // The base tolerates its object being gone.
  first->SetActive(true);
  first->Destroy();
  // The idle item can't be reused without its object, so the request has to spawn a replacement,
  // which brings made to 2.
  auto second = get("slime", {0, 0, 0});
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->IsDestroyed());
  EXPECT_EQ(factory->made, 2);
  owner.Cancel();
}

class Bolt : public CoreLogic::Common::Pooling::IPoolItem, public std::enable_shared_from_this<Bolt> {
 public:
  void SetReturnCallback(CoreLogic::Common::Pooling::PoolReturnCallback callback) override {
    callback_ = callback;
  }
  void ReturnToPool() override {
    if (callback_) callback_(shared_from_this());
  }
  void SetActive(bool value) override { shown.push_back(value); }
  // The whole history of SetActive calls, so a test sees how many there were and in what order,
  // not just the last state.
  std::vector<bool> shown;

 private:
  CoreLogic::Common::Pooling::PoolReturnCallback callback_;
};

class BoltFactory : public CoreLogic::Common::Pooling::ISpawnFactory<Bolt> {
 public:
  std::shared_ptr<Bolt> Spawn() override { return std::make_shared<Bolt>(); }
};

TEST(PlainPools, NewItemsAreHandedOutAsMadeAndReturnedOnesInReturnOrder) {
  CoreLogic::Common::Pooling::Pool<Bolt> pool(std::make_shared<BoltFactory>());
  auto a = pool.GetItem();
  auto b = pool.GetItem();
  // A new item goes out without a SetActive call; the {false, true} checked below is then exactly
  // one return and one reuse.
  EXPECT_TRUE(a->shown.empty());
  a->ReturnToPool();
  b->ReturnToPool();
  EXPECT_EQ(pool.GetItem(), a);
  EXPECT_EQ(pool.GetItem(), b);
  EXPECT_EQ(a->shown, (std::vector<bool>{false, true}));

  try {
    CoreLogic::Common::Pooling::Pool<Bolt> broken(nullptr);
    FAIL() << "a pool without a factory was made";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "Factory is null");
  }
}

class Coin : public SceneBehaviourPoolItem {
 public:
  static constexpr std::string_view kTypeName = "Coin";
};

class CoinFactory : public ISceneBehaviourSpawnFactory<Coin> {
 public:
  explicit CoinFactory(Engine::World& world) : world_(world) {}
  std::shared_ptr<Coin> Spawn() override {
    Engine::GameObject& object = world_.CreateGameObject("coin", parent);
    // The checked spawn points have a height of 0, so a coin found at (2, 0, 3) must have been
    // placed by the pool and not left where it was made.
    object.GetTransform().SetLocalPosition({0, 5, 0});
    return std::static_pointer_cast<Coin>(object.AddComponent<Coin>().shared_from_this());
  }
  // Not owned; null makes coins without a parent. It is read at each Spawn, so a test can change
  // it between pools.
  Engine::Transform* parent = nullptr;

 private:
  Engine::World& world_;
};

// Compiled here so that a change of the loader's interface shows at once.
[[maybe_unused]] std::shared_ptr<Coin> FromTemplate(Engine::SceneLoader& loader,
                                                    const Engine::Template& source) {
  return SceneBehaviourSpawnFactory<Coin>(loader, source).Spawn();
}

TEST(PlainPools, SceneObjectPoolsKeepNewItemsUnderTheirRootAndPlaceThemWhenHandedOut) {
  Engine::World world;
  auto factory = std::make_shared<CoinFactory>(world);
  // std::nullopt makes the pool create a root of its own, while the nullptr passed to the second
  // pool below means no root at all.
  SceneBehaviourPool<Coin> named(factory, world, std::nullopt);
  auto coin = named.GetItem(SpawnPoint{{2, 0, 3}, nullptr});
  Engine::Transform* root = coin->GetTransform().Parent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetGameObject().Name(), "~Coin_Pool");
  EXPECT_EQ(coin->GetTransform().Position(), Vec3(2, 0, 3));
  coin->ReturnToPool();
  EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
  EXPECT_EQ(named.GetItem(SpawnPoint{{7, 0, 0}, nullptr}), coin);
  EXPECT_TRUE(coin->GetGameObject().ActiveSelf());
  EXPECT_EQ(coin->GetTransform().Position(), Vec3(7, 0, 0));

  // Without a root new items stay under whatever parent the factory gave them.
  Engine::GameObject& shelf = world.CreateGameObject("shelf");
  factory->parent = &shelf.GetTransform();
  SceneBehaviourPool<Coin> loose(factory, nullptr);
  // loose holds no idle coin, so it asks the shared factory for a new one, which is made under the
  // shelf and left there.
  EXPECT_EQ(loose.GetItem(SpawnPoint{})->GetTransform().Parent(), &shelf.GetTransform());
}

enum class Slot { First = 1, Second = 2 };

TEST(AuthoredLists, TheFirstMatchingKeyWinsAndAMissingKeyGivesTheDefault) {
  Utility::AuthoredAssetUtils::AuthoredAssetList<std::string, std::string> icons;
  EXPECT_EQ(icons.Get("Shop"), "");
  icons.Elements = {{"Shop", "icon_a"}, {"Heroes", "icon_b"}, {"Shop", "icon_c"}};
  EXPECT_EQ(icons.Get("Shop"), "icon_a");
  EXPECT_EQ(icons.Get("Heroes"), "icon_b");

  Utility::AuthoredAssetUtils::AuthoredAssetList<Slot, int> levels;
  levels.Elements = {{Slot::Second, 12}};
  EXPECT_EQ(levels.Get(Slot::Second), 12);
  // A missing key gives 0 here, so a stored 0 and an absent pair look the same to the caller.
  EXPECT_EQ(levels.Get(Slot::First), 0);
}

// The keyed list asset as content holds it: pairs read in order, a named enumeration's key by its name.
TEST(AuthoredLists, AKeyedListAssetReadsItsPairsInOrderFromContent) {
  using Table = Meta::UI::Screens::TaroCardsScreen::Data::TaroCardSlotsUnlockLevelsTable;
  using CoreLogic::Equipment::EquipmentPlace;
  const auto table = Json::ReadText<Table>(
      R"({"Elements":[{"Item1":"Card2","Item2":5},{"Item1":"Card1","Item2":3},{"Item1":"Card2",)"
      R"("Item2":9}]})");
  // Reading keeps repeated keys: Card2 is there with 5 and with 9, and it is the lookup that
  // settles on the first, 5.
  ASSERT_EQ(table.Elements.size(), 3u);
  EXPECT_EQ(table.Elements[0].Item1, EquipmentPlace::Card2);
  EXPECT_EQ(table.UnlockLevel(EquipmentPlace::Card2), 5) << "the first pair of a key wins";
  EXPECT_EQ(table.UnlockLevel(EquipmentPlace::Card1), 3);
  EXPECT_EQ(table.UnlockLevel(EquipmentPlace::Card3), 0);
  // An unknown name is an error and doesn't fall back to a default key.
  EXPECT_THROW((void)Json::ReadText<Table>(R"({"Elements":[{"Item1":"NoSuchPlace","Item2":1}]})"),
               std::exception);

  // The same layout with text on both sides; Talents has no pair, so its lookup gives an empty
  // string.
  const auto texts =
      Json::ReadText<Utility::AuthoredAssetUtils::ScriptableObjectList<std::string, std::string>>(
          R"({"Elements":[{"Item1":"Shop","Item2":"icon_a"},{"Item1":"Heroes","Item2":"icon_b"}]})");
  EXPECT_EQ(texts.Get("Heroes"), "icon_b");
  EXPECT_EQ(texts.Get("Talents"), "");
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::Common::Pooling
