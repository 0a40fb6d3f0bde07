// The developer panel over the battle: an open button, the panel with its page toggles and pages, the
// hero's stats readout and the device's memory readout. It exists only when cheats are on at start-up.
// State and actions live here; CheatPanelWindow draws them and hands the developer's input back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/Account/AccountManager.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "DebugModule/CheatPanelServices.h"
#include "Engine/Log.h"

namespace TW::RH::Project::Scripts::Debug {

// Numbers typed by the developer, read in the invariant culture: an optional sign and decimal digits only.
[[nodiscard]] std::optional<int64_t> ParseInt64(std::string_view text);
[[nodiscard]] std::optional<int32_t> ParseInt32(std::string_view text);
// A decimal number with an optional fraction after a point.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);

struct PageSettings {
  std::string page;
  bool toggle = false;
  // Keys: DebugModule/DebugModuleFields.cpp
  static const Json::Fields<PageSettings>& JsonFields();
};

// The authored panel: its pages in order with their toggles' first values, the Hesoyam amounts and the
// stats labels (each holds the placeholder {0}).
struct CheatPanelSettings {
  std::vector<PageSettings> pages;
  float experience = 0.0f;
  int32_t softCurrencyValue = 0;
  int32_t allCurrencyValue = 0;
  std::vector<std::string> statLabels;
  // Where the debug console's window is pinned, as a fraction of the screen (0,0 top left).
  Common::Vector2 consolePivot{0.0f, 0.0f};
  // Keys: DebugModule/DebugModuleFields.cpp
  static const Json::Fields<CheatPanelSettings>& JsonFields();
};

namespace Cheats {

// Shown or hidden; hidden from initialization on, whatever it was before. The open button is visible
// exactly while the panel is hidden.
class CheatDebugMenu {
 public:
  void Initialize();
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  [[nodiscard]] bool IsShown() const { return shown_; }
  [[nodiscard]] bool OpenButtonVisible() const { return !shown_; }

 private:
  bool shown_ = true;
  bool initialized_ = false;
};

// Each page is visible exactly while its own toggle is on.
class PagesController {
 public:
  struct PageByToggle {
    std::string page;
    bool toggle = false;
  };
  explicit PagesController(const std::vector<PageSettings>& pages);
  void SetToggle(size_t index, bool value) { pages_.at(index).toggle = value; }
  [[nodiscard]] bool IsPageVisible(std::string_view page) const;
  [[nodiscard]] const std::vector<PageByToggle>& Pages() const { return pages_; }

 private:
  std::vector<PageByToggle> pages_;
};

}  // namespace Cheats

// A label whose authored text holds {0}; Set shows the value in its place.
class StatInfo {
 public:
  explicit StatInfo(std::string format) : format_(std::move(format)) {}
  void Set(const std::string& value);
  [[nodiscard]] const std::string& Text() const { return text_; }

 private:
  std::string format_;
  std::string text_;
};

// The hero's eight stats, refreshed each frame while shown.
class DebugStatsInfo {
 public:
  // Eight label formats in the order damage, health, max health, heal multiplier, crit chance, crit
  // multiplier, attack speed, headshot chance; missing ones show the bare value.
  explicit DebugStatsInfo(const std::vector<std::string>& formats);
  void Initililize(std::shared_ptr<const CoreLogic::Characteristics::HealthCharacteristic> health,
                   std::shared_ptr<const CoreLogic::Characteristics::ProjectileDamageCharacteristic> damage);
  void SetShown(bool shown) { shown_ = shown; }
  [[nodiscard]] bool IsShown() const { return shown_; }
  void Update();
  [[nodiscard]] const std::vector<StatInfo>& Labels() const { return labels_; }

 private:
  std::vector<StatInfo> labels_;
  std::shared_ptr<const CoreLogic::Characteristics::HealthCharacteristic> health_;
  std::shared_ptr<const CoreLogic::Characteristics::ProjectileDamageCharacteristic> damage_;
  bool shown_ = false;
};

// The device's memory in megabytes, written at once when switched on and every 5 s of real time after.
class DebugRamShower {
 public:
  using Reading = MemoryReading;
  static constexpr float kPeriodSeconds = 5.0f;
  explicit DebugRamShower(std::function<Reading()> read) : read_(std::move(read)) {}
  // Restarts the readout: the text is written now.
  void StartShowRam();
  void StopShowRam();
  void SetEnabled(bool on) { on ? StartShowRam() : StopShowRam(); }
  [[nodiscard]] bool IsRunning() const { return running_; }
  void Update(float realDeltaSeconds);
  [[nodiscard]] const std::string& Text() const { return text_; }

 private:
  void Write();
  std::function<Reading()> read_;
  std::string text_;
  bool running_ = false;
  float waited_ = 0.0f;
};

// Experience onto the run's level track, then soft currency, then every currency (the track or the wallet
// may be missing).
struct HesoyamAmounts {
  float experience = 0.0f;
  int64_t soft = 0;
  int64_t all = 0;
};
void Hesoyam(CoreLogic::Characters::Progression* track, CoreLogic::Currency::CurrencyManager* currency,
             const HesoyamAmounts& amounts);

// The pages: each turns one input of the developer into one call of a manager or a cheat hook. Texts are
// the pages' input fields as typed; a text that does not parse does nothing and is logged.
class CheatPages {
 public:
  CheatPages(CheatPanelServices services, const CheatPanelSettings& settings);

  // Currency page.
  std::string currencyText = "1000";
  void AddSoft();
  void AddHard();
  void AddHeroProgress();
  void AddAmethyst();
  void ResetAllCurrencies();
  // Experience and account level pages.
  std::string experienceText = "100";
  void AddExperience();
  std::string accountLevelText = "1";
  void SetAccountLevel();
  // Hesoyam: the authored amounts of experience, soft currency and every currency.
  void Hesoyam();
  // Immortal and max damage switches.
  [[nodiscard]] std::string ImmortalLabel() const;
  void RevertImmortal();
  [[nodiscard]] std::string MaxDamageLabel() const;
  void RevertMaxDamage();
  // Time travel, in hours.
  std::string hoursText = "0";
  // A text that is not a 32-bit number, or a negative one, becomes "0".
  void OnEndEdit();
  void OnTimeTravelButtonClick();
  void OnResetButtonClick();
  // Abilities: every ability id; the picked one is taken by the run as a cheat.
  [[nodiscard]] const std::vector<std::string>& AbilityIds() const { return abilityIds_; }
  void ApplyAbility(const std::string& id);
  // Inventory: every item id but "knife". A material comes 500 at a time, an equipment piece one.
  [[nodiscard]] const std::vector<std::string>& ItemIds() const { return itemIds_; }
  void AddItem(const std::string& id);
  // One of every listed id and 5000 of each of the four scrolls, in one save.
  void AddItemAll();
  // Chest keys: every key kind but None.
  [[nodiscard]] static std::vector<std::string> ChestKeyNames();
  void AddKey(const std::string& name);
  // Chapters.
  [[nodiscard]] std::vector<std::string> ChapterIds() const;
  void UnlockChapter(const std::string& id);
  void UnlockAllChapters();
  void CompleteAllChapters();
  // The stage played now is completed.
  void CompleteStage();
  // Talents: every step for free, and the talents tutorial steps done.
  void UnlockAllTalents();
  // Advertising: on unless the cheat switch holds rewarded and interstitial adverts off.
  [[nodiscard]] bool AdvertisingOn() const;
  void SetAdvertisingOn(bool on);
  // Offering characters, by name in value order.
  [[nodiscard]] static std::vector<std::string> NpcNames();
  void CallNpc(size_t index);
  // The multiplier of the run's experience, souls and crystals, as typed; read when the panel is made.
  std::string rateText;
  void SetResourceRate();
  // Chapter load: every chapter; a chapter's stages by id; a stage's levels by name. Picking one fills the
  // options below it and picks their first.
  [[nodiscard]] const std::vector<std::string>& LoadChapterOptions() const { return loadChapters_; }
  [[nodiscard]] const std::vector<std::string>& LoadStageOptions() const { return loadStages_; }
  [[nodiscard]] const std::vector<std::string>& LoadLevelOptions() const { return loadLevels_; }
  void SetChapters(size_t index);
  void SetStages(size_t index);
  void SetLevels(size_t index);
  // Starts the picked chapter; the stage (its position in the chapter) and the level are noted in the
  // run's cheat switches, which the run does not follow.
  void Load();
  void CheatStart(const std::string& chapter, int32_t stage, const std::string& level);
  [[nodiscard]] const std::string& LoadChapterId() const { return chapterId_; }
  [[nodiscard]] int32_t LoadStageId() const { return stageId_; }
  [[nodiscard]] const std::string& LoadLevelId() const { return levelId_; }
  // Mob waves: the arena's best reached level, as typed.
  std::string mobWavesText = "0";
  void SetMobWavesLevel();
  // Saves: a backup copy now; the next start's backup read and reset.
  void SaveBackup();
  [[nodiscard]] bool BackupLoadOn() const;
  [[nodiscard]] std::string BackupLoadLabel() const;
  void SetBackupLoadOn(bool on);
  [[nodiscard]] bool SaveResetOn() const;
  [[nodiscard]] std::string SaveResetLabel() const;
  void SetSaveResetOn(bool on);

  // The picks of the pages' dropdowns.
  size_t abilityPick = 0;
  size_t itemPick = 0;
  size_t keyPick = 0;
  size_t chapterPick = 0;
  size_t npcPick = 0;
  size_t loadChapterPick = 0;
  size_t loadStagePick = 0;
  size_t loadLevelPick = 0;

  [[nodiscard]] const std::shared_ptr<CoreLogic::BattleLogic::BattleManager>& Battle() const {
    return services_.battle;
  }

 private:
  std::optional<int64_t> Read64(const std::string& text, std::string_view what) const;
  std::optional<int32_t> Read32(const std::string& text, std::string_view what) const;
  CheatPanelServices services_;
  HesoyamAmounts hesoyam_;
  std::vector<std::string> abilityIds_;
  std::vector<std::string> itemIds_;
  std::vector<std::string> loadChapters_;
  std::vector<std::string> loadStages_;
  std::vector<std::string> loadLevels_;
  std::string chapterId_;
  int32_t stageId_ = 0;
  std::string levelId_;
};

// The whole panel, as the battle interface builds it with cheats on.
class CheatPanel {
 public:
  CheatPanel(CheatPanelServices services, const CheatPanelSettings& settings);
  // Each frame: the stats readout and the memory readout.
  void Update(float realDeltaSeconds);

  Cheats::CheatDebugMenu menu;
  Cheats::PagesController pages;
  DebugStatsInfo stats;
  DebugRamShower ram;
  CheatPages actions;

 private:
  // The stats readout reads the hero the battle holds now.
  void FollowHero();
};

}  // namespace TW::RH::Project::Scripts::Debug
