// Records -> tables: a JSON file of collections becomes one table per record type, named by its sheet,
// with one column per field (the root base's first) in the cell forms the exporter reads back: bools
// "1"/"0", maps "{key:value;...}", lists "[a;b]", enumerations by member name, floats and 64-bit integers
// as numbers, every other value as text.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "ExportLib/Exporters/DefCollection.h"
#include "ExportLib/Exporters/DefaultExporter.h"
#include "ExportLib/RecordSheet.h"
#include "ExportLib/WorkbookWriter.h"

namespace TW::RH::ExportLib::Importers {

// What ends an import: an unknown type, a record that does not read as its type, a value that a cell
// cannot carry so that it reads back the same.
class ImportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BaseImporter {
 public:
  // Reads the collections file (UTF-8 JSON) and builds its tables. Throws ImportError.
  [[nodiscard]] std::vector<TypedTable> ParseFile(const std::filesystem::path& jsonPath) const;
  // Throws ImportError before any table is returned.
  [[nodiscard]] std::vector<TypedTable> ParseCollections(
      const std::vector<Exporters::DefCollection>& collections) const;

  // Floats and 64-bit integers keep a number column (as the 16-bit, byte and double types would); every
  // other field is a text column.
  [[nodiscard]] static ColumnType TypeMapper(const FieldType& type);
  // The sheet of the type with this full name, or none.
  [[nodiscard]] static const RecordSheet* GetTypeCustom(std::string_view typeName);

 private:
  // Reads the cells back, so a value that would not survive the round trip stops the import.
  Exporters::DefaultExporter exporter_;
};

}  // namespace TW::RH::ExportLib::Importers
