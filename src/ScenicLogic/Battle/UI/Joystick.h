// The on-screen stick of the battle HUD: its rect is the area a press steers from (its centre is the
// stick's rest), the handle child follows the press within `handleRange` of half the rect's smaller
// side. The keyboard, a game controller's stick and a drag that starts off the interface feed the same
// stick (`Feed`), so each steers on a desktop; a press on the stick wins over a feed.
//
// The stick is drawn only while a press (a touch or a mouse button) holds it: with a canvas group on its
// element, the group's alpha is 1 then and 0 otherwise, so the keyboard and a controller steer an unseen
// stick and its area still takes presses.
//
// Input is a 2D vector, each component -1..1 (y forward), after the dead zone and the axis option.
// `Horizontal` and `Vertical` also apply the per-axis snapping. `Reset` lets the stick go as a lifted
// finger does and ignores the rest of that press (or feed) until the next one begins.
//
// Template fields: "handle" (child path, default "Handle"), "handleRange" (default 1), "deadZone"
// (0..1, default 0), "axisOptions" ("Both", "Horizontal", "Vertical"), "snapX", "snapY".
#pragma once

#include <cstdint>

#include "Common/Math/Vector.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::Battle::UI {

enum class AxisOptions : int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

class Joystick final : public Engine::Ui::WidgetOf<Joystick> {
 public:
  static constexpr const char* kTypeName = "Joystick";
  // Angles from straight up (degrees) at which a snapped axis turns to 0.
  static constexpr float kHorizontalSnapLow = 22.5f;
  static constexpr float kHorizontalSnapHigh = 157.5f;
  static constexpr float kVerticalSnapLow = 67.5f;
  static constexpr float kVerticalSnapHigh = 112.5f;

  [[nodiscard]] bool IsPressed() const { return pointerPressed_ || fed_; }
  [[nodiscard]] TW::RH::Common::Vector2 Input() const { return input_; }
  [[nodiscard]] float Horizontal() const;
  [[nodiscard]] float Vertical() const;
  void Reset();
  // The keyboard's or controller's stick this frame; zero lets a fed stick go.
  void Feed(TW::RH::Common::Vector2 value);

  [[nodiscard]] AxisOptions GetAxisOptions() const { return axisOptions_; }
  void SetAxisOptions(AxisOptions options) { axisOptions_ = options; }
  void SetSnap(bool x, bool y) {
    snapX_ = x;
    snapY_ = y;
  }
  void SetDeadZone(float deadZone) { deadZone_ = deadZone; }

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<Joystick>& JsonFields();
  [[nodiscard]] bool IsPointerTarget() const override { return true; }
  [[nodiscard]] bool WantsDrag() const override { return true; }
  // Its own press and its drag are one gesture: as the press's control too, a drag does not cancel it.
  [[nodiscard]] bool WantsClick() const override { return true; }
  bool OnPointerDown(Engine::Ui::PointerEvent& event) override;
  bool OnBeginDrag(Engine::Ui::PointerEvent& event) override { return OnDrag(event); }
  bool OnDrag(Engine::Ui::PointerEvent& event) override;
  bool OnPointerUp(Engine::Ui::PointerEvent& event) override;
  bool OnEndDrag(Engine::Ui::PointerEvent& event) override;

 private:
  [[nodiscard]] float Radius() const;
  void PointAt(TW::RH::Common::Vector2 canvasPoint);
  void SetInput(TW::RH::Common::Vector2 value);
  void SetPointerPressed(bool pressed);
  void Release();
  [[nodiscard]] float Snapped(float value, bool horizontal) const;

  std::string handlePath_ = "Handle";
  float handleRange_ = 1.0f;
  float deadZone_ = 0.0f;
  AxisOptions axisOptions_ = AxisOptions::Both;
  bool snapX_ = false;
  bool snapY_ = false;

  TW::RH::Common::Vector2 input_{0.0f};
  bool pointerPressed_ = false;
  bool fed_ = false;
  // After Reset, until the press (or the feed) ends.
  bool ignorePointer_ = false;
  bool ignoreFeed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI
