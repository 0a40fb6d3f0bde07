// One difficulty step of the dungeon entry window: the step's mark ("item", may be absent), its opening
// effect ("startParticle") and the flame of the current step ("flameParticle"), as paths under the
// window's view. The effects play while shown.
#pragma once

#include <string>

#include "Common/Json/Fields.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

struct DungeonDifficultyItem {
  std::string item;
  std::string startParticle;
  std::string flameParticle;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<DungeonDifficultyItem>& JsonFields();

  // Both effects off.
  void ClearParticles(Engine::Ui::Element& view) const;
  // The mark shown or hidden, when there is one.
  void SetActivity(Engine::Ui::Element& view, bool shown) const;
  // The flame on.
  void SetCurrentItem(Engine::Ui::Element& view) const;
  // The opening effect on.
  void ShowOpeningTeaser(Engine::Ui::Element& view) const;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons
