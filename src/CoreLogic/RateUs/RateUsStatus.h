// The player's last answer to the rating prompt.
#pragma once

#include <cstdint>

namespace TW::RH::CoreLogic::RateUs {

enum class RateUsStatus : int32_t { None = 0, LowRate = 1, Open = 2, Later = 3, Never = 4 };

}  // namespace TW::RH::CoreLogic::RateUs
