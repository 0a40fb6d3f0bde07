/*
 * Checks how a table of prize keys and amounts becomes a bundle, how the rewards manager credits
 * that bundle, and how the same tables are summed up as a preview. Bundles are made against the
 * item data of a started world, with scripted random numbers wherever a draw decides the outcome.
 * Crediting is observed through the journal shared by the fakes, and through signals of the real
 * wallet and inventory that tests connect to it when their order matters. Preview cases run as a
 * parameterised suite, each listing its reward groups with the expected plain flag and count.
 */
#include <gtest/gtest.h>

#include "CoreLogic/Rewards/RewardInfo.h"
#include "CoreLogic/ScriptedRandom.h"
#include "EventRecorder.h"
#include "ProgressionWorld.h"

namespace TW::RH::Tests {
namespace {

using Rewards::RewardInfo;
using Rewards::RewardItems;
using Rewards::RewardTable;

RewardTable Table(std::initializer_list<std::pair<std::string, int32_t>> entries) {
  RewardTable table;
  // Entries are assigned one by one, so a key given twice keeps its last amount instead of the
  // sum.
  for (const auto& [key, amount] : entries) table[key] = amount;
  return table;
}

class RewardItemsTest : public ProgressionTest {
 protected:
  std::shared_ptr<RewardItems> Bundle(const RewardTable& table, std::vector<std::string> heroIds = {},
                                      std::vector<std::string> skinIds = {}) {
    // The world is started on first use and then shared by every later Bundle or World call of the
    // test, so that item pointers in different bundles come from the same data. A test that calls
    // Start itself leaves this pointer null and must not use Bundle or World afterwards, as they
    // would start a second world and destroy the first.
    if (!current_) current_ = &Start();
    auto& world = *current_;
    // The id lists decide which table keys count as heroes or skins. A key such as "hero_2" is
    // matched only when it is listed here.
    return RewardItems::CreateRewardItems(world.items->InventoryItemsData(), world.items->RandomItemsData(),
                                          std::move(heroIds), std::move(skinIds), table);
  }
  ProgressionWorld& World() {
    if (!current_) current_ = &Start();
    return *current_;
  }

 private:
  ProgressionWorld* current_ = nullptr;
};

TEST_F(RewardItemsTest, EachKeyCreditsItsOwnPrize) {
  // The eight currency amounts all differ, so a key credited to the wrong field shows up as a
  // wrong number.
  const auto b = Bundle(Table({{"SoftCurrency", 10},
                               {"HardCurrency", 2},
                               {"AmethystCurrency", 3},
                               {"FestivalCurrency", 4},
                               {"RecurrencyEvent_Currency", 5},
                               {"HomewardBone", 6},
                               {"BloodEssence", 7},
                               {"HeroProgressCurrency", 8},
                               {"energy", 9},
                               {"Experience", 11},
                               {"free_resurrection", 12},
                               {"common_key", 1},
                               {"rare_key", 2},
                               {"cube_key", 3},
                               {"pyramid_key", 4},
                               {"resist_chest_key", 5},
                               {"noble_chest_key", 6}}));
  EXPECT_EQ((std::vector<int64_t>{b->SoftCurrency, b->HardCurrency, b->AmethystCurrency, b->FestivalCurrency,
                                  b->RecurringEventCurrency, b->HomewardBone, b->BloodEssence,
                                  b->HeroProgressCurrency}),
            (std::vector<int64_t>{10, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(b->Energy, 9);
  EXPECT_EQ(b->Experience, 11);
  EXPECT_EQ(b->FreeResurrection, 12);
  using Shop::ChestKeyType;
  // The key amounts in the table run from 1 to 6 in the same order as the types in this loop:
  // common_key is Old with 1, rare_key is Rich with 2, and so on to noble_chest_key, Noble with 6.
  // Reordering either list breaks the count.
  int expected = 1;
  for (const auto type : {ChestKeyType::Old, ChestKeyType::Rich, ChestKeyType::Cube, ChestKeyType::Pyramid,
                          ChestKeyType::Resist, ChestKeyType::Noble}) {
    EXPECT_EQ(b->ChestKeys.find(type)->second, expected++) << TW::RH::Common::EnumToString(type);
  }
}

TEST_F(RewardItemsTest, ItemsHeroesAndSkinsAreMatchedInThatOrderAndCaseMatters) {
  const auto b = Bundle(Table({{"sword", 3},
                               {"scroll_weapon", 3},
                               {"hero_2", 5},
                               {"skin_2", 2},
                               {"Energy", 4},
                               {"experience", 4},
                               {"nothing", 1}}),
                        {"hero_2"}, {"skin_2"});
  EXPECT_EQ(b->Equipment.size(), 1u) << "one piece whatever the count";
  ASSERT_EQ(b->Materials.size(), 1u);
  // A material keeps its amount under a single entry, unlike equipment, where three swords asked
  // for give one.
  EXPECT_EQ(b->Materials.begin()->second, 3);
  // The amount of 5 plays no part: a hero is either in the bundle or not, so the id appears once.
  EXPECT_EQ(b->Heroes, std::vector<std::string>{"hero_2"});
  EXPECT_EQ(b->HeroesSkins, std::vector<std::string>{"skin_2"});
  // The table says "Energy" and "experience", while the real keys are "energy" and "Experience". A
  // key in the wrong case is dropped without an error, as is the unknown "nothing".
  EXPECT_EQ(b->Energy, 0);
  EXPECT_EQ(b->Experience, 0);
  // This is not a sum of units: one sword, three scrolls, a hero and a skin would make six.
  EXPECT_EQ(b->ItemsCount(), 2);
}

TEST_F(RewardItemsTest, ItemsCountLeavesOutAmethystsAndExperience) {
  EXPECT_EQ(Bundle(Table({{"AmethystCurrency", 5}, {"Experience", 100}}))->ItemsCount(), 0);
  EXPECT_EQ(
      Bundle(Table({{"SoftCurrency", 1}, {"HardCurrency", -1}, {"rare_key", 1}, {"free_resurrection", 2}}))
          ->ItemsCount(),
      3);
}

TEST_F(RewardItemsTest, ARandomItemGivesEveryEntryItsShareAndDrawsTheRestByWeight) {
  auto& world = World();
  RewardItems bundle(world.items->InventoryItemsData(), world.items->RandomItemsData());
  const auto& three = *world.items->RandomItemsData()->at("rnd_three");
  // Second entry replaces at the first draw (0.4 <= 1/2), the third does not (0.9 > 1/3).
  bundle.SetRandom(std::make_shared<ScriptedRandom>(std::deque<double>{0.4, 0.9}));
  // Seven units over three equal weights give each entry 2, and the one left over is drawn. The
  // draw starts from the first entry and lets each following one replace it with a chance of its
  // weight over the weights so far, which sends the extra unit to scroll_weapon.
  const auto drawn = bundle.GetRandomItems(three, 7);
  EXPECT_EQ(drawn.find("sword")->second, 2);
  EXPECT_EQ(drawn.find("scroll_weapon")->second, 3);
  EXPECT_EQ(drawn.find("stone")->second, 2);

  // Two units are fewer than the three entries, so there is no even share and each unit is drawn
  // on its own with two numbers. The first pair, 0.9 and 0.1, passes the second entry and takes
  // the third (0.1 <= 1/3), the stone. The second pair, 0.9 and 0.9, replaces nothing and leaves
  // the sword.
  bundle.SetRandom(std::make_shared<ScriptedRandom>(std::deque<double>{0.9, 0.1, 0.9, 0.9}));
  const auto two = bundle.GetRandomItems(three, 2);
  EXPECT_EQ(two.size(), 2u) << "two units over three entries are two weighted picks";
  EXPECT_EQ(two.find("stone")->second, 1);
  EXPECT_EQ(two.find("sword")->second, 1);
}

TEST_F(RewardItemsTest, ARandomItemWithoutAPositiveWeightYieldsNothing) {
  auto& world = World();
  const auto b = Bundle(Table({{"rnd_zero", 4}}));
  EXPECT_TRUE(b->RandomEquipment.empty());
  RewardItems bundle(world.items->InventoryItemsData(), world.items->RandomItemsData());
  // Asked directly as well, so the empty result is shown to come from the draw itself and not from
  // the way a bundle files it.
  EXPECT_TRUE(bundle.GetRandomItems(*world.items->RandomItemsData()->at("rnd_zero"), 5).empty());
}

TEST_F(RewardItemsTest, DrawnItemsAreFiledUnderTheirRandomItem) {
  auto& world = World();
  RewardItems bundle(world.items->InventoryItemsData(), world.items->RandomItemsData());
  bundle.SetRandom(std::make_shared<ScriptedRandom>(
      std::deque<double>{0.9, 0.9}));  // the remainder goes to the first entry, the sword
  const auto three = world.items->RandomItemsData()->at("rnd_three");
  // Four units give one to each entry, and the leftover makes a second sword. The equipment list
  // therefore holds two separate swords, and the materials hold the scroll and the stone, all
  // filed under the same random item.
  bundle.AddRandomItem(three, 4);
  ASSERT_EQ(bundle.RandomEquipment.size(), 1u);
  EXPECT_EQ(bundle.RandomEquipment.find(three)->second.size(), 2u);
  EXPECT_EQ(bundle.RandomMaterials.find(three)->second.size(), 2u);
  // No fixed equipment was added, so the piece found here comes from the drawn ones. A bundle with
  // neither kind gives null.
  EXPECT_EQ(Rewards::RewardItemsExtension::GetAnyEquipment(bundle)->ID(), "sword");
  EXPECT_EQ(Rewards::RewardItemsExtension::GetAnyEquipment(RewardItems()), nullptr);
}

TEST_F(RewardItemsTest, TheBuilderHandsItsBundleOutOnceAndNoneWhenNothingWasAdded) {
  auto& world = World();
  RewardItems::Builder builder(world.items->InventoryItemsData(), world.items->RandomItemsData());
  EXPECT_EQ(builder.CreateInstance(true), nullptr);
  builder.AddReward("sword", 1).AddSoftCurrency(5);
  // Rewards have been added by now, so the exception comes from the false argument and not from
  // having nothing to hand out; that case returns null, as the line above the additions shows.
  EXPECT_THROW((void)builder.CreateInstance(false), std::logic_error);
  RewardItems::Builder second(world.items->InventoryItemsData(), world.items->RandomItemsData());
  const auto taken = second.AddHardCurrency(3).CreateInstance(true);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->HardCurrency, 3);
  // The first call gave the bundle away, so the builder is empty again and cannot hand the same
  // rewards out twice.
  EXPECT_EQ(second.CreateInstance(true), nullptr);
}

// Crediting order, recorded by the fakes and by the real wallet and inventory.
TEST_F(RewardItemsTest, ABundleIsCreditedInTheFixedOrderUnderItsSource) {
  auto& world = World();
  // The connections are kept for the whole test, so both handlers are still attached when the
  // bundle is applied.
  std::vector<TW::RH::Common::Connection> hooks;
  hooks.push_back(world.currency->CurrencyAdded().Connect([this](Currency::CurrencyType type, int64_t amount,
                                                                 const std::string& tag) {
    journal->Add(std::string(TW::RH::Common::EnumToString(type)) + " " + std::to_string(amount) + " " + tag);
  }));
  hooks.push_back(world.inventory->OnSeveralInventoryItemAdded.Connect([this, &world](const auto& added) {
    std::vector<std::string> ids;
    for (const auto& data : added) ids.push_back(data->ID());
    // The amount of free resurrections is read at the moment the batch arrives. The expected "free
    // 2" therefore proves that they were credited before the items.
    journal->Add("inventory " + Joined(ids) + " free " +
                 std::to_string(world.freeResurrection->FreeResurrectionAmount()));
  }));
  // The keys stand almost in reverse of the crediting order, so the expected journal can only come
  // from the manager's own sequence and not from the order of the table.
  auto bundle = RewardItems::CreateRewardItems(world.items->InventoryItemsData(),
                                               world.items->RandomItemsData(), {"hero_2"}, {"skin_2"},
                                               Table({{"hero_2", 1},
                                                      {"skin_2", 1},
                                                      {"Experience", 40},
                                                      {"stone", 2},
                                                      {"sword", 1},
                                                      {"rare_key", 1},
                                                      {"energy", 5},
                                                      {"free_resurrection", 2},
                                                      {"AmethystCurrency", 1},
                                                      {"BloodEssence", 2},
                                                      {"HomewardBone", 3},
                                                      {"HeroProgressCurrency", 4},
                                                      {"RecurrencyEvent_Currency", 5},
                                                      {"FestivalCurrency", 6},
                                                      {"HardCurrency", 7},
                                                      {"SoftCurrency", 8}}));
  // The table holds no random item, so nothing has been drawn yet. The scripted numbers must be
  // set before AddRandomItem, which draws at once.
  bundle->SetRandom(std::make_shared<ScriptedRandom>(std::deque<double>{0.9, 0.9}));
  bundle->AddRandomItem(world.items->RandomItemsData()->at("rnd_three"), 4);
  // Drops whatever was journalled during the start, so the comparison below sees only this bundle.
  journal->lines.clear();
  world.rewards->ApplyReward(*bundle, "daily_rewards");
  // Only the first four currencies carry the source; the other four arrive with an empty tag,
  // hence the trailing space. The batch lists the fixed sword and stone, then the drawn materials,
  // then the two drawn swords, with a material named once whatever its amount.
  EXPECT_EQ(journal->lines,
            (std::vector<std::string>{"Soft 8 daily_rewards", "Hard 7 daily_rewards",
                                      "FestivalCurrency 6 daily_rewards", "RecurringCurrency 5 daily_rewards",
                                      "HeroProgress 4 ", "HomewardBone 3 ", "BloodEssence 2 ", "Amethyst 1 ",
                                      "energy 5", "key Rich 1",
                                      "inventory sword,stone,scroll_weapon,stone,sword,sword free 2",
                                      "account 40", "heroes hero_2", "skins skin_2"}));
  EXPECT_EQ(world.inventory->ItemCount("sword"), 3);
  // Two stones from the table and one drawn. The swords likewise make three, one fixed and two
  // drawn.
  EXPECT_EQ(world.inventory->ItemCount("stone"), 3);
}

TEST_F(RewardItemsTest, AnEmptyBundleStillCreditsZeroEnergyAndAnEmptyBatch) {
  auto& world = World();
  int batches = 0;
  auto hook = world.inventory->OnSeveralInventoryItemAdded.Connect([&batches](const auto& added) {
    EXPECT_TRUE(added.empty());
    ++batches;
  });
  journal->lines.clear();
  world.rewards->ApplyReward(RewardItems(), "free");
  // There is no key line, as a bundle without keys never calls the shop. Currencies would not show
  // here in any case, because this test connects no handler to the wallet.
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"energy 0", "account 0", "heroes ", "skins "}));
  EXPECT_EQ(batches, 1);
}

TEST_F(RewardItemsTest, MissingManagersAreSkippedAndTheRestIsCredited) {
  // The world is started directly because it needs its own options, and the bundle is then built
  // without the Bundle helper, which would start another world with every manager present.
  auto& world = Start({.withEnergy = false, .withShop = false, .withAccount = false, .withHeroes = false});
  journal->lines.clear();
  world.rewards->ApplyReward(
      *RewardItems::CreateRewardItems(world.items->InventoryItemsData(), world.items->RandomItemsData(),
                                      Table({{"energy", 3}, {"HardCurrency", 4}, {"rare_key", 1}})),
      "battle_pass");
  // Every fake that could have written a line is absent. The wallet below shows that crediting
  // still went on past the missing managers.
  EXPECT_TRUE(journal->lines.empty());
  EXPECT_EQ(world.currency->GetCurrencyAmount(Currency::CurrencyType::Hard), 4);
}

TEST_F(RewardItemsTest, RewardsShownInThePopupGrantNoHeroes) {
  auto& world = World();
  EventRecorder<Rewards::RewardPopupEvent> popups(*world.bus);
  Rewards::RewardPopupEvent popup;
  popup.ShowExperience = true;
  popup.LocalizationKey = "Window_rewards";
  journal->lines.clear();
  // The call takes a table but no hero ids, so "hero_2" matches nothing and is left out of the
  // shown bundle, while the currency in the same table is both shown and credited.
  world.rewards->ApplyRewardWithShowing(Table({{"hero_2", 1}, {"SoftCurrency", 5}}), "achievements", popup);
  ASSERT_EQ(popups.Of<Rewards::RewardPopupEvent>().size(), 1u);
  const auto& shown = popups.Of<Rewards::RewardPopupEvent>()[0];
  EXPECT_EQ(shown.Items->SoftCurrency, 5);
  EXPECT_TRUE(shown.Items->Heroes.empty());
  // The flag and the text key come from the event passed in; the manager adds the items to it and
  // publishes it.
  EXPECT_TRUE(shown.ShowExperience);
  EXPECT_EQ(shown.LocalizationKey, "Window_rewards");
  EXPECT_EQ(world.currency->GetCurrencyAmount(Currency::CurrencyType::Soft), 5);
}

// RewardInfo: which previews are plain, and with what count.
struct PlainCase {
  const char* name;
  std::vector<RewardTable> groups;
  bool plain;
  // The single amount to show next to a plain preview, or -1 when the preview is not plain.
  int32_t count;
};

class RewardInfoTest : public ProgressionTest, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(RewardInfoTest, IsPlainForOneKindOfPrizeWithOneAmount) {
  auto& world = Start();
  RewardInfo::Builder builder(world.items->InventoryItemsData(), world.items->RandomItemsData());
  // The builder is given the address of each group. The groups live in the test parameter, so they
  // outlast the builder and the preview.
  for (const auto& group : GetParam().groups) builder.SetRewards(&group);
  const auto preview = builder.CreateInstance(true);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->IsPlainReward, GetParam().plain);
  EXPECT_EQ(preview->PlainRewardCount, GetParam().count);
}

// One kind of prize is not enough to be plain: 10 and 50 soft currency form a range, while 30 hard
// currency given twice is still a single amount. Four swords count as 1. A cube key and festival
// currency are skipped here although a bundle credits both, which leaves the other prize to
// decide. The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RewardInfoTest,
    ::testing::Values(
        PlainCase{"SoftRange", {Table({{"SoftCurrency", 10}}), Table({{"SoftCurrency", 50}})}, false, -1},
        PlainCase{"HardAlone", {Table({{"HardCurrency", 30}})}, true, 30},
        PlainCase{"SameHardTwice", {Table({{"HardCurrency", 30}}), Table({{"HardCurrency", 30}})}, true, 30},
        PlainCase{"OnePiece", {Table({{"sword", 4}})}, true, 1},
        PlainCase{"PieceAndCurrency", {Table({{"sword", 1}, {"SoftCurrency", 5}})}, false, -1},
        PlainCase{"TwoPieces", {Table({{"sword", 1}}), Table({{"ring", 1}})}, false, -1},
        PlainCase{"OneMaterial", {Table({{"stone", 3}})}, true, 3},
        PlainCase{"TwoKeyKinds", {Table({{"common_key", 1}, {"rare_key", 1}})}, false, -1},
        PlainCase{"UnknownChestKeyIgnored", {Table({{"cube_key", 2}, {"HardCurrency", 5}})}, true, 5},
        PlainCase{"AmethystAfterSoft", {Table({{"SoftCurrency", 1}, {"AmethystCurrency", 1}})}, false, -1},
        PlainCase{"FestivalTakesNoPart", {Table({{"FestivalCurrency", 9}, {"energy", 2}})}, true, 2},
        PlainCase{"Empty", {Table({})}, true, 0},
        PlainCase{"ZeroAmountsIgnored", {Table({{"SoftCurrency", 0}, {"HardCurrency", 4}})}, true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RewardInfoWidening, ZeroLeavesTheRangeAndOtherValuesWidenIt) {
  using CoreLogic::Common::IntRange;
  EXPECT_EQ(RewardInfo::Widened(IntRange::Zero, 0), IntRange::Zero);
  // A zero range means that no amount has been seen yet, so the first value replaces it. Widening
  // it in the usual way would give 0 to 7 and make a single amount look like a range.
  EXPECT_EQ(RewardInfo::Widened(IntRange::Zero, 7), IntRange(7));
  EXPECT_EQ(RewardInfo::Widened(IntRange(7), 3), IntRange(3, 7));
  EXPECT_EQ(RewardInfo::Widened(IntRange(3, 7), 0), IntRange(3, 7));
  EXPECT_EQ(RewardInfo::Widened(IntRange(3, 7), 9), IntRange(3, 9));
}

TEST_F(RewardItemsTest, APreviewBuilderWithoutAnyTableHandsOutNone) {
  auto& world = World();
  RewardInfo::Builder builder(world.items->InventoryItemsData(), world.items->RandomItemsData());
  // A null table is passed over as if never given, so there is no preview at all. An empty table
  // differs: it gives a plain preview with count 0.
  builder.SetRewards(nullptr);
  EXPECT_EQ(builder.CreateInstance(true), nullptr);
}

}  // namespace
}  // namespace TW::RH::Tests
