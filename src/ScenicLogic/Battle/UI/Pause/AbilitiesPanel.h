// The pause window's list of the abilities taken in the run: a scrollable grid filled one view at a time,
// 0.1 s of real time apart, each popping from scale 0.1 to 1 in 0.15 s, so it fills while the game is
// paused. A tap on a view shows the ability's name and description in a tooltip; a tap on the background
// hides it. Views are copied from a template on demand and kept for the panel's life.
//
// What the panel element holds: "Background" (a full-area button), "Scroll" (the scroll area) with the
// views' parent at "Scroll/Viewport/Content", "Template" (an inactive view: a button on its root, an
// "icon" image and optionally a "text" label) and "Tooltips" (the tooltip host, BaseInfoController.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/AbilitiesManager.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/UI/Common/BaseInfoController.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Pause {

// One ability in the grid.
class AbilityView {
 public:
  // `element` must outlive the view's use.
  explicit AbilityView(Engine::Ui::Element& element) : element_(&element) {}

  // Sets the icon and, when the view has a label, its text (in `font`), then pops over `duration`.
  void Set(Engine::Tween::TweenManager& tweens, const std::string& sprite, float duration,
           const std::string& text, const std::string& font);
  // Scale 0.1 to 1 over `duration` seconds of real time; replaces a running pop.
  void Animate(Engine::Tween::TweenManager& tweens, float duration);
  // Stops the pop and hides the view.
  void StopAnimation();

  [[nodiscard]] Engine::Ui::Element& Element() const { return *element_; }
  [[nodiscard]] Engine::Ui::Button* Button() const;

  Engine::Ui::Subscription click;

 private:
  Engine::Ui::Element* element_;
  Engine::Tween::Tween tween_;
};

class AbilitiesPanel {
 public:
  static constexpr float PopDuration = 0.15f;  // seconds
  static constexpr double ViewInterval = 0.1;  // seconds of real time between two views
  static constexpr std::string_view kBackground = "Background";
  static constexpr std::string_view kScroll = "Scroll";
  static constexpr std::string_view kContent = "Scroll/Viewport/Content";
  static constexpr std::string_view kTemplate = "Template";
  static constexpr std::string_view kTooltips = "Tooltips";

  AbilitiesPanel() = default;
  AbilitiesPanel(const AbilitiesPanel&) = delete;
  AbilitiesPanel& operator=(const AbilitiesPanel&) = delete;
  ~AbilitiesPanel();

  // Binds the panel to its element (which must outlive it) and the icon table (may be none).
  void Init(Engine::Ui::Element& panel, std::shared_ptr<GameResources::IconsResources> resources,
            std::shared_ptr<Engine::Tween::TweenManager> tweens,
            std::shared_ptr<Localization::LocalizationManager> localization);
  // Starts filling the grid with `abilities` from its top; hidden abilities take no view but keep their
  // index for the tooltip side.
  void Set(const std::vector<CoreLogic::BattleLogic::Abilities::Ability>& abilities);
  // Stops the filling, hides every view and every tooltip.
  void StopAnimation();
  void HideAllInfo() const { tooltips_.HideAll(); }

  // The tooltip side of the view at `index` in a grid of four columns.
  [[nodiscard]] static ScenicLogic::UI::Common::BaseInfoSide GetSide(int index);

  [[nodiscard]] const std::vector<std::unique_ptr<AbilityView>>& Views() const { return abilityViews_; }

 private:
  AbilityView* ViewAt(size_t index);
  void ShowView(size_t viewIndex, const CoreLogic::BattleLogic::Abilities::AbilityData& data, int index);

  Engine::Ui::Element* panel_ = nullptr;
  std::weak_ptr<const void> panelLife_;
  std::shared_ptr<GameResources::IconsResources> resources_;
  std::shared_ptr<Engine::Tween::TweenManager> tweens_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
  ScenicLogic::UI::Common::BaseInfoController tooltips_;
  std::vector<std::unique_ptr<AbilityView>> abilityViews_;
  Engine::Tween::Sequence filling_;
  bool started_ = false;
  Engine::Ui::Subscription background_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Pause
