// A hub button that stands for a window: the window's template name and the hub screen (the bottom bar's
// slot) it belongs to. The hub's host locks the button while the window is not built: its template is
// missing or still the stand-in (PlaceholderWindow). A locked button is dimmed, takes no pointer hits
// and raises nothing; it unlocks by itself once the real window's template replaces the stand-in.
//
// Fields: "window" (the window template's name; empty for the main page, which is always there),
// "screen" (the hub screen: Shop, Inventory, Main, Talents or Dummy).
#pragma once

#include <string>
#include <string_view>

#include "Engine/Resources.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/ScreenType.h"

namespace TW::RH::ScenicLogic::Meta::Hub {

class HubWindowButton final : public Engine::Ui::WidgetOf<HubWindowButton> {
 public:
  static constexpr const char* kTypeName = "HubWindowButton";
  // The element under the button shown while it is locked.
  static constexpr std::string_view kLockChild = "Lock";
  // How much of the button shows while it is locked.
  static constexpr float kLockedAlpha = 0.45f;

  [[nodiscard]] const std::string& Window() const { return window_; }
  [[nodiscard]] ScreenType Screen() const { return screen_; }

  void Read(const nlohmann::json& fields) override;

  // True when "Windows/<window>" exists and names a window class of its own, not the stand-in.
  [[nodiscard]] static bool IsWindowBuilt(const Engine::Resources& resources, std::string_view window);

 private:
  std::string window_;
  ScreenType screen_ = ScreenType::Main;
};

}  // namespace TW::RH::ScenicLogic::Meta::Hub
