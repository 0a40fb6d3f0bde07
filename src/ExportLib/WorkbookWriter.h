// Writes tables as an .xlsx workbook (libxlsxwriter): one sheet per table, the column names in the first
// row, then the rows; a text column is formatted as text, so a spreadsheet program keeps "007" as typed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ExportLib/Workbook.h"

namespace TW::RH::ExportLib {

class WorkbookWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ColumnType : uint8_t { Text, Number };

struct TypedTable {
  std::string name;
  std::vector<std::string> columnNames;
  std::vector<ColumnType> columnTypes;
  // Text, Number or Empty cells, one per column.
  std::vector<Row> rows;
};

// Writes the workbook through "<path>.tmp" and a rename, creating missing folders: `path` is either its
// old content or the whole new workbook. Throws WorkbookWriteError (a sheet name Excel refuses, a text
// longer than a cell holds) or std::system_error.
void WriteXlsx(const std::vector<TypedTable>& tables, const std::filesystem::path& path);

}  // namespace TW::RH::ExportLib
