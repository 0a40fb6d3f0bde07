// Plays the button-click interface sound as soon as a pointer goes down on its element (not on release),
// leaving the press to the controls: put it beside a button in a window template.
#pragma once

#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Audio/AudioController.h"

namespace TW::RH::ScenicLogic::Audio {

class ButtonSoundOnClick final : public Engine::Ui::WidgetOf<ButtonSoundOnClick> {
 public:
  static constexpr const char* kTypeName = "ButtonSoundOnClick";
  bool OnPointerDown(Engine::Ui::PointerEvent&) override {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound(UISounds::ButtonClick);
    return false;
  }
};

}  // namespace TW::RH::ScenicLogic::Audio
