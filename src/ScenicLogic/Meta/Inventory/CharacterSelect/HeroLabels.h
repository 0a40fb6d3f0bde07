// How the hero panels write a label set in code (the text, then the current language's font) and show a
// button that takes no press (dimmed, so that it reads at a glance).
#pragma once

#include <string>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect {

// The label at `path` below `owner`; nothing when there is none. Without a localisation manager the font
// stays as it was.
inline void WriteLabel(const Engine::Ui::Element& owner, const std::string& path, const std::string& text,
                       const Localization::LocalizationManager* localization) {
  auto* label = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Text>(owner, path);
  if (label == nullptr) return;
  label->SetValue(text);
  if (localization != nullptr) label->SetFont(localization->CurrentFontName());
}

// Shows or hides the element at `path`; nothing when there is none.
inline void ShowAt(const Engine::Ui::Element& owner, const std::string& path, bool shown) {
  if (Engine::Ui::Element* element = ScenicLogic::Common::UI::ElementAt(owner, path))
    element->SetActive(shown);
}

// The button's interactable flag; its image is dimmed while it takes no press.
inline void SetButtonInteractable(Engine::Ui::Button& button, bool interactable) {
  button.SetInteractable(interactable);
  if (auto* image = button.Owner().Get<Engine::Ui::Image>()) image->SetAlpha(interactable ? 1.0f : 0.4f);
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory::CharacterSelect
