// The linear quest line: an ordered, cyclic list of goals on the lifetime counters, one current at a
// time, each paying currency when claimed. The battle HUD's tracker is its client: it shows the goal,
// follows the observer and claims the reward.
//
// The manager asks for no save of its own; its record is written with every save of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/LinearQuests/Data/LinearQuestData.h"
#include "CoreLogic/LinearQuests/State/LinearQuestObserver.h"
#include "CoreLogic/LinearQuests/State/LinearQuestsState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}
namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}

namespace TW::RH::CoreLogic::LinearQuests::State {

class LinearQuestsManager final : public StateManager<LinearQuestsState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::LinearQuestsManager;
  static constexpr std::string_view kRewardSource = "linear_quest";

  // Definitions without a line give an empty one.
  LinearQuestsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                      std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                      std::shared_ptr<Defaults::DefsManager> defs,
                      std::shared_ptr<PlayerStatistics::StatisticsManager> statistics,
                      std::shared_ptr<Currency::CurrencyManager> currency);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  // False only for an empty line.
  [[nodiscard]] bool HasQuests() const;
  // The current goal; the line must not be empty.
  [[nodiscard]] const Data::LinearQuestData& GetCurrent() const;
  [[nodiscard]] int32_t CurrentQuestIndex() const { return state_->CurrentQuestIndex; }
  // Pays the current goal once its requirement is met and moves to the next; below it, nothing.
  void ClaimQuest();
  // Made at set-up.
  [[nodiscard]] LinearQuestObserver& Observer() const { return *observer_; }
  [[nodiscard]] const std::vector<Data::LinearQuestData>& Quests() const { return quests_; }

  Signal<> OnCompleteAllQuests;

 protected:
  void CreateNewState() override { state_ = std::make_shared<LinearQuestsState>(); }
  void OnStateLoaded() override;

 private:
  void ObserveQuest(int32_t questIndex, int32_t startProgress);
  [[nodiscard]] int32_t GetNextQuestIndex() const;

  std::vector<Data::LinearQuestData> quests_;
  std::shared_ptr<PlayerStatistics::StatisticsManager> statistics_;
  std::shared_ptr<Currency::CurrencyManager> currency_;
  std::unique_ptr<LinearQuestObserver> observer_;
  Connection progressSaved_;
};

}  // namespace TW::RH::CoreLogic::LinearQuests::State
