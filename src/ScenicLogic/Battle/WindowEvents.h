// Records of the battle window system and the battle interface: window requests and the active window,
// single widgets, and moments of the hero's level-up and death that the interface follows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>

#include "Common/Events/IEvent.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"

namespace TW::RH::ScenicLogic::Battle {

class BattleWindow;

// Show the window that the data's run-time type selects. The data is shared: windows often pass presets.
struct BattleShowWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::shared_ptr<Types::IWindowData> windowData;
  // Whether the window active when the requested one comes up is hidden first.
  bool CloseActive = false;

  BattleShowWindowEvent() = default;
  explicit BattleShowWindowEvent(std::shared_ptr<Types::IWindowData> windowData, bool closeActive = true)
      : windowData(std::move(windowData)), CloseActive(closeActive) {}

  bool operator==(const BattleShowWindowEvent&) const = default;
};

// Hide the active window, if any.
struct HideActiveBattleWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const HideActiveBattleWindowEvent&) const = default;
};

// The window active when the record is raised; none when no window is active.
struct BattleChangeActiveWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  BattleWindow* window = nullptr;

  bool operator==(const BattleChangeActiveWindowEvent&) const = default;
};

// The active window has hidden; carries the type of its data.
struct BattleHiddenActiveWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::optional<std::type_index> windowDataType;

  bool operator==(const BattleHiddenActiveWindowEvent&) const = default;
};

// No window is active any more.
struct BattleCloseAllWindowsEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattleCloseAllWindowsEvent&) const = default;
};

// A window that belongs to a bottom-bar screen has come up.
struct BattleShowBottomScrollPanelEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  std::shared_ptr<Types::IWindowData> WindowData;

  bool operator==(const BattleShowBottomScrollPanelEvent&) const = default;
};

// Show (true) or remove (false) the popup that names the level a gate needs.
struct BattleRequireLevelWindowEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool Active = false;
  int32_t RequireLevel = 0;

  BattleRequireLevelWindowEvent() = default;
  explicit BattleRequireLevelWindowEvent(bool active, int32_t requireLevel = 1)
      : Active(active), RequireLevel(requireLevel) {}

  bool operator==(const BattleRequireLevelWindowEvent&) const = default;
};

// Whether the movement joystick is shown.
struct JoystickEventData {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;
  bool IsActive = false;

  bool operator==(const JoystickEventData&) const = default;
};

// The exit from battle was confirmed in the pause menu.
struct BattleExitEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattleExitEvent&) const = default;
};

// The hero's level-up effect has started; the experience bar may fill on.
struct BattleLevelUpFxFinishedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattleLevelUpFxFinishedEvent&) const = default;
};

// The experience bar has filled up.
struct BattleProgressionLevelUpEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattleProgressionLevelUpEvent&) const = default;
};

// The hero's death has played out.
struct BattleCompletedEvent {
  using event_tag = TW::RH::CoreLogic::Events::IEvent;

  bool operator==(const BattleCompletedEvent&) const = default;
};

}  // namespace TW::RH::ScenicLogic::Battle
