// The few things the location map window's parts do to the elements of its view, by path under it; a
// path that is not there does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Subscriptions.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"

namespace TW::RH::ScenicLogic::Battle::LocationMap::ViewElements {

// The button subscriptions of a part of the window. Parts are fields of the window, whose field lists copy
// them: a copy starts with none and an assignment keeps the ones held.
class Wires {
 public:
  Wires() = default;
  Wires(const Wires& /*other*/) {}
  Wires& operator=(const Wires& /*other*/) { return *this; }
  void Add(Engine::Ui::Subscription subscription) { subscriptions_.Add(std::move(subscription)); }
  void Clear() { subscriptions_.Clear(); }

 private:
  Engine::Ui::Subscriptions subscriptions_;
};

inline void SetShown(Engine::Ui::Element& view, const std::string& path, bool shown) {
  if (Engine::Ui::Element* element = view.Find(path)) element->SetActive(shown);
}

inline void SetText(Engine::Ui::Element& view, const std::string& path, std::string_view text) {
  Engine::Ui::Element* element = view.Find(path);
  if (auto* label = element ? element->Get<Engine::Ui::Text>() : nullptr) label->SetValue(text);
}

// The localised text at `path` formatted with `args`.
inline void SetTextArgs(Engine::Ui::Element& view, const std::string& path, std::vector<std::string> args) {
  Engine::Ui::Element* element = view.Find(path);
  if (auto* text = element ? element->Get<Localization::UI::LocalizationText>() : nullptr)
    text->SetLocalizationArgs(std::move(args));
}

inline void SetSprite(Engine::Ui::Element& view, const std::string& path, std::string_view sprite) {
  Engine::Ui::Element* element = view.Find(path);
  if (auto* image = element ? element->Get<Engine::Ui::Image>() : nullptr) image->SetSprite(sprite);
}

inline Engine::Ui::Button* ButtonAt(Engine::Ui::Element& view, const std::string& path) {
  Engine::Ui::Element* element = view.Find(path);
  return element ? element->Get<Engine::Ui::Button>() : nullptr;
}

inline Engine::Ui::Subscription OnClick(Engine::Ui::Element& view, const std::string& path,
                                        std::function<void()> handler) {
  Engine::Ui::Button* button = ButtonAt(view, path);
  return button ? button->OnClick().Subscribe(std::move(handler)) : Engine::Ui::Subscription{};
}

}  // namespace TW::RH::ScenicLogic::Battle::LocationMap::ViewElements
