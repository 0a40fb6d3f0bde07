/*
 * Answers questions about an element by walking from it up through its parents: its combined
 * alpha, whether interaction and pointer blocking are allowed, and whether its canvases show.
 * Disabled groups are skipped on the way, while a disabled canvas hides everything below it.
 * Canvas layer names become sort orders here, and group alpha is held between 0 and 1.
 */
#include "Engine/Ui/Canvas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>

#include "Common/EnumNames.h"
#include "Common/Json/JsonRead.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::Engine::Ui {

std::optional<UiLayer> UiLayerNamed(std::string_view name) {
  return Common::EnumFromString<UiLayer>(name);
}

void Canvas::Read(const nlohmann::json& fields) {
  if (const auto it = fields.find("layer"); it != fields.end()) {
    // A value that is not a string is dumped to text, so the error below can quote it.
    const std::string name = it->is_string() ? it->get<std::string>() : it->dump();
    const auto layer = UiLayerNamed(name);
    if (!layer) throw Common::Json::JsonReadError("unknown canvas layer '" + name + "'", "layer");
    sortOrder_ = SortOrderOf(*layer);
  }
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::AfterJsonRead() {
  SetAlpha(alpha_);
}

float GroupAlpha(const Element& element) {
  float alpha = 1.0f;
  // Starts at the element itself, and nested groups multiply: 0.5 inside 0.5 gives 0.25.
  for (const Element* e = &element; e; e = e->Parent())
    if (const auto* group = e->Get<CanvasGroup>(); group && group->Enabled()) alpha *= group->Alpha();
  return alpha;
}

bool GroupsAllowInteraction(const Element& element) {
  for (const Element* e = &element; e; e = e->Parent())
    if (const auto* group = e->Get<CanvasGroup>(); group && group->Enabled() && !group->Interactable())
      return false;
  return true;
}

bool GroupsBlockPointer(const Element& element) {
  for (const Element* e = &element; e; e = e->Parent())
    if (const auto* group = e->Get<CanvasGroup>(); group && group->Enabled() && !group->BlocksPointer())
      return false;
  return true;
}

bool CanvasesVisible(const Element& element) {
  for (const Element* e = &element; e; e = e->Parent())
    if (const auto* canvas = e->Get<Canvas>(); canvas && !canvas->Enabled()) return false;
  return true;
}

}  // namespace TW::RH::Engine::Ui
