// Interface trees from JSON templates: an element object has "name", optional "active", "rect"
// ({"anchorMin","anchorMax","pivot","position","size","scale","rotation"}), "widgets" (objects with a
// registered "type" and that widget's fields) and "children". Window templates live in content/Windows/.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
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

// The widget types whose Read still reads something beyond their field list.
template <class T>
inline constexpr bool kReadsByHand = !std::is_same_v<decltype(&T::Read), decltype(&Widget::Read)>;

// What Read gets from a template object; the ordered form is copied (only for widgets with a Read).
inline void ReadByHand(Widget& widget, const nlohmann::json& fields) {
  widget.Read(fields);
}
void ReadByHand(Widget& widget, const nlohmann::ordered_json& fields);

// Reads a widget from its template object: its field list (bases' fields first; unknown keys ignored, an
// absent key keeps the member), its AfterJsonRead, then its Read. Throws Common::Json::JsonReadError for a
// value that does not fit.
template <class T, class J>
requires std::derived_from<T, Widget>
void ReadWidget(T& widget, const J& fields) {
  T::JsonFields().Read(fields, widget, {});
  if constexpr (kReadsByHand<T>) ReadByHand(widget, fields);
}

// Widget types by the name templates use.
class WidgetRegistry {
 public:
  struct Entry {
    // Plain functions, not std::function: each registered type would instantiate three of those.
    std::unique_ptr<Widget> (*create)() = nullptr;
    // ReadWidget of the registered type.
    void (*read)(Widget&, const nlohmann::json&) = nullptr;
    void (*readOrdered)(Widget&, const nlohmann::ordered_json&) = nullptr;
  };

  // Every widget type of the interface library, under its class name.
  [[nodiscard]] static WidgetRegistry WithBuiltins();

  // T names itself with `static constexpr const char* kTypeName`, the name templates use.
  template <class T>
  void Register() {
    Entry entry;
    entry.create = []() -> std::unique_ptr<Widget> { return std::make_unique<T>(); };
    entry.read = [](Widget& widget, const nlohmann::json& fields) {
      ReadWidget(static_cast<T&>(widget), fields);
    };
    entry.readOrdered = [](Widget& widget, const nlohmann::ordered_json& fields) {
      ReadWidget(static_cast<T&>(widget), fields);
    };
    entries_[T::kTypeName] = std::move(entry);
    generation_ = NextGeneration();
  }
  // nullptr for an unknown type.
  [[nodiscard]] const Entry* Find(const std::string& type) const;
  // A new widget of `type`, its fields unread; nullptr for an unknown type.
  [[nodiscard]] std::unique_ptr<Widget> Create(const std::string& type) const;
  // Told apart from every other registry's, and new after each Register: a copy shares it until either
  // changes, so a tree built with one stands for what the other would build.
  [[nodiscard]] uint64_t Generation() const { return generation_; }

 private:
  [[nodiscard]] static uint64_t NextGeneration();

  std::unordered_map<std::string, Entry> entries_;
  uint64_t generation_ = NextGeneration();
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
// Window templates read and built once: every later opening takes a copy of the kept tree, so no file
// is read or parsed again. It lives with the content it came from (Resources::Templates); a failed
// build is not kept.
class TemplateCache {
 public:
  TemplateCache();
  ~TemplateCache();

  // The asset's JSON, read and parsed on first use; nullptr (and nothing kept) when it is missing or not
  // JSON.
  [[nodiscard]] const nlohmann::ordered_json* Document(const Resources& resources, const std::string& path);
  // The tree built from that JSON with `registry`, on first use. Throws UiTemplateError when the asset is
  // missing or malformed.
  [[nodiscard]] const Element& Tree(const Resources& resources, const std::string& path,
                                    const WidgetRegistry& registry);
  void Clear();

 private:
  std::unordered_map<std::string, nlohmann::ordered_json> documents_;
  std::unordered_map<std::string, std::unique_ptr<const Element>> trees_;
};

// A copy of the window template "Windows/<windowName>" from the packed content, built once per content
// (Resources::Templates); throws UiTemplateError when it is missing or malformed.
[[nodiscard]] std::unique_ptr<Element> LoadWindowTemplate(const Resources& resources,
                                                          std::string_view windowName,
                                                          const WidgetRegistry& registry);

}  // namespace TW::RH::Engine::Ui
