// The sheets of the definitions record types: the closed list through which the tool finds a record type
// by its full name (namespace included), in the order the exporter reads the sheets.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ExportLib/RecordSheet.h"

namespace TW::RH::ExportLib {

[[nodiscard]] const std::vector<std::unique_ptr<RecordSheet>>& DefinitionSheets();

// The sheet of the type with this full name (an assembly suffix ", Assembly-CSharp" is ignored), or none.
[[nodiscard]] const RecordSheet* FindDefinitionSheet(std::string_view fullTypeName);

}  // namespace TW::RH::ExportLib
