// A text of the credits: the label on its own element, which SetText writes in the current language's
// font. The credits' own text comes from the template; nothing in the game calls SetText.
//   {"type": "CreatorText"}
#pragma once

#include <string>

#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

class CreatorText final : public Engine::Ui::WidgetOf<CreatorText> {
 public:
  static constexpr const char* kTypeName = "CreatorText";
  // The current language's font, then `text`; nothing without a label on the element.
  void SetText(const std::string& text);
};

}  // namespace TW::RH::ScenicLogic::Meta::Settings
