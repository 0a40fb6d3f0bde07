// Interface trees from JSON templates: an element object has "name", optional "active", "rect"
// ({"anchorMin","anchorMax","pivot","position","size","scale","rotation"}), "widgets" (objects with a
// registered "type" and that widget's fields) and "children". Window templates live in content/Windows/.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "Engine/Ui/Element.h"

namespace TW::RH::Engine {
class Resources;
}

namespace TW::RH::Engine::Ui {

class UiTemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Widget types by the name templates use.
class WidgetRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Widget>()>;

  // Every widget type of the interface library, under its class name.
  [[nodiscard]] static WidgetRegistry WithBuiltins();

  template <class T>
  void Register(const std::string& type) {
    factories_[type] = [] { return std::make_unique<T>(); };
  }
  // nullptr for an unknown type.
  [[nodiscard]] std::unique_ptr<Widget> Create(const std::string& type) const;

 private:
  std::unordered_map<std::string, Factory> factories_;
};

// Elements nested deeper than this are refused: each level costs stack while the tree is built.
inline constexpr size_t kMaxElementDepth = 256;

// Throws UiTemplateError naming the element path for a missing name, an unknown widget type, a
// malformed rect value or nesting beyond kMaxElementDepth.
[[nodiscard]] std::unique_ptr<Element> BuildElement(const nlohmann::json& object,
                                                    const WidgetRegistry& registry);
[[nodiscard]] std::unique_ptr<Element> BuildElement(const nlohmann::ordered_json& object,
                                                    const WidgetRegistry& registry);
// Reads and builds a template file with the checks of outside text (Common::Json::ParseText); throws
// UiTemplateError naming the file when it is missing, not JSON, or does not build.
[[nodiscard]] std::unique_ptr<Element> LoadTemplate(const std::filesystem::path& file,
                                                    const WidgetRegistry& registry);
// The window template "Windows/<windowName>" from the packed content; throws UiTemplateError when it is
// missing or malformed.
[[nodiscard]] std::unique_ptr<Element> LoadWindowTemplate(const Resources& resources,
                                                          std::string_view windowName,
                                                          const WidgetRegistry& registry);

}  // namespace TW::RH::Engine::Ui
