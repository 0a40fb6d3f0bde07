// The hub's bottom bar: one cell per hub screen (Shop, Inventory, Main, Talents, Dummy from the left,
// whatever the order of "buttons"), the selected one twice as wide as the others. It starts hidden with
// "defaultScreenType" selected; a window of a bar screen that has finished showing
// (BattleShowBottomScrollPanelEvent) shows it and slides the selection to that window's slot over
// "timeToChangeButton" seconds of real time, during which the player's clicks are refused; a request
// during a change, or for the selected slot, only shows the bar. BattleCloseAllWindowsEvent hides it; a
// change cut short by hiding ends at once in its target state.
//
// A widget on the bar's element. Template fields: "buttons" (paths of the cells, each with a
// ScrollPanelButton), "timeToChangeButton" (seconds), "defaultScreenType".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Events/Receiver.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/Meta/ScreenType.h"

namespace TW::RH::CoreLogic::Events {
class EventManager;
}

namespace TW::RH::ScenicLogic::Meta::ScrollPanel {

class ScrollPanelButton;

class ScrollPanelController final : public Engine::Ui::WidgetOf<ScrollPanelController>,
                                    public CoreLogic::Events::Receiver,
                                    public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "ScrollPanelController";
  static constexpr float WidthWhenSelectedMultiplier = 2.0f;
  static constexpr int ScreensCount = 5;

  ScrollPanelController() = default;
  ScrollPanelController(const ScrollPanelController&) = default;
  ~ScrollPanelController() override;

  // Keys: ScenicLogic/Meta/ScrollPanel/ScrollPanelFields.cpp
  static const Json::Fields<ScrollPanelController>& JsonFields();
  void Tick(float seconds) override;

  // The bar's start: takes the bus (the global provider's when none), sets up the buttons with the
  // default slot selected, subscribes and hides the bar. Runs once; the first tick runs it too.
  // Throws std::runtime_error when two buttons stand for one slot.
  void Start(std::shared_ptr<CoreLogic::Events::EventManager> bus = nullptr);
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  [[nodiscard]] bool Started() const { return started_; }

  // Sets up the buttons with `screen` selected; they take clicks.
  void Init(ScreenType screen);
  void Hide();
  void SelectButtonInTime(ScreenType screen);
  void SelectButtonInTime(ScreenType screen, float seconds);
  [[nodiscard]] bool CanSelectButtonForScreen(ScreenType screen) const;
  // (unselected, selected) cell widths as fractions of the bar.
  [[nodiscard]] static std::pair<float, float> CalculateButtonWidthsForDifferentStates();
  void SetAllButtonInteractive();
  void SetButtonsLockedForUser(bool locked);
  void RepaintButtonsAccordingToTheirSelectionState();
  void RepaintDuringTransition(ScrollPanelButton& previous, ScrollPanelButton& next, float fraction);

  [[nodiscard]] ScreenType SelectedButtonType() const { return selected_; }
  [[nodiscard]] bool IsSelectingButtonNow() const { return isSelectingButtonNow_; }
  [[nodiscard]] ScrollPanelButton* ButtonOf(ScreenType screen) const;

  void OnShowBottomScrollPanel(const Battle::BattleShowBottomScrollPanelEvent& event);
  void OnCloseAllWindows(const Battle::BattleCloseAllWindowsEvent& event);

 private:
  // One step of a running change; the last one ends it.
  void StepChange();
  void EndChange();

  std::vector<std::string> buttonPaths_;
  float timeToChangeButton_ = 0.25f;
  ScreenType defaultScreenType_ = ScreenType::Main;

  Engine::Ui::Fresh<std::vector<ScrollPanelButton*>> buttons_;
  Engine::Ui::Fresh<std::map<ScreenType, ScrollPanelButton*>> buttonsByScreen_;
  Engine::Ui::Fresh<ScreenType> selected_ = ScreenType::Main;
  Engine::Ui::Fresh<bool> isSelectingButtonNow_ = false;
  Engine::Ui::Fresh<float> selectedButtonWidthNorm_ = 0.0f;
  Engine::Ui::Fresh<float> unSelectedButtonWidthNorm_ = 0.0f;
  Engine::Ui::Fresh<std::shared_ptr<CoreLogic::Events::EventManager>> bus_;
  Engine::Ui::Fresh<bool> started_ = false;
  Engine::Ui::Fresh<bool> subscribed_ = false;

  // The running change.
  Engine::Ui::Fresh<ScreenType> target_ = ScreenType::Main;
  Engine::Ui::Fresh<float> changeSeconds_ = 0.0f;
  Engine::Ui::Fresh<float> elapsed_ = 0.0f;
};

// A marker that can slide along the bar; nothing moves it yet.
class ScrollPanelTumb final : public Engine::Ui::WidgetOf<ScrollPanelTumb> {
 public:
  static constexpr const char* kTypeName = "ScrollPanelTumb";
  // Both as fractions of the bar.
  void SetUp(float scrollRange, float widthNormalized) {
    scrollRange_ = scrollRange;
    widthNormalized_ = widthNormalized;
  }
  [[nodiscard]] float NormScrollPosition() const { return normScrollPosition_; }
  // Clamped to 0..1; the marker's anchors follow.
  void SetNormScrollPosition(float value);

 private:
  float scrollRange_ = 0.0f;
  float widthNormalized_ = 0.0f;
  float normScrollPosition_ = 0.0f;
};

}  // namespace TW::RH::ScenicLogic::Meta::ScrollPanel
