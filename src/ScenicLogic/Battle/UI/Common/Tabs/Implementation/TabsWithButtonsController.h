// Tabs stepped by a left and a right button (which step only while the controller's element is active),
// and the variant that also shows one indicator per tab, the current one shown and the last one hidden.
//   {"type": "TabsWithButtonsController", "tabs": [...], "left": "leftButton", "right": "rightButton"}
//   {"type": "TabsWithButtonsWithIndicatorController", ..., "tabsIndicator": ["Dots/dot1", ...]}
// An indicator list that does not have one entry per tab is rebuilt at start from its first indicator,
// copied next to it; an empty one is reported.
#pragma once

#include <string>
#include <vector>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Battle/UI/Common/Tabs/TabsController.h"

namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs::Implementation {

class TabsWithButtonsController : public TabsController {
 public:
  static constexpr const char* kTypeName = "TabsWithButtonsController";
  TabsWithButtonsController() = default;
  // A copy listens to no button until it starts.
  TabsWithButtonsController(const TabsWithButtonsController&) = default;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TabsWithButtonsController>(*this);
  }

  void GoLeftTab() { GoToTab(-1); }
  void GoRightTab() { GoToTab(+1); }

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<TabsWithButtonsController>& JsonFields();

 protected:
  void Start() override;

 private:
  std::string left_;
  std::string right_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> leftClicks_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> rightClicks_;
};

class TabsWithButtonsWithIndicatorController final : public TabsWithButtonsController {
 public:
  static constexpr const char* kTypeName = "TabsWithButtonsWithIndicatorController";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TabsWithButtonsWithIndicatorController>(*this);
  }

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<TabsWithButtonsWithIndicatorController>& JsonFields();

 protected:
  void Start() override;
  void OnChangedTab(int32_t lastTab, int32_t currentTab) override;

 private:
  // One indicator per tab, copying the first where some are missing.
  void CheckIndicators();
  [[nodiscard]] Active::BaseActiveUI* Indicator(int32_t index) const;

  std::vector<std::string> tabsIndicator_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs::Implementation
