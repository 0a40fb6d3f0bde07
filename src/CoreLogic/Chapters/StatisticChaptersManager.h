// The share of players that gave up at each stage of a chapter, which the battle-finish view shows. The
// rates are authored on the scene side; the rules layer reads them through IStatisticChaptersData.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::Chapters {

class IStatisticChaptersData {
 public:
  virtual ~IStatisticChaptersData() = default;
  // 0 for an unknown chapter or stage.
  [[nodiscard]] virtual float GetChapterStageRate(const std::string& chapterId, int32_t stageId) const = 0;
};

// Without a table every stage reads 0.
class StatisticChaptersManager final : public Manager {
 public:
  StatisticChaptersManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                           std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                           std::shared_ptr<const IStatisticChaptersData> statisticChaptersData)
      : Manager(std::move(state), std::move(log), std::move(eventManager)),
        statisticChaptersData_(std::move(statisticChaptersData)) {}

  [[nodiscard]] float GetChapterStageRate(const std::string& chapterId, int32_t stageId) const {
    return statisticChaptersData_ ? statisticChaptersData_->GetChapterStageRate(chapterId, stageId) : 0.0f;
  }

  void Dispose() override {}

 private:
  std::shared_ptr<const IStatisticChaptersData> statisticChaptersData_;
};

}  // namespace TW::RH::CoreLogic::Chapters
