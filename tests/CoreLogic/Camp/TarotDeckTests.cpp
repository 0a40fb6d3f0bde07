/*
 * Checks how owned tarot cards become the deck the player sees. The fixture puts copies into the
 * inventory, and the deck manager groups them into entries, each with the copies that count as its
 * upgrade parts. The tests compare those entries and then look at what permits an upgrade, at the
 * split between equipped and collected cards, and at decks built from ids alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgressionRules.h"

namespace {

using namespace TW::RH::Tests;
using TW::RH::CoreLogic::Currency::CurrencyType;
using TW::RH::CoreLogic::Equipment::EquipmentData;
using TW::RH::CoreLogic::Equipment::Rarity;
using TW::RH::CoreLogic::Inventory::InventoryManager;
using TW::RH::CoreLogic::TaroCards::TaroCardsManager;
using TW::RH::CoreLogic::TaroCards::TaroDeck;

// Keeps the managers of the current rules. Calling SetUp again replaces them, so nothing fetched
// from an earlier start should be used afterwards.
class TarotDeckTest : public ProgressionRulesTest {
 protected:
  void SetUp() override {
    auto& rules = Start();
    inventory = rules.Get<InventoryManager>();
    deck = rules.Get<TaroCardsManager>();
    wallet = &rules.Wallet();
  }
  void Own(const std::string& id, int copies = 1) {
    // The cast gives null for an id that is not equipment. The assertion then leaves only this
    // helper, and the test goes on with its failure recorded.
    const auto data = std::dynamic_pointer_cast<const EquipmentData>(inventory->GetInventoryItemData(id));
    ASSERT_TRUE(data) << id;
    for (int i = 0; i < copies; ++i) inventory->AddEquipment(data, 1);
  }
  // Each entry as "card:parts".
  static std::vector<std::string> Shown(const TaroDeck& cards) {
    std::vector<std::string> shown;
    for (const auto& [card, info] : cards)
      shown.push_back(card.State->ID + ":" + std::to_string(info.UpgradeParts.size()));
    return shown;
  }

  std::shared_ptr<InventoryManager> inventory;
  std::shared_ptr<TaroCardsManager> deck;
  TW::RH::CoreLogic::Currency::CurrencyManager* wallet = nullptr;
};

struct DeckCase {
  const char* name;
  std::vector<std::pair<std::string, int>> owned;
  std::vector<std::string> expected;
};

TEST_F(TarotDeckTest, CommonCopiesAreShownOnceOrHiddenAsPartsOfARarerCard) {
  // A common card counts itself, so three moons give moon_common:3. A rarer card counts just its
  // common copies: two common suns and one rare give sun_rare:2, and the common entry disappears.
  const DeckCase cases[] = {
      {"three copies of a common card are one entry", {{"moon_common", 3}}, {"moon_common:3"}},
      {"a rare card takes its common copies as parts", {{"sun_common", 2}, {"sun_rare", 1}}, {"sun_rare:2"}},
      {"an enchanted legendary card hides nothing",
       {{"star_common", 2}, {"star_enchanted_legendary", 1}},
       {"star_enchanted_legendary:2", "star_common:2"}},
      {"a card whose common version does not exist has no parts", {{"comet_rare", 1}}, {"comet_rare:0"}},
      {"a non-card is not in the deck", {{"bow", 1}, {"moon_common", 1}}, {"moon_common:1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs an empty inventory. Without the new start, the three moons of the first row
    // would still be there in the last, which expects one.
    SetUp();
    for (const auto& [id, copies] : c.owned) Own(id, copies);
    EXPECT_EQ(Shown(deck->GetCardsData()), c.expected);
  }
}

TEST_F(TarotDeckTest, ACardCanBeEnhancedOnlyWithBothTheCopiesAndTheSoftCurrency) {
  Own("moon_common", 3);
  Own("sun_common", 2);
  Own("sun_rare");
  // Builds the deck anew on each call, because CanBeUpgraded is worked out for the wallet at that
  // moment.
  const auto upgradable = [this] {
    std::vector<std::string> ids;
    for (const auto& [card, info] : deck->GetCardsData())
      if (info.CanBeUpgraded) ids.push_back(card.State->ID);
    return ids;
  };
  EXPECT_TRUE(upgradable().empty()) << "copies enough for the moon, no soft currency";
  wallet->AddCurrencyAmount(CurrencyType::Soft, 99);
  EXPECT_TRUE(upgradable().empty()) << "one short of the common price";
  wallet->AddCurrencyAmount(CurrencyType::Soft, 1);
  EXPECT_EQ(upgradable(), std::vector<std::string>{"moon_common"}) << "exactly the price";
  // With 1100 in the wallet the sun's price of 300 is covered, so its two copies out of three are
  // what stops it.
  wallet->AddCurrencyAmount(CurrencyType::Soft, 1000);
  EXPECT_EQ(upgradable(), std::vector<std::string>{"moon_common"}) << "the rare sun needs three copies";
  EXPECT_TRUE(deck->HasUpgradableCards());

  // The deck is kept in a local because sun and sunInfo refer into it.
  const auto cards = deck->GetCardsData();
  const auto& [sun, sunInfo] = cards.front();
  EXPECT_EQ(sun.State->ID, "sun_rare");
  EXPECT_EQ(sunInfo.UpgradeData->CardsToUpgrade, 3);
  EXPECT_EQ(sunInfo.UpgradeData->Cost, 300);
  EXPECT_EQ(static_cast<int>(sunInfo.NextUpgradeData->Rareness), 3);
}

TEST_F(TarotDeckTest, TheLastRarityCannotBeEnhanced) {
  Own("sun_epic");
  // Plenty of copies and currency, so the missing next rarity is the reason left for the refusal.
  Own("sun_common", 4);
  wallet->AddCurrencyAmount(CurrencyType::Soft, 5000);
  const auto cards = deck->GetCardsData();
  ASSERT_EQ(Shown(cards), std::vector<std::string>{"sun_epic:4"});
  EXPECT_FALSE(cards[0].second.NextUpgradeData);
  EXPECT_FALSE(cards[0].second.CanBeUpgraded);
}

TEST_F(TarotDeckTest, EquippedAndCollectedCardsMakeTheWholeDeckAndTheNewFlagsAreToggledTogether) {
  Own("moon_common", 2);
  Own("sun_rare");
  Own("sun_common");
  auto all = deck->GetCardsData();
  // The rarer card comes first in the deck, so this equips sun_rare.
  inventory->Equip(all.front().first.State);
  // The equipped card still takes the common sun as its part, which is why that copy does not turn
  // up among the collected cards either.
  EXPECT_EQ(Shown(deck->GetCardsDict(true)), std::vector<std::string>{"sun_rare:1"});
  EXPECT_EQ(Shown(deck->GetCardsDict(false)), std::vector<std::string>{"moon_common:2"});

  EXPECT_TRUE(deck->HasNewCards());
  deck->ToggleCardsNewState(false);
  EXPECT_FALSE(deck->HasNewCards());
  for (const auto& item : inventory->GetEquipment()) EXPECT_FALSE(item.State->IsNew) << item.State->ID;
}

TEST_F(TarotDeckTest, ADeckOfFreshCardsByIdSkipsWhatIsNoCardAndOwnsNothing) {
  // Neither the bow nor the unknown id gives an entry. The fresh moon counts itself as one part,
  // while the rare sun has no common copies and gets 0.
  const auto cards = deck->GetCardsDataByIds({"sun_rare", "bow", "moon_common", "ghost"});
  EXPECT_EQ(Shown(cards), (std::vector<std::string>{"sun_rare:0", "moon_common:1"}));
  EXPECT_TRUE(inventory->GetEquipment().empty());
  EXPECT_EQ(deck->GetCommonCardId("sun_rare", Rarity::Rare), "sun_common");
  EXPECT_EQ(deck->GetCommonCardId("star_enchanted_legendary", Rarity::EnchantedLegendary), "star_common");
  // The common id is returned only if such a card exists, so comet_rare has none.
  EXPECT_EQ(deck->GetCommonCardId("comet_rare", Rarity::Rare), std::nullopt);
}

}  // namespace
