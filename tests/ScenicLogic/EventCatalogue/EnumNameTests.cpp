/*
 * Checks the name tables that turn enum members into text and back. One test walks the tables of
 * the listed enums and proves that names and values pair up one to one; the others pin exact
 * spellings, the answer to unknown input, and the use of a table as a JSON key converter. An enum
 * gets the table walk only when it is in the type list below.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "Common/EnumNames.h"
#include "Common/Json/JsonIo.h"
#include "Common/TypeList.h"
#include "ScenicLogic/Events/EventCatalogue.h"

namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using TW::RH::Common::EnumFromString;
using TW::RH::Common::EnumToString;
using TW::RH::Common::kEnumNames;

using NamedEnums = TW::RH::Common::TypeList<
    CL::Energy::Events::EnergyGetKind, CL::Shop::Events::PurchaseCurrencyKind,
    CL::Advertisement::Events::PlayerActionOnReward, CL::Advertisement::TypeReward,
    CL::Advertisement::AdvertisingPlacementType, CL::Equipment::EquipmentType, CL::Equipment::Rarity,
    CL::BattleLogic::UpgradeStats::UpgradeType, CL::Talents::TalentType,
    CL::BattleLogic::Mercenary::AltarUpgradeData::UpgradeType, SL::Meta::ShopScreen::BuyButtonType,
    CL::Festivals::CompleteFestivalPinataMiniGameEvent::CompleteType,
    CL::BattleLogic::NpcManagement::NpcType>;

TEST(EnumNames, EveryMemberHasOneDistinctNameThatParsesBack) {
  NamedEnums::ForEach([]<class E>() {
    // Two sets per enum, because a repeated name and a repeated value are separate mistakes:
    // insert reports false in .second when the entry was already there.
    std::set<std::string_view> names;
    std::set<E> values;
    for (const auto& entry : kEnumNames<E>) {
      EXPECT_FALSE(entry.name.empty());
      EXPECT_TRUE(names.insert(entry.name).second) << "duplicate name " << entry.name;
      EXPECT_TRUE(values.insert(entry.value).second) << "member listed twice: " << entry.name;
      EXPECT_EQ(EnumToString(entry.value), entry.name);
      // The parse result is an optional compared directly with the value, so a name that fails to
      // parse is reported as a mismatch and no empty optional is read.
      EXPECT_EQ(EnumFromString<E>(entry.name), entry.value) << entry.name;
    }
  });
}

// Names are data: records carry them as text, quests compare them with their parameters.
struct ExactName {
  // Both fields are views that own no text, so what they are built from must outlive the case
  // list.
  std::string_view actual;
  std::string_view expected;
};

// The round trip above compares a table with itself and would still pass after a respelling; these
// literals would not. Spellings such as MobWavesRestorHp and the lower-case hard, ads and soft are
// therefore expected exactly as they stand.
TEST(EnumNames, NamesKeepTheirExactLetters) {
  using Kind = CL::Shop::Events::PurchaseCurrencyKind;
  using Energy = CL::Energy::Events::EnergyGetKind;
  const ExactName cases[] = {
      {EnumToString(Energy::Undefined), "Undefined"},
      {EnumToString(Energy::hard), "hard"},
      {EnumToString(Energy::ads), "ads"},
      {EnumToString(Kind::Undefined), "Undefined"},
      {EnumToString(Kind::soft), "soft"},
      {EnumToString(Kind::inapp), "inapp"},
      {EnumToString(Kind::free), "free"},
      {EnumToString(CL::BattleLogic::UpgradeStats::UpgradeType::HealthBonus), "HealthBonus"},
      {EnumToString(CL::BattleLogic::UpgradeStats::UpgradeType::MoveSpeed), "MoveSpeed"},
      {EnumToString(CL::Advertisement::AdvertisingPlacementType::MobWavesRestorHp), "MobWavesRestorHp"},
      {EnumToString(CL::Advertisement::TypeReward::BloodEssence), "BloodEssence"},
      {EnumToString(CL::Advertisement::Events::PlayerActionOnReward::CanNotWatched), "CanNotWatched"},
      {EnumToString(SL::Meta::ShopScreen::BuyButtonType::HardPrice), "HardPrice"},
      {EnumToString(CL::Festivals::CompleteFestivalPinataMiniGameEvent::CompleteType::TimeIsUp), "TimeIsUp"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EnumNames, UnknownNamesAndValuesGiveNothing) {
  using Energy = CL::Energy::Events::EnergyGetKind;
  using Upgrade = CL::BattleLogic::UpgradeStats::UpgradeType;
  EXPECT_FALSE(EnumFromString<Energy>("Hard").has_value()) << "names compare case-sensitively";
  EXPECT_FALSE(EnumFromString<Energy>("").has_value());
  EXPECT_FALSE(EnumFromString<CL::Shop::Events::PurchaseCurrencyKind>("InApp").has_value());
  EXPECT_EQ(EnumToString(static_cast<Upgrade>(8)), "") << "the gap between 7 and 50 names no member";
  // A known name from the same enum shows that the table does answer, so the empty result for 8
  // comes from the gap.
  EXPECT_EQ(EnumFromString<Upgrade>("Dodge"), Upgrade::Dodge);
}

TEST(EnumNames, TablesServeJsonFieldLists) {
  // The converter is built from the enum type alone and works in both directions: WriteKey gives
  // the member's name, ReadKey stores the parsed member through its second argument.
  const auto converter = TW::RH::Common::Json::EnumByName<CL::Equipment::Rarity>();
  EXPECT_EQ(converter.WriteKey(CL::Equipment::Rarity::EnchantedEpic), "EnchantedEpic");
  CL::Equipment::Rarity read{};
  converter.ReadKey("Legendary", read, {});
  EXPECT_EQ(read, CL::Equipment::Rarity::Legendary);
}

}  // namespace
