#include "Engine/Ui/UiTemplate.h"

#include <fstream>

#include "Engine/Resources.h"

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Carousel.h"
#include "Engine/Ui/CellPool.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace TW::RH::Engine::Ui {

using Common::Vector2;

WidgetRegistry WidgetRegistry::WithBuiltins() {
  WidgetRegistry registry;
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
  registry.Register<Slider>("Slider");
  registry.Register<PointerEvents>("PointerEvents");
  registry.Register<ScrollArea>("ScrollArea");
  registry.Register<Carousel>("Carousel");
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.Register<GridLayoutGroup>("GridLayoutGroup");
  registry.Register<LayoutElement>("LayoutElement");
  registry.Register<ContentSizeFitter>("ContentSizeFitter");
  registry.Register<Mask>("Mask");
  registry.Register<CellPool>("CellPool");
  return registry;
}

std::unique_ptr<Widget> WidgetRegistry::Create(const std::string& type) const {
  const auto it = factories_.find(type);
  return it == factories_.end() ? nullptr : it->second();
}

namespace {

template <class J>
Vector2 ReadPair(const J& rect, const char* key, Vector2 fallback, const std::string& path) {
  const auto it = rect.find(key);
  if (it == rect.end()) return fallback;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    throw UiTemplateError("'" + path + "': rect." + key + " must be two numbers");
  return {(*it)[0].template get<float>(), (*it)[1].template get<float>()};
}

template <class J>
std::unique_ptr<Element> Build(const J& object, const WidgetRegistry& registry,
                               const std::string& parentPath) {
  if (!object.is_object() || !object.contains("name") || !object["name"].is_string())
    throw UiTemplateError("'" + parentPath + "': element without a name");
  const std::string name = object["name"].template get<std::string>();
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  auto element = std::make_unique<Element>(name);
  element->SetActive(object.value("active", true));

  if (const auto it = object.find("rect"); it != object.end()) {
    const auto& rect = *it;
    element->SetAnchors(ReadPair(rect, "anchorMin", element->AnchorMin(), path),
                        ReadPair(rect, "anchorMax", element->AnchorMax(), path));
    element->SetPivot(ReadPair(rect, "pivot", element->Pivot(), path));
    element->SetAnchoredPosition(ReadPair(rect, "position", element->AnchoredPosition(), path));
    element->SetSizeDelta(ReadPair(rect, "size", element->SizeDelta(), path));
    const Vector2 scale = ReadPair(rect, "scale", Vector2{1.0f}, path);
    element->SetLocalScale({scale, 1.0f});
    element->SetRotation(rect.value("rotation", 0.0f));
  }

  for (const auto& fields : object.value("widgets", J::array())) {
    const std::string type = fields.value("type", std::string{});
    auto widget = registry.Create(type);
    if (!widget) throw UiTemplateError("'" + path + "': unknown widget type '" + type + "'");
    // Widgets read plain JSON; key order never matters to them.
    widget->Read(nlohmann::json(fields));
    element->AttachWidget(std::move(widget));
  }
  for (const auto& child : object.value("children", J::array())) element->Adopt(Build(child, registry, path));
  return element;
}

}  // namespace

std::unique_ptr<Element> BuildElement(const nlohmann::json& object, const WidgetRegistry& registry) {
  try {
    return Build(object, registry, "");
  } catch (const nlohmann::json::exception& e) {
    throw UiTemplateError(std::string("malformed template: ") + e.what());
  }
}

std::unique_ptr<Element> BuildElement(const nlohmann::ordered_json& object, const WidgetRegistry& registry) {
  try {
    return Build(object, registry, "");
  } catch (const nlohmann::json::exception& e) {
    throw UiTemplateError(std::string("malformed template: ") + e.what());
  }
}

std::unique_ptr<Element> LoadWindowTemplate(const Resources& resources, std::string_view windowName,
                                            const WidgetRegistry& registry) {
  const std::string path = "Windows/" + std::string(windowName);
  const auto json = resources.LoadJson(path);
  if (!json) throw UiTemplateError("window template not found or not JSON: " + path);
  return BuildElement(*json, registry);
}

std::unique_ptr<Element> LoadTemplate(const std::filesystem::path& file, const WidgetRegistry& registry) {
  std::ifstream in(file);
  if (!in) throw UiTemplateError("template not found: " + file.string());
  const auto json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) throw UiTemplateError("template is not JSON: " + file.string());
  return BuildElement(json, registry);
}

}  // namespace TW::RH::Engine::Ui
