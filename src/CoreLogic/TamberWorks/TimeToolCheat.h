// The developer hour shift of the game clock. The clock honours it only while cheats are on.
#pragma once

#include <cstdint>

#include "CoreLogic/TimeManagement/TimeTool.h"

namespace TamberWorks::TimeToolCheat {

// Adds `hours` (may be negative) to the stored shift; a sum past 32 bits either way stores 2147483647.
// Flushes the preferences at once.
void CheatsAppendTime(TW::RH::CoreLogic::TimeManagement::TimeTool& timeTool, int32_t hours);
// Stores a shift of 0, flushed at once.
void CheatsResetTime(TW::RH::CoreLogic::TimeManagement::TimeTool& timeTool);

}  // namespace TamberWorks::TimeToolCheat
