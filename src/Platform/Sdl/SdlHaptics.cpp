/*
 * Maps each haptic preset to a two-motor rumble and plays it on all the controllers it holds open.
 * The list of open controllers is refreshed on every Play, so plugging and unplugging need no
 * event handling here.
 */
#include "Platform/Sdl/SdlHaptics.h"

#include <SDL2/SDL.h>

namespace TW::RH::Platform::Sdl {

using Engine::Haptics::HapticPreset;

SdlHaptics::~SdlHaptics() {
  for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

// The pair sets the character: RigidImpact is short and mostly high-frequency (10000, 60000, 30
// ms), SoftImpact longer and mostly low. None gives all zeros.
SdlHaptics::Rumble SdlHaptics::RumbleOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection:
      return {0, 12000, 20};
    case HapticPreset::Success:
      return {8000, 30000, 80};
    case HapticPreset::Warning:
      return {20000, 20000, 120};
    case HapticPreset::Failure:
      return {40000, 10000, 160};
    case HapticPreset::LightImpact:
      return {6000, 16000, 40};
    case HapticPreset::MediumImpact:
      return {20000, 30000, 60};
    case HapticPreset::HeavyImpact:
      return {50000, 40000, 90};
    case HapticPreset::RigidImpact:
      return {10000, 60000, 30};
    case HapticPreset::SoftImpact:
      return {24000, 4000, 70};
    case HapticPreset::None:
      break;
  }
  return {};
}

void SdlHaptics::OpenControllers() {
  // Drop controllers that were unplugged, then open the ones not yet held.
  std::erase_if(controllers_, [](SDL_GameController* controller) {
    // A detached controller must still be closed to release its handle before it leaves the list.
    if (SDL_GameControllerGetAttached(controller)) return false;
    SDL_GameControllerClose(controller);
    return true;
  });
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    // Device indices shift as controllers come and go, so held ones are recognised by their
    // instance id; without this check each Play would open them again.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    bool held = false;
    for (SDL_GameController* controller : controllers_)
      held = held || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
    if (held) continue;
    if (SDL_GameController* controller = SDL_GameControllerOpen(i)) controllers_.push_back(controller);
  }
}

void SdlHaptics::Play(HapticPreset preset) {
  if (!enabled_ || preset == HapticPreset::None) return;
  OpenControllers();
  const Rumble rumble = RumbleOf(preset);
  for (SDL_GameController* controller : controllers_)
    SDL_GameControllerRumble(controller, rumble.low, rumble.high, rumble.milliseconds);
}

}  // namespace TW::RH::Platform::Sdl
