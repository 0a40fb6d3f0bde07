// The data records of the battle windows, one type per window: the manager picks the window by the
// record's exact type and loads the template its WindowName names. Callers make a record per request,
// except the records without fields that share one instance (`Default()`).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CoreLogic/Advertisement/TypeReward.h"
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeType.h"
#include "CoreLogic/Shop/ShopType.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"

namespace TW::RH::CoreLogic::Equipment {
// A declaration is enough here because the header only holds a shared_ptr to this type. Code that
// reads the record's fields must include the full definition.
struct EquipmentData;
}

namespace TW::RH::ScenicLogic::Battle::Types {

// The records are final because the window is found by the exact run-time type: a subclass would
// count as a different type and would not match its base's window.
class LevelUpWindowData final : public IWindowData {
 public:
  // The name is kept once as a constant. WindowName() returns it through the base class, and
  // kWindowNames lists it without needing an instance.
  static constexpr std::string_view kWindowName = "LevelUpWindow";
  LevelUpWindowData() = default;
  // Explicit, so a bare bool cannot turn into a window request by accident. The other one-argument
  // constructors here are explicit for the same reason.
  explicit LevelUpWindowData(bool isLevelUp) : IsLevelUp(isLevelUp) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  bool IsLevelUp = false;
};

// Has no fields: the type alone says which window is wanted. The other empty records below work
// the same way, so merging two of them would make their windows indistinguishable to the manager.
class ReviveWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "ReviveWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class PauseWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "PauseWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class FinishBattleWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "FinishBattleWindow";
  FinishBattleWindowData() = default;
  // Sets only the callback. Account stays empty until the caller assigns it on the finished
  // record.
  explicit FinishBattleWindowData(std::function<void()> callback) : Callback(std::move(callback)) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  // Where the account stood when the stage was completed, before its prize: the results' account bar
  // starts there. Without it the bar starts from the account as the window found it when it was made.
  struct AccountStart {
    // These defaults describe a fresh account, level 1 with no progress. They apply only once an
    // AccountStart has been created; they do not stand for an unknown start.
    int32_t Level = 1;
    float ProgressToNextLevel = 0.0f;
  };

  // Empty after default construction. Calling an empty std::function throws
  // std::bad_function_call, so test it before the call.
  std::function<void()> Callback{};
  // Optional, so that a real start at level 1 with progress 0 can be told from no start given at
  // all.
  std::optional<AccountStart> Account{};
};

class AngelWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "AngelWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class DemonWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "DemonWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class EngineerWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "EngineerWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class FortuneTellerWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "FortuneTellerWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class MercenaryWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "MercenaryWindow";
  MercenaryWindowData() = default;
  // Taken by value and then moved, so a caller passing a temporary pays for no copy of the text.
  // The string, vector and callback constructors below do the same.
  explicit MercenaryWindowData(std::string mercenaryID) : MercenaryID(std::move(mercenaryID)) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  // Empty when the record is default-constructed, so the reader has to allow for a request without
  // an id.
  std::string MercenaryID{};
};

class MercenaryAltarWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "MercenaryAltarWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

// A separate type from MercenaryAltarWindowData with a name of its own, so the altar and its
// banner are requested independently.
class MercenaryAltarBannerWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "MercenaryAltarBannerWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class CommonShopWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "CommonShopWindow";
  CommonShopWindowData() = default;
  // The list is kept in the order given, duplicates included; nothing is sorted or filtered here.
  explicit CommonShopWindowData(std::vector<CoreLogic::BattleLogic::UpgradeStats::UpgradeType> upgradeTypes)
      : UpgradeTypes(std::move(upgradeTypes)) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  std::vector<CoreLogic::BattleLogic::UpgradeStats::UpgradeType> UpgradeTypes{};
};

class ShopSpawnWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "ShopSpawnWindow";
  ShopSpawnWindowData() = default;
  // The type is passed on as free text and not checked here, so an unknown or empty value reaches
  // the window unchanged.
  explicit ShopSpawnWindowData(std::string shopSpawnType) : ShopSpawnType(std::move(shopSpawnType)) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  std::string ShopSpawnType{};
};

class TalentsWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "TalentsWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class LocationMapWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "LocationMapWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class MobsWaveEnterWindowData final : public IWindowData {
 public:
  // The name does not follow the type: it is "MobsWaveScreen", not "MobsWaveEnterWindow". The
  // string picks the template, so it must not be derived from the class name.
  static constexpr std::string_view kWindowName = "MobsWaveScreen";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class GameModesWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "GameModesWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class FakeMultiplayerWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "FakeMultiplayerWindow";
  FakeMultiplayerWindowData() = default;
  // Passing true sets the flag; a default-constructed record leaves it false.
  explicit FakeMultiplayerWindowData(bool startFromLeaderboard)
      : StartFromLeaderboard(startFromLeaderboard) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  bool StartFromLeaderboard = false;
};

class DungeonEnterWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "DungeonEnterWindow";
  DungeonEnterWindowData() = default;
  // Takes both values together, so a record made this way always has its id and its action set
  // from the same call. An empty function is accepted and stored as it is.
  DungeonEnterWindowData(std::string dungeonId, std::function<void()> startDungeonAction)
      : DungeonId(std::move(dungeonId)), StartDungeonAction(std::move(startDungeonAction)) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  std::string DungeonId{};
  // Can be empty, as after default construction; check it before calling. Whatever the function
  // captures lives at least as long as this record.
  std::function<void()> StartDungeonAction{};
};

class DungeonRestartWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "DungeonRestartWindow";
  DungeonRestartWindowData() = default;
  explicit DungeonRestartWindowData(std::function<void(bool)> callback) : Callback(std::move(callback)) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  // Unlike the other callbacks here it takes a bool, so the window reports one of two outcomes
  // through a single function. It is empty by default and must be tested before the call.
  std::function<void(bool)> Callback{};
};

class RecurringEventsAchievementsWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "RecurringEventsAchievementsWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

// The one record whose type name lacks "Window". Its template is "InventoryBattleWindow", so both
// the type and the string have to be looked up by hand.
class InventoryData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "InventoryBattleWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class FusionWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "FusionWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class EquipmentRouletteWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "EquipmentRouletteWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class DailyRewardsStartWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "DailyRewardsStartWindow";
  // The one shared request.
  [[nodiscard]] static const std::shared_ptr<DailyRewardsStartWindowData>& Default() {
    // Created on the first call, thread-safely, and held by this static until the program exits.
    // Sharing is harmless because the record has no fields; if one were added, every holder of the
    // instance would see the same value.
    static const auto instance = std::make_shared<DailyRewardsStartWindowData>();
    return instance;
  }
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

// A type apart from DailyRewardsStartWindowData, with its own static instance, so the two requests
// never share a record although both are empty.
class DailyRewardsRegularWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "DailyRewardsRegularWindow";
  // The one shared request.
  [[nodiscard]] static const std::shared_ptr<DailyRewardsRegularWindowData>& Default() {
    static const auto instance = std::make_shared<DailyRewardsRegularWindowData>();
    // Returned by const reference, so the call itself does not touch the reference count; a caller
    // that keeps the pointer takes its own copy.
    return instance;
  }
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class LootBoxWindowData final : public IWindowData {
 public:
  // Another name that differs from the type: "LootBoxShopWindow" for LootBoxWindowData.
  static constexpr std::string_view kWindowName = "LootBoxShopWindow";
  LootBoxWindowData() = default;
  explicit LootBoxWindowData(std::vector<CoreLogic::Shop::ShopType> shopTypes)
      : ShopTypes(std::move(shopTypes)) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  std::vector<CoreLogic::Shop::ShopType> ShopTypes{};
};

class StarterPackBattleWindowData final : public IWindowData {
 public:
  // The template name leaves out the "Battle" of the type name. RateUsBattleWindowData does the
  // same with "RateUsWindow".
  static constexpr std::string_view kWindowName = "StarterPackWindow";
  StarterPackBattleWindowData() = default;
  // Both values are required together; a record with only one of them set has to be
  // default-constructed and then assigned.
  StarterPackBattleWindowData(std::string swappedOfferName, bool offerOnGameStart)
      : SwappedOfferName(std::move(swappedOfferName)), OfferOnGameStart(offerOnGameStart) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  std::string SwappedOfferName{};
  bool OfferOnGameStart = false;
};

class MergePackWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "MergePackWindow";
  MergePackWindowData() = default;
  // Shares ownership of the equipment instead of copying it, so the item stays alive while the
  // window request does. The pointer is to const, so the window can read the item but not change
  // it through this record.
  explicit MergePackWindowData(std::shared_ptr<const CoreLogic::Equipment::EquipmentData> equipmentData)
      : EquipmentData(std::move(equipmentData)) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  // The member has the same name as its type, so the type is written with its namespace. It is
  // null after default construction, and readers must check it.
  std::shared_ptr<const CoreLogic::Equipment::EquipmentData> EquipmentData{};
};

class SubscriptionWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "SubscriptionWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class FreeHardCurrencyWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "FreeHardCurrencyWindow";
  FreeHardCurrencyWindowData() = default;
  // The amount is stored as given, with no check for zero or negative values.
  FreeHardCurrencyWindowData(CoreLogic::Advertisement::TypeReward typeReward, int64_t currencyAmount)
      : TypeReward(typeReward), CurrencyAmount(currencyAmount) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  // A default-constructed record means soft currency with an amount of 0, despite the "Hard" in
  // the class name; the kind of reward comes from this field and not from the type.
  CoreLogic::Advertisement::TypeReward TypeReward = CoreLogic::Advertisement::TypeReward::Soft;
  int64_t CurrencyAmount = 0;
};

class RateUsBattleWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "RateUsWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class SettingsWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "SettingsWindow";
  // The one shared request.
  [[nodiscard]] static const std::shared_ptr<SettingsWindowData>& Default() {
    // The static is of type shared_ptr to a non-const record because the record has nothing to
    // change. The constructor stays public since make_shared needs it, so separate instances are
    // still possible and are equivalent.
    static const auto instance = std::make_shared<SettingsWindowData>();
    return instance;
  }
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class DailyQuestsWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "DailyQuestsWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

class AchievementsWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "AchievementsWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

// Distinct from AchievementsWindowData and RecurringEventsAchievementsWindowData: three types and
// three names, so each opens its own window.
class FestivalAchievementsWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "FestivalAchievementsWindow";
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }
};

// The last entry of kWindowNames, which has 37. A new record type needs its name added there and
// the size raised: one name too many fails to compile, but a size larger than the list leaves an
// empty name at the end without any error.
class BattlePassWindowData final : public IWindowData {
 public:
  static constexpr std::string_view kWindowName = "BattlePassWindow";
  BattlePassWindowData() = default;
  // Two bools side by side are easy to swap: the first is FromPromo, the second StartPromoWindow.
  // For example (true, false) sets FromPromo only.
  BattlePassWindowData(bool fromPromo, bool startPromoWindow)
      : FromPromo(fromPromo), StartPromoWindow(startPromoWindow) {}
  [[nodiscard]] std::string WindowName() const override { return std::string(kWindowName); }

  bool FromPromo = false;
  bool StartPromoWindow = false;
};

// Every window name, in the order of the data types above.
inline constexpr std::array<std::string_view, 37> kWindowNames = {
    LevelUpWindowData::kWindowName,
    ReviveWindowData::kWindowName,
    PauseWindowData::kWindowName,
    FinishBattleWindowData::kWindowName,
    AngelWindowData::kWindowName,
    DemonWindowData::kWindowName,
    EngineerWindowData::kWindowName,
    FortuneTellerWindowData::kWindowName,
    MercenaryWindowData::kWindowName,
    MercenaryAltarWindowData::kWindowName,
    MercenaryAltarBannerWindowData::kWindowName,
    CommonShopWindowData::kWindowName,
    ShopSpawnWindowData::kWindowName,
    TalentsWindowData::kWindowName,
    LocationMapWindowData::kWindowName,
    MobsWaveEnterWindowData::kWindowName,
    GameModesWindowData::kWindowName,
    FakeMultiplayerWindowData::kWindowName,
    DungeonEnterWindowData::kWindowName,
    DungeonRestartWindowData::kWindowName,
    RecurringEventsAchievementsWindowData::kWindowName,
    InventoryData::kWindowName,
    FusionWindowData::kWindowName,
    EquipmentRouletteWindowData::kWindowName,
    DailyRewardsStartWindowData::kWindowName,
    DailyRewardsRegularWindowData::kWindowName,
    LootBoxWindowData::kWindowName,
    StarterPackBattleWindowData::kWindowName,
    MergePackWindowData::kWindowName,
    SubscriptionWindowData::kWindowName,
    FreeHardCurrencyWindowData::kWindowName,
    RateUsBattleWindowData::kWindowName,
    SettingsWindowData::kWindowName,
    DailyQuestsWindowData::kWindowName,
    AchievementsWindowData::kWindowName,
    FestivalAchievementsWindowData::kWindowName,
    BattlePassWindowData::kWindowName,
};

}  // namespace TW::RH::ScenicLogic::Battle::Types
