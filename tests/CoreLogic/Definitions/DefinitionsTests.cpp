/*
 * Parses definitions documents and checks what is kept, what is dropped and what is logged.
 * Definitions::FromJson throws for a document it cannot use as a whole, while a single bad record
 * is left out with an error line and the rest is kept. Callers then fetch a record by its type
 * with Find, which gives null when there is none. The SmallDocument tests share one fixture file,
 * others write their JSON inline to isolate one rule, and the last test loads the packed
 * definitions and hands them to DefsManager.
 */
#include "CoreLogic/Common/Definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVDataContainer.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectData.h"
#include "CoreLogic/BattleLogic/Enemies/EnemyCommonData.h"
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Dungeons/Data/DungeonsDataContainer.h"
#include "CoreLogic/Energy/EnergyData.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "CoreLogic/RateUs/Data/RateUsData.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"
#include "CoreLogic/Stats/StatData.h"
#include "CoreLogic/Talents/TalentCommonData.h"
#include "CoreLogic/UI/UrlData.h"
#include "RulesLogSink.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH::CoreLogic;
using Common::Definitions;
using Defaults::Data::CommonData;
using Equipment::Rarity;

using TW::RH::Tests::ReadFile;

// Collects the error lines written while it lives.
class ErrorLog {
 public:
  // Has to come before sink_, whose callback writes to it; members are constructed in this order
  // and destroyed in reverse.
  std::vector<std::string> lines;

 private:
  const TW::RH::Tests::RulesLogSink sink_{[this](LogType type, std::string_view text) {
    if (type == LogType::Error) lines.emplace_back(text);
  }};
};

// Parses small.json anew for each test and keeps the document, the errors from parsing and the two
// records most tests read.
class SmallDocument : public testing::Test {
 protected:
  void SetUp() override {
    // Must exist before FromJson runs, because errors are written during parsing. It goes away
    // with SetUp, so its lines are copied into errorLines.
    ErrorLog errors;
    definitions = std::make_unique<Definitions>(
        Definitions::FromJson(ReadFile(TW::RH::Tests::FixturesDir() / "Definitions" / "small.json")));
    errorLines = errors.lines;
    // Find may give null. The first test below asserts that both records are there, while the
    // others use them without asking, so look at that test first when several fail together.
    common = definitions->Find<CommonData>();
    iap = definitions->Find<Data::IapDataContainer>();
  }

  std::unique_ptr<Definitions> definitions;
  std::vector<std::string> errorLines;
  std::shared_ptr<const CommonData> common;
  std::shared_ptr<const Data::IapDataContainer> iap;
};

TEST_F(SmallDocument, FailingAndUnknownRecordsAreDroppedAndLogged) {
  // ASSERT is used for the counts and pointers that later statements index or dereference; the
  // rest are EXPECTs, so one run shows every mismatch.
  ASSERT_EQ(definitions->Container().size(), 3u);
  ASSERT_NE(common, nullptr);
  ASSERT_NE(iap, nullptr);
  ASSERT_NE(definitions->Find<Data::DungeonsDataContainer>(), nullptr);
  ASSERT_EQ(errorLines.size(), 3u);
  // Errors are expected in document order, and each one names the record or member it concerns, so
  // a broken row can be found from the log.
  EXPECT_NE(errorLines[0].find("record 1 (TW.RH.CoreLogic.Nope.UnknownContainer)"), std::string::npos)
      << errorLines[0];
  EXPECT_NE(errorLines[1].find("record 2"), std::string::npos) << errorLines[1];
  EXPECT_NE(errorLines[1].find("stats"), std::string::npos) << errorLines[1];
  EXPECT_NE(errorLines[2].find("coinPacks"), std::string::npos) << errorLines[2];
}

// Covers lookup by id, icon keys, and the difference between a table that is present and an
// optional block the document leaves out.
TEST_F(SmallDocument, CommonTablesFollowTheirStorageRules) {
  EXPECT_EQ(common->Equipment().size(), 2u);
  EXPECT_EQ(common->Equipment().at("sword").GetIntParam("attack"), 7);
  // One variable is reused for all four lookups on purpose: before the last one it still holds
  // "icon_iron", so finding it empty shows that a failed lookup clears its output.
  std::string icon;
  EXPECT_TRUE(common->TryGetItemIconKey("sword", icon));
  EXPECT_EQ(icon, "icon_new_sword");
  EXPECT_TRUE(common->TryGetItemIconKey("axe", icon));
  EXPECT_EQ(icon, "icon_axe");
  EXPECT_TRUE(common->TryGetItemIconKey("iron", icon));
  EXPECT_EQ(icon, "icon_iron");
  EXPECT_FALSE(common->TryGetItemIconKey("gold", icon));
  EXPECT_TRUE(icon.empty());

  EXPECT_EQ(common->Stats().size(), 2u);
  EXPECT_TRUE(common->Stats().contains(Stats::Stat::Damage));
  EXPECT_TRUE(common->Stats().contains(Stats::Stat::HP));
  EXPECT_TRUE(common->Enemies().contains("bat"));
  EXPECT_TRUE(common->ActiveEffects().contains("poison"));
  // The optional is checked first because reading an empty one through -> is undefined.
  ASSERT_TRUE(common->UrlData().has_value());
  EXPECT_EQ(common->UrlData()->at(0).Value, "https://discord.example/invite");
  EXPECT_EQ(common->RateUsData()->GooglePlayId, "com.example.game");
  EXPECT_FLOAT_EQ(common->Talents()->at(0).GetFloatParam("bonus"), 15.0f);
  // Blocks missing from the document stay without a value instead of being filled with defaults,
  // so callers have to test for them.
  EXPECT_FALSE(common->StageColor().has_value());
  EXPECT_FALSE(common->Energy().has_value());
}

// Of the four rows in the effects table, two belong to fireball. The match is on the exact id, so
// a difference in letter case is enough to leave a row unattached.
TEST_F(SmallDocument, AbilitiesTakeTheirEffectsByExactId) {
  ASSERT_EQ(common->Abilities().size(), 2u);
  const auto& fireball = common->Abilities()[0];
  EXPECT_EQ(fireball.Data().ID(), "fireball");
  ASSERT_EQ(fireball.Effects().size(), 2u);
  EXPECT_EQ(fireball.Effects()[0]->GetIntParam("damage"), 10);
  EXPECT_EQ(fireball.Effects()[1]->GetIntParam("burn"), 3);
  // An ability without matching rows is valid and has an empty effects list.
  EXPECT_TRUE(common->Abilities()[1].Effects().empty());
  // The orphan row and the row in another case belong to no ability but stay in the effects table.
  ASSERT_EQ(common->CommonAbilitiesEffects().size(), 4u);
  EXPECT_EQ(common->CommonAbilitiesEffects()[1]->AbilityId, "ghost");
  // Compares pointers, not contents: the ability refers to the row in the common table and holds
  // no copy of it.
  EXPECT_EQ(fireball.Effects()[0], common->CommonAbilitiesEffects()[0]);
}

// Two abilities with the id "a" both receive the single effect row. The other tables are given as
// empty arrays because a record with a missing by-id table would be dropped.
TEST(Definitions, AnEffectRowIsSharedByEveryAbilityRowWithItsId) {
  const auto definitions =
      Definitions::FromJson(R"({"container":[{"$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",
      "commonAbilities":[{"id":"a"},{"id":"a"}],"effects":[{"ability_id":"a"}],"stats":[],"equipment":[],
      "materials":[],"shopSpawnsData":[],"enemies":[],"activeEffects":[],"randomItems":[],)"
                            R"("abTestingData":[]}]})");
  const auto common = definitions.Find<CommonData>();
  ASSERT_NE(common, nullptr);
  ASSERT_EQ(common->Abilities().size(), 2u);
  EXPECT_EQ(common->Abilities()[0].Effects().at(0), common->Abilities()[1].Effects().at(0));
}

// Checks that enum texts, ids and numbers end up in the right fields, and that some tables are
// keyed by rarity instead of id. The at() calls throw on a missing key, which fails the test right
// there.
TEST_F(SmallDocument, CatalogueLookups) {
  EXPECT_EQ(iap->CoinPacks.at("coins_1").CoinReward, 100);
  EXPECT_EQ(iap->CoinPacks.at("coins_1").productStoreId_, "store.coins.1");
  EXPECT_EQ(iap->PremiumChestPacks.at("chest").Key, Shop::ChestKeyType::Cube);
  EXPECT_EQ(iap->PremiumChestPacks.at("chest").SellType, TamberWorks::ShopProductSellType::Hard);
  EXPECT_EQ(iap->OfferPacks.at("offer").OfferInfoType, Offer::OfferType::AnubisPack);
  EXPECT_EQ(iap->OfferPacks.at("offer").Status, Offer::OfferStatus::HIT);
  EXPECT_EQ(iap->OfferPacks.at("offer").Parameters.at("coins"), 50);
  EXPECT_EQ(iap->PacksData.at("pack").PackPriceType, Shop::PackPriceType::RealCurrency);
  // The table is keyed by rarity, so it holds one offer for each rarity.
  ASSERT_EQ(iap->MergeOfferDatas.size(), 2u);
  EXPECT_EQ(iap->MergeOfferDatas.at(Rarity::Rare).ID(), "merge_rare_a");
  EXPECT_EQ(iap->MergeOfferDatas.at(Rarity::Epic).ID(), "merge_epic");
  ASSERT_TRUE(iap->SpecialSaleData.SaleData.has_value());
  EXPECT_EQ(iap->SpecialSaleData.SaleData->ExcludedItems, (std::vector<std::string>{"sword"}));
  EXPECT_EQ(iap->SpecialSaleData.SaleItemsDataById.at("a").Multiplier, 3);
  // The replaced row "a" (Epic) takes no part in the lookup by rarity.
  EXPECT_EQ(iap->SpecialSaleData.SaleItemsDataByRarity.size(), 2u);
  EXPECT_TRUE(iap->SpecialSaleData.SaleItemsDataByRarity.contains(Rarity::Rare));
  EXPECT_FALSE(iap->SpecialSaleData.SaleItemsDataByRarity.contains(Rarity::Epic));

  const auto dungeons = definitions->Find<Data::DungeonsDataContainer>();
  EXPECT_EQ(dungeons->Dungeons.at("crypt").Cooldown, 3600);
  EXPECT_TRUE(dungeons->Dungeons.at("crypt").DecreaseStatsOnFail);
  EXPECT_FLOAT_EQ(dungeons->CommonData->DecreasePercent, 2.5f);
}

TEST(Definitions, BuildFailuresOfTheTablesDropTheRecord) {
  // The tail shared by the rows below: five tables the record requires. With them in place, each
  // case can fail through the one member it changes.
  const std::string byId =
      R"("shopSpawnsData":[],"enemies":[],"activeEffects":[],"randomItems":[],"abTestingData":[])";
  struct Case {
    std::string name;
    std::string members;
    bool kept;
  };
  // The first and sixth rows show that effects may be left out when there are no abilities, while
  // the fifth shows that one ability makes them necessary. An object where the icon text belongs
  // spoils just that member, so the last record is kept. A null row, a row without an id or a
  // missing table costs the whole record.
  const std::vector<Case> cases = {
      {"minimal", R"("commonAbilities":[],"stats":[],"equipment":[],"materials":[],)" + byId, true},
      {"missing by-id table", R"("commonAbilities":[],"stats":[],"equipment":[],)" + byId, false},
      {"null row in a by-id table",
       R"("commonAbilities":[],"stats":[],"materials":[],"equipment":[null],)" + byId, false},
      {"row without an id",
       R"("commonAbilities":[],"stats":[],"materials":[],"equipment":[{"icon":"x"}],)" + byId, false},
      {"abilities without effects",
       R"("commonAbilities":[{"id":"a"}],"stats":[],"equipment":[],"materials":[],)" + byId, false},
      {"no abilities and no effects",
       R"("commonAbilities":[],"stats":[],"equipment":[],"materials":[],)" + byId, true},
      {"missing abilities", R"("stats":[],"equipment":[],"materials":[],)" + byId, false},
      {"bad member value stays default",
       R"("commonAbilities":[],"stats":[],"equipment":[{"id":"s","icon":{"x":1}}],"materials":[],)" + byId,
       true},
  };
  for (const auto& c : cases) {
    ErrorLog errors;
    // The members are spliced in as text after the type and its comma, so they must start with a
    // name and end without a comma. The closing part ends the record, the array and the document.
    const auto definitions = Definitions::FromJson(
        R"({"container":[{"$type":"TW.RH.CoreLogic.Defaults.Data.CommonData",)" + c.members + "}]}");
    EXPECT_EQ(definitions.Container().size(), c.kept ? 1u : 0u) << c.name;
    // A dropped record gives exactly one error line. A kept one gives none, which means that the
    // bad icon value in the last case is passed over silently.
    EXPECT_EQ(errors.lines.size(), c.kept ? 0u : 1u) << c.name;
  }
}

TEST(Definitions, TopLevelErrorsMeanNoDocument) {
  // In turn: no text, an array at the top, no container, a container that is not an array, and
  // text that breaks off. None of them yields a partial document.
  for (const std::string text : {"", "[]", "{}", R"({"container":{}})", R"({"container":[)"}) {
    EXPECT_THROW((void)Definitions::FromJson(text), TW::RH::Common::Json::JsonReadError) << text;
  }
  // The member name is matched without regard to case, and an empty container is a valid document.
  EXPECT_TRUE(Definitions::FromJson(R"({"CONTAINER":[]})").Container().empty());
  // Downloaded definitions that nest past the limit (once a stack overflow) or hold a number no double
  // holds (once nlohmann's own exception) are the reader's error like any other broken document.
  const auto fixtures = TW::RH::Tests::FixturesDir() / "Readers";
  for (const auto* name : {"DeepValueThenKey.json", "NumberBeyondDouble.json"}) {
    try {
      (void)Definitions::FromJson(ReadFile(fixtures / name));
      // Records the failure without leaving the test, so the second file is still tried.
      ADD_FAILURE() << name;
    } catch (const TW::RH::Common::Json::JsonReadError& error) {
      EXPECT_NE(std::string(error.what()).find("malformed definitions"), std::string::npos) << error.what();
    }
  }
}

// Both records load, and Find answers with the one further down, so a later record replaces an
// earlier one of its type as a whole.
TEST(Definitions, TheLaterRecordOfATypeCounts) {
  const auto definitions = Definitions::FromJson(R"({"container":[
      {"$type":"TW.RH.CoreLogic.Data.DungeonsDataContainer","dungeonsData":[{"id":"first"}]},
      {"$type":"TW.RH.CoreLogic.Data.DungeonsDataContainer","dungeonsData":[{"id":"second"}]}]})");
  EXPECT_TRUE(definitions.Find<Data::DungeonsDataContainer>()->Dungeons.contains("second"));
  EXPECT_EQ(definitions.Find<Data::IapDataContainer>(), nullptr);
}

// Checks one direction: each registered type must be in the list of names. A listed name without a
// registration passes here.
TEST(Definitions, EveryRegisteredTypeIsInTheTableOfNames) {
  const auto& names = TypeNames::kDefinitions;
  for (const auto& entry : Definitions::Registry().Entries()) {
    EXPECT_NE(std::find(names.begin(), names.end(), entry.fullTypeName), names.end()) << entry.fullTypeName;
  }
  // A fixed count, so adding or removing a registered type has to be accompanied by a change to
  // this number.
  EXPECT_EQ(Definitions::Registry().Entries().size(), 29u);
}

// Ties the test to the shipped content: a changed cost, reward or level in the definitions needs
// the matching number changed here.
TEST(PackedContent, TheDefinitionsDocumentLoadsCleanlyIntoDefsManager) {
  ErrorLog errors;
  const auto definitions =
      Definitions::FromJson(ReadFile(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json"));
  // The streamed text is evaluated only when the check fails, and then the vector has at least one
  // line, so front() is valid.
  EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();

  // Built by hand, without a container: the records it would otherwise be given by type are looked
  // up and passed in one by one. The first two arguments are null because the getters read below
  // need just the records.
  const Defaults::DefsManager defs(nullptr, nullptr,
                                   std::make_shared<TW::RH::CoreLogic::Events::EventManager>(),
                                   definitions.Find<CommonData>(), definitions.Find<Data::IapDataContainer>(),
                                   definitions.Find<ShopSpawn::Data::SpecialPacksDataContainer>(),
                                   definitions.Find<AdaptiveRV::Data::AdaptiveRVDataContainer>(),
                                   definitions.Find<LocationMap::LocationMapDataContainer>());
  // The three pointers that are dereferenced further down are asserted; the other two are merely
  // expected to be there.
  ASSERT_NE(defs.CommonData(), nullptr);
  ASSERT_NE(defs.IapDataContainer(), nullptr);
  EXPECT_NE(defs.SpecialPacksDataContainer(), nullptr);
  EXPECT_NE(defs.AdaptiveRvDataContainer(), nullptr);
  ASSERT_NE(defs.LocationMapDataContainer(), nullptr);
  // The map's teleports: a cost per kind (none: free), the bones' offer, the chapters' levels.
  const auto& map = *defs.LocationMapDataContainer();
  EXPECT_EQ(map.TeleportCost("Hub"), 1);
  EXPECT_EQ(map.TeleportCost("Dungeon"), 2);
  EXPECT_EQ(map.TeleportCost("Chapter"), 3);
  EXPECT_EQ(map.TeleportCost("Arena"), 0);
  EXPECT_EQ(map.OfferInfo.CostCurrency, Currency::CurrencyType::Hard);
  EXPECT_EQ(map.OfferInfo.RewardValue, 5);
  EXPECT_EQ(map.OfferInfo.RvRewardValue, 2);
  EXPECT_FALSE(map.MapCommonData.OpenAllMap);
  // Throws if the chapter is missing from the map data, so a renamed id shows up as an exception
  // and not as a wrong level.
  EXPECT_EQ(map.ChaptersTeleportData.at("chapter_2").OpenFromLevel, 16);
  EXPECT_NE(definitions.Find<Data::DungeonsDataContainer>(), nullptr);
  // The world's two breakable kinds, every drop readable.
  const auto breakables = definitions.Find<BreakableObjects::Data::BreakableObjectsDataContainer>();
  ASSERT_NE(breakables, nullptr);
  // Problems with individual drops are collected in the record instead of the log, so the empty
  // error list above does not cover them.
  EXPECT_TRUE(breakables->Issues.empty());
  EXPECT_NE(breakables->Find("crate"), nullptr);
  EXPECT_NE(breakables->Find("pot"), nullptr);
  EXPECT_FALSE(defs.CommonData()->Equipment().empty());
  // Setup runs from the highest order down, so 10000 puts DefsManager ahead of any manager with a
  // lower order or no marker.
  EXPECT_EQ(SetupOrderOf<Defaults::DefsManager>(), 10000);
}

}  // namespace
