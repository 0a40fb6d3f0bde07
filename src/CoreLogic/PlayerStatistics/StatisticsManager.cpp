/*
 * Keeps the lifetime counters in one map from a 32-bit key to a 32-bit value. Once the state is
 * loaded, an observer is made and its OnChange signal is connected to the manager, which adds each
 * delta to the kind's total and, when a parameter is given, to that parameter's own counter. Reads
 * and writes both reach the map through Counter, so asking for a key also creates its entry. The
 * log-in count is the exception to the signal path: it is worked out from the local clock at load.
 */
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/HashHelper.h"

namespace TW::RH::CoreLogic::PlayerStatistics {

namespace {
// Adds as unsigned because signed overflow is undefined in C++; 2147483647 plus 1 becomes
// -2147483648.
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t EmptyTextHash() {
  static const int32_t hash = HashHelper::ComputeHash(std::string_view());
  return hash;
}
}  // namespace

StatisticsManager::StatisticsManager(std::shared_ptr<StateLoading::IStateProvider> state,
                                     std::shared_ptr<ILog> log,
                                     std::shared_ptr<Events::EventManager> eventManager,
                                     std::shared_ptr<const TimeManagement::LocalClock> localClock)
    : StateManager(std::move(state), std::move(log), std::move(eventManager)),
      localClock_(std::move(localClock)) {
  // Tests the member, since the parameter has already been moved from.
  if (!localClock_) throw std::invalid_argument("localClock");
}

int32_t StatisticsManager::GetHashKey(GameStatistics gameStatistics,
                                      std::optional<std::string_view> parameter) {
  const int32_t hash =
      parameter && !parameter->empty() ? HashHelper::ComputeHash(*parameter) : EmptyTextHash();
  // For one text the keys of two kinds differ by the kinds' own difference: KilledBy (15) with a
  // given enemy is one below LogIn (16) with the same text.
  return WrapAdd(static_cast<int32_t>(gameStatistics), hash);
}

// The type only picks the starting value and plays no part in the lookup. The returned reference
// survives later insertions, as std::map never moves its elements.
int32_t& StatisticsManager::Counter(GameStatistics type, int32_t key) {
  auto it = state_->StatisticsData.find(key);
  if (it == state_->StatisticsData.end())
    it = state_->StatisticsData.emplace(key, type == GameStatistics::Level ? 1 : 0).first;
  return it->second;
}

int32_t StatisticsManager::GetCount(GameStatistics gameStatistics,
                                    std::optional<std::string_view> parameter) {
  return Counter(gameStatistics, GetHashKey(gameStatistics, parameter));
}

void StatisticsManager::CreateNewState() {
  auto state = std::make_shared<StatisticsManagerState>();
  // Relies on the kinds running from 0 without gaps up to the count, so a new kind needs
  // kGameStatisticsCount raised too.
  for (int32_t kind = 0; kind < kGameStatisticsCount; ++kind) {
    const auto type = static_cast<GameStatistics>(kind);
    state->StatisticsData.insert_or_assign(GetHashKey(type), type == GameStatistics::Level ? 1 : 0);
  }
  state_ = std::move(state);
}

void StatisticsManager::OnStateLoaded() {
  observer_ = std::make_unique<StatisticsObserver>(EventManager);
  // Connected straight after the observer is made, before anyone else can reach it; this is what
  // puts the manager's handler first.
  ownHandler_ =
      observer_->OnChange.Connect([this](GameStatistics type, std::optional<std::string_view> parameter,
                                         int32_t delta) { OnChange(type, parameter, delta); });
  TryUpdateLogInStatistic();
}

void StatisticsManager::OnChange(GameStatistics type, std::optional<std::string_view> parameter,
                                 int32_t delta) {
  int32_t& total = Counter(type, GetHashKey(type));
  total = WrapAdd(total, delta);
  if (parameter) {
    // Read again after the total: an empty parameter's key is the total's, so it adds twice.
    int32_t& own = Counter(type, GetHashKey(type, parameter));
    own = WrapAdd(own, delta);
  }
  // A death reported without a parameter clears the stored enemy instead of keeping the previous
  // one.
  if (type == GameStatistics::KilledBy)
    state_->LastKilledByEnemyId =
        parameter ? std::optional<std::string>(std::string(*parameter)) : std::nullopt;
}

void StatisticsManager::TryUpdateLogInStatistic() {
  using namespace std::chrono;
  // Counts distinct local days, not sessions: 23:50 followed by 00:10 adds one, while 08:00
  // followed by 20:00 only moves the stored time. The counter is changed directly, so OnChange
  // handlers are not told.
  const TimeManagement::LocalDateTime now = localClock_->Now();
  const TimeManagement::LocalDateTime last = state_->LastLogIn;
  const bool never = last == StatisticsManagerState::kZeroDate;
  // A clock set back changes nothing, not even the stored time.
  if (!never && now <= last) return;
  if (never || floor<days>(now) != floor<days>(last)) {
    int32_t& logIns = Counter(GameStatistics::LogIn, GetHashKey(GameStatistics::LogIn));
    logIns = WrapAdd(logIns, 1);
  }
  state_->LastLogIn = now;
}

}  // namespace TW::RH::CoreLogic::PlayerStatistics

namespace TW::RH::CoreLogic::Container {

void RegisterStatisticsManager(ServiceCollection& services) {
  services.AddSingleton<PlayerStatistics::StatisticsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
