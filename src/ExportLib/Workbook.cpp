#include "ExportLib/Workbook.h"

#include <fmt/format.h>

#include "Common/Json/JsonText.h"

#include <string_view>

namespace TW::RH::ExportLib {

std::string CellValue::AsText() const {
  switch (kind) {
    case Kind::Empty:
      return {};
    case Kind::Text:
    case Kind::Date:
      return text;
    case Kind::Bool:
      return boolean ? "1" : "0";
    case Kind::Number: {
      // fmt's shortest form, with the exponent written as .NET writes it ("1E+20").
      std::string out = fmt::format("{}", number);
      if (const auto e = out.find('e'); e != std::string::npos) out[e] = 'E';
      return out;
    }
  }
  return {};
}

bool CellValue::IsBlank() const {
  if (kind == Kind::Empty) return true;
  if (kind != Kind::Text) return false;
  return Common::Json::IsBlankText(text);
}

const Table* FindTable(const TableSet& tables, std::string_view name) {
  for (const auto& table : tables) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

}  // namespace TW::RH::ExportLib
