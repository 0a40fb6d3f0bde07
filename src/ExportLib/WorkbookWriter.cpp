/*
 * Builds the workbook in a temporary file beside the target and moves it into place once it is
 * complete. WriteXlsx owns both the libxlsxwriter handle and the temporary file, WriteTables fills
 * the sheets, and Check turns library error codes into a WorkbookWriteError that names the place.
 * An exception raised while building or moving passes through one handler, which removes the
 * temporary file and throws it on.
 */
#include "ExportLib/WorkbookWriter.h"

#include <xlsxwriter.h>

#include <memory>

#include "Common/Files/AtomicFile.h"

namespace TW::RH::ExportLib {

namespace {

void Check(lxw_error error, const std::string& what) {
  if (error != LXW_NO_ERROR) throw WorkbookWriteError(what + ": " + lxw_strerror(error));
}

// Closes (and so writes) a workbook left open by a failure; the temporary file is then removed.
struct WorkbookCloser {
  void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};

// columnTypes is read with the index of columnNames, so it must be at least as long.
void WriteTables(lxw_workbook* workbook, const std::vector<TypedTable>& tables) {
  lxw_format* text = workbook_add_format(workbook);
  format_set_num_format(text, "@");
  for (const auto& table : tables) {
    Check(workbook_validate_sheet_name(workbook, table.name.c_str()),
          "the sheet name \"" + table.name + "\"");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, table.name.c_str());
    if (sheet == nullptr) throw WorkbookWriteError("the sheet \"" + table.name + "\" cannot be added");
    for (size_t c = 0; c < table.columnNames.size(); ++c) {
      const auto column = static_cast<lxw_col_t>(c);
      if (table.columnTypes[c] == ColumnType::Text)
        Check(worksheet_set_column(sheet, column, column, LXW_DEF_COL_WIDTH, text), "sheet " + table.name);
      Check(worksheet_write_string(sheet, 0, column, table.columnNames[c].c_str(), nullptr),
            "the header " + table.columnNames[c] + " of sheet " + table.name);
    }
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const auto row = static_cast<lxw_row_t>(r + 1);
      for (size_t c = 0; c < table.rows[r].size(); ++c) {
        const CellValue& cell = table.rows[r][c];
        const auto column = static_cast<lxw_col_t>(c);
        // The library counts rows from 0 and the header takes the first, so r = 0 is written at
        // index 1 and reported as row 2, as a spreadsheet numbers it.
        const std::string where = "sheet " + table.name + ", row " + std::to_string(r + 2);
        if (cell.kind == CellValue::Kind::Number) {
          Check(worksheet_write_number(sheet, row, column, cell.number, nullptr), where);
        } else if (cell.kind != CellValue::Kind::Empty) {
          Check(worksheet_write_string(sheet, row, column, cell.AsText().c_str(), text), where);
        }
      }
    }
  }
}

}  // namespace

void WriteXlsx(const std::vector<TypedTable>& tables, const std::filesystem::path& path) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::error_code ignored;
  try {
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(workbook_new(temporary.c_str()));
    if (!workbook) throw WorkbookWriteError("the workbook " + temporary.string() + " cannot be created");
    WriteTables(workbook.get(), tables);
    // workbook_close frees the workbook even when it fails, so the pointer is released first;
    // otherwise the closer would close it a second time.
    Check(workbook_close(workbook.release()), "the workbook " + path.string());
    Common::Files::ReplaceFileAtomically(temporary, path);
  } catch (...) {
    // Unwinding has already run the closer. The error_code overload keeps a failed removal from
    // replacing the exception being handled.
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

}  // namespace TW::RH::ExportLib
