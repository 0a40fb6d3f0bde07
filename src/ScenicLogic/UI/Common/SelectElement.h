// One element of a hover-and-pick row (a star of a rating): reports the pointer entering and leaving it
// (Hovered) and a press with the primary button (Selected), and shows its hovered sprite or its
// default one. Put it beside the Image it changes.
//   {"type": "SelectElement", "hovered": "Stars/star_full"}
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::Engine::Ui {
class Image;
}

namespace TW::RH::ScenicLogic::UI::Common {

class SelectElement final : public Engine::Ui::WidgetOf<SelectElement> {
 public:
  static constexpr const char* kTypeName = "SelectElement";
  // The element's image; none when it has none.
  [[nodiscard]] Engine::Ui::Image* Graphics() const;
  // The image's sprite when the element was made.
  [[nodiscard]] const std::string& DefaultSprite() const { return default_; }
  [[nodiscard]] const std::string& HoveredSprite() const { return hovered_; }

  // The hovered sprite when true, the default one otherwise.
  void Hover(bool hover);

  [[nodiscard]] Engine::Ui::Stream<std::pair<SelectElement*, bool>>& Hovered() { return hoveredStream_; }
  [[nodiscard]] Engine::Ui::Stream<SelectElement*>& Selected() { return selectedStream_; }

  bool OnPointerEnter(Engine::Ui::PointerEvent&) override;
  bool OnPointerExit(Engine::Ui::PointerEvent&) override;
  bool OnPointerDown(Engine::Ui::PointerEvent& e) override;
  void OnAttached() override { TakeDefault(); }
  void Tick(float) override { TakeDefault(); }
  // Keys: ScenicLogic/UI/Common/CommonFields.cpp
  static const Json::Fields<SelectElement>& JsonFields();

 private:
  // The default sprite is taken once, as soon as the image is there.
  void TakeDefault();

  std::string hovered_;
  std::string default_;
  bool defaultTaken_ = false;
  Engine::Ui::Stream<std::pair<SelectElement*, bool>> hoveredStream_;
  Engine::Ui::Stream<SelectElement*> selectedStream_;
};

}  // namespace TW::RH::ScenicLogic::UI::Common
