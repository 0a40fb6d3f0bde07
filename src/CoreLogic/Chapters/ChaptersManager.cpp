/*
 * Keeps the player's path through the chapters: which one is selected in each mode, how many
 * stages are completed and which chapters that opens. Everything lasting is in `state_`, while
 * descriptions and stages come from the read-only definitions. A finished stage enters through
 * ChapterPassedToStage, which raises the count and, on a completed chapter, opens those it
 * blocked, recursively. The state has to be loaded before a battle is requested, because
 * OnStateLoaded creates the battle data processor.
 */
#include "CoreLogic/Chapters/ChaptersManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Chapters/ChaptersManagerState.h"
#include "CoreLogic/Chapters/Events/ChaptersEvents.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"
#include "CoreLogic/Tasks/TaskType.h"

namespace TW::RH::CoreLogic {
// Explicit instantiation: the code of the base template for this state is generated here, where
// ChaptersManagerState is a complete type.
template class StateManager<Chapters::ChaptersManagerState>;
}

namespace TW::RH::CoreLogic::Chapters {

ChaptersManager::ChaptersManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                 std::shared_ptr<ILog> log,
                                 std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                 std::shared_ptr<const ChaptersCommonData> chaptersCommonData,
                                 std::shared_ptr<const ChaptersData> chapters,
                                 std::shared_ptr<Defaults::DefsManager> defsManager,
                                 Container::LazyDependency<BattleLogic::IBattleProgression> battleManager,
                                 std::shared_ptr<Levels::LevelManager> levelManager)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      chaptersCommonData_(std::move(chaptersCommonData)),
      chapters_(std::move(chapters)),
      defsManager_(std::move(defsManager)),
      battleManager_(std::move(battleManager)),
      levelManager_(std::move(levelManager)) {}

void ChaptersManager::CreateNewState() {
  state_ = std::make_shared<ChaptersManagerState>();
  state_->SelectedChapterByMode = {{ChapterKind::Normal, std::string(kFirstChapter)}};
  // The first chapter needs an entry from the start, since an entry is what marks a chapter as
  // opened.
  state_->ChaptersProgression = {{std::string(kFirstChapter), 0}};
  state_->SelectedMode = ChapterKind::Normal;
}

void ChaptersManager::OnStateLoaded() {
  // The whole map is replaced, so a selection saved for another mode goes too, and the mode is set
  // back to Normal to match it.
  if (!state_->SelectedChapterByMode.contains(ChapterKind::Normal)) {
    state_->SelectedChapterByMode = {{ChapterKind::Normal, OlderSelectedChapter()}};
    state_->SelectedMode = ChapterKind::Normal;
  }

  // Opens chapters whose blocking chapter was already completed in the save, for instance when
  // definitions have since added a chapter behind it. Just the selected mode's chapters are
  // examined, though the ones they open may be of either mode.
  for (const auto& chapterId : GetChapterIds(state_->SelectedMode)) {
    const ChapterProgression* progression = FindProgression(chapterId);
    if (progression == nullptr || progression->CompletedLevelsCount < GetChapterStagesCount(chapterId))
      continue;
    // Starting with the completed chapter in the set stops a cycle of blocks that leads back to
    // it.
    std::unordered_set<std::string> visited{chapterId};
    OpenBlockedBy(chapterId, visited);
  }

  battleDataProcessor_ = std::make_unique<BattleDataProcessor>(levelManager_);

  auto& opened = state_->OpenedChapters;
  // Brings an id saved in its older spelling to the present one, then removes duplicates, keeping
  // the first: {"Chapter_5", "chapter_5"} becomes {"chapter_5"}. It runs after the openings above
  // because they can append to this list as well.
  if (const auto renamed = std::find(opened.begin(), opened.end(), "Chapter_5"); renamed != opened.end()) {
    *renamed = "chapter_5";
    std::vector<std::string> unique;
    for (auto& id : opened) {
      if (std::find(unique.begin(), unique.end(), id) == unique.end()) unique.push_back(std::move(id));
    }
    opened = std::move(unique);
  }
}

// Reads the older record straight from the state provider. ChapterSelectionManager takes this
// manager in its constructor, so depending on it here would close a circle.
std::string ChaptersManager::OlderSelectedChapter() const {
  std::shared_ptr<ChapterSelectionState> older;
  if (StateProvider->TryGetState(TypeNames::ChapterSelectionManager, older) &&
      !older->selectedChapterId.empty())
    return older->selectedChapterId;
  return std::string(kFirstChapter);
}

ChapterKind ChaptersManager::CurrentMode() const {
  return state_->SelectedMode;
}

const std::vector<ChapterProgression>& ChaptersManager::GetAllChaptersProgression() const {
  return state_->ChaptersProgression;
}

std::string ChaptersManager::CurrentChapter() const {
  const auto found = state_->SelectedChapterByMode.find(state_->SelectedMode);
  return found == state_->SelectedChapterByMode.end() ? std::string() : found->second;
}

const std::vector<std::string>& ChaptersManager::GetChapterIds(ChapterKind mode) const {
  // Static, so that the reference returned for a mode without chapters outlives the call.
  static const std::vector<std::string> kNone;
  const auto& byMode = chaptersCommonData_->ChapterIdsByMode();
  const auto found = byMode.find(mode);
  return found == byMode.end() ? kNone : found->second;
}

std::string ChaptersManager::Neighbour(int step) const {
  const auto& ids = GetChapterIds(state_->SelectedMode);
  const std::string current = CurrentChapter();
  // Must come before the clamp, whose upper bound would be -1 for an empty list, below the lower
  // one.
  if (ids.empty()) return current;
  const auto at = std::find(ids.begin(), ids.end(), current);
  // A current chapter missing from the list counts as -1, so either step leads to the first
  // chapter: -1 + 1 = 0, and -1 - 1 = -2 is clamped to 0. At the ends the result is the same
  // chapter again: with three ids, index 2 + 1 is clamped to 2.
  const int index = at == ids.end() ? -1 : static_cast<int>(at - ids.begin());
  const int wanted = std::clamp(index + step, 0, static_cast<int>(ids.size()) - 1);
  return ids[static_cast<size_t>(wanted)];
}

std::string ChaptersManager::GetNextChapter() const {
  return Neighbour(+1);
}
std::string ChaptersManager::GetPreviousChapter() const {
  return Neighbour(-1);
}

void ChaptersManager::SelectChapter(const std::string& chapterId) {
  // The chapter is stored under its own mode; SelectedMode is left as it is.
  state_->SelectedChapterByMode[GetChapterMode(chapterId)] = chapterId;
  Save();
  PushEvent(Events::ChapterChangedEvent{CurrentChapter()});
}

ChapterKind ChaptersManager::GetChapterMode(const std::string& chapterId) const {
  const auto* description = GetChapterDescriptionData(chapterId);
  return description ? description->Kind : ChapterKind::Normal;
}

bool ChaptersManager::ChapterExists(const std::string& chapterId) const {
  const auto& ids = AllChapterIds();
  return std::find(ids.begin(), ids.end(), chapterId) != ids.end();
}

bool ChaptersManager::IsModeAvailable(ChapterKind mode) const {
  const auto& ids = GetChapterIds(mode);
  // A mode without chapters is unavailable, since any_of is false for an empty range.
  return std::any_of(ids.begin(), ids.end(), [this](const std::string& id) { return !IsChapterLocked(id); });
}

bool ChaptersManager::IsChapterTeleportAvailable(const std::string& chapterId) const {
  const auto& map = defsManager_->LocationMapDataContainer();
  if (!map) return false;
  const auto found = map->ChaptersTeleportData.find(chapterId);
  if (found == map->ChaptersTeleportData.end()) return false;
  const auto battle = battleManager_.Value();
  return battle && battle->ProgressionLevel() >= found->second.OpenFromLevel;
}

// Counts from 1 within the chapter's own mode; 0 means the id is not in that list.
int32_t ChaptersManager::GetChapterSerialNumber(const std::string& chapterId) const {
  const auto& ids = GetChapterIds(GetChapterMode(chapterId));
  const auto at = std::find(ids.begin(), ids.end(), chapterId);
  return at == ids.end() ? 0 : static_cast<int32_t>(at - ids.begin()) + 1;
}

std::optional<ChapterProgression> ChaptersManager::GetChapterProgression(const std::string& chapterId) const {
  const ChapterProgression* progression = FindProgression(chapterId);
  if (!progression) return std::nullopt;
  return *progression;
}

// The count is the highest stage ID, not the number of rows, because progress is measured against
// IDs: stages 1, 2 and 5 give 5. An unknown or unavailable chapter gives 0, which any progress
// reaches. An available chapter without battle data throws from ChapterData.
int32_t ChaptersManager::GetChapterStagesCount(const std::string& chapterId) const {
  if (chapterId.empty()) return 0;
  const auto* description = GetChapterDescriptionData(chapterId);
  if (description == nullptr || !description->IsAvailable()) return 0;
  const auto& stages = ChapterData(chapterId).Stages();
  int32_t last = 0;
  for (const auto& stage : stages) last = std::max(last, stage.ID);
  return last;
}

int32_t ChaptersManager::GetChapterCompletedStages(const std::string& chapterId) const {
  const ChapterProgression* progression = FindProgression(chapterId);
  return progression ? progression->CompletedLevelsCount : 0;
}

// Takes the chapter off the list of openings still to be shown; its progression stays, so the
// chapter remains open.
void ChaptersManager::ChapterUnlockShowed(const std::string& chapterId) {
  auto& opened = state_->OpenedChapters;
  if (const auto at = std::find(opened.begin(), opened.end(), chapterId); at != opened.end())
    opened.erase(at);
}

void ChaptersManager::ChapterPassedToStage(const std::string& chapterId, int32_t completedCount) {
  std::unordered_set<std::string> visited;
  PassToStage(chapterId, completedCount, visited);
}

void ChaptersManager::PassToStage(const std::string& chapterId, int32_t completedCount,
                                  std::unordered_set<std::string>& visited) {
  // Each chapter is handled once per outer call, which ends the recursion when chapters block each
  // other in a ring.
  if (!visited.insert(chapterId).second) {
    if (Log) Log->LogWarning(fmt::format("Chapters block each other in a cycle; stopped at {}", chapterId));
    return;
  }
  if (FindProgression(chapterId) == nullptr) {
    state_->ChaptersProgression.push_back({chapterId, 0});
    state_->OpenedChapters.push_back(chapterId);
    // The flag is saved, so the quest event is pushed for the first heroic chapter opened and not
    // for later ones.
    if (!state_->HeroicModeWasOpened && GetChapterMode(chapterId) == ChapterKind::Heroic) {
      state_->HeroicModeWasOpened = true;
      PushEvent(DailyQuests::Events::UnlockNewQuestEvent{DailyQuests::TaskType::StartHeroicBattle});
    }
  }
  // Looked up after the push_back above, which may move the entries. The reference is not used
  // after OpenBlockedBy for the same reason, as that call can add entries too.
  ChapterProgression& progression = *FindProgression(chapterId);
  // Progress does not go down: replaying stage 3 with 7 completed leaves 7, and OpenBlockedBy can
  // pass 0 for a chapter already begun.
  progression.CompletedLevelsCount = std::max(progression.CompletedLevelsCount, completedCount);
  if (progression.CompletedLevelsCount >= GetChapterStagesCount(chapterId)) {
    state_->HasCompletedChapter = true;
    OpenBlockedBy(chapterId, visited);
  }
  Save();
}

void ChaptersManager::OpenBlockedBy(const std::string& chapterId, std::unordered_set<std::string>& visited) {
  // Passing 0 opens the chapter without completing a stage. The ids come as a separate vector, so
  // changes to the state during the recursion do not disturb this loop.
  for (const auto& blocked : GetChaptersBlockedBy(chapterId)) PassToStage(blocked, 0, visited);
}

std::vector<std::string> ChaptersManager::GetChaptersBlockedBy(const std::string& chapterId) const {
  std::vector<std::string> blocked;
  for (const auto& id : AllChapterIds()) {
    const auto* description = GetChapterDescriptionData(id);
    if (description && description->BlockedByChapter == chapterId) blocked.push_back(id);
  }
  return blocked;
}

const Chapters::ChapterData& ChaptersManager::ChapterData(const std::string& chapterId) const {
  const auto& byId = chapters_->ChapterById();
  const auto found = byId.find(chapterId);
  if (found == byId.end()) throw std::out_of_range("No chapter data for: " + chapterId);
  return found->second;
}

// An id without battle data throws here, before any request starts, and is not reported through
// `done`. Later failures arrive in the callback.
void ChaptersManager::GenerateBattleDataAsync(const std::string& chapterId, BattleDataCallback done) {
  // Shares the lifetime of the definitions record the chapter belongs to.
  std::shared_ptr<const Chapters::ChapterData> data(chapters_, &ChapterData(chapterId));
  battleDataProcessor_->GenerateBattleDataAsync(chapterId, std::move(data),
                                                GetChapterDescriptionData(chapterId),
                                                GetChapterCompletedStages(chapterId), std::move(done));
}

// The pointer refers into the vector, so it is good until an entry is added or removed.
ChapterProgression* ChaptersManager::FindProgression(const std::string& chapterId) {
  auto& list = state_->ChaptersProgression;
  const auto at =
      std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.ChapterId == chapterId; });
  return at == list.end() ? nullptr : &*at;
}

const ChapterProgression* ChaptersManager::FindProgression(const std::string& chapterId) const {
  // The cast is sound because the non-const overload changes nothing; it just hands out a mutable
  // pointer, which becomes const again on return.
  return const_cast<ChaptersManager*>(this)->FindProgression(chapterId);
}

}  // namespace TW::RH::CoreLogic::Chapters

namespace TW::RH::CoreLogic::Container {

void RegisterChaptersManager(ServiceCollection& services) {
  services.AddSingleton<Chapters::ChaptersManager, Chapters::IChaptersManager>();
}

}  // namespace TW::RH::CoreLogic::Container
