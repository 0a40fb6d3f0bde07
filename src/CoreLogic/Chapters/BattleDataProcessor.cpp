#include "CoreLogic/Chapters/BattleDataProcessor.h"

#include <memory>
#include <stdexcept>

namespace TW::RH::CoreLogic::Chapters {

void BattleDataProcessor::GenerateBattleDataAsync(const std::string& chapterId,
                                                  std::shared_ptr<const ChapterData> chapterData,
                                                  const ChapterDescriptionData* description,
                                                  BattleDataCompletion done) const {
  if (chapterData->Stages().empty()) {
    done(nullptr, std::make_exception_ptr(std::runtime_error("The chapter " + chapterId + " has no stages")));
    return;
  }
  const std::string folder =
      description && !description->LevelsPath.empty() ? description->LevelsPath : chapterId;
  levelManager_->GetLevelDataAsync(
      kFirstLevelId, folder,
      [chapterId, chapterData, done = std::move(done)](std::shared_ptr<Levels::ILevelData> level,
                                                       std::exception_ptr failure) {
        if (failure) {
          done(nullptr, failure);
          return;
        }
        auto data =
            std::make_shared<BattleLogic::BattleData>(BattleLogic::BattleData{chapterId, chapterData, {}});
        data->Stages.push_back({chapterData->Stages().front(), std::move(level)});
        done(std::move(data), nullptr);
      });
}

}  // namespace TW::RH::CoreLogic::Chapters
