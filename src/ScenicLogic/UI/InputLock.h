// The interface's input lock, held by whatever must not be interrupted (spinning reels, a wheel, a
// window's entrance): pointer input stays blocked while any hold lives, and a blocker that is hidden or
// destroyed mid-way lets go with its hold, so input never stays locked behind it.
#pragma once

#include "Common/Holds.h"
#include "Engine/Ui/EventSystem.h"

namespace TW::RH::ScenicLogic::UI {

class InputLock {
 public:
  // `events` must outlive the lock.
  explicit InputLock(Engine::Ui::EventSystem& events) : events_(events) {
    holds_.SetOnChange([this](bool held) {
      if (held) {
        events_.Block();
      } else {
        events_.Unblock();
      }
    });
  }
  InputLock(const InputLock&) = delete;
  InputLock& operator=(const InputLock&) = delete;

  // Blocks pointer input until the hold ends.
  [[nodiscard]] TW::RH::Common::Hold Block() { return holds_.Acquire(); }
  [[nodiscard]] bool IsBlocked() const { return holds_.IsHeld(); }

 private:
  Engine::Ui::EventSystem& events_;
  TW::RH::Common::HoldSet holds_;
};

}  // namespace TW::RH::ScenicLogic::UI
