// The chest's unlock on the real clock, its frame animations, the chest cards' float and the layout of a
// bundle on reward cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/MaterialData.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "Engine/Ui/Graphic.h"
#include "ScenicLogic/Meta/ShopScreen/ChestAnimation.h"
#include "ScenicLogic/Meta/ShopScreen/RewardView.h"
#include "ScenicLogic/WidgetFixture.h"

namespace TW::RH::Tests::ShopViews {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Equipment::EquipmentType;
using CL::Equipment::Rarity;
using SL::Meta::ShopScreen::ChestAnimation;
using SL::Meta::ShopScreen::RewardPanel;
using SL::Meta::ShopScreen::RewardView;

// Builds small widget trees from JSON inside the fixture's screen, advances the loop by set times
// and reads the result back by element path. The chest tests follow one opening through its lock,
// door, shine and finish callback, with the number of door frames as the variable: Chest(3) lists
// d0, d1 and d2, while the lock has four frames whatever the argument. The card test checks a
// float between two positions. The reward tests fill a panel from a bundle and compare its active
// cards, in order, as short strings.
std::string Chest(int doorFrames) {
  std::string door = "[";
  for (int i = 0; i < doorFrames; ++i) door += std::string(i ? "," : "") + "\"d" + std::to_string(i) + "\"";
  door += "]";
  return R"({"name": "Chest", "rect": {"size": [100, 100]}, "widgets": [{"type": "ChestAnimation"}], )"
         R"("children": [
      {"name": "shine", "active": false}, {"name": "lock", "widgets": [{"type": "Image"},
       {"type": "ChestAnimationByFrame", "frames": ["l0", "l1", "l2", "l3"]}]},
      {"name": "door", "widgets": [{"type": "Image"}, {"type": "ChestAnimationByFrame", "frames": )" +
         door + "}]}]}";
}

class ChestAnimationTest : public WidgetTest {
 protected:
  // The widget is looked up by path, so the tree has to be built first. The tweens are not part of
  // the JSON and are handed over before a test calls Show.
  ChestAnimation& Make(int doorFrames) {
    BuildInScreen(Chest(doorFrames));
    auto& chest = Widget<ChestAnimation>("Screen/Chest");
    chest.SetTweens(scenic_.tweens);
    return chest;
  }
};

TEST_F(ChestAnimationTest, TheChestOpensAboutOnePointOneSecondsAfterItShowsAndShinesFromTheDoorsSecondFrame) {
  auto& chest = Make(3);
  scenic_.world.GetTime().SetTimeScale(0.0f);  // the shop pauses the game: the opening runs on real time
  // Stays at -1 if the callback never runs, which the check against 1.1 then reports.
  double finishedAt = -1.0;
  const double start = scenic_.world.GetTime().RealtimeSinceStartup();
  chest.Show([&] { finishedAt = scenic_.world.GetTime().RealtimeSinceStartup() - start; });
  // Just short of the half second, so the lock must still be on its first frame.
  scenic_.loop.Advance(0.45);
  EXPECT_EQ(scenic_.driver.Sprite("Screen/Chest/lock"), "l0") << "the lock waits half a second";
  // Now 0.75 s in: the unlocking is under way, but the door has not reached the second frame that
  // turns the shine on.
  scenic_.loop.Advance(0.3);
  EXPECT_LT(scenic_.driver.Get("Screen/Chest").LocalScale().x, 1.0f) << "it shrinks while it unlocks";
  EXPECT_FALSE(scenic_.driver.Get("Screen/Chest/shine").ActiveSelf());
  // At 1.35 s the opening must have ended even at the late edge of the tolerance, 1.2 s.
  scenic_.loop.Advance(0.6);
  EXPECT_NEAR(finishedAt, 1.1, 0.1);
  EXPECT_TRUE(scenic_.driver.Get("Screen/Chest/shine").ActiveSelf());
  EXPECT_FALSE(Widget<Engine::Ui::Image>("Screen/Chest/lock").Enabled())
      << "the lock is gone once the door moves";
  EXPECT_EQ(scenic_.driver.Sprite("Screen/Chest/door"), "d2") << "the last frame stays";
  // The finish callback comes before the chest is back at full size, so the scale and IsOpening
  // are checked a second later, at 2.35 s.
  scenic_.loop.Advance(1.0);
  EXPECT_NEAR(scenic_.driver.Get("Screen/Chest").LocalScale().x, 1.0f, 1e-3f) << "springs back to full size";
  EXPECT_FALSE(chest.IsOpening());
}

// Showing the shine and hiding the lock both hang on the door's second frame, which a single frame
// never reaches. The opening must still finish, and call back exactly once.
TEST_F(ChestAnimationTest, ADoorOfOneFrameNeverShowsTheShineAndKeepsTheLock) {
  auto& chest = Make(1);
  int finished = 0;
  chest.Show([&] { ++finished; });
  scenic_.loop.Advance(2.0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(scenic_.driver.Get("Screen/Chest/shine").ActiveSelf());
  EXPECT_TRUE(Widget<Engine::Ui::Image>("Screen/Chest/lock").Enabled());
}

TEST_F(WidgetTest, CardsFloatForOneToThreeSecondsEachWayFromTheirRestPosition) {
  BuildInScreen(R"({"name": "Card", "rect": {"position": [5, 7], "size": [50, 50]},
      "widgets": [{"type": "CardAnimation", "offset": [0, 10]}]})");
  auto& card = Widget<SL::Meta::ShopScreen::CardAnimation>("Screen/Card");
  // The draw from 0 to 1 maps evenly onto the duration: 0 gives 1 s, 0.5 gives 2 s and 1 gives 3
  // s. Playing again on the same card must start from the rest position each time and not add up
  // offsets. The last pass leaves the 3 s float running for the steps below.
  for (const float draw : {0.0f, 0.5f, 1.0f}) {
    card.Play(*scenic_.tweens, draw);
    EXPECT_FLOAT_EQ(card.Duration(), 1.0f + 2.0f * draw);
    EXPECT_EQ(scenic_.driver.Get("Screen/Card").AnchoredPosition(), (Common::Vector2{5.0f, 7.0f}));
  }
  // The rest height 7 plus the offset 10 gives 17. The half unit of tolerance allows for frames
  // that do not land exactly on the turning point.
  scenic_.loop.Advance(3.0);
  EXPECT_NEAR(scenic_.driver.Get("Screen/Card").AnchoredPosition().y, 17.0f, 0.5f)
      << "at the far end after 3 s";
  scenic_.loop.Advance(3.0);
  EXPECT_NEAR(scenic_.driver.Get("Screen/Card").AnchoredPosition().y, 7.0f, 0.5f) << "and back";
  // Only standing still is required, not a certain place: two positions a second apart must be
  // equal.
  card.Stop();
  scenic_.loop.Advance(1.0);
  const auto stopped = scenic_.driver.Get("Screen/Card").AnchoredPosition();
  scenic_.loop.Advance(1.0);
  EXPECT_EQ(scenic_.driver.Get("Screen/Card").AnchoredPosition(), stopped);
}

class RewardCards : public WidgetTest {
 protected:
  // The template holds the children a card is made of. The panel's cards appear beside it under
  // "Rewards" as Card0, Card1 and so on, which is how the tests address them.
  RewardCards() {
    BuildInScreen(R"({"name": "Rewards", "rect": {"size": [800, 200]}, "children": [
        {"name": "Template", "widgets": [{"type": "RewardView"}], "children": [
          {"name": "unknown"}, {"name": "shine"}, {"name": "panel", "children": [
            {"name": "background", "widgets": [{"type": "Image"}]}, {"name": "icon", "widgets": [{"type": )"
                  R"("Image"}]},
            {"name": "frame", "widgets": [{"type": "Image"}]}, {"name": "badge", "widgets": [{"type": )"
                  R"("Image"}]},
            {"name": "description", "widgets": [{"type": "Text"}]}, {"name": "name", "widgets": [{"type": )"
                  R"("Text"}]},
            {"name": "count", "widgets": [{"type": "Text"}]}]}]}]})");
    Engine::Ui::Element& rewards = scenic_.driver.Get("Screen/Rewards");
    panel_ = std::make_unique<RewardPanel>(rewards, *rewards.Find("Template"));
    panel_->Inject(nullptr, nullptr);
  }
  // Sets just the fields the layout sorts and groups by: id, type and rarity.
  static std::shared_ptr<CL::Equipment::EquipmentData> Item(const char* id, EquipmentType type,
                                                            Rarity rarity) {
    auto item = std::make_shared<CL::Equipment::EquipmentData>();
    item->id_ = id;
    item->kind_ = type;
    item->Rarity = rarity;
    return item;
  }
  // Each active card as "id:rarity:description:count".
  [[nodiscard]] std::vector<std::string> Cards() const {
    // "bow:0::2" reads as the id bow, rarity 0 (common), an empty description and a count of 2.
    // The order is that of the active cards, so comparing the whole list also checks the sorting.
    std::vector<std::string> cards;
    for (RewardView* card : panel_->ActiveCards())
      cards.push_back(card->ID + ":" + std::to_string(static_cast<int>(card->Rarity)) + ":" +
                      scenic_.driver.Text(card->Owner().Path() + "/panel/description") + ":" +
                      std::to_string(card->Count()));
    return cards;
  }

  // As a member of the derived fixture it is destroyed before the base fixture's screen, whose
  // elements it was built on.
  std::unique_ptr<RewardPanel> panel_;
};

// Everything is added out of order on purpose: the ring scroll before the iron, the ring before
// the cloak and the bows. The expected list shows that ring pieces go last within both the
// materials and the equipment.
TEST_F(RewardCards, ABundleLaysOutCoinsMaterialsThenEquipmentWithRingsLastAndRepeatsCounted) {
  auto scroll = std::make_shared<CL::Items::MaterialData>();
  scroll->id_ = "scroll_ring";
  scroll->Target = EquipmentType::Ring;
  auto iron = std::make_shared<CL::Items::MaterialData>();
  iron->id_ = "iron";
  iron->Target = EquipmentType::Weapon;
  CL::Rewards::RewardItems bundle;
  bundle.AddSoftCurrency(150);
  // A material's amount goes into the description, here "x3", while the card's own count stays 1.
  // The single iron below gets no description.
  bundle.AddMaterials(scroll, 3);
  bundle.AddMaterials(iron, 1);
  bundle.AddEquipment(Item("ring", EquipmentType::Ring, Rarity::Common));
  bundle.AddEquipment(Item("cloak", EquipmentType::Armor, Rarity::Epic));
  bundle.AddEquipment(Item("bow", EquipmentType::Weapon, Rarity::Common));
  bundle.AddEquipment(Item("bow", EquipmentType::Weapon, Rarity::Common));
  // Same id but another rarity, so it gets a card of its own and does not raise the count of the
  // two common bows.
  bundle.AddEquipment(Item("bow", EquipmentType::Weapon, Rarity::Rare));
  bundle.AddChestKey(CL::Shop::ChestKeyType::Old, 1);  // no card
  panel_->Set(bundle);
  EXPECT_EQ(Cards(), (std::vector<std::string>{"Soft:0:+150:1", "iron:0::1", "scroll_ring:0:x3:1", "bow:0::2",
                                               "bow:2::1", "cloak:3::1", "ring:0::1"}));
  // One for each card in use: coins, two materials and four equipment cards. The chest key adds
  // none.
  EXPECT_EQ(panel_->ViewId(), 7);
  // Cards are numbered from 0 after the coins, the iron and the scroll, so Card3 is the pair of
  // common bows.
  EXPECT_EQ(scenic_.driver.Text("Screen/Rewards/Card3/panel/count"), "x2");
  // A bundle of prizes without cards uses none; the cards made before stay for the next bundle.
  CL::Rewards::RewardItems keys;
  // Hard currency gets no card either, unlike the soft currency above.
  keys.AddHardCurrency(5);
  keys.AddChestKey(CL::Shop::ChestKeyType::Rich, 1);
  panel_->Set(keys);
  // Set starts counting again for each bundle, so the seven cards of the first one are no longer
  // active.
  EXPECT_EQ(panel_->ViewId(), 0);
  EXPECT_TRUE(Cards().empty());
}

TEST_F(RewardCards, ACardShowsItsPlaceholderUntilItHasFlownInAndSettled) {
  CL::Rewards::RewardItems bundle;
  bundle.AddEquipment(Item("bow", EquipmentType::Weapon, Rarity::Common));
  panel_->Set(bundle);
  // With the game's time stopped, the card can be revealed only if its flight and pulse run on
  // real time.
  scenic_.world.GetTime().SetTimeScale(0.0f);
  panel_->Show(*scenic_.tweens, {0.0f, 0.0f}, 0.25f, 1.0f, 0.5f);
  RewardView& card = *panel_->ActiveCards().front();
  // Flight and pulse end together at 0.75 s. The checks at 0.7 s and 0.8 s stand on either side of
  // that moment.
  scenic_.loop.Advance(0.7);
  EXPECT_TRUE(scenic_.driver.Get("Screen/Rewards/Card0/unknown").ActiveSelf());
  EXPECT_FALSE(card.IsRevealed());
  scenic_.loop.Advance(0.1);
  EXPECT_TRUE(card.IsRevealed()) << "0.5 s flight and 0.25 s pulse";
  EXPECT_FALSE(scenic_.driver.Get("Screen/Rewards/Card0/unknown").ActiveSelf());
  // The panel has to end exactly at its rest position, with nothing left over from the flight.
  EXPECT_EQ(scenic_.driver.Get("Screen/Rewards/Card0/panel").AnchoredPosition(),
            (Common::Vector2{0.0f, 0.0f}));
}

}  // namespace
}  // namespace TW::RH::Tests::ShopViews
