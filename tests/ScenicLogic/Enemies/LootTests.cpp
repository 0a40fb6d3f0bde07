// Loot on the battle stage: the scene's loot spawner, its particle and item objects, and a kill whose
// drop reaches the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Physics/Collider.h"
#include "ScenicLogic/Battle/Loot/LootSpawnController.h"
#include "ScenicLogic/EnemyBed.h"

namespace TW::RH::Tests::Enemies {
namespace {

namespace Lt = SL::Battle::Loot;
using ItemMap = TW::RH::Common::OrderedMap<std::string, int32_t>;

// Builds the item part of a drop as the spawner takes it, item id to count. An id listed twice
// would keep its last count, not the sum.
ItemMap Drop(std::initializer_list<std::pair<std::string, int32_t>> entries) {
  ItemMap map;
  for (const auto& [id, count] : entries) map.insert_or_assign(id, count);
  return map;
}
// Crystals are a float, so a case can pass a fraction and check how it is turned into whole
// pieces.
CL::Loot::Loot Currency(int64_t gold, float crystals = 0.0f, int32_t souls = 0) {
  CL::Loot::Loot loot;
  loot.Gold = gold;
  loot.Crystals = crystals;
  loot.Souls = souls;
  return loot;
}

// What the bus said of the loot.
class LootJournal final : public CL::Events::Receiver {
 public:
  explicit LootJournal(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&LootJournal::OnDropped>(this);
    bus.SubscribeTo<&LootJournal::OnCollected>(this);
    bus.SubscribeTo<&LootJournal::OnTarot>(this);
  }
  // Kept whole, because the tests read both the item's name and its count. The other two handlers
  // keep just the id.
  void OnDropped(const SL::Battle::ItemDroppedEvent& e) { dropped.push_back(e); }
  void OnCollected(const CL::LootCollectedEvent& e) { collected.push_back(e.InventoryItemId); }
  void OnTarot(const CL::ResistSystem::TaroCardCollectedEvent& e) { tarots.push_back(e.Id); }

  std::vector<SL::Battle::ItemDroppedEvent> dropped;
  std::vector<std::string> collected;
  std::vector<std::string> tarots;
};

// Fixture for all the loot tests. EnemyBed is built first and supplies the scene, the session, the
// pool and the hero, so the constructor body can already search the world and subscribe to the
// bus.
class Loot : public ::testing::Test, public EnemyBed {
 protected:
  Loot() {
    // The result may be null. ASSERT macros cannot be used in a constructor, so the tests check
    // the pointer before they touch it.
    spawner = scene.world.FindObjectOfType<Lt::LootSpawnController>(true);
    inventory = session.provider->GetRequiredService<CL::Inventory::InventoryManager>();
    lootJournal = std::make_unique<LootJournal>(*scene.bus);
  }

  // The particle objects on the ground: id -> particles shown.
  std::multimap<std::string, int32_t> Particles() const {
    std::vector<Lt::ParticleLootController*> found;
    scene.world.FindObjectsOfType(found);
    // A multimap, so two objects with the same id both appear and break the comparison instead of
    // one hiding the other.
    std::multimap<std::string, int32_t> shown;
    for (auto* item : found) {
      auto* ps = item->View() ? item->View()->Particles() : nullptr;
      // -1 stands for an object with no view, no particle system or no burst. No test expects it,
      // so such an object fails the comparison, and the first burst is not read from an empty
      // list.
      shown.emplace(item->Id(), ps && !ps->Bursts().empty() ? ps->Bursts()[0].count : -1);
    }
    return shown;
  }
  // The pointers stay usable after an item is collected: it goes back to its pool deactivated, and
  // the tests go on to read its active flag.
  std::vector<Lt::EquipmentLootController*> Items() const {
    std::vector<Lt::EquipmentLootController*> found;
    scene.world.FindObjectsOfType(found);
    return found;
  }
  // Clears the ground between the cases of one scene. The next case expects Particles() to be
  // empty until its own delay has passed, so collected objects must no longer turn up in the
  // search.
  void EndAllParticles() {
    std::vector<Lt::ParticleLootController*> found;
    scene.world.FindObjectsOfType(found);
    for (auto* item : found) item->CollectInstantly();
  }
  Vector3 HeroPosition() const { return heroObject->GetTransform().Position(); }

  Lt::LootSpawnController* spawner = nullptr;
  std::shared_ptr<CL::Inventory::InventoryManager> inventory;
  std::unique_ptr<LootJournal> lootJournal;
};

TEST_F(Loot, TheBattleSceneHasAnInitialisedSpawner) {
  ASSERT_NE(spawner, nullptr);
  EXPECT_NE(spawner->ParticleLootPoolTable(), nullptr);
  EXPECT_NE(spawner->EquipmentLootPoolTable(), nullptr);
}

TEST_F(Loot, CurrenciesShowTensAsBigPiecesAndTheRestAsSmallOnesAfterTheDelay) {
  // Must come before the table, whose last row already reads the cap from the spawner.
  ASSERT_NE(spawner, nullptr);
  // Each amount is split by ten: 25 gives two big pieces and five small ones, while 10 gives one
  // big piece and no entry at all for the small kind. Fractions are cut, so 3.9 crystals show 3,
  // and a negative amount shows nothing. 100000 would be 10000 big pieces and is held to the cap,
  // with no remainder to show.
  const struct {
    const char* name;
    CL::Loot::Loot loot;
    std::multimap<std::string, int32_t> shown;
  } cases[] = {
      {"gold 25", Currency(25), {{"gold_big", 2}, {"gold", 5}}},
      {"gold 10", Currency(10), {{"gold_big", 1}}},
      {"gold 9", Currency(9), {{"gold", 9}}},
      {"crystals 3.9", Currency(0, 3.9f), {{"crystal", 3}}},
      {"souls 14", Currency(0, 0.0f, 14), {{"big_soul", 1}, {"soul", 4}}},
      {"gold -5", Currency(-5), {}},
      // Display only: the big piece shows at most the cap.
      {"gold 100000", Currency(100000), {{"gold_big", spawner->maxParticlesPerObject}}},
  };
  const Vector3 at = HeroPosition() + Vector3(2.0f, 0.0f, 4.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The sound count runs on through all the cases, so each one compares against its own starting
    // value.
    const int sounds = Sounds("Audio/Battle/LootSpawn");
    spawner->SpawnLoot(c.loot, at);
    // The checks at 0.4 s and 0.6 s after the spawn bracket the delay without fixing its exact
    // length.
    scene.loop.Advance(0.4);
    EXPECT_TRUE(Particles().empty()) << "nothing before the delay";
    scene.loop.Advance(0.2);
    EXPECT_EQ(Particles(), c.shown);
    for (auto* item : [&] {
           std::vector<Lt::ParticleLootController*> found;
           scene.world.FindObjectsOfType(found);
           return found;
         }())
      EXPECT_LT(glm::distance(item->GetTransform().Position(), at), 1e-4f) << "currencies are not scattered";
    EXPECT_EQ(Sounds("Audio/Battle/LootSpawn") - sounds, 1) << "one sound per kind, also for nothing";
    EndAllParticles();
  }
}

TEST_F(Loot, AParticleObjectSettlesThenGoesToTheHeroAndBackToItsPool) {
  ASSERT_NE(spawner, nullptr);
  const Vector3 at = HeroPosition() + Vector3(-2.0f, 0.0f, 3.0f);
  // Sets up one object directly, without the delay that SpawnLoot puts before currencies; two
  // frames are enough for it to appear.
  spawner->SetupLootItem("gold", 5, at);
  scene.loop.Step(2);
  std::vector<Lt::ParticleLootController*> found;
  scene.world.FindObjectsOfType(found);
  ASSERT_EQ(found.size(), 1u);
  Lt::ParticleLootController& item = *found[0];
  Lt::LootView& view = *item.View();
  ASSERT_EQ(view.Particles()->Bursts().size(), 1u);
  EXPECT_EQ(view.Particles()->Bursts()[0].count, 5);
  // The burst settles at 70 percent of its start lifetime: with a lifetime of 2 s that is 1.4 s.
  // It is then paused with lifetime left for the flight to the hero.
  const float settle = view.Particles()->StartLifetime() * 0.7f;
  EXPECT_FLOAT_EQ(view.ShowTime(), settle);

  // Stops 0.05 s short of the settle time; the next advance of 0.1 s ends 0.05 s past it.
  scene.loop.Advance(settle - 0.05);
  EXPECT_FALSE(view.IsDropped());
  EXPECT_TRUE(view.Particles()->IsPlaying());
  scene.loop.Advance(0.1);
  EXPECT_TRUE(view.IsDropped());
  EXPECT_TRUE(view.Particles()->IsPaused());

  // The authored delay, then the particles are drawn to the hero and fly on for a second.
  scene.loop.Advance(item.delayBeforeAutoCollect - 0.1);
  EXPECT_TRUE(view.IsDropped());
  scene.loop.Advance(0.1);
  EXPECT_FALSE(view.IsDropped());
  EXPECT_LT(glm::distance(view.GetTransform().Position(), HeroPosition()), 1e-3f);
  // The object has to stay active while its particles fly; deactivating it at the start of the
  // flight would cut them off.
  EXPECT_TRUE(item.GetGameObject().ActiveSelf());
  scene.loop.Advance(Lt::LootView::kCollectTime + 0.05);
  EXPECT_TRUE(item.IsCollected());
  EXPECT_FALSE(item.GetGameObject().ActiveSelf()) << "back in its pool";
  // Collecting moves the view to the hero in world space. If that offset stayed, the next loot
  // from the pool would burst away from its own spot.
  EXPECT_EQ(view.GetTransform().LocalPosition(), Vector3(0.0f, 0.3f, 0.0f))
      << "the view is reset for its next use";
}

TEST_F(Loot, WithoutAutomaticCollectionParticlesStaySettled) {
  ASSERT_NE(spawner, nullptr);
  spawner->SetupLootItem("crystal", 2, HeroPosition() + Vector3(0.0f, 0.0f, 4.0f));
  scene.loop.Step(2);
  std::vector<Lt::ParticleLootController*> found;
  scene.world.FindObjectsOfType(found);
  ASSERT_EQ(found.size(), 1u);
  // Cleared only after the object has been set up, so the flag has to be read later, when the wait
  // on the ground would end.
  found[0]->autoCollectingAfterSpawn = false;
  scene.loop.Advance(10.0);
  EXPECT_TRUE(found[0]->View()->IsDropped());
  EXPECT_FALSE(found[0]->IsCollected());
}

// Point i of n lies at a shared offset plus i * 360 / n degrees, so for n = 3 the points are 120
// degrees apart. Each call gets only its index, yet all calls for one ring must agree on the
// offset.
TEST_F(Loot, TheScatterRingIsEvenlyTurnedByOneOffsetAtRadiiOneToThree) {
  ASSERT_NE(spawner, nullptr);
  const Vector3 centre(1.0f, 0.5f, -2.0f);
  for (const int32_t n : {1, 2, 3, 5}) {
    SCOPED_TRACE(n);
    float first = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
      const Vector3 point = spawner->GetLootSpawnPositionInCycle(centre, i, n);
      const Vector3 d = point - centre;
      const float radius = std::hypot(d.x, d.z);
      EXPECT_GE(radius, 1.0f - 1e-4f);
      EXPECT_LE(radius, 3.0f + 1e-4f);
      EXPECT_FLOAT_EQ(point.y, centre.y);
      const float degrees = std::atan2(d.z, d.x) * 180.0f / std::numbers::pi_v<float>;
      if (i == 0) {
        // Point 0 has no turn of its own, so its angle is the offset the later points are measured
        // from. std::remainder gives the signed distance to the nearest whole degree, so 41.9999
        // counts as close to 42.
        first = degrees;
        // The offset is a whole number of degrees.
        EXPECT_NEAR(std::remainder(degrees, 1.0f), 0.0f, 1e-3f);
        continue;
      }
      // atan2 answers within -180 to 180, so whole turns have to be taken out. With an offset of
      // 100 and n = 2, point 1 lies at 280 but reads as -80; -80 - 100 - 180 is -360, which
      // reduces to 0.
      EXPECT_NEAR(
          std::remainder(degrees - first - static_cast<float>(i) * 360.0f / static_cast<float>(n), 360.0f),
          0.0f, 1e-2f);
    }
  }
}

TEST_F(Loot, TheLockFilterDropsUnknownIdsAndKindsLockedAboveTheHerosLevel) {
  ASSERT_NE(spawner, nullptr);
  // The unknown id is part of every case and is missing from every expected list, even the one
  // without locks.
  const ItemMap drop = Drop({{"scroll_weapon", 2}, {"nothing_known", 1}, {"sword", 1}});
  using CL::Equipment::EquipmentType;
  using CL::Items::LootType;
  const struct {
    const char* name;
    // A lock applies to a kind, the pair of loot type and equipment type, and its key looks up the
    // level that opens it.
    std::vector<Lt::InventoryItemsLockSettings> locks;
    int32_t level;
    std::vector<std::string> shown;
  } cases[] = {
      {"no locks", {}, 1, {"scroll_weapon", "sword"}},
      {"weapon scrolls locked to 5",
       {{"weapon_scrolls", LootType::Material, EquipmentType::Weapon}},
       1,
       {"sword"}},
      {"a key the table lacks keeps its kind locked",
       {{"no_such_key", LootType::Material, EquipmentType::Weapon}},
       1,
       {"sword"}},
      {"the lock names equipment, not materials",
       {{"weapon_scrolls", LootType::Equipment, EquipmentType::Weapon}},
       1,
       {"scroll_weapon"}},
      {"at level 5 they show (last: the level only rises)",
       {{"weapon_scrolls", LootType::Material, EquipmentType::Weapon}},
       5,
       {"scroll_weapon", "sword"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spawner->inventoryItemsLevelLockSettings.items = c.locks;
    session.battle->Progression()->SetLevel(c.level);
    // Compared as a vector, so the filter must also keep the order of the drop.
    std::vector<std::string> shown;
    for (const auto& [data, count] : spawner->GetUnlockedLoot(drop)) shown.push_back(data->ID());
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(Loot, ALockedItemIsNeitherShownNorAnnouncedNorCredited) {
  ASSERT_NE(spawner, nullptr);
  spawner->inventoryItemsLevelLockSettings.items = {
      {"weapon_scrolls", CL::Items::LootType::Material, CL::Equipment::EquipmentType::Weapon}};
  session.battle->Progression()->SetLevel(1);
  const int32_t before = inventory->ItemCount("scroll_weapon");
  spawner->SpawnLootItems(Drop({{"scroll_weapon", 2}}), HeroPosition() + Vector3(0.0f, 0.0f, 4.0f));
  // Long enough for a late spawn or an automatic collection to show up in the checks below.
  scene.loop.Advance(5.0);
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(lootJournal->dropped.empty());
  EXPECT_EQ(inventory->ItemCount("scroll_weapon"), before);
}

TEST_F(Loot, TouchingAnItemBeforeItSettlesCreditsItOnce) {
  ASSERT_NE(spawner, nullptr);
  const int32_t before = inventory->ItemCount("scroll_weapon");
  // The scatter ring reaches at most 3 units, so from 5 units away the item lands at least 2 from
  // the hero. The touch therefore comes from the explicit call below and not from physics.
  spawner->SpawnLootItems(Drop({{"scroll_weapon", 2}}), HeroPosition() + Vector3(0.0f, 0.0f, 5.0f));
  scene.loop.Step(2);
  auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  Lt::EquipmentLootController& item = *items[0];
  EXPECT_EQ(item.Label()->text, "Scroll_weapon X2");
  auto* heroCollider = heroObject->GetComponent<TW::RH::Engine::Physics::Collider>();
  ASSERT_NE(heroCollider, nullptr);
  // Still within the landing jump, so the touch has to interrupt it.
  scene.loop.Advance(0.2);
  item.OnTriggerEnter(*heroCollider);
  EXPECT_EQ(inventory->ItemCount("scroll_weapon"), before + 2);
  EXPECT_EQ(lootJournal->collected, std::vector<std::string>{"scroll_weapon"});
  EXPECT_FALSE(item.GetGameObject().ActiveSelf()) << "back in its pool at once";
  // A second touch on the pooled object, then time for any landing or collect timer left from the
  // interrupted jump. Neither may credit the item again.
  item.OnTriggerEnter(*heroCollider);
  scene.loop.Advance(4.0);
  EXPECT_EQ(inventory->ItemCount("scroll_weapon"), before + 2);
  EXPECT_EQ(lootJournal->collected.size(), 1u);
}

TEST_F(Loot, ATarotCardDropIsAddedOncePerCardAndAnnounced) {
  ASSERT_NE(spawner, nullptr);
  // Read before the spawn, so the difference at the end covers whatever the spawn and the collect
  // add between them: two for a drop of two.
  const int32_t before = inventory->ItemCount("tarot_fool");
  spawner->SpawnLootItems(Drop({{"tarot_fool", 2}}), HeroPosition() + Vector3(0.0f, 0.0f, 4.0f));
  scene.loop.Step(2);
  ASSERT_EQ(Items().size(), 1u);
  // The card is announced at the spawn, before anything is collected, and once although the count
  // is two.
  EXPECT_EQ(lootJournal->tarots, std::vector<std::string>{"tarot_fool"});
  EXPECT_EQ(Items()[0]->Icon(), "taro_card");
  Items()[0]->Collect();
  EXPECT_EQ(inventory->ItemCount("tarot_fool") - before, 2) << "the whole item, once per card";
}

TEST_F(Loot, AMercenaryCollectSoundsAtOnceAndShowsItsCrystalsAfterTheDelay) {
  ASSERT_NE(spawner, nullptr);
  const Vector3 at = HeroPosition() + Vector3(1.0f, 0.0f, 2.0f);
  scene.bus->PushEvent(
      CL::BattleLogic::Mercenary::Events::MercenaryCollectedEvent(123, at, "mercenary", "mercenary_cross"));
  // Checked before any frame has run, so the event must be handled within the push itself.
  EXPECT_EQ(Sounds("Audio/Battle/LootCollect"), 1);
  scene.loop.Advance(0.4);
  EXPECT_TRUE(Particles().empty());
  scene.loop.Advance(0.2);
  // 123 crystals split into twelve tens and three singles.
  EXPECT_EQ(Particles(), (std::multimap<std::string, int32_t>{{"big_crystal", 12}, {"crystal", 3}}));
}

// The played path: the rules roll the kill's drop, the view hands it over, the item flies to the hero.
TEST_F(Loot, AKilledEnemysItemLandsFliesToTheHeroAndIsCreditedOnce) {
  ASSERT_NE(spawner, nullptr);
  const Vector3 at = HeroPosition() + Vector3(0.0f, 0.0f, 4.0f);
  auto asset = pool->GetItemAsync("mob_a", SL::Common::Pooling::SpawnPoint{at, nullptr});
  // Loading takes some frames; the limit keeps a load that never finishes from hanging the test.
  for (int frame = 0; frame < 10 && !asset.IsDone(); ++frame) scene.loop.Step();
  const auto enemyObject = asset.Result();
  ASSERT_TRUE(enemyObject);
  auto& view = *enemyObject->GetComponent<En::EnemyController>();
  auto model = session.battle->EnemyFactory()->CreateEnemy("mob_a", view.SharedSettings(), 1.0f);
  view.Init(model);
  view.StartAI();
  const auto currency = session.provider->GetRequiredService<CL::Currency::CurrencyManager>();
  // Both starting amounts have to be read before the hit, since the gold is credited by the kill
  // itself.
  const int64_t gold = currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  const int32_t scrolls = inventory->ItemCount("scroll_weapon");

  // The ring stays clear of the hero, who would pick the item up at once.
  spawner->maxRadiusFromCenter = 2.5f;
  Hit(view, 1000.0f);
  // Read before time moves on, so the last check can tell the credit of the kill from anything the
  // particles might add later.
  const int64_t credited = currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  EXPECT_GT(credited, gold) << "the rules credit the gold at the kill";
  scene.loop.Advance(0.6);
  EXPECT_EQ(Particles(), (std::multimap<std::string, int32_t>{{"gold", 2}, {"crystal", 3}, {"soul", 1}}));
  auto items = Items();
  ASSERT_EQ(items.size(), 1u);
  Lt::EquipmentLootController& item = *items[0];
  EXPECT_EQ(item.Item().Id, "scroll_weapon");
  ASSERT_EQ(lootJournal->dropped.size(), 1u);
  EXPECT_EQ(lootJournal->dropped[0].ItemID, "Scroll_weapon") << "the definition's name";
  EXPECT_EQ(lootJournal->dropped[0].Count, 2);

  // The landing jump ends on the ring at the loot height.
  scene.loop.Advance(1.0);
  const Vector3 landed = item.GetTransform().Position();
  EXPECT_NEAR(landed.y, 0.06f, 1e-3f);
  const float radius = std::hypot(landed.x - at.x, landed.z - at.z);
  EXPECT_GE(radius, 1.0f - 1e-3f);
  EXPECT_LE(radius, 2.5f + 1e-3f);
  EXPECT_EQ(inventory->ItemCount("scroll_weapon"), scrolls) << "not credited while on the ground";

  // Covers the wait on the ground plus a second for the flight to the hero. The further three
  // seconds below would expose a second credit.
  scene.loop.Advance(static_cast<double>(item.delayBeforeAutoCollect) + 1.0);
  EXPECT_EQ(inventory->ItemCount("scroll_weapon"), scrolls + 2);
  EXPECT_EQ(lootJournal->collected, std::vector<std::string>{"scroll_weapon"});
  EXPECT_FALSE(item.GetGameObject().ActiveSelf());
  scene.loop.Advance(3.0);
  EXPECT_EQ(inventory->ItemCount("scroll_weapon"), scrolls + 2);
  EXPECT_EQ(currency->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), credited)
      << "the particles credit nothing";
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
