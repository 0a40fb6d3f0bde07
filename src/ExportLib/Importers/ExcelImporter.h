// Writes a collections file as an .xlsx workbook, and opens a written workbook for the developer.
#pragma once

#include <filesystem>

#include "ExportLib/Importers/BaseImporter.h"

namespace TW::RH::ExportLib::Importers {

class ExcelImporter : public BaseImporter {
 public:
  // Builds every table first, so a failure writes nothing; then writes the workbook atomically,
  // creating its folder. Throws ImportError, WorkbookWriteError or std::system_error.
  void ImportTo(const std::filesystem::path& jsonPath, const std::filesystem::path& workbookPath) const;

  // Opens an existing file with the desktop's default application (xdg-open) and does not wait for it.
  // A missing file fails with "File not found. " and the path.
  static void OpenFile(const std::filesystem::path& path);
};

}  // namespace TW::RH::ExportLib::Importers
