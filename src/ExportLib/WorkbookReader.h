// Reads a workbook (.xlsx or OpenDocument .ods, told apart by their content, never by a file name) into
// tables of cell values. Shared and inline strings, numbers, booleans, dates and empty cells are read;
// OpenDocument's repeated rows and columns are expanded up to the last non-empty cell.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "ExportLib/Workbook.h"

namespace TW::RH::ExportLib {

// A workbook that cannot be read: not a zip, neither format, broken XML, or past a limit below.
class WorkbookError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WorkbookLimits {
  // Uncompressed bytes of one zip entry.
  uint64_t maxEntryBytes = 64ull * 1024 * 1024;
  // Uncompressed bytes of every entry read, over the whole workbook: sheets that name one entry many
  // times inflate and parse it each time.
  uint64_t maxTotalBytes = 256ull * 1024 * 1024;
  uint32_t maxSheets = 1000;
  // Cells kept over all sheets; an empty row counts as one.
  uint64_t maxCells = 2'000'000;
};

// Throws WorkbookError.
[[nodiscard]] TableSet ReadWorkbook(std::string_view bytes, const WorkbookLimits& limits = {});

}  // namespace TW::RH::ExportLib
