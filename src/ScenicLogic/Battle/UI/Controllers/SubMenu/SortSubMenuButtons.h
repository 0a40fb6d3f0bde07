// Orders a sub-menu's window buttons from the earliest unlock to the latest: when it first runs it gives
// every child that has a ButtonOpenerWindow and an ActiveByLevelController the unlock level of its
// window kind, then sorts those children by that level (equal levels keep their order).
// Template: {"type": "SortSubMenuButtons", "levelsToUnlockIcons": "Settings/LevelsToUnlockIcons"}.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine {
class Resources;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::SubMenu {

class SortSubMenuButtons final : public Engine::Ui::WidgetOf<SortSubMenuButtons>,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "SortSubMenuButtons";

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<SortSubMenuButtons>& JsonFields();
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;
  // Sets the levels and sorts (once; later calls do nothing).
  void Sort();

 private:
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<CoreLogic::Defaults::DefsManager> defs_;
  std::string levelsToUnlockIcons_;
  bool sorted_ = false;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::SubMenu
