/*
 * Backs the cheat panel: it parses typed text, forwards button presses to the game's managers and
 * refreshes the hero's stats and the memory readout. CheatPanel joins the parts; CheatPages holds
 * the services, and its actions do nothing where the service they need is absent. The chapter,
 * stage and level pickers form a chain, each choice rebuilding the lists below it, and CheatStart
 * hands the final choice to the battle's cheat manager before requesting the start. The panel's
 * Update must run regularly, since it both follows a rebuilt hero and drives the two readouts.
 */
#include "DebugModule/CheatPanel.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "CoreLogic/Shop/ChestKeyType.h"

#include "CoreLogic/Characters/PlayerCharacter.h"
#include "CoreLogic/TamberWorks/CheatExtensions.h"
#include "CoreLogic/TamberWorks/TimeToolCheat.h"

namespace TW::RH::Project::Scripts::Debug {

namespace Cheat = TamberWorks::CheatExtensions;

std::optional<int64_t> ParseInt64(std::string_view text) {
  // std::from_chars accepts a minus but no plus, so one leading plus is dropped first: "+25" gives
  // 25.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "12a" parses as 12 but stops before the "a", so the
  // result is none. A number beyond int64_t sets the error instead.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Parses in 64 bits first and then checks the range, so "3000000000" gives none instead of a
// wrapped negative number.
std::optional<int32_t> ParseInt32(std::string_view text) {
  const auto wide = ParseInt64(text);
  if (!wide || *wide < std::numeric_limits<int32_t>::min() || *wide > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*wide);
}

// Works like ParseInt64 but takes fixed notation: "1.5" gives 1.5, while "1e3" stops at the "e"
// and gives none. The decimal separator is a point whatever the locale.
std::optional<float> ParseFloat(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

namespace Cheats {

void CheatDebugMenu::Initialize() {
  // A repeated call returns here, so it can't hide a menu that has been opened since the first
  // one.
  if (initialized_) return;
  initialized_ = true;
  Hide();
}

PagesController::PagesController(const std::vector<PageSettings>& pages) {
  for (const auto& page : pages) pages_.push_back({page.page, page.toggle});
}

// The first entry with the name decides when a page is listed twice; a page that isn't listed
// counts as hidden.
bool PagesController::IsPageVisible(std::string_view page) const {
  for (const auto& entry : pages_)
    if (entry.page == page) return entry.toggle;
  return false;
}

}  // namespace Cheats

void StatInfo::Set(const std::string& value) {
  // The format comes from settings, so fmt checks it at run time and throws on a malformed one.
  // The value arrives as text, so a numeric specifier such as {:.1f} would throw too.
  text_ = fmt::format(fmt::runtime(format_), value);
}

DebugStatsInfo::DebugStatsInfo(const std::vector<std::string>& formats) {
  // There are always eight labels, one for each value Update writes: missing formats fall back to
  // the bare value, and formats past the eighth are ignored.
  for (size_t i = 0; i < 8; ++i) labels_.emplace_back(i < formats.size() ? formats[i] : "{0}");
}

void DebugStatsInfo::Initililize(
    std::shared_ptr<const CoreLogic::Characteristics::HealthCharacteristic> health,
    std::shared_ptr<const CoreLogic::Characteristics::ProjectileDamageCharacteristic> damage) {
  health_ = std::move(health);
  damage_ = std::move(damage);
}

void DebugStatsInfo::Update() {
  if (!shown_ || !health_ || !damage_) return;
  // The position ties a value to its label, so this order must match the order of the formats in
  // the settings: the first format shows the base damage, the last the headshot chance.
  const float values[] = {damage_->BaseDamage,       health_->Health(),        health_->MaxHealth(),
                          health_->HealMultiplier(), damage_->CritChance,      damage_->CritMultiplier,
                          damage_->AttackSpeed(),    damage_->HeadshotChance()};
  for (size_t i = 0; i < labels_.size(); ++i) labels_[i].Set(fmt::format("{}", values[i]));
}

// Writes a reading at once, so the text doesn't stay blank for the first period.
void DebugRamShower::StartShowRam() {
  running_ = true;
  waited_ = 0.0f;
  Write();
}

void DebugRamShower::StopShowRam() {
  running_ = false;
  text_.clear();
}

void DebugRamShower::Update(float realDeltaSeconds) {
  if (!running_) return;
  waited_ += realDeltaSeconds;
  if (waited_ < kPeriodSeconds) return;
  // Starts again from zero instead of subtracting the period, so one long frame causes a single
  // write and the surplus time is dropped.
  waited_ = 0.0f;
  Write();
}

void DebugRamShower::Write() {
  // Without a reader the default Reading is shown. Used memory is derived, not measured: 4000
  // total with 1500 available shows 2500.0mb used.
  const Reading reading = read_ ? read_() : Reading{};
  text_ = fmt::format("Available RAM: {:.1f}mb\nUsedOnDevice: {:.1f}mb\nTotal RAM: {:.1f}",
                      reading.availableMb, reading.totalMb - reading.availableMb, reading.totalMb);
}

// Either target may be null: experience is still granted without a wallet, and currency without a
// progression track.
void Hesoyam(CoreLogic::Characters::Progression* track, CoreLogic::Currency::CurrencyManager* currency,
             const HesoyamAmounts& amounts) {
  if (track != nullptr) track->AddExperience(amounts.experience);
  if (currency == nullptr) return;
  Cheat::Cheat_AddSoftValue(*currency, amounts.soft);
  Cheat::Cheat_AddAllCurrencies(*currency, amounts.all);
}

// Reads go through services_, since the parameter has been moved from. The chapter list must be
// filled before SetChapters(0), which picks the first chapter and, through it, the first stage and
// level.
CheatPages::CheatPages(CheatPanelServices services, const CheatPanelSettings& settings)
    : services_(std::move(services)),
      hesoyam_{settings.experience, settings.softCurrencyValue, settings.allCurrencyValue} {
  if (services_.abilities) {
    for (const auto& [id, data] : services_.abilities->AbilityDataById()) abilityIds_.push_back(id);
    std::sort(abilityIds_.begin(), abilityIds_.end());
  }
  if (services_.items) itemIds_ = Cheat::Cheat_GetItems(*services_.items);
  if (services_.battle) rateText = fmt::format("{}", services_.battle->ResourceRate());
  loadChapters_ = ChapterIds();
  SetChapters(0);
}

std::vector<std::string> CheatPages::NpcNames() {
  std::vector<std::string> names;
  // Walks the enum's numbers from 0 to Engineer, so the types must be contiguous and Engineer the
  // last. A name's position then equals its enum number, which CallNpc relies on to turn an index
  // back into a type.
  for (int32_t i = 0; i <= static_cast<int32_t>(CoreLogic::BattleLogic::NpcManagement::NpcType::Engineer);
       ++i)
    names.emplace_back(Common::EnumToString(static_cast<CoreLogic::BattleLogic::NpcManagement::NpcType>(i)));
  return names;
}

void CheatPages::CallNpc(size_t index) {
  if (services_.callNpc && index < NpcNames().size())
    services_.callNpc(static_cast<CoreLogic::BattleLogic::NpcManagement::NpcType>(index));
}

void CheatPages::SetResourceRate() {
  const auto rate = ParseFloat(rateText);
  // Text that doesn't parse leaves the current rate untouched; the warning quotes it.
  if (!rate) {
    if (services_.log != nullptr)
      services_.log->Warning(
          fmt::format("Cheat panel: \"{}\" is not a number for the resource rate", rateText));
    return;
  }
  if (services_.battle) services_.battle->SetResourceRate(*rate);
}

void CheatPages::ApplyAbility(const std::string& id) {
  if (services_.battle) services_.battle->SelectAbility(id, CoreLogic::BattleLogic::AbilityHolder::Cheat);
}

// An id without item data adds nothing. Materials come as a stack of 500, anything else as a
// single piece.
void CheatPages::AddItem(const std::string& id) {
  if (!services_.inventory || !services_.items) return;
  const auto data = services_.items->GetItemDataById(id);
  if (!data) return;
  const bool material = data->LootKind() == CoreLogic::Items::LootType::Material;
  services_.inventory->AddItem(CoreLogic::Inventory::InventoryItem(id, material ? 500 : 1), true);
}

// Adds one of each known item plus 5000 of each of four scrolls in a single AddItems call. Without
// an item source the id list is empty, but the scrolls are still added.
void CheatPages::AddItemAll() {
  if (!services_.inventory) return;
  std::vector<CoreLogic::Inventory::InventoryItem> list;
  for (const auto& id : itemIds_) list.emplace_back(id, 1);
  for (const char* scroll : {"scroll_armor", "scroll_ring", "scroll_weapon", "scroll_pet"})
    list.emplace_back(scroll, 5000);
  services_.inventory->AddItems(list);
}

std::vector<std::string> CheatPages::ChestKeyNames() {
  std::vector<std::string> names;
  // Starts at Old and ends at Noble, so a key type added outside that span gets no button.
  for (int32_t i = static_cast<int32_t>(CoreLogic::Shop::ChestKeyType::Old);
       i <= static_cast<int32_t>(CoreLogic::Shop::ChestKeyType::Noble); ++i)
    names.emplace_back(Common::EnumToString(static_cast<CoreLogic::Shop::ChestKeyType>(i)));
  return names;
}

void CheatPages::AddKey(const std::string& name) {
  const auto type = Common::EnumFromString<CoreLogic::Shop::ChestKeyType>(name);
  // None is a valid enum name and would parse, so it is refused separately.
  if (type && *type != CoreLogic::Shop::ChestKeyType::None && services_.shop)
    Cheat::Cheat_AddChestKey(*services_.shop, *type, 1);
}

std::vector<std::string> CheatPages::ChapterIds() const {
  return services_.chapters ? services_.chapters->AllChapterIds() : std::vector<std::string>{};
}

void CheatPages::UnlockChapter(const std::string& id) {
  if (services_.chapters) Cheat::Unlock(*services_.chapters, id, 0);
}

void CheatPages::UnlockAllChapters() {
  for (const auto& id : ChapterIds()) UnlockChapter(id);
}

void CheatPages::CompleteAllChapters() {
  if (!services_.chapters) return;
  // Uses the same Unlock as UnlockChapter, but passes the chapter's stage count where that passes
  // 0.
  for (const auto& id : ChapterIds())
    Cheat::Unlock(*services_.chapters, id, services_.chapters->GetChapterStagesCount(id));
}

namespace {

// The chapter's stages, none for a chapter the chapter data does not hold.
const std::vector<CoreLogic::Chapters::StageData>* StagesOf(
    const CoreLogic::Chapters::ChaptersManager& chapters, const std::string& id) {
  try {
    // The pointer leads into the manager's own data, so callers use it at once and don't keep it.
    return &chapters.ChapterData(id).Stages();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

}  // namespace

// chapterId_ must be set before SetStages(0), which looks the stages up by it. An index past the
// list clears the id.
void CheatPages::SetChapters(size_t index) {
  loadStages_.clear();
  chapterId_ = index < loadChapters_.size() ? loadChapters_[index] : std::string();
  loadChapterPick = index;
  const auto* stages = services_.chapters ? StagesOf(*services_.chapters, chapterId_) : nullptr;
  if (stages != nullptr)
    for (const auto& stage : *stages) loadStages_.push_back(fmt::format("{}", stage.ID));
  SetStages(0);
}

void CheatPages::SetStages(size_t index) {
  loadLevels_.clear();
  // Stores the position in the chapter's list, not the ID shown in the picker: if the first stage
  // has ID 1, picking it stores 0.
  stageId_ = static_cast<int32_t>(index);
  loadStagePick = index;
  const auto* stages = services_.chapters ? StagesOf(*services_.chapters, chapterId_) : nullptr;
  if (stages != nullptr && index < stages->size()) {
    for (const auto& [level, weight] : (*stages)[index].LevelNameToProbWeight) loadLevels_.push_back(level);
    // The table keeps no order of its own: listed by name, so the page reads the same on every start.
    std::sort(loadLevels_.begin(), loadLevels_.end());
  }
  // Runs after the sort, so index 0 means the first name in sorted order, as the page shows it.
  SetLevels(0);
}

void CheatPages::SetLevels(size_t index) {
  levelId_ = index < loadLevels_.size() ? loadLevels_[index] : std::string();
  loadLevelPick = index;
}

void CheatPages::Load() {
  CheatStart(chapterId_, stageId_, levelId_);
}

void CheatPages::CheatStart(const std::string& chapter, int32_t stage, const std::string& level) {
  // An unknown chapter stops here, before any cheat state changes. Stage and level are passed on
  // unchecked.
  if (!services_.battle || !services_.chapters || !services_.chapters->ChapterExists(chapter)) return;
  auto& cheats = services_.battle->CheatManager();
  cheats.IsUseCheat = true;
  services_.chapters->SelectChapter(chapter);
  cheats.Stage = stage;
  cheats.LevelName = level;
  // The request carries no arguments, so the selected chapter and the cheat manager's stage and
  // level must be in place before it.
  if (services_.startChapterRequest) services_.startChapterRequest();
}

void CheatPages::SetMobWavesLevel() {
  // Parsing comes first, so bad text is logged even when there is no mob waves manager.
  const auto level = Read32(mobWavesText, "the mob waves level");
  if (level && services_.mobsWaves) services_.mobsWaves->Cheat_SetMobsWaveFromLevel(*level);
}

void CheatPages::SaveBackup() {
  if (services_.saveBackup) services_.saveBackup();
}

// Missing switches read as off, so the label then says "default file load".
bool CheatPages::BackupLoadOn() const {
  return services_.saveSwitches && services_.saveSwitches->UseBackupSaveOnStartCheatActivity();
}

std::string CheatPages::BackupLoadLabel() const {
  return BackupLoadOn() ? "backup file load" : "default file load";
}

void CheatPages::SetBackupLoadOn(bool on) {
  if (services_.saveSwitches) services_.saveSwitches->SetUseBackupSaveOnStartCheatActivity(on);
}

bool CheatPages::SaveResetOn() const {
  return services_.saveSwitches && services_.saveSwitches->ResetSaveOnStartCheatActivity();
}

std::string CheatPages::SaveResetLabel() const {
  return SaveResetOn() ? "on" : "off";
}

void CheatPages::SetSaveResetOn(bool on) {
  if (services_.saveSwitches) services_.saveSwitches->SetResetSaveOnStartCheatActivity(on);
}

void CheatPages::CompleteStage() {
  if (services_.battle) services_.battle->CompleteStage();
}

void CheatPages::UnlockAllTalents() {
  if (services_.talents) Cheat::Cheat_UnlockAll(*services_.talents);
  // The tutorial steps don't depend on the talents service: they are completed even when it is
  // absent.
  if (!services_.completeTutorialStep) return;
  services_.completeTutorialStep("Step_Talent_1");
  services_.completeTutorialStep("Step_Talent_2");
}

bool CheatPages::AdvertisingOn() const {
  // The stored flag is inverted: IsCheatOff true means advertising is off. With no advertisement
  // service this reports on.
  return !services_.advertisement || !services_.advertisement->IsCheatOff;
}

void CheatPages::SetAdvertisingOn(bool on) {
  if (services_.advertisement) services_.advertisement->IsCheatOff = !on;
}

std::optional<int64_t> CheatPages::Read64(const std::string& text, std::string_view what) const {
  const auto value = ParseInt64(text);
  if (!value && services_.log != nullptr)
    services_.log->Warning(fmt::format("Cheat panel: \"{}\" is not a number for {}", text, what));
  return value;
}

// A number outside int32_t, such as "3000000000", is logged and refused just like text that isn't
// a number.
std::optional<int32_t> CheatPages::Read32(const std::string& text, std::string_view what) const {
  const auto value = ParseInt32(text);
  if (!value && services_.log != nullptr)
    services_.log->Warning(fmt::format("Cheat panel: \"{}\" is not a number for {}", text, what));
  return value;
}

// The four currency buttons share currencyText, and the name passed to Read64 tells them apart in
// the log.
void CheatPages::AddSoft() {
  if (const auto value = Read64(currencyText, "soft currency"); value && services_.currency)
    Cheat::Cheat_AddSoftValue(*services_.currency, *value);
}

void CheatPages::AddHard() {
  if (const auto value = Read64(currencyText, "hard currency"); value && services_.currency)
    Cheat::Cheat_AddHardValue(*services_.currency, *value);
}

void CheatPages::AddHeroProgress() {
  if (const auto value = Read64(currencyText, "hero progress currency"); value && services_.currency)
    Cheat::Cheat_AddHeroProgressCurrency(*services_.currency, *value);
}

void CheatPages::AddAmethyst() {
  if (const auto value = Read64(currencyText, "amethysts"); value && services_.currency)
    Cheat::Cheat_AddAmethystValue(*services_.currency, *value);
}

void CheatPages::ResetAllCurrencies() {
  if (services_.currency) Cheat::Cheat_ResetAllCurrencies(*services_.currency);
}

void CheatPages::AddExperience() {
  const auto value = Read32(experienceText, "experience");
  // The battle may have no progression track, so that is checked as well as the battle itself.
  if (value && services_.battle && services_.battle->Progression())
    services_.battle->Progression()->AddExperience(static_cast<float>(*value));
}

void CheatPages::SetAccountLevel() {
  const auto value = Read32(accountLevelText, "account level");
  if (value && services_.account) Cheat::Cheat_SetLevel(*services_.account, *value);
}

void CheatPages::Hesoyam() {
  // The Debug:: qualifier is needed: inside the class the plain name finds this member, which
  // hides the free function.
  Debug::Hesoyam(services_.battle ? services_.battle->Progression() : nullptr, services_.currency.get(),
                 hesoyam_);
}

std::string CheatPages::ImmortalLabel() const {
  const bool on = services_.battle && services_.battle->CheatManager().IsImmortal;
  // The label names what a press will do, so it reads "deactivate" while the cheat is on.
  return on ? "deactivate immortal" : "activate immortal";
}

void CheatPages::RevertImmortal() {
  if (services_.battle)
    services_.battle->CheatManager().IsImmortal = !services_.battle->CheatManager().IsImmortal;
}

std::string CheatPages::MaxDamageLabel() const {
  const bool on = services_.battle && services_.battle->CheatManager().IsMaxDamage;
  return on ? "deactivate max damage" : "activate max damage";
}

void CheatPages::RevertMaxDamage() {
  if (services_.battle)
    services_.battle->CheatManager().IsMaxDamage = !services_.battle->CheatManager().IsMaxDamage;
}

void CheatPages::OnEndEdit() {
  const auto hours = ParseInt32(hoursText);
  // Resets unusable or negative input when editing ends: "abc" and "-3" become "0", while "5"
  // stays.
  if (!hours || *hours < 0) hoursText = "0";
}

void CheatPages::OnTimeTravelButtonClick() {
  const auto hours = ParseInt32(hoursText);
  // Text that doesn't parse is ignored here without a log entry.
  if (hours && services_.timeTool) TamberWorks::TimeToolCheat::CheatsAppendTime(*services_.timeTool, *hours);
}

void CheatPages::OnResetButtonClick() {
  if (services_.timeTool) TamberWorks::TimeToolCheat::CheatsResetTime(*services_.timeTool);
}

// The ram member copies readMemory before actions moves the services away. Members are initialized
// in declaration order, so ram must stay declared before actions.
CheatPanel::CheatPanel(CheatPanelServices services, const CheatPanelSettings& settings)
    : pages(settings.pages),
      stats(settings.statLabels),
      ram(services.readMemory),
      actions(std::move(services), settings) {
  menu.Initialize();
  FollowHero();
}

void CheatPanel::FollowHero() {
  // Without a battle or a player the stats keep the characteristics they already share.
  if (const auto& battle = actions.Battle(); battle && battle->Player())
    stats.Initililize(battle->Player()->HealthCharacteristic(),
                      battle->Player()->ProjectileDamageCharacteristic());
}

void CheatPanel::Update(float realDeltaSeconds) {
  // A talent or stat purchase builds the hero again, with new characteristics.
  FollowHero();
  // Must follow FollowHero, otherwise the labels would show the replaced hero's numbers for one
  // more update.
  stats.Update();
  ram.Update(realDeltaSeconds);
}

}  // namespace TW::RH::Project::Scripts::Debug
