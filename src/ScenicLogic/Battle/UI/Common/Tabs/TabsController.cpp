/*
 * Keeps the current index inside the tab list and reports every selection through OnChangedTab,
 * even one that leaves the index unchanged. The first Tick runs Start, which selects a tab without
 * touching the pages, while GoToTab also hides and shows them. Pages are looked up by path when
 * needed, and one that is not found is skipped.
 */
#include "ScenicLogic/Battle/UI/Common/Tabs/TabsController.h"

#include <algorithm>

#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs {

using ScenicLogic::Common::UI::WidgetAt;

TabView* TabsController::Tab(int32_t index) const {
  if (index < 0 || index >= TabCount()) return nullptr;
  return WidgetAt<TabView>(Owner(), tabs_[static_cast<size_t>(index)]);
}

void TabsController::SetCurrentTab(int32_t tab) {
  // Without tabs the clamp below would get the bounds 0 and -1, which std::clamp does not allow.
  if (TabCount() == 0) return;
  const int32_t previous = currentTab_;
  currentTab_ = std::clamp(tab, 0, TabCount() - 1);
  OnChangedTab(previous, currentTab_);
}

void TabsController::GoToTab(int32_t delta) {
  if (TabCount() == 0) return;
  if (TabView* tab = Tab(currentTab_)) tab->Hide();
  const int32_t last = currentTab_;
  currentTab_ = std::clamp(currentTab_ + delta, 0, TabCount() - 1);
  OnChangedTab(last, currentTab_);
  if (TabView* tab = Tab(currentTab_)) tab->Show();
}

void TabsController::DisableTab(int32_t index) {
  if (TabView* tab = Tab(index)) tab->Hide();
}

void TabsController::EnableTab(int32_t index) {
  if (TabView* tab = Tab(index)) tab->Show();
}

void TabsController::Start() {
  SetCurrentTab(startFromTabNumber);
}

void TabsController::Tick(float /*seconds*/) {
  if (started_) return;
  started_ = true;
  Start();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Common::Tabs
