// The input is a balance workbook (.xlsx or .ods) given to rh-sheets. What reads is exported to
// records, and its cells are written as .xlsx and must read back the same.
#include "ExportLib/Exporters/DefaultExporter.h"
#include "ExportLib/WorkbookReader.h"
#include "ExportLib/WorkbookWriter.h"
#include "FuzzSupport.h"

namespace ExportLib = TW::RH::ExportLib;

namespace {

// A row's texts without the trailing empty ones (the writer leaves empty cells out).
std::vector<std::string> Texts(const ExportLib::Row& row) {
  std::vector<std::string> texts;
  for (const auto& cell : row) texts.push_back(cell.AsText());
  while (!texts.empty() && texts.back().empty()) texts.pop_back();
  return texts;
}

bool Writable(const ExportLib::TableSet& tables) {
  for (const auto& table : tables) {
    for (const auto& row : table.rows) {
      for (const auto& cell : row) {
        // Control characters and literal "_xHHHH_" take escapes in the file's XML.
        for (const char c : cell.text) {
          if (static_cast<unsigned char>(c) < 0x20) return false;
        }
        if (cell.text.find("_x") != std::string::npos) return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Small limits, so the fuzzer meets them.
  const ExportLib::WorkbookLimits limits{.maxEntryBytes = 1 << 20, .maxSheets = 16, .maxCells = 20'000};
  ExportLib::TableSet tables;
  try {
    tables = ExportLib::ReadWorkbook(TW::RH::Fuzz::Text(data, size), limits);
  } catch (const ExportLib::WorkbookError&) {
    return 0;
  }
  try {
    (void)ExportLib::Exporters::DefaultExporter().GetDefCollections(tables);
  } catch (const ExportLib::Exporters::ExportError&) {
  }
  if (!Writable(tables)) return 0;

  std::vector<ExportLib::TypedTable> typed;
  for (const auto& table : tables) typed.push_back({table.name, {}, {}, table.rows});
  const auto file = TW::RH::Fuzz::ScratchFolder() / "workbook.xlsx";
  try {
    ExportLib::WriteXlsx(typed, file);
  } catch (const ExportLib::WorkbookWriteError&) {
    // A sheet name or text that .xlsx cannot hold.
    return 0;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto back = ExportLib::ReadWorkbook(written, {});
  TW::RH::Fuzz::Expect(back.size() == tables.size() || tables.empty(), "every sheet is written");
  for (size_t t = 0; t < tables.size(); ++t) {
    TW::RH::Fuzz::Expect(back[t].name == tables[t].name, "sheet names read back");
    // The writer's first row holds the (here empty) column names.
    for (size_t r = 0; r < tables[t].rows.size(); ++r) {
      const bool same = r + 1 < back[t].rows.size() ? Texts(back[t].rows[r + 1]) == Texts(tables[t].rows[r])
                                                    : Texts(tables[t].rows[r]).empty();
      TW::RH::Fuzz::Expect(same, "cells read back", tables[t].name);
    }
  }
  return 0;
}
