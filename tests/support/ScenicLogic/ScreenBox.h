// An interface element's rectangle in window pixels, and the checks a layout must pass on a screen: a
// control wholly inside it, two controls apart; the controls a part of the interface shows.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "Common/Math/Vector.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"

namespace TW::RH::Tests {

// Origin top-left, y down.
struct ScreenBox {
  float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

inline ScreenBox BoxOf(const Engine::Ui::UiSystem& ui, const Engine::Ui::Element& element) {
  const Engine::Ui::Rect local = element.LocalRect();
  const glm::mat3 world = element.WorldMatrix();
  const glm::vec3 low = world * glm::vec3(local.min, 1.0f);
  const glm::vec3 high = world * glm::vec3(local.max, 1.0f);
  const Common::Vector2 a = ui.CanvasToScreen({low.x, low.y});
  const Common::Vector2 b = ui.CanvasToScreen({high.x, high.y});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// `inner` lies within `outer`, give or take a pixel of rounding.
inline bool Inside(const ScreenBox& inner, const ScreenBox& outer) {
  return inner.left >= outer.left - 1.0f && inner.top >= outer.top - 1.0f &&
         inner.right <= outer.right + 1.0f && inner.bottom <= outer.bottom + 1.0f;
}

inline bool Apart(const ScreenBox& a, const ScreenBox& b) {
  return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

// Every control (a widget that takes clicks) shown under `root`, with its box: one drawn fully transparent
// by a canvas group (the on-screen stick at rest) aside.
inline std::vector<std::pair<const Engine::Ui::Element*, ScreenBox>> ControlsShownUnder(
    const Engine::Ui::UiSystem& ui, const Engine::Ui::Element& root) {
  std::vector<std::pair<const Engine::Ui::Element*, ScreenBox>> controls;
  const auto walk = [&](const auto& self, const Engine::Ui::Element& element) -> void {
    if (!element.ActiveInHierarchy()) return;
    if (const auto* group = element.Get<Engine::Ui::CanvasGroup>();
        group != nullptr && group->Enabled() && group->Alpha() <= 0.0f)
      return;
    if (std::any_of(element.Widgets().begin(), element.Widgets().end(),
                    [](const auto& widget) { return widget->Enabled() && widget->WantsClick(); }))
      controls.emplace_back(&element, BoxOf(ui, element));
    for (const auto& child : element.Children()) self(self, *child);
  };
  walk(walk, root);
  return controls;
}

// "(left,top)-(right,bottom)" in whole pixels, for failure messages.
inline std::string Describe(const ScreenBox& box) {
  return "(" + std::to_string(static_cast<int>(box.left)) + "," + std::to_string(static_cast<int>(box.top)) +
         ")-(" + std::to_string(static_cast<int>(box.right)) + "," +
         std::to_string(static_cast<int>(box.bottom)) + ")";
}

}  // namespace TW::RH::Tests
