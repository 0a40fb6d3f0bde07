// The widget entries of the packed window templates, for checks of their authored fields.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "TestPaths.h"

namespace TW::RH::Tests::HubWindows {

// Calls `visit` with every widget entry of type `type` in content/Windows/<window>.json.
inline void ForEachPackedWidget(const std::string& window,
                                const std::function<bool(const std::string&)>& isType,
                                const std::function<void(const nlohmann::json&)>& visit) {
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (node.is_object()) {
      if (node.contains("type") && node["type"].is_string() && isType(node["type"].get<std::string>()))
        visit(node);
      for (const auto& [key, value] : node.items()) walk(value);
    } else if (node.is_array()) {
      for (const auto& value : node) walk(value);
    }
  };
  walk(nlohmann::json::parse(ReadFile(ContentDir() / "Windows" / (window + ".json"))));
}

}  // namespace TW::RH::Tests::HubWindows
