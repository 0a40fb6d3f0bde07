/*
 * Reads lists of element paths from template fields.
 */
#include "ScenicLogic/Common/UI/WidgetPaths.h"

#include <nlohmann/json.hpp>

namespace TW::RH::ScenicLogic::Common::UI {

void ReadPaths(const nlohmann::json& fields, const char* key, std::vector<std::string>& paths) {
  const auto it = fields.find(key);
  if (it == fields.end() || !it->is_array()) return;
  // Cleared only once an array is found, so an empty array replaces earlier paths with none.
  paths.clear();
  for (const auto& entry : *it)
    if (entry.is_string()) paths.push_back(entry.get<std::string>());
}

}  // namespace TW::RH::ScenicLogic::Common::UI
