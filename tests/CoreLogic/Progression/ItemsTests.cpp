/*
 * Checks item definitions, the inventory, the stock of free resurrections and the starting kit in
 * a small progression world. Start builds that world over a text store, and Restart builds the
 * next one from what the store kept. Inventory signals and the fake equipment write lines into one
 * shared journal, so tests can compare which notifications came and in what order. The kit is
 * issued during the start itself, so its tests prepare the hero's equipment before they call
 * Start.
 */
#include <gtest/gtest.h>

#include <set>

#include "CoreLogic/ScriptedRandom.h"
#include "ProgressionWorld.h"

namespace TW::RH::Tests {
namespace {

using Equipment::EquipmentItemInfo;
using Equipment::EquipmentType;
using Equipment::Rarity;
using Inventory::InventoryItem;

TEST_F(ProgressionTest, ItemIdsResolveToDefinitionsAndRandomItemsDrawAnew) {
  auto& world = Start();
  EXPECT_EQ(world.items->GetItemDataById("stone")->LootKind(), Items::LootType::Material);
  EXPECT_EQ(world.items->GetItemDataById("unknown"), nullptr);
  // The draw is repeated without a script to show that the result does not depend on the number
  // drawn.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(world.items->GetItemDataById("rnd_sword_only")->ID(), "sword");
  // Scripted numbers make the draws repeatable. The same id gives two different items below, so
  // the first result is not remembered.
  world.items->SetRandom(std::make_shared<ScriptedRandom>(std::deque<double>{0.4, 0.9, 0.9, 0.9}));
  EXPECT_EQ(world.items->GetItemDataById("rnd_three")->ID(), "scroll_weapon");
  EXPECT_EQ(world.items->GetItemDataById("rnd_three")->ID(), "sword") << "a fresh draw on every call";
  // An unknown plain id and a random item with nothing to draw both give null, while a random item
  // that is not defined throws. Callers have to expect both outcomes.
  EXPECT_EQ(world.items->DefineItemFromRandomItems("rnd_zero"), nullptr);
  EXPECT_THROW((void)world.items->DefineItemFromRandomItems("rnd_missing"), std::out_of_range);
}

TEST_F(ProgressionTest, ItemDefinitionsReadEveryKey) {
  auto& world = Start();
  // The cast gives null if the id resolves to another kind of item, and the assertion then ends
  // the test before the pointer is used.
  const auto sword = std::dynamic_pointer_cast<const Equipment::EquipmentData>(world.Item("sword"));
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->Kind(), EquipmentType::Weapon);
  EXPECT_EQ(sword->Rarity, Rarity::Rare);
  EXPECT_EQ(sword->KeyStat, Stats::Stat::Damage);
  EXPECT_EQ(sword->Stats().at(Stats::Stat::Damage), 5.5f) << "stat names match without regard to case";
  // 0.1 has no exact binary form, so this value is compared with a tolerance, while 5.5 above is
  // exact.
  EXPECT_FLOAT_EQ(sword->Stats().at(Stats::Stat::HPBonus), 0.1f);
  EXPECT_EQ(sword->Ability.find("first")->second, "sharp");
  EXPECT_TRUE(sword->IsDismantlable());
  EXPECT_FALSE(sword->IsStackable());
  EXPECT_EQ(sword->Priority, 3);
  const auto stone = std::dynamic_pointer_cast<const Items::MaterialData>(world.Item("stone"));
  EXPECT_EQ(stone->Target, EquipmentType::Armor);
  // Materials and equipment are opposites here: a material stacks and cannot be dismantled, a
  // piece of equipment the other way round.
  EXPECT_TRUE(stone->IsStackable());
  EXPECT_FALSE(stone->IsDismantlable());
}

TEST(ItemsManager, AnIdThatIsBothAMaterialAndEquipmentStopsTheSetUp) {
  auto store = std::make_shared<TextStateProvider>();
  auto journal = std::make_shared<Journal>();
  // This world gets its own definitions, in which the id "twin" appears in both lists. Building it
  // succeeds; the clash comes out only when the item set-up runs.
  ProgressionWorld world(store, journal, std::make_shared<FakeHeroes>(journal),
                         std::make_shared<FakeEquipment>(journal), {},
                         R"({"container":[{"$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",
      "commonAbilities":[],"effects":[],"stats":[],"shopSpawnsData":[],"enemies":[],"activeEffects":[],
      "abTestingData":[],"randomItems":[],"materials":[{"id":"twin"}],"equipment":[{"id":"twin"}]}]})");
  EXPECT_THROW(world.items->Setup(), std::invalid_argument);
}

TEST_F(ProgressionTest, FreeResurrectionsAreAddedAndSpentWithinTheStock) {
  auto& world = Start();
  // A negative amount is ignored and does not push the stock below 0, so the single one added next
  // can be spent.
  world.freeResurrection->AddFreeResurrection(-3);
  EXPECT_EQ(world.freeResurrection->FreeResurrectionAmount(), 0);
  world.freeResurrection->AddFreeResurrection(1);
  EXPECT_TRUE(world.freeResurrection->TryToSpendFreeResurrection(1));
  EXPECT_EQ(world.freeResurrection->FreeResurrectionAmount(), 0);
  // With an empty stock the call answers false and leaves the amount alone.
  EXPECT_FALSE(world.freeResurrection->TryToSpendFreeResurrection(1));
  world.freeResurrection->AddFreeResurrection(2);
  EXPECT_EQ(Restart().freeResurrection->FreeResurrectionAmount(), 2);
}

// ---- inventory --------------------------------------------------------------------------------

class InventoryTest : public ProgressionTest {
 protected:
  void SetUp() override {
    world = &Start();
    // The handlers are connected after the start, so nothing raised during set-up appears in the
    // journal. A single AddItem writes two lines, "added <id>" first and then "add".
    hooks.push_back(world->inventory->OnItemsAdd.Connect([this] { journal->Add("add"); }));
    hooks.push_back(world->inventory->OnItemsRemove.Connect([this] { journal->Add("remove"); }));
    hooks.push_back(world->inventory->OnInventoryItemAdded.Connect(
        [this](const auto& data) { journal->Add("added " + data->ID()); }));
  }
  // Returns the very entry that the inventory holds, so tests can compare later lookups with it by
  // pointer.
  std::shared_ptr<Equipment::EquipmentState> Add(const std::string& id, int32_t level = 1) {
    return world->inventory->AddItem(InventoryItem(id, level), true).Equipment;
  }
  // These are display names, not ids: the item "sword" shows up as "b_sword" and "axe" as "a_axe".
  std::vector<std::string> Names(const std::vector<EquipmentItemInfo>& views) {
    std::vector<std::string> names;
    for (const auto& view : views) names.push_back(view.Data->Name());
    return names;
  }

  // Points at the world from SetUp. A test that restarts must go on with the world Restart
  // returns.
  ProgressionWorld* world = nullptr;
  std::vector<TW::RH::Common::Connection> hooks;
};

TEST_F(InventoryTest, EquipmentEntriesAreSeparateAndTwoCopiesMakeAMergeCandidate) {
  const auto first = Add("sword");
  const auto second = Add("sword", 4);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->UniqueID, second->UniqueID);
  // 36 characters is the length of a UUID in its usual text form: 32 hex digits and four hyphens.
  EXPECT_EQ(first->UniqueID.size(), 36u);
  EXPECT_EQ(second->Level, 4);
  EXPECT_TRUE(first->IsNew);
  EXPECT_EQ(world->inventory->ItemCount("sword"), 2);
  EXPECT_EQ(world->inventory->GetEquipmentStateByUniqueID(second->UniqueID), second);
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"added sword", "add", "added sword", "add"}));

  const std::vector<EquipmentType> weapons{EquipmentType::Weapon};
  const std::vector<Rarity> rare{Rarity::Rare};
  // The axe is a rare weapon too, but a single copy is no candidate, so the list below names the
  // sword alone.
  Add("axe");
  // The list holds definitions, not entries: two swords give one element. Exactly two copies
  // qualify, as the third one added below takes the sword off the list.
  auto merge = world->inventory->GetMergeItems(weapons, rare);
  ASSERT_EQ(merge.size(), 1u);
  EXPECT_EQ(merge[0]->ID(), "sword");
  EXPECT_TRUE(world->inventory->GetMergeItems(weapons, {Rarity::Epic}).empty());
  Add("sword");
  EXPECT_TRUE(world->inventory->GetMergeItems(weapons, rare).empty()) << "a third copy completes the merge";

  world->inventory->RemoveEquipment(first);
  EXPECT_EQ(world->inventory->ItemCount("sword"), 2);
  EXPECT_EQ(world->inventory->GetEquipmentStateByUniqueID(first->UniqueID), nullptr);
  // Two swords and the axe are left.
  EXPECT_EQ(world->inventory->GetEquipment().size(), 3u);
  journal->lines.clear();
  world->inventory->RemoveEquipment(first);
  EXPECT_TRUE(journal->lines.empty()) << "an entry no longer held raises nothing";
}

TEST_F(InventoryTest, MaterialsGrowAndGoAwayBelowOne) {
  world->inventory->AddItem(InventoryItem("stone", 5), true);
  EXPECT_EQ(world->inventory->ItemCount("stone"), 5);
  ASSERT_EQ(world->inventory->GetMaterials().size(), 1u);
  world->inventory->RemoveMaterials("stone", 5);
  EXPECT_EQ(world->inventory->ItemCount("stone"), 0);
  EXPECT_TRUE(world->inventory->GetMaterials().empty());
  world->inventory->AddMaterials("stone", 5);
  // Asking for more than is held is no error. 5 - 7 would be -2, and the entry goes away instead
  // of keeping a negative quantity. The add before it shows that a removed material can come back.
  world->inventory->RemoveMaterials("stone", 7);
  EXPECT_TRUE(world->inventory->GetMaterials().empty());
  journal->lines.clear();
  world->inventory->RemoveMaterials("scroll_weapon", 1);
  EXPECT_EQ(journal->lines, std::vector<std::string>{"remove"}) << "an absent material still notifies";
  EXPECT_EQ(world->inventory->AddItem(InventoryItem("nothing", 1), true).Material, nullptr);
}

TEST_F(InventoryTest, QuestItemsAreTakenOldestFirstAndACountBelowOneTakesNone) {
  const auto a = Add("idol");
  const auto b = Add("idol");
  const auto c = Add("idol");
  journal->lines.clear();
  TW::RH::Common::OrderedMap<std::string, int32_t> asked;
  asked["idol"] = 2;
  world->inventory->RemoveQuestItems(asked);
  // Two entries left, yet there is one notification for the whole request.
  EXPECT_EQ(journal->lines, std::vector<std::string>{"remove"});
  ASSERT_EQ(world->inventory->GetEquipment().size(), 1u);
  // The last idol added is the one that stays, which shows the oldest-first order.
  EXPECT_EQ(world->inventory->GetEquipment()[0].State, c);
  // Neither 0 nor -1 means "all": after both requests the remaining idol is still there.
  asked["idol"] = 0;
  world->inventory->RemoveQuestItems(asked);
  asked["idol"] = -1;
  world->inventory->RemoveQuestItems(asked);
  EXPECT_EQ(world->inventory->ItemCount("idol"), 1);
}

TEST_F(InventoryTest, QuestItemsAreTakenFromTheUnwornCopiesBeforeAnyWornOne) {
  // The numbers in worn and kept are positions in the order the three idols are added, and asked
  // is the count to take. The last case asks for all three, so the worn idol goes as well.
  const struct {
    std::vector<size_t> worn;
    int32_t asked;
    std::vector<size_t> kept;
  } cases[] = {
      {{0}, 2, {0}},           // the loose ones make up the count
      {{0, 1}, 2, {1}},        // one loose, then the oldest worn
      {{0, 1, 2}, 1, {1, 2}},  // only worn ones: the oldest
      {{1}, 3, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<Equipment::EquipmentState>> idols;
    for (int i = 0; i < 3; ++i) idols.push_back(Add("idol"));
    for (const size_t index : c.worn) world->inventory->Equip(idols[index]);
    TW::RH::Common::OrderedMap<std::string, int32_t> asked;
    asked["idol"] = c.asked;
    world->inventory->RemoveQuestItems(asked);
    std::vector<std::shared_ptr<Equipment::EquipmentState>> kept;
    for (const size_t index : c.kept) kept.push_back(idols[index]);
    std::vector<std::shared_ptr<Equipment::EquipmentState>> held;
    // Collects the entries in inventory order, so the comparison covers both which idols stay and
    // their order. It is a separate list, so the loop below can remove from the inventory while
    // walking it.
    for (const auto& view : world->inventory->GetEquipment()) held.push_back(view.State);
    EXPECT_EQ(held, kept) << "asked " << c.asked << ", worn " << c.worn.size();
    // Clears away the rest, worn idols included, so the next case starts with its own three only.
    for (const auto& entry : held) world->inventory->RemoveEquipment(entry);
  }
}

TEST_F(InventoryTest, SortingOrdersByRarityOrKindThenNameAllDescending) {
  Add("bow");     // common weapon
  Add("ring");    // epic ring
  Add("axe");     // rare weapon "a_axe"
  Add("idol");    // quest, kind priority 0
  Add("sword");   // rare weapon "b_sword"
  Add("amulet");  // uncommon amulet
  Add("charm");   // taro, kind priority 0
  // By rarity: epic, the two rare ones, uncommon, common, and then the quest and taro items.
  // Within a pair of equals the greater name comes first, so "b_sword" stands before "a_axe" and
  // "idol" before "charm".
  EXPECT_EQ(Names(world->inventory->GetEquipmentSorting(true)),
            (std::vector<std::string>{"ring", "b_sword", "a_axe", "amulet", "bow", "idol", "charm"}));
  // By kind: the weapons come first. Among them the common bow stands last although "bow" is
  // greater than "b_sword" as text, so rarity still decides before the name does.
  EXPECT_EQ(Names(world->inventory->GetEquipmentSorting(false)),
            (std::vector<std::string>{"b_sword", "a_axe", "bow", "ring", "amulet", "idol", "charm"}));
  std::vector<std::shared_ptr<const Equipment::EquipmentData>> data;
  for (const auto& view : world->inventory->GetEquipment()) data.push_back(view.Data);
  // The same rarity order is offered for bare definitions, without any inventory entries.
  const auto sorted = Inventory::InventoryManager::SortByRarity(data);
  EXPECT_EQ(sorted.front()->ID(), "ring");
  EXPECT_EQ(sorted.back()->ID(), "charm");
}

TEST_F(InventoryTest, EntriesAndViewsComeBackAfterARestart) {
  const auto sword = Add("sword", 3);
  world->inventory->Equip(sword);
  world->inventory->AddItem(InventoryItem("stone", 2), true);
  auto& next = Restart();
  ASSERT_EQ(next.inventory->GetEquipment().size(), 1u);
  const auto& view = next.inventory->GetEquipment()[0];
  // The entry held from before the restart only supplies the expected id; everything else is read
  // from the new world.
  EXPECT_EQ(view.State->UniqueID, sword->UniqueID);
  EXPECT_TRUE(view.State->IsEquiped);
  EXPECT_EQ(view.State->Level, 3);
  EXPECT_EQ(view.Data->ID(), "sword");
  EXPECT_TRUE(next.inventory->IsEquippedBy("sword"));
  EXPECT_EQ(next.inventory->ItemCount("stone"), 2);
  // The lookup and the list share one entry after loading too, so a change made through either is
  // seen by both.
  EXPECT_EQ(next.inventory->GetEquipmentStateByUniqueID(sword->UniqueID), view.State);
}

TEST_F(InventoryTest, ABatchNotifiesOnceWithTheDefinitionsActuallyAdded) {
  std::vector<std::string> batch;
  hooks.push_back(world->inventory->OnSeveralInventoryItemAdded.Connect([&batch](const auto& added) {
    for (const auto& data : added) batch.push_back(data->ID());
  }));
  world->items->SetRandom(std::make_shared<ScriptedRandom>(std::deque<double>{0.4, 0.9}));
  journal->lines.clear();
  // "ghost" has no definition and is left out without stopping the rest. The other two are
  // reported in one list through the batch signal, and the journal shows that the single-item
  // signal stays silent.
  world->inventory->AddItems(
      {InventoryItem("rnd_three", 2), InventoryItem("ghost", 1), InventoryItem("ring", 1)});
  EXPECT_EQ(batch, (std::vector<std::string>{"scroll_weapon", "ring"}));
  EXPECT_EQ(journal->lines, std::vector<std::string>{"add"});
  EXPECT_EQ(world->inventory->ItemCount("ring"), 1);
  EXPECT_EQ(world->inventory->ItemCount("scroll_weapon"), 2) << "filed under the material drawn";
  ASSERT_EQ(world->inventory->GetMaterials().size(), 1u);
  EXPECT_EQ(world->inventory->GetMaterials()[0].State->ID, "scroll_weapon");
}

TEST_F(ProgressionTest, ASavedInventoryKeepsEntriesItCannotShowAndDropsBrokenOnes) {
  // The text is put into the store before Start, so the inventory loads it during set-up. It mixes
  // usable entries with a null, a repeated UniqueID, a quantity of 0 and ids that have no
  // definition.
  store->texts[std::string(Inventory::InventoryManager::kFullTypeName)] =
      R"({
    "Materials":{"stone":{"Quantity":2,"ID":"stone"},"retired":{"Quantity":1,"ID":"retired"},)"
      R"("empty":{"Quantity":0,"ID":"empty"}},
    "Equipment":[{"ID":"sword","UniqueID":"u1","Level":2},null,{"ID":"sword","UniqueID":"u1"},)"
      R"({"ID":"old_hat","UniqueID":"u2"}]})";
  auto& world = Start();
  // Only stone is listed as a material and only the first sword as equipment. The entry "u2" can
  // still be found by its id although no view shows it.
  EXPECT_EQ(world.inventory->GetMaterials().size(), 1u);
  EXPECT_EQ(world.inventory->GetEquipment().size(), 1u);
  EXPECT_NE(world.inventory->GetEquipmentStateByUniqueID("u2"), nullptr) << "kept for when the item returns";
  EXPECT_EQ(world.inventory->ItemCount("sword"), 1);
}

// ---- the starting kit ---------------------------------------------------------------------------

class StartingKitTest : public ProgressionTest {
 protected:
  // Does not start the world, since the start would issue the kit. The number is a level for
  // equipment and a quantity for a material: sword 2 gives one sword of level 2, stone 3 gives
  // three stones.
  void SetUp() override {
    heroes->equipments["sword"] = 2;
    heroes->equipments["ring"] = 1;
    heroes->equipments["stone"] = 3;
  }
  // Reads the saved text and not the manager, so it also works after a start that threw. The whole
  // text is compared, so an extra key would fail it.
  [[nodiscard]] bool Issued() const {
    return store->CurrentText(Items::DefaultInventoryManager::kFullTypeName) ==
           R"({"DefaultItemsIssues":true})";
  }
};

TEST_F(StartingKitTest, IsIssuedAndWornOncePerSaveAcrossRestarts) {
  auto& world = Start();
  EXPECT_EQ(world.inventory->ItemCount("sword"), 1);
  EXPECT_EQ(world.inventory->GetEquipment()[0].State->Level, 2);
  EXPECT_EQ(world.inventory->ItemCount("stone"), 3);
  // Only equipment is worn, each piece in its slot, and the ring goes to the left hand. The stones
  // leave no line.
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"wear sword Weapon", "wear ring RingLeft"}));
  EXPECT_TRUE(world.inventory->IsEquippedBy("sword"));
  EXPECT_TRUE(Issued());

  // The issued mark belongs to the save, not to the hero, so the changed kit adds no axe on later
  // starts.
  heroes->equipments.clear();
  heroes->equipments["axe"] = 1;  // another hero selected since
  for (int start = 0; start < 2; ++start) {
    auto& next = Restart();
    EXPECT_EQ(next.inventory->ItemCount("sword"), 1);
    EXPECT_EQ(next.inventory->ItemCount("axe"), 0);
    EXPECT_EQ(next.inventory->ItemCount("stone"), 3);
  }
}

TEST_F(StartingKitTest, AKitThatCannotBeResolvedAddsNothingAndIsIssuedWhenItCanBe) {
  heroes->equipments["rnd_missing"] = 1;
  // Every part of the kit has to resolve before the first one is added. Otherwise the sword from
  // this failed start could be there already, and the next start would make it two.
  EXPECT_THROW(Start(), std::out_of_range);
  heroes->equipments.erase("rnd_missing");
  auto& fixed = Restart();
  EXPECT_EQ(fixed.inventory->ItemCount("sword"), 1);
  EXPECT_EQ(Restart().inventory->ItemCount("sword"), 1);
}

TEST_F(StartingKitTest, AFailureWhileWearingNeverIssuesTheKitTwice) {
  equipment->failOnEquip = true;
  EXPECT_THROW(Start(), std::runtime_error);
  // The mark is saved before the wearing begins, so a failure there cannot bring the kit back. Set
  // afterwards, it would be lost with the exception, and the next start would add a second sword.
  EXPECT_TRUE(Issued());
  for (int start = 0; start < 2; ++start) {
    auto& next = Restart();
    EXPECT_EQ(next.inventory->ItemCount("sword"), 1);
    EXPECT_EQ(next.inventory->ItemCount("stone"), 3);
  }
}

TEST_F(StartingKitTest, WithoutHeroesTheKitWaitsForALaterStart) {
  // A start without heroes has no kit to give and leaves the mark unset, so the next start with
  // heroes still issues it.
  auto& first = Start({.withHeroes = false});
  EXPECT_EQ(first.inventory->ItemCount("sword"), 0);
  EXPECT_FALSE(Issued());
  EXPECT_EQ(Restart().inventory->ItemCount("sword"), 1);
}

}  // namespace
}  // namespace TW::RH::Tests
