/*
 * Rebuilds the panel's ImGui widgets from the CheatPanel's current state on every call and turns
 * input into calls on that same object, so almost nothing is stored here. DrawCheatPanel is the
 * entry: it draws either the open button or the window with toggles, pages and readouts. Widgets
 * that edit a value work on a local copy or on a text or pick field of the panel's actions, and a
 * click then calls the matching action, which reads those fields. Order matters inside a frame:
 * toggles come before pages and inputs before the buttons that use them.
 */
#include "DebugModule/CheatPanelWindow.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <imgui.h>

namespace TW::RH::Project::Scripts::Debug {

namespace {

// An input field over `text`; returns true when editing ended this frame.
bool TextField(const char* label, std::string& text) {
  // The zeroed buffer and the copy limit of 31 characters keep the text terminated, since strncpy
  // adds no terminator to a longer source. A 40-character text is shown as its first 31 and stays
  // whole in `text` until the developer edits it.
  std::array<char, 32> buffer{};
  std::strncpy(buffer.data(), text.c_str(), buffer.size() - 1);
  ImGui::SetNextItemWidth(140.0f);
  if (ImGui::InputText(label, buffer.data(), buffer.size())) text = buffer.data();
  // Refers to the last item submitted, so no other widget may come between the input field and
  // this call. By then `text` already holds the final edit.
  return ImGui::IsItemDeactivatedAfterEdit();
}

// A dropdown over `options`; `pick` is kept within them. False when there is nothing to pick.
bool Dropdown(const char* label, const std::vector<std::string>& options, size_t& pick) {
  // Leaves `pick` untouched and draws nothing; callers that index the list with the pick rely on
  // this result.
  if (options.empty()) return false;
  // The list may have shrunk since the pick was made: pick 5 in a list of 3 falls back to 0, which
  // keeps options[pick] below in range.
  if (pick >= options.size()) pick = 0;
  ImGui::SetNextItemWidth(200.0f);
  if (ImGui::BeginCombo(label, options[pick].c_str())) {
    for (size_t i = 0; i < options.size(); ++i)
      if (ImGui::Selectable(options[i].c_str(), i == pick)) pick = i;
    // ImGui wants EndCombo only after a BeginCombo that returned true, so it stays inside the
    // branch.
    ImGui::EndCombo();
  }
  // True means there is a valid pick, not that it changed this frame.
  return true;
}

void DrawWorldPages(CheatPanel& panel) {
  CheatPages& actions = panel.actions;
  const Cheats::PagesController& pages = panel.pages;
  if (pages.IsPageVisible("Items") && ImGui::CollapsingHeader("Items", ImGuiTreeNodeFlags_DefaultOpen)) {
    // Dropdown has already brought itemPick into range when the button indexes the list with it.
    // With no items, both buttons are left out.
    if (Dropdown("item", actions.ItemIds(), actions.itemPick)) {
      ImGui::SameLine();
      if (ImGui::Button("add item")) actions.AddItem(actions.ItemIds()[actions.itemPick]);
      ImGui::SameLine();
      if (ImGui::Button("add all items")) actions.AddItemAll();
    }
    // Built on the first draw and kept, as the names come from a static function and do not depend
    // on the panel.
    static const std::vector<std::string> keys = CheatPages::ChestKeyNames();
    Dropdown("chest key", keys, actions.keyPick);
    ImGui::SameLine();
    if (ImGui::Button("add key")) actions.AddKey(keys[actions.keyPick]);
  }
  if (pages.IsPageVisible("Run") && ImGui::CollapsingHeader("Run", ImGuiTreeNodeFlags_DefaultOpen)) {
    if (Dropdown("ability", actions.AbilityIds(), actions.abilityPick)) {
      ImGui::SameLine();
      if (ImGui::Button("apply ability")) actions.ApplyAbility(actions.AbilityIds()[actions.abilityPick]);
    }
    if (ImGui::Button("complete stage")) actions.CompleteStage();
    ImGui::SameLine();
    if (ImGui::Button("unlock all talents")) actions.UnlockAllTalents();
    static const std::vector<std::string> npcs = CheatPages::NpcNames();
    Dropdown("character", npcs, actions.npcPick);
    ImGui::SameLine();
    if (ImGui::Button("call")) actions.CallNpc(actions.npcPick);
    TextField("resource rate", actions.rateText);
    ImGui::SameLine();
    if (ImGui::Button("set rate")) actions.SetResourceRate();
    // The checkbox flips this copy, and the setter passes the new value on. The label was chosen
    // before the click, so it changes on the next frame.
    bool ads = actions.AdvertisingOn();
    if (ImGui::Checkbox(ads ? "advertising: on" : "advertising: off", &ads)) actions.SetAdvertisingOn(ads);
  }
  if (pages.IsPageVisible("Chapters") &&
      ImGui::CollapsingHeader("Chapters", ImGuiTreeNodeFlags_DefaultOpen)) {
    // ChapterIds returns a fresh list by value; one copy serves both the dropdown and the unlock
    // button, so the index and the list agree.
    const auto chapters = actions.ChapterIds();
    if (Dropdown("chapter", chapters, actions.chapterPick)) {
      ImGui::SameLine();
      if (ImGui::Button("unlock")) actions.UnlockChapter(chapters[actions.chapterPick]);
    }
    if (ImGui::Button("unlock all")) actions.UnlockAllChapters();
    ImGui::SameLine();
    if (ImGui::Button("complete all")) actions.CompleteAllChapters();
  }
}

// A dropdown whose pick, when changed, is handed to `picked`.
template <typename Picked>
void PickDropdown(const char* label, const std::vector<std::string>& options, size_t pick, Picked picked) {
  // A copy, so the stored pick is left to the handler. The handler also runs without a click when
  // the stored pick is out of range: 4 in a list of 2 becomes 0, which differs from 4, so
  // picked(0) is called.
  size_t now = pick;
  if (Dropdown(label, options, now) && now != pick) picked(now);
}

void DrawLoadWavesAndSaves(CheatPanel& panel) {
  CheatPages& actions = panel.actions;
  const Cheats::PagesController& pages = panel.pages;
  if (pages.IsPageVisible("Load") && ImGui::CollapsingHeader("Load", ImGuiTreeNodeFlags_DefaultOpen)) {
    // Drawn from chapter down to level because a pick refills the lists below it, and the later
    // calls then read the new lists in the same frame. The part after ## is not displayed but
    // keeps this ID apart from the "chapter" dropdown of the Chapters page.
    PickDropdown("chapter##load", actions.LoadChapterOptions(), actions.loadChapterPick,
                 [&](size_t i) { actions.SetChapters(i); });
    PickDropdown("stage##load", actions.LoadStageOptions(), actions.loadStagePick,
                 [&](size_t i) { actions.SetStages(i); });
    PickDropdown("level##load", actions.LoadLevelOptions(), actions.loadLevelPick,
                 [&](size_t i) { actions.SetLevels(i); });
    if (ImGui::Button("load chapter")) actions.Load();
  }
  if (pages.IsPageVisible("Mob waves") &&
      ImGui::CollapsingHeader("Mob waves", ImGuiTreeNodeFlags_DefaultOpen)) {
    TextField("waves level", actions.mobWavesText);
    ImGui::SameLine();
    if (ImGui::Button("set waves level")) actions.SetMobWavesLevel();
  }
  if (pages.IsPageVisible("Saves") && ImGui::CollapsingHeader("Saves", ImGuiTreeNodeFlags_DefaultOpen)) {
    if (ImGui::Button("save backup")) actions.SaveBackup();
    ImGui::SameLine();
    bool backup = actions.BackupLoadOn();
    if (ImGui::Checkbox(actions.BackupLoadLabel().c_str(), &backup)) actions.SetBackupLoadOn(backup);
    bool reset = actions.SaveResetOn();
    // The named string keeps the joined label alive while ImGui reads its characters.
    const std::string resetLabel = "reset saves at the next start: " + actions.SaveResetLabel();
    if (ImGui::Checkbox(resetLabel.c_str(), &reset)) actions.SetSaveResetOn(reset);
  }
}

void DrawPages(CheatPanel& panel) {
  CheatPages& actions = panel.actions;
  const Cheats::PagesController& pages = panel.pages;
  if (pages.IsPageVisible("Currency") &&
      ImGui::CollapsingHeader("Currency", ImGuiTreeNodeFlags_DefaultOpen)) {
    TextField("amount##currency", actions.currencyText);
    if (ImGui::Button("add soft")) actions.AddSoft();
    ImGui::SameLine();
    if (ImGui::Button("add hard")) actions.AddHard();
    ImGui::SameLine();
    if (ImGui::Button("add hero progress")) actions.AddHeroProgress();
    if (ImGui::Button("add amethyst")) actions.AddAmethyst();
    ImGui::SameLine();
    if (ImGui::Button("reset all currencies")) actions.ResetAllCurrencies();
  }
  if (pages.IsPageVisible("Experience") &&
      ImGui::CollapsingHeader("Experience", ImGuiTreeNodeFlags_DefaultOpen)) {
    TextField("experience", actions.experienceText);
    ImGui::SameLine();
    if (ImGui::Button("add experience")) actions.AddExperience();
    TextField("account level", actions.accountLevelText);
    ImGui::SameLine();
    if (ImGui::Button("set level")) actions.SetAccountLevel();
    if (ImGui::Button("hesoyam")) actions.Hesoyam();
  }
  if (pages.IsPageVisible("Gameplay") &&
      ImGui::CollapsingHeader("Gameplay", ImGuiTreeNodeFlags_DefaultOpen)) {
    if (ImGui::Button(actions.ImmortalLabel().c_str())) actions.RevertImmortal();
    ImGui::SameLine();
    if (ImGui::Button(actions.MaxDamageLabel().c_str())) actions.RevertMaxDamage();
  }
  if (pages.IsPageVisible("Time") && ImGui::CollapsingHeader("Time", ImGuiTreeNodeFlags_DefaultOpen)) {
    // Runs on the frame editing ends, ahead of the time travel button, so a text that is no valid
    // hour count is already "0" when a click in that frame is handled.
    if (TextField("hours", actions.hoursText)) actions.OnEndEdit();
    ImGui::SameLine();
    if (ImGui::Button("time travel")) actions.OnTimeTravelButtonClick();
    ImGui::SameLine();
    if (ImGui::Button("reset time")) actions.OnResetButtonClick();
  }
}

void DrawReadouts(CheatPanel& panel) {
  bool statsShown = panel.stats.IsShown();
  if (ImGui::Checkbox("hero stats", &statsShown)) panel.stats.SetShown(statsShown);
  // Uses the value after the checkbox, so the labels appear or vanish in the frame of the click.
  if (statsShown)
    for (const StatInfo& label : panel.stats.Labels()) ImGui::TextUnformatted(label.Text().c_str());
  bool ramOn = panel.ram.IsRunning();
  if (ImGui::Checkbox(ramOn ? "memory: on" : "memory: off", &ramOn)) panel.ram.SetEnabled(ramOn);
  // Depends on the text rather than on the running state; switching on writes the text at once, so
  // it shows in the same frame.
  if (!panel.ram.Text().empty()) ImGui::TextUnformatted(panel.ram.Text().c_str());
}

}  // namespace

void DrawCheatPanel(CheatPanel& panel) {
  constexpr size_t kTogglesPerRow = 5;
  constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize;
  if (panel.menu.OpenButtonVisible()) {
    ImGui::SetNextWindowPos({8.0f, 56.0f}, ImGuiCond_Always);
    // The ## title gives the window an ID with no visible name. Begin needs its End before the
    // early return.
    ImGui::Begin("##cheat_open", nullptr, kFixed | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
    if (ImGui::Button("cheats")) panel.menu.Show();
    ImGui::End();
    return;
  }
  // A click anywhere off the panel is a click on its background, which closes it.
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow) &&
      !ImGui::IsAnyItemActive()) {
    // A click over another ImGui window, an open dropdown list included, does not reach this
    // point. Returning before Begin leaves no window to end; the open button shows from the next
    // frame.
    panel.menu.Hide();
    return;
  }
  // Applied when the window appears, so it can be dragged while open and returns to this corner
  // after being closed and reopened.
  ImGui::SetNextWindowPos({8.0f, 56.0f}, ImGuiCond_Appearing);
  ImGui::SetNextWindowBgAlpha(0.92f);
  ImGui::Begin("Cheats", nullptr, kFixed);
  const auto& entries = panel.pages.Pages();
  for (size_t i = 0; i < entries.size(); ++i) {
    bool on = entries[i].toggle;
    // Starts a new row at indices 0, 5, 10 and so on: seven toggles make a row of five and a row
    // of two.
    if (i % kTogglesPerRow != 0) ImGui::SameLine();
    if (ImGui::Checkbox(entries[i].page.c_str(), &on)) panel.pages.SetToggle(i, on);
  }
  ImGui::Separator();
  // Follows the toggles, so a page switched on above is drawn in this same frame.
  DrawPages(panel);
  DrawWorldPages(panel);
  DrawLoadWavesAndSaves(panel);
  ImGui::Separator();
  DrawReadouts(panel);
  ImGui::End();
}

}  // namespace TW::RH::Project::Scripts::Debug
