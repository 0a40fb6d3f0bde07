#include "CoreLogic/RateUs/RateUsManager.h"

#include <stdexcept>

namespace TW::RH::CoreLogic::RateUs {

bool RateUsManager::TryToShow() {
  if (_state->Status == RateUsStatus::Open || _state->Status == RateUsStatus::Never) return false;
  if (_state->LowRateCount > 2 || _state->LaterCount > 2) return false;
  const TimeManagement::DateTime now = _clock->GetTimestamp().ToDateTime();
  if (_state->LastShowWindow != RateUsState::kEmptyDate && now - _state->LastShowWindow < std::chrono::hours(24))
    return false;
  _state->LastShowWindow = now;
  return true;
}

void RateUsManager::SetStatus(RateUsStatus status) {
  _state->Status = status;
  if (status == RateUsStatus::Later) ++_state->LaterCount;
  if (status == RateUsStatus::LowRate) ++_state->LowRateCount;
  Save();
}

std::string RateUsManager::CreateStoreUrl(std::string_view storeId) const {
  if (!_urlOption) throw std::logic_error("the start-up configuration has no StoreUrl");
  return _urlOption->Format(storeId);
}

}  // namespace TW::RH::CoreLogic::RateUs
