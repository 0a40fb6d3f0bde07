// The daily quests' and the stores' sheets, compiled apart from the other definitions sheets: each record
// type's reads and writes are heavy to instantiate, and one file of them all took twice a batch's time.
#pragma once

#include <memory>
#include <vector>

#include "ExportLib/RecordSheet.h"

namespace TW::RH::ExportLib {

// The common id of definitions rows.
inline const ColumnDeclaration kIdColumn{.key = "id", .names = {"Id", "ID"}};

// Appends them in the order the exporter reads them.
void AppendQuestAndStoreSheets(std::vector<std::unique_ptr<RecordSheet>>& sheets);

}  // namespace TW::RH::ExportLib
