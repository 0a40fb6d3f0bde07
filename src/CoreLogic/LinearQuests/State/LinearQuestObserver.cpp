/*
 * Turns the statistics manager's change signals into progress and completion signals for one goal.
 * LookOn sets the baseline and reports at once; later signals pass the filter in OnChange, and
 * UpdateProgression then reads the counter again. Once the requirement is met, finished_ makes
 * OnChange ignore further signals until LookOn runs again.
 */
#include "CoreLogic/LinearQuests/State/LinearQuestObserver.h"

#include "CoreLogic/PlayerStatistics/StatisticsManager.h"

namespace TW::RH::CoreLogic::LinearQuests::State {

LinearQuestObserver::LinearQuestObserver(PlayerStatistics::StatisticsManager& statistics)
    : statistics_(statistics) {
  changed_ = statistics_.GetStatisticsObserver().OnChange.Connect(
      [this](PlayerStatistics::GameStatistics kind, std::optional<std::string_view> parameter,
             int32_t value) { OnChange(kind, parameter, value); });
}

int32_t LinearQuestObserver::Counter() const {
  return statistics_.GetCount(quest_->GameStatistic, quest_->Parameter);
}

// With a counter of 50 and a startProgress of 3 the baseline is 47, so a later counter of 52 reads
// as progress 5.
void LinearQuestObserver::LookOn(const Data::LinearQuestData* quest, int32_t startProgress) {
  quest_ = quest;
  finished_ = false;
  if (quest_ == nullptr) return;
  // Unsigned, so that a wrapped counter cannot overflow.
  initialStatisticsProgress_ =
      static_cast<int32_t>(static_cast<uint32_t>(Counter()) - static_cast<uint32_t>(startProgress));
  OnChangeQuest.Emit(*quest_);
  UpdateProgression();
}

void LinearQuestObserver::UpdateProgression() {
  if (quest_ == nullptr) return;
  const int32_t counter = Counter();
  progress_ = quest_->IsPermanent ? counter
                                  : static_cast<int32_t>(static_cast<uint32_t>(counter) -
                                                         static_cast<uint32_t>(initialStatisticsProgress_));
  OnChangeProgress.Emit(progress_);
  if (static_cast<int64_t>(progress_) >= quest_->Requirement) {
    OnComplete.Emit();
    finished_ = true;
  }
}

void LinearQuestObserver::OnChange(PlayerStatistics::GameStatistics kind,
                                   std::optional<std::string_view> parameter, int32_t) {
  if (quest_ == nullptr || finished_ || kind != quest_->GameStatistic) return;
  // A goal without a parameter accepts every signal of its kind; one with a parameter also ignores
  // signals that carry none.
  if (!quest_->Parameter.empty() && parameter.value_or(std::string_view()) != quest_->Parameter) return;
  UpdateProgression();
}

}  // namespace TW::RH::CoreLogic::LinearQuests::State
