// Groups a button with its click sound, so that code that builds buttons finds both in one place. It has
// no behaviour of its own.
//   {"type": "ButtonUITemplate", "button": "", "buttonSoundOnClick": ""}
#pragma once

#include <string>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Audio/ButtonSoundOnClick.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::UI::Common {

class ButtonUITemplate final : public Engine::Ui::WidgetOf<ButtonUITemplate> {
 public:
  static constexpr const char* kTypeName = "ButtonUITemplate";
  [[nodiscard]] Engine::Ui::Button* Button() const {
    return ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Button>(Owner(), button_);
  }
  [[nodiscard]] Audio::ButtonSoundOnClick* ButtonSoundOnClick() const {
    return ScenicLogic::Common::UI::WidgetAt<Audio::ButtonSoundOnClick>(Owner(), buttonSoundOnClick_);
  }

  // Keys: ScenicLogic/UI/Common/CommonFields.cpp
  static const Json::Fields<ButtonUITemplate>& JsonFields();

 private:
  std::string button_;
  std::string buttonSoundOnClick_;
};

}  // namespace TW::RH::ScenicLogic::UI::Common
