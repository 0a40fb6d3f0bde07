// What the battle session and the heroes need of the chapters: the chapter's battle data, built
// asynchronously (the level files are loaded on the way), and how far the player got in a chapter, which
// the session raises as stages are completed. The chapters manager implements it.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleData.h"

namespace TW::RH::CoreLogic::Chapters {

class IChaptersManager {
 public:
  // Called once on the main thread: the data, or the failure (a chapter without stages, level data
  // that cannot be had).
  using BattleDataCallback =
      std::function<void(std::shared_ptr<const BattleLogic::BattleData>, std::exception_ptr)>;

  virtual ~IChaptersManager() = default;
  // `chapterId` must be a chapter of the definitions. The run is on the first stage beyond the
  // chapter's completed ones (the last stage once all are completed).
  virtual void GenerateBattleDataAsync(const std::string& chapterId, BattleDataCallback done) = 0;
  // A chapter is locked until it opens.
  [[nodiscard]] virtual bool IsChapterLocked(const std::string& chapterId) const = 0;
  // The stages completed in the chapter; 0 for a locked one.
  [[nodiscard]] virtual int32_t GetChapterCompletedStages(const std::string& chapterId) const = 0;
  // Opens the chapter when locked and raises its completed count to at least `completedCount`.
  virtual void ChapterPassedToStage(const std::string& chapterId, int32_t completedCount) = 0;
};

}  // namespace TW::RH::CoreLogic::Chapters
