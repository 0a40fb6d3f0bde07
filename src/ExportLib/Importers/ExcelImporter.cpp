/*
 * Writes the tables built by ParseFile to a workbook, and starts xdg-open on a given file in a
 * separate process.
 */
#include "ExportLib/Importers/ExcelImporter.h"

#include <spawn.h>

#include <system_error>

extern char** environ;

namespace TW::RH::ExportLib::Importers {

void ExcelImporter::ImportTo(const std::filesystem::path& jsonPath,
                             const std::filesystem::path& workbookPath) const {
  WriteXlsx(ParseFile(jsonPath), workbookPath);
}

void ExcelImporter::OpenFile(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) throw ImportError("File not found. " + path.string());
  std::string program = "xdg-open";
  std::string file = path.string();
  // The spawn call takes mutable, null-terminated strings, so both are held in local std::string
  // objects.
  char* arguments[] = {program.data(), file.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns its error number instead of setting errno.
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
      error != 0)
    throw std::system_error(error, std::generic_category(), "xdg-open");
}

}  // namespace TW::RH::ExportLib::Importers
