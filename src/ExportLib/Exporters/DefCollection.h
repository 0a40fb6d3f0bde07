// The records of one record type, in row order, as the tool's JSON files hold them:
// [{"TypeName": "<full type name>", "Data": [<record with its own JSON keys>, ...]}, ...].
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace TW::RH::ExportLib::Exporters {

struct DefCollection {
  std::string TypeName;
  std::vector<nlohmann::ordered_json> Data;
};

// The JSON text of the collections (indented, UTF-8).
[[nodiscard]] std::string WriteCollections(const std::vector<DefCollection>& collections);
// Reads a collections file's text. Throws Common::Json::JsonReadError on malformed text or shape.
[[nodiscard]] std::vector<DefCollection> ReadCollections(std::string_view text);

}  // namespace TW::RH::ExportLib::Exporters
