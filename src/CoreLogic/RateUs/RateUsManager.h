// Decides when the rating prompt may be offered, records the player's answers to it, and holds the
// build's store link.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "CoreLogic/Configurations/StoreUrlOption.h"
#include "CoreLogic/RateUs/RateUsState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::RateUs {

class RateUsManager final : public StateManager<RateUsState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::RateUsManager;

  // `urlOption` is the start-up configuration's store link format (none when it has none); `utcTime` the
  // device's UTC clock: the prompt's day of pause is real time, whatever hour shift the game clock has.
  RateUsManager(std::optional<StoreUrlOption> urlOption,
                std::shared_ptr<const TimeManagement::SharedLogicTime> utcTime,
                std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                std::shared_ptr<CoreLogic::Events::EventManager> eventManager)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        urlOption_(std::move(urlOption)),
        utcTime_(std::move(utcTime)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // Whether the prompt may be offered now: not after Open or Never, not once either count is above 2,
  // and not within a day of the last time it was allowed. A true answer records now (in memory; the
  // store's next save writes it).
  [[nodiscard]] bool TryToShow();
  // Records the answer; Later and LowRate also count up. Runs the save hooks.
  void SetStatus(RateUsStatus status);
  [[nodiscard]] bool IsNeverActive() const { return state_->LaterCount > 2; }

  // Sets StoreUrl from the format with `storeId` put in. Throws std::logic_error without a format,
  // std::invalid_argument for a format without "{0}".
  void SetStoreId(std::string_view storeId) { storeUrl_ = CreateStoreUrl(storeId); }
  [[nodiscard]] std::string CreateStoreUrl(std::string_view storeId) const;
  // None until SetStoreId.
  [[nodiscard]] const std::optional<std::string>& StoreUrl() const { return storeUrl_; }
  void SetStoreUrl(std::optional<std::string> url) { storeUrl_ = std::move(url); }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<RateUsState>(); }

 private:
  std::optional<StoreUrlOption> urlOption_;
  std::shared_ptr<const TimeManagement::SharedLogicTime> utcTime_;
  std::optional<std::string> storeUrl_;
};

}  // namespace TW::RH::CoreLogic::RateUs
