// What a purchase does to the screen while it is with the store: the game stands still (time scale 0)
// behind a full-screen blocker, and both come back when it ends. The presentation side implements it.
#pragma once

namespace TW::RH::CoreLogic::Shop {

class IPurchaseScreen {
 public:
  virtual ~IPurchaseScreen() = default;
  [[nodiscard]] virtual float TimeScale() const = 0;
  virtual void SetTimeScale(float scale) = 0;
  virtual void ShowBlocker() = 0;
  virtual void HideBlocker() = 0;
};

}  // namespace TW::RH::CoreLogic::Shop
