// Owns the chapters of the world: the chapter list and each chapter's data, the selected chapter of
// each mode, which chapters are open and how many of their stages are completed, and the opening of the
// chapters that a completed chapter unblocks.
//
// A chapter that is not available has no stages to complete, so it counts as completed as soon as it
// opens and the chapters it blocks open with it. Chapters that block each other in a cycle stop at the
// first chapter met twice.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Chapters/BattleDataProcessor.h"
#include "CoreLogic/Chapters/ChapterKind.h"
#include "CoreLogic/Chapters/ChapterProgression.h"
#include "CoreLogic/Chapters/ChaptersCommonData.h"
#include "CoreLogic/Chapters/ChaptersData.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Chapters {
struct ChaptersManagerState;
}

namespace TW::RH::CoreLogic {
extern template class StateManager<Chapters::ChaptersManagerState>;
}

namespace TW::RH::CoreLogic::Chapters {

class ChaptersManager final : public StateManager<ChaptersManagerState>, public IChaptersManager {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::ChaptersManager;
  static constexpr int32_t kSetupOrder = 9999;
  // The chapter a new player starts in, and the one every fallback ends at.
  static constexpr std::string_view kFirstChapter = "chapter_1";

  ChaptersManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                  std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                  std::shared_ptr<const ChaptersCommonData> chaptersCommonData,
                  std::shared_ptr<const ChaptersData> chapters,
                  std::shared_ptr<Defaults::DefsManager> defsManager,
                  Container::LazyDependency<BattleLogic::IBattleProgression> battleManager,
                  std::shared_ptr<Levels::LevelManager> levelManager);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The selected chapter of the mode in use; empty when that mode has none.
  [[nodiscard]] std::string CurrentChapter() const;
  [[nodiscard]] ChapterKind CurrentMode() const;
  [[nodiscard]] const std::vector<std::string>& AllChapterIds() const {
    return chaptersCommonData_->AllChapterIds();
  }
  [[nodiscard]] const std::vector<Meta::StageReward::StageRewardData>& StageRewards() const {
    return chaptersCommonData_->StageRewards();
  }

  // The mode's ids in definition order; empty for a mode without chapters.
  [[nodiscard]] const std::vector<std::string>& GetChapterIds(ChapterKind mode) const;
  // The neighbours of the current chapter in the ids of the mode in use, clamped to the first and the
  // last; a current chapter outside the list gives the first. A mode without chapters gives the current.
  [[nodiscard]] std::string GetNextChapter() const;
  [[nodiscard]] std::string GetPreviousChapter() const;

  // Makes the id the selected chapter of its own mode (the mode in use does not change), runs the save
  // hook and raises ChapterChangedEvent with CurrentChapter.
  void SelectChapter(const std::string& chapterId);
  // The kind of the chapter's description; Normal without one.
  [[nodiscard]] ChapterKind GetChapterMode(const std::string& chapterId) const;
  [[nodiscard]] bool ChapterExists(const std::string& chapterId) const;
  // Some chapter of the mode is open.
  [[nodiscard]] bool IsModeAvailable(ChapterKind mode) const;
  // The location map has teleport data for the chapter and the hero's level reaches its OpenFromLevel.
  [[nodiscard]] bool IsChapterTeleportAvailable(const std::string& chapterId) const;
  [[nodiscard]] const ChapterDescriptionData* GetChapterDescriptionData(const std::string& chapterId) const {
    return chaptersCommonData_->GetDescriptionData(chapterId);
  }
  // 1 + the chapter's position among the ids of its mode; 0 when it is not among them.
  [[nodiscard]] int32_t GetChapterSerialNumber(const std::string& chapterId) const;
  // None when the chapter is not open.
  [[nodiscard]] std::optional<ChapterProgression> GetChapterProgression(const std::string& chapterId) const;
  // In the order the chapters opened.
  [[nodiscard]] const std::vector<ChapterProgression>& GetAllChaptersProgression() const;
  // The completed count at which the chapter is done: the id of its last stage, which passing that stage
  // records (stages counted from 0 have one less than their number). 0 for an empty id, a chapter
  // without a description or stages, or one that is not available.
  [[nodiscard]] int32_t GetChapterStagesCount(const std::string& chapterId) const;
  [[nodiscard]] int32_t GetChapterCompletedStages(const std::string& chapterId) const override;
  [[nodiscard]] bool IsChapterLocked(const std::string& chapterId) const override {
    return !FindProgression(chapterId);
  }
  // The player has seen that the chapter opened: its first entry leaves OpenedChapters.
  void ChapterUnlockShowed(const std::string& chapterId);
  // Opens the chapter when it is closed, raises its completed count to `completedCount` (never lowers it)
  // and, once the count reaches the chapter's stages, opens every chapter it blocks. Runs the save hook.
  void ChapterPassedToStage(const std::string& chapterId, int32_t completedCount) override;
  // Every chapter, in list order, whose BlockedByChapter is the id.
  [[nodiscard]] std::vector<std::string> GetChaptersBlockedBy(const std::string& chapterId) const;
  // Throw std::out_of_range for an id the chapter data does not hold.
  [[nodiscard]] const Chapters::ChapterData& ChapterData(const std::string& chapterId) const;
  [[nodiscard]] const ChapterBossDataCollection& GetChapterBossData(const std::string& chapterId) const {
    return ChapterData(chapterId).Bosses();
  }

  // The data a run in the chapter starts from (its first stage on its first level); `done` runs once, on
  // this call or on a later frame. The id must be a chapter of the chapter data.
  void GenerateBattleDataAsync(const std::string& chapterId, BattleDataCallback done) override;

  void Dispose() override {}

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  [[nodiscard]] ChapterProgression* FindProgression(const std::string& chapterId);
  [[nodiscard]] const ChapterProgression* FindProgression(const std::string& chapterId) const;
  [[nodiscard]] std::string Neighbour(int step) const;
  void PassToStage(const std::string& chapterId, int32_t completedCount,
                   std::unordered_set<std::string>& visited);
  void OpenBlockedBy(const std::string& chapterId, std::unordered_set<std::string>& visited);
  // The selected chapter of the older record, read straight from the save (its manager is set up later);
  // "chapter_1" when there is none.
  [[nodiscard]] std::string OlderSelectedChapter() const;

  std::shared_ptr<const ChaptersCommonData> chaptersCommonData_;
  std::shared_ptr<const ChaptersData> chapters_;
  std::shared_ptr<Defaults::DefsManager> defsManager_;
  Container::LazyDependency<BattleLogic::IBattleProgression> battleManager_;
  std::shared_ptr<Levels::LevelManager> levelManager_;
  std::unique_ptr<BattleDataProcessor> battleDataProcessor_;
};

}  // namespace TW::RH::CoreLogic::Chapters
