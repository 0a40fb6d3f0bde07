// How interface pieces name other elements in templates: paths relative to their own element
// ("Pages/Tab1"; empty for the element itself), read from a field holding one path or a list of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::Common::UI {

// The element at `path` below `owner` (owner itself for an empty path), or none.
[[nodiscard]] inline Engine::Ui::Element* ElementAt(const Engine::Ui::Element& owner, std::string_view path) {
  return path.empty() ? const_cast<Engine::Ui::Element*>(&owner) : owner.Find(path);
}

// The widget of type T on the element at `path`, or none.
template <class T>
[[nodiscard]] T* WidgetAt(const Engine::Ui::Element& owner, std::string_view path) {
  Engine::Ui::Element* element = ElementAt(owner, path);
  return element ? element->Get<T>() : nullptr;
}

// The list of paths under `key` (a missing key leaves `paths` as it was; non-text entries are skipped).
void ReadPaths(const nlohmann::json& fields, const char* key, std::vector<std::string>& paths);

}  // namespace TW::RH::ScenicLogic::Common::UI
