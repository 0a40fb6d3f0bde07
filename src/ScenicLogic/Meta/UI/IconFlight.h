// The flight the hub's flying icons share (currency and energy arriving at the upper panel, items added
// in a window): the icon fades in and grows from a small scale, waits, swings back a little away from
// its target, then flies to it. Positions are in the interface root's space (canvas units, y up).
#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "Common/Math/Vector.h"
#include "Engine/Tasks/TimeKind.h"
#include "Engine/Tween/Tween.h"

namespace TW::RH::Engine {
class Random;
}
namespace TW::RH::Engine::Ui {
class Element;
class Graphic;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Meta::UI {

struct IconFlight {
  // The wait between appearing and the backswing, in seconds.
  static constexpr double kPauseSeconds = 0.5;
  // How far the icon swings back before it flies, in canvas units, and how long that takes.
  static constexpr float kBackswing = 40.0f;
  static constexpr double kBackswingSeconds = 0.4;
  static constexpr double kMoveSeconds = 0.5;
  // Closer than this, the icon is already at its target and swings nowhere.
  static constexpr float kSameSpot = 0.00001f;
};

// The element's pivot in the root's space.
[[nodiscard]] TW::RH::Common::Vector2 WorldPosition(const Engine::Ui::Element& element);
// Moves the element so that its pivot sits at `world` (root space).
void PlaceAt(Engine::Ui::Element& element, TW::RH::Common::Vector2 world);
// The topmost element above `element` (the screen's rect) and its centre and height.
[[nodiscard]] const Engine::Ui::Element& RootOf(const Engine::Ui::Element& element);

// Places the icon at `start`, makes it transparent at `startScale` and flies it to `finish`: fade and
// growth over `appearSeconds`, the pause, the backswing, the move, then `complete`. Runs on `clock`; the
// sequence dies with the icon's element.
Engine::Tween::Sequence FlyIcon(Engine::Tween::TweenManager& tweens, Engine::Ui::Element& icon,
                                Engine::Ui::Graphic* image, TW::RH::Common::Vector2 start,
                                TW::RH::Common::Vector2 finish, Vector3 startScale, double appearSeconds,
                                Engine::Tasks::TimeKind clock, std::function<void()> complete);

// The three numbers under `key` as a scale, or `fallback` when they are not three numbers (as ScaleField
// reads them).
[[nodiscard]] Vector3 ReadScale(const nlohmann::json& fields, const char* key, Vector3 fallback);

// A point drawn uniformly in the square of half-side `spread` around `centre`, x first.
[[nodiscard]] TW::RH::Common::Vector2 SpreadAround(Engine::Random& random, TW::RH::Common::Vector2 centre,
                                                   float spread);

}  // namespace TW::RH::ScenicLogic::Meta::UI
