/*
 * Turns game events into analytics events through one table. A row names an event type, the key it
 * is sent under and small functions that filter the event, fill its parameters and change saved
 * state around the sending. Subscribing walks the table and puts one handler per event type on the
 * manager's bus. When an event arrives, its handler finds the rows of that type and runs them in
 * table order, with a parameter list borrowed from the manager's pool. The table and its lookup
 * are built on first use and then stay unchanged, so pointers into them may be kept.
 */
#include "ScenicLogic/Analytics/AnalyticsEventCatalogue.h"

#include <array>
#include <functional>
#include <type_traits>
#include <unordered_map>

#include "Common/EnumNames.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/Container/TypeName.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Subscription/SubscriptionData.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Events/EventCatalogue.h"

namespace TW::RH::ScenicLogic::Analytics {

namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using Params = AnalyticsParams;
using M = AnalyticsManager;

// A row with its event type erased, so that the table is one array and an event finds its rows by type
// instead of every event type walking every row at compile time.
struct ErasedRow {
  // Filled from typeid(E) by the conversion below. RowsOf groups by it, and it is the only record
  // of which type the void pointer given to send must address.
  std::type_index eventType;
  // A view of a string literal in the table, so it needs no owner. It is empty when the row picks
  // its key per event, which is why Keys also reads picks.
  std::string_view key;
  bool toFirebase;
  bool direct;
  bool oncePerRun;
  std::array<std::string_view, 4> picks;
  // Plain function pointers are enough here, because subscribing depends only on the event type,
  // which the template instance already fixes.
  void (*subscribe)(M&);
  void (*unSubscribe)(M&);
  // Casts the pointer back to the row's event type without a check, so it must address an event of
  // eventType. It is a std::function because it carries a copy of the whole Row.
  std::function<void(M&, const void*)> send;
};

// One row: `key`, or `pick` choosing it per event (empty text sends nothing); `when` must hold.
template <class E>
struct Row {
  using Event = E;
  // Ignored as soon as pick is set, even when pick answers with an empty text.
  std::string_view key = {};
  bool toFirebase = true;
  // Chooses the way out in SendRow: SendEvent when true, SendStandard when false.
  bool direct = false;
  // Works on the event type, not on the single row: one row with it puts all rows of that type
  // behind the same HasBeenSent check in Dispatch.
  bool oncePerRun = false;
  // Null lets every event through. It runs first, so the later functions may rely on what it
  // checked; the build of npc_window_closed uses the hero without a test for this reason.
  bool (*when)(M&, const E&) = nullptr;
  // The view must still be valid after build has run, because SendRow copies it into a string only
  // then. The rows here return literals, which always are.
  std::string_view (*pick)(M&, const E&) = nullptr;
  // Before the parameters are built, and after the event has gone.
  void (*before)(M&, const E&) = nullptr;
  // Only appends, as SendRow clears a list before it goes back to the pool. Null sends the key
  // without parameters, as interstitial_done does.
  void (*build)(M&, const E&, Params&) = nullptr;
  // Skipped when the delivery throws, so a counter or flag changed here moves only after the send
  // call has returned.
  void (*after)(M&, const E&) = nullptr;
  // Every key `pick` can choose, for the table's description.
  std::array<std::string_view, 4> picks = {};

  // Being implicit is what lets rows of different event types stand together in one initializer
  // list of ErasedRow.
  operator ErasedRow() const;  // NOLINT(google-explicit-constructor): the table lists rows as they are
};

// The value forms.
std::string Real(double value) {
  // The value is narrowed to float first, so whole numbers are exact only up to 16777216; 16777217
  // reaches FormatReal as 16777216.
  return FormatReal(static_cast<float>(value));
}
std::string Int(int64_t value) {
  // The text is that of a 32-bit number, so callers need to stay within its range: 4294967297
  // keeps only its low 32 bits and becomes "1".
  return std::to_string(static_cast<int32_t>(value));
}
std::string Flag(bool value) {
  return value ? "1" : "0";
}
template <class E>
std::string Name(E value) {
  const std::string_view name = TW::RH::Common::EnumToString(value);
  // An enumerator without a known name gives its number, so an unnamed value 7 is sent as "7" and
  // not as an empty text.
  return name.empty() ? std::to_string(static_cast<std::underlying_type_t<E>>(value)) : std::string(name);
}
void Id(Params& p, const char* key, const std::string& value) {
  p.emplace_back(key, value);
}

// The window data records the window names come from.
using WindowDataTypes = TW::RH::Common::TypeList<
    SL::Battle::Types::AchievementsWindowData, SL::Battle::Types::AngelWindowData,
    SL::Battle::Types::BattlePassWindowData, SL::Battle::Types::CommonShopWindowData,
    SL::Battle::Types::DailyQuestsWindowData, SL::Battle::Types::DailyRewardsRegularWindowData,
    SL::Battle::Types::DailyRewardsStartWindowData, SL::Battle::Types::DemonWindowData,
    SL::Battle::Types::DungeonEnterWindowData, SL::Battle::Types::DungeonRestartWindowData,
    SL::Battle::Types::EngineerWindowData, SL::Battle::Types::EquipmentRouletteWindowData,
    SL::Battle::Types::FakeMultiplayerWindowData, SL::Battle::Types::FestivalAchievementsWindowData,
    SL::Battle::Types::FinishBattleWindowData, SL::Battle::Types::FortuneTellerWindowData,
    SL::Battle::Types::FreeHardCurrencyWindowData, SL::Battle::Types::FusionWindowData,
    SL::Battle::Types::GameModesWindowData, SL::Battle::Types::InventoryData,
    SL::Battle::Types::LevelUpWindowData, SL::Battle::Types::LocationMapWindowData,
    SL::Battle::Types::LootBoxWindowData, SL::Battle::Types::MercenaryAltarBannerWindowData,
    SL::Battle::Types::MercenaryAltarWindowData, SL::Battle::Types::MercenaryWindowData,
    SL::Battle::Types::MergePackWindowData, SL::Battle::Types::MobsWaveEnterWindowData,
    SL::Battle::Types::PauseWindowData, SL::Battle::Types::RateUsBattleWindowData,
    SL::Battle::Types::RecurringEventsAchievementsWindowData, SL::Battle::Types::ReviveWindowData,
    SL::Battle::Types::SettingsWindowData, SL::Battle::Types::ShopSpawnWindowData,
    SL::Battle::Types::StarterPackBattleWindowData, SL::Battle::Types::SubscriptionWindowData,
    SL::Battle::Types::TalentsWindowData>;

// Builds the lookup from a window record's type to the name sent for it. The argument is passed
// only for its list of types: the fold below calls add one time for each of them.
template <class... T>
std::unordered_map<std::type_index, std::string> MakeWindowNames(TW::RH::Common::TypeList<T...>) {
  std::unordered_map<std::type_index, std::string> names;
  const auto add = [&names](std::type_index type, std::string_view typeName) {
    std::string name(typeName);
    // Cuts every "WindowData", which is 10 characters long: "FusionWindowData" becomes "Fusion".
    // "InventoryData" does not contain it and stays whole. Renaming a record type therefore
    // changes the name that is sent for its window.
    for (size_t at = name.find("WindowData"); at != std::string::npos; at = name.find("WindowData"))
      name.erase(at, 10);
    // Keeps the first name when a type is listed twice, so a repeated entry in WindowDataTypes
    // changes nothing.
    names.emplace(type, std::move(name));
  };
  (add(typeid(T), CL::Container::SimpleTypeName<T>()), ...);
  return names;
}

// "resist_1" ... for the entries of a table: the entry's key, in table order.
void AddResists(Params& p, const CL::ResistSystem::ResistTable& table, std::string_view prefix) {
  // Numbering starts again at 1 in each call. The resist and weakness lists of one boss do not
  // clash because each call has its own prefix. An empty table adds no parameter.
  int32_t position = 1;
  for (const auto& entry : table) p.emplace_back(fmt::format("{}_{}", prefix, position++), entry.first);
}

void AddMatches(Params& p, const std::vector<CL::ResistSystem::ResistWeaponMatchParams>& matches,
                std::string_view prefix) {
  for (const auto& match : matches) {
    // The key holds both the prefix and the id: with the prefix "weakness" and an id printed as
    // "fire" it is "weakness_fire_equipment_match".
    const std::string key = fmt::format("{}_{}_equipment_match", prefix, match.ResistId);
    if (match.MatchedEquipment.empty()) {
      // A resist with no matching item is still reported, so it can be told apart from one that
      // was not in the list at all.
      p.emplace_back(key, "none");
      continue;
    }
    // Several matched items keep one key each; the fan-out gives the repeats "_2", "_3", ...
    for (const auto& item : match.MatchedEquipment) p.emplace_back(key, item);
  }
}

// Shared by the five push rows, so that their parameter names cannot drift apart.
void AddPush(Params& p, const std::string& id, const std::string& time) {
  p.emplace_back("push_id", id);
  p.emplace_back("push_time", time);
}

}  // namespace

// The table. Handlers read the manager's collaborators directly.
struct AnalyticsCatalogueTable {
  // Builds the table on the first call and hands out the same one afterwards. RowsOf keeps
  // pointers to its elements, so it has to stay constant: growing or reordering it later would
  // break them.
  static const auto& Get() {
    using BL = CL::BattleLogic::Events::MonsterKilledEvent;
    // Each Row converts to an ErasedRow here. The order matters where a type has more than one
    // row: GameLoaded, LifetimeEvent and MercenaryUpgradedEvent have two each, run from top to
    // bottom. A new row is enough to get its event subscribed and sent, since subscribing walks
    // this same table.
    static const std::vector<ErasedRow> table{
        // ---- session, start-up and storage
        Row<CL::Account::Events::GameStartedEvent>{
            .key = "am_session_start",
            .oncePerRun = true,
            .build = [](M& m, const auto&,
                        Params& p) { p.emplace_back("session_number", Int(m.state_->SessionNumber)); },
            .after = [](M& m, const auto&) { ++m.state_->SessionNumber; }},
        Row<SL::GameLoaded>{
            .key = "am_session_loading_time",
            .toFirebase = false,
            .oncePerRun = true,
            .build =
                [](M& m, const SL::GameLoaded& e, Params& p) {
                  // Divides by 1000 as a double, so 2500 gives 2.5 and the fraction is kept.
                  p.emplace_back("time", FormatDouble(static_cast<double>(e.LoadingTime.value) / 1000.0));
                  // The row am_session_start sends the number first and raises it afterwards. With
                  // 0 saved it carries 0 and leaves 1, so a GameLoaded that follows in the same
                  // run carries 1 here.
                  p.emplace_back("session_number", Int(m.state_->SessionNumber));
                }},
        Row<SL::GameLoaded>{.key = {},
                            .oncePerRun = true,
                            .pick = [](M& m, const SL::GameLoaded&) -> std::string_view {
                              // Sees the number already raised when am_session_start came first.
                              // Anything up to 1 counts as the first session; 3, 4 and everything
                              // above 5 pick no key, so nothing is sent for them.
                              const int32_t session = m.state_->SessionNumber;
                              if (session <= 1) return "first_session_loading_end";
                              if (session == 2) return "second_session_loading_end";
                              if (session == 5) return "fifth_session_loading_end";
                              return {};
                            },
                            .picks = {{"first_session_loading_end", "second_session_loading_end",
                                       "fifth_session_loading_end"}}},
        Row<CL::TimeManagement::Events::LifetimeEvent>{
            .key = "rh_lifetime_min",
            .build =
                [](M& m, const CL::TimeManagement::Events::LifetimeEvent& e, Params& p) {
                  p.emplace_back("time", Real(static_cast<double>(e.Minutes)));
                  // Read from the saved state at the time of sending, while both durations come
                  // with the event.
                  p.emplace_back("session_number", Int(m.state_->SessionNumber));
                  p.emplace_back("session_duration", Real(static_cast<double>(e.SessionDurationMinutes)));
                }},
        Row<CL::TimeManagement::Events::LifetimeEvent>{
            .key = "FB_long_lifetime",
            .direct = true,
            .when =
                [](M& m, const CL::TimeManagement::Events::LifetimeEvent& e) {
                  // The saved flag limits this to a single sending across runs. The comparison is
                  // "at least", so a count of minutes that jumps over the limit still triggers it.
                  return e.Minutes >= M::kLongLifetimeMinutes && !m.state_->LifeTime500_Sended;
                },
            .after =
                [](M& m, const auto&) {
                  // Raised only after SendEvent has returned. If that throws, the flag stays down
                  // and the next LifetimeEvent past the limit tries again.
                  m.state_->LifeTime500_Sended = true;
                  // Saves right away instead of leaving the raised flag to a later save; if it
                  // were lost, a later run would send the event again.
                  m.Save();
                }},
        Row<SL::Loader::SaveDeserializationErrorEvent>{
            .key = "save_deserialization_error",
            .build = [](M&, const auto& e, Params& p) { Id(p, "error_message", e.Message); }},
        Row<SL::MemoryManagement::Events::NotEnoughDiskSpaceToSaveState>{
            .key = "not_enough_disk_space_to_save_state",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("memory", Real(e.CurrentMemory)); }},
        Row<CL::FreeDiskSpaceEvent>{.key = "disk_space",
                                    .build =
                                        [](M&, const auto& e, Params& p) {
                                          // Both sizes go through Int, so they must be given in a
                                          // unit that keeps them within 32 bits.
                                          p.emplace_back("available_space", Int(e.AvailableSpace));
                                          p.emplace_back("total_space", Int(e.TotalSpace));
                                        }},
        Row<CL::DownloadSpeedEvent>{.key = "download_speed",
                                    .build =
                                        [](M&, const auto& e, Params& p) {
                                          Id(p, "filename", e.Filename);
                                          p.emplace_back("download_time_sec",
                                                         FormatDouble(e.DownloadingTimeSec));
                                        }},
        // ---- purchases
        Row<CL::Advertisement::Events::PaymentAttempt>{.key = "payment_attempt",
                                                       .build =
                                                           [](M&, const auto& e, Params& p) {
                                                             Id(p, "item_id", e.ItemId);
                                                             Id(p, "item_name", e.ItemName);
                                                             Id(p, "price", e.Price);
                                                             // Taken from the event as it stands, while
                                                             // am_payment_completed reads the saved counter.
                                                             Id(p, "payment_number", e.PaymentNumber);
                                                             p.emplace_back("internet_connection",
                                                                            Flag(e.HasInternetConnection));
                                                           }},
        Row<CL::Shop::Events::InAppPurchaseCompletedEvent>{
            .key = "am_payment_completed",
            .before = [](M& m, const auto&) { ++m.state_->PaymentNumber; },
            .build =
                [](M& m, const CL::Shop::Events::InAppPurchaseCompletedEvent& e, Params& p) {
                  // May be null. The event is then still sent, with an empty id, name and price,
                  // so the purchase is counted all the same.
                  const auto* product = e.Iap.StoreEntity;
                  p.emplace_back("item_id", product ? product->analyticsIndex_ : std::string(), true);
                  Id(p, "item_name", product ? product->ID() : std::string());
                  Id(p, "price", product ? M::CleanPrice(product->DefaultStorePrice()) : std::string());
                  // The counter was raised in before, so it includes this purchase: with 0 saved,
                  // the first one is sent as 1. Raising it in after would make each number one
                  // lower.
                  p.emplace_back("payment_number", Int(m.state_->PaymentNumber));
                },
            .after =
                [](M& m, const CL::Shop::Events::InAppPurchaseCompletedEvent& e) {
                  const auto* product = e.Iap.StoreEntity;
                  // Reported separately and after the event itself, so it is not reached when that
                  // delivery throws. It identifies the product by productStoreId_, while the event
                  // uses analyticsIndex_ and ID(); without a product the id is empty.
                  m.SendRevenue(product ? product->productStoreId_ : std::string(),
                                static_cast<float>(e.Iap.Currency), e.Iap.TransactionId, e.Iap.CurrencyCode,
                                e.Iap.ProductReceipt);
                }},
        Row<CL::Shop::Events::InAppPurchaseFailedEvent>{
            .key = "am_payment_failed",
            .toFirebase = false,
            .build =
                [](M&, const CL::Shop::Events::InAppPurchaseFailedEvent& e, Params& p) {
                  // Has the same fallback as a completed purchase: no product gives empty texts. A
                  // missing error message is sent as an empty one too, so the failure itself is
                  // never dropped here.
                  const auto* product = e.Iap.StoreEntity;
                  p.emplace_back("item_id", product ? product->analyticsIndex_ : std::string(), true);
                  Id(p, "item_name", product ? product->ID() : std::string());
                  Id(p, "error_message", e.Iap.ErrorMessage.value_or(std::string()));
                }},
        Row<CL::SubscriptionEvent>{.key = "subscription",
                                   .build =
                                       [](M&, const CL::SubscriptionEvent& e, Params& p) {
                                         // An event without a subscription record is sent with an
                                         // empty plan.
                                         Id(p, "subscription_plan",
                                            e.SubscriptionData ? e.SubscriptionData->analyticsIndex_
                                                               : std::string());
                                       }},
        // ---- advertising
        Row<CL::Advertisement::Events::RewardedAdComplete>{
            .key = "rewarded_done",
            .build =
                [](M&, const auto& e, Params& p) {
                  Id(p, "placement", e.Placement);
                  // Enumerator names are sent, so renaming a value of either enum changes what
                  // analytics receive.
                  p.emplace_back("placement_type", Name(e.AdvertisingPlacementType));
                  p.emplace_back("reward_type", Name(e.RewardType));
                  p.emplace_back("amount", Real(static_cast<double>(e.Amount)));
                }},
        Row<CL::Advertisement::Events::InterstitialAdComplete>{.key = "interstitial_done"},
        Row<CL::AppOpen::ShowAppOpenEvent>{.key = "app_open_done"},
        Row<CL::Advertisement::Events::RewardedGameHudEvent>{
            .key = "rewarded_game_hud",
            .build =
                [](M&, const auto& e, Params& p) {
                  p.emplace_back("result_state", Name(e.PlayerActionOnReward));
                  p.emplace_back("type_of_currency", Name(e.CurrencyType));
                  p.emplace_back("amount", Real(static_cast<double>(e.Amount)));
                }},
        Row<CL::Advertisement::Events::AdsWatchedEvent>{
            .pick = [](M&, const CL::Advertisement::Events::AdsWatchedEvent& e) -> std::string_view {
              // Only exact counts match: 10 sends rh_10_ads_watched and 11 sends nothing. A count
              // that went from 9 straight to 11 would miss the first mark, so this relies on an
              // event for each single step.
              switch (e.Count) {
                case 10:
                  return "rh_10_ads_watched";
                case 25:
                  return "rh_25_ads_watched";
                case 50:
                  return "rh_50_ads_watched";
                case 100:
                  return "rh_100_ads_watched";
                default:
                  // The empty key makes SendRow stop before any parameter is built.
                  return {};
              }
            },
            .picks = {{"rh_10_ads_watched", "rh_25_ads_watched", "rh_50_ads_watched", "rh_100_ads_watched"}}},
        Row<SL::MemoryManagement::Events::NotEnoughRamToShowAds>{
            .key = "not_enough_ram_to_show_ads",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("memory", Real(e.CurrentMemory)); }},
        Row<SL::MemoryManagement::Events::NotEnoughDiskSpaceToLoadAds>{
            .key = "not_enough_disk_space_to_load_ads",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("memory", Real(e.CurrentMemory)); }},
        // ---- hero, battle and windows
        Row<CL::BattleLogic::Events::PlayerDeath>{
            .key = "am_gameplay_death",
            .toFirebase = false,
            .build = [](M&, const auto& e, Params& p) { Id(p, "source", e.EnemyId); }},
        Row<CL::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent>{
            .key = "characteristic_level_up",
            .build =
                [](M&, const auto& e, Params& p) {
                  p.emplace_back("characteristic_name", Name(e.Type));
                  p.emplace_back("upgrade_level", Int(e.Level));
                }},
        Row<SL::Battle::Abilities::StartUltimateAbility>{.key = "activate_ultimate"},
        Row<BL>{.pick = [](M&, const BL& e) -> std::string_view {
                  // The boss test stands first, so a boss that also has RegisterAnalyticsEvent set
                  // is sent only as boss_killed. Other monsters are sent just when the event asks
                  // for it; the rest end here with an empty key.
                  if (e.IsBoss) return "boss_killed";
                  if (e.RegisterAnalyticsEvent) return "monster_killed";
                  return {};
                },
                .build = [](M&, const BL& e, Params& p) { Id(p, "monster_name", e.Name); },
                .picks = {{"boss_killed", "monster_killed"}}},
        Row<CL::ResistSystem::ResistibleBossEncounterFinishedEvent>{
            .key = "resistible_boss_encounter_finished",
            .direct = true,
            .build =
                [](M&, const CL::ResistSystem::ResistibleBossEncounterFinishedEvent& e, Params& p) {
                  Id(p, "boss_id", e.BossId);
                  p.emplace_back("is_win", Flag(e.IsWin));
                  AddResists(p, e.ResistsParams.Resistance, "resist");
                  AddResists(p, e.ResistsParams.Weakness, "weakness");
                  // The matches are keyed by resist id and not by position, so their order need
                  // not agree with the numbered lists above.
                  AddMatches(p, e.ResistsWeaponMatches, "resist");
                  AddMatches(p, e.WeaknessesWeaponMatches, "weakness");
                }},
        Row<SL::Battle::BattleShowWindowEvent>{
            .key = "am_open_window",
            .toFirebase = false,
            .build =
                [](M& m, const SL::Battle::BattleShowWindowEvent& e, Params& p) {
                  // A window record that is missing from WindowDataTypes, or no record at all,
                  // gives an empty name; the event is still sent with the balances.
                  p.emplace_back("window_name", AnalyticsEventCatalogue::WindowName(e.windowData));
                  // Balance takes an index. In this table 0 fills the crystal parameters, 1 the
                  // hard and gold currency ones and 2 the hero's souls; a new row has to keep
                  // these pairs.
                  p.emplace_back("crystal_currency_balance", Real(static_cast<double>(m.Balance(0))));
                  p.emplace_back("hard_currency_balance", Real(static_cast<double>(m.Balance(1))));
                }},
        Row<SL::Battle::BattleHiddenActiveWindowEvent>{
            .key = "npc_window_closed",
            .when = [](M& m,
                       const auto&) { return m.battleManager_ && m.battleManager_->Player() != nullptr; },
            .build =
                [](M& m, const SL::Battle::BattleHiddenActiveWindowEvent& e, Params& p) {
                  using CL::BattleLogic::UpgradeStats::UpgradeType;
                  // The condition above has just checked the battle manager and the hero, so
                  // neither is tested again. Loosening that condition would make this line
                  // dereference null.
                  const auto& hero = *m.battleManager_->Player();
                  // The event may come without a type. The name is then empty, and the hero's
                  // numbers are sent all the same.
                  p.emplace_back("window_name", e.windowDataType
                                                    ? AnalyticsEventCatalogue::WindowName(*e.windowDataType)
                                                    : std::string());
                  const auto& damage = hero.ProjectileDamageCharacteristic();
                  // The characteristic may be null, as may the one for health below. A missing one
                  // is sent as 0 and not left out, so the set of parameters is the same for each
                  // closed window.
                  p.emplace_back("hero_attack", Real(damage ? damage->CurrentDamage : 0.0f));
                  p.emplace_back("hero_attack_zone",
                                 Real(hero.GetCurrentStatValue(UpgradeType::AttackRange)));
                  p.emplace_back("hero_current_hp", Real(hero.Health()));
                  const auto& health = hero.HealthCharacteristic();
                  p.emplace_back("hero_max_hp", Real(health ? health->MaxHealth() : 0.0f));
                  p.emplace_back("hero_attack_speed",
                                 Real(hero.GetCurrentStatValue(UpgradeType::AttackSpeed)));
                  p.emplace_back("hero_crit_chance",
                                 Real(hero.GetCurrentStatValue(UpgradeType::CriticalChance)));
                  p.emplace_back("hero_souls", Real(static_cast<double>(m.Balance(2))));
                  // Follows the same rule: with no currency manager to ask, the size is sent as 0.
                  p.emplace_back(
                      "hero_souls_bag_size",
                      Real(m.currencyManager_
                               ? static_cast<double>(m.currencyManager_->MaxHeroProgressCurrencyAmount())
                               : 0.0));
                  // The same balance that am_open_window sends as crystal_currency_balance, here
                  // under another key.
                  p.emplace_back("current_crystals", Real(static_cast<double>(m.Balance(0))));
                }},
        Row<CL::OfferWindowShowedEvent>{
            .key = "offer_window_showed",
            .build = [](M&, const auto& e, Params& p) { Id(p, "offer_window_name", e.WindowName); }},
        // ---- currency, items, loot and shop
        Row<::TamberWorks::CrystalCurrencyCollectedEvent>{
            .key = "crystal_currency_collected",
            .build =
                [](M& m, const ::TamberWorks::CrystalCurrencyCollectedEvent& e, Params& p) {
                  Id(p, "source", e.Source());
                  p.emplace_back("amount", Real(static_cast<double>(e.Amount())));
                  // The balance is asked for while the event is being handled and is not part of
                  // it. Whether it already includes the amount above depends on the moment at
                  // which the event is raised.
                  p.emplace_back("current_balance", Real(static_cast<double>(m.Balance(0))));
                }},
        Row<::TamberWorks::GoldCurrencyCollectedEvent>{
            .key = "gold_currency_collected",
            .build =
                [](M& m, const ::TamberWorks::GoldCurrencyCollectedEvent& e, Params& p) {
                  Id(p, "source", e.Source());
                  p.emplace_back("amount", Real(static_cast<double>(e.Amount())));
                  // Gold uses index 1, the balance that am_open_window sends as
                  // hard_currency_balance.
                  p.emplace_back("current_balance", Real(static_cast<double>(m.Balance(1))));
                }},
        Row<CL::CraftFusedEvent>{.key = "craft_fused",
                                 .build = [](M&, const auto& e, Params& p) { Id(p, "item_id", e.ItemID); }},
        Row<CL::ItemUpgradedEvent>{.key = "item_upgraded",
                                   .build =
                                       [](M&, const auto& e, Params& p) {
                                         Id(p, "item_id", e.ItemID);
                                         p.emplace_back("upgrade_level", Int(e.UpgradeLevel));
                                       }},
        Row<CL::ItemDismantledEvent>{
            .key = "item_dismantled",
            .build = [](M&, const auto& e, Params& p) { Id(p, "item_id", e.ItemID); }},
        Row<SL::Battle::ItemDroppedEvent>{.key = "item_dropped",
                                          .build =
                                              [](M&, const auto& e, Params& p) {
                                                Id(p, "item_id", e.ItemID);
                                                p.emplace_back("count", Int(e.Count));
                                              }},
        Row<SL::Battle::LootBoxOpenedEvent>{.key = "lootbox_opened",
                                            .build =
                                                [](M&, const auto& e, Params& p) {
                                                  Id(p, "lootbox_id", e.LootBoxID);
                                                  p.emplace_back("open_type", Name(e.OpenedType));
                                                }},
        Row<CL::NpcSummonedEvent>{.key = "npc_summoned",
                                  .build = [](M&, const auto& e, Params& p) { Id(p, "npc_id", e.NpcID); }},
        Row<CL::RouletteRolledEvent>{.key = "roulette_rolled",
                                     .build =
                                         [](M&, const auto& e, Params& p) {
                                           p.emplace_back("cost", Real(static_cast<double>(e.Cost)));
                                           Id(p, "item_id", e.ItemId);
                                         }},
        Row<::TamberWorks::MapOfferCurrencyExchangeSuccessEvent>{.key =
                                                                     "map_offer_currency_exchange_success"},
        // ---- heroes, talents and mercenaries
        Row<CL::Heroes::Events::HeroBoughtEvent>{
            .key = "hero_received",
            .build = [](M&, const auto& e, Params& p) { Id(p, "hero_name", e.HeroId); }},
        Row<CL::Heroes::Events::HeroUpgradedEvent>{.key = "hero_upgraded",
                                                   .build =
                                                       [](M&, const auto& e, Params& p) {
                                                         Id(p, "hero_name", e.HeroId);
                                                         p.emplace_back("hero_level", Int(e.HeroLevel));
                                                         p.emplace_back("price", Int(e.SoftPrice));
                                                       }},
        Row<CL::TalentsUpgradedEvent>{.key = "talents_upgraded",
                                      .build =
                                          [](M&, const auto& e, Params& p) {
                                            p.emplace_back("talent_system_level", Int(e.LevelsSum));
                                            p.emplace_back("talent_type", Name(e.TalentType));
                                            p.emplace_back("talent_type_level", Int(e.TypeLevel));
                                          }},
        Row<CL::BattleLogic::Mercenary::Events::MercenaryCollectedEvent>{
            .key = "mercenary_crystals_get",
            .build =
                [](M& m, const CL::BattleLogic::Mercenary::Events::MercenaryCollectedEvent& e, Params& p) {
                  p.emplace_back("received_crystals", Real(static_cast<double>(e.Amount)));
                  Id(p, "mercenary_id", e.Id);
                  // The event has the id but not the level, so the level is looked up in the
                  // manager. With no manager, or no state for that id, it is sent as 0.
                  const auto* mercenary =
                      m.mercenaryManager_ ? m.mercenaryManager_->GetMercenaryStateByType(e.Id) : nullptr;
                  p.emplace_back("upgrade_level", Int(mercenary ? mercenary->CurrentLevel : 0));
                  Id(p, "from", e.From);
                }},
        Row<CL::BattleLogic::Mercenary::Events::MercenaryUpgradedEvent>{
            .key = "mercenary_level_up",
            .build =
                [](M&, const CL::BattleLogic::Mercenary::Events::MercenaryUpgradedEvent& e, Params& p) {
                  Id(p, "mercenary_id", e.Id);
                  // Here the state comes with the event, so no lookup is needed; a null state
                  // gives level 0.
                  p.emplace_back("upgrade_level", Int(e.MercenaryState ? e.MercenaryState->CurrentLevel : 0));
                }},
        Row<CL::BattleLogic::Mercenary::Events::MercenaryUpgradedEvent>{
            .key = "mercenary_status_changed",
            .when = [](M&, const auto& e) { return e.IsMaxUpgrade; },
            .build =
                [](M&, const auto& e, Params& p) {
                  // This row comes on top of mercenary_level_up and after it: an upgrade with
                  // IsMaxUpgrade set sends both events, any other upgrade only the first.
                  Id(p, "mercenary_id", e.Id);
                  p.emplace_back("moved_to_altar", Flag(e.MovedToAltar));
                }},
        Row<CL::BattleLogic::Mercenary::Events::MercenariesAltarUpgradedEvent>{
            .key = "mercenary_hub_level_up",
            .build =
                [](M&, const auto& e, Params& p) {
                  p.emplace_back("upgrade_type", Name(e.UpgradeType));
                  p.emplace_back("level", Int(e.UpgradedLevel));
                }},
        // ---- quests, achievements, battle pass and daily rewards
        Row<CL::DailyQuests::Events::DailyQuestCompletedEvent>{.key = "everyday_quest_completed",
                                                               .build =
                                                                   [](M&, const auto& e, Params& p) {
                                                                     Id(p, "quest_id", e.QuestId);
                                                                     p.emplace_back("exp", Int(e.Experience));
                                                                   }},
        Row<SL::Battle::AchieveCompletedEvent>{.key = "achieve_completed",
                                               .build =
                                                   [](M&, const auto& e, Params& p) {
                                                     Id(p, "achieve_name", e.AchieveName);
                                                     p.emplace_back("level",
                                                                    Real(static_cast<double>(e.Level)));
                                                   }},
        Row<CL::LinearQuestCompletedEvent>{
            .key = "linear_quest_completed",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("quest_number", Int(e.Number)); }},
        Row<CL::LocalQuests::Events::StartLocalQuestEvent>{
            .key = "local_quest_taked",
            .build = [](M&, const auto& e, Params& p) { Id(p, "quest_id", e.QuestId); }},
        Row<CL::LocalQuests::Events::CompleteLocalQuestEvent>{
            .key = "local_quest_completed",
            .build = [](M&, const auto& e, Params& p) { Id(p, "quest_id", e.QuestId); }},
        Row<CL::BattlePass::Events::BattlePassLevelGotEvent>{
            .key = "battle_pass_level_got",
            .build =
                [](M&, const auto& e, Params& p) {
                  p.emplace_back("battlePass_level", Int(e.Level));
                  p.emplace_back("have_BattlePass", Flag(e.IsPremiumSeason));
                }},
        Row<CL::BattlePass::Events::BattlePassRewardReceivedEvent>{
            .key = "battle_pass_reward_received",
            .build =
                [](M&, const auto& e, Params& p) {
                  // Reward indexes start at 0 and the sent level at 1, so index 0 gives 1 and
                  // index 9 gives 10. That leaves 0 free for an event without a reward.
                  p.emplace_back("battlePass_reward_level", Int(e.Reward ? e.Reward->Index() + 1 : 0));
                  p.emplace_back("is_free_reward", Flag(e.IsFreeReward));
                  p.emplace_back("have_BattlePass", Flag(e.IsPremium));
                }},
        Row<CL::DailyRewards::Events::DailyRewardReceivedEvent>{
            .key = "daily_reward_received",
            .build =
                [](M&, const auto& e, Params& p) {
                  p.emplace_back("day_count", Int(e.DayCount));
                  p.emplace_back("day_number", Int(e.DayNumber));
                }},
        // ---- arena
        Row<CL::ArenaFightEndedEvent>{.key = "arena_fight_ended",
                                      .build =
                                          [](M&, const auto& e, Params& p) {
                                            p.emplace_back("result", Flag(e.HasPlayerWin));
                                            Id(p, "enemy_hero", e.AssetName);
                                          }},
        Row<CL::ArenaLeaderboardStatusEvent>{.key = "arena_leaderboard_status",
                                             .build =
                                                 [](M&, const auto& e, Params& p) {
                                                   p.emplace_back("rating", Int(e.Rating));
                                                   p.emplace_back("leaderboard_place",
                                                                  Int(e.LeaderboardPlace));
                                                 }},
        Row<CL::ArenaRewardReceivedEvent>{
            .key = "arena_reward_received",
            .build = [](M&, const auto& e,
                        Params& p) { p.emplace_back("rating_of_reward", Int(e.RatingOfReward)); }},
        Row<CL::TimeManagement::Events::ArenaLifetimeEvent>{
            .key = "arena_playtime_min",
            .build = [](M&, const auto& e,
                        Params& p) { p.emplace_back("time", Real(static_cast<double>(e.Minutes))); }},
        // ---- dungeons, mob waves and the world
        Row<CL::Dungeons::Events::StartDungeonBattleEvent>{
            .key = "dungeon_entered",
            .build = [](M&, const auto& e, Params& p) { Id(p, "dungeon_name", e.DungeonId); }},
        Row<CL::Dungeons::Events::CompleteDungeonBattleEvent>{
            .key = "dungeon_completed",
            .build = [](M&, const auto& e, Params& p) { Id(p, "dungeon_name", e.DungeonId); }},
        Row<CL::Dungeons::Events::FailDungeonBattleEvent>{.key = "dungeon_death",
                                                          .build =
                                                              [](M&, const auto& e, Params& p) {
                                                                Id(p, "dungeon_name", e.DungeonId);
                                                                Id(p, "source", e.Source);
                                                              }},
        Row<CL::GameModes::MobsWave::MobsWaveWinWindowClosedEvent>{.key = "mob_waves_win_window_closed",
                                                                   .build =
                                                                       [](M&, const auto& e, Params& p) {
                                                                         Id(p, "result", e.Result);
                                                                         p.emplace_back("rv_done",
                                                                                        Flag(e.RvDone));
                                                                       }},
        Row<CL::GameModes::MobsWave::MobsWaveDefeatEvent>{
            .key = "mob_waves_defeat",
            .build =
                [](M&, const auto& e, Params& p) {
                  p.emplace_back("rv_done", Flag(e.RvDone));
                  p.emplace_back("wave_level", Int(e.WaveLevel));
                  p.emplace_back("wave_number", Int(e.WaveIndex));
                  p.emplace_back("wave_progress", Real(e.WaveProgress));
                }},
        Row<SL::Battle::OpenGate>{.key = "gate_opened",
                                  .build = [](M&, const auto& e, Params& p) { Id(p, "gate_name", e.Name); }},
        Row<CL::BreakableObjects::Events::BreakableObjectDestroyedEvent>{
            .key = "breakable_object_destroyed",
            .build = [](M&, const auto& e, Params& p) { Id(p, "object_id", e.BreakableObjectId); }},
        Row<::TamberWorks::MapLocationTeleportEvent>{
            .key = "on_map_location_teleported",
            .build = [](M&, const auto& e, Params& p) { Id(p, "location_type", e.LocationType); }},
        Row<CL::Chapters::Events::ChapterChangedEvent>{
            .key = "chapter_changed",
            .build = [](M&, const auto& e, Params& p) { Id(p, "chapter_id", e.ChapterId); }},
        // ---- festivals and recurring events
        Row<CL::Festivals::StartFestivalMiniGameEvent>{
            .pick = [](M&, const CL::Festivals::StartFestivalMiniGameEvent& e) -> std::string_view {
              using Type = CL::Festivals::MiniGameType;
              // Each kind of mini game has its own key, and a kind not tested here sends nothing.
              // A new kind needs a line here and its key in picks below, or Keys will not list it.
              if (e.MiniGameType == Type::Pinata) return "festival_pinata_start";
              if (e.MiniGameType == Type::HideAndSeek) return "festival_hide_and_seek_start";
              return {};
            },
            .picks = {{"festival_pinata_start", "festival_hide_and_seek_start"}}},
        Row<CL::Festivals::CompleteFestivalPinataMiniGameEvent>{
            .key = "festival_pinata_end_action",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("result", Name(e.Type)); }},
        Row<CL::Festivals::CompleteFestivalHideAndSeekStageEvent>{
            .key = "festival_hideandseek_action",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("result", Int(e.StageIndex)); }},
        Row<CL::Festivals::CompleteFestivalHideAndSeekEvent>{.key = "festival_hide_and_seek_end_action"},
        Row<CL::Festivals::GetFestivalCurrencyEvent>{.key = "festival_currency_source",
                                                     .build =
                                                         [](M&, const auto& e, Params& p) {
                                                           p.emplace_back(
                                                               "count", Real(static_cast<double>(e.Amount)));
                                                           Id(p, "source", e.Source);
                                                         }},
        Row<CL::Festivals::GetFestivalAchievementEvent>{
            .key = "festival_tasks_complete",
            .build = [](M&, const auto& e, Params& p) { Id(p, "task_id", e.Id); }},
        Row<CL::Festivals::FestivalExchangedEvent>{
            .key = "festival_exchange_complete",
            .build = [](M&, const auto& e, Params& p) { Id(p, "exchange_id", e.ExchangeId); }},
        Row<CL::Festivals::FestivalMilestoneReachedEvent>{
            .key = "festival_milestone_complete",
            .build = [](M&, const auto& e, Params& p) { Id(p, "milestone_id", e.MilestoneRewardId); }},
        Row<CL::RecurringInGameEvents::StartRecurringInGameEventTask>{
            .key = "regular_event_task_start",
            .build = [](M&, const auto& e, Params& p) { Id(p, "task_id", e.TaskId); }},
        Row<CL::RecurringInGameEvents::CompleteRecurringInGameEventTask>{
            .key = "regular_event_task_complete",
            .build = [](M&, const auto& e, Params& p) { Id(p, "task_id", e.TaskId); }},
        Row<CL::RecurringInGameEvents::RecurringEventExchangedEvent>{
            .key = "regular_event_exchange_complete",
            .build = [](M&, const auto& e, Params& p) { Id(p, "exchange_id", e.ExchangeId); }},
        Row<CL::RecurringInGameEvents::RecurringEventCurrencyCollected>{
            .key = "regular_event_currency_source",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("count", Real(e.Count)); }},
        // ---- tarot cards, amulets and trophies
        Row<CL::ResistSystem::TaroCardCollectedEvent>{
            .key = "taro_card_collected",
            .build = [](M&, const auto& e, Params& p) { Id(p, "item_id", e.Id); }},
        Row<CL::ResistSystem::TaroCardEquippedEvent>{
            .key = "taro_card_equipped",
            .build = [](M&, const auto& e, Params& p) { Id(p, "item_id", e.Id); }},
        Row<CL::ResistSystem::TaroCardUpgradedEvent>{.key = "taro_card_upgraded",
                                                     .build =
                                                         [](M&, const auto& e, Params& p) {
                                                           Id(p, "item_id", e.Id);
                                                           Id(p, "to_rarity", e.ToRarity);
                                                         }},
        Row<CL::ResistSystem::TaroCardMatchedWithEquipmentEvent>{
            .key = "taro_card_matched_with_equipment",
            .direct = true,
            .build =
                [](M&, const CL::ResistSystem::TaroCardMatchedWithEquipmentEvent& e, Params& p) {
                  Id(p, "item_id", e.Id);
                  // Unlike AddMatches, this row numbers its keys itself: two items give
                  // matched_equipment_1 and matched_equipment_2. With no items only item_id is
                  // sent.
                  int32_t position = 1;
                  for (const auto& item : e.EquipmentIds)
                    p.emplace_back(fmt::format("matched_equipment_{}", position++), item);
                }},
        Row<CL::AmuletTrophyCollectedEvent>{.key = "amulet_trophy_collected",
                                            .build =
                                                [](M&, const auto& e, Params& p) {
                                                  Id(p, "item_id", e.Id);
                                                  Id(p, "item_type", e.Type);
                                                }},
        Row<CL::AmuletTrophyEquippedEvent>{.key = "amulet_trophy_equipped",
                                           .build =
                                               [](M&, const auto& e, Params& p) {
                                                 Id(p, "item_id", e.Id);
                                                 Id(p, "item_type", e.Type);
                                               }},
        // ---- settings, rating, links and notifications
        Row<SL::AudioSettingsChangedEvent>{
            .key = "audio_settings_changed",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("enabled", Flag(e.Value)); }},
        Row<SL::HapticSettingsChangedEvent>{
            .key = "haptic_settings_changed",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("enabled", Flag(e.Value)); }},
        Row<CL::RateUsEvent>{
            .key = "rate_us_result",
            .build = [](M&, const auto& e, Params& p) { p.emplace_back("result", Int(e.Result)); }},
        Row<SL::Battle::UI::WindowManagement::SendProblemFeedbackEvent>{
            .key = "rate_us_feedback_text",
            .build =
                [](M&, const auto& e, Params& p) {
                  // Shortened only for the parameter; the event keeps the full text for its other
                  // handlers.
                  p.emplace_back("feedback_text", AnalyticsEventCatalogue::CutFeedback(e.FeedbackText));
                  p.emplace_back("rate", Int(e.Rate));
                }},
        Row<SL::Battle::UrlRedirectedEvent>{
            .key = "link_clicked", .build = [](M&, const auto& e, Params& p) { Id(p, "address", e.Url); }},
        Row<SL::PushNotifications::PushNotificationOpenEvent>{
            .key = "push_open", .build = [](M&, const auto& e, Params& p) { AddPush(p, e.Id, e.PushTime); }},
        Row<SL::PushNotifications::PushNotificationSendEvent>{
            .key = "push_send", .build = [](M&, const auto& e, Params& p) { AddPush(p, e.Id, e.PushTime); }},
        Row<SL::PushNotifications::PushNotificationWorksEvent>{
            .key = "push_work", .build = [](M&, const auto& e, Params& p) { AddPush(p, e.Id, e.PushTime); }},
        Row<SL::PushNotifications::PushNotificationShownEvent>{
            .key = "push_shown", .build = [](M&, const auto& e, Params& p) { AddPush(p, e.Id, e.PushTime); }},
        Row<SL::PushNotifications::PushNotificationDisableEvent>{
            .key = "push_disable",
            .build = [](M&, const auto& e, Params& p) { AddPush(p, e.Id, e.PushTime); }}};
    return table;
  }

  template <class E>
  static void Subscribe(M& m) {
    // The table walk calls this for each row, so a type with two rows comes here twice and the
    // check keeps it to one subscription. A second one would run Dispatch twice per event and
    // could send its rows twice.
    if (!m.EventManager->template IsSubscribed<&AnalyticsManager::OnCatalogued<E>>(&m))
      m.EventManager->template SubscribeTo<&AnalyticsManager::OnCatalogued<E>>(&m);
  }

  template <class E>
  static void UnSubscribe(M& m) {
    // Has to name the same handler instance and the same manager as Subscribe, because together
    // they identify the subscription to remove.
    m.EventManager->template UnSubscribeFrom<&AnalyticsManager::OnCatalogued<E>>(&m);
  }

  // The rows of one event type, in table order.
  struct EventRows {
    // Points into the vector returned by Get, which does not change once it is built, so the
    // pointers hold for the whole run.
    std::vector<const ErasedRow*> rows;
    // True when at least one row of the type asks for it; for GameLoaded both rows do.
    bool oncePerRun = false;
  };

  // Groups the table by event type on the first call, so that finding the rows of an event is a
  // hash lookup and not a walk over the table. The map is constant from then on, which lets
  // callers keep the returned reference.
  static const EventRows& RowsOf(std::type_index type) {
    static const auto byType = [] {
      std::unordered_map<std::type_index, EventRows> rows;
      for (const ErasedRow& row : Get()) {
        EventRows& entry = rows[row.eventType];
        entry.rows.push_back(&row);
        // The flags are joined with "or", so a row without the flag is held back as well when
        // another row of its type has it.
        entry.oncePerRun = entry.oncePerRun || row.oncePerRun;
      }
      return rows;
    }();
    // One shared empty result lets the caller loop over nothing for a type without rows, with no
    // null to test for.
    static const EventRows none;
    const auto it = byType.find(type);
    return it == byType.end() ? none : it->second;
  }

  // Runs one row for one event in a fixed order: filter, key, before, build, delivery, after. The
  // filter and the key can end it with nothing sent; from before onwards saved state may have
  // changed.
  template <class E, class R>
  static void SendRow(M& m, const R& row, const E& e) {
    if (row.when && !row.when(m, e)) return;
    const std::string_view key = row.pick ? row.pick(m, e) : row.key;
    // Leaves ahead of before, so an event that gets no key raises no counter.
    if (key.empty()) return;
    if (row.before) row.before(m, e);
    AnalyticsParams params;
    // Takes a used list to reuse its memory; an empty pool just means starting with a fresh one.
    // The list is out of the pool while in use, so an event raised during the delivery gets
    // another list and cannot overwrite this one.
    if (!m.paramsPool_.empty()) {
      params = std::move(m.paramsPool_.back());
      m.paramsPool_.pop_back();
    }
    // The list goes back to the pool also when the delivery fails.
    struct Return {
      // Both members are references, so the destructor works on the very list that build filled.
      // As back is declared after params, it is destroyed first, while the list still exists.
      M& m;
      AnalyticsParams& params;
      ~Return() {
        // Cleared before it is stored, because the next user appends without clearing; leftovers
        // would be sent with an unrelated event.
        params.clear();
        m.paramsPool_.push_back(std::move(params));
      }
    } back{m, params};
    // The guard is already in place, so an exception from here on still returns the list to the
    // pool.
    if (row.build) row.build(m, e, params);
    const std::string name(key);
    if (row.direct)
      m.SendEvent(name, params);
    else
      m.SendStandard(name, params);
    if (row.after) row.after(m, e);
  }
};

template <class E>
void AnalyticsEventCatalogue::Dispatch(AnalyticsManager& manager, const E& e) {
  // Looked up on the first event of each type and kept, so later events of that type skip the hash
  // lookup.
  static const AnalyticsCatalogueTable::EventRows& rows = AnalyticsCatalogueTable::RowsOf(typeid(E));
  // Asked one time for the event and ahead of the loop, so the two GameLoaded rows go by the same
  // answer. Asking inside the loop could let the first row shut out the second.
  if (rows.oncePerRun && manager.HasBeenSent(typeid(E))) return;
  // The rows were found by typeid(E), so the cast inside their send function fits this pointer. An
  // exception from one row ends the loop, and the rows after it are not run.
  for (const ErasedRow* row : rows.rows) row->send(manager, &e);
}

// One instance of this member per event type is what the bus calls; Subscribe and UnSubscribe name
// it by its address.
template <class E>
void AnalyticsManager::OnCatalogued(const E& e) {
  AnalyticsEventCatalogue::Dispatch(*this, e);
}

// Erases the event type: the functions written for E become plain pointers or go into a lambda,
// and the result has the same type for each row. The definition stands below
// AnalyticsCatalogueTable because it uses that struct's Subscribe, UnSubscribe and SendRow.
template <class E>
Row<E>::operator ErasedRow() const {
  // The lambda captures the row by value. The Row written in the table is a temporary that is gone
  // once the vector is built, so capturing this would leave a dangling pointer.
  return ErasedRow{
      .eventType = typeid(E),
      .key = key,
      .toFirebase = toFirebase,
      .direct = direct,
      .oncePerRun = oncePerRun,
      .picks = picks,
      .subscribe = &AnalyticsCatalogueTable::Subscribe<E>,
      .unSubscribe = &AnalyticsCatalogueTable::UnSubscribe<E>,
      .send = [row = *this](
                  M& m,
                  const void* e) { AnalyticsCatalogueTable::SendRow(m, row, *static_cast<const E*>(e)); },
  };
}

void AnalyticsEventCatalogue::Subscribe(AnalyticsManager& manager) {
  // Each row uses manager.EventManager without testing it, so it must be set; SubscribeCatalogue
  // checks this before it calls here.
  for (const ErasedRow& row : AnalyticsCatalogueTable::Get()) row.subscribe(manager);
}

void AnalyticsEventCatalogue::UnSubscribe(AnalyticsManager& manager) {
  // Walks the same table as Subscribe, so a row added there needs no second entry for its removal.
  // EventManager must be set here too.
  for (const ErasedRow& row : AnalyticsCatalogueTable::Get()) row.unSubscribe(manager);
}

// Copies the plain facts of each row, in table order. A row that picks its key per event appears
// with an empty key; its possible keys come from Keys.
std::vector<AnalyticsEventCatalogue::RowInfo> AnalyticsEventCatalogue::Rows() {
  std::vector<RowInfo> rows;
  for (const ErasedRow& row : AnalyticsCatalogueTable::Get())
    rows.push_back(RowInfo{row.eventType, row.key, row.toFirebase, row.direct, row.oncePerRun});
  return rows;
}

// Lists the fixed keys and the picked ones, in table order. The picked ones come from picks, which
// is written by hand beside pick: a key that pick returns but picks lacks would be sent and yet be
// absent here.
std::vector<std::string_view> AnalyticsEventCatalogue::Keys() {
  std::vector<std::string_view> keys;
  for (const ErasedRow& row : AnalyticsCatalogueTable::Get()) {
    if (!row.key.empty()) keys.push_back(row.key);
    // Unused places of the four are empty and skipped. The advertisement counts fill all four, so
    // a fifth mark there needs a larger array.
    for (const auto pick : row.picks)
      if (!pick.empty()) keys.push_back(pick);
  }
  return keys;
}

std::string AnalyticsEventCatalogue::WindowName(std::type_index dataType) {
  // Built on the first call and shared by both overloads, as the other one ends in this one. A
  // type that is not listed gives an empty text, which the rows send as it is.
  static const auto names = MakeWindowNames(WindowDataTypes{});
  const auto it = names.find(dataType);
  return it == names.end() ? std::string() : it->second;
}

std::string AnalyticsEventCatalogue::WindowName(const std::shared_ptr<Battle::Types::IWindowData>& data) {
  if (!data) return {};
  const Battle::Types::IWindowData& record = *data;
  // On a reference to a polymorphic object, typeid gives the type of the actual record and not
  // IWindowData; the names are stored under that actual type.
  return WindowName(std::type_index(typeid(record)));
}

// Counts characters and not bytes, so the cut never falls inside a UTF-8 sequence. With a limit of
// 2, "aéb" is the bytes 61 C3 A9 62: 61 counts 1, C3 counts 2, A9 is passed over, and at 62 the
// limit is met, so the first three bytes, "aé", are returned.
std::string AnalyticsEventCatalogue::CutFeedback(std::string_view text) {
  size_t points = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A byte that does not continue a UTF-8 sequence starts a character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Tested when a further character starts and not when the limit is reached. The last kept
      // character thus has all its bytes, and a text of exactly kMaxFeedbackLength characters
      // comes back whole.
      if (points == kMaxFeedbackLength) return std::string(text.substr(0, i));
      ++points;
    }
  }
  return std::string(text);
}

void AnalyticsManager::SubscribeCatalogue() {
  // A second call does nothing. Without a bus it leaves subscribed_ false, so the call can be
  // repeated once EventManager is set.
  if (subscribed_ || !EventManager) return;
  AnalyticsEventCatalogue::Subscribe(*this);
  // This event is not in the table and has its own handler, so it does not pass through Dispatch
  // and is added and removed by hand.
  EventManager->SubscribeTo<&AnalyticsManager::OnConversionDataSuccess>(this);
  subscribed_ = true;
}

void AnalyticsManager::UnSubscribeCatalogue() {
  if (!subscribed_ || !EventManager) return;
  // Undoes what SubscribeCatalogue did, the separate handler included. Anything subscribed there
  // has to be removed here too, or the bus would go on calling this manager.
  AnalyticsEventCatalogue::UnSubscribe(*this);
  EventManager->UnSubscribeFrom<&AnalyticsManager::OnConversionDataSuccess>(this);
  // Lowered last, after which SubscribeCatalogue can subscribe the manager again.
  subscribed_ = false;
}

}  // namespace TW::RH::ScenicLogic::Analytics
