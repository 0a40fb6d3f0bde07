/*
 * Paces rewarded-video offers during a battle, alternating between a simple stage and a special
 * one. Tick waits out the current stage's cooldown and pushes a ShowRvEvent, then stays quiet
 * until the offer is answered. The answer comes back as an event: consent returns to the simple
 * stage, while enough refusals switch to the other stage. Special offers are drawn by weight from
 * a pool whose conditions hold, and the condition that picked the pool is remembered so that its
 * pass count can be reset afterwards.
 */
#include "CoreLogic/AdaptiveRV/AdaptiveRVManager.h"

#include <stdexcept>

#include "Common/EnumNames.h"
#include "Common/SystemRandom.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/WorldEvents.h"

namespace TW::RH::CoreLogic::AdaptiveRV {

using RvType = AdaptiveRVState::RvStageState::RvType;

AdaptiveRVManager::AdaptiveRVManager(
    std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
    std::shared_ptr<const TimeManagement::TimeTool> time,
    std::shared_ptr<const Data::AdaptiveRVDataContainer> data,
    Container::LazyDependency<Advertisement::AdvertisementManager> advertisement, Battle battle,
    Container::LazyDependency<TimeManagement::PauseManager> pause, std::function<double()> random)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      time_(std::move(time)),
      data_(std::move(data)),
      advertisement_(std::move(advertisement)),
      battle_(std::move(battle)),
      pause_(std::move(pause)),
      random_(std::move(random)) {}

TimeManagement::Timestamp AdaptiveRVManager::Now() const {
  return time_ ? time_->GetTimestamp() : TimeManagement::Timestamp();
}

void AdaptiveRVManager::CreateNewState() {
  state_ = std::make_shared<AdaptiveRVState>();
}

void AdaptiveRVManager::OnStateLoaded() {
  state_->SimpleStage.TypeOfRv = RvType::Simple;
  state_->AdaptiveStage.TypeOfRv = RvType::SpecialRv;
  state_->CurrentStageState.TypeOfRv = RvType::Simple;
  state_->SimpleStage.EnterState();
  if (data_) {
    const auto& common = data_->CommonData;
    // Widened before the multiplication, so the product is computed in 64 bits; a Cooldown_1 of 30
    // becomes 30000.
    state_->SimpleStage.Cooldown = static_cast<int64_t>(common.Cooldown_1) * 1000;
    state_->SimpleStage.cooldownNoAds_ = static_cast<int64_t>(common.Cooldown_1_NoAds) * 1000;
    state_->AdaptiveStage.Cooldown = static_cast<int64_t>(common.Cooldown_2) * 1000;
    state_->AdaptiveStage.cooldownNoAds_ = static_cast<int64_t>(common.Cooldown_2_NoAds) * 1000;
  }
  Sync();
  // The stages are set up on every load, but the handlers are subscribed once, so a second load
  // does not make each event arrive twice.
  if (!EventManager || subscribed_) return;
  EventManager->SubscribeTo<&AdaptiveRVManager::OnConsent>(this);
  EventManager->SubscribeTo<&AdaptiveRVManager::OnRefuse>(this);
  EventManager->SubscribeTo<&AdaptiveRVManager::OnStart>(this);
  EventManager->SubscribeTo<&AdaptiveRVManager::OnStageLoaded>(this);
  subscribed_ = true;
}

void AdaptiveRVManager::Dispose() {
  if (!EventManager || !subscribed_) return;
  EventManager->UnSubscribeFrom<&AdaptiveRVManager::OnConsent>(this);
  EventManager->UnSubscribeFrom<&AdaptiveRVManager::OnRefuse>(this);
  EventManager->UnSubscribeFrom<&AdaptiveRVManager::OnStart>(this);
  EventManager->UnSubscribeFrom<&AdaptiveRVManager::OnStageLoaded>(this);
  // Cleared so that a later load can subscribe again.
  subscribed_ = false;
}

void AdaptiveRVManager::OnStart(const StartAdaptiveRvTickLogic&) {
  isInit_ = true;
  const auto ads = advertisement_.Value();
  const bool immediately = ads && ads->HasImmediatelyShowAdvertisingPlacements();
  // The cooldown still applies in both cases; without immediate placements the first offer waits
  // 1000 longer. With a cooldown of 30000 it is due at start + 31000 instead of start + 30000.
  lastShowTime_ = TimeManagement::Timestamp(Now().value + (immediately ? 0 : 1000));
}

void AdaptiveRVManager::Tick(TimeManagement::Timestamp now) {
  if (!state_) return;
  // An unset IsChapterLoaded counts as loaded. Outside a chapter any open offer is dropped and the
  // start time keeps moving forward, so the cooldown runs in full once a chapter is loaded.
  if (battle_.IsChapterLoaded && !battle_.IsChapterLoaded()) {
    isShowing_ = false;
    lastShowTime_ = Now();
    return;
  }
  if (!isInit_ || isShowing_ || !data_) return;
  if (const auto pause = pause_.Value(); pause && pause->IsPaused()) return;
  // With a last time of 100000 and a cooldown of 30000, a tick at 129999 returns and one at 130000
  // makes the offer.
  if (now.value < lastShowTime_.value + state_->Current().Cooldown) return;
  const int32_t seconds = data_->CommonData.DisplayingAdvertiseRewardSec;
  if (state_->Current().TypeOfRv == RvType::Simple) {
    EventManager->PushEvent(ShowRvEvent(seconds));
  } else {
    const std::string pool = GetAdaptiveRvPoolId();
    if (pool.empty()) {
      // No pool matched, so nothing is shown, yet the flag is set: the conditions are not
      // evaluated again on each tick, and Tick stays quiet until something clears the flag, such
      // as leaving the chapter or SetLastShowingTime.
      isShowing_ = true;
      return;
    }
    EventManager->PushEvent(ShowRvEvent(GetRandomRvFromPool(pool), seconds));
  }
  isShowing_ = true;
}

bool AdaptiveRVManager::CheckCondition(const Data::AdaptiveRVConditions& row, HighPriorityData& mark) const {
  if (row.ActionType == Data::ActionType::PlayerLevel) {
    const int32_t level = battle_.HeroLevel ? battle_.HeroLevel() : 0;
    return CommonModules::ConfigUtils::CompareByType(row.CompareType, level, row.CompareCounter);
  }
  if (row.ActionType != Data::ActionType::Ignored) throw std::runtime_error("Unknown action type");
  const auto kind = TW::RH::Common::EnumFromString<Advertisement::TypeReward>(row.CompareId);
  if (!kind)
    throw std::runtime_error("Exception on parse " + row.CompareId + " to AdvertisementManager.TypeReward");
  // The mark is filled whether or not the comparison below holds; the caller uses it only if the
  // pool's whole condition is true.
  mark = {true, *kind};
  return CommonModules::ConfigUtils::CompareByType(row.CompareType, state_->GetCountOfPasses(*kind),
                                                   row.CompareCounter);
}

std::string AdaptiveRVManager::GetAdaptiveRvPoolId() {
  // Cleared first, so a mark from an earlier search cannot outlive a search that finds none.
  highPriority_ = {};
  std::string result;
  if (!data_) return result;
  for (const auto& [poolId, rows] : data_->Conditions) {
    HighPriorityData mark;
    bool value = false;
    for (size_t i = 0; i < rows.size(); ++i) {
      HighPriorityData rowMark;
      const bool answer = CheckCondition(rows[i], rowMark);
      if (i == 0) {
        value = answer;
        continue;
      }
      if (rowMark.hasHighPriority) mark = rowMark;
      // Rows combine strictly from left to right, with no precedence for And. Answers true, Or
      // true, And false give (true || true) && false, which is false. The first row only seeds the
      // value, so its own AndOrOrType is not read, and a pool without rows never matches.
      value = rows[i].AndOrOrType == CommonModules::ComparerType::Or ? (value || answer) : (value && answer);
    }
    if (!value) continue;
    // Without a mark the search goes on, so the last matching pool wins; a match with a mark ends
    // it at once.
    result = poolId;
    if (mark.hasHighPriority) {
      highPriority_ = mark;
      return result;
    }
  }
  return result;
}

const Data::AdaptiveRVData* AdaptiveRVManager::GetRandomRvFromPool(const std::string& poolId) {
  const auto pool = data_->PoolData.find(poolId);
  if (pool == data_->PoolData.end())
    throw std::runtime_error("Cannot find adaptive rvs from pool = " + poolId);
  double total = 0.0;
  for (const auto& [id, weight] : pool->second.rvsByChance) total += weight;
  double r = 0.0;
  if (random_) {
    r = random_();
  } else {
    // The mask keeps the low 31 bits, so the seed is never negative. The same timestamp gives the
    // same draw.
    TW::RH::Common::SystemRandom generator(static_cast<int32_t>(Now().value & 0x7fffffff));
    r = generator.NextDouble();
  }
  // With weights 1 and 3 and r = 0.5 the threshold is 2: the running sum 1 falls short, 4 reaches
  // it, and the second entry is taken.
  const double threshold = total * r;
  double sum = 0.0;
  for (const auto& [id, weight] : pool->second.rvsByChance) {
    sum += weight;
    if (sum >= threshold) {
      const auto found = data_->RvData.find(id);
      // A drawn id without a definition ends in the exception below, as does an empty pool.
      if (found == data_->RvData.end()) break;
      // The pointer leads into the shared definitions and travels on in ShowRvEvent, so it is
      // valid only while they live.
      return &found->second;
    }
  }
  throw std::runtime_error("Random algorithm exception");
}

void AdaptiveRVManager::SwitchStage() {
  const RvType current = state_->Current().TypeOfRv;
  if (current != RvType::Simple && current != RvType::SpecialRv)
    throw std::runtime_error("Unknown type of RV");
  state_->CurrentStageState.TypeOfRv = current == RvType::Simple ? RvType::SpecialRv : RvType::Simple;
  // Current() is asked again after the type has changed, so that the stage being entered is the
  // one reset.
  state_->Current().EnterState();
}

void AdaptiveRVManager::OnConsent(const ConsentRvEvent&) {
  if (!state_) return;
  if (highPriority_.hasHighPriority) state_->ResetPassForType(highPriority_.ignoredType);
  state_->CurrentStageState.TypeOfRv = RvType::Simple;
  state_->SimpleStage.EnterState();
  Sync();
  lastShowTime_ = Now();
  isShowing_ = false;
}

void AdaptiveRVManager::OnRefuse(const RefuseRvEvent& e) {
  if (!state_) return;
  if (highPriority_.hasHighPriority) state_->ResetPassForType(highPriority_.ignoredType);
  // Counted after the reset above: when the refused type is also the marked one, this refusal
  // survives, whereas the reverse order would wipe it.
  state_->AddPassForType(e.TypeReward);
  if (state_->Current().RefuseRv(NumberOfRefusesToExitTheStage)) SwitchStage();
  Sync();
  lastShowTime_ = Now();
  isShowing_ = false;
}

void AdaptiveRVManager::OnStageLoaded(const StageLoadedEvent&) {
  ResetLastShowTime();
}

void AdaptiveRVManager::ResetLastShowTime() {
  // While an offer is open the time is left alone; its answer sets a new one.
  if (!isShowing_) lastShowTime_ = Now();
}

void AdaptiveRVManager::SetLastShowingTime() {
  lastShowTime_ = Now();
  isShowing_ = false;
}

// Resets the marked type's passes without closing the offer or restarting the cooldown.
void AdaptiveRVManager::TryResetRvPassesCount() {
  if (highPriority_.hasHighPriority && state_) state_->ResetPassForType(highPriority_.ignoredType);
}

}  // namespace TW::RH::CoreLogic::AdaptiveRV

namespace TW::RH::CoreLogic::Container {

void RegisterAdaptiveRVManager(ServiceCollection& services) {
  services.AddSingleton<AdaptiveRV::AdaptiveRVManager>([](ServiceProvider& provider) {
    // The provider is held weakly, since a strong reference from a singleton it owns would keep
    // both alive. The reads look the battle manager up at each call; without one, no chapter
    // counts as loaded and the level is 0.
    const Container::LazyDependency<BattleLogic::BattleManager> battle(provider.weak_from_this());
    AdaptiveRV::AdaptiveRVManager::Battle reads{[battle] {
                                                  const auto manager = battle.Value();
                                                  return manager && manager->IsChapterLoaded();
                                                },
                                                [battle] {
                                                  const auto manager = battle.Value();
                                                  return manager ? manager->ProgressionLevel() : 0;
                                                }};
    return std::make_shared<AdaptiveRV::AdaptiveRVManager>(
        provider.GetRequiredService<StateLoading::IStateProvider>(), provider.GetService<ILog>(),
        provider.GetRequiredService<Events::EventManager>(),
        provider.GetRequiredService<TimeManagement::TimeTool>(),
        provider.GetService<const AdaptiveRV::Data::AdaptiveRVDataContainer>(),
        Container::LazyDependency<Advertisement::AdvertisementManager>(provider.weak_from_this()),
        std::move(reads), Container::LazyDependency<TimeManagement::PauseManager>(provider.weak_from_this()));
  });
}

}  // namespace TW::RH::CoreLogic::Container
