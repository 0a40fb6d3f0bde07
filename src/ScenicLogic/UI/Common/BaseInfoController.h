// The host of an interface's tooltips: a left, a centre and a right tooltip, each a child element with a
// "title" and a "description" text. Showing one places it at a point and hides the other two.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Math/Vector.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::UI::Common {

enum class BaseInfoSide : int32_t { Left = 0, Center = 1, Right = 2 };

class BaseInfoController {
 public:
  static constexpr std::string_view kLeft = "Left";
  static constexpr std::string_view kCenter = "Center";
  static constexpr std::string_view kRight = "Right";

  BaseInfoController() = default;
  // `host` holds the three tooltips; it must outlive the controller's use.
  explicit BaseInfoController(Engine::Ui::Element* host) : host_(host) {}

  // Shows the tooltip of `side` at `worldPosition` (the root's space) with the texts.
  void Show(TW::RH::Common::Vector2 worldPosition, BaseInfoSide side, const std::string& title,
            const std::string& description) const;
  void HideAll() const;
  // The side's tooltip element, or none.
  [[nodiscard]] Engine::Ui::Element* Tooltip(BaseInfoSide side) const;

 private:
  Engine::Ui::Element* host_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::UI::Common
