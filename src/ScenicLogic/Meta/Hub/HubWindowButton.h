// A hub button that stands for a window: the window's template name and the hub screen (the bottom bar's
// slot) it belongs to. The hub's host locks the button while the window cannot open: its template is
// missing, broken or names a window class the scenes do not know. A locked button is dimmed, takes no
// pointer hits and raises nothing.
//
// Fields: "window" (the window template's name; empty for the main page, which is always there),
// "screen" (the hub screen: Shop, Inventory, Main, Talents or Dummy).
#pragma once

#include <string>
#include <string_view>

#include "Engine/ComponentRegistry.h"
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
  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<HubWindowButton>& JsonFields();

  // True when "Windows/<window>" exists, parses and names a window class that `components` knows.
  [[nodiscard]] static bool IsWindowBuilt(const Engine::Resources& resources,
                                          const Engine::ComponentRegistry& components,
                                          std::string_view window);

 private:
  std::string window_;
  ScreenType screen_ = ScreenType::Main;
};

}  // namespace TW::RH::ScenicLogic::Meta::Hub
