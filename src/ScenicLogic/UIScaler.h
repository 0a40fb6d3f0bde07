// Fits an interface rectangle to the screen's safe area once, when it starts: its anchors become the
// safe area's corners as fractions of the screen. On the desktop the safe area is the whole window.
#pragma once

#include <functional>

#include "Common/Math/Vector.h"
#include "Engine/Component.h"
#include "ScenicLogic/ScreenRect.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic {

class UIScaler : public Engine::Component {
 public:
  // `rect` is the element to fit (must outlive the component); `screen` gives the screen size in
  // pixels, `safeArea` the safe area (the whole screen when not given).
  UIScaler(Engine::Ui::Element& rect, std::function<TW::RH::Common::Vector2()> screen,
           std::function<ScreenRect()> safeArea = {})
      : rect_(rect), screen_(std::move(screen)), safeArea_(std::move(safeArea)) {}

  void Start() override { SetScale(); }
  // Sets the anchors now; the rectangle's offsets stay as they are.
  void SetScale();

 private:
  Engine::Ui::Element& rect_;
  std::function<TW::RH::Common::Vector2()> screen_;
  std::function<ScreenRect()> safeArea_;
};

}  // namespace TW::RH::ScenicLogic
