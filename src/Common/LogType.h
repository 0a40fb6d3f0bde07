// The one severity scale of every log line in the game, shared by the rules layer (`CoreLogic::Debug`,
// `ILog`) and the engine log (`Engine::Log`), so a line keeps its type from where it is written to the
// file it ends in.
#pragma once

#include <string_view>

#include "Common/EnumNames.h"

namespace TW::RH::Common {

// Ordered as the engine log's filter reads them: a line passes when its type is at or before the filter
// type. Exceptions always pass.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log" or "Exception".
[[nodiscard]] constexpr std::string_view LogTypeName(LogType type) {
  return EnumToString(type, "Log");
}

}  // namespace TW::RH::Common
