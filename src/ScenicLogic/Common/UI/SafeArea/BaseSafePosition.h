// Moves an interface element clear of the screen's notches and rounded corners once, when it starts:
// by the distance of the safe area from the chosen screen edges, in pixels. Later changes of the safe
// area (a rotation) are not followed.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "Common/Math/Vector.h"
#include "Engine/Component.h"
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

class BaseSafePosition : public Engine::Component {
 public:
  // Authored: the edges whose insets move the element; None leaves that axis alone.
  HorizontalOffsetSide horizontal = HorizontalOffsetSide::None;
  VerticalOffsetSide vertical = VerticalOffsetSide::None;

  void Start() override { ApplyOffset(horizontal, vertical); }
  virtual void ApplyOffset(HorizontalOffsetSide horizontalSide, VerticalOffsetSide verticalSide) = 0;

 protected:
  // `screen` gives the screen size in pixels, `safeArea` the safe area (the whole screen when empty).
  BaseSafePosition(std::function<TW::RH::Common::Vector2()> screen, std::function<ScreenRect()> safeArea)
      : screen_(std::move(screen)), safeArea_(std::move(safeArea)) {}

  [[nodiscard]] SafeAreaInsets Insets() const {
    const TW::RH::Common::Vector2 screen = screen_();
    return SafeAreaInsets::Of(screen, safeArea_ ? safeArea_() : ScreenRect{0.0f, 0.0f, screen.x, screen.y});
  }

 private:
  std::function<TW::RH::Common::Vector2()> screen_;
  std::function<ScreenRect()> safeArea_;
};

}  // namespace TW::RH::ScenicLogic::Common::UI::SafeArea
