// What shooting needs of a battle particle-effect player: play with a callback at the end of the play,
// stop, pause, show and hide. The effect player component implements it.
#pragma once

#include <functional>

namespace TW::RH::ScenicLogic::Battle::Characters {

class IFxController {
 public:
  virtual ~IFxController() = default;

  // Plays the effect; `callback` (may be empty) runs once when this play ends.
  virtual void Play(std::function<void()> callback) = 0;
  // Stops the effect and the wait for its end; with `invokeFinish` the waiting callback runs at once.
  virtual void Stop(bool invokeFinish) = 0;
  // Freezes the effect and its child effects.
  virtual void Pause() = 0;
  // Shows or hides the effect's object.
  virtual void SetActive(bool value) = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::Characters
