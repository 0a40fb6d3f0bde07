// Shows one list of elements and hides another: SetActive(true) activates enabledObjects and
// deactivates disabledObjects, SetActive(false) the reverse.
//   {"type": "SwitchActiveGroup", "enabledObjects": ["Premium"], "disabledObjects": ["Free"]}
#pragma once

#include <string>
#include <vector>

#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"

namespace TW::RH::ScenicLogic::UI::Common {

class SwitchActiveGroup final : public Engine::Ui::WidgetOf<SwitchActiveGroup> {
 public:
  static constexpr const char* kTypeName = "SwitchActiveGroup";
  void SetActive(bool active) {
    for (const std::string& path : enabledObjects_)
      if (auto* element = ScenicLogic::Common::UI::ElementAt(Owner(), path)) element->SetActive(active);
    for (const std::string& path : disabledObjects_)
      if (auto* element = ScenicLogic::Common::UI::ElementAt(Owner(), path)) element->SetActive(!active);
  }

  // Keys: ScenicLogic/UI/Common/CommonFields.cpp
  static const Json::Fields<SwitchActiveGroup>& JsonFields();

 private:
  std::vector<std::string> enabledObjects_;
  std::vector<std::string> disabledObjects_;
};

}  // namespace TW::RH::ScenicLogic::UI::Common
