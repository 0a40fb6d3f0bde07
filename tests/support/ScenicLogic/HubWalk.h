// The walk between battles in the packed game, as both its headless and its windowed runs play it: the
// fixture's save set, the log of its records, and the two starts with the checks read back at their
// moments (see HubWalkTests.cpp for the whole walk).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/EnumNames.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/DailyRewards/Events/DailyRewardsEvents.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Heroes/HeroesManager.h"
#include "CoreLogic/Heroes/HeroesSkinsManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Roulette/RouletteManager.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TaroCards/TaroCardEvents.h"
#include "Engine/Application.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "InputScript.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/Triggers/TalentDealerController.h"
#include "ScenicLogic/Battle/UI/Triggers/WindowByPlayerTrigger.h"
#include "ScenicLogic/BattleEventLog.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/CharacterSelect/CharacterSelectEvents.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Scripted {

// The walk's own records, beside the battle's (found by the log through the tag).
namespace LogRecords {

// Each overload here puts the event's name first, under "event", and the event's own fields after
// it. Which overload runs is settled by the event's type, so an event added to HubWalkLog needs
// one of its own, here or beside the battle's.
inline Json Fields(Tag, const CL::ItemUpgradedEvent& e) {
  return {{"event", "ItemUpgradedEvent"}, {"ItemID", e.ItemID}, {"UpgradeLevel", e.UpgradeLevel}};
}
inline Json Fields(Tag, const CL::ItemDismantledEvent& e) {
  return {{"event", "ItemDismantledEvent"}, {"ItemID", e.ItemID}};
}
inline Json Fields(Tag, const CL::CraftFusedEvent& e) {
  return {{"event", "CraftFusedEvent"}, {"ItemID", e.ItemID}};
}
inline Json Fields(Tag, const CL::Heroes::Events::HeroBoughtEvent& e) {
  return {{"event", "HeroBoughtEvent"}, {"HeroId", e.HeroId}};
}
// The event is left unnamed because nothing of it is read. The record marks only that a change
// happened; which hero is current is read from HeroesManager by the checks.
inline Json Fields(
    Tag,
    const TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect::HeroGlobalChangedEvent&) {
  return {{"event", "HeroGlobalChangedEvent"}};
}
inline Json Fields(Tag, const CL::ResistSystem::TaroCardEquippedEvent& e) {
  return {{"event", "TaroCardEquippedEvent"}, {"Id", e.Id}};
}
inline Json Fields(Tag, const CL::ResistSystem::TaroCardUpgradedEvent& e) {
  return {{"event", "TaroCardUpgradedEvent"}, {"Id", e.Id}, {"ToRarity", e.ToRarity}};
}
// The talent type goes out by its enum name, so the record does not hang on the enum's numeric
// order.
inline Json Fields(Tag, const CL::TalentsUpgradedEvent& e) {
  return {{"event", "TalentsUpgradedEvent"},
          {"LevelsSum", e.LevelsSum},
          {"TalentType", TW::RH::Common::EnumToString(e.TalentType)},
          {"TypeLevel", e.TypeLevel}};
}
inline Json Fields(Tag, const CL::RouletteRolledEvent& e) {
  return {{"event", "RouletteRolledEvent"}, {"Cost", e.Cost}, {"ItemId", e.ItemId}};
}
inline Json Fields(Tag, const CL::Shop::Events::ChestOpenedEvent& e) {
  return {{"event", "ChestOpenedEvent"}, {"ChestId", e.ChestId}, {"Amount", e.Amount}};
}
// A purchase without a store entity is recorded with an empty product, which avoids reading
// through a null pointer.
inline Json Fields(Tag, const CL::Shop::Events::InAppPurchaseCompletedEvent& e) {
  return {{"event", "InAppPurchaseCompletedEvent"},
          {"product", e.Iap.StoreEntity != nullptr ? e.Iap.StoreEntity->ID() : std::string()}};
}
// ErrorMessage is optional: a failure that carries no message is logged with an empty "error", so
// the key is present in both cases.
inline Json Fields(Tag, const CL::Shop::Events::InAppPurchaseFailedEvent& e) {
  return {{"event", "InAppPurchaseFailedEvent"},
          {"product", e.Iap.StoreEntity != nullptr ? e.Iap.StoreEntity->ID() : std::string()},
          {"error", e.Iap.ErrorMessage.value_or("")}};
}
// The offer's data may be null, and the offer's id is then logged as an empty string.
inline Json Fields(Tag, const CL::Shop::Events::OfferBoughtEvent& e) {
  return {{"event", "OfferBoughtEvent"}, {"offer", e.Data != nullptr ? e.Data->ID() : std::string()}};
}
inline Json Fields(Tag, const CL::Advertisement::Events::RewardedGameHudEvent& e) {
  return {{"event", "RewardedGameHudEvent"},
          {"PlayerActionOnReward", TW::RH::Common::EnumToString(e.PlayerActionOnReward)},
          {"Amount", e.Amount}};
}
// Unlike the talent type or the energy kind, the mini-game type is written as its number, so
// renumbering that enum changes the log.
inline Json Fields(Tag, const CL::Festivals::StartFestivalMiniGameEvent& e) {
  return {{"event", "StartFestivalMiniGameEvent"}, {"MiniGameType", static_cast<int>(e.MiniGameType)}};
}
inline Json Fields(Tag, const CL::DailyRewards::Events::DailyRewardReceivedEvent& e) {
  return {{"event", "DailyRewardReceivedEvent"}, {"DayCount", e.DayCount}, {"DayNumber", e.DayNumber}};
}
inline Json Fields(Tag, const CL::Energy::Events::EnergyGotEvent& e) {
  return {{"event", "EnergyGotEvent"}, {"Kind", TW::RH::Common::EnumToString(e.Kind)}};
}

}  // namespace LogRecords

namespace HubWalk {

namespace fs = std::filesystem;
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using Json = nlohmann::ordered_json;

using HubWalkLog =
    EventLogOf<CL::BattleLogic::Events::BattleStartedEvent, SL::StageLoadedEvent,
               SL::Battle::BattleShowWindowEvent, CL::BattleLogic::Events::PlayerDeath, CL::LevelChangedEvent,
               CL::BattleLogic::Events::MonsterKilledEvent, CL::ItemUpgradedEvent, CL::ItemDismantledEvent,
               CL::CraftFusedEvent, CL::Heroes::Events::HeroBoughtEvent,
               SL::Meta::UI::Screens::InventoryScreen::CharacterSelect::HeroGlobalChangedEvent,
               CL::ResistSystem::TaroCardEquippedEvent, CL::ResistSystem::TaroCardUpgradedEvent,
               CL::TalentsUpgradedEvent, CL::RouletteRolledEvent, CL::Shop::Events::ChestOpenedEvent,
               CL::Shop::Events::InAppPurchaseCompletedEvent, CL::Shop::Events::InAppPurchaseFailedEvent,
               CL::Shop::Events::OfferBoughtEvent, CL::Advertisement::Events::RewardedGameHudEvent,
               CL::DailyRewards::Events::DailyRewardReceivedEvent, CL::Festivals::StartFestivalMiniGameEvent,
               CL::Energy::Events::EnergyGotEvent>;

inline constexpr uint32_t kSeed = 20260101;
// 2026-01-01 09:00 UTC: a fixed calendar moment for the injected clock.
inline constexpr int64_t kStartMilliseconds = 1'767'258'000'000;

// The root of the fixture: the saves are read from its StartingSaves folder, and input.json and
// restart.json, the scripts of the two starts, lie directly in it.
inline fs::path Fixtures() {
  return FixturesDir() / "HubWalk";
}

// What a check sees of the running game.
struct WalkView {
  // Held by reference, so a view must not outlive the host it was made from.
  SL::GameHost& host;
  Engine::Ui::UiTestDriver ui;

  // The checks use the result at once with ->, without testing it, so the manager asked for has to
  // exist in the started core.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Get() const {
    return host.Core().GetManager<T>();
  }
  // Existence is asked first, so IsActive runs only on a path that was found. A missing object and
  // an inactive one both read as false, and an EXPECT_FALSE on this holds for either.
  [[nodiscard]] bool Shown(const std::string& path) const { return ui.Exists(path) && ui.IsActive(path); }
  // A missing object gives a text that names its path. A comparison with the expected words then
  // fails with the path in the message, and the checks after it still run.
  [[nodiscard]] std::string Text(const std::string& path) const {
    return ui.Exists(path) ? ui.Text(path) : std::string("(none at " + path + ")");
  }
  [[nodiscard]] int64_t Amount(CurrencyType type) const {
    return Get<CL::Currency::CurrencyManager>()->GetCurrencyAmount(type);
  }
};

// Read back at `at` seconds of its start's script: the check's expectations, and the values it read for
// the log.
struct WalkCheck {
  // Counted from the first frame after the hub is ready, not from the launch. The list must be in
  // ascending order: PlayScript walks it with one index, so a check at 5 s placed after one at 9 s
  // would be read only at 9 s.
  double at;
  // Appears in the trace of a failed expectation and as "check" in the log record.
  std::string name;
  // The expectations fail through gtest as a side effect of the call. The returned values are not
  // judged by PlayScript, which only writes them to the log under "read".
  std::function<Json(const WalkView&)> read;
};

struct WalkStart {
  // A file name relative to Fixtures(), such as "input.json".
  std::string script;
  std::vector<WalkCheck> checks;
};

// The fixture's starting save set: one file per manager, named by its type, laid where the game keeps it.
inline void LayStartingSaves(const fs::path& dataDir) {
  const fs::path saves = dataDir / SL::Loader::Saves::PerFileStateProvider::kSaveDirName;
  // copy_file does not create missing folders, so the save folder has to exist before the loop. An
  // already existing folder is no error here.
  fs::create_directories(saves);
  // The file's stem is the name handed to StateFileName, so the fixture's own extension does not
  // matter. A save of the same name is overwritten, while other files already in the folder stay.
  // The fixture folder must hold plain files, since copy_file throws on a directory.
  for (const auto& entry : fs::directory_iterator(Fixtures() / "StartingSaves"))
    fs::copy_file(
        entry.path(),
        saves / SL::Loader::Saves::PerFileStateProvider::StateFileName(entry.path().stem().string()),
        fs::copy_options::overwrite_existing);
}

// Binds the script's outside actions to this game: its clock, its store and its adverts. The hooks
// keep references to `host` and `loop`, so both must outlive them. An outcome name that is not
// known throws, which ends the run at the wrong step and not at some later check that it upset.
inline InputScriptHooks HooksOf(SL::GameHost& host, Engine::TestLoop& loop) {
  InputScriptHooks hooks;
  // The shift is added to the clock's present time, so several moves add up: two steps of
  // 3'600'000 put the clock two hours ahead.
  hooks.moveClock = [&loop](int64_t milliseconds) {
    loop.WallClock().Set(loop.WallClock().NowMilliseconds() + milliseconds);
  };
  hooks.storeAnswers = [&host](const std::string& outcome) {
    const auto store = SL::GameCoreExtensions::IAPManager(host.Core())->Store();
    // Tested before the enum lookup because it is an action on a payment already waiting, while
    // the other names choose the outcome of a purchase. The early return keeps it from being
    // looked up as a StoreOutcome.
    if (outcome == "CompletePending") {
      // SettlePending reports whether it found a payment. Finding none means the script has gone
      // out of step with the store, so it throws.
      if (!store->SettlePending(true)) throw InputScriptError("no payment waits to be completed");
      return;
    }
    // The script writes outcomes by their enum names, so renaming a StoreOutcome value means
    // changing the scripts too.
    const auto named = TW::RH::Common::EnumFromString<CL::Shop::StoreOutcome>(outcome);
    if (!named) throw InputScriptError("the store has no outcome " + outcome);
    store->QueueOutcome(*named);
  };
  hooks.adsAnswer = [&host](const std::string& outcome) {
    const auto named = SL::Advertisement::LocalAdNetwork::OutcomeNamed(outcome);
    if (!named) throw InputScriptError("the ad network has no outcome " + outcome);
    host.Core().AdNetwork()->SetOutcome(*named);
  };
  return hooks;
}

inline constexpr const char* kInventory = Tests::WindowPaths::InventoryBattleWindow::kWindow;
inline constexpr const char* kInfoBox =
    Tests::WindowPaths::InventoryBattleWindow::kPanelEquipmentLayoutEquipmentInfoBox;
inline constexpr const char* kHeroes = Tests::WindowPaths::InventoryBattleWindow::kHeroSelection;
inline constexpr const char* kDeck = Tests::WindowPaths::InventoryBattleWindow::kPanelTaroCardsDeckRoot;
inline constexpr const char* kShop = Tests::WindowPaths::LootBoxShopWindow::kWindow;
// Ends with a slash, so a section's path is appended directly, as in kShopContent +
// "coinRect/...".
inline constexpr const char* kShopContent = "BattleWindows/LootBoxShopWindow/Panel/Scroll/Viewport/Content/";
inline constexpr const char* kOffer = Tests::WindowPaths::StarterPackWindow::kWindow;
// A prefix, not a whole path: DayShows appends the day's number and then a slash and the mark's
// name.
inline constexpr const char* kDaily =
    Tests::WindowPaths::DailyRewardsStartWindow::kPanelScrollViewportContentDay;

// Gives the unique id of the one worn piece, not its item id, which is how two copper rings are
// told apart. An empty place reads as an empty string.
inline std::string WornAt(const WalkView& view, CL::Equipment::EquipmentPlace place) {
  const auto state = view.Get<CL::Equipment::EquipmentManager>()->GetEquipmentState(place);
  return state ? state->UniqueID : std::string();
}
// An item that the inventory does not know reads as level 0, so a check that expects level 2 fails
// with a plain number and no null is followed.
inline int32_t LevelOf(const WalkView& view, const std::string& uniqueId) {
  const auto state = view.Get<CL::Inventory::InventoryManager>()->GetEquipmentStateByUniqueID(uniqueId);
  return state ? state->Level : 0;
}
// Counts by item id, such as "copper_ring", while LevelOf and WornAt work with the unique id of a
// single piece.
inline int32_t Held(const WalkView& view, const std::string& id) {
  return view.Get<CL::Inventory::InventoryManager>()->ItemCount(id);
}
inline const CL::Heroes::HeroState& Hero(const WalkView& view, const std::string& id) {
  // Returned when the hero has no state. It is static because the function returns a reference,
  // and a local would be gone by the time the caller reads it.
  static const CL::Heroes::HeroState kNone;
  const auto* state = view.Get<CL::Heroes::HeroesManager>()->GetHeroState(id);
  return state ? *state : kNone;
}
// Takes the three currencies in one go, both as a log value and as a baseline that later checks
// compare with. A currency missing here would go unnoticed in the comparisons of whole wallets.
inline Json Wallet(const WalkView& view) {
  return {{"Soft", view.Amount(CurrencyType::Soft)},
          {"Hard", view.Amount(CurrencyType::Hard)},
          {"HeroProgress", view.Amount(CurrencyType::HeroProgress)}};
}
// The level the battle's stage is built from.
inline std::string StageLevelId(const WalkView& view) {
  // Both the stage and its level data may be absent, for instance while no battle is on; either
  // case reads as an empty id.
  const auto* stage = view.Get<CL::BattleLogic::BattleManager>()->CurrentStageData();
  return stage != nullptr && stage->LevelData ? stage->LevelData->Id() : std::string();
}
// The day's state as the start window shows it, by its one visible mark.
inline std::string DayShows(const WalkView& view, int day) {
  const std::string path = kDaily + std::to_string(day);
  std::string marks;
  // Marks that show together are joined with "+", so a day with two of them reads
  // "getButton+timer" and fails a comparison with "getButton". With none visible the result is
  // empty. One equality thus proves both that the mark is there and that the other three are not.
  for (const char* mark : {"taken", "getButton", "timer", "later"})
    if (view.Shown(path + "/" + mark)) marks += marks.empty() ? mark : std::string("+") + mark;
  return marks;
}

// The amounts the reward popup's tiles show, in their order.
inline Json PopupTexts(const WalkView& v) {
  Json texts = Json::array();
  const std::string list = Tests::WindowPaths::RewardPopup::kContentRewardsContent;
  // With no popup the answer is an empty array, and the caller's search for an amount fails as an
  // ordinary expectation.
  if (!v.ui.Exists(list)) return texts;
  for (const auto& tile : v.ui.Get(list).Children()) {
    // The list may hold tiles that are not on screen. Their texts must not count as prizes shown.
    if (!tile->ActiveInHierarchy()) continue;
    // An amount may sit in either of two labels, depending on the tile, so both are tried and the
    // visible one is taken.
    for (const char* label : {"/frameIcon/text", "/bigIcon/text"})
      if (v.Shown(list + "/" + tile->Name() + label))
        texts.push_back(v.Text(list + "/" + tile->Name() + label));
  }
  return texts;
}

// Everything the walk leaves that a restart must find again.
inline Json Holdings(const WalkView& view) {
  using CL::Equipment::EquipmentPlace;
  // This Json keeps its keys in the order they were inserted, and the restart check compares dumps
  // as text. The order in which the entries are built here is therefore part of the result.
  Json worn = Json::object();
  // Keyed by the place's name with the piece's unique id and level, so a piece moved to another
  // place after the restart counts as a difference.
  for (const auto& [place, item] : view.Get<CL::Equipment::EquipmentManager>()->GetEquipedItems())
    worn[std::string(TW::RH::Common::EnumToString(place))] = {{"id", item.State->UniqueID},
                                                              {"level", item.State->Level}};
  Json heroes = Json::object();
  // The two heroes the walk touches: the first is upgraded and gets the skin, the second is bought
  // and goes to battle.
  for (const char* id : {"hero_1", "hero_2"}) {
    const auto& hero = Hero(view, id);
    heroes[id] = {{"Level", hero.Level}, {"IsBought", hero.IsBought}, {"SelectedSkin", hero.SelectedSkin}};
  }
  // The moment each chest opens for free again (0: it has never waited).
  Json chests = Json::object();
  // GetTimeToOpen gives a moment and not a remaining time, so the value can stay equal between two
  // starts whose clocks differ.
  const auto shop = view.Get<CL::Shop::ShopManager>();
  for (const auto& [id, pack] : shop->ChestPacks().Packs()) chests[id] = shop->GetTimeToOpen(id);
  Json held = Json::object();
  // Items the walk merges, enhances, dismantles, wears or spends. A count of 0 is written as well,
  // so a merged revolver that came back after the restart would show.
  for (const char* id :
       {"copper_ring", "silver_ring", "revolvers_1", "heavy_revolvers_1", "red_cloak_armor",
        "taro_flames_common", "taro_flames_rare", "taro_frost_common", "scroll_weapon", "scroll_armor"})
    held[id] = Held(view, id);
  // An offer with no state and an offer never bought both come out as 0.
  const auto* returnPack = view.Get<CL::Offer::OfferManager>()->GetOfferState("hero_return_pack");
  return {
      {"wallet", Wallet(view)},
      {"energy", view.Get<CL::Energy::EnergyManager>()->Energy()},
      {"worn", std::move(worn)},
      {"heroes", std::move(heroes)},
      {"currentHero", view.Get<CL::Heroes::HeroesManager>()->CurrentHero()},
      {"goldSkin", view.Get<CL::Heroes::HeroesSkinsManager>()->IsBought("hero_1_gold")},
      {"talents", view.Get<CL::Talents::TalentManager>()->Level()},
      {"wheelPrice", view.Get<CL::Roulette::RouletteManager>()->GetSoftSpinPrice()},
      {"held", std::move(held)},
      {"chestsOpenAt", std::move(chests)},
      {"nextDailyDay", view.Get<CL::DailyRewards::DailyRewardsStartManager>()->GetNextAvailableDayNumber()},
      {"returnPackBought", returnPack != nullptr ? returnPack->BuyCount : 0}};
}

// Frames a start runs past its script's last step and last check: the last window closing, the saves.
inline constexpr int kTailFrames = 120;

// Plays `start`'s script on the started game from the moment the hub is ready, each check read at its
// moment and noted in `log`, then kTailFrames more frames. `windowInput` plays the player's steps as a
// window's own events (empty: the stick axes and the interface take them); `looked` runs after each check.
inline void PlayScript(SL::GameHost& host, Engine::TestLoop& loop, const WalkStart& start, HubWalkLog& log,
                       std::function<void(const InputScriptStep&)> windowInput = {},
                       const std::function<void(const WalkCheck&)>& looked = {}) {
  // Loaded before any frame is played, so a script that cannot be read ends the run at once.
  const InputScript script = InputScript::Load(Fixtures() / start.script);
  // The wait steps the loop itself, and those frames are not counted: the script's time starts at
  // 0 below, however long the loading took. A hub that does not come ends the run with an
  // exception, since each later step would fail without it.
  if (!WaitForHub(host, [&loop] { loop.Step(); })) throw InputScriptError("the hub never came");
  Engine::Ui::UiTestDriver driver(host.Ui());
  InputScriptHooks hooks = HooksOf(host, loop);
  // Set before the hooks are moved into the player on the next line; an empty function here leaves
  // the steps to the axes and the interface driver.
  hooks.windowInput = std::move(windowInput);
  InputScriptPlayer player(script, host.InputAxes(), driver, std::move(hooks));
  // The view owns a driver of its own over the same interface as the player's.
  const WalkView view{host, Engine::Ui::UiTestDriver(host.Ui())};
  size_t nextCheck = 0;
  int tail = 0;
  // The loop is bounded by the tail and not by a frame count, so it runs on until the script is
  // finished and the last check is read.
  for (int frame = 0; tail < kTailFrames; ++frame) {
    // Multiplied from the frame number and not summed up, so rounding errors do not pile up over a
    // walk of more than 200 seconds.
    const double seconds = frame * loop.FrameSeconds();
    // A `while`, so checks that fall due in the same frame are all read in it. The small margin
    // covers rounding: at 60 frames a second 14.2 s is frame 852, and 852 times the frame's length
    // may come out a hair below 14.2, which would delay the check by a frame.
    while (nextCheck < start.checks.size() && start.checks[nextCheck].at <= seconds + 1e-6) {
      const WalkCheck& check = start.checks[nextCheck++];
      // Lasts to the end of this pass, so a failure inside `read` or `looked` is reported with its
      // script, moment and name, for example "input.json at 14.200000 s: ...".
      SCOPED_TRACE(start.script + " at " + std::to_string(check.at) + " s: " + check.name);
      Json read = check.read(view);
      // Noted after the read even when its expectations failed, since EXPECT does not stop the
      // check. The log then holds the values that were wrong.
      log.Note({{"check", check.name}, {"read", std::move(read)}});
      if (looked) looked(check);
    }
    // Comes after the checks of the frame and before the loop's step. A check therefore sees what
    // the previous frame left, and a script step set at the very same second has not been played
    // yet.
    player.Play(seconds);
    // Both conditions are needed, because a check may come later than the last step. The frame in
    // which they first hold is already the first of the tail; at 60 frames a second the tail lasts
    // 2 seconds.
    if (player.Finished() && nextCheck == start.checks.size()) ++tail;
    loop.Step();
  }
}

// The walk's two starts and what each step leaves, read back from the rules and from the window's texts.
// `leftBehind` carries the first start's holdings into the second.
inline std::vector<WalkStart> TheWalk(std::shared_ptr<Json> leftBehind) {
  using CL::Equipment::EquipmentPlace;
  // Made std::string so that a literal can be appended with +, and captured by copy because the
  // checks run after this function has returned.
  const std::string info = kInfoBox;
  const std::string heroes = kHeroes;
  const std::string deck = kDeck;
  // The checks form a chain: many compare with the wallet that an earlier one stored in
  // `leftBehind`, or with amounts reached by earlier steps. Dropping, moving or adding a check
  // that writes there changes the baseline of those after it. `leftBehind` must not be null.
  std::vector<WalkCheck> first = {
      {14.2, "a third ring asks which place to take",
       [](const WalkView& v) {
         const std::string layout = std::string(kInventory) + "/Panel/equipmentLayout";
         EXPECT_EQ(v.Text(layout + "/cancelArea/hint"), "Choose the place to wear it in");
         EXPECT_TRUE(v.Shown(layout + "/slotRingLeft/selectLabel"));
         EXPECT_TRUE(v.Shown(layout + "/slotRingRight/selectLabel"));
         // While the place is still being asked for, both old rings must stay on: the third one
         // replaces nothing until a choice is made.
         EXPECT_EQ(WornAt(v, EquipmentPlace::RingLeft), "walk-copper-ring-1");
         EXPECT_EQ(WornAt(v, EquipmentPlace::RingRight), "walk-silver-ring");
         return Json{{"RingLeft", WornAt(v, EquipmentPlace::RingLeft)},
                     {"RingRight", WornAt(v, EquipmentPlace::RingRight)}};
       }},
      {15.2, "the chosen place took the third ring",
       [](const WalkView& v) {
         // Only the left place changes; the silver ring on the right has to stay, which the next
         // line checks.
         EXPECT_EQ(WornAt(v, EquipmentPlace::RingLeft), "walk-copper-ring-2");
         EXPECT_EQ(WornAt(v, EquipmentPlace::RingRight), "walk-silver-ring");
         EXPECT_EQ(Held(v, "copper_ring"), 2) << "the replaced ring went back to the bag";
         return Json{{"RingLeft", WornAt(v, EquipmentPlace::RingLeft)},
                     {"RingRight", WornAt(v, EquipmentPlace::RingRight)}};
       }},
      {16.2, "the weapon went up a level for crystals and a scroll",
       [info](const WalkView& v) {
         EXPECT_EQ(LevelOf(v, "walk-knife"), 2);
         // An exact amount: 300 crystals at the start less 100 for the upgrade. It holds only if
         // nothing was earned before, so a script that lets the hero kill something first breaks
         // this sum and those built on it.
         EXPECT_EQ(v.Amount(CurrencyType::Soft), 300 - 100) << "no mob fell before the bag opened";
         EXPECT_EQ(Held(v, "scroll_weapon"), 4);
         EXPECT_EQ(v.Text(info + "/title"), "Knife");
         EXPECT_EQ(v.Text(info + "/levelLabel"), "Level 2/10");
         return Json{{"wallet", Wallet(v)}, {"levelLabel", v.Text(info + "/levelLabel")}};
       }},
      {17.9, "the armour's upgrade offers an advert for the crystals short",
       [info](const WalkView& v) {
         EXPECT_EQ(v.Text(info + "/title"), "Leather armour");
         // The label's raw text, with its sprite tag and two spaces, and not what the eye sees.
         // The amount is the shortage, 600 - 200 = 400, and not the price.
         EXPECT_EQ(v.Text(info + "/buttons/adsButton/label"), "<sprite name=Crystall>  400")
             << "600 asked, 200 held";
         return Json{{"adsButton", v.Text(info + "/buttons/adsButton/label")},
                     {"countAds", v.Text(info + "/buttons/countAds")}};
       }},
      {21.0, "the advert paid the shortage and the upgrade spent the whole price",
       [info](const WalkView& v) {
         EXPECT_EQ(LevelOf(v, "walk-leather-armor"), 6);
         // 200 held + 400 from the advert - 600 spent = 0. A larger payment or an upgrade that
         // took only the shortage would leave crystals over.
         EXPECT_EQ(v.Amount(CurrencyType::Soft), 0);
         EXPECT_EQ(Held(v, "scroll_armor"), 10 - 5);
         EXPECT_EQ(v.Text(info + "/levelLabel"), "Level 6/10");
         return Json{{"wallet", Wallet(v)}, {"levelLabel", v.Text(info + "/levelLabel")}};
       }},
      {23.8, "the dismantle window shows the refund",
       [info](const WalkView& v) {
         // The amounts are fixed here before the button is pressed; the next check expects the
         // same ones in the wallet and the bag.
         EXPECT_EQ(v.Text(info + "/deconstructWindow/refund/softCount"), "x19850");
         EXPECT_EQ(v.Text(info + "/deconstructWindow/refund/scrollCount"), "x105");
         return Json{{"soft", v.Text(info + "/deconstructWindow/refund/softCount")},
                     {"scrolls", v.Text(info + "/deconstructWindow/refund/scrollCount")}};
       }},
      {24.5, "dismantling removed the item and paid once",
       [](const WalkView& v) {
         EXPECT_EQ(Held(v, "red_cloak_armor"), 0);
         // The wallet stood at 0, so the whole amount is the refund. Paid twice, it would read
         // 39700.
         EXPECT_EQ(v.Amount(CurrencyType::Soft), 19850);
         // 5 scrolls were left after the armour's upgrade, and the refund's 105 make it 110.
         EXPECT_EQ(Held(v, "scroll_armor"), 5 + 105);
         return Json{{"wallet", Wallet(v)}};
       }},
      {34.0, "three revolvers merged into the heavy ones",
       [](const WalkView& v) {
         const std::string success = Tests::WindowPaths::FusionWindow::kPanelSuccess;
         EXPECT_EQ(v.Text(success + "/header"), "Merged!");
         EXPECT_EQ(v.Text(success + "/item/name"), "Heavy revolvers");
         // The merge has to use up the three revolvers as well as give the new item, so both
         // counts are checked.
         EXPECT_EQ(Held(v, "revolvers_1"), 0);
         EXPECT_EQ(Held(v, "heavy_revolvers_1"), 1);
         return Json{{"name", v.Text(success + "/item/name")}, {"rarity", v.Text(success + "/item/rarity")}};
       }},
      {39.2, "the hero's upgrade panel asks its price",
       [heroes](const WalkView& v) {
         EXPECT_EQ(v.Text(heroes + "/upgrade/price/softLabel"), "x 500");
         // Tokens held, then tokens asked: 10 saved against a price of 5.
         EXPECT_EQ(v.Text(heroes + "/upgrade/price/heroProgress/label"), "Hero tokens 10/5") << "10 saved";
         return Json{{"soft", v.Text(heroes + "/upgrade/price/softLabel")}};
       }},
      {41.2, "the hero went up a level",
       [heroes](const WalkView& v) {
         EXPECT_EQ(Hero(v, "hero_1").Level, 2);
         // 19850 - 500 = 19350, the amount the purchase of the second hero starts from.
         EXPECT_EQ(v.Amount(CurrencyType::Soft), 19850 - 500);
         EXPECT_EQ(v.Amount(CurrencyType::HeroProgress), 10 - 5);
         EXPECT_EQ(v.Text(heroes + "/heroes/list/cardTemplate_0/levelLabel"), "2/5");
         return Json{{"wallet", Wallet(v)}};
       }},
      {42.5, "the second hero was bought for crystals",
       [heroes](const WalkView& v) {
         EXPECT_TRUE(Hero(v, "hero_2").IsBought);
         // 19350 - 3000 = 16350.
         EXPECT_EQ(v.Amount(CurrencyType::Soft), 19350 - 3000);
         EXPECT_EQ(v.Text(heroes + "/buttons/selectButton/label"), "To battle");
         return Json{{"wallet", Wallet(v)}};
       }},
      {44.8, "the gold skin is offered at the store's price",
       [heroes](const WalkView& v) {
         EXPECT_EQ(v.Text(heroes + "/skins/buttons/buySkinButton/price"), "2,99 $");
         return Json{{"price", v.Text(heroes + "/skins/buttons/buySkinButton/price")}};
       }},
      {46.2, "the store sold the gold skin and the hero wears it",
       [heroes](const WalkView& v) {
         // Owning a skin and wearing it are kept in two places, the skins manager and the hero's
         // state, so each is asked.
         EXPECT_TRUE(v.Get<CL::Heroes::HeroesSkinsManager>()->IsBought("hero_1_gold"));
         EXPECT_EQ(Hero(v, "hero_1").SelectedSkin, "hero_1_gold");
         EXPECT_EQ(v.Text(heroes + "/skins/buttons/selectButton/label"), "Worn");
         return Json{{"skin", Hero(v, "hero_1").SelectedSkin}};
       }},
      {52.0, "the second hero took the battle, which reloaded",
       [](const WalkView& v) {
         EXPECT_EQ(v.Get<CL::Heroes::HeroesManager>()->CurrentHero(), "hero_2");
         EXPECT_TRUE(StageIsLoaded(v.host));
         // The battle began anew with the chosen hero, and the window he was chosen in must not
         // remain over it.
         EXPECT_FALSE(v.Shown(kInventory));
         return Json{{"currentHero", v.Get<CL::Heroes::HeroesManager>()->CurrentHero()}};
       }},
      {74.2, "the frost card is worn in the deck's first place",
       [deck](const WalkView& v) {
         EXPECT_EQ(WornAt(v, EquipmentPlace::Card1), "walk-frost-card");
         // The card's object is named after the item's unique id, so its path also proves which
         // card lies in the place.
         EXPECT_TRUE(v.Shown(deck + "/slots/slot1/card/walk-frost-card"));
         return Json{{"Card1", WornAt(v, EquipmentPlace::Card1)}};
       }},
      {75.2, "two flame cards were enhanced into a rare one",
       [](const WalkView& v) {
         // The rarity is part of the item id: the two common cards vanish under one id and a
         // single card appears under another.
         EXPECT_EQ(Held(v, "taro_flames_common"), 0);
         EXPECT_EQ(Held(v, "taro_flames_rare"), 1);
         return Json{{"wallet", Wallet(v)}};
       }},
      {83.0, "the free chest opened with its prizes",
       [](const WalkView& v) {
         EXPECT_TRUE(v.Shown(std::string(kShop) + "/ChestOpenMany"));
         return Json{{"wallet", Wallet(v)}};
       }},
      {86.5, "before the coin packs, the free chest waits its four hours again",
       [leftBehind](const WalkView& v) {
         (*leftBehind)["wallet"] = Wallet(v);
         EXPECT_EQ(v.Text(std::string(kShopContent) + "coinRect/CoinPacks/Slots/coins_small/cost"), "0,99 $");
         // In milliseconds. Opened about 6 seconds ago, the chest has some 14'394'000 left,
         // between the bounds of 14'340'000 (239 minutes) and 14'400'000 (four hours).
         const int64_t left = v.Get<CL::Shop::ShopManager>()->TimeLeftToOpen("chest_1");
         EXPECT_GT(left, (4 * 60 - 1) * 60'000) << "opened 6 s ago";
         EXPECT_LE(left, 4 * 60 * 60'000);
         const std::string timer = std::string(kShopContent) + "chestsRect/Chests/Slots/chest_1/timer/text";
         // The text drops the seconds: 3 h 59 min 54 s left reads "3h 59m".
         EXPECT_EQ(v.Text(timer), "3h 59m");
         return Json{{"wallet", Wallet(v)}, {"chestTimer", v.Text(timer)}};
       }},
      {88.5, "the store's success paid the coin pack, doubled as its first purchase",
       [leftBehind](const WalkView& v) {
         // The pack's 100 gems twice over. The baseline is the wallet stored at 86.5 s, and the
         // two checks after this one keep it, so each can compare with the same +200.
         EXPECT_EQ(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>() + 200);
         return Json{{"wallet", Wallet(v)}};
       }},
      {90.5, "the store's failure credited nothing",
       [leftBehind](const WalkView& v) {
         // Still +200 from the wallet of 86.5 s: a refused purchase must leave the gems where the
         // successful one put them.
         EXPECT_EQ(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>() + 200);
         return Json{{"wallet", Wallet(v)}};
       }},
      {92.5, "a payment left pending credits nothing yet",
       [leftBehind](const WalkView& v) {
         // The pending payment is settled only later by the script's "CompletePending"; until then
         // the amount has to stay at +200.
         EXPECT_EQ(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>() + 200);
         return Json{{"wallet", Wallet(v)}};
       }},
      {94.5, "the completed payment was credited once",
       [leftBehind](const WalkView& v) {
         // The 200 of the first purchase and a plain 100 for this one, since the doubling applies
         // to the first alone. A second crediting would give +400. The wallet is then stored anew
         // for the checks that follow.
         EXPECT_EQ(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>() + 200 + 100);
         (*leftBehind)["wallet"] = Wallet(v);
         return Json{{"wallet", Wallet(v)}};
       }},
      {97.0, "the crystal pack was bought for gems",
       [leftBehind](const WalkView& v) {
         // Only the direction is checked here: crystals up, gems down against the wallet stored at
         // 94.5 s. The amounts themselves go to the log.
         EXPECT_GT(v.Amount(CurrencyType::Soft), (*leftBehind)["wallet"]["Soft"].get<int64_t>());
         EXPECT_LT(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>());
         (*leftBehind)["wallet"] = Wallet(v);
         return Json{{"wallet", Wallet(v)}};
       }},
      {100.5, "the premium chest was bought for gems and opens",
       [leftBehind](const WalkView& v) {
         EXPECT_TRUE(v.Shown(std::string(kShop) + "/PremiumChestOpen"));
         // Compared with the wallet stored right after the crystal pack, so the fall in gems is
         // this chest's price and not the pack's.
         EXPECT_LT(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>());
         return Json{{"wallet", Wallet(v)}};
       }},
      {109.0, "the HUD's rewarded offer opened the free currency window",
       [leftBehind](const WalkView& v) {
         EXPECT_TRUE(v.Shown(Tests::WindowPaths::FreeHardCurrencyWindow::kWindow));
         (*leftBehind)["wallet"] = Wallet(v);
         (*leftBehind)["offered"] = v.Text(Tests::WindowPaths::FreeHardCurrencyWindow::kPanelPrice);
         return Json{{"wallet", Wallet(v)}, {"offered", (*leftBehind)["offered"]}};
       }},
      {110.2, "the advert paid the free currency once",
       [leftBehind](const WalkView& v) {
         EXPECT_FALSE(v.Shown(Tests::WindowPaths::FreeHardCurrencyWindow::kWindow));
         // The gems the window offered, once: a beast of the base killed meanwhile may drop a gem or a
         // hero token too.
         const int64_t gained = v.Amount(CurrencyType::Hard) - (*leftBehind)["wallet"]["Hard"].get<int64_t>();
         // Drops the one character that stands before the number, so a text such as "+30" gives
         // 30. If the label was missing, the stored text starts with "(none at" and std::stoll
         // throws.
         const int64_t offered = std::stoll((*leftBehind)["offered"].get<std::string>().substr(1));
         EXPECT_GE(gained, offered);
         // The upper bound is what proves a single payment: with 30 offered, a gain of 30 to 59
         // passes and a double payment of 60 fails.
         EXPECT_LT(gained, 2 * offered);
         return Json{{"wallet", Wallet(v)}, {"gained", gained}};
       }},
      {124.6, "walked past the mercenary to the talent dealer, whose window offers a talent",
       [leftBehind](const WalkView& v) {
         EXPECT_TRUE(v.Shown(Tests::WindowPaths::TalentsWindow::kWindow));
         // Level 0 is the starting point; the purchase below is proved by the step to 1.
         EXPECT_EQ(v.Get<CL::Talents::TalentManager>()->Level(), 0);
         (*leftBehind)["wallet"] = Wallet(v);
         return Json{{"wallet", Wallet(v)}};
       }},
      {132.1, "a talent was bought",
       [leftBehind](const WalkView& v) {
         EXPECT_EQ(v.Get<CL::Talents::TalentManager>()->Level(), 1);
         EXPECT_LT(v.Amount(CurrencyType::Soft), (*leftBehind)["wallet"]["Soft"].get<int64_t>());
         return Json{{"wallet", Wallet(v)}};
       }},
      {135.7, "walked on to the wheel, which asks its price",
       [leftBehind](const WalkView& v) {
         const std::string button = Tests::WindowPaths::EquipmentRouletteWindow::kPanelBottomSoftButtonLabel;
         // The rule and the button's text are read separately, so a label that does not follow the
         // manager's price is caught.
         EXPECT_EQ(v.Get<CL::Roulette::RouletteManager>()->GetSoftSpinPrice(), 100);
         EXPECT_EQ(v.Text(button), "Spin <sprite name=Crystall> 100");
         (*leftBehind)["wallet"] = Wallet(v);
         return Json{{"label", v.Text(button)}, {"wallet", Wallet(v)}};
       }},
      {153.5, "the spin was paid, its prize shown and the next one dearer",
       [leftBehind](const WalkView& v) {
         EXPECT_TRUE(v.Shown(Tests::WindowPaths::EquipmentRouletteWindow::kReward));
         EXPECT_EQ(v.Get<CL::Roulette::RouletteManager>()->GetSoftSpinPrice(), 150);
         // Only an upper bound, as the prize need not be crystals: with 1000 before the spin, at
         // most 1000 - 100 + 5000 = 5900 may be left. That the spin took place is shown by the
         // raised price, 150 after 100.
         EXPECT_LE(v.Amount(CurrencyType::Soft), (*leftBehind)["wallet"]["Soft"].get<int64_t>() - 100 + 5000)
             << "paid 100; a crystal prize is at most a pack";
         return Json{{"wallet", Wallet(v)}};
       }},
      {174.0, "the forest boss, back in the base at its hour, fell there and won the first stage",
       [](const WalkView& v) {
         EXPECT_TRUE(v.Shown(Tests::WindowPaths::FinishBattleWindow::kWindow));
         // The finish window is up but the stage is still the first one; the next check expects
         // the second stage's level.
         EXPECT_EQ(StageLevelId(v), "Chapter1_Stage1_Map1");
         return Json{{"level", StageLevelId(v)}};
       }},
      {184.0, "the second stage leaves the first stage's dealers and wheel behind",
       [](const WalkView& v) {
         EXPECT_TRUE(StageIsLoaded(v.host));
         EXPECT_EQ(StageLevelId(v), "Chapter1_Stage2_Map1");
         // Searched for in the world and not on screen, so a trigger that outlived its stage is
         // found even when no window shows it.
         EXPECT_EQ(v.host.World().FindObjectOfType<SL::Battle::UI::Triggers::TalentDealerController>(),
                   nullptr);
         EXPECT_EQ(
             v.host.World().FindObjectOfType<SL::Battle::UI::Triggers::EquipmentRouletteWindowTrigger>(),
             nullptr);
         return Json{{"level", StageLevelId(v)}};
       }},
      {194.58, "the hero stood in the row of saws and died under them",
       [](const WalkView& v) {
         const auto* hero = v.host.World().FindObjectOfType<SL::Battle::Player::PlayerController>();
         const auto* health = hero != nullptr ? hero->BaseHealthCharacteristic() : nullptr;
         EXPECT_NE(health, nullptr);
         // EXPECT_NE only records the failure and goes on, so this return is what keeps a null
         // from being read below. ASSERT_NE cannot serve here, because it returns nothing and the
         // lambda has to return a Json.
         if (health == nullptr) return Json{};
         EXPECT_FALSE(health->IsAlive());
         return Json{{"health", health->Health()}};
       }},
      {196.58, "the revive window offers a way back for crystals",
       [leftBehind](const WalkView& v) {
         EXPECT_TRUE(v.Shown(Tests::WindowPaths::ReviveWindow::kPanelHardButton));
         (*leftBehind)["wallet"] = Wallet(v);
         return Json{{"hard", v.Text(Tests::WindowPaths::ReviveWindow::kPanelHardButtonLabel)},
                     {"wallet", Wallet(v)}};
       }},
      {198.08, "revived, the hero rose and the offer of his death came up with its icon",
       [leftBehind](const WalkView& v) {
         const auto* hero = v.host.World().FindObjectOfType<SL::Battle::Player::PlayerController>();
         // The null test comes first and stops the expression, so a missing hero fails the
         // expectation without being read through.
         EXPECT_TRUE(hero != nullptr && hero->BaseHealthCharacteristic()->IsAlive());
         // Measured from the wallet stored while the revive window was open, so the gems missing
         // are those the revive took.
         EXPECT_LT(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>())
             << "the revive's price";
         EXPECT_TRUE(v.Shown(std::string(kOffer)));
         EXPECT_TRUE(v.Shown(Tests::WindowPaths::BattleHud::kOfferIcon));
         return Json{{"timer", v.Text(Tests::WindowPaths::BattleHud::kOfferIconTimer)},
                     {"wallet", Wallet(v)}};
       }},
      {200.38, "the HUD's offer icon opened the offer at the store's price",
       [leftBehind](const WalkView& v) {
         EXPECT_TRUE(v.Shown(std::string(kOffer) + "/Panel/vampiressPack"));
         const std::string price = v.Text(std::string(kOffer) + "/Panel/buyButton/price");
         EXPECT_EQ(price, "2,99 $");
         (*leftBehind)["wallet"] = Wallet(v);
         return Json{{"title", v.Text(std::string(kOffer) + "/Panel/title")}, {"price", price}};
       }},
      {203.08, "the store sold the offer and its grant was credited once",
       [leftBehind](const WalkView& v) {
         // 250 gems above the wallet stored when the offer was opened. The next check compares
         // with that same wallet, so a second grant on closing the popup would read +500 there.
         EXPECT_EQ(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>() + 250);
         const auto* offer = v.Get<CL::Offer::OfferManager>()->GetOfferState("hero_return_pack");
         EXPECT_TRUE(offer != nullptr && offer->BuyCount == 1);
         EXPECT_FALSE(v.Shown(Tests::WindowPaths::BattleHud::kOfferIcon))
             << "the bought offer's icon is gone";
         const Json shown = PopupTexts(v);
         // Searched for in the dump of the whole array, so neither the tile's position nor
         // characters around the number matter. The dump is printed on failure to show what the
         // popup did hold.
         EXPECT_NE(shown.dump().find("250"), std::string::npos) << shown.dump();
         return Json{{"popup", shown}, {"wallet", Wallet(v)}};
       }},
      {204.58, "closing the popup credited nothing more",
       [leftBehind](const WalkView& v) {
         EXPECT_EQ(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>() + 250);
         return Json{{"wallet", Wallet(v)}};
       }},
      {215.08, "the start window offers day 1",
       [](const WalkView& v) {
         // The equality also rules out the other three marks: day 1 can be claimed and shows
         // neither a timer nor a "taken" sign.
         EXPECT_EQ(DayShows(v, 1), "getButton");
         EXPECT_EQ(DayShows(v, 2), "later");
         return Json{{"day1", DayShows(v, 1)}, {"wallet", Wallet(v)}};
       }},
      {217.58, "day 1 was paid once",
       [](const WalkView& v) {
         EXPECT_EQ(DayShows(v, 1), "taken");
         // With day 1 claimed, day 2 passes from "later" to "timer": it is the next one due, but
         // its wait is not over.
         EXPECT_EQ(DayShows(v, 2), "timer");
         EXPECT_EQ(v.Get<CL::DailyRewards::DailyRewardsStartManager>()->GetNextAvailableDayNumber(), 2);
         return Json{{"wallet", Wallet(v)}};
       }},
      {218.68, "the bar's shop cell opened the shop page with its pack scroll",
       [](const WalkView& v) {
         // Starts at the shop page itself, while kShopContent starts at BattleWindows: the hub's
         // page and the battle's window are two different objects.
         const std::string content = "LootBoxShopWindow/Panel/Scroll/Viewport/Content";
         Json shown = Json::array();
         // Takes the sections whose own flag is on, whatever their parents' state. The list is
         // only logged; cristalRect is the one section that is demanded.
         for (const auto& section : v.ui.Get(content).Children())
           if (section->ActiveSelf()) shown.push_back(section->Name());
         EXPECT_TRUE(v.ui.IsActive(content + "/cristalRect"));
         // Compared with the manager's count and not with a fixed number, so the check survives a
         // change in how many packs can be bought.
         EXPECT_EQ(v.ui.Text(Tests::WindowPaths::MainScreen::kBottomBarShopBadgeCount),
                   std::to_string(v.Get<CL::Shop::ShopManager>()->TotalPackAvailableForPurchase()));
         return Json{{"sections", shown}};
       }},
      {219.58, "the energy counter opened its offer at the definitions' price",
       [leftBehind](const WalkView& v) {
         const std::string offer = Tests::WindowPaths::MainScreen::kUpperPanelEnergyOfferPanel;
         EXPECT_TRUE(v.Shown(offer));
         // The amount and price shown here, 20 for 50, are the ones the next check expects to be
         // credited and paid.
         EXPECT_EQ(v.Text(offer + "/Hard/Amount"), "+20");
         EXPECT_EQ(v.Text(offer + "/Hard/Price"), "50");
         (*leftBehind)["wallet"] = Wallet(v);
         (*leftBehind)["energy"] = v.Get<CL::Energy::EnergyManager>()->Energy();
         return Json{{"views", v.Text(offer + "/Views")},
                     {"energy", v.Text(Tests::WindowPaths::MainScreen::kUpperPanelEnergyAmount)}};
       }},
      {220.08, "twenty energy bought for fifty gems fly in to the counter",
       [leftBehind](const WalkView& v) {
         EXPECT_EQ(v.Amount(CurrencyType::Hard), (*leftBehind)["wallet"]["Hard"].get<int64_t>() - 50);
         // The energy is compared with the value stored half a second earlier, before the
         // purchase, so a changed starting amount does not matter.
         EXPECT_EQ(v.Get<CL::Energy::EnergyManager>()->Energy(), (*leftBehind)["energy"].get<int32_t>() + 20);
         EXPECT_FALSE(v.Shown(Tests::WindowPaths::MainScreen::kUpperPanelEnergyOffer));
         // The flying icon is there for a while only, so this moment has to fall soon after the
         // purchase; set much later, the check would miss it.
         EXPECT_TRUE(v.Shown(Tests::WindowPaths::MainScreen::kUpperPanelEnergyFly0));
         return Json{{"energy", v.Text(Tests::WindowPaths::MainScreen::kUpperPanelEnergyAmount)},
                     {"wallet", Wallet(v)}};
       }},
      {221.58, "what the first start leaves",
       [leftBehind](const WalkView& v) {
         *leftBehind = Holdings(v);
         // The holdings have just replaced the whole object, so helper values such as "offered"
         // are gone and "wallet" is now the one inside Holdings. The tail frames still run after
         // this, and a holding that changed in them would show up as a difference in the second
         // start.
         return *leftBehind;
       }},
  };
  // Makes sense only after the first start has been played with the same `leftBehind`, whose last
  // check fills in what is compared here.
  std::vector<WalkCheck> second = {
      {0.5, "the second start finds everything as it was",
       [leftBehind](const WalkView& v) {
         const Json found = Holdings(v);
         // Compared as indented text, one value to a line, so a failure shows which holding
         // differs. The order of the keys counts too.
         EXPECT_EQ(found.dump(1), leftBehind->dump(1));
         return found;
       }},
      {3.2, "a day later day 2 is due and the free chest's wait is over",
       [](const WalkView& v) {
         EXPECT_EQ(DayShows(v, 1), "taken");
         EXPECT_EQ(DayShows(v, 2), "getButton");
         // Once the wait is over the remaining time is exactly 0 and does not run on below it.
         EXPECT_EQ(v.Get<CL::Shop::ShopManager>()->TimeLeftToOpen("chest_1"), 0);
         return Json{{"wallet", Wallet(v)}};
       }},
      {5.5, "day 2 was paid",
       [leftBehind](const WalkView& v) {
         EXPECT_EQ(v.Get<CL::DailyRewards::DailyRewardsStartManager>()->GetNextAvailableDayNumber(), 3);
         // Compares the three currencies with the first start's final wallet, which the two checks
         // before this one leave untouched. It is then replaced, as the next check needs the
         // wallet after day 2's prizes.
         EXPECT_NE(Wallet(v), (*leftBehind)["wallet"]) << "day 2's prizes";
         (*leftBehind)["wallet"] = Wallet(v);
         return Json{{"wallet", Wallet(v)}};
       }},
      {8.5, "a second claim the same day pays nothing",
       [leftBehind](const WalkView& v) {
         EXPECT_EQ(DayShows(v, 2), "taken");
         EXPECT_EQ(DayShows(v, 3), "timer");
         std::shared_ptr<CL::Rewards::RewardItems> items;
         // Asks the manager directly, past the window, so the refusal is proved in the rules and
         // not just by a hidden button. `items` is only the out parameter the call needs.
         EXPECT_FALSE(v.Get<CL::DailyRewards::DailyRewardsStartManager>()->TryGetTodayReward(items));
         EXPECT_EQ(Wallet(v), (*leftBehind)["wallet"]);
         return Json{{"wallet", Wallet(v)}};
       }},
  };
  // The order is part of the walk: restart.json must follow input.json, on the saves the first
  // start left.
  return {{"input.json", std::move(first)}, {"restart.json", std::move(second)}};
}

}  // namespace HubWalk
}  // namespace TW::RH::Tests::Scripted
