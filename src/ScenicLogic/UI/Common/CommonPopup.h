// Generic popup pieces: CommonPopup shows and hides its element and tells class-wide listeners; Popup
// of an argument type is the base of popups set up with arguments (IPopupSetupArgs); a
// ClickableBackground catches clicks on the whole area behind a popup.
#pragma once

#include <memory>

#include "Common/Signal.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::UI::Common {

class CommonPopup : public Engine::Ui::WidgetOf<CommonPopup> {
 public:
  static constexpr const char* kTypeName = "CommonPopup";
  // Raised after any popup was shown or hidden, with that popup.
  [[nodiscard]] static Signal<CommonPopup&>& Shown();
  [[nodiscard]] static Signal<CommonPopup&>& Hiden();

  // Activates the element, then raises Shown.
  virtual void Show();
  // Deactivates the element, then raises Hiden.
  virtual void Hide();
};

// Marks the arguments a popup is set up with.
class IPopupSetupArgs {
 public:
  virtual ~IPopupSetupArgs() = default;
};

template <class TArgs>
requires std::is_base_of_v<IPopupSetupArgs, TArgs>
class Popup : public CommonPopup {
};

class ClickableBackground final : public Engine::Ui::WidgetOf<ClickableBackground> {
 public:
  static constexpr const char* kTypeName = "ClickableBackground";
  [[nodiscard]] bool WantsClick() const override { return true; }
  bool OnPointerClick(Engine::Ui::PointerEvent&) override {
    Click.Emit();
    return true;
  }

  void Show();
  void Hide();

  Engine::Ui::Stream<> Click;
};

}  // namespace TW::RH::ScenicLogic::UI::Common
