// The host of an interface's tooltips: a left, a centre and a right tooltip (`BaseInfoView`s), each a
// child element with a "title" and a "description" text. Showing one places the host's tooltips at a
// point, hides the three and shows the chosen one with its texts, in the current language's font.
//
// Given a tween manager, a view grows from nothing to full size in 0.2 s of real time with its texts off
// until it is there, and shrinks away in 0.2 s before it goes inactive; a show also stops a pending hide
// of the same view and a hide a pending show, so the last request wins. Without one, views switch at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Math/Vector.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::UI::Common {

enum class BaseInfoSide : int32_t { Left = 0, Center = 1, Right = 2 };

class BaseInfoView {
 public:
  static constexpr float AnimationDuration = 0.2f;  // seconds of real time

  BaseInfoView() = default;
  BaseInfoView(Engine::Ui::Element* view, Engine::Tween::TweenManager* tweens, std::string font);
  BaseInfoView(BaseInfoView&& other) noexcept;
  BaseInfoView& operator=(BaseInfoView&& other) noexcept;
  ~BaseInfoView();

  // The texts come translated; they take the font the controller was given.
  void Set(const std::string& header, const std::string& info);
  void Show();
  void Hide();
  // Shown or showing.
  [[nodiscard]] bool IsShown() const { return isShow_; }
  [[nodiscard]] Engine::Ui::Element* Element() const { return view_; }

 private:
  static void SetTextsEnabled(Engine::Ui::Element* view, bool on);

  Engine::Ui::Element* view_ = nullptr;
  Engine::Tween::TweenManager* tweens_ = nullptr;
  std::string font_;
  Engine::Tween::Tween showTween_;
  Engine::Tween::Tween hideTween_;
  bool isShow_ = false;
};

class BaseInfoController {
 public:
  static constexpr std::string_view kLeft = "Left";
  static constexpr std::string_view kCenter = "Center";
  static constexpr std::string_view kRight = "Right";

  BaseInfoController() = default;
  // `host` holds the three tooltips; it and `tweens` (none: no animation) must outlive the controller's
  // use. `font` (empty: the texts keep theirs) is the current language's.
  explicit BaseInfoController(Engine::Ui::Element* host, Engine::Tween::TweenManager* tweens = nullptr,
                              std::string font = {});

  // Moves the host to `worldPosition` (the root's space), then shows the tooltip of `side`.
  void Show(TW::RH::Common::Vector2 worldPosition, BaseInfoSide side, const std::string& title,
            const std::string& description) const;
  // The same where the host stands.
  void Show(BaseInfoSide side, const std::string& title, const std::string& description) const;
  void HideAll() const;
  // The view of `side`: Left and Right theirs, any other value the centre's.
  [[nodiscard]] BaseInfoView& GetInfoView(BaseInfoSide side) const;
  // The side's tooltip element, or none.
  [[nodiscard]] Engine::Ui::Element* Tooltip(BaseInfoSide side) const;

 private:
  Engine::Ui::Element* host_ = nullptr;
  // A handle on the tooltips in the tree: what they show is theirs, not the controller's value.
  mutable std::array<BaseInfoView, 3> views_;
};

}  // namespace TW::RH::ScenicLogic::UI::Common
