/*
 * Pins what event records and small data types hold after construction when a constructor, helper
 * or getter derives, clamps or defaults a value. Most checks are rows of one table: a row's
 * function builds its records and formats the interesting fields into a string, and a single test
 * runs the rows and compares the text. A second test covers the shared screen presets, where
 * object identity matters as well as content. To cover another derived field, add a row; the loop
 * picks it up by itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ScenicLogic/Events/EventCatalogue.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"

namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;

using CL::Equipment::EquipmentType;
using CL::Equipment::Rarity;
using CompleteType = CL::Festivals::CompleteFestivalPinataMiniGameEvent::CompleteType;
using CL::Advertisement::Events::NetworkReachability;

// Gives booleans a fixed spelling in the observed text. Some rows join results without a
// separator, so "truetrue" reads as two passing flags.
std::string Flag(bool value) {
  return value ? "true" : "false";
}

// Each case builds records through a constructor or helper that does more than store its arguments, and
// describes what came out.
struct ConstructionCase {
  const char* name;
  // Runs when the test loop calls it, not when the table is built, so the records are constructed
  // inside the running test.
  std::function<std::string()> observe;
  std::string expected;
};

// Lives at namespace scope because a row below passes its address to a record and compares the
// stored pointer with it. That also lets the row's lambda use it without a capture.
const CL::AdaptiveRV::Data::AdaptiveRVData kSpecialOffer{.RewardType = CL::Advertisement::TypeReward::Hard,
                                                         .Amount = 5};

const std::vector<ConstructionCase> kCases = {
    {"loading progress below 0 clamps to 0",
     [] { return fmt::format("{}", SL::SceneManagement::SceneUpdateLoadingProgressEvent(-5).ProgressCount); },
     "0"},
    {"loading progress far below 0 clamps to 0",
     [] {
       // The lowest int is the extreme case: the clamp has to hold without arithmetic, such as
       // negation, that would overflow on it.
       return fmt::format("{}", SL::SceneManagement::SceneUpdateLoadingProgressEvent(INT_MIN).ProgressCount);
     },
     "0"},
    {"loading progress above 100 clamps to 100",
     [] {
       return fmt::format("{}", SL::SceneManagement::SceneUpdateLoadingProgressEvent(150).ProgressCount);
     },
     "100"},
    {"loading progress within range is kept",
     [] {
       // Both limits belong to the range: 0 and 100 come back unchanged, just like 42.
       return fmt::format("{} {} {}", SL::SceneManagement::SceneUpdateLoadingProgressEvent(0).ProgressCount,
                          SL::SceneManagement::SceneUpdateLoadingProgressEvent(42).ProgressCount,
                          SL::SceneManagement::SceneUpdateLoadingProgressEvent(100).ProgressCount);
     },
     "0 42 100"},
    {"show-loader takes the callback first, then type and imitation",
     [] {
       const SL::SceneManagement::SceneShowLoaderEvent e(
           [] {}, SL::SceneManagement::LoadingScreen::LoadingScreenType::StartBattle, true);
       // Formatting the type as an int also pins StartBattle to the number 2, so reordering that
       // enum shows up here.
       return fmt::format("{} {} {}", static_cast<int>(e.Type), Flag(e.IsUseImitateLoading),
                          Flag(static_cast<bool>(e.CompleteCallback)));
     },
     "2 true true"},
    {"attribution read is a success with no error",
     [] {
       // A string literal converts to bool in preference to std::string. Should this call ever
       // land in a constructor that starts with a bool flag, the network and campaign would no
       // longer read net and camp, and the row would fail.
       const SL::ConversionDataEvent e("net", "camp", "{raw}");
       return fmt::format("{}|{}|{}|{}|{}", e.ADNetwork, e.CampaignName, Flag(e.IsSuccess),
                          e.RowConversionData, e.Error);
     },
     "net|camp|true|{raw}|"},
    {"attribution failure without an error text says unknown",
     [] {
       // The failure form has no network or campaign to store, so nothing stands before the first
       // two bars, while the raw data is still kept.
       const SL::ConversionDataEvent e(false, "{raw}");
       return fmt::format("{}|{}|{}|{}|{}", e.ADNetwork, e.CampaignName, Flag(e.IsSuccess),
                          e.RowConversionData, e.Error);
     },
     "||false|{raw}|unknown"},
    {"attribution failure keeps its error text",
     [] { return SL::ConversionDataEvent(false, "{raw}", "already sent").Error; }, "already sent"},
    {"rating answers later and never",
     [] {
       // The two answers are told apart by negative result codes, -1 for later and -2 for never;
       // swapping them would fail the row.
       return fmt::format("{} {}", CL::RateUsEvent::ShowLater().Result, CL::RateUsEvent::NeverShow().Result);
     },
     "-1 -2"},
    {"window request from data alone closes the active window",
     [] { return Flag(SL::Battle::BattleShowWindowEvent(nullptr).CloseActive); }, "true"},
    {"window request can keep the active window",
     [] { return Flag(SL::Battle::BattleShowWindowEvent(nullptr, false).CloseActive); }, "false"},
    {"level popup from the flag alone names level 1",
     [] {
       const SL::Battle::BattleRequireLevelWindowEvent e(false);
       return fmt::format("{} {}", Flag(e.Active), e.RequireLevel);
     },
     "false 1"},
    {"monster kill takes the name first, then the boss and report flags",
     [] {
       // The two flags get different values so that an exchanged order is noticed.
       const CL::BattleLogic::Events::MonsterKilledEvent e("ogre", true, false);
       return fmt::format("{} {} {}", e.Name, Flag(e.IsBoss), Flag(e.RegisterAnalyticsEvent));
     },
     "ogre true false"},
    {"amulet and trophy equipped carry the type's name",
     [] {
       // The record stores the type as text, not as the enum, so the expected words depend on the
       // enum's name table.
       return CL::AmuletTrophyEquippedEvent("a1", EquipmentType::Amulet).Type + " " +
              CL::AmuletTrophyEquippedEvent("t1", EquipmentType::Trophy).Type;
     },
     "Amulet Trophy"},
    {"amulet and trophy collected carry the type's name",
     [] { return CL::AmuletTrophyCollectedEvent("t1", EquipmentType::Trophy).Type; }, "Trophy"},
    {"tarot card upgrade carries the rarity's name",
     [] {
       return CL::ResistSystem::TaroCardUpgradedEvent("card_epic", Rarity::Epic).ToRarity + " " +
              CL::ResistSystem::TaroCardUpgradedEvent("card_el", Rarity::EnchantedLegendary).ToRarity;
     },
     "Epic EnchantedLegendary"},
    {"tarot card rareness numbers name the same item rarities",
     [] {
       // The cast carries over only the number, so the two enums must give equal numbers to the
       // rarities listed here. If one of them were renumbered, the cast would yield another
       // rarity's name or none. The loop adds a space after each name, which is why the expected
       // text ends in one.
       std::string names;
       for (auto rareness :
            {SL::TaroCards::TaroCardRareness::Rare, SL::TaroCards::TaroCardRareness::Epic,
             SL::TaroCards::TaroCardRareness::EnchantedEpic, SL::TaroCards::TaroCardRareness::Legendary,
             SL::TaroCards::TaroCardRareness::EnchantedLegendary}) {
         names += CL::ResistSystem::TaroCardUpgradedEvent("c", static_cast<Rarity>(rareness)).ToRarity + " ";
       }
       return names;
     },
     "Rare Epic EnchantedEpic Legendary EnchantedLegendary "},
    {"mercenary collected without a place is at the zero vector",
     [] {
       const CL::BattleLogic::Mercenary::Events::MercenaryCollectedEvent e(12, "archer", "mercenary_altar");
       return fmt::format("{} {} {} {} {} {}", e.Amount, e.Position.x, e.Position.y, e.Position.z, e.Id,
                          e.From);
     },
     "12 0 0 0 archer mercenary_altar"},
    {"mercenary collected at a place keeps it",
     [] {
       // The braced triple selects the constructor with a position; the amount stays in front and
       // the id and source follow. Three different coordinates reveal a swapped axis.
       const CL::BattleLogic::Mercenary::Events::MercenaryCollectedEvent e(3, {1.0f, 2.0f, 3.0f}, "archer",
                                                                           "mercenary_cross");
       return fmt::format("{} {} {}", e.Position.x, e.Position.y, e.Position.z);
     },
     "1 2 3"},
    {"roulette spin paid by an advertisement costs -1, a fresh record 0",
     [] {
       CL::RouletteRolledEvent e;
       // The cost is copied before SetAdsCost changes the same record; reading both values
       // afterwards would give -1 twice.
       const auto before = e.Cost;
       e.SetAdsCost();
       return fmt::format("{} {}", before, e.Cost);
     },
     "0 -1"},
    {"pinata game lost by death leaves the hero dead",
     [] {
       // The flag follows from the completion type: DeathFromBoss gives false here, while TimeIsUp
       // with the same lost result gives true in the next row.
       return Flag(CL::Festivals::CompleteFestivalPinataMiniGameEvent(false, CompleteType::DeathFromBoss)
                       .IsPlayerAlive);
     },
     "false"},
    {"pinata game ended otherwise leaves the hero alive, whatever the result",
     [] {
       // Reads as true, true, false: alive after time ran out, alive after a win, and last the
       // Result of a record built with false and Win. That last part shows that the result is
       // stored as passed and not worked out from the type.
       return Flag(CL::Festivals::CompleteFestivalPinataMiniGameEvent(false, CompleteType::TimeIsUp)
                       .IsPlayerAlive) +
              Flag(
                  CL::Festivals::CompleteFestivalPinataMiniGameEvent(true, CompleteType::Win).IsPlayerAlive) +
              Flag(CL::Festivals::CompleteFestivalPinataMiniGameEvent(false, CompleteType::Win).Result);
     },
     "truetruefalse"},
    {"payment attempt without network",
     [] {
       // The connection flag is derived from the reachability argument: None gives false, and the
       // next row shows true for both other kinds used here.
       return Flag(CL::Advertisement::Events::PaymentAttempt("i", "n", "p", "1", NetworkReachability::None)
                       .HasInternetConnection);
     },
     "false"},
    {"payment attempt over mobile data or a local network",
     [] {
       return Flag(CL::Advertisement::Events::PaymentAttempt("i", "n", "p", "1",
                                                             NetworkReachability::MobileData)
                       .HasInternetConnection) +
              Flag(CL::Advertisement::Events::PaymentAttempt("i", "n", "p", "1",
                                                             NetworkReachability::LocalNetwork)
                       .HasInternetConnection);
     },
     "truetrue"},
    {"simple rewarded-video offer has no reward data",
     [] {
       // A lone number is taken as the display seconds; the kind becomes 1 and the data pointer
       // stays null, so readers of RvData must expect null for this kind.
       const CL::AdaptiveRV::ShowRvEvent e(7);
       return fmt::format("{} {} {}", static_cast<int>(e.RvType), Flag(e.RvData != nullptr),
                          e.DisplayingAdvertiseRewardSec);
     },
     "1 false 7"},
    {"special rewarded-video offer carries its reward data",
     [] {
       const CL::AdaptiveRV::ShowRvEvent e(&kSpecialOffer, 9);
       // Compares the pointer, not the contents: the record refers to the caller's offer, which
       // therefore has to outlive it.
       return fmt::format("{} {} {}", static_cast<int>(e.RvType), Flag(e.RvData == &kSpecialOffer),
                          e.DisplayingAdvertiseRewardSec);
     },
     "2 true 9"},
    {"crystal and gold collected read back their source and amount",
     [] {
       const TamberWorks::CrystalCurrencyCollectedEvent crystal("quest", 40);
       const TamberWorks::GoldCurrencyCollectedEvent gold("", 3);
       return fmt::format("{}:{} {}:{}", crystal.Source(), crystal.Amount(), gold.Source(), gold.Amount());
     },
     "quest:40 :3"},
    {"store price without a configured text shows the placeholder",
     [] {
       CL::Shop::Data::StoreEntity entity;
       // Kept as a string of its own, so the assignment on the next line cannot change what was
       // read first.
       const std::string placeholder = entity.DefaultStorePrice();
       entity.defaultStorePrice_ = "1,99 $";
       return placeholder + "|" + entity.DefaultStorePrice();
     },
     "99,99 $|1,99 $"},
    {"store purchase succeeded exactly when it has no error",
     [] {
       CL::Shop::IapResult result;
       // Success depends on whether an error message has been assigned, so it is read once before
       // and once after the assignment.
       const bool before = result.IsSuccess();
       result.ErrorMessage = "";
       return Flag(before) + Flag(result.IsSuccess());
     },
     "truefalse"},
};

TEST(RecordConstruction, ConstructorsThatDeriveOrClampFields) {
  for (const auto& c : kCases) {
    // EXPECT lets the loop go on after a mismatch, so one run reports the differing rows together,
    // each with its name.
    EXPECT_EQ(c.observe(), c.expected) << c.name;
  }
}

// Screen requests pass shared presets: one object per preset, holding the show states in order.
TEST(RecordConstruction, ScreenDataPresetsAreSharedAndOrdered) {
  using SL::Meta::InventoryMetaScreenData;
  using SL::Meta::ScreenType;
  using SL::Meta::ShopMetaScreenData;
  using Shop = ShopMetaScreenData::ShopShowState;
  using Inventory = InventoryMetaScreenData::ShowInventoryState;

  // Stores the address of each preset beside the state it should report. The addresses stay usable
  // because the accessors return references to lasting objects, not temporaries.
  const std::vector<std::pair<const ShopMetaScreenData*, Shop>> shop = {
      {&ShopMetaScreenData::Default(), Shop::Default},
      {&ShopMetaScreenData::SoftCurrency(), Shop::SoftCurrency},
      {&ShopMetaScreenData::HardCurrency(), Shop::HardCurrency},
      {&ShopMetaScreenData::Chests(), Shop::Chests},
      {&ShopMetaScreenData::PremiumChest(), Shop::PremiumChests},
  };
  for (const auto& [preset, state] : shop) {
    EXPECT_EQ(preset->ShowState(), state);
    EXPECT_EQ(preset->ScreenType(), ScreenType::Shop);
  }
  // Calls the accessor a second time and expects the address stored on the first call. Index 2 is
  // the HardCurrency row, so reordering the table means changing this index.
  EXPECT_EQ(&ShopMetaScreenData::HardCurrency(), shop[2].first) << "a preset is created once";
  // Guards against one object serving several presets: Default and SoftCurrency must have
  // different addresses.
  EXPECT_NE(shop[0].first, shop[1].first);

  EXPECT_EQ(InventoryMetaScreenData::Fusion().ShowState(), Inventory::Fusion);
  EXPECT_EQ(InventoryMetaScreenData::Heroes().ScreenType(), ScreenType::Inventory);
  EXPECT_EQ(SL::Meta::MainMetaScreenData::Default().ScreenType(), ScreenType::Main);
  EXPECT_EQ(SL::Meta::TalentsMetaScreenData::Default().ScreenType(), ScreenType::Talents);
  EXPECT_EQ(SL::Meta::DummyMetaScreenData::Default().ScreenType(), ScreenType::Dummy);

  // The request holds a plain pointer to the preset, so it relies on the preset outliving it; the
  // check below calls the accessor again and must get the same address.
  const SL::Meta::Meta_ScreenRequestedEvent request{.screenData = &ShopMetaScreenData::SoftCurrency()};
  EXPECT_EQ(request.screenData, &ShopMetaScreenData::SoftCurrency());
}

}  // namespace
