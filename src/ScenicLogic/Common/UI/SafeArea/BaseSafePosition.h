// Moves an interface element clear of the screen's notches and rounded corners once, at its first frame:
// by the distance of the safe area from the chosen screen edges, in pixels. Later changes of the safe
// area (a rotation) are not followed.
//
// Template fields: {"horizontal": "None" | "Left" | "Right", "vertical": "None" | "Top" | "Bottom"}.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <utility>

#include "Common/Math/Vector.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/ScreenRect.h"

namespace TW::RH::ScenicLogic::Common::UI::SafeArea {

enum class HorizontalOffsetSide : uint8_t { None = 0, Left = 1, Right = 2 };
enum class VerticalOffsetSide : uint8_t { None = 0, Top = 1, Bottom = 2 };

// How far the safe area stands in from each edge of the screen, in pixels.
struct SafeAreaInsets {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  // `screen` is the screen's width and height, `safeArea` the safe area on it (origin bottom-left).
  [[nodiscard]] static SafeAreaInsets Of(TW::RH::Common::Vector2 screen, const ScreenRect& safeArea) {
    return {safeArea.x, screen.x - (safeArea.x + safeArea.width), screen.y - (safeArea.y + safeArea.height),
            safeArea.y};
  }
};

class BaseSafePosition : public Engine::Ui::Widget, public Injection::IInjectableComponent {
 public:
  // Authored: the edges whose insets move the element; None leaves that axis alone.
  HorizontalOffsetSide horizontal = HorizontalOffsetSide::None;
  VerticalOffsetSide vertical = VerticalOffsetSide::None;

  // The screen size in pixels and its safe area (the whole screen when not given). Unset, both come from
  // the game's services at the first frame: the interface's screen and the device's safe area.
  void SetScreen(std::function<TW::RH::Common::Vector2()> screen, std::function<ScreenRect()> safeArea = {}) {
    screen_ = std::move(screen);
    safeArea_ = std::move(safeArea);
  }

  void Read(const nlohmann::json& fields) override;
  // Measures the interface's screen and the device's safe area.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // The first frame is the start: the offset is applied then, once.
  void Tick(float seconds) override;
  virtual void ApplyOffset(HorizontalOffsetSide horizontalSide, VerticalOffsetSide verticalSide) = 0;

 protected:
  BaseSafePosition() = default;
  // A copy starts again on its own element.
  BaseSafePosition(const BaseSafePosition&) = default;
  BaseSafePosition& operator=(const BaseSafePosition&) = delete;

  [[nodiscard]] SafeAreaInsets Insets() const;

 private:
  std::function<TW::RH::Common::Vector2()> screen_;
  std::function<ScreenRect()> safeArea_;
  Engine::Ui::Fresh<bool> started_ = false;
};

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
