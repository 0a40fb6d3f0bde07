/*
 * Sets up the progression world with the packed definitions in place of the small test set. It
 * then checks that no error is logged, that a number of ids resolve, and that the retired bonus
 * list can be turned into a reward and credited.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CoreLogic/Currency/CurrencyData.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/ProVersion/ProVersionData.h"
#include "ProgressionWorld.h"
#include "RulesLogSink.h"
#include "TestPaths.h"

namespace TW::RH::Tests {
namespace {

// A file that cannot be opened gives an empty text here and no error, so the trouble shows only
// when the definitions are read.
std::string PackedDefinitions() {
  std::ifstream in(ContentDir() / "Definitions" / "Definitions.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PackedContent, TheItemsLoadCleanlyAndTheRetiredBonusListCanBeCredited) {
  std::vector<std::string> errors;
  // Has to exist before the world is set up, or errors logged during set-up would be missed.
  const RulesLogSink sink([&errors](LogType type, std::string_view text) {
    if (type == LogType::Error) errors.emplace_back(text);
  });
  auto store = std::make_shared<TextStateProvider>();
  auto journal = std::make_shared<Journal>();
  auto heroes = std::make_shared<FakeHeroes>(journal);
  heroes->equipments["knife"] = 1;
  const std::string definitions = PackedDefinitions();
  ProgressionWorld world(store, journal, heroes, std::make_shared<FakeEquipment>(journal), {}, definitions);
  world.Setup();
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();

  for (const char* id :
       {"knife", "revolvers_1", "leather_armor", "copper_ring", "scroll_weapon", "scroll_pet"})
    EXPECT_NE(world.items->GetItemDataById(id), nullptr) << id;
  const auto knife = std::dynamic_pointer_cast<const Equipment::EquipmentData>(world.Item("knife"));
  EXPECT_EQ(knife->GetFloatParam("attack_range"), 6.0f);
  EXPECT_TRUE(world.inventory->IsEquippedBy("knife")) << "the starting kit is worn";

  const auto common =
      CoreLogic::Common::Definitions::FromJson(definitions).Find<Defaults::Data::CommonData>();
  ASSERT_TRUE(common && common->ProVersion());
  ASSERT_TRUE(common->CurrencyData());
  EXPECT_EQ(common->CurrencyData()->ExchangeHeroToSoft, 10);
  // The two functions tell the reward builder where a row keeps its id and its amount.
  const auto bundle = Rewards::RewardItems::CreateRewardItems(
      world.items->InventoryItemsData(), world.items->RandomItemsData(), {}, {}, *common->ProVersion(),
      [](const ProVersion::ProVersionData& row) { return row.ID(); },
      [](const ProVersion::ProVersionData& row) { return row.Amount; });
  world.rewards->ApplyReward(*bundle, "free");
  EXPECT_EQ(world.freeResurrection->FreeResurrectionAmount(), 1);
  EXPECT_EQ(world.currency->GetCurrencyAmount(Currency::CurrencyType::Hard), 100);
  int scrolls = 0;
  for (const char* id : {"scroll_weapon", "scroll_armor", "scroll_ring", "scroll_pet"})
    scrolls += world.inventory->ItemCount(id);
  // Only the sum is checked, so the three scrolls may fall on the four kinds in any mix.
  EXPECT_EQ(scrolls, 3);
}

}  // namespace
}  // namespace TW::RH::Tests
