/*
 * Orders a sheet's fields for reading, and copies column declarations onto the fields when a sheet
 * is built.
 */
#include "ExportLib/RecordSheet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ExportLib/RecordSheetOf.h"

namespace TW::RH::ExportLib {

std::vector<const SheetField*> RecordSheet::ExporterOrder() const {
  std::vector<const SheetField*> order;
  order.reserve(fields_.size());
  // The pointers refer into fields_, so the result is valid only while the sheet lives.
  for (const auto& field : fields_) order.push_back(&field);
  // The sort must be stable to keep list order within a level: a0, b0, c1, d1 becomes c1, d1, a0,
  // b0.
  std::stable_sort(order.begin(), order.end(),
                   [](const SheetField* a, const SheetField* b) { return a->level > b->level; });
  return order;
}

namespace Detail {

void ApplyDeclarations(std::string_view sheetName, std::vector<SheetField>& fields,
                       const std::vector<ColumnDeclaration>& columns) {
  for (const auto& column : columns) {
    const auto field =
        std::find_if(fields.begin(), fields.end(), [&](const SheetField& f) { return f.name == column.key; });
    if (field == fields.end())
      throw std::logic_error("the sheet " + std::string(sheetName) + " declares a column for \"" +
                             std::string(column.key) + "\", which is no field of a column");
    // All four settings are replaced together, so a second declaration of the same key overrides
    // the first and does not merge with it.
    field->columnNames = column.names;
    field->defaultIfEmpty = column.defaultIfEmpty;
    field->newIfEmpty = column.newIfEmpty;
    field->range = column.range;
  }
}

}  // namespace Detail

}  // namespace TW::RH::ExportLib
