/*
 * Builds element trees from JSON, with a registry that maps type names to functions creating and
 * reading widgets. Build recurses over the element objects, and BuildChecked around it turns
 * leftover JSON errors into UiTemplateError. LoadTemplate reads a file and builds a live tree on
 * each call. LoadWindowTemplate goes through TemplateCache instead, which keeps the parsed
 * document and an inert tree, and returns a clone of that tree.
 */
#include "Engine/Ui/UiTemplate.h"
#include "Common/Json/JsonFields.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <optional>
#include <system_error>

#include "Common/Files/AtomicFile.h"
#include "Common/Json/JsonText.h"
#include "Engine/Resources.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Carousel.h"
#include "Engine/Ui/CellPool.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::Engine::Ui {

using Common::Vector2;

// Build refuses a type that is not registered, so a new built-in widget has to be added here
// before templates can name it.
WidgetRegistry WidgetRegistry::WithBuiltins() {
  WidgetRegistry registry;
  registry.Register<Canvas>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<Text>();
  registry.Register<Button>();
  registry.Register<Toggle>();
  registry.Register<InputField>();
  registry.Register<Slider>();
  registry.Register<PointerEvents>();
  registry.Register<ScrollArea>();
  registry.Register<Carousel>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<GridLayoutGroup>();
  registry.Register<LayoutElement>();
  registry.Register<ContentSizeFitter>();
  registry.Register<ScaleToFitParent>();
  registry.Register<ScreenShapeRect>();
  registry.Register<Mask>();
  registry.Register<CellPool>();
  return registry;
}

uint64_t WidgetRegistry::NextGeneration() {
  static std::atomic<uint64_t> next{1};
  // Atomic, so registries changed on different threads still get different numbers. Relaxed order
  // is enough because only uniqueness matters.
  return next.fetch_add(1, std::memory_order_relaxed);
}

const WidgetRegistry::Entry* WidgetRegistry::Find(const std::string& type) const {
  const auto it = entries_.find(type);
  // Points into the map; registering further types does not move existing entries.
  return it == entries_.end() ? nullptr : &it->second;
}

std::unique_ptr<Widget> WidgetRegistry::Create(const std::string& type) const {
  const Entry* entry = Find(type);
  return entry == nullptr ? nullptr : entry->create();
}

void ReadByHand(Widget& widget, const nlohmann::ordered_json& fields) {
  widget.Read(nlohmann::json(fields));
}

namespace {

// Only an absent key falls back. One that is present but malformed, such as a single number in a
// list, throws instead of being quietly replaced.
template <class J>
Vector2 ReadPair(const J& rect, const char* key, Vector2 fallback, const std::string& path) {
  const auto it = rect.find(key);
  if (it == rect.end()) return fallback;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    throw UiTemplateError("'" + path + "': rect." + key + " must be two numbers");
  return {Common::Json::GetInRange<float>((*it)[0]), Common::Json::GetInRange<float>((*it)[1])};
}

// The list under `key`, read in place (a copy of "children" would copy the whole subtree at every
// level); none when absent.
template <class J>
const J* ListOf(const J& object, const char* key, const std::string& path) {
  const auto it = object.find(key);
  if (it == object.end()) return nullptr;
  if (!it->is_array()) throw UiTemplateError("'" + path + "': " + key + " must be a list");
  // Points into the caller's document and is valid only as long as that is neither changed nor
  // freed.
  return &*it;
}

// Whether the built widgets come to life (OnAttached): a kept template tree stays inert.
enum class Attach { Live, Inert };

// Builds one element and, by recursion, its subtree. The path grows with each level so that errors
// can name the element, and owning pointers free the partly built tree when something throws.
template <class J>
std::unique_ptr<Element> Build(const J& object, const WidgetRegistry& registry, const std::string& parentPath,
                               size_t depth, Attach attach) {
  // Anything but an object, such as a string among the children, gets the same error as a missing
  // name. It is reported under the parent's path, having no name of its own.
  const auto nameIt = object.is_object() ? object.find("name") : object.end();
  if (nameIt == object.end() || !nameIt->is_string())
    throw UiTemplateError("'" + parentPath + "': element without a name");
  const std::string name = nameIt->template get<std::string>();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  // Tested before going any deeper. The root has depth 0, so depth 256 still builds and 257 is
  // refused.
  if (depth > kMaxElementDepth) {
    throw UiTemplateError("'" + path + "': elements nest more than " + std::to_string(kMaxElementDepth) +
                          " deep");
  }
  auto element = std::make_unique<Element>(name);
  element->SetActive(Common::Json::ValueOr(object, "active", true));

  if (const auto it = object.find("rect"); it != object.end()) {
    const auto& rect = *it;
    if (!rect.is_object()) throw UiTemplateError("'" + path + "': rect must be an object");
    // Each fallback is the element's current value, so a rect that gives only some keys leaves the
    // rest at their defaults.
    element->SetAnchors(ReadPair(rect, "anchorMin", element->AnchorMin(), path),
                        ReadPair(rect, "anchorMax", element->AnchorMax(), path));
    element->SetPivot(ReadPair(rect, "pivot", element->Pivot(), path));
    element->SetAnchoredPosition(ReadPair(rect, "position", element->AnchoredPosition(), path));
    element->SetSizeDelta(ReadPair(rect, "size", element->SizeDelta(), path));
    const Vector2 scale = ReadPair(rect, "scale", Vector2{1.0f}, path);
    element->SetLocalScale({scale, 1.0f});
    element->SetRotation(Common::Json::ValueOr(rect, "rotation", 0.0f));
  }

  if (const J* widgets = ListOf(object, "widgets", path)) {
    for (const auto& fields : *widgets) {
      const std::string type = Common::Json::ValueOr(fields, "type", std::string{});
      const WidgetRegistry::Entry* entry = registry.Find(type);
      if (entry == nullptr) throw UiTemplateError("'" + path + "': unknown widget type '" + type + "'");
      auto widget = entry->create();
      // The fields are read before the widget is attached, so a live widget's OnAttached finds
      // them filled in. Errors are caught here because the path and type are known here;
      // BuildChecked could name neither.
      try {
        // Picked at compile time, since each reader accepts only its own JSON type.
        if constexpr (std::is_same_v<J, nlohmann::ordered_json>) {
          entry->readOrdered(*widget, fields);
        } else {
          entry->read(*widget, fields);
        }
      } catch (const Common::Json::JsonReadError& e) {
        throw UiTemplateError("malformed template: '" + path + "': " + type + ": " + e.what());
      } catch (const nlohmann::json::exception& e) {
        throw UiTemplateError("malformed template: '" + path + "': " + type + ": " + e.what());
      }
      if (attach == Attach::Live) {
        element->AttachWidget(std::move(widget));
      } else {
        element->AttachInertWidget(std::move(widget));
      }
    }
  }
  if (const J* children = ListOf(object, "children", path)) {
    // A child's subtree is complete, widgets attached, before Adopt links it. In a live build a
    // widget's OnAttached therefore runs while its element has no parent yet.
    for (const auto& child : *children) element->Adopt(Build(child, registry, path, depth + 1, attach));
  }
  return element;
}

template <class J>
std::unique_ptr<Element> BuildChecked(const J& object, const WidgetRegistry& registry,
                                      Attach attach = Attach::Live) {
  // Catches JSON errors raised outside the widget readers. A UiTemplateError from Build passes
  // through unchanged, with its path.
  try {
    return Build(object, registry, "", 0, attach);
  } catch (const nlohmann::json::exception& e) {
    throw UiTemplateError(std::string("malformed template: ") + e.what());
  } catch (const Common::Json::JsonReadError& e) {
    throw UiTemplateError(std::string("malformed template: ") + e.what());
  }
}

}  // namespace

std::unique_ptr<Element> BuildElement(const nlohmann::json& object, const WidgetRegistry& registry) {
  return BuildChecked(object, registry);
}

std::unique_ptr<Element> BuildElement(const nlohmann::ordered_json& object, const WidgetRegistry& registry) {
  return BuildChecked(object, registry);
}

// Defined here, where the JSON type held in the maps is complete; the header only forward declares
// it.
TemplateCache::TemplateCache() = default;
TemplateCache::~TemplateCache() = default;

const nlohmann::ordered_json* TemplateCache::Document(const Resources& resources, const std::string& path) {
  if (const auto kept = documents_.find(path); kept != documents_.end()) return &kept->second;
  auto json = resources.LoadJson(path);
  if (!json) return nullptr;
  // The pointer stays good until Clear, as the map does not move its values when it grows. A
  // failed load leaves no entry, so the next call tries again.
  return &documents_.emplace(path, std::move(*json)).first->second;
}

const Element& TemplateCache::Tree(const Resources& resources, const std::string& path,
                                   const WidgetRegistry& registry) {
  // The generation is part of the key, so registering another type leads to a fresh tree, for
  // example under "Windows/Shop", a newline and 7. Trees for older generations stay until Clear.
  std::string key = path + '\n' + std::to_string(registry.Generation());
  if (const auto kept = trees_.find(key); kept != trees_.end()) return *kept->second;
  const nlohmann::ordered_json* json = Document(resources, path);
  if (json == nullptr) throw UiTemplateError("window template not found or not JSON: " + path);
  // The build runs before the insertion, so a throw leaves no tree behind; the parsed document
  // remains and is used again on the next try.
  return *trees_.emplace(std::move(key), BuildChecked(*json, registry, Attach::Inert)).first->second;
}

// Ends the life of every pointer and reference handed out by Document and Tree. Clones are
// separate and stay.
void TemplateCache::Clear() {
  documents_.clear();
  trees_.clear();
}

std::unique_ptr<Element> LoadWindowTemplate(const Resources& resources, std::string_view windowName,
                                            const WidgetRegistry& registry) {
  // The caller owns the clone and may change it freely; the kept tree is only ever copied.
  return resources.Templates().Tree(resources, "Windows/" + std::string(windowName), registry).Clone();
}

std::unique_ptr<Element> LoadTemplate(const std::filesystem::path& file, const WidgetRegistry& registry) {
  std::optional<std::string> text;
  try {
    // A read that fails throws, while a missing file comes back as an empty optional; the two get
    // different messages.
    text = Common::Files::ReadFile(file);
  } catch (const std::system_error& error) {
    throw UiTemplateError("template cannot be read: " + std::string(error.what()));
  }
  if (!text) throw UiTemplateError("template not found: " + file.string());
  try {
    return BuildElement(Common::Json::ParseText(*text), registry);
  } catch (const Common::Json::JsonReadError& error) {
    throw UiTemplateError("template is not JSON: " + file.string() + ": " + error.what());
  } catch (const UiTemplateError& error) {
    throw UiTemplateError(file.string() + ": " + error.what());
  }
}

}  // namespace TW::RH::Engine::Ui
