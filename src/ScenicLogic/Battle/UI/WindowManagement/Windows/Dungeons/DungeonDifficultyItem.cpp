/*
 * Switches the elements of one difficulty step on and off by path; the item keeps no record of
 * what is lit, so the caller sets the order, clearing the effects before lighting the current
 * step.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Dungeons/DungeonDifficultyItem.h"

#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons {

namespace {

void SetShown(Engine::Ui::Element& view, const std::string& path, bool shown) {
  // An unset path means the step has no such element; a path that finds nothing is skipped too.
  if (path.empty()) return;
  if (Engine::Ui::Element* element = view.Find(path)) element->SetActive(shown);
}

}  // namespace

void DungeonDifficultyItem::ClearParticles(Engine::Ui::Element& view) const {
  SetShown(view, startParticle, false);
  SetShown(view, flameParticle, false);
}

void DungeonDifficultyItem::SetActivity(Engine::Ui::Element& view, bool shown) const {
  SetShown(view, item, shown);
}

void DungeonDifficultyItem::SetCurrentItem(Engine::Ui::Element& view) const {
  SetShown(view, flameParticle, true);
}

void DungeonDifficultyItem::ShowOpeningTeaser(Engine::Ui::Element& view) const {
  SetShown(view, startParticle, true);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows::Dungeons
