/*
 * Leads the player through the goal list of the definitions and keeps the place in the saved
 * state. Loading the state makes the observer, ties its progress signal to the saved progress and
 * watches the saved goal. ClaimQuest pays the goal and lets ObserveQuest move to the next one. The
 * observer does not exist before OnStateLoaded, so claiming needs a loaded state.
 */
#include "CoreLogic/LinearQuests/State/LinearQuestsManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Currency/CurrencyChanged.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/QuestEvents.h"

namespace TW::RH::CoreLogic::LinearQuests::State {

LinearQuestsManager::LinearQuestsManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                         std::shared_ptr<ILog> log,
                                         std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                         std::shared_ptr<Defaults::DefsManager> defs,
                                         std::shared_ptr<PlayerStatistics::StatisticsManager> statistics,
                                         std::shared_ptr<Currency::CurrencyManager> currency)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      statistics_(std::move(statistics)),
      currency_(std::move(currency)) {
  if (!statistics_) throw std::invalid_argument("statisticsManager");
  if (!currency_) throw std::invalid_argument("currencyManager");
  // The goals are copied, so the pointers handed to the observer stay valid as long as this list
  // is left unchanged. If any part of the definitions is absent, the list stays empty.
  if (defs && defs->CommonData() && defs->CommonData()->LinearQuestDatas())
    quests_ = *defs->CommonData()->LinearQuestDatas();
}

void LinearQuestsManager::OnStateLoaded() {
  observer_ = std::make_unique<LinearQuestObserver>(*statistics_);
  // Connected before ObserveQuest, because LookOn already emits a first progress that has to reach
  // the state.
  progressSaved_ = observer_->OnChangeProgress.Connect(
      [this](int32_t progress) { state_->CurrentQuestProgress = progress; });
  // A saved place beyond a line that got shorter starts the line again.
  if (state_->CurrentQuestIndex < 0 || static_cast<size_t>(state_->CurrentQuestIndex) >= quests_.size()) {
    state_->CurrentQuestIndex = 0;
    state_->CurrentQuestProgress = 0;
  }
  ObserveQuest(state_->CurrentQuestIndex, state_->CurrentQuestProgress);
}

// With 3 goals, index 1 gives 2 and index 2 wraps to 0.
int32_t LinearQuestsManager::GetNextQuestIndex() const {
  const int32_t next = state_->CurrentQuestIndex + 1;
  return static_cast<size_t>(next) < quests_.size() ? next : 0;
}

// The next index falls back to 0, which is in range for any list but an empty one, where 0 < 0
// fails.
bool LinearQuestsManager::HasQuests() const {
  return static_cast<size_t>(GetNextQuestIndex()) < quests_.size();
}

// Throws std::out_of_range on an empty list; ClaimQuest therefore asks HasQuests first.
const Data::LinearQuestData& LinearQuestsManager::GetCurrent() const {
  return quests_.at(static_cast<size_t>(state_->CurrentQuestIndex));
}

void LinearQuestsManager::ObserveQuest(int32_t questIndex, int32_t startProgress) {
  if (!HasQuests()) {
    observer_->LookOn(nullptr, 0);
    OnCompleteAllQuests.Emit();
    return;
  }
  // Stored before LookOn, so listeners of its signals already find the new goal through
  // GetCurrent.
  state_->CurrentQuestIndex = questIndex;
  observer_->LookOn(&quests_[static_cast<size_t>(questIndex)], startProgress);
}

void LinearQuestsManager::ClaimQuest() {
  // The rules check the goal themselves rather than trusting the caller to claim only a reached one.
  if (!HasQuests() || observer_->Progress() < GetCurrent().Requirement) return;
  const Data::LinearQuestData& quest = GetCurrent();
  // Pushed before ObserveQuest changes the index, since the event names the goal just claimed.
  PushEvent(LinearQuestCompletedEvent{state_->CurrentQuestIndex});
  const Currency::CurrencyChanged source{std::string(kRewardSource)};
  currency_->AddCurrencyAmount(quest.CurrencyType, quest.CurrencyReward, &source);
  ObserveQuest(GetNextQuestIndex(), 0);
}

}  // namespace TW::RH::CoreLogic::LinearQuests::State

namespace TW::RH::CoreLogic::Container {

void RegisterLinearQuestsManager(ServiceCollection& services) {
  services.AddSingleton<LinearQuests::State::LinearQuestsManager>([](ServiceProvider& provider) {
    return std::make_shared<LinearQuests::State::LinearQuestsManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetRequiredService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<Defaults::DefsManager>(),
        provider.GetRequiredService<PlayerStatistics::StatisticsManager>(),
        provider.GetRequiredService<Currency::CurrencyManager>());
  });
}

}  // namespace TW::RH::CoreLogic::Container
