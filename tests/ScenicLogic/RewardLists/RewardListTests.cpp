// Reward lists: the amount texts, which tile each kind of prize gets and in which order, the tiles'
// reuse and separators, the info button, the finish window's count-up and the reward pop-up's entrance
// on the test loop's clock, and the offers' list.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "Engine/Ui/Graphic.h"
#include "RewardListFixture.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/OfferRewardPanel.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/WidgetFixture.h"
#include "ScenicLogic/Windows/FinishBattle/LootPanel.h"
#include "ScenicLogic/Windows/LootPanelBase.h"
#include "ScenicLogic/Windows/LootView.h"

namespace TW::RH::Tests::RewardLists {
namespace {

namespace W = TW::RH::ScenicLogic::Windows;
using CoreLogic::Shop::ChestKeyType;
using Equip::EquipmentType;
using Equip::Rarity;
using IntRange = W::LootPanelBase::IntRange;

// Builds the panel's widget tree as JSON. Only the panel's widget type varies, so the base list,
// the finish window's list, the reward pop-up and the offers' list are all tested on the same tile
// template. The template and the separator start inactive and sit beside "content", so they don't
// count among its children.
std::string PanelJson(const std::string& type) {
  // `type` is pasted in without escaping, so it must be a plain class name. Neighbouring raw
  // literals join with nothing between them, which lets the long lines break in the middle of an
  // object.
  return R"({"name": "Panel", "widgets": [{"type": ")" + type +
         R"(", "lootViewTemplate": "template",
      "separatorTemplate": "separator", "parentContent": "content"}], "children": [
    {"name": "content"},
    {"name": "template", "active": false, "widgets": [{"type": "LootView"}, {"type": "Button"}, {"type": )"
         R"("ItemInfoButton"}],
     "children": [
       {"name": "frameIcon", "children": [
         {"name": "background", "widgets": [{"type": "Image"}]}, {"name": "icon", "widgets": [{"type": )"
         R"("Image"}]},
         {"name": "frame", "widgets": [{"type": "Image"}]}, {"name": "badge", "widgets": [{"type": "Image"}]},
         {"name": "text", "widgets": [{"type": "Text"}]}]},
       {"name": "bigIcon", "active": false, "children": [
         {"name": "icon", "widgets": [{"type": "Image"}]}, {"name": "text", "widgets": [{"type": )"
         R"("Text"}]}]}]},
    {"name": "separator", "active": false}]})";
}

class RewardListTest : public WidgetTest {
 protected:
  // `type` has to name the same widget class as `Panel`, because the JSON creates the widget and
  // the lookup then asks for it by C++ type.
  template <class Panel = W::LootPanelBase>
  Panel& MakePanel(const std::string& type = "LootPanelBase") {
    BuildInScreen(PanelJson(type));
    Panel& panel = Widget<Panel>("Screen/Panel");
    // Gives the panel the standard table. A test that needs more sprites calls `Initialize` again
    // with a fuller one before it fills the panel.
    panel.Initialize(PrizeAtlas());
    return panel;
  }

 public:
  // The shown tiles in slot order: each as its icon, a layout mark ("big" or "framed") and its text.
  struct Tile {
    std::string icon, layout, text;
    // The defaulted comparison covers all three strings and lets whole vectors of tiles be
    // compared in one expectation.
    bool operator==(const Tile&) const = default;
  };

 protected:
  // Reduces the panel to what a player would see, so a test can check order, picture, layout and
  // text together.
  static std::vector<Tile> Shown(const W::LootPanelBase& panel) {
    std::vector<Tile> tiles;
    for (const W::LootView* view : panel.LootViews()) {
      // Tiles are kept for reuse and only switched off, so without this check the leftovers of an
      // earlier, longer fill would be listed too.
      if (!view->Owner().ActiveSelf()) continue;
      // A tile has two layouts with an icon each. The one in use decides which image to read, as
      // the other holds nothing meaningful for this tile.
      const auto* icon = view->IsMaterial() ? view->BigIcon() : view->FramedImage(view->frameIconIcon);
      tiles.push_back({icon->Sprite(), view->IsMaterial() ? "big" : "framed", view->TextFiled()});
    }
    return tiles;
  }
  // The index counts created tiles, hidden ones included, and can differ from the slot number once
  // a slot was used without a tile. An index past the end throws.
  static W::LootView& Tile0(const W::LootPanelBase& panel, size_t index) {
    return *panel.LootViews().at(index);
  }
};

// Lets a failed comparison print readable tiles. It is a free function, so it can name `Tile` only
// because that struct is public in the fixture.
std::ostream& operator<<(std::ostream& out, const RewardListTest::Tile& tile) {
  return out << "{" << tile.icon << ", " << tile.layout << ", \"" << tile.text << "\"}";
}

TEST_F(RewardListTest, AmountTextsOfSingleAmountsAndRanges) {
  auto& panel = MakePanel();
  struct Case {
    IntRange range;
    bool force;
    std::string text;
  };
  // A single amount of 0 or 1 has no text unless forced. A real range prints both ends whether
  // forced or not, even when it starts at 0.
  const std::vector<Case> cases = {{{3, 3}, false, "x3"},    {{1, 1}, false, ""},    {{0, 0}, false, ""},
                                   {{1, 1}, true, "x1"},     {{0, 0}, true, "x0"},   {{2, 5}, false, "2 - 5"},
                                   {{0, 5}, false, "0 - 5"}, {{2, 5}, true, "2 - 5"}};
  for (const Case& c : cases) {
    // The setting stays on the panel between calls, so each case sets it anew.
    panel.SetForceAmount(c.force);
    EXPECT_EQ(panel.GenerateRangeDescription(c.range), c.text)
        << c.range.Min() << ".." << c.range.Max() << " " << c.force;
  }
  // 5,000,000,000 doesn't fit 32 bits. A plain cast would wrap it to 705,032,704, a believable but
  // wrong amount; the result must be 2,147,483,647.
  EXPECT_EQ(W::LootPanelBase::ToRange(int64_t{5'000'000'000}), IntRange(std::numeric_limits<int32_t>::max()))
      << "held at the limit, not wrapped";
  EXPECT_EQ(W::LootPanelBase::ToRange(int64_t{-5'000'000'000}),
            IntRange(std::numeric_limits<int32_t>::min()));
}

TEST_F(RewardListTest, EachKindGetsItsTileAndTheCounterAdvancesPerTile) {
  auto& panel = MakePanel();
  // The slot counter is passed by reference through all the display calls. Each call starts at the
  // slot where the one before stopped, which puts the tiles in call order.
  int viewId = 0;
  panel.DisplayExperience(0, viewId);
  // A range counts as nothing only when both ends are zero; the 0 to 5 range below does get a
  // tile.
  panel.DisplaySoftCurrency(IntRange::Zero, false, viewId);
  EXPECT_EQ(viewId, 0) << "nothing shown, nothing counted";
  panel.DisplayExperience(250, viewId);
  panel.DisplaySoftCurrency(IntRange(0, 5), false, viewId);
  // The flag asks for the big layout, which for soft currency also switches to another sprite,
  // "Soft_Big".
  panel.DisplaySoftCurrency(IntRange(40), true, viewId);
  panel.DisplayHardCurrency(IntRange(1), false, viewId);
  panel.DisplayEnergy(IntRange(2), false, viewId);
  panel.DisplayFreeResurrection(IntRange(3), true, viewId);
  // Three outcomes in one call: a fixed count of 2 gives two separate tiles without text, a zero
  // count is skipped, and the range 0 to 2 gives one tile showing the range.
  panel.DisplayChestKeys(std::vector<std::pair<ChestKeyType, IntRange>>{{ChestKeyType::Cube, IntRange(2)},
                                                                        {ChestKeyType::Old, IntRange::Zero},
                                                                        {ChestKeyType::Rich, IntRange(0, 2)}},
                         false, viewId);
  panel.DisplayHeroes({"hero_knight"}, viewId);
  // One for experience, two for soft currency, one each for hard currency, energy and
  // resurrection, three for keys and one for the hero: 10.
  EXPECT_EQ(viewId, 10);
  const std::vector<Tile> expected = {{"S:Exp", "framed", "+250"},   {"S:Soft", "framed", "0 - 5"},
                                      {"S:Soft_Big", "big", "x40"},  {"S:Hard", "framed", ""},
                                      {"S:energy", "framed", "x2"},  {"S:free_resurrection", "big", "x3"},
                                      {"S:Cube", "framed", ""},      {"S:Cube", "framed", ""},
                                      {"S:Rich", "framed", "0 - 2"}, {"", "framed", ""}};
  EXPECT_EQ(Shown(panel), expected);
  const W::LootView& experience = Tile0(panel, 0);
  EXPECT_FALSE(experience.FramedImage(experience.frameIconBackground)->Enabled())
      << "experience has no ground";
  EXPECT_FALSE(experience.FramedImage(experience.frameIconFrame)->Enabled());
  const W::LootView& soft = Tile0(panel, 1);
  EXPECT_EQ(soft.FramedImage(soft.frameIconBackground)->Sprite(), "S:Default_Back");
  EXPECT_EQ(soft.FramedImage(soft.frameIconFrame)->Sprite(), "S:Frame_Simple");
  // Index 6 is the first of the two Cube tiles. Its ground and frame come from different rarities,
  // so the two are checked separately.
  const W::LootView& cube = Tile0(panel, 6);
  EXPECT_EQ(cube.FramedImage(cube.frameIconBackground)->Sprite(), "S:Epic");
  EXPECT_EQ(cube.FramedImage(cube.frameIconFrame)->Sprite(), "S:Frame_Legendary");
  // The standard table has no entry for the hero. The image is switched off rather than left on
  // with an empty sprite.
  const W::LootView& hero = Tile0(panel, 9);
  EXPECT_FALSE(hero.FramedImage(hero.frameIconIcon)->Enabled()) << "no picture: the icon is off";

  // Shows that a hero's tile carries an amount of 0, which is normally hidden and appears as text
  // once amounts are forced.
  panel.SetForceAmount(true);
  viewId = 0;
  // A refill takes both steps: the counter goes back to 0 so that the first tile is used again,
  // and the old tiles are hidden so that those beyond the new fill don't stay visible.
  panel.DisableView();
  panel.DisplayHeroes({"hero_knight"}, viewId);
  EXPECT_EQ(Tile0(panel, 0).TextFiled(), "x0");
}

TEST_F(RewardListTest, ItemsFillInKindOrderAndAZeroMaterialUsesASlotButNoTile) {
  auto& panel = MakePanel();
  auto atlas = PrizeAtlas();
  for (const char* id : {"A", "B", "C", "D", "scroll", "stone", "ring_scroll"})
    atlas->spriteContainer.push_back({id, std::string("S:") + id});
  // Replaces the table set by `MakePanel`, which has no pictures for these items. Without them all
  // equipment tiles would look alike and the order couldn't be checked.
  panel.Initialize(atlas);
  int viewId = 0;
  // Given as ring, weapon, armor, pet and expected as weapon, pet, armor, ring, so the order must
  // come from the item's type and not from the list.
  panel.DisplayEquipment({MakeEquipment("A", EquipmentType::Ring), MakeEquipment("B", EquipmentType::Weapon),
                          MakeEquipment("C", EquipmentType::Armor), MakeEquipment("D", EquipmentType::Pet)},
                         viewId);
  W::LootPanelBase::MaterialCounts materials;
  // The ring's material is put in first but expected last, after the weapon's, so materials are
  // sorted by their target as well.
  materials[MakeMaterial("ring_scroll", EquipmentType::Ring)] = 4;
  materials[MakeMaterial("stone")] = 0;
  materials[MakeMaterial("scroll")] = 7;
  panel.DisplayMaterials(materials, viewId);
  // Four pieces of equipment and three materials make 7, though only six tiles exist. From here on
  // slot numbers and tile indices no longer match.
  EXPECT_EQ(viewId, 7) << "the zero material still takes its slot number";
  const std::vector<Tile> expected = {{"S:B", "framed", ""},     {"S:D", "framed", ""},
                                      {"S:C", "framed", ""},     {"S:A", "framed", ""},
                                      {"S:scroll", "big", "x7"}, {"S:ring_scroll", "big", "x4"}};
  EXPECT_EQ(Shown(panel), expected);
  EXPECT_EQ(panel.LootViews().size(), 6u) << "no tile for the zero material";
  EXPECT_EQ(Tile0(panel, 4).Amount(), std::optional<int64_t>(7)) << "a material tile keeps its count";
  // Equipment has no count at all, which is different from a count of 0.
  EXPECT_EQ(Tile0(panel, 0).Amount(), std::nullopt);

  // A smaller refill reuses the tiles and hides the rest.
  viewId = 0;
  panel.DisableView();
  panel.DisplaySoftCurrency(IntRange(12), false, viewId);
  EXPECT_EQ(Shown(panel), (std::vector<Tile>{{"S:Soft", "framed", "x12"}}));
  // Hiding doesn't destroy: five of the six tiles stay behind, switched off, for a later and
  // longer fill.
  EXPECT_EQ(panel.LootViews().size(), 6u);
}

TEST_F(RewardListTest, RandomItemsShowAsTheirItemsOrAsOneTileEach) {
  auto& panel = MakePanel();
  const auto r1 = MakeRandomItem("R1");
  const auto r2 = MakeRandomItem("R2");
  auto atlas = PrizeAtlas();
  // Only the icons of the two random items are added, not their grounds or frames, which the last
  // check relies on.
  for (const char* id : {"R1_icon", "R2_icon", "scroll", "stone", "w"})
    atlas->spriteContainer.push_back({id, std::string("S:") + id});
  panel.Initialize(atlas);
  Common::OrderedMap<W::LootPanelBase::RandomItemPtr, std::vector<W::LootPanelBase::EquipmentPtr>> equipment;
  // Three items under R1 and two under R2. They share one name, so only the number of tiles tells
  // the two modes apart.
  equipment[r1] = {MakeEquipment("w", EquipmentType::Weapon), MakeEquipment("w", EquipmentType::Weapon),
                   MakeEquipment("w", EquipmentType::Weapon)};
  equipment[r2] = {MakeEquipment("w", EquipmentType::Weapon), MakeEquipment("w", EquipmentType::Weapon)};
  const auto scroll = MakeMaterial("scroll");
  const auto stone = MakeMaterial("stone");
  Common::OrderedMap<W::LootPanelBase::RandomItemPtr, W::LootPanelBase::MaterialCounts> materials;
  // The same `scroll` object is used under both random items, so the nested view can add its
  // counts up: 5 + 2 = 7.
  materials[r1][scroll] = 5;
  materials[r2][scroll] = 2;
  materials[r2][stone] = 1;

  int viewId = 0;
  // Nested mode drops the random items themselves. Equipment gives one tile per piece, 3 + 2 = 5,
  // while materials are merged into one tile per kind. The single stone has no text, as with any
  // amount of 1.
  panel.SetShowNestedRandomItems(true);
  panel.DisplayRandomEquipment(equipment, viewId);
  panel.DisplayRandomMaterials(materials, viewId);
  EXPECT_EQ(Shown(panel), (std::vector<Tile>{{"S:w", "framed", ""},
                                             {"S:w", "framed", ""},
                                             {"S:w", "framed", ""},
                                             {"S:w", "framed", ""},
                                             {"S:w", "framed", ""},
                                             {"S:scroll", "big", "x7"},
                                             {"S:stone", "big", ""}}));

  viewId = 0;
  panel.DisableView();
  // Now each random item is one tile with its own icon and the total of its contents. For R2 that
  // is 2 pieces of equipment, and 2 scrolls + 1 stone = 3 materials.
  panel.SetShowNestedRandomItems(false);
  panel.DisplayRandomEquipment(equipment, viewId);
  panel.DisplayRandomMaterials(materials, viewId);
  EXPECT_EQ(Shown(panel), (std::vector<Tile>{{"S:R1_icon", "framed", "x3"},
                                             {"S:R2_icon", "framed", "x2"},
                                             {"S:R1_icon", "big", "x5"},
                                             {"S:R2_icon", "big", "x3"}}));
  // "R1_back" isn't in the table, so the ground image is switched off just as a missing icon is.
  const W::LootView& random = Tile0(panel, 0);
  EXPECT_FALSE(random.FramedImage(random.frameIconBackground)->Enabled()) << "R1 has no ground in the table";
}

TEST_F(RewardListTest, SeparatorsSitBetweenTheShownTiles) {
  auto& panel = MakePanel();
  int viewId = 0;
  for (int i = 0; i < 4; ++i) panel.DisplaySoftCurrency(IntRange(10 + i), false, viewId);
  // Separators are not placed by the display calls. This has to run after each fill, when the
  // number of shown tiles is known.
  panel.UpdateSeparator();
  ASSERT_EQ(panel.Separators().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(panel.Separators()[i]->ActiveSelf());
    // Tiles and separators share one parent and alternate: separators take positions 1, 3 and 5,
    // leaving 0, 2, 4 and 6 to the four tiles.
    EXPECT_EQ(panel.Separators()[i]->SiblingIndex(), static_cast<int>(2 * i + 1));
  }
  viewId = 0;
  panel.DisableView();
  panel.DisplaySoftCurrency(IntRange(3), false, viewId);
  // The separators made for four tiles are still there and must be switched off, or they would
  // trail behind the single tile.
  panel.UpdateSeparator();
  for (const auto* separator : panel.Separators()) EXPECT_FALSE(separator->ActiveSelf()) << "one tile, none";
}

TEST_F(RewardListTest, OnlyItemTilesOpenTheirItemsDetails) {
  auto& panel = MakePanel();
  std::vector<const Items::IInventoryItemData*> opened;
  // Listens on the bus for the event that opens an item's details and notes which item it carries.
  // It writes through a pointer into the test's own list.
  struct Receiver final : CoreLogic::Events::Receiver {
    explicit Receiver(std::vector<const Items::IInventoryItemData*>* list) : opened(list) {}
    std::vector<const Items::IInventoryItemData*>* opened;
    void On(const ScenicLogic::Meta::ShopEquipmentInfoViewEvent& event) {
      opened->push_back(event.InventoryData);
    }
  };
  auto receiver = std::make_shared<Receiver>(&opened);
  scenic_.bus->SubscribeTo<&Receiver::On>(receiver.get());
  const auto sword = MakeEquipment("sword", EquipmentType::Weapon);
  int viewId = 0;
  panel.DisplayEquipment({sword}, viewId);
  panel.DisplaySoftCurrency(IntRange(5), false, viewId);
  // Tiles are named by slot under "content": Loot0 is the sword and Loot1 the currency. Both are
  // built from the same template and so both have a button to press.
  scenic_.driver.Press("Screen/Panel/content/Loot0");
  scenic_.driver.Press("Screen/Panel/content/Loot1");
  // Compares addresses, so the event has to carry the very item that was displayed, not an equal
  // copy.
  EXPECT_EQ(opened, std::vector<const Items::IInventoryItemData*>{sword.get()})
      << "the gold tile opens nothing";
  // The receiver and its list are locals while the bus belongs to the fixture, so the subscription
  // has to end before they go out of scope.
  scenic_.bus->UnSubscribeFrom<&Receiver::On>(receiver.get());
}

// The finish list's count-up with the soft currency of the run given, on real time while paused.
class CountUpTest : public RewardListTest {
 protected:
  // Puts the soft currency in slot 0 and the materials after it in the order given, named "m0",
  // "m1" and so on. Tests therefore read the first material at index 1.
  W::FinishBattle::LootPanel& Fill(int64_t soft, std::vector<int32_t> materials) {
    auto& panel = MakePanel<W::FinishBattle::LootPanel>("LootPanel");
    panel.Inject(nullptr, scenic_.tweens);
    int viewId = 0;
    panel.DisplaySoftCurrency(W::LootPanelBase::ToRange(soft), false, viewId);
    W::LootPanelBase::MaterialCounts counts;
    for (size_t i = 0; i < materials.size(); ++i)
      counts[MakeMaterial("m" + std::to_string(i))] = materials[i];
    panel.DisplayMaterials(counts, viewId);
    // With game time stopped, a count-up driven by scaled time would never advance, and the later
    // checks would fail.
    scenic_.world.GetTime().SetTimeScale(0.0f);
    return panel;
  }
  // Steps until `seconds` of real time have passed since the start of the count-up.
  void RunTo(double seconds) {
    // `seconds` is measured from the start of the count-up, not from the previous call. The small
    // margin keeps rounding in the summed frame times from costing an extra frame.
    while (elapsed_ + 1e-9 < seconds) {
      scenic_.loop.Step();
      elapsed_ += scenic_.loop.FrameSeconds();
    }
  }
  // Carries over between calls, so a test that starts a second count-up must set it back to 0
  // first.
  double elapsed_ = 0.0;
};

TEST_F(CountUpTest, SoftDoublesAndMaterialsRoundUpWithEachCountCappedAtOneSecond) {
  auto& panel = Fill(120, {15, 14});
  bool done = false;
  // The whole run lasts 2 s: 0.5 s of delay, the longest count at 1 s, then 0.5 s before the
  // callback.
  panel.UpdateAnimationLootViews(120, [&] { done = true; });
  RunTo(0.45);
  EXPECT_EQ(Tile0(panel, 0).TextFiled(), "x120") << "nothing moves during the start delay";
  RunTo(0.55);
  // An untouched tile keeps its "x", while a tile that has been counted shows the bare number, as
  // the next check does.
  EXPECT_EQ(Tile0(panel, 2).TextFiled(), "x14") << "14 rounds to itself: left alone";
  RunTo(0.64);
  // 5 more at 50 a second is 0.1 s, so this count ends at 0.6 s, long before the soft currency's.
  EXPECT_EQ(Tile0(panel, 1).TextFiled(), "20") << "15 to 20 takes 0.1 s";
  RunTo(1.4);
  // At 50 a second the 120 more would need 2.4 s. Held to 1 s, the count runs from 0.5 to 1.5 s,
  // so it is still short of 240 here.
  EXPECT_LT(std::stoi(Tile0(panel, 0).TextFiled()), 240) << "120 to 240 is capped at 1 s";
  RunTo(1.52);
  EXPECT_EQ(Tile0(panel, 0).TextFiled(), "240");
  RunTo(1.95);
  EXPECT_FALSE(done) << "the tail of 0.5 s";
  RunTo(2.05);
  EXPECT_TRUE(done);
}

TEST_F(CountUpTest, ShortCountsEndSoonerAndAnEmptyListStillCallsBack) {
  auto& panel = Fill(30, {});
  bool done = false;
  // Below the cap the count sets the length: 0.5 s of delay, 0.6 s of counting and 0.5 s of tail
  // put the callback at 1.6 s.
  panel.UpdateAnimationLootViews(30, [&] { done = true; });
  RunTo(1.05);
  // `std::stoi` throws on a leading "x", so this also needs the count to have begun and replaced
  // the starting text.
  EXPECT_LT(std::stoi(Tile0(panel, 0).TextFiled()), 60);
  RunTo(1.12);
  EXPECT_EQ(Tile0(panel, 0).TextFiled(), "60") << "30 more at 50 a second: 0.6 s";
  RunTo(1.55);
  EXPECT_FALSE(done);
  RunTo(1.65);
  EXPECT_TRUE(done);

  bool emptyDone = false;
  // Hides the tiles without filling again, so the panel has nothing to count. The callback must
  // still come, at 0.5 + 0.5 = 1 s, or whatever waits for it would hang.
  panel.DisableView();
  elapsed_ = 0.0;
  panel.UpdateAnimationLootViews(0, [&] { emptyDone = true; });
  RunTo(0.95);
  EXPECT_FALSE(emptyDone);
  RunTo(1.05);
  EXPECT_TRUE(emptyDone) << "delay and tail alone";
}

TEST_F(RewardListTest, TheRewardPopupListsABundleInKindOrderAndGrowsItInTogether) {
  auto& panel = MakePanel<ScenicLogic::Meta::StageReward::StageRewardPanel>("StageRewardPanel");
  panel.Inject(scenic_.tweens);
  auto reward = std::make_shared<CoreLogic::Rewards::RewardItems>();
  // The rewards are added in a jumbled order on purpose, so the expected list can only come from
  // the panel's own order.
  reward->AddEnergy(2);
  reward->AddEquipment(MakeEquipment("ring", EquipmentType::Ring));
  reward->AddChestKey(ChestKeyType::Old, 3);
  reward->AddMaterials(MakeMaterial("scroll"), 5);
  // Too large for a 32-bit amount; the tile shows the limit, 2147483647, instead of a wrapped
  // number.
  reward->AddHardCurrency(int64_t{9'000'000'000});
  reward->AddSoftCurrency(100);
  reward->AddExperience(40);
  reward->AddHero("hero_knight");
  reward->AddFreeResurrection(1);
  panel.ShowReward(reward, true);
  // The material, the ring and the hero have no picture in the standard table, hence the empty
  // icons. Unlike the Cube keys in the test above, the three Old keys share one tile with a count.
  const std::vector<Tile> expected = {{"S:Exp", "framed", "+40"},
                                      {"S:free_resurrection", "framed", ""},
                                      {"S:Soft", "framed", "x100"},
                                      {"S:Hard", "framed", "x2147483647"},
                                      {"S:energy", "framed", "x2"},
                                      {"", "big", "x5"},
                                      {"S:Old", "framed", "x3"},
                                      {"", "framed", ""},
                                      {"", "framed", ""}};
  EXPECT_EQ(Shown(panel), expected);
  EXPECT_EQ(panel.ViewCount(), 9);
  // A second call refills the same panel, so the first fill's tiles must not remain in front.
  panel.ShowReward(reward, false);
  EXPECT_EQ(Shown(panel).front().icon, "S:free_resurrection") << "experience only when asked";

  // The pop-up's entrance, too, has to run while game time is stopped.
  scenic_.world.GetTime().SetTimeScale(0.0f);
  // The argument is a delay before the growth starts: at 0.28 s every tile is still at scale 0.
  panel.PlayShowAnimation(0.3f);
  scenic_.loop.Advance(0.28);
  for (const W::LootView* view : panel.LootViews()) EXPECT_EQ(view->Owner().LocalScale().x, 0.0f);
  // 0.43 s in total. Every tile has to be partway at the same moment; if they started one after
  // another, some could still be at 0 or already at 1.
  scenic_.loop.Advance(0.15);
  for (const W::LootView* view : panel.LootViews()) {
    EXPECT_GT(view->Owner().LocalScale().x, 0.0f);
    EXPECT_LT(view->Owner().LocalScale().x, 1.0f);
  }
  // 0.58 s in total, by which time the growth has ended at exactly full size.
  scenic_.loop.Advance(0.15);
  for (const W::LootView* view : panel.LootViews()) EXPECT_FLOAT_EQ(view->Owner().LocalScale().x, 1.0f);
}

TEST_F(RewardListTest, AnOffersListShowsItsItemsThenItsCurrenciesThenItsHeroes) {
  auto& panel = MakePanel<ScenicLogic::Meta::ShopScreen::OfferRewardPanel>("OfferRewardPanel");
  // Shown alone first to record what a hero's tile looks like on this panel. The test then
  // compares against that tile and needn't spell out its look.
  auto heroOnly = std::make_shared<CoreLogic::Rewards::RewardItems>();
  heroOnly->AddHero("hero_knight");
  panel.ShowReward(heroOnly);
  ASSERT_EQ(Shown(panel).size(), 1u);
  const Tile hero = Shown(panel).front();

  // Hero first and equipment late, the reverse of the expected order, so the order of adding can't
  // produce the right result.
  auto reward = std::make_shared<CoreLogic::Rewards::RewardItems>();
  reward->AddHero("hero_knight");
  reward->AddSoftCurrency(100);
  reward->AddEquipment(MakeEquipment("ring", EquipmentType::Ring));
  reward->AddEquipment(MakeEquipment("bow", EquipmentType::Weapon));
  reward->AddExperience(40);
  panel.ShowReward(reward);
  const std::vector<Tile> shown = Shown(panel);
  // Two pieces of equipment, the soft currency and the hero. This panel leaves experience out by
  // itself, with no flag as on the reward pop-up.
  ASSERT_EQ(shown.size(), 4u) << "no experience";
  // The ring and the bow have no picture here, so only their layout is checked and not which of
  // them comes first.
  EXPECT_EQ(shown[0].layout, "framed");
  EXPECT_EQ(shown[1].layout, "framed");
  EXPECT_EQ(shown[2], (Tile{"S:Soft_Big", "big", "x100"})) << "currencies are big entries";
  EXPECT_EQ(shown[3], hero);
}

}  // namespace
}  // namespace TW::RH::Tests::RewardLists
