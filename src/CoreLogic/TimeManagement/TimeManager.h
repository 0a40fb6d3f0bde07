// Turns the game clock into the daily restore (DayRestored, once the game time passes the saved restore
// time, which keeps the UTC time of day of the first launch) and into counted play time, in total and in
// the arena, reported on the bus each time another full minute has been counted. Counting stops while
// the application is in the background. It also keeps the clock's saved high-water mark: every dated rule
// reads the game clock through the same source, which never reads below the highest time seen, in this
// run or any earlier one, so a clock set back reopens nothing and pays nothing again.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Signal.h"
#include "CoreLogic/ApplicationEvents.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/FakeMultiplayer/FakeMultiplayerEvents.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/IDayRestored.h"
#include "CoreLogic/TimeManagement/IShaderGlobals.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "CoreLogic/TimeManagement/Timestamp.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::TimeManagement {
struct TimeManagerState;
}

namespace TW::RH::CoreLogic {
extern template class StateManager<TimeManagement::TimeManagerState>;
}

namespace TW::RH::CoreLogic::TimeManagement {

class TimeManager final : public StateManager<TimeManagerState>, public ITickable, public IDayRestored {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::TimeManager;
  static constexpr std::string_view kUnscaledTimeProperty = "_unscaledTime";
  // First of all managers: the saved high-water mark must hold before any other record reads the clock.
  static constexpr int32_t kSetupOrder = 10001;

  // `shaderGlobals` answers none where nothing draws (the value is then not set).
  TimeManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
              std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
              std::shared_ptr<const TimeTool> time, Container::LazyDependency<IShaderGlobals> shaderGlobals);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The frame's game time: the daily restore check, then play time. The application in the background
  // counts nothing. A clock set back counts as no time played: it never subtracts from the totals.
  void Tick(Timestamp now) override;

  // Handlers of DayRestored's listeners run in the order they connected; a throw leaves the tick.
  Signal<> DayRestored;
  [[nodiscard]] Signal<>& DayRestoredSignal() override { return DayRestored; }

  void OnPauseGame(const GameCorePauseEvent& e);
  void OnStartArenaBattle(const FakeMultiplayer::StartArenaBattle&) { onArena_ = true; }
  void OnFinishArenaBattle(const FakeMultiplayer::FinishArenaBattle&) { onArena_ = false; }

  [[nodiscard]] const TimeManagerState& State() const { return *state_; }
  [[nodiscard]] int64_t SessionDuration() const { return sessionDuration_; }

  void Dispose() override;

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  // Raises the source's mark to the clock's reading and keeps it in the record.
  void RaiseHighWater();

  // The next time of day of the current restore time after the current game time.
  void SetNextUpdateTime();

  static constexpr Timestamp kMinute{60000};

  std::shared_ptr<const TimeTool> time_;
  Container::LazyDependency<IShaderGlobals> shaderGlobals_;
  Timestamp lastTime_;
  int64_t sessionDuration_ = 0;
  bool isPause_ = false;
  bool onArena_ = false;
};

}  // namespace TW::RH::CoreLogic::TimeManagement
