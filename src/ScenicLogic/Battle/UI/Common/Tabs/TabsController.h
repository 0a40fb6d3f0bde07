// Paged tabs: a list of TabView pages of which one is current. Stepping hides the current page, moves
// by a delta clamped to the pages and shows the new one (at either end the same page is hidden and
// shown again). When the controller starts it takes startFromTabNumber, clamped, as the current tab
// and leaves the pages' authored visibility alone.
//   {"type": "TabsController", "startFromTabNumber": 0, "tabs": ["Pages/Tab1", "Pages/Tab2"]}
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ScenicLogic/Battle/UI/Common/Active/BaseActiveUI.h"

namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs {

// Pages of their own (an arena page) derive from it.
class TabView : public Active::ActiveUI {
 public:
  static constexpr const char* kTypeName = "TabView";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TabView>(*this);
  }
};

class TabsController : public Engine::Ui::Widget {
 public:
  static constexpr const char* kTypeName = "TabsController";
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<TabsController>(*this);
  }

  [[nodiscard]] int32_t CurrentTab() const { return currentTab_; }
  // Clamped to the tabs; calls OnChangedTab (previous, new). Nothing happens without tabs.
  void SetCurrentTab(int32_t tab);
  [[nodiscard]] int32_t TabCount() const { return static_cast<int32_t>(tabs_.size()); }

  void GoToTab(int32_t delta);
  void DisableTab(int32_t index);
  void EnableTab(int32_t index);

  // Runs the start step the first time the element is ticked.
  void Tick(float seconds) override;
  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<TabsController>& JsonFields();

  int32_t startFromTabNumber = 0;

 protected:
  virtual void Start();
  virtual void OnChangedTab(int32_t /*lastTab*/, int32_t /*currentTab*/) {}
  [[nodiscard]] bool Started() const { return started_; }

 private:
  [[nodiscard]] TabView* Tab(int32_t index) const;

  std::vector<std::string> tabs_;
  int32_t currentTab_ = 0;
  bool started_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs
